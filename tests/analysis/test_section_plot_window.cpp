// The analysis window on a section: the four storms' boxes with the freeboard
// remark, the irregular section's boxes, a storm the section cannot carry,
// the SECTION_PLOT row it adds, shows and stores, the question on closing,
// and the unit labels of both unit systems. Hand figures: support/plot_fixture.h.

#include "shared/app_state.h"
#include "platform/database.h"
#include "sections/frmsectionmain.h"
#include "platform/text_box.h"
#include "support/plot_fixture.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using test::PlotFields;
using test::PlotFixture;
using test::storms;

// QFETCH can carry a type through a QVariant just when it is known to the meta-type system. The
// "stored" column of opened_over_the_section_window holds test::Fields, and the macro has to stand
// at global scope, ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(test::Fields)

namespace {

// The twenty stored texts of the trapezoid's analysis.
PlotFields trapezoidRow()
{
    // These are the same texts that regular_section_four_storms reads from the boxes, so a changed
    // hand figure has to change in both places. Tests that edit or rename something copy this row
    // and overwrite single fields.
    return {{"DITCH_NUMBER", "D1"},         {"SECTION_NUMBER", "1"},
            {"FLOW_DEPTH2", "0.59"},        {"TOPFLOW_WIDTH2", "4.36"},   {"VELOCITY2", "2.66"},   {"SHEAR2", "0.37"},
            {"FLOW_DEPTH10", "1.00"},       {"TOPFLOW_WIDTH10", "6.00"},  {"VELOCITY10", "3.55"},  {"SHEAR10", "0.62"},
            {"FLOW_DEPTH50", "1.18"},       {"TOPFLOW_WIDTH50", "6.72"},  {"VELOCITY50", "3.89"},  {"SHEAR50", "0.74"},
            {"FLOW_DEPTH100", "1.31"},      {"TOPFLOW_WIDTH100", "7.24"}, {"VELOCITY100", "4.13"}, {"SHEAR100", "0.82"},
            {"LINING_PROVIDED", "Vegetative Lining"}, {"REMARKS", "FREEBOARD O.K."}};
}

// A row from an older analysis: every result 9.99.
PlotFields olderRow(const QString& section)
{
    // 9.99 equals no result of the shapes used here, so a text left over from the older row cannot
    // pass for a new one. The two key fields are set after the loop so that 9.99 never stays in
    // them.
    PlotFields row;
    for (const QString& name : test::plotFieldNames())
        row[name] = QStringLiteral("9.99");
    row["DITCH_NUMBER"] = "D1";
    row["SECTION_NUMBER"] = section;
    return row;
}

// The row comes in by value, so the caller's copy keeps its key. addPlotRow gets the section
// number as an argument of its own, while the comparisons with storedRows need the full row, key
// included.
PlotFields withoutKey(PlotFields row)
{
    row.remove("DITCH_NUMBER");
    row.remove("SECTION_NUMBER");
    return row;
}

// Builds one line of "name=text" pairs in the order findChildren returns the labels. The expected
// strings of unit_labels_and_values_data follow that order, so adding, renaming or reordering a
// unit label in the window changes the result even when every caption is right.
QString unitCaptions(frmsectionplot* w)
{
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->objectName().startsWith("ulb"))
            out << l->objectName() + "=" + l->text();
    }
    return out.join(' ');
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row made there. Every test builds its own fixture and drives the window inside the callback
// handed to open or expectModal; what the database holds afterwards is checked once that call has
// returned.
class TestSectionPlotWindow : public test::WindowTest {
    Q_OBJECT
private slots:
    void regular_section_four_storms();
    void regular_freeboard_remark_data();
    void regular_freeboard_remark();
    void irregular_section_boxes_and_shear_from_rounded_depth();
    void irregular_freeboard_follows_the_design_depth_data();
    void irregular_freeboard_follows_the_design_depth();
    void storms_the_section_cannot_carry_data();
    void storms_the_section_cannot_carry();
    void new_row_stored_only_by_save();
    void stored_row_shown_and_replaced_only_by_save();
    void row_of_the_shown_section_data();
    void row_of_the_shown_section();
    void edited_results_stored_as_typed();
    void row_that_cannot_be_opened();
    void row_that_cannot_be_written();
    void closing_asks_until_saved_data();
    void closing_asks_until_saved();
    void opened_over_the_section_window_data();
    void opened_over_the_section_window();
    void unit_labels_and_values_data();
    void unit_labels_and_values();
};

// The reference case for the regular shape: bottom width 2, both sides 2:1, slope 0.01. With depth
// y the area is 2y + 2y² and the top width 2 + 4y.
void TestSectionPlotWindow::regular_section_four_storms()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Section Report"));
        QCOMPARE(w->txtProject->text(), QStringLiteral("Test Road - CALDERWICK"));
        QCOMPARE(w->txtDitchNo->text(), QStringLiteral("D1"));
        QCOMPARE(w->txtSectionNo->text(), QStringLiteral("1"));
        QCOMPARE(w->lblSelUnits->text(), QStringLiteral("ENGLISH"));
        QCOMPARE(storms(w->Q_Ditch), QStringList({"5", "14.2", "20", "25"}));
        QCOMPARE(storms(w->FlowDepth), QStringList({"0.59", "1.00", "1.18", "1.31"}));
        // Top widths follow from the depths shown above: 2 + 4 · 0.59 = 4.36 and 2 + 4 · 1.31 =
        // 7.24.
        QCOMPARE(storms(w->TopWidth), QStringList({"4.36", "6.00", "6.72", "7.24"}));
        // The velocity here is discharge over area at the depth found: 14.2 / 4.00 = 3.55 for the
        // 10-year storm, and 25 / 6.0522 = 4.13 for the 100-year storm.
        QCOMPARE(storms(w->Velocity), QStringList({"2.66", "3.55", "3.89", "4.13"}));
        // 62.4 · 0.01 · 0.59 = 0.368; 62.4 · 0.01 · 1.31 = 0.817.
        QCOMPARE(storms(w->txtShear), QStringList({"0.37", "0.62", "0.74", "0.82"}));
        QCOMPARE(w->txtLining->text(), QStringLiteral("Vegetative Lining"));
        // The 50- and 100-year depths pass 1.00; only the 10-year depth counts.
        QCOMPARE(w->txtRemarks->text(), QStringLiteral("FREEBOARD O.K."));
        QCOMPARE(test::texts({w->SecElIn, w->SecElOut, w->SSlope, w->BW_RTR, w->ssL_RTR, w->ssR_RTR, w->ManningsRTR}),
                 QStringList({"100.00", "99.00", "0.01", "2.00", "2.00", "2.00", "0.030"}));
        // The regular and the irregular input frames exclude each other;
        // irregular_section_boxes_and_shear_from_rounded_depth checks the opposite state.
        QVERIFY(w->fraDitchInput->isVisible());
        QVERIFY(!w->FraIrreInput->isVisible());
        QVERIFY(!w->FraIrrElev->isVisible());
        QCOMPARE(w->Plotheader->text(), QStringLiteral("10-Year"));
        for (QWidget* c : std::initializer_list<QWidget*>{w->HScroll, w->VScroll, w->txtHScale, w->txtVScale})
            QVERIFY2(c->isVisible() && c->isEnabled(), qPrintable(c->objectName()));
        QCOMPARE(w->lblHVValue->text(), QStringLiteral("1.000"));
        QVERIFY(w->cmdPrint->isEnabled());
        test::exitWithoutSaving(*env, w);
    });
    // The closing question is the sole entry, which also proves that opening and analysing this
    // section raised no message of its own.
    QCOMPARE(test::messageLog(*env), QStringList({test::message("Exit without Saving?", "information")}));
}

void TestSectionPlotWindow::regular_freeboard_remark_data()
{
    QTest::addColumn<QString>("q10");
    QTest::addColumn<QString>("depth10");
    QTest::addColumn<QString>("remark");
    // Allowable depth 1.50 - 0.50 = 1.00; the 10-year search ends after a
    // hundred steps of 0.01, at 1.0000000000000007, shown 1.00.
    QTest::newRow("depth 1.00 equals the allowable depth") << "14.2" << "1.00" << "FREEBOARD O.K.";
    // At depth 1.00 the trapezoid carries about 14.4 cfs, so 14.2 stops there while 14.5 needs one
    // more step of 0.01. Together the two rows pin the limit from both sides: equal passes, the
    // next step fails.
    QTest::newRow("depth 1.01 above it") << "14.5" << "1.01" << "FREEBOARD NOT ADEQUATE";
}

void TestSectionPlotWindow::regular_freeboard_remark()
{
    QFETCH(QString, q10);
    QFETCH(QString, depth10);
    QFETCH(QString, remark);
    PlotFixture fx(*env);
    SectionFace s = PlotFixture::trapezoid();
    s.AccQ10 = q10;
    fx.open(s, PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        // Index 1 is the 10-year storm. Its depth is checked before the remark so that a shifted
        // depth search shows up as such and not as a wrong freeboard rule.
        QCOMPARE(w->FlowDepth[1]->text(), depth10);
        QCOMPARE(w->txtRemarks->text(), remark);
        test::exitWithoutSaving(*env, w);
    });
}

// The ground falls from 10 to 8 and rises to 10 over 20 ft, a V with 5:1 sides: area 5y², top
// width 10y. The 50- and 100-year discharges are both 20, so the last two columns must agree.
void TestSectionPlotWindow::irregular_section_boxes_and_shear_from_rounded_depth()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::vSection(), PlotFixture::vSectionLining(), [&](frmsectionplot* w) {
        QCOMPARE(storms(w->Q_Ditch), QStringList({"7.5", "10", "20", "20"}));
        QCOMPARE(storms(w->FlowDepth), QStringList({"0.50", "0.56", "0.72", "0.72"}));
        // Widths come from the unrounded depth: 10 · 0.501 = 5.01, where the shown 0.50 would give
        // 5.00. The shears below go the other way and use the shown text.
        QCOMPARE(storms(w->TopWidth), QStringList({"5.01", "5.61", "7.21", "7.21"}));
        // Unlike the trapezoid's, these are Manning velocities at the depth found, not discharge
        // over area: 1.486 / 0.030 · √0.1 · 0.2456^(2/3) = 6.14, while 7.5 / 1.255 would give
        // 5.98.
        QCOMPARE(storms(w->Velocity), QStringList({"6.14", "6.62", "7.83", "7.83"}));
        // From the depth as shown: 62.4 · 0.1 · 0.50 = 3.12, not 3.13 from 0.501.
        QCOMPARE(storms(w->txtShear), QStringList({"3.12", "3.49", "4.49", "4.49"}));
        // The lowest of the ground elevations 10, 8, 10.
        QCOMPARE(w->txtMinInvELev->text(), QStringLiteral("8"));
        QCOMPARE(w->Slope_Irr->text(), QStringLiteral("0.1"));
        QCOMPARE(w->SecLenIRR->text(), QStringLiteral("250.00"));
        QCOMPARE(w->manningsIRR->text(), QStringLiteral("0.030"));
        // There are eight ground points at most; boxes past the section's three points have to
        // stay empty, not show zeros.
        QCOMPARE(test::texts(w->GRX), QStringList({"0", "10", "20", "", "", "", "", ""}));
        QCOMPARE(test::texts(w->GREL), QStringList({"10", "8", "10", "", "", "", "", ""}));
        QCOMPARE(w->txtLining->text(), QStringLiteral("Rock Riprap"));
        QVERIFY(!w->fraDitchInput->isVisible());
        QVERIFY(w->FraIrreInput->isVisible());
        QVERIFY(w->FraIrrElev->isVisible());
        QVERIFY(!w->IsRegularSection);
        test::exitWithoutSaving(*env, w);
    });
}

void TestSectionPlotWindow::irregular_freeboard_follows_the_design_depth_data()
{
    QTest::addColumn<QString>("designDepth");
    QTest::addColumn<QString>("remark");
    // Allowable 2.00 - 0.50 = 1.50; the storms' depths (at most 0.72) do not count.
    QTest::newRow("design depth 0.56 below 1.50") << "0.56" << "FREEBOARD O.K.";
    // Equality counts as adequate, the same rule as for the regular section.
    QTest::newRow("design depth 1.50 equal") << "1.50" << "FREEBOARD O.K.";
    QTest::newRow("design depth 1.51 above") << "1.51" << "FREEBOARD NOT ADEQUATE";
}

void TestSectionPlotWindow::irregular_freeboard_follows_the_design_depth()
{
    QFETCH(QString, designDepth);
    QFETCH(QString, remark);
    PlotFixture fx(*env);
    lining::LiningFace l = PlotFixture::vSectionLining();
    // The design depth is the one input that varies; the section and its storms stay as they are.
    // A remark that changes between the rows can therefore come from the lining face alone.
    l.TWchannel = designDepth;
    fx.open(PlotFixture::vSection(), l, [&](frmsectionplot* w) {
        QCOMPARE(w->txtRemarks->text(), remark);
        test::exitWithoutSaving(*env, w);
    });
}

void TestSectionPlotWindow::storms_the_section_cannot_carry_data()
{
    QTest::addColumn<QString>("q50");
    QTest::addColumn<QString>("q100");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QStringList>("shears");
    // The limit is the full V: area 5 · 2² = 20 sq ft at about 15.46 ft/sec gives 309 cfs. A storm
    // beyond it gets "-" in its result boxes, and the storms that fit keep their figures.
    QTest::addColumn<QString>("message");
    // The V section holds at most 309 cfs below its brim (depth 2).
    QTest::newRow("100-year storm over the brim")
        << "20" << "400" << QStringList{"0.50", "0.56", "0.72", "-"} << QStringList{"3.12", "3.49", "4.49", "-"}
        << "The section cannot carry the 100-Year discharge. Please revise the section.";
    // Both storms fail, yet one message is expected, and it names the smaller storm. Reporting
    // each failure would add a second entry to the log and break the comparison.
    QTest::newRow("50- and 100-year storms over it: the first named once")
        << "350" << "400" << QStringList{"0.50", "0.56", "-", "-"} << QStringList{"3.12", "3.49", "-", "-"}
        << "The section cannot carry the 50-Year discharge. Please revise the section.";
}

void TestSectionPlotWindow::storms_the_section_cannot_carry()
{
    QFETCH(QString, q50);
    QFETCH(QString, q100);
    QFETCH(QStringList, depths);
    QFETCH(QStringList, shears);
    QFETCH(QString, message);
    PlotFixture fx(*env);
    // An older analysis's texts must not survive beside the new ones.
    fx.addPlotRow("2", withoutKey(olderRow("2")));
    // The V section is section 2 of the ditch, which is why the older row above was stored under
    // that number.
    SectionFace s = PlotFixture::vSection();
    s.AccQ50 = q50;
    s.AccQ100 = q100;
    fx.open(s, PlotFixture::vSectionLining(), [&](frmsectionplot* w) {
        QCOMPARE(storms(w->FlowDepth), depths);
        QCOMPARE(storms(w->txtShear), shears);
        // The 100-year storm fails in both data rows, so its width and velocity are checked here
        // directly without columns of their own.
        QCOMPARE(w->TopWidth[3]->text(), QStringLiteral("-"));
        QCOMPARE(w->Velocity[3]->text(), QStringLiteral("-"));
        // Compared before leaving the window, because exitWithoutSaving adds the closing question
        // to the same log.
        QCOMPARE(test::messageLog(*env), QStringList({test::message(message, "exclamation")}));
        test::exitWithoutSaving(*env, w);
    });
}

void TestSectionPlotWindow::new_row_stored_only_by_save()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        test::exitWithoutSaving(*env, w);
    });
    // Opening the window prepares a new record, but nothing of it may reach the table when the
    // user leaves without saving.
    QVERIFY(fx.storedRows("1").isEmpty());

    // Drops the question logged by the first opening, so the log checked below covers the second
    // one alone.
    env->dialogs().clear();
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuSave->trigger();
        QVERIFY(w->RecordSaved);
        w->cmdExit->click(); // saved: no question
    });
    QCOMPARE(test::messageLog(*env), QStringList({test::message("Record Saved", "information")}));
    // Comparing the whole list also proves that saving made exactly one row.
    QCOMPARE(fx.storedRows("1"), QList<PlotFields>({trapezoidRow()}));
}

void TestSectionPlotWindow::stored_row_shown_and_replaced_only_by_save()
{
    PlotFixture fx(*env);
    fx.addPlotRow("1", withoutKey(olderRow("1")));
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        // The boxes show the fresh analysis even though a row with 9.99 everywhere is stored for
        // this section.
        QCOMPARE(storms(w->FlowDepth), QStringList({"0.59", "1.00", "1.18", "1.31"}));
        test::exitWithoutSaving(*env, w);
    });
    // Showing new figures must not write them: the stored row is still the older one.
    QCOMPARE(fx.storedRows("1"), QList<PlotFields>({olderRow("1")}));

    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuSave->trigger();
        w->mnuExit->trigger();
    });
    // One row again, now with the new texts: saving replaces the stored row and does not add a
    // second beside it.
    QCOMPARE(fx.storedRows("1"), QList<PlotFields>({trapezoidRow()}));
}

void TestSectionPlotWindow::row_of_the_shown_section_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("gridCell");
    // The grid cell says 2 while the window shows section 1. The record must be looked up by
    // section_number; going by gridSectionNumber would overwrite the row of section 2.
    QTest::newRow("grid cell on another section") << "1" << "2";
    // The apostrophe would end an SQL text literal early, so this row fails if the section number
    // is put into a statement without escaping.
    QTest::newRow("section number with a quote") << "1'A" << "1'A";
}

void TestSectionPlotWindow::row_of_the_shown_section()
{
    QFETCH(QString, section);
    QFETCH(QString, gridCell);
    PlotFixture fx(*env);
    fx.addPlotRow(section, withoutKey(olderRow(section)));
    fx.addPlotRow("2", withoutKey(olderRow("2")));
    SectionFace s = PlotFixture::trapezoid();
    s.section_number = section;
    s.gridSectionNumber = gridCell;
    fx.open(s, PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuSave->trigger();
        w->cmdExit->click();
    });
    PlotFields expected = trapezoidRow();
    expected["SECTION_NUMBER"] = section;
    QCOMPARE(fx.storedRows(section), QList<PlotFields>({expected}));
    // The row of section 2 is a bystander and must come through untouched. The condition leaves
    // out a data row for section 2 itself, whose row the save is meant to replace.
    if (section != "2")
        QCOMPARE(fx.storedRows("2"), QList<PlotFields>({olderRow("2")}));
}

void TestSectionPlotWindow::edited_results_stored_as_typed()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        test::enter(w->txtRemarks, "FREEBOARD CHECKED ON SITE");
        // A typed result is stored as it stands and nothing is worked out again from it: the
        // expected row keeps the 100-year width 7.24 and shear 0.82 that belong to depth 1.31.
        test::enter(w->FlowDepth[3], "1.40");
        w->mnuSave->trigger();
        // A saved window stays saved after a later edit: no question.
        test::enter(w->txtLining, "Rigid");
        w->close();
    });
    // The lining stays "Vegetative Lining" in the expected row, since "Rigid" was typed after the
    // save and closing writes nothing.
    PlotFields expected = trapezoidRow();
    expected["REMARKS"] = "FREEBOARD CHECKED ON SITE";
    expected["FLOW_DEPTH100"] = "1.40";
    QCOMPARE(fx.storedRows("1"), QList<PlotFields>({expected}));
    QCOMPARE(test::messageLog(*env), QStringList({test::message("Record Saved", "information")}));
}

void TestSectionPlotWindow::row_that_cannot_be_opened()
{
    PlotFixture fx(*env);
    // The table has to go before the window opens, so that opening its record is what fails.
    app.project.ProjectConn->execute("DROP TABLE SECTION_PLOT");
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        // The error is shown; the analysis and the drawing still fill the window.
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        QVERIFY2(env->dialogs().last().text.contains("SECTION_PLOT"), qPrintable(env->dialogs().last().text));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QCOMPARE(storms(w->FlowDepth), QStringList({"0.59", "1.00", "1.18", "1.31"}));
        QVERIFY(w->HScroll->isEnabled());
        w->mnuSave->trigger();
        QCOMPARE(env->dialogs().last().text,
                 QStringLiteral("The analysis record of the section is not open: nothing can be saved."));
        QVERIFY(!w->RecordSaved);
        test::exitWithoutSaving(*env, w);
    });
    // In order: the error on opening, the refusal to save, the closing question.
    QCOMPARE(env->dialogs().messages.size(), size_t(3)); // and the question on closing
}

void TestSectionPlotWindow::row_that_cannot_be_written()
{
    PlotFixture fx(*env);
    // SQLite's RAISE(ABORT) makes the INSERT fail with the given text. The trigger covers INSERT
    // alone, so the test relies on section 1 having no stored row; with one there, saving would be
    // an update and pass.
    app.project.ProjectConn->execute("CREATE TRIGGER refuse BEFORE INSERT ON SECTION_PLOT "
                             "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuSave->trigger();
        // A count of one, taken after the save, also shows that opening the window did not try the
        // INSERT: the row is written at Save.
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        QVERIFY2(env->dialogs().last().text.contains("the disk is full"), qPrintable(env->dialogs().last().text));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        // Not saved: closing still asks.
        QVERIFY(!w->RecordSaved);
        // The answer is set before the click, because the question is asked and answered while
        // click() is still running.
        env->dialogs().answer(ui::Answer::Yes);
        w->cmdExit->click();
        QCOMPARE(env->dialogs().last().text, QStringLiteral("Exit without Saving?"));
    });
    QVERIFY(fx.storedRows("1").isEmpty());
}

void TestSectionPlotWindow::closing_asks_until_saved_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

void TestSectionPlotWindow::closing_asks_until_saved()
{
    QFETCH(QString, way);
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        // All three ways out must lead to the same question, so the body runs the same steps
        // whichever one the data row names.
        const auto leave = [&] {
            if (way == "cmdExit")
                w->cmdExit->click();
            else if (way == "mnuExit")
                w->mnuExit->trigger();
            else
                w->close();
        };
        // First No, then Yes: the window has to survive the refusal with its results still in
        // place and close on the second attempt.
        env->dialogs().answer(ui::Answer::No);
        leave();
        QVERIFY(w->isVisible());
        QCOMPARE(w->FlowDepth[0]->text(), QStringLiteral("0.59"));
        env->dialogs().answer(ui::Answer::Yes);
        leave();
        QVERIFY(!w->isVisible());
    });
    const QString question = test::message("Exit without Saving?", "information");
    // Two attempts to leave, two questions; a handler that asked twice for one attempt would make
    // the list longer.
    QCOMPARE(test::messageLog(*env), QStringList({question, question}));
    QCOMPARE(env->dialogs().messages[0].buttons, ui::Buttons::YesNo);
    QVERIFY(fx.storedRows("1").isEmpty());
}

// The same two sections as in the other tests, but read from stored section rows through the
// section window instead of being handed over as a ready face. The expected depths and shears are
// therefore the same.
void TestSectionPlotWindow::opened_over_the_section_window_data()
{
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<test::Fields>("stored");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QStringList>("shears");
    QTest::newRow("trapezoid")
        << false
        << test::Fields{{"SSOPTIONVAL", "TRA"}, {"BW_RTTR", "2.00"}, {"SSL_RTTR", "2.00"}, {"SSR_RTTR", "2.00"},
                        {"EL_IN_RTTR", "100.00"}, {"EL_OUT_RTTR", "99.00"}, {"SLOPE_RTTR", "0.01"},
                        {"HEIGHT_RTTR", "1.50"}, {"FREEBOARD_RTTR", "0.50"},
                        {"SECQ2", "5.00"}, {"SECQ10", "14.20"}, {"SECQ50", "20.00"}, {"SECQ100", "25.00"},
                        {"ACCQ2", "5.00"}, {"ACCQ10", "14.20"}, {"ACCQ50", "20.00"}, {"ACCQ100", "25.00"}}
        << QStringList{"0.59", "1.00", "1.18", "1.31"} << QStringList{"0.37", "0.62", "0.74", "0.82"};
    // The ground points are stored as one comma-separated text with eight places: "0,10,20,,,,,"
    // is three distances and five empty places.
    QTest::newRow("V section")
        << true
        << test::Fields{{"SSOPTIONVAL", "IRR"}, {"SLOPE_IRR", "0.1"}, {"HEIGHT_IRR", "2.00"},
                        {"FREEBOARD_IRR", "0.50"}, {"GRDISTBUFSTR", "0,10,20,,,,,"},
                        {"GRELEVBUFSTR", "10,8,10,,,,,"},
                        {"SECQ2", "7.50"}, {"SECQ10", "10.00"}, {"SECQ50", "20.00"}, {"SECQ100", "20.00"},
                        {"ACCQ2", "7.50"}, {"ACCQ10", "10.00"}, {"ACCQ50", "20.00"}, {"ACCQ100", "20.00"}}
        << QStringList{"0.50", "0.56", "0.72", "0.72"} << QStringList{"3.12", "3.49", "4.49", "4.49"};
}

void TestSectionPlotWindow::opened_over_the_section_window()
{
    QFETCH(bool, irregular);
    QFETCH(test::Fields, stored);
    QFETCH(QStringList, depths);
    QFETCH(QStringList, shears);
    test::DitchFixture fx(*env);
    fx.addSection(test::sectionRow("1", 0, 100, stored));
    test::withStoredSections(*env, fx, [&](frmsectionmain* s) {
        const lining::LiningFace lining =
            irregular ? PlotFixture::vSectionLining() : PlotFixture::trapezoidLining();
        // The handler must be registered before showModal, which does not return until the dialog
        // closes. It therefore has to close the window itself, and does so through Exit after a
        // save, when no question is asked.
        test::expectModal("frmsectionplot", [&](QDialog* d) {
            auto* w = static_cast<frmsectionplot*>(d);
            QCOMPARE(w->txtDitchNo->text(), QStringLiteral("D1"));
            QCOMPARE(w->txtSectionNo->text(), QStringLiteral("1"));
            QCOMPARE(storms(w->FlowDepth), depths);
            QCOMPARE(storms(w->txtShear), shears);
            QCOMPARE(w->IsRegularSection, !irregular);
            w->mnuSave->trigger();
            w->cmdExit->click();
        });
        frmsectionplot::showModal(s, s->face(), lining);
    });
    // Read back with a record set of its own after the window is gone, so the check sees what the
    // table holds and not the window's record.
    db::RecordSet rs;
    rs.open(app.project.ProjectConn, "SELECT FLOW_DEPTH10 FROM SECTION_PLOT WHERE DITCH_NUMBER = 'D1' AND SECTION_NUMBER = '1'");
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.field("FLOW_DEPTH10"), depths[1]);
}

void TestSectionPlotWindow::unit_labels_and_values_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QStringList>("shears");
    // The captions stand in the order unitCaptions collects them, joined by single blanks; the
    // pieces must keep their trailing blank where they are split.
    const QString english = "ulbQ_Discharge=cfs ulbd2_elus=ft ulbd2_elds=ft ulbSl_DitchS=ft/ft ulbd2_DitchB=ft "
                            "ulbz_LeftSS=H:1V ulbz_RightSS=H:1V ulb_Dis1=cfs ulbd2_DitchEl(0)=ft ulbd2_DitchEl(1)=ft "
                            "ulbSl_DitchSi=ft/ft ulbd2_DitchD=ft ulbd2_topflowwidth=ft ulbV_DitchFlowVelocity=ft/sec "
                            "ulbSF_Ditch=pfs";
    const QString metric = "ulbQ_Discharge=cms ulbd2_elus=m ulbd2_elds=m ulbSl_DitchS=m/m ulbd2_DitchB=m "
                           "ulbz_LeftSS=H:1V ulbz_RightSS=H:1V ulb_Dis1=errror ulbd2_DitchEl(0)=m ulbd2_DitchEl(1)=m "
                           "ulbSl_DitchSi=m/m ulbd2_DitchD=m ulbd2_topflowwidth=m ulbV_DitchFlowVelocity=m/sec "
                           "ulbSF_Ditch=Pa";
    // English: γ 62.4 lb/ft3. Metric, K 1 and γ 9810 N/m3 with the discharges
    // read as m3/s: Q 1 -> y 0.31 (τ = 9810 · 0.01 · 0.31 = 30.411 Pa),
    // Q 2.5 -> y 0.50 (49.05 Pa), Q 4 -> y 0.65 (63.765 Pa).
    const QStringList metricShears{"30.41", "49.05", "63.77", "63.77"};
    QTest::newRow("English project") << "ENGLISH" << english << QStringList{"0.37", "0.62", "0.74", "0.82"};
    QTest::newRow("metric project") << "METRIC" << metric << metricShears;
    // The one unit predicate: any text but ENGLISH is metric, captions and numbers alike.
    QTest::newRow("units written in lower case") << "metric" << metric << metricShears;
}

void TestSectionPlotWindow::unit_labels_and_values()
{
    QFETCH(QString, units);
    QFETCH(QString, captions);
    QFETCH(QStringList, shears);
    PlotFixture fx(*env, units);
    SectionFace s = PlotFixture::trapezoid();
    // Discharges are bare numbers read in the project's units, so a metric project needs its own.
    // The test is "not ENGLISH" rather than "is METRIC" so that the lower-case row gets them too.
    if (units != "ENGLISH") {
        s.AccQ2 = "1";
        s.AccQ10 = "2.5";
        s.AccQ50 = "4";
        s.AccQ100 = "4";
    }
    fx.open(s, PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        QCOMPARE(unitCaptions(w), captions);
        QCOMPARE(storms(w->txtShear), shears);
        // The label repeats the units text as stored, so "metric" stays in lower case although it
        // is treated like METRIC.
        QCOMPARE(w->lblSelUnits->text(), units);
        test::exitWithoutSaving(*env, w);
    });
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSectionPlotWindow)
#include "test_section_plot_window.moc"
