// The project details form: new and existing rows, required fields, Save,
// Cancel and Exit with their questions, the Update re-show loop of the main
// window, and the units box that takes a whole entry only.

#include "shared/frmAbout.h"
#include "app/frmProject.h"
#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "platform/database.h"
#include "platform/modal_window.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The tests compare message texts character for character, so the doubled dots here and the
// trailing blanks of the two questions below are part of what the form must show.
const QString kNotInList = QStringLiteral("Value not present in the list... Please enter a valid value..");
const QString kSaved = QStringLiteral("Project Details are Saved!");
const QString kExitQuestion = QStringLiteral("Exit without saving? ");
const QString kCancelQuestion = QStringLiteral("Cancel changes? ");

// storedRows copies just these columns, so a column missing here would escape the before-and-after
// comparisons of whole rows.
const QStringList kFields = {"PROJECT_ID", "PROJECT_NAME", "DESIGNER", "DESCRIPTION", "LOCATION",
                             "COUNTY",     "STATE",        "UNITS",    "PRODUCT_NAME"};

using Row = QMap<QString, QString>;

// The PROJECT rows of a file as stored, through a connection of their own.
QList<Row> storedRows(const QString& file)
{
    // Reading from the file rather than from the form shows what was really stored. Tests call
    // this while the form is still open as well as after it has closed.
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    db::RecordSet rs;
    rs.open(conn, QStringLiteral("SELECT * FROM PROJECT ORDER BY PROJECT_ID"));
    QList<Row> out;
    // An empty table is at its end straight after moveFirst, so the result is an empty list, which
    // the tests use as the sign that nothing was saved.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Row row;
        for (const QString& f : kFields)
            row[f] = rs.field(f);
        out << row;
    }
    conn->close();
    return out;
}

// Changes the file behind the form's back, to set up states that the fixture does not offer. The
// params fill the question marks of the statement in order.
void execute(const QString& file, const QString& sql, const db::Params& params = {})
{
    db::Connection conn;
    conn.open(file);
    conn.execute(sql, params);
    conn.close();
}

// The cast is unchecked. It holds because the scripts that use it are registered for the dialog
// named frmProject.
frmProject* form(QDialog* w)
{
    return static_cast<frmProject*>(w);
}

// A locked box is recognised by its background being the application's button colour. Comparing
// with the current palette keeps the check independent of the style the tests run under.
bool buttonFace(QWidget* box)
{
    return box->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
}

// The field a focus widget belongs to (a combo box's line edit is the combo).
QWidget* fieldOf(QWidget* w)
{
    // The focus widget may be null, and null is passed back unchanged. A line edit inside a combo
    // box gives the combo, whose object name and pointer are what the tests compare.
    if (w && qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

} // namespace

// Qt Test runs the private slots in order of declaration and pairs each test with the _data slot
// of the same name, running it once per row. The tests set fields of the shared app state to a
// known wrong value first, so a later check passes just when the form really wrote them. Most of
// the checks sit in scripts that run while the form is open, and the checks after show() look at
// what it left behind.
class TestProjectForm : public test::MainWindowTest {
    Q_OBJECT
private slots:
    void menusAndLayout();
    void newModeDefaults();
    void existingMode_data();
    void existingMode();
    void readingTheRow_data();
    void readingTheRow();
    void requiredFields_data();
    void requiredFields();
    void requiredProjectName_data();
    void requiredProjectName();
    void projectIdTakesTwentyCharacters();
    void saveStoresNewRow();
    void saveStoresEditOfExistingRow();
    void saveRefusedByDatabaseKeepsWindowOpen();
    void cancel_data();
    void cancel();
    void exitAndCloseBox_data();
    void exitAndCloseBox();
    void updateLoop_data();
    void updateLoop();
    void unitsBoxTakesWholeEntry_data();
    void unitsBoxTakesWholeEntry();
    void storedUnitsKept_data();
    void storedUnitsKept();
    void helpAndAbout();

private:
    // Shows the form modally with a script.
    void show(test::Script script);
    // A project database with no PROJECT row, opened.
    QString openEmptyProject();
    // Apart from units and name, the row has fixed values, and tests rely on them: P-1, A.
    // Engineer, Mile 4, CALDERWICK and VX, as existingMode reads them back.
    QString openProjectWithRow(const QString& units = QStringLiteral("ENGLISH"),
                               const QString& name = QStringLiteral("Test Road"));

};

// The script must be registered before the form is shown, since it runs during the modal showing.
// Each script therefore has to end with a step that closes the form, by Save, Cancel or Exit. A
// failed QCOMPARE or QVERIFY inside a script returns from the lambda, not from the test function.
void TestProjectForm::show(test::Script script)
{
    test::expectModal("frmProject", std::move(script));
    modal::show(new frmProject(main.get()));
}

// With no PROJECT row the form starts in new mode. The returned path lets the test read the table
// again with storedRows.
QString TestProjectForm::openEmptyProject()
{
    const QString file = env->emptyProject("empty.kpf");
    env->openProject(file);
    return file;
}

QString TestProjectForm::openProjectWithRow(const QString& units, const QString& name)
{
    const QString file = env->createProject("project.kpf", units, name);
    env->openProject(file);
    return file;
}

// --- loading ------------------------------------------------------------------------

void TestProjectForm::menusAndLayout()
{
    openProjectWithRow();
    show([&](QDialog* w) {
        frmProject* f = form(w);
        // The menu bar is flattened into one string per menu, so that a single comparison covers
        // titles, order, separators, mnemonics and shortcuts. The Save item becomes "&Save
        // [Ctrl+S]" and a separator becomes "-".
        QStringList menus;
        for (QAction* top : f->menuBar()->actions()) {
            QStringList items;
            for (QAction* a : top->menu()->actions()) {
                // toString() without an argument gives the portable form of the keys, so the
                // expected text does not depend on the language or platform.
                const QString key = a->shortcut().isEmpty() ? QString() : " [" + a->shortcut().toString() + "]";
                items << (a->isSeparator() ? QStringLiteral("-") : a->text() + key);
            }
            menus << top->text() + ": " + items.join(", ");
        }
        QCOMPARE(menus, (QStringList{"&File: &Save [Ctrl+S], &Cancel [Ctrl+C], -, &Exit [Ctrl+X]",
                                     "&Help: &Help [F1], -, &About Tavrin Quelm"}));
        QCOMPARE(f->mnuprojsave->objectName(), QStringLiteral("mnuprojsave"));
        QCOMPARE(f->mnuprojcancel->objectName(), QStringLiteral("mnuprojcancel"));
        QCOMPARE(f->mnuprojexit->objectName(), QStringLiteral("mnuprojexit"));
        QCOMPARE(f->mnuprojsubhelp->objectName(), QStringLiteral("mnuprojsubhelp"));
        QCOMPARE(f->mnuprojabout->objectName(), QStringLiteral("mnuprojabout"));
        QCOMPARE(f->windowTitle(), QStringLiteral("BrookmeldVX"));
        QCOMPARE(f->fraProjectDetails->title(), QStringLiteral("Project Details"));
        // The state is fixed: its box is disabled and shaded, here with a stored row.
        QVERIFY(!f->state->isEnabled());
        QVERIFY(buttonFace(f->state));
        // Nothing was changed, so Exit closes the form without a question and the modal showing
        // ends.
        f->mnuprojexit_Click();
    });
}

void TestProjectForm::newModeDefaults()
{
    openEmptyProject();
    // Cleared so that the BROOKMELD checked below has to come from the form. Reading an empty
    // table leaves the product name empty, as readingTheRow shows, so new mode must fill it in
    // afterwards.
    app.project.ProductName.clear();
    show([&](QDialog* w) {
        frmProject* f = form(w);
        QCOMPARE(f->state->text(), QStringLiteral("VX"));
        QCOMPARE(f->units->text(), QStringLiteral("ENGLISH"));
        QCOMPARE(f->county->text(), QStringLiteral("CALDERWICK"));
        QCOMPARE(f->project_id->text(), QString());
        QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Create Project"));
        // Cancel goes back to stored values, and a new row has none, so Exit is the way out
        // without saving.
        QVERIFY(!f->mnuprojcancel->isEnabled());
        QVERIFY(f->project_id->isEnabled() && !buttonFace(f->project_id));
        QVERIFY(f->units->isEnabled() && !buttonFace(f->units));
        QCOMPARE(app.project.ProductName, QStringLiteral("BROOKMELD"));
        // The lists: the one unit system, the counties of the storm data.
        QCOMPARE(f->units->count(), 1);
        QCOMPARE(f->units->itemText(0), QStringLiteral("ENGLISH"));
        // A lower limit instead of an exact count lets the county list grow without breaking the
        // test.
        QVERIFY(f->county->count() >= 20);
        QCOMPARE(f->county->itemText(0), QStringLiteral("ASHTREVAN"));
        // findText gives -1 for a missing entry, so index 0 is already a hit.
        QVERIFY(f->county->findText("CALDERWICK") >= 0);
        // Starting the row counts as a change.
        QVERIFY(f->record_changed);
        // The tab order of the boxes.
        test::focus(f->project_id);
        QStringList order;
        // The name is noted before each Tab, so the seven turns record project_id first and county
        // last. The state box is disabled and does not appear. The many-line description has to
        // pass Tab on instead of taking it as text, or the walk would stop there.
        for (int i = 0; i < 7; ++i) {
            order << fieldOf(QApplication::focusWidget())->objectName();
            test::tab();
        }
        QCOMPARE(order, (QStringList{"project_id", "project_name", "designer", "description", "location", "units",
                                     "county"}));
        // The new row already counts as changed, so Exit asks although nothing was typed. The
        // answer has to be in place before the call, because the question comes up inside it.
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuprojexit_Click();
    });
}

void TestProjectForm::existingMode_data()
{
    QTest::addColumn<bool>("updating");
    // Both rows expect the same result: existing mode follows from the stored row, whatever
    // UpdatingProject says.
    QTest::newRow("a row exists") << false;
    QTest::newRow("Update Project Details") << true;
}

void TestProjectForm::existingMode()
{
    QFETCH(bool, updating);
    openProjectWithRow();
    app.windows.UpdatingProject = updating;
    // Deliberately differs from the stored ENGLISH, so the check in the script proves that loading
    // the form took the value from the row.
    app.project.ProjectUnitSystem = "METRIC";
    // New mode writes "Create Project" into this panel. A known text put here shows that existing
    // mode leaves the panel alone.
    main->StatusBar->setPanelText(1, "Project Database - project.kpf");
    show([&](QDialog* w) {
        frmProject* f = form(w);
        QCOMPARE(f->project_id->text(), QStringLiteral("P-1"));
        QCOMPARE(f->project_name->text(), QStringLiteral("Test Road"));
        QCOMPARE(f->designer->text(), QStringLiteral("A. Engineer"));
        QCOMPARE(f->description->toPlainText(), QStringLiteral("Drainage of the road"));
        QCOMPARE(f->location->text(), QStringLiteral("Mile 4"));
        QCOMPARE(f->county->text(), QStringLiteral("CALDERWICK"));
        QCOMPARE(f->state->text(), QStringLiteral("VX"));
        QCOMPARE(f->units->text(), QStringLiteral("ENGLISH"));
        QVERIFY(f->mnuprojcancel->isEnabled());
        // The identifier and the units of a stored row are locked, both disabled and shaded, while
        // a new row leaves both open.
        QVERIFY(!f->project_id->isEnabled() && buttonFace(f->project_id));
        QVERIFY(!f->units->isEnabled() && buttonFace(f->units));
        QCOMPARE(app.project.ProjectUnitSystem, QStringLiteral("ENGLISH"));
        QCOMPARE(app.project.ProductName, QStringLiteral("BROOKMELD"));
        QVERIFY(!f->record_changed);
        QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - project.kpf"));
        f->mnuprojexit_Click(); // no change: no question
    });
    // Checked after the form is gone, so it covers loading and leaving together.
    QCOMPARE(env->dialogs().texts(), QStringList());
    QVERIFY(app.windows.ProjectFormDone);
}

void TestProjectForm::readingTheRow_data()
{
    QTest::addColumn<bool>("rowExists");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("expectedProduct");
    // Blanks are trimmed at both ends, so "  BROOKMELD " arrives as "BROOKMELD".
    QTest::newRow("product name with surrounding blanks") << true << "  BROOKMELD " << "BROOKMELD";
    QTest::newRow("another product") << true << "OTHER" << "OTHER";
    // The product name of this row goes unused, since there is no row to update. The expected
    // empty text means that ProductName is overwritten, not left at "before".
    QTest::newRow("empty table changes only the product name") << false << QString() << QString();
}

void TestProjectForm::readingTheRow()
{
    QFETCH(bool, rowExists);
    QFETCH(QString, productName);
    QFETCH(QString, expectedProduct);
    const QString file = rowExists ? openProjectWithRow("METRIC", "Mill Road") : openEmptyProject();
    if (rowExists)
        execute(file, "UPDATE PROJECT SET PRODUCT_NAME = ?", {productName});
    // The marker text tells a field left alone from a field set to empty. Without it, the
    // empty-table case could not show that three fields keep their value while the product name
    // changes.
    app.project.ProjectName = "before";
    app.project.ProjectID = "before";
    app.project.ProjectUnitSystem = "before";
    app.project.ProductName = "before";
    // Called without any form: the function hands back the record set and fills app.project as a
    // side effect, and both are checked.
    db::RecordSetPtr rs = frmProject::get_project_records();
    QCOMPARE(rs->recordCount(), rowExists ? 1 : 0);
    QCOMPARE(app.project.ProductName, expectedProduct);
    QCOMPARE(app.project.ProjectName, rowExists ? QStringLiteral("Mill Road") : QStringLiteral("before"));
    QCOMPARE(app.project.ProjectID, rowExists ? QStringLiteral("P-1") : QStringLiteral("before"));
    QCOMPARE(app.project.ProjectUnitSystem, rowExists ? QStringLiteral("METRIC") : QStringLiteral("before"));
    if (rowExists) {
        QCOMPARE(app.project.ProjectCounty, QStringLiteral("CALDERWICK"));
        QCOMPARE(app.project.ProjectState, QStringLiteral("VX"));
        QCOMPARE(app.project.ProjectLocation, QStringLiteral("Mile 4"));
        QCOMPARE(app.project.ProjectDesigner, QStringLiteral("A. Engineer"));
    }
    QVERIFY(env->dialogs().messages.empty());
}

// --- Save ---------------------------------------------------------------------------

void TestProjectForm::requiredFields_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    // With both fields missing just one message appears, because Save stops at the first field it
    // refuses.
    QTest::newRow("both empty: the county first") << "" << "" << "County Name is a Required Field!";
    QTest::newRow("county empty") << "" << "R-1" << "County Name is a Required Field!";
    QTest::newRow("identifier empty") << "OSKERBY" << "" << "Project ID is a Required Field!";
}

void TestProjectForm::requiredFields()
{
    QFETCH(QString, county);
    QFETCH(QString, id);
    QFETCH(QString, message);
    const QString file = openEmptyProject();
    show([&](QDialog* w) {
        frmProject* f = form(w);
        // The name is filled in so that the third required field cannot be the cause of a refusal
        // here.
        test::type(f->project_name, "Mill Road");
        // A new row starts with CALDERWICK, so typing an empty text has to clear the box for the
        // county to be missing.
        test::type(f->county->lineEdit(), county);
        test::type(f->project_id, id);
        f->mnuprojsave->trigger();
        QCOMPARE(env->dialogs().texts(), QStringList{message});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        QVERIFY(f->isVisible());
        QVERIFY(!f->details_saved);
        // The refused Save leaves the change pending, so Exit asks its question and needs a Yes to
        // close.
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuprojexit_Click();
    });
    QVERIFY(storedRows(file).isEmpty());
    // Mill Road was typed into the form, but a refused Save must not carry it into app.project.
    QCOMPARE(app.project.ProjectName, QString());
}

void TestProjectForm::requiredProjectName_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("name");
    QTest::newRow("new row, no name") << false << "";
    // A name made of blanks counts as missing, yet the box keeps the blanks as typed.
    QTest::newRow("new row, a name of blanks") << false << "   ";
    QTest::newRow("existing row, name emptied") << true << "";
    QTest::newRow("existing row, a name of blanks") << true << "  ";
}

void TestProjectForm::requiredProjectName()
{
    // A saved row without a name would leave no current project: every
    // Design would then say "Please Select Current Working Project!".
    QFETCH(bool, existing);
    QFETCH(QString, name);
    const QString file = existing ? openProjectWithRow() : openEmptyProject();
    // Empty for a new row and one row for an existing one, so the same comparison below proves in
    // both cases that the refused Save stored nothing.
    const QList<Row> before = storedRows(file);
    app.windows.UpdatingProject = existing;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        // The identifier box is disabled for a stored row, so it is typed into just for a new one.
        if (!existing)
            test::type(f->project_id, "R-1");
        test::type(f->project_name, name);
        test::type(f->designer, "B. Engineer"); // the name box is left, its text kept
        QCOMPARE(f->project_name->text(), name);
        f->mnuprojsave->trigger();
        QCOMPARE(env->dialogs().texts(), QStringList{"Project Name is a Required Field!"});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        // The focus was in the designer box when Save was triggered. The refusal has to move it
        // back to the box that needs an entry.
        QCOMPARE(fieldOf(QApplication::focusWidget()), f->project_name);
        QVERIFY(f->isVisible());
        QVERIFY(!f->details_saved);
        QCOMPARE(storedRows(file), before); // nothing stored
        // A name given, Save stores the row.
        test::type(f->project_name, "Mill Road");
        // This Save succeeds and closes the form, so the script needs no Exit step.
        f->mnuprojsave->trigger();
    });
    QCOMPARE(env->dialogs().texts(), (QStringList{"Project Name is a Required Field!", kSaved}));
    QCOMPARE(storedRows(file).size(), 1);
    // value(0) gives an empty row when the list is empty, so a missing row shows up as a failed
    // comparison and not as an access past the end.
    QCOMPARE(storedRows(file).value(0).value("PROJECT_NAME"), QStringLiteral("Mill Road"));
    QCOMPARE(app.project.ProjectName, QStringLiteral("Mill Road"));
}

void TestProjectForm::projectIdTakesTwentyCharacters()
{
    const QString file = openEmptyProject();
    show([&](QDialog* w) {
        frmProject* f = form(w);
        // The text has 21 characters: ten letters, ten digits and the X. The box takes the first
        // 20 and drops the X.
        test::type(f->project_id, "ABCDEFGHIJ0123456789X");
        QCOMPARE(f->project_id->text(), QStringLiteral("ABCDEFGHIJ0123456789"));
        test::type(f->project_name, "Mill Road");
        f->mnuprojsave->trigger();
    });
    // The shortened identifier has to be the same in the box, in the table and in app.project.
    QCOMPARE(storedRows(file).value(0).value("PROJECT_ID"), QStringLiteral("ABCDEFGHIJ0123456789"));
    QCOMPARE(app.project.ProjectID, QStringLiteral("ABCDEFGHIJ0123456789"));
}

void TestProjectForm::saveStoresNewRow()
{
    const QString file = openEmptyProject();
    app.windows.UpdatingProject = false;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        // enter() leaves the box after typing, whereas type() stays in it, so these entries are
        // complete before the next box is used.
        test::enter(f->project_id, "R-12");
        test::enter(f->project_name, "Mill Road Widening");
        test::enter(f->designer, "J. Ruddock");
        test::focus(f->description);
        QTest::keyClicks(f->description, "Cut ditches");
        // Return must start a new line in the description. The stored text then holds a single
        // line feed between the two parts.
        QTest::keyClick(f->description, Qt::Key_Return);
        QTest::keyClicks(f->description, "both sides");
        test::tab();
        test::enter(f->county->lineEdit(), "OSKERBY");
        // The last box is left by Save itself.
        test::type(f->location, "Mile 7 to Mile 9");
        // The focus is still in the location box here, so the test also covers that Save takes
        // over an entry whose box has not been left yet.
        f->mnuprojsave->trigger();
    });
    // Exactly one message: a successful Save asks nothing and closes the form without the exit
    // question, although the row was changed.
    QCOMPARE(env->dialogs().texts(), QStringList{kSaved});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));

    const QList<Row> rows = storedRows(file);
    QCOMPARE(rows.size(), 1);
    // This is a reference into rows, so the list has to stay a named local for as long as row is
    // used.
    const Row& row = rows.front();
    QCOMPARE(row["PROJECT_ID"], QStringLiteral("R-12"));
    QCOMPARE(row["PROJECT_NAME"], QStringLiteral("Mill Road Widening"));
    QCOMPARE(row["DESIGNER"], QStringLiteral("J. Ruddock"));
    QCOMPARE(row["DESCRIPTION"], QStringLiteral("Cut ditches\nboth sides"));
    QCOMPARE(row["LOCATION"], QStringLiteral("Mile 7 to Mile 9"));
    QCOMPARE(row["COUNTY"], QStringLiteral("OSKERBY"));
    QCOMPARE(row["STATE"], QStringLiteral("VX"));
    QCOMPARE(row["UNITS"], QStringLiteral("ENGLISH"));
    QCOMPARE(row["PRODUCT_NAME"], QStringLiteral("BROOKMELD")); // the template's default

    // Save also brings app.project up to date, so the rest of the program sees the new values
    // without reopening the file.
    QCOMPARE(app.project.ProjectID, QStringLiteral("R-12"));
    QCOMPARE(app.project.ProjectName, QStringLiteral("Mill Road Widening"));
    QCOMPARE(app.project.ProjectDesigner, QStringLiteral("J. Ruddock"));
    QCOMPARE(app.project.ProjectLocation, QStringLiteral("Mile 7 to Mile 9"));
    QCOMPARE(app.project.ProjectCounty, QStringLiteral("OSKERBY"));
    QCOMPARE(app.project.ProjectState, QStringLiteral("VX"));
    QCOMPARE(app.project.ProjectUnitSystem, QStringLiteral("ENGLISH"));
    QCOMPARE(app.project.ProductName, QStringLiteral("BROOKMELD"));
    QVERIFY(app.windows.ProjectFormDone);
    QVERIFY(!app.windows.UpdatingProject);
}

void TestProjectForm::saveStoresEditOfExistingRow()
{
    const QString file = openProjectWithRow();
    const Row before = storedRows(file).value(0);
    app.windows.UpdatingProject = true;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        test::enter(f->designer, "B. Engineer");
        // The county box still has the focus when Save is triggered, so its text is taken over by
        // Save as well.
        test::type(f->county->lineEdit(), "SALTHERNE");
        f->mnuprojsave->trigger();
    });
    QCOMPARE(env->dialogs().texts(), QStringList{kSaved});
    // The expected row is the old one with two columns replaced. Comparing all the columns
    // therefore also proves that the edit left the other seven as they were.
    Row expected = before;
    expected["DESIGNER"] = "B. Engineer";
    expected["COUNTY"] = "SALTHERNE";
    QCOMPARE(storedRows(file), QList<Row>{expected});
    QCOMPARE(app.project.ProjectDesigner, QStringLiteral("B. Engineer"));
    QCOMPARE(app.project.ProjectCounty, QStringLiteral("SALTHERNE"));
    QCOMPARE(app.project.ProjectName, QStringLiteral("Test Road"));
    // It was set to true before the form was shown, so Save must have cleared it.
    QVERIFY(!app.windows.UpdatingProject);
}

void TestProjectForm::saveRefusedByDatabaseKeepsWindowOpen()
{
    const QString file = openEmptyProject();
    // In SQLite, RAISE(ABORT) undoes the statement and returns the given text as the error. The
    // trigger fires on INSERT, so the test needs a new row rather than an edited one.
    execute(file, "CREATE TRIGGER refuse BEFORE INSERT ON PROJECT BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    // Set to false so that the check in the script can tell whether the failed Save marked the
    // form as done.
    app.windows.ProjectFormDone = false;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        test::type(f->project_id, "R-1");
        test::type(f->project_name, "Mill Road");
        f->mnuprojsave->trigger();
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        // The database text is searched for instead of compared whole, since other words may
        // surround it. On failure the real text is printed.
        QVERIFY2(env->dialogs().last().text.contains("row refused"), qPrintable(env->dialogs().last().text));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        QVERIFY(f->isVisible());
        QVERIFY(!app.windows.ProjectFormDone);
        // The row is still unsaved after the refusal, so leaving the form asks the exit question.
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuprojexit_Click();
    });
    QVERIFY(storedRows(file).isEmpty());
    QCOMPARE(app.project.ProjectID, QString());
}

// --- Cancel and Exit ------------------------------------------------------------------

void TestProjectForm::cancel_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the window and the change") << false;
    QTest::newRow("Yes discards the change") << true;
}

void TestProjectForm::cancel()
{
    QFETCH(bool, yes);
    const QString file = openProjectWithRow();
    const QList<Row> before = storedRows(file);
    app.windows.UpdatingProject = true;
    // Starts as true so that the false expected after a Yes must come from Cancel.
    app.windows.ProjectFormDone = true;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        test::type(f->project_name, "Changed Name");
        env->dialogs().answer(yes ? ui::Answer::Yes : ui::Answer::No);
        f->mnuprojcancel->trigger();
        // After a Yes a second message, "Update Cancelled", has already followed, so the question
        // is taken from the front of the list and not from its end.
        const auto& question = env->dialogs().messages.front();
        QCOMPARE(question.text, kCancelQuestion);
        QCOMPARE(question.buttons, ui::Buttons::YesNo);
        QCOMPARE(question.icon, ui::Icon::Exclamation);
        QCOMPARE(question.title, QStringLiteral("Brookmeld"));
        if (yes)
            return; // the window unloaded
        QVERIFY(f->isVisible());
        QCOMPARE(f->project_name->text(), QStringLiteral("Changed Name"));
        // After a No nothing follows the question: there is no second message, and the typed name
        // stays in the box.
        QCOMPARE(env->dialogs().texts(), QStringList{kCancelQuestion});
        env->dialogs().answer(ui::Answer::Yes); // "Exit without saving? "
        f->mnuprojexit_Click();
    });
    if (yes) {
        QCOMPARE(env->dialogs().texts(), (QStringList{kCancelQuestion, "Update Cancelled"}));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
        QCOMPARE(env->dialogs().last().buttons, ui::Buttons::Ok);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        QVERIFY(!app.windows.ProjectFormDone); // the Update loop shows the form again
    } else {
        QCOMPARE(env->dialogs().texts(), (QStringList{kCancelQuestion, kExitQuestion}));
        QVERIFY(app.windows.ProjectFormDone);
    }
    // Holds for both answers: neither Cancel nor leaving without saving touches the stored row or
    // the current project name.
    QCOMPARE(storedRows(file), before);
    QCOMPARE(app.project.ProjectName, QStringLiteral("Test Road"));
}

void TestProjectForm::exitAndCloseBox_data()
{
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("asked");
    QTest::newRow("existing row, no change: no question") << false << false << false << false;
    QTest::newRow("existing row, typed: asked") << false << true << false << true;
    QTest::newRow("existing row, typed, close box: asked") << false << true << true << true;
    // A new row counts as changed from the start, so it is asked about even with nothing typed.
    QTest::newRow("new row, nothing typed: asked") << true << false << false << true;
    QTest::newRow("new row, typed, close box: asked") << true << true << true << true;
}

void TestProjectForm::exitAndCloseBox()
{
    QFETCH(bool, newRow);
    QFETCH(bool, typed);
    QFETCH(bool, closeBox);
    QFETCH(bool, asked);
    const QString file = newRow ? openEmptyProject() : openProjectWithRow();
    const QList<Row> before = storedRows(file);
    app.windows.ProjectFormDone = false;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        if (typed)
            test::type(f->designer, "Someone Else");
        // The menu item and the window's close box are two ways out that must behave alike.
        // close() sends the form a close event, as a click on the close box does.
        auto leave = [&] {
            if (closeBox)
                f->close();
            else
                f->mnuprojexit->trigger();
        };
        // Cases with a question go through leave() twice, first answered No and then Yes, which
        // gives the two questions expected at the end. Cases without one go through it once.
        if (asked) {
            // No keeps the window open.
            env->dialogs().answer(ui::Answer::No);
            leave();
            QVERIFY(f->isVisible());
            QCOMPARE(env->dialogs().texts(), QStringList{kExitQuestion});
            const auto& question = env->dialogs().last();
            QCOMPARE(question.buttons, ui::Buttons::YesNo);
            QCOMPARE(question.icon, ui::Icon::Exclamation);
            QCOMPARE(question.title, QStringLiteral("Brookmeld"));
            env->dialogs().answer(ui::Answer::Yes);
        }
        leave();
    });
    QCOMPARE(env->dialogs().texts(), asked ? (QStringList{kExitQuestion, kExitQuestion}) : QStringList());
    // Leaving by Exit or by the close box marks the form as done, which is what ends the Update
    // loop.
    QVERIFY(app.windows.ProjectFormDone);
    // Nothing stored: a new row leaves the table without a row.
    QCOMPARE(storedRows(file), before);
}

// --- the Update loop of the main window -----------------------------------------------

void TestProjectForm::updateLoop_data()
{
    QTest::addColumn<bool>("endBySave");
    QTest::newRow("Save ends the loop") << true;
    QTest::newRow("Exit ends the loop") << false;
}

void TestProjectForm::updateLoop()
{
    QFETCH(bool, endBySave);
    const QString file = openProjectWithRow("METRIC");
    // Differs from the stored METRIC, so the check in the first script proves that the row was
    // read before that script ran.
    app.project.ProjectUnitSystem = "ENGLISH";
    int showings = 0;
    // Both scripts are registered before the menu click, one for each showing of the form. The
    // first cancels a change, which leaves ProjectFormDone false and makes the main window show
    // the form again.
    test::expectModal("frmProject", [&](QDialog* w) {
        ++showings;
        frmProject* f = form(w);
        // The test does not set this flag itself: the menu command has to set it before the form
        // appears.
        QVERIFY(app.windows.UpdatingProject);
        // Creating or opening another project is blocked while the form is up, but closing the
        // project stays possible.
        QVERIFY(!main->mnucreateProj->isEnabled());
        QVERIFY(!main->mnuopenProj->isEnabled());
        QVERIFY(main->mnucloseProj->isEnabled());
        QCOMPARE(app.project.ProjectUnitSystem, QStringLiteral("METRIC"));
        // The changed name gives Cancel something to discard. The second script then finds Test
        // Road again.
        test::type(f->project_name, "Changed Name");
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuprojcancel->trigger();
    });
    test::expectModal("frmProject", [&](QDialog* w) {
        ++showings;
        frmProject* f = form(w);
        // Freshly loaded with the stored values, in existing mode again.
        QCOMPARE(f->project_name->text(), QStringLiteral("Test Road"));
        QVERIFY(f->mnuprojcancel->isEnabled());
        QVERIFY(!f->project_id->isEnabled());
        if (endBySave) {
            test::type(f->designer, "B. Engineer");
            f->mnuprojsave->trigger();
        } else {
            // The second form is unchanged, so Exit asks nothing and adds no message to the
            // expected list.
            f->mnuprojexit->trigger();
        }
    });
    // The call returns when the loop has ended, so the checks below see the final state after both
    // showings.
    main->mnuupdateProj_Click();
    QCOMPARE(showings, 2);
    QVERIFY(app.windows.ProjectFormDone);
    QStringList expected{kCancelQuestion, "Update Cancelled"};
    if (endBySave)
        expected << kSaved;
    QCOMPARE(env->dialogs().texts(), expected);
    const Row row = storedRows(file).value(0);
    QCOMPARE(row["PROJECT_NAME"], QStringLiteral("Test Road"));
    QCOMPARE(row["DESIGNER"], endBySave ? QStringLiteral("B. Engineer") : QStringLiteral("A. Engineer"));
    QCOMPARE(row["UNITS"], QStringLiteral("METRIC"));
    QCOMPARE(app.project.ProjectUnitSystem, QStringLiteral("METRIC"));
    // Exit leaves the flag as true, so it cannot be read as a sign that the form is still open.
    QCOMPARE(app.windows.UpdatingProject, !endBySave); // Save clears it
}

// --- the units box ----------------------------------------------------------------------

void TestProjectForm::unitsBoxTakesWholeEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveByTab");
    QTest::addColumn<QStringList>("messages"); // before Save
    // E is the beginning of ENGLISH and is let through while typing, but on leaving the box it is
    // neither completed nor accepted.
    QTest::newRow("E refused on leaving") << "E" << true << QStringList{kNotInList};
    QTest::newRow("ENG refused on leaving") << "ENG" << true << QStringList{kNotInList};
    QTest::newRow("empty refused on leaving") << "" << true << QStringList{kNotInList};
    // The list is empty because the box is not left before Save. The refusal that Save brings up
    // is added to the expected texts further down.
    QTest::newRow("E refused when Save leaves the box, Save stops") << "E" << false << QStringList();
    // No entry of the list begins with X, so the message comes while typing. Leaving the box
    // afterwards must not bring it up a second time.
    QTest::newRow("X refused at once, once") << "X" << true << QStringList{kNotInList};
    QTest::newRow("ENGLISH accepted") << "ENGLISH" << true << QStringList();
}

void TestProjectForm::unitsBoxTakesWholeEntry()
{
    QFETCH(QString, typed);
    QFETCH(bool, leaveByTab);
    QFETCH(QStringList, messages);
    const QString file = openEmptyProject();
    show([&](QDialog* w) {
        frmProject* f = form(w);
        test::type(f->project_id, "R-3");
        test::type(f->project_name, "Mill Road");
        test::type(f->units->lineEdit(), typed);
        if (leaveByTab) {
            test::tab();
            QCOMPARE(env->dialogs().texts(), messages);
            // A refused text is replaced by ENGLISH, so the form is in a valid state again and the
            // Save at the end of the script can succeed.
            QCOMPARE(f->units->text(), QStringLiteral("ENGLISH"));
        } else {
            // Save leaves the box: the text is refused and Save stops there.
            f->mnuprojsave->trigger();
            QCOMPARE(env->dialogs().texts(), QStringList{kNotInList});
            QCOMPARE(f->units->text(), QStringLiteral("ENGLISH"));
            QVERIFY(f->isVisible());
            QVERIFY(storedRows(file).isEmpty());
        }
        // For the case without Tab this is the second Save. The first one stopped at the refusal
        // and put ENGLISH back, so this one stores the row and closes the form.
        f->mnuprojsave->trigger();
    });
    // For ENG left by Tab this gives the refusal and then the saved message. For E left by Save it
    // starts empty and gets the same two texts, and for ENGLISH just the saved message remains.
    QStringList expected = messages;
    if (!leaveByTab)
        expected << kNotInList;
    expected << kSaved;
    QCOMPARE(env->dialogs().texts(), expected);
    for (const auto& m : env->dialogs().messages) {
        if (m.text == kNotInList) {
            QCOMPARE(m.icon, ui::Icon::None);
            QCOMPARE(m.title, QStringLiteral("Brookmeld"));
        }
    }
    QCOMPARE(storedRows(file).value(0).value("UNITS"), QStringLiteral("ENGLISH"));
    QCOMPARE(app.project.ProjectUnitSystem, QStringLiteral("ENGLISH"));
}

void TestProjectForm::storedUnitsKept_data()
{
    // Save never rewrites the units of a stored row: the row keeps what it
    // holds, and IsMetricProject reads it the same way in every window.
    QTest::addColumn<QString>("units");
    QTest::newRow("METRIC row") << "METRIC";
    QTest::newRow("ENGLISH row") << "ENGLISH";
    // Typing E into a new row is refused, but a stored E has to be loaded and kept.
    QTest::newRow("a part of the entry (E) from an older row") << "E";
    QTest::newRow("metric in lower case, from another program") << "metric";
    QTest::newRow("empty units") << "";
}

void TestProjectForm::storedUnitsKept()
{
    QFETCH(QString, units);
    const QString file = openProjectWithRow(units);
    // A marker that matches none of the rows, so even the empty units must have been read from the
    // table.
    app.project.ProjectUnitSystem = "something else";
    show([&](QDialog* w) {
        frmProject* f = form(w);
        // The box shows the stored text exactly, including texts that could not be typed into a
        // new row.
        QCOMPARE(f->units->text(), units);
        QCOMPARE(app.project.ProjectUnitSystem, units);
        QVERIFY(env->dialogs().messages.empty()); // loading refuses nothing
        test::type(f->designer, "C. Engineer");
        f->mnuprojsave->trigger();
    });
    // Just the saved message: Save does not hold the stored units against the list, or the rows
    // other than ENGLISH could not be edited at all.
    QCOMPARE(env->dialogs().texts(), QStringList{kSaved});
    // Checked together with the designer, which proves that the row was really written and that
    // its units survived the writing.
    QCOMPARE(storedRows(file).value(0).value("UNITS"), units);
    QCOMPARE(storedRows(file).value(0).value("DESIGNER"), QStringLiteral("C. Engineer"));
    QCOMPARE(app.project.ProjectUnitSystem, units);
}

// --- Help and About ---------------------------------------------------------------------

void TestProjectForm::helpAndAbout()
{
    openProjectWithRow();
    // The checks for the About window sit in a nested script. If that window did not open they
    // would not run at all, so this flag makes its absence a failure.
    bool aboutShown = false;
    show([&](QDialog* w) {
        frmProject* f = form(w);
        f->mnuprojsubhelp->trigger();
        QCOMPARE(env->dialogs().shellOpened, QStringList{QDir(env->programFolder()).filePath("BrookmeldVXHelp.pdf")});
        // Registered just before the menu item is triggered, since the About window opens on top
        // of the form while the outer script is still running.
        test::expectModal("frmAbout", [&](QDialog* about) {
            aboutShown = true;
            // The parent is the project form and not the main window, so About belongs to the
            // window it was called from.
            QCOMPARE(about->parentWidget(), f);
            static_cast<frmAbout*>(about)->cmdOK->click();
        });
        f->mnuprojabout->trigger();
        // Closing About must not close the form beneath it.
        QVERIFY(f->isVisible());
        f->mnuprojexit_Click();
    });
    QVERIFY(aboutShown);
    QVERIFY(env->dialogs().messages.empty());
}

// The class with Q_OBJECT is declared in a .cpp, so the .moc include that follows has to stay
// after it, or its meta-object code would be missing.
QTEST_MAIN(TestProjectForm)
#include "test_project_form.moc"
