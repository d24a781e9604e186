// Rock riprap: the stone is sized by a trial series, corrected for shallow
// flow, enlarged for the side slopes and provided as the next riprap class.

#include "core/lining/lining_analyses.h"
#include "core/lining/stone_lining.h"
#include "core/lining/tractive_force.h"
#include "core/numbers.h"

namespace lining {

namespace {

// A side-slope stone beyond the largest class leaves no result of this run.
[[noreturn]] void stoneBeyondLargestClass(LiningBoxes& boxes, const StoneSizes& sizes)
{
    for (QString* box : {&boxes.nch, &boxes.Reynolds, &boxes.Shields, &boxes.SafetyF, &boxes.txtd50,
                         &boxes.txtd50S, &boxes.txtPermSSL, &boxes.shearvelocity, &boxes.sftw,
                         &boxes.TWchannel, &boxes.DesignSS})
        box->clear();
    boxes.txttopwidth = QStringLiteral("-");
    boxes.txtVelocity = QStringLiteral("-");
    const RiprapClass& none = sizes.classes.back();
    boxes.lblD50 = QString::fromLatin1(none.caption);
    boxes.D50Provided = QString::fromLatin1(none.size);
    throw AnalysisStopped(kStoneTooLargeMessage);
}

} // namespace

RiprapSeries riprapTrialSeries(const LiningContext& ctx, const StoneConstants& constants,
                               double stoneUnitWeight, double sideSlopeRatio)
{
    const double gamma = ctx.unitWeight;
    const double slope = ctx.channelSlope;
    const StoneSizes& sizes = stoneSizes(ctx.metric);
    RiprapSeries series;
    double d50 = sizes.firstStone;
    for (;;) {
        if (sideSlopeRatio * d50 >= sizes.largestClass()) {
            series.beyondLargestClass = true;
            return series;
        }
        ++series.trials;
        const TrialDepthRun run = runTrialDepthLoop(ctx, 0.1, TrialDepthEnd::NotDeeper, unitRelativeDepthFlow(),
                                                    stoneTrialRoughness(d50, constants.alpha));
        const double trialDepth = run.trialDepth;
        // A search's flow always has a wetted perimeter, so only the last one's shear matters.
        const double meanShear = meanBoundaryShear(gamma, num::divide(run.flow.area, run.flow.wettedPerimeter), slope);
        const double shearVelocity = num::power(ctx.gravity * trialDepth * slope, 0.5);
        const double reynolds = shearVelocity * d50 / constants.viscosity;
        const ShieldsValues shields = shieldsValues(reynolds);
        // Stone that the trial's tractive force on the bed can just move.
        const double required = num::divide(shields.safetyFactor * gamma * trialDepth * slope,
                                            shields.shields * (stoneUnitWeight - gamma));
        if (required < d50) {
            series.d50 = d50;
            series.trialDepth = trialDepth;
            series.flow = run.flow;
            series.n = run.n;
            series.meanShear = meanShear;
            series.shearVelocity = shearVelocity;
            series.reynolds = reynolds;
            series.shields = shields;
            return series;
        }
        d50 += sizes.stoneStep;
    }
}

FlowAtDepth analyzeRiprap(LiningBoxes& boxes, const LiningContext& ctx)
{
    const StoneConstants constants = stoneConstants(ctx.metric);
    const double gamma = ctx.unitWeight;
    const double stoneUnitWeight = num::toNumber(boxes.stonedensity);
    // Read before the series, which stops once the side-slope stone passes the largest class.
    const SideSlopeFactors factors = sideSlopeFactors(num::toNumber(boxes.txtavgsideslope));
    const double sideSlopeRatio = factors.k2 / factors.k1;
    const StoneSizes& sizes = stoneSizes(ctx.metric);

    const RiprapSeries series = riprapTrialSeries(ctx, constants, stoneUnitWeight, sideSlopeRatio);
    if (series.beyondLargestClass)
        stoneBeyondLargestClass(boxes, sizes);

    StoneResults results;
    results.reynolds = series.reynolds;
    results.shields = series.shields;
    results.shearVelocity = series.shearVelocity;
    results.meanShear = series.meanShear;
    const ShallowFlow shallow = correctForShallowFlow(ctx, series.d50, series.flow, series.n);
    results.n = shallow.n;
    results.flow = shallow.flow;
    if (shallow.passes > 0)
        results.meanShear = meanBoundaryShear(
            gamma, num::divide(shallow.flow.area, shallow.flow.wettedPerimeter), ctx.channelSlope);

    const double sideSlopeD50 = sideSlopeRatio * series.d50;
    boxes.txtd50S = num::formatNumber(sideSlopeD50, QString::fromLatin1(sizes.sizeFormat));
    const RiprapClass& provided = riprapClass(sizes, sideSlopeD50);
    if (provided.limit > sizes.largestClass())
        stoneBeyondLargestClass(boxes, sizes);
    boxes.lblD50 = QString::fromLatin1(provided.caption);
    boxes.D50Provided = QString::fromLatin1(provided.size);

    // Critical shear of the class stone (Shields); the safety factor is not applied.
    results.permissibleShear =
        results.shields.shields * (stoneUnitWeight - gamma) * num::toNumber(boxes.D50Provided);
    results.designShear = bedShear(gamma, results.flow.depth, ctx.channelSlope);
    writeStoneResults(boxes, results, &series.d50, sizes.sizeFormat);
    return results.flow;
}

} // namespace lining
