/*
 * Converts between box texts and doubles and does the checked arithmetic on them. Reading tests
 * the syntax first and only then lets strtod compute the value. Display and rounding share one
 * path: a double is split into 15 decimal digits, cut and rounded as a digit string, then joined
 * into a text or parsed back into a double. Working on digits keeps binary representation error
 * out of the ties. The arithmetic helpers end in a run-time error where the result would have no
 * finite value.
 */
#include "core/numbers.h"

#include "core/runtime_error.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace num {

namespace {

const QString kTypeMismatch = QStringLiteral("Type mismatch");
const QString kDivisionByZero = QStringLiteral("Division by zero");
const QString kInvalidCall = QStringLiteral("Invalid procedure call or argument");
const QString kOverflow = QStringLiteral("Overflow");

// Strict syntax check: [+-]? (digits [. digits*] | . digits) ([eE] [+-]? digits)?
bool hasNumberSyntax(const std::string& s)
{
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
    // fail.
    size_t mantissaDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // The whole text must be used up: "3 ft" and "1,200" fail here. The check also keeps out forms
    // that strtod itself would accept, such as "inf" or "0x1F".
    return i == n;
}

// A number as its 15 significant decimal digits and the decimal exponent of
// the first digit: value = 0.d1d2...d15 x 10^(exponent + 1).
struct Decimal {
    bool negative = false;
    std::string digits; // exactly 15 digits, first non-zero unless the value is 0
    int exponent = 0;   // power of ten of digits[0]
    bool zero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// Needs a finite value, which formatNumber and generalText make sure of before they call. Printing
// to 15 digits is what restores the decimal meaning: 2.675 is stored slightly below that value but
// prints as 2.67500000000000e+00, so its tie is seen as a tie. A negative zero loses its sign.
Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    double a = std::fabs(value);
    if (a == 0.0) {
        d.digits = std::string(15, '0');
        d.negative = false;
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", a); // d.dddddddddddddde±XX
    std::string s(buf);
    const size_t e = s.find('e');
    // Drops the point at index 1: "1.25000000000000e-01" gives the digits 125000000000000 and the
    // exponent -1.
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponent = std::atoi(s.c_str() + e + 1);
    return d;
}

enum class Tie { AwayFromZero, ToEven };

// The digits of |value| rounded to `decimals` places, as an integer digit
// string (no point) together with the count of decimals it carries.
std::string roundedDigits(const Decimal& d, int decimals, Tie tie)
{
    // Place the 15 digits on a fixed grid: integer digits then decimals.
    // position of digit k (0-based) is 10^(exponent - k).
    // We want all digits down to 10^-decimals.
    const int lowest = -decimals;                // lowest kept power
    // Starts at the units or higher, so a value below 1 still carries an integer digit: 0.05 to
    // two decimals is kept as "005". The callers that split off the decimals depend on that digit.
    const int highest = std::max(d.exponent, 0); // highest power to emit
    std::string kept;                            // digits from 10^highest down to 10^lowest
    kept.reserve(static_cast<size_t>(highest - lowest + 2));
    // Powers outside the 15 digits read as 0, which supplies both the leading zeros of small
    // values and the trailing zeros of large ones.
    auto digitAt = [&](int power) -> int {
        const int k = d.exponent - power;
        if (k < 0 || k >= static_cast<int>(d.digits.size()))
            return 0;
        return d.digits[static_cast<size_t>(k)] - '0';
    };
    for (int p = highest; p >= lowest; --p)
        kept.push_back(static_cast<char>('0' + digitAt(p)));

    // Examine what lies below 10^lowest.
    int first = digitAt(lowest - 1);
    bool restNonZero = false;
    // The last of the 15 digits stands at 10^(exponent - 14), so nothing below it needs a look.
    for (int p = lowest - 2; p >= d.exponent - 14; --p) {
        if (digitAt(p) != 0) {
            restNonZero = true;
            break;
        }
    }
    bool roundUp = false;
    // For 0.125 to two decimals kept is "012", first is 5 and the rest is zero: AwayFromZero gives
    // "013", ToEven keeps "012" because 2 is even. A non-zero digit further down makes it more
    // than a tie and rounds up in both modes.
    if (first > 5 || (first == 5 && restNonZero))
        roundUp = true;
    else if (first == 5) {
        if (tie == Tie::AwayFromZero)
            roundUp = true;
        else
            roundUp = ((kept.back() - '0') % 2) == 1;
    }
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        // Carries through nines: 9.996 to two decimals starts as "999", turns into "000" and gets
        // a leading 1, so "1000" stands for 10.00. The string grows at the front only, which
        // leaves the count of decimals at the end unchanged.
        while (i >= 0) {
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    return kept; // last `decimals` characters are the decimals
}

// Goes through text so that the result is the double nearest to the rounded decimal, with no error
// added by scaling with a power of ten.
double digitsToDouble(bool negative, const std::string& kept, int decimals)
{
    std::string s = kept;
    if (decimals > 0)
        s.insert(s.size() - static_cast<size_t>(decimals), ".");
    double v = std::strtod(s.c_str(), nullptr);
    return negative ? -v : v;
}

struct Pattern {
    int minIntegerDigits = 0; // "0"s in the integer part
    int decimals = 0;
    bool valid = false;
};

// A "#" is accepted but adds nothing to the minimum of integer digits. Any other character, or a
// "#" among the decimals, returns with valid still false, and formatNumber then falls back to the
// general text.
Pattern parsePattern(const QString& pattern)
{
    Pattern p;
    const int dot = pattern.indexOf('.');
    const QString integer = dot < 0 ? pattern : pattern.left(dot);
    const QString fraction = dot < 0 ? QString() : pattern.mid(dot + 1);
    for (QChar c : integer) {
        if (c == '0')
            ++p.minIntegerDigits;
        else if (c != '#')
            return p;
    }
    for (QChar c : fraction) {
        if (c != '0')
            return p;
        ++p.decimals;
    }
    p.valid = true;
    return p;
}

} // namespace

std::optional<double> tryNumber(const QString& text)
{
    const std::string s = text.trimmed().toStdString();
    if (!hasNumberSyntax(s))
        return std::nullopt;
    const double v = std::strtod(s.c_str(), nullptr); // C locale: the program never sets another
    // A well-formed text such as "1e999" overflows to infinity in strtod and counts as no number.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// There is no value to return after the raise, so raiseRunTimeError must not come back.
double toNumber(const QString& text)
{
    if (auto v = tryNumber(text))
        return *v;
    raiseRunTimeError(kTypeMismatch);
}

bool isNumber(const QString& text)
{
    return tryNumber(text).has_value();
}

QString formatNumber(double value, const QString& pattern)
{
    const Pattern p = parsePattern(pattern);
    if (!p.valid || !std::isfinite(value))
        return generalText(value);
    const Decimal d = toDecimal(value);
    std::string kept = roundedDigits(d, p.decimals, Tie::AwayFromZero);
    std::string intPart = kept.substr(0, kept.size() - static_cast<size_t>(p.decimals));
    const std::string fracPart = kept.substr(kept.size() - static_cast<size_t>(p.decimals));
    // Strip leading zeros, then pad to the pattern's minimum.
    const size_t nz = intPart.find_first_not_of('0');
    // For 0.5, "0.00" pads the emptied integer part back to "0" and gives "0.50", while "#.00"
    // gives ".50". Zero under "#" becomes an empty text.
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    while (static_cast<int>(intPart.size()) < p.minIntegerDigits)
        intPart.insert(intPart.begin(), '0');
    // The sign is decided on the rounded digits: -0.004 under "0.00" shows "0.00", not "-0.00".
    const bool allZero = (intPart + fracPart).find_first_not_of('0') == std::string::npos;
    std::string out;
    if (d.negative && !allZero)
        out.push_back('-');
    out += intPart;
    if (p.decimals > 0) {
        out.push_back('.');
        out += fracPart;
    }
    return QString::fromStdString(out);
}

QString formatText(const QString& text, const QString& pattern)
{
    if (auto v = tryNumber(text))
        return formatNumber(*v, pattern);
    return text;
}

QString generalText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");
    const Decimal d = toDecimal(value);
    std::string digits = d.digits;
    // Zero has already returned above, so a non-zero digit is always found.
    const size_t last = digits.find_last_not_of('0');
    digits.erase(last + 1);
    std::string out = d.negative ? "-" : "";
    // Plain notation covers exponents -5 to 14: 0.00001 stays as it is, while 0.000001 becomes
    // "1E-06" and 10^15 becomes "1E+15".
    if (d.exponent >= 15 || d.exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%+03d", d.exponent);
        out += e;
    } else if (d.exponent >= 0) {
        const size_t intLen = static_cast<size_t>(d.exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        // The exponent is negative here; 0.0125 has exponent -2, so one zero goes between the
        // point and the digits 125.
        out += "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
    }
    return QString::fromStdString(out);
}

double roundHalfAway(double value, int decimals)
{
    const Decimal d = toDecimal(value);
    return digitsToDouble(d.negative, roundedDigits(d, decimals, Tie::AwayFromZero), decimals);
}

double roundHalfEven(double value, int decimals)
{
    const Decimal d = toDecimal(value);
    return digitsToDouble(d.negative, roundedDigits(d, decimals, Tie::ToEven), decimals);
}

// The denominator is tested first, so 0 / 0 reports the division by zero; a quotient too large for
// a double reports the overflow.
double divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        raiseRunTimeError(kDivisionByZero);
    return finite(numerator / denominator);
}

// The two cases without a real result are caught before pow: zero to a negative exponent, and a
// negative base with a fractional exponent. A negative base with a whole exponent is allowed, so
// power(-2, 3) gives -8.
double power(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0)
        raiseRunTimeError(kDivisionByZero);
    if (base < 0.0 && exponent != std::floor(exponent))
        raiseRunTimeError(kInvalidCall);
    return finite(std::pow(base, exponent));
}

double squareRoot(double value)
{
    if (value < 0.0)
        raiseRunTimeError(kInvalidCall);
    return std::sqrt(value);
}

double naturalLog(double value)
{
    if (value <= 0.0)
        raiseRunTimeError(kInvalidCall);
    return std::log(value);
}

double finite(double value)
{
    if (!std::isfinite(value))
        raiseRunTimeError(kOverflow);
    return value;
}

} // namespace num
