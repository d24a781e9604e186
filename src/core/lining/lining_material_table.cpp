/*
 * Ties each material text to its analysis function, so the driver can call whichever applies
 * through one pointer type.
 */
#include "core/lining/lining_material_table.h"

#include <array>

namespace lining {

namespace {

struct MaterialAnalysis {
    const char* material;
    LiningAnalysis analyze;
};

// The texts equal those offered by kMaterials; a spelling changed on one side only would make the
// driver reject that material.
constexpr std::array<MaterialAnalysis, 6> kMaterialAnalyses{{
    {"Unvegetated", &analyzeUnvegetated},
    {"Vegetative Lining", &analyzeVegetative},
    {"Manufactured (RECP) Lining", &analyzeRECP},
    {"Rigid", &analyzeRigid},
    {"Rock Riprap", &analyzeRiprap},
    {"Gabion", &analyzeGabion},
}};

} // namespace

LiningAnalysis analysisOfMaterial(const QString& material)
{
    for (const MaterialAnalysis& row : kMaterialAnalyses) {
        if (material == QLatin1String(row.material))
            return row.analyze;
    }
    return nullptr;
}

} // namespace lining
