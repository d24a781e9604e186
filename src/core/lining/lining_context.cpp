#include "core/lining/lining_context.h"

namespace lining {

void setLiningUnits(LiningContext& ctx, bool metric)
{
    const UnitConstants& c = unitConstants(metric);
    ctx.metric = metric;
    ctx.unitWeight = c.waterUnitWeight;
    ctx.gravity = c.gravity;
    ctx.manningK = c.manningK;
}

DepthSearch regularDepthSearch(const RegularGeometry& geometry, double manningK)
{
    return [geometry, manningK](double n, double q) {
        return computeNormalDepth(geometry, manningK, n, q);
    };
}

DepthSearch irregularDepthSearch(const GroundPoints& points, double slope, double manningK)
{
    return [points, slope, manningK](double n, double q) {
        return computeNormalDepthIrregular(points, slope, manningK, n, q);
    };
}

} // namespace lining
