/*
 * Parses the texts of the area boxes, computes with them and formats the results to fixed
 * decimals. Unreadable texts are mostly counted as nothing, but an own value or a range bound must
 * parse.
 */
#include "core/sections/drainage_area.h"

#include "core/numbers.h"
#include "core/runtime_error.h"

#include <algorithm>

namespace area {

namespace {
constexpr double kSquareFeetPerAcre = 43560.0;
constexpr double kSquareMetresPerHectare = 10000.0;
} // namespace

double stripArea(double width, double sectionLength, bool metric)
{
    return width * sectionLength / (metric ? kSquareMetresPerHectare : kSquareFeetPerAcre);
}

QString accumulatedText(const QString& own, const QString& previous)
{
    return num::formatNumber(num::toNumber(own) + num::tryNumber(previous).value_or(0.0), QStringLiteral("0.000"));
}

QString rowCAText(const std::vector<Term>& terms)
{
    double sum = 0;
    for (const Term& t : terms) {
        const auto a = num::tryNumber(t.area);
        const auto c = num::tryNumber(t.c);
        if (a && c)
            sum += *a * *c;
    }
    // The sum is tested before rounding, so 0.004 shows as "0.00" and not as an empty box.
    return sum == 0 ? QString() : num::formatNumber(sum, QStringLiteral("0.00"));
}

double sumOfNumbers(const QStringList& texts)
{
    double sum = 0;
    for (const QString& t : texts)
        sum += num::tryNumber(t).value_or(0.0);
    return sum;
}

CRange parseRange(const QString& caption)
{
    const int dash = caption.indexOf(QLatin1Char('-'));
    if (dash < 0)
        raiseRunTimeError(QStringLiteral("Type mismatch"));
    return {num::toNumber(caption.left(dash)), num::toNumber(caption.mid(dash + 1))};
}

QString clampedC(const QString& text, const CRange& range)
{
    double c = range.lo;
    // std::clamp requires lo <= hi, so the inner max collapses a reversed range to its lower
    // bound. Within 0.55 to 0.65, "0.7" becomes 0.65 and "." becomes 0.55.
    if (!text.isEmpty())
        c = std::clamp(num::tryNumber(text).value_or(0.0), range.lo, std::max(range.lo, range.hi));
    return num::formatNumber(c, QStringLiteral("0.00"));
}

} // namespace area
