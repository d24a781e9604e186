// "Analyze Lining": discharge and slope, the material's analysis, the bend
// step, the verdict, and how a run ends when it cannot complete.

#include "core/lining/lining_driver.h"
#include "core/lining/lining_materials.h"
#include "core/numbers.h"

#include <QTest>

using lining::LiningBoxes;
using lining::LiningContext;
using lining::LiningOutcome;

namespace {

// The messages are written out in full here, so any change to a text the user sees makes these
// tests fail.
const QString kInvalid = "Invalid data input!  Please check the values again.";
const QString kComplete = "Analysis Complete!  Please review results and save.";
// Expected when no depth reaches the discharge, which also includes a bed slope of zero. Input
// that cannot be read gives kInvalid instead.
const QString kCannotCarry = "The section cannot carry the design discharge. Please revise the section.";

// Builds a context for a section whose two sides may differ. Slope and discharge are not set as
// numbers, because runLiningAnalysis takes the discharge from the boxes and the slope from the
// pair of texts passed with the call.
LiningContext sides(const QString& shape, const QString& b, const QString& zLeft, const QString& zRight,
                    const QString& slope, bool metric = false)
{
    LiningContext ctx;
    // Must come before the search is built, which is given ctx.manningK a few lines below.
    lining::setLiningUnits(ctx, metric);
    ctx.shapeCode = shape;
    ctx.leftSideSlope = zLeft;
    ctx.rightSideSlope = zRight;
    // The slope text given here drives the depth search, while the one passed to the run drives
    // the shear. Callers have to pass the same text in both places.
    ctx.search = lining::regularDepthSearch(lining::regularGeometry(shape, b, zLeft, zRight, slope), ctx.manningK);
    return ctx;
}

// The symmetric case: one side slope used for both sides. For a rectangle the callers pass "0".
LiningContext regular(const QString& shape, const QString& b, const QString& z, const QString& slope,
                      bool metric = false)
{
    return sides(shape, b, z, z, slope, metric);
}

// The boxes as a run finds them: an earlier verdict and results still shown.
LiningBoxes boxesFor(const QString& material, const QString& discharge)
{
    LiningBoxes b;
    b.Mat_type = material;
    b.txtQDesign = discharge;
    // Only the exact name "Rigid" gets concrete; any other material gets fine sand, which matters
    // only where the analysis looks the type up.
    b.lining_type = material == "Rigid" ? "Concrete" : "Fine sand, colloidal";
    // The rigid analysis reads n and permissible shear from the boxes, so they must be filled
    // beforehand. For bare soil the look-up fills them, and they start empty.
    b.nch = material == "Rigid" ? "0.013" : "";
    b.txtPermSSL = material == "Rigid" ? "75.0" : "";
    b.stonedensity = "165";
    b.C_Curvature = "0";
    b.txtLining = "STABLE";
    // Old results on purpose: a test that finds "9.99" or "STABLE" after a failed run would show
    // that the run left results of an earlier one standing.
    b.txttopwidth = b.txtVelocity = b.txtBendSS = b.txtLengthP = b.txtSE = "9.99";
    return b;
}

} // namespace

// runLiningAnalysis does not let the failures tested here escape as exceptions. It returns an
// outcome with a completed flag, a message, a separate bend message and the slope it used, and it
// writes the results into the boxes. The tests check both sides, above all that a run which did
// not complete shows a dash and never an earlier verdict.
class TestLiningDriver : public QObject {
    Q_OBJECT
private slots:
    void verdict_data();
    void verdict();
    void worked_examples_data();
    void worked_examples();
    void empty_discharge_ends_the_run();
    void slope_by_shape_data();
    void slope_by_shape();
    void failed_search_gives_no_verdict();
    void section_that_cannot_carry_says_so_once();
    void riprap_beyond_the_largest_class();
    void gabion_without_fill_stone();
    void material_without_analysis_gives_no_verdict();
    void flexible_linings_run_through_the_driver_data();
    void flexible_linings_run_through_the_driver();
    void roughness_that_does_not_settle_says_so_once();
    void bend_failure_does_not_end_the_run();
    void one_channel_in_both_unit_systems_data();
    void one_channel_in_both_unit_systems();
};

// The verdict compares two box texts as numbers, and the design shear may equal the permissible
// one. Only a larger design shear makes the lining UNSTABLE.
void TestLiningDriver::verdict_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("permissible");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("equal as numbers: 0.500 vs 0.50") << "0.500" << "0.50" << "STABLE";
    QTest::newRow("0.51 vs 0.50") << "0.51" << "0.50" << "UNSTABLE";
    // Compared as text, "10.000" would sort before "9.0" and the lining would wrongly pass as
    // STABLE.
    QTest::newRow("numbers, not words: 10.000 vs 9.0") << "10.000" << "9.0" << "UNSTABLE";
    QTest::newRow("below") << "0.487" << "75.0" << "STABLE";
}

void TestLiningDriver::verdict()
{
    QFETCH(QString, design);
    QFETCH(QString, permissible);
    QFETCH(QString, verdict);
    QCOMPARE(lining::stabilityVerdict(design, permissible), verdict);
    // Either text failing to read as a number throws, so an empty box or the driver's dash can
    // never lead to a verdict. The driver has to catch this.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::stabilityVerdict("", permissible));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, lining::stabilityVerdict(design, "-"));
}

// One run per row from the boxes to the verdict. Sides and average are separate columns because
// the depth search uses the real sides, while the average is a box of its own that the run reads
// as given.
void TestLiningDriver::worked_examples_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("zLeft");
    QTest::addColumn<QString>("zRight");
    QTest::addColumn<QString>("average"); // the average side slope box
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("discharge");
    // Only the gabion rows fill this, since the stone size is an input there. For riprap the class
    // is chosen by the analysis and the box starts empty.
    QTest::addColumn<QString>("fillStone");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("topWidth");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("permissible");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("bare soil, fine sand") << "Unvegetated" << "TRA" << "2" << "2" << "2" << "2" << "0.01" << "20" << ""
                                          << "0.970" << "5.88" << "0.605" << "0.027" << "UNSTABLE";
    QTest::newRow("rigid, concrete") << "Rigid" << "TRA" << "2" << "2" << "2" << "2" << "0.01" << "20" << ""
                                     << "0.78" << "5.12" << "0.487" << "75.0" << "STABLE";
    // Sides 2 and 3, n 0.013: A = 2y + 2.5y², P = 2 + y (√5 + √10); Q 19.83 at 0.74,
    // 20.38 at 0.75; T = 2 + 5 × 0.75; 62.4 × 0.75 × 0.01 = 0.468.
    QTest::newRow("rigid, concrete, sides 2 and 3") << "Rigid" << "TRA" << "2" << "2" << "3" << "2.5" << "0.01"
                                                    << "20" << "" << "0.75" << "5.75" << "0.468" << "75.0"
                                                    << "STABLE";
    // T = 2 + 4 x 1.48 = 7.92 and 62.4 x 1.48 x 0.01 = 0.924, well below the permissible 3.858.
    QTest::newRow("riprap, one trial") << "Rock Riprap" << "TRA" << "2" << "2" << "2" << "2" << "0.01" << "20" << ""
                                       << "1.48" << "7.92" << "0.924" << "3.858" << "STABLE";
    // The same sides 2 and 3 with their average 2.5: one trial, depth 1.41, T = 2 + 5 × 1.41,
    // class I (0.80), 62.4 × 1.41 × 0.01 = 0.880 (the riprap test works it through).
    QTest::newRow("riprap, sides 2 and 3, average 2.5") << "Rock Riprap" << "TRA" << "2" << "2" << "3" << "2.5"
                                                        << "0.01" << "20" << "" << "1.41" << "9.05" << "0.880"
                                                        << "3.858" << "STABLE";
    // A rectangle keeps its top width of 4.00 at any depth. The shear is 62.4 x 2.74 x 0.02 =
    // 3.420, above the permissible 2.892.
    QTest::newRow("gabion, half-foot fill") << "Gabion" << "REC" << "4" << "0" << "0" << "0" << "0.02" << "50"
                                            << "0.5" << "2.74" << "4.00" << "3.420" << "2.892" << "UNSTABLE";
    // Larger fill makes the flow deeper and raises the design shear, 62.4 x 3.31 x 0.02 = 4.131,
    // but the permissible shear rises far more, so the verdict turns to STABLE.
    QTest::newRow("gabion, one-foot fill") << "Gabion" << "REC" << "4" << "0" << "0" << "0" << "0.02" << "50"
                                           << "1.0" << "3.31" << "4.00" << "4.131" << "10.104" << "STABLE";
}

void TestLiningDriver::worked_examples()
{
    QFETCH(QString, material);
    QFETCH(QString, shape);
    QFETCH(QString, b);
    QFETCH(QString, zLeft);
    QFETCH(QString, zRight);
    QFETCH(QString, average);
    QFETCH(QString, slope);
    QFETCH(QString, discharge);
    QFETCH(QString, fillStone);
    QFETCH(QString, depth);
    QFETCH(QString, topWidth);
    QFETCH(QString, design);
    QFETCH(QString, permissible);
    QFETCH(QString, verdict);
    LiningBoxes boxes = boxesFor(material, discharge);
    // Replaces the fixture's "STABLE", so a STABLE row can pass only if this run wrote the verdict
    // itself.
    boxes.txtLining = "-";
    boxes.txtavgsideslope = average;
    boxes.D50Provided = fillStone;
    boxes.txtd50S = "0.5";
    // The last argument holds the regular and the irregular slope text. The second may stay empty,
    // because these shapes do not read it.
    const LiningOutcome outcome =
        lining::runLiningAnalysis(boxes, sides(shape, b, zLeft, zRight, slope), {slope, ""});
    QVERIFY(outcome.completed);
    QCOMPARE(outcome.message, kComplete);
    // Radius "0" in the fixture is a straight reach, which counts as success for the bend step and
    // so leaves no message.
    QCOMPARE(outcome.bendMessage, QString());
    QCOMPARE(boxes.TWchannel, depth);
    QCOMPARE(boxes.txttopwidth, topWidth);
    QCOMPARE(boxes.DesignSS, design);
    QCOMPARE(boxes.txtPermSSL, permissible);
    QCOMPARE(boxes.txtLining, verdict);
    // A straight reach: the bend outputs keep the driver's dash.
    QCOMPARE(boxes.txtBendSS, QString("-"));
}

// An unreadable discharge stops the run before any analysis, yet the old results must already be
// gone.
void TestLiningDriver::empty_discharge_ends_the_run()
{
    LiningBoxes boxes = boxesFor("Rigid", "");
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.message, kInvalid);
    // No slope is reported when the run ends at the discharge. A caller must test for a value
    // before using it.
    QCOMPARE(outcome.channelSlope, std::nullopt);
    // The fixture put "9.99" in these five boxes, so the dash shows that the run reset them
    // although it failed.
    for (const QString& result : {boxes.txttopwidth, boxes.txtVelocity, boxes.txtBendSS, boxes.txtLengthP, boxes.txtSE})
        QCOMPARE(result, QString("-"));
    // No verdict stands on the values of another run.
    QCOMPARE(boxes.txtLining, QString("-"));
    // The depth box was empty at the start and still is, so no analysis has run.
    QCOMPARE(boxes.TWchannel, QString());
}

// The shape code decides which of the two slope texts is read. Putting "junk" in the other one
// shows that it is not read at all, since reading it would end the run.
void TestLiningDriver::slope_by_shape_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("regularSlope");
    QTest::addColumn<QString>("irregularSlope");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<double>("slope");
    QTest::newRow("trapezoid: Slope_RTTR, Slope_Irr ignored") << "TRA" << "0.01" << "junk" << true << 0.01;
    QTest::newRow("irregular: Slope_Irr, Slope_RTTR ignored") << "IRR" << "junk" << "0.02" << true << 0.02;
    // The usable regular slope is not taken as a substitute. The 0.0 in the last column only fills
    // the column and is not compared when the run fails.
    QTest::newRow("irregular with an empty Slope_Irr") << "IRR" << "0.01" << "" << false << 0.0;
}

void TestLiningDriver::slope_by_shape()
{
    QFETCH(QString, shape);
    QFETCH(QString, regularSlope);
    QFETCH(QString, irregularSlope);
    QFETCH(bool, completed);
    QFETCH(double, slope);
    // Starts from the trapezoid in all rows. The IRR rows then change the shape code and replace
    // the search, because the two must describe the same section.
    LiningContext ctx = regular("TRA", "2", "2", "0.01");
    ctx.shapeCode = shape;
    if (shape == "IRR") {
        // The points form a V that is 2 deep at the middle, with both sides rising 2 over a
        // distance of 10.
        const lining::GroundPoints points = lining::loadGroundPoints({"0", "10", "20"}, {"10", "8", "10"});
        // The search gets its slope as a fixed 0.02, even in the row with an empty Slope_Irr. That
        // row therefore fails on the slope text and not on the search.
        ctx.search = lining::irregularDepthSearch(points, 0.02, ctx.manningK);
    }
    LiningBoxes boxes = boxesFor("Unvegetated", "20");
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, ctx, {regularSlope, irregularSlope});
    QCOMPARE(outcome.completed, completed);
    if (completed) {
        // The outcome reports the slope that was used. The shear check after it rebuilds the
        // expected value from the depth the run wrote, so the rows need no depth of their own.
        QCOMPARE(outcome.channelSlope, std::optional<double>(slope));
        // The design shear is 62.4 d S with the slope of the section's kind.
        QCOMPARE(boxes.DesignSS, num::formatNumber(62.4 * num::toNumber(boxes.TWchannel) * slope, "0.000"));
    } else {
        QCOMPARE(outcome.message, kInvalid);
        QCOMPARE(boxes.txtLining, QString("-"));
    }
}

void TestLiningDriver::failed_search_gives_no_verdict()
{
    // n 0: the search refuses, so no depth 0, no "STABLE" and no completion.
    LiningBoxes boxes = boxesFor("Rigid", "20");
    // Replaces the valid "0.013". As zero reads as a number, the failure comes from the search
    // inside the analysis, yet the user gets the same message as for unreadable input.
    boxes.nch = "0";
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.message, kInvalid);
    QCOMPARE(boxes.txtLining, QString("-"));
    // The fixture leaves this box empty, so the check shows that the failed analysis wrote no
    // shear that a verdict could be based on.
    QCOMPARE(boxes.DesignSS, QString());
}

// All four materials end with the same single message, although each analysis calls the search in
// its own way. The bend message must stay empty, because the bend step has no flow to work on.
void TestLiningDriver::section_that_cannot_carry_says_so_once()
{
    for (const QString& material : {QString("Unvegetated"), QString("Rigid"), QString("Rock Riprap"), QString("Gabion")}) {
        LiningBoxes boxes = boxesFor(material, "1e12");
        // These three boxes give riprap and gabion the inputs they need. Without them those runs
        // could end on a missing input before the capacity of the section is tested.
        boxes.txtavgsideslope = "2";
        boxes.D50Provided = "0.5";
        boxes.txtd50S = "0.5";
        const LiningOutcome outcome =
            lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
        QVERIFY(!outcome.completed);
        QCOMPARE(outcome.message, kCannotCarry);
        QCOMPARE(outcome.bendMessage, QString());
        QCOMPARE(boxes.txtLining, QString("-"));
    }
    // A zero bed slope carries nothing either.
    LiningBoxes boxes = boxesFor("Rigid", "20");
    // Discharge goes with the square root of the slope, so at slope 0 it stays 0 at every depth
    // and 20 cfs is never reached. "0" is still a readable number, hence this message and not
    // kInvalid.
    const LiningOutcome flat = lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0"), {"0", ""});
    QCOMPARE(flat.message, kCannotCarry);
}

// A discharge of 250 cfs on a slope of 0.1 calls for stone beyond the last class. The run must end
// with its own message and offer no class at all.
void TestLiningDriver::riprap_beyond_the_largest_class()
{
    LiningBoxes boxes = boxesFor("Rock Riprap", "250");
    boxes.txtavgsideslope = "2";
    // An old pair of shears that would give STABLE, 0.001 against 9.999. Both must be emptied, or
    // they would look like results of this run.
    boxes.txtPermSSL = "9.999";
    boxes.DesignSS = "0.001";
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("TRA", "4", "2", "0.1"), {"0.1", ""});
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.message, QString("The required stone is larger than the largest riprap class."));
    QCOMPARE(boxes.txtLining, QString("-"));
    // For riprap the stone size is a result, so the box shows a dash when no class fits.
    QCOMPARE(boxes.D50Provided, QString("-"));
    QCOMPARE(boxes.txtPermSSL, QString());
    QCOMPARE(boxes.DesignSS, QString());
}

// The fill stone size has to come from the user. If it is missing the run asks for it with a
// message of its own instead of the general one for invalid input.
void TestLiningDriver::gabion_without_fill_stone()
{
    LiningBoxes boxes = boxesFor("Gabion", "50");
    boxes.D50Provided = "";
    boxes.txtd50S = "0.5";
    boxes.txtavgsideslope = "0.0";
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("REC", "4", "0", "0.02"), {"0.02", ""});
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.message, QString("Please enter the D50 size of the fill stone."));
    // For a gabion this box is an input, so it stays as the user left it, with no dash written
    // into it.
    QCOMPARE(boxes.D50Provided, QString());
    QCOMPARE(boxes.txtLining, QString("-"));
}

// Material names must match exactly: "Riprap" is not "Rock Riprap" and "rigid" is not "Rigid". A
// name without an analysis ends the run and does not fall back to another material.
void TestLiningDriver::material_without_analysis_gives_no_verdict()
{
    // Shears of an earlier run are still shown; no analysis of this run wrote them.
    for (const QString& material : {QString(""), QString("Riprap"), QString("rigid")}) {
        LiningBoxes boxes = boxesFor(material, "20");
        // With 0.100 against 0.500, a driver that went straight on to the verdict would report
        // STABLE for a lining nobody analysed.
        boxes.DesignSS = "0.100";
        boxes.txtPermSSL = "0.500";
        const LiningOutcome outcome =
            lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
        QVERIFY(!outcome.completed);
        QCOMPARE(outcome.message, kInvalid);
        QCOMPARE(boxes.txtLining, QString("-"));
    }
}

// For these two materials n is a result: the analysis has to find an n that agrees with the flow
// it produces. The n column therefore checks that this search settled where the worked example
// does.
void TestLiningDriver::flexible_linings_run_through_the_driver_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("designShear");
    QTest::addColumn<QString>("permissible");
    QTest::addColumn<QString>("verdict");
    // The grass worked example: n 0.142 at 2.40 ft, 62.4 × 2.40 × 0.01 = 1.498
    // against 0.037 / 0.21 × (0.142 / 0.016)² = 13.878.
    QTest::newRow("vegetative, class A") << "Vegetative Lining" << "0.142" << "1.498" << "13.878" << "STABLE";
    // The rolled-product worked example: n 0.045 at 1.43 ft, 62.4 × 1.43 × 0.01
    // = 0.892 against 0.885.
    QTest::newRow("rolled product A") << "Manufactured (RECP) Lining" << "0.045" << "0.892" << "0.885" << "UNSTABLE";
}

void TestLiningDriver::flexible_linings_run_through_the_driver()
{
    QFETCH(QString, material);
    QFETCH(QString, n);
    QFETCH(QString, designShear);
    QFETCH(QString, permissible);
    QFETCH(QString, verdict);
    LiningBoxes boxes = boxesFor(material, "20");
    // Clearing comes before the defaults, so the fixture's old results are gone and nothing the
    // defaults write is cleared again.
    lining::clearLiningResults(boxes);
    if (material == "Vegetative Lining") {
        lining::defaultVegetative(boxes, false);
        // The expected 13.878 is built on this soil value of 0.037, so it is set here and does not
        // rest on the default.
        boxes.txtPermSS = "0.037";
    } else {
        lining::defaultRECP(boxes, false);
    }
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
    QVERIFY(outcome.completed);
    QCOMPARE(outcome.message, kComplete);
    QCOMPARE(boxes.nch, n);
    QCOMPARE(boxes.DesignSS, designShear);
    QCOMPARE(boxes.txtPermSSL, permissible);
    QCOMPARE(boxes.txtLining, verdict);
}

void TestLiningDriver::roughness_that_does_not_settle_says_so_once()
{
    // Product tests far rougher than any lining: no n up to 1.000 settles.
    LiningBoxes boxes = boxesFor("Manufactured (RECP) Lining", "20");
    lining::clearLiningResults(boxes);
    lining::defaultRECP(boxes, false);
    // Replaces the roughness values set by defaultRECP, so this line must follow that call.
    boxes.testn = {"2.0", "1.5", "1.2"};
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.message, QString("No Manning's n up to 1.000 fits this lining at the design discharge. "
                                      "Please revise the lining or the section."));
    // The lining has no n, so there is no depth and no shear to judge. The verdict stays a dash
    // just as in the other failed runs.
    QCOMPARE(boxes.txtLining, QString("-"));
}

// The bend results are an addition to the analysis. If the bend step fails, the run still
// completes with its usual message and the failure is told in bendMessage alone.
void TestLiningDriver::bend_failure_does_not_end_the_run()
{
    LiningBoxes boxes = boxesFor("Rigid", "20");
    // Not a number, so the bend step fails when it reads the radius, after the rigid analysis has
    // done its work.
    boxes.C_Curvature = "ten";
    const LiningOutcome outcome = lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""});
    QVERIFY(outcome.completed);
    QCOMPARE(outcome.bendMessage, QString("bend shear - Invalid data input!  Please check the values again."));
    QCOMPARE(outcome.message, kComplete);
    // The verdict rests on the design and permissible shear only. The bend shear has no part in
    // it, so a failed bend step does not withhold it.
    QCOMPARE(boxes.txtLining, QString("STABLE"));
    QCOMPARE(boxes.txtBendSS, QString("-"));

    // A bend the run can compute: Rc 20 on the concrete channel (T 5.12).
    boxes = boxesFor("Rigid", "20");
    // With T 5.12 the ratio is 3.906 and Kb is 1.687; times the mean shear 0.316 that is about
    // 0.53. The check below asks only that the dash is gone.
    boxes.C_Curvature = "20";
    QVERIFY(lining::runLiningAnalysis(boxes, regular("TRA", "2", "2", "0.01"), {"0.01", ""}).bendMessage.isEmpty());
    QVERIFY(boxes.txtBendSS != "-");
}

// The same channel in feet and in metres must get the same verdict. Both rows lie far from their
// limit, so rounding the depth to the next 0.01 ft or 0.01 m cannot change the result.
void TestLiningDriver::one_channel_in_both_unit_systems_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("liningType");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("english"); // depth, design shear
    QTest::addColumn<QStringList>("metric");
    // The searches by hand (depths 0.01, 0.02, ... until 1.486/n A (A/P)^0.6667 S^0.5 reaches Q):
    // n 0.025: 1.13 ft (50 cfs), 0.35 m (1.415842 m3/s, K 1); 62.4 (1.13) 0.02 = 1.41024 lb/ft2,
    // 9810 (0.35) 0.02 = 68.670 Pa, against 0.3 lb/ft2 and 14.364 Pa. With water at 9.81 N/m3
    // the metric shear would come out 0.069 Pa and the channel STABLE.
    QTest::newRow("bare soil, coarse gravel: far above its limit")
        << "Unvegetated" << "Coarse gravel, non-colloidal" << "UNSTABLE" << QStringList{"1.130", "1.410"}
        << QStringList{"0.350", "68.670"};
    // n 0.013: 0.80 ft and 0.25 m; 62.4 (0.80) 0.02 = 0.9984, 9810 (0.25) 0.02 = 49.05.
    QTest::newRow("rigid, concrete: far below its limit")
        << "Rigid" << "Concrete" << "STABLE" << QStringList{"0.80", "0.998"} << QStringList{"0.25", "49.050"};
}

void TestLiningDriver::one_channel_in_both_unit_systems()
{
    QFETCH(QString, material);
    QFETCH(QString, liningType);
    QFETCH(QString, verdict);
    QFETCH(QStringList, english);
    QFETCH(QStringList, metric);
    // Trapezoid b 4 ft = 1.2192 m, side slopes 2, S 0.02, 50 cfs = 1.415842 m3/s.
    LiningBoxes e = boxesFor(material, "50");
    // The fixture works in English units, so the metric boxes need the converted discharge here
    // and a metric permissible shear two lines further down.
    LiningBoxes m = boxesFor(material, "1.415842");
    e.lining_type = m.lining_type = liningType;
    // The rigid analysis takes this box as it stands, so the metric table value for concrete
    // replaces the English 75.0. For bare soil it stays empty and the look-up fills it.
    m.txtPermSSL = material == "Rigid" ? "4000.0" : "";
    // Both slopes are the same text, since a slope has no unit. Only width, discharge and
    // permissible shear differ between the two runs.
    const LiningOutcome eo = lining::runLiningAnalysis(e, regular("TRA", "4", "2", "0.02"), {"0.02", ""});
    const LiningOutcome mo =
        lining::runLiningAnalysis(m, regular("TRA", "1.2192", "2", "0.02", /*metric*/ true), {"0.02", ""});
    QVERIFY(eo.completed);
    QVERIFY(mo.completed);
    QCOMPARE(QStringList({e.TWchannel, e.DesignSS}), english);
    QCOMPARE(QStringList({m.TWchannel, m.DesignSS}), metric);
    // One expected verdict serves both runs, so a unit slip in either the shear or the limit shows
    // up as soon as it moves a run across its limit.
    QCOMPARE(e.txtLining, verdict);
    QCOMPARE(m.txtLining, verdict);
}

QTEST_MAIN(TestLiningDriver)
#include "test_lining_driver.moc"
