#pragma once
// The windows of the system's window stack and its dialogs: each is shown
// modally by the window below it, loaded afresh at each showing, and unloaded
// by its commands or its close box.
//
// A window's unload handling may cancel the unload (the "Exit without
// Saving?" question answered No). unload() runs it and closes the window when
// it was not cancelled; the close box first runs closeBox() (the windows set
// their done flags there) and then the same handling.

#include <QDialog>
#include <functional>

class QMenuBar;

class ModalWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModalWindow(QWidget* parent, const QString& name);

    // Runs the unload handling; closes the window unless it was cancelled.
    // Returns true when the window closed.
    bool unload();
    bool unloading() const { return unloading_; }

    // The hourglass over this window, and back.
    void showHourglass();
    void restorePointer();

    // Makes no push button of the window a default button, so that Enter
    // reaches the field with the focus (a grid moves on) and never presses a
    // command the user did not choose.
    void noDefaultButtons();

    QMenuBar* menuBar() const { return menuBar_; }

protected:
    // The unload handling; false cancels the unload.
    virtual bool queryUnload() { return true; }
    // The user closes the window with its close box or window menu.
    virtual void closeBox() {}

    void closeEvent(QCloseEvent* e) override;
    void reject() override; // Escape does not close the windows

    QMenuBar* menuBar_ = nullptr;

private:
    bool unloading_ = false;
    bool closing_ = false;
};

namespace modal {

// Shows the window modally and waits until it closes. The window is deleted
// when it returns.
void show(QDialog* window);

// Test hook: when installed, every modal showing is handed to it first, inside
// the window's own modal loop; a driver that returns leaves the window to
// close by what it did.
using Driver = std::function<void(QDialog* window)>;
void installDriver(Driver driver);

} // namespace modal
