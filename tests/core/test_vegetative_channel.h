#pragma once
// The channel of the flexible-lining worked examples: a trapezoid with a 2 ft
// bottom and side slopes 2 and 2 on a bed slope of 0.01, carrying 20 cfs; and
// the same channel in SI (0.6096 m, 20 cfs = 0.566337 m³/s). The depth search
// is the real regular search over that geometry.

#include "core/lining/lining_context.h"
#include "core/lining/normal_depth.h"

namespace channel {

inline lining::LiningContext trapezoid(bool metric, double bedSlope = 0.01, double designQ = 20.0)
{
    lining::RegularGeometry g;
    g.bottomWidth = metric ? 0.6096 : 2.0;
    g.leftSideSlope = 2.0;
    g.rightSideSlope = 2.0;
    g.bedSlope = bedSlope;
    const double manningK = metric ? 1.0 : 1.486;

    lining::LiningContext ctx;
    ctx.metric = metric;
    ctx.unitWeight = metric ? 9810.0 : 62.4;
    ctx.gravity = metric ? 9.8146 : 32.2;
    ctx.channelSlope = bedSlope;
    ctx.designQ = metric ? designQ * 0.3048 * 0.3048 * 0.3048 : designQ;
    ctx.shapeCode = QStringLiteral("TRA");
    ctx.leftSideSlope = QStringLiteral("2");
    ctx.rightSideSlope = QStringLiteral("2");
    ctx.search = [g, manningK](double n, double q) { return lining::computeNormalDepth(g, manningK, n, q); };
    return ctx;
}

} // namespace channel
