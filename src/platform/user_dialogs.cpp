/*
 * Shows message boxes, file dialogs and the print dialog through Qt, behind an implementation that
 * can be replaced while the program runs. Callers go through dialogs() or msgBox(), which reach
 * whatever installed() holds at that moment. QtDialogs is the starting implementation; it turns
 * each request into a Qt dialog that blocks until the user answers, and turns the result back into
 * the interface's own values.
 */
#include "platform/user_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

namespace ui {

namespace {

// "Description (*.a)|*.a|Other|*.b" into Qt's "Description (*.a);;Other (*.b)".
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList out;
    // Parts are taken in pairs, and a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Qt separates patterns by spaces: "Text|*.a;*.b" becomes "Text (*.a *.b)".
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        // A description that already has a bracket is used as it stands, so the patterns Qt
        // applies are those in its brackets, not those after the bar.
        if (!description.contains('('))
            description += QStringLiteral(" (%1)").arg(patterns);
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

QWidget* activeParent()
{
    // An open modal dialog comes first, so that a box raised from it belongs to it and not to the
    // window behind. With no active window the result is null and the dialog has no parent.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

class QtDialogs final : public UserDialogs {
public:
    Answer messageBox(const MessageBoxRequest& r) override
    {
        QMessageBox box(activeParent());
        box.setText(r.text);
        box.setWindowTitle(r.title);
        box.setIcon(r.icon == Icon::Information   ? QMessageBox::Information
                    : r.icon == Icon::Exclamation ? QMessageBox::Warning
                                                  : QMessageBox::NoIcon);
        if (r.systemModal)
            box.setWindowModality(Qt::ApplicationModal);
        switch (r.buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        // A box with only OK also ends here when it is closed by Escape or its title bar.
        default:
            return Answer::Ok;
        }
    }

    QString openFileName(const FileDialogRequest& r) override
    {
        return run(r, QFileDialog::AcceptOpen);
    }

    QString saveFileName(const FileDialogRequest& r) override
    {
        return run(r, QFileDialog::AcceptSave);
    }

    bool printerSetup(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, activeParent());
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialog.exec() == QDialog::Accepted;
    }

    bool shellOpen(const QString& path) override
    {
        // fromLocalFile() takes the string as a path, so a character such as "#" stays part of the
        // file name instead of starting a URL fragment.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    void beep() override { QApplication::beep(); }

private:
    QString run(const FileDialogRequest& r, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(activeParent(), r.title, r.initialFolder, qtFilter(r.filter));
        dialog.setAcceptMode(mode);
        // Without mustExist even the open dialog accepts a name that no file has yet.
        dialog.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The name is used as typed: no extension is added.
        dialog.setDefaultSuffix(QString());
        // Overwriting is the caller's question to ask.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!r.fileName.isEmpty())
            dialog.selectFile(r.fileName);
        // Cancelling leaves the current folder as it was.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        // The process's current folder follows the chosen file, as the common
        // file dialog leaves it.
        QDir::setCurrent(QFileInfo(chosen).absolutePath());
        return QDir::toNativeSeparators(chosen);
    }
};

std::shared_ptr<UserDialogs>& installed()
{
    // Made on first use, so it is ready however early a caller asks. The reference lets
    // installDialogs() replace the pointer in place.
    static std::shared_ptr<UserDialogs> current = std::make_shared<QtDialogs>();
    return current;
}

} // namespace

UserDialogs& dialogs()
{
    // The reference holds no ownership: once another implementation is installed, it stays valid
    // only while someone keeps the pointer that installDialogs() returned.
    return *installed();
}

std::shared_ptr<UserDialogs> installDialogs(std::shared_ptr<UserDialogs> dialogs)
{
    // After the swap the parameter holds the previous implementation, which the caller can keep
    // and install again later. The new pointer must not be null, because dialogs() dereferences
    // it.
    std::swap(installed(), dialogs);
    return dialogs;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, bool systemModal)
{
    // The values follow the field order of MessageBoxRequest, where title and icon come before
    // buttons, not the parameter order of msgBox().
    return dialogs().messageBox({text, title, icon, buttons, systemModal});
}

} // namespace ui
