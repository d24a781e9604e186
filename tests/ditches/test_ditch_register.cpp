// The ditch register window: its load and reload, the modes with their menus,
// buttons and tool bar, the row selection by mouse and keyboard, leaving the
// window, and the unit constants that each load sets.

#include "support/ditch_fixture.h"

#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/workbook.h"
#include "support/section_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace test;

namespace {

// Gives the grid the focus before the key goes out, so a test can check afterwards where the focus
// went. The mouse focus reason stands for a user who clicked into the grid. If another box held
// the focus, leaving it here also sets off whatever that box does when it loses the focus.
void pressKey(FlexGrid* grid, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    grid->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid, key, modifiers);
}

// What the window shows of the selected ditch.
struct Shown {
    int gridRow;
    QString number;
    QString roadway;
    QString status;
    QString sections;
};

// Fills Shown by position. Four of the five members are QString, so swapping two of them here or
// in the struct still compiles and only makes the comparisons fail. The values are those at the
// moment of the call, so call it again after each action.
Shown shown(frmflex* f)
{
    return {f->flexgrid1->row(), f->Ditch_Number->text(), f->Roadway->text(), f->lblStatus->text(),
            f->DBSections->text()};
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data is
// not a test itself: it fills the table for the slot of the same name, which then runs once per
// row. The tests drive the window through scripts: runRegister takes one script for each showing
// of the register, since refreshing, saving, deleting or discarding an entry closes the window and
// shows it anew, while showRegister covers a single showing.
class TestDitchRegister : public test::RegisterTest {
    Q_OBJECT
private slots:
    void loadSelectsRememberedRow_data();
    void loadSelectsRememberedRow();
    void loadScrollsTheRowIntoView();
    void loadWithoutDitchesOpensInAddMode();
    void gridListsDitchNumbersAsText();
    void screenModes_data();
    void screenModes();
    void setScreenModeLeavesTheLabelToItsCaller();
    void toolbarButtonsActOnlyInTheirModes();
    void menusAndToolbarFace();
    void ditchReportOfTheSelectedDitch();
    void ditchReportOfADitchWithoutSections();
    void clickSelectsRow();
    void keyboardMoveSelectsRow_data();
    void keyboardMoveSelectsRow();
    void keyboardMoveThenDeleteActsOnShownDitch();
    void pressDraggedOntoAnotherRowSelectsIt();
    void headerClickDoesNothing();
    void gridStaysOnItsRowWhileAdding();
    void gridStaysOnItsRowWhileEditing();
    void doubleClickEdits();
    void refreshReloadsAndKeepsRow();
    void exitWithoutSaving_data();
    void exitWithoutSaving();
    void exitInViewAsksNothing_data();
    void exitInViewAsksNothing();
    void designSectionsWithoutDitches();
    void unitConstants_data();
    void unitConstants();
    void projectInAFolderWithASemicolon();
    void enterOnTheGridMovesOn_data();
    void enterOnTheGridMovesOn();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterOnTheSectionGridMovesOn_data();
    void enterOnTheSectionGridMovesOn();
    void statusPanelsShowTheirWholeTexts();
    void gridTitlesHaveAMarginAndNoBandOnTheRight();
};

// --- load -----------------------------------------------------------------------

void TestDitchRegister::loadSelectsRememberedRow_data()
{
    // Grid rows count from 1 below the title row, so with three ditches the valid rows are 1 to 3.
    // Only a remembered row exactly one past the end, 4 here, falls back to the last ditch; 9 goes
    // to row 1 instead.
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("number");
    QTest::newRow("0 on the first opening selects row 1") << 0 << 1 << "A";
    QTest::newRow("a row of the list is selected again") << 2 << 2 << "B";
    QTest::newRow("the last row") << 3 << 3 << "C";
    QTest::newRow("one past the list (last row deleted) goes back by one") << 4 << 3 << "C";
    QTest::newRow("far beyond the list stays on row 1") << 9 << 1 << "A";
}

// Puts a row number in place before the window opens and checks that the load selects the matching
// ditch in the grid, the text boxes, the labels and the shared window state alike.
void TestDitchRegister::loadSelectsRememberedRow()
{
    QFETCH(int, remembered);
    QFETCH(int, row);
    QFETCH(QString, number);
    insertDitches({"A", "B", "C"});
    // Only the expected ditch gets sections, two of them. A section count read for either of the
    // other ditches would show 0 and not 2.
    insertSection("DITCH_SECTION", number, "1");
    insertSection("DITCH_SECTION", number, "2");
    app.windows.DitchGridRow = remembered;
    runRegister(*main, {[&](QDialog* w) {
                    auto* f = reg(w);
                    QCOMPARE(f->windowTitle(), QStringLiteral("BrookmeldVX"));
                    QCOMPARE(f->flexgrid1->row(), row);
                    // The load also writes the corrected row back. With 4 remembered and three
                    // ditches, the stored row becomes 3, so the next opening starts from a valid
                    // row.
                    QCOMPARE(app.windows.DitchGridRow, row);
                    QCOMPARE(f->flexgrid1->text(), number);
                    QCOMPARE(app.windows.SelectedDitch, number);
                    QCOMPARE(f->Ditch_Number->text(), number);
                    QCOMPARE(f->Roadway->text(), "Road " + number);
                    QCOMPARE(f->lblStatus->text(), number);
                    QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
                    QCOMPARE(f->DBRecords->text(), QStringLiteral("3"));
                    QCOMPARE(f->DBSections->text(), QStringLiteral("2"));
                    // The selection model counts data rows from 0 and knows no title row, hence
                    // row - 1: grid row 3 is model row 2.
                    QVERIFY(f->flexgrid1->selectionModel()->isRowSelected(row - 1, {}));
                    f->mnuflexexit_Click();
                }});
    // Set once the register is closed for good. It stays false when the window closes only to be
    // loaded again, as after a refresh.
    QVERIFY(app.windows.DitchFormDone);
    QVERIFY(env->dialogs().messages.empty());
}

// Uses a list far longer than the view, with the remembered row in its middle, so the load has to
// scroll to show it.
void TestDitchRegister::loadScrollsTheRowIntoView()
{
    QStringList numbers;
    // The numbers are padded to three digits, D001 to D200, so that their text order equals their
    // numeric order and grid row 70 holds D070.
    for (int i = 1; i <= 200; ++i)
        numbers << QString("D%1").arg(i, 3, 10, QChar('0'));
    insertDitches(numbers);
    app.windows.DitchGridRow = 70;
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        QCOMPARE(f->flexgrid1->text(), QStringLiteral("D070"));
        QVERIFY(f->flexgrid1->rowIsVisible(70));
        // The row is not merely visible but stands at the top of the view. That is possible only
        // because many rows follow it; near the end of the list the grid could not scroll so far.
        QCOMPARE(f->flexgrid1->topRow(), 70);
        f->mnuflexexit_Click();
    });
}

// With an empty table there is nothing to view, so the load goes straight to ADD with the entry
// boxes open, the Add button pressed and the focus in the number box.
void TestDitchRegister::loadWithoutDitchesOpensInAddMode()
{
    app.windows.DitchGridRow = 0;
    runRegister(*main, {[&](QDialog* w) {
                    auto* f = reg(w);
                    QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
                    QVERIFY(f->Ditch_Details_Frame->isEnabled());
                    QVERIFY(f->Ditch_Number->isEnabled());
                    QCOMPARE(f->DBRecords->text(), QStringLiteral("0"));
                    QCOMPARE(f->DBSections->text(), QStringLiteral("0"));
                    // No ditch, no row: the remembered row stays 0 and is not raised to 1.
                    QCOMPARE(app.windows.DitchGridRow, 0);
                    QVERIFY(f->Toolbar1->isPressed(1));
                    QCOMPARE(f->Ditch_Number->text(), QString());
                    QCOMPARE(f->lblStatus->text(), QString());
                    QCOMPARE(f->project_id->text(), QStringLiteral("P-1"));
                    QCOMPARE(QApplication::focusWidget(), f->Ditch_Number);
                    // Answers are given before the step that raises the question, because the
                    // question comes up inside the call to mnuflexexit_Click and the script cannot
                    // act until that call returns.
                    env->dialogs().answer(ui::Answer::Yes);
                    f->mnuflexexit_Click();
                }});
    // Yes without ditches closes the window: no second showing. Leaving the
    // empty number box first runs its check.
    QVERIFY(app.windows.DitchFormDone);
    // The order counts: the number box's own check speaks first, then the exit question. The one
    // answer given above serves the second of them.
    QCOMPARE(env->dialogs().texts(),
             (QStringList{"Ditch number can't be blank.  Please enter a valid unique Ditch Number",
                          "Exit without Saving?"}));
    QVERIFY(ditchNumbers().isEmpty());
}

// Ditch numbers are text, so they sort as text, and the stations are stored in two parts that the
// grid shows joined.
void TestDitchRegister::gridListsDitchNumbersAsText()
{
    // The fields are the ditch number, the road, and the two parts each of the from and to
    // stations. The ditches go in as 2, 10, 1, an order that matches neither a numeric nor a text
    // sort, so the grid cannot pass by showing them as stored.
    insertDitch({"2", "Second", "1", "00.00", "3", "50.00"});
    insertDitch({"10", "Tenth", "12", "05.00", "14", "00.00"});
    insertDitch({"1", "First", "0", "00.00", "1", "00.00"});
    // The offsets are set by a separate statement because the insert above carries no values for
    // them.
    app.project.ProjectConn->execute("UPDATE DITCH SET FROM_OFFSET = 'LT 12', TO_OFFSET = 'LT 14' WHERE DITCH_NUMBER = '10'");
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        FlexGrid* g = f->flexgrid1;
        // Three ditches and the title row make four rows.
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->cols(), 5);
        const QStringList titles{"DITCH NO", "FROM_STATION", "TO_STATION", "FROM_OFFSET", "TO_OFFSET"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(g->textMatrix(0, c), titles[c]);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
        // As text, "10" stands before "2" because the first characters are compared first. A
        // numeric sort would give 1, 2, 10.
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("10"));
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("2"));
        // The parts "12" and "05.00" are joined with a plus sign. The leading zero of the second
        // part has to survive, so it must not pass through a number on the way.
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("12+05.00"));
        QCOMPARE(g->textMatrix(2, 2), QStringLiteral("14+00.00"));
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("LT 12"));
        QCOMPARE(g->textMatrix(2, 4), QStringLiteral("LT 14"));
        // Widths in twips, within a pixel of rounding.
        const int widths[] = {1200, 1400, 1300, 1300, 1300};
        // A pixel is 15 twips at 96 dots per inch, so 1400 twips has no exact pixel width: 93
        // pixels give 1395. An exact comparison would fail on that column.
        for (int c = 0; c < 5; ++c)
            QVERIFY2(qAbs(g->colWidthTwips(c) - widths[c]) <= 15, qPrintable(QString::number(c)));
        f->mnuflexexit_Click();
    });
}

// --- modes ----------------------------------------------------------------------

void TestDitchRegister::screenModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("View") << "VIEW";
    QTest::newRow("Add") << "ADD";
    QTest::newRow("Edit") << "EDIT";
}

// Enters the mode through the menu handlers and compares the state of every menu item and control
// listed with what that mode allows. VIEW needs no step, since the load with ditches opens in it.
void TestDitchRegister::screenModes()
{
    QFETCH(QString, mode);
    insertDitches({"A", "B"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        if (mode == "ADD")
            f->mnuflexadd_Click();
        else if (mode == "EDIT")
            f->mnuflexvedit_Click();
        const bool view = mode == "VIEW";
        QCOMPARE(f->screenmode->text(), mode);
        // Commands that start something new are open only in VIEW, Save is open only outside it,
        // and Exit, Help and About are open in all three modes.
        const QList<QPair<const char*, bool>> states{
            {"mnuflexadd", view},      {"mnuflexvedit", view},   {"mnuflexsave", !view},
            {"mnuflexrefresh", view},  {"mnumodify", view},      {"mnuflexdelete", view},
            {"mnusections", view},     {"mnuDitchreport", view}, {"mnuflexexit", true},
            {"mnuflexhelp", true},     {"mnuflexabout", true}};
        for (const auto& [name, on] : states) {
            // Looked up by object name so that a failure prints which item was wrong. A renamed
            // action is reported here as missing before its state is read.
            auto* action = f->findChild<QAction*>(name);
            QVERIFY2(action, name);
            QVERIFY2(action->isEnabled() == on, name);
        }
        QCOMPARE(f->cmdflexrefresh->isEnabled(), view);
        QCOMPARE(f->cmdsections->isEnabled(), view);
        QCOMPARE(f->Ditch_Details_Frame->isEnabled(), !view);
        // Asks for the box's own state, leaving out that of its frame. In VIEW the frame is
        // disabled, so isEnabled() would be false although the box itself is not switched off.
        // Only EDIT disables the box, because the number is the key of the ditch being edited.
        QCOMPARE(f->Ditch_Number->isEnabledTo(f->Ditch_Details_Frame), mode != "EDIT");
        QVERIFY(f->Toolbar1->isEnabled());
        // A pressed button marks the running mode: 1 for ADD, 3 for EDIT. Save, button 5, does not
        // stay pressed in any of the modes.
        QCOMPARE(f->Toolbar1->isPressed(1), mode == "ADD");
        QCOMPARE(f->Toolbar1->isPressed(3), mode == "EDIT");
        QVERIFY(!f->Toolbar1->isPressed(5));
        // EDIT puts the focus in the road name; ADD in the number box.
        if (mode == "EDIT")
            QCOMPARE(QApplication::focusWidget(), f->Roadway);
        if (mode == "ADD")
            QCOMPARE(QApplication::focusWidget(), f->Ditch_Number);
        // Leaving ADD or EDIT raises the exit question, so it needs an answer. VIEW asks nothing
        // and gets none.
        if (!view)
            env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    // showRegister ends after one showing, so the flag still tells that the register wanted to be
    // loaded again.
    if (mode != "VIEW") // Yes with ditches reloads the register once more
        QCOMPARE(app.windows.DitchFormDone, false);
}

// Calls SetScreenMode directly, without the menu handlers around it, to fix which parts of the
// window it changes itself.
void TestDitchRegister::setScreenModeLeavesTheLabelToItsCaller()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        // A text that differs from the stored number "A". When the status label reads "Q"
        // afterwards, it was taken from the box and not from the record.
        f->Ditch_Number->setText("Q");
        f->SetScreenMode(ScreenMode::Edit);
        QVERIFY(f->Ditch_Details_Frame->isEnabled());
        QVERIFY(f->mnuflexsave->isEnabled());
        QVERIFY(!f->mnuflexadd->isEnabled());
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Q"));
        QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW")); // each caller writes the label
        // Back to View before leaving, since Exit asks nothing there and no answer has been given.
        f->SetScreenMode(ScreenMode::View);
        QVERIFY(!f->Ditch_Details_Frame->isEnabled());
        f->mnuflexexit_Click();
    });
}

// Calls the tool bar's handler directly with button indices, which reaches it even for commands
// the mode does not allow. The handler itself has to turn those away.
void TestDitchRegister::toolbarButtonsActOnlyInTheirModes()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        // VIEW: Save does nothing; Help opens the help file and shows released.
        f->Toolbar1_ButtonClick(5);
        QVERIFY(!f->Toolbar1->isPressed(5));
        QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
        // Help runs through the shell, which the scripted dialogs record. The count of 1 also
        // shows that the Save call before it opened nothing.
        f->Toolbar1_ButtonClick(11);
        QCOMPARE(env->dialogs().shellOpened.size(), 1);
        QVERIFY(env->dialogs().shellOpened.first().endsWith("BrookmeldVXHelp.pdf"));
        QVERIFY(!f->Toolbar1->isPressed(11));
        // Edit from the tool bar; Add and Edit then do nothing.
        f->Toolbar1->click(3);
        QCOMPARE(f->screenmode->text(), QStringLiteral("EDIT"));
        f->Toolbar1_ButtonClick(1);
        QCOMPARE(f->screenmode->text(), QStringLiteral("EDIT"));
        // The refused Add must also give up its pressed look, while Edit keeps its own, or the
        // tool bar would show a mode the window is not in.
        QVERIFY(!f->Toolbar1->isPressed(1));
        QVERIFY(f->Toolbar1->isPressed(3));
        // The number is still there, so the refused Add did not clear the boxes for a new ditch.
        QCOMPARE(f->Ditch_Number->text(), QStringLiteral("A"));
        // The tool bar's Exit releases its buttons before the question.
        env->dialogs().answer(ui::Answer::No);
        f->Toolbar1_ButtonClick(8);
        // After No the window is still in EDIT, yet button 3 stays released: the release comes
        // before the question and is not undone by the answer.
        QVERIFY(!f->Toolbar1->isPressed(3));
        // Exactly one question so far, so the refused Save and Add above raised no message of
        // their own.
        QCOMPARE(env->dialogs().texts(), QStringList{"Exit without Saving?"});
        QVERIFY(f->isVisible());
        QCOMPARE(f->screenmode->text(), QStringLiteral("EDIT"));
        env->dialogs().answer(ui::Answer::Yes);
        f->Toolbar1_ButtonClick(8);
    });
}

// Checks the fixed wording, shortcuts and order of the menus and the tool bar, then triggers Help
// and About through their actions, which covers the connections as well as the handlers.
void TestDitchRegister::menusAndToolbarFace()
{
    insertDitches({"A"});
    // Both modal windows are announced before the register is shown, the About box second, because
    // it opens from within the register's script. Here the window is built and shown directly,
    // without the fixture's showing helpers.
    test::expectModal("frmflex", [&](QDialog* w) {
        auto* f = reg(w);
        // The texts are compared character by character, including the & that marks the access key
        // and the blank at the end of "&Help ". An empty QKeySequence states that the item has no
        // shortcut.
        const QList<std::tuple<QAction*, QString, QKeySequence>> items{
            {f->mnuflexadd, "&Add Ditch", QKeySequence("Ctrl+A")},
            {f->mnuflexvedit, "&Edit Ditch", QKeySequence("Ctrl+E")},
            {f->mnuflexsave, "&Save Ditch", QKeySequence("Ctrl+S")},
            {f->mnuflexrefresh, "&Refresh", QKeySequence("Ctrl+R")},
            {f->mnumodify, "&Modify Ditch Number", QKeySequence("Ctrl+M")},
            {f->mnuflexdelete, "&Delete Ditch", QKeySequence("Ctrl+D")},
            {f->mnusections, "Design &Sections", QKeySequence()},
            {f->mnuDitchreport, "Ditch &Report", QKeySequence()},
            {f->mnuflexexit, "E&xit", QKeySequence("Ctrl+X")},
            {f->mnuflexhelp, "&Help ", QKeySequence(Qt::Key_F1)},
            {f->mnuflexabout, "About Tavrin Quelm", QKeySequence()}};
        for (const auto& [action, text, key] : items) {
            QCOMPARE(action->text(), text);
            QCOMPARE(action->shortcut(), key);
        }
        // The File menu's items in order, separators as "-".
        QStringList fileMenu;
        // The menu is found by its object name, so renaming it breaks this check even if the menu
        // looks the same.
        auto* file = f->findChild<QMenu*>("mnuflexfile");
        QVERIFY(file);
        for (QAction* a : file->actions())
            fileMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(fileMenu, (QStringList{"&Add Ditch", "&Edit Ditch", "&Save Ditch", "&Refresh", "-",
                                        "&Modify Ditch Number", "-", "&Delete Ditch", "-", "Design &Sections", "-",
                                        "Ditch &Report", "-", "E&xit"}));
        // The indices are not consecutive. They are the same numbers the handler receives, so
        // moving a button on the tool bar changes what Toolbar1_ButtonClick has to compare with.
        const QList<QPair<int, QString>> tips{{1, "Add"}, {3, "Edit"}, {5, "Save"}, {8, "Exit"}, {11, "Help"}};
        for (const auto& [index, tip] : tips)
            QCOMPARE(f->Toolbar1->button(index)->toolTip(), tip);
        QCOMPARE(f->cmdsections->text(), QStringLiteral("Design Sections"));
        QCOMPARE(f->cmdflexrefresh->text(), QStringLiteral("Refresh"));
        f->mnuflexhelp->trigger();
        QCOMPARE(env->dialogs().shellOpened.size(), 1);
        f->mnuflexabout->trigger(); // the About box's script closes it
        QVERIFY(f->isVisible());
        f->mnuflexexit_Click();
    });
    test::expectModal("frmAbout", [](QDialog* w) { w->close(); });
    modal::show(new frmflex(nullptr));
}

// --- the ditch report --------------------------------------------------------------

void TestDitchRegister::ditchReportOfTheSelectedDitch()
{
    // Ditch B's sections "2" and "10" go to the report in SECTION_NUMBER text
    // order ("10" first); the register stays as it was.
    insertDitches({"A", "B"});
    // Stored as "2", then "10". In text order "10" comes first, so the first line of the report
    // tells whether it follows the sort or the order of storing.
    insertSection("DITCH_SECTION", "B", "2");
    insertSection("DITCH_SECTION", "B", "10");
    insertSection("SECTION_PLOT", "B", "2");
    const QString file = env->path("ditch B.xlsx");
    // The path is given in advance to the file dialog that the report opens. The same path must
    // then turn up among the files opened through the shell.
    env->dialogs().chooseFile(file);
    // Row 2 keeps the report from passing by simply taking the first ditch.
    app.windows.DitchGridRow = 2;
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        QCOMPARE(f->flexgrid1->text(), QStringLiteral("B"));
        f->mnuDitchreport->trigger();
        // The report must leave the register's mode, row and section count alone, although it
        // reads the same ditch's sections.
        QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
        QCOMPARE(f->flexgrid1->row(), 2);
        QCOMPARE(f->DBSections->text(), QStringLiteral("2"));
        f->mnuflexexit_Click();
    });
    QVERIFY(env->dialogs().texts().isEmpty());
    QCOMPARE(env->dialogs().fileDialogs.size(), std::size_t(1));
    QCOMPARE(env->dialogs().shellOpened, QStringList{file});
    auto book = xl::Workbook::open(file);
    xl::Sheet& sheet = book->firstSheet();
    // value() takes the row first and then the column, both from 1, so C4 is (4, 3).
    QCOMPARE(sheet.value(4, 3).text, QStringLiteral("Road B")); // C4, the ditch's road
    QCOMPARE(sheet.value(10, 1).text, QStringLiteral("B"));     // A10, the ditch
    QCOMPARE(sheet.value(10, 2).text, QStringLiteral("10"));    // B10, its first section by text order
}

// Without sections the report stops at a message. That no file dialog was opened shows that the
// check comes before the user is asked for a file name.
void TestDitchRegister::ditchReportOfADitchWithoutSections()
{
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->mnuDitchreport->trigger();
        QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
        f->mnuflexexit_Click();
    });
    QCOMPARE(env->dialogs().messages.size(), std::size_t(1));
    QCOMPARE(env->dialogs().last().text, QStringLiteral("There are no sections for this Ditch!"));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QVERIFY(env->dialogs().fileDialogs.empty());
}

// --- row selection ---------------------------------------------------------------

void TestDitchRegister::clickSelectsRow()
{
    insertDitches({"A", "B", "C"});
    // The ditches have 0, 3 and 1 sections. As all three counts differ, the number displayed tells
    // which ditch was really read.
    insertSection("DITCH_SECTION", "B", "1");
    insertSection("DITCH_SECTION", "B", "2");
    insertSection("DITCH_SECTION", "B", "3");
    insertSection("DITCH_SECTION", "C", "1");
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        QCOMPARE(f->StatusBar->panelText(1), QStringLiteral("VX - CALDERWICK: Test Road"));
        QCOMPARE(f->StatusBar->panelText(2), QStringLiteral("UNITS: ENGLISH"));
        QCOMPARE(f->StatusBar->panelCount(), 4);
        // The click lands in column 3, not in the number column, yet text() below still gives the
        // ditch number: the whole row is selected.
        clickCell(f->flexgrid1, 2, 3); // any cell of the row
        QCOMPARE(f->flexgrid1->row(), 2);
        QCOMPARE(f->flexgrid1->text(), QStringLiteral("B"));
        QCOMPARE(app.windows.DitchGridRow, 2);
        QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
        QCOMPARE(f->Roadway->text(), QStringLiteral("Road B"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("B"));
        // This counts the ditches of the project and does not change with the row; DBSections
        // counts those of the selected ditch.
        QCOMPARE(f->DBRecords->text(), QStringLiteral("3"));
        QCOMPARE(f->DBSections->text(), QStringLiteral("3"));
        QCOMPARE(f->flexRS2->recordCount(), 3);
        QVERIFY(f->flexgrid1->selectionModel()->isRowSelected(1, {}));
        clickCell(f->flexgrid1, 3);
        QCOMPARE(f->Ditch_Number->text(), QStringLiteral("C"));
        QCOMPARE(f->DBSections->text(), QStringLiteral("1"));
        QCOMPARE(f->StatusBar->panelText(1), QStringLiteral("VX - CALDERWICK: Test Road"));
        f->mnuflexexit_Click();
    });
}

// Key and modifiers are stored as int and cast back to the Qt types in the test, which keeps the
// table to plain column types. With three rows in view, Page Down goes straight to the last one.
void TestDitchRegister::keyboardMoveSelectsRow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("arrow down") << 1 << int(Qt::Key_Down) << 0 << 2;
    QTest::newRow("arrow up") << 3 << int(Qt::Key_Up) << 0 << 2;
    QTest::newRow("page down") << 1 << int(Qt::Key_PageDown) << 0 << 3;
    QTest::newRow("ctrl+home") << 3 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
}

// A key moves the current row without a click, so the display has to follow the row change itself
// and not only the mouse click.
void TestDitchRegister::keyboardMoveSelectsRow()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    insertDitches({"A", "B", "C"});
    insertSection("DITCH_SECTION", "A", "1");
    insertSection("DITCH_SECTION", "B", "1");
    insertSection("DITCH_SECTION", "B", "2");
    app.windows.DitchGridRow = from;
    // Both lists are indexed by to - 1. Moving to row 2, for example, expects ditch "B" with "2"
    // sections, and row 3 expects "C" with "0".
    const QStringList numbers{"A", "B", "C"};
    const QStringList sections{"1", "2", "0"};
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        pressKey(f->flexgrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QString n = numbers[to - 1];
        QCOMPARE(f->flexgrid1->row(), to);
        QCOMPARE(app.windows.DitchGridRow, to);
        QCOMPARE(shown(f).number, n);
        QCOMPARE(shown(f).roadway, "Road " + n);
        QCOMPARE(shown(f).status, n);
        QCOMPARE(shown(f).sections, sections[to - 1]);
        QCOMPARE(f->StatusBar->panelText(2), QStringLiteral("UNITS: ENGLISH"));
        f->mnuflexexit_Click();
    });
}

// The danger here is a display that follows the keyboard while Delete still works on the ditch
// selected at load. The question's text and the ditches left in the table both have to name B.
void TestDitchRegister::keyboardMoveThenDeleteActsOnShownDitch()
{
    insertDitches({"A", "B", "C"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            pressKey(f->flexgrid1, Qt::Key_Down);
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
                            env->dialogs().answer(ui::Answer::Yes);
                            f->mnuflexdelete_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            // The row that moved into position 2 is shown.
                            QCOMPARE(shown(f).number, QStringLiteral("C"));
                            f->mnuflexexit_Click();
                        }});
    // The first message is the question, so a later message would not disturb this check. B is
    // gone, and the remembered row 2 now belongs to C.
    QCOMPARE(env->dialogs().messages.front().text, QStringLiteral("Delete Current record - B ?"));
    QCOMPARE(ditchNumbers(), (QStringList{"A", "C"}));
}

// Two ways to move the current row that send no left click on the target row. Both must update the
// display as a click does.
void TestDitchRegister::pressDraggedOntoAnotherRowSelectsIt()
{
    insertDitches({"A", "B", "C"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        // Mouse events go to the viewport, the inner widget that draws the cells, and cellCentre
        // gives points in its coordinates.
        QWidget* vp = f->flexgrid1->viewport();
        // Pressed on row 1, released on row 3: no click, but the current row moved.
        QTest::mousePress(vp, Qt::LeftButton, {}, cellCentre(f->flexgrid1, 1));
        // Built by hand so that it can carry the left button as still held down: a move has no
        // button of its own, hence NoButton, followed by the held LeftButton. Without a held
        // button the view would see plain hovering and not a drag.
        QMouseEvent move(QEvent::MouseMove, cellCentre(f->flexgrid1, 3), vp->mapToGlobal(cellCentre(f->flexgrid1, 3)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, cellCentre(f->flexgrid1, 3));
        QCOMPARE(f->flexgrid1->row(), 3);
        QCOMPARE(shown(f).number, QStringLiteral("C"));
        QCOMPARE(shown(f).status, QStringLiteral("C"));
        // A right-button press moves the current row without a click.
        QTest::mouseClick(vp, Qt::RightButton, {}, cellCentre(f->flexgrid1, 2));
        QCOMPARE(f->flexgrid1->row(), 2);
        QCOMPARE(shown(f).number, QStringLiteral("B"));
        f->mnuflexexit_Click();
    });
}

// Starts on row 2, so that a click on the title that wrongly selected the first row would show.
void TestDitchRegister::headerClickDoesNothing()
{
    insertDitches({"A", "B"});
    app.windows.DitchGridRow = 2;
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        // The titles belong to a separate header widget with its own viewport. The click goes 5
        // pixels inside the left edge of the first column, at half the header's height, clear of
        // the border between columns.
        QHeaderView* header = f->flexgrid1->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QCOMPARE(f->flexgrid1->row(), 2);
        QCOMPARE(app.windows.DitchGridRow, 2);
        QCOMPARE(shown(f).number, QStringLiteral("B"));
        QCOMPARE(f->flexgrid1->textMatrix(1, 0), QStringLiteral("A")); // not re-sorted
        f->mnuflexexit_Click();
    });
    QVERIFY(env->dialogs().messages.empty());
}

// During an entry the grid must not move, since loading another ditch would overwrite what has
// been typed. A click, an arrow key and a double click are tried in turn.
void TestDitchRegister::gridStaysOnItsRowWhileAdding()
{
    insertDitches({"A", "B", "C"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexadd_Click();
                            test::type(f->Ditch_Number, "Z");
                            // Leaves the number box, so its check runs on "Z" before the road name
                            // is typed, as it would for a user.
                            test::tab();
                            test::type(f->Roadway, "New road");
                            clickCell(f->flexgrid1, 3);
                            pressKey(f->flexgrid1, Qt::Key_Down);
                            f->flexgrid1_DblClick();
                            // Nothing stored, the entries and the mode kept.
                            QCOMPARE(ditchNumbers(), (QStringList{"A", "B", "C"}));
                            // The current row is checked as well as the boxes: a grid that had
                            // moved on to another row would no longer match the remembered row 1.
                            QCOMPARE(f->flexgrid1->row(), 1);
                            QCOMPARE(app.windows.DitchGridRow, 1);
                            QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("Z"));
                            QCOMPARE(f->Roadway->text(), QStringLiteral("New road"));
                            env->dialogs().answer(ui::Answer::Yes);
                            f->mnuflexexit_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
                            QCOMPARE(shown(f).number, QStringLiteral("A"));
                            f->mnuflexexit_Click();
                        }});
    QCOMPARE(ditchNumbers(), (QStringList{"A", "B", "C"}));
    // Only the exit question was asked, so none of the three attempts on the grid raised a
    // message.
    QCOMPARE(env->dialogs().texts(), QStringList{"Exit without Saving?"});
}

// The same rule for EDIT, followed by a save. Had the click on row 2 gone through, the changed
// road could have been written to the wrong ditch.
void TestDitchRegister::gridStaysOnItsRowWhileEditing()
{
    insertDitches({"A", "B", "C"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            f->mnuflexvedit_Click();
                            test::type(f->Roadway, "Changed");
                            test::tab();
                            clickCell(f->flexgrid1, 2);
                            QCOMPARE(f->flexgrid1->row(), 1);
                            QCOMPARE(f->Ditch_Number->text(), QStringLiteral("A"));
                            QCOMPARE(f->Roadway->text(), QStringLiteral("Changed"));
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(shown(f).number, QStringLiteral("A"));
                            QCOMPARE(shown(f).roadway, QStringLiteral("Changed"));
                            f->mnuflexexit_Click();
                        }});
    // Reads the road of every ditch and not just that of A, so a change that also reached B or C
    // would be noticed.
    QCOMPARE(column("SELECT ROADWAY FROM DITCH ORDER BY DITCH_NUMBER"),
             (QStringList{"Changed", "Road B", "Road C"}));
}

// A double click first arrives as a single click, which selects the row and must leave the mode
// alone. Only the second step opens the ditch for editing.
void TestDitchRegister::doubleClickEdits()
{
    insertDitches({"A", "B", "C"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        clickCell(f->flexgrid1, 2, 1); // the first click of the double click
        QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
        QTest::mouseDClick(f->flexgrid1->viewport(), Qt::LeftButton, {}, cellCentre(f->flexgrid1, 2, 1));
        QCOMPARE(f->screenmode->text(), QStringLiteral("EDIT"));
        QCOMPARE(app.windows.DitchGridRow, 2);
        QCOMPARE(f->Ditch_Number->text(), QStringLiteral("B"));
        // The frame is enabled in EDIT, so a disabled box here is due to the box's own state: the
        // number can't be changed in this mode.
        QVERIFY(!f->Ditch_Number->isEnabled());
        QVERIFY(f->Toolbar1->isPressed(3));
        QCOMPARE(QApplication::focusWidget(), f->Roadway);
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
}

// Three showings for two refreshes: the first comes from the button, the second from the menu
// item. Each closes the window and has it loaded again with the same row.
void TestDitchRegister::refreshReloadsAndKeepsRow()
{
    insertDitches({"A", "B", "C"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            clickCell(f->flexgrid1, 2);
                            // A section added meanwhile shows after the reload.
                            insertSection("DITCH_SECTION", "B", "1");
                            // The new section is in the table but not yet in the display, which
                            // holds the count read when the row was selected. The change to 1 in
                            // the next showing therefore comes from the reload.
                            QCOMPARE(f->DBSections->text(), QStringLiteral("0"));
                            QTest::mouseClick(f->cmdflexrefresh, Qt::LeftButton);
                            // The flag must stay false here, for that is what makes the register
                            // come back and not end.
                            QVERIFY(!app.windows.DitchFormDone);
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(shown(f).gridRow, 2);
                            QCOMPARE(shown(f).number, QStringLiteral("B"));
                            QCOMPARE(shown(f).sections, QStringLiteral("1"));
                            f->mnuflexrefresh->trigger();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(shown(f).number, QStringLiteral("B"));
                            f->mnuflexexit_Click();
                        }});
    QVERIFY(app.windows.DitchFormDone);
    QVERIFY(env->dialogs().messages.empty());
}

// --- leaving --------------------------------------------------------------------

void TestDitchRegister::exitWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("ditches");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Exit in ADD, Yes, with ditches: back in VIEW") << "exit" << "ADD" << true << true;
    QTest::newRow("Exit in ADD, Yes, without ditches: closed") << "exit" << "ADD" << false << true;
    QTest::newRow("Exit in ADD, No: stays in ADD") << "exit" << "ADD" << true << false;
    QTest::newRow("Exit in ADD, No, without ditches: stays") << "exit" << "ADD" << false << false;
    QTest::newRow("Exit in EDIT, Yes: back in VIEW, edit discarded") << "exit" << "EDIT" << true << true;
    QTest::newRow("Exit in EDIT, No: stays in EDIT") << "exit" << "EDIT" << true << false;
    QTest::newRow("tool bar Exit in EDIT, Yes") << "toolbar" << "EDIT" << true << true;
    QTest::newRow("close box in ADD, Yes, without ditches: closed") << "close" << "ADD" << false << true;
    QTest::newRow("close box in ADD, No") << "close" << "ADD" << true << false;
    QTest::newRow("close box in EDIT, Yes: back in VIEW") << "close" << "EDIT" << true << true;
}

// The result depends on two things: No keeps the window with its entries, and Yes discards them.
// After Yes the register is shown again in VIEW if there are ditches and is finished if there are
// none.
void TestDitchRegister::exitWithoutSaving()
{
    QFETCH(QString, how);
    QFETCH(QString, mode);
    QFETCH(bool, ditches);
    QFETCH(bool, yes);
    if (ditches)
        insertDitches({"A", "B"});
    // All three ways must end in the same question. The close box is played by close(), which goes
    // through the window's close handling and not through the menu handler.
    auto leave = [&](frmflex* f) {
        if (how == "exit")
            f->mnuflexexit_Click();
        else if (how == "toolbar")
            f->Toolbar1_ButtonClick(8);
        else
            f->close();
    };
    QList<test::Script> showings;
    // The scripts hold references to the local variables of this function. That works because
    // runRegister below runs them before the function returns.
    showings << [&](QDialog* w) {
        auto* f = reg(w);
        // Without ditches the window is already in ADD, so the menu step is left out.
        if (mode == "ADD" && ditches)
            f->mnuflexadd_Click();
        if (mode == "EDIT")
            f->mnuflexvedit_Click();
        // The cast gives both branches one common type. "Typed" then goes into the box that is
        // open in the mode: the number in ADD, the road in EDIT.
        QLineEdit* entry = mode == "ADD" ? static_cast<QLineEdit*>(f->Ditch_Number) : f->Roadway;
        test::type(entry, "Typed");
        env->dialogs().answer(yes ? ui::Answer::Yes : ui::Answer::No);
        leave(f);
        const ScriptedDialogs::Message& q = env->dialogs().last();
        QCOMPARE(q.text, QStringLiteral("Exit without Saving?"));
        QCOMPARE(q.buttons, ui::Buttons::YesNo);
        QCOMPARE(q.icon, ui::Icon::Information);
        QCOMPARE(q.title, QStringLiteral("Brookmeld"));
        // After No, the mode and the text are still there. The window has to be left all the same,
        // so the same question is then answered with Yes.
        if (!yes) {
            QVERIFY(f->isVisible());
            QCOMPARE(f->screenmode->text(), mode);
            QCOMPARE(entry->text(), QStringLiteral("Typed"));
            env->dialogs().answer(ui::Answer::Yes);
            f->mnuflexexit_Click();
        }
        QVERIFY(!f->isVisible());
    };
    // The second showing exists only when there are ditches. Without them the list holds a single
    // script, which states that the register does not come back.
    if (ditches)
        showings << [&](QDialog* w) {
            auto* f = reg(w);
            QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
            QCOMPARE(shown(f).number, QStringLiteral("A"));
            // "Road A" and not "Typed": the discarded edit reached neither the display nor, as
            // checked below, the table.
            QCOMPARE(shown(f).roadway, QStringLiteral("Road A"));
            QCOMPARE(f->DBRecords->text(), QStringLiteral("2"));
            f->mnuflexexit_Click();
        };
    runRegister(*main, showings);
    QVERIFY(app.windows.DitchFormDone);
    QCOMPARE(ditchNumbers(), ditches ? QStringList({"A", "B"}) : QStringList());
    QCOMPARE(column("SELECT ROADWAY FROM DITCH ORDER BY DITCH_NUMBER"),
             ditches ? QStringList({"Road A", "Road B"}) : QStringList());
}

void TestDitchRegister::exitInViewAsksNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu Exit") << "exit";
    QTest::newRow("tool bar Exit") << "toolbar";
    QTest::newRow("close box") << "close";
}

// The same three ways of leaving, but with nothing to lose. No answer is given, and the empty
// message list shows that none was needed.
void TestDitchRegister::exitInViewAsksNothing()
{
    QFETCH(QString, how);
    insertDitches({"A"});
    runRegister(*main, {[&](QDialog* w) {
                    auto* f = reg(w);
                    // Menu and tool bar are driven through the action and the button here, so the
                    // connections are tested along with the handlers.
                    if (how == "exit")
                        f->mnuflexexit->trigger();
                    else if (how == "toolbar")
                        f->Toolbar1->click(8);
                    else
                        f->close();
                    QVERIFY(!f->isVisible());
                    QVERIFY(!f->adoDitchRS); // released when the register closes for good
                }});
    QVERIFY(app.windows.DitchFormDone);
    QVERIFY(env->dialogs().messages.empty());
}

// The register opens in ADD without ditches, and the handler is called directly because the button
// itself is disabled in that mode. It resets the remembered section row from 5 to 0 and leaves the
// register as it was.
void TestDitchRegister::designSectionsWithoutDitches()
{
    app.windows.SectionGridRow = 5;
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        f->cmdsections_Click();
        QCOMPARE(app.windows.SectionGridRow, qint16(0));
        QVERIFY(f->isVisible());
        QCOMPARE(f->screenmode->text(), QStringLiteral("ADD"));
        env->dialogs().answer(ui::Answer::Yes);
        f->mnuflexexit_Click();
    });
    // No section window was shown (it would be an unexpected modal window).
}

// --- unit constants ---------------------------------------------------------------

void TestDitchRegister::unitConstants_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<double>("mmPerInch");
    QTest::addColumn<double>("manningK");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<double>("waterWeight");
    QTest::addColumn<QString>("stationUnit");
    // Only the exact text "ENGLISH" selects the English set. Everything else, including an empty
    // text and "English", gets the metric one, so the comparison depends on letter case and metric
    // is the fallback.
    QTest::newRow("ENGLISH") << "ENGLISH" << 1.0 << 1.0 << 1.486 << 32.2 << 62.4 << "ft";
    QTest::newRow("METRIC") << "METRIC" << 360.0 << 25.4 << 1.0 << 9.8146 << 9810.0 << "m";
    QTest::newRow("empty units: metric") << "" << 360.0 << 25.4 << 1.0 << 9.8146 << 9810.0 << "m";
    QTest::newRow("other text (letter case): metric") << "English" << 360.0 << 25.4 << 1.0 << 9.8146 << 9810.0 << "m";
}

void TestDitchRegister::unitConstants()
{
    QFETCH(QString, units);
    QFETCH(double, divisor);
    QFETCH(double, mmPerInch);
    QFETCH(double, manningK);
    QFETCH(double, gravity);
    QFETCH(double, waterWeight);
    QFETCH(QString, stationUnit);
    // A project of its own for each row, because the units are part of the project.
    env->openProject(env->createProject("u.kpf", units));
    insertDitches({"A"});
    // The register's load sets them, whatever they were.
    app.units.RationalDivisor = app.units.MmPerInch = app.units.ManningK = app.units.Gravity = app.units.WaterUnitWeight = -1;
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        QCOMPARE(app.units.RationalDivisor, divisor);
        QCOMPARE(app.units.MmPerInch, mmPerInch);
        QCOMPARE(app.units.ManningK, manningK);
        QCOMPARE(app.units.Gravity, gravity);
        QCOMPARE(app.units.WaterUnitWeight, waterWeight);
        // The panel shows the units as stored and not the system chosen from them. For "English"
        // it reads "UNITS: English" although the metric constants are in force.
        QCOMPARE(f->StatusBar->panelText(2), "UNITS: " + units);
        // The stations' unit labels follow the unit system.
        QCOMPARE(f->ftm[0]->text(), stationUnit);
        QCOMPARE(f->ftm[1]->text(), stationUnit);
        f->mnuflexexit_Click();
    });
}

// --- the data control, Enter, the look -----------------------------------------------

void TestDitchRegister::projectInAFolderWithASemicolon()
{
    // The grids' data controls connect to the project file by its path as it
    // is; read out of a connection string, "a;b" would end at "a".
    QVERIFY(QDir(env->path("")).mkpath("a;b"));
    // The ditches of this test live in a project file below that folder, so every read and write
    // in the windows has to cope with the path.
    const QString file = env->createProject("a;b/p.kpf");
    env->openProject(file);
    insertDitches({"A", "B"});
    test::insertRow(*app.project.ProjectConn, "DITCH_SECTION", {"DITCH_NUMBER", "SECTION_NUMBER", "FROM_SECTIONL"},
                    {"A", "1", "1"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            // The title row and two ditches. A grid connected to a path cut off at
                            // the semicolon would not find them.
                            QCOMPARE(f->flexgrid1->rows(), 3);
                            QCOMPARE(f->flexgrid1->textMatrix(2, 0), QStringLiteral("B"));
                            QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
                            QCOMPARE(f->DBRecords->text(), QStringLiteral("2"));
                            QCOMPARE(f->DBSections->text(), QStringLiteral("1"));
                            // Announced before the click below, because cmdsections_Click does not
                            // return until the section window has been closed. The section grid
                            // has its own data control, so it is tested here too.
                            test::expectModal("frmsectionmain", [&](QDialog* sw) {
                                auto* s = test::sections(sw);
                                QCOMPARE(test::gridNumbers(s->flexgrid2), QStringList{"1"});
                                s->mnuExit_Click();
                            });
                            f->cmdsections_Click(); // reloads the register
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            // The third part writes: after reading through the grids, a ditch is
                            // added and saved, and the showing after that has to list it.
                            f->mnuflexadd_Click();
                            test::enter(f->Ditch_Number, "C");
                            f->mnuflexsave_Click();
                        },
                        [&](QDialog* w) {
                            auto* f = reg(w);
                            QCOMPARE(f->flexgrid1->rows(), 4);
                            QCOMPARE(f->flexgrid1->textMatrix(3, 0), QStringLiteral("C"));
                            f->mnuflexexit_Click();
                        }});
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    // Saved into its own file.
    auto own = std::make_shared<db::Connection>();
    // A second connection, opened on the full path and independent of the application's own,
    // proves that the new ditch went into this file. Two ditches inserted and one saved make
    // three.
    own->open(file);
    db::RecordSet rs;
    rs.open(own, "SELECT DITCH_NUMBER FROM DITCH ORDER BY DITCH_NUMBER");
    QCOMPARE(rs.recordCount(), 3);
}

// Qt has separate key codes for the main Return key and the Enter key of the number pad, and a
// handler that tests only one of them misses the other.
void TestDitchRegister::enterOnTheGridMovesOn_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
}

void TestDitchRegister::enterOnTheGridMovesOn()
{
    // No button is a default button: Enter on the grid opens no section window
    // (it would be an unexpected modal window) and reloads nothing.
    QFETCH(int, key);
    insertDitches({"A", "B"});
    // Row 2, so that both a move of the current row and a reload that forgot the row would be
    // noticed.
    app.windows.DitchGridRow = 2;
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        pressKey(f->flexgrid1, Qt::Key(key));
        QVERIFY(f->isVisible());
        QCOMPARE(f->screenmode->text(), QStringLiteral("VIEW"));
        QCOMPARE(f->flexgrid1->row(), 2);
        QVERIFY(QApplication::focusWidget() != f->flexgrid1); // moved on, as Tab
        // Qt makes push buttons in a dialog auto-default on its own, and then Enter may press one
        // of them from elsewhere in the window. Each button therefore has to have this switched
        // off, and a button added later without it fails here by name.
        for (QPushButton* b : f->findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
        f->mnuflexexit_Click();
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestDitchRegister::enterPressesTheFocusedButton_data()
{
    // Calls the other table function directly. The columns and rows go to whichever test is being
    // prepared, so the one list of keys serves several tests.
    enterOnTheGridMovesOn_data();
}

// The counterpart of the test above: switching off the default buttons must not stop Enter from
// working on a button that has the focus.
void TestDitchRegister::enterPressesTheFocusedButton()
{
    // No default button, but Enter on the focused "Design Sections" still presses it.
    QFETCH(int, key);
    insertDitch({"A", "Road A", "0", "00.00", "10", "00.00"});
    test::insertRow(*app.project.ProjectConn, "DITCH_SECTION", {"DITCH_NUMBER", "SECTION_NUMBER", "FROM_SECTIONL"},
                    {"A", "1", "0"});
    // Set from inside the section window's script. Without it the test could not tell a window
    // that opened from a key that did nothing.
    bool opened = false;
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            test::expectModal("frmsectionmain", [&](QDialog* sw) {
                                opened = true;
                                test::sections(sw)->mnuExit_Click();
                            });
                            f->cmdsections->setFocus();
                            QTest::keyClick(f->cmdsections, Qt::Key(key));
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
    QVERIFY(opened);
}

void TestDitchRegister::enterOnTheSectionGridMovesOn_data()
{
    enterOnTheGridMovesOn_data();
}

void TestDitchRegister::enterOnTheSectionGridMovesOn()
{
    // The section window's Refresh (enabled in every mode) is no default
    // button either: Enter on its grid neither reloads nor asks anything.
    QFETCH(int, key);
    insertDitch({"A", "Road A", "0", "00.00", "10", "00.00"});
    test::insertRow(*app.project.ProjectConn, "DITCH_SECTION", {"DITCH_NUMBER", "SECTION_NUMBER", "FROM_SECTIONL"},
                    {"A", "1", "0"});
    runRegister(*main, {[&](QDialog* w) {
                            auto* f = reg(w);
                            test::expectModal("frmsectionmain", [&](QDialog* sw) {
                                auto* s = test::sections(sw);
                                // Clears the record of earlier dialogs, so the check for no
                                // messages below covers only what the Enter key sets off.
                                env->dialogs().clear();
                                pressKey(s->flexgrid2, Qt::Key(key));
                                QVERIFY(s->isVisible());
                                QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
                                // Enter has moved the focus on, as Tab would. The window staying
                                // visible in VIEW shows that it did nothing more.
                                QVERIFY(QApplication::focusWidget() != s->flexgrid2);
                                QVERIFY(env->dialogs().messages.empty());
                                for (QPushButton* b : s->findChildren<QPushButton*>())
                                    QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
                                s->mnuExit_Click();
                            });
                            f->cmdsections_Click();
                        },
                        [&](QDialog* w) { reg(w)->mnuflexexit_Click(); }});
}

// A long project name shows whether the first panel grows with its text while the units panel
// stays small.
void TestDitchRegister::statusPanelsShowTheirWholeTexts()
{
    const QString name = QStringLiteral("Reconstruction of County Road 12 from Mill Creek to Ashgrove");
    // Guards the test's own data: if the name were shortened by an edit, the width checks below
    // would prove little.
    QCOMPARE(name.size(), 60);
    env->openProject(env->createProject("long.kpf", "ENGLISH", name));
    insertDitches({"A"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        // Lets the pending layout work finish first. Widths read straight after showing could be
        // those from before the panels were arranged.
        test::settle();
        QCOMPARE(f->StatusBar->panelText(1), "VX - CALDERWICK: " + name);
        // The panels are plain labels named after their index. Checking both pointers first turns
        // a changed name into a failed check and not a crash.
        auto* first = f->StatusBar->findChild<QLabel*>("StatusBar(1)");
        auto* units = f->StatusBar->findChild<QLabel*>("StatusBar(2)");
        QVERIFY(first && units);
        // Each panel holds its whole text; the units panel no more than that.
        QVERIFY2(first->width() >= first->sizeHint().width(),
                 qPrintable(QString("%1 < %2").arg(first->width()).arg(first->sizeHint().width())));
        QVERIFY2(units->width() >= units->sizeHint().width(), qPrintable(QString::number(units->width())));
        // The units text is far shorter than the 60-character name, so a units panel as wide as
        // half the first one would be taking space the name needs.
        QVERIFY2(units->width() < first->width() / 2, qPrintable(QString::number(units->width())));
        f->mnuflexexit_Click();
    });
}

// Two demands on the same columns: each must be wide enough for its title, and together they must
// neither leave a gap at the right edge nor run past it.
void TestDitchRegister::gridTitlesHaveAMarginAndNoBandOnTheRight()
{
    insertDitches({"A", "B"});
    showRegister([&](QDialog* w) {
        auto* f = reg(w);
        test::settle();
        FlexGrid* g = f->flexgrid1;
        // Measured with the header's own font, because the titles may be drawn in a different font
        // from the cells.
        const QFontMetrics titles(g->horizontalHeader()->font());
        int columns = 0;
        for (int c = 0; c < g->cols(); ++c) {
            // At least 3 pixels clear on either side of the title.
            const int room = g->columnWidth(c) - titles.horizontalAdvance(g->textMatrix(0, c));
            QVERIFY2(room >= 6, qPrintable(QString("column %1: %2 pixels").arg(c).arg(room)));
            // The total is compared with the viewport's width, which leaves out frame and scroll
            // bar. One pixel of difference is allowed for rounding when the width is divided among
            // the columns.
            columns += g->columnWidth(c);
        }
        // The columns fill the grid's view to its right edge.
        QVERIFY2(qAbs(g->viewport()->width() - columns) <= 1,
                 qPrintable(QString("view %1, columns %2").arg(g->viewport()->width()).arg(columns)));
        f->mnuflexexit_Click();
    });
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is declared in this source file and not in a header; without
// that include the slots would not link.
QTEST_MAIN(TestDitchRegister)
#include "test_ditch_register.moc"
