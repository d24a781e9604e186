// The stepped Manning searches for the normal depth of regular and irregular
// sections, with their bounds.

#include "core/lining/normal_depth.h"
#include "core/numbers.h"

#include <QTest>

using lining::CannotCarryDischarge;
using lining::FlowAtDepth;
using lining::GroundPoints;
using lining::RegularGeometry;

namespace {

// Manning's factor for feet and cubic feet per second; the expected depths below hold only with
// this value.
constexpr double kEnglishK = 1.486;

// Fills the array from the left and leaves the rest as empty strings, which is how the loader
// recognises the end of a point list. The index is not checked, so pass at most eight texts.
std::array<QString, 8> boxes(std::initializer_list<const char*> texts)
{
    std::array<QString, 8> out;
    std::size_t i = 0;
    for (const char* t : texts)
        out[i++] = QString::fromLatin1(t);
    return out;
}

} // namespace

// Qt Test runs a slot ending in _data first to fill the table for the slot of the same name, so
// the two names must change together.
class TestNormalDepth : public QObject {
    Q_OBJECT
private slots:
    void regular_worked_examples_data();
    void regular_worked_examples();
    void regular_nonpositive_discharge_stops_at_first_step();
    void regular_loader_counts_only_the_shape_boxes();
    void regular_bounds_data();
    void regular_bounds();
    void irregular_worked_example();
    void irregular_nonpositive_discharge_stops_at_first_level();
    void ground_points_data();
    void ground_points();
    void irregular_bounds_data();
    void irregular_bounds();
    void irregular_level_equal_to_brim_is_tried();
};

void TestNormalDepth::regular_worked_examples_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("z");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("topWidth");
    // At depth 1.17 Manning gives about 19.87 cfs, short of 20; at 1.18 the area is 5.145 and the
    // discharge about 20.22, so the search stops there. The top width is 2 + 2 * 2 * 1.18 = 6.72.
    QTest::newRow("trapezoid b 2, z 2, 20 cfs") << "TRA" << "2" << "2" << 0.01 << 0.030 << 20.0 << "1.18" << "6.72";
    // If the side slope of 3 counted, the top width would be 4 + 6 * 2.14 = 16.84 instead of 4.00.
    QTest::newRow("rectangle b 4, 100 cfs; side slopes ignored") << "REC" << "4" << "3" << 0.01 << 0.013 << 100.0 << "2.14" << "4.00";
    // The top width is 2 * 3 * 0.92 = 5.52, with nothing added for the bottom width of 5.
    QTest::newRow("triangle z 3, 10 cfs; bottom width ignored") << "TRI" << "5" << "3" << 0.02 << 0.030 << 10.0 << "0.92" << "5.52";
}

void TestNormalDepth::regular_worked_examples()
{
    QFETCH(QString, shape);
    QFETCH(QString, b);
    QFETCH(QString, z);
    QFETCH(double, slope);
    QFETCH(double, n);
    QFETCH(double, q);
    QFETCH(QString, depth);
    QFETCH(QString, topWidth);
    // The same z goes in for both sides, so these rows cover symmetric sections only; the slope is
    // turned into text because the loader reads box texts.
    const RegularGeometry g = lining::regularGeometry(shape, b, z, z, QString::number(slope));
    const FlowAtDepth flow = lining::computeNormalDepth(g, kEnglishK, n, q);
    QCOMPARE(num::formatNumber(flow.depth, "0.00"), depth);
    QCOMPARE(num::formatNumber(flow.topWidth, "0.00"), topWidth);
    // One step shallower still carries less than q.
    const double shallower = flow.depth - 0.01;
    // Discharge grows with depth in these shapes, so one failing step just below proves that the
    // lower steps fail too and that the search stopped at the first sufficient one.
    QVERIFY(lining::manningDischarge(kEnglishK, n, lining::regularArea(g, shallower),
                                     lining::regularWettedPerimeter(g, shallower), slope) < q);
    // The velocity is the design discharge over the area, not Manning's discharge.
    QCOMPARE(flow.velocity, q / flow.area);
}

void TestNormalDepth::regular_nonpositive_discharge_stops_at_first_step()
{
    const RegularGeometry g = lining::regularGeometry("TRA", "2", "2", "2", "0.01");
    // The first step already carries a small positive discharge, which meets any target of zero or
    // less; such a q is not refused.
    for (double q : {0.0, -5.0}) {
        const FlowAtDepth flow = lining::computeNormalDepth(g, kEnglishK, 0.03, q);
        QCOMPARE(flow.depth, 0.01);
        // The sign of q passes through: at depth 0.01 the area is 0.0202, so q = -5 gives a
        // velocity near -247.5.
        QCOMPARE(flow.velocity, q / flow.area);
    }
}

void TestNormalDepth::regular_loader_counts_only_the_shape_boxes()
{
    // Boxes a shape does not use are never read, so they may hold anything.
    const RegularGeometry rec = lining::regularGeometry("REC", "4", "x", "", "0.01");
    QCOMPARE(rec.leftSideSlope, 0.0);
    QCOMPARE(rec.rightSideSlope, 0.0);
    const RegularGeometry tri = lining::regularGeometry("TRI", "abc", "3", "2", "0.02");
    QCOMPARE(tri.bottomWidth, 0.0);
    // Different slopes, 3 and 2, show that the fourth argument is the right side.
    QCOMPARE(tri.rightSideSlope, 2.0);
    // Codes compare exactly: "tra" is none of the shapes, so only the slope counts.
    const RegularGeometry lower = lining::regularGeometry("tra", "2", "2", "2", "0.01");
    QCOMPARE(lower.bottomWidth, 0.0);
    // A box the shape does use must hold a number. The error comes from loading, before any search
    // starts.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::regularGeometry("TRA", "", "2", "2", "0.01"));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::regularGeometry("TRA", "2", "2", "2", ""));
}

void TestNormalDepth::regular_bounds_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("q");
    // True expects CannotCarryDischarge, when no depth tried is enough; false expects another
    // RunTimeError, when the formula itself has no usable value.
    QTest::addColumn<bool>("cannotCarry");
    // With slope 0 Manning's discharge is 0 at every depth, so 20 cfs is never reached.
    QTest::newRow("zero slope") << "TRA" << "2" << "2" << "0" << 0.03 << 20.0 << true;
    QTest::newRow("zero area: b 0 and no side slopes") << "TRA" << "0" << "0" << "0.01" << 0.03 << 20.0 << true;
    QTest::newRow("rectangle of width 0") << "REC" << "0" << "2" << "0.01" << 0.03 << 1.0 << true;
    // At 1000 ft this channel has an area of 1000 and a wetted perimeter of 2001, and carries only
    // about 312 cfs.
    QTest::newRow("discharge beyond 1000 ft of depth") << "REC" << "1" << "0" << "0.0001" << 0.03 << 1.0e9 << true;
    QTest::newRow("n 0") << "TRA" << "2" << "2" << "0.01" << 0.0 << 20.0 << false;
    // A negative n would make the discharge negative at every depth, yet the general error is
    // expected here, not the advice to revise the section.
    QTest::newRow("negative n") << "TRA" << "2" << "2" << "0.01" << -0.03 << 20.0 << false;
    // Manning's formula takes the square root of the slope, which has no real value here.
    QTest::newRow("negative slope") << "TRA" << "2" << "2" << "-0.01" << 0.03 << 20.0 << false;
}

void TestNormalDepth::regular_bounds()
{
    QFETCH(QString, shape);
    QFETCH(QString, b);
    QFETCH(QString, z);
    QFETCH(QString, slope);
    QFETCH(double, n);
    QFETCH(double, q);
    QFETCH(bool, cannotCarry);
    const RegularGeometry g = lining::regularGeometry(shape, b, z, z, slope);
    // Handlers are tried in order, so the specific type stays ahead of RunTimeError; a general
    // handler placed first would also take every exception derived from it.
    try {
        lining::computeNormalDepth(g, kEnglishK, n, q);
        QFAIL("the search found a depth");
    } catch (const CannotCarryDischarge& e) {
        QVERIFY(cannotCarry);
        QCOMPARE(e.description(),
                 QString("The section cannot carry the design discharge. Please revise the section."));
    } catch (const RunTimeError&) {
        QVERIFY(!cannotCarry);
    }
}

void TestNormalDepth::irregular_worked_example()
{
    const GroundPoints points = lining::loadGroundPoints(boxes({"0", "10", "20"}), boxes({"10", "8", "10"}));
    QCOMPARE(points.count(), 3);
    QCOMPARE(points.minElevation, 8.0);
    // The area is 5 d squared. At depth 1.101 the section carries about 19.90 cfs and at 1.111
    // about 20.39, the first to pass 20.
    const FlowAtDepth flow = lining::computeNormalDepthIrregular(points, 0.01, kEnglishK, 0.030, 20.0);
    // 0.001 above a whole number of hundredths, between 1.11 and 1.12.
    QCOMPARE(num::formatNumber(flow.depth, "0.000"), QString("1.111"));
    const double reached = lining::manningDischarge(kEnglishK, 0.030, flow.area, flow.wettedPerimeter, 0.01);
    QVERIFY(reached > 20.0);
    // Unlike the regular search, this one divides the discharge carried by the area: 20.39 / 6.17
    // is about 3.30, against 3.24 from the design discharge.
    QCOMPARE(flow.velocity, reached / flow.area);
    QVERIFY(flow.velocity > 20.0 / flow.area);
    // V-shaped: the top width at depth d is 10 d.
    QCOMPARE(num::formatNumber(flow.topWidth, "0.00"), QString("11.11"));
}

void TestNormalDepth::irregular_nonpositive_discharge_stops_at_first_level()
{
    const GroundPoints points = lining::loadGroundPoints(boxes({"0", "10", "20"}), boxes({"10", "8", "10"}));
    for (double q : {0.0, -1.0}) {
        const FlowAtDepth flow = lining::computeNormalDepthIrregular(points, 0.01, kEnglishK, 0.03, q);
        // The first level lies 0.001 above the lowest point, not a full 0.01 step.
        QCOMPARE(num::formatNumber(flow.depth, "0.0000"), QString("0.0010"));
    }
}

void TestNormalDepth::ground_points_data()
{
    QTest::addColumn<QStringList>("distances");
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lowest");
    // No empty box ends this list; the length of the array does.
    QTest::newRow("eight points") << QStringList{"0", "5", "10", "15", "20", "25", "30", "35"}
                                  << QStringList{"10", "9", "8", "7", "6", "7", "8", "9"} << 8 << 6.0;
    // The empty distance stops the reading, so the elevation 2 further on must not become the
    // lowest.
    QTest::newRow("points after an empty pair ignored")
        << QStringList{"0", "10", "", "30", "40"} << QStringList{"10", "8", "7", "2", "10"} << 2 << 8.0;
    QTest::newRow("an empty elevation ends the list too")
        << QStringList{"0", "10", "20", "30"} << QStringList{"10", "8", "", "1"} << 2 << 8.0;
    // The third point is counted, giving 4, but its elevation 3 is passed over when the lowest is
    // sought.
    QTest::newRow("a later point at distance 0 never lowest")
        << QStringList{"0", "10", "0", "20"} << QStringList{"10", "8", "3", "10"} << 4 << 8.0;
    // The first point also lies at distance 0, yet its elevation 5 is taken, so the exception
    // above concerns later points.
    QTest::newRow("the first point always counts")
        << QStringList{"0", "10", "20"} << QStringList{"5", "8", "10"} << 3 << 5.0;
    QTest::newRow("no points") << QStringList{} << QStringList{} << 0 << 0.0;
}

void TestNormalDepth::ground_points()
{
    QFETCH(QStringList, distances);
    QFETCH(QStringList, elevations);
    QFETCH(int, count);
    QFETCH(double, lowest);
    std::array<QString, 8> d, e;
    // Boxes past the end of the row's list stay empty. A row may hold at most eight texts, the
    // size of the arrays.
    for (int i = 0; i < distances.size(); ++i) d[i] = distances[i];
    for (int i = 0; i < elevations.size(); ++i) e[i] = elevations[i];
    const GroundPoints points = lining::loadGroundPoints(d, e);
    QCOMPARE(points.count(), count);
    QCOMPARE(points.minElevation, lowest);
}

void TestNormalDepth::irregular_bounds_data()
{
    QTest::addColumn<QStringList>("distances");
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("q");
    QTest::addColumn<bool>("cannotCarry");
    const QStringList d{"0", "10", "20"};
    const QStringList e{"10", "8", "10"};
    QTest::newRow("zero slope") << d << e << 0.0 << 0.03 << 20.0 << true;
    // Even filled to the brim, 2 ft deep, the section carries only about 98 cfs.
    QTest::newRow("discharge above the brim") << d << e << 0.01 << 0.03 << 5000.0 << true;
    // The brim is 9, so the water is at most 1 ft deep and carries about 19.25 cfs, just short of
    // 20. Levels between 9 and 12 must not be tried.
    QTest::newRow("brim is the lower outer point")
        << d << QStringList{"9", "8", "12"} << 0.01 << 0.03 << 20.0 << true;
    // A single point encloses no area and has no wetted perimeter, which is expected to end in the
    // general error.
    QTest::newRow("one point, no panel") << QStringList{"0"} << QStringList{"8"} << 0.01 << 0.03 << 20.0 << false;
    QTest::newRow("n 0") << d << e << 0.01 << 0.0 << 20.0 << false;
    QTest::newRow("negative slope") << d << e << -0.01 << 0.03 << 20.0 << false;
}

void TestNormalDepth::irregular_bounds()
{
    QFETCH(QStringList, distances);
    QFETCH(QStringList, elevations);
    QFETCH(double, slope);
    QFETCH(double, n);
    QFETCH(double, q);
    QFETCH(bool, cannotCarry);
    std::array<QString, 8> d, e;
    for (int i = 0; i < distances.size(); ++i) d[i] = distances[i];
    for (int i = 0; i < elevations.size(); ++i) e[i] = elevations[i];
    try {
        // Loading runs inside the try as well, so an error from either call reaches the handlers.
        lining::computeNormalDepthIrregular(lining::loadGroundPoints(d, e), slope, kEnglishK, n, q);
        QFAIL("the search found a depth");
    } catch (const CannotCarryDischarge&) {
        QVERIFY(cannotCarry);
    } catch (const RunTimeError&) {
        QVERIFY(!cannotCarry);
    }
}

void TestNormalDepth::irregular_level_equal_to_brim_is_tried()
{
    // Lowest 8.000 and brim 8.011: the levels tried are 8.001 and 8.011, the
    // second exactly at the brim; nothing higher.
    const GroundPoints points = lining::loadGroundPoints(boxes({"0", "10", "20"}), boxes({"8.011", "8", "10"}));
    const lining::IrregularFlow atBrim = lining::irregularFlow(points, 8.011);
    const double carried = lining::manningDischarge(kEnglishK, 0.03, atBrim.area, atBrim.wettedPerimeter, 0.01);
    // The target is a little below the discharge at the brim, so rounding in the level cannot
    // spoil the match. The level 8.001 carries under 0.2 percent of it, so only the second level
    // can satisfy the search.
    const FlowAtDepth flow = lining::computeNormalDepthIrregular(points, 0.01, kEnglishK, 0.03, carried * 0.999);
    QCOMPARE(num::formatNumber(flow.depth, "0.000"), QString("0.011"));
    QVERIFY_THROWS_EXCEPTION(CannotCarryDischarge,
                             lining::computeNormalDepthIrregular(points, 0.01, kEnglishK, 0.03, carried * 2));
}

// The moc include below is needed because a class with Q_OBJECT is defined in this source file
// rather than in a header.
QTEST_MAIN(TestNormalDepth)
#include "test_normal_depth.moc"
