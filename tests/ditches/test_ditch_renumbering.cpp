// Renumbering a ditch: the register's question, the renumber dialog with its
// refusals, and the rewriting of the number in DITCH, DITCH_SECTION and
// SECTION_LINING (SECTION_PLOT keeps the old number).

#include "support/ditch_fixture.h"

#include "ditches/frmditchmodify.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace test;

namespace {

// Whole message texts, compared letter for letter. This one has two uses: the dialog gives it for
// a number that is taken and also when a look-up fails, so it alone does not prove that a row was
// found.
const QString kInUse = QStringLiteral("New Ditch already exist in the database. Choose another Ditch Number");
const QString kDone = QStringLiteral("Update completed! Please Refresh the screen to verify your changes");
// The limit is inclusive: the 11 letters ABCDEFGHIJK get this message, the 10 letters ABCDEFGHIJ
// are accepted.
const QString kTooLong = QStringLiteral("A Ditch Number has at most 10 characters. Choose another Ditch Number");

// Gives one entry per row, not per ditch, so repeated numbers count the sections: after A becomes
// C, DITCH_SECTION gives B, C, C. The table name goes into the SQL as plain text and the table
// must have both ordering columns.
QStringList numbersIn(const QString& table)
{
    return column(QString("SELECT DITCH_NUMBER FROM %1 ORDER BY DITCH_NUMBER, SECTION_NUMBER").arg(table));
}

// A (two sections, one lining design, one analysis) and B (one section).
void twoDitches()
{
    // The tests count on this order in the register: row 1 is A, row 2 is B.
    insertDitches({"A", "B"});
    insertSection("DITCH_SECTION", "A", "1");
    insertSection("DITCH_SECTION", "A", "2");
    insertSection("SECTION_LINING", "A", "1");
    // The one row that must still carry A after a renumbering; without it the rule that
    // SECTION_PLOT is left alone would go untested.
    insertSection("SECTION_PLOT", "A", "1");
    insertSection("DITCH_SECTION", "B", "1");
}

// The cast is unchecked, so hand it only the window given to a "frmditchmodify" script.
frmditchmodify* dialog(QDialog* w)
{
    return static_cast<frmditchmodify*>(w);
}

// Modify Ditch Number on the register's remembered row, the question answered
// Yes, the dialog run by its script; the register then reloads once.
void renumber(frmsoftwaremain& main, int row, const test::Script& inDialog, const test::Script& afterReload)
{
    // Set before the register opens, because the register comes up on this row. After
    // twoDitches(), 1 picks A and 2 picks B.
    app.windows.DitchGridRow = row;
    // The scripts are queued in the order the windows appear. The register comes up twice, before
    // and after the dialog, hence two entries of the same name. The caller must already have
    // queued the Yes, since the question is asked while this trigger is being handled.
    test::expectModal("frmflex", [](QDialog* w) { reg(w)->mnumodify->trigger(); });
    test::expectModal("frmditchmodify", inDialog);
    test::expectModal("frmflex", afterReload);
    // Runs the whole sequence and comes back when the reloaded register is closed, so everything
    // has to be queued above this line and the callers can check the tables right after it.
    main.mnuDitch_Click();
}

// Closes a register that has nothing left to check. The window is modal: a script that left it
// open would keep mnuDitch_Click() from returning.
void exitRegister(QDialog* w)
{
    reg(w)->mnuflexexit_Click();
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data, so the two must be renamed together. A test queues its answers and window scripts
// first, then opens the register through main, and compares messages and table contents once the
// windows are gone.
class TestDitchRenumbering : public test::RegisterTest {
    Q_OBJECT
private slots:
    void renumberRewritesThreeTables();
    void dialogFaceAndFocus();
    void refusedNumbers_data();
    void refusedNumbers();
    void leavingWithoutANumber_data();
    void leavingWithoutANumber();
    void questionAnsweredNo();
    void noDitchesToModify();
    void failedLookUpRefusesTheNumber_data();
    void failedLookUpRefusesTheNumber();
    void renumberIsAllOrNothing();
    void numbersWithApostrophes();
    void keyboardMoveThenRenumberActsOnShownDitch();
};

void TestDitchRenumbering::renumberRewritesThreeTables()
{
    twoDitches();
    // Queued ahead, because the question comes up inside the register's script, where nothing else
    // could answer it.
    env->dialogs().answer(ui::Answer::Yes);
    renumber(
        *main, 1,
        [&](QDialog* w) {
            auto* d = dialog(w);
            test::type(d->newditchnumber, "C");
            // A real mouse click, so the button's connection to its handler is tested too; several
            // other tests call cmdmodaccept_Click() directly.
            QTest::mouseClick(d->cmdmodaccept, Qt::LeftButton);
        },
        [&](QDialog* w) {
            auto* f = reg(w);
            // The same row position, which now holds B.
            QCOMPARE(app.windows.DitchGridRow, 1);
            QCOMPARE(f->flexgrid1->row(), 1);
            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
            // C sorts after B, so the renumbered ditch has moved to row 2. Its road and its two
            // sections show that the old record was changed rather than a new one added.
            f->flexgrid1->setRow(2);
            f->flexgrid1_Click();
            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("C"));
            QCOMPARE(f->Roadway->text(), QStringLiteral("Road A"));
            QCOMPARE(f->DBSections->text(), QStringLiteral("2"));
            QCOMPARE(f->SPlotRS->recordCount(), 0); // the analysis stays under A
            f->mnuflexexit_Click();
        });
    const auto& m = env->dialogs().messages;
    // The question and the success message, nothing else; an error from any of the updates would
    // make a third.
    QCOMPARE(m.size(), size_t(2));
    QCOMPARE(m[0].text, QStringLiteral("Modify Current Ditch Number - A ?"));
    QCOMPARE(m[0].buttons, ui::Buttons::YesNo);
    QCOMPARE(m[0].icon, ui::Icon::Exclamation);
    QCOMPARE(m[0].title, QStringLiteral("Brookmeld"));
    QCOMPARE(m[1].text, kDone);
    QCOMPARE(m[1].icon, ui::Icon::Information);
    QCOMPARE(m[1].title, QStringLiteral("Brookmeld"));
    // The old number stays in CurrentDitchNumber after the change, and the accepted one is kept
    // beside it in NewDitchNumber.
    QCOMPARE(app.windows.CurrentDitchNumber, QStringLiteral("A"));
    QCOMPARE(app.windows.NewDitchNumber, QStringLiteral("C"));
    QCOMPARE(ditchNumbers(), (QStringList{"B", "C"}));
    // Both sections of A went over to C, while B's single section is untouched.
    QCOMPARE(numbersIn("DITCH_SECTION"), (QStringList{"B", "C", "C"}));
    QCOMPARE(numbersIn("SECTION_LINING"), QStringList{"C"});
    QCOMPARE(numbersIn("SECTION_PLOT"), QStringList{"A"});
}

void TestDitchRenumbering::dialogFaceAndFocus()
{
    twoDitches();
    env->dialogs().answer(ui::Answer::Yes);
    // Row 2 rather than 1, so that a dialog which took the first ditch regardless of the row would
    // show A and fail.
    renumber(
        *main, 2,
        [&](QDialog* w) {
            auto* d = dialog(w);
            QCOMPARE(d->windowTitle(), QStringLiteral("Modify Ditch Number"));
            QCOMPARE(d->thisditchnumber->text(), QStringLiteral("B"));
            // The present number is for reading only; the new one goes into its own box.
            QVERIFY(!d->thisditchnumber->isEnabled());
            // The cursor has to be in the new number's box before the script does anything, so
            // that a user can type at once and reach Accept with one Tab.
            QCOMPARE(QApplication::focusWidget(), d->newditchnumber);
            QCOMPARE(d->cmdmodaccept->text(), QStringLiteral("Accept"));
            QCOMPARE(d->cmdmodcancel->text(), QStringLiteral("Cancel"));
            QCOMPARE(d->newditchnumber->nextInFocusChain(), d->cmdmodaccept);
            QCOMPARE(app.windows.NewDitchNumber, QString()); // emptied before the dialog
            d->cmdmodcancel_Click();
        },
        exitRegister);
    // The current number is set by asking for the change, not by completing it: it is B even
    // though the dialog was cancelled.
    QCOMPARE(app.windows.CurrentDitchNumber, QStringLiteral("B"));
}

void TestDitchRenumbering::refusedNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The ditch being renumbered is not left out of the look-up, so typing the number it already
    // has counts as taken.
    QTest::newRow("its own number") << "A" << kInUse;
    QTest::newRow("another ditch's number") << "B" << kInUse;
    // B is in the table and "b" is refused, so the look-up must ignore letter case.
    QTest::newRow("another ditch's number in other letter case") << "b" << kInUse;
    // The DITCH table has no OLD, only DITCH_SECTION does. Were the number accepted, the
    // renumbered ditch would take on these leftover sections, as the tables are tied together by
    // the number alone.
    QTest::newRow("a deleted ditch whose sections stay behind") << "OLD" << kInUse;
    // The same for a number found only in SECTION_LINING, which a look-up limited to ditches and
    // sections would miss.
    QTest::newRow("a deleted ditch whose lining designs stay behind") << "LINED" << kInUse;
    QTest::newRow("longer than the register's 10 characters") << "ABCDEFGHIJK" << kTooLong;
}

void TestDitchRenumbering::refusedNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    twoDitches();
    insertSection("DITCH_SECTION", "OLD", "1");   // its DITCH row was deleted
    insertSection("SECTION_LINING", "LINED", "1"); // likewise, with its section
    env->dialogs().answer(ui::Answer::Yes);
    renumber(
        *main, 1,
        [&](QDialog* w) {
            auto* d = dialog(w);
            test::type(d->newditchnumber, typed);
            QCOMPARE(d->newditchnumber->text(), typed); // the box itself takes any length
            d->cmdmodaccept_Click();
            QCOMPARE(env->dialogs().last().text, message);
            QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
            QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
            // A refusal keeps the dialog open and empties the box, which is why this one script
            // can go on to a second try.
            QVERIFY(d->isVisible());
            QCOMPARE(d->newditchnumber->text(), QString());
            // A free number of 10 characters then goes through.
            test::type(d->newditchnumber, "ABCDEFGHIJ");
            d->cmdmodaccept_Click();
        },
        exitRegister);
    // The messages are the question, the refusal and this one, so the earlier refusal did not
    // spoil the second try.
    QCOMPARE(env->dialogs().texts().last(), kDone);
    QCOMPARE(ditchNumbers(), (QStringList{"ABCDEFGHIJ", "B"}));
    // A's two sections carry the new number and the leftover OLD row is still there, unchanged.
    QCOMPARE(numbersIn("DITCH_SECTION"), (QStringList{"ABCDEFGHIJ", "ABCDEFGHIJ", "B", "OLD"}));
}

void TestDitchRenumbering::leavingWithoutANumber_data()
{
    // A key word for the test body: "empty" and "cancel" are tested for by name, and whatever else
    // is given falls through to the close box.
    QTest::addColumn<QString>("how");
    QTest::newRow("Accept with an empty box") << "empty";
    QTest::newRow("Cancel after typing") << "cancel";
    QTest::newRow("close box after typing") << "close";
}

void TestDitchRenumbering::leavingWithoutANumber()
{
    QFETCH(QString, how);
    twoDitches();
    env->dialogs().answer(ui::Answer::Yes);
    renumber(
        *main, 2,
        [&](QDialog* w) {
            auto* d = dialog(w);
            if (how == "empty") {
                QTest::mouseClick(d->cmdmodaccept, Qt::LeftButton);
            } else {
                test::type(d->newditchnumber, "Z");
                if (how == "cancel")
                    QTest::mouseClick(d->cmdmodcancel, Qt::LeftButton);
                else
                    d->close();
            }
            // Accept on an empty box closes the dialog like Cancel does; only a refused number
            // keeps it open.
            QVERIFY(!d->isVisible());
        },
        [&](QDialog* w) {
            auto* f = reg(w);
            // The reload comes back to the row it was on, even though nothing was renumbered.
            QCOMPARE(f->flexgrid1->row(), 2);
            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
            f->mnuflexexit_Click();
        });
    // The Z typed before Cancel or the close box must not get through; an empty NewDitchNumber
    // stands for no change.
    QCOMPARE(app.windows.NewDitchNumber, QString());
    // The question is the only message: leaving without a number is neither an error nor a
    // success.
    QCOMPARE(env->dialogs().texts(), QStringList{"Modify Current Ditch Number - B ?"});
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
    QCOMPARE(numbersIn("DITCH_SECTION"), (QStringList{"A", "A", "B"}));
}

void TestDitchRenumbering::questionAnsweredNo()
{
    twoDitches();
    env->dialogs().answer(ui::Answer::No);
    // Two scripts for two showings: the register is loaded again after a No as well. No row is
    // chosen here, so the question is about the first ditch, A.
    runRegister(*main, {[&](QDialog* w) { reg(w)->mnumodify_Click(); }, exitRegister});
    // No dialog (it would be an unexpected window), no change, one reload.
    QCOMPARE(env->dialogs().texts(), QStringList{"Modify Current Ditch Number - A ?"});
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
}

void TestDitchRenumbering::noDitchesToModify()
{
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        // No ditch has been inserted, so there is no current number to ask about and the question
        // is replaced by a plain notice.
        f->ModifyDitchNumber();
        QCOMPARE(env->dialogs().texts(), QStringList{"No Ditches to Modify!"});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        // In this case the register stays open and is not reloaded, so the same script closes it.
        QVERIFY(f->isVisible());
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    QVERIFY(ditchNumbers().isEmpty());
}

void TestDitchRenumbering::failedLookUpRefusesTheNumber_data()
{
    QTest::addColumn<bool>("sectionsOnly");
    QTest::addColumn<QString>("error");
    // With the connection closed, the very first look-up already fails.
    QTest::newRow("the ditch look-up fails") << false << "The database connection is not open.";
    // The ditch look-up still works and finds nothing; the failure comes one step later, so a
    // check that trusted the first result alone would let the number through.
    QTest::newRow("only the section look-up fails") << true << "no such table";
}

void TestDitchRenumbering::failedLookUpRefusesTheNumber()
{
    QFETCH(bool, sectionsOnly);
    QFETCH(QString, error);
    twoDitches();
    env->dialogs().answer(ui::Answer::Yes);
    renumber(
        *main, 1,
        [&](QDialog* w) {
            auto* d = dialog(w);
            // No table holds FREE, so a refusal can only come from the failed look-up.
            test::type(d->newditchnumber, "FREE");
            if (sectionsOnly) {
                // The table is away just for the one click. It must be back before the dialog
                // closes, as the register then reloads from it.
                app.project.ProjectConn->execute("ALTER TABLE DITCH_SECTION RENAME TO DITCH_SECTION_AWAY");
                d->cmdmodaccept_Click();
                app.project.ProjectConn->execute("ALTER TABLE DITCH_SECTION_AWAY RENAME TO DITCH_SECTION");
            } else {
                app.project.ProjectConn->close();
                d->cmdmodaccept_Click();
                // Opened again before the dialog is left, for the reload and for the table check
                // at the end of the test.
                app.project.ProjectConn->open(app.project.ProjectDbPath);
            }
            QVERIFY(d->isVisible());
            QCOMPARE(env->dialogs().last().text, kInUse);
            const QStringList texts = env->dialogs().texts();
            // The question, the database's own error, then the refusal: a look-up that cannot be
            // made counts as a number in use.
            QCOMPARE(texts.size(), 3);
            QVERIFY2(texts[1].contains(error), qPrintable(texts[1]));
            QCOMPARE(env->dialogs().messages[1].icon, ui::Icon::Exclamation);
            d->cmdmodcancel_Click();
        },
        exitRegister);
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
}

void TestDitchRenumbering::renumberIsAllOrNothing()
{
    twoDitches();
    // The last of the three updates fails.
    app.project.ProjectConn->execute("CREATE TRIGGER refuse_lining BEFORE UPDATE ON SECTION_LINING BEGIN "
                             "SELECT RAISE(ABORT, 'The lining rows are locked'); END");
    env->dialogs().answer(ui::Answer::Yes);
    // Row 1 matters: the trigger fires for each updated row and only A has a lining row, so
    // renumbering B would succeed.
    renumber(
        *main, 1,
        [&](QDialog* w) {
            auto* d = dialog(w);
            test::type(d->newditchnumber, "C");
            d->cmdmodaccept_Click();
        },
        [&](QDialog* w) {
            auto* f = reg(w);
            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("A"));
            f->mnuflexexit_Click();
        });
    const QStringList texts = env->dialogs().texts();
    // The question and the error; the success message must not follow a failed update.
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[1].contains("The lining rows are locked"));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QVERIFY(!texts.contains(kDone));
    // DITCH and DITCH_SECTION were updated before the lining rows failed, so finding A in both
    // shows that the earlier updates were rolled back.
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
    QCOMPARE(numbersIn("DITCH_SECTION"), (QStringList{"A", "A", "B"}));
    QCOMPARE(numbersIn("SECTION_LINING"), QStringList{"A"});
}

void TestDitchRenumbering::numbersWithApostrophes()
{
    // An apostrophe ends a text literal in SQL, so a number pasted into a statement as it stands
    // would break it.
    insertDitches({"O'Neil"});
    insertSection("DITCH_SECTION", "O'Neil", "1");
    insertSection("SECTION_LINING", "O'Neil", "1");
    env->dialogs().answer(ui::Answer::Yes);
    renumber(
        *main, 1,
        [&](QDialog* w) {
            auto* d = dialog(w);
            QCOMPARE(d->thisditchnumber->text(), QStringLiteral("O'Neil"));
            // Its own number has to be found. As a failed look-up gives the same message, the
            // proof is completed by the next number, which must pass the same look-ups.
            test::type(d->newditchnumber, "O'Neil");
            d->cmdmodaccept_Click();
            QCOMPARE(env->dialogs().last().text, kInUse);
            // The updates now carry an apostrophe on both sides, in the number to find and in the
            // number to write.
            test::type(d->newditchnumber, "D'Arcy");
            d->cmdmodaccept_Click();
        },
        exitRegister);
    QCOMPARE(env->dialogs().texts().first(), QStringLiteral("Modify Current Ditch Number - O'Neil ?"));
    QCOMPARE(env->dialogs().texts().last(), kDone);
    QCOMPARE(ditchNumbers(), QStringList{"D'Arcy"});
    QCOMPARE(numbersIn("DITCH_SECTION"), QStringList{"D'Arcy"});
    QCOMPARE(numbersIn("SECTION_LINING"), QStringList{"D'Arcy"});
}

void TestDitchRenumbering::keyboardMoveThenRenumberActsOnShownDitch()
{
    twoDitches();
    env->dialogs().answer(ui::Answer::Yes);
    // Written out instead of calling renumber(), because the row has to change by keyboard inside
    // the register before the command is given.
    test::expectModal("frmflex", [](QDialog* w) {
        auto* f = reg(w);
        f->flexgrid1->setFocus(Qt::MouseFocusReason);
        // Moves from A to B with no mouse click, so the shown fields must follow the key as well.
        QTest::keyClick(f->flexgrid1, Qt::Key_Down);
        QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
        f->mnumodify_Click();
    });
    test::expectModal("frmditchmodify", [](QDialog* w) {
        // The dialog must get the ditch on show, not the one the register opened with.
        QCOMPARE(dialog(w)->thisditchnumber->text(), QStringLiteral("B"));
        test::type(dialog(w)->newditchnumber, "C");
        dialog(w)->cmdmodaccept_Click();
    });
    test::expectModal("frmflex", exitRegister);
    main->mnuDitch_Click();
    QCOMPARE(env->dialogs().texts().first(), QStringLiteral("Modify Current Ditch Number - B ?"));
    // B became C and A, the row at opening, is untouched.
    QCOMPARE(ditchNumbers(), (QStringList{"A", "C"}));
}

// The class with Q_OBJECT is declared in this .cpp, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestDitchRenumbering)
#include "test_ditch_renumbering.moc"
