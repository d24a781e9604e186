// The analysis window on a section with a stored SECTION_PLOT row: its load
// (the row looked up and bound, the four storms analysed, the section drawn)
// for a trapezoid and an eight-point irregular section, and a scale change
// that redraws the picture. The aim is under 100 ms for each.

#include "analysis/frmsectionplot.h"
#include "platform/text_box.h"
#include "support/plot_fixture.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

struct Fixture {
    std::unique_ptr<test::Env> env = std::make_unique<test::Env>();
    std::unique_ptr<test::PlotFixture> plot = std::make_unique<test::PlotFixture>(*env);
    SectionFace trapezoid = test::PlotFixture::trapezoid();
    lining::LiningFace trapezoidLining = test::PlotFixture::trapezoidLining();
    SectionFace irregular = test::PlotFixture::vSection();
    lining::LiningFace irregularLining = test::PlotFixture::vSectionLining();

    Fixture()
    {
        // A deep trapezoid: the 100-year storm is found after some 250 steps.
        trapezoid.AccQ2 = "40";
        trapezoid.AccQ10 = "80";
        trapezoid.AccQ50 = "150";
        trapezoid.AccQ100 = "200";
        trapezoid.Height_RTTR = "4.00";
        // Eight ground points, a wide flat-bottomed ditch.
        irregular.grdistbufstr = "0,4,8,12,16,20,24,28";
        irregular.grelevbufstr = "12,10,8.5,8,8,8.5,10,12";
        irregular.height_IRR = "4.00";
        irregular.AccQ2 = trapezoid.AccQ2;
        irregular.AccQ10 = trapezoid.AccQ10;
        irregular.AccQ50 = trapezoid.AccQ50;
        irregular.AccQ100 = trapezoid.AccQ100;
        irregularLining.TWchannel = "1.20";
        irregularLining.txttopwidth = "15.80";
        for (const QString& section : {trapezoid.section_number, irregular.section_number})
            plot->addPlotRow(section, {{"FLOW_DEPTH2", "9.99"}, {"REMARKS", "FREEBOARD O.K."}});
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_OpenWindow(benchmark::State& state, bool irregular)
{
    Fixture& f = fixture();
    const SectionFace& section = irregular ? f.irregular : f.trapezoid;
    const lining::LiningFace& lining = irregular ? f.irregularLining : f.trapezoidLining;
    for (auto _ : state) {
        auto* window = new frmsectionplot(nullptr, section, lining);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        const bool analysed = window->FlowDepth[3]->text() != "9.99" && window->FlowDepth[3]->text() != "-";
        window->RecordSaved = true; // leave without the question
        delete window;
        if (!analysed) {
            state.SkipWithError("the window did not analyse the section");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenWindow, trapezoid, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenWindow, irregular_eight_points, true)->Unit(benchmark::kMillisecond);

// One step of the horizontal scroll bar: the box follows, the picture is redrawn.
void BM_ScaleChangeRedraw(benchmark::State& state, bool irregular)
{
    Fixture& f = fixture();
    auto window = std::make_unique<frmsectionplot>(nullptr, irregular ? f.irregular : f.trapezoid,
                                                   irregular ? f.irregularLining : f.trapezoidLining);
    window->RecordSaved = true;
    int value = 10;
    for (auto _ : state) {
        value = value == 10 ? 11 : 10;
        window->HScroll->setValue(value);
    }
    if (window->HScale != static_cast<float>(value))
        state.SkipWithError("the scale did not follow the bar");
}
BENCHMARK_CAPTURE(BM_ScaleChangeRedraw, trapezoid, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScaleChangeRedraw, irregular_eight_points, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
