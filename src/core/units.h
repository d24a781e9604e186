#pragma once
// The one rule of the unit system: a project is metric unless its UNITS text
// is exactly "ENGLISH" (a text written by another program, "metric" or empty,
// gives metric values, captions and defaults alike).

#include <QString>

inline bool isMetricUnitSystem(const QString& unitSystem)
{
    return unitSystem != QLatin1String("ENGLISH");
}
