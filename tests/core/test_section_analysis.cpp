// The section analysed for the four design storms: depths, top widths,
// velocities and shears as the boxes show them, the freeboard remark, the
// ground points of an irregular section, failing storms, and the unit labels.
//
// Hand computations (Manning: Q = K/n · A · (A/P)^0.6667 · S^0.5, depths
// stepped by 0.01 from 0.01; irregular levels 0.001 above the lowest point,
// then every 0.01):
// Trapezoid b 2, z 2, S 0.01, n 0.030, English (K 1.486, γ 62.4):
//   A = 2y + 2y², P = 2 + 2y·√5
//   Q  5    -> y 0.59, T 4.36, V = 5 / 1.8762  = 2.665, τ = 62.4·0.01·0.59 = 0.368
//   Q 14.2  -> y 1.00 (Q at 0.99 = 14.08, at 1.00 = 14.38), T 6.00, V 3.55, τ 0.624
//   Q 14.5  -> y 1.01 (Q at 1.01 = 14.67), T 6.04, V = 14.5 / 4.0602 = 3.571, τ 0.630
//   Q 20    -> y 1.18, T 6.72, V = 20 / 5.1448 = 3.887, τ 0.736
//   Q 25    -> y 1.31, T 7.24, V = 25 / 6.0522 = 4.131, τ 0.817
// The same trapezoid, metric (K 1, γ 9810 N/m3):
//   Q 1     -> y 0.31, T 3.24, V = 1 / 0.8122 = 1.231, τ = 9810·0.01·0.31 = 30.411
//   Q 2.5   -> y 0.50, T 4.00, V = 2.5 / 1.5 = 1.667, τ 49.05
//   Q 4     -> y 0.65, T 4.60, V = 4 / 2.145 = 1.865, τ 63.765 (shows 63.77)
// V-shaped irregular section (0, 10), (10, 8), (20, 10), S 0.1, n 0.030,
// English: at depth d, A = 5d², P = 2d·√26, T = 10d; the brim is at d = 2
// (Q 309 there).
//   Q 7.5   -> d 0.501 (Q at 0.491 = 7.31, at 0.501 = 7.71), T 5.01,
//              V = 7.71 / 1.2550 = 6.143, τ = 62.4·0.1·0.50 = 3.12 (not 3.13 from 0.501)
//   Q 10    -> d 0.561, T 5.61, V 6.625, τ = 62.4·0.1·0.56 = 3.494
//   Q 20    -> d 0.721, T 7.21, V 7.831, τ = 62.4·0.1·0.72 = 4.493

#include "core/analysis/section_analysis.h"
#include "core/analysis/unit_labels.h"
#include "core/units.h"

#include <QTest>

using analysis::SectionAnalysisInputs;
using analysis::SectionAnalysisResult;
using analysis::SectionPlotBoxes;

namespace {

using Storms = std::array<QString, 4>;

// The four discharges run 2-, 10-, 50- and 100-year. Position 1, the 10-year storm, is the one
// that decides the freeboard remark of a regular section.
SectionAnalysisInputs trapezoid(const Storms& q)
{
    SectionAnalysisInputs in;
    // This code selects the regular analysis, which reads the fields ending in RTTR; "IRR" selects
    // the one based on ground points.
    in.SSoptionval = "TRA";
    in.AccQ = q;
    in.El_In_RTTR = "100.00";
    in.El_Out_RTTR = "99.00";
    in.Slope_RTTR = "0.01";
    in.ssL_RTTR = "2.00";
    in.ssR_RTTR = "2.00";
    in.BW_RTTR = "2.00";
    // Height less freeboard gives an allowable depth of 1.00, exactly the depth found for a
    // discharge of 14.2, so small changes in a test cross the limit.
    in.Height_RTTR = "1.50";
    in.Freeboard_RTTR = "0.50";
    in.nch = "0.030";
    in.Mat_type = "Vegetative Lining";
    // No field names the unit system: these two constants alone make the run English, and a metric
    // test must replace both.
    in.ManningK = 1.486;
    in.WaterUnitWeight = 62.4;
    return in;
}

SectionAnalysisInputs vSection(const Storms& q)
{
    SectionAnalysisInputs in;
    in.SSoptionval = "IRR";
    in.AccQ = q;
    // Both lists have eight places, the unused ones empty. A distance and an elevation at the same
    // position form one ground point.
    in.grdistbufstr = "0,10,20,,,,,";
    in.grelevbufstr = "10,8,10,,,,,";
    in.Slope_Irr = "0.1";
    in.section_length = "250.00";
    in.height_IRR = "2.00";
    in.freeboard_IRR = "0.50";
    in.nch = "0.030";
    in.Mat_type = "Rock Riprap";
    // Holds the design depth as text. The irregular freeboard remark is judged on this value and
    // not on a depth searched here.
    in.TWchannel = "0.56";
    // The slope is given twice, here as a number and above as text, so a test that changes it has
    // to keep the two equal.
    in.ChannelSlope = 0.1;
    in.ManningK = 1.486;
    in.WaterUnitWeight = 62.4;
    return in;
}

// The boxes of a stored row from an older analysis.
SectionPlotBoxes storedRow()
{
    // 9.99 is not an expected result of any test, so a box the analysis failed to overwrite stands
    // out.
    SectionPlotBoxes boxes;
    for (auto* row : {&boxes.FlowDepth, &boxes.TopWidth, &boxes.Velocity, &boxes.txtShear})
        row->fill("9.99");
    // Starting from a favourable remark means that the tests expecting "-" also show that an old
    // remark does not survive.
    boxes.txtRemarks = "FREEBOARD O.K.";
    boxes.txtMinInvELev = "old";
    return boxes;
}

} // namespace

// Each slot builds its own inputs and boxes, so slots can be run alone or in any order.
class TestSectionAnalysis : public QObject {
    Q_OBJECT
private slots:
    void regular_four_storms();
    void regular_copies_the_section_inputs();
    void regular_unequal_side_slopes();
    void metric_values();
    void irregular_four_storms_shear_from_rounded_depth();
    void regular_freeboard_data();
    void regular_freeboard();
    void irregular_freeboard_data();
    void irregular_freeboard();
    void ground_point_boxes_data();
    void ground_point_boxes();
    void lowest_elevation_data();
    void lowest_elevation();
    void failing_storms_data();
    void failing_storms();
    void one_message_names_the_first_storm_that_cannot_carry();
    void unit_captions_data();
    void unit_captions();
    void window_unit_labels_follow_one_predicate_data();
    void window_unit_labels_follow_one_predicate();
};

void TestSectionAnalysis::regular_four_storms()
{
    SectionPlotBoxes boxes = storedRow();
    const SectionAnalysisResult result = analysis::analyzeSection(trapezoid({"5", "14.2", "20", "25"}), boxes);
    QVERIFY(result.isRegularSection);
    QCOMPARE(result.message, QString());
    // Discharges are shown as typed, "5" and not "5.00". The extra parentheses keep the commas
    // inside the braces from being read as separators of the macro's arguments.
    QCOMPARE(boxes.Q_Ditch, (Storms{"5", "14.2", "20", "25"}));
    QCOMPARE(boxes.FlowDepth, (Storms{"0.59", "1.00", "1.18", "1.31"}));
    QCOMPARE(boxes.TopWidth, (Storms{"4.36", "6.00", "6.72", "7.24"}));
    // The 10-year velocity is that of its own search, like the others.
    QCOMPARE(boxes.Velocity, (Storms{"2.66", "3.55", "3.89", "4.13"}));
    // Shear is γ·S·y with the storm's own depth: 62.4 × 0.01 × 1.31 = 0.817 shows as 0.82.
    QCOMPARE(boxes.txtShear, (Storms{"0.37", "0.62", "0.74", "0.82"}));
    QCOMPARE(boxes.txtLining, QString("Vegetative Lining"));
    // The 50- and 100-year depths exceed 1.00; the 10-year depth does not.
    QCOMPARE(boxes.txtRemarks, QString("FREEBOARD O.K."));
    // The allowable depth is optional and is tested before it is dereferenced, since reading an
    // empty optional is undefined.
    QVERIFY(result.allowableDepth.has_value());
    QCOMPARE(*result.allowableDepth, 1.0);
}

void TestSectionAnalysis::regular_copies_the_section_inputs()
{
    // Default boxes are used here instead of a stored row, so that a box the regular analysis does
    // not touch is still empty at the end.
    SectionPlotBoxes boxes;
    analysis::analyzeSection(trapezoid({"5", "14.2", "20", "25"}), boxes);
    QCOMPARE(boxes.SecElIn, QString("100.00"));
    QCOMPARE(boxes.SecElOut, QString("99.00"));
    QCOMPARE(boxes.SSlope, QString("0.01"));
    QCOMPARE(boxes.ssL_RTR, QString("2.00"));
    QCOMPARE(boxes.ssR_RTR, QString("2.00"));
    QCOMPARE(boxes.BW_RTR, QString("2.00"));
    QCOMPARE(boxes.ManningsRTR, QString("0.030"));
    // The irregular boxes are not the regular analysis's.
    QCOMPARE(boxes.manningsIRR, QString());
    QCOMPARE(boxes.GREL[0], QString());
}

void TestSectionAnalysis::regular_unequal_side_slopes()
{
    // The trapezoid with a right side slope of 3: A = 2y + 2.5y², P = 2 + y (√5 + √10),
    // T = 2 + 5y. Q at 0.56 / 0.57 = 4.94 / 5.11, at 0.94 / 0.95 = 14.05 / 14.37,
    // at 1.11 / 1.12 = 19.97 / 20.35, at 1.23 / 1.24 = 24.90 / 25.34.
    // V = 5 / 1.95225, 14.2 / 4.15625, 20 / 5.376, 25 / 6.324; τ = 62.4 · 0.01 · y.
    SectionAnalysisInputs in = trapezoid({"5", "14.2", "20", "25"});
    // Only one side is changed, which separates the two slopes: T = 2 + (2 + 3)y gives 4.85 at y =
    // 0.57, where doubling either side alone would give 4.28 or 5.42.
    in.ssR_RTTR = "3.00";
    SectionPlotBoxes boxes;
    analysis::analyzeSection(in, boxes);
    QCOMPARE(boxes.FlowDepth, (Storms{"0.57", "0.95", "1.12", "1.24"}));
    QCOMPARE(boxes.TopWidth, (Storms{"4.85", "6.75", "7.60", "8.20"}));
    QCOMPARE(boxes.Velocity, (Storms{"2.56", "3.42", "3.72", "3.95"}));
    QCOMPARE(boxes.txtShear, (Storms{"0.36", "0.59", "0.70", "0.77"}));
    // Area, perimeter and top width stay the same when the two slopes are exchanged, so only these
    // two boxes would reveal a swap.
    QCOMPARE(boxes.ssL_RTR, QString("2.00"));
    QCOMPARE(boxes.ssR_RTR, QString("3.00"));
}

void TestSectionAnalysis::metric_values()
{
    // The last two storms are equal on purpose of comparison: the same discharge has to give the
    // same depth, width, velocity and shear in both places.
    SectionAnalysisInputs in = trapezoid({"1", "2.5", "4", "4"});
    in.ManningK = 1;
    in.WaterUnitWeight = 9810;
    SectionPlotBoxes boxes;
    analysis::analyzeSection(in, boxes);
    QCOMPARE(boxes.FlowDepth, (Storms{"0.31", "0.50", "0.65", "0.65"}));
    QCOMPARE(boxes.TopWidth, (Storms{"3.24", "4.00", "4.60", "4.60"}));
    // 4 / 2.145 is 1.8648 and shows 1.86. Rounding the already rounded 1.865 by hand would suggest
    // 1.87.
    QCOMPARE(boxes.Velocity, (Storms{"1.23", "1.67", "1.86", "1.86"}));
    // Pascals: 9810 N/m3 · 0.01 · 0.31 m = 30.411 Pa.
    QCOMPARE(boxes.txtShear, (Storms{"30.41", "49.05", "63.77", "63.77"}));
    QCOMPARE(analysis::windowUnitCaption("ulbSF_Ditch", true), QString("Pa"));
}

void TestSectionAnalysis::irregular_four_storms_shear_from_rounded_depth()
{
    SectionPlotBoxes boxes = storedRow();
    const SectionAnalysisResult result = analysis::analyzeSection(vSection({"7.5", "10", "20", "20"}), boxes);
    QVERIFY(!result.isRegularSection);
    QCOMPARE(result.message, QString());
    QCOMPARE(boxes.FlowDepth, (Storms{"0.50", "0.56", "0.72", "0.72"}));
    // The width comes from the unrounded level, 10 × 0.501 = 5.01, although the depth box shows
    // 0.50.
    QCOMPARE(boxes.TopWidth, (Storms{"5.01", "5.61", "7.21", "7.21"}));
    // Here the velocity belongs to the flow at the level found, 7.71 / 1.2550 = 6.14. The regular
    // section divides the storm's own discharge by the area; doing so here would give 7.5 / 1.2550
    // = 5.98.
    QCOMPARE(boxes.Velocity, (Storms{"6.14", "6.62", "7.83", "7.83"}));
    // The other storms depend on the rounding too: 6.24 × 0.56 = 3.494 shows 3.49, while the
    // unrounded 0.561 would give 3.50.
    QCOMPARE(boxes.txtShear, (Storms{"3.12", "3.49", "4.49", "4.49"}));
    // The elevation keeps the form it has in the list, "8" without decimals, and replaces the
    // stored text.
    QCOMPARE(boxes.txtMinInvELev, QString("8"));
    QCOMPARE(boxes.Slope_Irr, QString("0.1"));
    QCOMPARE(boxes.SecLenIRR, QString("250.00"));
    QCOMPARE(boxes.manningsIRR, QString("0.030"));
    QCOMPARE(boxes.txtLining, QString("Rock Riprap"));
    QCOMPARE(boxes.txtRemarks, QString("FREEBOARD O.K."));
}

void TestSectionAnalysis::regular_freeboard_data()
{
    QTest::addColumn<QString>("q10");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("freeboard");
    QTest::addColumn<QString>("remark");
    // The 10-year search ends after a hundred steps at 1.0000000000000007.
    QTest::newRow("depth 1.00 equals 1.50 - 0.50: O.K.") << "14.2" << "1.50" << "0.50" << "FREEBOARD O.K.";
    // One search step of 0.01 too deep must be reported, while differences in the sixteenth digit,
    // as in the rows on either side, must not.
    QTest::newRow("depth 1.01 above 1.50 - 0.50") << "14.5" << "1.50" << "0.50" << "FREEBOARD NOT ADEQUATE";
    // In binary 1.40 - 0.40 is 0.9999999999999999, below 1.00.
    QTest::newRow("depth 1.00 equals 1.40 - 0.40: O.K.") << "14.2" << "1.40" << "0.40" << "FREEBOARD O.K.";
    // Without a freeboard there is no allowable depth to compare with, so the stored remark gives
    // way to a dash.
    QTest::newRow("freeboard no number: no remark") << "14.2" << "1.50" << "" << "-";
    QTest::newRow("10-year storm not analysed: no remark") << "" << "1.50" << "0.50" << "-";
}

void TestSectionAnalysis::regular_freeboard()
{
    QFETCH(QString, q10);
    QFETCH(QString, height);
    QFETCH(QString, freeboard);
    QFETCH(QString, remark);
    // Only the 10-year discharge varies. The 100-year depth stays at 1.31, above the allowable
    // 1.00, even in the rows that expect O.K.
    SectionAnalysisInputs in = trapezoid({"5", q10, "20", "25"});
    in.Height_RTTR = height;
    in.Freeboard_RTTR = freeboard;
    SectionPlotBoxes boxes = storedRow();
    analysis::analyzeSection(in, boxes);
    QCOMPARE(boxes.txtRemarks, remark);
}

void TestSectionAnalysis::irregular_freeboard_data()
{
    QTest::addColumn<QString>("designDepth");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("freeboard");
    QTest::addColumn<QString>("remark");
    // Allowable 1.00 - 0.40 = 0.60 while the 50- and 100-year depths are 0.72.
    QTest::newRow("design depth below allowable, storms above: O.K.") << "0.56" << "1.00" << "0.40" << "FREEBOARD O.K.";
    QTest::newRow("design depth equal to allowable: O.K.") << "0.60" << "1.00" << "0.40" << "FREEBOARD O.K.";
    // The 10-year depth of this section is 0.56 in every row, within the allowable 0.60, so this
    // remark can only come from the design depth that was passed in.
    QTest::newRow("design depth above allowable") << "0.61" << "1.00" << "0.40" << "FREEBOARD NOT ADEQUATE";
    // In binary 0.30 - 0.10 is 0.19999999999999998, below 0.20.
    QTest::newRow("0.20 within 0.30 - 0.10") << "0.20" << "0.30" << "0.10" << "FREEBOARD O.K.";
    QTest::newRow("no design depth: no remark") << "" << "1.00" << "0.40" << "-";
}

void TestSectionAnalysis::irregular_freeboard()
{
    QFETCH(QString, designDepth);
    QFETCH(QString, height);
    QFETCH(QString, freeboard);
    QFETCH(QString, remark);
    SectionAnalysisInputs in = vSection({"7.5", "10", "20", "20"});
    // TWchannel is set directly, so the remark can be tested at chosen depths while the four
    // storms remain the same.
    in.TWchannel = designDepth;
    in.height_IRR = height;
    in.freeboard_IRR = freeboard;
    SectionPlotBoxes boxes = storedRow();
    analysis::analyzeSection(in, boxes);
    QCOMPARE(boxes.txtRemarks, remark);
}

void TestSectionAnalysis::ground_point_boxes_data()
{
    QTest::addColumn<QString>("distances");
    QTest::addColumn<QString>("elevations");
    QTest::addColumn<QStringList>("grx");
    QTest::addColumn<QStringList>("grel");
    QTest::newRow("four points, four empty")
        << "0,10,20,30,,,," << "105,100,99.5,104,,,,"
        << QStringList{"0", "10", "20", "30", "", "", "", ""}
        << QStringList{"105", "100", "99.5", "104", "", "", "", ""};
    // An empty elevation blanks its whole point but not those after it: the fourth point keeps its
    // fourth place instead of moving up.
    QTest::newRow("a gap, then a point shown")
        << "0,10,20,30,,,," << "100,98,,95,,,,"
        << QStringList{"0", "10", "", "30", "", "", "", ""}
        << QStringList{"100", "98", "", "95", "", "", "", ""};
    QTest::newRow("a distance with an empty elevation fills neither box")
        << "0,10,20,,,,," << "10,8,,,,,,"
        << QStringList{"0", "10", "", "", "", "", "", ""}
        << QStringList{"10", "8", "", "", "", "", "", ""};
    // Splitting stops at eight pieces, so with nine distances the last box receives "7,8" and
    // nothing is dropped.
    QTest::newRow("the eighth piece keeps the rest")
        << "0,1,2,3,4,5,6,7,8" << "9,8,7,6,5,6,7,8"
        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7,8"}
        << QStringList{"9", "8", "7", "6", "5", "6", "7", "8"};
    // Positions beyond the end of a list count as empty. The distance 10 has no elevation to go
    // with it and is therefore not shown.
    QTest::newRow("short lists") << "0,10" << "5"
        << QStringList{"0", "", "", "", "", "", "", ""}
        << QStringList{"5", "", "", "", "", "", "", ""};
}

void TestSectionAnalysis::ground_point_boxes()
{
    QFETCH(QString, distances);
    QFETCH(QString, elevations);
    QFETCH(QStringList, grx);
    QFETCH(QStringList, grel);
    std::array<QString, 8> GRX, GREL;
    // Filled beforehand so that the empty strings expected for unused places prove that those
    // boxes were cleared.
    GRX.fill("old");
    GREL.fill("old");
    analysis::fillGroundPointBoxes(distances, elevations, GRX, GREL);
    // Converted to lists because QCOMPARE then reports the index of the first difference.
    QCOMPARE(QStringList(GRX.begin(), GRX.end()), grx);
    QCOMPARE(QStringList(GREL.begin(), GREL.end()), grel);
}

void TestSectionAnalysis::lowest_elevation_data()
{
    QTest::addColumn<QString>("distances");
    QTest::addColumn<QString>("elevations");
    QTest::addColumn<QString>("lowest");
    QTest::newRow("four points: 99.5") << "0,10,20,30,,,," << "105,100,99.5,104,,,," << "99.5";
    // The search for the minimum is stricter than the display: 95 is the lowest number and has its
    // box filled, but it lies behind the gap.
    QTest::newRow("the point after a gap is not considered") << "0,10,20,30,,,," << "100,98,,95,,,," << "98";
    // Taken by itself the 3 would be the minimum; its distance of 0 at a later position rules it
    // out.
    QTest::newRow("a later point at distance 0 is not considered") << "0,10,0,20,,,," << "10,8,3,10,,,," << "8";
    // The first point also lies at distance 0, so the rule about zero distances must exempt it or
    // 8 would be returned.
    QTest::newRow("the first point counts") << "0,10,20,,,,," << "7.25,8,10,,,,," << "7.25";
}

void TestSectionAnalysis::lowest_elevation()
{
    QFETCH(QString, distances);
    QFETCH(QString, elevations);
    QFETCH(QString, lowest);
    SectionAnalysisInputs in = vSection({"7.5", "10", "20", "20"});
    in.grdistbufstr = distances;
    in.grelevbufstr = elevations;
    SectionPlotBoxes boxes = storedRow();
    // Only the lowest elevation is asserted here; what the storms give on these sections is left
    // open.
    analysis::analyzeSection(in, boxes);
    QCOMPARE(boxes.txtMinInvELev, lowest);
}

void TestSectionAnalysis::failing_storms_data()
{
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Storms>("depths");
    QTest::addColumn<QString>("message");
    const QString carry100 = "The section cannot carry the 100-Year discharge. Please revise the section.";
    QTest::newRow("regular 100-year beyond 1000 ft of depth")
        << false << "AccQ100" << "1e9" << Storms{"0.59", "1.00", "1.18", "-"} << carry100;
    // The brim carries about 309, far less than 1000, so only the last storm fails and the three
    // before it keep their results.
    QTest::newRow("irregular 100-year above the brim")
        << true << "AccQ100" << "1000" << Storms{"0.50", "0.56", "0.72", "-"} << carry100;
    // With S = 0 Manning's formula gives a discharge of 0 at every depth, so no depth can satisfy
    // any storm.
    QTest::newRow("regular zero slope: every storm, named by the first")
        << false << "Slope_RTTR" << "0" << Storms{"-", "-", "-", "-"}
        << "The section cannot carry the 2-Year discharge. Please revise the section.";
    // A failed storm does not stop the loop: the 100-year storm after it still gets its depth of
    // 1.31.
    QTest::newRow("empty 50-year discharge") << false << "AccQ50" << "" << Storms{"0.59", "1.00", "-", "1.31"}
                                             << "Type mismatch";
    // Every storm needs n, so all four fail with the same error, and the message still appears
    // once.
    QTest::newRow("no n: no storm") << true << "nch" << "" << Storms{"-", "-", "-", "-"} << "Type mismatch";
}

void TestSectionAnalysis::failing_storms()
{
    QFETCH(bool, irregular);
    QFETCH(QString, field);
    QFETCH(QString, text);
    // The alias is needed here, since the comma in std::array<QString, 4> would split the macro's
    // arguments.
    QFETCH(Storms, depths);
    QFETCH(QString, message);
    SectionAnalysisInputs in = irregular ? vSection({"7.5", "10", "20", "20"}) : trapezoid({"5", "14.2", "20", "25"});
    // A field name without a branch leaves the inputs unchanged, so a new kind of row needs its
    // branch here as well.
    if (field == "AccQ50")
        in.AccQ[2] = text;
    else if (field == "AccQ100")
        in.AccQ[3] = text;
    else if (field == "Slope_RTTR")
        in.Slope_RTTR = text;
    else if (field == "nch")
        in.nch = text;
    SectionPlotBoxes boxes = storedRow();
    const SectionAnalysisResult result = analysis::analyzeSection(in, boxes);
    QCOMPARE(boxes.FlowDepth, depths);
    QCOMPARE(result.message, message);
    // A failed storm shows "-" in all four boxes, never an older row's texts.
    for (std::size_t i = 0; i < 4; ++i) {
        // The expected depth decides for the whole storm: its four boxes are either all results or
        // all dashes.
        const bool failed = depths[i] == "-";
        QCOMPARE(boxes.TopWidth[i] == "-", failed);
        QCOMPARE(boxes.Velocity[i] == "-", failed);
        QCOMPARE(boxes.txtShear[i] == "-", failed);
        QVERIFY(boxes.txtShear[i] != "9.99");
    }
}

void TestSectionAnalysis::one_message_names_the_first_storm_that_cannot_carry()
{
    // The 2-year discharge is no number; the 50- and 100-year storms cannot
    // be carried: the message names the 50-year storm, once.
    SectionPlotBoxes boxes;
    // 500 and 1000 both exceed the 309 at the brim, so two storms compete for the message after
    // the first has already failed for another reason.
    const SectionAnalysisResult result =
        analysis::analyzeSection(vSection({"", "10", "500", "1000"}), boxes);
    // The 2-year storm shows its dash although the message does not mention it: a discharge that
    // cannot be carried takes precedence over an earlier type mismatch.
    QCOMPARE(boxes.FlowDepth, (Storms{"-", "0.56", "-", "-"}));
    QCOMPARE(result.message,
             QString("The section cannot carry the 50-Year discharge. Please revise the section."));
}

void TestSectionAnalysis::unit_captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("caption");
    QTest::newRow("discharge, metric") << "ulbQ_Discharge" << 2 << "cms";
    QTest::newRow("discharge, English") << "ulbQ_Discharge" << 1 << "cfs";
    // The digit belongs to the code: d1 is captioned in millimetres and d2, in the next row, in
    // metres.
    QTest::newRow("d1 metric") << "ulbd1_x" << 2 << "mm";
    QTest::newRow("length, metric") << "ulbd2_DitchD" << 2 << "m";
    QTest::newRow("slope, metric") << "ulbSl_DitchS" << 2 << "m/m";
    QTest::newRow("area, English: blank then superscript two") << "ulbA2_x" << 1 << QString("ft ") + QChar(0xB2);
    QTest::newRow("area, metric") << "ulbA2_x" << 2 << QString("m ") + QChar(0xB2);
    QTest::newRow("velocity, metric") << "ulbV_DitchFlowVelocity" << 2 << "m/sec";
    QTest::newRow("shear, metric: pascals") << "ulbSF_Ditch" << 2 << "Pa";
    QTest::newRow("side slope, metric") << "ulbz_LeftSS" << 2 << "H:1V";
    // The prefix is matched in any letter case, but the code after it is not, as the following row
    // shows with q in place of Q.
    QTest::newRow("prefix in capitals, d2") << "ULBd2_x" << 2 << "m";
    QTest::newRow("code letter in the other case") << "ulbq_x" << 2 << "errror";
    QTest::newRow("no code: the hidden ulb_Dis1") << "ulb_Dis1" << 2 << "errror";
    // Only 1 and 2 are known unit systems. For any other number the caption passed in comes back
    // unchanged.
    QTest::newRow("unit system 3 leaves the caption") << "ulbd2_DitchD" << 3 << "keep";
}

void TestSectionAnalysis::unit_captions()
{
    QFETCH(QString, name);
    QFETCH(int, units);
    QFETCH(QString, caption);
    // Recognising a label is separate from knowing its code: "ulb_Dis1" is accepted here although
    // no unit matches it.
    QVERIFY(analysis::isUnitLabelName(name));
    // The third argument stands for the label's present caption; "keep" differs from all the unit
    // texts, so it shows up only when it is handed back.
    QCOMPARE(analysis::unitCaption(name, units, "keep"), caption);
}

void TestSectionAnalysis::window_unit_labels_follow_one_predicate_data()
{
    QTest::addColumn<QString>("unitSystem");
    QTest::addColumn<QString>("shear");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("discharge");
    QTest::newRow("ENGLISH keeps the design captions") << "ENGLISH" << "pfs" << "ft" << "cfs";
    QTest::newRow("METRIC") << "METRIC" << "Pa" << "m" << "cms";
    // The numbers take metric constants for any text but "ENGLISH": so do the labels.
    QTest::newRow("English in other letter case: metric") << "English" << "Pa" << "m" << "cms";
    QTest::newRow("empty: metric") << "" << "Pa" << "m" << "cms";
}

void TestSectionAnalysis::window_unit_labels_follow_one_predicate()
{
    QFETCH(QString, unitSystem);
    QFETCH(QString, shear);
    QFETCH(QString, length);
    QFETCH(QString, discharge);
    // The labels get their flag from this single test of the text, so a window cannot show metric
    // captions for one label and English ones for another.
    const bool metric = isMetricUnitSystem(unitSystem);
    QCOMPARE(analysis::windowUnitCaption("ulbSF_Ditch", metric), shear);
    QCOMPARE(analysis::windowUnitCaption("ulbd2_DitchEl", metric), length);
    QCOMPARE(analysis::windowUnitCaption("ulbQ_Discharge", metric), discharge);
    // A side slope is a ratio, so its caption is the same in both systems and needs no column in
    // the data.
    QCOMPARE(analysis::windowUnitCaption("ulbz_RightSS", metric), QString("H:1V"));
}

// QTEST_MAIN creates an application object before the slots run. The moc file comes last because
// it needs the complete class declared above.
QTEST_MAIN(TestSectionAnalysis)
#include "test_section_analysis.moc"
