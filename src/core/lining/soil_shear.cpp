/*
 * Turns the soil boxes into a grain roughness and a permissible shear, with one path for grain
 * size and one for plasticity and void ratio. Each path fills an empty box with its default,
 * parses the inputs, picks a table row or limit, and writes its two results last. A refusal
 * returns before those writes, so earlier results stay in the boxes.
 */
#include "core/lining/soil_shear.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace lining {

namespace {

const QString kShearPattern = QStringLiteral("0.000");

template <class Rows>
auto findClass(const Rows& rows, const QString& soilClass)
{
    return std::find_if(rows.begin(), rows.end(),
                        [&](const auto& row) { return soilClass == QLatin1String(row.soilClass); });
}

// Takes the result by value so that a heavy-clay warning already set travels with the refusal.
SoilShearResult refused(SoilShearResult result, const char* message)
{
    result.refusal = QString::fromLatin1(message);
    return result;
}

} // namespace

SoilShearResult computeNoncohesiveSoil(LiningBoxes& boxes, const LiningContext& ctx)
{
    const NoncohesiveConstants& k = ctx.metric ? kNoncohesiveMetric : kNoncohesiveEnglish;
    if (boxes.txtd75.isEmpty())
        boxes.txtd75 = QStringLiteral("0");
    const std::optional<double> d75 = num::tryNumber(boxes.txtd75);
    if (!d75)
        return refused({}, kD75NotANumber);

    // Start from the fine-grain values, which also serve zero and negative sizes and keep those
    // out of the fractional power. In English units a D75 of 0.5 exceeds the 0.05 limit and gives
    // ns = 0.023 and a shear of 0.4 * 0.5 = 0.2.
    double ns = kFineGrainRoughness;
    double shear = k.alpha * k.grainSizeLimit;
    if (*d75 > k.grainSizeLimit) {
        ns = k.c * std::pow(*d75, 1.0 / 6.0);
        shear = k.alpha * *d75;
    }
    boxes.txtns = num::formatNumber(ns, kShearPattern);
    boxes.txtPermSS = num::formatNumber(shear, kShearPattern);
    return {};
}

SoilShearResult computeCohesiveSoil(LiningBoxes& boxes, const LiningContext& ctx)
{
    if (boxes.txtvoid.isEmpty())
        boxes.txtvoid = QStringLiteral("0.5");
    SoilShearResult result;
    const std::optional<double> pi = num::tryNumber(boxes.txtPI);
    if (!pi)
        return refused(result, kPINotANumber);
    const QString& soilClass = boxes.txtastm;
    // The warning does not decide the outcome: CH at 19.5 warns and still gets the fixed 0.09
    // (English), while CH at 15 warns and is refused for want of a coefficient row.
    if (soilClass == QLatin1String("CH") && *pi < kCoefficientPILimit)
        result.heavyClayWarning = true;
    // Checked even when the fixed-shear branch below will not use it.
    const std::optional<double> e = num::tryNumber(boxes.txtvoid);
    if (!e)
        return refused(result, kVoidNotANumber);

    double shear = 0;
    if (*pi > kFixedShearAbovePI) {
        const auto fixed = findClass(kFixedShearHighPlasticity, soilClass);
        const FixedSoilShear& row = fixed != kFixedShearHighPlasticity.end() ? *fixed : kFixedShearOtherClasses;
        shear = ctx.metric ? row.metric : row.english;
    } else {
        const auto c = findClass(kCohesiveCoefficients, soilClass);
        if (c == kCohesiveCoefficients.end())
            return refused(result, kNoSoilShear);
        const double voidTerm = c->c4 + c->c5 * *e;
        // CL with PI 15 and e 0.5 in English units: 502.95 * 1.195 * 1.195 / 10000 = 0.072.
        shear = (c->c1 * *pi * *pi + c->c2 * *pi + c->c3) * voidTerm * voidTerm
                * (ctx.metric ? c->c6Metric : c->c6English);
        // A plasticity index far outside any soil's range.
        if (!std::isfinite(shear))
            return refused(result, kNoSoilShear);
    }
    boxes.txtns = num::formatNumber(kCohesiveGrainRoughness, kShearPattern);
    boxes.txtPermSS = num::formatNumber(shear, kShearPattern);
    return result;
}

void leavePlasticityIndex(LiningBoxes& boxes)
{
    if (boxes.txtPI.isEmpty())
        boxes.txtPI = QStringLiteral("0.0");
}

} // namespace lining
