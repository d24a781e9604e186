/*
 * Fits a power law to three product tests, lets settleLiningRoughness step n against it, and turns
 * the result into box texts. The test boxes are read and the law fitted before the first box is
 * written, so a failure in the fit leaves the boxes untouched. analyzeRECP runs the same analysis
 * and passes on just the flow of the series.
 */
#include "core/lining/recp_analysis.h"

#include "core/lining/lining_analyses.h"
#include "core/lining/tractive_force.h"
#include "core/numbers.h"

namespace lining {

namespace {
const QString kShear = QStringLiteral("0.000");
const QString kRoughness = QStringLiteral("0.000");
const QString kLength = QStringLiteral("0.00");
} // namespace

double RECPLaw::nAt(double shear) const
{
    return num::finite(a * num::power(shear, b));
}

// The exponent is the geometric mean of the two log slopes, and the factor makes the curve pass
// exactly through the middle test. With n of 0.040, 0.032 and 0.0256 both log steps are -0.223, so
// b = -0.223 / 0.693 = -0.322; a middle shear of 2 then gives a = 0.032 / 0.80 = 0.040.
RECPLaw fitRECPLaw(double nLower, double nMiddle, double nUpper, double middleShear)
{
    const double lnLower = num::naturalLog(nLower);
    const double lnMiddle = num::naturalLog(nMiddle);
    const double lnUpper = num::naturalLog(nUpper);
    RECPLaw law;
    law.b = -num::squareRoot((lnMiddle - lnLower) * (lnUpper - lnMiddle)) / kRECPTestLogStep;
    law.a = num::divide(nMiddle, num::power(middleShear, law.b));
    return law;
}

RoughnessSeries recpAnalysis(LiningBoxes& boxes, const LiningContext& ctx)
{
    const double nLower = num::toNumber(boxes.testn[0]);
    const double nMiddle = num::toNumber(boxes.testn[1]);
    const double nUpper = num::toNumber(boxes.testn[2]);
    const double middleShear = num::toNumber(boxes.testShear[1]);
    const RECPLaw law = fitRECPLaw(nLower, nMiddle, nUpper, middleShear);

    const RoughnessSeries series =
        settleLiningRoughness(ctx, kRECPStartN, [&](double meanShear) { return law.nAt(meanShear); });
    boxes.txtnRECP = num::formatNumber(series.n, kRoughness);

    const double alpha = ctx.metric ? kRECPAlphaMetric : kRECPAlphaEnglish;
    const double lossShear = num::toNumber(boxes.txtShearL);
    const double soilShear = num::toNumber(boxes.txtPermSS);
    // In English units a loss shear of 2.0 and a soil shear of 0.08 give 2.0 / 0.14 * (0.08 +
    // 0.0326) = 1.608.
    const double permissible = num::finite(lossShear / alpha * (soilShear + alpha / kRECPShearDivisor));
    boxes.txtPermSRECP = num::formatNumber(permissible, kShear);

    const FlowAtDepth& flow = series.flow;
    // Parsed back from the text just written, so this box carries the rounded n while series.n
    // keeps full precision.
    boxes.nch = num::formatNumber(num::toNumber(boxes.txtnRECP), kRoughness);
    boxes.sftw = num::formatNumber(series.meanShear, kShear);
    boxes.txtPermSSL = num::formatNumber(permissible, kShear);
    boxes.txttopwidth = num::formatNumber(flow.topWidth, kLength);
    boxes.txtVelocity = num::formatNumber(flow.velocity, kLength);
    boxes.TWchannel = num::formatNumber(flow.depth, kLength);
    // Design shear on the bed at the normal depth.
    boxes.DesignSS = num::formatNumber(bedShear(ctx.unitWeight, flow.depth, ctx.channelSlope), kShear);
    return series;
}

FlowAtDepth analyzeRECP(LiningBoxes& boxes, const LiningContext& ctx)
{
    return recpAnalysis(boxes, ctx).flow;
}

} // namespace lining
