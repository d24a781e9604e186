#pragma once
// The test double of the dialog seam: records every call and answers from the
// script a test gives. An OK-only message box needs no answer; a question
// (Yes/No, OK/Cancel) takes the next scripted answer, and a question without
// one is recorded as unanswered (answered No / Cancel) so the test fails.

#include "platform/user_dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class ScriptedDialogs : public ui::UserDialogs {
public:
    struct Message {
        QString text;
        QString title;
        ui::Icon icon;
        ui::Buttons buttons;
        bool systemModal;
    };
    struct FileDialog {
        bool save;
        ui::FileDialogRequest request;
    };

    // Script
    void answer(ui::Answer a) { answers.push_back(a); }
    void chooseFile(const QString& path) { fileNames.push_back(path); }
    // Confirm (true) or cancel (false) the printer set-up; or confirm it with
    // the printer set to a PDF file.
    void confirmPrinter(bool ok) { printerAnswers.push_back({ok, QString()}); }
    void confirmPrinterToPdf(const QString& path) { printerAnswers.push_back({true, path}); }
    // Whether the desktop starts an application for the next shell open;
    // without a scripted answer it does.
    void answerShellOpen(bool started) { shellOpenAnswers.push_back(started); }
    // Called at each shell open, to look at the file as the desktop gets it.
    std::function<void(const QString&)> whenShellOpened;

    // Record
    std::vector<Message> messages;
    std::vector<FileDialog> fileDialogs;
    QStringList shellOpened;
    int beeps = 0;
    int printerDialogs = 0;
    QStringList unanswered;

    QStringList texts() const;
    const Message& last() const { return messages.back(); }
    void clear();

    ui::Answer messageBox(const ui::MessageBoxRequest& request) override;
    QString openFileName(const ui::FileDialogRequest& request) override;
    QString saveFileName(const ui::FileDialogRequest& request) override;
    bool printerSetup(QPrinter& printer) override;
    bool shellOpen(const QString& path) override;
    void beep() override { ++beeps; }

    std::deque<ui::Answer> answers;
    std::deque<QString> fileNames;
    struct PrinterAnswer {
        bool ok;
        QString pdfPath;
    };
    std::deque<PrinterAnswer> printerAnswers;
    std::deque<bool> shellOpenAnswers;
};
