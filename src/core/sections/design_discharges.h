#pragma once
// The rule between a section's own typed discharges: no larger storm's own
// discharge may be below the 2-year one.

#include <QString>

namespace discharge {

// True when an own 10-, 50- or 100-year discharge is refused against the own
// 2-year discharge: below it (0 stands for no discharge and passes), or not
// comparable because either text is no number.
bool belowTwoYear(const QString& own, const QString& twoYear);

} // namespace discharge
