#pragma once
// The stepped Manning's n of a flexible lining whose roughness falls as the
// shear on it grows (grass, rolled erosion-control products). n starts small
// and grows by 0.001, by repeated addition, each step running the section's
// depth search, until the lining's own relation at the mean boundary shear
// τ0 = γ·R·S of that depth gives an n that is not greater than the n in use.
//
// The series is bounded: no such lining comes near an n of 1, so a series
// that would step past 1.000 ends with RoughnessDoesNotSettle instead of
// running on. A depth search that fails raises and ends the series too.

#include "core/lining/lining_context.h"
#include "core/runtime_error.h"

#include <functional>

namespace lining {

inline constexpr double kLiningNStep = 0.001;
inline constexpr double kLargestLiningN = 1.0;

class RoughnessDoesNotSettle : public AnalysisStopped {
public:
    RoughnessDoesNotSettle()
        : AnalysisStopped(QStringLiteral("No Manning's n up to 1.000 fits this lining at the design "
                                      "discharge. Please revise the lining or the section.")) {}
};

struct RoughnessSeries {
    double n = 0;                // the final n
    double hydraulicRadius = 0;  // R = A / P of the last search
    double meanShear = 0;        // τ0 of the last step
    int steps = 0;               // depth searches run
    FlowAtDepth flow;            // the last search, that of the final n
};

// The lining's n at a mean shear; it may raise, which ends the series.
using LiningRelationN = std::function<double(double meanShear)>;

// R is taken from a search only when its wetted perimeter is positive, and
// is 0 until then.
RoughnessSeries settleLiningRoughness(const LiningContext& ctx, double startN,
                                      const LiningRelationN& relationN);

} // namespace lining
