// The section record: the chain order of the record set and the grid, the
// facts of the first section, the selection of a row by click and by
// keyboard, the display formats of the bound boxes and the number look-up.

#include "shared/app_state.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::Fields;
using test::sectionRow;
using test::sections;

namespace {

// The section numbers of the window's record set, first to last.
QStringList recordNumbers(const db::RecordSetPtr& rs)
{
    // The walk moves the cursor of the record set it is given, and that is the window's own. It
    // ends past the last row, which is why chainOrder() compares the grid first and reads no bound
    // box afterwards.
    QStringList out;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        out << rs->field("SECTION_NUMBER");
    return out;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row, so a
// row must be able to stand alone. The tests build their own DitchFixture inside the function for
// that reason, and set the shared app fields they depend on before the window opens.
class TestSectionRecord : public test::WindowTest {
    Q_OBJECT
private slots:
    void chainOrder_data();
    void chainOrder();
    void firstSectionFacts_data();
    void firstSectionFacts();
    void selectingARow_data();
    void selectingARow();
    void groundPointsFollowAnIrregularSection();
    void selectionOutsideViewIsRefused();
    void displayFormats_data();
    void displayFormats();
    void searchSections_data();
    void searchSections();
};

void TestSectionRecord::chainOrder_data()
{
    // The L part counts hundreds and the R part the rest, so "30" with "00.00" is station 3000.
    // The two ends together decide the direction of the chain.
    QTest::addColumn<QStringList>("ditch"); // from L, from R, to L, to R
    // Stations must be compared as numbers. As text "1050" would sort before "950" and put A ahead
    // of B. B and E tie at 950 and keep the order B, E in the descending chain too, so that chain
    // is not simply the ascending one reversed.
    QTest::addColumn<QStringList>("order");
    // Stored in this order: A at 1050, B at 950, C at 0, D at 2000, E at 950.
    QTest::newRow("FROM below TO: ascending by value, ties by number")
        << QStringList{"0", "00.00", "30", "00.00"} << QStringList{"C", "B", "E", "A", "D"};
    QTest::newRow("FROM above TO: descending")
        << QStringList{"30", "00.00", "0", "00.00"} << QStringList{"D", "A", "B", "E", "C"};
    // Equal ends do not count as ascending here: 500 to 500 gives the same list as 3000 down to 0.
    QTest::newRow("equal stations: descending")
        << QStringList{"5", "00.00", "5", "00.00"} << QStringList{"D", "A", "B", "E", "C"};
}

void TestSectionRecord::chainOrder()
{
    QFETCH(QStringList, ditch);
    QFETCH(QStringList, order);
    test::DitchFixture fx(*env, "ENGLISH", {ditch[0], ditch[1], ditch[2], ditch[3]});
    // The rows go in as A to E, which matches neither expected list, so a window that showed them
    // in stored order would fail in every row of the data.
    fx.addSection(sectionRow("A", 1050, 2000));
    fx.addSection(sectionRow("B", 950, 1050));
    fx.addSection(sectionRow("C", 0, 950));
    fx.addSection(sectionRow("D", 2000, 3000));
    fx.addSection(sectionRow("E", 950, 1000));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // The grid and the record set are compared separately because a grid row stands for a
        // record by position. If their orders differed, selecting a row would load another
        // section.
        QCOMPARE(test::gridNumbers(s->flexgrid2), order);
        QCOMPARE(recordNumbers(s->adoSectionRS), order);
        // The first section follows the direction of the chain: C at station 0 when ascending, D
        // at 2000 when descending.
        QCOMPARE(app.chain.FirstSectionNumber, order.first());
        s->mnuExit_Click();
    });
}

void TestSectionRecord::firstSectionFacts_data()
{
    // The expected facts come from the section with the lowest station. From 500, a TO of 800 or
    // 500 is increasing and 200 is not. Equal stations count as increasing here, while equal ditch
    // ends sort descending in chainOrder().
    QTest::addColumn<bool>("withSections");
    QTest::addColumn<double>("to"); // of the first section, from station 500
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("increasing");
    QTest::newRow("no section") << false << 0.0 << "" << true;
    QTest::newRow("TO above FROM") << true << 800.0 << "CRM" << true;
    QTest::newRow("equal stations") << true << 500.0 << "INP" << true;
    QTest::newRow("TO below FROM") << true << 200.0 << "CRM" << false;
}

void TestSectionRecord::firstSectionFacts()
{
    QFETCH(bool, withSections);
    QFETCH(double, to);
    QFETCH(QString, option);
    QFETCH(bool, increasing);
    test::DitchFixture fx(*env);
    if (withSections) {
        // F1 starts at 500 and F2 at 900, so F1 comes first. F2 runs 900 to 100 when F1 increases
        // and 900 to 1000 when it decreases, so taking the direction from the last section gives
        // the wrong answer.
        fx.addSection(sectionRow("F1", 500, to, {{"DISCHARGEVAL", option}}));
        // A later section running the other way does not count.
        fx.addSection(sectionRow("F2", 900, increasing ? 100 : 1000, {{"DISCHARGEVAL", "INP"}}));
    }
    // Both values are seeded with something the window must replace: a number no section has, and
    // the opposite direction. A window that left them alone would fail.
    app.chain.FirstSectionNumber = "stale";
    app.chain.StationsIncreasing = !increasing;
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        if (withSections) {
            QCOMPARE(app.chain.FirstSectionNumber, QStringLiteral("F1"));
        } else {
            // The empty ditch's number box has not been left yet.
            QCOMPARE(app.chain.FirstSectionNumber, QString());
            // With no section the window is in ADD, where leaving asks whether to exit without
            // saving. The Yes is queued beforehand because the question comes up inside
            // mnuExit_Click().
            env->dialogs().answer(ui::Answer::Yes);
            test::type(s->section_number, "N");
        }
        // Without a section the option is empty and the direction falls back to increasing,
        // although the seed was false.
        QCOMPARE(s->FirstSectionDischargeOption, option);
        QCOMPARE(app.chain.StationsIncreasing, increasing);
        s->mnuExit_Click();
    });
}

void TestSectionRecord::selectingARow_data()
{
    // The column how picks the input, from is the row the window opens on, and row is the one that
    // must be selected afterwards.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("row");
    QTest::newRow("click on row 3") << "click" << 1 << 3;
    // Starting on row 3 matters: the previous-section fields then hold the values of S2, and
    // moving to row 1 has to reset them.
    QTest::newRow("click on row 1 clears the previous section") << "click" << 3 << 1;
    QTest::newRow("arrow down") << "down" << 1 << 2;
    QTest::newRow("arrow up to row 1") << "up" << 2 << 1;
    QTest::newRow("Page Down to the last row") << "pagedown" << 1 << 3;
}

void TestSectionRecord::selectingARow()
{
    // A keyboard move selects the row as a click does, so that the fields,
    // the previous section and the current cell (the key of the lining and
    // analysis rows) always agree.
    QFETCH(QString, how);
    QFETCH(int, from);
    QFETCH(int, row);
    test::DitchFixture fx(*env);
    // The three sections differ in discharge, outlet elevation and shape, so a value taken from
    // the wrong row shows up. Row 3, for example, must yield 2.50, 98.00 and TRA, all from S2. S3
    // names no shape and is expected to show TRI.
    fx.addSection(sectionRow("S1", 0, 300, {{"ACCQ2", "1.50"}, {"EL_OUT_RTTR", "99.00"}, {"SSOPTIONVAL", "REC"}}));
    fx.addSection(sectionRow("S2", 300, 600, {{"ACCQ2", "2.50"}, {"EL_OUT_RTTR", "98.00"}, {"SSOPTIONVAL", "TRA"}}));
    fx.addSection(sectionRow("S3", 600, 900, {{"ACCQ2", "3.50"}, {"EL_OUT_RTTR", "97.00"}}));
    // The window opens on the row kept in SectionGridRow, so this has to be set before
    // showSections().
    app.windows.SectionGridRow = static_cast<qint16>(from);
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        QCOMPARE(s->flexgrid2->row(), from);
        // Leaving the first tab makes the later check of index 0 meaningful: the selection itself
        // must bring that tab back.
        s->SSTab1->setCurrentIndex(1);
        if (how == "click") {
            test::clickRow(s->flexgrid2, row);
        } else {
            s->flexgrid2->setFocus();
            QTest::keyClick(s->flexgrid2, how == "down" ? Qt::Key_Down : how == "up" ? Qt::Key_Up : Qt::Key_PageDown);
        }
        const QString number = QStringLiteral("S%1").arg(row);
        QCOMPARE(s->flexgrid2->row(), row);
        QCOMPARE(app.windows.SectionGridRow, qint16(row));
        QCOMPARE(s->flexgrid2->text(), number);
        QCOMPARE(s->section_number->text(), number);
        QCOMPARE(s->lblStatus->text(), number);
        QCOMPARE(s->SSTab1->currentIndex(), 0);
        QCOMPARE(s->SSoptionval->text(), row == 1 ? "REC" : row == 2 ? "TRA" : "TRI");
        // Row 1 has no predecessor. Its number is then empty, but shape, elevation and discharge
        // are the text "0" and not empty.
        if (row == 1) {
            QCOMPARE(s->PrevSectionNumber, QString());
            QCOMPARE(s->PrevShapeCode, QStringLiteral("0"));
            QCOMPARE(s->PrevOutletElevation, QStringLiteral("0"));
            QCOMPARE(app.chain.PrevAccQ2, QStringLiteral("0"));
        } else {
            QCOMPARE(s->PrevSectionNumber, QStringLiteral("S%1").arg(row - 1));
            QCOMPARE(s->PrevShapeCode, row == 2 ? "REC" : "TRA");
            QCOMPARE(s->PrevOutletElevation, row == 2 ? "99.00" : "98.00");
            QCOMPARE(app.chain.PrevAccQ2, row == 2 ? "1.50" : "2.50");
        }
        s->mnuExit_Click();
    });
}

void TestSectionRecord::groundPointsFollowAnIrregularSection()
{
    test::DitchFixture fx(*env);
    // The lists hold eight entries, one per box. "0,2,4,6,8,,," is five distances and three
    // blanks, so box 2 shows 4 and box 5 shows nothing.
    fx.addSection(sectionRow("1", 0, 300,
                             {{"SSOPTIONVAL", "IRR"},
                              {"GRDISTBUFSTR", "0,2,4,6,8,,,"},
                              {"GRELEVBUFSTR", "10,8,7,8,10,,,"}}));
    fx.addSection(sectionRow("2", 300, 600));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        QCOMPARE(s->GRDist[2]->text(), QStringLiteral("4"));
        QCOMPARE(s->GRElev[4]->text(), QStringLiteral("10"));
        QCOMPARE(s->GRDist[5]->text(), QString());
        // A regular section has empty lists: the boxes stay as they were.
        test::clickRow(s->flexgrid2, 2);
        QCOMPARE(s->section_number->text(), QStringLiteral("2"));
        // The same two texts as before the click, now with section 2 selected: empty lists do not
        // clear the boxes.
        QCOMPARE(s->GRDist[2]->text(), QStringLiteral("4"));
        QCOMPARE(s->GRElev[4]->text(), QStringLiteral("10"));
        s->mnuExit_Click();
    });
}

void TestSectionRecord::selectionOutsideViewIsRefused()
{
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 300));
    fx.addSection(sectionRow("2", 300, 600));
    // The callbacks take the windows in turn. Leaving EDIT through Exit brings the window up
    // again, so a second callback is needed to close it for good.
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           s->mnuEdit_Click();
                           // The row is moved first and the click handler is called directly, so
                           // the grid already stands on row 2 when the refusal comes. The fields
                           // must still show section 1.
                           s->flexgrid2->setRow(2);
                           s->flexgrid2_Click();
                           QCOMPARE(env->dialogs().texts(), QStringList{"Please save your updates first!"});
                           QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                           QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                           QCOMPARE(s->section_number->text(), QStringLiteral("1"));
                           QCOMPARE(s->lblStatus->text(), QStringLiteral("1"));
                           QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
                           // Queued after the refusal has been checked, for the question that Exit
                           // asks in EDIT.
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
}

void TestSectionRecord::displayFormats_data()
{
    // The format belongs to the single box, not to the kind of value: 1.5 shows as 1.50 in
    // SecQ2(1) but as 1.5 in SecQ50(1).
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("SECQ2 with one decimal shows two") << "SECQ2" << "SecQ2(1)" << "1.5" << "1.50";
    QTest::newRow("SECQ50 as stored") << "SECQ50" << "SecQ50(1)" << "1.5" << "1.5";
    QTest::newRow("ACCQ100 in 0.00") << "ACCQ100" << "AccQ100" << "12" << "12.00";
    QTest::newRow("TC with two decimals shows three") << "TC" << "Tc" << "12.25" << "12.250";
    // Four decimals would cut 0.00125 short, so this slope has no format, unlike SLOPE_IRR in the
    // next row.
    QTest::newRow("SLOPE_RTTR exactly as stored") << "SLOPE_RTTR" << "Slope_RTTR" << "0.00125" << "0.00125";
    QTest::newRow("SLOPE_IRR in 0.0000, a small slope kept") << "SLOPE_IRR" << "Slope_Irr" << "0.0004" << "0.0004";
    QTest::newRow("BW_RTTR in 0.00") << "BW_RTTR" << "BW_RTTR" << "4" << "4.00";
    QTest::newRow("FREEBOARD_IRR in 0.00") << "FREEBOARD_IRR" << "freeboard_IRR" << "0.5" << "0.50";
    QTest::newRow("SECTION_AREA as stored") << "SECTION_AREA" << "section_area" << "1.25" << "1.25";
    QTest::newRow("I2 as stored") << "I2" << "I2" << "4.1" << "4.1";
    // Empty must stay empty and not turn into 0.00, and a text that is no number must not turn
    // into zero either.
    QTest::newRow("an empty field shows empty") << "HEIGHT_RTTR" << "Height_RTTR" << "" << "";
    QTest::newRow("a text that is no number shows unchanged") << "EL_IN_RTTR" << "El_In_RTTR" << "n/a" << "n/a";
}

void TestSectionRecord::displayFormats()
{
    QFETCH(QString, field);
    QFETCH(QString, box);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    test::DitchFixture fx(*env);
    // Computed discharges: Save rewrites typed ones (own shares in their
    // display format, each end recomputed), not these.
    Fields row{{"DISCHARGEVAL", "CRM"}, {"ACCQ2", "1.00"}, {"ACCQ10", "2.00"}, {"ACCQ50", "3.00"}, {"ACCQ100", "4.00"}};
    // Replaces one of the defaults where the names match. The ACCQ100 row, for instance, turns
    // 4.00 into 12.
    row[field] = stored;
    fx.addSection(sectionRow("1", 0, 300, row));
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           auto* b = test::box(s, box);
                           QVERIFY(b);
                           QCOMPARE(b->text(), shown);
                           // Saving without touching the box keeps the stored text.
                           s->mnuEdit_Click();
                           s->mnuSave_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    // Read once the windows are closed. For SECQ2 the box showed 1.50, yet the table must still
    // hold 1.5: the display format must not leak into the data through Save.
    QCOMPARE(fx.stored("1", field), stored);
}

void TestSectionRecord::searchSections_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("found");
    QTest::newRow("a number of the ditch") << "5" << "SECTION_NUMBER" << false << true;
    QTest::newRow("a number only another ditch uses") << "7" << "SECTION_NUMBER" << false << false;
    // Section numbers are text, so the look-up must not compare by value.
    QTest::newRow("05 is not 5") << "05" << "SECTION_NUMBER" << false << false;
    QTest::newRow("another field name finds nothing") << "5" << "DITCH_NUMBER" << false << false;
    // No ditch has a section 8, so the expected true can come only from the failure itself.
    QTest::newRow("a failed look-up counts as found") << "8" << "SECTION_NUMBER" << true << true;
}

void TestSectionRecord::searchSections()
{
    QFETCH(QString, value);
    QFETCH(QString, fieldName);
    QFETCH(bool, failing);
    QFETCH(bool, found);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("5", 0, 300));
    // Written by hand because the fixture's own sections belong to its ditch, D1. Section 7 exists
    // in the table but under D2, and the look-up has to miss it.
    app.project.ProjectConn->execute("INSERT INTO DITCH_SECTION (DITCH_NUMBER, SECTION_NUMBER) VALUES ('D2', '7')");
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        const db::ConnectionPtr project = app.project.ProjectConn;
        if (failing)
            app.project.ProjectConn = app.storm.StormConn; // a database without DITCH_SECTION
        QCOMPARE(s->search_sections(value, fieldName), found);
        // The project connection goes back before the window closes, so that the failure touches
        // the look-up alone.
        app.project.ProjectConn = project;
        s->mnuExit_Click();
    });
}

QTEST_MAIN(TestSectionRecord)
#include "test_section_record.moc"
