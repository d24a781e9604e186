// The section window's commands for the section rows: Add, Copy, Edit, Save
// with its checks, Delete (the last section only), Exit, and the section
// number box.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"
#include "core/sections/station_values.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"
#include "store/section_store.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

const QString kBlankNumberOnSave =
    QStringLiteral("Section number can't be blank.  Please enter a valid unique Section Number");

// A number box read where an empty box counts as 0.
double numberOrZero(const TextBox* box)
{
    // A text that is no number counts as 0 too, so the comparisons in the save checks never raise.
    return num::tryNumber(box->text()).value_or(0.0);
}

} // namespace

// Connects the menu commands and the focus handlers of the number box. Saving relies on the
// lostFocus handler as well: it moves the focus on so that the handler checks a number just typed.
void frmsectionmain::connectEditingHandlers()
{
    connect(mnuAdd, &QAction::triggered, this, &frmsectionmain::mnuAdd_Click);
    connect(mnuCopy, &QAction::triggered, this, &frmsectionmain::mnuCopy_Click);
    connect(mnuEdit, &QAction::triggered, this, &frmsectionmain::mnuEdit_Click);
    connect(mnuSave, &QAction::triggered, this, &frmsectionmain::mnuSave_Click);
    connect(mnuDelete, &QAction::triggered, this, &frmsectionmain::mnuDelete_Click);
    connect(mnuExit, &QAction::triggered, this, &frmsectionmain::mnuExit_Click);
    fields::on(section_number).gotFocus = [this] { section_number_GotFocus(); };
    fields::on(section_number).lostFocus = [this] { section_number_LostFocus(); };
}

// --- Add ----------------------------------------------------------------------------

void frmsectionmain::mnuAdd_Click()
{
    BeginAddSection();
}

void frmsectionmain::BeginAddSection()
{
    lblStatus->clear();
    SetScreenMode(ScreenMode::Add);
    SSTab1->setCurrentIndex(0);
    showScreenMode(ScreenMode::Add);
    ClearPreviousSection();
    AddRecord();
    // Both trap their option selections themselves.
    SetNewSectionDefaults();
    InitTab(0);
    Toolbar1->setPressed(1, true);
    from_sectionL->setEnabled(false);
    from_sectionR->setEnabled(false);
    section_number->setFocus(Qt::OtherFocusReason);
}

void frmsectionmain::AddRecord()
{
    resumeNext([&] { adoSectionRS->requery(); });
    resumeNext([&] {
        if (adoSectionRS->recordCount() == 0) {
            mnuCopy->setEnabled(false);
        } else {
            adoSectionRS->moveLast();
            PrevSectionNumber = adoSectionRS->field(QStringLiteral("SECTION_NUMBER"));
            GetPreviousSection();
            mnuCopy->setEnabled(true);
        }
    });
    resumeNext([&] { adoSectionRS->addNew(); });
    section_number->setEnabled(true);
    Tc->setEnabled(true);
    Ditch_Number->setText(ditchNumber_);
    lblStatus->setText(section_number->text());
}

// --- the section number box ---------------------------------------------------------

void frmsectionmain::section_number_GotFocus()
{
    SelectAllText(section_number);
}

void frmsectionmain::section_number_LostFocus()
{
    if (section_number->text().isEmpty()) {
        // A failure of the message or of the focus move ends the check.
        resumeNext([&] {
            ui::msgBox(QStringLiteral("Section Number can't be blank.  Please enter a valid unique Section Number"),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
            inputRefused = true;
            SSTab1->setCurrentIndex(0);
            fields::setFocusTo(section_number);
        });
        return;
    }
    const bool adding = mode_ == ScreenMode::Add;
    // A failure of the duplicate's message or focus move also skips noting
    // the first section's number.
    resumeNext([&] {
        if (adding && search_sections(section_number->text(), QStringLiteral("SECTION_NUMBER"))) {
            ui::msgBox(section_number->text()
                           + QStringLiteral(" already exists in the database! Please enter a valid unique Section Number"),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
            inputRefused = true;
            SSTab1->setCurrentIndex(0);
            fields::setFocusTo(section_number);
            section_number->clear();
        }
        if (adding && sectionCount() == 0)
            app.chain.FirstSectionNumber = section_number->text();
    });
}

// --- Copy ---------------------------------------------------------------------------

void frmsectionmain::mnuCopy_Click()
{
    if (mode_ != ScreenMode::Add || section_number->text() == app.chain.FirstSectionNumber)
        return;
    // The first section of a ditch has nothing to copy from, also while its
    // number is typed but the box not left yet (the tool bar takes no focus).
    if (sectionCount() == 0)
        return;
    if (codes::isIrregularShape(PrevShapeCode)) {
        ui::msgBox(QStringLiteral("Copy feature is not available for Irregular Section Shape!"), ui::Buttons::Ok,
                   ui::Icon::Information);
        return;
    }
    if (ui::msgBox(QStringLiteral("Copy Previous Section (# ") + PrevSectionNumber + QStringLiteral(" ) Data?"),
                   ui::Buttons::YesNo, ui::Icon::Information)
        == ui::Answer::No)
        return;
    SSoptionval->setText(PrevShapeCode);
    InitTab(0);
    const QString& f = app.units.NumberFormat;
    BW_RTTR->setText(num::formatText(PrevBottomWidth, f));
    ssL_RTTR->setText(num::formatText(PrevLeftSideSlope, f));
    ssR_RTTR->setText(num::formatText(PrevRightSideSlope, f));
    Height_RTTR->setText(num::formatText(PrevHeight, f));
    Freeboard_RTTR->setText(num::formatText(PrevFreeboard, f));
}

// --- Edit ---------------------------------------------------------------------------

void frmsectionmain::mnuEdit_Click()
{
    if (sectionCount() == 0) {
        ui::msgBox(QStringLiteral("No records to Edit!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    BeginEditSection();
}

void frmsectionmain::BeginEditSection()
{
    ClearPreviousSection();
    if (section_number->text() != app.chain.FirstSectionNumber) {
        PrevSectionNumber = flexgrid2->textMatrix(flexgrid2->row() - 1, 0);
        GetPreviousSection();
    }
    // An empty option counts as typed discharges, as the flow-data page shows it.
    if (FirstSectionDischargeOption.isEmpty() || FirstSectionDischargeOption == codes::kTypedDischarge) {
        option_input_discharge->select();
        dischargeval->setText(codes::kTypedDischarge);
    } else {
        option_dischargeRM->select();
        dischargeval->setText(codes::kRationalDischarge);
        if (Intensityval->text() != codes::kTypedIntensity) {
            frmfreq->setEnabled(false);
            frmTc->setEnabled(true);
            if (!isFirstSection())
                frmTc->setEnabled(false);
        } else {
            frmfreq->setEnabled(true);
            frmTc->setEnabled(false);
        }
    }
    section_number->setEnabled(false);
    SetScreenMode(ScreenMode::Edit);
    showScreenMode(ScreenMode::Edit);
    Toolbar1->setPressed(5, true);
    from_sectionL->setEnabled(true);
    from_sectionR->setEnabled(true);
}

// --- Save ---------------------------------------------------------------------------

void frmsectionmain::mnuSave_Click()
{
    inputRefused = false;
    fields::moveFocusOn();
    if (section_number->text().isEmpty()) {
        ui::msgBox(kBlankNumberOnSave);
        return;
    }
    // A check that the focus move ran refused its input: nothing is stored.
    if (inputRefused)
        return;
    if (codes::isIrregularShape(SSoptionval->text())
        && (Slope_Irr->text().isEmpty() || height_IRR->text().isEmpty() || freeboard_IRR->text().isEmpty())) {
        ui::msgBox(QStringLiteral("Some data values for Irregaular shapes are blank!.  Please review and input valid "
                                  "data before saving"),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    // The four design discharges, settled before the comparison below reads
    // two of them.
    if (!settleDesignDischarges())
        return;
    if (numberOrZero(AccQ10) < numberOrZero(AccQ2)) {
        ui::msgBox(QStringLiteral("2-Year discharge cannot be larger than 10-Year discharge! Please revise discharge "
                                  "values."),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        SSTab1->setCurrentIndex(1);
        return;
    }
    // A section needs both stations; an empty hundreds box would store the
    // station 0 and put the section out of its place in the chain.
    for (TextBox* hundreds : {from_sectionL, to_sectionL}) {
        if (!num::isNumber(hundreds->text())) {
            ui::msgBox(hundreds == from_sectionL ? QStringLiteral("Enter Begin Section Station")
                                                 : QStringLiteral("Enter End Section Station"));
            SSTab1->setCurrentIndex(0);
            fields::setFocusTo(hundreds);
            return;
        }
    }
    // The FROM station's check runs when the TO box is entered and the TO
    // station's when the length box is; a Save from another box has passed
    // neither. A disabled FROM station (carried from the section above) is
    // not the user's to correct here.
    if (from_sectionL->isEnabled() && !fromStationAccepted()) {
        SSTab1->setCurrentIndex(0);
        fields::setFocusTo(from_sectionL);
        return;
    }
    if (!toStationAccepted()) {
        SSTab1->setCurrentIndex(0);
        fields::setFocusTo(to_sectionL);
        return;
    }
    if (OptionIRR->isChecked())
        PackIrregularPoints();
    from_section->setText(
        num::formatNumber(stationValueOrZero(from_sectionL->text(), from_sectionR->text()), app.units.NumberFormat));
    to_section->setText(
        num::formatNumber(stationValueOrZero(to_sectionL->text(), to_sectionR->text()), app.units.NumberFormat));
    // A row the database refuses keeps the mode and the entries.
    if (!UpdateRecord())
        return;
    // The grid's rows as they now stand, counted rather than read again: the
    // reload below reads them.
    int rows = sectionCount();
    resumeNext([&] { rows = store::SectionStore(app.project.ProjectConn).count(ditchNumber_); });
    const ScreenMode mode = mode_;
    if (mode == ScreenMode::Edit && adoSectionRS->recordCount() >= 2 && flexgrid2->row() != rows)
        ui::msgBox(QStringLiteral("The current section values have been changed!\nPlease review results for all "
                                  "subsequent sections!"),
                   ui::Buttons::Ok, ui::Icon::Information);
    if (mode == ScreenMode::Add && adoSectionRS->recordCount() >= 1)
        app.windows.SectionGridRow = static_cast<qint16>(rows);
    showScreenMode(ScreenMode::View);
    SetScreenMode(ScreenMode::View);
    for (int b : {5, 3, 1})
        Toolbar1->setPressed(b, false);
    cmdflexrefresh_Click();
}

bool frmsectionmain::UpdateRecord()
{
    return trapReport([&] {
        bound_.store();
        storeTypedDischarges();
        adoSectionRS->updateBatch();
        lblStatus->setText(section_number->text());
        ui::msgBox(QStringLiteral("Record Saved"), ui::Buttons::Ok, ui::Icon::Information);
    });
}

void frmsectionmain::CancelUpdate()
{
    trapReport([&] {
        // The pointer is tested before isOpen, so the call does nothing while no recordset exists
        // or it is closed.
        if (adoSectionRS && adoSectionRS->isOpen())
            adoSectionRS->cancelUpdate();
    });
}

// --- Delete and Exit ------------------------------------------------------------------

void frmsectionmain::mnuDelete_Click()
{
    if (mode_ != ScreenMode::View)
        return;
    if (flexgrid2->row() < sectionCount()) {
        ui::msgBox(QStringLiteral("Please delete the last Section first!"), ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    if (sectionCount() == 0) {
        ui::msgBox(QStringLiteral("No records to Delete!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    DeleteCurrentSection();
    cmdflexrefresh_Click();
}

void frmsectionmain::DeleteCurrentSection()
{
    const QString number = flexgrid2->text();
    const int row = flexgrid2->row();
    if (ui::msgBox(QStringLiteral("Delete Current Section Number - ") + number + QStringLiteral(" ?"),
                   ui::Buttons::YesNo, ui::Icon::Exclamation)
        == ui::Answer::Yes) {
        const bool deleted =
            trapReport([&] { store::SectionStore(app.project.ProjectConn).deleteSection(ditchNumber_, number); });
        if (deleted) {
            if (row >= 1)
                app.windows.SectionGridRow = static_cast<qint16>(row - 1);
            ui::msgBox(QStringLiteral("Current record Deleted! Please Refresh the screen to verify the results"),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
        }
    }
    // Counted, not read again: the window reloads next.
    resumeNext([&] {
        if (store::SectionStore(app.project.ProjectConn).count(ditchNumber_) == 0)
            ui::msgBox(QStringLiteral("No Sections for this Ditch!  Please Add Sections"), ui::Buttons::Ok,
                       ui::Icon::Information);
    });
}

void frmsectionmain::mnuExit_Click()
{
    app.windows.SectionFormDone = true;
    unload();
}
