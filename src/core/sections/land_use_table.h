#pragma once
// The land-use table of the drainage-area dialog: 22 land uses, each with
// either a fixed runoff coefficient C per column (the first eleven rows, one
// per soil group or degree of imperviousness; four single-column rows) or one
// C that the engineer enters within a range. The ditch report applies the
// same fixed values, row by row, to the stored lists, so the row numbers, the
// values and which rows take an editable C belong to the stored format.

#include <array>

namespace landuse {

inline constexpr int kRows = 22;
inline constexpr int kSoilRows = 11;   // rows 0-10 have three C columns
inline constexpr int kEditableCs = 7;  // the Cval boxes
inline constexpr int kImperviousRow = 9; // first row under the imperviousness headings

// Which of the dialog's row procedures computes the row's C × A.
enum class RowKind { Soil, FixedC, Residential, Surface };

struct Row {
    const char* group;                 // group label beside the group's rows, on its first row only
    const char* label;
    RowKind kind;
    std::array<const char*, 3> fixedC; // captions of the fixed C of columns 1-3; nullptr where none
    int editableC;                     // index of the row's Cval box; -1 for a fixed C
    const char* range;                 // caption of the range of that box, lower bound first
};

extern const std::array<Row, kRows> kTable;

// Column headings above row 0 and above row 9.
extern const std::array<const char*, 3> kSoilHeadings;
extern const std::array<const char*, 3> kImperviousHeadings;

// The row of editable C box i.
int rowOfEditableC(int i);

// The comma lists of the area method: AREABUFSTR1 (column 1, rows 0-10),
// AREABUFSTR2 (column 2, rows 0-10), AREABUFSTR3 (column 3, all rows) and
// CBUFSTR1 (the editable C values), with exactly these numbers of entries.
inline constexpr std::array<int, 4> kListEntries{kSoilRows, kSoilRows, kRows, kEditableCs};

} // namespace landuse
