#include "app/startup.h"

#include "app/frmQuelmSplash.h"
#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "core/runtime_error.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace startup {
int splashMilliseconds = 3000;
}

namespace {

// Builds the main window, hidden, with its pictures, and lays it out and
// paints it once off screen, so that showing it is only putting it up.
frmsoftwaremain* buildMainWindow()
{
    auto* main = new frmsoftwaremain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    // Painting runs the widgets' own handlers: a failure only skips it.
    resumeNext([&] {
        main->winId(); // its window-system window
        main->grab();  // polish, layout, fonts and the first painting
    });
    return main;
}

// Sleeps until the clock reaches the time, in short steps: no events are
// handled and no core is kept busy.
void sleepUntil(const QElapsedTimer& clock, qint64 milliseconds)
{
    constexpr qint64 kStep = 10;
    for (qint64 left = milliseconds - clock.elapsed(); left > 0; left = milliseconds - clock.elapsed())
        QThread::msleep(static_cast<unsigned long>(std::min(left, kStep)));
}

} // namespace

frmsoftwaremain* Main()
{
    fields::installShortcutPrecedence();
    app.windows.AppTitle = QStringLiteral("BrookmeldVX");
    app.windows.AppMajorVersion = QStringLiteral("1");

    auto* splash = new frmQuelmSplash;
    // The event pass may run handlers: a failure only skips the first drawing.
    resumeNext([&] {
        splash->show();
        // Let the window system map and draw it once; the wait below handles
        // no events, so nothing else happens until it ends.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        splash->repaint();
    });

    // A monotonic clock: a start shortly before midnight waits the same.
    QElapsedTimer wait;
    wait.start();
    // The main window is made during the wait, and shown only after it.
    frmsoftwaremain* main = buildMainWindow();
    sleepUntil(wait, startup::splashMilliseconds);

    splash->close();
    delete splash;

    main->show();
    return main;
}
