#pragma once
// The one rule of the unit system: a project is metric unless its UNITS text
// is exactly "ENGLISH" (a text written by another program, "metric" or empty,
// gives metric values, captions and defaults alike).

#include <QString>

inline bool isMetricUnitSystem(const QString& unitSystem)
{
    return unitSystem != QLatin1String("ENGLISH");
}

// Conversion of the English figures that a metric project shows converted.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kPascalPerPsf = 47.880259;

// The unit constants, English | metric: the one home of their values.
struct UnitConstants {
    double rationalDivisor; // RationalDivisor: C x A x i in cfs | m3/s
    double mmPerInch;       // MmPerInch: intensities in in/hr | mm/hr
    double manningK;        // ManningK
    double gravity;         // Gravity
    double waterUnitWeight; // WaterUnitWeight, also the lining's LiningUnitWeight
};

inline constexpr UnitConstants kEnglishUnitConstants{1, 1, 1.486, 32.2, 62.4};
// Gravity is 9.8146, not 9.81: the value the lining formulas were set up with.
// Water weighs 9810 N/m3, so shears come out in Pa as the permissible shears
// of the metric tables are given (9.81 would make them 1000 times too small).
inline constexpr UnitConstants kMetricUnitConstants{360, 25.4, 1, 9.8146, 9810};

inline const UnitConstants& unitConstants(bool metric)
{
    return metric ? kMetricUnitConstants : kEnglishUnitConstants;
}
