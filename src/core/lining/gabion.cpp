// Gabion: the engineer gives the fill stone; its flow depth and n are found
// together, corrected for shallow flow, and the fill stone's permissible
// shear follows from the Shields parameter.

#include "core/lining/lining_analyses.h"
#include "core/lining/stone_lining.h"
#include "core/lining/tractive_force.h"
#include "core/numbers.h"

namespace lining {

namespace {

double fillStoneSize(const QString& text)
{
    // An empty or zero size is a missing entry, never the mattress thickness.
    const auto size = num::tryNumber(text);
    if (text.trimmed().isEmpty() || (size && *size <= 0.0))
        throw AnalysisStopped(kNoFillStoneMessage);
    return num::toNumber(text);
}

} // namespace

FlowAtDepth analyzeGabion(LiningBoxes& boxes, const LiningContext& ctx)
{
    const StoneConstants constants = stoneConstants(ctx.metric);
    const double gamma = ctx.unitWeight;
    const double slope = ctx.channelSlope;
    const double stoneUnitWeight = num::toNumber(boxes.stonedensity);
    const double d50 = fillStoneSize(boxes.D50Provided);
    // The mattress thickness enters no result, but it must be a number.
    num::toNumber(boxes.txtd50S);

    const TrialDepthRun run = runTrialDepthLoop(ctx, 0.01, TrialDepthEnd::NotDeeper, unitRelativeDepthFlow(),
                                                stoneTrialRoughness(d50, constants.alpha));
    const FlowAtDepth& flow = run.flow;

    StoneResults results;
    results.meanShear = meanBoundaryShear(gamma, num::divide(flow.area, flow.wettedPerimeter), slope);
    const ShallowFlow shallow = correctForShallowFlow(ctx, d50, flow, run.n);
    results.n = shallow.n;
    results.flow = shallow.flow;
    if (shallow.passes > 0)
        results.meanShear =
            meanBoundaryShear(gamma, num::divide(shallow.flow.area, shallow.flow.wettedPerimeter), slope);

    results.shearVelocity = num::power(ctx.gravity * results.flow.depth * slope, 0.5);
    results.reynolds = results.shearVelocity * d50 / constants.viscosity;
    results.shields = shieldsValues(results.reynolds);
    // The average side slope enters no result either, but it must be a number.
    num::toNumber(boxes.txtavgsideslope);
    results.permissibleShear =
        results.shields.shields * (stoneUnitWeight - gamma) * num::toNumber(boxes.D50Provided);
    results.designShear = bedShear(gamma, results.flow.depth, slope);
    writeStoneResults(boxes, results, nullptr);
    return results.flow;
}

} // namespace lining
