#pragma once
// The strip dialog of the strip-width method: the area draining into a
// section as three strips along it (pavement, shoulder and ditch, outside of
// the ditch), each with its average width and its runoff coefficient. SAVE
// writes the section's area and C × A, the accumulated values and the strip
// lists into the section window; CANCEL and the close box write nothing.

#include "platform/modal_window.h"

#include <array>

class QLabel;
class QPushButton;
class TextBox;
class frmsectionmain;

class frmstrip : public ModalWindow {
    Q_OBJECT
public:
    // The section window whose face the dialog reads and whose area boxes and
    // lists it writes through its named calls.
    explicit frmstrip(frmsectionmain* section);

    static constexpr int kStrips = 3;

    std::array<TextBox*, kStrips> stripW{};
    std::array<TextBox*, kStrips> StripArea{};
    std::array<TextBox*, kStrips> StripC{};
    std::array<TextBox*, kStrips> CA{};
    TextBox* TAREA;
    TextBox* TCA;
    QLabel* ftm;
    QLabel* TAunit;
    QLabel* Label3;
    QPushButton* cmdcomputearea;
    QPushButton* cmdsavearea;
    QPushButton* cmdcancelarea;

    // The text of a C box when it last got the focus.
    QString SavedStripCText;

    void ComputeStripArea(int strip); // the strip's area and C × A
    void ComputeStripTotals();
    void EncodeStripBuffers();
    void DecodeStripBuffers();

    void stripW_LostFocus(int strip);
    void StripC_GotFocus(int strip);
    void StripC_LostFocus(int strip);
    void cmdcomputearea_Click();
    void cmdsavearea_Click();
    void cmdcancelarea_Click();

private:
    void buildWindow();
    void load();

    frmsectionmain* section_;
};
