#pragma once
// The arithmetic of the rational method and of the rainfall intensities, as
// plain functions of numbers and box texts; the section window reads its
// boxes, calls these and writes the texts back.

#include <QString>
#include <array>
#include <optional>

namespace rational {

// The design storms in the order the window works through them.
enum Storm { Year2, Year10, Year50, Year100 };
constexpr int kStormCount = 4;

// Frequency factors Cf of the 2-, 10-, 50- and 100-year storms: the larger
// storms run off more of the rain than C alone says.
constexpr std::array<double, kStormCount> kFrequencyFactor{1.0, 1.0, 1.2, 1.25};

// Q = (accumulated C x A x Cf) x i / divisor: cfs from acres and in/hr with
// the divisor 1, m3/s from hectares and mm/hr with 360. Raises on a zero
// divisor.
double discharge(double accumulatedCA, double frequencyFactor, double intensity, double divisor);

// A storm's result box after the formula: the discharge with two decimals, or
// nothing when the C x A or the intensity box holds no number (the storm is
// skipped and its box keeps its text).
std::optional<QString> dischargeText(const QString& accumulatedCA, double frequencyFactor, const QString& intensity,
                                     double divisor);

// The discharge never decreases down the ditch: a result below the previous
// section's value of the storm (or one that is not a number) becomes that
// value with two decimals. A previous value that is empty or not a number
// counts as 0.
QString atLeastPrevious(const QString& result, const QString& previous);

// Rainfall intensity i = B / (Tc + D)^E in in/hr for Tc in minutes. Raises on
// a zero base or on a negative base under a fractional exponent.
double stormIntensity(double b, double d, double e, double tcMinutes);

// An intensity as the storm data keeps it: two decimals, a half away from 0.
double roundedIntensity(double inchesPerHour);

// The intensity box text of a metric project: the in/hr text converted to
// whole mm/hr, a half to the even neighbour. Raises on a text that is no
// number.
QString metricIntensityText(const QString& inchesPerHourText, double mmPerInch);

// Minutes the water needs to run along the section (ft and ft/s, or m and
// m/s): 0 when the velocity is missing, zero or not a number.
double travelTimeMinutes(double sectionLength, const QString& velocity);

// The Tc of a later section: the previous Tc plus the travel time, two
// decimals, no floor.
QString travelTc(double previousTc, double travelMinutes);

// A typed Tc of a rational-method section: at least 5 minutes; an empty text
// or one that is not a number (a lone ".") becomes "5.0" as well.
QString flooredTc(const QString& tcText);

} // namespace rational
