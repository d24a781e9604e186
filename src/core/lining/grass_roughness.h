#pragma once
// The look-ups behind the vegetative panel: the conditions offered for a
// cover, the retardance class and Cn of a cover and condition with the n
// estimate from the last mean shear, and the cover factor Cf of a density and
// growth form (tables in grass_tables.h).

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"

#include <QStringList>

namespace lining {

// The grass relation of HEC-15, n = α · Cn · τ0^-0.4, with τ0 the mean
// boundary shear in lb/ft² | Pa.
inline constexpr double kGrassAlphaEnglish = 0.213;
inline constexpr double kGrassAlphaMetric = 1;
inline constexpr double kGrassShearExponent = -0.4;

// n of the grass relation; a mean shear that is not positive raises the
// run-time error (zero to a negative power, or a root of a negative number).
double grassRelationN(const LiningContext& ctx, double cn, double meanShear);

// The list of `txtCondition` for a cover (`FillConditionList`): the stand
// conditions of a species cover in table order, the five density words for
// any other text (the stem heights among them).
QStringList conditionList(const QString& cover);

// Picking a condition (`ComputeVegetationRoughness`): `txtRetardance` and
// `txtCn` from the species rows or the stem-height cells (each keeps its text
// when nothing matches), then `txt_n` = the n estimate at the mean shear in
// `sftw`, "0.000". When `txtCn` or `sftw` holds no number to compute with
// (such as the "-" of cleared results), `txt_n` keeps its text.
void computeVegetationRoughness(LiningBoxes& boxes, const LiningContext& ctx);

// Picking a density (`ComputeCoverFactor`): `txtCoefCf` from the cell of
// `txtdensity` and `txtgrowthform`; any other pair leaves it as it is.
void computeCoverFactor(LiningBoxes& boxes);

} // namespace lining
