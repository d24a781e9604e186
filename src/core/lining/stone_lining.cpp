/*
 * Holds the calculations for stone linings: size tables, roughness and Shields relations,
 * side-slope factors and the writing of results. The centre is runTrialDepthLoop, which feeds each
 * search's flow into a roughness function and the resulting n into the next search.
 * stoneTrialRoughness supplies that function for ordinary depths, and correctForShallowFlow runs
 * the loop again with another relation when the flow is shallow against the stone. Sizes, class
 * limits and constants must all come from the same unit system.
 */
#include "core/lining/stone_lining.h"

#include "core/numbers.h"

#include <cmath>
#include <limits>
#include <memory>

namespace lining {

// Rows must stay in ascending order because riprapClass takes the first limit that exceeds the
// stone. The infinite last row catches whatever passes the largest real class, and callers read it
// through back() as the "no class" entry.
const RiprapClassTable kRiprapClassesEnglish{{
    {0.8, "D50 Size Provided (QVHWD Cl. I)", "0.80"},
    {1.0, "D50 Size Provided (QVHWD Cl. 2)", "1.00"},
    {1.3, "D50 Size Provided (QVHWD Cl. 3)", "1.30"},
    {1.8, "D50 Size Provided (QVHWD Cl. 4)", "1.80"},
    {2.2, "D50 Size Provided (QVHWD Cl. 5)", "2.20"},
    {std::numeric_limits<double>::infinity(), "D50 Size Provided", "-"},
}};

const RiprapClassTable kRiprapClassesMetric{{
    {0.8 * kMetresPerFoot, "D50 Size Provided (QVHWD Cl. I)", "0.244"},
    {1.0 * kMetresPerFoot, "D50 Size Provided (QVHWD Cl. 2)", "0.305"},
    {1.3 * kMetresPerFoot, "D50 Size Provided (QVHWD Cl. 3)", "0.396"},
    {1.8 * kMetresPerFoot, "D50 Size Provided (QVHWD Cl. 4)", "0.549"},
    {2.2 * kMetresPerFoot, "D50 Size Provided (QVHWD Cl. 5)", "0.671"},
    {std::numeric_limits<double>::infinity(), "D50 Size Provided", "-"},
}};

const StoneSizes& stoneSizes(bool metric)
{
    static const StoneSizes english{0.2, 0.01, kRiprapClassesEnglish, "0.00"};
    static const StoneSizes metres{0.2 * kMetresPerFoot, 0.01 * kMetresPerFoot, kRiprapClassesMetric, "0.000"};
    return metric ? metres : english;
}

StoneConstants stoneConstants(bool metric)
{
    // The roughness factor and the viscosity change together with the units. In English units a
    // shear velocity of 1 and a 0.5 stone give a Reynolds number of 0.5 / 0.00001217, about 41085.
    if (metric)
        return {0.319, std::pow(10.0, -6) * 1.131};
    return {0.262, std::pow(10.0, -5) * 1.217};
}

double log10Of(double x)
{
    return num::naturalLog(x) / num::naturalLog(10.0);
}

namespace {

// The relation's two parts: its relative-roughness term 2.25 + 5.23 log x, and
// n from that term at the trial depth.
double relativeRoughnessTerm(double x)
{
    return 2.25 + 5.23 * log10Of(x);
}

double roughnessOfTerm(double term, double trialDepth, double alpha)
{
    return alpha * num::power(trialDepth, 1.0 / 6.0) / term;
}

} // namespace

double stoneRoughness(double x, double trialDepth, double alpha)
{
    // Outside 1.5 to 185 n is fixed; both bounds themselves still use the logarithm. With x = 10,
    // a trial depth of 1 and alpha 0.262, the term is 7.48 and n is 0.035.
    if (x < 1.5)
        return 0.08;
    if (x > 185.0)
        return 0.03;
    return roughnessOfTerm(relativeRoughnessTerm(x), trialDepth, alpha);
}

ShieldsValues shieldsValues(double reynolds)
{
    if (reynolds <= 40000.0)
        return {0.047, 1.0};
    if (reynolds >= 200000.0)
        return {0.15, 1.5};
    // Linear between the two plateaus, meeting both at their ends: a Reynolds number of 120000 is
    // halfway and gives 0.0985 and a safety factor of 1.25.
    return {0.047 + (reynolds - 40000.0) * (0.103 / 160000.0),
            1.0 + (reynolds - 40000.0) * (0.5 / 160000.0)};
}

TrialDepthRun runTrialDepthLoop(const LiningContext& ctx, double startDepth, TrialDepthEnd end,
                                const FlowAtDepth& start, const TrialRoughness& roughness)
{
    TrialDepthRun run;
    run.flow = start;
    run.trialDepth = startDepth;
    for (;;) {
        // The roughness sees the flow of the previous pass, or the start flow on the first, so it
        // must run before the search replaces it. The returned n is therefore the one that
        // produced the returned flow.
        run.n = roughness(run.flow, run.trialDepth);
        run.flow = ctx.search(run.n, ctx.designQ);
        ++run.passes;
        const double depth = run.flow.depth;
        // NotDeeper accepts a depth equal to the trial, Shallower needs a strictly smaller one.
        // From a start of 0.10, searches that keep finding 0.125 fail at 0.10, 0.11 and 0.12 and
        // end at 0.13 on the fourth pass.
        if (end == TrialDepthEnd::NotDeeper ? depth <= run.trialDepth : depth < run.trialDepth)
            return run;
        run.trialDepth += 0.01;
    }
}

// Area over top width is 1 here, giving the first pass a hydraulic depth before any search has
// run; a 0.2 stone then starts at x = 5.
FlowAtDepth unitRelativeDepthFlow()
{
    FlowAtDepth flow;
    flow.area = 0.1;
    flow.topWidth = 0.1;
    return flow;
}

TrialRoughness stoneTrialRoughness(double d50, double alpha)
{
    // The relative depth repeats while the searches keep finding one level,
    // and so does its logarithm: taken once for each new relative depth.
    struct Last {
        // NaN equals nothing, so the first comparison fails and the term is computed.
        double x = std::numeric_limits<double>::quiet_NaN();
        double term = 0;
    };
    // Held by shared pointer so the closure can update it from a const call and its copies share
    // one cache.
    auto last = std::make_shared<Last>();
    return [d50, alpha, last](const FlowAtDepth& flow, double trialDepth) {
        const double x = num::divide(num::divide(flow.area, flow.topWidth), d50);
        if (x < 1.5 || x > 185.0)
            return stoneRoughness(x, trialDepth, alpha);
        if (!(x == last->x)) {
            last->term = relativeRoughnessTerm(x);
            last->x = x;
        }
        // Only the term is cached; the trial depth grows on each pass, so n is worked out anew.
        return roughnessOfTerm(last->term, trialDepth, alpha);
    };
}

ShallowFlow correctForShallowFlow(const LiningContext& ctx, double d50, const FlowAtDepth& last,
                                  double n)
{
    ShallowFlow out{last, n, 0};
    const double dm = num::divide(last.area, last.topWidth);
    // From 1.5 upwards the inputs go back unchanged with zero passes, which analyzeRiprap takes to
    // mean that the mean shear still holds.
    if (!(num::divide(dm, d50) < 1.5))
        return out;
    const TrialDepthRun run =
        runTrialDepthLoop(ctx, 0.01, TrialDepthEnd::Shallower, last, [&](const FlowAtDepth& f, double) {
            const double dm = num::divide(f.area, f.topWidth);
            const double froude = num::divide(num::divide(ctx.designQ, f.area), num::power(ctx.gravity * dm, 0.5));
            const double widthRatio = num::divide(f.topWidth, d50);
            // For a top width of 10, a 0.5 stone and a hydraulic depth of 0.6, the width ratio is
            // 20 and b is about 0.34. The exponent below is positive while b is under 0.755, so
            // there a higher Froude number lowers n.
            const double b = 1.14 * num::power(num::divide(1.0, widthRatio), 0.453) * num::power(dm / d50, 0.814);
            const double froudeFactor = num::power(0.28 * froude / b, log10Of(0.755 / b));
            const double concentrationFactor =
                13.434 * num::power(widthRatio, 0.492) * num::power(b, 1.025 * num::power(widthRatio, 0.118));
            const double geometryFactor = num::power(num::divide(f.topWidth, dm), -b);
            // The trial depth only ends the loop; it enters no relation.
            return num::finite(num::divide(ctx.manningK * num::power(dm, 0.166667),
                                           num::power(ctx.gravity, 0.5) * froudeFactor * concentrationFactor
                                               * geometryFactor));
        });
    // The hydraulic depth of every search is taken before the loop goes on or ends.
    num::divide(run.flow.area, run.flow.topWidth);
    out.flow = run.flow;
    out.n = run.n;
    out.passes = run.passes;
    return out;
}

SideSlopeFactors sideSlopeFactors(double z)
{
    // Returning here also keeps zero and negative ratios out of the division below.
    if (z < 1.5)
        return {0.77, 1.0};
    // The line reaches 1.0 at z = 5, so there is no jump there; z = 3 gives 0.868.
    const double k1 = z < 5.0 ? 0.066 * z + 0.67 : 1.0;
    // The angle is kept as the relation was set up: arctan of 180 / (3.1416 z),
    // turned into radians again before the sine, so K2 stays within 0.001 of 1.
    const double beta = std::atan(180.0 / (3.1416 * z));
    const double ratio = std::sin(beta * 3.1416 / 180.0) / std::sin(42.0 * 3.1416 / 180.0);
    const double k2 = num::power(1.0 - num::power(ratio, 2.0), 0.5);
    return {k1, k2};
}

const RiprapClass& riprapClass(const StoneSizes& sizes, double sideSlopeD50)
{
    for (const RiprapClass& row : sizes.classes) {
        // The limit is exclusive: a stone of exactly 0.8 moves up to the 1.0 class.
        if (sideSlopeD50 < row.limit)
            return row;
    }
    return sizes.classes.back();
}

const RiprapClass* riprapClassOfSize(const StoneSizes& sizes, const QString& provided)
{
    const auto size = num::tryNumber(provided);
    if (!size)
        return nullptr;
    for (const RiprapClass& row : sizes.classes) {
        const auto classSize = num::tryNumber(QString::fromLatin1(row.size));
        // Compares against the displayed size, not the limit, since the metric limits are
        // unrounded products. Exact equality works because both numbers are parsed from text.
        if (classSize && *classSize == *size)
            return &row;
    }
    return nullptr;
}

void writeStoneResults(LiningBoxes& boxes, const StoneResults& r, const double* bedD50, const char* sizeFormat)
{
    boxes.nch = num::formatNumber(r.n, QStringLiteral("0.000"));
    boxes.Reynolds = num::formatNumber(r.reynolds, QStringLiteral("#"));
    boxes.Shields = num::formatNumber(r.shields.shields, QStringLiteral("0.00"));
    boxes.SafetyF = num::formatNumber(r.shields.safetyFactor, QStringLiteral("0.00"));
    // A null bedD50 leaves the bed-stone box as it was.
    if (bedD50)
        boxes.txtd50 = num::formatNumber(*bedD50, QString::fromLatin1(sizeFormat));
    boxes.txtPermSSL = num::formatNumber(r.permissibleShear, QStringLiteral("0.000"));
    boxes.shearvelocity = num::formatNumber(r.shearVelocity, QStringLiteral("0.00"));
    boxes.sftw = num::formatNumber(r.meanShear, QStringLiteral("0.000"));
    boxes.TWchannel = num::formatNumber(r.flow.depth, QStringLiteral("0.00"));
    boxes.txttopwidth = num::formatNumber(r.flow.topWidth, QStringLiteral("0.00"));
    boxes.txtVelocity = num::formatNumber(r.flow.velocity, QStringLiteral("0.00"));
    boxes.DesignSS = num::formatNumber(r.designShear, QStringLiteral("0.000"));
}

} // namespace lining
