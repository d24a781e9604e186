/*
 * Stands in for the user: each call is recorded first and then answered from the front of a queue
 * the test filled beforehand. Message boxes, file names, printer set-ups and shell opens have
 * separate queues, so their scripts do not disturb one another. An empty queue gives a fixed
 * default.
 */
#include "support/scripted_dialogs.h"

#include <QPrinter>

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}

// Drops the script as well as the record, so answers for coming dialogs must be queued after this
// call.
void ScriptedDialogs::clear()
{
    messages.clear();
    fileDialogs.clear();
    shellOpened.clear();
    beeps = 0;
    printerDialogs = 0;
    unanswered.clear();
    answers.clear();
    fileNames.clear();
    printerAnswers.clear();
    shellOpenAnswers.clear();
    whenShellOpened = nullptr;
}

ui::Answer ScriptedDialogs::messageBox(const ui::MessageBoxRequest& r)
{
    messages.push_back({r.text, r.title, r.icon, r.buttons, r.systemModal});
    // Returns before the queue is touched, so a notice never uses up the answer meant for a later
    // question.
    if (r.buttons == ui::Buttons::Ok)
        return ui::Answer::Ok;
    if (answers.empty()) {
        unanswered << r.text;
        return r.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
    }
    const ui::Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::openFileName(const ui::FileDialogRequest& r)
{
    fileDialogs.push_back({false, r});
    // An empty name stands for a cancelled dialog. Open and save dialogs draw on the same queue,
    // in the order they appear.
    if (fileNames.empty())
        return QString();
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedDialogs::saveFileName(const ui::FileDialogRequest& r)
{
    fileDialogs.push_back({true, r});
    if (fileNames.empty())
        return QString();
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

bool ScriptedDialogs::printerSetup(QPrinter& printer)
{
    ++printerDialogs;
    if (printerAnswers.empty())
        return false;
    const PrinterAnswer a = printerAnswers.front();
    printerAnswers.pop_front();
    // A plain confirmation has an empty path and leaves the printer as the caller set it up.
    if (a.ok && !a.pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(a.pdfPath);
    }
    return a.ok;
}

bool ScriptedDialogs::shellOpen(const QString& path)
{
    shellOpened << path;
    // Runs before the answer is taken, so the hook sees the file even when the start is scripted
    // to fail.
    if (whenShellOpened)
        whenShellOpened(path);
    if (shellOpenAnswers.empty())
        return true;
    const bool started = shellOpenAnswers.front();
    shellOpenAnswers.pop_front();
    return started;
}
