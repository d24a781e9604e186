// The section window's editing commands: Add, the number box, Copy, Edit,
// Save with its checks, Delete, and how a refusal of the database or of a
// check is handled.

#include "shared/app_state.h"
#include "platform/field_events.h"
#include "platform/flex_grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::Fields;
using test::sectionRow;
using test::sections;

namespace {

// The two blank messages differ in one letter, "Number" in the box's own check and "number" in
// Save's. That is how a test tells which check spoke, so the strings must not be merged or tidied.
const QString kBoxBlank = QStringLiteral("Section Number can't be blank.  Please enter a valid unique Section Number");
const QString kSaveBlank = QStringLiteral("Section number can't be blank.  Please enter a valid unique Section Number");
// Expected directly after "Record Saved" when the saved section has others after it. The line
// break and the double wording are compared exactly.
const QString kReminder = QStringLiteral(
    "The current section values have been changed!\nPlease review results for all subsequent sections!");

// "FIELD=value" pairs of a data row.
Fields pairs(const QStringList& list)
{
    // The name is the text before the first '=', the value everything after it. "SLOPE_IRR=0.002"
    // gives SLOPE_IRR and 0.002, while "FREEBOARD_IRR=" gives an empty value, which the tests of
    // blank irregular fields rely on.
    Fields out;
    for (const QString& p : list)
        out[p.section('=', 0, 0)] = p.section('=', 1);
    return out;
}

// Counts the rows of the whole table, not of one ditch, so an expected count must include any
// section a test inserts for another ditch.
int sectionRows()
{
    db::RecordSet rs;
    rs.open(app.project.ProjectConn, "SELECT COUNT(*) AS N FROM DITCH_SECTION");
    return rs.field("N").toInt();
}

// A ditch long enough for every station the tests type.
const test::DitchStations kDitch{"0", "00.00", "50", "00.00"};

// Three sections from 0 to 15+00.00, as an engineer saved them.
void threeSections(test::DitchFixture& fx)
{
    // The three sections join end to end, and each has its own accumulated discharges. A previous
    // 2-year value of 3.00 can therefore come only from S3, 2.00 only from S2. Stations show as
    // hundreds plus remainder, so S3's end at 1500 reads 15 and 00.00.
    fx.addSection(sectionRow("S1", 0, 500,
                             {{"EL_OUT_RTTR", "103.00"}, {"ACCQ2", "1.00"}, {"ACCQ10", "2.00"}, {"BW_RTTR", "2"}}));
    fx.addSection(sectionRow("S2", 500, 1000,
                             {{"EL_OUT_RTTR", "102.00"}, {"ACCQ2", "2.00"}, {"ACCQ10", "3.00"}, {"SSOPTIONVAL", "TRA"},
                              {"BW_RTTR", "4"}, {"SSL_RTTR", "1.5"}, {"SSR_RTTR", "3"}, {"HEIGHT_RTTR", "2.5"},
                              {"FREEBOARD_RTTR", "0.75"}}));
    fx.addSection(sectionRow("S3", 1000, 1500,
                             {{"EL_OUT_RTTR", "101.25"}, {"ACCQ2", "3.00"}, {"ACCQ10", "4.00"}}));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. A test fills a ditch, then passes a list of scripts, one for each time the window is
// shown. A Save that succeeds, an answered deletion, or leaving ADD or EDIT in a ditch with
// sections brings the window up again, so a further script must be waiting. Leaving from VIEW ends
// the series.
class TestSectionEditing : public test::WindowTest {
    Q_OBJECT
private slots:
    void addStartsANewSectionAfterTheLast();
    void numberBoxChecks_data();
    void numberBoxChecks();
    void copyPreviousSection_data();
    void copyPreviousSection();
    void editLoadsTheSectionAbove_data();
    void editLoadsTheSectionAbove();
    void commandsWithoutSections();
    void saveWithoutANumber();
    void saveRefusesInput_data();
    void saveRefusesInput();
    void saveStoresANewSection_data();
    void saveStoresANewSection();
    void saveRemindsOfLaterSections_data();
    void saveRemindsOfLaterSections();
    void saveRefusedByTheDatabaseKeepsTheEntries_data();
    void saveRefusedByTheDatabaseKeepsTheEntries();
    void theDatabaseKeepsSectionNumbersUnique();
    void saveStopsWhenItsFocusMoveRefused_data();
    void saveStopsWhenItsFocusMoveRefused();
    void deleteTheLastSection_data();
    void deleteTheLastSection();
    void deleteRefusedByTheDatabase();
};

void TestSectionEditing::addStartsANewSectionAfterTheLast()
{
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    threeSections(fx);
    app.windows.SectionGridRow = 1; // the first row shown: Add still follows the last
    // The first script leaves from ADD, which reloads the window because the ditch has sections.
    // The second script leaves that reloaded window.
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           // Starts from the second page, so that finding page 0 afterwards shows
                           // that Add itself brought the first page forward.
                           s->SSTab1->setCurrentIndex(1);
                           s->mnuAdd_Click();
                           QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
                           QCOMPARE(s->lblStatus->text(), QString());
                           QCOMPARE(s->SSTab1->currentIndex(), 0);
                           QVERIFY(s->mnuCopy->isEnabled());
                           QVERIFY(!s->mnuAdd->isEnabled());
                           QVERIFY(!s->flexgrid2->isEnabled());
                           // The new row exists only as a pending addition of the record set. It
                           // reaches the table on Save, which is why the row count at the end is
                           // still 3.
                           QCOMPARE(s->adoSectionRS->editMode(), db::EditMode::Add);
                           // The previous section is S3, the last one, although grid row 1 was
                           // current. A mix-up would show here as S1 and in the next check as
                           // 1.00.
                           QCOMPARE(s->PrevSectionNumber, QStringLiteral("S3"));
                           QCOMPARE(app.chain.PrevAccQ2, QStringLiteral("3.00"));
                           QCOMPARE(s->section_number->text(), QString());
                           QVERIFY(s->section_number->isEnabled());
                           QVERIFY(s->Tc->isEnabled());
                           QCOMPARE(QApplication::focusWidget(), s->section_number);
                           QCOMPARE(s->Ditch_Number->text(), QStringLiteral("D1"));
                           // The new section has to begin where S3 ends: 1500 is station 15 with
                           // remainder 00.00. Both FROM boxes are closed, so the join can't be
                           // broken while adding.
                           QCOMPARE(s->from_sectionL->text(), QStringLiteral("15"));
                           QVERIFY(!s->from_sectionL->isEnabled());
                           QVERIFY(!s->from_sectionR->isEnabled());
                           QVERIFY(s->Toolbar1->isPressed(1));
                           // A later section's number does not become the first.
                           test::enter(s->section_number, "S4");
                           QCOMPARE(app.chain.FirstSectionNumber, QStringLiteral("S1"));
                           // The answer is queued before the command, because the exit question is
                           // asked and answered inside the call to mnuExit_Click.
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    // The exit question is the only message of the whole run, so neither Add nor the number S4
    // drew one.
    QCOMPARE(env->dialogs().texts(), QStringList{"Exit without Saving?"});
    QCOMPARE(sectionRows(), 3);
}

void TestSectionEditing::numberBoxChecks_data()
{
    QTest::addColumn<bool>("withSections");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("failingLookUp");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("after");    // the box's text after leaving it
    QTest::addColumn<bool>("refused");     // the focus went back to the box
    QTest::addColumn<QString>("first");    // FirstSectionNumber afterwards
    QTest::newRow("blank") << true << "" << false << QStringList{kBoxBlank} << "" << true << "S1";
    QTest::newRow("a number of the ditch")
        << true << "S2" << false
        << QStringList{"S2 already exists in the database! Please enter a valid unique Section Number"} << ""
        << true << "S1";
    // Number X7 is stored under ditch D2, while the window edits D1. Numbers have to be unique
    // within a ditch, not in the table.
    QTest::newRow("a number only another ditch uses") << true << "X7" << false << QStringList{} << "X7" << false
                                                      << "S1";
    // With an empty ditch the window opens already adding, and the number becomes
    // FirstSectionNumber as soon as the box is left, before any Save.
    QTest::newRow("the first section takes its number at once")
        << false << "F1" << false << QStringList{} << "F1" << false << "F1";
    // When the look-up can't be made, the number is treated as taken: same message, emptied box,
    // focus back. An unchecked number is not let through.
    QTest::newRow("a failed look-up counts as existing")
        << true << "N9" << true
        << QStringList{"N9 already exists in the database! Please enter a valid unique Section Number"} << ""
        << true << "S1";
}

void TestSectionEditing::numberBoxChecks()
{
    QFETCH(bool, withSections);
    QFETCH(QString, typed);
    QFETCH(bool, failingLookUp);
    QFETCH(QStringList, messages);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    QFETCH(QString, first);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    if (withSections)
        threeSections(fx);
    // Puts X7 into the table for another ditch. It is there for every data row, but only the row
    // that types X7 depends on it.
    app.project.ProjectConn->execute("INSERT INTO DITCH_SECTION (DITCH_NUMBER, SECTION_NUMBER) VALUES ('D2', 'X7')");
    QList<test::Script> showings{[&](QDialog* w) {
        auto* s = sections(w);
        // Without sections the window is in ADD from the start, so the command is needed only when
        // the ditch has some.
        if (withSections)
            s->mnuAdd_Click();
        // Typing leaves the focus in the box. The check runs on the lost focus, which the Tab
        // further down causes on purpose.
        test::type(s->section_number, typed);
        // The project connection is swapped for the storm database only while the Tab is handled.
        // It must be put back before anything else, since the window and the later steps read the
        // project through the same shared member.
        const db::ConnectionPtr project = app.project.ProjectConn;
        if (failingLookUp)
            app.project.ProjectConn = app.storm.StormConn; // a database without DITCH_SECTION
        // Cleared first, so that its value after the Tab comes from this one check and not from an
        // earlier refusal.
        s->inputRefused = false;
        test::tab();
        app.project.ProjectConn = project;
        QCOMPARE(env->dialogs().texts(), messages);
        for (const auto& m : env->dialogs().messages) {
            QCOMPARE(m.icon, ui::Icon::Exclamation);
            QCOMPARE(m.title, QStringLiteral("Brookmeld"));
        }
        QCOMPARE(s->section_number->text(), after);
        // A refusal shows in two ways that must agree: the focus is back in the number box and
        // inputRefused is set. An accepted number leaves both false.
        QCOMPARE(QApplication::focusWidget() == s->section_number, refused);
        QCOMPARE(s->inputRefused, refused);
        QCOMPARE(s->SSTab1->currentIndex(), 0);
        QCOMPARE(app.chain.FirstSectionNumber, first);
        // A refused number leaves the box empty. A valid one is entered, and the earlier messages
        // are cleared, so that the exit question is the only message left for the last check of
        // the test.
        test::enter(s->section_number, "Z9");
        env->dialogs().clear();
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    }};
    // Leaving brings the window up again only when the ditch has sections. For an empty ditch a
    // second script would have no showing to run in.
    if (withSections)
        showings << [&](QDialog* w) { sections(w)->mnuExit_Click(); };
    fx.designSections(showings);
    QCOMPARE(env->dialogs().texts(), QStringList{"Exit without Saving?"});
}

void TestSectionEditing::copyPreviousSection_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("previousShape");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("shape"); // SSoptionval, BW, ssL, ssR, height, freeboard afterwards
    const QString question = QStringLiteral("Copy Previous Section (# S2 ) Data?");
    // The shape boxes as Add leaves them in an English-unit ditch. An irregular previous section
    // and the answer No must both end with these values, so neither touches a box.
    const QStringList defaults{"TRI", "", "2.00", "2.00", "", "0.5"};
    QTest::newRow("irregular previous section")
        << "ENGLISH" << "IRR" << "" << QStringList{"Copy feature is not available for Irregular Section Shape!"}
        << defaults;
    QTest::newRow("answered No") << "ENGLISH" << "TRA" << "No" << QStringList{question} << defaults;
    // The stored texts come back formatted with two decimals: 4 becomes 4.00, 1.5 becomes 1.50.
    // The left and right slopes differ (1.5 and 3), so exchanged sides would be noticed.
    QTest::newRow("answered Yes") << "ENGLISH" << "TRA" << "Yes" << QStringList{question}
                                  << QStringList{"TRA", "4.00", "1.50", "3.00", "2.50", "0.75"};
    // The same stored numbers take three decimals in metric units, so 1.5 reads 1.500. The REC
    // shape also shows that the shape is taken from the previous section and not fixed.
    QTest::newRow("answered Yes, metric") << "METRIC" << "REC" << "Yes" << QStringList{question}
                                          << QStringList{"REC", "4.000", "1.500", "3.000", "2.500", "0.750"};
}

void TestSectionEditing::copyPreviousSection()
{
    QFETCH(QString, units);
    QFETCH(QString, previousShape);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, shape);
    test::DitchFixture fx(*env, units);
    fx.addSection(sectionRow("S1", 0, 500));
    // S2 is the section right before the new one, and its data is what Copy offers. S1 carries
    // none of these values, so copying from the wrong section would fail the comparison.
    fx.addSection(sectionRow("S2", 500, 1000,
                             {{"SSOPTIONVAL", previousShape}, {"BW_RTTR", "4"}, {"SSL_RTTR", "1.5"},
                              {"SSR_RTTR", "3"}, {"HEIGHT_RTTR", "2.5"}, {"FREEBOARD_RTTR", "0.75"},
                              {"EL_OUT_RTTR", "97.5"}}));
    if (units == "METRIC")
        shape[5] = answer == "Yes" ? shape[5] : QStringLiteral("0.150");
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           s->mnuAdd_Click();
                           // An empty answer marks the row in which no question is asked. There
                           // Copy must stop at its one message, and no answer is queued.
                           if (!answer.isEmpty())
                               env->dialogs().answer(answer == "Yes" ? ui::Answer::Yes : ui::Answer::No);
                           s->mnuCopy->trigger();
                           QCOMPARE(env->dialogs().texts(), messages);
                           QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
                           if (!answer.isEmpty())
                               QCOMPARE(env->dialogs().last().buttons, ui::Buttons::YesNo);
                           // The six boxes are compared as one list, in the order of the data
                           // column. A difference in any of them fails the row.
                           QCOMPARE((QStringList{s->SSoptionval->text(), s->BW_RTTR->text(), s->ssL_RTTR->text(),
                                                 s->ssR_RTTR->text(), s->Height_RTTR->text(),
                                                 s->Freeboard_RTTR->text()}),
                                    shape);
                           if (shape[0] == "TRA")
                               QVERIFY(s->OptionTR->isChecked());
                           // Nothing else is copied.
                           QCOMPARE(s->from_sectionL->text(), QStringLiteral("10"));
                           // The upstream elevation is S2's downstream elevation of 97.5. The rows
                           // in which nothing is copied expect it too, so it comes from Add and
                           // not from Copy.
                           QCOMPARE(s->El_In_RTTR->text(), QStringLiteral("97.5"));
                           QCOMPARE(s->El_Out_RTTR->text(), QStringLiteral("0.0"));
                           QCOMPARE(s->to_sectionL->text(), QString());
                           env->dialogs().clear();
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
}

void TestSectionEditing::editLoadsTheSectionAbove_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("firstOption");
    QTest::addColumn<QString>("intensity"); // of the edited section
    QTest::addColumn<QString>("previous");
    QTest::addColumn<bool>("intensityFrame"); // frames checked in a rational-method ditch
    QTest::addColumn<bool>("tcFrame");
    // The two frame columns have no effect in rows whose first option is INP, because the frames
    // are compared only for CRM.
    QTest::newRow("first section: nothing above") << 1 << "INP" << "INP" << "" << true << true;
    QTest::newRow("middle section, typed discharges") << 2 << "INP" << "INP" << "R1" << true << true;
    // Computed intensities (CIN) close the intensity frame. The Tc frame stays open because this
    // is the first section of the ditch.
    QTest::newRow("first section, computed intensities: Tc open") << 1 << "CRM" << "CIN" << "" << false << true;
    // Same intensity option one section further down: now Tc is closed as well, since it is open
    // only for the first section.
    QTest::newRow("later section, computed intensities: Tc closed") << 2 << "CRM" << "CIN" << "R1" << false << false;
    // Typed intensities open their frame again in a later section, while Tc stays closed. The two
    // frames therefore follow separate conditions: the intensity option and the place in the
    // ditch.
    QTest::newRow("later section, typed intensities") << 3 << "CRM" << "INP" << "R2" << true << false;
}

void TestSectionEditing::editLoadsTheSectionAbove()
{
    QFETCH(int, row);
    QFETCH(QString, firstOption);
    QFETCH(QString, intensity);
    QFETCH(QString, previous);
    QFETCH(bool, intensityFrame);
    QFETCH(bool, tcFrame);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    // The later sections were stored with the other option: the first binds.
    const QString other = firstOption == "INP" ? "CRM" : "INP";
    // Each value carries its section's index, so a wrong source is visible at once: R2 has ACCQ2
    // 2.00 and ACC_AREA 2.5. Editing row 3 of a CRM ditch must give 2.00 and 2.5 as the previous
    // values.
    for (int i = 1; i <= 3; ++i)
        fx.addSection(sectionRow(QStringLiteral("R%1").arg(i), (i - 1) * 100, i * 100,
                                 {{"DISCHARGEVAL", i == 1 ? firstOption : other},
                                  {"INTENSITYVAL", i == row ? intensity : QStringLiteral("INP")},
                                  {"ACCQ2", QStringLiteral("%1.00").arg(i)},
                                  {"ACC_AREA", QStringLiteral("%1.5").arg(i)}}));
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           test::clickRow(s->flexgrid2, row);
                           // Both frames are opened by hand first. A closed frame afterwards is
                           // then the work of Edit and not a leftover of loading the row.
                           s->frmfreq->setEnabled(true);
                           s->frmTc->setEnabled(true);
                           s->mnuEdit->trigger();
                           QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
                           QVERIFY(s->Toolbar1->isPressed(5));
                           // The number can't be changed while editing, but the FROM station can,
                           // which is the reverse of Add.
                           QVERIFY(!s->section_number->isEnabled());
                           QVERIFY(s->from_sectionL->isEnabled());
                           QVERIFY(s->from_sectionR->isEnabled());
                           QVERIFY(s->mnuSave->isEnabled());
                           QCOMPARE(s->PrevSectionNumber, previous);
                           // For row 1 there is no section above: the previous number is empty and
                           // the accumulated values are "0", not blank.
                           const int above = row - 1;
                           QCOMPARE(app.chain.PrevAccQ2, above ? QStringLiteral("%1.00").arg(above) : "0");
                           // Area values come only in a rational-method ditch.
                           QCOMPARE(app.chain.PrevAccArea,
                                    above && firstOption == "CRM" ? QStringLiteral("%1.5").arg(above) : "0");
                           // The window shows the first section's option even though rows 2 and 3
                           // were stored with the other one. With INP first, R2 is stored as CRM
                           // and still shows INP.
                           QCOMPARE(s->dischargeval->text(), firstOption == "INP" ? "INP" : "CRM");
                           QVERIFY((firstOption == "INP" ? s->option_input_discharge : s->option_dischargeRM)
                                       ->isChecked());
                           if (firstOption == "CRM") {
                               // isEnabledTo looks at the frame's own state up to Flow_Data_Frame.
                               // Plain isEnabled would also report false whenever something
                               // further out is disabled, and would not tell the two cases apart.
                               QCOMPARE(s->frmfreq->isEnabledTo(s->Flow_Data_Frame), intensityFrame);
                               QCOMPARE(s->frmTc->isEnabledTo(s->Flow_Data_Frame), tcFrame);
                           }
                           // Editing recomputes nothing and stores nothing.
                           QCOMPARE(s->AccQ2->text(), QStringLiteral("%1.00").arg(row));
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    // The option of the first section was only shown, not written: after leaving without saving,
    // the row still has the option it was created with.
    QCOMPARE(fx.stored(QStringLiteral("R%1").arg(row), "DISCHARGEVAL"), row == 1 ? firstOption : other);
}

void TestSectionEditing::commandsWithoutSections()
{
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    // With no sections the window opens in ADD, where Edit has nothing to load. It is shown once,
    // so a single script is enough.
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // A number is typed so that the box's check for a blank number has nothing to report
        // during the commands that follow.
        test::type(s->section_number, "1");
        s->mnuEdit_Click();
        QCOMPARE(env->dialogs().texts(), QStringList{"No records to Edit!"});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
        // Copy of the first section (its number typed, the box not left yet:
        // the tool bar takes no focus) and Delete outside VIEW do nothing.
        s->Toolbar1->click(3);
        s->mnuDelete_Click();
        // Still one message, the one from Edit. The Copy button and Delete returned without a word
        // and without asking anything.
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        // Delete's guard for an empty list (VIEW without rows is not reached
        // by the load).
        s->showScreenMode(ScreenMode::View);
        s->mnuDelete_Click();
        QCOMPARE(env->dialogs().last().text, QStringLiteral("No records to Delete!"));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
        // The window was put into VIEW above, where leaving asks no question, so no answer is
        // queued.
        s->mnuExit_Click();
    });
    QCOMPARE(sectionRows(), 0);
}

void TestSectionEditing::saveWithoutANumber()
{
    // The focus is still in the empty box: its own message comes first, then
    // Save's request without an icon.
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // Save moves the focus before it checks anything. The number box loses the focus in that
        // step and reports first, then Save goes on to its own check of the number.
        s->mnuSave_Click();
        QCOMPARE(env->dialogs().texts(), (QStringList{kBoxBlank, kSaveBlank}));
        QCOMPARE(env->dialogs().messages[0].icon, ui::Icon::Exclamation);
        QCOMPARE(env->dialogs().messages[1].icon, ui::Icon::None);
        QCOMPARE(env->dialogs().messages[1].buttons, ui::Buttons::Ok);
        QCOMPARE(env->dialogs().messages[1].title, QStringLiteral("Brookmeld"));
        QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
        // Gives the box a number before leaving, so that its blank check is not raised again next
        // to the exit question.
        test::enter(s->section_number, "1");
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    });
    QCOMPARE(sectionRows(), 0);
}

void TestSectionEditing::saveRefusesInput_data()
{
    QTest::addColumn<QStringList>("stored"); // fields of the edited section
    QTest::addColumn<QStringList>("entries"); // box=text put in before Save
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("page");
    const QString irregular = "Some data values for Irregaular shapes are blank!.  Please review and input valid data "
                              "before saving";
    const QString discharges = "2-Year discharge cannot be larger than 10-Year discharge! Please revise discharge "
                               "values.";
    // A single blank among the three irregular values is enough to refuse. This row and the next
    // leave a different one empty, so no check can rest on just one of the fields.
    QTest::newRow("irregular, empty freeboard")
        << QStringList{"SSOPTIONVAL=IRR", "SLOPE_IRR=0.002", "HEIGHT_IRR=2", "FREEBOARD_IRR="} << QStringList{}
        << QStringList{irregular} << int(ui::Icon::Exclamation) << 0;
    QTest::newRow("irregular, empty slope")
        << QStringList{"SSOPTIONVAL=IRR", "SLOPE_IRR=", "HEIGHT_IRR=2", "FREEBOARD_IRR=0.5"} << QStringList{}
        << QStringList{irregular} << int(ui::Icon::Exclamation) << 0;
    QTest::newRow("regular: the irregular boxes do not count")
        << QStringList{"SSOPTIONVAL=TRA", "SLOPE_IRR=", "HEIGHT_IRR=", "FREEBOARD_IRR="} << QStringList{}
        << QStringList{"Record Saved"} << int(ui::Icon::Information) << 0;
    // Computed discharges are compared as they stand; typed ones once Save
    // has made each end the previous end plus the own share.
    QTest::newRow("computed 2-year above 10-year")
        << QStringList{"DISCHARGEVAL=CRM", "ACCQ2=5.00", "ACCQ10=4.99", "ACCQ50=6.00", "ACCQ100=7.00"}
        << QStringList{} << QStringList{discharges} << int(ui::Icon::Exclamation) << 1;
    QTest::newRow("computed 2-year equal to 10-year saves")
        << QStringList{"DISCHARGEVAL=CRM", "ACCQ2=5.00", "ACCQ10=5.00", "ACCQ50=6.00", "ACCQ100=7.00"}
        << QStringList{} << QStringList{"Record Saved"} << int(ui::Icon::Information) << 0;
    // There is no section above, so the previous ends are 0. Save makes the 2-year end 0 + 5 = 5
    // and the 10-year end 0 + 0 = 0, and 5 is above 0. The check must come after this sum to see
    // it.
    QTest::newRow("typed: an own 10-year of 0 leaves the 10-year end below the 2-year")
        << QStringList{"SECQ2=5", "SECQ10=0"} << QStringList{} << QStringList{discharges}
        << int(ui::Icon::Exclamation) << 1;
    // Only the hundreds box is emptied here. The remainder box keeps its text, and Save still asks
    // for the station.
    QTest::newRow("no FROM station") << QStringList{} << QStringList{"from_sectionL="}
                                     << QStringList{"Enter Begin Section Station"} << int(ui::Icon::None) << 0;
    QTest::newRow("no TO station") << QStringList{} << QStringList{"to_sectionL="}
                                   << QStringList{"Enter End Section Station"} << int(ui::Icon::None) << 0;
}

void TestSectionEditing::saveRefusesInput()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, messages);
    QFETCH(int, icon);
    QFETCH(int, page);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    // The stored pairs override fields of a plain section from 0 to 500. It is the only section,
    // so a successful Save gives no reminder and the expected message stands alone.
    fx.addSection(sectionRow("1", 0, 500, pairs(stored)));
    const bool saves = messages == QStringList{"Record Saved"};
    QList<test::Script> showings{[&](QDialog* w) {
        auto* s = sections(w);
        s->mnuEdit_Click();
        test::fill(s, entries);
        // Save's focus move goes from the TO remainder into the length box,
        // whose check of the TO station runs first.
        test::focus(s->to_sectionR);
        s->mnuSave_Click();
        QCOMPARE(env->dialogs().texts(), messages);
        QCOMPARE(int(env->dialogs().last().icon), icon);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        // A successful Save closes this showing, so the checks for a window still open and editing
        // don't apply, and nothing is left to leave.
        if (saves)
            return;
        QVERIFY(s->isVisible());
        QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
        QCOMPARE(s->SSTab1->currentIndex(), page);
        env->dialogs().clear();
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    }};
    // The second showing comes in both cases: after a Save as a reload, after a refusal because
    // the editing was left with a section in the ditch.
    showings << [&](QDialog* w) { sections(w)->mnuExit_Click(); };
    fx.designSections(showings);
    // A refused Save must not have written the emptied stations, and a successful one had no
    // station changed. Either way the row keeps 0 and 5, the hundreds of 0 and 500.
    QCOMPARE(fx.stored("1", "FROM_SECTIONL"), QStringLiteral("0"));
    QCOMPARE(fx.stored("1", "TO_SECTIONL"), QStringLiteral("5"));
}

void TestSectionEditing::saveStoresANewSection_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("first");
    QTest::addColumn<QString>("remainder"); // typed into the TO remainder box
    QTest::addColumn<QStringList>("expected"); // FROM_SECTIONL, FROM_SECTIONR, FROM_SECTION, TO_SECTION
    QTest::addColumn<int>("row");
    // The ditch starts at 12+50.00, so FROM is 12 x 100 + 50.00 = 1250.00. TO is 20 x 100 + 75.5 =
    // 2075.50. With sections present, FROM is the end of the last one instead, 1500.00.
    QTest::newRow("first section from the ditch's FROM station")
        << "ENGLISH" << true << "75.5" << QStringList{"12", "50.00", "1250.00", "2075.50"} << 1;
    QTest::newRow("a later section after the last")
        << "ENGLISH" << false << "75.5" << QStringList{"15", "00.00", "1500.00", "2075.50"} << 4;
    // The typed 7.25 is cut to 7.2 by the box's limit of three characters. TO is therefore 20 x
    // 100 + 7.2 = 2007.200. The remainder text of FROM stays 00.00; the three decimals show in the
    // combined stations.
    QTest::newRow("metric: three characters of remainder, stations in 0.000")
        << "METRIC" << false << "7.25" << QStringList{"15", "00.00", "1500.000", "2007.200"} << 4;
}

void TestSectionEditing::saveStoresANewSection()
{
    QFETCH(QString, units);
    QFETCH(bool, first);
    QFETCH(QString, remainder);
    QFETCH(QStringList, expected);
    QFETCH(int, row);
    test::DitchFixture fx(*env, units, {"12", "50.00", "30", "00.00"});
    if (!first)
        threeSections(fx);
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           if (!first)
                               s->mnuAdd_Click();
                           test::enter(s->section_number, "N1");
                           test::enter(s->to_sectionL, "20");
                           // The remainder is typed but its box is not left. Save has to move the
                           // focus itself, so that this last entry is taken into the stored
                           // station.
                           test::type(s->to_sectionR, remainder);
                           s->mnuSave_Click();
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
                           // After a Save the window returns in VIEW on the row just stored: row 4
                           // behind three sections, row 1 in an empty ditch. The cast is needed
                           // because QCOMPARE wants both sides of one type.
                           QCOMPARE(app.windows.SectionGridRow, qint16(row));
                           QCOMPARE(s->flexgrid2->row(), row);
                           QCOMPARE(s->section_number->text(), QStringLiteral("N1"));
                           s->mnuExit_Click();
                       }});
    // A new section is the last of its ditch, so no reminder about later sections follows.
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE((QStringList{fx.stored("N1", "FROM_SECTIONL"), fx.stored("N1", "FROM_SECTIONR"),
                          fx.stored("N1", "FROM_SECTION"), fx.stored("N1", "TO_SECTION")}),
             expected);
    QCOMPARE(fx.stored("N1", "DITCH_NUMBER"), QStringLiteral("D1"));
    // Shape and discharge option were never touched in the window. The row must still store the
    // defaults shown for a new section, TRI and INP.
    QCOMPARE(fx.stored("N1", "SSOPTIONVAL"), QStringLiteral("TRI"));
    QCOMPARE(fx.stored("N1", "DISCHARGEVAL"), QStringLiteral("INP"));
}

void TestSectionEditing::saveRemindsOfLaterSections_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("messages");
    // The reminder depends on whether rows follow the saved one, not on how many there are: row 2
    // of 3 gets it, row 3 of 3 and a single section don't.
    QTest::newRow("the only section") << 1 << 1 << QStringList{"Record Saved"};
    QTest::newRow("the first of three") << 3 << 1 << QStringList{"Record Saved", kReminder};
    QTest::newRow("a middle section") << 3 << 2 << QStringList{"Record Saved", kReminder};
    QTest::newRow("the last section") << 3 << 3 << QStringList{"Record Saved"};
}

void TestSectionEditing::saveRemindsOfLaterSections()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, messages);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    for (int i = 1; i <= count; ++i)
        fx.addSection(sectionRow(QString::number(i), (i - 1) * 100, i * 100,
                                 {{"ACCQ2", "1.5"}, {"ACCQ10", "2.5"}, {"EL_IN_RTTR", "90.00"}}));
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           test::clickRow(s->flexgrid2, row);
                           s->mnuEdit_Click();
                           // The upstream elevation is 90.00, so 88.5 lies below it and is a
                           // usable slope. The box still has the focus when Save starts.
                           test::type(s->El_Out_RTTR, "88.5");
                           s->mnuSave_Click();
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           QCOMPARE(s->flexgrid2->row(), row);
                           s->mnuExit_Click();
                       }});
    QCOMPARE(env->dialogs().texts(), messages);
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    // Left by Save's focus move below the U/S elevation: formatted with the slope.
    QCOMPARE(fx.stored(QString::number(row), "EL_OUT_RTTR"), QStringLiteral("88.50"));
    // The sections after it are not recomputed: their stored texts stay.
    for (int i = row + 1; i <= count; ++i)
        QCOMPARE(fx.stored(QString::number(i), "ACCQ2"), QStringLiteral("1.5"));
}

void TestSectionEditing::saveRefusedByTheDatabaseKeepsTheEntries_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("a new section") << "ADD";
    QTest::newRow("an edited section") << "EDIT";
}

void TestSectionEditing::saveRefusedByTheDatabaseKeepsTheEntries()
{
    QFETCH(QString, mode);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    threeSections(fx);
    const QString refusal = "the disk is full";
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           // Row 2 is made current first. Adding doesn't move the stored grid row,
                           // so it must still be 2 after the refusal in both modes; a completed
                           // addition would have gone to row 4.
                           test::clickRow(s->flexgrid2, 2);
                           if (mode == "ADD") {
                               s->mnuAdd_Click();
                               test::enter(s->section_number, "S4");
                           } else {
                               s->mnuEdit_Click();
                           }
                           test::enter(s->to_sectionL, "40");
                           // The trigger makes SQLite abort the statement with the given text, as
                           // a real failure would. ADD writes by INSERT and EDIT by UPDATE, so
                           // each mode needs the trigger on its own statement.
                           app.project.ProjectConn->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON DITCH_SECTION "
                                                                   "BEGIN SELECT RAISE(ABORT, '%2'); END")
                                                        .arg(mode == "ADD" ? "INSERT" : "UPDATE", refusal));
                           s->mnuSave_Click();
                           // The database's own text is shown unchanged and alone. "Record Saved"
                           // must not appear for a row that was not written.
                           QCOMPARE(env->dialogs().texts(), QStringList{refusal});
                           QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                           QVERIFY(env->dialogs().last().systemModal);
                           QVERIFY(s->isVisible());
                           // The mode, the open Save command and the entries have to survive
                           // together. The second Save in this script enters nothing again and
                           // depends on all of them.
                           QCOMPARE(s->screenmode->text(), mode);
                           QVERIFY(s->mnuSave->isEnabled());
                           QCOMPARE(s->section_number->text(), mode == "ADD" ? "S4" : "S2");
                           QCOMPARE(s->to_sectionL->text(), QStringLiteral("40"));
                           QCOMPARE(app.windows.SectionGridRow, qint16(2));
                           // Once the database takes it, the same entries are stored.
                           app.project.ProjectConn->execute("DROP TRIGGER refuse");
                           // Cleared so that the comparison after the run sees the second Save's
                           // messages alone.
                           env->dialogs().clear();
                           s->mnuSave_Click();
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
                           s->mnuExit_Click();
                       }});
    // The second Save's messages: a middle section edited has later ones.
    const QStringList second =
        mode == "ADD" ? QStringList{"Record Saved"} : QStringList{"Record Saved", kReminder};
    QCOMPARE(env->dialogs().texts(), second);
    // The typed station 40 is stored as 40 x 100 = 4000.00, the entry made before the refusal.
    QCOMPARE(fx.stored(mode == "ADD" ? "S4" : "S2", "TO_SECTION"), QStringLiteral("4000.00"));
    QCOMPARE(sectionRows(), mode == "ADD" ? 4 : 3);
}

void TestSectionEditing::theDatabaseKeepsSectionNumbersUnique()
{
    // A number taken after the box checked it (by another program on the same
    // file): the unique key refuses the row and the entries stay for a retry.
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    threeSections(fx);
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           s->mnuAdd_Click();
                           // S4 is still free at this moment, so the box accepts it. The order
                           // matters: the competing row is inserted only after this check has
                           // passed.
                           test::enter(s->section_number, "S4");
                           test::enter(s->to_sectionL, "20");
                           fx.addSection(sectionRow("S4", 3000, 3100));
                           s->mnuSave_Click();
                           QCOMPARE(env->dialogs().messages.size(), size_t(1));
                           // Only the word UNIQUE is looked for, since the rest of the sentence is
                           // SQLite's and not the program's.
                           QVERIFY(env->dialogs().last().text.contains("UNIQUE"));
                           QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                           QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
                           QCOMPARE(s->section_number->text(), QStringLiteral("S4"));
                           // The FROM station tells the two rows apart. 3000.00 belongs to the
                           // competing row, so the refused Save did not overwrite it; the window's
                           // own row, stored later, starts at 1500.00.
                           QCOMPARE(fx.stored("S4", "FROM_SECTION"), QStringLiteral("3000.00"));
                           app.project.ProjectConn->execute("DELETE FROM DITCH_SECTION WHERE SECTION_NUMBER = 'S4'");
                           env->dialogs().clear();
                           s->mnuSave_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    QCOMPARE(fx.stored("S4", "FROM_SECTION"), QStringLiteral("1500.00"));
}

void TestSectionEditing::saveStopsWhenItsFocusMoveRefused_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("stored");
    // The refused number is emptied from its box, so Save then finds it blank and adds its own
    // message. That gives two messages for one Save.
    QTest::newRow("an existing number still in its box")
        << "number"
        << QStringList{"S1 already exists in the database! Please enter a valid unique Section Number", kSaveBlank}
        << false;
    // The stations and geometry checks are another page's; a check of that
    // kind stands in for them here: message, focus back, inputRefused.
    QTest::newRow("a check of the box being left refuses")
        << "check" << QStringList{"End Station is outside the Ditch Range."} << false;
    // Save must clear inputRefused before its focus move and judge only what that move causes. An
    // old refusal, long since corrected, would otherwise block each later Save.
    QTest::newRow("a refusal before Save does not stop it") << "earlier" << QStringList{"Record Saved"} << true;
}

void TestSectionEditing::saveStopsWhenItsFocusMoveRefused()
{
    QFETCH(QString, refusal);
    QFETCH(QStringList, messages);
    QFETCH(bool, stored);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    threeSections(fx);
    QList<test::Script> showings{[&](QDialog* w) {
        auto* s = sections(w);
        s->mnuAdd_Click();
        if (refusal == "number") {
            test::type(s->section_number, "S1");
        } else {
            test::enter(s->section_number, "S4");
            if (refusal == "check") {
                // Replaces the box's own lost-focus handler by one that always refuses. Save has
                // to notice the flag after its focus move and stop without a message of its own.
                fields::on(s->to_sectionL).lostFocus = [s] {
                    ui::msgBox("End Station is outside the Ditch Range.");
                    s->inputRefused = true;
                    fields::setFocusTo(s->to_sectionL);
                };
            } else {
                // Sets the flag by hand as if some earlier check had refused. Nothing is wrong
                // with the entries, so the Save has to go through.
                s->inputRefused = true;
            }
            // The text is typed without leaving the box, so it is Save's focus move that fires the
            // handler.
            test::type(s->to_sectionL, "20");
        }
        s->mnuSave_Click();
        QCOMPARE(env->dialogs().texts(), messages);
        if (stored)
            return;
        QVERIFY(s->isVisible());
        QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
        // The pending addition must still be open after the stop. Had Save begun to store or
        // cancel, the record set would no longer be in Add mode.
        QCOMPARE(s->adoSectionRS->editMode(), db::EditMode::Add);
        QCOMPARE(sectionRows(), 3);
        // The refusing handler is removed before the focus moves again, or entering the number and
        // leaving the window would bring its message back.
        fields::on(s->to_sectionL).lostFocus = nullptr;
        test::enter(s->section_number, "S9");
        env->dialogs().clear();
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    }};
    showings << [&](QDialog* w) { sections(w)->mnuExit_Click(); };
    fx.designSections(showings);
    if (!stored)
        QCOMPARE(env->dialogs().texts(), QStringList{"Exit without Saving?"});
    QCOMPARE(sectionRows(), stored ? 4 : 3);
}

void TestSectionEditing::deleteTheLastSection_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("reloadedRow"); // 0: no reload; -1: reloaded adding the first section
    const QString deleted = "Current record Deleted! Please Refresh the screen to verify the results";
    // Refused at once, without a question, so no answer is queued and the window stays open.
    // Deleting only from the end keeps the stations of the remaining sections joined.
    QTest::newRow("not the last section") << 3 << 2 << "" << QStringList{"Please delete the last Section first!"}
                                          << 0;
    // After S3 is gone the reload stands on row 2, the new last section. With the answer No in the
    // next row it stands on row 3, which still exists.
    QTest::newRow("the last section, Yes")
        << 3 << 3 << "Yes" << QStringList{"Delete Current Section Number - S3 ?", deleted} << 2;
    QTest::newRow("the last section, No: still reloads")
        << 3 << 3 << "No" << QStringList{"Delete Current Section Number - S3 ?"} << 3;
    // Deleting the only section leaves an empty ditch. A third message says so, and the window
    // returns in ADD instead of VIEW.
    QTest::newRow("the only section")
        << 1 << 1 << "Yes"
        << QStringList{"Delete Current Section Number - S1 ?", deleted,
                       "No Sections for this Ditch!  Please Add Sections"}
        << -1;
}

void TestSectionEditing::deleteTheLastSection()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, reloadedRow);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    for (int i = 1; i <= count; ++i)
        fx.addSection(sectionRow(QStringLiteral("S%1").arg(i), (i - 1) * 100, i * 100));
    const QString number = QStringLiteral("S%1").arg(row);
    // Gives the section a lining row and a plot row under its number, so that the end of the test
    // can see whether Delete touches them.
    fx.addLining(number, {{"VELOCITY", "3.00"}});
    app.project.ProjectConn->execute("INSERT INTO SECTION_PLOT (DITCH_NUMBER, SECTION_NUMBER) VALUES (?, ?)", {"D1", number});
    QList<test::Script> showings{[&](QDialog* w) {
        auto* s = sections(w);
        test::clickRow(s->flexgrid2, row);
        if (!answer.isEmpty())
            env->dialogs().answer(answer == "Yes" ? ui::Answer::Yes : ui::Answer::No);
        s->mnuDelete->trigger();
        QCOMPARE(env->dialogs().texts(), messages);
        // The icons go by the place of the message: the question or the refusal first, then the
        // notice of deletion, then the notice of an empty ditch. Only the third has the
        // information icon.
        const ui::Icon icons[] = {ui::Icon::Exclamation, ui::Icon::Exclamation, ui::Icon::Information};
        for (size_t i = 0; i < env->dialogs().messages.size(); ++i)
            QCOMPARE(env->dialogs().messages[i].icon, icons[i]);
        if (!answer.isEmpty())
            QCOMPARE(env->dialogs().messages[0].buttons, ui::Buttons::YesNo);
        // Without a reload this is the only showing, so the script has to leave the window itself.
        // In the other rows Delete has already ended it.
        if (reloadedRow == 0) {
            QVERIFY(s->isVisible());
            s->mnuExit_Click();
        }
    }};
    // A second script is queued only when a reload is expected, and it differs by what is left: a
    // row to view, or an empty ditch in ADD.
    if (reloadedRow > 0) {
        showings << [&](QDialog* w) {
            auto* s = sections(w);
            QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
            QCOMPARE(s->flexgrid2->row(), reloadedRow);
            s->mnuExit_Click();
        };
    } else if (reloadedRow < 0) {
        showings << [&](QDialog* w) {
            auto* s = sections(w);
            QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
            // Row 0 means that no section is current, which fits a ditch without any.
            QCOMPARE(app.windows.SectionGridRow, qint16(0));
            env->dialogs().answer(ui::Answer::Yes);
            test::type(s->section_number, "S9");
            s->mnuExit_Click();
        };
    }
    fx.designSections(showings);
    const bool gone = answer == "Yes";
    QCOMPARE(sectionRows(), gone ? count - 1 : count);
    // The fixture gives "<no row>" when the section isn't found. With No, and for a section that
    // isn't the last, the number itself must still be read back.
    QCOMPARE(fx.stored(number, "SECTION_NUMBER"), gone ? QStringLiteral("<no row>") : number);
    // Only the DITCH_SECTION row goes.
    QVERIFY(db::exists(app.project.ProjectConn, "SELECT 1 FROM SECTION_LINING WHERE SECTION_NUMBER = ?", {number}));
    QVERIFY(db::exists(app.project.ProjectConn, "SELECT 1 FROM SECTION_PLOT WHERE SECTION_NUMBER = ?", {number}));
}

void TestSectionEditing::deleteRefusedByTheDatabase()
{
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    fx.addSection(sectionRow("S1", 0, 100));
    fx.addSection(sectionRow("S2", 100, 200));
    // Makes SQLite abort each DELETE on the table with this text. The inserts above and the
    // reading of the sections are not affected.
    app.project.ProjectConn->execute(
        "CREATE TRIGGER refuse BEFORE DELETE ON DITCH_SECTION BEGIN SELECT RAISE(ABORT, 'the file is read-only'); "
        "END");
    fx.designSections({[&](QDialog* w) {
                           test::clickRow(sections(w)->flexgrid2, 2);
                           env->dialogs().answer(ui::Answer::Yes);
                           sections(w)->mnuDelete_Click();
                       },
                       [&](QDialog* w) {
                           // The window is reloaded although nothing was deleted, and it comes
                           // back on the same section: row 2, S2.
                           auto* s = sections(w);
                           QCOMPARE(s->flexgrid2->row(), 2);
                           QCOMPARE(s->section_number->text(), QStringLiteral("S2"));
                           s->mnuExit_Click();
                       }});
    // The question is followed by the database's text alone. The notice that the record was
    // deleted must not appear after a refusal.
    QCOMPARE(env->dialogs().texts(), (QStringList{"Delete Current Section Number - S2 ?", "the file is read-only"}));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QVERIFY(env->dialogs().last().systemModal);
    QCOMPARE(sectionRows(), 2);
}

// Supplies main with a QApplication, which widgets need, and runs the slots. The .moc file is
// included below because the Q_OBJECT class is declared in a .cpp file and not in a header;
// without it the class would not link.
QTEST_MAIN(TestSectionEditing)
#include "test_section_editing.moc"
