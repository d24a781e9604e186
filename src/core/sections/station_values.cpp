/*
 * Turns the two typed parts of a station into one number and judges stations by that number. The
 * strict and the lenient reading end in the same sum and differ only in how they treat text that
 * is no number. The range and direction checks work on finished values and keep no state.
 */
#include "core/sections/station_values.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

std::optional<double> partValue(const QString& text)
{
    if (text.isEmpty())
        return 0.0;
    return num::tryNumber(text);
}

// Hundreds × 100 + remainder, in both unit systems.
double station(double hundreds, double remainder)
{
    // Hundreds "12" with remainder "34.5" gives 12 × 100 + 34.5 = 1234.5.
    return hundreds * 100 + remainder;
}

} // namespace

std::optional<double> stationValue(const QString& hundreds, const QString& remainder)
{
    const auto h = partValue(hundreds);
    const auto r = partValue(remainder);
    if (!h || !r)
        return std::nullopt;
    return station(*h, *r);
}

double stationValueOrZero(const QString& hundreds, const QString& remainder)
{
    return station(num::tryNumber(hundreds).value_or(0.0), num::tryNumber(remainder).value_or(0.0));
}

bool remainderAccepted(const QString& remainder)
{
    const auto value = num::tryNumber(remainder);
    // Rounded as "00.00" shows it (half away from zero).
    return value && num::roundHalfAway(*value, 2) < 100.0;
}

std::optional<double> sectionLength(double fromStation, double toStation)
{
    const double d = toStation - fromStation;
    if (d == 0)
        return std::nullopt;
    return std::fabs(d);
}

bool outsideDitchRange(double station, double ditchFrom, double ditchTo)
{
    // The ends are ordered first, so a ditch running from 900 down to 200 accepts the same
    // stations as one running from 200 up to 900.
    return station < std::min(ditchFrom, ditchTo) || station > std::max(ditchFrom, ditchTo);
}

ToStationCheck checkToStation(double fromStation, double toStation, bool firstSection, bool stationsIncreasing,
                              double ditchFrom, double ditchTo)
{
    // Direction is tested before range, so a station that fails both reports the direction: FROM
    // 500, increasing, ditch 0 to 400, TO 450 gives MustIncrease.
    if (!firstSection) {
        if (!stationsIncreasing && toStation > fromStation)
            return ToStationCheck::MustDecrease;
        if (stationsIncreasing && toStation < fromStation)
            return ToStationCheck::MustIncrease;
    }
    if (outsideDitchRange(toStation, ditchFrom, ditchTo))
        return ToStationCheck::OutsideRange;
    return ToStationCheck::Accepted;
}
