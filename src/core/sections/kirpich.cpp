/*
 * Computes Tc in minutes; the overload with the unit flag scales both lengths to feet and calls
 * the other, which checks and computes.
 */
#include "core/sections/kirpich.h"

#include "core/numbers.h"
#include "core/runtime_error.h"

namespace kirpich {

double timeOfConcentration(double heightFeet, double lengthFeet)
{
    // A watershed without fall or without length has no Kirpich time.
    if (heightFeet <= 0.0 || lengthFeet <= 0.0)
        raiseRunTimeError(QStringLiteral("Invalid procedure call or argument"));
    // For L = 1000 and H = 10, x is 10000 and Tc about 8.99 minutes.
    const double x = num::divide(num::power(lengthFeet, 1.5), num::power(heightFeet, 0.5));
    return num::finite(kCoefficient * num::power(x, 0.77));
}

double timeOfConcentration(double height, double length, bool metric)
{
    const double toFeet = metric ? kFeetPerMetre : 1.0;
    return timeOfConcentration(height * toFeet, length * toFeet);
}

} // namespace kirpich
