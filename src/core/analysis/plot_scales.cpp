/*
 * Holds the rules for the scale boxes and bars as plain functions: each returns an answer for the
 * window to apply, and none touches a control or keeps state.
 */
#include "core/analysis/plot_scales.h"

#include "core/numbers.h"

namespace plot {

namespace {

constexpr int kEnter = 13;
const QString kWholeNumber = QStringLiteral("#0");

} // namespace

ScaleKey filterScaleKey(int keyCode)
{
    if (keyCode == kEnter)
        return {0, true};
    // Enter is also below 32, so it has to be caught first. Backspace (8) passes here, which keeps
    // the box editable.
    if ((keyCode >= '0' && keyCode <= '9') || keyCode < 32)
        return {keyCode, false};
    return {0, false};
}

QString scaleTextOnLeaving(const QString& text)
{
    return num::formatText(text, kWholeNumber);
}

ScaleTextCheck checkScaleText(const QString& boxText)
{
    using Outcome = ScaleTextCheck::Outcome;
    const QString s = boxText.trimmed();
    const std::optional<double> number = num::tryNumber(s);
    // Empty, 0, or text pasted past the key filter.
    if (!number || *number == 0)
        return {Outcome::Refused, boxText, 0};
    // Tests the number before it is made whole: 50.4 is refused although it would show as 50.
    if (*number > kMaxScale)
        return {Outcome::RefusedSelectAll, boxText, 0};
    const QString whole = num::formatNumber(*number, kWholeNumber);
    const int value = whole.toInt();
    // A negative number or a fraction that shows as 0.
    if (value < kMinScale)
        return {Outcome::Refused, boxText, 0};
    return {Outcome::Accepted, whole, value};
}

QString scaleTextOfBar(int value)
{
    return QString::number(value);
}

} // namespace plot
