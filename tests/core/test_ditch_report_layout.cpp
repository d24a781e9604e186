// The cells of the ditch report: the header, the land-use and strip
// breakdowns, the summary row and the pairing of the analysis rows, for
// English and metric ditches. Expected values are the land-use table's
// coefficients and products worked by hand.

#include "core/report/ditch_report_layout.h"

#include <QtTest>
#include <map>

using report::FieldValues;
using report::ReportCell;

namespace {

// Column numbers by letter, as the sheet names them.
enum Col {
    // Starting at 1 makes the letters equal to ReportCell::column, so Z is 26, AA is 27 and AH is
    // 34. The enumerators must stay in sheet order without gaps: a letter left out would shift
    // each column after it by one.
    A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    AA, AB, AC, AD, AE, AF, AG, AH
};

// The sheet after the cells are written in order: a later cell replaces an
// earlier one at the same place.
class Written {
public:
    // The key is the pair of row and column, so the map sorts by row first and by column within a
    // row. columns and lastRow both rely on that order.
    explicit Written(const std::vector<ReportCell>& cells)
    {
        for (const ReportCell& c : cells)
            cells_[{c.row, c.column}] = c;
    }
    bool has(int row, int col) const { return cells_.count({row, col}) > 0; }
    // std::map::at throws std::out_of_range for a cell that was not written, so call it where the
    // cell is known to exist or after has.
    const ReportCell& at(int row, int col) const { return cells_.at({row, col}); }
    QString text(int row, int col) const
    {
        if (!has(row, col))
            return QStringLiteral("<none>");
        const ReportCell& c = at(row, col);
        return c.kind == ReportCell::Kind::Text ? c.text : QStringLiteral("<not a text>");
    }
    // NaN stands for a missing cell or one that is no number. It equals no finite expected value,
    // and a check such as qAbs(NaN - x) < 1e-12 is false, so a missing number fails the test
    // instead of passing as 0.
    double number(int row, int col) const
    {
        if (!has(row, col) || at(row, col).kind != ReportCell::Kind::Number)
            return std::numeric_limits<double>::quiet_NaN();
        return at(row, col).number;
    }
    // The columns written in a row.
    QList<int> columns(int row) const
    {
        // The map's order makes this list ascending, so a test can compare it with columns listed
        // from left to right.
        QList<int> out;
        for (const auto& [key, cell] : cells_) {
            if (key.first == row)
                out << key.second;
        }
        return out;
    }
    // The last key has the highest row because pairs compare by row first. Without cells the
    // result is 0, which is no sheet row since rows count from 1.
    int lastRow() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }

private:
    std::map<std::pair<int, int>, ReportCell> cells_;
};

report::DitchReportHeader englishHeader()
{
    report::DitchReportHeader h;
    h.projectName = QStringLiteral("Route 9 Widening");
    h.projectLocation = QStringLiteral("Mile 4 to Mile 7");
    h.roadway = QStringLiteral("Route 9 NB");
    h.projectState = QStringLiteral("VX");
    h.projectCounty = QStringLiteral("CALDERWICK");
    h.comments = QStringLiteral("Left ditch");
    h.unitSystem = QStringLiteral("ENGLISH");
    h.designer = QStringLiteral("A. Engineer");
    h.date = QDate(2024, 3, 15);
    h.ditchNumber = QStringLiteral("D-1");
    return h;
}

// Differs from the English header in unitSystem alone, so a different strip area for the same
// width and length can come from the units and nothing else.
report::DitchReportHeader metricHeader()
{
    report::DitchReportHeader h = englishHeader();
    h.unitSystem = QStringLiteral("METRIC");
    return h;
}

// A trapezoidal section with computed discharges; `more` adds or replaces fields.
FieldValues section(const QString& number, const FieldValues& more = {})
{
    // The regular and the irregular fields hold different values (depth 2.00 against 3.50, slope
    // 0.0028 against 0.0040), so a cell shows which field was read. There is no area list here, so
    // a plain section has no breakdown and its summary lands on its first row.
    FieldValues s{{"SECTION_NUMBER", number},   {"FROM_SECTION", "100.00"}, {"TO_SECTION", "463.00"},
                  {"DISCHARGEVAL", "CRM"},      {"AREAVAL", "AREAMETHOD"},  {"SECTION_LENGTH", "363.00"},
                  {"SSOPTIONVAL", "TRA"},       {"HEIGHT_RTTR", "2.00"},    {"EL_IN_RTTR", "105.00"},
                  {"EL_OUT_RTTR", "104.00"},    {"SLOPE_RTTR", "0.0028"},   {"HEIGHT_IRR", "3.50"},
                  {"SLOPE_IRR", "0.0040"},      {"ACC_CA", "1.25"},         {"TC", "5.0"},
                  {"I2", "4.10"},               {"I10", "5.60"},            {"I50", "6.90"},
                  {"I100", "7.40"},             {"ACCQ2", "5.13"},          {"ACCQ10", "7.00"},
                  {"ACCQ50", "10.35"},          {"ACCQ100", "11.56"}};
    // Plain assignment lets a value in `more` win over the default. A field can be replaced or
    // added this way but not taken out; a test that needs a field gone removes it from the result.
    for (auto it = more.begin(); it != more.end(); ++it)
        s[it.key()] = it.value();
    return s;
}

// Each text carries the tag, a letter for velocity or depth, and the storm: plot("3", "c") gives
// "cv10" for VELOCITY10 and "cd10" for FLOW_DEPTH10. A cell filled from the wrong section, storm
// or quantity therefore shows up by its text.
FieldValues plot(const QString& number, const QString& tag)
{
    FieldValues p{{"DITCH_NUMBER", "D-1"}, {"SECTION_NUMBER", number}};
    for (const char* storm : {"2", "10", "50", "100"}) {
        p[QStringLiteral("VELOCITY") + storm] = tag + "v" + storm;
        p[QStringLiteral("FLOW_DEPTH") + storm] = tag + "d" + storm;
    }
    p["LINING_PROVIDED"] = tag + " lining";
    p["REMARKS"] = tag + " remark";
    return p;
}

// Goes through Written, so tests see the finished sheet and lose the order in which cells were
// made. A test about that order has to call DitchReportCells itself.
Written layout(const std::vector<FieldValues>& sections, const std::vector<FieldValues>& plots = {},
               const report::DitchReportHeader& header = englishHeader())
{
    return Written(report::DitchReportCells(header, sections, plots));
}

// The comma list of a land-use column with areas on the given rows.
QString areaList(int entries, const std::map<int, QString>& areas)
{
    // The position in the list says which land-use row an area belongs to, so rows without an area
    // still need their empty entry. areaList(11, {{3, "1"}}) gives ",,,1,,,,,,,", that is eleven
    // entries with ten commas.
    QStringList out;
    for (int r = 0; r < entries; ++r)
        out << (areas.count(r) ? areas.at(r) : QString());
    return out.join(',');
}

// Seven different values, so the C in a cell tells which entry was taken: 0.50 can only be entry 1
// and 0.85 only entry 6.
const QString kEditableCs = QStringLiteral("0.60,0.50,0.40,0.90,0.45,0.20,0.85");

} // namespace

class TestDitchReportLayout : public QObject {
    Q_OBJECT
private slots:
    void runoffCoefficientTables();
    void headerCells();
    void headerCellsComeFirst();

    void typedDischargeSection();
    void summaryByDischargeOption_data();
    void summaryByDischargeOption();
    void shapeCells_data();
    void shapeCells();

    void landUseRowsZeroAndFive();
    void landUseAllThreeLists();
    void landUseEntryNoNumber();
    void landUseListLongerThanItsRows();

    void stripRows_data();
    void stripRows();
    void stripRowsMetric_data();
    void stripRowsMetric();
    void stripWithEmptyEntry();
    void stripMethodForAnyOtherAreaOption();

    void sectionsInTheGivenOrder();
    void plotRowsPairedByNumber();
    void nullFieldIsEmptyText();
};

void TestDitchReportLayout::runoffCoefficientTables()
{
    const auto t = report::LoadRunoffCoefficientTables();
    // The first two soil columns have 11 coefficients each and share a loop. The third has 15,
    // although its area list has 22 entries: the other seven rows take their C from CBUFSTR1.
    const std::array<double, 11> c1{0.10, 0.25, 0.30, 0.10, 0.16, 0.22, 0.30, 0.40, 0.52, 0.40, 0.50};
    const std::array<double, 11> c2{0.30, 0.35, 0.50, 0.30, 0.36, 0.42, 0.50, 0.60, 0.72, 0.55, 0.65};
    const std::array<double, 15> c3{0.40, 0.50, 0.60, 0.40, 0.55, 0.60, 0.60, 0.70,
                                    0.82, 0.65, 0.80, 0.70, 0.65, 0.30, 0.20};
    for (size_t i = 0; i < c1.size(); ++i) {
        QCOMPARE(t.Cval1Table[i], c1[i]);
        QCOMPARE(t.Cval2Table[i], c2[i]);
    }
    for (size_t i = 0; i < c3.size(); ++i)
        QCOMPARE(t.Cval3Table[i], c3[i]);
}

void TestDitchReportLayout::headerCells()
{
    const Written w = layout({section("1")});
    QCOMPARE(w.text(2, C), QStringLiteral("Route 9 Widening"));
    QCOMPARE(w.text(3, C), QStringLiteral("Mile 4 to Mile 7"));
    QCOMPARE(w.text(4, C), QStringLiteral("Route 9 NB"));
    QCOMPARE(w.text(5, C), QStringLiteral("VX"));
    QCOMPARE(w.text(6, C), QStringLiteral("CALDERWICK"));
    QCOMPARE(w.text(7, C), QStringLiteral("Left ditch"));
    QCOMPARE(w.text(1, AE), QStringLiteral("ENGLISH"));
    QCOMPARE(w.text(2, AE), QStringLiteral("A. Engineer"));
    // The presence check has to come first, since at would throw on a missing cell. text cannot
    // stand in for it here, because a date cell is not of the Text kind.
    QVERIFY(w.has(3, AE));
    QCOMPARE(w.at(3, AE).kind, ReportCell::Kind::Date);
    QCOMPARE(w.at(3, AE).date, QDate(2024, 3, 15));
    // The ditch number comes from the header but shares row 10 with the first section, which is
    // why the loop below ends at row 9.
    QCOMPARE(w.text(10, A), QStringLiteral("D-1"));
    // Nothing else above the first section.
    for (int row = 1; row <= 9; ++row) {
        for (int col : w.columns(row))
            QVERIFY2(col == C || col == AE, qPrintable(QString("row %1 col %2").arg(row).arg(col)));
    }
}

void TestDitchReportLayout::headerCellsComeFirst()
{
    // Takes the vector itself, since Written keeps cells by place and forgets their order.
    const auto cells = report::DitchReportCells(englishHeader(), {section("1"), section("2")}, {});
    // The order is not by row: column C runs down from row 2 to 7 before column AE starts at row
    // 1.
    const QList<QPair<int, int>> expected{{2, C}, {3, C}, {4, C}, {5, C}, {6, C}, {7, C}, {1, AE}, {2, AE}, {3, AE},
                                          {10, A}};
    // QVERIFY leaves the test when it fails, so the loop below cannot index past the end. The size
    // must be greater, not equal, because the sections' cells follow the ten listed here.
    QVERIFY(cells.size() > static_cast<size_t>(expected.size()));
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(qMakePair(cells[static_cast<size_t>(i)].row, cells[static_cast<size_t>(i)].column), expected[i]);
    // The ditch number stands once, on the first section's row.
    int ditchCells = 0;
    // The comparison adds 1 for each cell in column A. With two sections laid out, a ditch number
    // repeated per section would give 2.
    for (const ReportCell& c : cells)
        ditchCells += c.column == A;
    QCOMPARE(ditchCells, 1);
}

// The section does hold an area, 2.5 in AREABUFSTR1, but typed discharges leave out the breakdown:
// columns E to H stay unwritten and the summary shares row 10 with the section number.
void TestDitchReportLayout::typedDischargeSection()
{
    // A ditch whose only section has its discharges typed in.
    const Written w = layout({section("1", {{"DISCHARGEVAL", "INP"}, {"AREABUFSTR1", "2.5"}})});
    QCOMPARE(w.text(10, A), QStringLiteral("D-1"));
    QCOMPARE(w.text(10, B), QStringLiteral("1"));
    QCOMPARE(w.text(10, C), QStringLiteral("100.00"));
    QCOMPARE(w.text(10, D), QStringLiteral("463.00"));
    // Against a computed section, I, J, Q, U, Y and AC are missing. The velocity, depth, lining
    // and remark columns are missing for another reason: no analysis row was passed.
    const QList<int> summary{A, B, C, D, K, L, M, N, O, P, R, V, Z, AD};
    QCOMPARE(w.columns(10), summary);
    QCOMPARE(w.lastRow(), 10);
}

void TestDitchReportLayout::summaryByDischargeOption_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("computed");
    QTest::newRow("CRM: rational method") << "CRM" << true;
    QTest::newRow("INP: typed") << "INP" << false;
    QTest::newRow("inp in lower case counts as computed") << "inp" << true;
    QTest::newRow("empty option counts as computed") << "" << true;
}

// The option decides six cells: the accumulated C × A, the time and the four intensities. The
// discharges, the lining and the remark are written either way. The match with INP is exact, so
// inp in lower case falls on the computed side.
void TestDitchReportLayout::summaryByDischargeOption()
{
    QFETCH(QString, option);
    QFETCH(bool, computed);
    // No areas: a computed section has no breakdown row either, and its
    // summary stands on its first row.
    const Written w = layout({section("1", {{"DISCHARGEVAL", option}})}, {plot("1", "p")});
    const int r = 10;
    QCOMPARE(w.has(r, I), computed);
    QCOMPARE(w.has(r, J), computed);
    QCOMPARE(w.has(r, Q), computed);
    QCOMPARE(w.has(r, U), computed);
    QCOMPARE(w.has(r, Y), computed);
    QCOMPARE(w.has(r, AC), computed);
    if (computed) {
        QCOMPARE(w.text(r, I), QStringLiteral("1.25"));
        QCOMPARE(w.text(r, J), QStringLiteral("5.0"));
        QCOMPARE(w.text(r, Q), QStringLiteral("4.10"));
        QCOMPARE(w.text(r, U), QStringLiteral("5.60"));
        QCOMPARE(w.text(r, Y), QStringLiteral("6.90"));
        QCOMPARE(w.text(r, AC), QStringLiteral("7.40"));
    }
    QCOMPARE(w.text(r, R), QStringLiteral("5.13"));
    QCOMPARE(w.text(r, V), QStringLiteral("7.00"));
    QCOMPARE(w.text(r, Z), QStringLiteral("10.35"));
    QCOMPARE(w.text(r, AD), QStringLiteral("11.56"));
    QCOMPARE(w.text(r, AG), QStringLiteral("p lining"));
    QCOMPARE(w.text(r, AH), QStringLiteral("p remark"));
    QCOMPARE(w.lastRow(), r);
}

// The shape's label and the choice of fields are two separate decisions, and the last two cases
// hold them apart. Irre. is the label for a code that is none of the others, while the irregular
// depth and slope need exactly IRR.
void TestDitchReportLayout::shapeCells_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<bool>("elevations");
    QTest::newRow("REC rectangular") << "REC" << "Rect." << "2.00" << "0.0028" << true;
    QTest::newRow("TRI triangular") << "TRI" << "V" << "2.00" << "0.0028" << true;
    QTest::newRow("TRA trapezoidal") << "TRA" << "Trap." << "2.00" << "0.0028" << true;
    QTest::newRow("IRR irregular: its own depth and slope, no elevations")
        << "IRR" << "Irre." << "3.50" << "0.0040" << false;
    QTest::newRow("empty code: Irre. with the regular fields") << "" << "Irre." << "2.00" << "0.0028" << true;
    QTest::newRow("irr in lower case: Irre. with the regular fields")
        << "irr" << "Irre." << "2.00" << "0.0028" << true;
}

void TestDitchReportLayout::shapeCells()
{
    QFETCH(QString, code);
    QFETCH(QString, shape);
    QFETCH(QString, depth);
    QFETCH(QString, slope);
    QFETCH(bool, elevations);
    const Written w = layout({section("1", {{"SSOPTIONVAL", code}})});
    QCOMPARE(w.text(10, K), shape);
    QCOMPARE(w.text(10, L), depth);
    // The section length does not depend on the shape, so it has no column in the table.
    QCOMPARE(w.text(10, M), QStringLiteral("363.00"));
    QCOMPARE(w.text(10, P), slope);
    // For IRR the elevation cells are not written at all, which differs from being written as
    // empty text.
    QCOMPARE(w.has(10, N), elevations);
    QCOMPARE(w.has(10, O), elevations);
    if (elevations) {
        QCOMPARE(w.text(10, N), QStringLiteral("105.00"));
        QCOMPARE(w.text(10, O), QStringLiteral("104.00"));
    }
}

void TestDitchReportLayout::landUseRowsZeroAndFive()
{
    // Areas on rows 0 and 5 of the first soil column: C 0.10 and 0.22.
    // C × A by hand: 2.5 × 0.10 = 0.25; 1.2 × 0.22 = 0.264.
    const QString first = areaList(11, {{0, "2.5"}, {5, "1.2"}});
    // CBUFSTR1 is filled although both areas lie on rows with a fixed C. If the editable values
    // were taken by mistake, G on row 10 would show 0.60 instead of 0.10. The second section is
    // there to show where the next one starts.
    const Written w = layout({section("1", {{"AREABUFSTR1", first}, {"CBUFSTR1", kEditableCs}}), section("2")});
    QCOMPARE(w.text(10, B), QStringLiteral("1"));
    // Row 10 carries the section's number and stations together with the first breakdown row, but
    // nothing of the summary, which waits until the breakdown is done.
    QCOMPARE(w.columns(10), (QList<int>{A, B, C, D, F, G, H}));
    QCOMPARE(w.text(10, F), QStringLiteral("2.5"));
    QCOMPARE(w.number(10, G), 0.10);
    QCOMPARE(w.number(10, H), 0.25);
    QCOMPARE(w.columns(11), (QList<int>{F, G, H}));
    QCOMPARE(w.text(11, F), QStringLiteral("1.2"));
    QCOMPARE(w.number(11, G), 0.22);
    QCOMPARE(w.number(11, H), 0.264);
    // Column E holds strip widths, so a land-use row leaves it unwritten.
    QVERIFY(!w.has(11, E));
    // The summary on the row after the breakdown, the next section below it.
    QCOMPARE(w.text(12, K), QStringLiteral("Trap."));
    QVERIFY(!w.has(12, B));
    QCOMPARE(w.text(13, B), QStringLiteral("2"));
    QCOMPARE(w.text(13, K), QStringLiteral("Trap."));
}

void TestDitchReportLayout::landUseAllThreeLists()
{
    // First column row 3 (0.10), second column rows 1 and 8 (0.35, 0.72),
    // third column rows 11 (0.70), 14 (editable entry 1), 16 (0.30), 17
    // (0.20) and 21 (editable entry 6).
    const QString first = areaList(11, {{3, "1"}});
    const QString second = areaList(11, {{1, "2"}, {8, "0.5"}});
    const QString third = areaList(22, {{11, "3"}, {14, "4"}, {16, "10"}, {17, "0.25"}, {21, "2"}});
    // The lists are read one after the other and empty entries take no row, so 1 + 2 + 5 areas
    // fill rows 10 to 17. In the third list fixed and editable rows are mixed, so the row is not
    // always the index into the table: row 16 gives 0.30, which is index 13 of the 15 fixed
    // values.
    const Written w = layout({section("1", {{"AREABUFSTR1", first},
                                            {"AREABUFSTR2", second},
                                            {"AREABUFSTR3", third},
                                            {"CBUFSTR1", kEditableCs}})});
    // A fixed C is written as a number cell and an editable C as the text of its field, so the two
    // need different checks. A null editableC selects the number check.
    struct Expected {
        const char* area;
        double fixedC; // 0: the editable C below
        const char* editableC;
        double product;
    };
    const Expected rows[] = {
        {"1", 0.10, nullptr, 0.10},    // 1 × 0.10
        {"2", 0.35, nullptr, 0.70},    // 2 × 0.35
        {"0.5", 0.72, nullptr, 0.36},  // 0.5 × 0.72
        {"3", 0.70, nullptr, 2.10},    // 3 × 0.70
        {"4", 0, "0.50", 2.00},        // 4 × 0.50, entry 1 of CBUFSTR1
        {"10", 0.30, nullptr, 3.00},   // 10 × 0.30
        {"0.25", 0.20, nullptr, 0.05}, // 0.25 × 0.20
        {"2", 0, "0.85", 1.70},        // 2 × 0.85, entry 6 of CBUFSTR1
    };
    int r = 10;
    for (const Expected& e : rows) {
        QCOMPARE(w.text(r, F), QString::fromLatin1(e.area));
        if (e.editableC) {
            QCOMPARE(w.text(r, G), QString::fromLatin1(e.editableC));
        } else {
            QCOMPARE(w.at(r, G).kind, ReportCell::Kind::Number);
            QCOMPARE(w.number(r, G), e.fixedC);
        }
        // A tolerance is used because products such as 0.5 × 0.72 need not be exact in binary. If
        // the cell is missing, number gives NaN and the check fails.
        QVERIFY2(qAbs(w.number(r, H) - e.product) < 1e-12, qPrintable(QString("row %1: %2").arg(r).arg(w.number(r, H))));
        ++r;
    }
    // After eight breakdown rows r is 18, the summary's row.
    QCOMPARE(w.text(r, K), QStringLiteral("Trap."));
    QCOMPARE(w.lastRow(), r);
}

void TestDitchReportLayout::landUseEntryNoNumber()
{
    // A lone decimal point: written, no product, and the row still counts.
    const QString first = areaList(11, {{0, "."}, {2, "3"}});
    const Written w = layout({section("1", {{"AREABUFSTR1", first}})});
    QCOMPARE(w.text(10, F), QStringLiteral("."));
    QCOMPARE(w.number(10, G), 0.10);
    // The product cell is left out, not set to 0. Strips behave differently: a width that is no
    // number gives a product of 0.
    QVERIFY(!w.has(10, H));
    QCOMPARE(w.text(11, F), QStringLiteral("3"));
    QCOMPARE(w.number(11, H), 0.90); // 3 × 0.30
    QCOMPARE(w.text(12, K), QStringLiteral("Trap."));

    // An editable C that is no number (CBUFSTR1 empty): its text, empty, no product.
    const QString third = areaList(22, {{13, "2"}});
    const Written e = layout({section("1", {{"AREABUFSTR3", third}})});
    QCOMPARE(e.text(10, F), QStringLiteral("2"));
    QCOMPARE(e.text(10, G), QString());
    QVERIFY(!e.has(10, H));
}

void TestDitchReportLayout::landUseListLongerThanItsRows()
{
    // Twelve entries in a list of eleven: the eleventh keeps the rest, "1,2",
    // which is no number.
    const QString first = QStringLiteral(",,,,,,,,,,1,2");
    // Ten empty entries stand for rows 0 to 9, so the split stops at row 10 and leaves the last
    // comma in place. The area is written as it stands, the C is still the table's 0.50, and only
    // the product is missing.
    const Written w = layout({section("1", {{"AREABUFSTR1", first}})});
    QCOMPARE(w.text(10, F), QStringLiteral("1,2"));
    QCOMPARE(w.number(10, G), 0.50); // row 10 of the first column
    QVERIFY(!w.has(10, H));
    QCOMPARE(w.text(11, K), QStringLiteral("Trap."));
}

void TestDitchReportLayout::stripRows_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("area");   // "<none>" when not written
    QTest::addColumn<double>("product"); // NaN when not written
    // NaN marks a product that must not be written. It has to be recognised with std::isnan, as it
    // compares unequal even to itself.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // 120 × 363 = 43560 ft² = 1 acre.
    QTest::newRow("one acre: C × A is the C") << "120" << "363.00" << "0.45" << "1.000" << 0.45;
    // 10 × 100 / 43560 = 0.022957 -> 0.023; 0.023 × 0.9 = 0.0207 (not 0.02066).
    QTest::newRow("C × A from the rounded area") << "10" << "100" << "0.9" << "0.023" << 0.0207;
    // 1 × 43581.78 / 43560 = 1.0005 -> 1.001 (half away from zero).
    QTest::newRow("area half rounds away from zero") << "1" << "43581.78" << "1" << "1.001" << 1.001;
    // The C is a number here, so the product is written, with the missing area counted as 0.
    QTest::newRow("width no number: area empty, C × A 0") << "x" << "363" << "0.45" << "<none>" << 0.0;
    QTest::newRow("section length no number: area empty, C × A 0") << "120" << "" << "0.45" << "<none>" << 0.0;
    // The C alone decides whether the product is written: the area is a good 1.000 here and H
    // still stays out.
    QTest::newRow("C no number: no C × A") << "120" << "363" << "." << "1.000" << none;
    QTest::newRow("C empty: no C × A") << "120" << "363" << "" << "1.000" << none;
}

void TestDitchReportLayout::stripRows()
{
    QFETCH(QString, width);
    QFETCH(QString, length);
    QFETCH(QString, c);
    QFETCH(QString, area);
    QFETCH(double, product);
    // The width is followed by two empty entries that do have a C of 0.3. They must not make rows,
    // so the summary is expected on row 11, straight after the one strip.
    const Written w = layout({section("1", {{"AREAVAL", "STRIPMETHOD"},
                                            {"AREABUFSTR1", width + ",,"},
                                            {"CBUFSTR1", c + ",0.3,0.3"},
                                            {"SECTION_LENGTH", length}})});
    QCOMPARE(w.text(10, E), width);
    QCOMPARE(w.text(10, F), area);
    // The C is written as typed, even when it is empty or a lone point.
    QCOMPARE(w.text(10, G), c);
    if (std::isnan(product)) {
        QVERIFY(!w.has(10, H));
    } else {
        QCOMPARE(w.at(10, H).kind, ReportCell::Kind::Number);
        // Seventeen significant digits print a double in full, so a failure shows differences that
        // a shorter format would round away.
        QVERIFY2(qAbs(w.number(10, H) - product) < 1e-12, qPrintable(QString::number(w.number(10, H), 'g', 17)));
    }
    QCOMPARE(w.text(11, K), QStringLiteral("Trap."));
    QCOMPARE(w.lastRow(), 11);
}

void TestDitchReportLayout::stripRowsMetric_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("area");
    QTest::addColumn<double>("product");
    // Hectares: 120 × 363 = 43560 m² = 4.356 ha; × C 0.5 = 2.178.
    QTest::newRow("120 m by 363 m is 4.356 ha, not 1 acre") << "120" << "363.000" << "4.356" << 2.178;
    // 100 × 100 = 1 ha.
    QTest::newRow("100 m by 100 m is one hectare") << "100" << "100.000" << "1.000" << 0.5;
    // 3 × 25 = 75 m² = 0.0075 ha -> 0.008 (half away); × 0.5 = 0.004.
    QTest::newRow("small strip rounds half away") << "3" << "25" << "0.008" << 0.004;
}

// Uses the same strip rule with 10000 m² to the hectare in place of 43560 ft² to the acre. The
// product again comes from the rounded area: 3 m by 25 m gives 0.008 × 0.5 = 0.004, whereas the
// unrounded 0.0075 would give 0.00375.
void TestDitchReportLayout::stripRowsMetric()
{
    QFETCH(QString, width);
    QFETCH(QString, length);
    QFETCH(QString, area);
    QFETCH(double, product);
    const Written w = layout({section("1", {{"AREAVAL", "STRIPMETHOD"},
                                            {"AREABUFSTR1", width},
                                            {"CBUFSTR1", "0.5"},
                                            {"SECTION_LENGTH", length}})},
                             {}, metricHeader());
    QCOMPARE(w.text(1, AE), QStringLiteral("METRIC"));
    QCOMPARE(w.text(10, F), area);
    QVERIFY2(qAbs(w.number(10, H) - product) < 1e-12, qPrintable(QString::number(w.number(10, H), 'g', 17)));
}

void TestDitchReportLayout::stripWithEmptyEntry()
{
    // Widths 10, empty, 20: two rows, strips 0 and 2 with their own C.
    // Areas: 10 × 363 / 43560 = 0.08333 -> 0.083; 20 × 363 / 43560 = 0.1667 -> 0.167.
    const Written w = layout({section("1", {{"AREAVAL", "STRIPMETHOD"},
                                            {"AREABUFSTR1", "10,,20"},
                                            {"CBUFSTR1", "0.3,0.5,0.9"}})});
    QCOMPARE(w.text(10, E), QStringLiteral("10"));
    QCOMPARE(w.text(10, F), QStringLiteral("0.083"));
    QCOMPARE(w.text(10, G), QStringLiteral("0.3"));
    // The rounded area shows here as well: 0.08333 × 0.3 would be 0.0250, not 0.0249.
    QVERIFY(qAbs(w.number(10, H) - 0.0249) < 1e-12); // 0.083 × 0.3
    QCOMPARE(w.text(11, E), QStringLiteral("20"));
    QCOMPARE(w.text(11, F), QStringLiteral("0.167"));
    // The C goes by the strip's place in the list, not by the sheet row. Counting filled strips
    // only would give this row the 0.5 that belongs to the empty width.
    QCOMPARE(w.text(11, G), QStringLiteral("0.9"));
    QVERIFY(qAbs(w.number(11, H) - 0.1503) < 1e-12); // 0.167 × 0.9
    QCOMPARE(w.text(12, K), QStringLiteral("Trap."));
    QCOMPARE(w.lastRow(), 12);
}

void TestDitchReportLayout::stripMethodForAnyOtherAreaOption()
{
    // Only "AREAMETHOD" is the land-use table; an empty option reads the
    // first list as strip widths.
    const Written w = layout({section("1", {{"AREAVAL", ""}, {"AREABUFSTR1", "120"}, {"CBUFSTR1", "0.4"}})});
    QCOMPARE(w.text(10, E), QStringLiteral("120"));
    // The default section length of 363.00 makes this 120 × 363 / 43560 = 1 acre, so the product
    // below equals the C.
    QCOMPARE(w.text(10, F), QStringLiteral("1.000"));
    QCOMPARE(w.number(10, H), 0.4);
    // A strip section without widths has no breakdown.
    const Written none = layout({section("1", {{"AREAVAL", "STRIPMETHOD"}})});
    // No widths means no breakdown rows, so the summary moves up to row 10.
    QCOMPARE(none.text(10, K), QStringLiteral("Trap."));
    QCOMPARE(none.lastRow(), 10);
}

// Sorting by the number's value would put section 2 on row 11. With typed discharges each section
// takes exactly one row, which makes the three expected rows 10, 11 and 12.
void TestDitchReportLayout::sectionsInTheGivenOrder()
{
    // The rows come in SECTION_NUMBER text order: 1, 10, 2.
    const Written w = layout({section("1", {{"DISCHARGEVAL", "INP"}}), section("10", {{"DISCHARGEVAL", "INP"}}),
                              section("2", {{"DISCHARGEVAL", "INP"}})});
    QCOMPARE(w.text(10, B), QStringLiteral("1"));
    QCOMPARE(w.text(11, B), QStringLiteral("10"));
    QCOMPARE(w.text(12, B), QStringLiteral("2"));
    QCOMPARE(w.lastRow(), 12);
}

void TestDitchReportLayout::plotRowsPairedByNumber()
{
    // Section 2 has no analysis row; the rows of 1 and 3 come in another order.
    const Written w = layout({section("1"), section("2"), section("3")}, {plot("3", "c"), plot("1", "a")});
    // The i-th column here belongs to the i-th text in the lists below, so the three lists must be
    // changed together. The columns in between, such as R and V, come from the section itself. AE
    // also holds header cells, but those are on rows 1 to 3.
    const QList<int> plotColumns{S, T, W, X, AA, AB, AE, AF, AG, AH};
    // The four storms in order: velocity then flow depth, 2-, 10-, 50-, 100-year.
    const QStringList first{"av2", "ad2", "av10", "ad10", "av50", "ad50", "av100", "ad100", "a lining", "a remark"};
    const QStringList third{"cv2", "cd2", "cv10", "cd10", "cv50", "cd50", "cv100", "cd100", "c lining", "c remark"};
    for (int i = 0; i < plotColumns.size(); ++i) {
        QCOMPARE(w.text(10, plotColumns[i]), first[i]);
        // A section without an analysis row leaves these cells unwritten instead of filling them
        // with empty text.
        QVERIFY(!w.has(11, plotColumns[i]));
        // The analysis row for section 3 was passed first, so pairing by position would have put
        // its texts on row 10.
        QCOMPARE(w.text(12, plotColumns[i]), third[i]);
    }
    // Section 2 still has its own discharge, so a missing analysis row costs it nothing but the
    // analysis cells.
    QCOMPARE(w.text(11, R), QStringLiteral("5.13"));

    // Without any analysis row the report still has every section.
    const Written bare = layout({section("1"), section("2")});
    for (int col : plotColumns) {
        QVERIFY(!bare.has(10, col));
        QVERIFY(!bare.has(11, col));
    }
}

void TestDitchReportLayout::nullFieldIsEmptyText()
{
    // A field the row lacks (Null) is written as the empty text.
    FieldValues s = section("1");
    // The fields are removed after the section is built, because section can replace a default but
    // not drop it.
    s.remove("ACCQ10");
    s.remove("TO_SECTION");
    // This analysis row holds its section number and nothing else, which is enough to pair it. Its
    // cells are then written as empty text, unlike those of a section that has no analysis row at
    // all.
    const Written w = layout({s}, {FieldValues{{"SECTION_NUMBER", "1"}}});
    QCOMPARE(w.text(10, V), QString());
    QCOMPARE(w.text(10, D), QString());
    QCOMPARE(w.text(10, S), QString());
    QCOMPARE(w.text(10, AH), QString());
}

// Runs the tests without creating an application object, so a test added here cannot count on one.
QTEST_APPLESS_MAIN(TestDitchReportLayout)
#include "test_ditch_report_layout.moc"
