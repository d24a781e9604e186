// The widgets of the lining window, in their tab order, and the table of its
// bound boxes.

#include "lining/drop_down_combo.h"
#include "lining/frmLining.h"
#include "lining/lining_units.h"
#include "platform/text_box.h"
#include "platform/window_kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using kit::addRow;
using kit::indexed;
using lining::LiningBoxes;

namespace {

// Makes a label with no object name, for captions that nothing here refers to again. A caption
// that is rewritten or hidden later, such as lblbedmaterial or lblSRSlope, is made through
// kit::label with a name and kept in a member.
QLabel* caption(QWidget* parent, const char* text)
{
    return kit::label(parent, QString::fromUtf8(text));
}

// Value boxes keep room for their longest text when a wide panel shares the
// window: a verdict or a depth cut to its last letters misleads.
void keepRoomFor(std::initializer_list<QLineEdit*> boxes, const QString& sample)
{
    // The sample is measured in the box's own current font, with 16 pixels added for the edges: a
    // sample 70 pixels wide gives a minimum of 86. It is measured once, so a font change must come
    // before this call. The layout may still make the box wider.
    for (QLineEdit* b : boxes)
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(sample) + 16);
}

} // namespace

// The menus hang on menuBar(), which buildWindow hands to the window's layout. An ampersand marks
// the letter that picks the entry from the keyboard, x in "E&xit".
void frmLining::buildMenus()
{
    using kit::menuItem;
    QMenu* file = kit::menu(menuBar(), QStringLiteral("&File"), QStringLiteral("mnuFile"));
    mnuSave = menuItem(file, QStringLiteral("&Save"), QStringLiteral("mnuSave"), Qt::CTRL | Qt::Key_S, this,
                       &frmLining::mnuSave_Click);
    file->addSeparator();
    mnuExit = menuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), {}, this, &frmLining::mnuExit_Click);

    QMenu* help = kit::menu(menuBar(), QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    mnuHelpContents = menuItem(help, QStringLiteral("&Help"), QStringLiteral("mnuHelpContents"), Qt::Key_F1);
    help->addSeparator();
    mnuAbout = menuItem(help, QStringLiteral("&About TavrinQuelm"), QStringLiteral("mnuAbout"));
}

// Builds each group the same way: the frame, its widgets as children, then a grid that places
// them. Qt's focus chain follows the order of creation and not the place in the grid, so moving a
// creation line changes the Tab order even where the window looks the same. The members set here
// are what bindFieldTable and the connect methods use, so those need this method to have run.
void frmLining::buildWindow()
{
    setWindowTitle(QStringLiteral("Lining Design"));

    // Creates the unit label, keeps it in ftm at the given index and returns it, so the call can
    // stand inside an addRow list. Each index must be used once: a repeated one would overwrite
    // the pointer to the earlier label. The results take 0 to 4 and the stone panel 5 to 7.
    auto length = [this](QWidget* parent, int i) {
        return ftm[static_cast<size_t>(i)] = kit::unitLabel(parent, indexed(QStringLiteral("ftm"), i), lining::kLength);
    };
    // Index 5 is the stone density, a unit weight (pcf or N/m3); the other indexes are shear
    // stresses (psf or Pa). The indexes do not follow the rows: bend shear is 3 and permissible
    // shear is 2, though bend shear stands a row higher. PrintLiningReport copies these captions
    // by index, so renumbering them changes what is printed beside each value.
    auto shear = [this](QWidget* parent, int i) {
        return psfPa[static_cast<size_t>(i)] = kit::unitLabel(parent, indexed(QStringLiteral("psfPa"), i),
                                                              i == 5 ? lining::kUnitWeight : lining::kShear);
    };
    // Index 0 is the channel velocity, whose caption the printed report also takes; index 1 is the
    // shear velocity of the stone panel.
    auto velocity = [this](QWidget* parent, int i) {
        return fpsmps[static_cast<size_t>(i)] =
                   kit::unitLabel(parent, indexed(QStringLiteral("fpsmps"), i), lining::kVelocity);
    };

    // --- design storm and material ------------------------------------------------
    auto* design = kit::frame(this, QStringLiteral("Design Data"), QStringLiteral("fraDesign"));
    LDitch_Number = kit::box(design, QStringLiteral("LDitch_Number"));
    LSection_Number = kit::box(design, QStringLiteral("LSection_Number"));
    // These two boxes are bound to DITCH_NUMBER and SECTION_NUMBER but have no place in the grid.
    // Left visible, they would be drawn in the frame's top left corner over the other widgets.
    LDitch_Number->hide();
    LSection_Number->hide();
    txtFrequency = kit::comboBox(design, QStringLiteral("txtFrequency"));
    // Only a storm whose discharge the section gives can be chosen.
    txtFrequency->setEditable(false);
    txtFrequency->addItems({QStringLiteral("2-Year"), QStringLiteral("10-Year"), QStringLiteral("50-Year"),
                            QStringLiteral("100-Year")});
    // Adding items to an empty combo box makes the first one current, so without this line
    // "2-Year" would look chosen before anyone had picked a storm. It has to come after addItems.
    txtFrequency->setCurrentIndex(-1);
    txtQDesign = kit::displayBox(design, QStringLiteral("txtQDesign"));
    cfscms = kit::unitLabel(design, QStringLiteral("cfscms"), lining::kDischarge);
    // Starts without entries; FillMaterialTypeList fills it, because the materials offered depend
    // on the shape of the section.
    Mat_type = kit::comboBox(design, QStringLiteral("Mat_type"));
    lblbedmaterial = kit::label(design, QStringLiteral("Bed Material"), QStringLiteral("lblbedmaterial"));
    // Its list depends on the chosen material, so it is refilled through the dropDown hook that
    // connectPanelHandlers sets, and also after a material is picked.
    lining_type = new lining::DropDownCombo(design, QStringLiteral("lining_type"));
    auto* designGrid = new QGridLayout(design);
    addRow(designGrid, 0, {caption(design, "Storm Frequency"), txtFrequency});
    addRow(designGrid, 1, {caption(design, "Design Discharge"), txtQDesign, cfscms});
    addRow(designGrid, 2, {caption(design, "Lining Selected"), Mat_type});
    addRow(designGrid, 3, {lblbedmaterial, lining_type});
    // Spare width goes to the column of the input boxes, which keeps the captions and the unit
    // label at their natural width.
    designGrid->setColumnStretch(1, 1);

    // --- results ------------------------------------------------------------------------
    frmriprap = kit::frame(this, QStringLiteral("Tractive Force Method ( HEC-15)"), QStringLiteral("frmriprap"));
    // The boxes are created down the left half of the grid and then down the right half, while the
    // rows below place them in pairs across. The focus chain therefore runs by column.
    TWchannel = kit::displayBox(frmriprap, QStringLiteral("TWchannel"));
    nch = kit::displayBox(frmriprap, QStringLiteral("nch"));
    sftw = kit::displayBox(frmriprap, QStringLiteral("sftw"));
    DesignSS = kit::displayBox(frmriprap, QStringLiteral("DesignSS"));
    txtPermSSL = kit::displayBox(frmriprap, QStringLiteral("txtPermSSL"));
    txtLining = kit::displayBox(frmriprap, QStringLiteral("txtLining"));
    // Set before keepRoomFor measures the box, so the wider bold letters are counted in its
    // minimum width.
    kit::makeBold(txtLining);
    txttopwidth = kit::displayBox(frmriprap, QStringLiteral("txttopwidth"));
    txtVelocity = kit::displayBox(frmriprap, QStringLiteral("txtVelocity"));
    // The bend radius is typed by the user although it stands among the results;
    // connectInputHandlers gives it a key filter and turns an empty text into "0.0" on leaving.
    C_Curvature = kit::box(frmriprap, QStringLiteral("C_Curvature"));
    txtBendSS = kit::displayBox(frmriprap, QStringLiteral("txtBendSS"));
    txtLengthP = kit::displayBox(frmriprap, QStringLiteral("txtLengthP"));
    txtSE = kit::displayBox(frmriprap, QStringLiteral("txtSE"));
    auto* results = new QGridLayout(frmriprap);
    addRow(results, 0, {caption(frmriprap, "Channel Flow Depth"), TWchannel, length(frmriprap, 0),
                        caption(frmriprap, "Channel Top Width"), txttopwidth, length(frmriprap, 1)});
    // The nullptr holds the place of a unit label, since n has no unit. It keeps "Velocity" the
    // fourth entry, in line with the fourth entry of the rows that do have a unit there.
    addRow(results, 1, {caption(frmriprap, "Channel roughness coeff. n"), nch, nullptr, caption(frmriprap, "Velocity"),
                        txtVelocity, velocity(frmriprap, 0)});
    addRow(results, 2, {caption(frmriprap, "Actual Shear Stress for QDesign"), sftw, shear(frmriprap, 0),
                        caption(frmriprap, "Channel Curvature"), C_Curvature, length(frmriprap, 2)});
    addRow(results, 3, {caption(frmriprap, "Effective Shear Stress"), DesignSS, shear(frmriprap, 1),
                        caption(frmriprap, "Bend Shear Stress"), txtBendSS, shear(frmriprap, 3)});
    addRow(results, 4, {caption(frmriprap, "Permissible Shear Stress"), txtPermSSL, shear(frmriprap, 2),
                        caption(frmriprap, "Length of Protection"), txtLengthP, length(frmriprap, 3)});
    addRow(results, 5, {caption(frmriprap, "Section Stability"), txtLining, nullptr,
                        caption(frmriprap, "Addl. Freeboard Reqd."), txtSE, length(frmriprap, 4)});
    // One sample serves the whole frame, so the numeric boxes get the same minimum as the box that
    // shows the verdict.
    keepRoomFor({TWchannel, nch, sftw, DesignSS, txtPermSSL, txtLining, txttopwidth, txtVelocity, C_Curvature,
                 txtBendSS, txtLengthP, txtSE},
                QStringLiteral("UNSTABLE"));

    // --- vegetative lining -------------------------------------------------------------
    frmvegetative = kit::frame(this, QStringLiteral("Vegetative Lining"), QStringLiteral("frmvegetative"));
    // The entries of cover, growth form and density are fixed lists, filled once by
    // connectGrassHandlers.
    txtCover = kit::comboBox(frmvegetative, QStringLiteral("txtCover"));
    // The conditions depend on the cover, so this list is refilled from the text of txtCover each
    // time it drops down.
    txtCondition = new lining::DropDownCombo(frmvegetative, QStringLiteral("txtCondition"));
    txtRetardance = kit::displayBox(frmvegetative, QStringLiteral("txtRetardance"));
    txtCn = kit::box(frmvegetative, QStringLiteral("txtCn"));
    txt_n = kit::box(frmvegetative, QStringLiteral("txt_n"));
    txtgrowthform = kit::comboBox(frmvegetative, QStringLiteral("txtgrowthform"));
    txtdensity = kit::comboBox(frmvegetative, QStringLiteral("txtdensity"));
    txtCoefCf = kit::displayBox(frmvegetative, QStringLiteral("txtCoefCf"));
    txtns = kit::displayBox(frmvegetative, QStringLiteral("txtns"));
    auto* grass = new QGridLayout(frmvegetative);
    addRow(grass, 0, {caption(frmvegetative, "Cover"), txtCover});
    addRow(grass, 1, {caption(frmvegetative, "Condition"), txtCondition});
    addRow(grass, 2, {caption(frmvegetative, "Retardance Class"), txtRetardance});
    addRow(grass, 3, {caption(frmvegetative, "Grass Roughness Coefficient, Cn"), txtCn});
    addRow(grass, 4, {caption(frmvegetative, "Manning's roughness coeff. n"), txt_n});
    addRow(grass, 5, {caption(frmvegetative, "Growth Form"), txtgrowthform});
    addRow(grass, 6, {caption(frmvegetative, "Density"), txtdensity});
    addRow(grass, 7, {caption(frmvegetative, "Grass Cover Factor, Cf"), txtCoefCf});
    addRow(grass, 8, {caption(frmvegetative, "Soil grain roughness, ns"), txtns});
    grass->setColumnStretch(1, 1);

    // --- underlying soil ----------------------------------------------------------------
    FrameSoil = kit::frame(this, QStringLiteral("Underlying Soil"), QStringLiteral("FrameSoil"));
    txtsoiltype = kit::box(FrameSoil, QStringLiteral("txtsoiltype"));
    // A long soil description the program writes shows its beginning, as a
    // reader starts it; the user's own typing keeps its cursor.
    connect(txtsoiltype, &QLineEdit::textChanged, txtsoiltype, [this] {
        // A line edit scrolls to its cursor, and setText leaves the cursor at the end. Moving the
        // cursor does not change the text, so this handler does not call itself again.
        if (!txtsoiltype->hasFocus())
            txtsoiltype->setCursorPosition(0);
    });
    keepRoomFor({txtsoiltype}, QStringLiteral("GC Clayey gravels, gravel-sand-clay mix"));
    // Opens the soil-type picker; the click is connected in connectSoilHandlers.
    soil_help = kit::button(FrameSoil, QStringLiteral("..."), QStringLiteral("soil_help"));
    soil_help->setToolTip(QStringLiteral("SOIL TYPES"));
    txtastm = kit::displayBox(FrameSoil, QStringLiteral("txtastm"));
    // Fragrain and FraPI are alternatives: showSoilFrame shows one and hides the other, according
    // to the soil class in txtastm.
    Fragrain = kit::frame(FrameSoil, QString(), QStringLiteral("Fragrain"));
    txtd75 = kit::box(Fragrain, QStringLiteral("txtd75"));
    inmm = kit::unitLabel(Fragrain, QStringLiteral("inmm"), lining::kGrainSize);
    auto* grainGrid = new QGridLayout(Fragrain);
    addRow(grainGrid, 0, {caption(Fragrain, "Soil Size (D75)"), txtd75, inmm});
    FraPI = kit::frame(FrameSoil, QString(), QStringLiteral("FraPI"));
    txtPI = kit::box(FraPI, QStringLiteral("txtPI"));
    txtvoid = kit::box(FraPI, QStringLiteral("txtvoid"));
    auto* piGrid = new QGridLayout(FraPI);
    addRow(piGrid, 0, {caption(FraPI, "Plasticity Index"), txtPI});
    addRow(piGrid, 1, {caption(FraPI, "Void Ratio"), txtvoid});
    txtPermSS = kit::box(FrameSoil, QStringLiteral("txtPermSS"));
    keepRoomFor({txtastm, txtd75, txtPI, txtvoid, txtPermSS}, QStringLiteral("0000.000"));
    auto* soilGrid = new QGridLayout(FrameSoil);
    soilGrid->addWidget(caption(FrameSoil, "Soil Type"), 0, 0);
    // Spans columns 1 and 2. Since column 2 takes the spare width, the long description grows with
    // the window, while the short boxes in column 1 do not and the button stays beside it in
    // column 3.
    soilGrid->addWidget(txtsoiltype, 0, 1, 1, 2);
    soilGrid->addWidget(soil_help, 0, 3);
    addRow(soilGrid, 1, {caption(FrameSoil, "Soil Class"), txtastm});
    // Each of the two input frames has a row of its own across all four columns. A hidden widget
    // takes no room in a Qt layout, so the row of the frame not shown closes up.
    soilGrid->addWidget(Fragrain, 2, 0, 1, 4);
    soilGrid->addWidget(FraPI, 3, 0, 1, 4);
    addRow(soilGrid, 4, {caption(FrameSoil, "Permissible Soil Shear Stress"), txtPermSS, shear(FrameSoil, 4)});
    soilGrid->setColumnStretch(2, 1);

    // --- manufactured lining ---------------------------------------------------------------
    fraRECP = kit::frame(this, QStringLiteral("Manufactured RECP"), QStringLiteral("fraRECP"));
    txtProduct = kit::box(fraRECP, QStringLiteral("txtProduct"));
    txtShearL = kit::box(fraRECP, QStringLiteral("txtShearL"));
    const char* testNames[] = {"Lower", "Mid", "Upper"};
    // Shear and n are created in turn for each test, so Tab goes from the lower shear to the lower
    // n and then to the mid shear, matching the rows laid out below.
    for (int i = 0; i < 3; ++i) {
        testShear[static_cast<size_t>(i)] = kit::box(fraRECP, indexed(QStringLiteral("testShear"), i));
        testn[static_cast<size_t>(i)] = kit::box(fraRECP, indexed(QStringLiteral("testn"), i));
    }
    txtnRECP = kit::displayBox(fraRECP, QStringLiteral("txtnRECP"));
    txtPermSRECP = kit::displayBox(fraRECP, QStringLiteral("txtPermSRECP"));
    auto* recp = new QGridLayout(fraRECP);
    addRow(recp, 0, {caption(fraRECP, "Product Name"), txtProduct});
    addRow(recp, 1, {caption(fraRECP, "Shear at 0.5\" Soil Loss"), txtShearL, shear(fraRECP, 6)});
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(testNames[i]);
        // The three tests fill rows 2 to 4 (i = 0 gives row 2, i = 2 gives row 4). The rows after
        // them are fixed at 5 and 6, so another test would need those moved down.
        addRow(recp, 2 + i, {kit::label(fraRECP, QStringLiteral("Shear ") + name), testShear[static_cast<size_t>(i)],
                             nullptr, kit::label(fraRECP, QStringLiteral("n ") + name), testn[static_cast<size_t>(i)]});
    }
    addRow(recp, 5, {caption(fraRECP, "Mannings n for RECP"), txtnRECP});
    addRow(recp, 6, {caption(fraRECP, "Perm. Shear Stress on RECP lining"), txtPermSRECP, shear(fraRECP, 7)});
    keepRoomFor({txtProduct, txtShearL, testShear[0], testShear[1], testShear[2], testn[0], testn[1], testn[2],
                 txtnRECP, txtPermSRECP},
                QStringLiteral("0000.000"));

    // --- rock riprap and gabion ---------------------------------------------------------------
    FraRiprap = kit::frame(this, QStringLiteral("Stone Riprap"), QStringLiteral("FraRiprap"));
    stonedensity = kit::box(FraRiprap, QStringLiteral("stonedensity"));
    txtavgsideslope = kit::box(FraRiprap, QStringLiteral("txtavgsideslope"));
    // This caption is also a row of boxRows_, so it has a LiningBoxes member like the value boxes.
    lblD50 = kit::label(FraRiprap, QStringLiteral("D50 Size Provided (QVHWD Cl. I)"), QStringLiteral("lblD50"));
    D50Provided = kit::box(FraRiprap, QStringLiteral("D50Provided"));
    // Only a starting text: applyPanels replaces it, and the title of the frame, whenever the
    // stone panel is shown.
    lblSRSlope = kit::label(FraRiprap, QStringLiteral("Reqd. D50 Slope"), QStringLiteral("lblSRSlope"));
    txtd50S = kit::box(FraRiprap, QStringLiteral("txtd50S"));
    lblD50bed = kit::label(FraRiprap, QStringLiteral("Reqd. D50 Bed"), QStringLiteral("lblD50bed"));
    // Made as an ordinary box, but applyPanels disables it whenever it shows the stone panel.
    txtd50 = kit::box(FraRiprap, QStringLiteral("txtd50"));
    SafetyF = kit::displayBox(FraRiprap, QStringLiteral("SafetyF"));
    Shields = kit::displayBox(FraRiprap, QStringLiteral("Shields"));
    Reynolds = kit::displayBox(FraRiprap, QStringLiteral("Reynolds"));
    shearvelocity = kit::displayBox(FraRiprap, QStringLiteral("shearvelocity"));
    auto* stone = new QGridLayout(FraRiprap);
    addRow(stone, 0, {caption(FraRiprap, "Stone Density"), stonedensity, shear(FraRiprap, 5)});
    addRow(stone, 1, {caption(FraRiprap, "Avg. Side Slope"), txtavgsideslope});
    addRow(stone, 2, {lblD50, D50Provided, length(FraRiprap, 5)});
    addRow(stone, 3, {lblSRSlope, txtd50S, length(FraRiprap, 6)});
    // The unit label is kept twice, as ftm[7] with the other length captions and as lblD50bedUnit,
    // because applyPanels shows or hides it together with the caption and box of the bed size.
    addRow(stone, 4, {lblD50bed, txtd50, lblD50bedUnit = length(FraRiprap, 7)});
    addRow(stone, 5, {caption(FraRiprap, "Safety Factor"), SafetyF});
    addRow(stone, 6, {caption(FraRiprap, "Shields Factor"), Shields});
    addRow(stone, 7, {caption(FraRiprap, "Reynolds Number"), Reynolds});
    addRow(stone, 8, {caption(FraRiprap, "Shear velocity"), shearvelocity, velocity(FraRiprap, 1)});
    keepRoomFor({stonedensity, txtavgsideslope, D50Provided, txtd50S, txtd50, SafetyF, Shields, Reynolds,
                 shearvelocity},
                QStringLiteral("0000000"));

    // --- commands ----------------------------------------------------------------------------
    cmdANALYZE = kit::button(this, QStringLiteral("Analyze Lining"), QStringLiteral("cmdANALYZE"));
    // This button and Section Summary are switched together by enableResultButtons after each
    // analysis.
    cmdprintlining = kit::button(this, QStringLiteral("Print Lining Report"), QStringLiteral("cmdprintlining"));
    cmdSectionSummary = kit::button(this, QStringLiteral("Section Summary"), QStringLiteral("cmdSectionSummary"));
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdANALYZE);
    commands->addWidget(cmdprintlining);
    commands->addWidget(cmdSectionSummary);
    commands->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(design);
    left->addWidget(frmriprap);
    left->addLayout(commands);
    left->addStretch(1);
    // Only the panels of the chosen material show; they share the right column.
    auto* right = new QVBoxLayout;
    // Hidden panels take no room, so those shown move up to the top of the column. The soil frame
    // is added last and so stands beneath the lining panel it is shown with; the stretch after it
    // takes up the height left over.
    right->addWidget(frmvegetative);
    right->addWidget(fraRECP);
    right->addWidget(FraRiprap);
    right->addWidget(FrameSoil);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    // The columns share the width 3 to 2, as far as their minimum widths allow: 1000 pixels would
    // give about 600 to the data and results and 400 to the panels.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    // A menu bar set on the layout lies along the top edge, outside the margins that the two
    // columns keep.
    layout->setMenuBar(menuBar());
    layout->addLayout(columns);

    // Stands last, when all the buttons of the window have been made.
    noDefaultButtons();
}

// Ties each widget to its database field name and its LiningBoxes member. The rows copy the widget
// pointers as they are now, so this must run after buildWindow. It is meant for one call: a second
// would replace boxRows_ but add the same fields to bound_ again.
void frmLining::bindFieldTable()
{
    using B = LiningBoxes;
    // A plain row is widget, field, member. For the test values the member is nullptr, and a
    // pointer to the array member and an index follow instead: testn[2] goes with TESTN2 and
    // element 2 of testn. Field names are not unique, as nch and txt_n both stand on N with a
    // member each, so a row cannot be found by its field name alone.
    boxRows_ = {
        {LDitch_Number, "DITCH_NUMBER", &B::LDitch_Number},
        {LSection_Number, "SECTION_NUMBER", &B::LSection_Number},
        {txtFrequency, "FREQUENCY", &B::txtFrequency},
        {txtQDesign, "QDESIGN", &B::txtQDesign},
        {Mat_type, "MAT_TYPE", &B::Mat_type},
        {lining_type, "LINING_TYPE", &B::lining_type},
        {TWchannel, "TWCHANNEL", &B::TWchannel},
        {nch, "N", &B::nch},
        {txt_n, "N", &B::txt_n},
        {sftw, "SFTW", &B::sftw},
        {DesignSS, "DESIGNSS", &B::DesignSS},
        {txtPermSSL, "PERMSSL", &B::txtPermSSL},
        {txtLining, "LINING", &B::txtLining},
        {txttopwidth, "TOPWIDTH", &B::txttopwidth},
        {txtVelocity, "VELOCITY", &B::txtVelocity},
        {C_Curvature, "C_CURVATURE", &B::C_Curvature},
        {txtBendSS, "BENDSS", &B::txtBendSS},
        {txtLengthP, "LENGTHP", &B::txtLengthP},
        {txtSE, "SE", &B::txtSE},
        {txtCover, "COVER", &B::txtCover},
        {txtCondition, "CONDITION", &B::txtCondition},
        {txtRetardance, "RETARDANCE", &B::txtRetardance},
        {txtCn, "CN", &B::txtCn},
        {txtgrowthform, "GROWTHFORM", &B::txtgrowthform},
        {txtdensity, "DENSITY", &B::txtdensity},
        {txtCoefCf, "COEFCF", &B::txtCoefCf},
        {txtns, "NS", &B::txtns},
        {txtsoiltype, "SOILTYPE", &B::txtsoiltype},
        {txtastm, "ASTM", &B::txtastm},
        {txtPI, "PLINDEX", &B::txtPI},
        {txtvoid, "VOID", &B::txtvoid},
        {txtd75, "D75", &B::txtd75},
        {txtPermSS, "PERMSS", &B::txtPermSS},
        {txtProduct, "PRODUCT", &B::txtProduct},
        {txtShearL, "SHEARL", &B::txtShearL},
        {testShear[0], "TESTSHEAR0", nullptr, &B::testShear, 0},
        {testShear[1], "TESTSHEAR1", nullptr, &B::testShear, 1},
        {testShear[2], "TESTSHEAR2", nullptr, &B::testShear, 2},
        {testn[0], "TESTN0", nullptr, &B::testn, 0},
        {testn[1], "TESTN1", nullptr, &B::testn, 1},
        {testn[2], "TESTN2", nullptr, &B::testn, 2},
        {txtnRECP, "NRECP", &B::txtnRECP},
        {txtPermSRECP, "PERMSRECP", &B::txtPermSRECP},
        {stonedensity, "STONEDENSITY", &B::stonedensity},
        {txtavgsideslope, "AVGSIDESLOPE", &B::txtavgsideslope},
        {D50Provided, "D50P", &B::D50Provided},
        {txtd50S, "D50S", &B::txtd50S},
        {txtd50, "D50", &B::txtd50},
        {SafetyF, "SAFETYF", &B::SafetyF},
        {Shields, "SHIELDS", &B::Shields},
        {Reynolds, "REYNOLDS", &B::Reynolds},
        {shearvelocity, "SHEARVELOCITY", &B::shearvelocity},
        // Not bound: the caption of the riprap class.
        {lblD50, nullptr, &B::lblD50},
    };
    // Only rows with a field name are bound. The lblD50 row has none: it stays in boxRows_, and
    // without the test it would be added to bound_ under an empty name.
    for (const BoxRow& row : boxRows_) {
        if (row.field)
            bound_.add(row.box, QString::fromLatin1(row.field));
    }
}
