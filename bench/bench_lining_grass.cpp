// The two flexible-lining analyses on their worked channel (2 ft bottom, side
// slopes 2 and 2, slope 0.01, 20 cfs), each step a full depth search: the
// grass lining of class A steps n 128 times, the slowest case given; the
// rolled product 21 times. The aim is well under 50 ms a run.

#include "core/lining/recp_analysis.h"
#include "core/lining/vegetative_analysis.h"
#include "core/test_vegetative_channel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VegetativeClassA128Steps(benchmark::State& state)
{
    const lining::LiningContext ctx = channel::trapezoid(false);
    lining::LiningBoxes defaults;
    defaults.txtCn = "0.605";
    defaults.txtCoefCf = "0.79";
    defaults.txtns = "0.016";
    defaults.txtPermSS = "0.037";
    for (auto _ : state) {
        lining::LiningBoxes boxes = defaults;
        benchmark::DoNotOptimize(lining::vegetativeAnalysis(boxes, ctx));
    }
}
BENCHMARK(BM_VegetativeClassA128Steps)->Unit(benchmark::kMillisecond);

void BM_RECPDefaults21Steps(benchmark::State& state)
{
    const lining::LiningContext ctx = channel::trapezoid(false);
    lining::LiningBoxes defaults;
    defaults.txtShearL = "1.5";
    defaults.testShear = {"1.0", "2.0", "4.0"};
    defaults.testn = {"0.04", "0.037", "0.033"};
    defaults.txtPermSS = "0.05";
    for (auto _ : state) {
        lining::LiningBoxes boxes = defaults;
        benchmark::DoNotOptimize(lining::recpAnalysis(boxes, ctx));
    }
}
BENCHMARK(BM_RECPDefaults21Steps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
