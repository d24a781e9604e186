#pragma once
// What the ditch report writes into the first sheet of its workbook, cell by
// cell: the header with the project and the ditch, then one block of rows per
// section (the drainage-area breakdown, then the summary row with the shape,
// geometry, discharges, intensities and the four-storm analysis).
//
// Values are the stored texts of the rows' fields, unchanged; the only
// numbers formed here are the runoff coefficients of the land-use table, the
// C × A products and the strip areas.

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace report {

// One database row: field name -> stored text. A field that is missing, or
// Null, reads as the empty text.
using FieldValues = QHash<QString, QString>;

// The header of the report: the current project (from the application
// state) and the ditch chosen in the register.
struct DitchReportHeader {
    QString projectName;
    QString projectLocation;
    QString roadway;       // the ditch's ROADWAY
    QString projectState;
    QString projectCounty;
    QString comments;      // the ditch's COMMENTS
    QString unitSystem;    // "ENGLISH" or "METRIC"
    QString designer;
    QDate date;            // today
    QString ditchNumber;
};

// One cell to write: row and column from 1, and a text, a number or a date.
struct ReportCell {
    enum class Kind { Text, Number, Date };
    int row = 0;
    int column = 0;
    Kind kind = Kind::Text;
    QString text;
    double number = 0;
    QDate date;
};

// The fixed runoff coefficients of the land-use table as the report applies
// them: the first and second soil columns, rows 0-10, and the third column's
// fixed values, rows 0-12 then 16 and 17.
struct RunoffCoefficientTables {
    std::array<double, 11> Cval1Table{};
    std::array<double, 11> Cval2Table{};
    std::array<double, 15> Cval3Table{};
};
RunoffCoefficientTables LoadRunoffCoefficientTables();

inline constexpr int kFirstSectionRow = 10;

// The cells in the order they are written: the header, A10, then each
// section's block. `sections` are the ditch's DITCH_SECTION rows in the order
// of the report (ascending SECTION_NUMBER as text); `plots` its SECTION_PLOT
// rows, paired with the sections by SECTION_NUMBER. A later cell of the same
// place replaces an earlier one.
std::vector<ReportCell> DitchReportCells(const DitchReportHeader& header, const std::vector<FieldValues>& sections,
                                         const std::vector<FieldValues>& plots);

} // namespace report
