#pragma once
// The codes a section row stores for its shape and its options, named once
// (the row keeps them as these texts).

#include <QLatin1String>
#include <QString>

namespace codes {

// SSoptionval, the section's shape
inline constexpr QLatin1String kRectangularShape("REC");
inline constexpr QLatin1String kTriangularShape("TRI");
inline constexpr QLatin1String kTrapezoidalShape("TRA");
inline constexpr QLatin1String kIrregularShape("IRR");

// Any other code is one of the regular shapes.
inline bool isIrregularShape(const QString& shapeCode)
{
    return shapeCode == kIrregularShape;
}

// dischargeval: discharges typed, or by the rational method
inline constexpr QLatin1String kTypedDischarge("INP");
inline constexpr QLatin1String kRationalDischarge("CRM");

// Intensityval: intensities typed, looked up from the Tc, or looked up from
// a Tc the user typed over the chain's value
inline constexpr QLatin1String kTypedIntensity("INP");
inline constexpr QLatin1String kComputedIntensity("CIN");
inline constexpr QLatin1String kTypedTcIntensity("CINT");

// areaval: the area dialog of the discharge
inline constexpr QLatin1String kAreaMethod("AREAMETHOD");
inline constexpr QLatin1String kStripMethod("STRIPMETHOD");

} // namespace codes
