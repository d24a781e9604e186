/*
 * Edits the project details: it builds the form, loads the stored record or starts a new one, and
 * writes the texts back on Save. buildWindow() must run before load(), which binds the boxes to
 * quelmprojrs through bound_. Changes in the record set come back through
 * quelmprojrs_WillChangeRecord() and set record_changed; that flag and details_saved decide in
 * queryUnload() whether the user is asked before leaving. Loaded and saved values are also copied
 * to app.project for the rest of the program.
 */
#include "app/frmProject.h"

#include "shared/frmAbout.h"
#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "store/project_store.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The first entry is what checkUnitsEntry() puts in place of a refused text, so the list must not
// be empty; addnewproject() names "ENGLISH" by itself and has to agree with it.
const QStringList kUnitList = {QStringLiteral("ENGLISH")};

// The captions of the form stand right-aligned beside their boxes.
QLabel* caption(QWidget* parent, const QString& text)
{
    QLabel* l = kit::label(parent, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// The cast gives null for a parent of another kind or no parent, and then this constructor makes
// no connection for status texts. The connection has parent as its context, so it ends when parent
// is destroyed and host is not used after that.
frmProject::frmProject(QWidget* parent) : ModalWindow(parent, QStringLiteral("frmProject"))
{
    // Connected before the first load, which may already announce a status.
    if (auto* host = dynamic_cast<ProjectStatusHost*>(parent))
        connect(this, &frmProject::statusTextChanged, parent,
                [host](const QString& text) { host->showProjectStatus(text); });
    buildWindow();
    load();
}

void frmProject::buildWindow()
{
    using kit::menuItem;
    QMenu* file = kit::menu(menuBar(), QStringLiteral("&File"), QStringLiteral("mnuprojfile"));
    mnuprojsave = menuItem(file, QStringLiteral("&Save"), QStringLiteral("mnuprojsave"), Qt::CTRL | Qt::Key_S);
    mnuprojcancel = menuItem(file, QStringLiteral("&Cancel"), QStringLiteral("mnuprojcancel"), Qt::CTRL | Qt::Key_C);
    file->addSeparator();
    mnuprojexit = menuItem(file, QStringLiteral("&Exit"), QStringLiteral("mnuprojexit"), Qt::CTRL | Qt::Key_X);
    QMenu* help = kit::menu(menuBar(), QStringLiteral("&Help"), QStringLiteral("mnuprojhelp"));
    mnuprojsubhelp = menuItem(help, QStringLiteral("&Help"), QStringLiteral("mnuprojsubhelp"), Qt::Key_F1);
    help->addSeparator();
    mnuprojabout = menuItem(help, QStringLiteral("&About Tavrin Quelm"), QStringLiteral("mnuprojabout"));

    connect(mnuprojsave, &QAction::triggered, this, &frmProject::mnuprojsave_Click);
    connect(mnuprojcancel, &QAction::triggered, this, &frmProject::mnuprojcancel_Click);
    connect(mnuprojexit, &QAction::triggered, this, &frmProject::mnuprojexit_Click);
    connect(mnuprojsubhelp, &QAction::triggered, this, [] { ShowHelpFile(); });
    connect(mnuprojabout, &QAction::triggered, this, [this] { modal::show(new frmAbout(this)); });

    fraProjectDetails = kit::frame(this, QStringLiteral("Project Details"), QStringLiteral("fraProjectDetails"));
    project_id = kit::box(fraProjectDetails, QStringLiteral("project_id"), 20);
    project_name = kit::box(fraProjectDetails, QStringLiteral("project_name"));
    designer = kit::box(fraProjectDetails, QStringLiteral("designer"));
    description = kit::multiLineBox(fraProjectDetails, QStringLiteral("description"));
    description->setFixedHeight(80);
    location = kit::box(fraProjectDetails, QStringLiteral("location"));
    county = kit::comboBox(fraProjectDetails, QStringLiteral("county"));
    state = kit::box(fraProjectDetails, QStringLiteral("state"));
    state->setEnabled(false);
    state->setButtonFace(true);
    units = kit::comboBox(fraProjectDetails, QStringLiteral("units"));

    auto* grid = new QGridLayout(fraProjectDetails);
    kit::addRow(grid, 0,
                {caption(fraProjectDetails, QStringLiteral("PROJECT ID")), project_id,
                 caption(fraProjectDetails, QStringLiteral("UNITS")), units});
    grid->addWidget(caption(fraProjectDetails, QStringLiteral("PROJECT NAME")), 1, 0);
    grid->addWidget(project_name, 1, 1, 1, 3);
    grid->addWidget(caption(fraProjectDetails, QStringLiteral("DESIGNED BY")), 2, 0);
    grid->addWidget(designer, 2, 1, 1, 3);
    grid->addWidget(caption(fraProjectDetails, QStringLiteral("DESCRIPTION")), 3, 0, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(description, 3, 1, 1, 3);
    grid->addWidget(caption(fraProjectDetails, QStringLiteral("LOCATION")), 4, 0);
    grid->addWidget(location, 4, 1, 1, 3);
    kit::addRow(grid, 5,
                {caption(fraProjectDetails, QStringLiteral("COUNTY/CITY")), county,
                 caption(fraProjectDetails, QStringLiteral("STATE")), state});
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar());
    layout->addWidget(fraProjectDetails);
    resize(560, 340);

    // units comes after location here although it stands in the top row; without these calls Qt
    // would follow the order of creation, with county before units. state is left out because it
    // is disabled.
    setTabOrder(project_id, project_name);
    setTabOrder(project_name, designer);
    setTabOrder(designer, description);
    setTabOrder(description, location);
    setTabOrder(location, units);
    setTabOrder(units, county);

    for (TextBox* box : {project_id, project_name, designer, location})
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
    fields::on(description).gotFocus = [this] { description->selectAll(); };

    // Every typed change of the units text is checked against the list; leaving
    // the box wants a whole entry.
    connect(units->lineEdit(), &QLineEdit::textEdited, this, [this] { ValidateComboEntry(units); });
    // The result of the check is dropped here; mnuprojsave_Click() learns of a refusal through
    // unitsRefused_.
    fields::on(units).lostFocus = [this] { checkUnitsEntry(); };

    // Ties a widget to its column for bind(), which load() reaches, and store(), which Save uses.
    // A column name here has to match the one in the record set.
    bound_.add({
        {project_id, "PROJECT_ID"},
        {project_name, "PROJECT_NAME"},
        {designer, "DESIGNER"},
        {description, "DESCRIPTION"},
        {location, "LOCATION"},
        {county, "COUNTY"},
        {state, "STATE"},
        {units, "UNITS"},
    });
}

// Order matters: lists first, then the records and their binding, then the choice between editing
// and adding. An error ends the load at the step it reached and shows its description.
void frmProject::load()
{
    trapError(
        [&] {
            setWindowTitle(app.windows.AppTitle);
            record_changed = false;
            details_saved = false;

            units->clear();
            units->addItems(kUnitList);
            county->clear();
            if (app.storm.CountyList && app.storm.CountyList->recordCount() > 0) {
                QStringList names;
                for (app.storm.CountyList->moveFirst(); !app.storm.CountyList->eof(); app.storm.CountyList->moveNext())
                    names << app.storm.CountyList->field(QStringLiteral("COUNTY_NAME"));
                // CountyList is shared through app.storm, so its position is put back to the first
                // record after the walk.
                app.storm.CountyList->moveFirst();
                county->addItems(names);
            }
            units->setText(QString());
            county->setText(QString());
            state->setText(QStringLiteral("VX"));

            quelmprojrs = get_project_records();
            attach_project_datasource();
            // Discards any notice raised while the records were being bound, which is not the
            // user's change. It stands before addnewproject(), so a NewRecord notice from there
            // does count, and leaving the new project then brings up the question.
            record_changed = false;

            // One stored record is enough for edit mode even with UpdatingProject false. The ID
            // and the units are then locked; with UpdatingProject false and a count of 0 they are
            // opened and a new row is started.
            if (app.windows.UpdatingProject || quelmprojrs->recordCount() >= 1) {
                mnuprojcancel->setEnabled(true);
                project_id->setEnabled(false);
                project_id->setButtonFace(true);
                units->setEnabled(false);
                units->setButtonFace(true);
                app.project.ProjectUnitSystem = units->text();
            } else {
                mnuprojcancel->setEnabled(false);
                project_id->setEnabled(true);
                project_id->setButtonFace(false);
                units->setEnabled(true);
                units->setButtonFace(false);
                addnewproject();
            }
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
}

db::RecordSetPtr frmProject::get_project_records()
{
    // Emptied up front so that no older product name survives when there is no record. The other
    // app.project fields keep their values in that case, since they are written inside the
    // recordCount() test.
    app.project.ProductName.clear();
    auto rs = std::make_shared<db::RecordSet>();
    trapError(
        [&] {
            store::ProjectStore(app.project.ProjectConn).openProjectRecords(*rs);
            if (rs->recordCount() > 0) {
                rs->moveFirst();
                app.project.ProjectID = rs->field(QStringLiteral("PROJECT_ID"));
                app.project.ProjectName = rs->field(QStringLiteral("PROJECT_NAME"));
                app.project.ProjectCounty = rs->field(QStringLiteral("COUNTY"));
                app.project.ProjectState = rs->field(QStringLiteral("STATE"));
                app.project.ProjectLocation = rs->field(QStringLiteral("LOCATION"));
                app.project.ProjectUnitSystem = rs->field(QStringLiteral("UNITS"));
                app.project.ProjectDesigner = rs->field(QStringLiteral("DESIGNER"));
                app.project.ProductName = rs->field(QStringLiteral("PRODUCT_NAME")).trimmed();
            }
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
    // Reached after a trapped error too, once the message has been shown, so the caller gets a
    // valid pointer whose set may be empty.
    return rs;
}

void frmProject::attach_project_datasource()
{
    quelmprojrs->onWillChangeRecord = [this](db::ChangeReason reason) { quelmprojrs_WillChangeRecord(reason); };
    bound_.bind(quelmprojrs);
}

void frmProject::addnewproject()
{
    // The row is added first, so that the default texts set next are meant for it and not for an
    // earlier record.
    quelmprojrs->addNew();
    state->setText(QStringLiteral("VX"));
    units->setText(QStringLiteral("ENGLISH"));
    county->setText(QStringLiteral("CALDERWICK"));
    app.project.ProductName = QStringLiteral("BROOKMELD");
    emit statusTextChanged(QStringLiteral("Create Project"));
}

void frmProject::quelmprojrs_WillChangeRecord(db::ChangeReason reason)
{
    switch (reason) {
    case db::ChangeReason::NewRecord:
    case db::ChangeReason::Update:
    case db::ChangeReason::FirstChange:
        record_changed = true;
        break;
    case db::ChangeReason::Close:
        record_changed = false;
        break;
    }
}

// Returns false just when it has replaced the text. The comparison is case-sensitive: "english" or
// an empty box is refused and becomes "ENGLISH".
bool frmProject::checkUnitsEntry()
{
    // An existing row's units are locked: whatever it stores stays as it is.
    if (!units->isEnabled() || kUnitList.contains(units->text()))
        return true;
    ui::msgBox(QStringLiteral("Value not present in the list... Please enter a valid value.."));
    units->setText(kUnitList.constFirst());
    unitsRefused_ = true;
    return false;
}

void frmProject::mnuprojsave_Click()
{
    trapError(
        [&] {
            unitsRefused_ = false;
            // Moving the focus makes the box being edited run its lostFocus handler before the
            // checks. If that handler replaces a bad unit, checkUnitsEntry() would now find
            // "ENGLISH" and pass, which is why unitsRefused_ is tested first.
            fields::moveFocusOn();
            // A unit text refused now (on leaving the box or here) has been
            // replaced; the user sees the replacement before anything is stored.
            if (unitsRefused_ || !checkUnitsEntry())
                return;
            if (county->text().isEmpty()) {
                ui::msgBox(QStringLiteral("County Name is a Required Field!"), ui::Buttons::Ok, ui::Icon::Exclamation);
                return;
            }
            if (project_id->text().isEmpty()) {
                ui::msgBox(QStringLiteral("Project ID is a Required Field!"), ui::Buttons::Ok, ui::Icon::Exclamation);
                return;
            }
            // An empty name means "no project details yet": the Design menu
            // would find no current project.
            if (project_name->text().trimmed().isEmpty()) {
                ui::msgBox(QStringLiteral("Project Name is a Required Field!"), ui::Buttons::Ok,
                           ui::Icon::Exclamation);
                fields::setFocusTo(project_name);
                return;
            }
            // Texts go to the record, then the batch is written. app.project and details_saved
            // change after both, so an error in either step leaves them as they were and skips
            // unload().
            bound_.store();
            quelmprojrs->updateBatch();
            app.project.ProjectUnitSystem = units->text();
            quelmprojrs->moveNext();
            quelmprojrs->moveFirst();
            app.project.ProjectName = project_name->text();
            app.project.ProjectCounty = county->text();
            app.project.ProjectLocation = location->text();
            app.project.ProjectID = project_id->text();
            app.project.ProjectState = state->text();
            app.project.ProjectDesigner = designer->text();
            ui::msgBox(QStringLiteral("Project Details are Saved!"), ui::Buttons::Ok, ui::Icon::Information);
            // The flags must be set before unload(): with details_saved true, queryUnload() closes
            // the records without asking.
            app.windows.UpdatingProject = false;
            record_changed = false;
            app.windows.ProjectFormDone = true;
            details_saved = true;
            unload();
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
}

void frmProject::mnuprojcancel_Click()
{
    resumeNext([] { fields::moveFocusOn(); });
    if (ui::msgBox(QStringLiteral("Cancel changes? "), ui::Buttons::YesNo, ui::Icon::Exclamation) == ui::Answer::No)
        return;
    // record_changed is cleared after this, so a notice raised by the cancelling cannot bring up a
    // second question in queryUnload().
    resumeNext([&] { quelmprojrs->cancelUpdate(); });
    ui::msgBox(QStringLiteral("Update Cancelled"));
    // Stays false through queryUnload(), which leaves it alone when neither flag is set, so a
    // cancelled form differs from Exit, which sets it true.
    app.windows.ProjectFormDone = false;
    record_changed = false;
    unload();
}

void frmProject::mnuprojexit_Click()
{
    // Asks nothing itself; the question about unsaved changes belongs to queryUnload().
    app.windows.ProjectFormDone = true;
    unload();
}

void frmProject::closeBox()
{
    app.windows.ProjectFormDone = true;
}

// Returning false keeps the form open, and that happens in one case: unsaved changes and the
// answer No.
bool frmProject::queryUnload()
{
    resumeNext([] { fields::moveFocusOn(); });
    if (details_saved) {
        app.windows.ProjectFormDone = true;
        resumeNext([&] { quelmprojrs->close(); });
        return true;
    }
    if (record_changed) {
        if (ui::msgBox(QStringLiteral("Exit without saving? "), ui::Buttons::YesNo, ui::Icon::Exclamation)
            == ui::Answer::No)
            return false;
        app.windows.ProjectFormDone = true;
        // Pending edits are dropped before the set is closed. The two calls are guarded apart, so
        // a failing cancel does not skip the close.
        resumeNext([&] { quelmprojrs->cancelUpdate(); });
        resumeNext([&] { quelmprojrs->close(); });
        return true;
    }
    return true;
}
