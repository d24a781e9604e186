#pragma once
// The section analysis window "Section Report": the section the section
// window shows, analysed for the 2-, 10-, 50- and 100-year storms with the
// lining the lining window has just designed, its SECTION_PLOT row, the
// cross-section drawing with its two scales, the bitmap of the drawing and the
// printed "Section Report".
//
// The lining window opens it from "Section Summary":
//     frmsectionplot::showModal(this, section->face(), summaryFace());
// It reads the section and lining boxes as the two windows show them at that
// moment, with the bed slope that "Analyze Lining" ran at.
//
// The window's procedures live beside it:
//   frmsectionplot.cpp       loading, unit labels, CueUser, Save, closing
//   section_plot_layout.cpp  the widgets
//   section_plot_drawing.cpp the drawing, the scale boxes and bars, Save Bitmap
//   section_plot_report.cpp  Print

#include "core/lining/lining_boxes.h"
#include "core/section_face.h"
#include "platform/bound_fields.h"
#include "platform/modal_window.h"

#include <array>

class PictureBox;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class TextBox;

namespace analysis {
struct SectionAnalysisInputs;
struct SectionPlotBoxes;
}
namespace plot {
struct PlotInputs;
}
namespace report {
struct SectionReportTexts;
}

class frmsectionplot : public ModalWindow {
    Q_OBJECT
public:
    // Loads the window on the section and the lining as their windows show them.
    frmsectionplot(QWidget* parent, const SectionFace& section, const lining::LiningFace& lining);
    ~frmsectionplot() override;

    // Loads the window and shows it modally until it closes.
    static void showModal(QWidget* parent, const SectionFace& section, const lining::LiningFace& lining);

    // ===== heading =============================================================
    QLabel* lblTitle;
    TextBox* txtProject;
    QLabel* lblDitch;
    TextBox* txtDitchNo;
    QLabel* LblSection;
    TextBox* txtSectionNo;
    QLabel* lblSelUnits;

    // ===== frame frmDischarge: the storms' discharges ===========================
    QGroupBox* frmDischarge;
    QLabel* ulbQ_Discharge;
    // Per storm, index i is storm 2, 10, 50, 100 (Q_Ditch2 ... Q_Ditch100).
    std::array<TextBox*, 4> Q_Ditch{};

    // ===== frame fraDitchInput: a regular section's data ========================
    QGroupBox* fraDitchInput;
    TextBox* SecElIn;
    TextBox* SecElOut;
    TextBox* SSlope;
    TextBox* BW_RTR;
    TextBox* ssL_RTR;
    TextBox* ssR_RTR;
    TextBox* ManningsRTR;
    QLabel* ulbd2_elus;
    QLabel* ulbd2_elds;
    QLabel* ulbSl_DitchS;
    QLabel* ulbd2_DitchB;
    QLabel* ulbz_LeftSS;
    QLabel* ulbz_RightSS;
    QLabel* ulb_Dis1; // hidden

    // ===== frames FraIrreInput and FraIrrElev: an irregular section =============
    QGroupBox* FraIrreInput;
    TextBox* txtMinInvELev;
    TextBox* SecLenIRR;
    TextBox* Slope_Irr;
    TextBox* manningsIRR;
    std::array<QLabel*, 2> ulbd2_DitchEl{}; // the invert elevation's, the length's
    QLabel* ulbSl_DitchSi;
    QGroupBox* FraIrrElev;
    std::array<TextBox*, 8> GRX{};  // distances, GRX(0) ... GRX(7)
    std::array<TextBox*, 8> GREL{}; // elevations

    // ===== frame fraDitchResults: the storms' results (editable) ================
    QGroupBox* fraDitchResults;
    std::array<TextBox*, 4> FlowDepth{}; // FlowDepth2, FlowDepth10, FlowDepth50, FlowDepth100
    std::array<TextBox*, 4> TopWidth{};  // TopWidth2 ... TopWidth100
    std::array<TextBox*, 4> Velocity{};  // Velocity2 ... Velocity100
    std::array<TextBox*, 4> txtShear{};  // txtShear2 ... txtShear100
    TextBox* txtLining;
    TextBox* txtRemarks;
    QLabel* ulbd2_DitchD;
    QLabel* ulbd2_topflowwidth;
    QLabel* ulbV_DitchFlowVelocity;
    QLabel* ulbSF_Ditch;

    // ===== drawing area ========================================================
    QLabel* Plotheader;
    PictureBox* Picture1;
    QLabel* lblHVValue;
    QLabel* lblHScale;
    QScrollBar* HScroll;
    TextBox* txtHScale;
    QLabel* lblVScale;
    QScrollBar* VScroll;
    TextBox* txtVScale;

    // ===== commands ============================================================
    QPushButton* cmdPrint;
    QPushButton* cmdExit;
    QMenu* mnuPicture;
    QAction* mnuSave;
    QAction* mnuPictureSaveBitmap;
    QAction* mnuExit;

    // ===== window variables ====================================================
    int UnitSystem = 1; // 1 English, 2 metric
    float VScale = 10;
    float HScale = 10;
    bool IsRegularSection = true;
    bool RecordSaved = false;
    db::RecordSetPtr adoSectionPlotRS; // the section's SECTION_PLOT row
    BoundFields bound;

    // ===== procedures ==========================================================
    void Form_Load();
    void SetMetricUnits();
    void ApplyUnitLabels();
    void CueUser();
    void OpenSectionPlotRecord();
    void BindResultControls();
    void AnalyzeSection();

    void DrawSectionPlot();
    void PaintSection(); // PaintRegularSection or PaintIrregularSection
    void ClearPlot();

    void mnuSave_Click();
    void mnuPictureSaveBitmap_Click();
    void cmdPrint_Click();

    // The scale boxes and bars (both directions alike).
    void scaleKeyPress(TextBox* box, int& keyAscii);
    void scaleLostFocus(TextBox* box);
    void scaleChange(TextBox* box, QScrollBar* bar);
    void scrollChange(QScrollBar* bar, TextBox* box, float& scale);

    // What Print prints, from the boxes and labels as they show them now.
    report::SectionReportTexts reportTexts() const;

protected:
    bool queryUnload() override;

private:
    void buildWindow();
    void wireEvents();
    analysis::SectionAnalysisInputs analysisInputs() const;
    analysis::SectionPlotBoxes plotBoxes() const;
    void showPlotBoxes(const analysis::SectionPlotBoxes& boxes);
    plot::PlotInputs plotInputs() const;
    void showPicture(const QImage& picture);

    const SectionFace section_;
    const lining::LiningFace lining_;
};
