#include "app/startup.h"

#include "app/frmQuelmSplash.h"
#include "app/frmsoftwaremain.h"
#include "app/shared/app_state.h"
#include "core/runtime_error.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QElapsedTimer>

namespace startup {
int splashMilliseconds = 3000;
}

frmsoftwaremain* Main()
{
    fields::installShortcutPrecedence();
    resumeNext([] {
        app.AppTitle = QStringLiteral("BrookmeldVX");
        app.AppMajorVersion = QStringLiteral("1");
    });

    auto* splash = new frmQuelmSplash;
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
    while (wait.elapsed() < startup::splashMilliseconds) {
    }

    splash->close();
    delete splash;

    auto* main = new frmsoftwaremain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    return main;
}
