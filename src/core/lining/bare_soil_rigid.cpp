// Bare soil and rigid linings: permissible shear and n from the lining-type
// table, tractive force on the boundary (gamma R S) and on the bed (gamma d S).

#include "core/lining/lining_analyses.h"
#include "core/lining/lining_type_table.h"
#include "core/lining/tractive_force.h"
#include "core/numbers.h"

namespace lining {

FlowAtDepth analyzeUnvegetated(LiningBoxes& boxes, const LiningContext& ctx)
{
    lookupLiningTypeProperties(boxes, ctx.metric);
    const double n = num::toNumber(boxes.nch);
    // The verdict compares the permissible shear; a text that is no number ends the run here.
    num::toNumber(boxes.txtPermSSL);
    const FlowAtDepth flow = ctx.search(n, ctx.designQ);
    const double radius = num::divide(flow.area, flow.wettedPerimeter);
    const double meanShear = meanBoundaryShear(ctx.unitWeight, radius, ctx.channelSlope);
    boxes.sftw = num::formatNumber(meanShear, QStringLiteral("0.000"));
    boxes.TWchannel = num::formatNumber(flow.depth, QStringLiteral("0.000"));
    boxes.txtVelocity = num::formatNumber(flow.velocity, QStringLiteral("0.00"));
    boxes.txttopwidth = num::formatNumber(flow.topWidth, QStringLiteral("0.00"));
    boxes.DesignSS =
        num::formatNumber(bedShear(ctx.unitWeight, flow.depth, ctx.channelSlope), QStringLiteral("0.000"));
    return flow;
}

FlowAtDepth analyzeRigid(LiningBoxes& boxes, const LiningContext& ctx)
{
    // No look-up: the boxes hold the rigid defaults or the type last looked up;
    // the permissible shear must be a number before the search.
    num::toNumber(boxes.txtPermSSL);
    const double n = num::toNumber(boxes.nch);
    const FlowAtDepth flow = ctx.search(n, ctx.designQ);
    const double radius = flow.wettedPerimeter > 0.0 ? flow.area / flow.wettedPerimeter : 0.0;
    const double meanShear = meanBoundaryShear(ctx.unitWeight, radius, ctx.channelSlope);
    boxes.sftw = num::formatNumber(meanShear, QStringLiteral("0.000"));
    boxes.nch = num::formatNumber(n, QStringLiteral("0.000"));
    boxes.TWchannel = num::formatNumber(flow.depth, QStringLiteral("0.00"));
    boxes.txttopwidth = num::formatNumber(flow.topWidth, QStringLiteral("0.00"));
    boxes.txtVelocity = num::formatNumber(flow.velocity, QStringLiteral("0.00"));
    boxes.DesignSS =
        num::formatNumber(bedShear(ctx.unitWeight, flow.depth, ctx.channelSlope), QStringLiteral("0.000"));
    return flow;
}

} // namespace lining
