/*
 * Turns the rounded depth, n and shear in the boxes, together with the unrounded top width and
 * velocity of the last depth search, into the three bend outputs. computeBendEffects picks its two
 * coefficients through the small functions above it and does its conversions and divisions inside
 * trapError, so an error there ends the bend step and not the whole run.
 */
#include "core/lining/bend_effects.h"

#include "core/numbers.h"
#include "core/runtime_error.h"

namespace lining {

double bendFactor(double x)
{
    if (x <= 2.0)
        return 2.0;
    if (x >= 10.0)
        return 1.05;
    // At x = 5 this gives 2.38 - 1.03 + 0.1825 = 1.5325; at x = 10 it meets the 1.05 of the upper
    // branch.
    return 2.38 - 0.206 * x + 0.0073 * x * x;
}

double protectionLengthCoefficient(bool metric)
{
    return metric ? 0.74 : 0.6;
}

bool computeBendEffects(LiningBoxes& boxes, const LiningContext& ctx, const FlowAtDepth& lastSearch)
{
    const double kp = protectionLengthCoefficient(ctx.metric);
    if (boxes.C_Curvature.isEmpty())
        boxes.C_Curvature = QStringLiteral("0.0");
    return trapError(
        [&] {
            const double radius = num::toNumber(boxes.C_Curvature);
            // Read before the radius test, so an nch that is no number fails the step even for a
            // straight reach.
            const double n = num::toNumber(boxes.nch);
            if (radius == 0.0)
                return;
            const double topWidth = lastSearch.topWidth;
            const double kb = bendFactor(num::divide(radius, topWidth));
            boxes.txtBendSS = num::formatNumber(kb * num::toNumber(boxes.sftw), QStringLiteral("0.00"));
            const double depth = num::toNumber(boxes.TWchannel);
            boxes.txtLengthP = num::formatNumber(
                num::divide(kp * num::power(depth, 7.0 / 6.0), n), QStringLiteral("0.00"));
            const double velocity = lastSearch.velocity;
            boxes.txtSE = num::formatNumber(
                num::divide(velocity * velocity * topWidth, ctx.gravity * radius), QStringLiteral("0.000"));
        },
        [](const RunTimeError&) {});
}

} // namespace lining
