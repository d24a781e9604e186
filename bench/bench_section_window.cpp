// Opening the section window on a ditch of 500 sections: the load reads the
// ditch's rows in chain order, binds the boxes, fills and formats the grid and
// selects the remembered row. The window must be up in well under 300 ms.

#include "app/shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSections = 500;

// One project with one ditch of kSections sections, every field filled as a
// saved rational-method section holds it; built once, on first use.
struct Fixture {
    std::unique_ptr<test::Env> env = std::make_unique<test::Env>();
    std::unique_ptr<test::DitchFixture> ditch;

    Fixture()
    {
        ditch = std::make_unique<test::DitchFixture>(*env, QStringLiteral("ENGLISH"),
                                                     test::DitchStations{"0", "00.00", "2600", "00.00"});
        const QString lists8 = QStringLiteral("0,5,10,15,20,25,30,35");
        const QString areas11 = QStringLiteral("1.2,,0.4,,,,,,,,");
        app.ProjectConn->inTransaction([&] {
            for (int i = 0; i < kSections; ++i) {
                const double from = i * 500.0;
                const double to = from + 500.0;
                const QString q = num::formatNumber(10.0 + i, "0.00");
                ditch->addSection(test::sectionStations(
                    QString::number(i + 1), from, to,
                    {{"SSOPTIONVAL", i % 4 == 3 ? "IRR" : "TRA"},
                     {"BW_RTTR", "4.00"}, {"SSL_RTTR", "2.00"}, {"SSR_RTTR", "2.00"},
                     {"EL_IN_RTTR", "100.00"}, {"EL_OUT_RTTR", "99.00"}, {"SLOPE_RTTR", "0.0020"},
                     {"HEIGHT_RTTR", "3.00"}, {"FREEBOARD_RTTR", "0.50"},
                     {"SLOPE_IRR", "0.002"}, {"HEIGHT_IRR", "2.00"}, {"FREEBOARD_IRR", "0.50"},
                     {"DISCHARGEVAL", "CRM"}, {"AREAVAL", "AREAMETHOD"},
                     {"SECQ2", "1.00"}, {"SECQ10", "1.50"}, {"SECQ50", "1.80"}, {"SECQ100", "2.00"},
                     {"ACCQ2", q}, {"ACCQ10", q}, {"ACCQ50", q}, {"ACCQ100", q},
                     {"SECTION_AREA", "1.6"}, {"SECTION_CA", "0.9"}, {"ACC_AREA", "12.5"},
                     {"ACC_CA", "7.1"}, {"INTENSITYVAL", "CIN"}, {"I2", "4.1"}, {"I10", "5.6"},
                     {"I50", "6.9"}, {"I100", "7.5"}, {"TC", "12.500"}, {"TCSTR1", "10,300,5.2"},
                     {"AREABUFSTR1", areas11}, {"AREABUFSTR2", areas11},
                     {"AREABUFSTR3", areas11 + "," + areas11}, {"CBUFSTR1", "0.9,0.8,0.7,,,,"},
                     {"GRDISTBUFSTR", lists8}, {"GRELEVBUFSTR", "10,9,8,7,7,8,9,10"}}));
            }
        });
        app.SelectedDitch = ditch->ditch;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The load as the re-show loop runs it: construct the window on the ditch.
void BM_LoadSectionWindow(benchmark::State& state, int remembered)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        app.SectionGridRow = static_cast<qint16>(remembered);
        auto* window = new frmsectionmain(f.ditch->reg, f.ditch->reg->ditchStations());
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        const bool loaded = window->flexgrid2->rows() == kSections + 1
                            && window->flexgrid2->row() == remembered;
        delete window;
        if (!loaded) {
            state.SkipWithError("the window did not list the ditch's sections");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_LoadSectionWindow, first_row, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSectionWindow, last_row, kSections)->Unit(benchmark::kMillisecond);

// The load and the first showing on the screen (layout and painting).
void BM_LoadAndShowSectionWindow(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        app.SectionGridRow = 1;
        auto* window = new frmsectionmain(f.ditch->reg, f.ditch->reg->ditchStations());
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndShowSectionWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's note on size hints, once per window shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg || !text.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
