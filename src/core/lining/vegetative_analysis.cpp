/*
 * Settles the grass roughness and the flow depth together, derives the permissible shear from the
 * settled n, then fills the remaining boxes from the flow of the last search. Results go into
 * their boxes as soon as they are known, so an error raised later leaves the earlier ones
 * standing.
 */
#include "core/lining/vegetative_analysis.h"

#include "core/lining/grass_roughness.h"
#include "core/lining/lining_analyses.h"
#include "core/lining/tractive_force.h"
#include "core/numbers.h"

namespace lining {

namespace {
const QString kShear = QStringLiteral("0.000");
const QString kRoughness = QStringLiteral("0.000");
const QString kLength = QStringLiteral("0.00");
} // namespace

RoughnessSeries vegetativeAnalysis(LiningBoxes& boxes, const LiningContext& ctx)
{
    // txtCn is read inside the callback, after the shear is written, so a text that is no number
    // raises with the first shear already in sftw.
    const RoughnessSeries series = settleLiningRoughness(ctx, kGrassStartN, [&](double meanShear) {
        boxes.sftw = num::formatNumber(meanShear, kShear);
        return grassRelationN(ctx, num::toNumber(boxes.txtCn), meanShear);
    });
    boxes.txt_n = num::formatNumber(series.n, kRoughness);

    // Permissible shear of the grass over its soil, with the n as shown.
    const double soilShear = num::toNumber(boxes.txtPermSS);
    const double coverFactor = num::toNumber(boxes.txtCoefCf);
    // With soil shear 0.02, Cf 0.75, n 0.032 and ns 0.016, permissible becomes 0.02 / 0.25 x 2 x 2
    // = 0.32. An ns of 0 or a Cf of 1 raises in divide.
    const double roughnessRatio = num::divide(num::toNumber(boxes.txt_n), num::toNumber(boxes.txtns));
    const double permissible =
        num::finite(num::divide(soilShear, 1.0 - coverFactor) * roughnessRatio * roughnessRatio);
    boxes.txtPermSSL = num::formatNumber(permissible, kShear);

    boxes.nch = num::formatNumber(num::toNumber(boxes.txt_n), kRoughness);
    const FlowAtDepth& flow = series.flow;
    boxes.TWchannel = num::formatNumber(flow.depth, kLength);
    boxes.txtVelocity = num::formatNumber(flow.velocity, kLength);
    boxes.txttopwidth = num::formatNumber(flow.topWidth, kLength);
    // Design shear on the bed at the normal depth.
    boxes.DesignSS = num::formatNumber(bedShear(ctx.unitWeight, flow.depth, ctx.channelSlope), kShear);
    return series;
}

FlowAtDepth analyzeVegetative(LiningBoxes& boxes, const LiningContext& ctx)
{
    return vegetativeAnalysis(boxes, ctx).flow;
}

} // namespace lining
