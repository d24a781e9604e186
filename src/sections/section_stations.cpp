// The station boxes of a section: the FROM and TO stations as hundreds and
// remainder, the checks that they lie inside the ditch and follow its
// direction (run as the focus moves forward: the FROM station when the TO
// hundreds box is entered, the TO station when the length box is entered),
// and the section length that follows from them.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"
#include "core/sections/station_values.h"

namespace {

const QString kRemainderFormat = QStringLiteral("00.00");

// A station variable from its two boxes; a part that is not a number leaves
// the variable as it was.
void readStation(const TextBox* hundreds, const TextBox* remainder, double& station)
{
    if (const auto value = stationValue(hundreds->text(), remainder->text()))
        station = *value;
}

QString toStationMessage(ToStationCheck check)
{
    switch (check) {
    case ToStationCheck::MustDecrease: return QStringLiteral("End Station value must be decreasing!. Please revise");
    case ToStationCheck::MustIncrease: return QStringLiteral("End Station value must be increasing!. Please revise");
    case ToStationCheck::OutsideRange: return QStringLiteral("End Station is outside the Ditch Range!. Please revise");
    case ToStationCheck::Accepted: break;
    }
    return QString();
}

} // namespace

void frmsectionmain::connectStationHandlers()
{
    from_sectionL->keyPress = [this](int& k) { IntegerKeyPress(from_sectionL, k); };
    to_sectionL->keyPress = [this](int& k) { IntegerKeyPress(to_sectionL, k); };
    for (TextBox* box : {from_sectionR, to_sectionR, section_length})
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };

    for (TextBox* box : {from_sectionL, from_sectionR, to_sectionR})
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
    fields::on(to_sectionL).gotFocus = [this] { to_sectionL_GotFocus(); };
    fields::on(section_length).gotFocus = [this] { section_length_GotFocus(); };

    fields::on(from_sectionL).lostFocus = [this] { from_sectionL_LostFocus(); };
    fields::on(from_sectionR).lostFocus = [this] { checkStationRemainder(from_sectionR); };
    fields::on(to_sectionL).lostFocus = [this] { to_sectionL_LostFocus(); };
    fields::on(to_sectionR).lostFocus = [this] { checkStationRemainder(to_sectionR); };
    fields::on(section_length).lostFocus = [this] { section_length_LostFocus(); };
}

void frmsectionmain::ComputeSectionLength()
{
    readStation(from_sectionL, from_sectionR, SectionFromStation);
    readStation(to_sectionL, to_sectionR, SectionToStation);
    // Equal stations leave the length box as it is; a new length gives a new
    // bed slope at once.
    if (const auto length = sectionLength(SectionFromStation, SectionToStation)) {
        const QString before = section_length->text();
        section_length->setText(num::formatNumber(*length, app.units.NumberFormat));
        if (section_length->text() != before)
            refreshBedSlope();
    }
}

// --- FROM station -------------------------------------------------------------------

void frmsectionmain::from_sectionL_LostFocus()
{
    // The window is closing: its focus move checks nothing here.
    if (app.windows.SectionFormDone || from_sectionL->text().isEmpty())
        return;
    readStation(from_sectionL, from_sectionR, SectionFromStation);
    if (!to_sectionL->text().isEmpty())
        ComputeSectionLength();
}

void frmsectionmain::checkStationRemainder(TextBox* remainder)
{
    if (remainder->text().isEmpty())
        remainder->setText(kRemainderFormat);
    // A remainder that is not a number ("." alone) is refused like 100.
    if (!remainderAccepted(remainder->text())) {
        // A failure of the message ends only this step.
        resumeNext([&] {
            ui::msgBox(QStringLiteral("Please enter value less than 100.00"), ui::Buttons::Ok, ui::Icon::Exclamation);
            remainder->setText(kRemainderFormat);
            // Corrected, not accepted: a Save stops so that the user sees it.
            inputRefused = true;
        });
    }
    ComputeSectionLength();
    remainder->setText(num::formatText(remainder->text(), kRemainderFormat));
}

// --- TO station -----------------------------------------------------------------------

void frmsectionmain::to_sectionL_GotFocus()
{
    if (fromStationAccepted())
        SelectAllText(to_sectionL);
}

bool frmsectionmain::fromStationAccepted()
{
    if (from_sectionL->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Enter Begin Section Station"));
        refuseInput(from_sectionL);
        return false;
    }
    readStation(from_sectionL, from_sectionR, SectionFromStation);
    if (outsideDitchRange(SectionFromStation, DitchFromStation, DitchToStation)) {
        ui::msgBox(QStringLiteral("Begin Station is outside the Ditch Range. Please verify"));
        refuseInput(from_sectionL);
        return false;
    }
    return true;
}

void frmsectionmain::to_sectionL_LostFocus()
{
    if (!to_sectionL->text().isEmpty())
        ComputeSectionLength();
}

// --- section length ---------------------------------------------------------------------

void frmsectionmain::section_length_GotFocus()
{
    lengthOnEntry_ = section_length->text();
    if (toStationAccepted())
        SelectAllText(section_length);
}

bool frmsectionmain::toStationAccepted()
{
    if (to_sectionL->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Enter End Section Station"));
        refuseInput(to_sectionL);
        return false;
    }
    readStation(to_sectionL, to_sectionR, SectionToStation);
    readStation(from_sectionL, from_sectionR, SectionFromStation);
    const ToStationCheck check = checkToStation(SectionFromStation, SectionToStation, isFirstSection(),
                                                app.chain.StationsIncreasing, DitchFromStation, DitchToStation);
    if (check != ToStationCheck::Accepted) {
        ui::msgBox(toStationMessage(check), ui::Buttons::Ok, ui::Icon::Exclamation);
        to_sectionL->clear();
        section_length->clear();
        refreshBedSlope();
        refuseInput(to_sectionL);
        return false;
    }
    return true;
}

void frmsectionmain::section_length_LostFocus()
{
    section_length->setText(num::formatText(section_length->text(), app.units.NumberFormat));
    if (!El_In_RTTR->text().isEmpty() && !El_Out_RTTR->text().isEmpty() && !section_length->text().isEmpty())
        ComputeBedSlope();
    else if (section_length->text() != lengthOnEntry_)
        refreshBedSlope(); // no slope without a length

}
