// Start-up: the time from the end of the splash's wait to the main window
// drawn on the screen. The splash waits its full three seconds.
//
// Each run is a fresh process, since the program's start is the first window
// of its process and pays for the fonts, the style and the window system's
// first connection: the benchmark runs itself with --one-start and reads the
// microseconds that run prints.

#include "app/frmsoftwaremain.h"
#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

const char* const kOneStart = "--one-start";

// Watches the splash closing and the first painting of the main window.
class StartWatch : public QObject {
public:
    QElapsedTimer clock;
    qint64 splashEnd = -1;
    qint64 drawn = -1;
    QWidget* main = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && watched->objectName() == QLatin1String("frmQuelmSplash") && splashEnd < 0)
            splashEnd = clock.nsecsElapsed();
        if (e->type() == QEvent::Paint && main && drawn < 0 && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == main) {
            drawn = 0;
            // The whole window is painted in this one pass; the timer fires
            // when the pass is over.
            QTimer::singleShot(0, [this] {
                drawn = clock.nsecsElapsed();
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

// One start of the program; prints the microseconds from the splash's end to
// the main window drawn.
int oneStart(int argc, char** argv)
{
    QApplication application(argc, argv);
    StartWatch watch;
    watch.clock.start();
    application.installEventFilter(&watch);
    // Quitting closes the window, which deletes itself on closing.
    QPointer<frmsoftwaremain> main = Main();
    watch.main = main;
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    const int rc = QApplication::exec();
    if (rc != 0 || watch.splashEnd < 0 || watch.drawn <= 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>((watch.drawn - watch.splashEnd) / 1000));
    delete main.data();
    return 0;
}

QString g_self;

void BM_SplashEndToMainWindowDrawn(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess run;
        run.start(g_self, {QString::fromLatin1(kOneStart)});
        if (!run.waitForFinished(20000) || run.exitCode() != 0) {
            state.SkipWithError("the start-up run failed");
            break;
        }
        const double micros = QString::fromLatin1(run.readAllStandardOutput()).trimmed().toDouble();
        state.SetIterationTime(micros / 1e6);
    }
}
BENCHMARK(BM_SplashEndToMainWindowDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kOneStart) == 0)
            return oneStart(argc, argv);
    // Without a display (a terminal on a server) the runs draw offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication self(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
