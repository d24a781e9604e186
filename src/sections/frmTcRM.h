#pragma once
// The time-of-concentration dialog: the Kirpich Tc of a ditch's first section
// from the outlet height and the travel length. SAVE writes the Tc (at least
// 5 minutes), the inputs and the computed flag into the section window, which
// stores them with the section; the inputs come back at the next showing.
// Loading it leaves the three- (metric: four-) decimal NumberFormat in force
// until the section window loads again.

#include "platform/modal_window.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class frmsectionmain;

class frmTcRM : public ModalWindow {
    Q_OBJECT
public:
    // The section window whose face the dialog reads and whose Tc boxes it
    // writes through its named calls.
    explicit frmTcRM(frmsectionmain* section);

    QGroupBox* frmPTc;
    QGroupBox* Frame5;
    TextBox* txtoutlet_height;
    TextBox* txttravel_length;
    TextBox* txtTc;
    std::array<QLabel*, 12> lblft{}; // only indices 10 and 11 exist
    QPushButton* cmdComputeTc;
    QPushButton* cmdsaveTc;
    QPushButton* cmdcancelTc;

    // Window variables: H and L as last read from their boxes, the computed Tc.
    double OutletHeight = 0;
    double TravelLength = 0;
    double ComputedTc = 0;

    void decode_Tcstr();
    void encode_Tcstr();
    void ComputeTc();

    void cmdComputeTc_Click();
    void cmdsaveTc_Click();
    void cmdcancelTc_Click();
    void txtoutlet_height_LostFocus();
    void txttravel_length_LostFocus();

private:
    void buildWindow();
    void load();

    frmsectionmain* section_;
    // The last ComputeTc ended with its zero or data-error message.
    bool computeFailed_ = false;
};
