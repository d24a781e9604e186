#pragma once
// The About box: the product's picture and the maker's notices.

#include "platform/modal_window.h"

class QLabel;
class QPushButton;

class frmAbout : public ModalWindow {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);

    QLabel* picAbout;
    QLabel* lblNotice;
    QLabel* lblWarning;
    QLabel* lblContact;
    QPushButton* cmdOK;
};

// The maker's notices, shared by the splash and the About box.
namespace notices {
extern const QString kMaker;
extern const QString kLegal;
extern const QString kWarning;
extern const QString kContact;
} // namespace notices
