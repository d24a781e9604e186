// Field behaviour on the window toolkit, as the windows' handlers rely on it:
// focus events, option buttons, menu shortcuts over box keys, the list grid.

#include "platform/field_events.h"
#include "platform/flex_grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

// Three text boxes in one dialog whose handlers append "got <name>" or "lost <name>" to events, so
// a test can compare the exact order of focus changes with a string list. The handlers capture
// this, so a Form has to stay where it was built. Tab goes a, b, c because Qt's default tab order
// follows the order of creation. Focusing the first box already records an entry, which is why the
// tests clear events before the step they examine.
struct Form {
    QDialog window;
    QMenuBar* bar;
    TextBox* a;
    TextBox* b;
    TextBox* c;
    QStringList events;
    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        bar = new QMenuBar(&window);
        layout->setMenuBar(bar);
        a = new TextBox(&window, "a");
        b = new TextBox(&window, "b");
        c = new TextBox(&window, "c");
        for (TextBox* box : {a, b, c}) {
            layout->addWidget(box);
            // The box is captured by value: the loop variable is gone when the handler runs, so a
            // reference to it would dangle.
            fields::on(box).gotFocus = [this, box] { events << "got " + box->objectName(); };
            fields::on(box).lostFocus = [this, box] { events << "lost " + box->objectName(); };
        }
    }
};

// The seam answered by real message boxes: each opens modally over the active
// window, takes the keyboard, and is closed by a timer; then its window is
// active again, at once or a moment later, as window systems do it.
class RealMessageBoxes : public ui::UserDialogs {
public:
    // False makes the owner active again before messageBox returns. True leaves it to a timer,
    // which fires only once control is back in an event loop, after messageBox has returned its
    // answer.
    explicit RealMessageBoxes(bool reactivateLater) : reactivateLater_(reactivateLater) {}
    int shown = 0;
    // Counts the boxes that really became the active window. If it stayed below shown, no window
    // switch would have taken place and the event order would prove nothing.
    int tookTheKeyboard = 0;

    ui::Answer messageBox(const ui::MessageBoxRequest& request) override
    {
        ++shown;
        // Taken before the box opens, because the box itself is the active window afterwards. It
        // is null when no window of the application is active, and then nothing is reactivated.
        QWidget* owner = QApplication::activeWindow();
        {
            QMessageBox box(owner);
            box.setText(request.text);
            // Queued before exec(), which blocks until the box is done, so the call runs inside
            // the box's own event loop. The box is closed even when it never became active: the
            // test then fails on its count and does not hang.
            QTimer::singleShot(0, &box, [this, &box] {
                if (QTest::qWaitForWindowActive(&box, 2000))
                    ++tookTheKeyboard;
                box.done(QMessageBox::Ok);
            });
            box.exec();
        }
        if (owner) {
            // The owner is captured by value because the delayed call runs after this function's
            // locals are gone.
            auto reactivate = [owner] {
                owner->activateWindow();
                (void)QTest::qWaitForWindowActive(owner, 2000);
            };
            // With the owner as context object, Qt drops the pending call if that window is
            // destroyed first.
            if (reactivateLater_)
                QTimer::singleShot(0, owner, reactivate);
            else
                reactivate();
        }
        return ui::Answer::Ok;
    }
    QString openFileName(const ui::FileDialogRequest&) override { return {}; }
    QString saveFileName(const ui::FileDialogRequest&) override { return {}; }
    bool printerSetup(QPrinter&) override { return false; }
    bool shellOpen(const QString&) override { return false; }
    void beep() override {}

private:
    bool reactivateLater_;
};

} // namespace

class TestFieldBehaviour : public test::WindowTest {
    Q_OBJECT
private slots:
    void tabRaisesLostThenGot();
    void windowSwitchesAreNoFocusChange_data();
    void windowSwitchesAreNoFocusChange();
    void sendingTheFocusBackRaisesNothingOnTheTarget();
    void realMessageBoxOfALostFocusCheck_data();
    void realMessageBoxOfALostFocusCheck();
    void disablingTheFrameOfTheFocusRaisesNothing();
    void optionButtonRunsOncePerSelection();
    void tabEntersAnOptionGroupAtItsSelectedButton();
    void enabledMenuShortcutWinsOverBoxKeys();
    void gridRowsAndKeyboardMoves();
};

void TestFieldBehaviour::tabRaisesLostThenGot()
{
    Form f;
    test::activate(&f.window);
    test::focus(f.a);
    f.events.clear();
    test::tab();
    // The whole list is compared, so an extra event fails the test as much as a wrong order does.
    QCOMPARE(f.events, (QStringList{"lost a", "got b"}));
    QCOMPARE(fields::fieldWithFocus(), f.b);
}

void TestFieldBehaviour::windowSwitchesAreNoFocusChange_data()
{
    // The reason travels as an int and is cast back to Qt::FocusReason where the events are built.
    QTest::addColumn<int>("reason");
    QTest::newRow("a message box or window opens and closes") << int(Qt::ActiveWindowFocusReason);
    QTest::newRow("a popup opens and closes") << int(Qt::PopupFocusReason);
}

void TestFieldBehaviour::windowSwitchesAreNoFocusChange()
{
    QFETCH(int, reason);
    Form f;
    test::activate(&f.window);
    test::focus(f.a);
    f.events.clear();
    // The events are sent straight to the box without a real window switch, so Qt's own focus
    // widget stays a throughout. The reason in the event is all that sets this pair apart from a
    // real change of field.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(f.a, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
    QApplication::sendEvent(f.a, &in);
    QVERIFY2(f.events.isEmpty(), qPrintable(f.events.join(", ")));
    // The field still leaves normally afterwards.
    test::tab();
    // Shows that the ignored pair left nothing behind: a still counts as the field with the focus,
    // so one Tab gives one lost and one got.
    QCOMPARE(f.events, (QStringList{"lost a", "got b"}));
}

void TestFieldBehaviour::sendingTheFocusBackRaisesNothingOnTheTarget()
{
    // A lost-focus check that refuses the input sends the focus back to its box;
    // the box the user was tabbing into never got the focus, so it never loses it.
    Form f;
    // Replaces the handler that Form installed for a. Boxes b and c keep theirs, so a stray "got
    // b" or "lost b" would appear in the list.
    fields::on(f.a).lostFocus = [&f] {
        f.events << "lost a";
        f.a->setFocus(Qt::OtherFocusReason);
    };
    test::activate(&f.window);
    test::focus(f.a);
    f.events.clear();
    test::tab();
    QCOMPARE(f.events, (QStringList{"lost a", "got a"}));
    QCOMPARE(QApplication::focusWidget(), f.a);
}

void TestFieldBehaviour::realMessageBoxOfALostFocusCheck_data()
{
    // The two flags are independent, and the four rows cover every combination of them.
    QTest::addColumn<bool>("sendBack");
    QTest::addColumn<bool>("reactivateLater");
    QTest::newRow("focus goes on, window active again at once") << false << false;
    QTest::newRow("focus goes on, window active again later") << false << true;
    QTest::newRow("focus sent back to its box, window active again at once") << true << false;
    QTest::newRow("focus sent back to its box, window active again later") << true << true;
}

void TestFieldBehaviour::realMessageBoxOfALostFocusCheck()
{
    // A real modal message box takes the keyboard from the window while the
    // focus is on its way from a to b, and gives it back when it closes: b,
    // the field passed through, gets no got/lost pair of its own from that.
    QFETCH(bool, sendBack);
    QFETCH(bool, reactivateLater);
    auto real = std::make_shared<RealMessageBoxes>(reactivateLater);
    // Returns the dialogs installed until now, which are put back further down. The local shared
    // pointer keeps the counters readable after that swap.
    const auto scripted = ui::installDialogs(real);
    Form f;
    // The Tab below runs this handler, which runs messageBox above and returns only when the box
    // has closed. The focus is therefore sent back after the box, while the move from a is still
    // being handled.
    fields::on(f.a).lostFocus = [&f, sendBack] {
        f.events << "lost a";
        ui::msgBox("Please check a");
        if (sendBack)
            fields::setFocusTo(f.a);
    };
    test::activate(&f.window);
    test::focus(f.a);
    f.events.clear();
    test::tab();
    // In the "later" rows the window becomes active from a timer after the Tab has been handled.
    // The events are complete only after this wait and the settling that follows.
    QVERIFY(QTest::qWaitForWindowActive(&f.window, 2000));
    test::settle();
    // Put back before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the next test would inherit these dialogs.
    ui::installDialogs(scripted);
    QCOMPARE(real->shown, 1);
    QCOMPARE(real->tookTheKeyboard, 1); // a real window switch happened
    QCOMPARE(f.events, sendBack ? (QStringList{"lost a", "got a"}) : (QStringList{"lost a", "got b"}));
    QCOMPARE(QApplication::focusWidget(), sendBack ? f.a : f.b);
    QCOMPARE(fields::fieldWithFocus(), sendBack ? f.a : f.b);
    // The fields go on as before.
    fields::on(f.a).lostFocus = [&f] { f.events << "lost a"; };
    // The handler now only records, so this Tab opens no box. Where the focus was sent back it
    // starts from a and gives "lost a", "got b"; otherwise it starts from b and gives "lost b",
    // "got c".
    f.events.clear();
    test::tab();
    QCOMPARE(f.events, sendBack ? (QStringList{"lost a", "got b"}) : (QStringList{"lost b", "got c"}));
}

void TestFieldBehaviour::disablingTheFrameOfTheFocusRaisesNothing()
{
    // A window that closes its frames for a mode moves the focus itself.
    QDialog window;
    auto* frame = new QWidget(&window);
    auto* inFrame = new TextBox(frame, "inFrame");
    auto* outside = new TextBox(&window, "outside");
    (new QVBoxLayout(frame))->addWidget(inFrame);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(frame);
    layout->addWidget(outside);
    QStringList events;
    for (TextBox* box : {inFrame, outside}) {
        fields::on(box).gotFocus = [&events, box] { events << "got " + box->objectName(); };
        fields::on(box).lostFocus = [&events, box] { events << "lost " + box->objectName(); };
    }
    test::activate(&window);
    test::focus(inFrame);
    events.clear();
    {
        // Disabling a parent of the focus widget makes Qt take the focus away from it. The guard
        // covers just that step, and the inner block ends it before events are expected again.
        const fields::QuietFocus quiet;
        frame->setEnabled(false);
    }
    QVERIFY2(events.isEmpty(), qPrintable(events.join(", ")));
    // Afterwards the fields raise their events as before.
    test::focus(outside);
    frame->setEnabled(true);
    test::focus(inFrame);
    // The list opens with "got outside" and has no "lost inFrame" before it: the quiet departure
    // is not made up for later.
    QCOMPARE(events, (QStringList{"got outside", "lost outside", "got inFrame"}));
}

void TestFieldBehaviour::optionButtonRunsOncePerSelection()
{
    QDialog window;
    auto* one = new OptionButton("One", &window, "one");
    auto* two = new OptionButton("Two", &window, "two");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(one);
    layout->addWidget(two);
    test::activate(&window);
    int ones = 0, twos = 0;
    one->onClick = [&] { ++ones; };
    two->onClick = [&] { ++twos; };
    // The first call selects and runs onClick, so ones becomes 1; the second finds the button
    // selected and leaves it at 1.
    one->select();
    one->select(); // already selected: nothing
    QCOMPARE(ones, 1);
    QTest::mouseClick(two, Qt::LeftButton);
    QCOMPARE(twos, 1);
    // Selecting two unchecks its neighbour under the same parent.
    QVERIFY(!one->isChecked());
    QTest::mouseClick(two, Qt::LeftButton); // the user clicks the selected one
    QCOMPARE(twos, 1);
    two->clear(); // clearing runs nothing
    QVERIFY(!two->isChecked());
    // One run for each button, 1 + 1 = 2: neither the unchecking of one nor the clearing of two
    // ran a handler.
    QCOMPARE(ones + twos, 2);
}

void TestFieldBehaviour::tabEntersAnOptionGroupAtItsSelectedButton()
{
    QDialog window;
    auto* before = new TextBox(&window, "before");
    auto* frame = new QWidget(&window);
    auto* one = new OptionButton("One", frame, "one");
    auto* two = new OptionButton("Two", frame, "two");
    auto* after = new TextBox(&window, "after");
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(one);
    inner->addWidget(two);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(frame);
    layout->addWidget(after);
    // The second button is selected on purpose: entering the group at its first button would then
    // be noticed.
    two->select();
    test::activate(&window);
    test::focus(before);
    test::tab();
    QCOMPARE(QApplication::focusWidget(), two);
    // One more Tab leaves the group altogether and does not visit the other button.
    test::tab();
    QCOMPARE(QApplication::focusWidget(), after);
}

void TestFieldBehaviour::enabledMenuShortcutWinsOverBoxKeys()
{
    Form f;
    QAction* cancel = f.bar->addMenu("&File")->addAction("&Cancel");
    // Ctrl+C is also the box's own copy key, so menu and box compete for the same key press.
    cancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    int triggered = 0;
    connect(cancel, &QAction::triggered, this, [&] { ++triggered; });
    test::activate(&f.window);
    f.a->setText("copy me");
    test::focus(f.a);
    f.a->selectAll();
    // With text selected and the clipboard emptied, a copy made by the box cannot go unnoticed.
    QApplication::clipboard()->clear();
    QTest::keyClick(f.a, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(triggered, 1);
    QCOMPARE(QApplication::clipboard()->text(), QString());
    // A disabled command leaves the key to the box.
    cancel->setEnabled(false);
    QTest::keyClick(f.a, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(triggered, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copy me"));
}

void TestFieldBehaviour::gridRowsAndKeyboardMoves()
{
    const QString file = env->createProject("grid.kpf");
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    for (const char* n : {"1", "2", "3"})
        conn->execute("INSERT INTO DITCH (DITCH_NUMBER, FROM_STATION) VALUES (?, ?)", {n, "0+00.00"});
    // The rows are written over a connection of their own, closed before the control reads the
    // same file.
    conn->close();

    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    DataControl control(&window, "Adodc1");
    auto* grid = new FlexGrid(&window, "flexgrid1");
    layout->addWidget(grid);
    control.databasePath = file;
    control.recordSource = "SELECT DITCH_NUMBER AS [DITCH NO], FROM_STATION FROM DITCH ORDER BY DITCH_NUMBER";
    grid->setDataSource(&control);
    int entered = 0, byKey = 0;
    // Connected before refresh(), so signals raised while the grid fills would be counted.
    connect(grid, &FlexGrid::cellEntered, this, [&] { ++entered; });
    connect(grid, &FlexGrid::rowMovedByKey, this, [&] { ++byKey; });
    control.refresh();
    QCOMPARE(entered, 0); // filling is no cell entered
    // Three records and the heading row make 4. Row 0 holds the headings, with the alias DITCH NO
    // for the first column, so record n stands in row n.
    QCOMPARE(grid->rows(), 4);
    QCOMPARE(grid->textMatrix(0, 0), QStringLiteral("DITCH NO"));
    QCOMPARE(grid->textMatrix(3, 0), QStringLiteral("3"));
    // 1440 twips are one inch, and the width has to read back exactly.
    grid->setColWidth(0, 1440);
    QCOMPARE(grid->colWidthTwips(0), 1440);

    test::activate(&window);
    grid->setRow(2);
    QCOMPARE(entered, 1);
    QCOMPARE(grid->text(), QStringLiteral("2"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->row(), 3);
    // Still 1 after two moves: setRow(2) raised cellEntered but not rowMovedByKey, which came from
    // the Down key alone.
    QCOMPARE(byKey, 1);
    QCOMPARE(grid->text(), QStringLiteral("3"));
}

QTEST_MAIN(TestFieldBehaviour)
#include "test_field_behaviour.moc"
