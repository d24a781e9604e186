#pragma once
// The one seam through which the system talks to the user outside its own
// windows: message boxes, file dialogs, the printer set-up dialog, the shell's
// "open" of a file and the beep. The program installs the Qt implementation;
// tests install a scripted one that records every call and gives the answers
// the test scripted.

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

enum class Icon { None, Information, Exclamation };
enum class Buttons { Ok, YesNo, OkCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool systemModal = false;
};

struct FileDialogRequest {
    QString title;
    QString filter;        // "Brookmeld files (*.kpf)|*.kpf": description|pattern pairs
    QString initialFolder;
    QString fileName;      // initial file name
    bool mustExist = false;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // The default button is the first one (OK, or Yes), as the system's own
    // message boxes have it.
    virtual Answer messageBox(const MessageBoxRequest& request) = 0;
    // The chosen full path; "" when cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    // Sets up the printer a report then prints on: the system printer or a
    // PDF file (the printer's output file). True when the user confirmed.
    virtual bool printerSetup(QPrinter& printer) = 0;
    // Asks the desktop to open a file with its viewer. True when the desktop
    // started an application for it; callers that need no answer ignore it.
    virtual bool shellOpen(const QString& path) = 0;
    virtual void beep() = 0;
};

// The installed implementation (the Qt one unless a test installed another).
UserDialogs& dialogs();
// Installs an implementation; returns the previous one.
std::shared_ptr<UserDialogs> installDialogs(std::shared_ptr<UserDialogs> dialogs);

// The title that message boxes without a title of their own carry.
inline const QString kDefaultTitle = QStringLiteral("Brookmeld");

// Shorthand for the common case.
Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = kDefaultTitle, bool systemModal = false);

} // namespace ui
