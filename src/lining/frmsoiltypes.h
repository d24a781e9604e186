#pragma once
// The soil-type picker: the fourteen soils of the unified classification.
// Select writes the chosen entry and its class into the lining window and
// shows the soil's input frame there; Cancel changes nothing. A fresh picker
// has the first entry chosen.

#include "platform/modal_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class frmLining;

class frmsoiltypes : public ModalWindow {
    Q_OBJECT
public:
    explicit frmsoiltypes(frmLining* lining);

    QLabel* lblSoilTypes;
    QListWidget* soiltypelist;
    QPushButton* soilselect;
    QPushButton* soilcancel;

    void soilselect_Click();
    void soilcancel_Click();

private:
    frmLining* lining_;
};
