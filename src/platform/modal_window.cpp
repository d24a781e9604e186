#include "platform/modal_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ModalWindow::ModalWindow(QWidget* parent, const QString& name) : QDialog(parent)
{
    setObjectName(name);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
}

bool ModalWindow::unload()
{
    if (unloading_)
        return false;
    unloading_ = true;
    const bool go = queryUnload();
    unloading_ = false;
    if (!go)
        return false;
    closing_ = true;
    done(QDialog::Accepted);
    return true;
}

void ModalWindow::showHourglass()
{
    setCursor(Qt::WaitCursor);
}

void ModalWindow::restorePointer()
{
    unsetCursor();
}

void ModalWindow::noDefaultButtons()
{
    // A dialog makes its first auto-default button the default when it shows.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void ModalWindow::closeEvent(QCloseEvent* e)
{
    if (closing_) {
        e->accept();
        return;
    }
    closeBox();
    e->ignore();
    unload();
}

void ModalWindow::reject()
{
}

namespace modal {

namespace {
Driver& driver()
{
    static Driver d;
    return d;
}
} // namespace

void installDriver(Driver d)
{
    driver() = std::move(d);
}

void show(QDialog* window)
{
    QPointer<QDialog> guard(window);
    if (driver()) {
        Driver d = driver();
        QTimer::singleShot(0, window, [d, guard] {
            if (guard)
                d(guard);
        });
    }
    window->exec();
    delete guard.data();
}

} // namespace modal
