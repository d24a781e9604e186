// Materials and panels: the panel and captions each material shows, what
// picking a material clears and sets, the stone panel of riprap and gabion
// with the average side slope, the stone density by unit system, and the
// lining-type list with its look-up.

#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

using test::listOf;
using test::Shape;

namespace {

// The panels shown, by name.
QStringList shownPanels(const frmLining* l)
{
    // The names are gathered in the order of the list below, so the expected lists have to follow
    // it: frmvegetative before FrameSoil. The casts are needed because a braced list in a
    // range-for must have one element type. isVisible also needs the window itself to be shown, so
    // this works only while it is open.
    QStringList shown;
    for (QWidget* w : {static_cast<QWidget*>(l->lining_type), static_cast<QWidget*>(l->frmvegetative),
                       static_cast<QWidget*>(l->fraRECP), static_cast<QWidget*>(l->FraRiprap),
                       static_cast<QWidget*>(l->FrameSoil)}) {
        if (w->isVisible())
            shown << w->objectName();
    }
    return shown;
}

// One row per unit system of the project.
void bothUnitSystems()
{
    // Shared by the data functions whose test runs once in each unit system and expects the same
    // result in both.
    QTest::addColumn<QString>("units");
    QTest::newRow("English") << "ENGLISH";
    QTest::newRow("metric") << "METRIC";
}

} // namespace

// Most cases pick a material on an open lining window and read back what that changed: panels,
// captions, enabled boxes and default texts. The others store a lining row first and open the
// window on it, because a stored row has to appear as saved, without the defaults that a pick
// writes. The unit system is fixed when the fixture is built.
class TestLiningPanels : public test::WindowTest {
    Q_OBJECT
private slots:
    void panelOfEachMaterial_data();
    void panelOfEachMaterial();
    void pickingAMaterialClearsTheResults();
    void stonePanel_data();
    void stonePanel();
    void averageSideSlopeByShape_data();
    void averageSideSlopeByShape();
    void storedStoneRowThenAnotherStone();
    void stoneDensityByUnitSystem_data();
    void stoneDensityByUnitSystem();
    void liningTypeListAndLookUp();
    void rigidDefaultsOfTheUnitSystem_data();
    void rigidDefaultsOfTheUnitSystem();
    void shearDefaultsOfTheUnitSystem_data();
    void shearDefaultsOfTheUnitSystem();
    void soilFrameFollowsTheDefaultClass_data();
    void soilFrameFollowsTheDefaultClass();
    void storedRiprapRowNamesItsClass_data();
    void storedRiprapRowNamesItsClass();
    void disabledBoxesShowNormalText_data();
    void disabledBoxesShowNormalText();
};

void TestLiningPanels::panelOfEachMaterial_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QStringList>("panels");
    QTest::addColumn<QString>("bedCaption");
    QTest::addColumn<QStringList>("defaults"); // lining_type, C_Curvature, txtPermSSL, nch, txtPermSS
    // The five texts are checked for all the materials, whether or not their panel is in view. An
    // empty one means that the pick clears the box, so nothing of the former material stays
    // behind.
    QTest::newRow("Unvegetated: bed material") << "Unvegetated" << QStringList{"lining_type"} << "Bed Material"
                                               << QStringList{"Fine sand, colloidal", "0", "0.095", "", ""};
    // The bare-soil text is written here although the lining-type panel is hidden, while its
    // permissible shear box is empty. Grass puts its soil shear, 0.04, into txtPermSS instead.
    QTest::newRow("Vegetative Lining: grass and soil")
        << "Vegetative Lining" << QStringList{"frmvegetative", "FrameSoil"} << "Bed Material"
        << QStringList{"Fine sand, colloidal", "0", "", "", "0.04"};
    QTest::newRow("Manufactured: RECP and soil")
        << "Manufactured (RECP) Lining" << QStringList{"fraRECP", "FrameSoil"} << "Bed Material"
        << QStringList{"", "0", "", "", "0.05"};
    QTest::newRow("Rock Riprap: stone") << "Rock Riprap" << QStringList{"FraRiprap"} << "Bed Material"
                                        << QStringList{"", "0", "", "", ""};
    // Riprap and gabion share the panel and these defaults; stonePanel checks what sets the two
    // apart.
    QTest::newRow("Gabion: stone") << "Gabion" << QStringList{"FraRiprap"} << "Bed Material"
                                   << QStringList{"", "0", "", "", ""};
    // Rigid shares the list box with bare soil, so the caption is what tells the user which of the
    // two lists is in use.
    QTest::newRow("Rigid: lining type") << "Rigid" << QStringList{"lining_type"} << "Lining Type"
                                        << QStringList{"Concrete", "0", "75.0", "0.013", ""};
}

void TestLiningPanels::panelOfEachMaterial()
{
    QFETCH(QString, material);
    QFETCH(QStringList, panels);
    QFETCH(QString, bedCaption);
    QFETCH(QStringList, defaults);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, material);
        QCOMPARE(shownPanels(l), panels);
        // The caption is a widget of its own outside the panel, so it has to be shown and hidden
        // together with it.
        QCOMPARE(l->lblbedmaterial->isVisible(), panels.contains("lining_type"));
        QCOMPARE(l->lblbedmaterial->text(), bedCaption);
        // The extra parentheses keep the commas of the braced list from being taken as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE((QStringList{l->lining_type->text(), l->C_Curvature->text(), l->txtPermSSL->text(), l->nch->text(),
                              l->txtPermSS->text()}),
                 defaults);
        // The same panel when the window opens on a row of that material.
        l->mnuSave_Click();
        // The row is saved before the window closes; the second opening below depends on that.
        test::closeLining(*env, l);
    });
    // The same fixture is used again, so the window opens on the row just saved. No material is
    // picked this time: the panel and the caption have to follow from the stored material alone.
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QCOMPARE(l->Mat_type->text(), material);
        QCOMPARE(shownPanels(l), panels);
        QCOMPARE(l->lblbedmaterial->text(), bedCaption);
    });
}

void TestLiningPanels::pickingAMaterialClearsTheResults()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Rigid");
        test::enter(l->C_Curvature, "20");
        // The analysis fills the result boxes, and STABLE confirms that it ran. Without it, the
        // dashes and empty texts below could be what the window opened with.
        l->cmdANALYZE_Click();
        QCOMPARE(l->txtLining->text(), QString("STABLE"));
        test::pick(l->Mat_type, "Unvegetated");
        // Two kinds of clearing are told apart: these result boxes go back to a dash, while those
        // of the next comparison become empty. Code that reads them has to cope with both.
        QCOMPARE(test::texts({l->txttopwidth, l->txtVelocity, l->txtBendSS, l->txtLengthP, l->txtSE, l->txtLining}),
                 QStringList({"-", "-", "-", "-", "-", "-"}));
        QCOMPARE(test::texts({l->nch, l->sftw, l->TWchannel, l->DesignSS}), QStringList({"", "", "", ""}));
        // The bend radius is neither kept at the 20 entered above nor emptied, but set to 0.
        QCOMPARE(l->C_Curvature->text(), QString("0"));
        // The grass inputs were cleared, the bare-soil defaults written.
        QCOMPARE(l->txtCover->text(), QString());
        QCOMPARE(l->txtPermSSL->text(), QString("0.095"));
        // This text and the shear of 0.095 belong together: both are the defaults of the new
        // material, written after the clearing. In the other order they would be wiped.
        QCOMPARE(l->lining_type->text(), QString("Fine sand, colloidal"));
    });
}

void TestLiningPanels::stonePanel_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("frameCaption");
    QTest::addColumn<QString>("d50Caption");
    QTest::addColumn<QString>("slopeCaption");
    // One flag covers the bed size with its caption and unit label, the other the two size boxes.
    // The flags are opposite in the two rows: riprap shows the bed size and locks the sizes,
    // gabion does the reverse.
    QTest::addColumn<bool>("bedShown");
    QTest::addColumn<bool>("sizesEnabled");
    QTest::newRow("riprap: sizes are results, the bed size shown")
        << "Rock Riprap" << "Stone Riprap" << "D50 Size Provided (QVHWD Cl. I)" << "Reqd. D50 Slope" << true << false;
    QTest::newRow("gabion: fill stone and mattress are inputs, no bed size")
        << "Gabion" << "Gabion" << "D50 Size Provided" << "Gabion Mattress Thickness" << false << true;
}

void TestLiningPanels::stonePanel()
{
    QFETCH(QString, material);
    QFETCH(QString, frameCaption);
    QFETCH(QString, d50Caption);
    QFETCH(QString, slopeCaption);
    QFETCH(bool, bedShown);
    QFETCH(bool, sizesEnabled);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, material);
        QCOMPARE(l->FraRiprap->title(), frameCaption);
        QCOMPARE(l->lblD50->text(), d50Caption);
        QCOMPARE(l->lblSRSlope->text(), slopeCaption);
        QCOMPARE(l->lblD50bed->isVisible(), bedShown);
        QCOMPARE(l->txtd50->isVisible(), bedShown);
        // This unit label belongs to the bed size and has to vanish with it, or a lone unit would
        // be left on the gabion panel.
        QCOMPARE(l->ftm[7]->isVisible(), bedShown);
        QCOMPARE(l->D50Provided->isEnabled(), sizesEnabled);
        QCOMPARE(l->txtd50S->isEnabled(), sizesEnabled);
        // The bed size is a result for riprap and hidden for gabion, so it is disabled in both
        // cases.
        QVERIFY(!l->txtd50->isEnabled());
        // The stone boxes are emptied; only the density gets a default.
        QCOMPARE(test::texts({l->stonedensity, l->D50Provided, l->txtd50S, l->txtd50, l->SafetyF, l->Shields,
                              l->Reynolds, l->shearvelocity}),
                 QStringList({"165", "", "", "", "", "", "", ""}));
    });
}

void TestLiningPanels::averageSideSlopeByShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("rightSideSlope"); // typed into the section window first; empty: as stored
    QTest::addColumn<QString>("average");
    QTest::addColumn<bool>("editable");
    // The average is (2 + 3) / 2 = 2.5. Unequal sides are needed here, since with 2 and 2 either
    // side alone would give the same figure as the mean.
    QTest::newRow("trapezoid with side slopes 2 and 3: 2.5, fixed") << int(Shape::Trapezoid) << "3.00" << "2.5"
                                                                    << false;
    QTest::newRow("trapezoid 2 and 2: 2.0") << int(Shape::Trapezoid) << "" << "2.0" << false;
    QTest::newRow("rectangle: 0.0, fixed") << int(Shape::Rectangle) << "" << "0.0" << false;
    // An irregular section has no pair of side slopes to average, so the box starts at 0 and is
    // left to the user. The missing decimal is part of the expected text.
    QTest::newRow("irregular: 0 to type") << int(Shape::Irregular) << "" << "0" << true;
}

void TestLiningPanels::averageSideSlopeByShape()
{
    QFETCH(int, shape);
    QFETCH(QString, rightSideSlope);
    QFETCH(QString, average);
    QFETCH(bool, editable);
    test::LiningFixture fx(*env);
    // The section window is changed first and the lining window then works from it, so the average
    // has to come from the changed box and not from the stored section.
    fx.onSectionAndLining(
        Shape(shape),
        [&](frmsectionmain* s) {
            // An empty column leaves the stored slope alone instead of clearing the box.
            if (!rightSideSlope.isEmpty())
                s->ssR_RTTR->setText(rightSideSlope);
        },
        [&](frmLining* l) {
            // A rectangle is offered no riprap; the gabion's stone panel is the same.
            test::pick(l->Mat_type, Shape(shape) == Shape::Rectangle ? "Gabion" : "Rock Riprap");
            QCOMPARE(l->txtavgsideslope->text(), average);
            QCOMPARE(l->txtavgsideslope->isEnabled(), editable);
            // The number kept in the member has to agree with the text shown, as the two are held
            // separately.
            QCOMPARE(l->AverageSideSlope, average.toDouble());
        });
}

void TestLiningPanels::storedStoneRowThenAnotherStone()
{
    test::LiningFixture fx(*env);
    // The row is stored before the window opens. Its values differ from the defaults, such as a
    // bend radius of 25.00 against 0, so a default written over one of them would show.
    fx.addLining(Shape::Trapezoid, {{"MAT_TYPE", "Rock Riprap"}, {"C_CURVATURE", "25.00"}, {"PERMSSL", "3.858"},
                                    {"DESIGNSS", "0.924"}, {"AVGSIDESLOPE", "2.0"}, {"D50P", "0.80"},
                                    {"D50S", "0.25"}, {"D50", "0.20"}, {"STONEDENSITY", "165"}});
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // Nothing of the stored row is cleared or given a default.
        QCOMPARE(test::texts({l->C_Curvature, l->txtPermSSL, l->DesignSS, l->txtavgsideslope, l->D50Provided}),
                 QStringList({"25.00", "3.858", "0.924", "2.0", "0.80"}));
        // The sizes are locked on opening, just as after a pick of riprap, though no material has
        // been picked yet.
        QVERIFY(!l->D50Provided->isEnabled());
        QVERIFY(!l->txtd50S->isEnabled());
        QVERIFY(!l->txtd50->isEnabled());
        // The stored average side slope stays editable.
        QVERIFY(l->txtavgsideslope->isEnabled());
        // Going to gabion and back shows that the enabled state and the bed size follow the
        // current material in both directions, and not the row that was loaded.
        test::pick(l->Mat_type, "Gabion");
        QVERIFY(l->D50Provided->isEnabled());
        QVERIFY(l->txtd50S->isEnabled());
        QVERIFY(!l->txtd50->isVisible());
        test::pick(l->Mat_type, "Rock Riprap");
        QVERIFY(!l->D50Provided->isEnabled());
        QVERIFY(!l->txtd50S->isEnabled());
        QVERIFY(l->txtd50->isVisible());
    });
}

void TestLiningPanels::stoneDensityByUnitSystem_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("densityCaption");
    QTest::newRow("English: 165 pcf") << "ENGLISH" << "165" << "pcf";
    // 165 lb/ft3 is about 25,920 N/m3, so the metric default is a rounded figure of its own and
    // not the exact conversion.
    QTest::newRow("metric: 25900 N/m3") << "METRIC" << "25900" << "N/m3";
    // The program's one unit rule: anything but ENGLISH is metric.
    QTest::newRow("another unit text counts as metric") << "metric" << "25900" << "N/m3";
}

void TestLiningPanels::stoneDensityByUnitSystem()
{
    QFETCH(QString, units);
    QFETCH(QString, density);
    QFETCH(QString, densityCaption);
    test::LiningFixture fx(*env, units);
    // A rectangle is offered no riprap, so the density is read from the gabion's panel, which gets
    // the same default.
    fx.onLining(Shape::Rectangle, [&](frmLining* l) {
        test::pick(l->Mat_type, "Gabion");
        QCOMPARE(l->stonedensity->text(), density);
        QCOMPARE(l->psfPa[5]->text(), densityCaption);
    });
}

void TestLiningPanels::liningTypeListAndLookUp()
{
    test::LiningFixture fx(*env, "METRIC");
    // The stored text does not belong to the stored material: Concrete is a rigid lining and is
    // not in the bare-soil list. The window has to show it as it is.
    fx.addLining(Shape::Trapezoid, {{"MAT_TYPE", "Unvegetated"}, {"LINING_TYPE", "Concrete"}});
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // Dropping the list down fills the bare-soil list and keeps the stored rigid text.
        l->lining_type->showPopup();
        l->lining_type->hidePopup();
        QCOMPARE(listOf(l->lining_type).size(), 14);
        QCOMPARE(listOf(l->lining_type).first(), QString("Fine sand, colloidal"));
        QCOMPARE(l->lining_type->text(), QString("Concrete"));
        // Leaving the box looks its text up in the unit system's column.
        test::focus(l->lining_type);
        // The text is set directly and not picked from the list, so the shear and n that appear
        // can only come from leaving the box.
        l->lining_type->setText("Shales and hardpans");
        test::tab();
        // The shear is in Pa: 32.082 is about 0.67 lb/ft2, so reading the English column would
        // give a plainly different text.
        QCOMPARE(test::texts({l->txtPermSSL, l->nch}), QStringList({"32.082", "0.025"}));
        test::pick(l->Mat_type, "Rigid");
        // The list is read without being opened: picking the material has already replaced the 14
        // soils with the five rigid linings.
        QCOMPARE(listOf(l->lining_type),
                 QStringList({"Concrete", "Grouted Riprap", "Stone Masonry", "Soil Cement", "Asphalt"}));
    });
}

void TestLiningPanels::rigidDefaultsOfTheUnitSystem_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("permissible");
    QTest::addColumn<QString>("design");
    // b 2, z 2, S 0.01, Q 20 with n 0.013: depth 0.78 ft, 62.4 (0.78) 0.01 = 0.487 lb/ft2;
    // in metres depth 0.95, 9810 (0.95) 0.01 = 93.195 Pa, far below concrete's 4000.0 Pa.
    QTest::newRow("English: concrete 75.0 psf") << "ENGLISH" << "75.0" << "0.487";
    // The flow of 20 is not converted; in the metric project the same figures are read as metres
    // and cubic metres per second. That is why the depth is 0.95 and not the 0.78 ft turned into
    // metres.
    QTest::newRow("metric: concrete 4000.0 Pa") << "METRIC" << "4000.0" << "93.195";
}

void TestLiningPanels::rigidDefaultsOfTheUnitSystem()
{
    QFETCH(QString, units);
    QFETCH(QString, permissible);
    QFETCH(QString, design);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Rigid");
        QCOMPARE((QStringList{l->lining_type->text(), l->txtPermSSL->text(), l->nch->text()}),
                 QStringList({"Concrete", permissible, "0.013"}));
        // The analysis has to leave the permissible shear alone and compare the design shear with
        // it: 0.487 against 75.0, or 93.195 against 4000.0, so both rows are stable.
        l->cmdANALYZE_Click();
        QCOMPARE(l->DesignSS->text(), design);
        QCOMPARE(l->txtPermSSL->text(), permissible);
        QCOMPARE(l->txtLining->text(), QString("STABLE"));
    });
}

void TestLiningPanels::shearDefaultsOfTheUnitSystem_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QStringList>("shown");
    // lb/ft2 x 47.880259 to three decimals: 0.095 is 4.549, 0.04 is 1.915, 1.5 is 71.820,
    // 1.0, 2.0, 4.0 are 47.880, 95.761, 191.521, 0.05 is 2.394.
    QTest::newRow("English bare soil") << "ENGLISH" << "Unvegetated" << QStringList{"0.095"};
    QTest::newRow("metric bare soil") << "METRIC" << "Unvegetated" << QStringList{"4.549"};
    QTest::newRow("English grass") << "ENGLISH" << "Vegetative Lining" << QStringList{"0.04"};
    QTest::newRow("metric grass") << "METRIC" << "Vegetative Lining" << QStringList{"1.915"};
    // The five texts are the lining's shear, the three test shears and the soil's shear, in the
    // order in which the test reads them.
    QTest::newRow("English RECP") << "ENGLISH" << "Manufactured (RECP) Lining"
                                  << QStringList{"1.5", "1.0", "2.0", "4.0", "0.05"};
    QTest::newRow("metric RECP") << "METRIC" << "Manufactured (RECP) Lining"
                                 << QStringList{"71.820", "47.880", "95.761", "191.521", "2.394"};
}

void TestLiningPanels::shearDefaultsOfTheUnitSystem()
{
    QFETCH(QString, units);
    QFETCH(QString, material);
    QFETCH(QStringList, shown);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The new row's grass defaults are in the unit system too.
        QCOMPARE(l->txtPermSS->text(), units == "METRIC" ? QString("1.915") : QString("0.04"));
        // Picking the material writes its defaults again, so the conversion has to hold here as
        // well as for a new row.
        test::pick(l->Mat_type, material);
        // The boxes compared depend on the material, as does the length of the expected list: one
        // text for bare soil and grass, five for RECP, which is the last branch.
        if (material == "Unvegetated")
            QCOMPARE(test::texts({l->txtPermSSL}), shown);
        else if (material == "Vegetative Lining")
            QCOMPARE(test::texts({l->txtPermSS}), shown);
        else
            QCOMPARE(test::texts({l->txtShearL, l->testShear[0], l->testShear[1], l->testShear[2], l->txtPermSS}),
                     shown);
    });
}

void TestLiningPanels::soilFrameFollowsTheDefaultClass_data()
{
    bothUnitSystems();
}

void TestLiningPanels::soilFrameFollowsTheDefaultClass()
{
    QFETCH(QString, units);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The gravel class turns the frames the other way round from what SC needs. Without it,
        // the plasticity frame could already be in view and the check after the pick would prove
        // nothing. The returned value confirms that the class was found in the list.
        QVERIFY(l->chooseSoilType("GW Well-graded gravels/gravel-sand mixtures, little or no fines"));
        QVERIFY(l->Fragrain->isVisible());
        QVERIFY(!l->FraPI->isVisible());
        // The RECP defaults write the class SC: its plasticity index and void ratio are shown.
        test::pick(l->Mat_type, "Manufactured (RECP) Lining");
        QCOMPARE(l->txtastm->text(), QString("SC"));
        QVERIFY(l->FraPI->isVisible());
        QVERIFY(!l->Fragrain->isVisible());
        // The two values are defaults of the RECP material, written together with the class, so
        // the frame comes into view already filled.
        QCOMPARE(test::texts({l->txtPI, l->txtvoid}), QStringList({"12", "0.50"}));
    });
}

void TestLiningPanels::storedRiprapRowNamesItsClass_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("provided");
    QTest::addColumn<QString>("caption");
    // The class follows from the stored size, read in the project's length unit. The caption is
    // compared on opening, with no material picked and no analysis run.
    QTest::newRow("English 1.30: class 3") << "ENGLISH" << "1.30" << "D50 Size Provided (QVHWD Cl. 3)";
    QTest::newRow("English 0.80: class I") << "ENGLISH" << "0.80" << "D50 Size Provided (QVHWD Cl. I)";
    // A dash is no number, so the caption stays without a class.
    QTest::newRow("English dash: no class") << "ENGLISH" << "-" << "D50 Size Provided";
    // 1.30 ft × 0.3048 = 0.396 m, so this is the class 3 stone of the first row given in metres.
    QTest::newRow("metric 0.396: class 3") << "METRIC" << "0.396" << "D50 Size Provided (QVHWD Cl. 3)";
    // Read as metres, 1.30 is more than four feet and matches no class. Treating it as feet would
    // wrongly name class 3.
    QTest::newRow("metric 1.30 of feet: no class") << "METRIC" << "1.30" << "D50 Size Provided";
}

void TestLiningPanels::storedRiprapRowNamesItsClass()
{
    QFETCH(QString, units);
    QFETCH(QString, provided);
    QFETCH(QString, caption);
    test::LiningFixture fx(*env, units);
    // The size is stored as text and has to come back as the same text, the dash included.
    fx.addLining(Shape::Trapezoid, {{"MAT_TYPE", "Rock Riprap"}, {"D50P", provided}, {"STONEDENSITY", "165"}});
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QCOMPARE(l->D50Provided->text(), provided);
        QCOMPARE(l->lblD50->text(), caption);
    });
}

void TestLiningPanels::disabledBoxesShowNormalText_data()
{
    bothUnitSystems();
}

void TestLiningPanels::disabledBoxesShowNormalText()
{
    QFETCH(QString, units);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // Riprap has both kinds of disabled box: results such as the Reynolds number, and the
        // stone sizes, which are inputs only for gabion.
        test::pick(l->Mat_type, "Rock Riprap");
        // The analysis runs first, so that the boxes are looked at in the state in which a user
        // reads results from them.
        l->cmdANALYZE_Click();
        QCOMPARE(l->txtLining->text(), QString("STABLE"));
        for (TextBox* box : {l->txtLining, l->DesignSS, l->txtPermSSL, l->D50Provided, l->txtd50S, l->txtd50,
                             l->txtavgsideslope, l->Reynolds}) {
            // A box that is enabled would make the colour check pointless, so this is checked
            // first, and the message names the box at fault.
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
            const QPalette& p = box->palette();
            // Qt usually greys the text of a disabled widget. These boxes hold results that have
            // to be read, so their disabled text colour must equal the active one.
            QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text));
        }
        // Equal colours alone would also hold for text that cannot be seen, so the text colour is
        // checked to differ from the background.
        QVERIFY(l->palette().color(QPalette::Active, QPalette::Text) != l->palette().color(QPalette::Active, QPalette::Base));
    });
}

QTEST_MAIN(TestLiningPanels)
#include "test_lining_panels.moc"
