// The grass panel's look-ups: the conditions of a cover, the retardance class
// and Cn of a cover and condition with the n estimate, and the cover factor.

#include "core/lining/grass_roughness.h"

#include <QTest>

namespace {

// The order matters, since conditionList must return these words in the same order for any cover
// that is not a listed species. They are also the density words of the cover factor table.
const QStringList kDensityWords{"Excellent", "Very Good", "Good", "Fair", "Poor"};

// The flag and the unit weight of water have to agree: 9810 N/m³ goes with metric and 62.4 lb/ft³
// with English units.
lining::LiningContext units(bool metric)
{
    lining::LiningContext ctx;
    ctx.metric = metric;
    ctx.unitWeight = metric ? 9810.0 : 62.4;
    return ctx;
}

} // namespace

// Each roughness and cover factor test fills a LiningBoxes with texts, calls one function and
// compares the texts left in it. The boxes are input and output at once: the class and Cn already
// there are read, and they stay where nothing matches. This is why the tables give a value before
// and a value after.
class TestGrassRoughness : public QObject {
    Q_OBJECT
private slots:
    void condition_list_data();
    void condition_list();
    void retardance_and_cn_data();
    void retardance_and_cn();
    void n_estimate_data();
    void n_estimate();
    void cover_factor_data();
    void cover_factor();
};

void TestGrassRoughness::condition_list_data()
{
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QStringList>("conditions");
    QTest::newRow("Weeping Lovegrass: its three stands")
        << "Weeping Lovegrass"
        << QStringList{"Exc. stand-tall-avg 30in (760mm)", "Good stand-tall-avg 24in (610mm)",
                       "Good stand-unmowed-avg 13in (330mm)"};
    QTest::newRow("Bermuda Grass: five conditions in order")
        << "Bermuda Grass"
        << QStringList{"Good stand-tall-avg 12in (300mm)", "Good stand-mowed-avg 6in (150mm)",
                       "Good stand-cut to 2.5in (60mm) ht.", "Good stand-cut to ht.-1.5in (40mm)", "Burned stubble"};
    QTest::newRow("Blue Gamma") << "Blue Gamma" << QStringList{"Good stand-uncut-avg 11in (280mm)"};
    QTest::newRow("the last species cover") << "Grass-Legume mix fall/spr."
                                            << QStringList{"Good stand-uncut-4-5in (100-130mm)"};
    QTest::newRow("a stem height: the density words") << "Stem Height 3-in(75mm)" << kDensityWords;
    // Species names are matched with their case, so kudzu is not Kudzu and gets the density words.
    QTest::newRow("a cover in lower case is no species") << "kudzu" << kDensityWords;
    QTest::newRow("no cover") << "" << kDensityWords;
}

void TestGrassRoughness::condition_list()
{
    QFETCH(QString, cover);
    QFETCH(QStringList, conditions);
    QCOMPARE(lining::conditionList(cover), conditions);
}

void TestGrassRoughness::retardance_and_cn_data()
{
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("condition");
    // The class and Cn before the call differ from the expected ones wherever a look-up should
    // succeed, so a call that did nothing would fail those rows. The rows near the end repeat the
    // old class on purpose, to show that it stays.
    QTest::addColumn<QString>("retardanceBefore");
    QTest::addColumn<QString>("cnBefore");
    QTest::addColumn<QString>("retardance");
    QTest::addColumn<QString>("cn");
    QTest::newRow("Weeping Lovegrass excellent stand: A")
        << "Weeping Lovegrass" << "Exc. stand-tall-avg 30in (760mm)" << "E" << "0.093" << "A" << "0.605";
    QTest::newRow("Weeping Lovegrass good tall stand: B")
        << "Weeping Lovegrass" << "Good stand-tall-avg 24in (610mm)" << "A" << "0.605" << "B" << "0.418";
    QTest::newRow("Yellow Bluestem: A") << "Yellow Bluestem Ischaemum" << "Exc. stand-tall-avg 36in (910mm)" << "D"
                                        << "0.147" << "A" << "0.605";
    QTest::newRow("Kudzu: B for its own condition") << "Kudzu" << "Dense growth, uncut" << "A" << "0.605" << "B"
                                                    << "0.418";
    QTest::newRow("Kudzu: B whatever the condition") << "Kudzu" << "Burned stubble" << "A" << "0.605" << "B"
                                                     << "0.418";
    QTest::newRow("Bermuda mowed: C") << "Bermuda Grass" << "Good stand-mowed-avg 6in (150mm)" << "A" << "0.605"
                                      << "C" << "0.220";
    QTest::newRow("Bermuda burned stubble: E") << "Bermuda Grass" << "Burned stubble" << "A" << "0.605" << "E"
                                               << "0.093";
    QTest::newRow("Lespedeza sericea cut: D") << "Lespedeza sericea" << "After cutting to 2in (50mm) height" << "A"
                                              << "0.605" << "D" << "0.147";
    QTest::newRow("Common Lespedeza excellent: D") << "Common Lespedeza" << "Exc. stand-uncut-avg 4.5in (110mm)"
                                                   << "A" << "0.605" << "D" << "0.147";
    QTest::newRow("Buffalo Grass: D") << "Buffalo Grass" << "Good stand-uncut-3-6in (80-150mm)" << "A" << "0.605"
                                      << "D" << "0.147";
    // A stem height and a density word lead to a cell with its own class and its own Cn. For a
    // species the Cn follows from the class: A 0.605, B 0.418, C 0.220, D 0.147, E 0.093.
    QTest::newRow("stem 9 in excellent: the cell's 0.301, not class B's 0.418")
        << "Stem Height 9-in(225mm)" << "Excellent" << "A" << "0.605" << "B" << "0.301";
    QTest::newRow("stem 6 in good: D 0.205") << "Stem Height 6-in(150mm)" << "Good" << "A" << "0.605" << "D"
                                             << "0.205";
    QTest::newRow("stem 3 in poor: E 0.111") << "Stem Height 3-in(75mm)" << "Poor" << "A" << "0.605" << "E"
                                             << "0.111";
    QTest::newRow("stem 9 in poor: D 0.197") << "Stem Height 9-in(225mm)" << "Poor" << "A" << "0.605" << "D"
                                             << "0.197";
    // The condition belongs to another species, so no row matches and class C is kept. Cn is then
    // set from that kept class, which replaces 0.999 with 0.220.
    QTest::newRow("Bermuda with a leftover condition: class stays, Cn from it")
        << "Bermuda Grass" << "Exc. stand-tall-avg 30in (760mm)" << "C" << "0.999" << "C" << "0.220";
    // Here the fallback has no class to work from, so Cn keeps its 0.500.
    QTest::newRow("no row and no class: both stay") << "Bermuda Grass" << "xyz" << "" << "0.500" << "" << "0.500";
    QTest::newRow("stem height with a species condition: Cn from the class")
        << "Stem Height 3-in(75mm)" << "Exc. stand-tall-avg 30in (760mm)" << "B" << "0.300" << "B" << "0.418";
    // The words are compared without trimming. The cell is missed, class C stays, and Cn moves
    // from 0.227 to that class's 0.220.
    QTest::newRow("a density word with a trailing blank matches no cell")
        << "Stem Height 6-in(150mm)" << "Good " << "C" << "0.227" << "C" << "0.220";
    QTest::newRow("a class in lower case is no class") << "" << "" << "a" << "0.500" << "a" << "0.500";
}

void TestGrassRoughness::retardance_and_cn()
{
    QFETCH(QString, cover);
    QFETCH(QString, condition);
    QFETCH(QString, retardanceBefore);
    QFETCH(QString, cnBefore);
    QFETCH(QString, retardance);
    QFETCH(QString, cn);
    lining::LiningBoxes boxes;
    boxes.txtCover = cover;
    boxes.txtCondition = condition;
    boxes.txtRetardance = retardanceBefore;
    boxes.txtCn = cnBefore;
    // A shear that is no number keeps the n estimate out of this test, so the unit system passed
    // below has no bearing on the results.
    boxes.sftw = "-";
    lining::computeVegetationRoughness(boxes, units(false));
    QCOMPARE(boxes.txtRetardance, retardance);
    QCOMPARE(boxes.txtCn, cn);
    // Cover and condition are inputs and must come back as they were.
    QCOMPARE(boxes.txtCover, cover);
    QCOMPARE(boxes.txtCondition, condition);
}

void TestGrassRoughness::n_estimate_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("cnBefore");
    QTest::addColumn<QString>("meanShear");
    QTest::addColumn<QString>("n");
    const QString lovegrass = "Weeping Lovegrass";
    const QString excellent = "Exc. stand-tall-avg 30in (760mm)";
    // 0.213 × 0.605 × 1^-0.4 = 0.128865
    QTest::newRow("English, shear 1.000: 0.213 x 0.605") << false << lovegrass << excellent << "0.605" << "1.000"
                                                         << "0.129";
    // 0.128865 × 0.8^-0.4 = 0.128865 × 1.09336 = 0.14090
    QTest::newRow("English, shear 0.800") << false << lovegrass << excellent << "0.605" << "0.800" << "0.141";
    // 1 psf = 47.880 Pa: 0.605 × 47.88^-0.4 = 0.605 × 0.21277 = 0.12873
    QTest::newRow("metric alpha 1, the same shear in Pa") << true << lovegrass << excellent << "0.605" << "47.880"
                                                          << "0.129";
    // The Cn just looked up: 0.213 × 0.301 = 0.064113
    QTest::newRow("with the stem height's Cn") << false << "Stem Height 9-in(225mm)" << "Excellent" << "0.605"
                                               << "1.000" << "0.064";
    QTest::newRow("shear '-' of cleared results: n stays") << false << lovegrass << excellent << "0.605" << "-"
                                                           << "0.128";
    // Zero to the power -0.4 has no finite value, so a shear of 0.000 is treated like a missing
    // one.
    QTest::newRow("shear 0.000: n stays") << false << lovegrass << excellent << "0.605" << "0.000" << "0.128";
    QTest::newRow("no shear yet: n stays") << false << lovegrass << excellent << "0.605" << "" << "0.128";
    // With no cover, condition or class the look-up changes nothing, so the text abc reaches the n
    // estimate as it is.
    QTest::newRow("a Cn that is not a number: n stays") << false << "" << "" << "abc" << "1.000" << "0.128";
    QTest::newRow("an empty Cn: n stays") << false << "" << "" << "" << "1.000" << "0.128";
}

void TestGrassRoughness::n_estimate()
{
    QFETCH(bool, metric);
    QFETCH(QString, cover);
    QFETCH(QString, condition);
    QFETCH(QString, cnBefore);
    QFETCH(QString, meanShear);
    QFETCH(QString, n);
    lining::LiningBoxes boxes;
    boxes.txtCover = cover;
    boxes.txtCondition = condition;
    boxes.txtCn = cnBefore;
    boxes.sftw = meanShear;
    // None of the computed results in the table is 0.128, so this value after the call means that
    // n was left alone.
    boxes.txt_n = "0.128";
    // Cn is looked up before n is worked out in the same call. The stem height row starts with
    // 0.605 and expects 0.064 from the new 0.301; the old Cn would give 0.129.
    lining::computeVegetationRoughness(boxes, units(metric));
    QCOMPARE(boxes.txt_n, n);
    QCOMPARE(boxes.sftw, meanShear);
}

void TestGrassRoughness::cover_factor_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("growthForm");
    QTest::addColumn<QString>("cf");
    // The comparison is by text, so the leading blank counts. Good, Fair and Poor with Mixed have
    // it, the other cells do not: " 0.75" here and "0.75" for poor sod are different results.
    QTest::newRow("good mixed: with its leading blank") << "Good" << "Mixed" << " 0.75";
    QTest::newRow("poor sod: without one") << "Poor" << "Sod" << "0.75";
    QTest::newRow("excellent sod") << "Excellent" << "Sod" << "0.98";
    QTest::newRow("very good bunch") << "Very Good" << "Bunch" << "0.53";
    QTest::newRow("very good mixed: the default") << "Very Good" << "Mixed" << "0.79";
    QTest::newRow("fair mixed") << "Fair" << "Mixed" << " 0.70";
    QTest::newRow("poor mixed") << "Poor" << "Mixed" << " 0.62";
    QTest::newRow("poor bunch") << "Poor" << "Bunch" << "0.41";
    // The rest of the table, so that all fifteen cells are looked up.
    QTest::newRow("excellent bunch") << "Excellent" << "Bunch" << "0.55";
    QTest::newRow("excellent mixed") << "Excellent" << "Mixed" << "0.82";
    QTest::newRow("very good sod") << "Very Good" << "Sod" << "0.95";
    QTest::newRow("good sod") << "Good" << "Sod" << "0.90";
    QTest::newRow("good bunch") << "Good" << "Bunch" << "0.50";
    QTest::newRow("fair sod") << "Fair" << "Sod" << "0.84";
    QTest::newRow("fair bunch") << "Fair" << "Bunch" << "0.47";
    // Density and growth form must match exactly, in case and in blanks. Otherwise no cell is
    // found and the box keeps its starting value.
    QTest::newRow("density in lower case: Cf stays") << "good" << "Mixed" << "0.01";
    QTest::newRow("no growth form: Cf stays") << "Good" << "" << "0.01";
    QTest::newRow("growth form with a blank: Cf stays") << "Good" << "Sod " << "0.01";
}

void TestGrassRoughness::cover_factor()
{
    QFETCH(QString, density);
    QFETCH(QString, growthForm);
    QFETCH(QString, cf);
    lining::LiningBoxes boxes;
    boxes.txtdensity = density;
    boxes.txtgrowthform = growthForm;
    // A value of no cell, so that every cell shows its own.
    boxes.txtCoefCf = "0.01";
    // The expected boxes are a copy taken before the call with only Cf changed. Comparing the
    // whole struct therefore also shows that computeCoverFactor touches no other box.
    lining::LiningBoxes expected = boxes;
    expected.txtCoefCf = cf;
    lining::computeCoverFactor(boxes);
    QVERIFY(boxes == expected);
}

QTEST_APPLESS_MAIN(TestGrassRoughness)
#include "test_grass_roughness.moc"
