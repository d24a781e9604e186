// The window kit: controls made by name, menus and tool bars, grid rows, the
// unit captions of the two unit systems, and the bound-field table on a real
// SQLite file.

#include "platform/bound_fields.h"
#include "platform/database.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "platform/window_kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// What a made control is, as one line: its class, name and parent, and the
// state that its factory promises.
QString describe(QWidget* w)
{
    // The class name comes from the meta object, so it is the class that was really made and not
    // the pointer type the factory returns. Three entries are put in whatever the control is; an
    // empty name still takes its place, which is why a nameless label reads "QLabel  in frame"
    // with two blanks.
    QStringList out{QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                    "in " + (w->parentWidget() ? w->parentWidget()->objectName() : QStringLiteral("-"))};
    // Texts go in quotes so that an empty one still shows, as ''.
    if (auto* l = qobject_cast<QLabel*>(w))
        out << "'" + l->text() + "'";
    // The order of these additions is the order in the expected texts: text, limit, read-only, tab
    // stop, background, and "disabled" at the very end. Moving a block changes the lines that the
    // data rows must match.
    if (auto* b = qobject_cast<TextBox*>(w)) {
        out << "'" + b->text() + "'" << QStringLiteral("max %1").arg(b->maxLength());
        if (b->isReadOnly())
            out << "read-only";
        if (b->focusPolicy() == Qt::NoFocus)
            out << "no tab stop";
        // Both halves are needed for "button face": the box fills its own background, and its base
        // colour equals the button colour of the application's palette.
        if (b->autoFillBackground()
            && b->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button))
            out << "button face";
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        out << "'" + g->title() + "'";
    // Push buttons, option buttons and check boxes all pass through this one cast; a check box
    // without a caption adds ''.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        out << "'" + b->text() + "'";
    // The cast result is tested before isEditable is asked, so a widget of another class adds
    // nothing here.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        out << "editable";
    // Qt also reports a child as disabled when its parent is. The frame in the factory test is
    // enabled, so the word speaks for the control itself.
    if (!w->isEnabled())
        out << "disabled";
    return out.join(' ');
}

// Runs one SQL statement on a file, outside the layer under test.
void sql(const QString& file, const char* statement)
{
    sqlite3* handle = nullptr;
    // A failed QCOMPARE marks the running test as failed and returns from this helper, not from
    // the test that called it.
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
    // sqlite3_exec runs the statements of a text one after another, split at the semicolons.
    // liningFile relies on this to create its table and insert two rows in one call.
    QCOMPARE(sqlite3_exec(handle, statement, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
}

// One field of the stored row, read straight from the file.
QString stored(const QString& file, const char* field)
{
    // A handle of its own is opened here, apart from the connection under test, so the value found
    // is what has reached the file and not what a record set still holds in memory.
    sqlite3* handle = nullptr;
    sqlite3_open(file.toUtf8().constData(), &handle);
    sqlite3_stmt* stmt = nullptr;
    // The column name is joined into the text because SQLite parameters can stand for values but
    // not for names. The row is fixed to ID 1, the one the writing tests edit.
    sqlite3_prepare_v2(handle, QByteArray("SELECT ") + field + " FROM LINING WHERE ID = '1'", -1, &stmt, nullptr);
    // The marker tells a missing row from a row whose field is empty, so a failed comparison shows
    // which of the two happened.
    QString value = QStringLiteral("<no row>");
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return value;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a slot once per row of the
// _data slot that bears its name. The factory tests compare controls as text through describe. The
// bound-field tests share one path: liningFile writes a table, a record set opens it, BoundFields
// ties its fields to controls, and stored reads the file back.
class TestWindowKit : public QObject {
    Q_OBJECT
private slots:
    void factoriesMakeNamedControls_data();
    void factoriesMakeNamedControls();
    void indexedNamesOfControlArrays();
    void menuItemsCarryNameAndShortcut();
    void toolBarNumbersItsGapsAsSeparators();
    void rowsFillColumnsLeftToRight();
    void unitCaptions_data();
    void unitCaptions();
    void unitCaptionsOfAnArraySkipMissingLabels();
    void boundTableShowsTheRowThroughItsFormats();
    void boundTableWritesOnlyEditedBoxes();
    void oneFieldShownByTwoBoxes();
    void boundTableFollowsTheCurrentRow();

private:
    // A table of the lining kind, one row: ID 1 with its stored texts.
    QString liningFile(QTemporaryDir& dir);
};

// In each row the first value picks a factory call in the test below, and the second is the full
// line that describe must return for the control made.
void TestWindowKit::factoriesMakeNamedControls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("label with its caption") << "label" << "QLabel lblStatus in frame 'SCREEN MODE'";
    QTest::newRow("text label without a name") << "caption" << "QLabel  in frame 'Section Bed Slope'";
    QTest::newRow("box with its limit and designed text")
        << "box" << "TextBox section_area in frame '0.0' max 10";
    // No limit is passed for this box, and 32767 is then the length it reports.
    QTest::newRow("box of unlimited length") << "unlimited" << "TextBox TcStr1 in frame '' max 32767";
    QTest::newRow("display-only result box: disabled on the button face")
        << "display" << "TextBox AccQ2 in frame '0.0' max 10 button face disabled";
    // Compare with the display box above: this one stays enabled, so "disabled" is missing, but it
    // leaves the tab order and still has the button colour.
    QTest::newRow("box only its dialog writes: read-only, no tab stop")
        << "read-only" << "TextBox txtTc in frame '0.0' max 32767 read-only no tab stop button face";
    QTest::newRow("frame with its caption") << "frame" << "QGroupBox FrameTR in frame 'Trapezoidal Section'";
    QTest::newRow("push button") << "button" << "QPushButton cmdTc in frame 'COMPUTE Tc'";
    QTest::newRow("option button of its frame") << "option" << "OptionButton OptionIRR in frame 'Irregular'";
    QTest::newRow("check box") << "check" << "QCheckBox Check_ComputeTc in frame ''";
    QTest::newRow("combo box takes typed text") << "combo" << "ComboBox txtFrequency in frame editable";
    QTest::newRow("multi-line box") << "multi" << "MultiLineBox description in frame";
    QTest::newRow("unit label shows the English caption") << "unit" << "QLabel ftm(0) in frame 'ft'";
}

void TestWindowKit::factoriesMakeNamedControls()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    // The frame lives on the stack and owns the control made in it, so both go at the end of the
    // row and no delete is needed.
    QWidget frame;
    frame.setObjectName("frame");
    // A kind that no branch knows leaves this null, and the check after the chain stops the row
    // before describe would use the pointer.
    QWidget* made = nullptr;
    if (kind == "label")
        made = kit::label(&frame, "SCREEN MODE", "lblStatus");
    else if (kind == "caption")
        made = kit::label(&frame, "Section Bed Slope");
    else if (kind == "box")
        made = kit::box(&frame, "section_area", 10, "0.0");
    else if (kind == "unlimited")
        made = kit::box(&frame, "TcStr1");
    else if (kind == "display")
        made = kit::displayBox(&frame, "AccQ2", 10, "0.0");
    else if (kind == "read-only")
        made = kit::readOnlyBox(&frame, "txtTc", "0.0");
    else if (kind == "frame")
        made = kit::frame(&frame, "Trapezoidal Section", "FrameTR");
    else if (kind == "button")
        made = kit::button(&frame, "COMPUTE Tc", "cmdTc");
    else if (kind == "option")
        made = kit::option(&frame, "Irregular", "OptionIRR");
    else if (kind == "check")
        made = kit::checkBox(&frame, "Check_ComputeTc");
    else if (kind == "combo")
        made = kit::comboBox(&frame, "txtFrequency");
    else if (kind == "multi")
        made = kit::multiLineBox(&frame, "description");
    else if (kind == "unit")
        made = kit::unitLabel(&frame, "ftm(0)", kit::units::kLength);
    QVERIFY(made);
    QCOMPARE(describe(made), expected);
    // The control must be reachable from its parent by name. For the nameless caption the search
    // name is empty, and the frame's one child is still found.
    QCOMPARE(frame.findChild<QWidget*>(made->objectName()), made);
}

// An element of a control array is named by its base and its index in parentheses, counted from 0.
// Tab pages get such names too, so page 1 is found as "SSTab1(1)".
void TestWindowKit::indexedNamesOfControlArrays()
{
    QCOMPARE(kit::indexed("GRDist", 3), QStringLiteral("GRDist(3)"));
    QCOMPARE(kit::indexed("SecQ100", 0), QStringLiteral("SecQ100(0)"));

    QTabWidget tabs;
    QWidget* page0 = kit::tabPage(&tabs, "SECTION  DATA", kit::indexed("SSTab1", 0));
    QWidget* page1 = kit::tabPage(&tabs, "FLOW DATA", kit::indexed("SSTab1", 1));
    QCOMPARE(tabs.count(), 2);
    // Pages stand in the order of the calls; the index inside the name does not place them.
    QCOMPARE(tabs.widget(0), page0);
    QCOMPARE(tabs.widget(1), page1);
    // The two blanks inside the caption must come through as given.
    QCOMPARE(tabs.tabText(0), QStringLiteral("SECTION  DATA"));
    QCOMPARE(page1->objectName(), QStringLiteral("SSTab1(1)"));
}

void TestWindowKit::menuItemsCarryNameAndShortcut()
{
    QWidget window;
    // The bar is declared after its parent and so destroyed first, which takes it off the window's
    // list of children. In the other order the window would try to delete an object on the stack.
    QMenuBar bar(&window);
    QMenu* file = kit::menu(&bar, "&File", "mnuInletfile");
    QAction* lining = kit::menuItem(file, "&Lining Design", "mnuLiningDesign", Qt::CTRL | Qt::Key_L);
    // The lambda holds this counter by reference; triggering the item once must bring it to
    // exactly 1.
    int runs = 0;
    QAction* exit = kit::menuItem(file, "Exit", "mnuExit", Qt::CTRL | Qt::Key_X, &window, [&] { ++runs; });
    QAction* about = kit::menuItem(file, "&About TavrinQuelm", "mnuAboutCulvert");

    QCOMPARE(bar.findChild<QMenu*>("mnuInletfile"), file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    // The menu lists its items in the order of the calls, with nothing in between.
    QCOMPARE(file->actions(), (QList<QAction*>{lining, exit, about}));
    QCOMPARE(lining->objectName(), QStringLiteral("mnuLiningDesign"));
    QCOMPARE(lining->text(), QStringLiteral("&Lining Design"));
    QCOMPARE(lining->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    // An item made without a key has an empty shortcut.
    QVERIFY(about->shortcut().isEmpty());
    exit->trigger();
    QCOMPARE(runs, 1);
}

void TestWindowKit::toolBarNumbersItsGapsAsSeparators()
{
    // The entries carry the numbers 1, 3, 5, 8 and 11. The missing numbers 2, 4, 6, 7, 9 and 10
    // must turn into separators, so that the bar holds eleven actions and an action's place equals
    // its number.
    QWidget window;
    IndexedToolBar* bar = kit::toolBar(&window, "Toolbar1",
                                       {{1, "Add", "add"}, {3, "Edit", "edit"}, {5, "Save", "save"},
                                        {8, "Exit", "exit"}, {11, "Help", "help"}});
    QCOMPARE(bar->objectName(), QStringLiteral("Toolbar1"));
    QStringList items;
    // A separator is written with a dash and a button with its tool tip, so one list checks names,
    // order and kind together.
    for (QAction* a : bar->actions())
        items << a->objectName() + (a->isSeparator() ? QStringLiteral(" -") : " " + a->toolTip());
    QCOMPARE(items, (QStringList{"Toolbar1(1) Add", "Toolbar1(2) -", "Toolbar1(3) Edit", "Toolbar1(4) -",
                                 "Toolbar1(5) Save", "Toolbar1(6) -", "Toolbar1(7) -", "Toolbar1(8) Exit",
                                 "Toolbar1(9) -", "Toolbar1(10) -", "Toolbar1(11) Help"}));
    // The number asked for is the one given to the entry: 8 is "Exit", though it is the fourth
    // button. Number 7 is a gap and yields null.
    QCOMPARE(bar->button(8)->toolTip(), QStringLiteral("Exit"));
    QVERIFY(!bar->button(7));
}

void TestWindowKit::rowsFillColumnsLeftToRight()
{
    QWidget frame;
    auto* grid = new QGridLayout(&frame);
    QLabel* caption = kit::label(&frame, "SECTION C*A");
    TextBox* box = kit::box(&frame, "section_CA");
    QLabel* unit = kit::unitLabel(&frame, "acha(0)", kit::units::kArea);
    // The row is 2 and the first column 1, so the four entries take columns 1 to 4. The null entry
    // uses up column 2 without placing anything, which pushes the box to column 3.
    kit::addRow(grid, 2, {caption, nullptr, box, unit}, 1);
    // Column 0 lies before the first column asked for and stays empty.
    QCOMPARE(grid->itemAtPosition(2, 0), nullptr);
    QCOMPARE(grid->itemAtPosition(2, 1)->widget(), caption);
    QCOMPARE(grid->itemAtPosition(2, 2), nullptr); // the null entry's column
    QCOMPARE(grid->itemAtPosition(2, 3)->widget(), box);
    QCOMPARE(grid->itemAtPosition(2, 4)->widget(), unit);
}

// The two area units differ in English captions, "AC" and "Ac.", and share "Ha" in metric ones, so
// a mix-up of them shows in the English rows.
void TestWindowKit::unitCaptions_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("caption");
    QTest::newRow("length, English project") << "length" << false << "ft";
    QTest::newRow("length, metric project") << "length" << true << "m";
    QTest::newRow("discharge, English project") << "discharge" << false << "cfs";
    QTest::newRow("discharge, metric project") << "discharge" << true << "cms";
    QTest::newRow("section window area, English project") << "area" << false << "AC";
    QTest::newRow("section window area, metric project") << "area" << true << "Ha";
    QTest::newRow("dialog area, English project") << "dialog area" << false << "Ac.";
    QTest::newRow("dialog area, metric project") << "dialog area" << true << "Ha";
    QTest::newRow("intensity, English project") << "intensity" << false << "in/hr";
    QTest::newRow("intensity, metric project") << "intensity" << true << "mm/hr";
    QTest::newRow("slope, English project") << "slope" << false << "ft/ft";
    QTest::newRow("slope, metric project") << "slope" << true << "m/m";
}

void TestWindowKit::unitCaptions()
{
    QFETCH(QString, unit);
    QFETCH(bool, metric);
    QFETCH(QString, caption);
    // The last branch takes whatever is left over, so a new row with a unit name not listed here
    // would be tested against the slope captions.
    const kit::UnitCaption& u = unit == "length"        ? kit::units::kLength
                                : unit == "discharge"   ? kit::units::kDischarge
                                : unit == "area"        ? kit::units::kArea
                                : unit == "dialog area" ? kit::units::kDialogArea
                                : unit == "intensity"   ? kit::units::kIntensity
                                                        : kit::units::kSlope;
    QWidget frame;
    QLabel* first = kit::unitLabel(&frame, "u(0)", u);
    QLabel* second = kit::unitLabel(&frame, "u(1)", u);
    // Two labels are passed to show that the whole list is handled and not just its first element.
    kit::showUnitCaptions({first, second}, u, metric);
    QCOMPARE(first->text(), caption);
    QCOMPARE(second->text(), caption);
}

void TestWindowKit::unitCaptionsOfAnArraySkipMissingLabels()
{
    // Only elements 10 and 11 of the Tc dialog's array exist.
    QWidget frame;
    // The empty braces set the twelve pointers to null. Elements 0 to 9 stay null, and the call
    // below gets the whole array, so it has to step over them.
    std::array<QLabel*, 12> lblft{};
    lblft[10] = kit::unitLabel(&frame, "lblft(10)", kit::units::kLength);
    lblft[11] = kit::unitLabel(&frame, "lblft(11)", kit::units::kLength);
    kit::showUnitCaptions(lblft, kit::units::kLength, true);
    QCOMPARE(lblft[10]->text(), QStringLiteral("m"));
    QCOMPARE(lblft[11]->text(), QStringLiteral("m"));
    // Outside a metric project a label keeps what it shows.
    kit::showUnitCaptions(lblft, kit::units::kLength, false);
    // Not back to "ft": a call with false does not undo an earlier metric one. The English text
    // comes from the making of the label.
    QCOMPARE(lblft[10]->text(), QStringLiteral("m"));
}

// The file lies in the caller's temporary folder and goes with it. Two rows are inserted: most
// tests select ID 1, and the last one moves on to ID 2. The columns are of type TEXT, so SQLite
// keeps '1.5' in that spelling; the tests on formats depend on it.
QString TestWindowKit::liningFile(QTemporaryDir& dir)
{
    const QString file = dir.filePath("lining.kpf");
    sql(file, "CREATE TABLE LINING (ID TEXT, TWCHANNEL TEXT, N TEXT, MAT_TYPE TEXT, LINING TEXT);"
              "INSERT INTO LINING VALUES ('1', '1.5', '0.128', 'Vegetative Lining', 'STABLE');"
              "INSERT INTO LINING VALUES ('2', '0.25', '0.035', 'Rigid', 'UNSTABLE');");
    return file;
}

void TestWindowKit::boundTableShowsTheRowThroughItsFormats()
{
    // Declared first and so destroyed last: the record set and the connection are gone before the
    // folder and the file in it are removed.
    QTemporaryDir dir;
    const QString file = liningFile(dir);
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    auto rs = std::make_shared<db::RecordSet>();
    // The question mark is filled from the list that follows, so the row with ID 1 is the one
    // opened.
    rs->openTable(conn, "LINING", "ID = ?", {"1"});

    QWidget window;
    TextBox* depth = kit::box(&window, "TWchannel");
    ComboBox* material = kit::comboBox(&window, "Mat_type");
    QLabel* verdict = kit::label(&window, QString(), "lblVerdict");
    BoundFields bound;
    // The third value of an entry is a display format. Entries without one show the text as it is
    // stored.
    bound.add({{depth, "TWCHANNEL", "0.00"}, {material, "MAT_TYPE"}, {verdict, "LINING"}});
    bound.bind(rs);
    QCOMPARE(depth->text(), QStringLiteral("1.50")); // "1.5" through "0.00"
    QCOMPARE(material->text(), QStringLiteral("Vegetative Lining"));
    QCOMPARE(verdict->text(), QStringLiteral("STABLE"));
}

void TestWindowKit::boundTableWritesOnlyEditedBoxes()
{
    QTemporaryDir dir;
    const QString file = liningFile(dir);
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    auto rs = std::make_shared<db::RecordSet>();
    rs->openTable(conn, "LINING", "ID = ?", {"1"});

    QWidget window;
    TextBox* depth = kit::box(&window, "TWchannel");
    ComboBox* material = kit::comboBox(&window, "Mat_type");
    BoundFields bound;
    bound.add({{depth, "TWCHANNEL", "0.00"}, {material, "MAT_TYPE"}});
    bound.bind(rs);

    // Shown as "1.50" but never edited: the stored "1.5" stays.
    material->setText("Rigid");
    // Two steps lead to the file: store takes the edited boxes into the record set, and
    // updateBatch writes that out. The depth box shows "1.50" where the row has "1.5"; writing by
    // comparing texts would change a field nobody touched.
    bound.store();
    rs->updateBatch();
    QCOMPARE(stored(file, "TWCHANNEL"), QStringLiteral("1.5"));
    QCOMPARE(stored(file, "MAT_TYPE"), QStringLiteral("Rigid"));

    // A second round on the same binding: a box left alone the first time is still taken once it
    // has been edited. Its text "2.25" already fits the format.
    depth->setText("2.25");
    bound.store();
    rs->updateBatch();
    QCOMPARE(stored(file, "TWCHANNEL"), QStringLiteral("2.25"));
}

void TestWindowKit::oneFieldShownByTwoBoxes()
{
    QTemporaryDir dir;
    const QString file = liningFile(dir);
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    auto rs = std::make_shared<db::RecordSet>();
    rs->openTable(conn, "LINING", "ID = ?", {"1"});

    // The lining's n: the result box and the vegetative panel's box.
    QWidget window;
    TextBox* nch = kit::displayBox(&window, "nch");
    TextBox* txt_n = kit::box(&window, "txt_n");
    BoundFields bound;
    // Both entries name the field N, so a single bind must fill both boxes.
    bound.add({{nch, "N"}, {txt_n, "N"}});
    bound.bind(rs);
    QCOMPARE(nch->text(), QStringLiteral("0.128"));
    QCOMPARE(txt_n->text(), QStringLiteral("0.128"));

    // Only the panel's box was changed: its text reaches the row.
    txt_n->setText("0.045");
    // The result box was filled with "0.128" and not edited, so it must not put that old value
    // back over the "0.045" of the other box.
    bound.store();
    rs->updateBatch();
    QCOMPARE(stored(file, "N"), QStringLiteral("0.045"));
}

void TestWindowKit::boundTableFollowsTheCurrentRow()
{
    QTemporaryDir dir;
    const QString file = liningFile(dir);
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    auto rs = std::make_shared<db::RecordSet>();
    // Without a condition both rows are taken in, and the test relies on "ID" putting row 1 before
    // row 2.
    rs->openTable(conn, "LINING", {}, {}, "ID");

    QWidget window;
    TextBox* depth = kit::box(&window, "TWchannel");
    TextBox* verdict = kit::box(&window, "txtLining");
    BoundFields bound;
    bound.add({{depth, "TWCHANNEL", "0.00"}, {verdict, "LINING"}});
    bound.bind(rs);
    // There is no second bind: moving the record set must itself refill the controls. Row 2 holds
    // '0.25' and 'UNSTABLE', which differ from row 1, so boxes left as they were would fail.
    rs->moveNext();
    QCOMPARE(depth->text(), QStringLiteral("0.25"));
    QCOMPARE(verdict->text(), QStringLiteral("UNSTABLE"));
}

// The macro supplies main with an application object, which Qt needs before a widget can be made.
// The moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestWindowKit)
#include "test_window_kit.moc"
