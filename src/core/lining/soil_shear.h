#pragma once
// Permissible shear τp,soil and grain roughness ns of the soil under a grass
// or rolled-product lining, by the soil relations of HEC-15: from the grain
// size D75 for a non-cohesive soil, from the plasticity index PI and the void
// ratio e for a cohesive one. They run when the user leaves the D75 box or the
// void-ratio box and write `txtns` and `txtPermSS` ("0.000"), which the two
// analyses read. English | metric: D75 in in | mm, shear in lb/ft² | Pa.
//
// Each computation starts afresh from the tables (nothing is held over from an
// earlier one) and checks every input before it writes: when it cannot give a
// value it writes neither box and returns the message the window shows.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"

#include <QString>
#include <array>

namespace lining {

// Cohesive soils below a plasticity index of 20:
//   τp,soil = (c1·PI² + c2·PI + c3) · (c4 + c5·e)² · c6
struct CohesiveCoefficients {
    const char* soilClass;
    double c1, c2, c3, c4, c5;
    double c6English, c6Metric;
};
inline constexpr std::array<CohesiveCoefficients, 7> kCohesiveCoefficients{{
    {"GM", 1.07, 14.3, 47.7, 1.42, -0.61, 1.0 / 10000, 4.8 / 1000},
    {"GC", 0.0477, 2.86, 42.9, 1.42, -0.61, 1.0 / 1000, 4.8 / 100},
    {"SM", 1.07, 7.15, 11.9, 1.42, -0.61, 1.0 / 10000, 4.8 / 1000},
    {"SC", 1.07, 14.3, 47.7, 1.42, -0.61, 1.0 / 10000, 4.8 / 1000},
    {"ML", 1.07, 7.15, 11.9, 1.48, -0.57, 1.0 / 10000, 4.8 / 1000},
    {"CL", 1.07, 14.3, 47.7, 1.48, -0.57, 1.0 / 10000, 4.8 / 1000},
    {"MH", 0.0477, 1.43, 10.7, 1.38, -0.373, 1.0 / 1000, 4.8 / 100},
}};
// The coefficient rows hold for a PI below this.
inline constexpr double kCoefficientPILimit = 20;

// Above a PI of 19 the permissible shear is a fixed value of the class.
struct FixedSoilShear {
    const char* soilClass;
    double english, metric;
};
inline constexpr double kFixedShearAbovePI = 19;
inline constexpr std::array<FixedSoilShear, 4> kFixedShearHighPlasticity{{
    {"GC", 0.15, 7.1},
    {"GM", 0.15, 7.1},
    {"SM", 0.15, 7.1},
    {"CL", 0.12, 5.7},
}};
inline constexpr FixedSoilShear kFixedShearOtherClasses{"", 0.09, 4.5};

// A cohesive soil's grain roughness, whatever its class.
inline constexpr double kCohesiveGrainRoughness = 0.016;

// Non-cohesive soils: τp,soil = α·D75 and ns = c·D75^(1/6) above the grain
// size limit; at or below it ns = 0.016 and τp,soil = α·limit.
struct NoncohesiveConstants {
    double alpha;
    double c;
    double grainSizeLimit;
};
inline constexpr NoncohesiveConstants kNoncohesiveEnglish{0.4, 0.026, 0.05};
inline constexpr NoncohesiveConstants kNoncohesiveMetric{0.75, 0.015, 1.3};
inline constexpr double kFineGrainRoughness = 0.016;

// Messages for the window to show.
inline constexpr const char* kHeavyClayPI = "The PI value should be >20 for heavy clays. Please check.";
inline constexpr const char* kNoSoilShear =
    "No permissible shear is known for this soil class and plasticity index.";
inline constexpr const char* kD75NotANumber = "Please enter the Soil Size (D75) as a number.";
inline constexpr const char* kPINotANumber = "Please enter the Plasticity Index as a number.";
inline constexpr const char* kVoidNotANumber = "Please enter the Void Ratio as a number.";

// What a soil computation leaves for the window to show, in this order.
struct SoilShearResult {
    // CH below a PI of 20: kHeavyClayPI (OK only, no icon, the default
    // title); the computation still goes on and may still write.
    bool heavyClayWarning = false;
    // Not empty: neither `txtns` nor `txtPermSS` was written; show this.
    QString refusal;
    bool written() const { return refusal.isEmpty(); }
};

// Leaving `txtd75` (`ComputeNoncohesiveSoil`): an empty text becomes "0"
// first; a text that is not a number is refused with kD75NotANumber.
SoilShearResult computeNoncohesiveSoil(LiningBoxes& boxes, const LiningContext& ctx);

// Leaving `txtvoid` (`ComputeCohesiveSoil`): an empty void ratio becomes
// "0.5" first; PI and e that are not numbers are refused (kPINotANumber,
// kVoidNotANumber). The class is the text of `txtastm`. A PI above 19 takes
// the fixed shear of its class; below that, a class without a coefficient row
// (OL, OH, CH and the non-cohesive classes) is refused with kNoSoilShear.
SoilShearResult computeCohesiveSoil(LiningBoxes& boxes, const LiningContext& ctx);

// Leaving `txtPI`: an empty text becomes "0.0"; nothing is computed.
void leavePlasticityIndex(LiningBoxes& boxes);

} // namespace lining
