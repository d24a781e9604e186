// The rolled-product (RECP) lining analysis: the power law through the
// product's tests, the stepped n on the real regular depth search, the
// permissible shear of the lined soil, and how it ends.

#include "core/lining/lining_analyses.h"
#include "core/lining/recp_analysis.h"
#include "core/numbers.h"
#include "test_vegetative_channel.h"

#include "core/lining/lining_driver.h"

#include <QTest>

namespace {

// The product defaults, with every result box showing the dash of cleared
// results.
lining::LiningBoxes recpBoxes()
{
    lining::LiningBoxes boxes;
    // The product name takes no part in the numbers: another test empties it and gets the same
    // results.
    boxes.txtProduct = "A";
    boxes.txtShearL = "1.5";
    // Shears and n values are paired by position: lower, middle, upper. The middle pair, 2.0 and
    // 0.037, fixes the law's factor a.
    boxes.testShear = {"1.0", "2.0", "4.0"};
    boxes.testn = {"0.04", "0.037", "0.033"};
    boxes.txtPermSS = "0.05";
    // The dash marks a box as unwritten, so the failure tests can tell what the analysis stored
    // before it threw.
    for (QString* box : {&boxes.txtnRECP, &boxes.txtPermSRECP, &boxes.nch, &boxes.sftw, &boxes.txtPermSSL,
                         &boxes.TWchannel, &boxes.txtVelocity, &boxes.txttopwidth, &boxes.DesignSS})
        *box = "-";
    return boxes;
}

} // namespace

// Each slot starts from fresh boxes, so the slots do not depend on their order. Qt Test feeds a
// slot from the function of the same name ending in _data.
class TestRECPAnalysis : public QObject {
    Q_OBJECT
private slots:
    void law_through_the_default_tests();
    void law_of_equal_neighbouring_tests();
    void law_refuses_tests_it_cannot_fit_data();
    void law_refuses_tests_it_cannot_fit();
    void worked_example_is_unstable();
    void lower_and_upper_test_shears_are_not_read();
    void loop_runs_once_when_the_law_gives_no_more_than_the_start();
    void constant_law_settles_at_its_n();
    void metric_channel_data();
    void metric_channel();
    void bad_inputs_end_the_analysis_data();
    void bad_inputs_end_the_analysis();
    void failed_depth_search_ends_the_analysis();
    void roughness_that_does_not_settle_is_refused();
};

void TestRECPAnalysis::law_through_the_default_tests()
{
    // ln 0.037 − ln 0.04 = −0.077962, ln 0.033 − ln 0.037 = −0.114410;
    // b = −√(0.0089196) / 0.693 = −0.094444 / 0.693 = −0.136282 (with ln 2 it
    // would be −0.136253); a = 0.037 / 2^b = 0.037 × 1.099069 = 0.040666.
    const lining::RECPLaw law = lining::fitRECPLaw(0.04, 0.037, 0.033, 2.0);
    // Six decimals are needed: at four, the divisors 0.693 and ln 2 would both show -0.1363 and
    // the test could not tell them apart.
    QCOMPARE(num::formatNumber(law.b, "0.000000"), QStringLiteral("-0.136282"));
    QCOMPARE(num::formatNumber(law.a, "0.000000"), QStringLiteral("0.040666"));
    // The law passes exactly through the middle test, because a is nM divided by the middle shear
    // to the power b. The outer tests are only approximated.
    QCOMPARE(num::formatNumber(law.nAt(2.0), "0.000000"), QStringLiteral("0.037000"));
    // Slightly above the lower test's 0.04 at a shear of 1.
    QCOMPARE(num::formatNumber(law.nAt(1.0), "0.000000"), QStringLiteral("0.040666"));
    // 0.037 / 1.099069 = 0.033665 at a shear of 4.
    QCOMPARE(num::formatNumber(law.nAt(4.0), "0.000000"), QStringLiteral("0.033665"));
}

void TestRECPAnalysis::law_of_equal_neighbouring_tests()
{
    // ln 0.037 − ln 0.037 = 0 makes the product under the root 0, so b is 0 and the upper n of
    // 0.033 has no effect.
    const lining::RECPLaw law = lining::fitRECPLaw(0.037, 0.037, 0.033, 2.0);
    // QCOMPARE on doubles is relative, so against 0.0 it passes only for an exact zero.
    QCOMPARE(law.b, 0.0);
    QCOMPARE(law.a, 0.037);
    QCOMPARE(law.nAt(0.2), 0.037);
    QCOMPARE(law.nAt(9.0), 0.037);
    // b = 0: a middle shear of 0 still gives a = nM.
    QCOMPARE(lining::fitRECPLaw(0.04, 0.037, 0.037, 0.0).a, 0.037);
}

void TestRECPAnalysis::law_refuses_tests_it_cannot_fit_data()
{
    QTest::addColumn<double>("nLower");
    QTest::addColumn<double>("nMiddle");
    QTest::addColumn<double>("nUpper");
    QTest::addColumn<double>("middleShear");
    QTest::newRow("a test n of 0 has no logarithm") << 0.0 << 0.037 << 0.033 << 2.0;
    QTest::newRow("a negative test n") << 0.04 << 0.037 << -0.033 << 2.0;
    // ln (0.045 / 0.04) = 0.118 and ln (0.033 / 0.045) = -0.310 have opposite signs, so their
    // product is negative and has no real root. The next row fails the same way with the signs
    // exchanged.
    QTest::newRow("middle n above both: tests that do not run one way") << 0.04 << 0.045 << 0.033 << 2.0;
    QTest::newRow("middle n below both") << 0.04 << 0.030 << 0.033 << 2.0;
    // With b about -0.136, 0^b is infinite and gives no usable a. The same shear of 0 is accepted
    // when b is 0.
    QTest::newRow("middle shear 0 with b below 0") << 0.04 << 0.037 << 0.033 << 0.0;
}

void TestRECPAnalysis::law_refuses_tests_it_cannot_fit()
{
    QFETCH(double, nLower);
    QFETCH(double, nMiddle);
    QFETCH(double, nUpper);
    QFETCH(double, middleShear);
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::fitRECPLaw(nLower, nMiddle, nUpper, middleShear));
}

void TestRECPAnalysis::worked_example_is_unstable()
{
    lining::LiningBoxes boxes = recpBoxes();
    const lining::RoughnessSeries series = lining::recpAnalysis(boxes, channel::trapezoid(false));
    // n = 0.025 + 20 × 0.001. At 1.43 ft: A = 2.86 + 4.0898 = 6.9498, P = 2 + 2·√(2.0449 + 8.1796) = 8.3953,
    // τ0 = 62.4 × 0.82782 × 0.01 = 0.51657, law 0.040666 × 0.51657^-0.136282 = 0.0445 ≤ 0.045;
    // V = 20 / 6.9498 = 2.8778; T = 2 + 4 × 1.43; τp = (1.5 / 0.14) × (0.05 + 0.14 / 4.3) = 10.7143 × 0.082558
    // = 0.88455; γ·d·S = 62.4 × 1.43 × 0.01 = 0.89232, above τp: UNSTABLE.
    QCOMPARE(series.steps, 21);
    QCOMPARE(boxes.txtnRECP, QStringLiteral("0.045"));
    QCOMPARE(boxes.nch, QStringLiteral("0.045"));
    // TWchannel holds the flow depth, not a width. The top width computed from it, 2 + 4 × 1.43 =
    // 7.72, goes to txttopwidth.
    QCOMPARE(boxes.TWchannel, QStringLiteral("1.43"));
    QCOMPARE(boxes.txttopwidth, QStringLiteral("7.72"));
    QCOMPARE(boxes.txtVelocity, QStringLiteral("2.88"));
    // Two shears are kept apart: sftw is the mean one from the hydraulic radius A / P, used in the
    // law, while DesignSS uses the full depth and is the one set against the permissible shear.
    QCOMPARE(boxes.sftw, QStringLiteral("0.517"));
    QCOMPARE(boxes.txtPermSRECP, QStringLiteral("0.885"));
    QCOMPARE(boxes.txtPermSSL, QStringLiteral("0.885"));
    QCOMPARE(boxes.DesignSS, QStringLiteral("0.892"));
    QVERIFY(num::toNumber(boxes.DesignSS) > num::toNumber(boxes.txtPermSSL));
    QCOMPARE(num::formatNumber(series.flow.topWidth, "0.00"), QStringLiteral("7.72"));

    // analyzeRECP must leave the same texts in every box as recpAnalysis; it differs in returning
    // just the flow, without the step count.
    lining::LiningBoxes again = recpBoxes();
    const lining::FlowAtDepth flow = lining::analyzeRECP(again, channel::trapezoid(false));
    QVERIFY(again == boxes);
    QCOMPARE(flow.depth, series.flow.depth);
}

void TestRECPAnalysis::lower_and_upper_test_shears_are_not_read()
{
    lining::LiningBoxes boxes = recpBoxes();
    // Neither entry can matter, as b divides by the fixed 0.693 whatever the outer shears are. The
    // text in the third would fail if it were ever converted to a number.
    boxes.testShear[0] = "7";
    boxes.testShear[2] = "not read";
    boxes.txtProduct = "";
    lining::recpAnalysis(boxes, channel::trapezoid(false));
    QCOMPARE(boxes.txtnRECP, QStringLiteral("0.045"));
    QCOMPARE(boxes.TWchannel, QStringLiteral("1.43"));
    QCOMPARE(boxes.txtPermSSL, QStringLiteral("0.885"));
}

void TestRECPAnalysis::loop_runs_once_when_the_law_gives_no_more_than_the_start()
{
    // Equal lower and middle tests at 0.02: the law is the constant 0.02.
    lining::LiningBoxes boxes = recpBoxes();
    boxes.testn = {"0.02", "0.02", "0.018"};
    const lining::RoughnessSeries series = lining::recpAnalysis(boxes, channel::trapezoid(false));
    // The first try, 0.025, already covers the law's 0.02, so the search stops there. It only
    // climbs, and n is not lowered to the law's value.
    QCOMPARE(series.steps, 1);
    QCOMPARE(boxes.txtnRECP, QStringLiteral("0.025"));
    QCOMPARE(boxes.nch, QStringLiteral("0.025"));
}

void TestRECPAnalysis::constant_law_settles_at_its_n()
{
    // The law 0.037 everywhere: the first step value not below it is 0.037,
    // reached after 12 additions of 0.001 to 0.025.
    lining::LiningBoxes boxes = recpBoxes();
    // This time the middle and upper tests are equal, which makes the other logarithm 0 and so b =
    // 0 again.
    boxes.testn = {"0.04", "0.037", "0.037"};
    const lining::RoughnessSeries series = lining::recpAnalysis(boxes, channel::trapezoid(false));
    // The starting 0.025 counts as a step, hence 13 for 12 additions. If the summed value were
    // taken as just below 0.037, a further step would give 0.038.
    QCOMPARE(series.steps, 13);
    QCOMPARE(boxes.txtnRECP, QStringLiteral("0.037"));
}

void TestRECPAnalysis::metric_channel_data()
{
    // Only shears change with the units. The test n values have no unit and stay those of
    // recpBoxes.
    QTest::addColumn<QStringList>("tests");
    QTest::addColumn<QString>("shearL");
    QTest::addColumn<QString>("soilShear");
    QTest::addColumn<QString>("permissible");
    QTest::addColumn<QString>("verdict");
    // The worked channel in SI, γ = 9810 N/m³: 21 steps to n 0.045 as in English
    // units; depth 0.44 m, T = 0.6096 + 4 × 0.44 = 2.3696, V 0.864 m/s, τ0 24.947 Pa,
    // γ·d·S = 9810 × 0.44 × 0.01 = 43.164; α = 6.5.
    // τp = (72 / 6.5) × (2.4 + 6.5 / 4.3) = 11.07692 × 3.91163 = 43.3288.
    QTest::newRow("shears rounded: 48, 96, 192, 72 and 2.4 Pa")
        << QStringList{"48", "96", "192"} << "72" << "2.4" << "43.329" << "STABLE";
    // The worked example with its shears converted (x 47.880259). The law's b is that
    // of feet (-0.136282), its a = 0.037 / 95.761^b = 0.068897.
    // τp = (71.82 / 6.5) (2.394 + 6.5 / 4.3) = 11.049231 (3.905628) = 43.1542 Pa against
    // 43.164: UNSTABLE as in feet, by 0.010 Pa where feet miss by 0.007 lb/ft2.
    QTest::newRow("the worked example's twin: shears converted")
        << QStringList{"47.880", "95.761", "191.521"} << "71.820" << "2.394" << "43.154" << "UNSTABLE";
}

void TestRECPAnalysis::metric_channel()
{
    QFETCH(QStringList, tests);
    QFETCH(QString, shearL);
    QFETCH(QString, soilShear);
    QFETCH(QString, permissible);
    QFETCH(QString, verdict);
    lining::LiningBoxes boxes = recpBoxes();
    // The list is indexed without a check, so each data row must hold three shears.
    boxes.testShear = {tests[0], tests[1], tests[2]};
    boxes.txtShearL = shearL;
    boxes.txtPermSS = soilShear;
    const lining::RoughnessSeries series = lining::recpAnalysis(boxes, channel::trapezoid(true));
    // From here to the mean shear the expected values are shared by both rows: 95.761 instead of
    // 96 Pa shifts the law far too little to move the settled n.
    QCOMPARE(series.steps, 21);
    QCOMPARE(boxes.txtnRECP, QStringLiteral("0.045"));
    QCOMPARE(boxes.TWchannel, QStringLiteral("0.44"));
    QCOMPARE(boxes.txttopwidth, QStringLiteral("2.37"));
    QCOMPARE(boxes.txtVelocity, QStringLiteral("0.86"));
    QCOMPARE(boxes.sftw, QStringLiteral("24.947"));
    QCOMPARE(boxes.txtPermSRECP, permissible);
    QCOMPARE(boxes.txtPermSSL, permissible);
    QCOMPARE(boxes.DesignSS, QStringLiteral("43.164"));
    // The verdict is taken from the box texts, so their three decimals matter: with one decimal,
    // 43.164 and 43.154 would both read 43.2.
    QCOMPARE(lining::stabilityVerdict(boxes.DesignSS, boxes.txtPermSSL), verdict);
}

void TestRECPAnalysis::bad_inputs_end_the_analysis_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Tells how far the analysis gets. The law needs the test n values and the middle shear before
    // the search, so txtnRECP keeps its dash; the other two inputs are read after n has been
    // stored.
    QTest::addColumn<bool>("nWritten");
    QTest::newRow("lower test n empty") << "testn0" << "" << false;
    QTest::newRow("middle test n not a number") << "testn1" << "n/a" << false;
    // A 0 converts to a number without trouble and is refused later, by the fit, which takes its
    // logarithm.
    QTest::newRow("upper test n 0") << "testn2" << "0" << false;
    QTest::newRow("middle test shear empty") << "testShear1" << "" << false;
    QTest::newRow("shear at soil loss empty") << "txtShearL" << "" << true;
    QTest::newRow("soil shear not a number") << "txtPermSS" << "-" << true;
}

void TestRECPAnalysis::bad_inputs_end_the_analysis()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, nWritten);
    lining::LiningBoxes boxes = recpBoxes();
    // The last branch takes any name not listed above it, so a misspelt box in a new row would
    // change the soil shear.
    if (box == "testn0")
        boxes.testn[0] = text;
    else if (box == "testn1")
        boxes.testn[1] = text;
    else if (box == "testn2")
        boxes.testn[2] = text;
    else if (box == "testShear1")
        boxes.testShear[1] = text;
    else if (box == "txtShearL")
        boxes.txtShearL = text;
    else
        boxes.txtPermSS = text;
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::recpAnalysis(boxes, channel::trapezoid(false)));
    QCOMPARE(boxes.txtnRECP, nWritten ? QStringLiteral("0.045") : QStringLiteral("-"));
    // Where n was stored, a depth had been found with it, yet these boxes must still show the
    // dash: they are filled only once the permissible shear is known.
    for (const QString* result : {&boxes.txtPermSRECP, &boxes.nch, &boxes.sftw, &boxes.txtPermSSL,
                                  &boxes.TWchannel, &boxes.DesignSS})
        QCOMPARE(*result, QStringLiteral("-"));
}

void TestRECPAnalysis::failed_depth_search_ends_the_analysis()
{
    lining::LiningBoxes boxes = recpBoxes();
    // The copy covers inputs and results alike, so the comparison at the end shows that a failed
    // search changes no box at all.
    const lining::LiningBoxes before = boxes;
    QVERIFY_THROWS_EXCEPTION(lining::CannotCarryDischarge,
                             lining::recpAnalysis(boxes, channel::trapezoid(false, 0.0)));
    QVERIFY(boxes == before);
}

void TestRECPAnalysis::roughness_that_does_not_settle_is_refused()
{
    // Tests far rougher than any product (n 2.0, 1.5, 1.2): the law asks
    // about 1.5 at every shear the channel sees, above the largest n tried.
    lining::LiningBoxes boxes = recpBoxes();
    // The values fall from test to test, so the fit itself succeeds, with b about -0.366 and a
    // about 1.93. The refusal comes from the stepping of n.
    boxes.testn = {"2.0", "1.5", "1.2"};
    QVERIFY_THROWS_EXCEPTION(lining::RoughnessDoesNotSettle,
                             lining::recpAnalysis(boxes, channel::trapezoid(false)));
    QCOMPARE(boxes.txtnRECP, QStringLiteral("-"));
    QCOMPARE(boxes.sftw, QStringLiteral("-"));
}

// No application object is created, so these tests must not rely on an event loop. The moc file is
// included after the class because Q_OBJECT stands in a source file.
QTEST_APPLESS_MAIN(TestRECPAnalysis)
#include "test_recp_analysis.moc"
