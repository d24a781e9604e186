// Rock riprap: the trial stone series, the shallow-flow correction, the
// side-slope stone and its class, on the real regular search.

#include "core/lining/lining_analyses.h"
#include "core/lining/stone_lining.h"
#include "core/numbers.h"

#include <QTest>

#include <vector>

using lining::FlowAtDepth;
using lining::LiningBoxes;
using lining::LiningContext;

namespace {

struct Search {
    double n;
    double depth;
};

// An English trapezoid with the side slopes left and right; every search it
// runs is recorded in `log`.
LiningContext trapezoidSides(const char* b, const char* zLeft, const char* zRight, double slope, double q,
                             std::vector<Search>* log = nullptr, bool metric = false)
{
    LiningContext ctx;
    lining::setLiningUnits(ctx, metric);
    ctx.shapeCode = "TRA";
    ctx.channelSlope = slope;
    ctx.designQ = q;
    const lining::DepthSearch search = lining::regularDepthSearch(
        lining::regularGeometry("TRA", b, zLeft, zRight, QString::number(slope)), ctx.manningK);
    ctx.search = [search, log](double n, double q) {
        const FlowAtDepth flow = search(n, q);
        if (log)
            log->push_back({n, flow.depth});
        return flow;
    };
    return ctx;
}

// The same with equal side slopes.
LiningContext trapezoid(const char* b, const char* z, double slope, double q, std::vector<Search>* log = nullptr,
                        bool metric = false)
{
    return trapezoidSides(b, z, z, slope, q, log, metric);
}

LiningBoxes stoneBoxes(const char* avgSideSlope, const char* density = "165")
{
    LiningBoxes b;
    b.stonedensity = density;
    b.txtavgsideslope = avgSideSlope;
    return b;
}

QString fixed2(double v)
{
    return num::formatNumber(v, "0.00");
}

} // namespace

class TestLiningRiprap : public QObject {
    Q_OBJECT
private slots:
    void one_trial();
    void one_trial_on_unequal_sides();
    void forty_six_trials_to_class_2();
    void forty_one_trials_then_shallow_flow();
    void shields_by_reynolds_data();
    void shields_by_reynolds();
    void roughness_by_relative_depth_data();
    void roughness_by_relative_depth();
    void side_slope_factors_data();
    void side_slope_factors();
    void classes_data();
    void classes();
    void flat_side_slope_takes_k1_077();
    void metric_twins_data();
    void metric_twins();
    void metric_stone_beyond_the_largest_class();
    void stone_lighter_than_water();
    void bad_inputs_end_the_analysis_data();
    void bad_inputs_end_the_analysis();
    void stone_beyond_the_largest_class();
};

void TestLiningRiprap::one_trial()
{
    std::vector<Search> log;
    LiningBoxes b = stoneBoxes("2");
    lining::analyzeRiprap(b, trapezoid("2", "2", 0.01, 20.0, &log));
    // The depth loop ends at trial depth 1.48 with depth 1.48.
    QCOMPARE(fixed2(log.back().depth), QString("1.48"));
    QCOMPARE(b.Shields, QString("0.05"));
    QCOMPARE(b.SafetyF, QString("1.00"));
    QCOMPARE(b.txtd50, QString("0.20"));
    QCOMPARE(b.txtd50S, QString("0.25"));
    QCOMPARE(b.lblD50, QString("D50 Size Provided (QVHWD Cl. I)"));
    QCOMPARE(b.D50Provided, QString("0.80"));
    QCOMPARE(b.shearvelocity, QString("0.69"));
    QCOMPARE(b.TWchannel, QString("1.48"));
    QCOMPARE(b.txttopwidth, QString("7.92"));
    QCOMPARE(b.txtVelocity, QString("2.72"));
    // V* = (32.2 (1.48) 0.01)^0.5 = 0.690333; Re = 0.690333 (0.2) / 1.217e-5 = 11344.8.
    QCOMPARE(b.Reynolds, QString("11345"));
    // n at relative depth (7.3408 / 7.92) / 0.2 = 4.63434:
    // 0.262 (1.48)^(1/6) / (2.25 + 5.23 log10 4.63434) = 0.279690 / 5.73311 = 0.048785.
    QCOMPARE(b.nch, QString("0.049"));
    // tau_p = 0.047 (165 - 62.4) 0.80 = 3.85776; design 62.4 (1.48) 0.01 = 0.92352.
    QCOMPARE(b.txtPermSSL, QString("3.858"));
    QCOMPARE(b.DesignSS, QString("0.924"));
    // R = 7.3408 / 8.61876 = 0.851723; tau0 = 62.4 R 0.01 = 0.531475.
    QCOMPARE(b.sftw, QString("0.531"));
    // The series ended on its first trial: z 2 gives K2 / K1 = 0.999197 / 0.802.
    const lining::RiprapSeries series =
        lining::riprapTrialSeries(trapezoid("2", "2", 0.01, 20.0), lining::stoneConstants(false), 165.0,
                                  0.999197 / 0.802);
    QCOMPARE(series.trials, 1);
    QCOMPARE(fixed2(series.trialDepth), QString("1.48"));
}

void TestLiningRiprap::one_trial_on_unequal_sides()
{
    // The worked channel with a right side slope of 3: A = 2y + 2.5y²,
    // P = 2 + y (√5 + √10), T = 2 + 5y; the average side slope 2.5 as the
    // material step shows it.
    std::vector<Search> log;
    LiningBoxes b = stoneBoxes("2.5");
    lining::analyzeRiprap(b, trapezoidSides("2", "2", "3", 0.01, 20.0, &log));
    // The depth loop ends at trial depth 1.41 with depth 1.41: A = 7.79025, P = 9.61167.
    QCOMPARE(fixed2(log.back().depth), QString("1.41"));
    QCOMPARE(b.TWchannel, QString("1.41"));
    QCOMPARE(b.txttopwidth, QString("9.05"));
    // 20 / 7.79025 = 2.567.
    QCOMPARE(b.txtVelocity, QString("2.57"));
    // V* = (32.2 (1.41) 0.01)^0.5 = 0.673810; Re = 0.673810 (0.2) / 1.217e-5 = 11073.3.
    QCOMPARE(b.shearvelocity, QString("0.67"));
    QCOMPARE(b.Reynolds, QString("11073"));
    QCOMPARE(b.Shields, QString("0.05"));
    QCOMPARE(b.txtd50, QString("0.20"));
    // n at relative depth (7.79025 / 9.05) / 0.2 = 4.30401:
    // 0.262 (1.41)^(1/6) / (2.25 + 5.23 log10 4.30401) = 0.277441 / 5.56515 = 0.049853.
    QCOMPARE(b.nch, QString("0.050"));
    // z 2.5: K1 = 0.066 (2.5) + 0.67 = 0.835, K2 = 0.999206; D50s = 0.2 K2 / K1 = 0.2393,
    // where the left slope alone (K1 0.802) would give 0.25 and the right alone (0.868) 0.23.
    QCOMPARE(b.txtd50S, QString("0.24"));
    QCOMPARE(b.D50Provided, QString("0.80"));
    QCOMPARE(b.txtPermSSL, QString("3.858"));
    // R = 7.79025 / 9.61167 = 0.810499; tau0 = 62.4 R 0.01 = 0.50575; design 62.4 (1.41) 0.01 = 0.87984.
    QCOMPARE(b.sftw, QString("0.506"));
    QCOMPARE(b.DesignSS, QString("0.880"));
}

void TestLiningRiprap::forty_six_trials_to_class_2()
{
    LiningBoxes b = stoneBoxes("2");
    const LiningContext ctx = trapezoid("4", "2", 0.04, 50.0);
    lining::analyzeRiprap(b, ctx);
    QCOMPARE(b.Shields, QString("0.07"));
    QCOMPARE(b.SafetyF, QString("1.12"));
    QCOMPARE(b.txtd50, QString("0.65"));
    QCOMPARE(b.txtd50S, QString("0.81"));
    QCOMPARE(b.lblD50, QString("D50 Size Provided (QVHWD Cl. 2)"));
    QCOMPARE(b.D50Provided, QString("1.00"));
    QCOMPARE(b.shearvelocity, QString("1.49"));
    QCOMPARE(b.TWchannel, QString("1.71"));
    QCOMPARE(b.txtVelocity, QString("3.94"));
    // V* = (32.2 (1.72) 0.04)^0.5 = 1.488409; Re = 1.488409 (0.65) / 1.217e-5 = 79496.2;
    // F* = 0.047 + 39496.2 (0.103 / 160000) = 0.0724257; tau_p = F* (102.6) 1.00 = 7.43088.
    QCOMPARE(b.Reynolds, QString("79496"));
    QCOMPARE(b.txtPermSSL, QString("7.431"));
    // 62.4 (1.71) 0.04 = 4.26816.
    QCOMPARE(b.DesignSS, QString("4.268"));

    const lining::RiprapSeries series =
        lining::riprapTrialSeries(ctx, lining::stoneConstants(false), 165.0, 0.999197 / 0.802);
    QCOMPARE(series.trials, 46);
    QCOMPARE(fixed2(series.trialDepth), QString("1.72"));
    QCOMPARE(fixed2(series.flow.depth), QString("1.71"));
}

void TestLiningRiprap::forty_one_trials_then_shallow_flow()
{
    std::vector<Search> log;
    LiningBoxes b = stoneBoxes("3");
    const LiningContext ctx = trapezoid("2", "3", 0.05, 20.0, &log);
    lining::analyzeRiprap(b, ctx);
    QCOMPARE(b.Shields, QString("0.06"));
    QCOMPARE(b.SafetyF, QString("1.08"));
    QCOMPARE(b.txtd50, QString("0.60"));
    QCOMPARE(b.txtd50S, QString("0.69"));
    QCOMPARE(b.lblD50, QString("D50 Size Provided (QVHWD Cl. I)"));
    QCOMPARE(b.D50Provided, QString("0.80"));
    QCOMPARE(b.shearvelocity, QString("1.36"));
    QCOMPARE(b.TWchannel, QString("1.00"));
    QCOMPARE(b.txttopwidth, QString("8.00"));
    QCOMPARE(b.txtVelocity, QString("4.00"));
    // The n of the shallow-flow relation at the settled depth 1.00 (A 5, T 8, dm 0.625), D50 0.60:
    // Fr = (20 / 5) / (32.2 (0.625))^0.5 = 0.891645; T/D50 = 13.3333; b = 1.14 (0.075)^0.453
    // (1.041667)^0.814 = 0.364535; f(Fr) = (0.28 Fr / b)^log10(0.755 / b) = 0.887195;
    // f(REG) = 13.434 (13.3333)^0.492 b^(1.025 (13.3333)^0.118) = 11.7993; f(CG) = (8 / 0.625)^-b
    // = 0.394806; n = 1.486 (0.625)^0.166667 / (32.2^0.5 f(Fr) f(REG) f(CG)) = 0.058588.
    QCOMPARE(b.nch, QString("0.059"));
    // V* and Re stay those of the series: (32.2 (1.15) 0.05)^0.5 = 1.360698, Re = 67085.2;
    // F* = 0.047 + 27085.2 (0.103 / 160000) = 0.0644361; tau_p = F* (102.6) 0.80 = 5.28890.
    QCOMPARE(b.Reynolds, QString("67085"));
    QCOMPARE(b.txtPermSSL, QString("5.289"));
    QCOMPARE(b.DesignSS, QString("3.120"));

    // The last 101 searches are the shallow-flow passes; the one before them
    // ended the series with n 0.08 at depth 1.15.
    QVERIFY(log.size() > 102);
    const Search& seriesEnd = log[log.size() - 102];
    QCOMPARE(seriesEnd.n, 0.08);
    QCOMPARE(fixed2(seriesEnd.depth), QString("1.15"));
    // The first pass still finds 1.02; from the third on n and the depth stay put.
    QCOMPARE(fixed2(log[log.size() - 101].depth), QString("1.02"));
    for (std::size_t pass = 2; pass < 101; ++pass) {
        QCOMPARE(fixed2(log[log.size() - 101 + pass].depth), QString("1.00"));
        QCOMPARE(log[log.size() - 101 + pass].n, log.back().n);
    }

    const lining::RiprapSeries series =
        lining::riprapTrialSeries(ctx, lining::stoneConstants(false), 165.0, 0.999216 / 0.868);
    QCOMPARE(series.trials, 41);
    const lining::ShallowFlow shallow = lining::correctForShallowFlow(ctx, series.d50, series.flow, series.n);
    QCOMPARE(shallow.passes, 101);
}

void TestLiningRiprap::shields_by_reynolds_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("shields");
    QTest::addColumn<double>("safety");
    QTest::newRow("low Re") << 1000.0 << 0.047 << 1.0;
    QTest::newRow("Re exactly 40000: first row") << 40000.0 << 0.047 << 1.0;
    // 0.047 + 80000 (0.103 / 160000) = 0.0985; 1 + 80000 (0.5 / 160000) = 1.25.
    QTest::newRow("Re 120000: between") << 120000.0 << 0.0985 << 1.25;
    QTest::newRow("Re exactly 200000: last row") << 200000.0 << 0.15 << 1.5;
    QTest::newRow("high Re") << 1.0e6 << 0.15 << 1.5;
}

void TestLiningRiprap::shields_by_reynolds()
{
    QFETCH(double, reynolds);
    QFETCH(double, shields);
    QFETCH(double, safety);
    const lining::ShieldsValues v = lining::shieldsValues(reynolds);
    QCOMPARE(v.shields, shields);
    QCOMPARE(v.safetyFactor, safety);
}

void TestLiningRiprap::roughness_by_relative_depth_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("n");
    QTest::newRow("below 1.5: 0.08") << 1.4999 << "0.080000";
    // 0.262 / (2.25 + 5.23 log10 1.5) = 0.262 / 3.170957 = 0.0826248.
    QTest::newRow("exactly 1.5: the relation") << 1.5 << "0.082625";
    // 0.262 / (2.25 + 5.23 log10 185) = 0.262 / 14.107309 = 0.0185720.
    QTest::newRow("exactly 185: the relation") << 185.0 << "0.018572";
    QTest::newRow("above 185: 0.03") << 185.01 << "0.030000";
}

void TestLiningRiprap::roughness_by_relative_depth()
{
    QFETCH(double, x);
    QFETCH(QString, n);
    QCOMPARE(num::formatNumber(lining::stoneRoughness(x, 1.0, 0.262), "0.000000"), n);
}

void TestLiningRiprap::side_slope_factors_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("k1");
    QTest::addColumn<QString>("k2");
    QTest::newRow("z 0: K1 0.77, K2 1") << 0.0 << 0.77 << "1.000000";
    QTest::newRow("z just below 1.5") << 1.4999 << 0.77 << "1.000000";
    // K1 = 0.066 (1.5) + 0.67; beta = arctan(180 / 4.7124) = 1.544622 rad, taken as degrees:
    // sin(0.0269587) / sin(0.733040) = 0.0402842; K2 = (1 - 0.0402842^2)^0.5 = 0.999188.
    QTest::newRow("z 1.5: the relations") << 1.5 << 0.769 << "0.999188";
    QTest::newRow("z 2") << 2.0 << 0.802 << "0.999197";
    QTest::newRow("z 3") << 3.0 << 0.868 << "0.999216";
    QTest::newRow("z 5: K1 1") << 5.0 << 1.0 << "0.999251";
}

void TestLiningRiprap::side_slope_factors()
{
    QFETCH(double, z);
    QFETCH(double, k1);
    QFETCH(QString, k2);
    const lining::SideSlopeFactors f = lining::sideSlopeFactors(z);
    QCOMPARE(f.k1, k1);
    QCOMPARE(num::formatNumber(f.k2, "0.000000"), k2);
}

void TestLiningRiprap::classes_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("sideSlopeD50");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("size");
    const char* cl[] = {"D50 Size Provided (QVHWD Cl. I)", "D50 Size Provided (QVHWD Cl. 2)",
                        "D50 Size Provided (QVHWD Cl. 3)", "D50 Size Provided (QVHWD Cl. 4)",
                        "D50 Size Provided (QVHWD Cl. 5)", "D50 Size Provided"};
    QTest::newRow("ft: below 0.8: class I") << false << 0.7999 << cl[0] << "0.80";
    QTest::newRow("ft: exactly 0.8: class 2") << false << 0.8 << cl[1] << "1.00";
    QTest::newRow("ft: exactly 1.0: class 3") << false << 1.0 << cl[2] << "1.30";
    QTest::newRow("ft: exactly 1.3: class 4") << false << 1.3 << cl[3] << "1.80";
    QTest::newRow("ft: exactly 1.8: class 5") << false << 1.8 << cl[4] << "2.20";
    QTest::newRow("ft: just below 2.2: class 5") << false << 2.1999 << cl[4] << "2.20";
    QTest::newRow("ft: exactly 2.2: no class") << false << 2.2 << cl[5] << "-";
    // The English limits and sizes x 0.3048 m, the sizes shown to the millimetre.
    QTest::newRow("m: 0.2438 below 0.8 ft: class I") << true << 0.2438 << cl[0] << "0.244";
    QTest::newRow("m: 0.8 ft = 0.24384: class 2") << true << 0.8 * 0.3048 << cl[1] << "0.305";
    QTest::newRow("m: 1.0 ft = 0.3048: class 3") << true << 0.3048 << cl[2] << "0.396";
    QTest::newRow("m: 1.3 ft = 0.39624: class 4") << true << 1.3 * 0.3048 << cl[3] << "0.549";
    QTest::newRow("m: 1.8 ft = 0.54864: class 5") << true << 1.8 * 0.3048 << cl[4] << "0.671";
    QTest::newRow("m: 0.6705 below 2.2 ft: class 5") << true << 0.6705 << cl[4] << "0.671";
    QTest::newRow("m: 2.2 ft = 0.67056: no class") << true << 2.2 * 0.3048 << cl[5] << "-";
    QTest::newRow("m: 0.80 m, class I of feet: no class") << true << 0.80 << cl[5] << "-";
}

void TestLiningRiprap::classes()
{
    QFETCH(bool, metric);
    QFETCH(double, sideSlopeD50);
    QFETCH(QString, caption);
    QFETCH(QString, size);
    const lining::RiprapClass& c = lining::riprapClass(lining::stoneSizes(metric), sideSlopeD50);
    QCOMPARE(QString::fromLatin1(c.caption), caption);
    QCOMPARE(QString::fromLatin1(c.size), size);
}

void TestLiningRiprap::flat_side_slope_takes_k1_077()
{
    // The one-trial channel with an average side slope of 1: D50s = 0.20 / 0.77 = 0.2597.
    LiningBoxes b = stoneBoxes("1");
    lining::analyzeRiprap(b, trapezoid("2", "2", 0.01, 20.0));
    QCOMPARE(b.txtd50, QString("0.20"));
    QCOMPARE(b.txtd50S, QString("0.26"));
}

void TestLiningRiprap::metric_twins_data()
{
    // The three worked channels in metres: lengths x 0.3048, discharges x 0.0283168,
    // stone 25900 N/m3, water 9810 N/m3; the trial stone starts at 0.06096 m and
    // steps by 0.003048 m, the depth loops start at 0.1 m and step by 0.01 m.
    // Figures from a hand computation of the series, the searches and the relations.
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("z");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("trials");
    QTest::addColumn<QStringList>("shown"); // nch Reynolds Shields SafetyF txtd50 txtd50S lblD50 D50Provided
                                            // txtPermSSL shearvelocity sftw TWchannel txttopwidth txtVelocity DesignSS
    // One trial: da 0.46, depth 0.45; V* = (9.8146 (0.46) 0.01)^0.5 = 0.212479, Re = 11452.4;
    // tau_p = 0.047 (16090) 0.244 = 184.520 against 9810 (0.45) 0.01 = 44.145.
    QTest::newRow("b 0.6096, z 2, S 0.01, 0.566336: one trial, class I")
        << "0.6096" << "2" << 0.01 << 20 * 0.0283168 << 1
        << QStringList{"0.049", "11452", "0.05", "1.00", "0.061", "0.076", "D50 Size Provided (QVHWD Cl. I)",
                       "0.244", "184.520", "0.21", "25.416", "0.45", "2.41", "0.83", "44.145"};
    // 46 trials to D50 0.19812 (0.65 ft); da 0.52, Re 79146.9, F* 0.0722008, SF 1.12233;
    // side-slope stone 0.24683 gives class 2: tau_p = F* (16090) 0.305 = 354.322.
    QTest::newRow("b 1.2192, z 2, S 0.04, 1.41584: 46 trials, class 2")
        << "1.2192" << "2" << 0.04 << 50 * 0.0283168 << 46
        << QStringList{"0.079", "79147", "0.07", "1.12", "0.198", "0.247", "D50 Size Provided (QVHWD Cl. 2)",
                       "0.305", "354.322", "0.45", "130.049", "0.52", "3.30", "1.21", "204.048"};
    // One trial more than in feet: 0.60 ft = 0.18288 m still needs a larger stone, so the
    // series ends on 0.185928 m (0.61 ft); da 0.36, Re 69096.3, F* 0.0657307, SF 1.09093.
    // The shallow-flow loop settles on depth 0.31 m after 32 passes; tau_p 0.0657307 (16090) 0.244.
    QTest::newRow("b 0.6096, z 3, S 0.05, 0.566336: 42 trials, shallow flow, class I")
        << "0.6096" << "3" << 0.05 << 20 * 0.0283168 << 42
        << QStringList{"0.059", "69096", "0.07", "1.09", "0.186", "0.214", "D50 Size Provided (QVHWD Cl. I)",
                       "0.244", "258.056", "0.42", "91.083", "0.31", "2.47", "1.19", "152.055"};
}

void TestLiningRiprap::metric_twins()
{
    QFETCH(QString, b);
    QFETCH(QString, z);
    QFETCH(double, slope);
    QFETCH(double, q);
    QFETCH(int, trials);
    QFETCH(QStringList, shown);
    LiningBoxes boxes = stoneBoxes(z.toLatin1().constData(), "25900");
    const LiningContext ctx = trapezoid(b.toLatin1().constData(), z.toLatin1().constData(), slope, q, nullptr,
                                        /*metric*/ true);
    lining::analyzeRiprap(boxes, ctx);
    QCOMPARE((QStringList{boxes.nch, boxes.Reynolds, boxes.Shields, boxes.SafetyF, boxes.txtd50, boxes.txtd50S,
                          boxes.lblD50, boxes.D50Provided, boxes.txtPermSSL, boxes.shearvelocity, boxes.sftw,
                          boxes.TWchannel, boxes.txttopwidth, boxes.txtVelocity, boxes.DesignSS}),
             shown);
    const lining::SideSlopeFactors f = lining::sideSlopeFactors(z.toDouble());
    QCOMPARE(lining::riprapTrialSeries(ctx, lining::stoneConstants(true), 25900.0, f.k2 / f.k1).trials, trials);
}

void TestLiningRiprap::metric_stone_beyond_the_largest_class()
{
    // The message comes once the side-slope stone reaches 2.2 ft = 0.67056 m: b 1.2192 m,
    // z 2, S 0.1, 250 cfs = 7.0792 m3/s; in feet the same channel is beyond class 5 too.
    LiningBoxes b = stoneBoxes("2", "25900");
    try {
        lining::analyzeRiprap(b, trapezoid("1.2192", "2", 0.1, 250 * 0.0283168, nullptr, /*metric*/ true));
        QFAIL("the analysis went on");
    } catch (const lining::AnalysisStopped& e) {
        QCOMPARE(e.description(), QString("The required stone is larger than the largest riprap class."));
    }
    QCOMPARE(b.D50Provided, QString("-"));
}

void TestLiningRiprap::stone_lighter_than_water()
{
    // The required size is negative, so the series ends on D50 0.20; tau_p = 0.047 (50 - 62.4) 0.80 = -0.46624.
    LiningBoxes b = stoneBoxes("2", "50");
    lining::analyzeRiprap(b, trapezoid("2", "2", 0.01, 20.0));
    QCOMPARE(b.txtd50, QString("0.20"));
    QCOMPARE(b.txtPermSSL, QString("-0.466"));
}

void TestLiningRiprap::bad_inputs_end_the_analysis_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("avgSideSlope");
    QTest::newRow("empty stone density") << "" << "2";
    QTest::newRow("empty average side slope") << "165" << "";
    QTest::newRow("side slope no number") << "165" << "2:1";
    QTest::newRow("stone as heavy as water: division by zero") << "62.4" << "2";
}

void TestLiningRiprap::bad_inputs_end_the_analysis()
{
    QFETCH(QString, density);
    QFETCH(QString, avgSideSlope);
    LiningBoxes b;
    b.stonedensity = density;
    b.txtavgsideslope = avgSideSlope;
    b.nch = "0.040";
    try {
        lining::analyzeRiprap(b, trapezoid("2", "2", 0.01, 20.0));
        QFAIL("the analysis went on");
    } catch (const lining::AnalysisStopped&) {
        QFAIL("a bad input is no condition of its own");
    } catch (const RunTimeError&) {
    }
    QCOMPARE(b.nch, QString("0.040"));
}

void TestLiningRiprap::stone_beyond_the_largest_class()
{
    // b 4, z 2, S 0.1, 250 cfs: the side-slope stone passes 2.2 ft.
    LiningBoxes b = stoneBoxes("2");
    for (QString* stale : {&b.nch, &b.Reynolds, &b.Shields, &b.SafetyF, &b.txtd50, &b.txtd50S, &b.txtPermSSL,
                           &b.shearvelocity, &b.sftw, &b.TWchannel, &b.DesignSS, &b.txttopwidth, &b.txtVelocity})
        *stale = "9.99";
    try {
        lining::analyzeRiprap(b, trapezoid("4", "2", 0.1, 250.0));
        QFAIL("the analysis went on");
    } catch (const lining::AnalysisStopped& e) {
        QCOMPARE(e.description(), QString("The required stone is larger than the largest riprap class."));
    }
    QCOMPARE(b.lblD50, QString("D50 Size Provided"));
    QCOMPARE(b.D50Provided, QString("-"));
    for (const QString& stale : {b.nch, b.Reynolds, b.Shields, b.SafetyF, b.txtd50, b.txtd50S, b.txtPermSSL,
                                 b.shearvelocity, b.sftw, b.TWchannel, b.DesignSS})
        QCOMPARE(stale, QString());
    QCOMPARE(b.txttopwidth, QString("-"));
    QCOMPARE(b.txtVelocity, QString("-"));
}

QTEST_MAIN(TestLiningRiprap)
#include "test_lining_riprap.moc"
