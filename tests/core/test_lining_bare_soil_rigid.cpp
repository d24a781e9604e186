// Bare-soil and rigid linings: the lining-type table and its look-up, and the
// two analyses on the real regular search.

#include "core/lining/lining_analyses.h"
#include "core/lining/lining_driver.h"
#include "core/lining/lining_type_table.h"

#include <QTest>

using lining::LiningBoxes;
using lining::LiningContext;

namespace {

// English trapezoid of the worked examples: b 2 ft, side slopes 2 and 2, S 0.01, 20 cfs.
LiningContext exampleChannel()
{
    // The side slopes and the channel slope go into the geometry as box texts, while the context
    // holds slope and discharge as numbers. A change to the example channel has to be made in both
    // forms.
    LiningContext ctx;
    // Units come first because regularDepthSearch below is handed ctx.manningK. Built before this
    // call, the search would get a factor that the unit choice had not set.
    lining::setLiningUnits(ctx, false);
    ctx.shapeCode = "TRA";
    ctx.channelSlope = 0.01;
    ctx.designQ = 20.0;
    // The slope stands here a second time, as the text "0.01", and must agree with
    // ctx.channelSlope. With two different slopes the searched depth and the shear 62.4 d S would
    // belong to different channels, and the expected texts below would no longer hold together.
    ctx.search = lining::regularDepthSearch(lining::regularGeometry("TRA", "2", "2", "2", "0.01"), ctx.manningK);
    return ctx;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the _data
// slot that shares its name. Each test builds its own boxes and context, so no test depends on
// what another one left behind.
class TestLiningBareSoilRigid : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void bare_soil_worked_example();
    void rigid_worked_example();
    void metric_twins_data();
    void metric_twins();
    void a_rigid_type_under_bare_soil_still_looks_up();
    void rigid_runs_no_lookup();
    void analyses_end_on_bad_boxes_data();
    void analyses_end_on_bad_boxes();
};

// Each row gives a lining type, the unit system and the two texts the boxes must hold afterwards.
// The columns are strings, not numbers, so "0.03" and "0.030" count as different results.
void TestLiningBareSoilRigid::lookup_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("permissible");
    QTest::addColumn<QString>("n");
    // Boxes before the look-up hold "old" and "0.099".
    // The whole table, both unit systems, the texts digit for digit.
    const struct {
        const char* type;
        // The permissible shear has one text per unit system, but n has a single text for both,
        // since Manning's n does not change with the units.
        const char* english;
        // The metric text is stored, not converted from the English one. For the soils it lies
        // close to a conversion by 47.88 (0.027 gives 1.293), but for concrete 75.0 x 47.88 would
        // give 3591, while the table holds 4000.0.
        const char* metric;
        const char* n;
    } table[] = {
        {"Fine sand, colloidal", "0.027", "1.293", "0.02"},
        {"Sandy loam, non-colloidal", "0.037", "1.772", "0.02"},
        {"Silt loam, non-colloidal", "0.048", "2.298", "0.02"},
        {"Alluvial silts, non-colloidal", "0.048", "2.298", "0.02"},
        {"Ordinary firm loam", "0.075", "3.591", "0.02"},
        {"Volcanic ash", "0.075", "3.591", "0.02"},
        {"Stiff clay, very colloidal", "0.26", "12.449", "0.025"},
        {"Alluvial silts, colloidal", "0.26", "12.449", "0.025"},
        {"Shales and hardpans", "0.67", "32.082", "0.025"},
        {"Fine gravel", "0.075", "3.591", "0.02"},
        {"Graded loam to cobbles (non-colloidal)", "0.38", "18.194", "0.03"},
        {"Graded silts to cobbles (colloidal)", "0.43", "20.588", "0.03"},
        {"Coarse gravel, non-colloidal", "0.3", "14.364", "0.025"},
        {"Cobbles and shingles", "0.91", "43.571", "0.035"},
        {"Concrete", "75.0", "4000.0", "0.013"},
        {"Grouted Riprap", "28.0", "1500.0", "0.030"},
        {"Stone Masonry", "28.0", "1500.0", "0.032"},
        {"Soil Cement", "45.0", "2400.0", "0.022"},
        {"Asphalt", "28.0", "1500.0", "0.016"},
    };
    // Each of the 19 entries becomes two rows, one per unit system, so a value taken from the
    // wrong column fails under a name that shows both the type and the unit.
    for (const auto& row : table) {
        QTest::addRow("table, ft: %s", row.type) << row.type << false << row.english << row.n;
        QTest::addRow("table, m: %s", row.type) << row.type << true << row.metric << row.n;
    }
    // Most rows from here on pick out table entries again, under names that say what matters about
    // the text: trailing zeros, or a metric value of its own.
    QTest::newRow("fine sand: n written 0.02") << "Fine sand, colloidal" << false << "0.027" << "0.02";
    QTest::newRow("coarse gravel: 0.3, not 0.300") << "Coarse gravel, non-colloidal" << false << "0.3" << "0.025";
    QTest::newRow("shales, metric") << "Shales and hardpans" << true << "32.082" << "0.025";
    QTest::newRow("cobbles, English") << "Cobbles and shingles" << false << "0.91" << "0.035";
    QTest::newRow("cobbles, metric") << "Cobbles and shingles" << true << "43.571" << "0.035";
    QTest::newRow("concrete, English 75.0") << "Concrete" << false << "75.0" << "0.013";
    QTest::newRow("concrete, metric its own 4000.0") << "Concrete" << true << "4000.0" << "0.013";
    QTest::newRow("grouted riprap: n 0.030") << "Grouted Riprap" << false << "28.0" << "0.030";
    QTest::newRow("soil cement, metric") << "Soil Cement" << true << "2400.0" << "0.022";
    // The key must match to the letter. A different case, a trailing blank or an empty type finds
    // nothing, and then both boxes keep their earlier texts instead of being emptied or given a
    // default.
    QTest::newRow("first key in lower case: unchanged") << "fine sand, colloidal" << false << "old" << "0.099";
    QTest::newRow("trailing blank: unchanged") << "Concrete " << false << "old" << "0.099";
    QTest::newRow("empty: unchanged") << "" << true << "old" << "0.099";
}

void TestLiningBareSoilRigid::lookup()
{
    QFETCH(QString, type);
    QFETCH(bool, metric);
    QFETCH(QString, permissible);
    QFETCH(QString, n);
    LiningBoxes b;
    b.lining_type = type;
    // The boxes start with texts that the table does not contain, so a look-up that writes nothing
    // can be told from one that writes the right values.
    b.txtPermSSL = "old";
    b.nch = "0.099";
    // The expected return value is derived from the row: "old" as the expected shear means no
    // entry was found, so the call must return false. For any other text it must return true.
    QCOMPARE(lining::lookupLiningTypeProperties(b, metric), permissible != "old");
    QCOMPARE(b.txtPermSSL, permissible);
    QCOMPARE(b.nch, n);
}

// The n and permissible shear boxes start empty here. The bare-soil analysis runs the look-up
// itself and then searches the depth with the n it found, so the first two checks cover the
// look-up and the rest the hydraulics.
void TestLiningBareSoilRigid::bare_soil_worked_example()
{
    LiningBoxes b;
    b.lining_type = "Fine sand, colloidal";
    const lining::FlowAtDepth flow = lining::analyzeUnvegetated(b, exampleChannel());
    QCOMPARE(b.txtPermSSL, QString("0.027"));
    QCOMPARE(b.nch, QString("0.02"));
    // Bare soil writes the depth with three decimals, the rigid analysis with two ("0.78" below).
    // The texts are compared exactly, so the two formats must not be mixed.
    QCOMPARE(b.TWchannel, QString("0.970"));
    // Design shear uses the depth, not the hydraulic radius: 62.4 x 0.97 x 0.01 = 0.60528. The
    // mean shear in sftw uses R and is therefore smaller.
    QCOMPARE(b.DesignSS, QString("0.605"));
    QCOMPARE(b.txttopwidth, QString("5.88"));
    QCOMPARE(b.txtVelocity, QString("5.23"));
    // At d 0.97: A = 2(0.97) + 0.97^2 (2 + 2) / 2 = 3.8218; P = 2 + 2 (0.97) sqrt 5 = 6.33806;
    // R = 0.602991; tau0 = 62.4 (0.602991) 0.01 = 0.376266.
    QCOMPARE(b.sftw, QString("0.376"));
    // The returned flow must describe the same depth as the boxes: T = 2 + 4 x 0.97 = 5.88. The
    // bend step takes its top width from this value and not from the text box.
    QCOMPARE(QString::number(flow.topWidth, 'f', 2), QString("5.88"));
}

void TestLiningBareSoilRigid::rigid_worked_example()
{
    LiningBoxes b;
    b.lining_type = "Concrete";
    // The rigid analysis does no look-up of its own, so the caller has to fill n and permissible
    // shear first. Without this call n would be empty and the analysis would throw.
    QVERIFY(lining::lookupLiningTypeProperties(b, false));
    QCOMPARE(b.nch, QString("0.013"));
    QCOMPARE(b.txtPermSSL, QString("75.0"));
    lining::analyzeRigid(b, exampleChannel());
    QCOMPARE(b.TWchannel, QString("0.78"));
    QCOMPARE(b.nch, QString("0.013"));
    // T = 2 + 4 x 0.78 = 5.12, and the velocity in the next check is 20 / 2.7768 = 7.2025, shown
    // as 7.20.
    QCOMPARE(b.txttopwidth, QString("5.12"));
    QCOMPARE(b.txtVelocity, QString("7.20"));
    // 62.4 (0.78) 0.01 = 0.48672. At d 0.78: A = 2.7768, P = 5.48827, R = 0.505952, tau0 = 0.315714.
    QCOMPARE(b.DesignSS, QString("0.487"));
    QCOMPARE(b.sftw, QString("0.316"));
    // The analysis must leave the permissible shear as the look-up wrote it, since the verdict
    // later compares the design shear with this text.
    QCOMPARE(b.txtPermSSL, QString("75.0"));
}

// The worked channel again in metric units, once per analysis. The expected list holds texts in a
// fixed order, and metric_twins must collect the boxes in that same order.
void TestLiningBareSoilRigid::metric_twins_data()
{
    QTest::addColumn<bool>("rigid");
    QTest::addColumn<QString>("type");
    // n, permissible, depth, top width, velocity, mean shear, design shear, verdict
    QTest::addColumn<QStringList>("expected");
    // The worked channel in metres: b 0.6096, side slopes 2, S 0.01, 20 (0.0283168) = 0.566336 m3/s.
    // n 0.02: the search stops at 0.30 (A 0.36288, P 1.951241, R 0.185974), T 1.8096,
    // V 1.560670; 9810 R 0.01 = 18.244; 9810 (0.30) 0.01 = 29.430 > 1.293: UNSTABLE, as in feet.
    QTest::newRow("bare soil, fine sand") << false << "Fine sand, colloidal"
                                          << QStringList{"0.02", "1.293", "0.300", "1.81", "1.56", "18.244",
                                                         "29.430", "UNSTABLE"};
    // n 0.013: 0.24 (A 0.261504, P 1.682913, R 0.155388), T 1.5696, V 2.165688; 15.244;
    // 9810 (0.24) 0.01 = 23.544 < 4000.0: STABLE, as in feet.
    QTest::newRow("rigid, concrete") << true << "Concrete"
                                     << QStringList{"0.013", "4000.0", "0.24", "1.57", "2.17", "15.244", "23.544",
                                                    "STABLE"};
}

void TestLiningBareSoilRigid::metric_twins()
{
    QFETCH(bool, rigid);
    QFETCH(QString, type);
    QFETCH(QStringList, expected);
    LiningContext ctx;
    lining::setLiningUnits(ctx, true);
    ctx.shapeCode = "TRA";
    ctx.channelSlope = 0.01;
    // The factor turns cubic feet per second into cubic metres per second. The width goes from 2
    // ft to 0.6096 m, while side slopes and channel slope are ratios and stay as they are.
    ctx.designQ = 20 * 0.0283168;
    ctx.search = lining::regularDepthSearch(lining::regularGeometry("TRA", "0.6096", "2", "2", "0.01"), ctx.manningK);
    LiningBoxes b;
    b.lining_type = type;
    // Only the rigid branch calls the look-up, with the metric flag set. The bare-soil branch gets
    // its metric values inside the analysis, from the units set in ctx.
    if (rigid) {
        QVERIFY(lining::lookupLiningTypeProperties(b, true));
        lining::analyzeRigid(b, ctx);
    } else {
        lining::analyzeUnvegetated(b, ctx);
    }
    // The verdict is worked out here from the two shear texts, because the analyses do not give
    // one. Comparing whole lists makes one row check number formats, hydraulics and verdict
    // together.
    QCOMPARE(QStringList({b.nch, b.txtPermSSL, b.TWchannel, b.txttopwidth, b.txtVelocity, b.sftw, b.DesignSS,
                          lining::stabilityVerdict(b.DesignSS, b.txtPermSSL)}),
             expected);
}

// The bare-soil analysis does not ask whether the type is a soil: any type in the table is looked
// up. Concrete gives n 0.013 and so the same depth as the rigid example, but written with three
// decimals.
void TestLiningBareSoilRigid::a_rigid_type_under_bare_soil_still_looks_up()
{
    LiningBoxes b;
    b.lining_type = "Concrete";
    lining::analyzeUnvegetated(b, exampleChannel());
    QCOMPARE(b.txtPermSSL, QString("75.0"));
    QCOMPARE(b.nch, QString("0.013"));
    QCOMPARE(b.TWchannel, QString("0.780"));
}

void TestLiningBareSoilRigid::rigid_runs_no_lookup()
{
    // A bare-soil type stays in the box, but the rigid analysis uses the n and
    // permissible shear the boxes show: n 0.013 gives the concrete depth.
    LiningBoxes b;
    b.lining_type = "Fine sand, colloidal";
    // The extra zero shows that the box is read as a number and written back: "0.0130" goes in and
    // "0.013" comes out.
    b.nch = "0.0130";
    b.txtPermSSL = "28.0";
    lining::analyzeRigid(b, exampleChannel());
    // A look-up of fine sand would have set n to 0.02 and the depth to 0.97, and the permissible
    // shear to 0.027 instead of the 28.0 checked below.
    QCOMPARE(b.TWchannel, QString("0.78"));
    QCOMPARE(b.nch, QString("0.013"));
    QCOMPARE(b.txtPermSSL, QString("28.0"));
}

// Each row breaks one thing the analysis has to read. The bare-soil rows need an unlisted type,
// because a listed one would overwrite the bad texts before they are read.
void TestLiningBareSoilRigid::analyses_end_on_bad_boxes_data()
{
    QTest::addColumn<bool>("rigid");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("permissible");
    QTest::newRow("bare soil, unlisted type, empty boxes") << false << "Loam" << "" << "";
    // A usable n is not enough. The permissible shear must be a number too, although the depth
    // search does not need it.
    QTest::newRow("bare soil, unlisted type, no permissible shear") << false << "Loam" << "0.02" << "";
    QTest::newRow("rigid, empty n") << true << "Concrete" << "" << "75.0";
    QTest::newRow("rigid, permissible shear no number") << true << "Concrete" << "0.013" << "x";
    // Here n does read as a number, so the failure comes from the search and not from reading the
    // box.
    QTest::newRow("rigid, n 0: the search refuses") << true << "Concrete" << "0" << "75.0";
}

void TestLiningBareSoilRigid::analyses_end_on_bad_boxes()
{
    QFETCH(bool, rigid);
    QFETCH(QString, type);
    QFETCH(QString, n);
    QFETCH(QString, permissible);
    LiningBoxes b;
    b.lining_type = type;
    b.nch = n;
    b.txtPermSSL = permissible;
    // A marker in the depth box: both analyses must fail before they write a depth, so a failed
    // run never shows a new depth beside old results.
    b.TWchannel = "kept";
    // Failure is reported by an exception, not by a return value. The driver tests show how a run
    // turns it into a message.
    if (rigid)
        QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::analyzeRigid(b, exampleChannel()));
    else
        QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::analyzeUnvegetated(b, exampleChannel()));
    QCOMPARE(b.TWchannel, QString("kept"));
}

// Defines main for this test program. The .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestLiningBareSoilRigid)
#include "test_lining_bare_soil_rigid.moc"
