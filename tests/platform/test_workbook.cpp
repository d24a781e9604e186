// The workbook layer: cells written and read back by row and column, the
// template's styles kept, new cells styled by their row or column, a
// workbook saved and opened again, and the files it refuses.

#include "core/runtime_error.h"
#include "platform/user_dialogs.h"
#include "platform/workbook.h"
#include "support/core/raised.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <pugixml.hpp>

namespace {

QString installedTemplate()
{
    // The folder is a macro set by the build and must be a string literal, since QStringLiteral
    // accepts nothing else.
    return QDir(QStringLiteral(BVX_BIN_DIR)).filePath(QStringLiteral("DitchReport.xlr"));
}

// A small workbook as another spreadsheet program writes one: a chart sheet
// before the first worksheet, shared strings (one of them in runs), a column
// style, a row style, a formula with its calculation chain, cells stored
// without their references. Attributes in single quotes, as XML allows.
const char* const kContentTypes =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
    "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
    "<Default Extension='xml' ContentType='application/xml'/>"
    "<Override PartName='/xl/workbook.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml'/>"
    "<Override PartName='/xl/worksheets/sheet1.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml'/>"
    "<Override PartName='/xl/chartsheets/sheet1.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml'/>"
    "<Override PartName='/xl/styles.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml'/>"
    "<Override PartName='/xl/sharedStrings.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml'/>"
    "<Override PartName='/xl/calcChain.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml'/>"
    "</Types>";

// A reader starts here: the relationship of type officeDocument leads to the workbook part,
// whatever its name is. The target counts from the root of the package.
const char* const kRootRels =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
    "<Relationship Id='rId1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument' Target='xl/workbook.xml'/>"
    "</Relationships>";

// The order of the sheet elements is the order of the tabs. Each r:id is looked up in the
// workbook's relationships: 'Chart' goes by rId9 to a chart sheet and 'Data' by rId1 to the
// worksheet. Taking the first sheet element without checking its kind would open the wrong part.
const char* const kWorkbook =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>"
    "<sheets><sheet name='Chart' sheetId='1' r:id='rId9'/><sheet name='Data' sheetId='2' r:id='rId1'/></sheets>"
    "</workbook>";

// Two spellings of a target are mixed on purpose of coverage: 'chartsheets/sheet1.xml' counts from
// the folder of the workbook part and means xl/chartsheets/sheet1.xml, while the worksheet's
// target begins with a slash and counts from the package root. The two sheets share a file name,
// so the folder has to be respected.
const char* const kWorkbookRels =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
    "<Relationship Id='rId9' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet' Target='chartsheets/sheet1.xml'/>"
    "<Relationship Id='rId1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet' Target='/xl/worksheets/sheet1.xml'/>"
    "<Relationship Id='rId2' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles' Target='styles.xml'/>"
    "<Relationship Id='rId3' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings' Target='sharedStrings.xml'/>"
    "<Relationship Id='rId4' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain' Target='calcChain.xml'/>"
    "</Relationships>";

const char* const kStyles =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<styleSheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>"
    "<numFmts count='1'><numFmt numFmtId='164' formatCode='0.000'/></numFmts>"
    "<fonts count='1'><font><sz val='10'/><name val='Arial'/></font></fonts>"
    "<fills count='2'><fill><patternFill patternType='none'/></fill><fill><patternFill patternType='gray125'/></fill></fills>"
    "<borders count='2'><border/><border><left style='thin'/><right style='thin'/></border></borders>"
    "<cellStyleXfs count='1'><xf numFmtId='0' fontId='0' fillId='0' borderId='0'/></cellStyleXfs>"
    "<cellXfs count='4'>"
    "<xf numFmtId='0' fontId='0' fillId='0' borderId='0' xfId='0'/>"
    "<xf numFmtId='164' fontId='0' fillId='0' borderId='1' xfId='0' applyNumberFormat='1'/>"
    "<xf numFmtId='14' fontId='0' fillId='0' borderId='0' xfId='0' applyNumberFormat='1'/>"
    "<xf numFmtId='0' fontId='0' fillId='0' borderId='1' xfId='0'/>"
    "</cellXfs>"
    "</styleSheet>";

// Cells of type 's' hold a position in this list, from 0. The second string is split into the runs
// "Rich " and "Text", which join to "Rich Text"; the blank at the end of the first run has to
// survive.
const char* const kSharedStrings =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<sst xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' count='2' uniqueCount='2'>"
    "<si><t>Title</t></si><si><r><t>Rich </t></r><r><rPr><b/></rPr><t>Text</t></r></si>"
    "</sst>";

// C1 has style 1, and column B gives style 1 to cells that are not there yet. Row 3 has a style
// but no cells, and row 4 is absent. The two cells of row 5 carry no reference, so their order
// makes them A5 and B5. A2 keeps 5 as the last result of its formula: 2.5 * 2.
const char* const kSheet =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>"
    "<dimension ref='A1:C5'/>"
    "<cols><col min='2' max='2' width='10' style='1' customWidth='1'/></cols>"
    "<sheetData>"
    "<row r='1' spans='1:3'><c r='A1' t='s'><v>0</v></c><c r='B1' t='s'><v>1</v></c><c r='C1' s='1'><v>2.5</v></c></row>"
    "<row r='2'><c r='A2'><f>C1*2</f><v>5</v></c></row>"
    "<row r='3' s='3' customFormat='1'/>"
    "<row r='5'><c t='inlineStr'><is><t>x</t></is></c><c><v>7</v></c></row>"
    "</sheetData>"
    "</worksheet>";

// The chain lists the cells that hold formulas, here A2 alone. It has to agree with the sheet,
// which is why overwriting A2 affects it.
const char* const kCalcChain =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<calcChain xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><c r='A2' i='2'/></calcChain>";

const char* const kChartSheet =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
    "<chartsheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'/>";

// Writes the parts above as one package. The names must match the content types, which spell them
// with a leading slash, and the targets of the relationships.
void writeFixture(const QString& path)
{
    xl::writePackage(path, {{"[Content_Types].xml", kContentTypes},
                            {"_rels/.rels", kRootRels},
                            {"xl/workbook.xml", kWorkbook},
                            {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                            {"xl/styles.xml", kStyles},
                            {"xl/sharedStrings.xml", kSharedStrings},
                            {"xl/worksheets/sheet1.xml", kSheet},
                            {"xl/chartsheets/sheet1.xml", kChartSheet},
                            {"xl/calcChain.xml", kCalcChain}});
}

// The raw bytes of one part, for checks on what was really written. A missing part gives an empty
// array, just as an empty part would; hasPart tells the two apart.
QByteArray part(const QString& path, const QString& name)
{
    for (const auto& [n, data] : xl::readPackage(path)) {
        if (n == name)
            return data;
    }
    return {};
}

bool hasPart(const QString& path, const QString& name)
{
    for (const auto& p : xl::readPackage(path)) {
        if (p.first == name)
            return true;
    }
    return false;
}

// Kind and value as one text, so that a number and a text with the same digits do not compare as
// equal: "number 7" against "text 7".
QString describe(const xl::CellValue& v)
{
    switch (v.kind) {
    case xl::CellValue::Kind::Empty:
        return QStringLiteral("empty");
    case xl::CellValue::Kind::Text:
        return QStringLiteral("text ") + v.text;
    case xl::CellValue::Kind::Number:
        // Seventeen significant digits tell any two different doubles apart, and the 'g' format
        // drops trailing zeros, so 2.5 still prints as "2.5".
        return QStringLiteral("number ") + QString::number(v.number, 'g', 17);
    }
    return {};
}

using test::errorOf;

} // namespace

// Most tests follow one path: open the fixture, write cells, save under another name in the
// temporary folder, then open the result again or look at its parts as XML. Checking after the
// second opening shows what the file holds, not what the first workbook kept in memory. Qt Test
// calls init before each test and each data row, so a test may overwrite the fixture.
class TestWorkbook : public QObject {
    Q_OBJECT
private slots:
    void init();

    void cellReferences_data();
    void cellReferences();

    void readsWhatAnotherProgramWrote();
    void newCellsTakeRowOrColumnStyle();
    void roundTrip_data();
    void roundTrip();
    void emptyTextEmptiesTheCellKeepsItsStyle();
    void numbersKeepEveryDigit();
    void datesAsDayNumbers();
    void overwrittenFormulaLeavesNoCalculationChain();
    void rowsAndCellsStayInOrder();
    void templateStylesKept();

    void badFiles_data();
    void badFiles();
    void badCells();
    void failedSaveRaises();
    void showGoesThroughTheShell();

private:
    // Replacing the pointer destroys the former folder with its files, so nothing written by one
    // test is there for the next.
    std::unique_ptr<QTemporaryDir> dir_;
    QString fixture_;
};

void TestWorkbook::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    fixture_ = dir_->filePath(QStringLiteral("fixture.xlsx"));
    writeFixture(fixture_);
}

// Column names count in base 26 with the digits A = 1 to Z = 26 and no zero. That makes 26 "Z" and
// 27 "AA"; 702 = 26 * 26 + 26 is "ZZ", and 703 = 676 + 26 + 1 is "AAA".
void TestWorkbook::cellReferences_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("first column") << 1 << "A";
    QTest::newRow("last single letter") << 26 << "Z";
    QTest::newRow("first of two letters") << 27 << "AA";
    QTest::newRow("AE: units and date of the report") << 31 << "AE";
    QTest::newRow("AH: remarks of the report") << 34 << "AH";
    // 53 = 2 * 26 + 1. The step from AZ is where a count with a zero digit goes wrong.
    QTest::newRow("AZ then BA") << 53 << "BA";
    QTest::newRow("last of two letters") << 702 << "ZZ";
    QTest::newRow("first of three letters") << 703 << "AAA";
    // 24 * 676 + 6 * 26 + 4 = 16384, the highest column a sheet can have.
    QTest::newRow("last column of a sheet") << 16384 << "XFD";
}

void TestWorkbook::cellReferences()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    QCOMPARE(xl::columnName(column), name);
    int r = 0, c = 0;
    // The way back: letters and row number are taken apart again and must give the same column.
    QVERIFY(xl::parseCellReference(name + "12", r, c));
    QCOMPARE(r, 12);
    QCOMPARE(c, column);
    // Refused in turn: a name without a row, a row without a column, row 0, characters after the
    // row, and XFE, which is column 16385 and so one past the last.
    for (const QString& bad : {name, QStringLiteral("12"), name + "0", name + "1x", QStringLiteral("XFE1")})
        QVERIFY2(!xl::parseCellReference(bad, r, c), qPrintable(bad));
}

void TestWorkbook::readsWhatAnotherProgramWrote()
{
    auto book = xl::Workbook::open(fixture_);
    xl::Sheet& sheet = book->firstSheet(); // the worksheet, not the chart sheet before it
    QCOMPARE(describe(sheet.value(1, 1)), QStringLiteral("text Title"));
    QCOMPARE(describe(sheet.value(1, 2)), QStringLiteral("text Rich Text"));
    QCOMPARE(describe(sheet.value(1, 3)), QStringLiteral("number 2.5"));
    QCOMPARE(describe(sheet.value(2, 1)), QStringLiteral("number 5")); // a formula's last result
    // These two cells have no reference in the file; the reader must count them off as columns 1
    // and 2.
    QCOMPARE(describe(sheet.value(5, 1)), QStringLiteral("text x"));
    QCOMPARE(describe(sheet.value(5, 2)), QStringLiteral("number 7"));
    // Two ways to be empty: row 4 is not in the file at all, while row 1 is there but ends at C.
    // Reading either gives an empty value and raises nothing.
    QCOMPARE(describe(sheet.value(4, 1)), QStringLiteral("empty"));
    QCOMPARE(describe(sheet.value(1, 4)), QStringLiteral("empty"));
    QCOMPARE(sheet.numberFormat(1, 3), QStringLiteral("0.000"));
}

// Three new cells, three sources of style: column B, row 3, and neither. Row 3 counts although it
// holds no cells.
void TestWorkbook::newCellsTakeRowOrColumnStyle()
{
    const QString saved = dir_->filePath("saved.xlsx");
    {
        // The block ends the first workbook before the file is opened again, so the checks below
        // rest on the saved file.
        auto book = xl::Workbook::open(fixture_);
        xl::Sheet& sheet = book->firstSheet();
        sheet.setNumber(10, 2, 1.25); // column B's style: 0.000 with rules
        sheet.setNumber(3, 5, 4);     // row 3's style
        sheet.setNumber(10, 4, 3);    // neither: no style
        book->save(saved);
    }
    auto book = xl::Workbook::open(saved);
    xl::Sheet& sheet = book->firstSheet();
    QCOMPARE(sheet.styleIndex(10, 2), 1);
    QCOMPARE(sheet.numberFormat(10, 2), QStringLiteral("0.000"));
    QCOMPARE(sheet.styleIndex(3, 5), 3);
    QCOMPARE(sheet.styleIndex(10, 4), 0);
    QCOMPARE(sheet.numberFormat(10, 4), QStringLiteral("General"));
    QCOMPARE(sheet.value(10, 2).number, 1.25);
}

// Each row is a text that a careless writer or reader would change. "1.000" must not turn into the
// number 1, and outer blanks must not be trimmed.
void TestWorkbook::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Route 9 NB";
    QTest::newRow("a number's text stays a text") << "1.000";
    QTest::newRow("leading and trailing blanks") << "  padded  ";
    QTest::newRow("XML's own characters") << "<a & b> \"c\" 'd'";
    QTest::newRow("accents and symbols") << "Zoë – C × A ≥ 0.5 m³/s";
    QTest::newRow("line break and tab") << "first\nsecond\tthird";
    // A hex escape in C++ takes in all hex digits that follow, so the blanks after \x07 and \x01
    // also end the escapes. The carriage return stands here because an XML parser turns a raw one
    // into a line feed.
    QTest::newRow("control characters") << QString("bell\x07 and\x01 cr\r");
    // Spreadsheet files write a character by its code as _xHHHH_, so "_x0041_" taken literally
    // would be read back as "A". The writer has to escape such a text to keep it as typed.
    QTest::newRow("a text that looks like an escape") << "_x0041_ and _x00e9_";
}

void TestWorkbook::roundTrip()
{
    QFETCH(QString, text);
    const QString saved = dir_->filePath("saved.xlsx");
    {
        auto book = xl::Workbook::open(fixture_);
        book->firstSheet().setText(7, 3, text);
        // A1 pointed to shared string 0. Giving it a text of its own must not shift or change
        // string 1, which B1 still uses; the checks at the end look at B1.
        book->firstSheet().setText(1, 1, text); // over a shared string
        // The new text is readable at once, before any saving.
        QCOMPARE(book->firstSheet().value(7, 3).text, text);
        book->save(saved);
    }
    // XML 1.0 holds no control character but tab and line breaks: others go escaped.
    const QByteArray xml = part(saved, "xl/worksheets/sheet1.xml");
    // The cast matters: where char is signed, the bytes of accented letters are negative and would
    // seem to lie below 0x20. A raw carriage return is rejected too, since tab and line feed are
    // the sole exceptions.
    for (char ch : xml)
        QVERIFY2(static_cast<unsigned char>(ch) >= 0x20 || ch == '\t' || ch == '\n',
                 qPrintable(QString("character %1 in the sheet").arg(int(ch))));
    auto book = xl::Workbook::open(saved);
    QCOMPARE(describe(book->firstSheet().value(7, 3)), QStringLiteral("text ") + text);
    QCOMPARE(describe(book->firstSheet().value(1, 1)), QStringLiteral("text ") + text);
    // The cells not written keep their values.
    QCOMPARE(describe(book->firstSheet().value(1, 2)), QStringLiteral("text Rich Text"));
    QCOMPARE(describe(book->firstSheet().value(1, 3)), QStringLiteral("number 2.5"));
}

void TestWorkbook::emptyTextEmptiesTheCellKeepsItsStyle()
{
    const QString saved = dir_->filePath("saved.xlsx");
    {
        auto book = xl::Workbook::open(fixture_);
        // An empty text removes the content but not the cell's style, so a cleared cell of a form
        // keeps its format and border.
        book->firstSheet().setText(1, 3, QString()); // C1: 2.5 in style 1
        book->save(saved);
    }
    auto book = xl::Workbook::open(saved);
    QCOMPARE(describe(book->firstSheet().value(1, 3)), QStringLiteral("empty"));
    QCOMPARE(book->firstSheet().styleIndex(1, 3), 1);
}

void TestWorkbook::numbersKeepEveryDigit()
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double and needs 17 digits to come back unchanged;
    // 1e-300 needs an exponent. The values go to rows 20 to 25 of column A, and the second loop
    // counts from 20 again in step.
    const double values[] = {0.1 + 0.2, 1.2 * 0.22, -2.5, 1e-300, 123456789.123456789, 0.0207};
    const QString saved = dir_->filePath("saved.xlsx");
    {
        auto book = xl::Workbook::open(fixture_);
        int row = 20;
        for (double v : values)
            book->firstSheet().setNumber(row++, 1, v);
        book->save(saved);
    }
    auto book = xl::Workbook::open(saved);
    int row = 20;
    for (double v : values) {
        const xl::CellValue got = book->firstSheet().value(row++, 1);
        QCOMPARE(got.kind, xl::CellValue::Kind::Number);
        // Compared with == because QCOMPARE on doubles allows a small difference and would accept
        // a value with its last digits lost.
        QVERIFY2(got.number == v, qPrintable(describe(got)));
    }
}

void TestWorkbook::datesAsDayNumbers()
{
    // 15 March 2024 is day 45366: 1 January 2024 is day 45292, then 31 + 29
    // + 14 days.
    const QString saved = dir_->filePath("saved.xlsx");
    {
        auto book = xl::Workbook::open(fixture_);
        book->firstSheet().setDate(4, 4, QDate(2024, 3, 15)); // a new cell, no style
        book->firstSheet().setDate(4, 5, QDate(2024, 3, 16));
        book->firstSheet().setDate(1, 3, QDate(2000, 1, 1)); // C1, style 1: 0.000 and rules
        book->save(saved);
    }
    auto book = xl::Workbook::open(saved);
    xl::Sheet& sheet = book->firstSheet();
    QCOMPARE(sheet.value(4, 4).number, 45366.0);
    QCOMPARE(sheet.value(4, 5).number, 45367.0);
    QCOMPARE(sheet.value(1, 3).number, 36526.0); // 1 January 2000
    // A cell without a date format gets one, the rest of its style kept.
    QCOMPARE(sheet.numberFormat(4, 4), QStringLiteral("mm-dd-yy"));
    // The second date must find the style made for the first. A new style per date would let the
    // list grow with every cell written.
    QCOMPARE(sheet.styleIndex(4, 4), sheet.styleIndex(4, 5)); // one date style for both
    QCOMPARE(sheet.numberFormat(1, 3), QStringLiteral("mm-dd-yy"));
    // The date format goes into a copy of style 1. Style 1 itself has to stay as it is, because
    // column B refers to it as well.
    QVERIFY(sheet.styleIndex(1, 3) != 1);
    const QByteArray styles = part(saved, "xl/styles.xml");
    pugi::xml_document doc;
    QVERIFY(doc.load_buffer(styles.constData(), static_cast<size_t>(styles.size())));
    const pugi::xml_node cellXfs = doc.child("styleSheet").child("cellXfs");
    const auto xfs = std::distance(cellXfs.children("xf").begin(), cellXfs.children("xf").end());
    QCOMPARE(static_cast<int>(xfs), 6); // four, one date copy of style 0, one of style 1
    // The count attribute is kept in step with the entries really in the list.
    QCOMPARE(cellXfs.attribute("count").as_int(), 6);
    int i = 0;
    for (const pugi::xml_node& xf : cellXfs.children("xf")) {
        // A style index is the position in this list, so the counter finds the entry C1 uses now.
        // Its border is still 1, as in style 1 from which it was copied.
        if (i++ == sheet.styleIndex(1, 3))
            QCOMPARE(xf.attribute("borderId").as_int(), 1);
    }
}

void TestWorkbook::overwrittenFormulaLeavesNoCalculationChain()
{
    const QString saved = dir_->filePath("saved.xlsx");
    {
        auto book = xl::Workbook::open(fixture_);
        // Writing a number replaces the formula as well as its result. A2 was the one formula in
        // the sheet, so the chain has nothing left to list.
        book->firstSheet().setNumber(2, 1, 6); // A2 held =C1*2
        book->save(saved);
    }
    // The part, its relationship and its content type have to go together; if one stayed, the
    // package would name a part that it does not contain.
    QVERIFY(!hasPart(saved, "xl/calcChain.xml"));
    QVERIFY(!part(saved, "xl/_rels/workbook.xml.rels").contains("calcChain"));
    QVERIFY(!part(saved, "[Content_Types].xml").contains("calcChain"));
    QVERIFY(!part(saved, "xl/worksheets/sheet1.xml").contains("<f>"));
    // This flag asks the spreadsheet program to calculate everything when it opens the file, now
    // that no chain guides it.
    QVERIFY(part(saved, "xl/workbook.xml").contains("fullCalcOnLoad=\"1\""));
    auto book = xl::Workbook::open(saved);
    QCOMPARE(describe(book->firstSheet().value(2, 1)), QStringLiteral("number 6"));

    // Writing elsewhere keeps the formula and its chain.
    const QString other = dir_->filePath("other.xlsx");
    {
        auto b = xl::Workbook::open(fixture_);
        b->firstSheet().setNumber(1, 3, 4);
        b->save(other);
    }
    // C1 is a plain number, so replacing it gives no reason to drop the chain, although the
    // formula in A2 refers to that cell.
    QVERIFY(hasPart(other, "xl/calcChain.xml"));
    QVERIFY(part(other, "xl/worksheets/sheet1.xml").contains("<f>C1*2</f>"));
}

// The sheet format wants rows and the cells in a row in ascending order, so new ones must be
// inserted at their place and not appended. The calls come out of order on purpose: Z1 before D1,
// and row 8 before row 4.
void TestWorkbook::rowsAndCellsStayInOrder()
{
    const QString saved = dir_->filePath("saved.xlsx");
    {
        auto book = xl::Workbook::open(fixture_);
        xl::Sheet& sheet = book->firstSheet();
        sheet.setText(1, 26, "Z");
        sheet.setText(1, 4, "D");
        sheet.setText(8, 1, "row 8");
        sheet.setText(4, 1, "row 4");
        sheet.setText(5, 34, "AH");
        book->save(saved);
    }
    const QByteArray xml = part(saved, "xl/worksheets/sheet1.xml");
    pugi::xml_document doc;
    QVERIFY(doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size())));
    QStringList rows, firstRow;
    const pugi::xml_node data = doc.child("worksheet").child("sheetData");
    for (const pugi::xml_node& r : data.children("row")) {
        QStringList cells;
        for (const pugi::xml_node& c : r.children("c"))
            cells << QString::fromUtf8(c.attribute("r").value());
        rows << QString::fromUtf8(r.attribute("r").value()) + ":" + cells.join(',');
    }
    // D1 has gone between C1 and Z1, and row 4 between 3 and 5. Row 3 stays though it is empty, as
    // it carries a style. A5 and B5 came without references and have them now, which they need
    // next to the far-off AH5.
    QCOMPARE(rows, (QStringList{"1:A1,B1,C1,D1,Z1", "2:A2", "3:", "4:A4", "5:A5,B5,AH5", "8:A8"}));
    // The row's span hint went with the added cells; the used range follows them.
    QVERIFY(!data.child("row").attribute("spans"));
    // The range takes the last column, AH (34, past Z at 26), from row 5 and the last row, 8, from
    // another cell.
    QCOMPARE(QString::fromUtf8(doc.child("worksheet").child("dimension").attribute("ref").value()),
             QStringLiteral("A1:AH8"));
}

void TestWorkbook::templateStylesKept()
{
    // The test works on a copy, so the installed template is not changed. QFile::copy fails if the
    // target exists, which the fresh folder rules out.
    const QString copy = dir_->filePath("report.xlsx");
    QVERIFY(QFile::copy(installedTemplate(), copy));
    int c2Style = 0;
    {
        auto book = xl::Workbook::open(copy);
        xl::Sheet& sheet = book->firstSheet();
        c2Style = sheet.styleIndex(2, 3);
        // With style 0 the later comparison would prove little, since 0 is also what an unstyled
        // cell reports.
        QVERIFY(c2Style != 0);
        QCOMPARE(sheet.value(1, 1).text, QStringLiteral("DITCH REPORT"));
        sheet.setText(2, 3, "Route 9 Widening");
        sheet.setDate(3, 31, QDate(2024, 3, 15));
        sheet.setText(10, 6, "1.000");
        sheet.setNumber(10, 7, 0.45);
        sheet.setNumber(10, 8, 0.45);
        // Saved over the very file it was opened from.
        book->save(copy);
    }
    auto book = xl::Workbook::open(copy);
    xl::Sheet& sheet = book->firstSheet();
    QCOMPARE(sheet.styleIndex(2, 3), c2Style);
    QCOMPARE(sheet.value(2, 3).text, QStringLiteral("Route 9 Widening"));
    // The template already gives this cell a date format, and setDate leaves it alone. In
    // datesAsDayNumbers the cells had none and were given "mm-dd-yy".
    QCOMPARE(sheet.numberFormat(3, 31), QStringLiteral("mmmm d, yyyy"));
    QCOMPARE(sheet.value(3, 31).number, 45366.0);
    // The rows the report adds take the formats of their columns.
    QCOMPARE(sheet.numberFormat(10, 7), QStringLiteral("0.00"));
    QCOMPARE(sheet.numberFormat(10, 8), QStringLiteral("0.000"));
    QCOMPARE(describe(sheet.value(10, 6)), QStringLiteral("text 1.000"));
    // The headings with units show the English units while the units cell is empty.
    QCOMPARE(sheet.value(9, 6).text, QStringLiteral("Area (AC)"));
}

// The messages are compared by their beginning, as the rest varies with the path.
void TestWorkbook::badFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: no file of that name
    QTest::addColumn<QString>("error");      // its beginning
    QTest::newRow("no such file") << "missing.xlsx" << QByteArray() << "File not found: ";
    // The name "." makes the path of the temporary folder itself: it exists but is no file, and
    // gets the same message as a missing one.
    QTest::newRow("a folder") << "." << QByteArray() << "File not found: ";
    QTest::newRow("a text file") << "notes.xlsx" << QByteArray("just text\n") << "The file is no workbook: ";
    // The length is given because the bytes include a zero, where a constructor taking plain text
    // would stop. The first four are the signature of a zip entry, so the file starts like a zip
    // and then breaks off.
    QTest::newRow("a truncated zip") << "cut.xlsx" << QByteArray("PK\x03\x04\x14\x00", 6) << "The file is no workbook: ";
}

void TestWorkbook::badFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString path = dir_->filePath(name);
    // The file object goes out of scope with this block, which closes the file and writes it out
    // before the workbook is opened.
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QString got = errorOf([&] { xl::Workbook::open(path); });
    QVERIFY2(got.startsWith(error), qPrintable(got));
}

void TestWorkbook::badCells()
{
    // A zip that holds no workbook.
    const QString zip = dir_->filePath("other.zip");
    // A sound zip, but without the parts that lead to a workbook. It gets the same message as a
    // file that is no zip.
    xl::writePackage(zip, {{"readme.txt", "hello"}});
    QVERIFY(errorOf([&] { xl::Workbook::open(zip); }).startsWith("The file is no workbook: "));

    auto book = xl::Workbook::open(fixture_);
    xl::Sheet& sheet = book->firstSheet();
    const QString outside = QStringLiteral("Application-defined or object-defined error");
    // Rows and columns count from 1, so 0 is outside. At the other end 1048577 and 16385 are each
    // one past the last row and column. Reading is checked like writing.
    QCOMPARE(errorOf([&] { sheet.setText(0, 1, "x"); }), outside);
    QCOMPARE(errorOf([&] { sheet.setText(1, 0, "x"); }), outside);
    QCOMPARE(errorOf([&] { sheet.setNumber(1048577, 1, 1); }), outside);
    QCOMPARE(errorOf([&] { sheet.value(1, 16385); }), outside);
    // No inf or NaN reaches a cell; the cell keeps its value.
    QCOMPARE(errorOf([&] { sheet.setNumber(1, 3, std::numeric_limits<double>::infinity()); }),
             QStringLiteral("Overflow"));
    QCOMPARE(errorOf([&] { sheet.setNumber(1, 3, std::nan("")); }), QStringLiteral("Overflow"));
    // Still the 2.5 of the fixture: the refusal comes before the cell is touched.
    QCOMPARE(sheet.value(1, 3).number, 2.5);
    // A QDate made without arguments is invalid and has no day number to store.
    QCOMPARE(errorOf([&] { sheet.setDate(1, 3, QDate()); }), QStringLiteral("Type mismatch"));
}

void TestWorkbook::failedSaveRaises()
{
    auto book = xl::Workbook::open(fixture_);
    book->firstSheet().setText(1, 1, "changed");
    // The parent folder does not exist; save must report that and not create it.
    const QString path = dir_->filePath("no such folder/report.xlsx");
    // The reason is the real one: the folder is missing.
    QCOMPARE(errorOf([&] { book->save(path); }), QStringLiteral("Path not found: ") + path);
    QVERIFY(!QFile::exists(path));
    // Saved over itself, the file holds the new workbook whole.
    book->save(fixture_);
    QCOMPARE(xl::Workbook::open(fixture_)->firstSheet().value(1, 1).text, QStringLiteral("changed"));
}

void TestWorkbook::showGoesThroughTheShell()
{
    auto dialogs = std::make_shared<ScriptedDialogs>();
    // The scripted dialogs stand in for the real ones, so no program is started. The former ones
    // are kept and put back at the end for whatever runs next.
    auto previous = ui::installDialogs(dialogs);
    // One answer is scripted for two calls: the first show reports the refusal as false, and the
    // second, with no answer left, returns true.
    dialogs->answerShellOpen(false);
    QVERIFY(!xl::show(fixture_));
    QVERIFY(xl::show(fixture_));
    // Both calls reached the shell with the path as given, the refused one included.
    QCOMPARE(dialogs->shellOpened, (QStringList{fixture_, fixture_}));
    ui::installDialogs(previous);
}

QTEST_MAIN(TestWorkbook)
#include "test_workbook.moc"
