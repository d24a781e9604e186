#pragma once
// The lining window: the lining design of the section that the section window
// shows. It edits that section's one SECTION_LINING row (opened, or added with
// its defaults, at every load); File > Save stores it. It reads the section
// window only through its face and its named calls.
//
// The window's procedures live beside it, one file per concern:
//   frmLining.cpp              load, the record, Save, closing, Help
//   lining_window_layout.cpp   the widgets and the bound-field table
//   lining_panels.cpp          materials, panels, lining types
//   lining_analyze.cpp         "Analyze Lining" and "Section Summary"
//   lining_inputs.cpp          the numeric input boxes
//   lining_soil.cpp            the soil block and its computations
//   lining_grass.cpp           the grass look-ups
//   lining_report_print.cpp    "Print Lining Report"

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"
#include "core/lining/lining_materials.h"
#include "lining/drop_down_combo.h"
#include "lining/lining_design.h"
#include "platform/bound_fields.h"
#include "platform/modal_window.h"

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class SectionSource;

class frmLining : public ModalWindow {
    Q_OBJECT
public:
    // The lining window of the section that the section window shows.
    explicit frmLining(SectionSource* section);
    ~frmLining() override;

    // The texts of the boxes as they stand, saved or not.
    lining::LiningBoxes face() const;
    // What the analysis window reads: nch, Mat_type, TWchannel, txttopwidth
    // and txtFrequency of the boxes, and the bed slope the last "Analyze
    // Lining" ran at.
    lining::LiningFace summaryFace() const;
    // The depth searches and the working geometry of the last run.
    const LiningDesign& design() const { return design_; }

    // ===== menus and buttons ===================================================
    QAction* mnuSave;
    QAction* mnuExit;
    QAction* mnuHelpContents;
    QAction* mnuAbout;
    QPushButton* cmdANALYZE;
    QPushButton* cmdprintlining;
    QPushButton* cmdSectionSummary;

    // ===== identity and design storm =============================================
    TextBox* LDitch_Number;   // hidden
    TextBox* LSection_Number; // hidden
    ComboBox* txtFrequency;   // the four storms only
    TextBox* txtQDesign;
    ComboBox* Mat_type;
    QLabel* lblbedmaterial;
    lining::DropDownCombo* lining_type;

    // ===== results: frame frmriprap ("Tractive Force Method ( HEC-15)") ============
    QGroupBox* frmriprap;
    TextBox* TWchannel;
    TextBox* nch;
    TextBox* sftw;
    TextBox* DesignSS;
    TextBox* txtPermSSL;
    TextBox* txtLining;
    TextBox* txttopwidth;
    TextBox* txtVelocity;
    TextBox* C_Curvature;
    TextBox* txtBendSS;
    TextBox* txtLengthP;
    TextBox* txtSE;

    // ===== vegetative lining: frmvegetative ======================================
    QGroupBox* frmvegetative;
    ComboBox* txtCover;
    lining::DropDownCombo* txtCondition;
    TextBox* txtRetardance;
    TextBox* txtCn;
    TextBox* txt_n;
    ComboBox* txtgrowthform;
    ComboBox* txtdensity;
    TextBox* txtCoefCf;
    TextBox* txtns;

    // ===== underlying soil: FrameSoil ============================================
    QGroupBox* FrameSoil;
    TextBox* txtsoiltype;
    QPushButton* soil_help;
    TextBox* txtastm;
    QGroupBox* Fragrain;
    TextBox* txtd75;
    QGroupBox* FraPI;
    TextBox* txtPI;
    TextBox* txtvoid;
    TextBox* txtPermSS;

    // ===== manufactured lining: fraRECP ==========================================
    QGroupBox* fraRECP;
    TextBox* txtProduct;
    TextBox* txtShearL;
    std::array<TextBox*, 3> testShear{};
    std::array<TextBox*, 3> testn{};
    TextBox* txtnRECP;
    TextBox* txtPermSRECP;

    // ===== rock riprap and gabion: FraRiprap ======================================
    QGroupBox* FraRiprap;
    TextBox* stonedensity;
    TextBox* txtavgsideslope;
    QLabel* lblD50;
    TextBox* D50Provided;
    QLabel* lblSRSlope;
    TextBox* txtd50S;
    QLabel* lblD50bed;
    TextBox* txtd50;
    QLabel* lblD50bedUnit; // the unit caption beside txtd50
    TextBox* SafetyF;
    TextBox* Shields;
    TextBox* Reynolds;
    TextBox* shearvelocity;

    // ===== unit labels ===========================================================
    QLabel* cfscms;
    std::array<QLabel*, 2> fpsmps{};  // velocities
    std::array<QLabel*, 8> psfPa{};   // shears; element 5 the stone's unit weight
    std::array<QLabel*, 8> ftm{};     // lengths
    QLabel* inmm;                     // the soil size

    // ===== record and window variables ============================================
    db::RecordSetPtr adoLiningRS;
    bool RecordSaved = false;
    double AverageSideSlope = 0;

    // ===== the window and its record (frmLining.cpp) ================================
    // The row of the ditch's section; a failure is reported and leaves none.
    void OpenLiningRecordset(const QString& ditchNumber, const QString& sectionNumber);
    void BindLiningControls();
    void SetNewLiningDefaults();
    void SetDesignDischarge();
    void mnuSave_Click();
    void mnuExit_Click();

    // ===== materials and panels (lining_panels.cpp) ==================================
    void FillMaterialTypeList();
    void InitLiningPanels();
    void SelectMaterialType();
    void FillLiningTypeList();
    void ClearLiningResults();
    void LookupLiningTypeProperties();

    // ===== analysis (lining_analyze.cpp) ==============================================
    void cmdANALYZE_Click();
    void cmdSectionSummary_Click();

    // ===== soil block (lining_soil.cpp) ===============================================
    void ShowSoilInputFrame();
    void soil_help_Click();
    void ComputeNoncohesiveSoil();
    void ComputeCohesiveSoil();
    // The picker's Select on an entry: its text and class into the soil
    // boxes, its frame shown. False when no entry was chosen.
    bool chooseSoilType(const QString& entry);

    // ===== grass panel (lining_grass.cpp) ==============================================
    void FillConditionList();
    void ComputeVegetationRoughness();
    void ComputeCoverFactor();

    // ===== printed report (lining_report_print.cpp) ======================================
    void PrintLiningReport();

protected:
    bool queryUnload() override;

private:
    void buildMenus();          // lining_window_layout.cpp
    void buildWindow();         // lining_window_layout.cpp
    void bindFieldTable();      // lining_window_layout.cpp
    void connectPanelHandlers(); // lining_panels.cpp
    void connectInputHandlers(); // lining_inputs.cpp
    void connectSoilHandlers();  // lining_soil.cpp
    void connectGrassHandlers(); // lining_grass.cpp
    void load();

    // Writes the texts of a value into the boxes (only those that differ).
    void showBoxes(const lining::LiningBoxes& boxes);
    // The section's unit constants, shape and side slopes, with the depth
    // search of its shape.
    lining::LiningContext sectionContext();
    void applyPanels(const lining::LiningPanels& panels);
    void showSoilFrame(bool grainSize);
    // The one body of the box texts: runs a computation on the face and
    // shows what it left, also when it raised.
    template <class Computation>
    void onBoxes(Computation&& computation);

    // A run ended here: "Print Lining Report" and "Section Summary" follow it.
    void enableResultButtons(bool enabled);
    // The section analysis window, modally.
    void openSectionSummary();

    // One row of the box table: a box, its field (null for the stone label)
    // and where its text lives in the face.
    struct BoxRow {
        QWidget* box;
        const char* field;
        QString lining::LiningBoxes::*member = nullptr;
        std::array<QString, 3> lining::LiningBoxes::*array = nullptr;
        int index = 0;
    };
    static QString& textOf(lining::LiningBoxes& boxes, const BoxRow& row);
    std::vector<BoxRow> boxRows_;
    BoundFields bound_;

    SectionSource* section_;
    LiningDesign design_;
    // The texts as the last successful Save stored them.
    lining::LiningBoxes savedFace_;
};

template <class Computation>
void frmLining::onBoxes(Computation&& computation)
{
    lining::LiningBoxes boxes = face();
    try {
        computation(boxes);
    } catch (...) {
        showBoxes(boxes);
        throw;
    }
    showBoxes(boxes);
}
