#pragma once
// The ditch renumber dialog: shows CurrentDitchNumber, takes the new number
// and leaves it in NewDitchNumber (empty when cancelled).

#include "platform/modal_window.h"

class QPushButton;
class TextBox;

class frmditchmodify : public ModalWindow {
    Q_OBJECT
public:
    explicit frmditchmodify(QWidget* parent);

    TextBox* thisditchnumber;
    TextBox* newditchnumber;
    QPushButton* cmdmodaccept;
    QPushButton* cmdmodcancel;

    void cmdmodaccept_Click();
    void cmdmodcancel_Click();
};
