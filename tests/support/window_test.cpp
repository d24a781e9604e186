#include "support/window_test.h"

#include "app/frmsoftwaremain.h"

#include <QTest>

namespace test {

void WindowTest::init()
{
    env = std::make_unique<Env>();
}

void WindowTest::cleanup()
{
    // The Env goes before the check: a failed check returns at once, and the
    // next test must not find this one's dialogs and expectations installed.
    const QStringList problems = env ? env->problems() : QStringList();
    env.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

MainWindowTest::MainWindowTest() = default;
MainWindowTest::~MainWindowTest() = default;

void MainWindowTest::init()
{
    WindowTest::init();
    main = std::make_unique<frmsoftwaremain>();
}

void MainWindowTest::cleanup()
{
    main.reset();
    WindowTest::cleanup();
}

} // namespace test
