#include "core/lining/lining_context.h"

#include <memory>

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
    auto levels = std::make_shared<RegularLevels>(geometry);
    return [levels, manningK](double n, double q) { return levels->search(manningK, n, q); };
}

DepthSearch irregularDepthSearch(const GroundPoints& points, double slope, double manningK)
{
    auto levels = std::make_shared<IrregularLevels>(points);
    return [levels, slope, manningK](double n, double q) { return levels->search(slope, manningK, n, q); };
}

} // namespace lining
