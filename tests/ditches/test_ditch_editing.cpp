// Adding, editing, saving and deleting ditches in the register, with the
// checks of the ditch number and the stations and the texts that are stored.

#include "support/ditch_fixture.h"

#include "core/runtime_error.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

using namespace test;

namespace {

// The messages are compared whole, so the two blanks after the full stop count.
const QString kBlank = QStringLiteral("Ditch number can't be blank.  Please enter a valid unique Ditch Number");

// n is the number as the user typed it, not as it is stored: with ditch "A" in the table, typing
// "a" gives "Ditch Number - a already exists...".
QString exists(const QString& n)
{
    return "Ditch Number - " + n + " already exists in the database! Please enter a valid unique Ditch Number";
}

const QString kDeleted = QStringLiteral("Current record Deleted! Please Refresh the screen to verify the results");
const QString kNoDitches = QStringLiteral("No Ditches in this Project Database!  Please Add Ditches");

// One DITCH row as text. The L and R members are the two halves of a station, and from and to are
// the joined texts: "12" and "05.00" make "12+05.00". stored() fills the members by position, so
// their order here must match its list.
struct Row {
    QString number, roadway, fromL, fromR, toL, toR, from, to, fromOffset, toOffset, comments, projectId;
};

// Reads a ditch straight from the table, independent of what the window shows. It gives a Row of
// null strings unless exactly one record has the number, so a test can compare a member with
// QString() to show that nothing was stored.
Row stored(const QString& number)
{
    db::RecordSet rs;
    // The number is bound as a parameter, so one with an apostrophe needs no quoting.
    rs.open(app.project.ProjectConn, "SELECT * FROM DITCH WHERE DITCH_NUMBER = ?", {number});
    if (rs.recordCount() != 1)
        return {};
    rs.moveFirst();
    auto f = [&](const char* name) { return rs.field(name); };
    // All members are QString, so two fields swapped in this list would still compile and only
    // show up as wrong values in the tests.
    return {f("DITCH_NUMBER"), f("ROADWAY"),     f("FROM_STATIONL"), f("FROM_STATIONR"),
            f("TO_STATIONL"),  f("TO_STATIONR"), f("FROM_STATION"),  f("TO_STATION"),
            f("FROM_OFFSET"),  f("TO_OFFSET"),   f("COMMENTS"),      f("PROJECT_ID")};
}

// Makes the database reject one kind of statement on DITCH. The event is INSERT, UPDATE or DELETE;
// the trigger fires before the row is touched, and RAISE(ABORT) undoes the statement and reports
// the given text as its error. The trigger's name is fixed, so a second call needs allow() first.
// It also hits the fixture's own statements, so rows have to be inserted before INSERT is refused.
void refuse(const QString& event)
{
    app.project.ProjectConn->execute(QStringLiteral("CREATE TRIGGER refuse_ditch BEFORE %1 ON DITCH BEGIN "
                                            "SELECT RAISE(ABORT, 'The database refuses the ditch'); END")
                                 .arg(event));
}

// Lifts the refusal, so that the same save can be tried again. The DROP has no IF EXISTS and fails
// when refuse() was not called before.
void allow()
{
    app.project.ProjectConn->execute(QStringLiteral("DROP TRIGGER refuse_ditch"));
}

} // namespace

// Drives the register window as a user would and then reads the DITCH table. runRegister takes one
// callback for each showing of the window: a successful save or an answered delete ends a showing,
// and the next callback sees the reloaded one. showRegister runs a single showing. In the
// callbacks test::type leaves the focus in the box, while test::enter also leaves the box and so
// runs its checks. Answers to questions are queued with answer() before the step that asks.
class TestDitchEditing : public test::RegisterTest {
    Q_OBJECT
private slots:
    void addSavesTheDitch();
    void addSelectsTheLastRow_data();
    void addSelectsTheLastRow();
    void stationTexts_data();
    void stationTexts();
    void emptyHundredsPrompt();
    void stationRemainder_data();
    void stationRemainder();
    void remainderRefusedBySavesFocusMoveStoresNothing_data();
    void remainderRefusedBySavesFocusMoveStoresNothing();
    void ownFocusMovesRaiseNoFieldEvents_data();
    void ownFocusMovesRaiseNoFieldEvents();
    void numberCheckOnRoadway_data();
    void numberCheckOnRoadway();
    void saveWithBlankNumber();
    void saveWithExistingNumberStillInItsBox();
    void saveChecksNumberLeftByClick();
    void failedLookUpCountsAsExisting();
    void uniqueIndexRefusesSecondRow();
    void refusedSaveKeepsEntries_data();
    void refusedSaveKeepsEntries();
    void editSavesAndKeepsRow();
    void noRecordsToEditOrDelete();
    void deleteDitch_data();
    void deleteDitch();
    void deleteAnsweredNo();
    void deleteOnlyInView();
    void failedDeleteIsReported();
    void numberWithApostrophe();
};

// --- add and save -------------------------------------------------------------------

void TestDitchEditing::addSavesTheDitch()
{
    // With A and B present, C is new and sorts last, so the reloaded grid has it in row 3 and
    // selects it there.
    insertDitches({"A", "B"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            QCOMPARE(f->lblStatus->text(), QString());
                            test::type(f->Ditch_Number, "C");
                            test::tab(); // a new number: no message
                            // Leaving the number box with an accepted number puts that number into
                            // the status label, which was empty when ADD began.
                            QCOMPARE(f->lblStatus->text(), QStringLiteral("C"));
                            QCOMPARE(QApplication::focusWidget(), f->Roadway);
                            test::enter(f->Roadway, "County Road 7");
                            test::enter(f->from_stationL, "12");
                            test::enter(f->from_stationR, "5");
                            test::enter(f->to_stationL, "15");
                            test::enter(f->to_stationR, "7.5");
                            test::enter(f->from_offset, "LT 10");
                            test::enter(f->to_offset, "LT 12");
                            // The focus stays in the comments box here, so Save has to take in
                            // text from a box the user has not left.
                            test::type(f->comments, "Grass lined");
                            // Button 5 of the tool bar is Save; other tests reach the same step
                            // through mnuflexsave_Click.
                            f->Toolbar1_ButtonClick(5);
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
                            QCOMPARE(f->flexgrid1->row(), 3);
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("C"));
                            // The remainder is reformatted with two digits before and after the
                            // point, so the typed "5" comes back from the table as "05.00".
                            QCOMPARE(f->from_stationR->text(), QStringLiteral("05.00"));
                            QCOMPARE(f->DBRecords->text(), QStringLiteral("3"));
                            // No button may stay pressed in the reloaded window. After a refused
                            // save it is different: there button 5 remains down.
                            for (int b : {1, 3, 5})
                                QVERIFY(!f->Toolbar1->isPressed(b));
                            f->mnuflexexit_Click();
                        }});
    // DitchGridRow outlives the window. It carries the selected row from one showing to the next,
    // which is why other tests set it before the register opens.
    QCOMPARE(app.windows.DitchGridRow, 3);
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    const Row r = stored("C");
    QCOMPARE(r.roadway, QStringLiteral("County Road 7"));
    QCOMPARE(r.fromL, QStringLiteral("12"));
    QCOMPARE(r.fromR, QStringLiteral("05.00"));
    QCOMPARE(r.toL, QStringLiteral("15"));
    QCOMPARE(r.toR, QStringLiteral("07.50"));
    QCOMPARE(r.from, QStringLiteral("12+05.00"));
    QCOMPARE(r.to, QStringLiteral("15+07.50"));
    QCOMPARE(r.fromOffset, QStringLiteral("LT 10"));
    QCOMPARE(r.toOffset, QStringLiteral("LT 12"));
    QCOMPARE(r.comments, QStringLiteral("Grass lined"));
    // The project was not typed anywhere; the save adds it to the row itself.
    QCOMPARE(r.projectId, QStringLiteral("P-1"));
}

// After an ADD the last grid row is selected, whether or not it is the new ditch. The grid sorts
// numbers as text.
void TestDitchEditing::addSelectsTheLastRow_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("a number that sorts last: the new ditch") << "C" << "C";
    QTest::newRow("a number that sorts first: the last row, another ditch") << "0" << "B";
    QTest::newRow("10 sorts before 2 as text") << "10" << "B";
}

void TestDitchEditing::addSelectsTheLastRow()
{
    QFETCH(QString, number);
    QFETCH(QString, lastRow);
    // One more ditch makes four rows in each case. Adding "10" gives the order 10, 2, A, B, so row
    // 4 shows B; adding "C" gives 2, A, B, C, and row 4 is the new ditch.
    insertDitches({"2", "A", "B"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            test::enter(f->Ditch_Number, number);
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(f->flexgrid1->row(), 4);
                            QCOMPARE(f->Ditch_Number->text(), lastRow);
                            f->mnuflexexit_Click();
                        }});
    QCOMPARE(app.windows.DitchGridRow, 4);
    // The selected row may be another ditch, so the new one is looked for in the table.
    QVERIFY(ditchNumbers().contains(number));
}

void TestDitchEditing::stationTexts_data()
{
    QTest::addColumn<QStringList>("typed"); // from L, from R, to L, to R; "-" leaves the box unvisited
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Remainders are rounded to two places before they are joined: "20" and "12.346" give
    // "20+12.35".
    QTest::newRow("hundreds and remainders") << QStringList{"12", "5", "20", "12.346"} << "12+05.00" << "20+12.35";
    // Visiting an empty remainder box is enough to fill it with "00.00", so "3" and "" are stored
    // as "3+00.00".
    QTest::newRow("an empty remainder left becomes 00.00") << QStringList{"3", "", "4", ""} << "3+00.00" << "4+00.00";
    // Boxes never visited raise no leave event and stay empty. The joined text then is the bare
    // plus sign.
    QTest::newRow("all four boxes empty: +") << QStringList{"-", "-", "-", "-"} << "+" << "+";
}

void TestDitchEditing::stationTexts()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, from);
    QFETCH(QString, to);
    insertDitches({"A"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            test::enter(f->Ditch_Number, "N1");
                            // The order matches the four entries of typed, so boxes[i] and
                            // typed[i] belong together.
                            const QList<TextBox*> boxes{f->from_stationL, f->from_stationR, f->to_stationL,
                                                        f->to_stationR};
                            for (int i = 0; i < 4; ++i)
                                if (typed[i] != "-")
                                    test::enter(boxes[i], typed[i]);
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    QCOMPARE(stored("N1").from, from);
    QCOMPARE(stored("N1").to, to);
    // The check asks whether the save message is among the texts and leaves room for prompts
    // raised on the way.
    QVERIFY(env->dialogs().texts().contains("Record Saved"));
}

// Leaving an empty hundreds box brings up a reminder but does not hold the user back: the focus
// moves on and the box stays empty.
void TestDitchEditing::emptyHundredsPrompt()
{
    insertDitches({"A"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            // This enter ends in Roadway, so the first Tab below leaves Roadway
                            // and the second one leaves the begin hundreds.
                            test::enter(f->Ditch_Number, "N1");
                            test::tab(); // leaves Roadway
                            test::tab(); // leaves from_stationL empty
                            QCOMPARE(QApplication::focusWidget(), f->from_stationR);
                            // Going back and leaving the box empty once more prompts again. The
                            // reminder is not limited to the first time, hence two "Enter Begin
                            // Station" in the expected list.
                            test::focus(f->from_stationL);
                            test::tab(); // again
                            test::focus(f->to_stationL);
                            test::tab();
                            QCOMPARE(f->from_stationL->text(), QString());
                            QCOMPARE(f->to_stationL->text(), QString());
                            const QStringList expected{"Enter Begin Station", "Enter Begin Station",
                                                       "Enter End Station"};
                            QCOMPARE(env->dialogs().texts(), expected);
                            for (const auto& m : env->dialogs().messages) {
                                QCOMPARE(m.icon, ui::Icon::None);
                                QCOMPARE(m.buttons, ui::Buttons::Ok);
                                QCOMPARE(m.title, QStringLiteral("Brookmeld"));
                            }
                            // Leaving the window while it is in ADD asks a question, and Yes must
                            // be queued before the exit is called. The register then shows once
                            // more, which the second callback closes.
                            env->dialogs().answer(ui::Answer::Yes);
                            f->mnuflexexit_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
}

void TestDitchEditing::stationRemainder_data()
{
    QTest::addColumn<bool>("endStation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    // An empty remainder counts as zero and is not an error, unlike a text that cannot be read as
    // a number.
    QTest::newRow("empty becomes 00.00 without a message") << false << "" << "00.00" << false;
    QTest::newRow("5 gives 05.00") << false << "5" << "05.00" << false;
    QTest::newRow("7.5 gives 07.50") << false << "7.5" << "07.50" << false;
    QTest::newRow("12.346 rounds to 12.35") << false << "12.346" << "12.35" << false;
    // 99.994 and 99.995 lie on the two sides of the limit. The first rounds to 99.99 and is kept.
    // The second is below 100 as typed but would show as 100.00, so it is refused: the limit holds
    // for the rounded value.
    QTest::newRow("99.994 rounds to 99.99") << false << "99.994" << "99.99" << false;
    QTest::newRow("100 refused") << false << "100" << "00.00" << true;
    QTest::newRow("123 refused") << false << "123" << "00.00" << true;
    // A point can be typed into the box but is no number by itself, so it gets the same refusal as
    // a value that is too large.
    QTest::newRow("a lone point refused") << false << "." << "00.00" << true;
    QTest::newRow("99.995 would show 100.00: refused") << false << "99.995" << "00.00" << true;
    QTest::newRow("99.999 would show 100.00: refused") << false << "99.999" << "00.00" << true;
    QTest::newRow("end station: 12.346") << true << "12.346" << "12.35" << false;
    QTest::newRow("end station: 99.995 refused") << true << "99.995" << "00.00" << true;
    QTest::newRow("end station: empty") << true << "" << "00.00" << false;
}

void TestDitchEditing::stationRemainder()
{
    QFETCH(bool, endStation);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    insertDitches({"A"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            // EDIT starts on ditch A, whose stations from the fixture begin with
                            // the hundreds "1" and "2". The joined texts at the end rely on those
                            // two values.
                            f->mnuflexvedit_Click();
                            TextBox* box = endStation ? f->to_stationR : f->from_stationR;
                            // The check runs when the box is left, so test::enter is needed here;
                            // after test::type the box would still hold the raw text.
                            test::enter(box, typed);
                            QCOMPARE(box->text(), shown);
                            if (refused) {
                                // A refusal gives one message, and the box already shows "00.00"
                                // by then. An accepted text must pass without any message, which
                                // the other branch checks.
                                QCOMPARE(env->dialogs().texts(),
                                         QStringList{"Please enter value less than 100.00"});
                                QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                                QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                            } else {
                                QVERIFY(env->dialogs().messages.empty());
                            }
                            // The box was left before, so its text is already in its final form
                            // and Save stores it, "00.00" after a refusal included.
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    const Row r = stored("A");
    QCOMPARE(endStation ? r.toR : r.fromR, shown);
    // The parentheses around the choice are needed: + binds tighter than ?:, and without them
    // shown would be added to "1+" alone. For the end station and 12.346 the result is "2+12.35".
    QCOMPARE(endStation ? r.to : r.from, (endStation ? "2+" : "1+") + shown);
}

void TestDitchEditing::remainderRefusedBySavesFocusMoveStoresNothing_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("endStation");
    QTest::addColumn<QString>("typed");
    // The rows cover both remainder boxes and the kinds of refused text: too large, not a number,
    // and too large only after rounding. The ADD row shows that no new ditch is inserted either.
    QTest::newRow("EDIT, 150 in the begin remainder") << false << false << "150";
    QTest::newRow("EDIT, 150 in the end remainder") << false << true << "150";
    QTest::newRow("EDIT, a lone point") << false << false << ".";
    QTest::newRow("EDIT, 99.995 would show 100.00") << false << true << "99.995";
    QTest::newRow("ADD, 150 in the begin remainder") << true << false << "150";
}

void TestDitchEditing::remainderRefusedBySavesFocusMoveStoresNothing()
{
    // Save is pressed while the focus is still in the remainder box: its Tab
    // runs the remainder check, which refuses the text and shows "00.00".
    // Nothing is stored then; the user sees the corrected box.
    QFETCH(bool, adding);
    QFETCH(bool, endStation);
    QFETCH(QString, typed);
    // Both remainders differ from "00.00", so a save that wrongly stored the corrected text would
    // be visible in the table.
    insertDitch({"A", "Road A", "1", "12.50", "2", "07.25"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            if (adding) {
                                f->mnuflexadd_Click();
                                test::enter(f->Ditch_Number, "N1");
                                test::enter(f->Roadway, "New Road");
                                test::enter(f->from_stationL, "3");
                            } else {
                                f->mnuflexvedit_Click();
                            }
                            TextBox* box = endStation ? f->to_stationR : f->from_stationR;
                            // test::type keeps the focus in the box. With test::enter the check
                            // would have run before Save and the case under test would not arise.
                            test::type(box, typed);
                            // Messages from filling in the form are dropped, so the list below
                            // starts with the press on Save.
                            env->dialogs().clear();
                            f->mnuflexsave_Click();
                            QCOMPARE(env->dialogs().texts(), QStringList{"Please enter value less than 100.00"});
                            QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                            QCOMPARE(box->text(), QStringLiteral("00.00"));
                            // The focus is back in the refused box, although Save's Tab had moved
                            // it on. The window stays open in its mode, so the user can correct
                            // the value at once.
                            QCOMPARE(QApplication::focusWidget(), box);
                            QVERIFY(f->isVisible());
                            QCOMPARE(f->screenmode->text(), adding ? QStringLiteral("ADD") : QStringLiteral("EDIT"));
                            // In ADD this shows that N1 was not inserted; in EDIT the two
                            // remainders of A below show that the row was not updated.
                            QCOMPARE(ditchNumbers(), QStringList{"A"});
                            QCOMPARE(stored("A").fromR, QStringLiteral("12.50"));
                            QCOMPARE(stored("A").toR, QStringLiteral("07.25"));
                            // Saved again, the corrected text is what the user accepts.
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    // The second Save finds "00.00" in the box, which passes the check, so the refusal appears
    // once and is followed by the confirmation.
    QCOMPARE(env->dialogs().texts(), (QStringList{"Please enter value less than 100.00", "Record Saved"}));
    const Row r = stored(adding ? "N1" : "A");
    QCOMPARE(endStation ? r.toR : r.fromR, QStringLiteral("00.00"));
}

void TestDitchEditing::ownFocusMovesRaiseNoFieldEvents_data()
{
    QTest::addColumn<bool>("adding");
    QTest::newRow("ADD: Save passes the empty end hundreds") << true;
    QTest::newRow("EDIT: Save passes the empty end hundreds") << false;
}

void TestDitchEditing::ownFocusMovesRaiseNoFieldEvents()
{
    // Save's Tab from the begin remainder puts the focus into the empty end
    // hundreds box; the return to VIEW then disables the frame under it. That
    // move is the window's own, not the user leaving the box: no "Enter End
    // Station" after "Record Saved".
    QFETCH(bool, adding);
    // The end station of A is empty, so in EDIT too the box that Save's Tab reaches has no
    // hundreds and could raise the prompt.
    insertDitch({"A", "Road A", "1", "00.00", "", ""});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            if (adding) {
                                f->mnuflexadd_Click();
                                test::enter(f->Ditch_Number, "N1");
                                test::enter(f->Roadway, "New Road");
                                test::enter(f->from_stationL, "3");
                            } else {
                                f->mnuflexvedit_Click();
                            }
                            // The focus must still be in the begin remainder when Save is pressed;
                            // its Tab then formats "5" to "05.00" and lands in the end hundreds.
                            test::type(f->from_stationR, "5");
                            // This is the condition for the case: with hundreds in the box no
                            // prompt could come, and the test would pass without showing anything.
                            QVERIFY(f->to_stationL->text().isEmpty());
                            env->dialogs().clear();
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    // The remainder formatted by Save's own Tab is the one stored: "3+05.00" for N1 and "1+05.00"
    // for A. QStringLiteral makes the right operand a QString, without which the + would join two
    // plain C strings and not compile.
    QCOMPARE(stored(adding ? "N1" : "A").from, (adding ? "3" : "1") + QStringLiteral("+05.00"));
}

// --- the ditch number ----------------------------------------------------------------

void TestDitchEditing::numberCheckOnRoadway_data()
{
    // An empty message in a row means that the number is accepted and the focus may go on to
    // Roadway.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left"); // what the number box holds afterwards
    QTest::newRow("blank: back to the number") << "" << kBlank << "";
    QTest::newRow("an existing number: emptied") << "A" << exists("A") << "";
    // The look-up ignores letter case, and the message repeats the number as typed, "a", not the
    // stored "A".
    QTest::newRow("existing in other letter case: emptied") << "a" << exists("a") << "";
    // The whole number is compared, so "1" does not match the stored "10".
    QTest::newRow("10 exists, 1 is new") << "1" << "" << "1";
}

void TestDitchEditing::numberCheckOnRoadway()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, left);
    insertDitches({"A", "10"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            test::type(f->Ditch_Number, typed);
                            // The Tab brings the focus into Roadway, and that arrival starts the
                            // check of the number. A click on a box further on would pass it by.
                            test::tab();
                            QCOMPARE(f->Ditch_Number->text(), left);
                            if (message.isEmpty()) {
                                QVERIFY(env->dialogs().messages.empty());
                                QCOMPARE(QApplication::focusWidget(), f->Roadway);
                            } else {
                                QCOMPARE(env->dialogs().texts(), QStringList{message});
                                QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                                QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                                // Both refusals send the focus back to the number box. A blank and
                                // a duplicate differ only in their text, as the box is empty after
                                // either.
                                QCOMPARE(QApplication::focusWidget(), f->Ditch_Number);
                            }
                            QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
                            // The list is emptied so that it holds just what comes from leaving
                            // the window.
                            env->dialogs().clear();
                            f->Ditch_Number->setText("Z"); // leaves quietly
                            env->dialogs().answer(ui::Answer::Yes);
                            f->mnuflexexit_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    // "10" comes first because the numbers are listed in text order and not in the order of
    // insertion.
    QCOMPARE(ditchNumbers(), (QStringList{"10", "A"}));
}

void TestDitchEditing::saveWithBlankNumber()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuflexadd_Click();
        // Typing goes straight to the comments, so Roadway never gets the focus and its check of
        // the number does not run. The blank number is left for Save to find.
        test::type(f->comments, "Only a comment"); // clicked past the number and the road
        f->Toolbar1_ButtonClick(5);
        // There is one message, from Save. The check on Roadway has the same text but shows an
        // exclamation icon, so the icon tells which of the two spoke.
        QCOMPARE(env->dialogs().texts(), QStringList{kBlank});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::None); // Save's own message has no icon
        QVERIFY(f->isVisible());
        // A refused save leaves its button down and the typed comment in place; the window is not
        // reloaded.
        QVERIFY(f->Toolbar1->isPressed(5));
        QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
        QCOMPARE(f->comments->text(), QStringLiteral("Only a comment"));
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    QCOMPARE(ditchNumbers(), QStringList{"A"});
}

void TestDitchEditing::saveWithExistingNumberStillInItsBox()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuflexadd_Click();
        test::type(f->Ditch_Number, "A");
        f->mnuflexsave_Click(); // its Tab runs the check of Roadway
        // Two checks speak in turn. Save's Tab reaches Roadway, whose check finds "A" and empties
        // the box; Save then goes on to its own check and finds the number blank.
        QCOMPARE(env->dialogs().texts(), (QStringList{exists("A"), kBlank}));
        QCOMPARE(f->Ditch_Number->text(), QString());
        QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    QCOMPARE(ditchNumbers(), QStringList{"A"});
}

void TestDitchEditing::saveChecksNumberLeftByClick()
{
    insertDitches({"A", "B"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuflexadd_Click();
        test::type(f->Ditch_Number, "b");
        // The focus jumps from the number to the begin hundreds. The duplicate goes unnoticed at
        // this point, as the empty message list below confirms.
        test::focus(f->from_stationL); // past Roadway: no check there
        test::type(f->from_stationL, "4");
        QVERIFY(env->dialogs().messages.empty());
        f->Toolbar1_ButtonClick(5);
        // Save looks the number up again by itself, so a duplicate that slipped past Roadway is
        // still caught, here in the other letter case.
        QCOMPARE(env->dialogs().texts(), QStringList{exists("b")});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QCOMPARE(QApplication::focusWidget(), f->Ditch_Number);
        QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
        // The entries outside the number box survive the refusal, so the user has just the number
        // to change.
        QCOMPARE(f->from_stationL->text(), QStringLiteral("4"));
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
    // The existing ditch B still has its road from the fixture: the refused ADD did not write over
    // it.
    QCOMPARE(stored("B").roadway, QStringLiteral("Road B"));
}

// When the look-up cannot run, the number is treated as taken. An error therefore leads to a
// refusal and not to a possible duplicate.
void TestDitchEditing::failedLookUpCountsAsExisting()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuflexadd_Click();
        test::type(f->Ditch_Number, "Q");
        app.project.ProjectConn->close(); // the look-up cannot run
        test::tab();
        // The direct call shows the return value of the look-up during the failure. The result is
        // kept and compared later, once the connection is open again.
        const bool whileClosed = f->search_Ditches("Q");
        // The connection is reopened before the first comparison. A failing QCOMPARE returns at
        // once, and would otherwise leave the rest of the window's work without a database.
        app.project.ProjectConn->open(app.project.ProjectDbPath);
        // The Tab gives the first two texts: the error of the look-up and then the refusal that
        // follows from its answer. The third comes from the direct call, which reports the error
        // but no duplicate.
        QCOMPARE(env->dialogs().texts(),
                 (QStringList{"The database connection is not open.", exists("Q"),
                              "The database connection is not open."}));
        QVERIFY(env->dialogs().messages.front().systemModal);
        QCOMPARE(env->dialogs().messages.front().icon, ui::Icon::Exclamation);
        QCOMPARE(f->Ditch_Number->text(), QString());
        QVERIFY(whileClosed);
        // With the connection open the same call tells a new number from an existing one, so the
        // true above came from the error.
        QVERIFY(!f->search_Ditches("Q"));
        QVERIFY(f->search_Ditches("A"));
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    QCOMPARE(ditchNumbers(), QStringList{"A"});
}

void TestDitchEditing::uniqueIndexRefusesSecondRow()
{
    // insertDitches writes to the table without the window, so the errors below come from the
    // database's own key and not from the checks of the form.
    insertDitches({"A"});
    QVERIFY_THROWS_EXCEPTION(RunTimeError, insertDitches({"A"}));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, insertDitches({"a"})); // the key ignores letter case
    QCOMPARE(ditchNumbers(), QStringList{"A"});
}

void TestDitchEditing::refusedSaveKeepsEntries_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("a new ditch") << "ADD";
    QTest::newRow("an edited ditch") << "EDIT";
}

void TestDitchEditing::refusedSaveKeepsEntries()
{
    QFETCH(QString, mode);
    insertDitches({"A"});
    const bool add = mode == "ADD";
    // The refusal starts after the fixture has inserted A; an INSERT trigger set earlier would
    // have stopped that row as well.
    refuse(add ? "INSERT" : "UPDATE");
    const QString number = add ? "N1" : "A";
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            if (add) {
                                f->mnuflexadd_Click();
                                test::enter(f->Ditch_Number, number);
                            } else {
                                f->mnuflexvedit_Click();
                            }
                            test::type(f->Roadway, "Kept road");
                            f->Toolbar1_ButtonClick(5);
                            // The database's error is the single message: a refused write must not
                            // be followed by "Record Saved". size_t(1) is spelled out because
                            // QCOMPARE wants both sides of the same type.
                            QCOMPARE(env->dialogs().messages.size(), size_t(1));
                            QVERIFY(env->dialogs().last().text.contains("The database refuses the ditch"));
                            QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                            QVERIFY(!env->dialogs().texts().contains("Record Saved"));
                            QVERIFY(f->isVisible());
                            QCOMPARE(f->screenmode->text(), mode);
                            QCOMPARE(f->Ditch_Number->text(), number);
                            QCOMPARE(f->Roadway->text(), QStringLiteral("Kept road"));
                            // In ADD there is no row N1, and stored() answers with a null text. In
                            // EDIT the row exists and still has its old road.
                            QCOMPARE(stored(number).roadway, add ? QString() : QStringLiteral("Road A"));
                            // Once the database takes it, the same entries are saved.
                            allow();
                            env->dialogs().clear();
                            f->mnuflexsave_Click();
                            QCOMPARE(env->dialogs().last().text, QStringLiteral("Record Saved"));
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
                            f->mnuflexexit_Click();
                        }});
    QCOMPARE(stored(number).roadway, QStringLiteral("Kept road"));
    // One new row in ADD, none in EDIT: the repeated save did not add the ditch twice.
    QCOMPARE(ditchNumbers().size(), add ? 2 : 1);
}

// --- edit -------------------------------------------------------------------------

void TestDitchEditing::editSavesAndKeepsRow()
{
    insertDitches({"A", "B", "C"});
    // The row is set before the window opens, so the register starts on the second ditch, B.
    app.windows.DitchGridRow = 2;
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            // Button 3 switches to EDIT for the selected row, like
                            // mnuflexvedit_Click.
                            f->Toolbar1_ButtonClick(3);
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
                            // The number identifies the row and cannot be changed in EDIT, so the
                            // box is disabled.
                            QVERIFY(!f->Ditch_Number->isEnabled());
                            test::type(f->Roadway, "Renamed");
                            test::tab();
                            test::enter(f->from_stationL, "7");
                            test::enter(f->from_stationR, "25");
                            test::type(f->comments, "Checked");
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            // An edit keeps its row selected after the reload, whereas an ADD
                            // moves the selection to the last row.
                            QCOMPARE(f->flexgrid1->row(), 2);
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
                            QCOMPARE(f->Roadway->text(), QStringLiteral("Renamed"));
                            // Column 1 of the grid holds the joined begin station, so the reloaded
                            // grid shows the edited value.
                            QCOMPARE(f->flexgrid1->textMatrix(2, 1), QStringLiteral("7+25.00"));
                            f->mnuflexexit_Click();
                        }});
    QCOMPARE(app.windows.DitchGridRow, 2);
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    const Row r = stored("B");
    QCOMPARE(r.roadway, QStringLiteral("Renamed"));
    QCOMPARE(r.from, QStringLiteral("7+25.00"));
    // The end station was not touched and must come through the save unchanged, and so must the
    // other ditches.
    QCOMPARE(r.to, QStringLiteral("2+00.00"));
    QCOMPARE(r.comments, QStringLiteral("Checked"));
    QCOMPARE(stored("A").roadway, QStringLiteral("Road A"));
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B", "C"}));
}

void TestDitchEditing::noRecordsToEditOrDelete()
{
    // No ditch is inserted, and an empty register opens in ADD. Neither request may change the
    // mode or close the window.
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuflexvedit_Click();
        QCOMPARE(env->dialogs().texts(), QStringList{"No records to Edit!"});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
        QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
        env->dialogs().clear();
        // DeleteCurrentDitch is called directly, without the menu handler, whose own check of the
        // mode is the subject of deleteOnlyInView.
        f->DeleteCurrentDitch();
        QCOMPARE(env->dialogs().texts(), QStringList{"No records to Delete!"});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
        QVERIFY(f->isVisible());
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
}

// --- delete -----------------------------------------------------------------------

void TestDitchEditing::deleteDitch_data()
{
    QTest::addColumn<QStringList>("ditches");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selectedAfter"); // empty: the register reloads in ADD
    // The selection keeps its position and not its ditch: after B goes from row 2, C moves up into
    // that row. After the last row goes, there is no row 3 and the selection steps back to row 2.
    QTest::newRow("a middle row: the row that moved up is selected") << QStringList{"A", "B", "C"} << 2 << "C";
    QTest::newRow("the last row: the new last row is selected") << QStringList{"A", "B", "C"} << 3 << "B";
    QTest::newRow("the only ditch: ADD mode") << QStringList{"A"} << 1 << "";
}

void TestDitchEditing::deleteDitch()
{
    QFETCH(QStringList, ditches);
    QFETCH(int, row);
    QFETCH(QString, selectedAfter);
    insertDitches(ditches);
    // Grid rows count from 1 and the list from 0, so row 2 of A, B, C is ditches[1], "B".
    const QString gone = ditches[row - 1];
    // The ditch gets a record in each of three dependent tables, which the end of the test looks
    // for again.
    insertSection("DITCH_SECTION", gone, "1");
    insertSection("SECTION_LINING", gone, "1");
    insertSection("SECTION_PLOT", gone, "1");
    app.windows.DitchGridRow = row;
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            // The question comes up inside the trigger call, so its answer has to
                            // be waiting beforehand.
                            env->dialogs().answer(ui::Answer::Yes);
                            // trigger() goes through the menu action and so also covers its
                            // connection to the handler; the other delete tests call the handler
                            // itself.
                            f->mnuflexdelete->trigger();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            if (selectedAfter.isEmpty()) {
                                QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
                                QCOMPARE(f->DBRecords->text(), QStringLiteral("0"));
                                // Row 0 stands for no selection, as there is no ditch left to
                                // select.
                                QCOMPARE(app.windows.DitchGridRow, 0);
                                env->dialogs().answer(ui::Answer::Yes);
                            } else {
                                QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
                                // With three ditches, deleting row 3 leads to row 2, and deleting
                                // row 2 stays on row 2.
                                QCOMPARE(f->flexgrid1->row(), row == ditches.size() ? row - 1 : row);
                                QCOMPARE(f->Ditch_Number->text(), selectedAfter);
                            }
                            f->mnuflexexit_Click();
                        }});
    // The messages come in a fixed order: the question, the confirmation and, when no ditch is
    // left, the notice from the reload.
    const auto& m = env->dialogs().messages;
    QCOMPARE(m[0].text, "Delete Current record - " + gone + " ?");
    QCOMPARE(m[0].buttons, ui::Buttons::YesNo);
    QCOMPARE(m[0].icon, ui::Icon::Exclamation);
    QCOMPARE(m[0].title, QStringLiteral("Brookmeld"));
    QCOMPARE(m[1].text, kDeleted);
    QCOMPARE(m[1].icon, ui::Icon::Exclamation);
    if (selectedAfter.isEmpty()) {
        QCOMPARE(m[2].text, kNoDitches);
        QCOMPARE(m[2].icon, ui::Icon::Information);
    } else {
        // The count is checked in this branch alone. The reload in ADD adds the notice, and
        // leaving that mode asks a further question.
        QCOMPARE(m.size(), size_t(2));
    }
    QVERIFY(!ditchNumbers().contains(gone));
    QCOMPARE(ditchNumbers().size(), ditches.size() - 1);
    // Only the DITCH row goes.
    for (const char* table : {"DITCH_SECTION", "SECTION_LINING", "SECTION_PLOT"})
        QCOMPARE(column(QString("SELECT SECTION_NUMBER FROM %1 WHERE DITCH_NUMBER = ?").arg(table), {gone}),
                 QStringList{"1"});
}

void TestDitchEditing::deleteAnsweredNo()
{
    insertDitches({"A", "B"});
    app.windows.DitchGridRow = 2;
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            env->dialogs().answer(ui::Answer::No);
                            f->mnuflexdelete_Click();
                            QVERIFY(!f->isVisible()); // reloads all the same
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            // The ditch is still there and still selected, so the reload after a
                            // No kept row 2.
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
                            f->mnuflexexit_Click();
                        }});
    // The question is the whole exchange: a No brings neither a confirmation nor an error.
    QCOMPARE(env->dialogs().texts(), QStringList{"Delete Current record - B ?"});
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
}

void TestDitchEditing::deleteOnlyInView()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuflexvedit_Click();
        // In EDIT the handler does nothing: there is no question, the window stays open and the
        // mode is kept. No answer is queued for it either.
        f->mnuflexdelete_Click();
        QVERIFY(env->dialogs().messages.empty());
        QVERIFY(f->isVisible());
        QCOMPARE(f->screenmode->text(), QStringLiteral("EDIT"));
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    QCOMPARE(ditchNumbers(), QStringList{"A"});
}

void TestDitchEditing::failedDeleteIsReported()
{
    insertDitches({"A", "B"});
    // The trigger is set after the rows exist and is not lifted here, so the delete fails although
    // the user has agreed.
    refuse("DELETE");
    runRegister(*main, {[&](QDialog* w) {
                            env->dialogs().answer(ui::Answer::Yes);
                            reg(w)->mnuflexdelete_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    const QStringList texts = env->dialogs().texts();
    // The count is checked before the texts are read by index: first the question, then the
    // database's error. The confirmation must be missing.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0], QStringLiteral("Delete Current record - A ?"));
    QVERIFY(texts[1].contains("The database refuses the ditch"));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QVERIFY(!texts.contains(kDeleted));
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B"}));
}

// An apostrophe would end a text in SQL if the number were pasted into a statement. The number is
// therefore taken through saving, the look-up, the refusal as a duplicate and the delete, over
// four showings of the window.
void TestDitchEditing::numberWithApostrophe()
{
    insertDitches({"A"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            test::enter(f->Ditch_Number, "O'Neil");
                            test::enter(f->Roadway, "O'Neil Lane");
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            // "O'Neil" sorts after "A", so it is the last row, the one selected
                            // after an ADD.
                            QCOMPARE(f->flexgrid1->text(), QStringLiteral("O'Neil"));
                            QCOMPARE(f->Roadway->text(), QStringLiteral("O'Neil Lane"));
                            QVERIFY(f->search_Ditches("O'Neil"));
                            // The same number again is refused.
                            f->mnuflexadd_Click();
                            // enter leaves the box for Roadway, where the look-up finds the ditch
                            // saved in the first showing.
                            test::enter(f->Ditch_Number, "O'Neil");
                            QCOMPARE(env->dialogs().last().text, exists("O'Neil"));
                            env->dialogs().answer(ui::Answer::Yes);
                            f->mnuflexexit_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            // Row 2 is O'Neil. The test calls the click handler itself after
                            // moving the grid's row, as a user's click would, so the delete works
                            // on that ditch and not on A.
                            f->flexgrid1->setRow(2);
                            f->flexgrid1_Click();
                            env->dialogs().answer(ui::Answer::Yes);
                            f->mnuflexdelete_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    QVERIFY(env->dialogs().texts().contains("Delete Current record - O'Neil ?"));
    QVERIFY(env->dialogs().texts().contains(kDeleted));
    // The delete took O'Neil and nothing else.
    QCOMPARE(ditchNumbers(), QStringList{"A"});
}

// The tests need real windows and keyboard focus, so this main creates a QApplication before they
// run.
QTEST_MAIN(TestDitchEditing)
#include "test_ditch_editing.moc"
