// The section analysis window's work when it opens: the four-storm analysis
// of a deep trapezoidal and of an eight-point irregular section (aim: under
// 5 ms each), and one full drawing into the picture's back buffer (aim: under
// 20 ms).

#include "core/analysis/section_analysis.h"
#include "core/analysis/section_drawing.h"
#include "platform/drawing_surface.h"
#include "window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Wide and flat: the storms reach depths of 5.47 to 8.91 ft, 547 to 891 steps each.
analysis::SectionAnalysisInputs deepTrapezoid()
{
    analysis::SectionAnalysisInputs in;
    in.SSoptionval = "TRA";
    in.AccQ = {"300", "500", "700", "900"};
    in.El_In_RTTR = "100.00";
    in.El_Out_RTTR = "99.50";
    in.Slope_RTTR = "0.0005";
    in.ssL_RTTR = "3.00";
    in.ssR_RTTR = "3.00";
    in.BW_RTTR = "10.00";
    in.Height_RTTR = "8.00";
    in.Freeboard_RTTR = "1.00";
    in.nch = "0.035";
    in.Mat_type = "Vegetative Lining";
    return in;
}

// Depths of 2.14 to 3.87 ft above the lowest point, 214 to 387 levels each.
analysis::SectionAnalysisInputs eightPointIrregular()
{
    analysis::SectionAnalysisInputs in;
    in.SSoptionval = "IRR";
    in.AccQ = {"40", "80", "120", "160"};
    in.grdistbufstr = "0,5,10,15,20,25,30,35";
    in.grelevbufstr = "106,103,101,100,100.5,101.5,103,106";
    in.Slope_Irr = "0.001";
    in.section_length = "300.00";
    in.height_IRR = "6.00";
    in.freeboard_IRR = "1.00";
    in.nch = "0.035";
    in.Mat_type = "Rock Riprap";
    in.TWchannel = "2.50";
    in.ChannelSlope = 0.001;
    return in;
}

void analyze(benchmark::State& state, const analysis::SectionAnalysisInputs& in)
{
    for (auto _ : state) {
        analysis::SectionPlotBoxes boxes;
        const analysis::SectionAnalysisResult result = analysis::analyzeSection(in, boxes);
        benchmark::DoNotOptimize(boxes);
        if (!result.message.isEmpty())
            state.SkipWithError(qPrintable(result.message));
    }
}

void BM_FourStormsDeepTrapezoid(benchmark::State& state)
{
    analyze(state, deepTrapezoid());
}
BENCHMARK(BM_FourStormsDeepTrapezoid)->Unit(benchmark::kMillisecond);

void BM_FourStormsEightPointIrregular(benchmark::State& state)
{
    analyze(state, eightPointIrregular());
}
BENCHMARK(BM_FourStormsEightPointIrregular)->Unit(benchmark::kMillisecond);

plot::PlotInputs plotOf(const analysis::SectionAnalysisInputs& in, const analysis::SectionPlotBoxes& boxes)
{
    plot::PlotInputs p;
    p.SSoptionval = in.SSoptionval;
    p.txtDitchNo = "D-1";
    p.txtSectionNo = "4";
    p.Plotheader = "10-Year";
    p.BW_RTR = boxes.BW_RTR;
    p.ssL_RTR = boxes.ssL_RTR;
    p.ssR_RTR = boxes.ssR_RTR;
    p.GRX = boxes.GRX;
    p.GREL = boxes.GREL;
    p.TWchannel = boxes.FlowDepth[1];
    p.txttopwidth = boxes.TopWidth[1];
    return p;
}

// Painting the section and rendering it into a fresh back buffer of the
// picture's size, as each load and each scale change does.
void drawing(benchmark::State& state, const analysis::SectionAnalysisInputs& in, bool regular)
{
    analysis::SectionPlotBoxes boxes;
    analysis::analyzeSection(in, boxes);
    plot::PlotInputs p = plotOf(in, boxes);
    p.HScale = 5;
    for (auto _ : state) {
        const QImage picture = plot::renderDrawing(plot::paintSection(p, regular));
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_FullDrawingRegular(benchmark::State& state)
{
    drawing(state, deepTrapezoid(), true);
}
BENCHMARK(BM_FullDrawingRegular)->Unit(benchmark::kMillisecond);

void BM_FullDrawingIrregular(benchmark::State& state)
{
    drawing(state, eightPointIrregular(), false);
}
BENCHMARK(BM_FullDrawingIrregular)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
