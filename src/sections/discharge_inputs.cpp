// The discharge table of typed discharges: each storm's own discharge is
// added to what arrives from the previous section; no larger storm's own
// discharge may be below the 2-year one.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/sections/design_discharges.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

struct StormRow {
    std::array<TextBox*, 2>* boxes; // 0 upstream, 1 own
    TextBox* endOfSection;
    const QString* previousEnd;     // the previous section's end of this storm
    const char* years;
    bool checked;                   // compared with the own 2-year discharge
    TextBox* focusAfterMessage;
};

std::array<StormRow, 4> stormRows(frmsectionmain& w)
{
    return {{{&w.SecQ2, w.AccQ2, &app.chain.PrevAccQ2, "2", false, nullptr},
             {&w.SecQ10, w.AccQ10, &app.chain.PrevAccQ10, "10", true, w.SecQ2[1]},
             {&w.SecQ50, w.AccQ50, &app.chain.PrevAccQ50, "50", true, w.SecQ50[1]},
             {&w.SecQ100, w.AccQ100, &app.chain.PrevAccQ100, "100", true, w.SecQ100[1]}}};
}

void showBelowTwoYear(const StormRow& row)
{
    ui::msgBox(QStringLiteral("2-Year discharge cannot be larger than %1-Year discharge! Please revise "
                              "discharge values.")
                   .arg(QString::fromLatin1(row.years)),
               ui::Buttons::Ok, ui::Icon::Exclamation);
}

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
        TextBox* own = (*rows[storm])[1];
        fields::on(own).gotFocus = [this, own, storm] {
            savedOwnDischarge_[static_cast<size_t>(storm)] = own->text();
            SelectAllText(own);
        };
        fields::on(own).lostFocus = [this, storm] { OwnDischarge_LostFocus(storm); };
    }
}

void frmsectionmain::OwnDischarge_LostFocus(int storm)
{
    const StormRow row = stormRows(*this)[static_cast<size_t>(storm)];
    TextBox* own = (*row.boxes)[1];
    TextBox* upstream = (*row.boxes)[0];

    if (own->text().isEmpty())
        own->setText(QStringLiteral("0.0"));
    if (upstream->text().isEmpty())
        upstream->setText(QStringLiteral("0.0"));
    if (row.checked) {
        // A text that is no number cannot be compared and is refused like a
        // value below the 2-year one.
        if (discharge::belowTwoYear(own->text(), SecQ2[1]->text())) {
            showBelowTwoYear(row);
            // The refused value goes: own and end-of-section discharges agree.
            own->setText(savedOwnDischarge_[static_cast<size_t>(storm)]);
            inputRefused = true;
            fields::setFocusTo(row.focusAfterMessage);
            return;
        }
    }
    own->setText(num::formatText(own->text(), app.units.NumberFormat));
    // A box that holds no number leaves the end of the section as it was.
    resumeNext([&] {
        row.endOfSection->setText(
            num::generalText(num::toNumber(upstream->text()) + num::toNumber(own->text())));
    });
    row.endOfSection->setText(num::formatText(row.endOfSection->text(), app.units.NumberFormat));
}

bool frmsectionmain::settleDesignDischarges()
{
    const auto rows = stormRows(*this);
    auto refuse = [this](const StormRow& row, QWidget* focus) {
        ui::msgBox(QStringLiteral("Please enter the %1 Year Discharge").arg(QString::fromLatin1(row.years)),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        SSTab1->setCurrentIndex(1);
        fields::setFocusTo(focus);
        return false;
    };
    if (dischargeval->text() == codes::kRationalDischarge) {
        // Computed discharges: the command that fills them is the way on.
        for (const StormRow& row : rows) {
            if (!num::isNumber(row.endOfSection->text()))
                return refuse(row, Cmddischarge);
        }
        return true;
    }
    for (const StormRow& row : rows) {
        TextBox* own = (*row.boxes)[1];
        if (own->text().isEmpty())
            own->setText(QStringLiteral("0.0")); // as leaving the box gives it
        if (!num::isNumber(own->text()))
            return refuse(row, own);
    }
    for (const StormRow& row : rows) {
        if (row.checked && discharge::belowTwoYear((*row.boxes)[1]->text(), SecQ2[1]->text())) {
            showBelowTwoYear(row);
            SSTab1->setCurrentIndex(1);
            fields::setFocusTo(row.focusAfterMessage);
            return false;
        }
    }
    // The end of the section is what arrives plus the section's own share,
    // whatever the boxes showed; an upstream end that holds no number adds 0.
    for (const StormRow& row : rows) {
        TextBox* own = (*row.boxes)[1];
        own->setText(num::formatText(own->text(), app.units.NumberFormat));
        const double upstream = num::tryNumber(*row.previousEnd).value_or(0.0);
        row.endOfSection->setText(num::formatNumber(upstream + num::toNumber(own->text()), app.units.NumberFormat));
    }
    return true;
}

void frmsectionmain::storeTypedDischarges()
{
    if (dischargeval->text() == codes::kRationalDischarge)
        return;
    // A box shown through its display format ("1.5" as "1.50") is not written
    // back unless edited; the discharges go into the row as they show. Read
    // first: each write shows the row in the boxes again.
    QList<QPair<QString, QString>> values;
    for (const StormRow& row : stormRows(*this)) {
        const QString years = QString::fromLatin1(row.years);
        values << qMakePair(QStringLiteral("SECQ") + years, (*row.boxes)[1]->text())
               << qMakePair(QStringLiteral("ACCQ") + years, row.endOfSection->text());
    }
    for (const auto& [field, text] : values)
        adoSectionRS->setField(field, text);
}
