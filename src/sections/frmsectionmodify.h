#pragma once
// The section renumber dialog: shows CurrentSectionNumber, takes a number the
// ditch does not use yet and leaves it in NewSectionNumber (empty when
// cancelled). The section window that opens it says which numbers the ditch
// already uses (its sections and its lining rows).

#include "platform/modal_window.h"

#include <functional>

class QLabel;
class QPushButton;
class TextBox;

class frmsectionmodify : public ModalWindow {
    Q_OBJECT
public:
    using NumberInUse = std::function<bool(const QString&)>;
    frmsectionmodify(QWidget* parent, NumberInUse listed);

    QLabel* Label1;
    TextBox* thissectionnumber;
    QLabel* Label2;
    TextBox* newsectionnumber;
    QPushButton* cmdmodaccept;
    QPushButton* cmdmodcancel;

    void cmdmodaccept_Click();
    void cmdmodcancel_Click();

private:
    NumberInUse listed_;
};
