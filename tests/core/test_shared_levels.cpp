// The searches that share a section's levels against the step-by-step
// searches they replace: the same depth and flow to the last bit, and the same
// error with the same message, for every section, n and discharge of the
// table, in whatever order the searches of one analysis come; and every box of
// every material's analysis the same with either search.

#include "core/lining/lining_driver.h"
#include "core/lining/lining_materials.h"
#include "core/lining/normal_depth.h"
#include "support/core/stepped_depth_search.h"

#include <QTest>
#include <bit>
#include <cstdint>

using lining::FlowAtDepth;
using lining::GroundPoints;
using lining::LiningBoxes;
using lining::LiningContext;
using lining::RegularGeometry;

namespace {

QString bits(double v)
{
    return QString::number(std::bit_cast<std::uint64_t>(v), 16);
}

// What a search gives, to the last bit, or how it failed.
template <class Search>
QString outcomeOf(Search&& search)
{
    try {
        const FlowAtDepth f = search();
        return QStringList({bits(f.depth), bits(f.area), bits(f.wettedPerimeter), bits(f.topWidth),
                            bits(f.velocity)})
            .join(' ');
    } catch (const lining::CannotCarryDischarge& e) {
        return "cannot carry: " + e.description();
    } catch (const RunTimeError& e) {
        return "error: " + e.description();
    }
}

GroundPoints points(std::initializer_list<std::pair<double, double>> list)
{
    GroundPoints p;
    for (const auto& [station, elevation] : list) {
        p.station.push_back(station);
        p.elevation.push_back(elevation);
    }
    p.minElevation = p.elevation[0];
    for (int j = 1; j < p.count(); ++j) {
        if (p.station[j] != 0.0 && p.elevation[j] < p.minElevation)
            p.minElevation = p.elevation[j];
    }
    return p;
}

// A bench 28 wide on each side of a main channel 2 deep: once the water
// spreads over it the wetted perimeter jumps and the discharge falls.
GroundPoints benchSection()
{
    return points({{0, 6}, {2, 2}, {30, 2}, {31, 0}, {33, 0}, {34, 2}, {62, 2}, {64, 6}});
}

// n values from the usual to a roughness whose K / n overflows.
const std::vector<double> kRoughness{0.013, 0.03, 0.08, 0.2, 1e-300, 1e-310};
// Discharges in an order that first goes deep, then shallow, then deep again.
const std::vector<double> kDischarges{20000, 0.1, 100, -1, 5000, 0, 10, 1000, 1, 3000, 0.5, 20};

// Every K, n and discharge of the table, one after the other on the same
// shared levels: each outcome as the stepped search's.
template <class Stepped, class Shared>
void expectSameOutcomes(Stepped&& stepped, Shared&& shared)
{
    for (const double manningK : {1.486, 1.0}) {
        for (const double n : kRoughness) {
            for (const double q : kDischarges) {
                const QString where = QStringLiteral("K %1, n %2, Q %3").arg(manningK).arg(n).arg(q);
                const QString expected = outcomeOf([&] { return stepped(manningK, n, q); });
                const QString actual = outcomeOf([&] { return shared(manningK, n, q); });
                QVERIFY2(actual == expected, qPrintable(where + ": " + actual + " vs " + expected));
            }
        }
    }
}

} // namespace

namespace {

struct Section {
    QString shape;
    QString b;
    QString z1;
    QString z2;
    QString slope;
    GroundPoints ground;
};

} // namespace

Q_DECLARE_METATYPE(GroundPoints)
Q_DECLARE_METATYPE(Section)

class TestSharedLevels : public QObject {
    Q_OBJECT
private slots:
    void regular_searches_match_the_stepped_search_data();
    void regular_searches_match_the_stepped_search();
    void irregular_searches_match_the_stepped_search_data();
    void irregular_searches_match_the_stepped_search();
    void bench_section_discharge_falls_as_the_water_spreads();
    void every_material_gives_the_same_boxes_data();
    void every_material_gives_the_same_boxes();
};

void TestSharedLevels::regular_searches_match_the_stepped_search_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("z1");
    QTest::addColumn<double>("z2");
    QTest::addColumn<double>("slope");
    QTest::newRow("trapezoid, unequal side slopes") << 2.0 << 1.0 << 3.0 << 0.01;
    QTest::newRow("triangle, unequal side slopes") << 0.0 << 0.5 << 4.0 << 0.02;
    QTest::newRow("rectangle: two vertical walls") << 4.0 << 0.0 << 0.0 << 0.001;
    QTest::newRow("one vertical wall") << 3.0 << 0.0 << 2.0 << 0.05;
    QTest::newRow("tiny slope") << 2.0 << 2.0 << 2.0 << 0.00001;
    QTest::newRow("wide and flat") << 40.0 << 6.0 << 10.0 << 0.0005;
    QTest::newRow("no flow area") << 0.0 << 0.0 << 0.0 << 0.01;
    QTest::newRow("narrowing walls: area falls with depth") << 10.0 << -1.0 << 0.5 << 0.01;
    QTest::newRow("negative bottom: no area at first") << -1.0 << 2.0 << 2.0 << 0.01;
    QTest::newRow("negative slope") << 2.0 << 2.0 << 2.0 << -0.01;
}

void TestSharedLevels::regular_searches_match_the_stepped_search()
{
    QFETCH(double, b);
    QFETCH(double, z1);
    QFETCH(double, z2);
    QFETCH(double, slope);
    const RegularGeometry g{b, z1, z2, slope};
    // One set of levels for every search of the row, as one analysis shares it.
    lining::RegularLevels levels(g);
    expectSameOutcomes([&](double k, double n, double q) { return test::steppedNormalDepth(g, k, n, q); },
                       [&](double k, double n, double q) { return levels.search(k, n, q); });
}

void TestSharedLevels::irregular_searches_match_the_stepped_search_data()
{
    QTest::addColumn<GroundPoints>("section");
    QTest::addColumn<double>("slope");
    QTest::newRow("shallow V") << points({{0, 10}, {10, 8}, {20, 10}}) << 0.01;
    QTest::newRow("deep V") << points({{0, 100}, {10, 0}, {20, 100}}) << 0.01;
    QTest::newRow("bench where the discharge falls") << benchSection() << 0.002;
    QTest::newRow("vertical wall") << points({{0, 5}, {2, 0}, {8, 0}, {8, 5}}) << 0.01;
    QTest::newRow("tiny slope") << points({{0, 12}, {5, 9}, {9, 8}, {15, 9.5}, {30, 12}}) << 0.00001;
    QTest::newRow("stations running back: negative area") << points({{10, 5}, {5, 0}, {0, 5}}) << 0.01;
    QTest::newRow("a coincident pair of points") << points({{0, 5}, {3, 1}, {3, 1}, {6, 5}}) << 0.01;
    QTest::newRow("one point") << points({{0, 5}}) << 0.01;
}

void TestSharedLevels::irregular_searches_match_the_stepped_search()
{
    QFETCH(GroundPoints, section);
    QFETCH(double, slope);
    lining::IrregularLevels levels(section);
    expectSameOutcomes(
        [&](double k, double n, double q) { return test::steppedNormalDepthIrregular(section, slope, k, n, q); },
        [&](double k, double n, double q) { return levels.search(slope, k, n, q); });
}

void TestSharedLevels::bench_section_discharge_falls_as_the_water_spreads()
{
    // The table's bench is the case the bound exists for: just above the
    // bench the discharge is lower than just below it.
    const GroundPoints bench = benchSection();
    const auto discharge = [&](double w) {
        const lining::IrregularFlow f = lining::irregularFlow(bench, w);
        return lining::manningDischarge(1.486, 0.03, f.area, f.wettedPerimeter, 0.002);
    };
    const double belowBench = discharge(1.991);
    const double overBench = discharge(2.001);
    QVERIFY(overBench < belowBench);
    lining::IrregularLevels levels(bench);
    // An earlier search of the analysis has measured the levels up to the brim.
    QVERIFY_THROWS_EXCEPTION(lining::CannotCarryDischarge, levels.search(0.002, 1.486, 0.03, 1e6));
    // A discharge that the water over the bench first fails to carry is
    // found below the bench; one just above the last below it only well over it.
    const auto depthOf = [&](double q) {
        const FlowAtDepth shared = levels.search(0.002, 1.486, 0.03, q);
        [&] { QCOMPARE(bits(shared.depth), bits(test::steppedNormalDepthIrregular(bench, 0.002, 1.486, 0.03, q).depth)); }();
        return shared.depth;
    };
    QVERIFY(depthOf((belowBench + overBench) / 2) < 2.0);
    QVERIFY(depthOf(belowBench * 1.0001) > 2.1);
}

namespace {


// The context of a section with the stepped search or with shared levels.
LiningContext contextOf(const Section& s, bool metric, bool stepped)
{
    LiningContext ctx;
    lining::setLiningUnits(ctx, metric);
    ctx.shapeCode = s.shape;
    ctx.leftSideSlope = s.z1;
    ctx.rightSideSlope = s.z2;
    const double k = ctx.manningK;
    if (s.shape == "IRR") {
        const double slope = s.slope.toDouble();
        const GroundPoints ground = s.ground;
        ctx.search = stepped ? lining::DepthSearch([ground, slope, k](double n, double q) {
            return test::steppedNormalDepthIrregular(ground, slope, k, n, q);
        })
                             : lining::irregularDepthSearch(ground, slope, k);
    } else {
        const RegularGeometry g = lining::regularGeometry(s.shape, s.b, s.z1, s.z2, s.slope);
        ctx.search = stepped ? lining::DepthSearch([g, k](double n, double q) {
            return test::steppedNormalDepth(g, k, n, q);
        })
                             : lining::regularDepthSearch(g, k);
    }
    return ctx;
}

// Every box and the outcome's messages, after one run.
QString runOf(const QString& material, const QString& discharge, const Section& s, bool metric, bool stepped)
{
    const LiningContext ctx = contextOf(s, metric, stepped);
    LiningBoxes boxes;
    boxes.Mat_type = material;
    lining::selectMaterialType(boxes, ctx);
    if (material == "Gabion") {
        boxes.D50Provided = metric ? "0.3" : "1.0";
        boxes.txtd50S = "0.5";
    }
    if (material == "Unvegetated")
        boxes.lining_type = "Ordinary firm loam";
    if (material == "Rigid")
        boxes.lining_type = "Concrete";
    boxes.txtQDesign = discharge;
    boxes.C_Curvature = "0";
    const lining::LiningOutcome outcome =
        lining::runLiningAnalysis(boxes, ctx, {s.shape == "IRR" ? "" : s.slope, s.slope});
    QStringList shown{outcome.message, outcome.bendMessage};
    const LiningBoxes& b = boxes;
    for (const QString* box :
         {&b.TWchannel, &b.nch, &b.txt_n, &b.sftw, &b.DesignSS, &b.txtPermSSL, &b.txtLining, &b.txttopwidth,
          &b.txtVelocity, &b.txtBendSS, &b.txtLengthP, &b.txtSE, &b.txtnRECP, &b.txtPermSRECP, &b.D50Provided,
          &b.txtd50S, &b.txtd50, &b.SafetyF, &b.Shields, &b.Reynolds, &b.shearvelocity, &b.lblD50})
        shown << *box;
    return shown.join(" | ");
}

} // namespace

void TestSharedLevels::every_material_gives_the_same_boxes_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("discharge");
    QTest::addColumn<Section>("section");
    const Section trapezoid{"TRA", "2", "1", "3", "0.02", {}};
    const Section triangle{"TRI", "", "2", "4", "0.05", {}};
    const Section rectangle{"REC", "4", "", "", "0.01", {}};
    const Section levelBed{"TRA", "2", "2", "2", "0.00001", {}};
    const Section bench{"IRR", "", "", "", "0.002", benchSection()};
    const Section v{"IRR", "", "", "", "0.01", points({{0, 10}, {10, 8}, {20, 10}})};
    for (const char* material : {"Unvegetated", "Vegetative Lining", "Manufactured (RECP) Lining",
                                 "Rock Riprap", "Gabion", "Rigid"}) {
        for (const bool metric : {false, true}) {
            const QString units = metric ? "metric" : "English";
            const QString q = metric ? "0.5" : "20";
            const auto row = [&](const char* name, const QString& discharge, const Section& s) {
                QTest::addRow("%s, %s, %s", material, qPrintable(units), name) << material << metric << discharge << s;
            };
            row("trapezoid", q, trapezoid);
            row("triangle", q, triangle);
            row("rectangle", q, rectangle);
            row("irregular bench", metric ? "3" : "100", bench);
            row("irregular V", q, v);
            row("tiny slope, small flow", metric ? "0.003" : "0.1", levelBed);
        }
    }
}

void TestSharedLevels::every_material_gives_the_same_boxes()
{
    QFETCH(QString, material);
    QFETCH(bool, metric);
    QFETCH(QString, discharge);
    QFETCH(Section, section);
    QCOMPARE(runOf(material, discharge, section, metric, false), runOf(material, discharge, section, metric, true));
}

QTEST_GUILESS_MAIN(TestSharedLevels)
#include "test_shared_levels.moc"
