// The discharge table of typed discharges: each storm's own discharge is
// added to what arrives from the previous section; no larger storm's own
// discharge may be below the 2-year one.

#include "app/shared/app_state.h"
#include "app/shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"

namespace {

struct StormRow {
    std::array<TextBox*, 2>* boxes; // 0 upstream, 1 own
    TextBox* endOfSection;
    const char* years;               // in the check's message; null for the 2-year storm
    TextBox* focusAfterMessage;
};

} // namespace

void frmsectionmain::connectDischargeHandlers()
{
    std::array<TextBox*, 2>* rows[] = {&SecQ2, &SecQ10, &SecQ50, &SecQ100};
    for (int storm = 0; storm < 4; ++storm) {
        for (TextBox* box : *rows[storm]) {
            fields::on(box).gotFocus = [box] { SelectAllText(box); };
            box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
        }
        // Only the own-discharge boxes take input; the upstream ones are locked.
        fields::on((*rows[storm])[1]).lostFocus = [this, storm] { OwnDischarge_LostFocus(storm); };
    }
}

void frmsectionmain::OwnDischarge_LostFocus(int storm)
{
    const StormRow table[] = {{&SecQ2, AccQ2, nullptr, nullptr},
                              {&SecQ10, AccQ10, "10", SecQ2[1]},
                              {&SecQ50, AccQ50, "50", SecQ50[1]},
                              {&SecQ100, AccQ100, "100", SecQ100[1]}};
    const StormRow& row = table[storm];
    TextBox* own = (*row.boxes)[1];
    TextBox* upstream = (*row.boxes)[0];

    resumeNext([&] {
        if (own->text().isEmpty())
            own->setText(QStringLiteral("0.0"));
    });
    resumeNext([&] {
        if (upstream->text().isEmpty())
            upstream->setText(QStringLiteral("0.0"));
    });
    if (row.years) {
        // A text that is no number cannot be compared and is refused like a
        // value below the 2-year one.
        const auto value = num::tryNumber(own->text());
        const auto twoYear = num::tryNumber(SecQ2[1]->text());
        if (!value || !twoYear || (*value != 0 && *value < *twoYear)) {
            ui::msgBox(QStringLiteral("2-Year discharge cannot be larger than %1-Year discharge! Please revise "
                                      "discharge values.")
                           .arg(QString::fromLatin1(row.years)),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
            inputRefused = true;
            fields::setFocusTo(row.focusAfterMessage);
            return;
        }
    }
    resumeNext([&] { own->setText(num::formatText(own->text(), app.NumberFormat)); });
    resumeNext([&] {
        row.endOfSection->setText(
            num::generalText(num::toNumber(upstream->text()) + num::toNumber(own->text())));
    });
    resumeNext([&] { row.endOfSection->setText(num::formatText(row.endOfSection->text(), app.NumberFormat)); });
}
