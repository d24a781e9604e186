// The frame of the section window: what the load shows, the ditch's
// direction, the metric captions, the grid's formats, the status bar, the
// enabling by mode, the tool bar, Refresh, Exit, the close box and the
// register's Design Sections loop.

#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::sectionRow;
using test::sections;

namespace {

// The fourteen length labels, and the other unit label arrays, as one list.
QStringList captions(const frmsectionmain* s)
{
    // The order of the groups has to match the lists built in unitCaptionsAndNumberFormat_data: 14
    // + 3 + 2 captions, then one, then two, 22 in all. The comparison covers the length too, so a
    // label added to one of these arrays fails the test until its caption is added there.
    QStringList out;
    for (QLabel* l : s->ftm)
        out << l->text();
    for (QLabel* l : s->cfscms)
        out << l->text();
    for (QLabel* l : s->acha)
        out << l->text();
    out << s->inphmmph->text();
    for (QLabel* l : s->ftpftmpm)
        out << l->text();
    return out;
}

// The indexes are probed in ascending order, so the result compares directly with a literal such
// as {5}. They are the same seven that menusAndToolbarInFull checks for tool tips; a new button
// has to be added here before its pressed state is noticed.
QList<int> pressedButtons(const frmsectionmain* s)
{
    QList<int> out;
    for (int b : {1, 3, 5, 7, 9, 12, 15})
        if (s->Toolbar1->isPressed(b))
            out << b;
    return out;
}

// The items that SetScreenMode sets, by the names of the mode table.
QStringList enabledItems(const frmsectionmain* s)
{
    // The order of this array is the order of the result, and the expected lists of
    // screenModeEnabling_data have to follow it. For the frames and the grid, isEnabled() is the
    // effective state: a widget inside a disabled parent reads false even if it was not disabled
    // itself.
    const std::pair<const char*, bool> items[] = {
        {"mnuAdd", s->mnuAdd->isEnabled()},
        {"mnuCopy", s->mnuCopy->isEnabled()},
        {"mnuEdit", s->mnuEdit->isEnabled()},
        {"mnuSave", s->mnuSave->isEnabled()},
        {"mnurefresh", s->mnurefresh->isEnabled()},
        {"mnumodify", s->mnumodify->isEnabled()},
        {"mnuDelete", s->mnuDelete->isEnabled()},
        {"mnuLiningDesign", s->mnuLiningDesign->isEnabled()},
        {"mnuExit", s->mnuExit->isEnabled()},
        {"Section_Details_Frame", s->Section_Details_Frame->isEnabled()},
        {"Flow_Data_Frame", s->Flow_Data_Frame->isEnabled()},
        {"flexgrid2", s->flexgrid2->isEnabled()},
    };
    QStringList out;
    for (const auto& [name, on] : items)
        if (on)
            out << QString::fromLatin1(name);
    return out;
}

} // namespace

// Each test builds its own DitchFixture and hands over scripts that run while the modal window is
// shown, so a script has to end with something that closes the window. Qt Test pairs a slot X with
// X_data by name and runs X once for each row; QFETCH finds the columns by name and type, so both
// have to agree between the two. Checks made after the showing look at the messages, the global
// state and the database that the window left behind.
class TestSectionWindow : public test::WindowTest {
    Q_OBJECT
private slots:
    void openingADitchWithoutSections();
    void openingSelectsTheRememberedRow_data();
    void openingSelectsTheRememberedRow();
    void ditchStationsAndDirection_data();
    void ditchStationsAndDirection();
    void unitCaptionsAndNumberFormat_data();
    void unitCaptionsAndNumberFormat();
    void gridShowsStationsWithTwoDecimals_data();
    void gridShowsStationsWithTwoDecimals();
    void statusBarPanels();
    void screenModeEnabling_data();
    void screenModeEnabling();
    void toolBarButtons_data();
    void toolBarButtons();
    void toolBarSaveAndExit();
    void liningDesignInViewModeOnly();
    void helpAndAbout();
    void menusAndToolbarInFull();
    void discardingChecksNothingAgain();
    void leavingAndRefreshing_data();
    void leavingAndRefreshing();
    void designSectionsLoop();
};

void TestSectionWindow::openingADitchWithoutSections()
{
    // No section is added to the ditch, and this is what brings the window up in ADD instead of
    // VIEW.
    test::DitchFixture fx(*env);
    fx.designSections({[&](QDialog* w) {
        auto* s = sections(w);
        QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
        QCOMPARE(s->flexgrid2->rows(), 1); // the header only
        // Row 0 is the header, so 0 stands here for no section selected.
        QCOMPARE(app.windows.SectionGridRow, qint16(0));
        QCOMPARE(s->lblStatus->text(), QString());
        QVERIFY(!s->mnuLiningDesign->isEnabled());
        QVERIFY(!s->mnuCopy->isEnabled());
        QVERIFY(!s->from_sectionL->isEnabled());
        QVERIFY(!s->from_sectionR->isEnabled());
        QVERIFY(s->section_number->isEnabled());
        QCOMPARE(QApplication::focusWidget(), s->section_number);
        QCOMPARE(pressedButtons(s), QList<int>{1});
        QCOMPARE(s->Ditch_Number->text(), QStringLiteral("D1"));

        // Leaving with the number box empty: its own check runs first.
        env->dialogs().answer(ui::Answer::Yes);
        // The answer is queued before this call because the question is asked inside it.
        s->mnuExit_Click();
    }});
    QCOMPARE(env->dialogs().texts(),
             (QStringList{"Section Number can't be blank.  Please enter a valid unique Section Number",
                          "Exit without Saving?"}));
    // The question about leaving is the last message, since the complaint about the blank number
    // came before it.
    const auto& question = env->dialogs().last();
    QCOMPARE(question.buttons, ui::Buttons::YesNo);
    QCOMPARE(question.icon, ui::Icon::Information);
    QCOMPARE(question.title, QStringLiteral("Brookmeld"));
    // With no section to go back to, Yes ends the register's loop. In a ditch that has sections
    // the same answer reloads the window in VIEW instead, as leavingAndRefreshing shows.
    QVERIFY(app.windows.SectionFormDone);
    // The query has no condition, so it proves that the table holds no section at all after the
    // discarded start.
    QVERIFY(!db::exists(app.project.ProjectConn, "SELECT 1 FROM DITCH_SECTION"));
}

void TestSectionWindow::openingSelectsTheRememberedRow_data()
{
    // The first column is the row number left in the global state before the load, the second the
    // row the load must select among three sections. The result is held within 1 to 3: 0 becomes 1
    // and 4 becomes 3.
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("row");
    QTest::newRow("the register's row 1") << 1 << 1;
    QTest::newRow("0 selects row 1") << 0 << 1;
    QTest::newRow("a middle row") << 2 << 2;
    QTest::newRow("the last row") << 3 << 3;
    QTest::newRow("one beyond the last selects the last") << 4 << 3;
}

void TestSectionWindow::openingSelectsTheRememberedRow()
{
    QFETCH(int, remembered);
    QFETCH(int, row);
    test::DitchFixture fx(*env);
    // Each section gets its own ACCQ2, so the value taken over from the previous section tells
    // which one was loaded.
    fx.addSection(sectionRow("A", 0, 300, {{"ACCQ2", "1.00"}}));
    fx.addSection(sectionRow("B", 300, 600, {{"ACCQ2", "2.00"}}));
    fx.addSection(sectionRow("C", 600, 1000, {{"ACCQ2", "3.00"}}));
    // Grid rows count from 1 below the header and the list from 0: row 2 takes index 1, "B".
    const QString number = QStringList{"A", "B", "C"}[row - 1];
    // This has to be set before the window is shown, because the load reads the remembered row and
    // then writes the row it chose back to the same field.
    app.windows.SectionGridRow = static_cast<qint16>(remembered);
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
        QCOMPARE(s->flexgrid2->row(), row);
        QCOMPARE(app.windows.SectionGridRow, qint16(row));
        QCOMPARE(s->flexgrid2->text(), number);
        QCOMPARE(s->section_number->text(), number);
        QCOMPARE(s->lblStatus->text(), number);
        // The selection model does not count the header, so grid row 2 is its row 1.
        QVERIFY(s->flexgrid2->selectionModel()->isRowSelected(row - 1, {}));
        QCOMPARE(s->SSTab1->currentIndex(), 0);
        // The previous section of the selected one is loaded.
        const QString previous = row == 1 ? QString() : QString(QChar(u'A' + row - 2));
        // For row 3 the expected letter is 'A' + 3 - 2, that is "B". Row 1 has nothing before it
        // and expects an empty number.
        QCOMPARE(s->PrevSectionNumber, previous);
        // Row 3 expects "2.00", the ACCQ2 given to section B. Without a previous section the value
        // is a plain "0" with no decimals, and the comparison is of texts, so "0.00" would fail.
        QCOMPARE(app.chain.PrevAccQ2, row == 1 ? QStringLiteral("0") : QStringLiteral("%1.00").arg(row - 1));
        s->mnuExit_Click();
    });
}

void TestSectionWindow::ditchStationsAndDirection_data()
{
    QTest::addColumn<QStringList>("stations"); // from L, from R, to L, to R
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("direction");
    // A station is its left part times 100 plus its right part: 12 * 100 + 50.00 = 1250.
    QTest::newRow("FROM below TO") << QStringList{"12", "50.00", "30", "00.00"} << 1250.0 << 3000.0 << "UP";
    QTest::newRow("FROM above TO") << QStringList{"30", "00.00", "12", "50.00"} << 3000.0 << 1250.0 << "DOWN";
    // UP needs FROM to be strictly below TO, so equal stations fall to DOWN.
    QTest::newRow("equal stations") << QStringList{"5", "00.00", "5", "00.00"} << 500.0 << 500.0 << "DOWN";
    // The left parts are equal here, so a comparison of those alone could not tell this row from
    // the one above: 510.00 against 509.99.
    QTest::newRow("remainders decide") << QStringList{"5", "10.00", "5", "09.99"} << 510.0 << 509.99 << "DOWN";
    QTest::newRow("empty parts count 0") << QStringList{"", "", "7", ""} << 0.0 << 700.0 << "UP";
    // Each part is read by itself: "x" counts 0 and the empty part counts 0 * 100, which leaves
    // the 2.5 of the right part as the whole TO station.
    QTest::newRow("parts that are no number count 0") << QStringList{"x", "00.00", "", "2.5"} << 0.0 << 2.5 << "UP";
}

void TestSectionWindow::ditchStationsAndDirection()
{
    QFETCH(QStringList, stations);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, direction);
    test::DitchFixture fx(*env, "ENGLISH", {stations[0], stations[1], stations[2], stations[3]});
    fx.addSection(sectionRow("1", 0, 100));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // The boxes show the stored parts unchanged, "x" and empty ones included; the reading as 0
        // affects the computed stations alone.
        QCOMPARE((QStringList{s->from_stationL->text(), s->from_stationR->text(), s->to_stationL->text(),
                              s->to_stationR->text()}),
                 stations);
        // QCOMPARE allows doubles a tiny relative difference, which 509.99 may need after the
        // addition. An expected 0.0 gets no such allowance and has to be met exactly.
        QCOMPARE(s->DitchFromStation, from);
        QCOMPARE(s->DitchToStation, to);
        QCOMPARE(s->DitchDirection, direction);
        s->mnuExit_Click();
    });
    // Parts that cannot be read as numbers are taken as 0 silently, without a message to the user.
    QVERIFY(env->dialogs().messages.empty());
}

void TestSectionWindow::unitCaptionsAndNumberFormat_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("remainderLength");
    // QStringList(14, "ft") is a list of fourteen equal captions. The groups are joined in the
    // order in which captions() collects the labels.
    QStringList english = QStringList(14, "ft") + QStringList(3, "cfs") + QStringList(2, "AC");
    english << "in/hr" << "ft/ft" << "ft/ft";
    QStringList metric = QStringList(14, "m") + QStringList(3, "cms") + QStringList(2, "Ha");
    metric << "mm/hr" << "ft/ft" << "ft/ft";
    QTest::newRow("English") << "ENGLISH" << english << "0.00" << 6;
    QTest::newRow("metric: slopes keep ft/ft") << "METRIC" << metric << "0.000" << 3;
}

void TestSectionWindow::unitCaptionsAndNumberFormat()
{
    QFETCH(QString, units);
    QFETCH(QStringList, captions);
    QFETCH(QString, format);
    QFETCH(int, remainderLength);
    test::DitchFixture fx(*env, units);
    fx.addSection(sectionRow("1", 0, 100));
    // Four decimals match neither unit system's expected format, so the check below passes only if
    // the load sets the format again.
    app.units.NumberFormat = QStringLiteral("0.0000"); // as the Tc dialog leaves it
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // The fetched column hides the helper of the same name; without the leading :: this would
        // try to call the QStringList and not compile.
        QCOMPARE(::captions(s), captions);
        QCOMPARE(app.units.NumberFormat, format);
        QCOMPARE(s->from_sectionR->maxLength(), remainderLength);
        QCOMPARE(s->to_sectionR->maxLength(), remainderLength);
        QCOMPARE(s->from_sectionL->maxLength(), 5);
        s->mnuExit_Click();
    });
}

void TestSectionWindow::gridShowsStationsWithTwoDecimals_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Values below 1 are shown without a leading zero: 0 becomes ".00" and 0.5 becomes ".50".
    QTest::newRow("station 0") << "ENGLISH" << "0" << ".00";
    QTest::newRow("half a foot") << "ENGLISH" << "0.5" << ".50";
    QTest::newRow("1250") << "ENGLISH" << "1250" << "1250.00";
    // The grid keeps two decimals in metric units too, although the number format there has three.
    // 1250.125 is exact in binary, so this is a true half and pins the rounding: up to .13, where
    // rounding to the even digit would give .12.
    QTest::newRow("metric, three decimals rounded") << "METRIC" << "1250.125" << "1250.13";
    QTest::newRow("an empty station stays empty") << "ENGLISH" << "" << "";
    QTest::newRow("a text that is no number is kept") << "ENGLISH" << "n/a" << "n/a";
}

void TestSectionWindow::gridShowsStationsWithTwoDecimals()
{
    QFETCH(QString, units);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    test::DitchFixture fx(*env, units);
    // Both stations get the same text, so one expected value serves the FROM and the TO column.
    fx.addSection(sectionRow("1", 0, 100, {{"FROM_SECTION", stored}, {"TO_SECTION", stored}}));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        QCOMPARE(s->flexgrid2->textMatrix(1, 1), shown);
        QCOMPARE(s->flexgrid2->textMatrix(1, 2), shown);
        QCOMPARE(s->flexgrid2->textMatrix(1, 3), QStringLiteral("TRI"));
        QCOMPARE((QStringList{s->flexgrid2->textMatrix(0, 0), s->flexgrid2->textMatrix(0, 1),
                              s->flexgrid2->textMatrix(0, 2), s->flexgrid2->textMatrix(0, 3)}),
                 (QStringList{"ID", "FROM", "TO", "SHAPE"}));
        // The expected widths are given in twips, 500 for the ID and 900 for the other three
        // columns, and converted to pixels by twipsToPixels before they are compared.
        QCOMPARE(s->flexgrid2->columnWidth(0), twipsToPixels(500));
        for (int c = 1; c < 4; ++c)
            QCOMPARE(s->flexgrid2->columnWidth(c), twipsToPixels(900));
        s->mnuExit_Click();
    });
}

void TestSectionWindow::statusBarPanels()
{
    test::DitchFixture fx(*env);
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        QCOMPARE(s->StatusBar->panelCount(), 5);
        QCOMPARE(s->StatusBar->panelText(1), QStringLiteral("P-1 - Test Road"));
        QCOMPARE(s->StatusBar->panelText(2), QStringLiteral("VX - CALDERWICK: Mile 4"));
        QCOMPARE(s->StatusBar->panelText(3), QStringLiteral("UNITS: ENGLISH"));
        // The ditch has no section, so the window is not in VIEW and leaving it asks first.
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    });
}

void TestSectionWindow::screenModeEnabling_data()
{
    QTest::addColumn<ScreenMode>("mode");
    QTest::addColumn<QString>("discharge");
    QTest::addColumn<QStringList>("enabled");
    // The test puts the tab on page 1 before it sets the mode. An expected 1 therefore means that
    // the mode left the page alone, and 0 that it moved it.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("dischargeFrame");
    const QStringList view{"mnuAdd",          "mnuEdit", "mnurefresh", "mnumodify", "mnuDelete",
                           "mnuLiningDesign", "mnuExit", "flexgrid2"};
    // Add is this list with mnuCopy put in front, which is also its place in enabledItems;
    // appended at the end it would make the comparison fail.
    const QStringList editing{"mnuSave", "mnuExit", "Section_Details_Frame", "Flow_Data_Frame"};
    QTest::newRow("View") << ScreenMode::View << "CRM" << view << 1 << true;
    QTest::newRow("Add shows page 0") << ScreenMode::Add << "CRM" << (QStringList{"mnuCopy"} + editing) << 0 << true;
    QTest::newRow("Edit, typed discharges") << ScreenMode::Edit << "INP" << editing << 1 << true;
    // The frame goes off when Edit and CRM come together. Each of the other rows differs in one of
    // the two: View and Add keep it on with CRM, and Edit keeps it on with INP.
    QTest::newRow("Edit, rational method: discharge frame off") << ScreenMode::Edit << "CRM" << editing << 1 << false;
}

void TestSectionWindow::screenModeEnabling()
{
    QFETCH(ScreenMode, mode);
    QFETCH(QString, discharge);
    QFETCH(QStringList, enabled);
    QFETCH(int, page);
    QFETCH(bool, dischargeFrame);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // A state that no mode gives, so that every setting shows.
        for (QAction* a : {s->mnuAdd, s->mnuEdit, s->mnurefresh, s->mnumodify, s->mnuDelete, s->mnuLiningDesign,
                           s->mnuExit})
            a->setEnabled(false);
        // Copy and the flow frame are switched on and the grid off, the opposite of what View
        // expects, so the View row cannot pass merely because the window was already in VIEW.
        s->mnuCopy->setEnabled(true);
        s->Flow_Data_Frame->setEnabled(true);
        s->flexgrid2->setEnabled(false);
        s->SSTab1->setCurrentIndex(1);
        s->frmDischarge->setEnabled(true);
        // SetScreenMode takes the discharge method into account for the discharge frame, so the
        // text has to be in place before the call.
        s->dischargeval->setText(discharge);

        s->SetScreenMode(mode);
        QCOMPARE(enabledItems(s), enabled);
        QCOMPARE(s->SSTab1->currentIndex(), page);
        // isEnabledTo looks at the frame's own state below Flow_Data_Frame. A plain isEnabled()
        // would read false in View, where the enclosing frame is off, although the discharge frame
        // itself was left on.
        QCOMPARE(s->frmDischarge->isEnabledTo(s->Flow_Data_Frame), dischargeFrame);
        // Never changed by the mode.
        QVERIFY(s->cmdflexrefresh->isEnabled());
        QVERIFY(!s->Ditch_Details_Frame->isEnabled());
        QVERIFY(!s->Scroll_Records_Frame->isEnabled());
        QVERIFY(s->mnuHellpDitchhelp->isEnabled());

        // Back in VIEW, Exit closes without a question, so no answer has to be queued.
        s->SetScreenMode(ScreenMode::View);
        s->mnuExit_Click();
    });
}

void TestSectionWindow::toolBarButtons_data()
{
    QTest::addColumn<QString>("mode"); // the mode the button is clicked in
    QTest::addColumn<int>("button");
    // A button that starts its command stays down, while one that does not apply in the current
    // mode is released and changes nothing else. The whole set is compared, so an empty list means
    // that none of the seven buttons is down.
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("Add in VIEW starts a section, stays pressed") << "VIEW" << 1 << QList<int>{1} << "ADD" << none;
    QTest::newRow("Add in EDIT only releases") << "EDIT" << 1 << QList<int>{} << "EDIT" << none;
    QTest::newRow("Copy in VIEW only releases") << "VIEW" << 3 << QList<int>{} << "VIEW" << none;
    // The window opened on section 1, yet the question names section 2, the last of the ditch, as
    // the one before the new section. The test answers No, and the button stays down all the same.
    QTest::newRow("Copy in ADD asks") << "ADD" << 3 << QList<int>{3} << "ADD"
                                      << QStringList{"Copy Previous Section (# 2 ) Data?"};
    QTest::newRow("Edit in VIEW starts editing") << "VIEW" << 5 << QList<int>{5} << "EDIT" << none;
    QTest::newRow("Edit in ADD only releases") << "ADD" << 5 << QList<int>{} << "ADD" << none;
    QTest::newRow("Save in VIEW only releases") << "VIEW" << 7 << QList<int>{} << "VIEW" << none;
    QTest::newRow("Lining Design in EDIT only releases") << "EDIT" << 9 << QList<int>{} << "EDIT" << none;
    QTest::newRow("Help comes back up at once") << "ADD" << 15 << QList<int>{} << "ADD" << none;
}

void TestSectionWindow::toolBarButtons()
{
    QFETCH(QString, mode);
    QFETCH(int, button);
    QFETCH(QList<int>, pressed);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.addSection(sectionRow("2", 100, 200));
    // The list holds one script for each time the register's loop shows the window, in that order.
    QList<test::Script> showings{[&](QDialog* w) {
        auto* s = sections(w);
        // The mode is entered through the menu's methods, so the click further down is the first
        // use of the tool bar in this test.
        if (mode == "ADD")
            s->mnuAdd_Click();
        if (mode == "EDIT")
            s->mnuEdit_Click();
        QCOMPARE(s->screenmode->text(), mode);
        // Clearing here keeps whatever was recorded on the way into the mode out of the comparison
        // below. The answer for Copy is queued after it.
        env->dialogs().clear();
        if (!messages.isEmpty())
            env->dialogs().answer(ui::Answer::No);
        s->Toolbar1->click(button);
        QCOMPARE(pressedButtons(s), pressed);
        QCOMPARE(s->screenmode->text(), after);
        QCOMPARE(env->dialogs().texts(), messages);
        // Checked for every row, so it also proves that the other buttons open no help document.
        QCOMPARE(env->dialogs().shellOpened.size(), button == 15 ? 1 : 0);
        // Leaving ADD or EDIT asks for confirmation. This goes by the mode the click led to, not
        // by the one it started from: Edit in VIEW ends in EDIT and needs the answer.
        if (s->screenmode->text() != "VIEW")
            env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    }};
    // Leaving ADD or EDIT reloads the window in VIEW.
    if (after != "VIEW")
        showings << [&](QDialog* w) { sections(w)->mnuExit_Click(); };
    fx.designSections(showings);
}

void TestSectionWindow::toolBarSaveAndExit()
{
    // Save (7) in EDIT stores and reloads; Exit (12) in VIEW closes.
    test::DitchFixture fx(*env);
    // The left part of the end station is stored as "1", so the "3" typed below is a real change.
    fx.addSection(sectionRow("1", 0, 100, {{"TO_SECTIONL", "1"}}));
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           s->Toolbar1->click(5);
                           test::type(s->to_sectionL, "3");
                           // Save ends this showing by itself, so the script has no exit call; the
                           // loop then runs the next script on the reloaded window.
                           s->Toolbar1->click(7);
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
                           QVERIFY(pressedButtons(s).isEmpty());
                           s->Toolbar1->click(12);
                       }});
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    // The station is put together again from its parts on saving: 3 * 100 + 0 = 300.00.
    QCOMPARE(fx.stored("1", "TO_SECTION"), QStringLiteral("300.00"));
    QVERIFY(app.windows.SectionFormDone);
}

void TestSectionWindow::liningDesignInViewModeOnly()
{
    // A saved section shown in VIEW mode opens its lining window; while a
    // section is edited or added neither the menu nor button 9 opens anything.
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           QVERIFY(s->mnuLiningDesign->isEnabled());
                           QCOMPARE(s->mnuLiningDesign->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
                           // The flag tells that the lining window really ran its script. The
                           // expectation has to be set up before the click, which does not return
                           // until that window is closed.
                           bool liningShown = false;
                           test::expectModal("frmLining", [&](QDialog* lining) {
                               liningShown = true;
                               // Closing the lining window asks the same question as leaving a
                               // section that is being edited. This answer accounts for the first
                               // "Exit without Saving?" in the list at the end; the other two come
                               // from EDIT and from ADD.
                               env->dialogs().answer(ui::Answer::Yes);
                               lining->close();
                           });
                           s->Toolbar1->click(9);
                           QVERIFY(liningShown);
                           QVERIFY(s->Toolbar1->isPressed(9));
                           // Nothing of the section changes when it returns.
                           QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
                           s->mnuEdit_Click();
                           QVERIFY(!s->mnuLiningDesign->isEnabled());
                           // No modal window is announced before this click, since in EDIT the
                           // button must open none.
                           s->Toolbar1->click(9);
                           env->dialogs().answer(ui::Answer::Yes);
                           // Yes discards the edit and reloads in VIEW, the state from which the
                           // second script starts its Add.
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) {
                           auto* s = sections(w);
                           s->mnuAdd_Click();
                           QVERIFY(!s->mnuLiningDesign->isEnabled());
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    // Add leaves the focus in the empty number box, whose check runs first.
    QCOMPARE(env->dialogs().texts(),
             (QStringList{"Exit without Saving?", "Exit without Saving?",
                          "Section Number can't be blank.  Please enter a valid unique Section Number",
                          "Exit without Saving?"}));
}

void TestSectionWindow::helpAndAbout()
{
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        s->mnuHellpDitchhelp->trigger();
        QCOMPARE(env->dialogs().shellOpened.size(), 1);
        // Only the end of the path is compared, as the folder depends on where the program runs.
        QVERIFY(env->dialogs().shellOpened[0].endsWith("BrookmeldVXHelp.pdf"));
        bool shown = false;
        test::expectModal("frmAbout", [&](QDialog* about) {
            shown = true;
            about->close();
        });
        s->mnuAboutCulvert->trigger();
        QVERIFY(shown);
        QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
        s->mnuExit_Click();
    });
}

void TestSectionWindow::menusAndToolbarInFull()
{
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // Each menu's entries top to bottom, a separator as an empty name.
        using Item = std::tuple<QString, QString, QKeySequence>; // name, text, shortcut
        // Each entry is the menu's object name, its title and its items. The object names are
        // checked as well as the visible texts, so renaming an action breaks this test even if the
        // menu looks the same.
        const QList<std::tuple<QString, QString, QList<Item>>> menus{
            {"mnuInletfile",
             "&File",
             {{"mnuAdd", "&Add New Section", QKeySequence("Ctrl+A")},
              {"mnuCopy", "&Copy Previous Section", QKeySequence("Ctrl+C")},
              {"mnuEdit", "&Edit Current Section", QKeySequence("Ctrl+E")},
              {"mnuSave", "&Save Section", QKeySequence("Ctrl+S")},
              {"mnurefresh", "Refresh", QKeySequence("Ctrl+R")},
              {"", "", QKeySequence()},
              {"mnumodify", "&Modify Section Number", QKeySequence("Ctrl+M")},
              {"", "", QKeySequence()},
              {"mnuDelete", "&Delete Section", QKeySequence("Ctrl+D")},
              {"", "", QKeySequence()},
              {"mnuLiningDesign", "&Lining Design", QKeySequence("Ctrl+L")},
              {"", "", QKeySequence()},
              {"mnuExit", "Exit", QKeySequence("Ctrl+X")}}},
            {"mnuHelpDitch",
             "&Help",
             {{"mnuHellpDitchhelp", "Help", QKeySequence(Qt::Key_F1)},
              {"", "", QKeySequence()},
              {"mnuAboutCulvert", "&About TavrinQuelm", QKeySequence()}}}};
        // Menus and entries are compared by position, so a changed order fails too. Qt counts
        // separators as actions, which makes 13 entries for File and 3 for Help.
        const QList<QAction*> bar = s->menuBar()->actions();
        QCOMPARE(bar.size(), menus.size());
        for (int m = 0; m < menus.size(); ++m) {
            const auto& [menuName, title, items] = menus[m];
            QMenu* menu = bar[m]->menu();
            // A failing QVERIFY returns from the script at once, which keeps the lines below from
            // using a null menu.
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), menuName);
            QCOMPARE(menu->title(), title);
            const QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.size(), items.size());
            for (int i = 0; i < items.size(); ++i) {
                const auto& [name, text, key] = items[i];
                // This works both ways: a separator where a command is expected fails, and so does
                // a command in the place of a separator.
                QCOMPARE(actions[i]->isSeparator(), name.isEmpty());
                if (name.isEmpty())
                    continue;
                QCOMPARE(actions[i]->objectName(), name);
                QCOMPARE(actions[i]->text(), text);
                QCOMPARE(actions[i]->shortcut(), key);
            }
        }
        // Button indexes have gaps, here 2, 4, 6, 8, 10, 11, 13 and 14, so the buttons are
        // addressed by index and not by counting them.
        const QList<QPair<int, QString>> tips{{1, "Add"},  {3, "Copy"}, {5, "Edit"}, {7, "Save"},
                                              {9, "Lining Design"}, {12, "Exit"}, {15, "Help"}};
        for (const auto& [index, tip] : tips)
            QCOMPARE(s->Toolbar1->button(index)->toolTip(), tip);
        QCOMPARE(s->cmdflexrefresh->text(), QStringLiteral("Refresh"));
        QCOMPARE(s->windowTitle(), QStringLiteral("Brookmeld"));
        s->mnuExit_Click();
    });
}

void TestSectionWindow::discardingChecksNothingAgain()
{
    // The number box refused its empty number and holds the focus; answering
    // Yes shows the stored section again in it and closes the frames: that is
    // no leaving of the box, so its checks do not run on that number.
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.designSections({[&](QDialog* w) {
                           auto* s = sections(w);
                           s->mnuAdd_Click();
                           env->dialogs().answer(ui::Answer::Yes);
                           s->mnuExit_Click();
                       },
                       [&](QDialog* w) { sections(w)->mnuExit_Click(); }});
    // The whole list is compared, so any further message raised after the Yes would show up here
    // as an extra entry.
    QCOMPARE(env->dialogs().texts(),
             (QStringList{"Section Number can't be blank.  Please enter a valid unique Section Number",
                          "Exit without Saving?"}));
}

void TestSectionWindow::leavingAndRefreshing_data()
{
    QTest::addColumn<bool>("withSections");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("outcome"); // closed, view (reloaded), add (reloaded), open
    QTest::newRow("VIEW, Exit closes") << true << "VIEW" << "Exit" << "" << "closed";
    QTest::newRow("VIEW, close box closes") << true << "VIEW" << "close box" << "" << "closed";
    QTest::newRow("VIEW, Refresh reloads") << true << "VIEW" << "Refresh" << "" << "view";
    // The loops make 2 modes * 3 commands * 2 answers = 12 rows, all for a ditch that has
    // sections.
    for (const char* mode : {"ADD", "EDIT"}) {
        for (const char* command : {"Exit", "close box", "Refresh"}) {
            QTest::addRow("%s, %s, Yes: reloaded in VIEW", mode, command) << true << mode << command << "Yes"
                                                                         << "view";
            QTest::addRow("%s, %s, No: stays", mode, command) << true << mode << command << "No" << "open";
        }
    }
    // A ditch without sections has nothing to show in VIEW, so a confirmed Exit or close box ends
    // the loop, while Refresh opens an empty ADD window again.
    QTest::newRow("first section, Exit, Yes: closed") << false << "ADD" << "Exit" << "Yes" << "closed";
    QTest::newRow("first section, close box, Yes: closed") << false << "ADD" << "close box" << "Yes" << "closed";
    QTest::newRow("first section, Refresh, Yes: started anew") << false << "ADD" << "Refresh" << "Yes" << "add";
    for (const char* command : {"Exit", "close box", "Refresh"})
        QTest::addRow("first section, %s, No: stays", command) << false << "ADD" << command << "No" << "open";
}

void TestSectionWindow::leavingAndRefreshing()
{
    QFETCH(bool, withSections);
    QFETCH(QString, mode);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    test::DitchFixture fx(*env);
    if (withSections) {
        fx.addSection(sectionRow("1", 0, 100));
        fx.addSection(sectionRow("2", 100, 200));
    }
    // The three ways out share this helper so that they are held to the same outcomes. close()
    // stands for the close box.
    auto run = [&](frmsectionmain* s) {
        if (command == "Exit")
            s->mnuExit_Click();
        else if (command == "Refresh")
            s->cmdflexrefresh->click();
        else
            s->close();
    };
    QList<test::Script> showings;
    showings << [&](QDialog* w) {
        auto* s = sections(w);
        // Set while the window is open, because Design Sections starts on row 1 whatever was
        // remembered; a value set before the loop would be lost.
        app.windows.SectionGridRow = 2; // the row the reload selects
        // Without sections the window is in ADD from the start, so Add is not called again.
        if (mode == "ADD" && withSections)
            s->mnuAdd_Click();
        if (mode == "EDIT")
            s->mnuEdit_Click();
        // Entries that leaving discards.
        TextBox* entry = mode == "ADD" ? s->section_number : s->to_sectionL;
        // In ADD the "8" goes into the number box, which also keeps the blank number check silent,
        // so the question is the one message expected below. In EDIT it goes into the end station.
        if (mode != "VIEW")
            test::type(entry, "8");
        if (!answer.isEmpty())
            env->dialogs().answer(answer == "Yes" ? ui::Answer::Yes : ui::Answer::No);
        run(s);
        // The messages are compared before any further exit, so the list holds what this one
        // command caused.
        QCOMPARE(env->dialogs().texts(), mode == "VIEW" ? QStringList{} : QStringList{"Exit without Saving?"});
        // In the other outcomes the command has ended this showing and the next script, if there
        // is one, takes over. After No the window has to be intact, with its mode and the typed
        // text.
        if (outcome != "open")
            return;
        QVERIFY(s->isVisible());
        QCOMPARE(s->screenmode->text(), mode);
        QCOMPARE(entry->text(), QStringLiteral("8"));
        // The script still has to leave the window, so the second attempt is answered Yes.
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    };
    // A second showing follows a confirmed exit or refresh of a ditch with sections, and also the
    // No rows, whose script leaves with Yes in the end. For "closed", and for No on a first
    // section, the first script is the last.
    if (outcome == "view" || (outcome == "open" && withSections)) {
        showings << [&](QDialog* w) {
            auto* s = sections(w);
            QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
            QCOMPARE(s->flexgrid2->row(), 2);
            QCOMPARE(s->section_number->text(), QStringLiteral("2"));
            // The flag stays false across a reload; it is what tells the loop to show the window
            // again.
            QVERIFY(!app.windows.SectionFormDone);
            s->mnuExit_Click();
        };
    }
    if (outcome == "add") {
        showings << [&](QDialog* w) {
            auto* s = sections(w);
            QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
            QCOMPARE(s->section_number->text(), QString());
            // The restarted window is in ADD once more, so leaving it needs its own confirmation.
            env->dialogs().answer(ui::Answer::Yes);
            s->mnuExit_Click();
        };
    }
    fx.designSections(showings);
    QVERIFY(app.windows.SectionFormDone);
    // Nothing of the discarded entries was stored.
    QCOMPARE(fx.stored("8", "SECTION_NUMBER"), QStringLiteral("<no row>"));
    // The EDIT rows typed "8" into this very field, so the stored "1" shows that the edit was
    // dropped.
    if (withSections)
        QCOMPARE(fx.stored("1", "TO_SECTIONL"), QStringLiteral("1"));
}

void TestSectionWindow::designSectionsLoop()
{
    // The register's Design Sections: the ditch of the current cell, row 1
    // selected whatever was remembered, the loop until Exit, then the
    // register reloads.
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 100));
    fx.addSection(sectionRow("2", 100, 200));
    // These three values are deliberately wrong for the result: the command has to select ditch
    // D1, go back to row 1 and end with DitchFormDone false.
    app.windows.SelectedDitch = "other";
    app.windows.SectionGridRow = 2;
    app.windows.DitchFormDone = true;
    int showings = 0;
    // The two expectations are met in the order they are set up: the first showing is refreshed,
    // which makes the loop show the window again, and the second one leaves it.
    test::expectModal("frmsectionmain", [&](QDialog* w) {
        ++showings;
        auto* s = sections(w);
        QCOMPARE(app.windows.SelectedDitch, QStringLiteral("D1"));
        QCOMPARE(s->section_number->text(), QStringLiteral("1"));
        s->cmdflexrefresh->click();
    });
    test::expectModal("frmsectionmain", [&](QDialog* w) {
        ++showings;
        sections(w)->mnuExit_Click();
    });
    // This call runs the whole loop and returns after the last showing, so both expectations have
    // to be in place before it.
    fx.reg->cmdsections_Click();
    QCOMPARE(showings, 2);
    QVERIFY(app.windows.SectionFormDone);
    QVERIFY(!app.windows.DitchFormDone); // the register's Refresh
}

// QTEST_MAIN supplies main() with the application object that the widgets need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestSectionWindow)
#include "test_section_window.moc"
