#pragma once
// The rolled erosion-control product (RECP) lining by the tractive-force
// method of HEC-15. The product's n falls as the shear on it grows: a power
// law n = a·τ^b is fitted through its three tests, taken at shears in the
// ratio 1 : 2 : 4, and n is stepped from 0.025 until the law no longer gives
// more. The permissible shear of the lined soil follows from the product's
// shear at 0.5 in of soil loss τl and the soil's own τs:
//   τp = (τl / α) · (τs + α / 4.3),  α = 0.14 | 6.5 (English | metric).
// `analyzeRECP` (lining_analyses.h) is this analysis; its series is exposed
// here as well.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"
#include "core/lining/vegetative_n_series.h"

namespace lining {

inline constexpr double kRECPStartN = 0.025;
// The log distance between neighbouring tests: this number, not ln 2.
inline constexpr double kRECPTestLogStep = 0.693;
inline constexpr double kRECPShearDivisor = 4.3;
inline constexpr double kRECPAlphaEnglish = 0.14;
inline constexpr double kRECPAlphaMetric = 6.5;

// The law through the lower, middle and upper tests: its exponent from the
// two log steps between them (b ≤ 0 whichever way they run), its factor from
// the middle test. Raises on a test n that is not positive, tests that do not
// run one way, or a middle shear of 0 with b < 0.
struct RECPLaw {
    double a = 0;
    double b = 0;
    double nAt(double shear) const; // raises for a shear of 0 with b < 0
};
RECPLaw fitRECPLaw(double nLower, double nMiddle, double nUpper, double middleShear);

// Reads the three test n and the middle test shear (the other two test
// shears and the product name are not read); writes `txtnRECP`,
// `txtPermSRECP`, then `nch`, `sftw`, `txtPermSSL`, `txttopwidth`,
// `txtVelocity`, `TWchannel` and `DesignSS`, in this order; returns the
// series of n (its flow is what the bend step reads). A run-time error ends
// it at once, keeping what it wrote.
RoughnessSeries recpAnalysis(LiningBoxes& boxes, const LiningContext& ctx);

} // namespace lining
