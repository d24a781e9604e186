// The frame of the section window: loading, screen modes, tool bar, status
// bar, Refresh, Lining Design, Help, About and closing.

#include "sections/frmsectionmain.h"
#include "core/section_codes.h"

#include "shared/frmAbout.h"
#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "lining/frmLining.h"
#include "platform/field_events.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"
#include "core/sections/station_values.h"
#include "platform/option_button.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

// Runs the section window from opening to closing: it loads the ditch's sections, switches between
// View, Add and Edit, routes the tool bar and decides how the window ends. Loading picks View when
// the ditch has sections and Add when it has none. mode_ steers the tool bar and the closing
// question, while SetScreenMode enables the matching commands and frames, so the two are set
// together. The remembered grid row and SectionFormDone live in app.windows and so outlast the
// window, which is how a reopened window finds its row again.
const QString frmsectionmain::kMetricFreeboard = QStringLiteral("0.150");

// The ditch number is copied at opening, so a later change of SelectedDitch does not move this
// window to another ditch. Menus and widgets must exist before the connections, and the
// connections come before load so that changes made while loading already reach the handlers.
frmsectionmain::frmsectionmain(QWidget* parent, const DitchStationTexts& ditchStations)
    : ModalWindow(parent, QStringLiteral("frmsectionmain")), ditchNumber_(app.windows.SelectedDitch),
      ditchStations_(ditchStations)
{
    buildMenus();
    buildWindow();

    connect(Toolbar1, &IndexedToolBar::buttonClicked, this, &frmsectionmain::Toolbar1_ButtonClick);
    connect(cmdflexrefresh, &QPushButton::clicked, this, &frmsectionmain::cmdflexrefresh_Click);
    connect(mnurefresh, &QAction::triggered, this, &frmsectionmain::cmdflexrefresh_Click);
    connect(mnuLiningDesign, &QAction::triggered, this, &frmsectionmain::mnuLiningDesign_Click);
    connect(mnumodify, &QAction::triggered, this, &frmsectionmain::mnumodify_Click);
    connect(mnuHellpDitchhelp, &QAction::triggered, this, [] { ShowHelpFile(); });
    connect(mnuAboutCulvert, &QAction::triggered, this, [this] { modal::show(new frmAbout(this)); });
    // Qt also reports page -1 when a tab widget has no current page; the test keeps that away from
    // InitTab.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0 || page == 1)
            InitTab(static_cast<qint16>(page));
    });

    connectRecordHandlers();
    connectEditingHandlers();
    connectShapeHandlers();
    connectStationHandlers();
    connectGeometryHandlers();
    connectIrregularHandlers();
    connectFlowHandlers();
    connectDischargeHandlers();
    connectTcHandlers();
    connectRationalHandlers();
    connectAreaHandlers();

    load();
}

frmsectionmain::~frmsectionmain() = default;

bool frmsectionmain::isFirstSection() const
{
    // The comparison is between texts, not numbers: "1" and "1.0" would count as different
    // sections.
    return section_number->text() == app.chain.FirstSectionNumber;
}

// --- loading --------------------------------------------------------------------

void frmsectionmain::load()
{
    // Errors are ignored step by step; the reads of the records report their
    // own failures, the row selection ignores its own, and only the binding
    // and the start of a new section (its focus move) can still fail here.
    showHourglass();
    // The number format is set first because the later steps of loading fill boxes and the grid.
    // It also replaces the format the Tc dialog leaves behind.
    if (!IsMetricProject()) {
        app.units.NumberFormat = QStringLiteral("0.00");
    } else {
        app.units.NumberFormat = QStringLiteral("0.000");
        SetMetricCaptions();
    }
    GetDitchStations();
    ClearPreviousSection();
    get_Section_records(ditchNumber_);
    resumeNext([&] { BindSectionFields(); });
    InitTab(0);
    restorePointer();
    get_flexgrid2_records(ditchNumber_);
    flexgrid2->setDataSource(Adodc2);
    if (sectionCount() > 0) {
        showScreenMode(ScreenMode::View);
        SetScreenMode(ScreenMode::View);
        // Moving to row 1 first keeps the row remembered before the load.
        const qint16 remembered = app.windows.SectionGridRow;
        flexgrid2->setRow(1);
        // Puts the remembered row back, so that a handler reacting to the move to row 1 cannot
        // replace it.
        app.windows.SectionGridRow = remembered;
        if (app.windows.SectionGridRow == 0)
            app.windows.SectionGridRow = 1;
        // Covers a list that has become one row shorter: row 5 remembered with four sections left
        // selects row 4.
        if (app.windows.SectionGridRow > sectionCount())
            app.windows.SectionGridRow -= 1;
        flexgrid2->setRow(app.windows.SectionGridRow);
        flexgrid2->selectRow(flexgrid2->row());
        if (!flexgrid2->rowIsVisible(flexgrid2->row()))
            flexgrid2->setTopRow(flexgrid2->row());
        // Runs the selection handler explicitly, so the boxes show the selected section without
        // waiting for a click by the user.
        flexgrid2_Click();
    } else {
        // A ditch without sections has no row to select, so the window opens ready to add the
        // first one.
        app.windows.SectionGridRow = 0;
        showScreenMode(ScreenMode::Add);
        resumeNext([&] { BeginAddSection(); });
    }
    FlexInitialSettings();
    ShowSectionStatus();
}

void frmsectionmain::GetDitchStations()
{
    // The stations the register showed when it opened the window.
    from_stationL->setText(ditchStations_.fromL);
    from_stationR->setText(ditchStations_.fromR);
    to_stationL->setText(ditchStations_.toL);
    to_stationR->setText(ditchStations_.toR);
    DitchFromStation = stationValueOrZero(from_stationL->text(), from_stationR->text());
    DitchToStation = stationValueOrZero(to_stationL->text(), to_stationR->text());
    // Equal stations count as DOWN, since only a begin station below the end station gives UP: 100
    // to 500 is UP, 500 to 100 is DOWN.
    DitchDirection = DitchFromStation < DitchToStation ? QStringLiteral("UP") : QStringLiteral("DOWN");
}

void frmsectionmain::SetMetricCaptions()
{
    // Only a project that is not English comes here.
    const bool metric = IsMetricProject();
    kit::showUnitCaptions(ftm, kit::units::kLength, metric);
    kit::showUnitCaptions(cfscms, kit::units::kDischarge, metric);
    kit::showUnitCaptions(acha, kit::units::kArea, metric);
    kit::showUnitCaptions({inphmmph}, kit::units::kIntensity, metric);
    from_sectionR->setMaxLength(3);
    to_sectionR->setMaxLength(3);
}

void frmsectionmain::FlexInitialSettings()
{
    flexgrid2->setColWidth(0, 500);
    for (int c = 1; c < flexgrid2->cols(); ++c)
        flexgrid2->setColWidth(c, 900);
    // Row 0 and column 0 are left alone. The texts are rewritten in place, so this has to run
    // after the grid has received its data source.
    for (int r = 1; r < flexgrid2->rows(); ++r) {
        for (int c = 1; c <= 2; ++c)
            flexgrid2->setTextMatrix(r, c, num::formatText(flexgrid2->textMatrix(r, c), QStringLiteral("#.00")));
    }
}

void frmsectionmain::ShowSectionStatus()
{
    StatusBar->setPanelText(1, app.project.ProjectID + QStringLiteral(" - ") + app.project.ProjectName);
    StatusBar->setPanelText(2, app.project.ProjectState + QStringLiteral(" - ") + app.project.ProjectCounty + QStringLiteral(": ")
                                   + app.project.ProjectLocation);
    StatusBar->setPanelText(3, QStringLiteral("UNITS: ") + app.project.ProjectUnitSystem);
}

// --- modes ----------------------------------------------------------------------

void frmsectionmain::showScreenMode(ScreenMode mode)
{
    // mode_ is changed only here. SetScreenMode does not touch it, so a caller that skips this
    // method leaves the tool bar and the closing question working with the old mode.
    mode_ = mode;
    screenmode->setText(screenModeText(mode));
}

void frmsectionmain::SetScreenMode(ScreenMode mode)
{
    trapReport([&] {
        const bool view = mode == ScreenMode::View;
        const bool add = mode == ScreenMode::Add;
        const bool edit = mode == ScreenMode::Edit;
        // Disabling the frames that hold the focus moves it on by itself; no box
        // is left by the user, so none of their checks run.
        const fields::QuietFocus quiet;
        mnuAdd->setEnabled(view);
        mnuCopy->setEnabled(add);
        mnuEdit->setEnabled(view);
        mnuSave->setEnabled(add || edit);
        mnurefresh->setEnabled(view);
        mnumodify->setEnabled(view);
        mnuDelete->setEnabled(view);
        // Only a saved section, shown in VIEW mode, has a lining design.
        mnuLiningDesign->setEnabled(view);
        mnuExit->setEnabled(true);
        Section_Details_Frame->setEnabled(!view);
        Flow_Data_Frame->setEnabled(!view);
        flexgrid2->setEnabled(view);
        // The section details are on page 0, where entering a new section starts. InitTab runs
        // through currentChanged only if another page was showing.
        if (add)
            SSTab1->setCurrentIndex(0);
        // With the rational method the discharges are computed, so their frame is closed to typing
        // while the section is edited.
        if (edit && dischargeval->text() == codes::kRationalDischarge)
            frmDischarge->setEnabled(false);
    });
}

// --- tool bar, Refresh, Lining Design ---------------------------------------------

void frmsectionmain::Toolbar1_ButtonClick(int index)
{
    // Releases every command button first, so at most the one clicked now ends up pressed.
    for (int b : {15, 12, 9, 7, 5, 3, 1})
        Toolbar1->setPressed(b, false);
    const ScreenMode mode = mode_;
    const bool view = mode == ScreenMode::View;
    // Runs a command only when the current mode allows it, and shows the button pressed before the
    // command starts, because the call returns only when the command has ended.
    auto press = [&](bool condition, auto command) {
        if (!condition)
            return;
        Toolbar1->setPressed(index, true);
        (this->*command)();
    };
    // The conditions repeat the menu states set in SetScreenMode and must change along with them;
    // for example Copy works in Add mode only, Save in every mode but View.
    switch (index) {
    case 1: press(view, &frmsectionmain::mnuAdd_Click); break;
    case 3: press(mode == ScreenMode::Add, &frmsectionmain::mnuCopy_Click); break;
    case 5: press(view, &frmsectionmain::mnuEdit_Click); break;
    case 7: press(!view, &frmsectionmain::mnuSave_Click); break;
    case 9: press(view, &frmsectionmain::mnuLiningDesign_Click); break;
    case 12: press(true, &frmsectionmain::mnuExit_Click); break;
    case 15:
        Toolbar1->setPressed(15, true);
        ShowHelpFile();
        Toolbar1->setPressed(15, false);
        break;
    default: break;
    }
}

void frmsectionmain::mnuLiningDesign_Click()
{
    // The section window is not reloaded when the lining window returns.
    modal::show(new frmLining(this));
}

void frmsectionmain::cmdflexrefresh_Click()
{
    // The page change runs InitTab, which ignores its own errors.
    SSTab1->setCurrentIndex(0);
    // Needed when page 0 was already current, because Qt then sends no currentChanged signal.
    InitTab(0);
    // Must be set before unload: false tells the register's loop to show the window again, freshly
    // loaded.
    app.windows.SectionFormDone = false;
    resumeNext([&] { unload(); });
}

// --- closing ----------------------------------------------------------------------

void frmsectionmain::closeBox()
{
    // True ends the register's loop, so the window is not shown again.
    app.windows.SectionFormDone = true;
}

bool frmsectionmain::queryUnload()
{
    // Makes the box being edited lose the focus, so its checks run before the question about
    // unsaved input.
    resumeNext([] { fields::moveFocusOn(); });
    if (mode_ != ScreenMode::View) {
        if (ui::msgBox(QStringLiteral("Exit without Saving?"), ui::Buttons::YesNo, ui::Icon::Information)
            == ui::Answer::No)
            return false;
        // Leaving Add or Edit with sections present leads back to the list: the input is dropped
        // and the refresh leaves SectionFormDone false. The mode becomes View before the refresh
        // unloads the window, so a nested pass through this method does not ask again. Without any
        // section there is no list to return to, and the window simply closes.
        if (sectionCount() > 0) {
            CancelUpdate();
            SetScreenMode(ScreenMode::View);
            showScreenMode(ScreenMode::View);
            cmdflexrefresh_Click();
            adoSectionRS.reset();
            return true;
        }
    }
    adoSectionRS.reset();
    return true;
}
