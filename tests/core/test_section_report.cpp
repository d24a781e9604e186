// The printed section report through the recording page. A line of Arial 10
// measures 230 twips and of Arial 18 414 (23 twips a point), so every Y below
// is worked out by hand from the rows' fixed positions and those heights.
//
// The storms' texts are those the analysis window shows; the 10-year column
// is the worked trapezoid (2 ft wide, side slopes 2 and 2, bed slope 0.01,
// n 0.02, 20 cfs): depth 0.97, top width 5.88, velocity 5.23, shear
// 62.4 × 0.97 × 0.01 = 0.61.

#include "support/core/page_recording.h"
#include "core/report/report_rows.h"
#include "core/report/section_report.h"
#include "support/core/recorded_rows.h"

#include <QTest>

#include <algorithm>
#include <utility>

using report::PageRecording;
using report::SectionReportTexts;

// Needed for the tables that carry a whole set of texts in one column, and like the include of a
// type's header it must come before the first addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(report::SectionReportTexts)

namespace {

using test::concat;
using test::row;

// A picture box of 600 by 400 pixels prints 9000 by 6000 twips.
SectionReportTexts common()
{
    // The values both kinds of section share. Within each result row the four storms differ, so a
    // value printed in another storm's column cannot go unnoticed.
    SectionReportTexts t;
    t.date = "5/24/2025";
    t.txtProject = "Test Road - CALDERWICK";
    t.txtDitchNo = "D1";
    t.txtSectionNo = "2";
    t.Q_Ditch2 = "12.40";
    t.Q_Ditch10 = "20.00";
    t.Q_Ditch50 = "26.10";
    t.Q_Ditch100 = "29.30";
    t.FlowDepth2 = "0.81";
    t.FlowDepth10 = "0.97";
    t.FlowDepth50 = "1.09";
    t.FlowDepth100 = "1.15";
    t.TopWidth2 = "5.24";
    t.TopWidth10 = "5.88";
    t.TopWidth50 = "6.36";
    t.TopWidth100 = "6.60";
    t.Velocity2 = "4.79";
    t.Velocity10 = "5.23";
    t.Velocity50 = "5.57";
    t.Velocity100 = "5.73";
    t.txtShear2 = "0.51";
    t.txtShear10 = "0.61";
    t.txtShear50 = "0.68";
    t.txtShear100 = "0.72";
    t.txtLining = "Unvegetated";
    t.txtRemarks = "FREEBOARD O.K.";
    t.ulbQ_Discharge = "cfs";
    t.ulbd2_elus = "ft";
    t.ulbd2_elds = "ft";
    t.ulbSl_DitchS = "ft/ft";
    t.ulbd2_DitchB = "ft";
    t.ulbd2_DitchEl = {"ft"};
    t.ulbd2_DitchD = "ft";
    t.ulbd2_topflowwidth = "ft";
    t.ulbV_DitchFlowVelocity = "ft/sec";
    t.ulbSF_Ditch = "pfs"; // the shear caption as the window is designed
    // A string stands in for the picture: the report passes the QVariant on without looking
    // inside, and regular_section() checks that the same value arrives at the page.
    t.Picture1 = QVariant::fromValue(QStringLiteral("plot"));
    // The box sets the proportions and not the printed width, which is 9000 in each tested size;
    // the height follows as 9000·400 / 600 = 6000.
    t.Picture1Width = 600;
    t.Picture1Height = 400;
    return t;
}

SectionReportTexts trapezoid()
{
    // Adds the boxes of the regular body alone. The ground points and the irregular slope,
    // elevation and n stay at their defaults.
    SectionReportTexts t = common();
    t.SSoptionval = "TRA";
    t.SecElIn = "105.00";
    t.SecElOut = "104.50";
    t.SSlope = "0.01";
    t.BW_RTR = "2.00";
    t.ssL_RTR = "2.00";
    t.ssR_RTR = "2.00";
    t.ManningsRTR = "0.020";
    return t;
}

// Four ground points (0, 10, 20, 30 at 105, 100, 99.5, 104), the last four
// boxes empty; the lowest elevation 99.50.
SectionReportTexts irregular()
{
    SectionReportTexts t = common();
    t.SSoptionval = "IRR";
    t.Slope_Irr = "0.01";
    t.txtMinInvELev = "99.50";
    // Eight boxes each, matched by index: box k of GRX is the distance and box k of GREL the
    // elevation of the same point.
    t.GRX = {"0.00", "10.00", "20.00", "30.00", "", "", "", ""};
    t.GREL = {"105.00", "100.00", "99.50", "104.00", "", "", "", ""};
    t.nch = "0.02";
    return t;
}

// The empty text after the title rule is part of the layout: printed at Y 1000 in Arial 10, it
// ends a line of 230 and so brings the first row to 1230. The next rows follow 230 apart, at 1460
// and 1690.
const QStringList kHeader = concat({
    {"draw width 4", "1000,500 Arial 18 \"Section Report\" ends", "line 1000,1000 to 11000,1000 width 4",
     "11000,1000 Arial 10 \"\" ends"},
    row(1230, {{1000, "Date:"}, {2500, "5/24/2025"}}),
    row(1460, {{1000, "Project:"}, {2500, "Test Road - CALDERWICK"}}),
    row(1690, {{1000, "Ditch No:"}, {2500, "D1"}, {4000, "Section No:"}, {6000, "2"}}),
    {"line 1000,2100 to 11000,2100 width 4"},
});

// 2400 and 2700 are fixed positions, and the values follow one line below at 2700 + 230 = 2930.
// Each discharge has its unit 1000 to the right, so the four pairs fill the row from 2500 to 9500.
const QStringList kDischarges = concat({
    row(2400, {{1000, "Section Data"}}),
    row(2700, {{1500, "Discharge (2-Year)"}, {4500, "(10-Year)"}, {6500, "(50-Year):"}, {8500, "(100-Year):"}}),
    row(2930, {{2500, "12.40"},
               {3500, "cfs"},
               {4500, "20.00"},
               {5500, "cfs"},
               {6500, "26.10"},
               {7500, "cfs"},
               {8500, "29.30"},
               {9500, "cfs"}}),
});

// The result rows from Y on, one line apart, then the rule above the plot.
QStringList results(double y)
{
    // Takes the start as an argument because the two bodies end at different heights, 4540 for a
    // regular section and 4730 for an irregular one. The last row ends at y + 1380, thus at 5920
    // or 6110, and the rule at 6600 stays fixed below both. The offsets hold for a line of 230
    // only.
    return concat({
        row(y, {{1500, "Depth of Flow:"},
                {3500, "0.81"},
                {4500, "ft"},
                {5500, "0.97"},
                {6500, "ft"},
                {7500, "1.09"},
                {8500, "ft"},
                {9500, "1.15"},
                {10500, "ft"}}),
        row(y + 230, {{1500, "Top Flow Width"},
                      {3500, "5.24"},
                      {4500, "ft"},
                      {5500, "5.88"},
                      {6500, "ft"},
                      {7500, "6.36"},
                      {8500, "ft"},
                      {9500, "6.60"},
                      {10500, "ft"}}),
        row(y + 460, {{1500, "Flow Velocity"},
                      {3500, "4.79"},
                      {4500, "ft/sec"},
                      {5500, "5.23"},
                      {6500, "ft/sec"},
                      {7500, "5.57"},
                      {8500, "ft/sec"},
                      {9500, "5.73"},
                      {10500, "ft/sec"}}),
        row(y + 690, {{1500, "Shear"},
                      {3500, "0.51"},
                      {4500, "pfs"},
                      {5500, "0.61"},
                      {6500, "pfs"},
                      {7500, "0.68"},
                      {8500, "pfs"},
                      {9500, "0.72"},
                      {10500, "pfs"}}),
        row(y + 920, {{1500, "Lining Recommended:"}, {4500, "Unvegetated"}}),
        row(y + 1150, {{1500, "Remarks:"}, {4500, "FREEBOARD O.K."}}),
        {"line 1000,6600 to 11000,6600 width 4"},
    });
}

// Picture and footer have fixed positions, independent of the body above. The last text leaves its
// line open, and the end of the document follows directly.
const QStringList kPictureAndFooter = {"picture 800,6800 size 9000x6000",
                                       "line 1000,14500 to 11000,14500 width 4", "draw width 4",
                                       "1000,14500 Arial 10 \"BrookmeldVX - Tavrin Quelm\" continues",
                                       "end document"};

PageRecording printed(const SectionReportTexts& t, report::FixedTextMetrics metrics = {})
{
    // The metrics set the line height, so a test can move the rows that follow one another while
    // the fixed positions stay.
    PageRecording page(metrics);
    const report::SectionReportOutcome outcome = report::printSectionReport(page, t);
    // A failed print is only logged here; the test then fails on the page it gets back. Tests that
    // expect a failure call printSectionReport themselves.
    if (!outcome.printed)
        qWarning("%s", qPrintable(outcome.message));
    return page;
}

QStringList textsOf(const PageRecording& page)
{
    // Keeps the texts in printing order and drops position and font, for tests that ask what was
    // printed and not where.
    QStringList out;
    for (const report::RecordedOperation& op : page.texts())
        out << op.text;
    return out;
}

} // namespace

// The slots without a table check whole pages or single rows by hand. overlap_check() tests the
// checker itself, on which no_row_lands_on_another() then relies.
class TestSectionReport : public QObject {
    Q_OBJECT
private slots:
    void regular_section();
    void irregular_section();
    void shape_chooses_the_body_data();
    void shape_chooses_the_body();
    void empty_boxes_print_nothing_and_keep_the_row();
    void long_project_text_runs_on();
    void picture_keeps_its_aspect_ratio_data();
    void picture_keeps_its_aspect_ratio();
    void overlap_check_data();
    void overlap_check();
    void no_row_lands_on_another_data();
    void no_row_lands_on_another();
    void fixed_heading_kept_where_the_rows_above_end_higher();
    void failure_ends_the_page_and_says_why_data();
    void failure_ends_the_page_and_says_why();
};

void TestSectionReport::regular_section()
{
    const PageRecording page = printed(trapezoid());
    // Body rows follow each other by one line: 2930 + 230 = 3160, then 3390, 3620 and 3850. The
    // heading, the storm names and the results go on at 4080, 4310 and 4540.
    const QStringList expected = concat({
        kHeader,
        kDischarges,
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
                   {8500, "2.00"},
                   {9500, "H:1V"}}),
        row(3850, {{1500, "Mannings:"}, {4500, "0.020"}}),
        // The heading's 4000 lies inside the Mannings row (3850 to 4080).
        row(4080, {{1000, "Section Analysis Results"}}),
        row(4310, {{3500, "2-Year"}, {5500, "10-Year"}, {7500, "50-Year"}, {9500, "100-Year"}}),
        results(4540),
        kPictureAndFooter,
    });
    // Compares every recorded step, including line widths and the end of the document, so a change
    // of order shows as well as a change of text.
    QCOMPARE(page.described(), expected);
    QCOMPARE(page.pictures().front().picture, QVariant::fromValue(QStringLiteral("plot")));
}

void TestSectionReport::irregular_section()
{
    const PageRecording page = printed(irregular());
    // Unlike the regular body, the rows from 3600 to 4500 lie at fixed steps of 300. The storm
    // names share the heading's row at 4500, so the results start one line below it, at 4730.
    const QStringList expected = concat({
        kHeader,
        kDischarges,
        row(3160, {{1500, "Slope:"},
                   {4500, "0.01"},
                   {5500, "ft/ft"},
                   {6500, "Min. Invert Elevation:"},
                   {9500, "99.50"},
                   {10500, "ft"}}),
        // Point 0 at 3000, point k at 4400 + 1000 × (k − 1); empty boxes print
        // nothing and the rest keep their X; the rows stay open.
        row(3600, {{1500, "Distance:"},
                   {3000, "0.00"},
                   {4400, "10.00"},
                   {5400, "20.00"},
                   {6400, "30.00"},
                   {7400, ""},
                   {8400, ""},
                   {9400, ""},
                   {10400, ""}},
            false),
        row(3900, {{1500, "Elevation:"},
                   {3000, "105.00"},
                   {4400, "100.00"},
                   {5400, "99.50"},
                   {6400, "104.00"},
                   {7400, ""},
                   {8400, ""},
                   {9400, ""},
                   {10400, ""}},
            false),
        row(4200, {{1500, "Mannings n:"}, {4500, "0.02"}}),
        row(4500, {{1000, "Section Analysis Results"},
                   {3500, "2-Year"},
                   {5500, "10-Year"},
                   {7500, "50-Year"},
                   {9500, "100-Year"}}),
        results(4730),
        kPictureAndFooter,
    });
    QCOMPARE(page.described(), expected);
}

// "IRR" in capitals is the one code that chooses the irregular body; the other codes in the table,
// the lower-case and the empty one included, give the regular body.
void TestSectionReport::shape_chooses_the_body_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("irregular");
    QTest::newRow("IRR") << "IRR" << true;
    QTest::newRow("REC") << "REC" << false;
    QTest::newRow("TRI") << "TRI" << false;
    QTest::newRow("TRA") << "TRA" << false;
    QTest::newRow("lower case irr") << "irr" << false;
    QTest::newRow("empty code") << "" << false;
}

void TestSectionReport::shape_chooses_the_body()
{
    QFETCH(QString, code);
    QFETCH(bool, irregular);
    // Changes the code and keeps the trapezoid's texts, so the body chosen can depend on the code
    // alone and not on which boxes are filled.
    SectionReportTexts t = trapezoid();
    t.SSoptionval = code;
    const QStringList texts = textsOf(printed(t));
    // contains() on a string list compares whole entries, so "Mannings n:" and "Mannings:" are
    // told apart. Two captions from each body are checked, so a page with both bodies or neither
    // fails.
    QCOMPARE(texts.contains("Mannings n:"), irregular);
    QCOMPARE(texts.contains("Min. Invert Elevation:"), irregular);
    QCOMPARE(texts.contains("Mannings:"), !irregular);
    QCOMPARE(texts.contains("Section Elev. U/S:"), !irregular);
}

void TestSectionReport::empty_boxes_print_nothing_and_keep_the_row()
{
    SectionReportTexts t = trapezoid();
    // One box from the body and one from the results are emptied; their places in the rows must be
    // kept by an empty text at the same X.
    t.SecElIn.clear();
    t.Velocity10.clear();
    const QStringList all = printed(t).described();
    QVERIFY(all.contains(row(3160, {{4500, ""}}, false).first()));
    QVERIFY(all.contains(row(3160, {{8500, "104.50"}}, false).first()));
    // The velocity row lies at 4540 + 460 = 5000, and the 10-year value is its second, at X 5500.
    QVERIFY(all.contains(row(5000, {{5500, ""}}, false).first()));
    // The unit at 10500 closes its row, so it is looked up as an ending text; the lookups above
    // pass false because more text follows on their rows.
    QVERIFY(all.contains(row(5000, {{10500, "ft/sec"}}).first()));
}

void TestSectionReport::long_project_text_runs_on()
{
    // A project text of 120 characters prints whole on its row, neither
    // wrapped nor cut; the rows below stay where they were.
    SectionReportTexts t = trapezoid();
    t.txtProject = QString(100, QLatin1Char('P')) + QStringLiteral(" - CALDERWICK - END");
    const QStringList all = printed(t).described();
    const QStringList project = row(1460, {{1000, "Project:"}, {2500, t.txtProject}});
    // Takes the caption and the step right after it, so nothing may be printed between them and
    // the value must be whole.
    QCOMPARE(all.mid(all.indexOf(project.first()), 2), project);
    // The first 20 characters are all P. A text wrapped inside its run of 100 would leave that
    // string in more than one line.
    QCOMPARE(all.filter(t.txtProject.left(20)).size(), 1);
    QVERIFY(all.contains(row(3160, {{1500, "Section Elev. U/S:"}}, false).first()));
}

void TestSectionReport::picture_keeps_its_aspect_ratio_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("expected");
    QTest::newRow("600 by 400 pixels") << 600.0 << 400.0 << "picture 800,6800 size 9000x6000";
    // The width stays 9000 for a box of 500 too, so the height grows to the same 9000.
    QTest::newRow("square box") << 500.0 << 500.0 << "picture 800,6800 size 9000x9000";
    // 9000 / 7 = 1285.71428571..., held in single precision 1285.7142333984375.
    QTest::newRow("single precision height") << 7.0 << 1.0 << "picture 800,6800 size 9000x1285.7142334";
}

void TestSectionReport::picture_keeps_its_aspect_ratio()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, expected);
    SectionReportTexts t = trapezoid();
    t.Picture1Width = width;
    t.Picture1Height = height;
    const PageRecording page = printed(t);
    // front() below needs a picture to be there, so the count is checked first.
    QCOMPARE(page.pictures().size(), std::size_t(1));
    QCOMPARE(describe(page.pictures().front()), expected);
}

// The check the layout tests rely on: a row placed inside the row above is
// seen, one placed at its lower edge is not.
void TestSectionReport::overlap_check_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<QStringList>("overlaps");
    // The row at 3850 takes up 230 and ends at 4080, so 4000 lies inside it. The message names the
    // later row first, then the row it lands on.
    QTest::newRow("4000 inside the row at 3850 (to 4080)")
        << 4000.0 << QStringList{"\"Section Analysis Results\" at 4000 lands on \"Mannings:\" at 3850"};
    // The lower edge does not belong to the row, so rows set exactly one line apart do not count
    // as overlapping.
    QTest::newRow("4080 at its lower edge") << 4080.0 << QStringList{};
    QTest::newRow("the same Y: items of one row") << 3850.0 << QStringList{};
}

void TestSectionReport::overlap_check()
{
    QFETCH(double, y);
    QFETCH(QStringList, overlaps);
    PageRecording page;
    page.setCurrentY(3850);
    page.setCurrentX(1500);
    page.printLine("Mannings:");
    page.setCurrentY(y);
    page.setCurrentX(1000);
    page.printLine("Section Analysis Results");
    // An empty text is no row.
    page.setCurrentY(3900);
    page.printLine();
    // The complete list is compared, so the empty text printed at 3900, inside the first row,
    // would show up as an extra entry.
    QCOMPARE(page.overlappingRows(), overlaps);
}

void TestSectionReport::no_row_lands_on_another_data()
{
    QTest::addColumn<SectionReportTexts>("texts");
    QTest::newRow("regular") << trapezoid();
    QTest::newRow("irregular") << irregular();
}

void TestSectionReport::no_row_lands_on_another()
{
    QFETCH(SectionReportTexts, texts);
    // The regular page passes because its heading has moved from 4000 to 4080, clear of the
    // Mannings row.
    QCOMPARE(printed(texts).overlappingRows(), QStringList());
}

// With a line of 150 twips the Mannings row (2700 + 5 × 150 = 3450) ends at
// 3600, above the heading's 4000, which it keeps.
void TestSectionReport::fixed_heading_kept_where_the_rows_above_end_higher()
{
    // The 15 stands for twips a point, so Arial 10 gives a line of 150. The heading takes the
    // lower of two places on the page, its fixed 4000 or the end of the rows above: 4000 against
    // 3600 here, but 4080 with a line of 230.
    const QStringList all = printed(trapezoid(), {15, 10}).described();
    QVERIFY(all.contains(row(3450, {{1500, "Mannings:"}}, false).first()));
    QVERIFY(all.contains(row(4000, {{1000, "Section Analysis Results"}}).first()));
    // The storm names follow the heading by one line, 4000 + 150.
    QVERIFY(all.contains(row(4150, {{3500, "2-Year"}}, false).first()));
}

void TestSectionReport::failure_ends_the_page_and_says_why_data()
{
    // failingText is the text at which the page raises a fault, empty for none; lastText is the
    // last one that still gets printed.
    QTest::addColumn<SectionReportTexts>("texts");
    QTest::addColumn<QString>("failingText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastText");
    QTest::addColumn<int>("pictures");
    QTest::newRow("printer fault in the body")
        << trapezoid() << "Mannings:" << "The report could not be printed: Printer fault" << "H:1V" << 0;
    SectionReportTexts noWidth = trapezoid();
    // The picture's height is found by dividing by the box width, so 0 fails only when the picture
    // is due: the remarks are already printed and no picture is recorded.
    noWidth.Picture1Width = 0;
    QTest::newRow("drawing box of zero width")
        << noWidth << "" << "The report could not be printed: Division by zero" << "FREEBOARD O.K." << 0;
    // The credit line comes after the picture, so this row is the one that expects a picture on
    // the page.
    QTest::newRow("printer fault in the footer")
        << trapezoid() << report::kCreditLine << "The report could not be printed: Printer fault"
        << "FREEBOARD O.K." << 1;
}

void TestSectionReport::failure_ends_the_page_and_says_why()
{
    QFETCH(SectionReportTexts, texts);
    QFETCH(QString, failingText);
    QFETCH(QString, message);
    QFETCH(QString, lastText);
    QFETCH(int, pictures);
    // Built here and not by printed(), since the fault has to be armed before printing and the
    // outcome is what is tested.
    PageRecording page;
    if (!failingText.isEmpty())
        page.failOnText(failingText, "Printer fault");
    const report::SectionReportOutcome outcome = report::printSectionReport(page, texts);
    // The fault comes back as an outcome with a message, a fixed opening followed by the cause,
    // and does not leave printSectionReport as an exception.
    QVERIFY(!outcome.printed);
    QCOMPARE(outcome.message, message);
    // Nothing after the failing step prints, and the page is ended once.
    QCOMPARE(textsOf(page).last(), lastText);
    QCOMPARE(static_cast<int>(page.pictures().size()), pictures);
    // A started document is ended even after a fault, exactly once, and the check below makes that
    // the last step recorded.
    QCOMPARE(page.documentsEnded(), 1);
    QCOMPARE(page.operations().back().kind, report::RecordedOperation::Kind::EndDocument);
}

QTEST_MAIN(TestSectionReport)
#include "test_section_report.moc"
