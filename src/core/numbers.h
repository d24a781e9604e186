#pragma once
// Texts to numbers and numbers to display texts.
//
// Every box of the system holds text; a handler reads a box "as a number" with
// toNumber(), which raises the system's run-time error on a text that is not a
// number, and writes results back with formatNumber() in one of the display
// patterns. Rounding works on the decimal value of a number (15 significant
// digits, as the displays show it), so 0.125 shows 0.13 and 2.675 shows 2.68.
//
// The checked operations raise the run-time error where plain floating point
// would produce inf or NaN, so no such value ever reaches a box.

#include <QString>
#include <optional>

namespace num {

// Reading. A number text is trimmed of blanks and read in the C locale:
// an optional sign, digits with at most one ".", an optional exponent.
double toNumber(const QString& text);                   // raises "Type mismatch"
std::optional<double> tryNumber(const QString& text);   // nullopt where toNumber raises
bool isNumber(const QString& text);

// Formatting with a display pattern: an integer part of "0" (a digit always
// shown) and "#" (a digit shown only when significant), then optionally "."
// and the decimals as "0"s. Examples: "0.00", "00.00", "#", "#0", "#.00",
// "#0.000". Ties round away from zero.
QString formatNumber(double value, const QString& pattern);

// A box's text re-formatted: a number text is formatted with the pattern; any
// other text (the empty text included) comes back unchanged.
QString formatText(const QString& text, const QString& pattern);

// The shortest general text of a number, as a plain conversion to text shows
// it: up to 15 significant digits, no trailing zeros ("4.5", "7", "6.88").
QString generalText(double value);

// Rounding to a number of decimals on the decimal value.
double roundHalfAway(double value, int decimals);
double roundHalfEven(double value, int decimals);

// Checked arithmetic.
double divide(double numerator, double denominator);   // "Division by zero"
double power(double base, double exponent);            // "Invalid procedure call or argument"
double squareRoot(double value);
double naturalLog(double value);
double finite(double value);                           // "Overflow" for inf or NaN

} // namespace num
