#pragma once
// The section renumber dialog: shows CurrentSectionNumber, takes a number the
// ditch does not use yet and leaves it in NewSectionNumber (empty when
// cancelled).

#include "platform/modal_window.h"

class QLabel;
class QPushButton;
class TextBox;

class frmsectionmodify : public ModalWindow {
    Q_OBJECT
public:
    explicit frmsectionmodify(QWidget* parent);

    QLabel* Label1;
    TextBox* thissectionnumber;
    QLabel* Label2;
    TextBox* newsectionnumber;
    QPushButton* cmdmodaccept;
    QPushButton* cmdmodcancel;

    void cmdmodaccept_Click();
    void cmdmodcancel_Click();
};
