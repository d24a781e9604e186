// The soil block: the picker "SOIL TYPES" choosing a soil and its input
// frame, and the soil's permissible shear and grain roughness when the D75
// and void-ratio boxes are left, with the messages of the soils that have no
// value.

#include "lining/frmsoiltypes.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

using test::Shape;

namespace {

const QString kGW = "GW Well-graded gravels/gravel-sand mixtures, little or no fines";
const QString kCL = "CL Inorganic clays(low to medium plasticity)gravelly/sandy/silty/lean clays";
const QString kCH = "CH Inorganic clays of high plasticity, fat clays";
const QString kOL = "OL Organic silts/organic silty clays of low plasticity";
const QString kGC = "GC Clayey gravels, gravel-sand-clay mix";

// Opens the picker from the soil block's button; the script runs in it.
void onPicker(frmLining* l, const std::function<void(frmsoiltypes*)>& script)
{
    QVERIFY(test::inModal(
        "frmsoiltypes", [&](QDialog* w) { script(static_cast<frmsoiltypes*>(w)); }, [&] { l->soil_help->click(); }));
}

} // namespace

class TestSoilPicker : public test::WindowTest {
    Q_OBJECT
private slots:
    void freshPickerHasTheFirstSoil();
    void choosingASoilShowsItsFrame_data();
    void choosingASoilShowsItsFrame();
    void cancelChangesNothing();
    void selectWithoutASoil();
    void grainSizeSoil_data();
    void grainSizeSoil();
    void cohesiveSoil_data();
    void cohesiveSoil();
    void metricSoil();
};

void TestSoilPicker::freshPickerHasTheFirstSoil()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        onPicker(l, [&](frmsoiltypes* p) {
            QCOMPARE(p->windowTitle(), QString("SOIL TYPES"));
            QCOMPARE(p->lblSoilTypes->text(), QString("SOIL TYPES - TABLE 4-6 (HEC-15)"));
            QCOMPARE(p->soiltypelist->count(), 14);
            QCOMPARE(p->soiltypelist->currentItem()->text(), kGW);
            QCOMPARE(p->soilselect->text(), QString("Select"));
            QCOMPARE(p->soilcancel->text(), QString("Cancel"));
            p->soilselect->click();
        });
        QCOMPARE(l->txtsoiltype->text(), kGW);
        QCOMPARE(l->txtastm->text(), QString("GW"));
        QVERIFY(l->Fragrain->isVisible());
        QVERIFY(!l->FraPI->isVisible());
        // The soil's values wait for the D75 box.
        QCOMPARE(l->txtPermSS->text(), QString("0.04"));
    });
}

void TestSoilPicker::choosingASoilShowsItsFrame_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("soilClass");
    QTest::addColumn<bool>("grainSize");
    QTest::newRow("CL: PI and void ratio") << kCL << "CL" << false;
    QTest::newRow("SP: D75") << "SP Poorly graded sands/gravelly sands, little or no fines" << "SP" << true;
    QTest::newRow("OH: PI and void ratio") << "OH Organic clays of medium to high plasticity" << "OH" << false;
}

void TestSoilPicker::choosingASoilShowsItsFrame()
{
    QFETCH(QString, entry);
    QFETCH(QString, soilClass);
    QFETCH(bool, grainSize);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        onPicker(l, [&](frmsoiltypes* p) {
            p->soiltypelist->setCurrentItem(p->soiltypelist->findItems(entry, Qt::MatchExactly).first());
            p->soilselect->click();
        });
        QCOMPARE(l->txtsoiltype->text(), entry);
        QCOMPARE(l->txtastm->text(), soilClass);
        QCOMPARE(l->Fragrain->isVisible(), grainSize);
        QCOMPARE(l->FraPI->isVisible(), !grainSize);
        // The stored soil brings its frame back at the next load.
        l->mnuSave_Click();
        test::closeLining(*env, l);
    });
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QCOMPARE(l->txtastm->text(), soilClass);
        QCOMPARE(l->Fragrain->isVisible(), grainSize);
    });
}

void TestSoilPicker::cancelChangesNothing()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        onPicker(l, [&](frmsoiltypes* p) {
            p->soiltypelist->setCurrentRow(9);
            p->soilcancel->click();
        });
        QCOMPARE(l->txtsoiltype->text(), QString("SC Clayey sands, sand-clay mix"));
        QCOMPARE(l->txtastm->text(), QString("SC"));
        QVERIFY(l->FraPI->isVisible());
    });
}

void TestSoilPicker::selectWithoutASoil()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        onPicker(l, [&](frmsoiltypes* p) {
            p->soiltypelist->clearSelection();
            p->soilselect->click();
            QVERIFY(p->isVisible());
            QCOMPARE(test::messageLog(*env), QStringList({test::message("Please Select a soil Type!", "information")}));
            p->soilcancel->click();
        });
        QCOMPARE(l->txtastm->text(), QString("SC"));
    });
}

void TestSoilPicker::grainSizeSoil_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("d75");
    QTest::addColumn<QString>("d75Left");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("shear");
    QTest::newRow("empty: 0, the fine-grain values 0.016 and 0.4 × 0.05") << "ENGLISH" << "" << "0" << "0.016"
                                                                          << "0.020";
    QTest::newRow("at the limit 0.05: fine grain") << "ENGLISH" << "0.05" << "0.05" << "0.016" << "0.020";
    // ns = 0.026 × 1^(1/6); τp = 0.4 × 1.
    QTest::newRow("1 in: 0.026 and 0.400") << "ENGLISH" << "1" << "1" << "0.026" << "0.400";
    // The metric twins in millimetres: 0.75 × 1.3 Pa; 0.05 in = 1.27 mm stays below the limit.
    QTest::newRow("metric empty: 0, 0.016 and 0.75 × 1.3") << "METRIC" << "" << "0" << "0.016" << "0.975";
    QTest::newRow("metric twin of 0.05 in: 1.27 mm, fine grain") << "METRIC" << "1.27" << "1.27" << "0.016"
                                                                  << "0.975";
    // ns = 0.015 × 25.4^(1/6) = 0.015 × 1.71447 = 0.0257; τp = 0.75 × 25.4 (0.400 psf = 19.152 Pa).
    QTest::newRow("metric twin of 1 in: 25.4 mm") << "METRIC" << "25.4" << "25.4" << "0.026" << "19.050";
}

void TestSoilPicker::grainSizeSoil()
{
    QFETCH(QString, units);
    QFETCH(QString, d75);
    QFETCH(QString, d75Left);
    QFETCH(QString, ns);
    QFETCH(QString, shear);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QVERIFY(l->chooseSoilType(kGW));
        test::enter(l->txtd75, d75);
        QCOMPARE(test::texts({l->txtd75, l->txtns, l->txtPermSS}), QStringList({d75Left, ns, shear}));
        QCOMPARE(test::messageLog(*env), QStringList());
    });
}

void TestSoilPicker::cohesiveSoil_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pi");
    QTest::addColumn<QString>("voidRatio");
    QTest::addColumn<QString>("shear");
    QTest::addColumn<QStringList>("messages");
    // (1.07 × 100 + 14.3 × 10 + 47.7) × (1.42 − 0.61 × 0.5)² × 1/10000 = 297.7 × 1.243225 / 10000.
    QTest::newRow("SC, PI 10, e 0.5: 0.037") << "ENGLISH" << "SC Clayey sands, sand-clay mix" << "10" << "0.5" << "0.037"
                                             << QStringList{};
    // (0.0477 × 225 + 2.86 × 15 + 42.9) × 1.243225 / 1000 = 96.5325 × 1.243225 / 1000.
    QTest::newRow("GC, PI 15, e 0.5: 0.120") << "ENGLISH" << kGC << "15" << "0.5" << "0.120" << QStringList{};
    QTest::newRow("GC, PI 20: the fixed 0.150") << "ENGLISH" << kGC << "20" << "0.5" << "0.150" << QStringList{};
    QTest::newRow("CH, PI 25: 0.090 without a word") << "ENGLISH" << kCH << "25" << "0.5" << "0.090" << QStringList{};
    QTest::newRow("CH, PI 10: the heavy-clay message and no value") << "ENGLISH"
        << kCH << "10" << "0.5" << "0.04"
        << QStringList{"The PI value should be >20 for heavy clays. Please check. | no icon | Brookmeld",
                       test::message("No permissible shear is known for this soil class and plasticity index.",
                                     "exclamation")};
    QTest::newRow("OL, PI 10: no value") << "ENGLISH" << kOL << "10" << "0.5" << "0.04"
                                         << QStringList{test::message(
                                                "No permissible shear is known for this soil class and plasticity "
                                                "index.",
                                                "exclamation")};
    QTest::newRow("a void ratio that is no number") << "ENGLISH"
        << "SC Clayey sands, sand-clay mix" << "10" << "." << "0.04"
        << QStringList{test::message("Please enter the Void Ratio as a number.", "exclamation")};
}

void TestSoilPicker::cohesiveSoil()
{
    QFETCH(QString, units);
    QFETCH(QString, entry);
    QFETCH(QString, pi);
    QFETCH(QString, voidRatio);
    QFETCH(QString, shear);
    QFETCH(QStringList, messages);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QVERIFY(l->chooseSoilType(entry));
        const QString before = l->txtPermSS->text();
        test::enter(l->txtPI, pi);
        // Leaving the PI box computes nothing.
        QCOMPARE(l->txtPermSS->text(), before);
        test::enter(l->txtvoid, voidRatio);
        QCOMPARE(l->txtPermSS->text(), shear);
        QCOMPARE(test::messageLog(*env), messages);
        if (messages.isEmpty())
            QCOMPARE(l->txtns->text(), QString("0.016"));
    });
}

void TestSoilPicker::metricSoil()
{
    test::LiningFixture fx(*env, "METRIC");
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QCOMPARE(l->inmm->text(), QString("mm"));
        QVERIFY(l->chooseSoilType(kGC));
        test::enter(l->txtPI, "20");
        test::enter(l->txtvoid, "0.5");
        QCOMPARE(l->txtPermSS->text(), QString("7.100"));
        QCOMPARE(l->psfPa[4]->text(), QString("Pa"));
    });
}

QTEST_MAIN(TestSoilPicker)
#include "test_soil_picker.moc"
