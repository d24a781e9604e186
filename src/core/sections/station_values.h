#pragma once
// The stations of a section as they are typed: the hundreds (digits) and the
// remainder below 100, worth hundreds × 100 + remainder in both unit systems,
// and the rules that the station boxes apply to them.

#include <QString>
#include <optional>

// The value of a station. An empty hundreds box or an empty remainder counts
// as 0; a part that is not a number gives no value.
std::optional<double> stationValue(const QString& hundreds, const QString& remainder);

// The value of a station whose parts count as 0 where they are empty or no
// number (a ditch saved that way still has a range and a direction).
double stationValueOrZero(const QString& hundreds, const QString& remainder);

// True when the remainder is a number that still shows below 100 in its
// "00.00" form (99.995 shows as 100.00 and is refused, like 100 itself).
bool remainderAccepted(const QString& remainder);

// The length of a section between its two station values, whatever the
// direction; none when the stations are equal.
std::optional<double> sectionLength(double fromStation, double toStation);

// True when a station lies outside the ditch's range; a station equal to
// either end of the ditch is inside.
bool outsideDitchRange(double station, double ditchFrom, double ditchTo);

// The check of a section's TO station against its FROM station and the ditch.
// The ditch's first section sets its direction, so only the range applies to
// it; equal stations pass both direction checks.
enum class ToStationCheck { Accepted, MustDecrease, MustIncrease, OutsideRange };
ToStationCheck checkToStation(double fromStation, double toStation, bool firstSection, bool stationsIncreasing,
                              double ditchFrom, double ditchTo);
