// Gabion: the fill stone's depth loop, the shallow-flow correction and the
// permissible shear of the fill stone, on the real regular search.

#include "core/lining/lining_analyses.h"
#include "core/lining/lining_driver.h"
#include "core/lining/stone_lining.h"

#include <QTest>

using lining::LiningBoxes;
using lining::LiningContext;

namespace {

LiningContext channel(const char* shape, const char* b, const char* z, double slope, double q, bool metric = false)
{
    LiningContext ctx;
    lining::setLiningUnits(ctx, metric);
    ctx.shapeCode = shape;
    ctx.channelSlope = slope;
    ctx.designQ = q;
    ctx.search = lining::regularDepthSearch(lining::regularGeometry(shape, b, z, z, QString::number(slope)),
                                            ctx.manningK);
    return ctx;
}

// Rectangle 4 ft wide, S 0.02, 50 cfs.
LiningContext rectangle()
{
    return channel("REC", "4", "0", 0.02, 50.0);
}

LiningBoxes gabionBoxes(const QString& fillStone, const QString& mattress = "0.5", const QString& avg = "0.0")
{
    LiningBoxes b;
    b.stonedensity = "165";
    b.D50Provided = fillStone;
    b.txtd50S = mattress;
    b.txtavgsideslope = avg;
    return b;
}

} // namespace

class TestLiningGabion : public QObject {
    Q_OBJECT
private slots:
    void half_foot_fill_stone();
    void one_foot_fill_stone();
    void shallow_flow_in_a_trapezoid();
    void metric_twins_data();
    void metric_twins();
    void mattress_and_side_slope_change_nothing();
    void stone_lighter_than_water();
    void missing_fill_stone_data();
    void missing_fill_stone();
    void bad_inputs_end_the_analysis_data();
    void bad_inputs_end_the_analysis();
};

void TestLiningGabion::half_foot_fill_stone()
{
    LiningBoxes b = gabionBoxes("0.5");
    lining::analyzeGabion(b, rectangle());
    QCOMPARE(b.TWchannel, QString("2.74"));
    QCOMPARE(b.Shields, QString("0.06"));
    QCOMPARE(b.SafetyF, QString("1.05"));
    QCOMPARE(b.shearvelocity, QString("1.33"));
    QCOMPARE(b.txttopwidth, QString("4.00"));
    QCOMPARE(b.txtVelocity, QString("4.56"));
    // V* = (32.2 (2.74) 0.02)^0.5 = 1.328367; Re = 1.328367 (0.5) / 1.217e-5 = 54575.5;
    // F* = 0.047 + 14575.5 (0.103 / 160000) = 0.0563830; tau_p = F* (102.6) 0.5 = 2.89245.
    QCOMPARE(b.Reynolds, QString("54575"));
    QCOMPARE(b.txtPermSSL, QString("2.892"));
    // 62.4 (2.74) 0.02 = 3.41952 > 2.892: UNSTABLE.
    QCOMPARE(b.DesignSS, QString("3.420"));
    // The riprap boxes of the bed stone stay as they were.
    QCOMPARE(b.txtd50, QString());
    QCOMPARE(b.D50Provided, QString("0.5"));
    QCOMPARE(b.txtd50S, QString("0.5"));
}

void TestLiningGabion::one_foot_fill_stone()
{
    LiningBoxes b = gabionBoxes("1.0");
    lining::analyzeGabion(b, rectangle());
    QCOMPARE(b.TWchannel, QString("3.31"));
    QCOMPARE(b.Shields, QString("0.10"));
    QCOMPARE(b.SafetyF, QString("1.25"));
    // V* = (32.2 (3.31) 0.02)^0.5 = 1.460014; Re = 119968.3; F* = 0.047 + 79968.3 (0.103 / 160000)
    // = 0.0984796; tau_p = F* (102.6) 1.0 = 10.10401 >= 62.4 (3.31) 0.02 = 4.13088: STABLE.
    QCOMPARE(b.txtPermSSL, QString("10.104"));
    QCOMPARE(b.DesignSS, QString("4.131"));
}

void TestLiningGabion::shallow_flow_in_a_trapezoid()
{
    int searches = 0;
    LiningContext ctx = channel("TRA", "2", "3", 0.05, 20.0);
    const lining::DepthSearch search = ctx.search;
    ctx.search = [&](double n, double q) {
        ++searches;
        return search(n, q);
    };
    LiningBoxes b = gabionBoxes("1.0");
    lining::analyzeGabion(b, ctx);
    QCOMPARE(b.TWchannel, QString("1.14"));
    // At 1.14: A = 2 (1.14) + 3 (1.14)^2 = 6.1788, T = 8.84, dm = 0.698959, V = 20 / 6.1788 = 3.23687.
    // The shallow-flow n there, D50 1.0: Fr = (20 / 6.1788) / (32.2 dm)^0.5 = 0.682295;
    // T/D50 = 8.84; b = 1.14 (1 / 8.84)^0.453 (0.698959)^0.814 = 0.317355; f(Fr) = (0.28 Fr / b)
    // ^log10(0.755 / b) = 0.826105; f(REG) = 13.434 (8.84)^0.492 b^(1.025 (8.84)^0.118) = 8.572747;
    // f(CG) = (8.84 / dm)^-b = 0.446966; n = 1.486 dm^0.166667 / (32.2^0.5 f(Fr) f(REG) f(CG)) = 0.077936.
    QCOMPARE(b.nch, QString("0.078"));
    QCOMPARE(b.txttopwidth, QString("8.84"));
    QCOMPARE(b.txtVelocity, QString("3.24"));
    // dm / D50 at 1.14: (2.28 + 3.8988) / 8.84 = 0.699 < 1.5. The depth loop
    // stepped its trial depth from 0.01 up to the depth (114 searches or more),
    // and the shallow-flow loop again from 0.01 until it passed 1.14 (115 or
    // more): the depth loop alone stops near 116.
    QVERIFY(searches >= 114 + 115);
}

void TestLiningGabion::metric_twins_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("z");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("fillStone");
    // n, depth, top width, velocity, Shields, safety, shear velocity, permissible, design, verdict
    QTest::addColumn<QStringList>("expected");
    // Stone 25900 N/m3, water 9810, g 9.8146, nu 1.131e-6, alpha 0.319; the loops step 0.01 m.
    // Rectangle 1.2192 m, S 0.02, 50 (0.0283168) = 1.41584 m3/s, fill 0.1524 m: the loop ends at
    // 0.84 (n 0.050574); V = 1.41584 / (1.2192 (0.84)) = 1.382483; V* = (9.8146 (0.84) 0.02)^0.5
    // = 0.406061; Re = 54715.9, F* = 0.047 + 14715.9 (0.103 / 160000) = 0.056473, SF 1.045987;
    // tau_p = F* (16090) 0.1524 = 138.479 < 9810 (0.84) 0.02 = 164.808: UNSTABLE, as in feet.
    QTest::newRow("rectangle, fill 0.1524 m") << "REC" << "1.2192" << "0" << 0.02 << 50 * 0.0283168 << "0.1524"
                                              << QStringList{"0.051", "0.84", "1.22", "1.38", "0.06", "1.05", "0.41",
                                                             "138.479", "164.808", "UNSTABLE"};
    // Fill 0.3048 m: 1.01 (n 0.064276); V 1.149788; V* 0.445258; Re 119995.3, F* 0.098497,
    // SF 1.249985; tau_p = F* (16090) 0.3048 = 483.052 >= 9810 (1.01) 0.02 = 198.162: STABLE.
    QTest::newRow("rectangle, fill 0.3048 m") << "REC" << "1.2192" << "0" << 0.02 << 50 * 0.0283168 << "0.3048"
                                              << QStringList{"0.064", "1.01", "1.22", "1.15", "0.10", "1.25", "0.45",
                                                             "483.052", "198.162", "STABLE"};
    // Trapezoid 0.6096 m, side slopes 3, S 0.05, 0.566336 m3/s, fill 0.3048 m: shallow flow;
    // the depth ends at 0.35 (A 0.580860, T 2.7096, V 0.974996) with the relation's n 0.078226;
    // V* = (9.8146 (0.35) 0.05)^0.5 = 0.414434, Re 111688.3, F* 0.093149, SF 1.224026;
    // tau_p = F* (16090) 0.3048 = 456.826 >= 9810 (0.35) 0.05 = 171.675: STABLE.
    QTest::newRow("trapezoid, shallow flow") << "TRA" << "0.6096" << "3" << 0.05 << 20 * 0.0283168 << "0.3048"
                                             << QStringList{"0.078", "0.35", "2.71", "0.97", "0.09", "1.22", "0.41",
                                                            "456.826", "171.675", "STABLE"};
}

void TestLiningGabion::metric_twins()
{
    QFETCH(QString, shape);
    QFETCH(QString, b);
    QFETCH(QString, z);
    QFETCH(double, slope);
    QFETCH(double, q);
    QFETCH(QString, fillStone);
    QFETCH(QStringList, expected);
    LiningBoxes boxes = gabionBoxes(fillStone, "0.15");
    boxes.stonedensity = "25900";
    lining::analyzeGabion(boxes, channel(qPrintable(shape), qPrintable(b), qPrintable(z), slope, q, true));
    QCOMPARE(QStringList({boxes.nch, boxes.TWchannel, boxes.txttopwidth, boxes.txtVelocity, boxes.Shields,
                          boxes.SafetyF, boxes.shearvelocity, boxes.txtPermSSL, boxes.DesignSS,
                          lining::stabilityVerdict(boxes.DesignSS, boxes.txtPermSSL)}),
             expected);
}

void TestLiningGabion::mattress_and_side_slope_change_nothing()
{
    LiningBoxes first = gabionBoxes("0.5", "0.5", "0");
    LiningBoxes second = gabionBoxes("0.5", "1.5", "3.5");
    lining::analyzeGabion(first, rectangle());
    lining::analyzeGabion(second, rectangle());
    second.txtd50S = first.txtd50S;
    second.txtavgsideslope = first.txtavgsideslope;
    QCOMPARE(second, first);
}

void TestLiningGabion::stone_lighter_than_water()
{
    LiningBoxes b = gabionBoxes("0.5");
    b.stonedensity = "50";
    lining::analyzeGabion(b, rectangle());
    // F* 0.0563830 as above; tau_p = 0.0563830 (50 - 62.4) 0.5 = -0.349575.
    QCOMPARE(b.txtPermSSL, QString("-0.350"));
}

void TestLiningGabion::missing_fill_stone_data()
{
    QTest::addColumn<QString>("fillStone");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("0") << "0";
    QTest::newRow("0.00") << "0.00";
    QTest::newRow("negative, pasted") << "-0.5";
}

void TestLiningGabion::missing_fill_stone()
{
    QFETCH(QString, fillStone);
    LiningBoxes b = gabionBoxes(fillStone, "0.5");
    b.nch = "0.040";
    try {
        lining::analyzeGabion(b, rectangle());
        QFAIL("the analysis went on");
    } catch (const lining::AnalysisStopped& e) {
        QCOMPARE(e.description(), QString("Please enter the D50 size of the fill stone."));
    }
    // Never replaced by the mattress thickness.
    QCOMPARE(b.D50Provided, fillStone);
    QCOMPARE(b.nch, QString("0.040"));
}

void TestLiningGabion::bad_inputs_end_the_analysis_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("fillStone");
    QTest::addColumn<QString>("mattress");
    QTest::addColumn<QString>("avg");
    QTest::newRow("empty stone density") << "" << "0.5" << "0.5" << "0";
    QTest::newRow("fill stone no number") << "165" << "half" << "0.5" << "0";
    QTest::newRow("empty mattress thickness") << "165" << "0.5" << "" << "0";
    QTest::newRow("empty average side slope") << "165" << "0.5" << "0.5" << "";
}

void TestLiningGabion::bad_inputs_end_the_analysis()
{
    QFETCH(QString, density);
    QFETCH(QString, fillStone);
    QFETCH(QString, mattress);
    QFETCH(QString, avg);
    LiningBoxes b = gabionBoxes(fillStone, mattress, avg);
    b.stonedensity = density;
    try {
        lining::analyzeGabion(b, rectangle());
        QFAIL("the analysis went on");
    } catch (const lining::AnalysisStopped&) {
        QFAIL("a bad input is no condition of its own");
    } catch (const RunTimeError&) {
    }
    QCOMPARE(b.nch, QString());
}

QTEST_MAIN(TestLiningGabion)
#include "test_lining_gabion.moc"
