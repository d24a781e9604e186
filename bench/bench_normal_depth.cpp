// The two normal-depth searches on deep sections, where they step longest:
// a trapezoid to about 5 ft (some 500 steps of 0.01) and a V of ground points
// to just below its brim (some 990 steps). The aim is under 1 ms each.

#include "core/lining/normal_depth.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kManningK = 1.486;

void BM_RegularSearchTo5ft(benchmark::State& state)
{
    // b 2, side slopes 2:1, S 0.001, n 0.03: 171 cfs flows 5 ft deep.
    const lining::RegularGeometry g{2, 2, 2, 0.001};
    double depth = 0;
    for (auto _ : state) {
        lining::FlowAtDepth flow = lining::computeNormalDepth(g, kManningK, 0.03, 171);
        benchmark::DoNotOptimize(flow);
        depth = flow.depth;
    }
    state.counters["depth"] = depth;
    if (depth < 4.9 || depth > 5.0)
        state.SkipWithError(("the search did not end near 5 ft: " + std::to_string(depth)).c_str());
}
BENCHMARK(BM_RegularSearchTo5ft)->Unit(benchmark::kMillisecond);

void BM_IrregularSearchBelowTheBrim(benchmark::State& state)
{
    // Ground (0, 10), (10, 0), (20, 10), S 0.001, n 0.03: 350 cfs at about
    // 9.9 ft, the brim at 10.
    lining::GroundPoints points;
    points.station = {0, 10, 20};
    points.elevation = {10, 0, 10};
    points.minElevation = 0;
    double depth = 0;
    for (auto _ : state) {
        lining::FlowAtDepth flow = lining::computeNormalDepthIrregular(points, 0.001, kManningK, 0.03, 350);
        benchmark::DoNotOptimize(flow);
        depth = flow.depth;
    }
    state.counters["depth"] = depth;
    if (depth < 9.8 || depth >= 10)
        state.SkipWithError(("the search did not end just below the brim: " + std::to_string(depth)).c_str());
}
BENCHMARK(BM_IrregularSearchBelowTheBrim)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
