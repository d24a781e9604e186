// The widgets of the section window, created in their tab order.

#include "platform/flex_grid.h"
#include "core/section_codes.h"
#include "platform/option_button.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/window_kit.h"
#include "sections/frmsectionmain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kit::addRow;
using kit::indexed;
using kit::makeBold;
namespace units = kit::units;

namespace {

// A station row: caption, hundreds, "+", remainder, unit label.
void addStationRow(QGridLayout* grid, int row, QWidget* parent, const QString& caption, TextBox* hundreds,
                   TextBox* remainder, QLabel* unit)
{
    addRow(grid, row, {kit::label(parent, caption), hundreds, kit::label(parent, QStringLiteral("+")), remainder, unit});
}

} // namespace

void frmsectionmain::buildMenus()
{
    using kit::menuItem;
    QMenu* file = kit::menu(menuBar(), QStringLiteral("&File"), QStringLiteral("mnuInletfile"));
    mnuAdd = menuItem(file, QStringLiteral("&Add New Section"), QStringLiteral("mnuAdd"), Qt::CTRL | Qt::Key_A);
    mnuCopy = menuItem(file, QStringLiteral("&Copy Previous Section"), QStringLiteral("mnuCopy"), Qt::CTRL | Qt::Key_C);
    mnuEdit = menuItem(file, QStringLiteral("&Edit Current Section"), QStringLiteral("mnuEdit"), Qt::CTRL | Qt::Key_E);
    mnuSave = menuItem(file, QStringLiteral("&Save Section"), QStringLiteral("mnuSave"), Qt::CTRL | Qt::Key_S);
    mnurefresh = menuItem(file, QStringLiteral("Refresh"), QStringLiteral("mnurefresh"), Qt::CTRL | Qt::Key_R);
    file->addSeparator();
    mnumodify =
        menuItem(file, QStringLiteral("&Modify Section Number"), QStringLiteral("mnumodify"), Qt::CTRL | Qt::Key_M);
    file->addSeparator();
    mnuDelete = menuItem(file, QStringLiteral("&Delete Section"), QStringLiteral("mnuDelete"), Qt::CTRL | Qt::Key_D);
    file->addSeparator();
    mnuLiningDesign =
        menuItem(file, QStringLiteral("&Lining Design"), QStringLiteral("mnuLiningDesign"), Qt::CTRL | Qt::Key_L);
    file->addSeparator();
    mnuExit = menuItem(file, QStringLiteral("Exit"), QStringLiteral("mnuExit"), Qt::CTRL | Qt::Key_X);

    QMenu* help = kit::menu(menuBar(), QStringLiteral("&Help"), QStringLiteral("mnuHelpDitch"));
    mnuHellpDitchhelp = menuItem(help, QStringLiteral("Help"), QStringLiteral("mnuHellpDitchhelp"), Qt::Key_F1);
    help->addSeparator();
    mnuAboutCulvert = menuItem(help, QStringLiteral("&About TavrinQuelm"), QStringLiteral("mnuAboutCulvert"));
}

void frmsectionmain::buildWindow()
{
    setWindowTitle(QStringLiteral("Brookmeld"));
    resize(1100, 720);

    // The unit labels of the window's arrays.
    auto length = [this](QWidget* parent, int i) {
        return ftm[static_cast<size_t>(i)] = kit::unitLabel(parent, indexed(QStringLiteral("ftm"), i), units::kLength);
    };
    auto slope = [this](QWidget* parent, int i) {
        return ftpftmpm[static_cast<size_t>(i)] =
                   kit::unitLabel(parent, indexed(QStringLiteral("ftpftmpm"), i), units::kSlope);
    };
    auto area = [this](QWidget* parent, int i) {
        return acha[static_cast<size_t>(i)] = kit::unitLabel(parent, indexed(QStringLiteral("acha"), i), units::kArea);
    };

    // --- tool bar -------------------------------------------------------------
    Toolbar1 = kit::toolBar(this, QStringLiteral("Toolbar1"),
                            {{1, "Add", "add"},
                             {3, "Copy", "copy"},
                             {5, "Edit", "edit"},
                             {7, "Save", "save"},
                             {9, "Lining Design", "lining"},
                             {12, "Exit", "exit"},
                             {15, "Help", "help"}});

    // --- left column: mode, grid, refresh ----------------------------------------
    Scroll_Records_Frame = kit::frame(this, QString(), QStringLiteral("Scroll_Records_Frame"));
    screenmode = kit::label(Scroll_Records_Frame, QStringLiteral("VIEW"), QStringLiteral("screenmode"));
    lblStatus = kit::label(Scroll_Records_Frame, QString(), QStringLiteral("lblStatus"));
    makeBold(screenmode);
    makeBold(lblStatus);
    auto* modeGrid = new QGridLayout(Scroll_Records_Frame);
    addRow(modeGrid, 0, {kit::label(Scroll_Records_Frame, QStringLiteral("SCREEN MODE")), screenmode});
    addRow(modeGrid, 1, {kit::label(Scroll_Records_Frame, QStringLiteral("Current Section Number:")), lblStatus});
    Scroll_Records_Frame->setEnabled(false);

    Adodc2 = new DataControl(this, QStringLiteral("Adodc2"));
    flexgrid2 = new FlexGrid(this, QStringLiteral("flexgrid2"));
    flexgrid2->setColumnCount(4);
    flexgrid2->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("FROM"), QStringLiteral("TO"), QStringLiteral("SHAPE")});
    cmdflexrefresh = kit::button(this, QStringLiteral("Refresh"), QStringLiteral("cmdflexrefresh"));

    // --- tab pages --------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    QWidget* page0 = kit::tabPage(SSTab1, QStringLiteral("SECTION  DATA"), QStringLiteral("SSTab1(0)"));
    QWidget* page1 = kit::tabPage(SSTab1, QStringLiteral("FLOW DATA"), QStringLiteral("SSTab1(1)"));

    // Page 0: ditch details (display only)
    Ditch_Details_Frame = kit::frame(page0, QStringLiteral("Ditch Details"), QStringLiteral("Ditch_Details_Frame"));
    Ditch_Number = kit::box(Ditch_Details_Frame, QStringLiteral("Ditch_Number"), 10);
    makeBold(Ditch_Number);
    from_stationL = kit::box(Ditch_Details_Frame, QStringLiteral("from_stationL"), 5);
    from_stationR = kit::box(Ditch_Details_Frame, QStringLiteral("from_stationR"), 6);
    to_stationL = kit::box(Ditch_Details_Frame, QStringLiteral("to_stationL"), 5);
    to_stationR = kit::box(Ditch_Details_Frame, QStringLiteral("to_stationR"), 6);
    auto* ditchGrid = new QGridLayout(Ditch_Details_Frame);
    ditchGrid->addWidget(kit::label(Ditch_Details_Frame, QStringLiteral("DITCH NO")), 0, 0);
    ditchGrid->addWidget(Ditch_Number, 0, 1, 1, 3);
    addStationRow(ditchGrid, 1, Ditch_Details_Frame, QStringLiteral("FROM STATION"), from_stationL, from_stationR,
                  length(Ditch_Details_Frame, 3));
    addStationRow(ditchGrid, 2, Ditch_Details_Frame, QStringLiteral("TO STATION"), to_stationL, to_stationR,
                  length(Ditch_Details_Frame, 4));
    Ditch_Details_Frame->setEnabled(false);

    // Page 0: section details
    Section_Details_Frame =
        kit::frame(page0, QStringLiteral("Section Details"), QStringLiteral("Section_Details_Frame"));
    section_number = kit::box(Section_Details_Frame, QStringLiteral("section_number"));
    makeBold(section_number);
    from_sectionL = kit::box(Section_Details_Frame, QStringLiteral("from_sectionL"), 5);
    from_sectionR = kit::box(Section_Details_Frame, QStringLiteral("from_sectionR"), 6);
    to_sectionL = kit::box(Section_Details_Frame, QStringLiteral("to_sectionL"), 5);
    to_sectionR = kit::box(Section_Details_Frame, QStringLiteral("to_sectionR"), 6);
    section_length = kit::box(Section_Details_Frame, QStringLiteral("section_length"), 10);
    auto* stationGrid = new QGridLayout;
    stationGrid->addWidget(kit::label(Section_Details_Frame, QStringLiteral("SECTION NO")), 0, 0);
    stationGrid->addWidget(section_number, 0, 1, 1, 3);
    addStationRow(stationGrid, 1, Section_Details_Frame, QStringLiteral("FROM STATION"), from_sectionL, from_sectionR,
                  length(Section_Details_Frame, 1));
    addStationRow(stationGrid, 2, Section_Details_Frame, QStringLiteral("TO STATION"), to_sectionL, to_sectionR,
                  length(Section_Details_Frame, 2));
    stationGrid->addWidget(kit::label(Section_Details_Frame, QStringLiteral("SECTION LENGTH")), 3, 0);
    stationGrid->addWidget(section_length, 3, 1, 1, 3);
    stationGrid->addWidget(length(Section_Details_Frame, 0), 3, 4);

    // Shape options
    frmsectionshape =
        kit::frame(Section_Details_Frame, QStringLiteral("Section Shape"), QStringLiteral("frmsectionshape"));
    OptionR = kit::option(frmsectionshape, QStringLiteral("Rectangular"), QStringLiteral("OptionR"));
    OptionT = kit::option(frmsectionshape, QStringLiteral("Triangular"), QStringLiteral("OptionT"));
    OptionTR = kit::option(frmsectionshape, QStringLiteral("Trapezoidal"), QStringLiteral("OptionTR"));
    OptionIRR = kit::option(frmsectionshape, QStringLiteral("Irregular"), QStringLiteral("OptionIRR"));
    OptionR->setChecked(true); // its handler is connected later
    auto* shapeLayout = new QVBoxLayout(frmsectionshape);
    for (OptionButton* o : {OptionR, OptionT, OptionTR, OptionIRR})
        shapeLayout->addWidget(o);
    SSoptionval = kit::box(Section_Details_Frame, QStringLiteral("SSoptionval"), 0, codes::kRectangularShape);

    // Regular geometry
    FrameTR = kit::frame(Section_Details_Frame, QStringLiteral("Trapezoidal Section"), QStringLiteral("FrameTR"));
    BW_RTTR = kit::box(FrameTR, QStringLiteral("BW_RTTR"), 10);
    ssL_RTTR = kit::box(FrameTR, QStringLiteral("ssL_RTTR"), 10);
    ssR_RTTR = kit::box(FrameTR, QStringLiteral("ssR_RTTR"), 10);
    El_In_RTTR = kit::box(FrameTR, QStringLiteral("El_In_RTTR"), 10);
    El_Out_RTTR = kit::box(FrameTR, QStringLiteral("El_Out_RTTR"), 10);
    Slope_RTTR = kit::box(FrameTR, QStringLiteral("Slope_RTTR"), 10);
    Slope_RTTR->setEnabled(false);
    makeBold(Slope_RTTR);
    Height_RTTR = kit::box(FrameTR, QStringLiteral("Height_RTTR"), 10);
    Freeboard_RTTR = kit::box(FrameTR, QStringLiteral("Freeboard_RTTR"), 10);
    auto* trGrid = new QGridLayout(FrameTR);
    const struct {
        const char* caption;
        TextBox* box;
        int ftmIndex; // -1: the side-slope unit; -2: the slope unit
    } trRows[] = {{"Bottom Width", BW_RTTR, 5},         {"Side Slope Left", ssL_RTTR, -1},
                  {"Side Slope Right", ssR_RTTR, -1},    {"Bed Elevation U/S", El_In_RTTR, 6},
                  {"Bed Elevation D/S", El_Out_RTTR, 7}, {"Section Bed Slope", Slope_RTTR, -2},
                  {"Section Depth", Height_RTTR, 8},    {"Freeboard", Freeboard_RTTR, 9}};
    auto trUnit = [&](int ftmIndex) -> QWidget* {
        if (ftmIndex >= 0)
            return length(FrameTR, ftmIndex);
        if (ftmIndex == -2)
            return slope(FrameTR, 0);
        return kit::label(FrameTR, QStringLiteral("H:1V"));
    };
    int r = 0;
    for (const auto& row : trRows)
        addRow(trGrid, r++, {kit::label(FrameTR, QString::fromLatin1(row.caption)), row.box, trUnit(row.ftmIndex)});

    // Irregular ground points
    FrameIRR = kit::frame(Section_Details_Frame, QStringLiteral("Irregular Shape"), QStringLiteral("FrameIRR"));
    auto* irrGrid = new QGridLayout(FrameIRR);
    auto* distCaption = new QHBoxLayout;
    distCaption->addWidget(kit::label(FrameIRR, QStringLiteral("X (from Left Bank)")));
    distCaption->addWidget(length(FrameIRR, 10));
    auto* elevCaption = new QHBoxLayout;
    elevCaption->addWidget(kit::label(FrameIRR, QStringLiteral("Elevation")));
    elevCaption->addWidget(length(FrameIRR, 11));
    irrGrid->addLayout(distCaption, 0, 0);
    irrGrid->addLayout(elevCaption, 0, 1);
    for (int i = 0; i < 8; ++i) {
        const auto p = static_cast<size_t>(i);
        GRDist[p] = kit::box(FrameIRR, indexed(QStringLiteral("GRDist"), i), 7);
        GRElev[p] = kit::box(FrameIRR, indexed(QStringLiteral("GRElev"), i), i == 0 ? 7 : 10);
        addRow(irrGrid, i + 1, {GRDist[p], GRElev[p]});
    }
    Slope_Irr = kit::box(FrameIRR, QStringLiteral("Slope_Irr"), 10);
    height_IRR = kit::box(FrameIRR, QStringLiteral("height_IRR"), 10);
    freeboard_IRR = kit::box(FrameIRR, QStringLiteral("freeboard_IRR"), 10);
    addRow(irrGrid, 9, {kit::label(FrameIRR, QStringLiteral("Section Bed Slope")), Slope_Irr, slope(FrameIRR, 1)});
    addRow(irrGrid, 10, {kit::label(FrameIRR, QStringLiteral("Section Depth")), height_IRR, length(FrameIRR, 12)});
    addRow(irrGrid, 11, {kit::label(FrameIRR, QStringLiteral("Freeboard")), freeboard_IRR, length(FrameIRR, 13)});
    cmdClear_IRR_Sectiondata = kit::button(FrameIRR, QStringLiteral("Clear Irregular Section Data"),
                                           QStringLiteral("cmdClear_IRR_Sectiondata"));
    irrGrid->addWidget(cmdClear_IRR_Sectiondata, 12, 0, 1, 3);
    FrameIRR->hide();

    auto* sectionLayout = new QGridLayout(Section_Details_Frame);
    sectionLayout->addLayout(stationGrid, 0, 0);
    sectionLayout->addWidget(frmsectionshape, 1, 0, Qt::AlignTop);
    sectionLayout->addWidget(FrameTR, 0, 1, 2, 1);
    sectionLayout->addWidget(FrameIRR, 0, 1, 2, 1); // the two frames share one place

    auto* page0Layout = new QVBoxLayout(page0);
    page0Layout->addWidget(Ditch_Details_Frame);
    page0Layout->addWidget(Section_Details_Frame, 1);

    // Page 1: flow data
    Flow_Data_Frame = kit::frame(page1, QStringLiteral("Flow Data"), QStringLiteral("Flow_Data_Frame"));
    option_input_discharge = kit::option(Flow_Data_Frame, QStringLiteral("Input Peak Discharge "),
                                         QStringLiteral("option_input_discharge"));
    option_dischargeRM = kit::option(Flow_Data_Frame, QStringLiteral("Compute Discharge Using Rational Method"),
                                     QStringLiteral("option_dischargeRM"));
    dischargeval = kit::box(Flow_Data_Frame, QStringLiteral("dischargeval"), 0, codes::kTypedDischarge);

    frmRM = kit::frame(Flow_Data_Frame, QStringLiteral("Compute Discharge Using Rational Method"),
                       QStringLiteral("frmRM"));
    frmfrreq = kit::frame(frmRM, QStringLiteral("Rainfall Intensity"), QStringLiteral("frmfrreq"));
    Option_Compute_I =
        kit::option(frmfrreq, QStringLiteral("Compute Rainfall Intensity"), QStringLiteral("Option_Compute_I"));
    Option_Input_I =
        kit::option(frmfrreq, QStringLiteral("Input Rainfall Intensity"), QStringLiteral("Option_Input_I"));
    Intensityval = kit::box(frmfrreq, QStringLiteral("Intensityval"), 0, codes::kTypedIntensity);

    frmTc = kit::frame(frmfrreq, QStringLiteral("Tc"), QStringLiteral("frmTc"));
    Tc = kit::box(frmTc, QStringLiteral("Tc"), 10);
    cmdTc = kit::button(frmTc, QStringLiteral("COMPUTE Tc"), QStringLiteral("cmdTc"));
    Check_ComputeTc = kit::checkBox(frmTc, QStringLiteral("Check_ComputeTc"));
    Check_ComputeTc->hide();
    auto* tcLayout = new QHBoxLayout(frmTc);
    tcLayout->addWidget(Tc);
    tcLayout->addWidget(kit::label(frmTc, QStringLiteral("min")));
    tcLayout->addWidget(cmdTc);

    frmfreq = kit::frame(frmfrreq, QStringLiteral("Storm Frequency"), QStringLiteral("frmfreq"));
    I2 = kit::box(frmfreq, QStringLiteral("I2"), 10);
    I10 = kit::box(frmfreq, QStringLiteral("I10"), 10);
    I50 = kit::box(frmfreq, QStringLiteral("I50"), 10);
    I100 = kit::box(frmfreq, QStringLiteral("I100"), 10);
    auto* freqGrid = new QGridLayout(frmfreq);
    const char* periods[] = {"2-Yr", "10-Yr", "50-Yr", "100-Yr"};
    TextBox* intensities[] = {I2, I10, I50, I100};
    for (int i = 0; i < 4; ++i) {
        freqGrid->addWidget(kit::label(frmfreq, QString::fromLatin1(periods[i])), 0, i);
        freqGrid->addWidget(intensities[i], 1, i);
    }
    inphmmph = kit::unitLabel(frmfreq, QStringLiteral("inphmmph"), units::kIntensity);
    freqGrid->addWidget(inphmmph, 1, 4);

    txtCf2 = kit::box(frmfrreq, QStringLiteral("txtCf2"), 0, QStringLiteral("1.0"));
    txtCf10 = kit::box(frmfrreq, QStringLiteral("txtCf10"), 0, QStringLiteral("1.0"));
    txtCf50 = kit::box(frmfrreq, QStringLiteral("txtCf50"), 0, QStringLiteral("1.2"));
    txtCf100 = kit::box(frmfrreq, QStringLiteral("txtCf100"), 0, QStringLiteral("1.25"));
    auto* cfLayout = new QHBoxLayout;
    for (TextBox* cf : {txtCf2, txtCf10, txtCf50, txtCf100}) {
        cf->setEnabled(false);
        cfLayout->addWidget(cf);
    }
    Cmddischarge = kit::button(frmfrreq, QStringLiteral("COMPUTE DISCHARGE"), QStringLiteral("Cmddischarge"));
    auto* freqFrameLayout = new QGridLayout(frmfrreq);
    addRow(freqFrameLayout, 0, {Option_Compute_I, Option_Input_I});
    freqFrameLayout->addWidget(frmTc, 1, 0, 1, 2);
    freqFrameLayout->addWidget(frmfreq, 2, 0, 1, 2);
    freqFrameLayout->addWidget(kit::label(frmfrreq, QStringLiteral("Absorption Coefficient (Cf)")), 3, 0, 1, 2);
    freqFrameLayout->addLayout(cfLayout, 4, 0, 1, 2);
    freqFrameLayout->addWidget(Cmddischarge, 5, 0, 1, 2);

    frmarea = kit::frame(frmRM, QStringLiteral("Area"), QStringLiteral("frmarea"));
    OptionAreaMethod = kit::option(frmarea, QStringLiteral("Area Method"), QStringLiteral("OptionAreaMethod"));
    optionStripMethod =
        kit::option(frmarea, QStringLiteral("Width Of Strip Method"), QStringLiteral("optionStripMethod"));
    OptionAreaMethod->setChecked(true); // its handler is connected later
    areaval = kit::box(frmarea, QStringLiteral("areaval"), 0, codes::kAreaMethod);
    cmdinputArea = kit::button(frmarea, QStringLiteral("COMPUTE"), QStringLiteral("cmdinputArea"));
    section_area = kit::box(frmarea, QStringLiteral("section_area"), 10, QStringLiteral("0.0"));
    section_CA = kit::box(frmarea, QStringLiteral("section_CA"), 10, QStringLiteral("0.0"));
    accumulated_area = kit::box(frmarea, QStringLiteral("accumulated_area"), 10, QStringLiteral("0.0"));
    accumulated_CA = kit::box(frmarea, QStringLiteral("accumulated_CA"), 10, QStringLiteral("0.0"));
    for (TextBox* box : {section_area, section_CA, accumulated_area, accumulated_CA}) {
        box->setEnabled(false);
        makeBold(box);
    }
    auto* areaGrid = new QGridLayout(frmarea);
    addRow(areaGrid, 0, {OptionAreaMethod, optionStripMethod, cmdinputArea});
    addRow(areaGrid, 1, {kit::label(frmarea, QStringLiteral("SECTION AREA")), section_area, area(frmarea, 0)});
    addRow(areaGrid, 2, {kit::label(frmarea, QStringLiteral("SECTION C*A")), section_CA});
    addRow(areaGrid, 3, {kit::label(frmarea, QStringLiteral("TOTAL AREA")), accumulated_area, area(frmarea, 1)});
    addRow(areaGrid, 4, {kit::label(frmarea, QStringLiteral("TOTAL C*A")), accumulated_CA});

    auto* rmLayout = new QHBoxLayout(frmRM);
    rmLayout->addWidget(frmfrreq);
    rmLayout->addWidget(frmarea);

    frmDischarge = kit::frame(Flow_Data_Frame, QStringLiteral("Discharge"), QStringLiteral("frmDischarge"));
    auto* qGrid = new QGridLayout(frmDischarge);
    addRow(qGrid, 0,
           {kit::label(frmDischarge, QStringLiteral("Discharge From Prev.Section")),
            kit::label(frmDischarge, QStringLiteral("Discharge @ Section")),
            kit::label(frmDischarge, QStringLiteral("Discharge @ End Of Section"))},
           1);
    const char* storms[] = {"2 - Year", "10 - Year", "50 - Year", "100 - Year"};
    std::array<TextBox*, 2>* own[] = {&SecQ2, &SecQ10, &SecQ50, &SecQ100};
    const char* ownNames[] = {"SecQ2", "SecQ10", "SecQ50", "SecQ100"};
    TextBox** acc[] = {&AccQ2, &AccQ10, &AccQ50, &AccQ100};
    const char* accNames[] = {"AccQ2", "AccQ10", "AccQ50", "AccQ100"};
    for (int s = 0; s < 4; ++s) {
        const QString base = QString::fromLatin1(ownNames[s]);
        // The 2- and 10-year own boxes take 10 characters; the others have no limit.
        (*own[s])[0] = kit::displayBox(frmDischarge, indexed(base, 0), 0, QStringLiteral("0.0"));
        (*own[s])[1] = kit::box(frmDischarge, indexed(base, 1), s < 2 ? 10 : 0, QStringLiteral("0.0"));
        *acc[s] = kit::displayBox(frmDischarge, QString::fromLatin1(accNames[s]), 10, QStringLiteral("0.0"));
        addRow(qGrid, s + 1,
               {kit::label(frmDischarge, QString::fromLatin1(storms[s])), (*own[s])[0], (*own[s])[1], *acc[s]});
    }
    for (int i = 0; i < 3; ++i) {
        cfscms[static_cast<size_t>(i)] =
            kit::unitLabel(frmDischarge, indexed(QStringLiteral("cfscms"), i), units::kDischarge);
        qGrid->addWidget(cfscms[static_cast<size_t>(i)], 5, i + 1);
    }

    auto* flowLayout = new QVBoxLayout(Flow_Data_Frame);
    auto* options = new QHBoxLayout;
    options->addWidget(option_input_discharge);
    options->addWidget(option_dischargeRM);
    options->addStretch();
    flowLayout->addLayout(options);
    flowLayout->addWidget(frmRM);
    flowLayout->addWidget(frmDischarge);
    flowLayout->addStretch();
    auto* page1Layout = new QVBoxLayout(page1);
    page1Layout->addWidget(Flow_Data_Frame);

    // Hidden bound boxes of the lists
    Frame2 = kit::frame(this, QString(), QStringLiteral("Frame2"));
    TcStr1 = kit::box(Frame2, QStringLiteral("TcStr1"));
    Tcoptionstr = kit::box(Frame2, QStringLiteral("Tcoptionstr"));
    areabufstr1 = kit::box(Frame2, QStringLiteral("areabufstr1"));
    areabufstr2 = kit::box(Frame2, QStringLiteral("areabufstr2"));
    areabufstr3 = kit::box(Frame2, QStringLiteral("areabufstr3"));
    cbufstr1 = kit::box(Frame2, QStringLiteral("cbufstr1"));
    grdistbufstr = kit::box(Frame2, QStringLiteral("grdistbufstr"));
    grelevbufstr = kit::box(Frame2, QStringLiteral("grelevbufstr"));
    from_section = kit::box(Frame2, QStringLiteral("from_section"), 15);
    to_section = kit::box(Frame2, QStringLiteral("to_section"), 15);
    Frame2->setEnabled(false);
    Frame2->hide();
    // The option codes are hidden boxes of the record; the area method's box
    // is hidden only.
    for (TextBox* code : {SSoptionval, dischargeval, Intensityval})
        code->setEnabled(false);
    for (TextBox* code : {SSoptionval, dischargeval, areaval, Intensityval})
        code->hide();

    StatusBar = new PanelStatusBar(this, QStringLiteral("StatusBar"), 3);

    // --- window layout ------------------------------------------------------------
    auto* left = new QVBoxLayout;
    left->addWidget(Scroll_Records_Frame);
    left->addWidget(flexgrid2, 1);
    left->addWidget(cmdflexrefresh);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(SSTab1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar());
    layout->addWidget(Toolbar1);
    layout->addLayout(body, 1);
    layout->addWidget(StatusBar);

    // Tab order of the section page: number, stations, length, shape, geometry.
    QWidget* order[] = {section_number, from_sectionL, from_sectionR, to_sectionL, to_sectionR, section_length,
                        OptionR,        OptionT,       OptionTR,      OptionIRR,   BW_RTTR,     ssL_RTTR,
                        ssR_RTTR,       El_In_RTTR,    El_Out_RTTR,   Slope_RTTR,  Height_RTTR, Freeboard_RTTR};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget* previous = Freeboard_RTTR;
    for (int i = 0; i < 8; ++i) {
        setTabOrder(previous, GRDist[static_cast<size_t>(i)]);
        setTabOrder(GRDist[static_cast<size_t>(i)], GRElev[static_cast<size_t>(i)]);
        previous = GRElev[static_cast<size_t>(i)];
    }
    setTabOrder(previous, Slope_Irr);
    setTabOrder(Slope_Irr, height_IRR);
    setTabOrder(height_IRR, freeboard_IRR);
    setTabOrder(freeboard_IRR, cmdClear_IRR_Sectiondata);
    noDefaultButtons();
}
