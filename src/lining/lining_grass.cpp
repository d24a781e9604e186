// The grass panel: the conditions of a cover, the retardance class, Cn and
// the n estimate of a picked condition, the cover factor of a picked density.

#include "core/lining/grass_roughness.h"
#include "core/lining/grass_tables.h"
#include "lining/drop_down_combo.h"
#include "lining/frmLining.h"

void frmLining::connectGrassHandlers()
{
    QStringList covers;
    for (const char* cover : lining::kGrassCovers)
        covers << QString::fromLatin1(cover);
    QStringList forms;
    for (const char* form : lining::kGrowthForms)
        forms << QString::fromLatin1(form);
    QStringList densities;
    for (const char* density : lining::kGrassDensities)
        densities << QString::fromLatin1(density);
    lining::refillList(txtCover, covers);
    lining::refillList(txtgrowthform, forms);
    lining::refillList(txtdensity, densities);

    txtCondition->dropDown = [this] { FillConditionList(); };
    connect(txtCondition, &QComboBox::activated, this, [this] { ComputeVegetationRoughness(); });
    connect(txtdensity, &QComboBox::activated, this, [this] { ComputeCoverFactor(); });
}

void frmLining::FillConditionList()
{
    lining::refillList(txtCondition, lining::conditionList(txtCover->text()));
}

void frmLining::ComputeVegetationRoughness()
{
    const lining::LiningContext ctx = sectionContext();
    onBoxes([&](lining::LiningBoxes& b) { lining::computeVegetationRoughness(b, ctx); });
}

void frmLining::ComputeCoverFactor()
{
    onBoxes([](lining::LiningBoxes& b) { lining::computeCoverFactor(b); });
}
