/*
 * Shows the project's ditches in a grid beside the details of the selected one, and leads from
 * there to editing, sections and the report. Selecting a row moves adoDitchRS to that ditch, which
 * the detail boxes are bound to, and opens the ditch's section and plot record sets. The field
 * mode_ decides what a click, a toolbar button or a close may do. Refresh, Save and Delete do not
 * redraw in place: they close the window with DitchFormDone false, while Exit closes it with true.
 * The current row is kept in app.windows, so the next load can return to it.
 */
#include "ditches/frmflex.h"

#include "shared/frmAbout.h"
#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "report/ditch_report.h"
#include "sections/frmsectionmain.h"
#include "store/ditch_store.h"
#include "store/plot_store.h"
#include "store/section_store.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

// The order matters: connectDetails and load use the widgets of buildWindow, SetScreenMode
// switches the items of buildMenus, and load binds the box and column pairs that connectDetails
// registers.
frmflex::frmflex(QWidget* parent) : ModalWindow(parent, QStringLiteral("frmflex"))
{
    buildWindow();
    buildMenus();
    connectDetails();
    load();
}

frmflex::~frmflex() = default;

// Counts the rows the grid's data control read at its last refresh, not those of adoDitchRS. After
// a change in the table it is out of date until get_flexgrid1_records runs.
int frmflex::ditchCount() const
{
    return Adodc1->recordCount();
}

// Hands the texts over as they stand in the boxes, unparsed, so the receiver decides how an empty
// or invalid part counts.
DitchStationTexts frmflex::ditchStations() const
{
    return {from_stationL->text(), from_stationR->text(), to_stationL->text(), to_stationR->text()};
}

// --- layout ------------------------------------------------------------------

void frmflex::buildWindow()
{
    resize(900, 600);

    // The first number of each entry is the button's index, not its position. Toolbar1_ButtonClick
    // switches on these numbers and the editing commands pass them to setPressed, so a change here
    // must be made there too.
    Toolbar1 = kit::toolBar(this, QStringLiteral("Toolbar1"),
                            {{1, "Add", "add"}, {3, "Edit", "edit"}, {5, "Save", "save"}, {8, "Exit", "exit"},
                             {11, "Help", "help"}});
    connect(Toolbar1, &IndexedToolBar::buttonClicked, this, &frmflex::Toolbar1_ButtonClick);

    Adodc1 = new DataControl(this, QStringLiteral("Adodc1"));
    flexgrid1 = new FlexGrid(this, QStringLiteral("flexgrid1"));
    flexgrid1->setColumnCount(5); // the grid's designed columns
    flexgrid1->setHorizontalHeaderLabels(
        {QStringLiteral("DITCH NO"), QStringLiteral("FROM_STATION"), QStringLiteral("TO_STATION"),
         QStringLiteral("FROM_OFFSET"), QStringLiteral("TO_OFFSET")});
    flexgrid1->setDataSource(Adodc1);
    connect(flexgrid1, &FlexGrid::rowClicked, this, &frmflex::flexgrid1_Click);
    // A keyboard move selects the row as a click does, so the commands that
    // read the current cell act on the ditch the details show.
    connect(flexgrid1, &FlexGrid::rowMovedByKey, this, &frmflex::flexgrid1_Click);
    // So does a press that moved the current cell but made no click (dragged
    // onto another cell, or another button than the left one).
    flexgrid1->viewport()->installEventFilter(this);
    // The remembered row follows the current cell even where no click is reported. It lives in
    // app.windows, so it outlasts this window.
    connect(flexgrid1, &FlexGrid::cellEntered, this, [this] { app.windows.DitchGridRow = flexgrid1->row(); });
    connect(flexgrid1, &FlexGrid::rowDoubleClicked, this, &frmflex::flexgrid1_DblClick);

    // Ditch details
    Ditch_Details_Frame = kit::frame(this, QStringLiteral("Ditch Details"), QStringLiteral("Ditch_Details_Frame"));
    QWidget* details = Ditch_Details_Frame;
    // The limit of 10 characters is repeated as kDitchNumberLength in the renumber dialog; the two
    // have to change together.
    Ditch_Number = kit::box(details, QStringLiteral("Ditch_Number"), 10);
    Roadway = kit::box(details, QStringLiteral("Roadway"), 50);
    // Five digits and a remainder of at most 99.99 make 9999999.99 the largest station that can be
    // typed.
    from_stationL = kit::box(details, QStringLiteral("from_stationL"), 5);
    from_stationR = kit::box(details, QStringLiteral("from_stationR"), 6);
    to_stationL = kit::box(details, QStringLiteral("to_stationL"), 5);
    to_stationR = kit::box(details, QStringLiteral("to_stationR"), 6);
    from_offset = kit::box(details, QStringLiteral("from_offset"), 15);
    to_offset = kit::box(details, QStringLiteral("to_offset"), 15);
    comments = kit::box(details, QStringLiteral("comments"), 40);
    // Holds hundreds, "+" and remainder joined by Save, at most 5 + 1 + 6 = 12 characters.
    from_station = kit::box(details, QStringLiteral("from_station"), 20);
    to_station = kit::box(details, QStringLiteral("to_station"), 20);
    project_id = kit::box(details, QStringLiteral("project_id"));
    // These boxes are never shown. They exist so that their columns can be stored through the same
    // binding as the visible ones.
    for (TextBox* hidden : {from_station, to_station, project_id})
        hidden->hide();
    for (int i = 0; i < 2; ++i) {
        lblplus[i] = kit::label(details, QStringLiteral("+"), kit::indexed(QStringLiteral("lblplus"), i));
        // The register keeps "ft" in every unit system.
        ftm[i] = kit::unitLabel(details, kit::indexed(QStringLiteral("ftm"), i), kit::units::kLength);
    }
    auto* detailsGrid = new QGridLayout(details);
    detailsGrid->addWidget(kit::label(details, QStringLiteral("DITCH NO")), 0, 0);
    detailsGrid->addWidget(Ditch_Number, 0, 1, 1, 2);
    detailsGrid->addWidget(kit::label(details, QStringLiteral("NAME OF ROAD")), 1, 0);
    detailsGrid->addWidget(Roadway, 1, 1, 1, 4);
    kit::addRow(detailsGrid, 2,
                {kit::label(details, QStringLiteral("FROM STATION")), from_stationL, lblplus[0], from_stationR, ftm[0]});
    kit::addRow(detailsGrid, 3,
                {kit::label(details, QStringLiteral("TO STATION")), to_stationL, lblplus[1], to_stationR, ftm[1]});
    detailsGrid->addWidget(kit::label(details, QStringLiteral("FROM OFFSET")), 4, 0);
    detailsGrid->addWidget(from_offset, 4, 1, 1, 3);
    detailsGrid->addWidget(kit::label(details, QStringLiteral("TO OFFSET")), 5, 0);
    detailsGrid->addWidget(to_offset, 5, 1, 1, 3);
    detailsGrid->addWidget(kit::label(details, QStringLiteral("COMMENTS")), 6, 0);
    detailsGrid->addWidget(comments, 6, 1, 1, 4);
    // Roadway has to follow Ditch_Number: the check of a new number runs when Roadway gains the
    // focus, so Tab leads straight to it.
    setTabOrder(Ditch_Number, Roadway);
    setTabOrder(Roadway, from_stationL);
    setTabOrder(from_stationL, from_stationR);
    setTabOrder(from_stationR, to_stationL);
    setTabOrder(to_stationL, to_stationR);
    setTabOrder(to_stationR, from_offset);
    setTabOrder(from_offset, to_offset);
    setTabOrder(to_offset, comments);

    // Mode and current ditch
    Scroll_Records_Frame = kit::frame(this, QString(), QStringLiteral("Scroll_Records_Frame"));
    lblStatus = kit::label(Scroll_Records_Frame, QString(), QStringLiteral("lblStatus"));
    screenmode = kit::label(Scroll_Records_Frame, QStringLiteral("VIEW"), QStringLiteral("screenmode"));
    kit::makeBold(screenmode);
    kit::makeBold(lblStatus);
    auto* mode = new QGridLayout(Scroll_Records_Frame);
    kit::addRow(mode, 0, {kit::label(Scroll_Records_Frame, QStringLiteral("Current Ditch Number:")), lblStatus});
    kit::addRow(mode, 1, {kit::label(Scroll_Records_Frame, QStringLiteral("SCREEN MODE")), screenmode});

    FlexFrame1 = kit::frame(this, QString(), QStringLiteral("FlexFrame1"));
    cmdsections = kit::button(FlexFrame1, QStringLiteral("Design Sections"), QStringLiteral("cmdsections"));
    cmdflexrefresh = kit::button(FlexFrame1, QStringLiteral("Refresh"), QStringLiteral("cmdflexrefresh"));
    auto* buttons = new QHBoxLayout(FlexFrame1);
    buttons->addWidget(cmdsections);
    buttons->addWidget(cmdflexrefresh);
    connect(cmdsections, &QPushButton::clicked, this, &frmflex::cmdsections_Click);
    connect(cmdflexrefresh, &QPushButton::clicked, this, &frmflex::cmdflexrefresh_Click);

    DBRecords = kit::label(this, QString(), QStringLiteral("DBRecords"));
    DBSections = kit::label(this, QString(), QStringLiteral("DBSections"));
    auto* counts = new QGridLayout;
    auto* projectCaption = kit::label(this, QStringLiteral("PROJECT DETAILS:"));
    kit::makeBold(projectCaption);
    counts->addWidget(projectCaption, 0, 0, 1, 2);
    kit::addRow(counts, 1, {kit::label(this, QStringLiteral("Number of Ditches -")), DBRecords});
    kit::addRow(counts, 2, {kit::label(this, QStringLiteral("Number of Sections -")), DBSections});

    // The panels stay empty until UpdateStatusBar fills them on the first row selection.
    StatusBar = new PanelStatusBar(this, QStringLiteral("StatusBar"), 2);

    auto* right = new QVBoxLayout;
    right->addLayout(counts);
    right->addWidget(Scroll_Records_Frame);
    right->addWidget(Ditch_Details_Frame);
    right->addWidget(FlexFrame1);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(flexgrid1, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar());
    layout->addWidget(Toolbar1);
    layout->addLayout(body, 1);
    layout->addWidget(StatusBar);
    noDefaultButtons();
}

// The items are kept in fields because SetScreenMode enables and disables them by mode. Refresh
// and Design Sections call the same handlers as their buttons.
void frmflex::buildMenus()
{
    using kit::menuItem;
    QMenu* file = kit::menu(menuBar(), QStringLiteral("&File"), QStringLiteral("mnuflexfile"));
    mnuflexadd = menuItem(file, QStringLiteral("&Add Ditch"), QStringLiteral("mnuflexadd"), Qt::CTRL | Qt::Key_A, this,
                          &frmflex::mnuflexadd_Click);
    mnuflexvedit = menuItem(file, QStringLiteral("&Edit Ditch"), QStringLiteral("mnuflexvedit"), Qt::CTRL | Qt::Key_E,
                            this, &frmflex::mnuflexvedit_Click);
    mnuflexsave = menuItem(file, QStringLiteral("&Save Ditch"), QStringLiteral("mnuflexsave"), Qt::CTRL | Qt::Key_S,
                           this, &frmflex::mnuflexsave_Click);
    mnuflexrefresh = menuItem(file, QStringLiteral("&Refresh"), QStringLiteral("mnuflexrefresh"),
                              Qt::CTRL | Qt::Key_R, this, &frmflex::cmdflexrefresh_Click);
    file->addSeparator();
    mnumodify = menuItem(file, QStringLiteral("&Modify Ditch Number"), QStringLiteral("mnumodify"),
                         Qt::CTRL | Qt::Key_M, this, &frmflex::mnumodify_Click);
    file->addSeparator();
    mnuflexdelete = menuItem(file, QStringLiteral("&Delete Ditch"), QStringLiteral("mnuflexdelete"),
                             Qt::CTRL | Qt::Key_D, this, &frmflex::mnuflexdelete_Click);
    file->addSeparator();
    mnusections = menuItem(file, QStringLiteral("Design &Sections"), QStringLiteral("mnusections"), {}, this,
                           &frmflex::cmdsections_Click);
    file->addSeparator();
    mnuDitchreport = menuItem(file, QStringLiteral("Ditch &Report"), QStringLiteral("mnuDitchreport"), {}, this,
                              &frmflex::mnuDitchreport_Click);
    file->addSeparator();
    mnuflexexit = menuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuflexexit"), Qt::CTRL | Qt::Key_X, this,
                           &frmflex::mnuflexexit_Click);

    QMenu* help = kit::menu(menuBar(), QStringLiteral("&Help"), QStringLiteral("mnuhelp"));
    mnuflexhelp = menuItem(help, QStringLiteral("&Help "), QStringLiteral("mnuflexhelp"), Qt::Key_F1, this,
                           [] { ShowHelpFile(); });
    help->addSeparator();
    mnuflexabout = menuItem(help, QStringLiteral("About Tavrin Quelm"), QStringLiteral("mnuflexabout"), {}, this,
                            [this] { modal::show(new frmAbout(this)); });
}

// --- loading -----------------------------------------------------------------

void frmflex::load()
{
    // Each step that reads the database goes on after a failure of its own;
    // the others cannot fail.
    setWindowTitle(app.windows.AppTitle);
    FlexInitialSettings();
    // Has to follow FlexInitialSettings, since it works from the column widths set there.
    flexgrid1->fitWidthToColumns();
    SetUnitConstants(app.project.ProjectUnitSystem);
    // The stations are in the project's length unit.
    kit::showUnitCaptions({ftm[0], ftm[1]}, kit::units::kLength, IsMetricProject());
    app.windows.BufferFieldCount = 15;
    // Comes before the row selection below, which depends on ditchCount.
    resumeNext([&] { get_flexgrid1_records(); });
    resumeNext([&] {
        // The empty number asks for no particular ditch; flexgrid1_Click later finds the selected
        // one in this set. The attach comes second because it binds the set that this call
        // creates.
        get_Ditch_records(QString());
        attach_Ditch_datasource();
    });
    resumeNext([&] {
        if (ditchCount() > 0) {
            // Row 0 is the heading, so a window opened without a remembered row starts at the
            // first ditch.
            if (app.windows.DitchGridRow == 0)
                app.windows.DitchGridRow = 1;
            // Covers the deletion of the last row: with five ditches and row 5 remembered, four
            // are left and the row becomes 4.
            if (app.windows.DitchGridRow > ditchCount())
                app.windows.DitchGridRow -= 1;
            flexgrid1->setRow(app.windows.DitchGridRow);
            flexgrid1->selectRow(flexgrid1->row());
            if (!flexgrid1->rowIsVisible(flexgrid1->row()))
                flexgrid1->setTopRow(flexgrid1->row());
            app.windows.SelectedDitch = flexgrid1->text();
            // VIEW is set before flexgrid1_Click is called, because in any other mode that method
            // puts the grid back on shownRow_ and loads nothing.
            showScreenMode(ScreenMode::View);
            SetScreenMode(ScreenMode::View);
            flexgrid1_Click();
        } else {
            // An empty project has nothing to view, so the window opens ready to take its first
            // ditch.
            app.windows.DitchGridRow = 0;
            EnterAddMode();
        }
    });
    // Not again when the row selection above has opened both for this ditch:
    // a load reads the ditch's sections once. The opening reports its own
    // failure.
    const bool opened = flexRS2 && flexRS2->isOpen() && SPlotRS && SPlotRS->isOpen()
                        && sectionRecordsetsDitch_ == flexgrid1->text();
    if (!opened)
        OpenSectionRecordsets();
    writeCounts();
}

void frmflex::writeCounts()
{
    DBRecords->setText(QString::number(ditchCount()));
    // The sections of the ditch whose record sets are open, as the store
    // counts them (the rows read, should the count fail).
    int sections = 0;
    if (flexRS2 && flexRS2->isOpen()) {
        sections = flexRS2->recordCount();
        resumeNext([&] { sections = store::SectionStore(app.project.ProjectConn).count(sectionRecordsetsDitch_); });
    }
    DBSections->setText(QString::number(sections));
}

void frmflex::get_flexgrid1_records()
{
    // Only fills in the query and reads it; the control must have path, SQL and parameters before
    // refresh. Failures are not caught here, so each caller wraps the call in resumeNext or
    // trapReport.
    const store::Query source = store::DitchStore::registerGridSource();
    Adodc1->databasePath = app.project.ProjectDbPath;
    Adodc1->recordSource = source.sql;
    Adodc1->recordSourceParams = source.params;
    Adodc1->refresh();
}

void frmflex::FlexInitialSettings()
{
    for (int c = 2; c < flexgrid1->cols(); ++c)
        flexgrid1->setColWidth(c, 1300);
    flexgrid1->setColWidth(0, 1200);
    flexgrid1->setColWidth(1, 1400);
}

// Sets the mode that the handlers test, and its caption. SetScreenMode only enables and disables
// controls, so a change of mode needs both calls.
void frmflex::showScreenMode(ScreenMode mode)
{
    mode_ = mode;
    screenmode->setText(screenModeText(mode));
}

void frmflex::SetScreenMode(ScreenMode mode)
{
    // Disabling the frame that holds the focus moves it on by itself; no box is
    // left by the user, so none of their checks run.
    const fields::QuietFocus quiet;
    Ditch_Details_Frame->setEnabled(false);
    // The commands that leave the current ditch or need it stored work in VIEW only, and Save
    // works only outside it.
    const bool view = mode == ScreenMode::View;
    mnuflexadd->setEnabled(view);
    mnuflexvedit->setEnabled(view);
    mnuflexsave->setEnabled(!view);
    cmdflexrefresh->setEnabled(view);
    mnuflexrefresh->setEnabled(view);
    mnumodify->setEnabled(view);
    mnuflexdelete->setEnabled(view);
    cmdsections->setEnabled(view);
    mnusections->setEnabled(view);
    mnuDitchreport->setEnabled(view);
    // Exit stays available in each mode; queryUnload asks about unsaved entries.
    mnuflexexit->setEnabled(true);
    Ditch_Details_Frame->setEnabled(!view);
    // Takes the number from the box, which in Add mode is still the previous ditch's until
    // AddRecord clears the label.
    lblStatus->setText(Ditch_Number->text());
}

// --- row selection and the section record sets ---------------------------------

void frmflex::flexgrid1_Click()
{
    // Row 0 is the heading and stands for no ditch.
    if (flexgrid1->row() == 0)
        return;
    // While a ditch is being added or edited the grid stays on its row: moving
    // adoDitchRS off the pending row would store it without Save's checks.
    if (mode_ != ScreenMode::View) {
        flexgrid1->setRow(shownRow_);
        flexgrid1->selectRow(shownRow_);
        return;
    }
    app.windows.DitchGridRow = flexgrid1->row();
    flexgrid1->selectRow(flexgrid1->row());
    // The row whose details are on screen. The branch above returns to it, and eventFilter
    // compares with it to notice a move that made no click.
    shownRow_ = flexgrid1->row();
    resumeNext([&] {
        // Starting from the first row lets the search reach ditches above the current one.
        adoDitchRS->moveFirst();
        adoDitchRS->find(QStringLiteral("DITCH_NUMBER"), flexgrid1->text());
    });
    OpenSectionRecordsets(); // reports its own failure
    writeCounts();
    lblStatus->setText(flexgrid1->text());
    UpdateStatusBar();
}

void frmflex::flexgrid1_DblClick()
{
    // Edit Ditch acts in VIEW only; the first click already selected the row.
    if (flexgrid1->row() == 0 || mode_ != ScreenMode::View)
        return;
    // Edit mode moves the focus to Roadway afterwards; the remembered row is set first so that the
    // refresh after Save returns to this ditch.
    flexgrid1->setFocus();
    app.windows.DitchGridRow = flexgrid1->row();
    mnuflexvedit_Click();
}

// Catches moves of the current cell that rowClicked does not report. A press on row 2 dragged to
// row 4 releases on another cell than it pressed, so the selection code runs here; a plain left
// click is left to rowClicked and not handled twice.
bool frmflex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flexgrid1->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = flexgrid1->indexAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
            pressedCell_ = cell;
        } else {
            const bool click = mouse->button() == Qt::LeftButton && cell.isValid() && cell == pressedCell_;
            // Without the row test, a right click on the ditch already shown would open its record
            // sets again.
            if (!click && flexgrid1->row() != shownRow_)
                flexgrid1_Click();
        }
    }
    // The event is passed on in each case, so the grid still does its own selecting.
    return ModalWindow::eventFilter(watched, event);
}

void frmflex::OpenSectionRecordsets()
{
    trapReport([&] {
        const QString ditch = flexgrid1->text();
        // Set before anything is opened, so the name alone does not prove success: load also asks
        // whether both sets are open, and writeCounts whether the section set is.
        sectionRecordsetsDitch_ = ditch;
        flexRS2 = std::make_shared<db::RecordSet>();
        store::SectionStore(app.project.ProjectConn).openBySectionNumber(*flexRS2, ditch);
        // An empty set has no first row to move to, and a ditch without sections is normal.
        if (!flexRS2->bof())
            flexRS2->moveFirst();
        // Opened under the same trap as the sections, so a failure there skips the plots and is
        // reported once.
        SPlotRS = std::make_shared<db::RecordSet>();
        store::PlotStore(app.project.ProjectConn).openBySectionNumber(*SPlotRS, ditch);
        if (!SPlotRS->bof())
            SPlotRS->moveFirst();
    });
}

void frmflex::mnuDitchreport_Click()
{
    // The register stays as it is: same mode, row, details and counts.
    OpenSectionRecordsets();
    // Roadway and comments come from the detail boxes, the number from the grid. They belong
    // together because the command is enabled in VIEW only, where the details follow the selected
    // row.
    report::DitchReportValues ditch;
    ditch.ditchNumber = flexgrid1->text();
    ditch.roadway = Roadway->text();
    ditch.comments = comments->text();
    // Sections and plots are read in separate steps, so a failure in one still lets the other into
    // the report.
    resumeNext([&] {
        if (flexRS2 && flexRS2->isOpen())
            ditch.sections = store::rowsOf(*flexRS2);
    });
    resumeNext([&] {
        if (SPlotRS && SPlotRS->isOpen())
            ditch.plots = store::rowsOf(*SPlotRS);
    });
    report::WriteDitchReport(ditch, this);
}

void frmflex::UpdateStatusBar()
{
    StatusBar->setPanelText(1, app.project.ProjectState + QStringLiteral(" - ") + app.project.ProjectCounty + QStringLiteral(": ")
                                   + app.project.ProjectName);
    StatusBar->setPanelText(2, QStringLiteral("UNITS: ") + app.project.ProjectUnitSystem);
}

// --- Refresh, Design Sections, Exit, toolbar -------------------------------------

void frmflex::cmdflexrefresh_Click()
{
    writeCounts();
    // Marks the close as a refresh and not as the end of the register. It has to be set before
    // unload, because queryUnload keeps adoDitchRS open when the flag is false.
    app.windows.DitchFormDone = false;
    unload();
}

void frmflex::cmdsections_Click()
{
    // Without a ditch there is nothing to hold sections; the remembered section row is cleared and
    // the register stays open.
    if (ditchCount() == 0) {
        app.windows.SectionGridRow = 0;
        return;
    }
    app.windows.SelectedDitch = flexgrid1->text();
    // Must be false before the loop, or a value left from an earlier visit would keep the section
    // window from opening.
    app.windows.SectionFormDone = false;
    app.windows.SectionGridRow = 1;
    // A new section window is opened each time one closes without setting SectionFormDone, so that
    // window can reload itself by closing. The station texts are read from the boxes anew for each
    // one.
    while (!app.windows.SectionFormDone)
        modal::show(new frmsectionmain(this, ditchStations()));
    cmdflexrefresh->setFocus();
    cmdflexrefresh_Click();
}

void frmflex::mnuflexexit_Click()
{
    // Set before unload, since queryUnload releases the record set only when it finds the flag
    // true.
    app.windows.DitchFormDone = true;
    unload();
}

void frmflex::closeBox()
{
    app.windows.DitchFormDone = true;
}

// Decides whether the window may close; false keeps it open with the entries and the mode
// unchanged.
bool frmflex::queryUnload()
{
    // Runs the pending check of the box being left. A failure in it must not keep the window from
    // closing, so it ends only this step.
    resumeNext([] { fields::moveFocusOn(); });
    if (mode_ != ScreenMode::View) {
        if (ui::msgBox(QStringLiteral("Exit without Saving?"), ui::Buttons::YesNo, ui::Icon::Information)
            == ui::Answer::No)
            return false;
        // With ditches in the list, giving up an entry leads back to the register:
        // cmdflexrefresh_Click resets DitchFormDone to false even when Exit had set it. In an
        // empty project there is no list to return to, so the close goes on with the flag as it
        // was.
        if (ditchCount() > 0) {
            CancelUpdate(); // reports its own failure
            // VIEW is set before the refresh asks for another unload, so the question about saving
            // is not put twice.
            SetScreenMode(ScreenMode::View);
            showScreenMode(ScreenMode::View);
            cmdflexrefresh_Click();
            return true;
        }
    }
    // The set is given up only on the final exit. The pointer is reset even if close fails, and
    // CancelUpdate allows for it being null.
    if (app.windows.DitchFormDone && adoDitchRS) {
        resumeNext([&] { adoDitchRS->close(); });
        adoDitchRS.reset();
    }
    return true;
}

void frmflex::Toolbar1_ButtonClick(int index)
{
    // SetScreenMode does not touch the toolbar, so its buttons can be pressed in any mode and the
    // same limits as in the menu are applied here.
    const bool view = mode_ == ScreenMode::View;
    switch (index) {
    case 1:
        if (view)
            mnuflexadd_Click();
        break;
    case 3:
        if (view)
            mnuflexvedit_Click();
        break;
    case 5:
        if (!view) {
            // Stays pressed while Save runs; a completed Save releases buttons 5, 3 and 1 itself.
            Toolbar1->setPressed(5, true);
            mnuflexsave_Click();
        }
        break;
    case 8:
        for (int b : {1, 3, 5, 8})
            Toolbar1->setPressed(b, false);
        mnuflexexit_Click();
        break;
    case 11:
        // The button shows as pressed only for the duration of the help call.
        Toolbar1->setPressed(11, true);
        ShowHelpFile();
        Toolbar1->setPressed(11, false);
        break;
    default:
        break;
    }
}
