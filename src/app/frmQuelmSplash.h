#pragma once
// The splash window shown for three seconds at start-up.

#include <QWidget>

class QFrame;
class QLabel;

class frmQuelmSplash : public QWidget {
    Q_OBJECT
public:
    frmQuelmSplash();

    QFrame* Frame1;
    QLabel* picSplash;
    QLabel* lblVersion;
    QLabel* lblCompany;
    QLabel* lblCopyright;
    QLabel* lblWarning;
};
