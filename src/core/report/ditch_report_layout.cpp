/*
 * Lays out the ditch report as a flat list of cells, each with its row, column and value. Header
 * cells come first, then one block per section: its numbers on the block's first row, optional
 * breakdown rows of areas and runoff coefficients, and a summary row that closes it. The breakdown
 * functions advance the shared row counter themselves, so the summary lands right below whatever
 * they wrote. Section values come from the section's own fields; velocities, flow depths, lining
 * and remarks come from the plot with the same section number.
 */
#include "core/report/ditch_report_layout.h"
#include "core/section_codes.h"
#include "core/units.h"

#include "core/comma_lists.h"
#include "core/sections/drainage_area.h"
#include "core/sections/land_use_table.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace report {

namespace {

// Columns of a section's block.
enum Column {
    // The numbers are 1-based sheet columns. The four storms take four columns each from
    // kFirstStormColumn, 17 to 32, so kLiningColumn has to follow at 33.
    kDitchColumn = 1,
    kSectionColumn = 2,
    kFromColumn = 3,
    kToColumn = 4,
    kStripWidthColumn = 5,
    kAreaColumn = 6,
    kCColumn = 7,
    kCAColumn = 8,
    kAccCAColumn = 9,
    kTcColumn = 10,
    kShapeColumn = 11,
    kDepthColumn = 12,
    kLengthColumn = 13,
    kElevationInColumn = 14,
    kElevationOutColumn = 15,
    kSlopeColumn = 16,
    kFirstStormColumn = 17, // intensity, discharge, velocity, flow depth per storm
    kLiningColumn = 33,
    kRemarksColumn = 34,
};

// Header cells: the texts of C2 to C7, and AE1 to AE3.
constexpr int kHeaderValueColumn = 3;
// Column AE: 26 for A to Z plus 5.
constexpr int kHeaderRightColumn = 31;

// Field names of one storm. Intensity and discharge are looked up in the section's fields,
// velocity and flow depth in the plot's, so the two pairs cannot be swapped between the rows.
struct Storm {
    const char* intensity;
    const char* discharge;
    const char* velocity;
    const char* flowDepth;
};
constexpr std::array<Storm, 4> kStorms{{
    {"I2", "ACCQ2", "VELOCITY2", "FLOW_DEPTH2"},
    {"I10", "ACCQ10", "VELOCITY10", "FLOW_DEPTH10"},
    {"I50", "ACCQ50", "VELOCITY50", "FLOW_DEPTH50"},
    {"I100", "ACCQ100", "VELOCITY100", "FLOW_DEPTH100"},
}};

// The land-use lists in the order of the breakdown, one per C column.
constexpr std::array<const char*, 3> kAreaLists{"AREABUFSTR1", "AREABUFSTR2", "AREABUFSTR3"};
constexpr int kStrips = 3;
const QString kAreaFormat = QStringLiteral("0.000");

QString field(const FieldValues& row, const char* name)
{
    return row.value(QLatin1String(name));
}

// A product that a spreadsheet cell can hold; none when a factor is no
// number or the product is out of range.
std::optional<double> product(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || !std::isfinite(*a * *b))
        return std::nullopt;
    return *a * *b;
}

// Appends one cell per call and does not check whether the address was used before. It keeps a
// reference to the vector, which must outlive it.
class Cells {
public:
    explicit Cells(std::vector<ReportCell>& out) : out_(out) {}
    void text(int row, int column, const QString& value) { add(row, column, ReportCell::Kind::Text).text = value; }
    void number(int row, int column, double value) { add(row, column, ReportCell::Kind::Number).number = value; }
    void date(int row, int column, const QDate& value) { add(row, column, ReportCell::Kind::Date).date = value; }

private:
    // The returned reference holds only until the next emplace_back, which may move the cells; the
    // callers assign the value at once and let it go.
    ReportCell& add(int row, int column, ReportCell::Kind kind)
    {
        ReportCell& cell = out_.emplace_back();
        cell.row = row;
        cell.column = column;
        cell.kind = kind;
        return cell;
    }
    std::vector<ReportCell>& out_;
};

// The slot of a fixed C of the third column in Cval3Table: rows 0-12 fill
// slots 0-12, rows 16 and 17 slots 13 and 14.
int thirdColumnSlot(int landUseRow)
{
    // Counts the rows before this one that have a fixed third C. LoadRunoffCoefficientTables fills
    // Cval3Table in the same row order, and the two must stay in step.
    int slot = 0;
    for (int r = 0; r < landUseRow; ++r) {
        if (landuse::kTable[static_cast<size_t>(r)].fixedC[2])
            ++slot;
    }
    return slot;
}

// The fixed C of a land-use row in a column; none where the row takes an
// editable C.
std::optional<double> fixedC(const RunoffCoefficientTables& tables, int column, int landUseRow)
{
    // A null entry in the land-use table marks a row whose C the user edits. The row must lie
    // within landuse::kTable, as the index is not checked.
    if (!landuse::kTable[static_cast<size_t>(landUseRow)].fixedC[static_cast<size_t>(column)])
        return std::nullopt;
    const auto r = static_cast<size_t>(landUseRow);
    // The first two tables are indexed by the land-use row itself; only the third is packed and
    // needs the slot.
    switch (column) {
    case 0:
        return tables.Cval1Table[r];
    case 1:
        return tables.Cval2Table[r];
    default:
        return tables.Cval3Table[static_cast<size_t>(thirdColumnSlot(landUseRow))];
    }
}

// One row per area entered in the land-use table, the first soil column's
// rows first, then the second's, then the third's.
void landUseBreakdown(Cells& cells, int& row, const FieldValues& section, const RunoffCoefficientTables& tables)
{
    // The editable coefficients form one list shared by the three soil columns; a row finds its
    // entry through editableC, not through its own position.
    const QStringList editable = splitList(field(section, "CBUFSTR1"), landuse::kEditableCs);
    for (int column = 0; column < static_cast<int>(kAreaLists.size()); ++column) {
        const QString list = field(section, kAreaLists[static_cast<size_t>(column)]);
        if (list.isEmpty())
            continue;
        const QStringList areas = splitList(list, landuse::kListEntries[static_cast<size_t>(column)]);
        for (int r = 0; r < areas.size(); ++r) {
            const QString& area = areas[r];
            // Blank entries produce no report row, but r still counts them, since it is also the
            // index of the land-use row that decides the C.
            if (area.isEmpty())
                continue;
            cells.text(row, kAreaColumn, area);
            std::optional<double> c = fixedC(tables, column, r);
            if (c) {
                cells.number(row, kCColumn, *c);
            } else {
                const int k = landuse::kTable[static_cast<size_t>(r)].editableC;
                // A negative editableC or a list that is too short leaves the C cell empty. No
                // product is written then, yet the area keeps its row.
                const QString cText = k >= 0 && k < editable.size() ? editable[k] : QString();
                cells.text(row, kCColumn, cText);
                c = num::tryNumber(cText);
            }
            // Both factors must be numbers: an area of 2 with C 0.35 gives 0.7, while an area text
            // that is no number shows as typed with no C × A beside it.
            if (const auto ca = product(num::tryNumber(area), c))
                cells.number(row, kCAColumn, *ca);
            ++row;
        }
    }
}

// One row per strip width entered. The C × A multiplies the area as the
// sheet shows it, rounded to three decimals.
void stripBreakdown(Cells& cells, int& row, const FieldValues& section, bool metric)
{
    // With strips, AREABUFSTR1 holds widths, the same field that landUseBreakdown reads as areas;
    // the section's AREAVAL decides which reading applies.
    const QString widthList = field(section, "AREABUFSTR1");
    if (widthList.isEmpty())
        return;
    const QStringList widths = splitList(widthList, kStrips);
    const QStringList cs = splitList(field(section, "CBUFSTR1"), kStrips);
    const auto length = num::tryNumber(field(section, "SECTION_LENGTH"));
    for (int i = 0; i < widths.size(); ++i) {
        const QString& width = widths[i];
        if (width.isEmpty())
            continue;
        cells.text(row, kStripWidthColumn, width);
        // Stays 0 when the width or the length is no number or the area is not finite. The area
        // cell is then left out, but a numeric C still yields a C × A of 0.
        double shownArea = 0; // an empty area cell counts as 0
        const auto w = num::tryNumber(width);
        if (w && length) {
            const double a = area::stripArea(*w, *length, metric);
            if (std::isfinite(a)) {
                // An area of 0.12345 shows as "0.123", so a C of 0.5 gives 0.0615 and not
                // 0.061725. Reading the number back from the text keeps the product in line with
                // the cell beside it.
                const QString text = num::formatNumber(a, kAreaFormat);
                cells.text(row, kAreaColumn, text);
                shownArea = num::toNumber(text);
            }
        }
        // Widths and coefficients are paired by position, so a skipped blank width does not shift
        // the C of the next strip.
        const QString c = i < cs.size() ? cs[i] : QString();
        cells.text(row, kCColumn, c);
        if (const auto ca = product(shownArea, num::tryNumber(c)))
            cells.number(row, kCAColumn, *ca);
        ++row;
    }
}

QString shapeName(const QString& code)
{
    if (code == codes::kRectangularShape)
        return QStringLiteral("Rect.");
    if (code == codes::kTriangularShape)
        return QStringLiteral("V");
    if (code == codes::kTrapezoidalShape)
        return QStringLiteral("Trap.");
    return QStringLiteral("Irre.");
}

// Writes the closing row of a section. The plot may be null, which leaves velocity, flow depth,
// lining and remarks without cells. A section with a typed discharge gets no accumulated CA, Tc or
// intensities, but its discharges are still written.
void summaryRow(Cells& cells, int row, const FieldValues& section, const FieldValues* plot)
{
    const bool computed = field(section, "DISCHARGEVAL") != codes::kTypedDischarge;
    if (computed) {
        cells.text(row, kAccCAColumn, field(section, "ACC_CA"));
        cells.text(row, kTcColumn, field(section, "TC"));
    }

    // A code that is none of the four shows "Irre." with the regular fields,
    // which are written after the irregular ones.
    const QString code = field(section, "SSOPTIONVAL");
    cells.text(row, kShapeColumn, shapeName(code));
    if (code != codes::kRectangularShape && code != codes::kTriangularShape && code != codes::kTrapezoidalShape) {
        cells.text(row, kDepthColumn, field(section, "HEIGHT_IRR"));
        cells.text(row, kSlopeColumn, field(section, "SLOPE_IRR"));
    }
    cells.text(row, kLengthColumn, field(section, "SECTION_LENGTH"));
    // Not the opposite of the test above: an unknown code passes both and gets two cells each for
    // depth and slope, so the order of the two blocks matters.
    if (!codes::isIrregularShape(code)) {
        cells.text(row, kDepthColumn, field(section, "HEIGHT_RTTR"));
        cells.text(row, kElevationInColumn, field(section, "EL_IN_RTTR"));
        cells.text(row, kElevationOutColumn, field(section, "EL_OUT_RTTR"));
        cells.text(row, kSlopeColumn, field(section, "SLOPE_RTTR"));
    }

    for (size_t s = 0; s < kStorms.size(); ++s) {
        const Storm& storm = kStorms[s];
        // The storm at index 1 starts at 17 + 4 = 21, the one at index 3 at 29.
        const int first = kFirstStormColumn + 4 * static_cast<int>(s);
        if (computed)
            cells.text(row, first, field(section, storm.intensity));
        cells.text(row, first + 1, field(section, storm.discharge));
        if (plot) {
            cells.text(row, first + 2, field(*plot, storm.velocity));
            cells.text(row, first + 3, field(*plot, storm.flowDepth));
        }
    }
    if (plot) {
        cells.text(row, kLiningColumn, field(*plot, "LINING_PROVIDED"));
        cells.text(row, kRemarksColumn, field(*plot, "REMARKS"));
    }
}

} // namespace

// Parses the texts of the land-use table into numbers; a text that is no number raises and ends
// the report.
RunoffCoefficientTables LoadRunoffCoefficientTables()
{
    RunoffCoefficientTables t;
    size_t slot = 0;
    for (size_t r = 0; r < landuse::kTable.size(); ++r) {
        const landuse::Row& row = landuse::kTable[r];
        // Rows within this size need a fixed C in both of the first two columns, as toNumber
        // raises on an empty text. Rows beyond it must have none there, because fixedC would index
        // past the tables.
        if (r < t.Cval1Table.size()) {
            t.Cval1Table[r] = num::toNumber(QLatin1String(row.fixedC[0]));
            t.Cval2Table[r] = num::toNumber(QLatin1String(row.fixedC[1]));
        }
        // The slot moves on only for rows that have a third C, which packs Cval3Table without
        // gaps.
        if (row.fixedC[2])
            t.Cval3Table[slot++] = num::toNumber(QLatin1String(row.fixedC[2]));
    }
    return t;
}

std::vector<ReportCell> DitchReportCells(const DitchReportHeader& header, const std::vector<FieldValues>& sections,
                                         const std::vector<FieldValues>& plots)
{
    std::vector<ReportCell> out;
    // Ten cells for the header: six texts, three on the right and the ditch number. The 40 per
    // section is only a starting size; the vector grows when breakdowns need more.
    out.reserve(10 + sections.size() * 40);
    Cells cells(out);

    const QString* headerTexts[] = {&header.projectName,  &header.projectLocation, &header.roadway,
                                    &header.projectState, &header.projectCounty,   &header.comments};
    for (int i = 0; i < 6; ++i)
        cells.text(2 + i, kHeaderValueColumn, *headerTexts[i]);
    cells.text(1, kHeaderRightColumn, header.unitSystem);
    cells.text(2, kHeaderRightColumn, header.designer);
    cells.date(3, kHeaderRightColumn, header.date);
    // Written once, on the first section row, even when the ditch has no sections.
    cells.text(kFirstSectionRow, kDitchColumn, header.ditchNumber);

    const RunoffCoefficientTables tables = LoadRunoffCoefficientTables();
    // Strip areas in hectares in a metric project, as the strip dialog shows them.
    const bool metric = isMetricUnitSystem(header.unitSystem);

    // Holds pointers into plots, which stays unchanged for the whole call. When several plots
    // carry the same section number, the first one is used.
    QHash<QString, const FieldValues*> plotOf;
    for (const FieldValues& p : plots) {
        const QString number = field(p, "SECTION_NUMBER");
        if (!plotOf.contains(number))
            plotOf.insert(number, &p);
    }

    int row = kFirstSectionRow;
    for (const FieldValues& section : sections) {
        const QString number = field(section, "SECTION_NUMBER");
        cells.text(row, kSectionColumn, number);
        cells.text(row, kFromColumn, field(section, "FROM_SECTION"));
        cells.text(row, kToColumn, field(section, "TO_SECTION"));
        // A typed discharge has no areas to break down, so its summary shares the row with the
        // section numbers. Otherwise anything but the area method is read as strips.
        if (field(section, "DISCHARGEVAL") != codes::kTypedDischarge) {
            if (field(section, "AREAVAL") == codes::kAreaMethod)
                landUseBreakdown(cells, row, section, tables);
            else
                stripBreakdown(cells, row, section, metric);
        }
        // With two areas entered, a block starting at row r has its breakdown on r and r + 1 and
        // its summary on r + 2; the next section starts on r + 3.
        summaryRow(cells, row, section, plotOf.value(number, nullptr));
        ++row;
    }
    return out;
}

} // namespace report
