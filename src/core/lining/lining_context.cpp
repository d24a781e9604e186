/*
 * Fills a context with the constants of a unit system and wraps a section's levels in a search
 * that needs only n and q.
 */
#include "core/lining/lining_context.h"

#include <memory>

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
    auto levels = std::make_shared<RegularLevels>(geometry);
    return [levels, manningK](double n, double q) { return levels->search(manningK, n, q); };
}

DepthSearch irregularDepthSearch(const GroundPoints& points, double slope, double manningK)
{
    // Slope and manningK are captured by value, so later changes to a context do not reach a
    // search already built.
    auto levels = std::make_shared<IrregularLevels>(points);
    return [levels, slope, manningK](double n, double q) { return levels->search(slope, manningK, n, q); };
}

} // namespace lining
