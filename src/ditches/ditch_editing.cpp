// The DITCH table in the register: the details boxes bound to adoDitchRS and
// the commands that add, edit, save and delete a ditch, with their checks.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "ditches/frmflex.h"
#include "platform/field_events.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/user_dialogs.h"
#include "core/sections/station_values.h"
#include "store/ditch_store.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kBlankNumber =
    QStringLiteral("Ditch number can't be blank.  Please enter a valid unique Ditch Number");

// Shared by the check on the way to Roadway and by the one in Save, so both refuse a duplicate in
// the same words.
QString alreadyExists(const QString& number)
{
    return QStringLiteral("Ditch Number - ") + number
           + QStringLiteral(" already exists in the database! Please enter a valid unique Ditch Number");
}

} // namespace

// Runs once, from the constructor, after buildWindow has made the boxes and before load binds the
// record set to the pairs listed at the end.
void frmflex::connectDetails()
{
    // Roadway is left out of this list because its own handler selects the text after checking the
    // ditch number.
    for (TextBox* b : {Ditch_Number, from_stationL, from_stationR, to_stationL, to_stationR, from_offset, to_offset,
                       comments})
        fields::on(b).gotFocus = [b] { SelectAllText(b); };
    // The number is checked when Roadway gains the focus, not when Ditch_Number loses it. A user
    // who goes to another box instead skips this check, so Save repeats it.
    fields::on(Roadway).gotFocus = [this] { checkDitchNumberOnRoadway(); };
    fields::on(Ditch_Number).lostFocus = [this] { lblStatus->setText(Ditch_Number->text()); };

    from_stationL->keyPress = [this](int& k) { IntegerKeyPress(from_stationL, k); };
    to_stationL->keyPress = [this](int& k) { IntegerKeyPress(to_stationL, k); };
    from_stationR->keyPress = [this](int& k) { DecimalKeyPress(from_stationR, k); };
    to_stationR->keyPress = [this](int& k) { DecimalKeyPress(to_stationR, k); };

    // An empty hundreds box only brings a reminder. Nothing is refused, and Save does not stop for
    // it.
    fields::on(from_stationL).lostFocus = [this] {
        if (from_stationL->text().isEmpty())
            ui::msgBox(QStringLiteral("Enter Begin Station"));
    };
    fields::on(to_stationL).lostFocus = [this] {
        if (to_stationL->text().isEmpty())
            ui::msgBox(QStringLiteral("Enter End Station"));
    };
    fields::on(from_stationR).lostFocus = [this] { checkStationRemainder(from_stationR); };
    fields::on(to_stationR).lostFocus = [this] { checkStationRemainder(to_stationR); };

    // UpdateRecord stores the boxes through these pairs, so a box missing here never reaches the
    // table. FROM_STATION and TO_STATION come from hidden boxes that Save fills just before the
    // store.
    bound_.add({
        {project_id, "PROJECT_ID"},
        {Ditch_Number, "DITCH_NUMBER"},
        {Roadway, "ROADWAY"},
        {from_stationL, "FROM_STATIONL"},
        {from_stationR, "FROM_STATIONR"},
        {to_stationL, "TO_STATIONL"},
        {to_stationR, "TO_STATIONR"},
        {from_station, "FROM_STATION"},
        {to_station, "TO_STATION"},
        {from_offset, "FROM_OFFSET"},
        {to_offset, "TO_OFFSET"},
        {comments, "COMMENTS"},
    });
}

// --- the ditch number and the stations -------------------------------------------

void frmflex::checkDitchNumberOnRoadway()
{
    if (Ditch_Number->text().isEmpty()) {
        ui::msgBox(kBlankNumber, ui::Buttons::Ok, ui::Icon::Exclamation);
        fields::setFocusTo(Ditch_Number);
        return;
    }
    // Asked in Add mode only: the number of a ditch being edited is already in the table and would
    // be reported as a duplicate of itself.
    if (mode_ == ScreenMode::Add && search_Ditches(Ditch_Number->text())) {
        ui::msgBox(alreadyExists(Ditch_Number->text()), ui::Buttons::Ok, ui::Icon::Exclamation);
        fields::setFocusTo(Ditch_Number);
        Ditch_Number->clear();
    }
    SelectAllText(Roadway);
}

// Runs when either remainder box loses the focus, by Tab, by a click or by the focus move that
// Save and queryUnload make. An empty box becomes "00.00" before the test, so it passes without a
// message.
void frmflex::checkStationRemainder(TextBox* box)
{
    if (box->text().isEmpty())
        box->setText(QStringLiteral("00.00"));
    // Checked as it will be shown: 99.995 rounds to 100.00 and is refused.
    if (!remainderAccepted(box->text())) {
        // A failure of the message or of the focus move ends only this step.
        resumeNext([&] {
            ui::msgBox(QStringLiteral("Please enter value less than 100.00"), ui::Buttons::Ok, ui::Icon::Exclamation);
            box->setText(QStringLiteral("00.00"));
            // Save stops at the corrected box; a Tab of the user goes on.
            inputRefused_ = true;
            // Outside Save the focus is left where the user put it; pulling it back on each
            // refusal would hold the user in the box.
            if (saveMovesFocus_)
                fields::setFocusTo(box);
        });
    }
    // Reached by accepted and corrected input alike, so the text that Save joins into the station
    // is already in its two-decimal form.
    box->setText(num::formatText(box->text(), QStringLiteral("00.00")));
}

// Also unlocks the number box, which EnterEditMode locks.
void frmflex::ClearStationFields()
{
    Ditch_Number->setEnabled(true);
    from_stationL->clear();
    from_stationR->clear();
    to_stationL->clear();
    to_stationR->clear();
}

// --- record set -------------------------------------------------------------------

void frmflex::get_Ditch_records(const QString& ditchNumber)
{
    trapError(
        [&] {
            // A new set is made on each call, while bound_ still refers to the one it was last
            // given. attach_Ditch_datasource therefore has to follow before the boxes show these
            // rows.
            adoDitchRS = std::make_shared<db::RecordSet>();
            store::DitchStore(app.project.ProjectConn).openDitches(*adoDitchRS, ditchNumber);
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
}

void frmflex::attach_Ditch_datasource()
{
    resumeNext([&] { bound_.bind(adoDitchRS); });
}

bool frmflex::AddRecord()
{
    return trapReport([&] {
        if (adoDitchRS->recordCount() > 0)
            adoDitchRS->moveLast();
        adoDitchRS->addNew();
        lblStatus->clear();
        // project_id is a hidden box bound to PROJECT_ID, so the user cannot fill it; the new row
        // gets its project here.
        project_id->setText(app.project.ProjectID);
    });
}

bool frmflex::UpdateRecord()
{
    return trapReport([&] {
        // The boxes go into the current row first, then the row goes to the database. A failure in
        // either step skips the label and the message, and the result tells Save to stay in its
        // mode.
        bound_.store();
        adoDitchRS->updateBatch();
        lblStatus->setText(Ditch_Number->text());
        ui::msgBox(QStringLiteral("Record Saved"), ui::Buttons::Ok, ui::Icon::Information);
    });
}

void frmflex::CancelUpdate()
{
    trapReport([&] {
        // Only a row begun by AddRecord is dropped. The null test matters because queryUnload
        // releases the set on the final exit.
        if (adoDitchRS && adoDitchRS->editMode() == db::EditMode::Add)
            adoDitchRS->cancelUpdate();
    });
}

bool frmflex::search_Ditches(const QString& ditchNumber)
{
    bool found = true; // a failed look-up never lets a number pass as free
    trapReport([&] {
        found = store::DitchStore(app.project.ProjectConn).numberInUse(ditchNumber);
    });
    return found;
}

// --- commands ----------------------------------------------------------------------

void frmflex::EnterAddMode()
{
    Ditch_Number->setEnabled(true);
    lblStatus->clear();
    SetScreenMode(ScreenMode::Add);
    showScreenMode(ScreenMode::Add);
    // SetScreenMode has just written the previous ditch's number into lblStatus, so AddRecord,
    // which clears the label, comes after it. The station boxes are emptied once the new row
    // exists.
    AddRecord();
    ClearStationFields();
    Toolbar1->setPressed(1, true);
    // While the window loads this only names the box that has the focus when
    // the window shows.
    Ditch_Number->setFocus(Qt::OtherFocusReason);
}

void frmflex::EnterEditMode()
{
    SetScreenMode(ScreenMode::Edit);
    showScreenMode(ScreenMode::Edit);
    Toolbar1->setPressed(3, true);
    // The number is locked because sections and linings are stored under it. It changes only
    // through Modify Ditch Number, which rewrites the tables together.
    Ditch_Number->setEnabled(false);
    // Possible only now that SetScreenMode has enabled the details frame, since a box in a
    // disabled frame cannot take the focus.
    fields::setFocusTo(Roadway);
}

void frmflex::mnuflexadd_Click()
{
    EnterAddMode();
}

void frmflex::mnuflexvedit_Click()
{
    if (ditchCount() == 0) {
        ui::msgBox(QStringLiteral("No records to Edit!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    EnterEditMode();
}

void frmflex::mnuflexsave_Click()
{
    trapReport([&] {
        inputRefused_ = false;
        saveMovesFocus_ = true;
        // Ctrl+S leaves the focus in the box being typed in, so its lostFocus check would not have
        // run yet. Moving the focus on runs it now, and the flag around the call lets
        // checkStationRemainder return to a box it refuses.
        fields::moveFocusOn();
        saveMovesFocus_ = false;
        if (Ditch_Number->text().isEmpty()) {
            ui::msgBox(kBlankNumber);
            return;
        }
        // A check that Save's own focus move ran refused the input and put
        // "00.00" in its place: the user sees the corrected box before
        // anything is stored.
        if (inputRefused_)
            return;
        // The number is unique however the user left its box.
        if (mode_ == ScreenMode::Add && search_Ditches(Ditch_Number->text())) {
            ui::msgBox(alreadyExists(Ditch_Number->text()), ui::Buttons::Ok, ui::Icon::Exclamation);
            fields::setFocusTo(Ditch_Number);
            return;
        }
        // Hundreds "12" and remainder "34.50" are stored as the text "12+34.50".
        from_station->setText(from_stationL->text() + QStringLiteral("+") + from_stationR->text());
        to_station->setText(to_stationL->text() + QStringLiteral("+") + to_stationR->text());
        // A row the database refuses keeps the mode and the entries.
        if (!UpdateRecord())
            return;
        // Read again before ditchCount is asked, so that the count includes the added ditch: with
        // four ditches before, the remembered row becomes 5.
        get_flexgrid1_records();
        if (mode_ == ScreenMode::Add && adoDitchRS->recordCount() >= 1)
            app.windows.DitchGridRow = ditchCount();
        // The mode must be VIEW before the refresh below closes the window; in any other mode
        // queryUnload would ask whether to exit without saving.
        showScreenMode(ScreenMode::View);
        SetScreenMode(ScreenMode::View);
        for (int b : {5, 3, 1})
            Toolbar1->setPressed(b, false);
        cmdflexrefresh_Click();
    });
}

void frmflex::mnuflexdelete_Click()
{
    if (mode_ != ScreenMode::View)
        return;
    if (ditchCount() == 0) {
        ui::msgBox(QStringLiteral("No records to Delete!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    DeleteCurrentDitch();
    resumeNext([&] { cmdflexrefresh->setFocus(); });
    // Runs whatever the user answered, so the window closes for a refresh after a No as well.
    cmdflexrefresh_Click();
}

void frmflex::DeleteCurrentDitch()
{
    if (ditchCount() == 0) {
        ui::msgBox(QStringLiteral("No records to Delete!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    // Taken once, before the question, so the ditch named in the message is the one deleted.
    const QString number = flexgrid1->text();
    if (ui::msgBox(QStringLiteral("Delete Current record - ") + number + QStringLiteral(" ?"), ui::Buttons::YesNo,
                   ui::Icon::Exclamation)
        == ui::Answer::Yes) {
        const bool deleted = trapReport([&] {
            store::DitchStore(app.project.ProjectConn).deleteDitch(number);
        });
        if (deleted)
            ui::msgBox(QStringLiteral("Current record Deleted! Please Refresh the screen to verify the results"),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
    }
    // The list is read again first, so that removing the last ditch brings the message about an
    // empty project.
    resumeNext([&] {
        get_flexgrid1_records();
        if (ditchCount() == 0)
            ui::msgBox(QStringLiteral("No Ditches in this Project Database!  Please Add Ditches"), ui::Buttons::Ok,
                       ui::Icon::Information);
    });
}
