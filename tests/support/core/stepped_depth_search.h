/*
 * Climbs from the bottom of a channel in levels 0.01 apart, computes area and wetted perimeter
 * afresh at each one, and stops at the first whose Manning discharge reaches q. One search takes a
 * regular cross-section, the other a line of ground points, and both share the argument checks and
 * the discharge formula. Impossible arguments raise a run-time error, while a channel that cannot
 * carry q throws CannotCarryDischarge.
 */
#pragma once
// The normal-depth searches as they first stood: every level stepped and
// measured afresh, one search at a time. The tests hold the shared-level
// searches to these, bit for bit; header-only, for the core's own tests.

#include "core/lining/normal_depth.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace test {

namespace stepped {

[[noreturn]] inline void invalidArgument()
{
    raiseRunTimeError(QStringLiteral("Invalid procedure call or argument"));
}

inline void checkRoughnessAndSlope(double n, double slope)
{
    // isfinite also turns away NaN, which the comparisons alone would let through.
    if (!std::isfinite(n) || n <= 0.0 || !std::isfinite(slope) || slope < 0.0)
        invalidArgument();
    if (slope == 0.0)
        throw lining::CannotCarryDischarge();
}

inline double conveyedDischarge(double roughnessFactor, double area, double wettedPerimeter, double slopeFactor)
{
    const double radius = num::divide(area, wettedPerimeter);
    // For a bit-for-bit comparison the order of these factors matters, since regrouping them can
    // change the last bit.
    return num::finite(roughnessFactor * area * num::power(radius, 0.6667) * slopeFactor);
}

inline double manningDischarge(double manningK, double n, double area, double wettedPerimeter, double slope)
{
    return conveyedDischarge(num::divide(manningK, n), area, wettedPerimeter, num::power(slope, 0.5));
}

} // namespace stepped

inline lining::FlowAtDepth steppedNormalDepth(const lining::RegularGeometry& g, double manningK, double n, double q)
{
    using namespace stepped;
    checkRoughnessAndSlope(n, g.bedSlope);
    if (!std::isfinite(q))
        invalidArgument();
    const double deepArea = lining::regularArea(g, 1000.0);
    const double deepPerimeter = lining::regularWettedPerimeter(g, 1000.0);
    // Written as negated comparisons so that a NaN area or perimeter counts as a failure too.
    if (!(deepArea > 0.0) || !(deepPerimeter > 0.0)
        || manningDischarge(manningK, n, deepArea, deepPerimeter, g.bedSlope) < q)
        throw lining::CannotCarryDischarge();

    const double roughnessFactor = num::divide(manningK, n);
    const double slopeFactor = num::power(g.bedSlope, 0.5);
    lining::FlowAtDepth flow;
    double y = 0.0;
    for (;;) {
        // The sum carries its rounding from step to step; a step count times 0.01 would give
        // slightly different depths.
        y += 0.01;
        flow.area = lining::regularArea(g, y);
        flow.wettedPerimeter = lining::regularWettedPerimeter(g, y);
        // A level without area or perimeter is passed over before the division by the perimeter.
        if (flow.area > 0.0 && flow.wettedPerimeter > 0.0
            && conveyedDischarge(roughnessFactor, flow.area, flow.wettedPerimeter, slopeFactor) >= q)
            break;
        if (y > 1001.0)
            throw lining::CannotCarryDischarge();
    }
    flow.depth = y;
    flow.velocity = num::divide(q, flow.area);
    flow.topWidth = g.bottomWidth + y * (g.leftSideSlope + g.rightSideSlope);
    return flow;
}

inline lining::FlowAtDepth steppedNormalDepthIrregular(const lining::GroundPoints& points, double slope,
                                                       double manningK, double n, double q)
{
    using namespace stepped;
    if (points.count() < 2)
        invalidArgument();
    checkRoughnessAndSlope(n, slope);
    if (!std::isfinite(q))
        invalidArgument();
    // Water stands no higher than the lower end point. With elevations 10, 8, 10 the levels run
    // from 8.001 to about 9.991, and the next, 10.001, throws.
    const double brim = std::min(points.elevation.front(), points.elevation.back());
    double w = points.minElevation + 0.001;
    for (;;) {
        if (w > brim)
            throw lining::CannotCarryDischarge();
        const lining::IrregularFlow at = lining::irregularFlow(points, w);
        const double reached = manningDischarge(manningK, n, at.area, at.wettedPerimeter, slope);
        if (reached >= q) {
            lining::FlowAtDepth flow;
            flow.depth = w - points.minElevation;
            flow.area = at.area;
            flow.wettedPerimeter = at.wettedPerimeter;
            flow.topWidth = at.topWidth;
            // Uses the discharge reached at this level, whereas the regular search divides the
            // requested q.
            flow.velocity = num::divide(reached, at.area);
            return flow;
        }
        w += 0.01;
    }
}

} // namespace test
