// Renumbering a section: the confirmation, the dialog and its refusals, the
// rows rewritten (DITCH_SECTION and SECTION_LINING of the ditch, in one
// transaction) and the analysis row left under the old number.

#include "shared/app_state.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "sections/frmsectionmodify.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using test::sectionRow;
using test::sections;

namespace {

// These texts are compared character by character with what the form shows. kConfirm has the
// number 2 built in, so the tests that expect it select section 2 before they start the command.
const QString kInUse = QStringLiteral("New Section already exist in the database. Choose another Section Number");
const QString kDone = QStringLiteral("Update completed! Please Refresh the screen to verify your changes");
const QString kConfirm = QStringLiteral("Modify current Section Number - 2 ?");

bool hasRow(const char* table, const QString& ditch, const QString& section)
{
    // A table name cannot be a bound parameter in SQL, so it is put into the text, while ditch and
    // section are bound. The query runs on whatever ProjectConn holds at the time of the call, so
    // a test that swaps the connection must restore it first.
    return db::exists(app.project.ProjectConn,
                      QStringLiteral("SELECT 1 FROM %1 WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?").arg(table),
                      {ditch, section});
}

frmsectionmodify* dialog(QDialog* w)
{
    // The cast checks nothing at run time. It holds because expectModal() is asked for
    // "frmsectionmodify" wherever this is used.
    return static_cast<frmsectionmodify*>(w);
}

} // namespace

// The tests share one pattern: queue the answer to the confirmation, register a handler for the
// modal dialog, start the command, then look at the reloaded window in a second callback and at
// the tables after both have closed. The queueing and registering must come first, because the
// command does not return until the dialog is closed.
class TestSectionRenumbering : public test::WindowTest {
    Q_OBJECT
private slots:
    void renumbersTheSectionAndItsLiningRow_data();
    void renumbersTheSectionAndItsLiningRow();
    void nothingToDo_data();
    void nothingToDo();
    void refusedNumbers_data();
    void refusedNumbers();
    void aDitchWithoutSections();
    void aFailedUpdateChangesNothing();
};

void TestSectionRenumbering::renumbersTheSectionAndItsLiningRow_data()
{
    // Says whether section 2 has a row in SECTION_LINING beforehand. Without one, the renumbering
    // must still succeed and must not create one.
    QTest::addColumn<bool>("lining");
    QTest::addColumn<QString>("newNumber");
    QTest::newRow("with a lining row") << true << "20";
    QTest::newRow("without a lining row") << false << "20";
    // D2 has a section 7 and D1 has none: a number is taken only if the same ditch uses it.
    QTest::newRow("a number only another ditch uses") << true << "7";
}

void TestSectionRenumbering::renumbersTheSectionAndItsLiningRow()
{
    QFETCH(bool, lining);
    QFETCH(QString, newNumber);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 500));
    // The discharge 2.75 marks this record, so that it can be recognised under its new number.
    fx.addSection(sectionRow("2", 500, 900, {{"ACCQ2", "2.75"}}));
    fx.addSection(sectionRow("3", 900, 1200));
    if (lining)
        fx.addLining("2", {{"VELOCITY", "3.10"}});
    app.project.ProjectConn->execute("INSERT INTO SECTION_PLOT (DITCH_NUMBER, SECTION_NUMBER) VALUES ('D1', '2')");
    // Another ditch with sections of the same numbers, and a lining row.
    for (const char* n : {"2", "7"}) {
        // D2 gets the old number 2 as well as 7, in both tables. An update that forgot the ditch
        // in its condition would change the row with number 2, and the checks at the end would
        // notice.
        app.project.ProjectConn->execute("INSERT INTO DITCH_SECTION (DITCH_NUMBER, SECTION_NUMBER) VALUES ('D2', ?)", {n});
        app.project.ProjectConn->execute("INSERT INTO SECTION_LINING (DITCH_NUMBER, SECTION_NUMBER) VALUES ('D2', ?)", {n});
    }
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           // The command works on the selected section, and the window opens on
                           // another one.
                           test::clickRow(s->flexgrid2, 2);
                           env->dialogs().answer(ui::Answer::Yes);
                           // Registered before the trigger, since the dialog runs inside it and
                           // nothing after the trigger executes until the handler has closed the
                           // dialog.
                           test::expectModal("frmsectionmodify", [&](QDialog* d) {
                               auto* m = dialog(d);
                               QCOMPARE(m->windowTitle(), QStringLiteral("Modify Section Number"));
                               QCOMPARE(m->Label1->text(), QStringLiteral("CURRENT SECTION NUMBER"));
                               QCOMPARE(m->Label2->text(), QStringLiteral("NEW SECTION NUMBER"));
                               QCOMPARE(m->thissectionnumber->text(), QStringLiteral("2"));
                               // The current number is for display only. The focus starts on
                               // Cancel, so a stray Enter or Space does not renumber anything.
                               QVERIFY(!m->thissectionnumber->isEnabled());
                               QCOMPARE(QApplication::focusWidget(), m->cmdmodcancel);
                               test::type(m->newsectionnumber, newNumber);
                               m->cmdmodaccept->click();
                           });
                           // Goes through the menu action, so its connection to the command is
                           // tested too. The other tests call the handler directly.
                           s->mnumodify->trigger();
                       },
                       [&](QDialog* w) {
                           // The reload keeps the row position; the list is in
                           // station order, so the renumbered section stays there.
                           auto* s = sections(w);
                           QCOMPARE(s->flexgrid2->row(), 2);
                           QCOMPARE(s->section_number->text(), newNumber);
                           // The number could be right on a wrong record; the discharge shows that
                           // the data of section 2 moved with it.
                           QCOMPARE(s->AccQ2->text(), QStringLiteral("2.75"));
                           s->mnuExit_Click();
                       }});
    // The complete list in order: one confirmation, one completion and no further question on the
    // way.
    QCOMPARE(env->dialogs().texts(), (QStringList{kConfirm, kDone}));
    QCOMPARE(env->dialogs().messages[0].icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().messages[0].buttons, ui::Buttons::YesNo);
    QCOMPARE(env->dialogs().messages[1].icon, ui::Icon::Information);
    // The two shared fields differ afterwards: the current number is still the old one, 2, and the
    // new number is what was typed.
    QCOMPARE(app.windows.CurrentSectionNumber, QStringLiteral("2"));
    QCOMPARE(app.windows.NewSectionNumber, newNumber);
    QVERIFY(hasRow("DITCH_SECTION", "D1", newNumber));
    QVERIFY(!hasRow("DITCH_SECTION", "D1", "2"));
    // Compared with the flag, so the row without lining also proves that no lining row appears
    // under the new number.
    QCOMPARE(hasRow("SECTION_LINING", "D1", newNumber), lining);
    QVERIFY(!hasRow("SECTION_LINING", "D1", "2"));
    // The analysis row keeps the old number; the other ditch is untouched.
    QVERIFY(hasRow("SECTION_PLOT", "D1", "2"));
    QVERIFY(!hasRow("SECTION_PLOT", "D1", newNumber));
    for (const char* n : {"2", "7"}) {
        QVERIFY(hasRow("DITCH_SECTION", "D2", n));
        QVERIFY(hasRow("SECTION_LINING", "D2", n));
    }
}

void TestSectionRenumbering::nothingToDo_data()
{
    // The path decides both the answer to the confirmation and how the dialog is left. The only
    // message in any of the rows is the confirmation, so accepting an empty number ends without a
    // complaint.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("confirmation answered No: no dialog") << "No" << QStringList{kConfirm};
    QTest::newRow("Cancel") << "Cancel" << QStringList{kConfirm};
    QTest::newRow("the close box") << "close box" << QStringList{kConfirm};
    QTest::newRow("Accept with an empty number") << "empty" << QStringList{kConfirm};
}

void TestSectionRenumbering::nothingToDo()
{
    QFETCH(QString, path);
    QFETCH(QStringList, messages);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 500));
    fx.addSection(sectionRow("2", 500, 900));
    fx.addLining("2", {});
    // A seed that tells two cases apart. Answering No leaves it as it is, while opening the dialog
    // empties it, even when 55 was typed and then cancelled.
    app.windows.NewSectionNumber = "stale";
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           test::clickRow(s->flexgrid2, 2);
                           env->dialogs().answer(path == "No" ? ui::Answer::No : ui::Answer::Yes);
                           // After No there is no dialog, so no handler is registered for one.
                           if (path != "No") {
                               test::expectModal("frmsectionmodify", [&](QDialog* d) {
                                   auto* m = dialog(d);
                                   // A real number is typed before Cancel and the close box. If
                                   // either of them wrote it, a section 55 would turn up in the
                                   // last check.
                                   test::type(m->newsectionnumber, path == "empty" ? "" : "55");
                                   if (path == "Cancel")
                                       m->cmdmodcancel->click();
                                   else if (path == "close box")
                                       m->close();
                                   else
                                       m->cmdmodaccept->click();
                               });
                           }
                           s->mnumodify_Click();
                       },
                       [&](QDialog* w) {
                           // Reloaded whatever the answer.
                           auto* s = sections(w);
                           QCOMPARE(s->section_number->text(), QStringLiteral("2"));
                           s->mnuExit_Click();
                       }});
    QCOMPARE(env->dialogs().texts(), messages);
    QCOMPARE(app.windows.NewSectionNumber, path == "No" ? QStringLiteral("stale") : QString());
    QVERIFY(hasRow("DITCH_SECTION", "D1", "2"));
    QVERIFY(hasRow("SECTION_LINING", "D1", "2"));
    QVERIFY(!hasRow("DITCH_SECTION", "D1", "55"));
}

void TestSectionRenumbering::refusedNumbers_data()
{
    // In the first three rows the number is really in use; in the last one the look-up itself
    // fails.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("failingLookUp");
    QTest::newRow("a number of another section of the ditch") << "1" << false;
    // The section's own number counts as in use as well, so accepting it is refused and not
    // treated as no change.
    QTest::newRow("the current number itself") << "2" << false;
    // Section 9 is in SECTION_LINING but not in DITCH_SECTION, so the look-up has to cover both
    // tables. Otherwise section 2 would bring its lining row to a number that already has one.
    QTest::newRow("a number with a lining row left by a deleted section") << "9" << false;
    // No table holds a 30, so the refusal can come only from the failed look-up.
    QTest::newRow("a failed look-up counts as existing") << "30" << true;
}

void TestSectionRenumbering::refusedNumbers()
{
    QFETCH(QString, typed);
    QFETCH(bool, failingLookUp);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 500));
    fx.addSection(sectionRow("2", 500, 900));
    // Different velocities, 2.00 and 5.00, let the final checks tell the two lining rows apart and
    // show that neither was changed or moved.
    fx.addLining("2", {{"VELOCITY", "2.00"}});
    fx.addLining("9", {{"VELOCITY", "5.00"}});
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           test::clickRow(s->flexgrid2, 2);
                           env->dialogs().answer(ui::Answer::Yes);
                           test::expectModal("frmsectionmodify", [&](QDialog* d) {
                               auto* m = dialog(d);
                               test::type(m->newsectionnumber, typed);
                               const db::ConnectionPtr project = app.project.ProjectConn;
                               if (failingLookUp)
                                   app.project.ProjectConn = app.storm.StormConn; // a database without these tables
                               m->cmdmodaccept->click();
                               // Restored straight after Accept, because the window reloads from
                               // the project database once the dialog is closed.
                               app.project.ProjectConn = project;
                               // A refusal keeps the dialog open and empties the box for another
                               // try, which is why the handler must still press Cancel to end it.
                               QVERIFY(m->isVisible());
                               QCOMPARE(m->newsectionnumber->text(), QString());
                               QCOMPARE(env->dialogs().last().text, kInUse);
                               QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                               QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                               m->cmdmodcancel->click();
                           });
                           s->mnumodify_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    QCOMPARE(env->dialogs().texts(), (QStringList{kConfirm, kInUse}));
    QVERIFY(hasRow("DITCH_SECTION", "D1", "2"));
    QVERIFY(hasRow("DITCH_SECTION", "D1", "1"));
    QCOMPARE(db::exists(app.project.ProjectConn, "SELECT 1 FROM SECTION_LINING WHERE SECTION_NUMBER = '2' AND VELOCITY = '2.00'"),
             true);
    QCOMPARE(db::exists(app.project.ProjectConn, "SELECT 1 FROM SECTION_LINING WHERE SECTION_NUMBER = '9' AND VELOCITY = '5.00'"),
             true);
}

void TestSectionRenumbering::aDitchWithoutSections()
{
    // The menu is off in ADD; the command itself still says so and reloads
    // (Refresh in ADD asks first).
    test::DitchFixture fx(*env);
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           // QAction::trigger() does nothing on a disabled action, so the handler
                           // is called directly below to reach the message.
                           QVERIFY(!s->mnumodify->isEnabled());
                           test::type(s->section_number, "1");
                           // Meant for the question that the reload asks, since a number has been
                           // typed in ADD.
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnumodify_Click();
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           // The ditch still has no section, so the reloaded window is in ADD
                           // again and needs its own typed number and its own Yes to close.
                           QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
                           env->dialogs().answer(ui::Answer::Yes);
                           test::type(s->section_number, "1");
                           s->mnuExit_Click();
                       }});
    // The first text is the command's own message, the second comes from its reload, and the third
    // from Exit in the second window.
    QCOMPARE(env->dialogs().texts(),
             (QStringList{"No sectiones to Modify!", "Exit without Saving?", "Exit without Saving?"}));
    QCOMPARE(env->dialogs().messages[0].icon, ui::Icon::Information);
}

void TestSectionRenumbering::aFailedUpdateChangesNothing()
{
    // The second update fails: the first is rolled back with it, so the
    // section and its lining row keep one number.
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 500));
    fx.addSection(sectionRow("2", 500, 900));
    // The lining row is what makes the update fail. An SQLite trigger fires per affected row, so
    // without a row for section 2 the update would touch nothing and succeed.
    fx.addLining("2", {{"VELOCITY", "2.00"}});
    // RAISE(ABORT) undoes the failing statement but leaves the transaction and its earlier changes
    // in place. The new number in DITCH_SECTION therefore disappears only if the program rolls
    // back, and the checks at the end depend on that.
    app.project.ProjectConn->execute("CREATE TRIGGER refuse BEFORE UPDATE ON SECTION_LINING "
                             "BEGIN SELECT RAISE(ABORT, 'the lining table is locked'); END");
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           test::clickRow(s->flexgrid2, 2);
                           env->dialogs().answer(ui::Answer::Yes);
                           test::expectModal("frmsectionmodify", [&](QDialog* d) {
                               test::type(dialog(d)->newsectionnumber, "20");
                               dialog(d)->cmdmodaccept->click();
                           });
                           s->mnumodify_Click();
                           // The wait cursor must be gone after the failure path too, or the
                           // window would look busy for good.
                           QVERIFY(s->cursor().shape() != Qt::WaitCursor);
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           QCOMPARE(s->section_number->text(), QStringLiteral("2"));
                           s->mnuExit_Click();
                       }});
    // The database's own error text reaches the user, and the completion message must be missing.
    QCOMPARE(env->dialogs().texts(), (QStringList{kConfirm, "the lining table is locked"}));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QVERIFY(env->dialogs().last().systemModal);
    // Both tables must still say 2. A 20 in DITCH_SECTION alone would separate the section from
    // its lining row.
    QVERIFY(hasRow("DITCH_SECTION", "D1", "2"));
    QVERIFY(!hasRow("DITCH_SECTION", "D1", "20"));
    QVERIFY(hasRow("SECTION_LINING", "D1", "2"));
}

QTEST_MAIN(TestSectionRenumbering)
#include "test_section_renumbering.moc"
