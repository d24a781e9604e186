// "Analyze Lining" on the worked examples of each material: the driver with
// the real regular search. The second riprap example, 46 trial stones each
// with its own depth loop, is the slowest; the aim is under 50 ms each.

#include "core/lining/lining_driver.h"

#include <benchmark/benchmark.h>

namespace {

// The inputs are kept as text because the lining boxes hold text. The examples below fill the
// members by position, so reordering these would silently swap values.
struct Example {
    const char* material;
    const char* shape;
    const char* bottomWidth;
    const char* sideSlope;
    const char* slope;
    const char* discharge;
    const char* liningType;
    const char* fillStone;
};

// Context and input are prepared once; the loop times only the copy of the boxes and the analysis.
void analyze(benchmark::State& state, const Example& e)
{
    lining::LiningContext ctx;
    // Comes before the search is built, because ctx.manningK is read at that point.
    lining::setLiningUnits(ctx, false);
    ctx.shapeCode = e.shape;
    // One side slope serves both banks here, and the average side slope below.
    ctx.leftSideSlope = ctx.rightSideSlope = e.sideSlope;
    ctx.search = lining::regularDepthSearch(
        lining::regularGeometry(e.shape, e.bottomWidth, e.sideSlope, e.sideSlope, e.slope), ctx.manningK);
    lining::LiningBoxes input;
    input.Mat_type = e.material;
    input.txtQDesign = e.discharge;
    input.lining_type = e.liningType;
    // The literal values from here on are the same for each example, whether or not its material
    // uses them.
    input.nch = "0.013";
    input.txtPermSSL = "75.0";
    input.stonedensity = "165";
    input.txtavgsideslope = e.sideSlope;
    input.D50Provided = e.fillStone;
    input.txtd50S = "0.5";
    input.C_Curvature = "20";
    for (auto _ : state) {
        // The run writes its results, such as txtLining, into the boxes it is given, so each pass
        // works on a fresh copy of the input.
        lining::LiningBoxes boxes = input;
        const lining::LiningOutcome outcome = lining::runLiningAnalysis(boxes, ctx, {e.slope, QString()});
        // Only a run that stops is an error; a completed one passes whatever its verdict.
        if (!outcome.completed)
            state.SkipWithError(qPrintable(outcome.message));
        benchmark::DoNotOptimize(boxes.txtLining);
    }
}

const Example kBareSoil{"Unvegetated", "TRA", "2", "2", "0.01", "20", "Fine sand, colloidal", ""};
const Example kRigid{"Rigid", "TRA", "2", "2", "0.01", "20", "Concrete", ""};
const Example kRiprapOneTrial{"Rock Riprap", "TRA", "2", "2", "0.01", "20", "", ""};
const Example kRiprap46Trials{"Rock Riprap", "TRA", "4", "2", "0.04", "50", "", ""};
const Example kRiprapShallowFlow{"Rock Riprap", "TRA", "2", "3", "0.05", "20", "", ""};
const Example kGabionHalfFoot{"Gabion", "REC", "4", "0", "0.02", "50", "", "0.5"};
const Example kGabionOneFoot{"Gabion", "REC", "4", "0", "0.02", "50", "", "1.0"};
const Example kGabionShallowFlow{"Gabion", "TRA", "2", "3", "0.05", "20", "", "1.0"};

} // namespace

// Each capture is registered under its own name, this one as analyze/bare_soil, so a filter can
// pick out a single material.
BENCHMARK_CAPTURE(analyze, bare_soil, kBareSoil)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, rigid, kRigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, riprap_one_trial, kRiprapOneTrial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, riprap_46_trials, kRiprap46Trials)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, riprap_41_trials_shallow_flow, kRiprapShallowFlow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, gabion_half_foot_stone, kGabionHalfFoot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, gabion_one_foot_stone, kGabionOneFoot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyze, gabion_shallow_flow, kGabionShallowFlow)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
