// The lining window over the section window: its load (the row opened or
// added, the boxes bound, the panels shown), and "Analyze Lining" through the
// window for each material on its worked examples, and on the flows that once
// froze the window for seconds: deep riprap trials, a gabion on a flat bed, a
// grass lining on a nearly level bed and a deep irregular V. Aims: the load
// under 100 ms, each worked example under 5 ms, each large flow under 50 ms
// (the irregular V, whose trials each step their trial depth, under 250 ms).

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
#include <functional>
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
    const char* verdict; // nullptr: a completed run, either verdict
    // The message of a run that stops, in place of a verdict.
    const char* stopped = nullptr;
    // The ground points of an irregular section, when they change.
    std::vector<std::pair<const char*, const char*>> points = {};
};

void BM_AnalyzeLining(benchmark::State& state, const Example& example)
{
    Fixture& f = fixture();
    auto section = f.sections(example.shape);
    for (const auto& [name, text] : example.section)
        section->findChild<TextBox*>(name)->setText(QString::fromLatin1(text));
    for (std::size_t i = 0; i < example.points.size(); ++i) {
        section->GRDist[i]->setText(QString::fromLatin1(example.points[i].first));
        section->GRElev[i]->setText(QString::fromLatin1(example.points[i].second));
    }
    frmLining lining(section.get());
    test::pick(lining.txtFrequency, "2-Year");
    test::pick(lining.Mat_type, QString::fromLatin1(example.material));
    for (const auto& [name, text] : example.lining)
        lining.findChild<TextBox*>(name)->setText(QString::fromLatin1(text));
    for (auto _ : state) {
        lining.cmdANALYZE_Click();
        state.PauseTiming();
        const QStringList messages = test::messageLog(*f.env);
        f.env->dialogs().clear();
        const QString verdict = lining.txtLining->text();
        const bool expected =
            example.stopped ? messages.join(QLatin1Char('\n')).contains(QLatin1String(example.stopped))
            : example.verdict ? verdict == QLatin1String(example.verdict)
                              : verdict == QLatin1String("STABLE") || verdict == QLatin1String("UNSTABLE");
        if (!expected) {
            state.SkipWithError("the run did not end as the example does");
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
const Example kVegetativeClassD{test::Shape::Trapezoid,
                                "Vegetative Lining",
                                {},
                                {{"txtPermSS", "0.037"}, {"txtCn", "0.147"}},
                                nullptr};
const Example kRiprapShallow{test::Shape::Trapezoid,
                             "Rock Riprap",
                             {{"ssL_RTTR", "3.00"}, {"ssR_RTTR", "3.00"}, {"Slope_RTTR", "0.0500"}},
                             {{"txtavgsideslope", "3"}},
                             nullptr};
const Example kGabionLarger{test::Shape::Rectangle, "Gabion", {}, {{"D50Provided", "1.0"}, {"txtd50S", "0.5"}},
                            "STABLE"};
const Example kGabionShallow{test::Shape::Trapezoid,
                             "Gabion",
                             {{"ssL_RTTR", "3.00"}, {"ssR_RTTR", "3.00"}, {"Slope_RTTR", "0.0500"}},
                             {{"D50Provided", "1.0"}, {"txtd50S", "0.5"}},
                             nullptr};

// The flows of the slow runs (English, stone 165 lb/ft3, side slopes z both
// sides and as the average side slope).
Example riprapFlow(const char* bottom, const char* z, const char* slope, const char* q)
{
    return {test::Shape::Trapezoid,
            "Rock Riprap",
            {{"BW_RTTR", bottom}, {"ssL_RTTR", z}, {"ssR_RTTR", z}, {"Slope_RTTR", slope}, {"AccQ2", q}},
            {{"txtavgsideslope", z}, {"stonedensity", "165"}},
            nullptr};
}
const Example kRiprapQ200 = riprapFlow("4", "2", "0.04", "200");
const Example kRiprapQ1000 = riprapFlow("4", "2", "0.02", "1000");
const Example kRiprapQ3000 = riprapFlow("10", "3", "0.02", "3000");
const Example kRiprapQ20000 = riprapFlow("2", "2", "0.001", "20000");
const Example kRiprapDeepV{test::Shape::Irregular,
                           "Rock Riprap",
                           {{"Slope_Irr", "0.01"}, {"AccQ2", "5000"}},
                           {{"txtavgsideslope", "0"}, {"stonedensity", "165"}},
                           nullptr,
                           "The required stone is larger than the largest riprap class.",
                           {{"0", "100"}, {"10", "0"}, {"20", "100"}}};
const Example kGabionFlatBed{test::Shape::Rectangle,
                             "Gabion",
                             {{"BW_RTTR", "4"}, {"Slope_RTTR", "0.001"}, {"AccQ2", "500"}},
                             {{"D50Provided", "1.0"}, {"txtd50S", "0.5"}, {"stonedensity", "165"}},
                             nullptr};
const Example kVegetativeLevelBed{test::Shape::Trapezoid,
                                  "Vegetative Lining",
                                  {{"Slope_RTTR", "0.00001"}, {"AccQ2", "2000"}},
                                  {},
                                  nullptr};

BENCHMARK_CAPTURE(BM_AnalyzeLining, unvegetated, kUnvegetated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, vegetative_128_steps, kVegetative)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, recp_21_steps, kRECP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, riprap_one_trial, kRiprapOneTrial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, riprap_46_trials, kRiprap46Trials)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, gabion, kGabion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, rigid, kRigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, vegetative_class_d, kVegetativeClassD)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, riprap_shallow_flow, kRiprapShallow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, gabion_larger_stone, kGabionLarger)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, gabion_shallow_flow, kGabionShallow)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_riprap_q200, kRiprapQ200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_riprap_q1000, kRiprapQ1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_riprap_q3000, kRiprapQ3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_riprap_q20000, kRiprapQ20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_riprap_deep_v, kRiprapDeepV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_gabion_flat_bed, kGabionFlatBed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeLining, flow_vegetative_level_bed, kVegetativeLevelBed)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
