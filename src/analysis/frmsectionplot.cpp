// The analysis window: its load, the unit labels, the reset, the SECTION_PLOT
// row, Save and the question on closing.

#include "analysis/frmsectionplot.h"

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "core/analysis/section_analysis.h"
#include "core/analysis/unit_labels.h"
#include "core/runtime_error.h"
#include "platform/field_events.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "store/plot_store.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// Builds the analysis window, fills it and keeps its SECTION_PLOT row. The section and lining
// faces are copied into const members, so later changes in the windows behind do not reach this
// one. Form_Load clears the boxes, opens and binds the row, then has AnalyzeSection send the box
// texts through the analysis and back into the same boxes before the section is drawn. The boxes
// are thus the shared state: the analysis fills them, the user may edit them, and Save stores the
// bound ones in the row. RecordSaved links Save with the question asked on closing.
frmsectionplot::frmsectionplot(QWidget* parent, const SectionFace& section, const lining::LiningFace& lining)
    : ModalWindow(parent, QStringLiteral("frmsectionplot")), section_(section), lining_(lining)
{
    kit::showDisabledTextPlain(this);
    // The order matters: wireEvents connects the widgets that must exist by then, and Form_Load
    // comes last because it writes into those widgets.
    buildWindow();
    wireEvents();
    Form_Load();
}

frmsectionplot::~frmsectionplot() = default;

void frmsectionplot::showModal(QWidget* parent, const SectionFace& section, const lining::LiningFace& lining)
{
    modal::show(new frmsectionplot(parent, section, lining));
}

void frmsectionplot::wireEvents()
{
    connect(mnuSave, &QAction::triggered, this, &frmsectionplot::mnuSave_Click);
    connect(mnuPictureSaveBitmap, &QAction::triggered, this, &frmsectionplot::mnuPictureSaveBitmap_Click);
    connect(mnuExit, &QAction::triggered, this, [this] { unload(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { unload(); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmsectionplot::cmdPrint_Click);

    // Groups what one direction needs, so both share the same handlers. The factor is a pointer to
    // HScale or VScale itself, which lets scrollChange alter the member through its reference.
    struct Scale {
        TextBox* box;
        QScrollBar* bar;
        float* factor;
    };
    for (const Scale& s : {Scale{txtHScale, HScroll, &HScale}, Scale{txtVScale, VScroll, &VScale}}) {
        // The lambdas copy s, because the list the loop runs over is gone once the loop ends; the
        // copied pointers still lead to the widgets and the scale member.
        s.box->keyPress = [this, s](int& k) { scaleKeyPress(s.box, k); };
        fields::on(s.box).lostFocus = [this, s] { scaleLostFocus(s.box); };
        connect(s.box, &QLineEdit::textChanged, this, [this, s] { scaleChange(s.box, s.bar); });
        // Dragging the thumb changes the value at every step it passes.
        connect(s.bar, &QScrollBar::valueChanged, this, [this, s] { scrollChange(s.bar, s.box, *s.factor); });
    }
}

// --- loading ---------------------------------------------------------------------

void frmsectionplot::Form_Load()
{
    // A step that fails is skipped; the pointer always comes back.
    showHourglass();
    // English is the starting point; only a metric project goes on to SetMetricUnits, so otherwise
    // the unit labels keep the captions they were built with.
    UnitSystem = 1;
    VScale = HScale = 10;
    lblSelUnits->setText(app.project.ProjectUnitSystem);
    if (IsMetricProject())
        SetMetricUnits();
    // Clearing has to come before the binding, or it would wipe what the bound boxes show from the
    // row.
    CueUser();
    OpenSectionPlotRecord();
    BindResultControls();
    // A section without a row gets a new one; the bound boxes show it empty.
    if (adoSectionPlotRS && adoSectionPlotRS->recordCount() == 0)
        resumeNext([&] { adoSectionPlotRS->addNew(); });
    // A freshly loaded window counts as unsaved, so closing it before a successful Save asks
    // first, even if nothing was typed.
    RecordSaved = false;
    // These two boxes are bound to DITCH_NUMBER and SECTION_NUMBER, so their texts supply the key
    // of a new row. They are set after addNew, which shows the bound boxes empty.
    txtDitchNo->setText(section_.Ditch_Number);
    txtSectionNo->setText(section_.section_number);
    txtProject->setText(app.project.ProjectName + QStringLiteral(" - ") + app.project.ProjectCounty);
    AnalyzeSection();
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll, HScroll, txtVScale, txtHScale, lblVScale, lblHScale})
        w->show();
    // A drawing that fails must not keep restorePointer from running.
    resumeNext([&] { DrawSectionPlot(); });
    restorePointer();
}

// --- unit labels -------------------------------------------------------------------

void frmsectionplot::SetMetricUnits()
{
    // Set before ApplyUnitLabels, which picks the captions by this value.
    UnitSystem = 2;
    ApplyUnitLabels();
    CueUser();
}

void frmsectionplot::ApplyUnitLabels()
{
    // Every label whose name says it is a unit label, array members included.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (analysis::isUnitLabelName(label->objectName()))
            label->setText(analysis::unitCaption(label->objectName(), UnitSystem, label->text()));
    }
}

// --- reset -----------------------------------------------------------------------

void frmsectionplot::CueUser()
{
    for (TextBox* box : {Velocity[0], TopWidth[0], FlowDepth[0], txtShear[0], Velocity[1], TopWidth[1],
                         FlowDepth[1], txtShear[1], txtLining, Q_Ditch[0], Q_Ditch[1], Q_Ditch[2], Q_Ditch[3],
                         SSlope, BW_RTR, ManningsRTR, ssL_RTR, ssR_RTR, Slope_Irr})
        box->clear();
    // GRX and GREL both hold eight boxes, so one index serves for a point's distance and its
    // elevation.
    for (size_t i = 0; i < GRX.size(); ++i) {
        GRX[i]->clear();
        GREL[i]->clear();
    }
    ClearPlot();
    cmdPrint->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll, HScroll, txtVScale, txtHScale})
        w->setEnabled(false);
}

// --- the SECTION_PLOT row ----------------------------------------------------------

void frmsectionplot::OpenSectionPlotRecord()
{
    // The row of the section the window shows, by the same two numbers a new
    // row takes as its key, so Save never moves another section's row.
    trapReport([&] {
        // The member is assigned only after the open has succeeded. A failure leaves it null,
        // which is what Form_Load, BindResultControls and mnuSave_Click test for.
        auto rs = std::make_shared<db::RecordSet>();
        store::PlotStore(app.project.ProjectConn).openPlotRow(*rs, section_.Ditch_Number, section_.section_number);
        adoSectionPlotRS = rs;
    });
}

void frmsectionplot::BindResultControls()
{
    // Without a record the boxes stay unbound, but the analysis still fills them.
    if (!adoSectionPlotRS)
        return;
    bound.add({{txtDitchNo, QStringLiteral("DITCH_NUMBER")}, {txtSectionNo, QStringLiteral("SECTION_NUMBER")}});
    // The storm's year ends the column name: index 1 is the 10-year storm, so FlowDepth[1] is
    // bound to FLOW_DEPTH10 and txtShear[1] to SHEAR10.
    for (size_t i = 0; i < analysis::kStormYears.size(); ++i) {
        const QString n = QString::number(analysis::kStormYears[i]);
        bound.add({{FlowDepth[i], QStringLiteral("FLOW_DEPTH") + n},
                   {TopWidth[i], QStringLiteral("TOPFLOW_WIDTH") + n},
                   {Velocity[i], QStringLiteral("VELOCITY") + n},
                   {txtShear[i], QStringLiteral("SHEAR") + n}});
    }
    bound.add({{txtLining, QStringLiteral("LINING_PROVIDED")}, {txtRemarks, QStringLiteral("REMARKS")}});
    // Binding comes after the last add, when the list of boxes and columns is complete. Discharges
    // and section geometry are not in that list, so Save does not store them through it.
    bound.bind(adoSectionPlotRS);
}

void frmsectionplot::mnuSave_Click()
{
    // A row that cannot be written says why; the window stays unsaved.
    const bool saved = trapReport([&] {
        // Raised inside trapReport, so a missing record is reported the same way as a failed write
        // and also ends with saved false.
        if (!adoSectionPlotRS)
            raiseRunTimeError(QStringLiteral("The analysis record of the section is not open: nothing can be saved."));
        // The box texts go into the record before the batch is written; the other way round, the
        // write would miss the latest edits.
        bound.store();
        adoSectionPlotRS->updateBatch();
    });
    if (!saved)
        return;
    ui::msgBox(QStringLiteral("Record Saved"), ui::Buttons::Ok, ui::Icon::Information);
    RecordSaved = true;
}

bool frmsectionplot::queryUnload()
{
    // True lets the window close. After a Save there is no question; otherwise only Yes closes it.
    if (RecordSaved)
        return true;
    return ui::msgBox(QStringLiteral("Exit without Saving?"), ui::Buttons::YesNo, ui::Icon::Information,
                      QStringLiteral("Brookmeld")) == ui::Answer::Yes;
}

// --- the analysis --------------------------------------------------------------------

analysis::SectionAnalysisInputs frmsectionplot::analysisInputs() const
{
    analysis::SectionAnalysisInputs in;
    const SectionFace& s = section_;
    in.SSoptionval = s.SSoptionval;
    // Same order as the storm boxes: index 0 is the 2-year storm, index 3 the 100-year storm.
    in.AccQ = {s.AccQ2, s.AccQ10, s.AccQ50, s.AccQ100};
    in.El_In_RTTR = s.El_In_RTTR;
    in.El_Out_RTTR = s.El_Out_RTTR;
    in.Slope_RTTR = s.Slope_RTTR;
    in.ssL_RTTR = s.ssL_RTTR;
    in.ssR_RTTR = s.ssR_RTTR;
    in.BW_RTTR = s.BW_RTTR;
    in.Height_RTTR = s.Height_RTTR;
    in.Freeboard_RTTR = s.Freeboard_RTTR;
    in.grdistbufstr = s.grdistbufstr;
    in.grelevbufstr = s.grelevbufstr;
    in.Slope_Irr = s.Slope_Irr;
    in.section_length = s.section_length;
    in.height_IRR = s.height_IRR;
    in.freeboard_IRR = s.freeboard_IRR;
    in.nch = lining_.nch;
    in.Mat_type = lining_.Mat_type;
    in.TWchannel = lining_.TWchannel;
    in.ChannelSlope = lining_.ChannelSlope;
    // These two come from the application's current units, not from the copied faces.
    in.ManningK = app.units.ManningK;
    in.WaterUnitWeight = app.units.WaterUnitWeight;
    return in;
}

namespace {

// N is deduced from both arrays, so arrays of different lengths do not compile.
template <std::size_t N>
void copyTexts(const std::array<TextBox*, N>& boxes, std::array<QString, N>& texts)
{
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = boxes[i]->text();
}

template <std::size_t N>
void showTexts(const std::array<QString, N>& texts, const std::array<TextBox*, N>& boxes)
{
    for (std::size_t i = 0; i < N; ++i)
        boxes[i]->setText(texts[i]);
}

} // namespace

// Takes the texts as they stand now, so a field the analysis leaves alone returns to its box
// unchanged. A box that showPlotBoxes writes must be read here too, or it would be blanked.
analysis::SectionPlotBoxes frmsectionplot::plotBoxes() const
{
    analysis::SectionPlotBoxes b;
    copyTexts(Q_Ditch, b.Q_Ditch);
    copyTexts(FlowDepth, b.FlowDepth);
    copyTexts(TopWidth, b.TopWidth);
    copyTexts(Velocity, b.Velocity);
    copyTexts(txtShear, b.txtShear);
    b.SecElIn = SecElIn->text();
    b.SecElOut = SecElOut->text();
    b.SSlope = SSlope->text();
    b.ssL_RTR = ssL_RTR->text();
    b.ssR_RTR = ssR_RTR->text();
    b.BW_RTR = BW_RTR->text();
    b.ManningsRTR = ManningsRTR->text();
    b.manningsIRR = manningsIRR->text();
    b.SecLenIRR = SecLenIRR->text();
    b.txtMinInvELev = txtMinInvELev->text();
    b.Slope_Irr = Slope_Irr->text();
    copyTexts(GRX, b.GRX);
    copyTexts(GREL, b.GREL);
    b.txtLining = txtLining->text();
    b.txtRemarks = txtRemarks->text();
    return b;
}

void frmsectionplot::showPlotBoxes(const analysis::SectionPlotBoxes& b)
{
    showTexts(b.Q_Ditch, Q_Ditch);
    showTexts(b.FlowDepth, FlowDepth);
    showTexts(b.TopWidth, TopWidth);
    showTexts(b.Velocity, Velocity);
    showTexts(b.txtShear, txtShear);
    SecElIn->setText(b.SecElIn);
    SecElOut->setText(b.SecElOut);
    SSlope->setText(b.SSlope);
    ssL_RTR->setText(b.ssL_RTR);
    ssR_RTR->setText(b.ssR_RTR);
    BW_RTR->setText(b.BW_RTR);
    ManningsRTR->setText(b.ManningsRTR);
    manningsIRR->setText(b.manningsIRR);
    SecLenIRR->setText(b.SecLenIRR);
    txtMinInvELev->setText(b.txtMinInvELev);
    Slope_Irr->setText(b.Slope_Irr);
    showTexts(b.GRX, GRX);
    showTexts(b.GREL, GREL);
    txtLining->setText(b.txtLining);
    txtRemarks->setText(b.txtRemarks);
}

void frmsectionplot::AnalyzeSection()
{
    // The analysis works on this copy; the widgets change only when showPlotBoxes writes it back.
    analysis::SectionPlotBoxes boxes = plotBoxes();
    const analysis::SectionAnalysisResult result = analysis::analyzeSection(analysisInputs(), boxes);
    IsRegularSection = result.isRegularSection;
    // The regular section's frame and the two irregular ones exclude each other.
    fraDitchInput->setVisible(IsRegularSection);
    FraIrreInput->setVisible(!IsRegularSection);
    FraIrrElev->setVisible(!IsRegularSection);
    showPlotBoxes(boxes);
    // One message for all four storms.
    if (!result.message.isEmpty())
        ui::msgBox(result.message, ui::Buttons::Ok, ui::Icon::Exclamation);
}
