#include "core/lining/lining_material_table.h"

#include <array>

namespace lining {

namespace {

struct MaterialAnalysis {
    const char* material;
    LiningAnalysis analyze;
};

// "Vegetative Lining" and "Manufactured (RECP) Lining" join this table with their analyses.
constexpr std::array<MaterialAnalysis, 4> kMaterialAnalyses{{
    {"Unvegetated", &analyzeUnvegetated},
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
