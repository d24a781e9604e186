/*
 * Compares two typed discharges as numbers; an own 0 passes only while the 2-year text parses too.
 */
#include "core/sections/design_discharges.h"

#include "core/numbers.h"

namespace discharge {

bool belowTwoYear(const QString& own, const QString& twoYear)
{
    const auto value = num::tryNumber(own);
    const auto twoYearValue = num::tryNumber(twoYear);
    return !value || !twoYearValue || (*value != 0 && *value < *twoYearValue);
}

} // namespace discharge
