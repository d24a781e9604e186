// The lining window over the section window: its load (the row opened or
// added, the boxes bound, the panels shown), and "Analyze Lining" through the
// window for each material on its worked example, with the slowest two the
// lining examples give: the riprap series of 46 trial stones and the grass
// series of 128 values of n. Aims: the load under 100 ms, each run under 50 ms.

#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "lining/frmLining.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "support/lining_fixture.h"
#include "window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The project of the lining tests, with its section window loaded (not
// shown) on each of its sections in turn; built once, on first use.
struct Fixture {
    std::unique_ptr<test::Env> env = std::make_unique<test::Env>();
    std::unique_ptr<test::LiningFixture> project = std::make_unique<test::LiningFixture>(*env);

    // The section window on a section, and the lining window over it.
    std::unique_ptr<frmsectionmain> sections(test::Shape shape)
    {
        app.windows.SelectedDitch = project->ditch.ditch;
        app.windows.SectionGridRow = static_cast<qint16>(shape);
        return std::unique_ptr<frmsectionmain>(
            new frmsectionmain(project->ditch.reg, project->ditch.reg->ditchStations()));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadLiningWindow(benchmark::State& state, test::Shape shape)
{
    Fixture& f = fixture();
    auto section = f.sections(shape);
    for (auto _ : state) {
        auto* lining = new frmLining(section.get());
        benchmark::DoNotOptimize(lining);
        state.PauseTiming();
        const bool loaded = lining->LSection_Number->text() == test::LiningFixture::section(shape);
        delete lining;
        if (!loaded) {
            state.SkipWithError("the window did not load the section's row");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_LoadLiningWindow, trapezoid, test::Shape::Trapezoid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLiningWindow, irregular, test::Shape::Irregular)->Unit(benchmark::kMillisecond);

struct Example {
    test::Shape shape;
    const char* material;
    // Section boxes changed from the stored section, then lining boxes typed.
    std::vector<std::pair<const char*, const char*>> section;
    std::vector<std::pair<const char*, const char*>> lining;
    const char* verdict;
};

void BM_AnalyzeLining(benchmark::State& state, const Example& example)
{
    Fixture& f = fixture();
    auto section = f.sections(example.shape);
    for (const auto& [name, text] : example.section)
        section->findChild<TextBox*>(name)->setText(QString::fromLatin1(text));
    frmLining lining(section.get());
    test::pick(lining.txtFrequency, "2-Year");
    test::pick(lining.Mat_type, QString::fromLatin1(example.material));
    for (const auto& [name, text] : example.lining)
        lining.findChild<TextBox*>(name)->setText(QString::fromLatin1(text));
    for (auto _ : state) {
        lining.cmdANALYZE_Click();
        state.PauseTiming();
        f.env->dialogs().clear();
        if (lining.txtLining->text() != QLatin1String(example.verdict)) {
            state.SkipWithError("the run did not give the worked example's verdict");
            break;
        }
        state.ResumeTiming();
    }
}

const Example kUnvegetated{test::Shape::Trapezoid, "Unvegetated", {}, {}, "UNSTABLE"};
const Example kVegetative{test::Shape::Trapezoid, "Vegetative Lining", {}, {{"txtPermSS", "0.037"}}, "STABLE"};
const Example kRECP{test::Shape::Trapezoid, "Manufactured (RECP) Lining", {}, {}, "UNSTABLE"};
const Example kRiprapOneTrial{test::Shape::Trapezoid, "Rock Riprap", {}, {}, "STABLE"};
const Example kRiprap46Trials{test::Shape::Trapezoid,
                              "Rock Riprap",
                              {{"BW_RTTR", "4.00"}, {"Slope_RTTR", "0.0400"}, {"AccQ2", "50.00"}},
                              {{"txtavgsideslope", "2"}},
                              "STABLE"};
const Example kGabion{test::Shape::Rectangle, "Gabion", {}, {{"D50Provided", "0.5"}, {"txtd50S", "0.5"}},
                      "UNSTABLE"};
const Example kRigid{test::Shape::Trapezoid, "Rigid", {}, {}, "STABLE"};

BENCHMARK_CAPTURE(BM_AnalyzeLining, unvegetated, kUnvegetated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, vegetative_128_steps, kVegetative)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, recp_21_steps, kRECP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, riprap_one_trial, kRiprapOneTrial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, riprap_46_trials, kRiprap46Trials)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, gabion, kGabion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, rigid, kRigid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
