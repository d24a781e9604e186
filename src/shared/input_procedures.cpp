/*
 * Shared input helpers for the windows: key filters, list checking, station conversion and error
 * reporting. The filters work by reference on the key code, where 0 means the key is dropped, and
 * the two decimal filters differ only in whether they admit a minus sign. Station conversion also
 * changes its argument, so callers get back both a completed text and its value.
 */
#include "shared/input_procedures.h"

#include "shared/app_state.h"
#include "platform/field_events.h"
#include "platform/files.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"

#include <QLineEdit>

namespace {

constexpr int kEnter = 13;
constexpr int kPoint = 46;
constexpr int kMinus = 45;

bool isDigit(int code)
{
    return code >= 48 && code <= 57;
}

// The shared part of the decimal filters; `minus` lets "-" through.
void decimalFilter(QLineEdit* box, int& keyAscii, bool minus)
{
    // Tested before the control codes below: Enter is 13, so the "below 32" rule would otherwise
    // let it through.
    if (keyAscii == kEnter) {
        fields::postTab();
        keyAscii = 0;
        return;
    }
    // Codes under 32 are control keys such as Backspace (8), which must keep working.
    if (isDigit(keyAscii) || keyAscii < 32)
        return;
    // Neither position nor number of minus signs is checked, so "1-2" can be typed.
    if (minus && keyAscii == kMinus)
        return;
    if (keyAscii == kPoint) {
        // At most one "." in the box; typing it over a selection that holds
        // the old one replaces it.
        if (box->selectedText().contains('.') || !box->text().contains('.'))
            return;
    }
    keyAscii = 0;
}

} // namespace

void DecimalKeyPress(QLineEdit* box, int& keyAscii)
{
    decimalFilter(box, keyAscii, false);
}

void SignedDecimalKeyPress(QLineEdit* box, int& keyAscii)
{
    decimalFilter(box, keyAscii, true);
}

void IntegerKeyPress(QLineEdit*, int& keyAscii)
{
    if (keyAscii == kEnter) {
        fields::postTab();
        keyAscii = 0;
        return;
    }
    if (isDigit(keyAscii) || keyAscii < 32)
        return;
    keyAscii = 0;
}

void SelectAllText(QLineEdit* box)
{
    if (box)
        box->selectAll();
}

// A prefix is enough: "10" is accepted when the list has "100", and the box keeps "10". An empty
// text begins every item, so it passes unless the list is empty; then any text is refused and the
// box is cleared.
bool ValidateComboEntry(ComboBox* box)
{
    const QString text = box->text();
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).startsWith(text, Qt::CaseSensitive))
            return false;
    }
    ui::msgBox(QStringLiteral("Value not present in the list... Please enter a valid value.."));
    box->setText(box->count() > 0 ? box->itemText(0) : QString());
    return true;
}

void ShowHelpFile()
{
    ui::dialogs().shellOpen(files::inProgramFolder(QStringLiteral("BrookmeldVXHelp.pdf")));
}

QString StationToNumber(QString& stationText)
{
    if (stationText.isEmpty())
        stationText = QStringLiteral("0+00");
    int lead = 0;
    while (lead < stationText.size() && stationText[lead] == ' ')
        ++lead;
    // Leading spaces go first, so the position of "+" and the returned digits refer to the trimmed
    // text.
    stationText.remove(0, lead);
    const int plus = stationText.indexOf('+');
    if (plus >= 0) {
        QString result = stationText;
        result.remove('+');
        // Digits after "+" are padded to two, since the part before it counts hundreds: "12+"
        // gives "1200", "12+3" gives "1230", and "12+34" stays as typed and gives "1234".
        const int after = static_cast<int>(stationText.size()) - plus - 1;
        if (after == 0) {
            result += QStringLiteral("00");
            stationText += QStringLiteral("00");
        } else if (after == 1) {
            result += QStringLiteral("0");
            stationText += QStringLiteral("0");
        }
        return result;
    }
    // Without a "+" the text is read as a plain number, and the caller's text is reformatted too.
    stationText = num::formatNumber(num::toNumber(stationText), app.units.NumberFormat);
    return stationText;
}

double Log10(double x)
{
    return num::naturalLog(x) / num::naturalLog(10.0);
}

void ShowErrorMessage(const RunTimeError& error)
{
    ui::msgBox(error.description(), ui::Buttons::Ok, ui::Icon::Exclamation, ui::kDefaultTitle, true);
}
