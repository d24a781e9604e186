#pragma once
// The lining types of bare soil and rigid linings: permissible shear of the
// lining (lb/ft2 | Pa) and Manning's n, as the texts the boxes show. The first
// fourteen rows are the bare-soil classes, the last five the rigid linings.

#include "core/lining/lining_boxes.h"

#include <QStringList>
#include <array>

namespace lining {

struct LiningTypeRow {
    const char* liningType;        // the whole text of lining_type
    const char* permissibleEnglish;
    const char* permissibleMetric; // bare soil: the English value in Pa; rigid: its own value
    const char* manningN;
    bool rigid;
};

inline constexpr int kLiningTypes = 19;
extern const std::array<LiningTypeRow, kLiningTypes> kLiningTypeTable;

// The row whose key equals the text exactly (case and blanks count), or null.
const LiningTypeRow* findLiningType(const QString& liningType);

// The list of lining_type for a material: the rigid linings for "Rigid",
// the bare-soil classes for every other text.
QStringList liningTypeList(const QString& material);

// LookupLiningTypeProperties: for a listed lining_type, txtPermSSL takes the
// row's permissible shear of the unit system, then nch the row's n; for any
// other text both keep what they hold. True when the type was found.
bool lookupLiningTypeProperties(LiningBoxes& boxes, bool metric);

} // namespace lining
