/*
 * Raises n step by step until the lining's relation asks for no more; a trial n passes through
 * depth search, hydraulic radius and mean shear before it is judged.
 */
#include "core/lining/vegetative_n_series.h"

#include "core/lining/tractive_force.h"

#include <cmath>

namespace lining {

RoughnessSeries settleLiningRoughness(const LiningContext& ctx, double startN,
                                      const LiningRelationN& relationN)
{
    // From 0.015 this gives 985 + 1 = 986 steps, the last at n 1.000; lround absorbs the
    // floating-point error of the quotient.
    const long lastStep = std::lround((kLargestLiningN - startN) / kLiningNStep) + 1;
    RoughnessSeries series;
    series.n = startN;
    for (;;) {
        ++series.steps;
        series.flow = ctx.search(series.n, ctx.designQ);
        if (series.flow.wettedPerimeter > 0.0)
            series.hydraulicRadius = series.flow.area / series.flow.wettedPerimeter;
        series.meanShear = meanBoundaryShear(ctx.unitWeight, series.hydraulicRadius, ctx.channelSlope);
        // Written as a negation so that a NaN from the relation ends the series too.
        if (!(relationN(series.meanShear) > series.n))
            return series;
        if (series.steps >= lastStep)
            throw RoughnessDoesNotSettle();
        series.n += kLiningNStep;
    }
}

} // namespace lining
