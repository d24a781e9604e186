/*
 * Answers the vegetative panel's picks by matching box texts against the constant grass tables and
 * copying the matching cell's text into the boxes. computeVegetationRoughness runs the species
 * look-up, then the stem-height look-up, and then computes n from the Cn text those two left
 * behind. computeCoverFactor works alone on density and growth form. A text that matches nothing
 * leaves its output box as it was, so earlier values can remain and feed the next step.
 */
#include "core/lining/grass_roughness.h"

#include "core/lining/grass_tables.h"
#include "core/numbers.h"

#include <algorithm>
#include <cstddef>

namespace lining {

namespace {

// Position of an exactly equal text, or -1. The position found in one table is used as the column
// of another, so both must keep the same order.
template <class Array>
int indexOf(const Array& texts, const QString& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const char* t) { return text == QLatin1String(t); });
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

// The first species row of the cover and condition sets the class; Cn then
// follows whatever class the box holds, also one that no row changed.
void lookUpSpeciesRetardance(LiningBoxes& boxes)
{
    for (const RetardanceRow& row : kRetardanceRows) {
        if (boxes.txtCover == QLatin1String(row.cover)
            && (row.condition == nullptr || boxes.txtCondition == QLatin1String(row.condition))) {
            boxes.txtRetardance = QString::fromLatin1(row.retardance);
            break;
        }
    }
    // Runs even when no species row matched. For a stem-height cover it may therefore write the Cn
    // of an older class, which lookUpStemHeight then replaces if the condition is a density word.
    for (const RetardanceCn& cell : kCnByRetardance) {
        if (boxes.txtRetardance == QLatin1String(cell.retardance)) {
            boxes.txtCn = QString::fromLatin1(cell.cn);
            break;
        }
    }
}

// A stem height reads its density from the condition; its cell replaces
// what the species rows left.
void lookUpStemHeight(LiningBoxes& boxes)
{
    const int density = indexOf(kGrassDensities, boxes.txtCondition);
    if (density < 0)
        return;
    for (const StemHeightRow& row : kStemHeightRows) {
        if (boxes.txtCover == QLatin1String(row.cover)) {
            const RetardanceCn& cell = row.byDensity[static_cast<std::size_t>(density)];
            boxes.txtRetardance = QString::fromLatin1(cell.retardance);
            boxes.txtCn = QString::fromLatin1(cell.cn);
            return;
        }
    }
}

} // namespace

double grassRelationN(const LiningContext& ctx, double cn, double meanShear)
{
    const double alpha = ctx.metric ? kGrassAlphaMetric : kGrassAlphaEnglish;
    // In English units, Cn 0.605 at a mean shear of 1.0 gives 0.213 * 0.605 * 1 = 0.1289, shown as
    // "0.129".
    return num::finite(alpha * cn * num::power(meanShear, kGrassShearExponent));
}

QStringList conditionList(const QString& cover)
{
    QStringList list;
    const auto species = std::find_if(kCoverConditions.begin(), kCoverConditions.end(),
                                      [&](const CoverConditions& c) { return cover == QLatin1String(c.cover); });
    if (species != kCoverConditions.end()) {
        for (const char* condition : species->conditions) {
            if (condition != nullptr)
                list << QString::fromLatin1(condition);
        }
    } else {
        for (const char* density : kGrassDensities)
            list << QString::fromLatin1(density);
    }
    return list;
}

void computeVegetationRoughness(LiningBoxes& boxes, const LiningContext& ctx)
{
    lookUpSpeciesRetardance(boxes);
    lookUpStemHeight(boxes);
    const std::optional<double> cn = num::tryNumber(boxes.txtCn);
    const std::optional<double> meanShear = num::tryNumber(boxes.sftw);
    if (!cn || !meanShear)
        return;
    // An error in the relation, as at zero shear, leaves the lambda before the assignment, so
    // txt_n keeps its text.
    resumeNext([&] {
        // The estimate is kept in single precision before it is shown.
        const float n = static_cast<float>(grassRelationN(ctx, *cn, *meanShear));
        boxes.txt_n = num::formatNumber(num::finite(n), QStringLiteral("0.000"));
    });
}

void computeCoverFactor(LiningBoxes& boxes)
{
    const int form = indexOf(kGrowthForms, boxes.txtgrowthform);
    if (form < 0)
        return;
    // "Very Good" with "Mixed" takes column 2 of its row, "0.79".
    for (const CoverFactorRow& row : kCoverFactorRows) {
        if (boxes.txtdensity == QLatin1String(row.density)) {
            boxes.txtCoefCf = QString::fromLatin1(row.byGrowthForm[static_cast<std::size_t>(form)]);
            return;
        }
    }
}

} // namespace lining
