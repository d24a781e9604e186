#include "core/lining/lining_context.h"

namespace lining {

void setLiningUnits(LiningContext& ctx, bool metric)
{
    ctx.metric = metric;
    ctx.unitWeight = metric ? 9810.0 : 62.4;
    ctx.gravity = metric ? 9.8146 : 32.2;
    ctx.manningK = metric ? 1.0 : 1.486;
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
