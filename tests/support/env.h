#pragma once
// What the UI and database tests share: a fresh application state, the
// scripted dialogs, a program folder of their own, temporary project
// databases and rows put into them, the driver of modal windows, the way a
// user types and moves between fields, and the user's clicks.

#include "support/scripted_dialogs.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

class FlexGrid;
class OptionButton;
class QDialog;
class QLineEdit;
class QPoint;
class QWidget;

namespace db {
class Connection;
class RecordSet;
}

namespace test {

// One per test function (init() creates it, cleanup() drops it).
class Env {
public:
    Env();
    ~Env();

    ScriptedDialogs& dialogs() { return *dialogs_; }
    // A writable program folder holding the installed files of the build.
    QString programFolder() const;
    // A path in the test's own temporary folder.
    QString path(const QString& name) const;

    // A new project database from the template, without a PROJECT row.
    QString emptyProject(const QString& fileName);
    // A new project database from the template with one PROJECT row.
    QString createProject(const QString& fileName, const QString& units = QStringLiteral("ENGLISH"),
                          const QString& name = QStringLiteral("Test Road"),
                          const QString& county = QStringLiteral("CALDERWICK"));
    // Opens a project database with the program's own open, as File > Open
    // does, without its messages and status bar; a failure is a problem.
    void openProject(const QString& path);

    // Failures of the modal driver and the dialogs that the test must see.
    QStringList problems() const;

private:
    QTemporaryDir dir_;
    std::shared_ptr<ScriptedDialogs> dialogs_;
    std::shared_ptr<ui::UserDialogs> previous_;
};

// --- rows put straight into a database, and read back ----------------------
// Inserts one row: the column names as SQL wants them, the values bound.
void insertRow(db::Connection& conn, const QString& table, const QStringList& names, const QStringList& values);
// The rows of a record set, first field of each, in order.
QStringList firstFields(db::RecordSet& rs);

// A DITCH row as the register stores it: FROM_STATION and TO_STATION are the
// hundreds and the remainder joined with "+".
struct DitchRow {
    QString number, roadway, fromL, fromR, toL, toR, projectId;
};
void insertDitch(db::Connection& conn, const DitchRow& d);

// --- modal windows --------------------------------------------------------
// Each modal showing takes the next script, in the order the windows show;
// windows expected within a script come before those expected earlier, so a
// script sets up the windows its own commands open. The script runs inside the
// window's modal loop and should end with the window closing (a command or
// close()). A showing without a script, or a script that leaves its window
// open, is a problem: the window is closed and the re-show loops end.
using Script = std::function<void(QDialog*)>;
void expectModal(const QString& windowName, Script script);
// Expects a window, runs the command that should show it, and returns whether
// it showed; a window that never showed is a problem and its script is
// dropped, so a helper may give it references to its own locals.
bool inModal(const QString& windowName, Script script, const std::function<void()>& open);
int pendingModals();
QStringList& modalProblems();
void installModalDriver();

// --- the user at the keyboard --------------------------------------------
// Makes the window the active one so that focus events happen.
void activate(QWidget* window);
// Moves the focus into a field as a click does.
void focus(QWidget* field);
// Focus, select all, type the text key by key (through the key filters).
void type(QLineEdit* box, const QString& text);
// Presses Tab (the focus moves on at once).
void tab();
// Types into a box and tabs out of it.
void enter(QLineEdit* box, const QString& text);
// Runs posted events (an Enter's Tab, deferred work).
void settle();

// --- the user's mouse -------------------------------------------------------
// The centre of a cell of a grid's record row (rows from 1).
QPoint cellCentre(FlexGrid* grid, int row, int col = 0);
// A click on that cell.
void clickCell(FlexGrid* grid, int row, int col = 0);
// A click on an option's round mark (a click beyond its caption misses it).
void clickOption(OptionButton* option);

} // namespace test
