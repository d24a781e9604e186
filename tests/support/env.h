#pragma once
// What the UI and database tests share: a fresh application state, the
// scripted dialogs, a program folder of their own, temporary project
// databases, the driver of modal windows and the way a user types and moves
// between fields.

#include "support/scripted_dialogs.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

class QDialog;
class QLineEdit;
class QWidget;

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

    // A new project database from the template with one PROJECT row.
    QString createProject(const QString& fileName, const QString& units = QStringLiteral("ENGLISH"),
                          const QString& name = QStringLiteral("Test Road"),
                          const QString& county = QStringLiteral("CALDERWICK"));
    // Opens a project database as File > Open does, without its messages.
    void openProject(const QString& path);

    // Failures of the modal driver and the dialogs that the test must see.
    QStringList problems() const;

private:
    QTemporaryDir dir_;
    std::shared_ptr<ScriptedDialogs> dialogs_;
    std::shared_ptr<ui::UserDialogs> previous_;
};

// --- modal windows --------------------------------------------------------
// Each modal showing takes the next script, in the order the windows show;
// windows expected within a script come before those expected earlier, so a
// script sets up the windows its own commands open. The script runs inside the
// window's modal loop and should end with the window closing (a command or
// close()). A showing without a script, or a script that leaves its window
// open, is a problem: the window is closed and the re-show loops end.
using Script = std::function<void(QDialog*)>;
void expectModal(const QString& windowName, Script script);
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

} // namespace test
