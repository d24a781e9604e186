/*
 * Holds the land-use rows as constant data and finds the row that owns an editable C box. A row
 * carries either fixed C captions with editableC -1, or a box index with a range caption and no
 * fixed C. A row is identified by its position alone, so inserting or reordering rows shifts what
 * the stored lists refer to.
 */
#include "core/sections/land_use_table.h"

#include <cstddef>

namespace landuse {

namespace {
constexpr std::array<const char*, 3> kNone{nullptr, nullptr, nullptr};
// Single-column rows put their C in the third column, the one whose list has an entry for all
// rows.
constexpr std::array<const char*, 3> third(const char* c)
{
    return {nullptr, nullptr, c};
}
} // namespace

// The Soil rows must stay the first eleven, since kSoilRows sizes the lists of columns 1 and 2.
// Row 9, "Urban Areas", is kImperviousRow, where the columns change from soil group to
// imperviousness. Boxes 0 to 6 sit once each at rows 13, 14, 15, 18, 19, 20 and 21.
const std::array<Row, kRows> kTable{{
    {"Woodland", "Flat 0-5% Slope", RowKind::Soil, {"0.10", "0.30", "0.40"}, -1, nullptr},
    {nullptr, "Rolling 5-10% Slope", RowKind::Soil, {"0.25", "0.35", "0.50"}, -1, nullptr},
    {nullptr, "Hilly 10-30% Slope", RowKind::Soil, {"0.30", "0.50", "0.60"}, -1, nullptr},
    {"Pasture", "Flat 0-5% Slope", RowKind::Soil, {"0.10", "0.30", "0.40"}, -1, nullptr},
    {nullptr, "Rolling 5-10% Slope", RowKind::Soil, {"0.16", "0.36", "0.55"}, -1, nullptr},
    {nullptr, "Hilly 10-30% Slope", RowKind::Soil, {"0.22", "0.42", "0.60"}, -1, nullptr},
    {"Cultivated", "Flat 0-5% Slope", RowKind::Soil, {"0.30", "0.50", "0.60"}, -1, nullptr},
    {nullptr, "Rolling 5-10% Slope", RowKind::Soil, {"0.40", "0.60", "0.70"}, -1, nullptr},
    {nullptr, "Hilly 10-30% Slope", RowKind::Soil, {"0.52", "0.72", "0.82"}, -1, nullptr},
    {"Urban Areas", "Flat 0-5% Slope", RowKind::Soil, {"0.40", "0.55", "0.65"}, -1, nullptr},
    {nullptr, "Rolling 5-10% Slope", RowKind::Soil, {"0.50", "0.65", "0.80"}, -1, nullptr},
    {nullptr, "Areas adj.downtown dist.: paved streets/alleys; small yards", RowKind::FixedC, third("0.70"), -1,
     nullptr},
    {nullptr, "Densely built up res. dist: paved streets, houses close together", RowKind::FixedC, third("0.65"), -1,
     nullptr},
    {nullptr, "Ordinary residential areas", RowKind::Residential, kNone, 0, "0.55 - 0.65"},
    {nullptr, "Areas with small yards / medium density population", RowKind::Residential, kNone, 1, "0.45 - 0.55"},
    {nullptr, "Sparsely built up areas or those with large yards", RowKind::Residential, kNone, 2, "0.35 - 0.45"},
    {nullptr, "Suburbs with gardens,  large lawns; paved streets", RowKind::FixedC, third("0.30"), -1, nullptr},
    {nullptr, "Parks, golf course, etc., covered with sod; no pavement", RowKind::FixedC, third("0.20"), -1, nullptr},
    {nullptr, "Asphalt / Concrete / Gravel / Macadam Pavements", RowKind::Surface, kNone, 3, "0.35 - 0.95"},
    {nullptr, "Impervious Soils (heavy)  / with turf", RowKind::Surface, kNone, 4, "0.30 - 0.65"},
    {nullptr, "Pervious soils", RowKind::Surface, kNone, 5, "0.00 - 0.40"},
    {nullptr, "Water tight roof surfaces", RowKind::Surface, kNone, 6, "0.75 - 0.95"},
}};

const std::array<const char*, 3> kSoilHeadings{"Sandy Loam", "Clayey Silt", "Tight Clay"};
const std::array<const char*, 3> kImperviousHeadings{"30% Impervious", "50% Impervious", "70% Impervious"};

// Returns the first match from the top: box 3 gives row 18, box 7 gives -1. The index must not be
// negative, because fixed rows store -1 and row 0 would match it.
int rowOfEditableC(int i)
{
    for (int row = 0; row < kRows; ++row) {
        if (kTable[static_cast<std::size_t>(row)].editableC == i)
            return row;
    }
    return -1;
}

} // namespace landuse
