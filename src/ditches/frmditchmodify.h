#pragma once
// The ditch renumber dialog: shows CurrentDitchNumber, takes the new number
// and leaves it in NewDitchNumber (empty when cancelled). The register that
// opens it says which numbers it already holds.

#include "platform/modal_window.h"

#include <functional>

class QPushButton;
class TextBox;

class frmditchmodify : public ModalWindow {
    Q_OBJECT
public:
    using NumberInUse = std::function<bool(const QString&)>;
    frmditchmodify(QWidget* parent, NumberInUse listed);

    TextBox* thisditchnumber;
    TextBox* newditchnumber;
    QPushButton* cmdmodaccept;
    QPushButton* cmdmodcancel;

    void cmdmodaccept_Click();
    void cmdmodcancel_Click();

private:
    NumberInUse listed_;
};
