// The printed lining report through the recording page. The recording page
// measures a line of Arial 10 as 230 twips and of Arial 18 as 414 (23 twips a
// point), so every Y below is worked out by hand from the rows' fixed
// positions and those line heights.
//
// The box texts are those the lining analyses leave for the worked examples
// (English project, trapezoid 2 ft wide with side slopes 2 and 2, bed slope
// 0.01, 20 cfs, unless said otherwise). Figures the examples do not state are
// worked out in the comments.

#include "core/report/lining_report.h"
#include "support/core/page_recording.h"
#include "core/report/report_rows.h"
#include "support/core/recorded_rows.h"

#include <QTest>

#include <algorithm>
#include <utility>

using report::LiningReportTexts;
using report::PageRecording;

// addColumn and QFETCH carry LiningReportTexts through QVariant, which needs the type declared as
// a metatype. The macro has to stand at global scope, outside the anonymous namespace below, and
// ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(report::LiningReportTexts)

namespace {

using test::concat;
using test::row;

QString rule(double y)
{
    // One arg call fills both places marked %1, so the expected line is level by construction. The
    // double is written with up to six significant digits and no trailing zeros: 14500 gives
    // "14500", which a comparison of texts needs.
    return QStringLiteral("line 1000,%1 to 11000,%1 width 4").arg(y);
}

// The end of a page that prints without a fault. The rule stands at 14500 whatever the material
// block above it needs, and the credit line is expected to leave its row open, hence "continues".
// The credit text is spelled out here, while the test for failing parts takes it from
// report::kCreditLine, so a change of that text has to be made here too.
const QStringList kFooter = {rule(14500), "draw width 4",
                             "1000,14500 Arial 10 \"BrookmeldVX - Tavrin Quelm\" continues", "end document"};

// The project, the section and the captions as the two windows show them.
LiningReportTexts section()
{
    // Base for the builders below, which copy it and then set what their lining changes. The
    // figures are texts and the expected rows repeat them character for character, so "2.00" and
    // "2" are different values to these tests.
    LiningReportTexts t;
    t.date = "5/24/2025";
    t.ProjectName = "Test Road";
    t.ProjectCounty = "CALDERWICK";
    t.Ditch_Number = "D1";
    t.section_number = "2";
    t.SSoptionval = "TRA";
    t.El_In_RTTR = "105.00";
    t.El_Out_RTTR = "104.50";
    t.Slope_RTTR = "0.01";
    t.BW_RTTR = "2.00";
    t.ssL_RTTR = "2.00";
    t.ssR_RTTR = "2.00";
    t.ftm = {"ft", "ft"};
    t.ftpftmpm = {"ft/ft"};
    t.cfscms = "cfs";
    t.fpsmps = {"ft/sec"};
    // The report takes "psf" from element 1 and "pcf" from element 5. The other elements stay
    // blank, so a row reading the wrong one prints no unit and fails the exact comparison.
    t.psfPa = {"", "psf", "", "", "", "pcf"};
    t.boxes.txtFrequency = "10-Year";
    t.boxes.txtQDesign = "20.00";
    // A straight reach: the bend step computes nothing and its boxes keep "-".
    t.boxes.C_Curvature = "0";
    t.boxes.txtBendSS = "-";
    t.boxes.txtLengthP = "-";
    t.boxes.txtSE = "-";
    return t;
}

// "Fine sand, colloidal": depth 0.97 (three decimals in TWchannel), n 0.02,
// permissible 0.027, effective 0.605, top width 5.88, velocity 5.23, UNSTABLE.
// Mean shear γRS: A = (2 + 2 × 0.97) × 0.97 = 3.8218, P = 2 + 2 × 0.97 × √5 =
// 6.3380, R = 0.6030, 62.4 × 0.6030 × 0.01 = 0.376. In a bend of 20 ft the
// bend shear is 0.66 and the added freeboard 0.250; the length of protection
// 0.6 × 0.97^(7/6) / 0.02 = 28.95.
LiningReportTexts bareSoil()
{
    // The one builder with a bend: it replaces the curvature of 0 and the three "-" boxes from
    // section(), so the bend rows are also tested with figures. Top width is 2 + 2 × 2 × 0.97 =
    // 5.88 and velocity 20 / 3.8218 = 5.23.
    LiningReportTexts t = section();
    lining::LiningBoxes& b = t.boxes;
    b.Mat_type = "Unvegetated";
    b.lining_type = "Fine sand, colloidal";
    b.TWchannel = "0.970";
    b.nch = "0.02";
    // sftw and DesignSS are easily swapped: sftw, the mean shear, prints in the section data after
    // "Design Shear:", while DesignSS prints further down after "Effective Shear Stress: ".
    b.sftw = "0.376";
    b.DesignSS = "0.605";
    b.txtPermSSL = "0.027";
    // The verdict is an input text here, not something the report works out from the shears. It
    // agrees with them, as 0.605 is above the permissible 0.027, but changing a shear in a builder
    // does not change it.
    b.txtLining = "UNSTABLE";
    b.txttopwidth = "5.88";
    b.txtVelocity = "5.23";
    b.C_Curvature = "20";
    b.txtBendSS = "0.66";
    b.txtLengthP = "28.95";
    b.txtSE = "0.250";
    return t;
}

// "Rigid", "Concrete": depth 0.78, n 0.013, permissible 75.0, top width 5.12,
// velocity 7.20, STABLE. Effective shear 62.4 × 0.78 × 0.01 = 0.487; mean
// shear with A = 2.7768, P = 5.4883, R = 0.5060: 0.316.
LiningReportTexts concrete()
{
    // Keeps the straight reach of section(), so the bend rows print a curvature of 0 and "-" for
    // the bend figures. Top width is 2 + 4 × 0.78 = 5.12 and velocity 20 / 2.7768 = 7.20.
    LiningReportTexts t = section();
    lining::LiningBoxes& b = t.boxes;
    b.Mat_type = "Rigid";
    // Set but not expected on the page: the block for "Rigid" goes from the material row straight
    // to the bend rows, whereas "Unvegetated" prints this box after "Bed Material Type:".
    b.lining_type = "Concrete";
    b.TWchannel = "0.78";
    b.nch = "0.013";
    b.sftw = "0.316";
    b.DesignSS = "0.487";
    b.txtPermSSL = "75.0";
    b.txtLining = "STABLE";
    b.txttopwidth = "5.12";
    b.txtVelocity = "7.20";
    return t;
}

// The concrete channel with a right side slope of 3 (left 2): each side slope
// prints from its own box. By hand, n 0.013, S 0.01, 20 cfs: A = 2y + 2.5y²,
// P = 2 + y (√5 + √10); at y 0.75 A = 2.90625 and Q = 20.38 (19.83 at 0.74),
// P = 6.0488, R = 0.4805; mean shear 62.4 × 0.4805 × 0.01 = 0.300, design
// shear 62.4 × 0.75 × 0.01 = 0.468, top width 2 + 5 × 0.75 = 5.75, velocity
// 20 / 2.90625 = 6.88.
LiningReportTexts concreteOnUnequalSides()
{
    // Starts from concrete() because only the figures that depend on the section's shape differ.
    // The n of 0.013, the permissible 75.0 and the verdict carry over, and 0.468 is still far
    // below 75.0.
    LiningReportTexts t = concrete();
    t.ssR_RTTR = "3.00";
    lining::LiningBoxes& b = t.boxes;
    b.TWchannel = "0.75";
    b.sftw = "0.300";
    b.DesignSS = "0.468";
    b.txttopwidth = "5.75";
    b.txtVelocity = "6.88";
    return t;
}

// Grass, class A (Cn 0.605, Cf 0.79, ns 0.016) on the default clayey sand
// with a soil shear of 0.037: n 0.142, depth 2.40, mean shear 0.800, velocity
// 1.23, STABLE. Top width 2 + 4 × 2.40 = 11.60; effective shear
// 62.4 × 2.40 × 0.01 = 1.498; permissible 0.037 / 0.21 × (0.142 / 0.016)² =
// 13.878.
LiningReportTexts grass()
{
    // Velocity follows from A = (2 + 2 × 2.40) × 2.40 = 16.32 as 20 / 16.32 = 1.23. The 0.21 in
    // the permissible shear is 1 − 0.79, so a change of Cf also changes txtPermSSL.
    LiningReportTexts t = section();
    lining::LiningBoxes& b = t.boxes;
    b.Mat_type = "Vegetative Lining";
    b.TWchannel = "2.40";
    b.nch = "0.142";
    // Repeats nch, because the page shows the roughness twice for grass: after "Manning's n:" in
    // the section data and in the roughness row of the grass block. Keep the two equal when
    // changing the example.
    b.txt_n = "0.142";
    b.sftw = "0.800";
    b.DesignSS = "1.498";
    b.txtPermSSL = "13.878";
    b.txtLining = "STABLE";
    b.txttopwidth = "11.60";
    b.txtVelocity = "1.23";
    b.txtCover = "Weeping Lovegrass";
    b.txtCondition = "Exc. stand-tall-avg 30in (760mm)";
    b.txtRetardance = "A";
    b.txtCn = "0.605";
    b.txtgrowthform = "Mixed";
    b.txtdensity = "Very Good";
    b.txtCoefCf = "0.79";
    b.txtns = "0.016";
    b.txtsoiltype = "SC Clayey sands, sand-clay mix";
    b.txtastm = "SC";
    b.txtPI = "10";
    b.txtvoid = "0.50";
    // Does not reach the page while txtastm is "SC", since that class prints the plasticity index
    // and void ratio instead. The soil class test sets its own value when it needs this row.
    b.txtd75 = "0";
    b.txtPermSS = "0.037";
    return t;
}

// The RECP defaults (tests 1.0, 2.0, 4.0 with n 0.04, 0.037, 0.033; 1.5 at
// 0.5 in soil loss; soil 0.05): 21 steps from 0.025 end at n 0.045; depth
// 1.43, top width 7.72, velocity 2.88; permissible (1.5 / 0.14) ×
// (0.05 + 0.14 / 4.3) = 0.885; effective 62.4 × 1.43 × 0.01 = 0.892,
// UNSTABLE; mean shear with A = 6.9498, P = 8.3952, R = 0.8278: 0.517.
LiningReportTexts recp()
{
    // Velocity is 20 / 6.9498 = 2.88. The verdict hangs on a narrow margin, 0.892 against a
    // permissible 0.885, so a small change of depth would call for another verdict text.
    LiningReportTexts t = section();
    lining::LiningBoxes& b = t.boxes;
    b.Mat_type = "Manufactured (RECP) Lining";
    b.TWchannel = "1.43";
    b.nch = "0.045";
    b.sftw = "0.517";
    // No row from "Lining Selected: " on shows this figure for the RECP lining; its closing part
    // prints the permissible shear and the verdict only.
    b.DesignSS = "0.892";
    b.txtPermSSL = "0.885";
    b.txtLining = "UNSTABLE";
    b.txttopwidth = "7.72";
    b.txtVelocity = "2.88";
    b.txtProduct = "A";
    b.txtShearL = "1.5";
    // testShear and testn run in parallel, lower, mid and upper test in that order: element 0 of
    // both makes the row "Lower", 1.0, 0.04. Reordering one list alone would pair a shear with the
    // wrong n.
    b.testShear = {"1.0", "2.0", "4.0"};
    b.testn = {"0.04", "0.037", "0.033"};
    b.txtnRECP = "0.045";
    // The same 0.885 as txtPermSSL, since the page gives it twice: within the product rows and
    // again below the bend rule.
    b.txtPermSRECP = "0.885";
    b.txtsoiltype = "SC Clayey sands, sand-clay mix";
    b.txtastm = "SC";
    b.txtPI = "12";
    b.txtvoid = "0.50";
    b.txtd75 = "0";
    b.txtPermSS = "0.05";
    return t;
}

// Riprap of 165 lb/ft³, average side slope 2: Shields 0.05, safety factor
// 1.00, D50 0.20 on the bed and 0.25 on the slope, class I (0.80), shear
// velocity 0.69, depth 1.48, top width 7.92, velocity 2.72, STABLE.
// Re = √(32.2 × 1.48 × 0.01) × 0.20 / 1.217e-5 = 11345; permissible
// 0.047 × (165 − 62.4) × 0.80 = 3.858; effective 62.4 × 1.48 × 0.01 = 0.924;
// n by Manning at 1.48 ft (A = 7.3408, R = 0.8517): 0.049; mean shear 0.531.
LiningReportTexts riprap()
{
    // Shear velocity is √(32.2 × 1.48 × 0.01) = 0.69, the root that also enters the Reynolds
    // number. Velocity is 20 / 7.3408 = 2.72 and top width 2 + 4 × 1.48 = 7.92.
    LiningReportTexts t = section();
    lining::LiningBoxes& b = t.boxes;
    b.Mat_type = "Rock Riprap";
    b.TWchannel = "1.48";
    b.nch = "0.049";
    b.sftw = "0.531";
    b.DesignSS = "0.924";
    b.txtPermSSL = "3.858";
    b.txtLining = "STABLE";
    b.txttopwidth = "7.92";
    b.txtVelocity = "2.72";
    b.stonedensity = "165";
    b.txtavgsideslope = "2.0";
    b.Reynolds = "11345";
    b.Shields = "0.05";
    b.SafetyF = "1.00";
    b.txtd50 = "0.20";
    b.txtd50S = "0.25";
    // The caption of the row for the provided size comes from this box, class included, so the
    // expected row has to carry the same text.
    b.lblD50 = "D50 Size Provided (QVHWD Cl. I)";
    b.D50Provided = "0.80";
    b.shearvelocity = "0.69";
    return t;
}

// Gabion in a rectangular section 4 ft wide, bed slope 0.02, 50 cfs, fill
// stone 0.50 ft, mattress 0.75 ft: depth 2.74, Shields 0.06, safety factor
// 1.05, shear velocity 1.33, top width 4.00, velocity 4.56, UNSTABLE.
// Re = √(32.2 × 2.74 × 0.02) × 0.50 / 1.217e-5 = 54575; F* = 0.047 +
// 14575 × 0.103 / 160000 = 0.05638; permissible 0.05638 × 102.6 × 0.50 =
// 2.892; effective 62.4 × 2.74 × 0.02 = 3.420.
LiningReportTexts gabion()
{
    // The only builder that changes the section itself: shape, bed slope, width and discharge.
    // With vertical sides the area is 4 × 2.74 = 10.96, the top width stays 4.00 and the velocity
    // is 50 / 10.96 = 4.56.
    LiningReportTexts t = section();
    t.SSoptionval = "REC";
    t.Slope_RTTR = "0.02";
    t.BW_RTTR = "4.00";
    t.ssL_RTTR = "";
    t.ssR_RTTR = "";
    lining::LiningBoxes& b = t.boxes;
    b.txtQDesign = "50.00";
    b.Mat_type = "Gabion";
    b.TWchannel = "2.74";
    b.nch = "0.044";
    b.sftw = "0.625";
    b.DesignSS = "3.420";
    b.txtPermSSL = "2.892";
    b.txtLining = "UNSTABLE";
    b.txttopwidth = "4.00";
    b.txtVelocity = "4.56";
    b.stonedensity = "165";
    b.txtavgsideslope = "0";
    b.Reynolds = "54575";
    // F* of 0.05638 rounded to two decimals. The permissible shear of 2.892 is worked with the
    // unrounded value; 0.06 would give 3.078.
    b.Shields = "0.06";
    b.SafetyF = "1.05";
    // Unlike riprap, gabion does not print this box; its row has the fixed caption "D50 Stone
    // provided".
    b.lblD50 = "D50 Size Provided";
    b.D50Provided = "0.50";
    // For gabion this box holds the mattress thickness and prints after "Mat Thickness provided".
    // For riprap the same box holds the required stone size on the slope.
    b.txtd50S = "0.75";
    b.shearvelocity = "1.33";
    return t;
}

// Prints onto a fresh page and returns the recording, so no test sees operations left by another.
// The outcome of printLiningReport is dropped here; the test for failing parts calls it directly
// because it needs the error list.
PageRecording printed(const LiningReportTexts& t, report::FixedTextMetrics metrics = {})
{
    PageRecording page(metrics);
    report::printLiningReport(page, t);
    return page;
}

// The operations from the "Lining Selected: " row on.
QStringList fromLiningSelected(const PageRecording& page)
{
    // Kept in a named list because the iterators below point into it. Calling described() once for
    // the begin and again for the end could pair iterators from two different lists.
    const QStringList all = page.described();
    // The search text includes the quotes around the recorded text, so it matches that exact
    // caption and not a longer text that merely contains it.
    const auto start = std::find_if(all.begin(), all.end(),
                                    [](const QString& op) { return op.contains("\"Lining Selected: \""); });
    // If the caption was never printed, start equals the end and the result is an empty list,
    // which then fails the comparison in material_blocks.
    return QStringList(start, all.end());
}

// The "Lining Selected: " row lies at 4310: the heading that the layout puts
// at 4000 moved down to the end of the Manning's n row, 2700 + 6 × 230 = 4080.
QStringList selected(const QString& material)
{
    // This row ends at 4310 + 230 = 4540, the point from which the material blocks start: bare
    // soil and grass directly there, riprap and gabion 100 lower, and RECP and the bend rows of
    // concrete 200 lower.
    return row(4310, {{1500, "Lining Selected: "}, {4500, material}});
}

} // namespace

// Qt Test runs the private slots in the order declared and finds the data for a test by its name
// plus "_data". Renaming one of a pair without the other leaves QFETCH without its columns.
class TestLiningReport : public QObject {
    Q_OBJECT
private slots:
    void header_and_section();
    void shape_names_data();
    void shape_names();
    void project_without_county();
    void material_blocks_data();
    void material_blocks();
    void soil_rows_follow_the_exact_class_data();
    void soil_rows_follow_the_exact_class();
    void captions_come_from_their_label_elements();
    void no_row_lands_on_another_data();
    void no_row_lands_on_another();
    void fixed_positions_kept_where_the_rows_above_end_higher();
    void a_failing_part_is_reported_and_the_page_still_ends_data();
    void a_failing_part_is_reported_and_the_page_still_ends();
};

// The unequal side slopes matter here: with 2.00 on the left and 3.00 on the right, a report that
// swapped the boxes or printed one of them twice would fail.
void TestLiningReport::header_and_section()
{
    const PageRecording page = printed(concreteOnUnequalSides());
    // Y runs in steps of 230 from the rule at 1000: 1230, 1460, 1690. From 2700 the section rows
    // step again, 2930 to 3850, and 3850 + 230 = 4080 takes the results heading. The row at 2700
    // is split into three calls because it is expected as three pieces that end their line at the
    // same Y.
    const QStringList expected = concat({
        {"draw width 4", "1000,500 Arial 18 \"CHANNEL STABILITY AND LINING DESIGN\" ends", rule(1000),
         // The empty line after the rule, printed where the rule left the position.
         "11000,1000 Arial 10 \"\" ends"},
        row(1230, {{1000, "Date:"}, {2500, "5/24/2025"}}),
        row(1460, {{1000, "Project:"}, {2500, "Test Road - CALDERWICK"}}),
        row(1690, {{1000, "Ditch No:"}, {2500, "D1"}, {4000, "Section No:"}, {6000, "2"}}),
        {rule(2100)},
        row(2400, {{1000, "Section Data"}}),
        row(2700, {{1500, "Design Discharge:"}, {4500, "20.00"}, {5500, "cfs"}}),
        row(2700, {{6500, "Section Shape:"}}),
        row(2700, {{8500, "Trapezoidal Ditch"}}),
        row(2930, {{1500, "Design Year"}, {4500, "10-Year"}, {6500, "Velocity:"}, {8500, "6.88"}, {9500, "ft/sec"}}),
        row(3160, {{1500, "Section Elev. U/S:"},
                   {4500, "105.00"},
                   {5500, "ft"},
                   {6500, "Section Elev. D/S:"},
                   {8500, "104.50"},
                   {9500, "ft"}}),
        row(3390, {{1500, "Slope:"}, {4500, "0.01"}, {5500, "ft/ft"}, {6500, "Bottom Width:"}, {8500, "2.00"},
                   {9500, "ft"}}),
        row(3620, {{1500, "Left Side Slope:"},
                   {4500, "2.00"},
                   {5500, "H:1V"},
                   {6500, "Right Side Slope:"},
                   {8500, "3.00"},
                   {9500, "H:1V"}}),
        row(3850, {{1500, "Manning's n:"}, {4500, "0.013"}, {6500, "Design Shear:"}, {8500, "0.300"}, {9500, "psf"}}),
        row(4080, {{1000, "Lining Analysis Results"}}),
        selected("Rigid"),
        // The bend block under the material row: the top width of the unequal sides.
        row(4740, {{1500, "Channel Curvature:"},
                   {4500, "0"},
                   {5500, "ft"},
                   {6500, "Channel Top Width:"},
                   {9500, "5.75"},
                   {10500, "ft"}}),
    });
    const QStringList all = page.described();
    // Compares only the opening operations; the rest of the page belongs to material_blocks. If
    // the page is shorter than expected, mid returns what there is and the comparison fails
    // without reading past the end.
    QCOMPARE(all.mid(0, expected.size()), expected);
}

// An empty name means that no text at all is expected after "Section Shape:", not that an empty
// text is printed.
void TestLiningReport::shape_names_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("REC") << "REC" << "Rectangular Ditch";
    QTest::newRow("TRI") << "TRI" << "V Ditch";
    QTest::newRow("TRA") << "TRA" << "Trapezoidal Ditch";
    QTest::newRow("IRR") << "IRR" << "Irregular Shaped Ditch";
    // The codes are matched with their case, so "rec" is as unknown to the report as an empty
    // code.
    QTest::newRow("lower case code: no name") << "rec" << "";
    QTest::newRow("empty code: no name") << "" << "";
}

void TestLiningReport::shape_names()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    LiningReportTexts t = bareSoil();
    t.SSoptionval = code;
    const QStringList all = printed(t).described();
    // row returns a list, here with a single operation, hence first(). indexOf gives -1 when the
    // caption is missing, and the check below stops the test before that value is used as an
    // offset.
    const int shape = static_cast<int>(all.indexOf(row(2700, {{6500, "Section Shape:"}}).first()));
    QVERIFY(shape > 0);
    QStringList expected;
    // Without a name the operation right after the caption must already be "Design Year", so an
    // empty text printed at 8500 would fail the test.
    if (!name.isEmpty())
        expected << row(2700, {{8500, name}});
    // Without a name the next row still starts one line below the first.
    expected << row(2930, {{1500, "Design Year"}}, false);
    QCOMPARE(all.mid(shape + 1, expected.size()), expected);
}

void TestLiningReport::project_without_county()
{
    LiningReportTexts t = bareSoil();
    t.ProjectCounty.clear();
    // The separator stays when the county is empty, with its trailing blank. The text must match
    // to the end, so trimming it in the report fails here.
    QVERIFY(printed(t).described().contains(row(1460, {{2500, "Test Road - "}}).first()));
}

void TestLiningReport::material_blocks_data()
{
    QTest::addColumn<LiningReportTexts>("texts");
    // Expected operations run from "Lining Selected: " to the end of the document, so an extra,
    // missing or reordered one fails. For bare soil the material rows end at 4770 + 230 = 5000,
    // the bend rows start 200 lower at 5200, their rule is at 5660 + 230 + 50 = 5940, and the
    // closing rule is 100 below the last row, 6270 + 230 + 100 = 6600.
    QTest::addColumn<QStringList>("expected");

    // Bend block of a block whose last row ended at 4540: rows at 4740, 4970
    // and 5200, its rule 50 below the last one, at 5480.
    QTest::newRow("bare soil 0.970 / 0.605 UNSTABLE")
        << bareSoil()
        << concat({selected("Unvegetated"),
                   row(4540, {{1500, "Bed Material Type:"}, {4500, "Fine sand, colloidal"}}),
                   row(4770, {{1500, "Permissible Shear Stress:"}, {4500, "0.027"}, {5500, "psf"}}),
                   row(5200, {{1500, "Channel Curvature:"},
                              {4500, "20"},
                              {5500, "ft"},
                              {6500, "Channel Top Width:"},
                              {9500, "5.88"},
                              {10500, "ft"}}),
                   row(5430, {{1500, "Bend Shear Stress:"},
                              {4500, "0.66"},
                              {5500, "psf"},
                              {6500, "Length of Protection:"},
                              {9500, "28.95"},
                              {10500, "ft"}}),
                   row(5660, {{1500, "Addl. Freeboard Reqd.:"}, {4500, "0.250"}, {5500, "ft"}}),
                   {rule(5940)},
                   // 100 below the rule, left open; the next row's 200 below it
                   // would fall inside it (6040 + 230 = 6270), so it moves there.
                   row(6040, {{1500, "Permissible Shear Stress: "}, {4500, "0.027"}, {5500, "psf"}}, false),
                   row(6270, {{1500, "Effective Shear Stress: "},
                              {4500, "0.605"},
                              {5500, "psf"},
                              {6500, "Section Stability: "},
                              {8500, "UNSTABLE"}}),
                   {rule(6600)},
                   kFooter});

    // The bend rows start at 4540 + 200 = 4740, and the open row is 100 below their rule, 5580;
    // one line further is 5810, which ends at 6040. The caption "Permissible Shear Stress:" has no
    // trailing blank here, while in the closing part of the other materials it has one; the
    // comparison is exact, so keep both forms.
    QTest::newRow("concrete 0.78 / 5.12 / 7.20 STABLE")
        << concrete()
        << concat({selected("Rigid"),
                   // The bend block directly under the material row.
                   row(4740, {{1500, "Channel Curvature:"},
                              {4500, "0"},
                              {5500, "ft"},
                              {6500, "Channel Top Width:"},
                              {9500, "5.12"},
                              {10500, "ft"}}),
                   row(4970, {{1500, "Bend Shear Stress:"},
                              {4500, "-"},
                              {5500, "psf"},
                              {6500, "Length of Protection:"},
                              {9500, "-"},
                              {10500, "ft"}}),
                   row(5200, {{1500, "Addl. Freeboard Reqd.:"}, {4500, "-"}, {5500, "ft"}}),
                   {rule(5480)},
                   row(5580, {{1500, "Permissible Shear Stress:"}, {4500, "75.0"}, {5500, "psf"}}, false),
                   row(5810, {{1500, "Effective Shear Stress: "},
                              {4500, "0.487"},
                              {5500, "psf"},
                              {6500, "Section Stability: "},
                              {8500, "STABLE"}}),
                   // No gap above the closing rule.
                   {rule(6040)},
                   kFooter});

    // Eleven rows from 4540 reach 4540 + 10 × 230 = 6840 and end at 7070; 200 lower the bend rows
    // start at 7270. Their rule lies at 7730 + 230 + 50 = 8010, and the closing rule at 8240 + 230
    // + 100 = 8570.
    QTest::newRow("grass class A n 0.142 STABLE")
        << grass()
        << concat({selected("Vegetative Lining"),
                   row(4540, {{1500, "Cover:"}, {4500, "Weeping Lovegrass"}}),
                   row(4770, {{1500, "Condition:"}, {4500, "Exc. stand-tall-avg 30in (760mm)"}}),
                   row(5000, {{1500, "Retardance Class:"}, {4500, "A"}}),
                   row(5230, {{1500, "Soil Type:"}, {4500, "SC Clayey sands, sand-clay mix"}}),
                   row(5460, {{1500, "Plasticity Index:"}, {4500, "10"}}),
                   row(5690, {{1500, "Void Ratio:"}, {4500, "0.50"}}),
                   row(5920, {{1500, "Permissible Soil Shear Stress:"}, {4500, "0.037"}, {5500, "psf"}}),
                   row(6150, {{1500, "Grass Roughness Coefficient, Cn:"}, {5500, "0.605"}}),
                   row(6380, {{1500, "Manning's roughness coeff. n:"}, {4500, "0.142"}}),
                   row(6610, {{1500, "Growth Form:"}, {4500, "Mixed"}, {5500, "Density:"}, {7500, "Very Good"}}),
                   row(6840, {{1500, "Grass Cover Factor, Cf:"},
                              {4500, "0.79"},
                              {5500, "Soil grain roughness, ns:"},
                              {8500, "0.016"}}),
                   row(7270, {{1500, "Channel Curvature:"},
                              {4500, "0"},
                              {5500, "ft"},
                              {6500, "Channel Top Width:"},
                              {9500, "11.60"},
                              {10500, "ft"}}),
                   row(7500, {{1500, "Bend Shear Stress:"},
                              {4500, "-"},
                              {5500, "psf"},
                              {6500, "Length of Protection:"},
                              {9500, "-"},
                              {10500, "ft"}}),
                   row(7730, {{1500, "Addl. Freeboard Reqd.:"}, {4500, "-"}, {5500, "ft"}}),
                   {rule(8010)},
                   // On the bend block's rule.
                   row(8010, {{1500, "Permissible Shear Stress: "}, {4500, "13.878"}, {5500, "psf"}}),
                   row(8240, {{1500, "Effective Shear Stress: "},
                              {4500, "1.498"},
                              {5500, "psf"},
                              {6500, "Section Stability: "},
                              {8500, "STABLE"}}),
                   {rule(8570)},
                   kFooter});

    // Thirteen rows from 4540 + 200 = 4740 reach 7500 and end at 7730, which puts the bend rows at
    // 7930 and their rule at 8390 + 280 = 8670. The single closing row is 100 below that, and the
    // last rule at 8770 + 230 + 100 = 9100.
    QTest::newRow("RECP defaults n 0.045 UNSTABLE")
        << recp()
        << concat({selected("Manufactured (RECP) Lining"),
                   row(4740, {{1500, "Product Name: "}, {4500, "A"}}),
                   row(4970, {{1500, "Shear on lining at 0.5 in (12.7 mm) soil loss:"}, {5500, "1.5"}, {6500, "psf"}}),
                   row(5200, {{1500, "Product Test - Standard n value versus Applied Shear"}}),
                   row(5430, {{3500, "Applied Shear"}, {5500, "n value"}}),
                   row(5660, {{1500, "Lower"}, {3500, "1.0"}, {5500, "0.04"}}),
                   row(5890, {{1500, "Mid"}, {3500, "2.0"}, {5500, "0.037"}}),
                   row(6120, {{1500, "Upper"}, {3500, "4.0"}, {5500, "0.033"}}),
                   row(6350, {{1500, "Mannings n for RECP"}, {5500, "0.045"}}),
                   row(6580, {{1500, "Perm. Shear Stress on RECP lining"}, {6500, "0.885"}, {7500, "psf"}}),
                   row(6810, {{1500, "Soil Type:"}, {4500, "SC Clayey sands, sand-clay mix"}}),
                   row(7040, {{1500, "Plasticity Index:"}, {4500, "12"}}),
                   row(7270, {{1500, "Void Ratio:"}, {4500, "0.50"}}),
                   row(7500, {{1500, "Permissible Soil Shear Stress:"}, {4500, "0.05"}, {5500, "psf"}}),
                   row(7930, {{1500, "Channel Curvature:"},
                              {4500, "0"},
                              {5500, "ft"},
                              {6500, "Channel Top Width:"},
                              {9500, "7.72"},
                              {10500, "ft"}}),
                   row(8160, {{1500, "Bend Shear Stress:"},
                              {4500, "-"},
                              {5500, "psf"},
                              {6500, "Length of Protection:"},
                              {9500, "-"},
                              {10500, "ft"}}),
                   row(8390, {{1500, "Addl. Freeboard Reqd.:"}, {4500, "-"}, {5500, "ft"}}),
                   {rule(8670)},
                   // The verdict follows the permissible shear on one row.
                   row(8770, {{1500, "Permissible Shear Stress: "},
                              {4500, "0.885"},
                              {5500, "psf"},
                              {6500, "Section Stability: "},
                              {8500, "UNSTABLE"}}),
                   {rule(9100)},
                   kFooter});

    // Eight rows from 4540 + 100 = 4640 reach 6250 and end at 6480, so the bend rows start at
    // 6680. The effective shear is expected twice, as the first row of the block and again beside
    // the verdict.
    QTest::newRow("riprap class I 0.80 STABLE")
        << riprap()
        << concat({selected("Rock Riprap"),
                   row(4640, {{1500, "Effective Shear Stress: "}, {4500, "0.924"}, {5500, "psf"}}),
                   row(4870, {{1500, "Shear Velocity:"}, {4500, "0.69"}, {5500, "ft/sec"}}),
                   row(5100, {{1500, "Stone Density:"}, {4500, "165"}, {5500, "pcf"}}),
                   row(5330, {{1500, "Reynolds Number:"}, {4500, "11345"}, {5500, "Shields Factor:"}, {7500, "0.05"}}),
                   row(5560, {{1500, "Safety Factor"}, {4500, "1.00"}}),
                   row(5790, {{1500, "Reqd. D50 Bed:"}, {4500, "0.20"}, {5500, "ft"}}),
                   row(6020, {{1500, "Reqd. D50 Slope:"}, {4500, "0.25"}, {5500, "ft"}}),
                   row(6250, {{1500, "D50 Size Provided (QVHWD Cl. I)"}, {5500, "0.80"}, {6500, "ft"}}),
                   row(6680, {{1500, "Channel Curvature:"},
                              {4500, "0"},
                              {5500, "ft"},
                              {6500, "Channel Top Width:"},
                              {9500, "7.92"},
                              {10500, "ft"}}),
                   row(6910, {{1500, "Bend Shear Stress:"},
                              {4500, "-"},
                              {5500, "psf"},
                              {6500, "Length of Protection:"},
                              {9500, "-"},
                              {10500, "ft"}}),
                   row(7140, {{1500, "Addl. Freeboard Reqd.:"}, {4500, "-"}, {5500, "ft"}}),
                   {rule(7420)},
                   row(7420, {{1500, "Permissible Shear Stress: "}, {4500, "3.858"}, {5500, "psf"}}),
                   row(7650, {{1500, "Effective Shear Stress: "},
                              {4500, "0.924"},
                              {5500, "psf"},
                              {6500, "Section Stability: "},
                              {8500, "STABLE"}}),
                   {rule(7980)},
                   kFooter});

    // One row fewer than riprap, as the two required sizes and the provided one give way to stone
    // size and mat thickness. From "Channel Curvature:" to the closing rule everything therefore
    // lies 230 higher: 6450 against 6680, 7750 against 7980.
    QTest::newRow("gabion fill 0.50 UNSTABLE")
        << gabion()
        << concat({selected("Gabion"),
                   row(4640, {{1500, "Effective Shear Stress: "}, {4500, "3.420"}, {5500, "psf"}}),
                   row(4870, {{1500, "Shear Velocity:"}, {4500, "1.33"}, {5500, "ft/sec"}}),
                   row(5100, {{1500, "Stone Density:"}, {4500, "165"}, {5500, "pcf"}}),
                   row(5330, {{1500, "Reynolds Number:"}, {4500, "54575"}, {5500, "Shields Factor:"}, {7500, "0.06"}}),
                   row(5560, {{1500, "Safety Factor"}, {4500, "1.05"}}),
                   row(5790, {{1500, "D50 Stone provided"}, {4500, "0.50"}, {5500, "ft"}}),
                   row(6020, {{1500, "Mat Thickness provided"}, {4500, "0.75"}, {5500, "ft"}}),
                   row(6450, {{1500, "Channel Curvature:"},
                              {4500, "0"},
                              {5500, "ft"},
                              {6500, "Channel Top Width:"},
                              {9500, "4.00"},
                              {10500, "ft"}}),
                   row(6680, {{1500, "Bend Shear Stress:"},
                              {4500, "-"},
                              {5500, "psf"},
                              {6500, "Length of Protection:"},
                              {9500, "-"},
                              {10500, "ft"}}),
                   row(6910, {{1500, "Addl. Freeboard Reqd.:"}, {4500, "-"}, {5500, "ft"}}),
                   {rule(7190)},
                   row(7190, {{1500, "Permissible Shear Stress: "}, {4500, "2.892"}, {5500, "psf"}}),
                   row(7420, {{1500, "Effective Shear Stress: "},
                              {4500, "3.420"},
                              {5500, "psf"},
                              {6500, "Section Stability: "},
                              {8500, "UNSTABLE"}}),
                   {rule(7750)},
                   kFooter});

    LiningReportTexts unknown = bareSoil();
    unknown.boxes.Mat_type = "unvegetated";
    // The material name is still printed as given, but an unmatched name brings no bend rows, no
    // shears and no verdict either; the footer follows at once.
    QTest::newRow("material differing in case: no block, no rule")
        << unknown << concat({selected("unvegetated"), kFooter});
    // The row added above holds its own copy of the texts, so the variable can be changed and used
    // again for the next one.
    unknown.boxes.Mat_type = "";
    QTest::newRow("empty material: no block, no rule") << unknown << concat({selected(""), kFooter});
}

void TestLiningReport::material_blocks()
{
    QFETCH(LiningReportTexts, texts);
    QFETCH(QStringList, expected);
    // A straight comparison of lists; on a mismatch QCOMPARE names the first index that differs,
    // counted from the "Lining Selected: " row.
    QCOMPARE(fromLiningSelected(printed(texts)), expected);
}

// d75 tells which soil rows are expected: true for the stone size row alone, false for plasticity
// index and void ratio. Only the four exact codes give true; another case or a trailing blank
// falls to the second kind.
void TestLiningReport::soil_rows_follow_the_exact_class_data()
{
    QTest::addColumn<QString>("soilClass");
    QTest::addColumn<bool>("d75");
    QTest::newRow("GW") << "GW" << true;
    QTest::newRow("GP") << "GP" << true;
    QTest::newRow("SW") << "SW" << true;
    QTest::newRow("SP") << "SP" << true;
    QTest::newRow("SC") << "SC" << false;
    QTest::newRow("lower case gw") << "gw" << false;
    QTest::newRow("trailing blank") << "SW " << false;
    QTest::newRow("empty") << "" << false;
}

void TestLiningReport::soil_rows_follow_the_exact_class()
{
    QFETCH(QString, soilClass);
    QFETCH(bool, d75);
    // Only txtastm changes with the data row. The soil name keeps reading "SC Clayey sands,
    // sand-clay mix", which shows that the class box and not the name decides the rows.
    LiningReportTexts t = grass();
    t.boxes.txtastm = soilClass;
    // Written "0.5" so that it differs from the void ratio "0.50" and cannot be taken for it.
    t.boxes.txtd75 = "0.5";
    // After "Soil Type:" at 5230.
    const QStringList expected = d75 ? row(5460, {{1500, "Soil Size (D75):"}, {4500, "0.5"}})
                                     : concat({row(5460, {{1500, "Plasticity Index:"}, {4500, "10"}}),
                                               row(5690, {{1500, "Void Ratio:"}, {4500, "0.50"}})});
    const QStringList all = printed(t).described();
    // Looks for the soil name, the last operation of the "Soil Type:" row, so that the index after
    // it is the first soil row proper.
    const int soilType = static_cast<int>(all.indexOf(row(5230, {{4500, "SC Clayey sands, sand-clay mix"}}).first()));
    QVERIFY(soilType > 0);
    QCOMPARE(all.mid(soilType + 1, expected.size()), expected);
    // The next row follows the soil rows directly.
    QCOMPARE(all.at(soilType + 1 + expected.size()),
             row(d75 ? 5690 : 5920, {{1500, "Permissible Soil Shear Stress:"}}, false).first());
}

// Each caption taken from its own element: marked captions show which.
void TestLiningReport::captions_come_from_their_label_elements()
{
    // Riprap is used because its block prints units from ftm, fpsmps and psfPa, including both
    // elements of ftm and the "pcf" element.
    LiningReportTexts t = riprap();
    t.ftm = {"ft(0)", "ft(1)"};
    t.ftpftmpm = {"ft/ft(0)"};
    t.fpsmps = {"ft/sec(0)"};
    t.psfPa = {"psf(0)", "psf(1)", "psf(2)", "psf(3)", "psf(4)", "pcf(5)"};
    t.cfscms = "cfs!";
    const QStringList all = printed(t).described();
    // A set of operations to be found somewhere on the page, not a sequence. Where more texts
    // follow on the same row, as at 3160 and 3390, false marks the caption as leaving the row
    // open; the others end their row or piece.
    const QStringList expected = {
        row(2700, {{5500, "cfs!"}}).first(),
        row(2930, {{9500, "ft/sec(0)"}}).first(),
        row(3160, {{5500, "ft(0)"}}, false).first(),
        row(3390, {{5500, "ft/ft(0)"}}, false).first(),
        row(3850, {{9500, "psf(1)"}}).first(),
        row(4640, {{5500, "psf(1)"}}).first(),
        row(4870, {{5500, "ft/sec(0)"}}).first(),
        row(5100, {{5500, "pcf(5)"}}).first(),
        row(5790, {{5500, "ft(0)"}}).first(),
        row(6020, {{5500, "ft(1)"}}).first(),
        row(6250, {{6500, "ft(0)"}}).first(),
        row(6680, {{10500, "ft(0)"}}).first(),
    };
    for (const QString& op : expected)
        QVERIFY2(all.contains(op), qPrintable(op));

    // Mat_type alone selects the block, so the riprap figures can stay. The two rows checked fall
    // at the same Y as in riprap, 5790 and 6020, and must take the same elements of ftm.
    t.boxes.Mat_type = "Gabion";
    const QStringList gabionOps = printed(t).described();
    QVERIFY(gabionOps.contains(row(5790, {{5500, "ft(0)"}}).first()));
    QVERIFY(gabionOps.contains(row(6020, {{5500, "ft(1)"}}).first()));
}

void TestLiningReport::no_row_lands_on_another_data()
{
    QTest::addColumn<LiningReportTexts>("texts");
    QTest::newRow("bare soil") << bareSoil();
    QTest::newRow("grass") << grass();
    QTest::newRow("RECP") << recp();
    QTest::newRow("riprap") << riprap();
    QTest::newRow("gabion") << gabion();
    QTest::newRow("concrete") << concrete();
    // An unknown code leaves the row at 2700 without its last piece, the case where the next row
    // could slip back up onto it.
    LiningReportTexts noShape = bareSoil();
    noShape.SSoptionval = "XYZ";
    QTest::newRow("shape without a name") << noShape;
}

void TestLiningReport::no_row_lands_on_another()
{
    QFETCH(LiningReportTexts, texts);
    // Relies on the page's own measure of the rows instead of listed positions, so it still guards
    // the layout when the expected Y values elsewhere are changed along with the report.
    QCOMPARE(printed(texts).overlappingRows(), QStringList());
}

// With a line of 150 twips the rows above end higher: the heading keeps its
// 4000 and the effective shear its 200 below the open row.
void TestLiningReport::fixed_positions_kept_where_the_rows_above_end_higher()
{
    // 15 twips a point gives a line of Arial 10 a height of 150 in place of 230, low enough that
    // fixed positions win over the ends of the rows above.
    const PageRecording page = printed(bareSoil(), {15, 10});
    const QStringList all = page.described();
    // The Manning's n row at 2700 + 5 × 150 = 3450 ends at 3600.
    QVERIFY(all.contains(row(3450, {{1500, "Manning's n:"}}, false).first()));
    // The section rows end at 2700 + 6 × 150 = 3600, above 4000, so the heading is not pushed
    // down. At 230 a line they end at 4080 and it is.
    QVERIFY(all.contains(row(4000, {{1000, "Lining Analysis Results"}}).first()));
    // Lining Selected 4150; material rows 4300 and 4450; bend rows 4800, 4950,
    // 5100 and its rule at 5300; the open row 100 below it, the next 200 below
    // that: 5600, which the open row (to 5550) does not reach.
    QVERIFY(all.contains(rule(5300)));
    QVERIFY(all.contains(row(5400, {{1500, "Permissible Shear Stress: "}}, false).first()));
    QVERIFY(all.contains(row(5600, {{1500, "Effective Shear Stress: "}}, false).first()));
    // The last row ends at 5600 + 150 = 5750, and the closing rule keeps its gap of 100 below it.
    QVERIFY(all.contains(rule(5850)));
}

void TestLiningReport::a_failing_part_is_reported_and_the_page_still_ends_data()
{
    QTest::addColumn<QString>("failingText");
    // The messages expected in the outcome, in order. The printed and notPrinted columns hold
    // whole texts, so trailing blanks such as the one in "Lining Selected: " count.
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("notPrinted");
    // The header stops at its fault; the body and the footer still print.
    QTest::newRow("header") << "Project:" << QStringList{"Printer fault"}
                            << QStringList{"Date:", "Section Data", "Lining Selected: ", "Section Stability: ",
                                           report::kCreditLine}
                            << QStringList{"Ditch No:"};
    // The body stops in the bend block; the footer still prints.
    QTest::newRow("bend block") << "Bend Shear Stress:" << QStringList{"Printer fault"}
                                << QStringList{"Channel Curvature:", report::kCreditLine}
                                << QStringList{"Addl. Freeboard Reqd.:", "Section Stability: "};
    // A fault in the footer passes without a message.
    QTest::newRow("footer") << report::kCreditLine << QStringList{}
                            << QStringList{"Section Stability: "} << QStringList{report::kCreditLine};
}

void TestLiningReport::a_failing_part_is_reported_and_the_page_still_ends()
{
    QFETCH(QString, failingText);
    QFETCH(QStringList, errors);
    // Hides the helper function of the same name inside this test, so the report is printed by a
    // direct call below.
    QFETCH(QStringList, printed);
    QFETCH(QStringList, notPrinted);
    PageRecording page;
    // The fault has to be armed before printing starts. It is tied to a text, not to a position,
    // so the cases do not depend on the layout.
    page.failOnText(failingText, "Printer fault");
    // Bare soil has the bend rows and a closing part with a verdict, so a stop in the middle of
    // the body can be told from one in the header.
    const report::LiningReportOutcome outcome = report::printLiningReport(page, bareSoil());
    QCOMPARE(outcome.errors, errors);
    QStringList texts;
    for (const report::RecordedOperation& op : page.texts())
        texts << op.text;
    for (const QString& text : printed)
        QVERIFY2(texts.contains(text), qPrintable(text));
    for (const QString& text : notPrinted)
        QVERIFY2(!texts.contains(text), qPrintable(text));
    // One end exactly: a fault must neither leave the document open nor make it end a second time.
    QCOMPARE(page.documentsEnded(), 1);
    // back() needs at least one operation; the check above guarantees it, since QCOMPARE leaves
    // the test when it fails.
    QCOMPARE(page.operations().back().kind, report::RecordedOperation::Kind::EndDocument);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that line its meta-object code is not built and linking fails.
QTEST_MAIN(TestLiningReport)
#include "test_lining_report.moc"
