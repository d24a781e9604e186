// Channel bend effects: bend shear, length of protection and added freeboard.

#include "core/lining/bend_effects.h"
#include "core/lining/lining_analyses.h"

#include <QTest>

using lining::FlowAtDepth;
using lining::LiningBoxes;
using lining::LiningContext;

namespace {

// A context with nothing but the unit system set. That is enough for computeBendEffects when the
// test supplies boxes and flow by hand; tests that run an analysis must add shape, slope,
// discharge and search.
LiningContext units(bool metric)
{
    LiningContext ctx;
    lining::setLiningUnits(ctx, metric);
    return ctx;
}

// Boxes and flow of a straightforward fixture: tau0 1.000, d 1.00, n 0.030; T 5, V 2.
LiningBoxes fixtureBoxes(const QString& radius)
{
    LiningBoxes b;
    b.C_Curvature = radius;
    // With a mean shear of 1.000 the bend shear text is the bend factor Kb itself, so a row can
    // state the factor directly.
    b.sftw = "1.000";
    b.TWchannel = "1.00";
    b.nch = "0.030";
    // The dash marks an output as not yet written. The straight-reach and failure tests rely on it
    // to see which of the three boxes were touched.
    b.txtBendSS = b.txtLengthP = b.txtSE = "-";
    return b;
}

// Top width and velocity reach the bend step through this struct, not through the boxes, which
// hold neither here. With T 5 the ratio x = Rc / T is a fifth of the radius, and V^2 T is 20.
FlowAtDepth fixtureFlow(double topWidth = 5.0)
{
    FlowAtDepth f;
    f.depth = 1.0;
    f.topWidth = topWidth;
    f.velocity = 2.0;
    return f;
}

} // namespace

// computeBendEffects reads the radius, mean shear and n from the boxes, takes top width and
// velocity from the flow and writes three output boxes. It returns false on failure instead of
// throwing. The tests cover it after a real analysis and then on hand-made values that isolate one
// rule at a time.
class TestLiningBend : public QObject {
    Q_OBJECT
private slots:
    void bare_soil_worked_example_data();
    void bare_soil_worked_example();
    void bend_factor_boundaries_data();
    void bend_factor_boundaries();
    void straight_reach_data();
    void straight_reach();
    void metric_coefficients();
    void negative_radius();
    void failures_keep_what_was_written_data();
    void failures_keep_what_was_written();
};

// Three radii per unit system, one for each piece of the bend factor: constant 2 for tight bends,
// a quadratic between, constant 1.05 for wide ones.
void TestLiningBend::bare_soil_worked_example_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("bendShear");
    QTest::addColumn<QString>("freeboard");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("protection");
    // T 5.88, tau0 "0.376", d "0.970", n "0.02", V = 20 / 3.8218 = 5.233136, V^2 T = 161.0280.
    // Kp d^(7/6) / n = 0.6 (0.97)^(7/6) / 0.02 = 0.6 (0.965088) / 0.02 = 28.9526, whatever the radius.
    // Rc 20: x 3.401361, Kb = 2.38 - 0.206 x + 0.0073 x^2 = 1.763776; 1.763776 (0.376) = 0.66318;
    // 161.0280 / (32.2 (20)) = 0.250043.
    QTest::newRow("Rc 20: the quadratic") << false << "20" << "0.66" << "0.250" << "0.970" << "28.95";
    // Rc 10: x 1.70, Kb 2; 2 (0.376) = 0.752; 161.0280 / 322 = 0.500087, twice that at 20.
    QTest::newRow("Rc 10: x below 2") << false << "10" << "0.75" << "0.500" << "0.970" << "28.95";
    // Rc 60: x 10.20, Kb 1.05; 1.05 (0.376) = 0.3948; 161.0280 / 1932 = 0.083348.
    QTest::newRow("Rc 60: x above 10") << false << "60" << "0.39" << "0.083" << "0.970" << "28.95";
    // The metric twin: b 0.6096 m, 0.566336 m3/s. The search stops at 0.30 m: A = 0.6096 (0.3)
    // + 0.09 (2) = 0.36288, P = 0.6096 + 2 (0.3) sqrt 5 = 1.951241, R = 0.185974, T = 1.8096,
    // V = 0.566336 / 0.36288 = 1.560670; tau0 = 9810 R 0.01 = 18.244 Pa; V^2 T = 4.407627.
    // Kp 0.74: 0.74 (0.3)^(7/6) / 0.02 = 0.74 (0.245457) / 0.02 = 9.0819.
    // Rc 6.096: x 3.368700, Kb 1.768889; Kb (18.244) = 32.2716; 4.407627 / (9.8146 (6.096)) = 0.073669.
    QTest::newRow("m: Rc 6.096, the quadratic") << true << "6.096" << "32.27" << "0.074" << "0.300" << "9.08";
    // Rc 3.048: x 1.684350, Kb 2; 36.488; 0.147339.
    QTest::newRow("m: Rc 3.048, x below 2") << true << "3.048" << "36.49" << "0.147" << "0.300" << "9.08";
    // Rc 18.288: x 10.106101, Kb 1.05; 19.1562; 0.024557.
    QTest::newRow("m: Rc 18.288, x above 10") << true << "18.288" << "19.16" << "0.025" << "0.300" << "9.08";
}

void TestLiningBend::bare_soil_worked_example()
{
    QFETCH(bool, metric);
    QFETCH(QString, radius);
    QFETCH(QString, bendShear);
    QFETCH(QString, freeboard);
    QFETCH(QString, depth);
    QFETCH(QString, protection);
    LiningContext ctx = units(metric);
    ctx.shapeCode = "TRA";
    ctx.channelSlope = 0.01;
    // The discharge must change with the units just as the width does below. Otherwise the metric
    // rows would describe another channel, not a twin.
    ctx.designQ = metric ? 20 * 0.0283168 : 20.0;
    ctx.search = lining::regularDepthSearch(
        lining::regularGeometry("TRA", metric ? "0.6096" : "2", "2", "2", "0.01"), ctx.manningK);
    LiningBoxes b;
    b.lining_type = "Fine sand, colloidal";
    b.C_Curvature = radius;
    // The bend step belongs after the analysis: the analysis fills the mean shear, depth and n
    // boxes and returns the flow that the bend step needs.
    const FlowAtDepth last = lining::analyzeUnvegetated(b, ctx);
    // The depth is checked before the bend step, so a change in the search shows up here and not
    // as a puzzling protection length.
    QCOMPARE(b.TWchannel, depth);
    QVERIFY(lining::computeBendEffects(b, ctx, last));
    // The shear is taken from the rounded box text. At Rc 60 this shows: 1.05 x 0.376 = 0.3948
    // gives 0.39, while the unrounded 0.376266 would give 0.3951 and so 0.40.
    QCOMPARE(b.txtBendSS, bendShear);
    QCOMPARE(b.txtSE, freeboard);
    QCOMPARE(b.txtLengthP, protection);
}

// Radii on and just inside the two limits of the quadratic, with T 5. The pieces meet to two
// decimals, so the factor does not jump there: the quadratic gives 1.9972 at x 2.
void TestLiningBend::bend_factor_boundaries_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("bendShear");
    QTest::newRow("x exactly 2: Kb 2") << "10" << "2.00";
    // x 2.1: 2.38 - 0.4326 + 0.0073 (4.41) = 1.979593.
    QTest::newRow("x 2.1: the quadratic") << "10.5" << "1.98";
    // x 9.9: 2.38 - 2.0394 + 0.0073 (98.01) = 1.056073.
    QTest::newRow("x 9.9: the quadratic") << "49.5" << "1.06";
    // The quadratic reaches the same value here: 2.38 - 2.06 + 0.73 = 1.05.
    QTest::newRow("x exactly 10: Kb 1.05") << "50" << "1.05";
}

void TestLiningBend::bend_factor_boundaries()
{
    QFETCH(QString, radius);
    QFETCH(QString, bendShear);
    LiningBoxes b = fixtureBoxes(radius);
    QVERIFY(lining::computeBendEffects(b, units(false), fixtureFlow()));
    QCOMPARE(b.txtBendSS, bendShear);
}

// A radius that reads as 0 means there is no bend. Only an empty box is rewritten, to "0.0"; a
// zero typed in any form keeps its text.
void TestLiningBend::straight_reach_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty becomes 0.0") << "" << "0.0";
    QTest::newRow("0") << "0" << "0";
    QTest::newRow("0.00") << "0.00" << "0.00";
}

void TestLiningBend::straight_reach()
{
    QFETCH(QString, radius);
    QFETCH(QString, after);
    LiningBoxes b = fixtureBoxes(radius);
    // True means that nothing went wrong, not that a bend was computed. A caller that wants to
    // know whether there are results has to look at the output boxes.
    QVERIFY(lining::computeBendEffects(b, units(false), fixtureFlow()));
    QCOMPARE(b.C_Curvature, after);
    QCOMPARE(b.txtBendSS, QString("-"));
    QCOMPARE(b.txtLengthP, QString("-"));
    QCOMPARE(b.txtSE, QString("-"));
}

// Both runs get the same numbers, so any difference in the results comes from the unit-dependent
// constants: Kp 0.6 against 0.74 and gravity 32.2 against 9.8146. The bend factor depends only on
// the ratio Rc / T and has no such constant.
void TestLiningBend::metric_coefficients()
{
    LiningBoxes english = fixtureBoxes("10");
    LiningBoxes metric = fixtureBoxes("10");
    QVERIFY(lining::computeBendEffects(english, units(false), fixtureFlow()));
    QVERIFY(lining::computeBendEffects(metric, units(true), fixtureFlow()));
    // 0.6 (1)^(7/6) / 0.030 = 20; 0.74 / 0.030 = 24.6667.
    QCOMPARE(english.txtLengthP, QString("20.00"));
    QCOMPARE(metric.txtLengthP, QString("24.67"));
    // 2^2 (5) / (32.2 (10)) = 0.0621118; / (9.8146 (10)) = 0.203778.
    QCOMPARE(english.txtSE, QString("0.062"));
    QCOMPARE(metric.txtSE, QString("0.204"));
}

void TestLiningBend::negative_radius()
{
    // x = -2: Kb 2, and the freeboard comes out negative: 20 / (32.2 (-10)).
    LiningBoxes b = fixtureBoxes("-10");
    // Only zero counts as straight. A negative radius is not refused: it goes on to the formulas
    // and the call returns true.
    QVERIFY(lining::computeBendEffects(b, units(false), fixtureFlow()));
    QCOMPARE(b.txtBendSS, QString("2.00"));
    QCOMPARE(b.txtSE, QString("-0.062"));
}

// The outputs column lists bend shear, protection length and freeboard in that order. Together the
// rows fix the order of the steps, since each shows what had been written when the failure came.
void TestLiningBend::failures_keep_what_was_written_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("meanShear");
    QTest::addColumn<double>("topWidth");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("radius no number") << "abc" << "0.030" << "1.000" << 5.0 << QStringList{"-", "-", "-"};
    // With radius 0 the call would otherwise succeed as a straight reach. It fails because n is
    // read first, so even a straight channel needs a readable n.
    QTest::newRow("n no number, read before the straight test")
        << "0" << "" << "1.000" << 5.0 << QStringList{"-", "-", "-"};
    // The ratio Rc / T cannot be formed with T 0, so the call fails before any output is written.
    QTest::newRow("top width 0") << "10" << "0.030" << "1.000" << 0.0 << QStringList{"-", "-", "-"};
    QTest::newRow("mean shear no number") << "10" << "0.030" << "" << 5.0 << QStringList{"-", "-", "-"};
    // The bend shear does not need n and is written first: Kb 2 x 1.000. The protection length
    // then divides by n and fails, and the freeboard is not reached.
    QTest::newRow("n 0: the bend shear stays written")
        << "10" << "0" << "1.000" << 5.0 << QStringList{"2.00", "-", "-"};
}

void TestLiningBend::failures_keep_what_was_written()
{
    QFETCH(QString, radius);
    QFETCH(QString, n);
    QFETCH(QString, meanShear);
    QFETCH(double, topWidth);
    QFETCH(QStringList, outputs);
    LiningBoxes b = fixtureBoxes(radius);
    // The row's texts replace the fixture's valid ones, so everything the row does not name stays
    // good and cannot cause the failure.
    b.nch = n;
    b.sftw = meanShear;
    QVERIFY(!lining::computeBendEffects(b, units(false), fixtureFlow(topWidth)));
    // Outputs are not rolled back. After a false return a box may hold a new value while the
    // others still show the old text.
    QCOMPARE((QStringList{b.txtBendSS, b.txtLengthP, b.txtSE}), outputs);
    // The driver tests expect this same text in bendMessage, so a change of wording has to be made
    // in both places.
    QCOMPARE(lining::kBendErrorMessage, QString("bend shear - Invalid data input!  Please check the values again."));
}

QTEST_MAIN(TestLiningBend)
#include "test_lining_bend.moc"
