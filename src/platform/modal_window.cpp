/*
 * Runs the life of a modal window, from its showing to its deletion. Closing through unload() or
 * the close box leads to queryUnload(), which may refuse; two flags keep that handling from
 * running inside itself or again once the window is closing.
 */
#include "platform/modal_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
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
    // queryUnload() may run an event loop of its own, for a question; a second unload() arriving
    // meanwhile is refused, and the first one decides.
    if (unloading_)
        return false;
    unloading_ = true;
    const bool go = queryUnload();
    unloading_ = false;
    if (!go)
        return false;
    // Set before done(), so that a close event from here on is accepted without asking again.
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

namespace {

// Without auto-default a push button ignores Enter; the user still expects
// Enter to press the focused button, as on the system's own dialogs.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* button = qobject_cast<QPushButton*>(watched);
            if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                if (button->isEnabled())
                    button->click();
                // The key is consumed for a disabled button too, so it does not travel on to the
                // dialog.
                return true;
            }
        }
        return false;
    }
};

} // namespace

// Reaches only the buttons that exist already, so call it once the window is built.
void ModalWindow::noDefaultButtons()
{
    // A dialog makes its first auto-default button the default when it shows,
    // and Enter anywhere would then press it.
    auto* enter = new EnterPressesButton(this);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(enter);
    }
}

void ModalWindow::closeEvent(QCloseEvent* e)
{
    if (closing_) {
        e->accept();
        return;
    }
    closeBox();
    // The event itself never closes the window here; unload() does, through done(), or leaves it
    // open when cancelled.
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
    // The window must be on the heap. If something else deletes it during exec(), the guard turns
    // null and the delete below does nothing.
    QPointer<QDialog> guard(window);
    if (driver()) {
        Driver d = driver();
        // Queued before exec(), so it runs once the window's own loop is turning.
        QTimer::singleShot(0, window, [d, guard] {
            if (guard)
                d(guard);
        });
    }
    window->exec();
    delete guard.data();
}

} // namespace modal
