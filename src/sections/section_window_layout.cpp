// The widgets of the section window, created in their tab order.

#include "platform/flex_grid.h"
#include "platform/option_button.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "sections/frmsectionmain.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TextBox* makeBox(QWidget* parent, const QString& name, int maxLength = 0, const QString& design = {})
{
    auto* box = new TextBox(parent, name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setText(design);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, const QString& name)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

// A station row: caption, hundreds, "+", remainder, unit label.
void addStationRow(QGridLayout* grid, int row, QWidget* parent, const QString& caption, TextBox* hundreds,
                   TextBox* remainder, QLabel* unit)
{
    grid->addWidget(makeLabel(parent, caption), row, 0);
    grid->addWidget(hundreds, row, 1);
    grid->addWidget(makeLabel(parent, QStringLiteral("+")), row, 2);
    grid->addWidget(remainder, row, 3);
    grid->addWidget(unit, row, 4);
}

void makeBold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// A display-only box of the system's results: disabled, on the button face.
void displayOnly(TextBox* box)
{
    box->setEnabled(false);
    box->setButtonFace(true);
}

} // namespace

void frmsectionmain::buildMenus()
{
    auto item = [this](QMenu* menu, const QString& text, const QString& name, const QKeySequence& key) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(key);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuInletfile"));
    mnuAdd = item(file, QStringLiteral("&Add New Section"), QStringLiteral("mnuAdd"), Qt::CTRL | Qt::Key_A);
    mnuCopy = item(file, QStringLiteral("&Copy Previous Section"), QStringLiteral("mnuCopy"), Qt::CTRL | Qt::Key_C);
    mnuEdit = item(file, QStringLiteral("&Edit Current Section"), QStringLiteral("mnuEdit"), Qt::CTRL | Qt::Key_E);
    mnuSave = item(file, QStringLiteral("&Save Section"), QStringLiteral("mnuSave"), Qt::CTRL | Qt::Key_S);
    mnurefresh = item(file, QStringLiteral("Refresh"), QStringLiteral("mnurefresh"), Qt::CTRL | Qt::Key_R);
    file->addSeparator();
    mnumodify = item(file, QStringLiteral("&Modify Section Number"), QStringLiteral("mnumodify"), Qt::CTRL | Qt::Key_M);
    file->addSeparator();
    mnuDelete = item(file, QStringLiteral("&Delete Section"), QStringLiteral("mnuDelete"), Qt::CTRL | Qt::Key_D);
    file->addSeparator();
    mnuLiningDesign =
        item(file, QStringLiteral("&Lining Design"), QStringLiteral("mnuLiningDesign"), Qt::CTRL | Qt::Key_L);
    file->addSeparator();
    mnuExit = item(file, QStringLiteral("Exit"), QStringLiteral("mnuExit"), Qt::CTRL | Qt::Key_X);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpDitch"));
    mnuHellpDitchhelp = item(help, QStringLiteral("Help"), QStringLiteral("mnuHellpDitchhelp"), Qt::Key_F1);
    help->addSeparator();
    mnuAboutCulvert = item(help, QStringLiteral("&About TavrinQuelm"), QStringLiteral("mnuAboutCulvert"), {});
}

void frmsectionmain::buildWindow()
{
    setWindowTitle(QStringLiteral("Brookmeld"));
    resize(1100, 720);

    // --- tool bar -------------------------------------------------------------
    Toolbar1 = new IndexedToolBar(this, QStringLiteral("Toolbar1"));
    const struct {
        int index;
        const char* tip;
        const char* icon;
    } buttons[] = {{1, "Add", "add"},      {3, "Copy", "copy"},           {5, "Edit", "edit"},
                   {7, "Save", "save"},    {9, "Lining Design", "lining"}, {12, "Exit", "exit"},
                   {15, "Help", "help"}};
    int next = 1;
    for (const auto& b : buttons) {
        while (next < b.index)
            Toolbar1->addSeparatorAt(next++);
        Toolbar1->addButton(b.index, QString::fromLatin1(b.tip), toolIcon(QString::fromLatin1(b.icon)));
        next = b.index + 1;
    }

    // --- left column: mode, grid, refresh ----------------------------------------
    Scroll_Records_Frame = makeFrame(this, QString(), QStringLiteral("Scroll_Records_Frame"));
    screenmode = makeLabel(Scroll_Records_Frame, QStringLiteral("VIEW"), QStringLiteral("screenmode"));
    lblStatus = makeLabel(Scroll_Records_Frame, QString(), QStringLiteral("lblStatus"));
    makeBold(screenmode);
    makeBold(lblStatus);
    auto* modeGrid = new QGridLayout(Scroll_Records_Frame);
    modeGrid->addWidget(makeLabel(Scroll_Records_Frame, QStringLiteral("SCREEN MODE")), 0, 0);
    modeGrid->addWidget(screenmode, 0, 1);
    modeGrid->addWidget(makeLabel(Scroll_Records_Frame, QStringLiteral("Current Section Number:")), 1, 0);
    modeGrid->addWidget(lblStatus, 1, 1);
    Scroll_Records_Frame->setEnabled(false);

    Adodc2 = new DataControl(this, QStringLiteral("Adodc2"));
    flexgrid2 = new FlexGrid(this, QStringLiteral("flexgrid2"));
    flexgrid2->setColumnCount(4);
    flexgrid2->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("FROM"), QStringLiteral("TO"), QStringLiteral("SHAPE")});
    cmdflexrefresh = new QPushButton(QStringLiteral("Refresh"), this);
    cmdflexrefresh->setObjectName(QStringLiteral("cmdflexrefresh"));

    // --- tab pages --------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* page0 = new QWidget;
    page0->setObjectName(QStringLiteral("SSTab1(0)"));
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("SSTab1(1)"));
    SSTab1->addTab(page0, QStringLiteral("SECTION  DATA"));
    SSTab1->addTab(page1, QStringLiteral("FLOW DATA"));

    // Page 0: ditch details (display only)
    Ditch_Details_Frame = makeFrame(page0, QStringLiteral("Ditch Details"), QStringLiteral("Ditch_Details_Frame"));
    Ditch_Number = makeBox(Ditch_Details_Frame, QStringLiteral("Ditch_Number"), 10);
    makeBold(Ditch_Number);
    from_stationL = makeBox(Ditch_Details_Frame, QStringLiteral("from_stationL"), 5);
    from_stationR = makeBox(Ditch_Details_Frame, QStringLiteral("from_stationR"), 6);
    to_stationL = makeBox(Ditch_Details_Frame, QStringLiteral("to_stationL"), 5);
    to_stationR = makeBox(Ditch_Details_Frame, QStringLiteral("to_stationR"), 6);
    for (int i = 0; i < 14; ++i)
        ftm[static_cast<size_t>(i)] = nullptr;
    auto unit = [](QWidget* parent, auto& array, int index, const QString& base, const QString& text) {
        array[static_cast<size_t>(index)] = makeLabel(parent, text, QStringLiteral("%1(%2)").arg(base).arg(index));
        return array[static_cast<size_t>(index)];
    };
    const QString ft = QStringLiteral("ft");
    auto* ditchGrid = new QGridLayout(Ditch_Details_Frame);
    ditchGrid->addWidget(makeLabel(Ditch_Details_Frame, QStringLiteral("DITCH NO")), 0, 0);
    ditchGrid->addWidget(Ditch_Number, 0, 1, 1, 3);
    addStationRow(ditchGrid, 1, Ditch_Details_Frame, QStringLiteral("FROM STATION"), from_stationL, from_stationR,
                  unit(Ditch_Details_Frame, ftm, 3, QStringLiteral("ftm"), ft));
    addStationRow(ditchGrid, 2, Ditch_Details_Frame, QStringLiteral("TO STATION"), to_stationL, to_stationR,
                  unit(Ditch_Details_Frame, ftm, 4, QStringLiteral("ftm"), ft));
    Ditch_Details_Frame->setEnabled(false);

    // Page 0: section details
    Section_Details_Frame =
        makeFrame(page0, QStringLiteral("Section Details"), QStringLiteral("Section_Details_Frame"));
    section_number = makeBox(Section_Details_Frame, QStringLiteral("section_number"));
    makeBold(section_number);
    from_sectionL = makeBox(Section_Details_Frame, QStringLiteral("from_sectionL"), 5);
    from_sectionR = makeBox(Section_Details_Frame, QStringLiteral("from_sectionR"), 6);
    to_sectionL = makeBox(Section_Details_Frame, QStringLiteral("to_sectionL"), 5);
    to_sectionR = makeBox(Section_Details_Frame, QStringLiteral("to_sectionR"), 6);
    section_length = makeBox(Section_Details_Frame, QStringLiteral("section_length"), 10);
    auto* stationGrid = new QGridLayout;
    stationGrid->addWidget(makeLabel(Section_Details_Frame, QStringLiteral("SECTION NO")), 0, 0);
    stationGrid->addWidget(section_number, 0, 1, 1, 3);
    addStationRow(stationGrid, 1, Section_Details_Frame, QStringLiteral("FROM STATION"), from_sectionL, from_sectionR,
                  unit(Section_Details_Frame, ftm, 1, QStringLiteral("ftm"), ft));
    addStationRow(stationGrid, 2, Section_Details_Frame, QStringLiteral("TO STATION"), to_sectionL, to_sectionR,
                  unit(Section_Details_Frame, ftm, 2, QStringLiteral("ftm"), ft));
    stationGrid->addWidget(makeLabel(Section_Details_Frame, QStringLiteral("SECTION LENGTH")), 3, 0);
    stationGrid->addWidget(section_length, 3, 1, 1, 3);
    stationGrid->addWidget(unit(Section_Details_Frame, ftm, 0, QStringLiteral("ftm"), ft), 3, 4);

    // Shape options
    frmsectionshape = makeFrame(Section_Details_Frame, QStringLiteral("Section Shape"), QStringLiteral("frmsectionshape"));
    OptionR = new OptionButton(QStringLiteral("Rectangular"), frmsectionshape, QStringLiteral("OptionR"));
    OptionT = new OptionButton(QStringLiteral("Triangular"), frmsectionshape, QStringLiteral("OptionT"));
    OptionTR = new OptionButton(QStringLiteral("Trapezoidal"), frmsectionshape, QStringLiteral("OptionTR"));
    OptionIRR = new OptionButton(QStringLiteral("Irregular"), frmsectionshape, QStringLiteral("OptionIRR"));
    OptionR->setChecked(true); // its handler is connected later
    auto* shapeLayout = new QVBoxLayout(frmsectionshape);
    for (OptionButton* o : {OptionR, OptionT, OptionTR, OptionIRR})
        shapeLayout->addWidget(o);
    SSoptionval = makeBox(Section_Details_Frame, QStringLiteral("SSoptionval"), 0, QStringLiteral("REC"));

    // Regular geometry
    FrameTR = makeFrame(Section_Details_Frame, QStringLiteral("Trapezoidal Section"), QStringLiteral("FrameTR"));
    BW_RTTR = makeBox(FrameTR, QStringLiteral("BW_RTTR"), 10);
    ssL_RTTR = makeBox(FrameTR, QStringLiteral("ssL_RTTR"), 10);
    ssR_RTTR = makeBox(FrameTR, QStringLiteral("ssR_RTTR"), 10);
    El_In_RTTR = makeBox(FrameTR, QStringLiteral("El_In_RTTR"), 10);
    El_Out_RTTR = makeBox(FrameTR, QStringLiteral("El_Out_RTTR"), 10);
    Slope_RTTR = makeBox(FrameTR, QStringLiteral("Slope_RTTR"), 10);
    Slope_RTTR->setEnabled(false);
    makeBold(Slope_RTTR);
    Height_RTTR = makeBox(FrameTR, QStringLiteral("Height_RTTR"), 10);
    Freeboard_RTTR = makeBox(FrameTR, QStringLiteral("Freeboard_RTTR"), 10);
    auto* trGrid = new QGridLayout(FrameTR);
    const struct {
        const char* caption;
        TextBox* box;
        int ftmIndex; // -1: another unit
        const char* otherUnit;
    } trRows[] = {{"Bottom Width", BW_RTTR, 5, nullptr},         {"Side Slope Left", ssL_RTTR, -1, "H:1V"},
                  {"Side Slope Right", ssR_RTTR, -1, "H:1V"},    {"Bed Elevation U/S", El_In_RTTR, 6, nullptr},
                  {"Bed Elevation D/S", El_Out_RTTR, 7, nullptr}, {"Section Bed Slope", Slope_RTTR, -2, nullptr},
                  {"Section Depth", Height_RTTR, 8, nullptr},    {"Freeboard", Freeboard_RTTR, 9, nullptr}};
    int r = 0;
    for (const auto& row : trRows) {
        trGrid->addWidget(makeLabel(FrameTR, QString::fromLatin1(row.caption)), r, 0);
        trGrid->addWidget(row.box, r, 1);
        if (row.ftmIndex >= 0)
            trGrid->addWidget(unit(FrameTR, ftm, row.ftmIndex, QStringLiteral("ftm"), ft), r, 2);
        else if (row.ftmIndex == -2)
            trGrid->addWidget(unit(FrameTR, ftpftmpm, 0, QStringLiteral("ftpftmpm"), QStringLiteral("ft/ft")), r, 2);
        else
            trGrid->addWidget(makeLabel(FrameTR, QString::fromLatin1(row.otherUnit)), r, 2);
        ++r;
    }

    // Irregular ground points
    FrameIRR = makeFrame(Section_Details_Frame, QStringLiteral("Irregular Shape"), QStringLiteral("FrameIRR"));
    auto* irrGrid = new QGridLayout(FrameIRR);
    auto* distCaption = new QHBoxLayout;
    distCaption->addWidget(makeLabel(FrameIRR, QStringLiteral("X (from Left Bank)")));
    distCaption->addWidget(unit(FrameIRR, ftm, 10, QStringLiteral("ftm"), ft));
    auto* elevCaption = new QHBoxLayout;
    elevCaption->addWidget(makeLabel(FrameIRR, QStringLiteral("Elevation")));
    elevCaption->addWidget(unit(FrameIRR, ftm, 11, QStringLiteral("ftm"), ft));
    irrGrid->addLayout(distCaption, 0, 0);
    irrGrid->addLayout(elevCaption, 0, 1);
    for (int i = 0; i < 8; ++i) {
        GRDist[static_cast<size_t>(i)] = makeBox(FrameIRR, QStringLiteral("GRDist(%1)").arg(i), 7);
        GRElev[static_cast<size_t>(i)] = makeBox(FrameIRR, QStringLiteral("GRElev(%1)").arg(i), i == 0 ? 7 : 10);
        irrGrid->addWidget(GRDist[static_cast<size_t>(i)], i + 1, 0);
        irrGrid->addWidget(GRElev[static_cast<size_t>(i)], i + 1, 1);
    }
    Slope_Irr = makeBox(FrameIRR, QStringLiteral("Slope_Irr"), 10);
    height_IRR = makeBox(FrameIRR, QStringLiteral("height_IRR"), 10);
    freeboard_IRR = makeBox(FrameIRR, QStringLiteral("freeboard_IRR"), 10);
    irrGrid->addWidget(makeLabel(FrameIRR, QStringLiteral("Section Bed Slope")), 9, 0);
    irrGrid->addWidget(Slope_Irr, 9, 1);
    irrGrid->addWidget(unit(FrameIRR, ftpftmpm, 1, QStringLiteral("ftpftmpm"), QStringLiteral("ft/ft")), 9, 2);
    irrGrid->addWidget(makeLabel(FrameIRR, QStringLiteral("Section Depth")), 10, 0);
    irrGrid->addWidget(height_IRR, 10, 1);
    irrGrid->addWidget(unit(FrameIRR, ftm, 12, QStringLiteral("ftm"), ft), 10, 2);
    irrGrid->addWidget(makeLabel(FrameIRR, QStringLiteral("Freeboard")), 11, 0);
    irrGrid->addWidget(freeboard_IRR, 11, 1);
    irrGrid->addWidget(unit(FrameIRR, ftm, 13, QStringLiteral("ftm"), ft), 11, 2);
    cmdClear_IRR_Sectiondata =
        new QPushButton(QStringLiteral("Clear Irregular Section Data"), FrameIRR);
    cmdClear_IRR_Sectiondata->setObjectName(QStringLiteral("cmdClear_IRR_Sectiondata"));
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
    Flow_Data_Frame = makeFrame(page1, QStringLiteral("Flow Data"), QStringLiteral("Flow_Data_Frame"));
    option_input_discharge =
        new OptionButton(QStringLiteral("Input Peak Discharge "), Flow_Data_Frame, QStringLiteral("option_input_discharge"));
    option_dischargeRM = new OptionButton(QStringLiteral("Compute Discharge Using Rational Method"), Flow_Data_Frame,
                                          QStringLiteral("option_dischargeRM"));
    dischargeval = makeBox(Flow_Data_Frame, QStringLiteral("dischargeval"), 0, QStringLiteral("INP"));

    frmRM = makeFrame(Flow_Data_Frame, QStringLiteral("Compute Discharge Using Rational Method"), QStringLiteral("frmRM"));
    frmfrreq = makeFrame(frmRM, QStringLiteral("Rainfall Intensity"), QStringLiteral("frmfrreq"));
    Option_Compute_I =
        new OptionButton(QStringLiteral("Compute Rainfall Intensity"), frmfrreq, QStringLiteral("Option_Compute_I"));
    Option_Input_I =
        new OptionButton(QStringLiteral("Input Rainfall Intensity"), frmfrreq, QStringLiteral("Option_Input_I"));
    Intensityval = makeBox(frmfrreq, QStringLiteral("Intensityval"), 0, QStringLiteral("INP"));

    frmTc = makeFrame(frmfrreq, QStringLiteral("Tc"), QStringLiteral("frmTc"));
    Tc = makeBox(frmTc, QStringLiteral("Tc"), 10);
    cmdTc = new QPushButton(QStringLiteral("COMPUTE Tc"), frmTc);
    cmdTc->setObjectName(QStringLiteral("cmdTc"));
    Check_ComputeTc = new QCheckBox(frmTc);
    Check_ComputeTc->setObjectName(QStringLiteral("Check_ComputeTc"));
    Check_ComputeTc->hide();
    auto* tcLayout = new QHBoxLayout(frmTc);
    tcLayout->addWidget(Tc);
    tcLayout->addWidget(makeLabel(frmTc, QStringLiteral("min")));
    tcLayout->addWidget(cmdTc);

    frmfreq = makeFrame(frmfrreq, QStringLiteral("Storm Frequency"), QStringLiteral("frmfreq"));
    I2 = makeBox(frmfreq, QStringLiteral("I2"), 10);
    I10 = makeBox(frmfreq, QStringLiteral("I10"), 10);
    I50 = makeBox(frmfreq, QStringLiteral("I50"), 10);
    I100 = makeBox(frmfreq, QStringLiteral("I100"), 10);
    auto* freqGrid = new QGridLayout(frmfreq);
    const char* periods[] = {"2-Yr", "10-Yr", "50-Yr", "100-Yr"};
    TextBox* intensities[] = {I2, I10, I50, I100};
    for (int i = 0; i < 4; ++i) {
        freqGrid->addWidget(makeLabel(frmfreq, QString::fromLatin1(periods[i])), 0, i);
        freqGrid->addWidget(intensities[i], 1, i);
    }
    inphmmph = makeLabel(frmfreq, QStringLiteral("in/hr"), QStringLiteral("inphmmph"));
    freqGrid->addWidget(inphmmph, 1, 4);

    txtCf2 = makeBox(frmfrreq, QStringLiteral("txtCf2"), 0, QStringLiteral("1.0"));
    txtCf10 = makeBox(frmfrreq, QStringLiteral("txtCf10"), 0, QStringLiteral("1.0"));
    txtCf50 = makeBox(frmfrreq, QStringLiteral("txtCf50"), 0, QStringLiteral("1.2"));
    txtCf100 = makeBox(frmfrreq, QStringLiteral("txtCf100"), 0, QStringLiteral("1.25"));
    auto* cfLayout = new QHBoxLayout;
    for (TextBox* cf : {txtCf2, txtCf10, txtCf50, txtCf100}) {
        cf->setEnabled(false);
        cfLayout->addWidget(cf);
    }
    Cmddischarge = new QPushButton(QStringLiteral("COMPUTE DISCHARGE"), frmfrreq);
    Cmddischarge->setObjectName(QStringLiteral("Cmddischarge"));
    auto* freqFrameLayout = new QGridLayout(frmfrreq);
    freqFrameLayout->addWidget(Option_Compute_I, 0, 0);
    freqFrameLayout->addWidget(Option_Input_I, 0, 1);
    freqFrameLayout->addWidget(frmTc, 1, 0, 1, 2);
    freqFrameLayout->addWidget(frmfreq, 2, 0, 1, 2);
    freqFrameLayout->addWidget(makeLabel(frmfrreq, QStringLiteral("Absorption Coefficient (Cf)")), 3, 0, 1, 2);
    freqFrameLayout->addLayout(cfLayout, 4, 0, 1, 2);
    freqFrameLayout->addWidget(Cmddischarge, 5, 0, 1, 2);

    frmarea = makeFrame(frmRM, QStringLiteral("Area"), QStringLiteral("frmarea"));
    OptionAreaMethod = new OptionButton(QStringLiteral("Area Method"), frmarea, QStringLiteral("OptionAreaMethod"));
    optionStripMethod =
        new OptionButton(QStringLiteral("Width Of Strip Method"), frmarea, QStringLiteral("optionStripMethod"));
    OptionAreaMethod->setChecked(true); // its handler is connected later
    areaval = makeBox(frmarea, QStringLiteral("areaval"), 0, QStringLiteral("AREAMETHOD"));
    cmdinputArea = new QPushButton(QStringLiteral("COMPUTE"), frmarea);
    cmdinputArea->setObjectName(QStringLiteral("cmdinputArea"));
    section_area = makeBox(frmarea, QStringLiteral("section_area"), 10, QStringLiteral("0.0"));
    section_CA = makeBox(frmarea, QStringLiteral("section_CA"), 10, QStringLiteral("0.0"));
    accumulated_area = makeBox(frmarea, QStringLiteral("accumulated_area"), 10, QStringLiteral("0.0"));
    accumulated_CA = makeBox(frmarea, QStringLiteral("accumulated_CA"), 10, QStringLiteral("0.0"));
    for (TextBox* box : {section_area, section_CA, accumulated_area, accumulated_CA}) {
        box->setEnabled(false);
        makeBold(box);
    }
    auto* areaGrid = new QGridLayout(frmarea);
    areaGrid->addWidget(OptionAreaMethod, 0, 0);
    areaGrid->addWidget(optionStripMethod, 0, 1);
    areaGrid->addWidget(cmdinputArea, 0, 2);
    areaGrid->addWidget(makeLabel(frmarea, QStringLiteral("SECTION AREA")), 1, 0);
    areaGrid->addWidget(section_area, 1, 1);
    areaGrid->addWidget(unit(frmarea, acha, 0, QStringLiteral("acha"), QStringLiteral("AC")), 1, 2);
    areaGrid->addWidget(makeLabel(frmarea, QStringLiteral("SECTION C*A")), 2, 0);
    areaGrid->addWidget(section_CA, 2, 1);
    areaGrid->addWidget(makeLabel(frmarea, QStringLiteral("TOTAL AREA")), 3, 0);
    areaGrid->addWidget(accumulated_area, 3, 1);
    areaGrid->addWidget(unit(frmarea, acha, 1, QStringLiteral("acha"), QStringLiteral("AC")), 3, 2);
    areaGrid->addWidget(makeLabel(frmarea, QStringLiteral("TOTAL C*A")), 4, 0);
    areaGrid->addWidget(accumulated_CA, 4, 1);

    auto* rmLayout = new QHBoxLayout(frmRM);
    rmLayout->addWidget(frmfrreq);
    rmLayout->addWidget(frmarea);

    frmDischarge = makeFrame(Flow_Data_Frame, QStringLiteral("Discharge"), QStringLiteral("frmDischarge"));
    auto* qGrid = new QGridLayout(frmDischarge);
    qGrid->addWidget(makeLabel(frmDischarge, QStringLiteral("Discharge From Prev.Section")), 0, 1);
    qGrid->addWidget(makeLabel(frmDischarge, QStringLiteral("Discharge @ Section")), 0, 2);
    qGrid->addWidget(makeLabel(frmDischarge, QStringLiteral("Discharge @ End Of Section")), 0, 3);
    const char* storms[] = {"2 - Year", "10 - Year", "50 - Year", "100 - Year"};
    std::array<TextBox*, 2>* own[] = {&SecQ2, &SecQ10, &SecQ50, &SecQ100};
    const char* ownNames[] = {"SecQ2", "SecQ10", "SecQ50", "SecQ100"};
    TextBox** acc[] = {&AccQ2, &AccQ10, &AccQ50, &AccQ100};
    const char* accNames[] = {"AccQ2", "AccQ10", "AccQ50", "AccQ100"};
    for (int s = 0; s < 4; ++s) {
        const QString base = QString::fromLatin1(ownNames[s]);
        // The 2- and 10-year own boxes take 10 characters; the others have no limit.
        (*own[s])[0] = makeBox(frmDischarge, base + QStringLiteral("(0)"), 0, QStringLiteral("0.0"));
        (*own[s])[1] = makeBox(frmDischarge, base + QStringLiteral("(1)"), s < 2 ? 10 : 0, QStringLiteral("0.0"));
        *acc[s] = makeBox(frmDischarge, QString::fromLatin1(accNames[s]), 10, QStringLiteral("0.0"));
        displayOnly((*own[s])[0]);
        displayOnly(*acc[s]);
        qGrid->addWidget(makeLabel(frmDischarge, QString::fromLatin1(storms[s])), s + 1, 0);
        qGrid->addWidget((*own[s])[0], s + 1, 1);
        qGrid->addWidget((*own[s])[1], s + 1, 2);
        qGrid->addWidget(*acc[s], s + 1, 3);
    }
    for (int i = 0; i < 3; ++i)
        qGrid->addWidget(unit(frmDischarge, cfscms, i, QStringLiteral("cfscms"), QStringLiteral("cfs")), 5, i + 1);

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
    Frame2 = makeFrame(this, QString(), QStringLiteral("Frame2"));
    TcStr1 = makeBox(Frame2, QStringLiteral("TcStr1"));
    Tcoptionstr = makeBox(Frame2, QStringLiteral("Tcoptionstr"));
    areabufstr1 = makeBox(Frame2, QStringLiteral("areabufstr1"));
    areabufstr2 = makeBox(Frame2, QStringLiteral("areabufstr2"));
    areabufstr3 = makeBox(Frame2, QStringLiteral("areabufstr3"));
    cbufstr1 = makeBox(Frame2, QStringLiteral("cbufstr1"));
    grdistbufstr = makeBox(Frame2, QStringLiteral("grdistbufstr"));
    grelevbufstr = makeBox(Frame2, QStringLiteral("grelevbufstr"));
    from_section = makeBox(Frame2, QStringLiteral("from_section"), 15);
    to_section = makeBox(Frame2, QStringLiteral("to_section"), 15);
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
