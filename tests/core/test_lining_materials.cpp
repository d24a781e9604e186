// The materials a section is offered, their panels, and what picking a
// material, its defaults and the clears do to the lining boxes.

#include "core/lining/lining_materials.h"
#include "core/lining/lining_type_table.h"

#include <QTest>

#include <map>

using lining::LiningBoxes;
using lining::LiningContext;
using lining::LiningPanels;

namespace {

// A lining window after an analysis: every box holds a text of its own.
LiningBoxes analysedBoxes()
{
    // The grass, RECP, soil and stone density texts below differ from the defaults a pick writes,
    // for example product B against A and density 170 against 165. A default that was not written
    // therefore shows up in a comparison. Keep them apart when changing either side.
    LiningBoxes b;
    b.Mat_type = "Unvegetated";
    b.lining_type = "Shales and hardpans";
    b.TWchannel = "0.970";
    b.nch = "0.02";
    b.txt_n = "0.131";
    // The mean shear 0.376 and the design shear 0.605 differ on purpose of comparison: after a
    // clear, the text in DesignSS tells whether the mean shear was copied into it.
    b.sftw = "0.376";
    b.DesignSS = "0.605";
    b.txtPermSSL = "0.027";
    b.txtLining = "UNSTABLE";
    b.txttopwidth = "5.88";
    b.txtVelocity = "5.23";
    b.C_Curvature = "20.00";
    b.txtBendSS = "0.66";
    b.txtLengthP = "28.95";
    b.txtSE = "0.250";
    b.txtCover = "Bermudagrass";
    b.txtCondition = "Good stand";
    b.txtRetardance = "B";
    b.txtCn = "0.500";
    b.txtgrowthform = "Sod";
    b.txtdensity = "Good";
    b.txtCoefCf = "0.90";
    b.txtns = "0.000";
    b.txtsoiltype = "GW Well-graded gravels";
    b.txtastm = "GW";
    b.txtPI = "3";
    b.txtvoid = "0.7";
    b.txtd75 = "0.25";
    b.txtPermSS = "0.100";
    b.txtProduct = "B";
    b.txtShearL = "2.0";
    b.testShear = {"0.5", "1.5", "3.0"};
    b.testn = {"0.05", "0.04", "0.03"};
    b.txtnRECP = "0.036";
    b.txtPermSRECP = "2.100";
    b.stonedensity = "170";
    b.txtavgsideslope = "2.5";
    b.D50Provided = "0.80";
    b.txtd50S = "0.25";
    b.txtd50 = "0.20";
    b.SafetyF = "1.00";
    b.Shields = "0.05";
    b.Reynolds = "11345";
    b.shearvelocity = "0.69";
    b.lblD50 = "D50 Size Provided (QVHWD Cl. I)";
    return b;
}

// The side slopes are passed as text, so a test can hand over an empty one as a slope that is no
// number. Discharge, channel slope and depth search keep what LiningContext starts with; use this
// helper for picks, not for analyses.
LiningContext section(const QString& shape, const QString& left, const QString& right, bool metric = false)
{
    LiningContext ctx;
    // The unit system decides which defaults a later pick writes, such as stone density 25900 in
    // metric and 165 in feet.
    lining::setLiningUnits(ctx, metric);
    ctx.shapeCode = shape;
    ctx.leftSideSlope = left;
    ctx.rightSideSlope = right;
    return ctx;
}

// QStringList compares element by element, so the order of these names is part of what is
// expected, not just their presence.
const QStringList kAllMaterials{"Unvegetated", "Vegetative Lining", "Manufactured (RECP) Lining",
                                "Rock Riprap", "Gabion", "Rigid"};

} // namespace

// Each test builds its boxes anew from analysedBoxes or from a copy of them, and the class holds
// no fields, so the slots can run in any order or alone. Qt Test runs a slot whose name ends in
// _data first and then calls the slot of the same name once per row.
class TestLiningMaterials : public QObject {
    Q_OBJECT
private slots:
    void materials_by_shape_data();
    void materials_by_shape();
    void lining_type_lists();
    void panels_data();
    void panels();
    void opening_a_stored_row_clears_nothing();
    void picking_clears_results_and_other_inputs_data();
    void picking_clears_results_and_other_inputs();
    void picking_writes_the_defaults_of_the_material();
    void shear_defaults_by_unit_system_data();
    void shear_defaults_by_unit_system();
    void stored_riprap_row_names_its_class_data();
    void stored_riprap_row_names_its_class();
    void average_side_slope_data();
    void average_side_slope();
    void stone_density_default_follows_the_unit_system();
    void stored_riprap_then_gabion_then_riprap();
    void clear_lining_results();
    void input_clears_data();
    void input_clears();
};

// The shape code alone chooses the list; no material, unit system or side slope enters into it.
void TestLiningMaterials::materials_by_shape_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("rectangle: gabion and rigid only") << "REC" << QStringList{"Gabion", "Rigid"};
    QTest::newRow("trapezoid: all six") << "TRA" << kAllMaterials;
    QTest::newRow("triangle: all six") << "TRI" << kAllMaterials;
    QTest::newRow("irregular: all six") << "IRR" << kAllMaterials;
    // Lower case falls through to the full list, so a caller has to pass the code in upper case to
    // get the short list of a rectangle.
    QTest::newRow("code compared exactly: rec is no rectangle") << "rec" << kAllMaterials;
}

void TestLiningMaterials::materials_by_shape()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, offered);
    QCOMPARE(lining::materialTypeList(shape), offered);
}

void TestLiningMaterials::lining_type_lists()
{
    // The first entry of each list is also the default a pick writes: Concrete for rigid and "Fine
    // sand, colloidal" for bare soil. Reordering a list touches
    // picking_writes_the_defaults_of_the_material as well.
    const QStringList rigid{"Concrete", "Grouted Riprap", "Stone Masonry", "Soil Cement", "Asphalt"};
    const QStringList bareSoil{"Fine sand, colloidal", "Sandy loam, non-colloidal", "Silt loam, non-colloidal",
                               "Alluvial silts, non-colloidal", "Ordinary firm loam", "Volcanic ash",
                               "Stiff clay, very colloidal", "Alluvial silts, colloidal", "Shales and hardpans",
                               "Fine gravel", "Graded loam to cobbles (non-colloidal)",
                               "Graded silts to cobbles (colloidal)", "Coarse gravel, non-colloidal",
                               "Cobbles and shingles"};
    QCOMPARE(lining::liningTypeList("Rigid"), rigid);
    QCOMPARE(lining::liningTypeList("Unvegetated"), bareSoil);
    // Every other material, and a text in another case, lists the bare soils.
    QCOMPARE(lining::liningTypeList("Gabion"), bareSoil);
    QCOMPARE(lining::liningTypeList("rigid"), bareSoil);
    // Even an empty material gets the bare soils, so a caller cannot take an empty list as the
    // sign of an unknown material.
    QCOMPARE(lining::liningTypeList(""), bareSoil);
}

void TestLiningMaterials::panels_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<LiningPanels>("expected");
    // Left as constructed, this stands for a window with no material panel. The last two rows
    // thereby also pin the initial values of LiningPanels.
    LiningPanels none;
    LiningPanels bareSoil;
    bareSoil.liningTypeShown = true;
    // Rigid shares the lining type panel with bare soil and differs in the caption alone, so it is
    // copied after bareSoil has been filled in.
    LiningPanels rigid = bareSoil;
    rigid.bedMaterialCaption = "Lining Type";
    LiningPanels vegetative;
    vegetative.vegetativeShown = vegetative.soilShown = true;
    LiningPanels recp;
    recp.recpShown = recp.soilShown = true;
    LiningPanels riprap;
    riprap.stoneShown = true;
    riprap.stoneCaption = "Stone Riprap";
    riprap.d50Caption = "D50 Size Provided (QVHWD Cl. I)";
    riprap.slopeSizeCaption = "Reqd. D50 Slope";
    riprap.bedSizeShown = true;
    riprap.stoneSizesEnabled = false;
    LiningPanels gabion;
    gabion.stoneShown = true;
    gabion.stoneCaption = "Gabion";
    gabion.d50Caption = "D50 Size Provided";
    gabion.slopeSizeCaption = "Gabion Mattress Thickness";
    gabion.bedSizeShown = false;
    gabion.stoneSizesEnabled = true;
    QTest::newRow("bare soil: lining type under Bed Material") << "Unvegetated" << bareSoil;
    QTest::newRow("grass: vegetative and soil") << "Vegetative Lining" << vegetative;
    QTest::newRow("RECP: RECP and soil") << "Manufactured (RECP) Lining" << recp;
    QTest::newRow("riprap: stone sizes are results") << "Rock Riprap" << riprap;
    QTest::newRow("gabion: stone sizes are inputs, no bed size") << "Gabion" << gabion;
    QTest::newRow("rigid: lining type under Lining Type") << "Rigid" << rigid;
    // The material text has to match in full: "Riprap" without "Rock" is not taken for the riprap
    // material.
    QTest::newRow("unknown text: no panel") << "Riprap" << none;
    QTest::newRow("empty: no panel") << "" << none;
}

// Three ways to the same panels are compared: the plain lookup by material, opening a stored row,
// and picking in the window. A change to one of them has to be carried through to the others.
void TestLiningMaterials::panels()
{
    QFETCH(QString, material);
    QFETCH(LiningPanels, expected);
    QCOMPARE(lining::liningPanels(material), expected);
    // Opening on a row of the material and picking it show the same panels.
    LiningBoxes b = analysedBoxes();
    b.Mat_type = material;
    QCOMPARE(lining::initLiningPanels(b, false), expected);
    b.Mat_type = material;
    QCOMPARE(lining::selectMaterialType(b, section("TRA", "2", "2")).panels, expected);
}

void TestLiningMaterials::opening_a_stored_row_clears_nothing()
{
    LiningBoxes b = analysedBoxes();
    b.Mat_type = "Rock Riprap";
    // Class 2 does not fit the stored size 0.80, so the label has to be rewritten for the
    // comparison below to hold.
    b.lblD50 = "D50 Size Provided (QVHWD Cl. 2)";
    // The copy is taken before the call and compared as a whole, so a change to any other box
    // fails the test without being listed here.
    LiningBoxes expected = b;
    lining::initLiningPanels(b, false);
    // Only the label takes the set-up caption of the panel.
    expected.lblD50 = "D50 Size Provided (QVHWD Cl. I)";
    QCOMPARE(b, expected);
    b.Mat_type = expected.Mat_type = "Vegetative Lining";
    lining::initLiningPanels(b, false);
    QCOMPARE(b, expected);
}

void TestLiningMaterials::picking_clears_results_and_other_inputs_data()
{
    QTest::addColumn<QString>("material");
    // True does not mean that the old texts survive. It marks the material whose own defaults are
    // written after the clearing, so the cover changes from Bermudagrass to Weeping Lovegrass
    // instead of ending up empty.
    QTest::addColumn<bool>("keepsVegetative");
    QTest::addColumn<bool>("keepsRECP");
    QTest::newRow("bare soil clears all three") << "Unvegetated" << false << false;
    QTest::newRow("grass keeps none of RECP") << "Vegetative Lining" << true << false;
    QTest::newRow("RECP keeps its own results") << "Manufactured (RECP) Lining" << false << true;
    QTest::newRow("riprap clears all three") << "Rock Riprap" << false << false;
    QTest::newRow("gabion clears all three") << "Gabion" << false << false;
    QTest::newRow("rigid clears all three") << "Rigid" << false << false;
}

void TestLiningMaterials::picking_clears_results_and_other_inputs()
{
    QFETCH(QString, material);
    QFETCH(bool, keepsVegetative);
    QFETCH(bool, keepsRECP);
    LiningBoxes b = analysedBoxes();
    b.Mat_type = material;
    // A pick empties the mean shear before the input clears copy it into the design shear. In the
    // other order DesignSS would end as 0.376 instead of empty.
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    for (const QString& result : {b.txttopwidth, b.txtVelocity, b.txtBendSS, b.txtLengthP, b.txtSE, b.txtLining})
        QCOMPARE(result, QString("-"));
    QCOMPARE(b.sftw, QString());
    QCOMPARE(b.TWchannel, QString());
    // The design shear takes the emptied mean shear; the bend radius is reset.
    QCOMPARE(b.DesignSS, QString());
    QCOMPARE(b.C_Curvature, QString("0"));
    // The soil size is cleared by no procedure.
    QCOMPARE(b.txtd75, QString("0.25"));
    // The cover is written only by the grass defaults, the product only by the RECP ones.
    QCOMPARE(b.txtCover, keepsVegetative ? QString("Weeping Lovegrass") : QString());
    QCOMPARE(b.txtProduct, keepsRECP ? QString("A") : QString());
    // These two are results of the RECP analysis and have no default. They keep the texts of the
    // fixture when RECP is picked, so that pick must not go through clearRECPInputs, which empties
    // both.
    QCOMPARE(b.txtnRECP, keepsRECP ? QString("0.036") : QString());
    QCOMPARE(b.txtPermSRECP, keepsRECP ? QString("2.100") : QString());
    // The stone outputs are emptied for every material.
    QCOMPARE(b.Reynolds, QString());
    QCOMPARE(b.D50Provided, QString());
}

// The boxes are refilled before each pick, so a default left by one material cannot pass for a
// default of the next.
void TestLiningMaterials::picking_writes_the_defaults_of_the_material()
{
    LiningBoxes b = analysedBoxes();
    b.Mat_type = "Unvegetated";
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    QCOMPARE(b.lining_type, QString("Fine sand, colloidal"));
    QCOMPARE(b.txtPermSSL, QString("0.095"));
    // Bare soil gets no default roughness: the old 0.02 is emptied, while rigid below replaces it
    // with 0.013.
    QCOMPARE(b.nch, QString());

    b = analysedBoxes();
    b.Mat_type = "Rigid";
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    QCOMPARE(b.lining_type, QString("Concrete"));
    QCOMPARE(b.txtPermSSL, QString("75.0"));
    QCOMPARE(b.nch, QString("0.013"));

    b = analysedBoxes();
    b.Mat_type = "Vegetative Lining";
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    // Collecting the boxes in one list makes a single comparison of fifteen texts, and a failure
    // reports the index of the first difference. The order here has to follow the expected list.
    const QStringList grass{b.lining_type, b.txtCover, b.txtCondition, b.txtRetardance, b.txtCn, b.txt_n,
                            b.txtns, b.txtgrowthform, b.txtdensity, b.txtCoefCf, b.txtsoiltype, b.txtPI,
                            b.txtvoid, b.txtastm, b.txtPermSS};
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split it into further macro arguments.
    QCOMPARE(grass, (QStringList{"Fine sand, colloidal", "Weeping Lovegrass", "Exc. stand-tall-avg 30in (760mm)",
                                 "A", "0.605", "0.128", "0.016", "Mixed", "Very Good", "0.79",
                                 "SC Clayey sands, sand-clay mix", "10", "0.50", "SC", "0.04"}));
    // The permissible shear of the lining was cleared by the RECP clear.
    QCOMPARE(b.txtPermSSL, QString());

    b = analysedBoxes();
    b.Mat_type = "Manufactured (RECP) Lining";
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    const QStringList recp{b.txtProduct, b.txtShearL, b.testShear[0], b.testShear[1], b.testShear[2],
                           b.testn[0], b.testn[1], b.testn[2], b.txtsoiltype, b.txtPI, b.txtvoid,
                           b.txtastm, b.txtPermSS};
    // RECP gets the same soil type as grass, but plasticity text 12 instead of 10 and permissible
    // soil shear 0.05 instead of 0.04, so the soil defaults cannot be shared as one set.
    QCOMPARE(recp, (QStringList{"A", "1.5", "1.0", "2.0", "4.0", "0.04", "0.037", "0.033",
                                "SC Clayey sands, sand-clay mix", "12", "0.50", "SC", "0.05"}));
    // The RECP clear leaves the lining type alone; it is empty here because picking RECP also runs
    // the clear of the vegetative inputs.
    QCOMPARE(b.lining_type, QString());

    b = analysedBoxes();
    b.Mat_type = "Rock Riprap";
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    QCOMPARE(b.stonedensity, QString("165"));
    // The stone sizes stay empty after a riprap pick because they are results of the analysis. The
    // density is the one stone input that gets a default here.
    for (const QString& stone : {b.D50Provided, b.txtd50S, b.txtd50, b.txtPermSSL, b.lining_type})
        QCOMPARE(stone, QString());

    // A text that is none of the materials only clears the results.
    b = analysedBoxes();
    b.Mat_type = "Riprap";
    lining::selectMaterialType(b, section("TRA", "2", "2"));
    // Bend radius, density and design shear still hold the fixture's texts, which shows that none
    // of the three input clears ran: each of them would have set the radius to 0.
    QCOMPARE(b.C_Curvature, QString("20.00"));
    QCOMPARE(b.stonedensity, QString("170"));
    QCOMPARE(b.DesignSS, QString("0.605"));
    QCOMPARE(b.txtLining, QString("-"));
}

void TestLiningMaterials::shear_defaults_by_unit_system_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("metric");
    // What the texts mean depends on the material. Their order has to match the list that
    // shear_defaults_by_unit_system puts together for it.
    QTest::addColumn<QStringList>("shown");
    // Bare soil: txtPermSSL, nch. 0.095 lb/ft2 x 47.880259 = 4.54862 Pa.
    QTest::newRow("bare soil, ft") << "Unvegetated" << false << QStringList{"0.095", ""};
    QTest::newRow("bare soil, m: 4.549 Pa") << "Unvegetated" << true << QStringList{"4.549", ""};
    // Grass: txtPermSS, txt_n. 0.04 x 47.880259 = 1.91521.
    QTest::newRow("grass, ft") << "Vegetative Lining" << false << QStringList{"0.04", "0.128"};
    QTest::newRow("grass, m: 1.915 Pa, n stays") << "Vegetative Lining" << true << QStringList{"1.915", "0.128"};
    // RECP: txtShearL, testShear 0-2, txtPermSS, testn 0-2. 1.5, 1, 2, 4 and 0.05 lb/ft2 are
    // 71.8204, 47.8803, 95.7605, 191.5210 and 2.39401 Pa.
    QTest::newRow("RECP, ft") << "Manufactured (RECP) Lining" << false
                              << QStringList{"1.5", "1.0", "2.0", "4.0", "0.05", "0.04", "0.037", "0.033"};
    // Shears are converted from lb/ft2 and shown with three decimals, as 1.5 x 47.880259 = 71.8204
    // gives 71.820. The test n values have no unit and keep their feet texts.
    QTest::newRow("RECP, m: shears in Pa, test n stay") << "Manufactured (RECP) Lining" << true
                              << QStringList{"71.820", "47.880", "95.761", "191.521", "2.394", "0.04", "0.037", "0.033"};
    // Rigid: lining_type, txtPermSSL, nch, as the concrete row of the lining types gives them.
    QTest::newRow("rigid, ft") << "Rigid" << false << QStringList{"Concrete", "75.0", "0.013"};
    // This is no conversion of the feet value: 75.0 x 47.880259 would be 3591.0. The metric limit
    // is an entry of its own, so a general conversion step must not be applied to it.
    QTest::newRow("rigid, m: concrete 4000.0 Pa") << "Rigid" << true << QStringList{"Concrete", "4000.0", "0.013"};
}

void TestLiningMaterials::shear_defaults_by_unit_system()
{
    QFETCH(QString, material);
    QFETCH(bool, metric);
    QFETCH(QStringList, shown);
    LiningBoxes b = analysedBoxes();
    b.Mat_type = material;
    lining::selectMaterialType(b, section("TRA", "2", "2", metric));
    QStringList texts;
    // The last branch takes whatever is left as RECP. A row for a further material needs a branch
    // of its own, or the wrong boxes would be read.
    if (material == "Unvegetated")
        texts = {b.txtPermSSL, b.nch};
    else if (material == "Vegetative Lining")
        texts = {b.txtPermSS, b.txt_n};
    else if (material == "Rigid")
        texts = {b.lining_type, b.txtPermSSL, b.nch};
    else
        texts = {b.txtShearL, b.testShear[0], b.testShear[1], b.testShear[2], b.txtPermSS,
                 b.testn[0], b.testn[1], b.testn[2]};
    QCOMPARE(texts, shown);
}

void TestLiningMaterials::stored_riprap_row_names_its_class_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("provided");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ft: 0.80 is class I") << false << "0.80" << "D50 Size Provided (QVHWD Cl. I)";
    QTest::newRow("ft: 1.30 is class 3") << false << "1.30" << "D50 Size Provided (QVHWD Cl. 3)";
    QTest::newRow("ft: 2.20 is class 5") << false << "2.20" << "D50 Size Provided (QVHWD Cl. 5)";
    // A size between classes is not rounded to the nearest one; the caption then drops the class
    // altogether.
    QTest::newRow("ft: 0.90 is no class size") << false << "0.90" << "D50 Size Provided";
    QTest::newRow("ft: the dash of a stone too large") << false << "-" << "D50 Size Provided";
    QTest::newRow("ft: never analysed") << false << "" << "D50 Size Provided";
    QTest::newRow("ft: a metric size is none") << false << "0.244" << "D50 Size Provided";
    // The metric sizes are the feet sizes times 0.3048 at three decimals: 0.80 gives 0.24384,
    // shown 0.244; 1.30 gives 0.39624, shown 0.396; 2.20 gives 0.67056, shown 0.671.
    QTest::newRow("m: 0.244 is class I") << true << "0.244" << "D50 Size Provided (QVHWD Cl. I)";
    QTest::newRow("m: 0.396 is class 3") << true << "0.396" << "D50 Size Provided (QVHWD Cl. 3)";
    QTest::newRow("m: 0.671 is class 5") << true << "0.671" << "D50 Size Provided (QVHWD Cl. 5)";
    // The same text is class 3 in feet. The unit system has to be passed along with the stored
    // size, since the text alone does not tell which one it was written in.
    QTest::newRow("m: 1.30 of feet is none") << true << "1.30" << "D50 Size Provided";
}

void TestLiningMaterials::stored_riprap_row_names_its_class()
{
    QFETCH(bool, metric);
    QFETCH(QString, provided);
    QFETCH(QString, caption);
    LiningBoxes b = analysedBoxes();
    b.Mat_type = "Rock Riprap";
    b.D50Provided = provided;
    b.lblD50 = "D50 Size Provided (QVHWD Cl. I)";
    LiningBoxes expected = b;
    expected.lblD50 = caption;
    // The caption is delivered twice, in the returned panels and in the label box. Both are
    // checked, and the whole-box comparison after it shows that nothing else was written.
    QCOMPARE(lining::initLiningPanels(b, metric).d50Caption, caption);
    QCOMPARE(b, expected);
    // A gabion's fill stone is typed: its caption names no class.
    b.Mat_type = "Gabion";
    lining::initLiningPanels(b, metric);
    QCOMPARE(b.lblD50, QString("D50 Size Provided"));
}

void TestLiningMaterials::average_side_slope_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("trapezoid 2 and 3: mean 2.5, fixed") << "Rock Riprap" << "TRA" << "2" << "3" << "2.5" << false;
    // (1.5 + 2) / 2 = 1.75, shown with one decimal as 1.8. The box holds the rounded text, so an
    // analysis reading it does not see 1.75.
    QTest::newRow("triangle 1.5 and 2: mean 1.75 shown 1.8") << "Gabion" << "TRI" << "1.5" << "2" << "1.8" << false;
    // The side slopes 2 and 3 are ignored for a rectangle, whose walls are vertical; their mean
    // would have shown 2.5.
    QTest::newRow("rectangle: 0.0, fixed") << "Rock Riprap" << "REC" << "2" << "3" << "0.0" << false;
    QTest::newRow("irregular: 0 to type") << "Rock Riprap" << "IRR" << "2" << "3" << "0" << true;
    // One unreadable slope is enough to give up the mean. The box then gets "0", not "0.0", and is
    // opened for typing, just as for an irregular section.
    QTest::newRow("side slope no number: 0 to type") << "Gabion" << "TRA" << "2" << "" << "0" << true;
}

void TestLiningMaterials::average_side_slope()
{
    QFETCH(QString, material);
    QFETCH(QString, shape);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    LiningBoxes b = analysedBoxes();
    b.Mat_type = material;
    const lining::MaterialSelection selection = lining::selectMaterialType(b, section(shape, left, right));
    QCOMPARE(b.txtavgsideslope, text);
    // The optional has three outcomes: true opens the box for typing, false locks it, and no value
    // means that the window should leave the box in its present state.
    QCOMPARE(selection.avgSideSlopeEnabled, std::optional<bool>(enabled));

    // Materials without stone leave the box and its state alone.
    b = analysedBoxes();
    b.Mat_type = "Rigid";
    QCOMPARE(lining::selectMaterialType(b, section(shape, left, right)).avgSideSlopeEnabled, std::nullopt);
    QCOMPARE(b.txtavgsideslope, QString("2.5"));
}

void TestLiningMaterials::stone_density_default_follows_the_unit_system()
{
    for (const QString& material : {QString("Rock Riprap"), QString("Gabion")}) {
        LiningBoxes b = analysedBoxes();
        b.Mat_type = material;
        lining::selectMaterialType(b, section("TRA", "2", "2", /*metric*/ true));
        QCOMPARE(b.stonedensity, QString("25900"));
        // The second pick works on the boxes of the first, so 165 has to overwrite 25900. A
        // default written just into an empty box would not be enough if the pick did not clear the
        // density first.
        b.Mat_type = material;
        lining::selectMaterialType(b, section("TRA", "2", "2", /*metric*/ false));
        QCOMPARE(b.stonedensity, QString("165"));
    }
}

// Riprap and gabion share one stone panel and its boxes, so each change between them has to reset
// the enabled state, the bed size and the label in both directions. A flag set for one material
// and not taken back for the other would fail here.
void TestLiningMaterials::stored_riprap_then_gabion_then_riprap()
{
    LiningBoxes b = analysedBoxes();
    b.Mat_type = "Rock Riprap";
    QVERIFY(!lining::initLiningPanels(b, false).stoneSizesEnabled);
    b.Mat_type = "Gabion";
    LiningPanels gabion = lining::selectMaterialType(b, section("TRA", "2", "2")).panels;
    QVERIFY(gabion.stoneSizesEnabled);
    QVERIFY(!gabion.bedSizeShown);
    QCOMPARE(b.lblD50, QString("D50 Size Provided"));
    b.Mat_type = "Rock Riprap";
    LiningPanels riprap = lining::selectMaterialType(b, section("TRA", "2", "2")).panels;
    QVERIFY(!riprap.stoneSizesEnabled);
    QVERIFY(riprap.bedSizeShown);
    QCOMPARE(b.lblD50, QString("D50 Size Provided (QVHWD Cl. I)"));
}

void TestLiningMaterials::clear_lining_results()
{
    LiningBoxes b = analysedBoxes();
    lining::clearLiningResults(b);
    for (const QString& result : {b.txttopwidth, b.txtBendSS, b.txtLengthP, b.txtSE, b.txtLining})
        QCOMPARE(result, QString("-"));
    // The velocity is not among them; the inputs of all three materials are emptied.
    QCOMPARE(b.txtVelocity, QString("5.23"));
    QCOMPARE(b.txtCover, QString());
    QCOMPARE(b.txtProduct, QString());
    QCOMPARE(b.stonedensity, QString());
    QCOMPARE(b.C_Curvature, QString("0"));
    // Unlike a pick, this clear does not empty the mean shear first, so the design shear falls
    // back from 0.605 to the mean 0.376.
    QCOMPARE(b.DesignSS, QString("0.376"));
}

void TestLiningMaterials::input_clears_data()
{
    // An index into the array of clear functions in input_clears: 0 vegetative, 1 RECP, 2 riprap.
    // Rows and array have to be changed together.
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    // The clears overlap: the soil boxes are emptied by both the vegetative and the RECP clear,
    // and txtPermSSL by all three. Defaults for these shared boxes must therefore be written after
    // the clears have run.
    QTest::newRow("vegetative")
        << 0
        << QStringList{"lining_type", "txtCover", "txtCondition", "txtRetardance", "txtCn", "txt_n",
                       "txtgrowthform", "txtdensity", "txtCoefCf", "txtsoiltype", "txtPI", "txtvoid",
                       "txtastm", "txtPermSS", "txtPermSSL", "txtns"}
        << QStringList{"txtProduct", "testShear0", "txtnRECP", "stonedensity", "D50Provided", "nch", "txtd75"};
    QTest::newRow("RECP")
        << 1
        << QStringList{"txtProduct", "txtShearL", "testShear0", "testShear1", "testShear2", "testn0", "testn1",
                       "testn2", "txtsoiltype", "txtPI", "txtvoid", "txtastm", "txtPermSS", "txtPermSSL",
                       "txtnRECP", "txtPermSRECP"}
        << QStringList{"lining_type", "txtCover", "txt_n", "txtns", "stonedensity", "nch", "txtd75"};
    // The average side slope is an input of the stone materials, yet this clear leaves it at 2.5;
    // it is the pick that rewrites it.
    QTest::newRow("riprap")
        << 2
        << QStringList{"stonedensity", "txtPermSSL", "shearvelocity", "Reynolds", "Shields", "SafetyF",
                       "txtd50", "txtd50S", "D50Provided"}
        << QStringList{"lining_type", "txtCover", "txtProduct", "txtsoiltype", "txtavgsideslope", "nch", "txtd75"};
}

void TestLiningMaterials::input_clears()
{
    QFETCH(int, which);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);
    LiningBoxes b = analysedBoxes();
    // The kept boxes are compared with this copy, so a box that was overwritten with another text
    // fails just as an emptied one does.
    const LiningBoxes before = b;
    const std::array<void (*)(LiningBoxes&), 3> clears{&lining::clearVegetativeInputs, &lining::clearRECPInputs,
                                                        &lining::clearRiprapInputs};
    clears[which](b);
    // Turns a box name from the data rows into its text. The map is local to the call, so the text
    // is returned by value; a reference into the map would dangle.
    auto box = [](const LiningBoxes& x, const QString& name) -> QString {
        const std::map<QString, QString> all{
            {"lining_type", x.lining_type}, {"txtCover", x.txtCover}, {"txtCondition", x.txtCondition},
            {"txtRetardance", x.txtRetardance}, {"txtCn", x.txtCn}, {"txt_n", x.txt_n},
            {"txtgrowthform", x.txtgrowthform}, {"txtdensity", x.txtdensity}, {"txtCoefCf", x.txtCoefCf},
            {"txtsoiltype", x.txtsoiltype}, {"txtPI", x.txtPI}, {"txtvoid", x.txtvoid}, {"txtastm", x.txtastm},
            {"txtPermSS", x.txtPermSS}, {"txtPermSSL", x.txtPermSSL}, {"txtns", x.txtns},
            {"txtProduct", x.txtProduct}, {"txtShearL", x.txtShearL}, {"testShear0", x.testShear[0]},
            {"testShear1", x.testShear[1]}, {"testShear2", x.testShear[2]}, {"testn0", x.testn[0]},
            {"testn1", x.testn[1]}, {"testn2", x.testn[2]}, {"txtnRECP", x.txtnRECP},
            {"txtPermSRECP", x.txtPermSRECP}, {"stonedensity", x.stonedensity},
            {"shearvelocity", x.shearvelocity}, {"Reynolds", x.Reynolds}, {"Shields", x.Shields},
            {"SafetyF", x.SafetyF}, {"txtd50", x.txtd50}, {"txtd50S", x.txtd50S},
            {"D50Provided", x.D50Provided}, {"txtavgsideslope", x.txtavgsideslope}, {"nch", x.nch},
            {"txtd75", x.txtd75}};
        // at() throws for a name that is not in the map. With operator[] on a non-const map a
        // misspelt name would give an empty text and pass as emptied.
        return all.at(name);
    };
    for (const QString& name : emptied)
        QVERIFY2(box(b, name).isEmpty(), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(box(b, name) == box(before, name), qPrintable(name));
    // Every input clear resets the bend radius and copies the mean shear.
    QCOMPARE(b.C_Curvature, QString("0"));
    // The mean shear is not touched by these clears, so the copy carries the fixture's 0.376 in
    // place of 0.605.
    QCOMPARE(b.DesignSS, QString("0.376"));
    QCOMPARE(b.txtLining, QString("UNSTABLE"));
}

// Supplies main() for this test program. The class is declared in a .cpp file, so the generated
// moc source has to be included after it for the slots to be found and the program to link.
QTEST_MAIN(TestLiningMaterials)
#include "test_lining_materials.moc"
