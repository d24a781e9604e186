#pragma once
// The land-use dialog of the area method ("DRAINAGE AREA"): areas entered
// against the 22 land uses of the land-use table, each with a fixed runoff
// coefficient per column or one entered within its range; the rows' C × A,
// the total area and the total C × A. SAVE writes the totals, the accumulated
// totals and the four comma lists into the section window; CANCEL and the
// close box write nothing.

#include "platform/modal_window.h"
#include "core/sections/land_use_table.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class TextBox;
class frmsectionmain;

class frmCSarea : public ModalWindow {
    Q_OBJECT
public:
    // The section window whose face the dialog reads and whose area boxes and
    // lists it writes through its named calls.
    explicit frmCSarea(frmsectionmain* section);

    // Area boxes of the three columns (index = row) and the editable C boxes.
    std::array<TextBox*, landuse::kSoilRows> Area1{};
    std::array<TextBox*, landuse::kSoilRows> Area2{};
    std::array<TextBox*, landuse::kRows> Area3{};
    std::array<TextBox*, landuse::kEditableCs> Cval{};
    // Fixed C labels (index = row); Cval3 is nullptr on the rows with an editable C.
    std::array<QLabel*, landuse::kSoilRows> Cval1{};
    std::array<QLabel*, landuse::kSoilRows> Cval2{};
    std::array<QLabel*, landuse::kRows> Cval3{};
    std::array<QLabel*, landuse::kEditableCs> Crange{};
    std::array<TextBox*, landuse::kRows> txtCA{};
    TextBox* TAREA;
    TextBox* TCA;
    QLabel* TAunit;
    QLabel* lblHectares; // "A (Hectares)", shown in metric projects
    QPushButton* cmdcomputearea;
    QPushButton* cmdsavearea;
    QPushButton* cmdcancelarea;

    // Window variables
    QString AreaFormat;
    double TotalArea = 0;
    double TotalCA = 0;

    void ComputeRowCASoil(qint16 row);
    void ComputeRowCAFixedC(qint16 row);
    void ComputeRowCAResidential(qint16 row);
    void ComputeRowCASurface(qint16 row);
    void ComputeAreaTotals();
    void EncodeAreaBuffers();
    void DecodeAreaBuffers();

    void Area_LostFocus(TextBox* box);
    void Cval_LostFocus(int index);
    void cmdcomputearea_Click();
    void cmdsavearea_Click();
    void cmdcancelarea_Click();

private:
    void buildWindow();
    void load();
    void FillEmptyCOfEnteredAreas();
    void ComputeEditableRowCA(qint16 row);
    // The boxes of comma list i of the list table.
    std::vector<TextBox*> listBoxes(int list) const;

    frmsectionmain* section_;
};
