#pragma once
// Rainfall intensities from the storm-data coefficients of a county, as plain
// functions: one return period's intensity for a Tc, and the texts of the four
// intensity boxes in the project's units. Reading the coefficients is the
// storm-data store's.

#include <QString>
#include <array>
#include <span>

namespace rainfall {

// The return periods of the storm data in the order they are looked up; the
// look-up of kPeriods[i] fills slot i of the intensities.
inline constexpr std::array<int, 6> kPeriods{2, 5, 10, 25, 50, 100};
// The slots shown as the 2-, 10-, 50- and 100-year intensities.
inline constexpr std::array<int, 4> kShownSlots{0, 2, 4, 5};

// B, D and E of one return period, as the storm data holds them.
struct Coefficients {
    QString b;
    QString d;
    QString e;
};

// i = B / (Tc + D)^E in in/hr, rounded to two decimals (a half away from 0).
// Raises "Type mismatch" on a coefficient that is no number (B, then D, then
// E), and the formula's errors on a zero base or a negative base under a
// fractional exponent.
double periodIntensity(const Coefficients& c, double tcMinutes);

// The texts of the 2-, 10-, 50- and 100-year intensity boxes from the six
// periods' intensities in in/hr (slots kShownSlots): the shortest decimal form
// ("4.5", "7"), or in a metric project whole mm/hr (a half to the even
// neighbour).
std::array<QString, 4> shownIntensityTexts(std::span<const double> periodIntensities, bool metric,
                                           double mmPerInch);

} // namespace rainfall
