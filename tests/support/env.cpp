/*
 * Gives each test a fresh application state in a temporary folder and plays the user for it.
 * Scripts for modal windows wait in one queue; the installed driver takes the front one whenever a
 * window shows, runs it inside that window and records anything that goes wrong. An insertion
 * index shared by the driver and the expecting functions puts windows expected by a running script
 * ahead of those expected earlier. Env resets all this at its start, and its problems() gathers
 * what the driver and the dialogs recorded. The remaining functions write and read database rows
 * and imitate keyboard and mouse.
 */
#include "support/env.h"

#include "app/frmProject.h"
#include "shared/app_state.h"
#include "shared/project_database.h"
#include "platform/database.h"
#include "platform/field_events.h"
#include "platform/files.h"
#include "platform/flex_grid.h"
#include "platform/modal_window.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QApplication>
#include <algorithm>
#include <exception>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace test {

namespace {

// One awaited window. The id tells apart entries with the same name, which may well be queued
// together.
struct Expected {
    QString name;
    Script script;
    quint64 id = 0;
};

quint64 nextId()
{
    static quint64 id = 0;
    return ++id;
}

std::deque<Expected>& expected()
{
    static std::deque<Expected> queue;
    return queue;
}

// Where expectModal inserts: at the back, or, while a script runs, before the
// windows expected earlier, so that a script's own expectations come first.
int& insertAt()
{
    // -1 means that no script is running; from 0 up it is the queue position for the running
    // script's next expectation.
    static int at = -1;
    return at;
}

// Called when the driver has to close a window itself: without these flags a loop that shows its
// window again would go on after the forced close.
void endLoops()
{
    app.windows.DitchFormDone = true;
    app.windows.SectionFormDone = true;
    app.windows.ProjectFormDone = true;
}

} // namespace

QStringList& modalProblems()
{
    static QStringList problems;
    return problems;
}

namespace {

quint64 expect(const QString& windowName, Script script)
{
    const quint64 id = nextId();
    if (insertAt() < 0) {
        expected().push_back({windowName, std::move(script), id});
        return id;
    }
    // Keeps the position within the queue, as an insert beyond its end would be undefined.
    insertAt() = std::min(insertAt(), static_cast<int>(expected().size()));
    expected().insert(expected().begin() + insertAt(), {windowName, std::move(script), id});
    // Moves past the new entry so that expectations keep their order: with X queued, a script
    // expecting A and then B leaves A, B, X.
    ++insertAt();
    return id;
}

} // namespace

void expectModal(const QString& windowName, Script script)
{
    expect(windowName, std::move(script));
}

bool inModal(const QString& windowName, Script script, const std::function<void()>& open)
{
    // The id is kept because the name alone could match another entry once open() has returned.
    const quint64 id = expect(windowName, std::move(script));
    // Modal windows run to their end within this call, so an entry still queued afterwards was
    // never taken by the driver.
    open();
    const auto it = std::find_if(expected().begin(), expected().end(), [id](const Expected& e) { return e.id == id; });
    if (it == expected().end())
        return true;
    // Never shown: the script goes now, before a later window of that name
    // could run it with the caller's locals gone.
    modalProblems() << QStringLiteral("expected modal window %1, never shown").arg(windowName);
    // An entry removed from before the insertion point shifts that point one place forward.
    if (insertAt() > static_cast<int>(it - expected().begin()))
        --insertAt();
    expected().erase(it);
    return false;
}

int pendingModals()
{
    return static_cast<int>(expected().size());
}

void installModalDriver()
{
    modal::installDriver([](QDialog* window) {
        if (expected().empty()) {
            modalProblems() << QStringLiteral("unexpected modal window %1").arg(window->objectName());
            endLoops();
            window->done(0);
            return;
        }
        // Taken out of the queue before it runs, because the script may itself add or remove
        // entries.
        Expected next = std::move(expected().front());
        expected().pop_front();
        // The expectations of the running script now stand one place nearer.
        if (insertAt() > 0)
            --insertAt();
        // A window of the wrong name still uses up the expectation, and its script does not run.
        if (next.name != window->objectName()) {
            modalProblems() << QStringLiteral("expected modal window %1, got %2").arg(next.name, window->objectName());
            endLoops();
            window->done(0);
            return;
        }
        activate(window);
        // The window may be deleted while its script runs; the guard then turns null and the
        // visibility check further down is skipped.
        QPointer<QDialog> guard(window);
        // Scripts nest when one opens another window. The inner script starts at the front of the
        // queue, and the outer position comes back once the inner leftovers are erased. If the
        // outer script expected A and B, showing A lowers its position from 2 to 1, which still
        // covers B.
        const int outer = insertAt();
        insertAt() = 0;
        // The script runs inside the window's event loop: nothing may leave
        // it by an exception (Qt aborts on one).
        try {
            next.script(window);
        } catch (const std::exception& e) {
            modalProblems() << QStringLiteral("the script of %1 threw: %2").arg(next.name, QString::fromUtf8(e.what()));
        } catch (...) {
            modalProblems() << QStringLiteral("the script of %1 threw").arg(next.name);
        }
        // Windows the script expected and never saw go with it: their scripts
        // may refer to the script's locals, and a failed check that returned
        // early must not leave them to the next window of that name.
        const int left = std::min(insertAt(), static_cast<int>(expected().size()));
        for (int i = 0; i < left; ++i)
            modalProblems() << QStringLiteral("%1 expected modal window %2, never shown")
                                   .arg(next.name, expected()[static_cast<size_t>(i)].name);
        expected().erase(expected().begin(), expected().begin() + left);
        insertAt() = outer;
        if (guard && guard->isVisible()) {
            modalProblems() << QStringLiteral("the script left %1 open").arg(next.name);
            endLoops();
            guard->done(0);
        }
    });
}

// --- Env ------------------------------------------------------------------------

Env::Env() : dialogs_(std::make_shared<ScriptedDialogs>())
{
    app = AppState{};
    app.windows.AppTitle = QStringLiteral("BrookmeldVX");
    app.windows.AppMajorVersion = QStringLiteral("1");
    app.units.NumberFormat = QStringLiteral("0.00");
    // Kept so that the destructor can put the earlier dialogs back.
    previous_ = ui::installDialogs(dialogs_);
    fields::installShortcutPrecedence();
    installModalDriver();
    modalProblems().clear();
    // Scripts left from an earlier test may refer to locals that no longer exist.
    expected().clear();

    QDir(dir_.path()).mkpath(QStringLiteral("program"));
    for (const char* name : {"BrookmeldVX10.rdb", "VXRMSTORM.rdb", "BrookmeldVXHelp.pdf", "DitchReport.xlr"}) {
        const QString from = QDir(QStringLiteral(BVX_BIN_DIR)).filePath(QString::fromLatin1(name));
        QFile::copy(from, QDir(programFolder()).filePath(QString::fromLatin1(name)));
    }
    files::setProgramFolder(programFolder());
}

// Closes the connections while the state still holds them and before the temporary folder, a
// member, is removed after this body.
Env::~Env()
{
    if (app.project.ProjectConn)
        app.project.ProjectConn->close();
    if (app.storm.StormConn)
        app.storm.StormConn->close();
    app = AppState{};
    ui::installDialogs(previous_);
    files::setProgramFolder(QString());
    expected().clear();
}

QString Env::programFolder() const
{
    return QDir(dir_.path()).filePath(QStringLiteral("program"));
}

QString Env::path(const QString& name) const
{
    return QDir(dir_.path()).filePath(name);
}

QString Env::emptyProject(const QString& fileName)
{
    const QString file = path(fileName);
    // QFile::copy does not overwrite, so a file of the same name has to go first.
    QFile::remove(file);
    QFile::copy(QDir(programFolder()).filePath(QStringLiteral("BrookmeldVX10.rdb")), file);
    // The copy takes over the template's permissions, so a read-only template would otherwise give
    // a project that cannot be written.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    return file;
}

QString Env::createProject(const QString& fileName, const QString& units, const QString& name, const QString& county)
{
    const QString file = emptyProject(fileName);
    db::Connection conn;
    conn.open(file);
    conn.execute(QStringLiteral("INSERT INTO PROJECT (PROJECT_ID, PROJECT_NAME, DESIGNER, DESCRIPTION, LOCATION, "
                                "COUNTY, STATE, UNITS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {QStringLiteral("P-1"), name, QStringLiteral("A. Engineer"), QStringLiteral("Drainage of the road"),
                  QStringLiteral("Mile 4"), county, QStringLiteral("VX"), units});
    conn.close();
    return file;
}

void Env::openProject(const QString& file)
{
    // The program's own open: both connections and the county list, then the
    // project row into the current project.
    app.project.ProjectDbPath = file;
    if (!OpenProjectDatabase())
        modalProblems() << QStringLiteral("the project %1 did not open").arg(file);
    frmProject::get_project_records();
    // Comes after the project row is read, since the unit system is taken from the current
    // project.
    SetUnitConstants(app.project.ProjectUnitSystem);
}

// Builds its list from copies and changes nothing, so it can be asked repeatedly; windows still
// queued count as problems, so ask once all showings are over.
QStringList Env::problems() const
{
    QStringList out = modalProblems();
    for (const QString& q : dialogs_->unanswered)
        out << QStringLiteral("unanswered question: ") + q;
    if (!expected().empty())
        out << QStringLiteral("%1 expected modal window(s) never shown, first %2")
                   .arg(expected().size())
                   .arg(expected().front().name);
    return out;
}

// --- rows put straight into a database, and read back --------------------------------

void insertRow(db::Connection& conn, const QString& table, const QStringList& names, const QStringList& values)
{
    // One mark per column, so three names give "?, ?, ?". The values must match the names in
    // number and order; table and column names go into the SQL text unbound.
    const QStringList marks(names.size(), QStringLiteral("?"));
    conn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 values);
}

QStringList firstFields(db::RecordSet& rs)
{
    QStringList out;
    // An empty record set skips the loop and gives an empty list.
    if (rs.recordCount() > 0)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.field(rs.fieldNames().first());
    return out;
}

void insertDitch(db::Connection& conn, const DitchRow& d)
{
    // The joined stations are derived here: "10" and "00.00" are stored as "10+00.00" beside their
    // two parts.
    insertRow(conn, QStringLiteral("DITCH"),
              {QStringLiteral("DITCH_NUMBER"), QStringLiteral("ROADWAY"), QStringLiteral("FROM_STATIONL"),
               QStringLiteral("FROM_STATIONR"), QStringLiteral("TO_STATIONL"), QStringLiteral("TO_STATIONR"),
               QStringLiteral("FROM_STATION"), QStringLiteral("TO_STATION"), QStringLiteral("PROJECT_ID")},
              {d.number, d.roadway, d.fromL, d.fromR, d.toL, d.toR, d.fromL + "+" + d.fromR, d.toL + "+" + d.toR,
               d.projectId});
}

// --- the user at the keyboard -------------------------------------------------------

void activate(QWidget* window)
{
    // Qt gives keyboard focus only within the active window, so the window is shown and activated,
    // then awaited for up to a second.
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window, 1000);
}

void focus(QWidget* field)
{
    field->setFocus(Qt::MouseFocusReason);
}

void type(QLineEdit* box, const QString& text)
{
    if (QApplication::focusWidget() != box)
        focus(box);
    // With everything selected, the first key replaces the old text instead of adding to it.
    box->selectAll();
    // Typing an empty text would send no key at all, so Backspace deletes the selection.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
        return;
    }
    QTest::keyClicks(box, text);
}

void tab()
{
    fields::moveFocusOn();
}

void enter(QLineEdit* box, const QString& text)
{
    type(box, text);
    tab();
}

void settle()
{
    // The second pass handles events that the first one's handlers may have left posted.
    QApplication::processEvents();
    QApplication::processEvents();
}

// --- the user's mouse -----------------------------------------------------------------

QPoint cellCentre(FlexGrid* grid, int row, int col)
{
    // Grid rows count from 1 and model rows from 0, so row 1 is model index 0.
    return grid->visualRect(grid->model()->index(row - 1, col)).center();
}

void clickCell(FlexGrid* grid, int row, int col)
{
    // Item views take mouse events on their viewport, and visualRect gives its coordinates there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, row, col));
}

void clickOption(OptionButton* option)
{
    // Five pixels from the left edge at half height, which lands on the mark whatever the
    // caption's length.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, option->height() / 2));
}

} // namespace test
