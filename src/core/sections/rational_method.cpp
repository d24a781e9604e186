/*
 * Carries out the steps of the rational method: intensity from Tc, discharge from intensity, and a
 * later section's Tc from the travel time. Nothing is kept between calls, so the caller passes in
 * the previous section's discharge and Tc.
 */
#include "core/sections/rational_method.h"

#include "core/numbers.h"
#include "core/runtime_error.h"

namespace rational {

namespace {
const QString kDischargeFormat = QStringLiteral("0.00");
const QString kMinimumTc = QStringLiteral("5.0");
constexpr double kMinimumTcMinutes = 5.0;
} // namespace

double discharge(double accumulatedCA, double frequencyFactor, double intensity, double divisor)
{
    // Order of operations as the hand computation: (C x A x Cf) x i, then / divisor.
    return num::divide((accumulatedCA * frequencyFactor) * intensity, divisor);
}

std::optional<QString> dischargeText(const QString& accumulatedCA, double frequencyFactor, const QString& intensity,
                                     double divisor)
{
    const auto ca = num::tryNumber(accumulatedCA);
    const auto i = num::tryNumber(intensity);
    if (!ca || !i)
        return std::nullopt;
    // A formula error, such as a zero divisor, ends like an unreadable text: no result instead of
    // an exception.
    try {
        return num::formatNumber(discharge(*ca, frequencyFactor, *i, divisor), kDischargeFormat);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

QString atLeastPrevious(const QString& result, const QString& previous)
{
    const double floor = num::tryNumber(previous).value_or(0.0);
    const auto q = num::tryNumber(result);
    // A result equal to or above the floor returns with its text untouched; "9.80" after "12.5"
    // becomes "12.50".
    if (!q || *q < floor)
        return num::formatNumber(floor, kDischargeFormat);
    return result;
}

double stormIntensity(double b, double d, double e, double tcMinutes)
{
    return num::divide(b, num::power(tcMinutes + d, e));
}

double roundedIntensity(double inchesPerHour)
{
    return num::roundHalfAway(inchesPerHour, 2);
}

QString metricIntensityText(const QString& inchesPerHourText, double mmPerInch)
{
    return num::generalText(num::roundHalfEven(num::toNumber(inchesPerHourText) * mmPerInch, 0));
}

double travelTimeMinutes(double sectionLength, const QString& velocity)
{
    const auto v = num::tryNumber(velocity);
    if (!v || *v == 0.0)
        return 0.0;
    // Dividing by 60 turns seconds into minutes: 300 ft at 2 ft/s takes 2.5 minutes.
    return num::finite((sectionLength / 60.0) / *v);
}

QString travelTc(double previousTc, double travelMinutes)
{
    return num::formatNumber(previousTc + travelMinutes, QStringLiteral("0.00"));
}

QString flooredTc(const QString& tcText)
{
    const auto tc = num::tryNumber(tcText);
    // "4.9" becomes "5.0", while "5" is not below the minimum and stays as typed.
    if (!tc || *tc < kMinimumTcMinutes)
        return kMinimumTc;
    return tcText;
}

} // namespace rational
