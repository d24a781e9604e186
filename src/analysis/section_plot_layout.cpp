// The widgets of the analysis window, area by area as the window shows them.

#include "analysis/frmsectionplot.h"

#include "core/analysis/plot_scales.h"
#include "core/analysis/section_analysis.h"
#include "core/analysis/section_drawing.h"
#include "core/analysis/unit_labels.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/window_kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kNumberWidth = 70;

// A unit label with the caption the window is designed with.
QLabel* unitLabel(QWidget* parent, const QString& name)
{
    // Cuts off an index for the table search: "ulbd2_DitchEl(1)" becomes "ulbd2_DitchEl", so both
    // labels of an array share one table entry, while a name without a parenthesis stays whole.
    // The label itself still gets the full name.
    const QString base = name.section('(', 0, 0);
    for (const analysis::WindowUnitLabel& l : analysis::kWindowUnitLabels) {
        if (base == QLatin1String(l.name))
            return kit::label(parent, QString::fromUtf8(l.designCaption), name);
    }
    // A name missing from the table still yields a label, with an empty caption, so a misspelt
    // name shows up as a blank unit and not as an error.
    return kit::label(parent, QString(), name);
}

// The columns of a frame's grid keep to the left; the space left over goes
// to an empty last column.
void keepLeft(QGridLayout* grid)
{
    // columnCount() is read at the moment of the call, so the grid has to be filled first. The
    // discharge grid uses columns 0 to 5, giving a count of 6, and the stretch lands on the unused
    // column 6.
    grid->setColumnStretch(grid->columnCount(), 1);
}

TextBox* numberBox(TextBox* box)
{
    box->setFixedWidth(kNumberWidth);
    return box;
}

TextBox* display(QWidget* parent, const QString& name)
{
    return numberBox(kit::displayBox(parent, name));
}

// storm is an index into kStormYears, not a year; the appended number is the year found there. The
// callers here pass 0 to 3, and there is no range check.
QString stormName(const char* base, int storm)
{
    return QString::fromLatin1(base) + QString::number(analysis::kStormYears[static_cast<size_t>(storm)]);
}

QScrollBar* scrollBar(QWidget* parent, const QString& name)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    // The range goes in before the value, because QScrollBar clamps a value to the range it has at
    // that moment.
    bar->setRange(plot::kScrollBar.minimum, plot::kScrollBar.maximum);
    bar->setValue(plot::kScrollBar.value);
    bar->setMinimumWidth(120);
    return bar;
}

} // namespace

// Creates the widgets, stores them in the members that drawing and printing read, and then nests
// the layouts from the inside out. It connects no signals. Members such as Picture1 and GRX have
// no widget to offer until this has run, so it comes before any call that reads them.
void frmsectionplot::buildWindow()
{
    setWindowTitle(QStringLiteral("Section Report"));

    mnuPicture = kit::menu(menuBar(), QStringLiteral("&File"), QStringLiteral("mnuPicture"));
    mnuSave = kit::menuItem(mnuPicture, QStringLiteral("Save"), QStringLiteral("mnuSave"));
    mnuPicture->addSeparator();
    mnuPictureSaveBitmap = kit::menuItem(mnuPicture, QStringLiteral("Save Bitmap"), QStringLiteral("mnuPictureSaveBitmap"));
    mnuPicture->addSeparator();
    mnuExit = kit::menuItem(mnuPicture, QStringLiteral("E&xit"), QStringLiteral("mnuExit"));

    // --- heading ---------------------------------------------------------------
    lblTitle = kit::label(this, QStringLiteral("Section Report"), QStringLiteral("lblTitle"));
    kit::makeBold(lblTitle);
    txtProject = kit::displayBox(this, QStringLiteral("txtProject"));
    txtProject->setMinimumWidth(260);
    lblDitch = kit::label(this, plot::kDitchCaption, QStringLiteral("lblDitch"));
    txtDitchNo = display(this, QStringLiteral("txtDitchNo"));
    LblSection = kit::label(this, plot::kSectionCaption, QStringLiteral("LblSection"));
    txtSectionNo = display(this, QStringLiteral("txtSectionNo"));
    lblSelUnits = kit::label(this, QString(), QStringLiteral("lblSelUnits"));
    auto* heading = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             kit::label(this, QStringLiteral("Project")), txtProject, lblDitch, txtDitchNo, LblSection,
             txtSectionNo, kit::label(this, QStringLiteral("UNITS")), lblSelUnits})
        heading->addWidget(w);
    heading->addStretch();

    // --- discharges --------------------------------------------------------------
    frmDischarge = kit::frame(this, QStringLiteral("Discharge Data"), QStringLiteral("frmDischarge"));
    ulbQ_Discharge = unitLabel(frmDischarge, QStringLiteral("ulbQ_Discharge"));
    auto* discharge = new QGridLayout(frmDischarge);
    // These heads are matched to the boxes by position alone. Their order has to agree with
    // kStormYears, and with reportTexts(), which takes Q_Ditch[0] to [3] as the 2, 10, 50 and
    // 100-year figures.
    const char* dischargeHeads[] = {"2-Yr", "10-Yr", "50-Yr", "100-Yr"};
    for (int i = 0; i < 4; ++i) {
        Q_Ditch[i] = display(frmDischarge, stormName("Q_Ditch", i));
        // Column 0 is kept for the row caption, so storm i stands in column i + 1 and the unit
        // label follows the four storms in column 5.
        discharge->addWidget(kit::label(frmDischarge, QString::fromLatin1(dischargeHeads[i])), 0, i + 1);
        discharge->addWidget(Q_Ditch[i], 1, i + 1);
    }
    discharge->addWidget(kit::label(frmDischarge, QStringLiteral("Discharge")), 1, 0);
    discharge->addWidget(ulbQ_Discharge, 1, 5);
    keepLeft(discharge);

    // --- a regular section's data ----------------------------------------------
    fraDitchInput = kit::frame(this, QStringLiteral("Section Data"), QStringLiteral("fraDitchInput"));
    QWidget* f = fraDitchInput;
    SecElIn = display(f, QStringLiteral("SecElIn"));
    SecElOut = display(f, QStringLiteral("SecElOut"));
    SSlope = display(f, QStringLiteral("SSlope"));
    BW_RTR = display(f, QStringLiteral("BW_RTR"));
    ssL_RTR = display(f, QStringLiteral("ssL_RTR"));
    ssR_RTR = display(f, QStringLiteral("ssR_RTR"));
    ManningsRTR = display(f, QStringLiteral("ManningsRTR"));
    ulbd2_elus = unitLabel(f, QStringLiteral("ulbd2_elus"));
    ulbd2_elds = unitLabel(f, QStringLiteral("ulbd2_elds"));
    ulbSl_DitchS = unitLabel(f, QStringLiteral("ulbSl_DitchS"));
    ulbd2_DitchB = unitLabel(f, QStringLiteral("ulbd2_DitchB"));
    ulbz_LeftSS = unitLabel(f, QStringLiteral("ulbz_LeftSS"));
    ulbz_RightSS = unitLabel(f, QStringLiteral("ulbz_RightSS"));
    ulb_Dis1 = unitLabel(f, QStringLiteral("ulb_Dis1"));
    // Hidden but still placed in row 3 below: a Qt layout gives a hidden widget no room, and
    // showing it later needs no change to the grid.
    ulb_Dis1->hide();
    auto* regular = new QGridLayout(f);
    kit::addRow(regular, 0, {kit::label(f, QStringLiteral("Section Elev U/S")), SecElIn, ulbd2_elus,
                             kit::label(f, QStringLiteral("Section Elev D/S")), SecElOut, ulbd2_elds});
    kit::addRow(regular, 1, {kit::label(f, QStringLiteral("Slope")), SSlope, ulbSl_DitchS,
                             kit::label(f, QStringLiteral("Bottom Width")), BW_RTR, ulbd2_DitchB});
    kit::addRow(regular, 2, {kit::label(f, QStringLiteral("Left Side Slope")), ssL_RTR, ulbz_LeftSS,
                             kit::label(f, QStringLiteral("Right Side Slope")), ssR_RTR, ulbz_RightSS});
    kit::addRow(regular, 3, {kit::label(f, QStringLiteral("Mannings n")), ManningsRTR, ulb_Dis1});
    keepLeft(regular);

    // --- an irregular section's data, in the same place --------------------------
    FraIrreInput = kit::frame(this, QStringLiteral("Section Data"), QStringLiteral("FraIrreInput"));
    // From here f is the irregular section's frame. Widgets created with f before this line belong
    // to the other frame, so moving a creation across it changes its parent.
    f = FraIrreInput;
    txtMinInvELev = display(f, QStringLiteral("txtMinInvELev"));
    SecLenIRR = display(f, QStringLiteral("SecLenIRR"));
    Slope_Irr = display(f, QStringLiteral("Slope_Irr"));
    manningsIRR = display(f, QStringLiteral("manningsIRR"));
    for (int i = 0; i < 2; ++i)
        ulbd2_DitchEl[i] = unitLabel(f, kit::indexed(QStringLiteral("ulbd2_DitchEl"), i));
    ulbSl_DitchSi = unitLabel(f, QStringLiteral("ulbSl_DitchSi"));
    auto* irregular = new QGridLayout(f);
    kit::addRow(irregular, 0, {kit::label(f, QStringLiteral("Minimum Invert El")), txtMinInvELev, ulbd2_DitchEl[0],
                               kit::label(f, QStringLiteral("Section Len")), SecLenIRR, ulbd2_DitchEl[1]});
    kit::addRow(irregular, 1, {kit::label(f, QStringLiteral("Slope")), Slope_Irr, ulbSl_DitchSi,
                               kit::label(f, QStringLiteral("Mannings n")), manningsIRR});
    keepLeft(irregular);

    FraIrrElev = kit::frame(this, QStringLiteral("Irregular Section Elevations"), QStringLiteral("FraIrrElev"));
    auto* points = new QGridLayout(FraIrrElev);
    points->addWidget(kit::label(FraIrrElev, QStringLiteral("Distance")), 0, 0);
    points->addWidget(kit::label(FraIrrElev, QStringLiteral("Elevation")), 1, 0);
    // Point i stands in column i + 1 with its distance above its elevation. The literal 8 has to
    // agree with the size of GRX and GREL, since plotInputs() and reportTexts() run over
    // GRX.size() and read a box at each index.
    for (int i = 0; i < 8; ++i) {
        GRX[i] = display(FraIrrElev, kit::indexed(QStringLiteral("GRX"), i));
        GREL[i] = display(FraIrrElev, kit::indexed(QStringLiteral("GREL"), i));
        points->addWidget(GRX[i], 0, i + 1);
        points->addWidget(GREL[i], 1, i + 1);
    }
    keepLeft(points);

    // --- results -----------------------------------------------------------------
    fraDitchResults = kit::frame(this, QStringLiteral("Section Analysis Results"), QStringLiteral("fraDitchResults"));
    f = fraDitchResults;
    ulbd2_DitchD = unitLabel(f, QStringLiteral("ulbd2_DitchD"));
    ulbd2_topflowwidth = unitLabel(f, QStringLiteral("ulbd2_topflowwidth"));
    ulbV_DitchFlowVelocity = unitLabel(f, QStringLiteral("ulbV_DitchFlowVelocity"));
    ulbSF_Ditch = unitLabel(f, QStringLiteral("ulbSF_Ditch"));
    auto* results = new QGridLayout(f);
    const char* resultHeads[] = {"2-Year", "10-Year", "50-Year", "100-Year"};
    // One line of the results table. boxes points at the member array itself, so the loop below
    // fills FlowDepth, TopWidth, Velocity and txtShear directly; name is the stem that stormName()
    // completes.
    struct ResultRow {
        const char* caption;
        const char* name;
        std::array<TextBox*, 4>* boxes;
        QLabel* unit;
    };
    // unit copies the label pointers, so the four labels must exist before this table is built.
    const ResultRow rows[] = {{"Flow Depth", "FlowDepth", &FlowDepth, ulbd2_DitchD},
                              {"Top Flow Width", "TopWidth", &TopWidth, ulbd2_topflowwidth},
                              {"Velocity", "Velocity", &Velocity, ulbV_DitchFlowVelocity},
                              {"Shear", "txtShear", &txtShear, ulbSF_Ditch}};
    for (int i = 0; i < 4; ++i)
        results->addWidget(kit::label(f, QString::fromLatin1(resultHeads[i])), 0, i + 1);
    // Row 0 has the year heads. Four result rows take 1 to 4 and leave row at 5 for the lining;
    // row++ there puts the remarks on 6.
    int row = 1;
    for (const ResultRow& r : rows) {
        results->addWidget(kit::label(f, QString::fromLatin1(r.caption)), row, 0);
        // These boxes come from kit::box, like the lining and remarks below, while the section
        // figures above use kit::displayBox.
        for (int i = 0; i < 4; ++i) {
            (*r.boxes)[i] = numberBox(kit::box(f, stormName(r.name, i)));
            results->addWidget((*r.boxes)[i], row, i + 1);
        }
        results->addWidget(r.unit, row, 5);
        ++row;
    }
    txtLining = kit::box(f, QStringLiteral("txtLining"));
    txtRemarks = kit::box(f, QStringLiteral("txtRemarks"));
    results->addWidget(kit::label(f, QStringLiteral("Lining Provided")), row, 0);
    results->addWidget(txtLining, row++, 1, 1, 4);
    results->addWidget(kit::label(f, QStringLiteral("Remarks")), row, 0);
    results->addWidget(txtRemarks, row, 1, 1, 4);
    keepLeft(results);

    // --- drawing area ------------------------------------------------------------
    Plotheader = kit::label(this, QStringLiteral("10-YEAR FLOW SECTION"), QStringLiteral("Plotheader"));
    kit::makeBold(Plotheader);
    // plotInputs(), ClearPlot() and reportTexts() take the size from the box's innerSize() and not
    // from these constants.
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"), QSize(plot::kPictureWidth, plot::kPictureHeight));
    lblHVValue = kit::label(this, QString(), QStringLiteral("lblHVValue"));
    lblHScale = kit::label(this, plot::kHorizontalScaleCaption, QStringLiteral("lblHScale"));
    HScroll = scrollBar(this, QStringLiteral("HScroll"));
    // The box starts with kInitialScaleText and the bar with kScrollBar.value. Nothing in this
    // method brings the two together, so a change of one constant needs a look at the other.
    txtHScale = numberBox(kit::box(this, QStringLiteral("txtHScale"), 0, plot::kInitialScaleText));
    lblVScale = kit::label(this, plot::kVerticalScaleCaption, QStringLiteral("lblVScale"));
    VScroll = scrollBar(this, QStringLiteral("VScroll"));
    txtVScale = numberBox(kit::box(this, QStringLiteral("txtVScale"), 0, plot::kInitialScaleText));
    // The load shows them once the section is analysed.
    for (QWidget* w : std::initializer_list<QWidget*>{lblHScale, HScroll, txtHScale, lblVScale, VScroll, txtVScale})
        w->hide();
    // A child hidden explicitly stays hidden when its window is shown, so until the controls are
    // made visible the row has just lblHVValue to show, pushed to the right by the stretch.
    auto* scales = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lblHScale, HScroll, txtHScale, lblVScale, VScroll, txtVScale})
        scales->addWidget(w);
    scales->addStretch();
    scales->addWidget(lblHVValue);

    cmdPrint = kit::button(this, QStringLiteral("Print"), QStringLiteral("cmdPrint"));
    cmdExit = kit::button(this, QStringLiteral("Exit"), QStringLiteral("cmdExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);

    // --- the window --------------------------------------------------------------
    auto* inputs = new QVBoxLayout;
    // Both section frames are in this column, one under the other. A hidden frame takes no room,
    // which lets the two share one place.
    inputs->addWidget(frmDischarge);
    inputs->addWidget(fraDitchInput);
    inputs->addWidget(FraIrreInput);
    inputs->addStretch();
    auto* drawing = new QVBoxLayout;
    drawing->addWidget(Plotheader);
    drawing->addWidget(Picture1);
    drawing->addLayout(scales);
    auto* upper = new QHBoxLayout;
    upper->addLayout(inputs);
    upper->addLayout(drawing);

    // Constructed with this, so it becomes the window's layout. The nested layouts start without a
    // parent and are owned by an outer layout once addLayout() has taken them.
    auto* layout = new QVBoxLayout(this);
    // The layout keeps the menu bar above its contents, outside the normal rows.
    layout->setMenuBar(menuBar());
    layout->addWidget(lblTitle);
    layout->addLayout(heading);
    layout->addLayout(upper);
    layout->addWidget(FraIrrElev);
    layout->addWidget(fraDitchResults);
    layout->addLayout(buttons);
    noDefaultButtons();
}
