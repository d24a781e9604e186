/*
 * Keeps the lining types in one constant table and serves it by linear scan. The names offered for
 * a material are the same texts the lookup compares, so an entry picked from the list finds its
 * row again. Values stay text throughout, so the boxes get the digits exactly as written here.
 */
#include "core/lining/lining_type_table.h"

namespace lining {

// Row order is the order of the offered list. The row count must match kLiningTypes: an extra row
// fails to compile, a missing one leaves a row of null texts at the end.
const std::array<LiningTypeRow, kLiningTypes> kLiningTypeTable{{
    {"Fine sand, colloidal", "0.027", "1.293", "0.02", false},
    {"Sandy loam, non-colloidal", "0.037", "1.772", "0.02", false},
    {"Silt loam, non-colloidal", "0.048", "2.298", "0.02", false},
    {"Alluvial silts, non-colloidal", "0.048", "2.298", "0.02", false},
    {"Ordinary firm loam", "0.075", "3.591", "0.02", false},
    {"Volcanic ash", "0.075", "3.591", "0.02", false},
    {"Stiff clay, very colloidal", "0.26", "12.449", "0.025", false},
    {"Alluvial silts, colloidal", "0.26", "12.449", "0.025", false},
    {"Shales and hardpans", "0.67", "32.082", "0.025", false},
    {"Fine gravel", "0.075", "3.591", "0.02", false},
    {"Graded loam to cobbles (non-colloidal)", "0.38", "18.194", "0.03", false},
    {"Graded silts to cobbles (colloidal)", "0.43", "20.588", "0.03", false},
    {"Coarse gravel, non-colloidal", "0.3", "14.364", "0.025", false},
    {"Cobbles and shingles", "0.91", "43.571", "0.035", false},
    {"Concrete", "75.0", "4000.0", "0.013", true},
    {"Grouted Riprap", "28.0", "1500.0", "0.030", true},
    {"Stone Masonry", "28.0", "1500.0", "0.032", true},
    {"Soil Cement", "45.0", "2400.0", "0.022", true},
    {"Asphalt", "28.0", "1500.0", "0.016", true},
}};

// The result points into the constant table, so callers never free it.
const LiningTypeRow* findLiningType(const QString& liningType)
{
    for (const LiningTypeRow& row : kLiningTypeTable) {
        if (liningType == QLatin1String(row.liningType))
            return &row;
    }
    return nullptr;
}

QStringList liningTypeList(const QString& material)
{
    const bool rigid = material == QLatin1String("Rigid");
    QStringList list;
    for (const LiningTypeRow& row : kLiningTypeTable) {
        if (row.rigid == rigid)
            list << QString::fromLatin1(row.liningType);
    }
    return list;
}

bool lookupLiningTypeProperties(LiningBoxes& boxes, bool metric)
{
    const LiningTypeRow* row = findLiningType(boxes.lining_type);
    if (!row)
        return false;
    // Texts are copied, not converted: "Concrete" in metric gives "4000.0", not 75 x 47.880259 =
    // 3591.
    boxes.txtPermSSL = QString::fromLatin1(metric ? row->permissibleMetric : row->permissibleEnglish);
    boxes.nch = QString::fromLatin1(row->manningN);
    return true;
}

} // namespace lining
