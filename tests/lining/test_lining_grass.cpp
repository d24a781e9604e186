// The grass panel through the window: the condition list follows the cover
// when it drops down, picking a condition sets the class, Cn and the n
// estimate, picking a density sets the cover factor, and a cover or growth
// form chosen alone changes nothing.

#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QTest>

using test::listOf;
using test::Shape;

namespace {

// The user opens the condition list and picks an entry of it.
void pickCondition(frmLining* l, const QString& condition)
{
    // The list is refilled from the cover as it opens. Without this step the pick would search the
    // entries of the cover shown before.
    l->txtCondition->showPopup();
    l->txtCondition->hidePopup();
    test::pick(l->txtCondition, condition);
}

// The order counts, since the list is compared as a whole.
const QStringList kDensities{"Excellent", "Very Good", "Good", "Fair", "Poor"};

} // namespace

// The tests drive the window as a user does and read the boxes back. Picking a condition or a
// density is what triggers the computing; the cover and the growth form are inputs to it, so they
// are picked first.
class TestLiningGrass : public test::WindowTest {
    Q_OBJECT
private slots:
    void conditionListFollowsTheCover_data();
    void conditionListFollowsTheCover();
    void pickedCondition_data();
    void pickedCondition();
    void pickedDensity_data();
    void pickedDensity();
    void coverOrGrowthFormAloneChangesNothing();
};

void TestLiningGrass::conditionListFollowsTheCover_data()
{
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QStringList>("conditions");
    QTest::newRow("Blue Gamma: its one condition") << "Blue Gamma" << QStringList{"Good stand-uncut-avg 11in (280mm)"};
    QTest::newRow("Kudzu: two") << "Kudzu" << QStringList{"Very dense growth, uncut", "Dense growth, uncut"};
    QTest::newRow("a stem height: the five densities") << "Stem Height 3-in(75mm)" << kDensities;
}

void TestLiningGrass::conditionListFollowsTheCover()
{
    QFETCH(QString, cover);
    QFETCH(QStringList, conditions);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The cover is picked without a condition, so the check below can tell the refilled list
        // from the condition text, which has to stay.
        test::pick(l->txtCover, cover);
        l->txtCondition->showPopup();
        l->txtCondition->hidePopup();
        QCOMPARE(listOf(l->txtCondition), conditions);
        // The shown condition stays the one of the old cover until one is picked.
        QCOMPARE(l->txtCondition->text(), QString("Exc. stand-tall-avg 30in (760mm)"));
    });
}

void TestLiningGrass::pickedCondition_data()
{
    // The expected list holds the texts of the retardance class, Cn and n boxes in the order in
    // which the test reads them.
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("meanShear"); // sftw, as the last analysis left it
    QTest::addColumn<QStringList>("expected"); // class, Cn, n
    // n = 0.213 Cn τ0^-0.4
    QTest::newRow("Weeping Lovegrass, excellent: A, 0.213 × 0.605 at 1 psf")
        << "ENGLISH" << "Weeping Lovegrass" << "Exc. stand-tall-avg 30in (760mm)" << "1.000"
        << QStringList{"A", "0.605", "0.129"};
    // 0.128865 × 2^-0.4 = 0.128865 × 0.757858 = 0.097661
    QTest::newRow("the same at 2 psf") << "ENGLISH" << "Weeping Lovegrass" << "Exc. stand-tall-avg 30in (760mm)"
                                       << "2.000" << QStringList{"A", "0.605", "0.098"};
    // Class B has Cn 0.418, so n is 0.213 × 0.418 = 0.089. Dense growth is the second of Kudzu's
    // two conditions.
    QTest::newRow("Kudzu: B whatever the condition") << "ENGLISH" << "Kudzu" << "Dense growth, uncut" << "1.000"
                                                     << QStringList{"B", "0.418", "0.089"};
    // The class is B here as well, but Cn is 0.301 rather than the 0.418 of the Kudzu row: 0.213 ×
    // 0.301 = 0.064.
    QTest::newRow("stem height 9 in, excellent: the cell's Cn, not B's")
        << "ENGLISH" << "Stem Height 9-in(225mm)" << "Excellent" << "1.000" << QStringList{"B", "0.301", "0.064"};
    // 0.213 × 0.205 = 0.0437, shown as 0.044.
    QTest::newRow("stem height 6 in, good") << "ENGLISH" << "Stem Height 6-in(150mm)" << "Good" << "1.000"
                                            << QStringList{"D", "0.205", "0.044"};
    // No n can be estimated: txt_n keeps the default's 0.128 rather than showing 0.000.
    QTest::newRow("no mean shear yet: n unchanged, class and Cn still set")
        << "ENGLISH" << "Weeping Lovegrass" << "Good stand-tall-avg 24in (610mm)" << "-"
        << QStringList{"B", "0.418", "0.128"};
    // α = 1: 0.605 × 47.88^-0.4 = 0.605 × 0.212770 = 0.128726, as 1 psf gives in English
    QTest::newRow("metric: α 1 with the shear in Pa") << "METRIC" << "Weeping Lovegrass"
                                                       << "Exc. stand-tall-avg 30in (760mm)" << "47.88"
                                                       << QStringList{"A", "0.605", "0.129"};
}

void TestLiningGrass::pickedCondition()
{
    QFETCH(QString, units);
    QFETCH(QString, cover);
    QFETCH(QString, condition);
    QFETCH(QString, meanShear);
    QFETCH(QStringList, expected);
    test::LiningFixture fx(*env, units);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The estimate of n is made when the condition is picked, so the mean shear has to be in
        // its box by then. A dash stands for no analysis yet.
        l->sftw->setText(meanShear);
        test::pick(l->txtCover, cover);
        pickCondition(l, condition);
        // A new row starts with A, 0.605 and 0.128. The estimate at 1 psf is 0.129, so even the
        // row that keeps class and Cn shows whether n was computed.
        QCOMPARE(test::texts({l->txtRetardance, l->txtCn, l->txt_n}), expected);
    });
}

void TestLiningGrass::pickedDensity_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("coverFactor");
    // The blank belongs to the expected text: mixed and good give " 0.75", sod and poor give
    // "0.75". Trimming either side of the comparison would lose the difference.
    QTest::newRow("good, mixed: with its leading blank") << "Mixed" << "Good" << " 0.75";
    QTest::newRow("poor, sod: without one") << "Sod" << "Poor" << "0.75";
    QTest::newRow("excellent, bunch") << "Bunch" << "Excellent" << "0.55";
}

void TestLiningGrass::pickedDensity()
{
    QFETCH(QString, form);
    QFETCH(QString, density);
    QFETCH(QString, coverFactor);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The cover factor depends on form and density together, and the density pick is what
        // writes it. Picked in the other order, the factor would not follow the form.
        test::pick(l->txtgrowthform, form);
        QCOMPARE(l->txtCoefCf->text(), QString("0.79")); // the growth form alone: the default stays
        test::pick(l->txtdensity, density);
        QCOMPARE(l->txtCoefCf->text(), coverFactor);
    });
}

void TestLiningGrass::coverOrGrowthFormAloneChangesNothing()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // These are the values a new row opens with. They are checked before the picks too, so the
        // second comparison proves that nothing moved.
        const QStringList defaults{"A", "0.605", "0.128", "0.79"};
        QCOMPARE(test::texts({l->txtRetardance, l->txtCn, l->txt_n, l->txtCoefCf}), defaults);
        // Had the cover alone been acted on, the class would turn to B and Cn to 0.418, as they do
        // once a Kudzu condition is picked.
        test::pick(l->txtCover, "Kudzu");
        test::pick(l->txtgrowthform, "Bunch");
        QCOMPARE(test::texts({l->txtRetardance, l->txtCn, l->txt_n, l->txtCoefCf}), defaults);
    });
}

QTEST_MAIN(TestLiningGrass)
#include "test_lining_grass.moc"
