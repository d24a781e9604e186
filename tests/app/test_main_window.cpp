// The main window: its load, its menus, the Design menu's checks and loop,
// Help, About, Exit; the splash and the start-up procedure.

#include "shared/frmAbout.h"
#include "app/frmQuelmSplash.h"
#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "app/startup.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/status_bar.h"
#include "support/ditch_fixture.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString kIncompatible =
    QStringLiteral("This is an Incompatible Project Database! Please use correct version of the database");

// The menu bar as "Menu: item, item, -, item" lines ("-" a separator).
QStringList menuLayout(QMenuBar* bar)
{
    // Each entry of the bar must open a menu, because top->menu() is used directly. The mnemonic
    // marks stay in the text, so a moved "&" changes the result as well.
    QStringList out;
    for (QAction* top : bar->actions()) {
        QStringList items;
        for (QAction* a : top->menu()->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        out << top->text() + ": " + items.join(", ");
    }
    return out;
}

} // namespace

// main and env come from the base class. The tests for the load and the start-up drop main first,
// because they need to watch a window being created. Qt Test runs the slots in the order of their
// declaration, so a new test belongs above exitEndsWithoutQuestion.
class TestMainWindow : public test::MainWindowTest {
    Q_OBJECT
private slots:
    void loadSetsCaptionAndState();
    void menuLayoutAndCaptions();
    void menuItems_data();
    void menuItems();
    void designRefused_data();
    void designRefused();
    void designLoopReachesRegister_data();
    void designLoopReachesRegister();
    void designLoopShowsRegisterAgainAfterRefresh();
    void helpOpensHelpFile();
    void aboutShowsAboutBox();
    void splashShowsVersionLine();
    void startupShowsMainWindowAfterSplash();
    // Exit ends the event loops of the process; it runs last.
    void exitEndsWithoutQuestion();
};

void TestMainWindow::loadSetsCaptionAndState()
{
    // The old window goes first and the state is then filled with values that differ from the
    // expected ones, so only the construction of the new window can account for the reset.
    main.reset();
    app.project.LastFolder = "/somewhere";
    app.project.ProductName = "BROOKMELD";
    app.units.NumberFormat = "0.000";
    app.windows.DitchGridRow = 4;
    app.windows.SectionGridRow = 3;
    main = std::make_unique<frmsoftwaremain>();
    QCOMPARE(main->windowTitle(), QStringLiteral("BrookmeldVX"));
    // A null and an empty QString compare equal, so either form of cleared text passes.
    QCOMPARE(app.project.LastFolder, QString());
    QCOMPARE(app.project.ProductName, QString());
    QCOMPARE(app.units.NumberFormat, QStringLiteral("0.00"));
    QCOMPARE(app.windows.DitchGridRow, 0);
    // QCOMPARE wants the same type on both sides, and SectionGridRow is a 16-bit number, unlike
    // DitchGridRow.
    QCOMPARE(app.windows.SectionGridRow, qint16(0));
    // Two text panels, then the date and the time.
    QCOMPARE(main->StatusBar->panelCount(), 4);
    // Panels are counted from 1, so 4 is the last one.
    QCOMPARE(main->StatusBar->panelText(1), QString());
    QCOMPARE(main->StatusBar->panelText(2), QString());
    // Only the year is looked for, which leaves the date format free.
    QVERIFY(main->StatusBar->panelText(3).contains(QString::number(QDate::currentDate().year())));
    QVERIFY(!main->StatusBar->panelText(4).isEmpty());
    QVERIFY(env->dialogs().messages.empty());
}

void TestMainWindow::menuLayoutAndCaptions()
{
    QCOMPARE(menuLayout(main->menuBar()),
             (QStringList{"&File: &Create New Project, &Open Project, -, &Update Project Details, Close Project, -, "
                          "E&xit",
                          "&Design: &Brookmeld", "&Help: &Help, -, About TavrinQuelm"}));
}

void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    // The name column holds the object name by which menuItems finds the action; an empty
    // QKeySequence demands that the item has no shortcut.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("create") << "mnucreateProj" << "&Create New Project" << QKeySequence() << true;
    QTest::newRow("open") << "mnuopenProj" << "&Open Project" << QKeySequence() << true;
    QTest::newRow("update: disabled at start") << "mnuupdateProj" << "&Update Project Details" << QKeySequence()
                                               << false;
    QTest::newRow("close: disabled at start") << "mnucloseProj" << "Close Project" << QKeySequence() << false;
    QTest::newRow("exit: Ctrl+X") << "mnuExit" << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_X) << true;
    QTest::newRow("design") << "mnuDitch" << "&Brookmeld" << QKeySequence() << true;
    QTest::newRow("help: F1") << "mnusubHelp" << "&Help" << QKeySequence(Qt::Key_F1) << true;
    QTest::newRow("about") << "mnuabout" << "About TavrinQuelm" << QKeySequence() << true;
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    // Searches all descendants of the window by object name and gives null when none matches, so
    // the check below has to come before the first use.
    auto* item = main->findChild<QAction*>(name);
    QVERIFY2(item, qPrintable("no menu item " + name));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isEnabled(), enabled);
}

void TestMainWindow::designRefused_data()
{
    QTest::addColumn<bool>("openProject");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("message");
    // Without an open project the product name of the row is not used.
    QTest::newRow("no project open") << false << QString() << "Please Select Current Working Project!";
    QTest::newRow("another product") << true << "QUELMFLOW" << kIncompatible;
    QTest::newRow("a later version's name") << true << "BROOKMELD2" << kIncompatible;
    QTest::newRow("lower case") << true << "brookmeld" << kIncompatible;
    QTest::newRow("no product name (NULL)") << true << QString() << kIncompatible;
    QTest::newRow("blank product name") << true << "   " << kIncompatible;
}

void TestMainWindow::designRefused()
{
    QFETCH(bool, openProject);
    QFETCH(QString, productName);
    QFETCH(QString, message);
    if (openProject) {
        const QString file = env->createProject("p.kpf");
        // Written into the file before the project is opened, so the name is in place whenever the
        // program reads it.
        test::setProductName(file, productName);
        env->openProject(file);
    }
    // trigger() does nothing on a disabled action, so this also shows that the item stays enabled
    // and is connected, which a direct call of the handler would not.
    main->mnuDitch->trigger();
    // The whole list is compared, so a second message would fail too.
    QCOMPARE(env->dialogs().texts(), QStringList{message});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("BrookmeldVX"));
    QCOMPARE(env->dialogs().last().buttons, ui::Buttons::Ok);
    // The register never opened (it would be an unexpected window).
}

void TestMainWindow::designLoopReachesRegister_data()
{
    QTest::addColumn<QString>("productName");
    QTest::newRow("BROOKMELD") << "BROOKMELD";
    QTest::newRow("surrounding blanks ignored") << "  BROOKMELD  ";
}

void TestMainWindow::designLoopReachesRegister()
{
    QFETCH(QString, productName);
    env->openProject(test::projectWithDitch(*env, productName));
    app.windows.DitchFormDone = true; // the loop clears it before the first showing
    // The checks in the handler run only if the register opens; the flag turns a register that did
    // not open into a failure.
    bool shown = false;
    test::expectModal("frmflex", [&](QDialog* w) {
        shown = true;
        QCOMPARE(w->parentWidget(), main.get());
        QVERIFY(!app.windows.DitchFormDone);
        static_cast<frmflex*>(w)->mnuflexexit_Click();
    });
    main->mnuDitch_Click();
    QVERIFY(shown);
    // Exit in the register has set the flag again, and that is what ends the loop.
    QVERIFY(app.windows.DitchFormDone);
    QCOMPARE(env->dialogs().texts(), QStringList());
}

void TestMainWindow::designLoopShowsRegisterAgainAfterRefresh()
{
    env->openProject(test::projectWithDitch(*env));
    int showings = 0;
    // The first showing is left by Refresh and the second by Exit. Refresh leaves DitchFormDone
    // false, so the loop shows the register once more; two showings in all.
    test::expectModal("frmflex", [&](QDialog* w) {
        ++showings;
        static_cast<frmflex*>(w)->cmdflexrefresh_Click(); // unloads without ending the loop
    });
    test::expectModal("frmflex", [&](QDialog* w) {
        ++showings;
        static_cast<frmflex*>(w)->mnuflexexit_Click();
    });
    main->mnuDitch_Click();
    QCOMPARE(showings, 2);
    QVERIFY(app.windows.DitchFormDone);
}

void TestMainWindow::helpOpensHelpFile()
{
    const QString help = QDir(env->programFolder()).filePath("BrookmeldVXHelp.pdf");
    main->mnusubHelp->trigger();
    // The environment records the file that would be opened. The list grows with each call, so
    // after F1 the same path is expected twice.
    QCOMPARE(env->dialogs().shellOpened, QStringList{help});
    // F1 is the same command.
    test::activate(main.get());
    // A window shortcut works only in the active window, hence the activation before the key
    // press.
    QTest::keyClick(main.get(), Qt::Key_F1);
    QCOMPARE(env->dialogs().shellOpened, (QStringList{help, help}));
    QVERIFY(env->dialogs().messages.empty());
}

void TestMainWindow::aboutShowsAboutBox()
{
    // The second round shows that the box can be opened again after OK has released the first one.
    for (int showing = 0; showing < 2; ++showing) {
        bool shown = false;
        test::expectModal("frmAbout", [&](QDialog* w) {
            shown = true;
            // Gives null for a window of another class, which the next check reports before a
            // label is touched.
            auto* about = qobject_cast<frmAbout*>(w);
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("About Tavrin Quelm"));
            QCOMPARE(about->parentWidget(), main.get());
            for (QLabel* notice : {about->lblNotice, about->lblWarning, about->lblContact})
                QVERIFY2(!notice->text().isEmpty(), qPrintable(notice->objectName()));
            QVERIFY(about->lblNotice->text().contains(notices::kMaker));
            QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
            // Ends the modal dialog; trigger() below returns only after that.
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        });
        main->mnuabout->trigger();
        QVERIFY(shown);
        // OK released the window: the next showing loads a new one.
        QVERIFY(main->findChildren<frmAbout*>().isEmpty());
    }
    QVERIFY(env->dialogs().messages.empty());
}

void TestMainWindow::splashShowsVersionLine()
{
    // Title and version must be set before the splash is constructed, because its label is read
    // straight afterwards. Major version "1" appears as "Version 1.0".
    app.windows.AppTitle = "BrookmeldVX";
    app.windows.AppMajorVersion = "1";
    frmQuelmSplash splash;
    QCOMPARE(splash.lblVersion->text(), QStringLiteral("BrookmeldVX- Version 1.0"));
    QVERIFY(splash.lblCompany->text().contains(notices::kMaker));
    QVERIFY(!splash.lblCopyright->text().isEmpty());
    QVERIFY(!splash.lblWarning->text().isEmpty());
}

void TestMainWindow::startupShowsMainWindowAfterSplash()
{
    // With the window gone and title and version cleared, the values checked below can only come
    // from Main().
    main.reset();
    app.windows.AppTitle.clear();
    app.windows.AppMajorVersion.clear();
    // The display time is a global, so it is put back right after Main() returns. A failed QVERIFY
    // leaves the function at once, and a later restore would then be skipped.
    const int saved = startup::splashMilliseconds;
    startup::splashMilliseconds = 150;
    QElapsedTimer clock;
    clock.start();
    // QPointer turns null if the window is deleted, so the check below also covers a window that
    // did not outlive Main().
    QPointer<frmsoftwaremain> started = Main();
    const qint64 waited = clock.elapsed();
    startup::splashMilliseconds = saved;

    QVERIFY(started);
    // Only a lower bound: a busy machine may take longer than the 150 ms.
    QVERIFY(waited >= 150);
    QCOMPARE(app.windows.AppTitle, QStringLiteral("BrookmeldVX"));
    QCOMPARE(app.windows.AppMajorVersion, QStringLiteral("1"));
    QVERIFY(started->isVisible());
    QCOMPARE(started->windowTitle(), QStringLiteral("BrookmeldVX"));
    // The splash is gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w->objectName() != QLatin1String("frmQuelmSplash"), "the splash is still loaded");
    // Main() leaves its window to the caller, so the test deletes it.
    delete started.data();
}

void TestMainWindow::exitEndsWithoutQuestion()
{
    // An open project gives Exit a connection that it could close or ask about; the last checks
    // show that it does neither.
    env->openProject(env->createProject("p.kpf"));
    test::activate(main.get());
    // Run the program's message loop: Exit must end it (the fall-back timer
    // ends it with 1 otherwise). Closing the last window must not be what
    // ends it here.
    QApplication::setQuitOnLastWindowClosed(false);
    QSignalSpy ending(qApp, &QCoreApplication::aboutToQuit);
    // The zero timer fires once exec() is running. Triggered before that, the request to quit
    // would find no loop to end and be lost.
    QTimer::singleShot(0, main.get(), [this] { main->mnuExit->trigger(); });
    QTimer fallBack;
    fallBack.setSingleShot(true);
    // The exit code tells the two endings apart: 0 comes from the menu item, 1 from this timer
    // after five seconds, so a failing Exit does not hang the test run.
    connect(&fallBack, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    fallBack.start(5000);
    const int rc = QApplication::exec();
    // Stopped at once, so that it cannot end a later event loop.
    fallBack.stop();
    // Puts back Qt's default before the checks, which may leave the function early.
    QApplication::setQuitOnLastWindowClosed(true);
    QCOMPARE(rc, 0);
    // The signal comes once when the application's loop ends, which confirms a regular shutdown.
    QCOMPARE(ending.count(), 1);
    QVERIFY(!main->isVisible());
    QVERIFY(env->dialogs().messages.empty());
    // No database is closed first.
    QVERIFY(app.project.ProjectConn && app.project.ProjectConn->isOpen());
    // The storm data connection is left open in the same way as the project's.
    QVERIFY(app.storm.StormConn && app.storm.StormConn->isOpen());
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
