#pragma once
// The arithmetic of the two drainage-area dialogs on the texts their boxes
// show: strip areas along a section, the land-use rows' C × A, the totals and
// the range of an editable runoff coefficient.

#include <QString>
#include <QStringList>
#include <vector>

namespace area {

// Area of a strip of the given width along a section of the given length:
// acres from feet (/ 43560) or hectares from metres (/ 10000).
double stripArea(double width, double sectionLength, bool metric);

// One column of a land-use row: its area and its C, as their boxes show them.
struct Term {
    QString area;
    QString c;
};

// The row's C × A as its box shows it: the sum of area × C over the columns
// whose area and C both read as numbers, formatted "0.00"; empty when the
// sum is 0. The totals add these rounded texts, not the raw products.
QString rowCAText(const std::vector<Term>& terms);

// The sum of the texts that read as numbers; the others add nothing.
double sumOfNumbers(const QStringList& texts);

// A section's accumulated area or C × A, "0.000": its own value and what the
// sections above it carry (a previous text that is no number adds nothing).
// Raises on an own text that is no number.
QString accumulatedText(const QString& own, const QString& previous);

// The admissible range of an editable C, read from its label ("0.55 - 0.65":
// split at the first "-", blanks ignored). Raises when a bound is no number.
struct CRange {
    double lo = 0;
    double hi = 0;
};
CRange parseRange(const QString& caption);

// An editable C as leaving its box leaves it, "0.00": an empty box takes the
// lower bound; a text that is no number counts as 0; a value outside the
// range takes the nearer bound; a bound itself stays.
QString clampedC(const QString& text, const CRange& range);

} // namespace area
