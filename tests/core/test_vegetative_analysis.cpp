// The grass lining analysis on the real regular depth search: the stepped n,
// the permissible shear over the soil, the texts it writes, and how it ends.

#include "core/lining/lining_analyses.h"
#include "core/lining/vegetative_analysis.h"
#include "core/numbers.h"
#include "test_vegetative_channel.h"

#include <QTest>

namespace {

// The panel as the grass defaults leave it, class A, with every result box
// showing the dash of cleared results.
lining::LiningBoxes grassBoxes(const QString& cn = "0.605")
{
    lining::LiningBoxes boxes;
    boxes.txtCn = cn;
    boxes.txtCoefCf = "0.79";
    boxes.txtns = "0.016";
    boxes.txtPermSS = "0.037";
    for (QString* box : {&boxes.txt_n, &boxes.nch, &boxes.sftw, &boxes.txtPermSSL, &boxes.TWchannel,
                         &boxes.txtVelocity, &boxes.txttopwidth, &boxes.DesignSS})
        *box = "-";
    return boxes;
}

} // namespace

class TestVegetativeAnalysis : public QObject {
    Q_OBJECT
private slots:
    void worked_examples_data();
    void worked_examples();
    void cover_factor_with_a_leading_blank();
    void loop_runs_once_when_the_grass_needs_no_more_than_the_start();
    void metric_channel_settles_like_the_english_one();
    void bad_inputs_end_the_analysis_data();
    void bad_inputs_end_the_analysis();
    void failed_depth_search_ends_the_analysis();
    void roughness_that_does_not_settle_is_refused();
};

void TestVegetativeAnalysis::worked_examples_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("soilShear");
    QTest::addColumn<QString>("cn");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("meanShear");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("topWidth");
    QTest::addColumn<QString>("designShear");
    QTest::addColumn<QString>("permissible");
    // n = 0.015 + 127 × 0.001. At 2.40 ft: A = 4.8 + 11.52 = 16.32, P = 2 + 2·√(5.76 + 23.04) = 12.733,
    // τ0 = 62.4 × 1.2817 × 0.01 = 0.7998; V = 20 / 16.32 = 1.2255; T = 2 + 4 × 2.4;
    // γ·d·S = 62.4 × 2.4 × 0.01 = 1.4976; τp = 0.037 / 0.21 × (0.142 / 0.016)² = 0.17619 × 78.7656 = 13.8778.
    QTest::newRow("class A: 128 steps to n 0.142, STABLE")
        << false << "0.037" << "0.605" << 128 << "0.142" << "2.40" << "0.800" << "1.23" << "11.60" << "1.498" << "13.878";
    // n = 0.015 + 27 × 0.001. At 1.38 ft: A = 2.76 + 3.8088 = 6.5688, P = 2 + 2·√(1.9044 + 7.6176) = 8.1716,
    // τ0 = 62.4 × 0.80386 × 0.01 = 0.5016; V = 20 / 6.5688 = 3.0447; T = 2 + 4 × 1.38;
    // γ·d·S = 0.86112; τp = 0.17619 × (0.042 / 0.016)² = 0.17619 × 6.890625 = 1.21406.
    QTest::newRow("class D: 28 steps to n 0.042, depth 1.38")
        << false << "0.037" << "0.147" << 28 << "0.042" << "1.38" << "0.502" << "3.04" << "7.52" << "0.861"
        << "1.214";
    // The class D example in SI (tau_p,soil 0.037 lb/ft2 = 1.772 Pa): 28 steps to n 0.042 as
    // in feet; depth 0.42 m (1.38 ft = 0.4206 m): A = 0.256032 + 0.3528 = 0.608832,
    // P = 0.6096 + 2 (0.42) sqrt 5 = 2.487897, tau0 = 9810 (0.244718) 0.01 = 24.007 Pa,
    // V = 0.566337 / 0.608832 = 0.930202, T = 0.6096 + 4 (0.42) = 2.2896;
    // 9810 (0.42) 0.01 = 41.202; tau_p = 1.772 / 0.21 (0.042 / 0.016)^2 = 8.438095 (6.890625)
    // = 58.1437: STABLE, as in feet.
    QTest::newRow("m: class D, 28 steps to n 0.042, depth 0.42")
        << true << "1.772" << "0.147" << 28 << "0.042" << "0.42" << "24.007" << "0.93" << "2.29" << "41.202"
        << "58.144";
}

void TestVegetativeAnalysis::worked_examples()
{
    QFETCH(bool, metric);
    QFETCH(QString, soilShear);
    QFETCH(QString, cn);
    QFETCH(int, steps);
    QFETCH(QString, n);
    QFETCH(QString, depth);
    QFETCH(QString, meanShear);
    QFETCH(QString, velocity);
    QFETCH(QString, topWidth);
    QFETCH(QString, designShear);
    QFETCH(QString, permissible);
    lining::LiningBoxes boxes = grassBoxes(cn);
    boxes.txtPermSS = soilShear;
    const lining::RoughnessSeries series = lining::vegetativeAnalysis(boxes, channel::trapezoid(metric));
    QCOMPARE(series.steps, steps);
    QCOMPARE(boxes.txt_n, n);
    QCOMPARE(boxes.nch, n);
    QCOMPARE(boxes.TWchannel, depth);
    QCOMPARE(boxes.sftw, meanShear);
    QCOMPARE(boxes.txtVelocity, velocity);
    QCOMPARE(boxes.txttopwidth, topWidth);
    QCOMPARE(boxes.DesignSS, designShear);
    QCOMPARE(boxes.txtPermSSL, permissible);
    // The flow of the final n is what the bend step reads.
    QCOMPARE(num::formatNumber(series.flow.topWidth, "0.00"), topWidth);
    QCOMPARE(num::formatNumber(series.flow.velocity, "0.00"), velocity);

    // The declared analysis is the same run and returns the same flow.
    lining::LiningBoxes again = grassBoxes(cn);
    again.txtPermSS = soilShear;
    const lining::FlowAtDepth flow = lining::analyzeVegetative(again, channel::trapezoid(metric));
    QVERIFY(again == boxes);
    QCOMPARE(flow.depth, series.flow.depth);
}

void TestVegetativeAnalysis::cover_factor_with_a_leading_blank()
{
    lining::LiningBoxes boxes = grassBoxes();
    boxes.txtCoefCf = " 0.75";
    lining::vegetativeAnalysis(boxes, channel::trapezoid(false));
    // 0.037 / 0.25 × 78.765625 = 11.6573
    QCOMPARE(boxes.txtPermSSL, QStringLiteral("11.657"));
    QCOMPARE(boxes.txt_n, QStringLiteral("0.142"));
}

void TestVegetativeAnalysis::loop_runs_once_when_the_grass_needs_no_more_than_the_start()
{
    // Cn 0.010: the relation gives 0.213 × 0.010 × 0.335^-0.4 = 0.0033 at the
    // first depth, below the start n.
    lining::LiningBoxes boxes = grassBoxes("0.010");
    const lining::RoughnessSeries series = lining::vegetativeAnalysis(boxes, channel::trapezoid(false));
    QCOMPARE(series.steps, 1);
    QCOMPARE(boxes.txt_n, QStringLiteral("0.015"));
    QCOMPARE(boxes.nch, QStringLiteral("0.015"));
    // At n 0.015 the depth is 0.84 ft: A = 1.68 + 1.4112 = 3.0912, V = 6.47.
    QCOMPARE(boxes.TWchannel, QStringLiteral("0.84"));
    QCOMPARE(boxes.txtVelocity, QStringLiteral("6.47"));
    QCOMPARE(boxes.sftw, QStringLiteral("0.335"));
}

void TestVegetativeAnalysis::metric_channel_settles_like_the_english_one()
{
    // The class A channel in SI with γ = 9810 N/m³ and α = 1: 127 steps to
    // n 0.141 (α · 47.88^-0.4 = 0.2128 against 0.213 in English units); depth
    // 0.73 m (2.40 ft = 0.7315 m), τ0 38.255 Pa (0.800 lb/ft² = 38.3 Pa),
    // V 0.375 m/s, T = 0.6096 + 4 × 0.73, γ·d·S = 9810 × 0.73 × 0.01 = 71.613;
    // τp = 1.772 / 0.21 × (0.141 / 0.016)² = 8.43810 × 77.66016 = 655.304.
    lining::LiningBoxes boxes = grassBoxes();
    boxes.txtPermSS = "1.772";
    const lining::RoughnessSeries series = lining::vegetativeAnalysis(boxes, channel::trapezoid(true));
    QCOMPARE(series.steps, 127);
    QCOMPARE(boxes.txt_n, QStringLiteral("0.141"));
    QCOMPARE(boxes.TWchannel, QStringLiteral("0.73"));
    QCOMPARE(boxes.sftw, QStringLiteral("38.255"));
    QCOMPARE(boxes.txtVelocity, QStringLiteral("0.37"));
    QCOMPARE(boxes.txttopwidth, QStringLiteral("3.53"));
    QCOMPARE(boxes.DesignSS, QStringLiteral("71.613"));
    QCOMPARE(boxes.txtPermSSL, QStringLiteral("655.304"));
}

void TestVegetativeAnalysis::bad_inputs_end_the_analysis_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nWritten");
    QTest::newRow("Cn not a number") << "txtCn" << "abc" << false;
    QTest::newRow("Cn empty") << "txtCn" << "" << false;
    QTest::newRow("Cf 1 divides by zero") << "txtCoefCf" << "1" << true;
    QTest::newRow("Cf empty") << "txtCoefCf" << "" << true;
    QTest::newRow("ns 0 divides by zero") << "txtns" << "0" << true;
    QTest::newRow("ns empty") << "txtns" << "" << true;
    QTest::newRow("soil shear not a number") << "txtPermSS" << "x" << true;
}

void TestVegetativeAnalysis::bad_inputs_end_the_analysis()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, nWritten);
    lining::LiningBoxes boxes = grassBoxes();
    if (box == "txtCn")
        boxes.txtCn = text;
    else if (box == "txtCoefCf")
        boxes.txtCoefCf = text;
    else if (box == "txtns")
        boxes.txtns = text;
    else
        boxes.txtPermSS = text;
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::vegetativeAnalysis(boxes, channel::trapezoid(false)));
    // What was written before the error stays; nothing after it is written.
    QVERIFY(boxes.sftw != "-");
    QCOMPARE(boxes.txt_n, nWritten ? QStringLiteral("0.142") : QStringLiteral("-"));
    QCOMPARE(boxes.txtPermSSL, QStringLiteral("-"));
    QCOMPARE(boxes.nch, QStringLiteral("-"));
    QCOMPARE(boxes.TWchannel, QStringLiteral("-"));
    QCOMPARE(boxes.DesignSS, QStringLiteral("-"));
}

void TestVegetativeAnalysis::failed_depth_search_ends_the_analysis()
{
    // A level bed carries nothing: the search refuses, and the analysis ends
    // with its message instead of going on with a depth of 0.
    lining::LiningBoxes boxes = grassBoxes();
    const lining::LiningBoxes before = boxes;
    QVERIFY_THROWS_EXCEPTION(lining::CannotCarryDischarge,
                             lining::vegetativeAnalysis(boxes, channel::trapezoid(false, 0.0)));
    QVERIFY(boxes == before);
}

void TestVegetativeAnalysis::roughness_that_does_not_settle_is_refused()
{
    // 0.1 cfs on a slope of 0.00001: even at n 1.000 (depth about 3 ft,
    // R ≈ 1.5 ft) τ0 ≈ 62.4 × 1.5 × 0.00001 = 0.001 lb/ft² and the grass
    // relation asks 0.213 × 0.605 × 0.001^-0.4 ≈ 2.0.
    lining::LiningBoxes boxes = grassBoxes();
    try {
        lining::vegetativeAnalysis(boxes, channel::trapezoid(false, 0.00001, 0.1));
        QFAIL("the series should have been refused");
    } catch (const lining::RoughnessDoesNotSettle& e) {
        QCOMPARE(e.description(), QStringLiteral("No Manning's n up to 1.000 fits this lining at the design "
                                                 "discharge. Please revise the lining or the section."));
    }
    QCOMPARE(boxes.txt_n, QStringLiteral("-"));
    QCOMPARE(boxes.txtPermSSL, QStringLiteral("-"));
}

QTEST_APPLESS_MAIN(TestVegetativeAnalysis)
#include "test_vegetative_analysis.moc"
