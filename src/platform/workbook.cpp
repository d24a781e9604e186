/*
 * Reads an .xlsx package into a list of named byte parts, edits its first worksheet as an XML
 * tree, and zips the parts again. Workbook::open fills the shared WorkbookData: readPackage
 * supplies the parts, and openParts follows the relationships from the root to the workbook,
 * sheet, styles and shared strings, then indexes them. Sheet's setters and getters work on those
 * trees through that same data. The edits reach the parts when save calls finishForSave, which
 * must therefore run before writePackage. Parts that no edit concerns go back with the bytes they
 * came with.
 */
#include "platform/workbook.h"

#include "core/numbers.h"
#include "core/runtime_error.h"
#include "platform/files.h"
#include "platform/user_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <map>

namespace xl {

namespace {

constexpr qint64 kMaxPartSize = qint64(256) * 1024 * 1024; // no template comes near this
// Row and column limits of the sheet grid. The last column, 16384, is XFD: 24*676 + 6*26 + 4.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// Relationship types are matched by their last path segment, so the namespace in front of it,
// transitional or strict, makes no difference. The leading slash makes the match cover a whole
// segment.
const char* const kRelOfficeDocument = "/officeDocument";
const char* const kRelWorksheet = "/worksheet";
const char* const kRelStyles = "/styles";
const char* const kRelSharedStrings = "/sharedStrings";
const char* const kRelCalcChain = "/calcChain";

// Marked noreturn, so callers go on after the call as if the check had passed, with no else
// branch.
[[noreturn]] void notAWorkbook(const QString& path)
{
    raiseRunTimeError(QStringLiteral("The file is no workbook: %1").arg(path));
}

// The public cell methods pass through here, directly or by clearedCell, before they look up a
// node, so the code behind them can take row and column to be within the grid.
void checkCell(int row, int column)
{
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        raiseRunTimeError(QStringLiteral("Application-defined or object-defined error"));
}

// --- texts in cells ------------------------------------------------------------
// XML cannot hold most control characters; the workbook format writes a
// character as _xHHHH_, and a literal "_x" that looks like one with its "_"
// written so.

const QRegularExpression& escapePattern()
{
    static const QRegularExpression re(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    return re;
}

QString escapeText(const QString& text)
{
    // Tab and line feed stay as they are, while a carriage return becomes _x000D_, because an XML
    // parser would turn a bare one into a line feed. An underscore is escaped just where it starts
    // something that reads as an escape: the literal text _x0041_ is stored as _x005F_x0041_, and
    // unescapeText gives back the literal and not "A".
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const ushort u = ch.unicode();
        const bool control = u < 0x20 && u != '\t' && u != '\n';
        const bool nonCharacter = u == 0xFFFE || u == 0xFFFF;
        // The pattern searches onward from i, so a hit further along does not count: the match
        // must start at i itself. Without a match capturedStart() is -1, which equals no index.
        const bool literalEscape = ch == QLatin1Char('_') && escapePattern().match(text, i).capturedStart() == i;
        if (control || nonCharacter || literalEscape)
            out += QStringLiteral("_x") + QString::number(u, 16).rightJustified(4, QLatin1Char('0')).toUpper()
                   + QLatin1Char('_');
        else
            out += ch;
    }
    return out;
}

QString unescapeText(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    // Matches do not overlap and decoded characters are not scanned again. In _x005F_x0041_ the
    // first match yields "_", the search goes on at "x0041_", which is no escape, and the result
    // is the literal _x0041_.
    QString out;
    int from = 0;
    auto it = escapePattern().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += QChar(static_cast<ushort>(m.captured(1).toUInt(nullptr, 16)));
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

// The text of a string item: its <t>, or the <t> of each of its runs.
QString stringItemText(const pugi::xml_node& item)
{
    // Children other than t and r add nothing, so phonetic hints (rPh) stay out of the text. Rich
    // text loses its run formatting here and keeps the joined characters.
    QString out;
    for (const pugi::xml_node& child : item.children()) {
        const std::string_view name = child.name();
        if (name == "t")
            out += utf8(child.text().get());
        else if (name == "r")
            out += utf8(child.child("t").text().get());
    }
    return unescapeText(out);
}

// --- number formats --------------------------------------------------------------

QString builtInFormat(int id)
{
    static const std::map<int, const char*> kBuiltIn{
        {0, "General"},      {1, "0"},          {2, "0.00"},          {3, "#,##0"},
        {4, "#,##0.00"},     {9, "0%"},         {10, "0.00%"},        {11, "0.00E+00"},
        {12, "# ?/?"},       {13, "# ?\?/??"},  {14, "mm-dd-yy"},     {15, "d-mmm-yy"},
        {16, "d-mmm"},       {17, "mmm-yy"},    {18, "h:mm AM/PM"},   {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},        {21, "h:mm:ss"},   {22, "m/d/yy h:mm"},  {37, "#,##0 ;(#,##0)"},
        {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"}, {40, "#,##0.00;[Red](#,##0.00)"},
        {45, "mm:ss"},       {46, "[h]:mm:ss"}, {47, "mmss.0"},       {48, "##0.0E+0"},
        {49, "@"}};
    const auto it = kBuiltIn.find(id);
    return it == kBuiltIn.end() ? QStringLiteral("General") : utf8(it->second);
}

// A format shows a date when it has a day, month or year code outside quotes
// and brackets.
bool isDateFormat(const QString& code)
{
    // Quotes are tested first, so a bracket or backslash inside a quoted text has no meaning. A
    // backslash outside quotes skips the character after it. Without the bracket count, the "d" of
    // [Red] in "#,##0 ;[Red](#,##0)" would pass for a day code.
    bool quoted = false;
    int bracket = 0;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code.at(i);
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (ch == QLatin1Char('\\'))
            ++i;
        else if (ch == QLatin1Char('['))
            ++bracket;
        else if (ch == QLatin1Char(']'))
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && QStringLiteral("dmyDMY").contains(ch))
            return true;
    }
    return false;
}

// --- parts and relationships ---------------------------------------------------------

QString folderOfPart(const QString& part)
{
    // The slash stays on the result so that a name can be appended directly. A part at the root of
    // the package has the empty folder.
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship's target, relative to the folder of its source part, as a
// part name.
QString resolveTarget(const QString& sourceFolder, const QString& target)
{
    // A leading slash makes the target relative to the package root. From "xl/",
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", "/xl/styles.xml" gives
    // "xl/styles.xml", and "../docProps/app.xml" gives "docProps/app.xml". A ".." above the root
    // is dropped. The result has no leading slash, as the names in the zip have none.
    QString joined = target.startsWith(QLatin1Char('/')) ? target.mid(1) : sourceFolder + target;
    QStringList out;
    for (const QString& piece : joined.split(QLatin1Char('/'))) {
        if (piece == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
        } else if (!piece.isEmpty() && piece != QLatin1String(".")) {
            out << piece;
        }
    }
    return out.join(QLatin1Char('/'));
}

// The relationships part of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString relsOf(const QString& part)
{
    return folderOfPart(part) + QStringLiteral("_rels/") + part.mid(folderOfPart(part).size()) +
           QStringLiteral(".rels");
}

bool typeEndsWith(const pugi::xml_node& rel, const char* suffix)
{
    return QString::fromUtf8(rel.attribute("Type").value()).endsWith(QLatin1String(suffix));
}

// Collects what pugixml writes. The library hands over its output in chunks, so write() has to
// append to what is already there.
class XmlWriter final : public pugi::xml_writer {
public:
    QByteArray bytes;
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
};

QByteArray serialize(const pugi::xml_document& doc)
{
    XmlWriter writer;
    // Raw format adds no indentation or line breaks, so saving brings no new white space into the
    // part.
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

// The declaration is kept so that it survives the round trip through the tree. White space that is
// the sole content of an element is kept too: without that flag, a string item holding a single
// blank would load as empty.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// One <col> element that carries a style. The range covers min to max, both included, with columns
// counted from 1.
struct ColumnStyle {
    int min;
    int max;
    int style;
};

} // namespace

namespace detail {

// Holds everything an open workbook consists of, shared by Workbook, which owns it, and Sheet,
// which points to it. The parts keep the stored bytes, while the XML documents are parsed copies
// of some of them; a changed tree counts for nothing in the file until replace() puts it back.
// sheetData and the nodes in rows are handles into the sheet document, so they hold only as long
// as that document stays loaded and their elements stay in it.
struct WorkbookData {
    QString sourcePath;
    Parts parts;

    QString workbookPart, sheetPart, stylesPart, calcChainPart;
    pugi::xml_document workbook, workbookRels, sheet, styles;
    pugi::xml_node sheetData;
    std::map<int, pugi::xml_node> rows;
    std::vector<ColumnStyle> columnStyles;
    std::vector<QString> sharedStrings;

    // Styles: the number format of each cell style, the custom format codes,
    // and the date style made for a style without a date format.
    std::vector<int> styleFormat;
    // Keyed by numFmtId, while dateStyleOf maps the index of a cell style to the index of its date
    // copy.
    std::map<int, QString> formatCodes;
    std::map<int, int> dateStyleOf;

    // These flags tell finishForSave which parts besides the sheet need attention. They are not
    // reset by a save, so a later save repeats the work, which the steps there allow for.
    bool written = false;
    bool stylesChanged = false;
    bool formulaRemoved = false;

    // Part names in a package are equal without regard to case, so a relationship may spell a name
    // otherwise than the zip does. Gives -1 when there is no such part.
    int partIndex(const QString& name) const
    {
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].first.compare(name, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }

    // False stands for a part that is absent as well as for one that does not parse. pugixml works
    // on its own copy of the buffer, so replacing or erasing the part later does not disturb the
    // tree.
    bool load(pugi::xml_document& doc, const QString& name) const
    {
        const int i = partIndex(name);
        if (i < 0)
            return false;
        const QByteArray& bytes = parts[static_cast<size_t>(i)].second;
        return doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), kParseFlags, pugi::encoding_auto);
    }

    // An existing part keeps its place in the list and its spelling, and with them its position in
    // the zip; a new one goes to the end.
    void replace(const QString& name, const QByteArray& bytes)
    {
        const int i = partIndex(name);
        if (i < 0)
            parts.emplace_back(name, bytes);
        else
            parts[static_cast<size_t>(i)].second = bytes;
    }

    void openParts();
    void indexSheet();
    void indexStyles();
    void readSharedStrings(const QString& part);

    pugi::xml_node row(int r, bool create);
    pugi::xml_node cell(int r, int c, bool create);
    int inheritedStyle(const pugi::xml_node& rowNode, int c) const;
    pugi::xml_node clearedCell(int r, int c);
    int dateStyle(int style);
    QString formatOfStyle(int style) const;

    void finishForSave();
    void dropCalcChain();
};

void WorkbookData::openParts()
{
    // The workbook's name is not taken for granted: the package's root relationships say where it
    // is. Their targets are relative to the root, hence the empty source folder below.
    pugi::xml_document rootRels;
    if (!load(rootRels, QStringLiteral("_rels/.rels")))
        notAWorkbook(sourcePath);
    for (const pugi::xml_node& rel : rootRels.child("Relationships").children("Relationship")) {
        if (typeEndsWith(rel, kRelOfficeDocument))
            workbookPart = resolveTarget(QString(), utf8(rel.attribute("Target").value()));
    }
    if (workbookPart.isEmpty() || !load(workbook, workbookPart) || !load(workbookRels, relsOf(workbookPart)))
        notAWorkbook(sourcePath);

    const QString folder = folderOfPart(workbookPart);
    // Worksheet targets are gathered by relationship id first, because the order of the
    // relationships says nothing about the order of the sheets. That order comes from the
    // workbook's own list further down.
    std::map<QString, QString> worksheetTargets;
    QString sharedStringsPart;
    for (const pugi::xml_node& rel : workbookRels.child("Relationships").children("Relationship")) {
        const QString target = resolveTarget(folder, utf8(rel.attribute("Target").value()));
        if (typeEndsWith(rel, kRelWorksheet))
            worksheetTargets[utf8(rel.attribute("Id").value())] = target;
        else if (typeEndsWith(rel, kRelStyles))
            stylesPart = target;
        else if (typeEndsWith(rel, kRelSharedStrings))
            sharedStringsPart = target;
        else if (typeEndsWith(rel, kRelCalcChain))
            calcChainPart = target;
    }
    // The first worksheet in the workbook's order of sheets (a chart sheet is
    // no worksheet).
    for (const pugi::xml_node& s : workbook.child("workbook").child("sheets").children("sheet")) {
        QString id;
        // The relationship id is found by the ":id" at the end of its name, since the namespace
        // prefix before it is free to vary. The plain sheetId attribute has no colon and does not
        // match.
        for (const pugi::xml_attribute& a : s.attributes()) {
            if (QString::fromUtf8(a.name()).endsWith(QLatin1String(":id")))
                id = utf8(a.value());
        }
        const auto it = worksheetTargets.find(id);
        if (it != worksheetTargets.end()) {
            sheetPart = it->second;
            break;
        }
    }
    if (sheetPart.isEmpty() || !load(sheet, sheetPart))
        notAWorkbook(sourcePath);
    if (!sharedStringsPart.isEmpty())
        readSharedStrings(sharedStringsPart);
    // A workbook may come without styles. The document then stays empty, every style reads as
    // General, and dateStyle returns the style it was given. A styles part that is named but
    // cannot be loaded is an error.
    if (!stylesPart.isEmpty() && !load(styles, stylesPart))
        notAWorkbook(sourcePath);
    indexSheet();
    indexStyles();
}

void WorkbookData::readSharedStrings(const QString& part)
{
    pugi::xml_document doc;
    if (!load(doc, part))
        notAWorkbook(sourcePath);
    for (const pugi::xml_node& si : doc.child("sst").children("si"))
        sharedStrings.push_back(stringItemText(si));
}

// Rows and cells by number; a row or cell stored without its reference gets
// the one its place gives it, so that later look-ups can rely on it.
void WorkbookData::indexSheet()
{
    pugi::xml_node worksheet = sheet.child("worksheet");
    if (!worksheet)
        notAWorkbook(sourcePath);
    sheetData = worksheet.child("sheetData");
    if (!sheetData) {
        // sheetData follows the sheet's formats and columns.
        pugi::xml_node before = worksheet.child("cols") ? worksheet.child("cols") : worksheet.child("sheetFormatPr");
        if (!before)
            before = worksheet.child("sheetViews") ? worksheet.child("sheetViews") : worksheet.child("dimension");
        sheetData = before ? worksheet.insert_child_after("sheetData", before) : worksheet.prepend_child("sheetData");
    }
    // Numbers must rise strictly, since row() and cell() insert by order. A missing or non-rising
    // number becomes the previous one plus 1: rows stored as 1, none, 5 are indexed as 1, 2, 5.
    // The number is also written into the tree, so the saved sheet agrees with the index.
    int previousRow = 0;
    for (pugi::xml_node r : sheetData.children("row")) {
        int number = r.attribute("r").as_int(0);
        if (number <= previousRow) {
            number = previousRow + 1;
            r.remove_attribute("r");
            r.append_attribute("r") = number;
        }
        previousRow = number;
        rows[number] = r;
        int previousColumn = 0;
        for (pugi::xml_node c : r.children("c")) {
            int row = 0, column = 0;
            // The same repair for cells: after B, a cell without a usable reference, or with one
            // at B or before it, becomes C. The row in the new reference is the number settled
            // above.
            if (!parseCellReference(utf8(c.attribute("r").value()), row, column) || column <= previousColumn) {
                column = previousColumn + 1;
                c.remove_attribute("r");
                c.append_attribute("r") = (columnName(column) + QString::number(number)).toUtf8().constData();
            }
            previousColumn = column;
        }
    }
    // Columns without a style are left out, so that inheritedStyle falls through to style 0 for
    // them.
    for (const pugi::xml_node& col : worksheet.child("cols").children("col")) {
        if (col.attribute("style"))
            columnStyles.push_back({col.attribute("min").as_int(), col.attribute("max").as_int(),
                                    col.attribute("style").as_int()});
    }
}

void WorkbookData::indexStyles()
{
    const pugi::xml_node sheetStyles = styles.child("styleSheet");
    for (const pugi::xml_node& f : sheetStyles.child("numFmts").children("numFmt"))
        formatCodes[f.attribute("numFmtId").as_int()] = utf8(f.attribute("formatCode").value());
    // One entry for each xf, in file order, because a cell's "s" attribute is an index into that
    // order. dateStyle has to extend this list in step with the XML.
    for (const pugi::xml_node& xf : sheetStyles.child("cellXfs").children("xf"))
        styleFormat.push_back(xf.attribute("numFmtId").as_int(0));
}

pugi::xml_node WorkbookData::row(int r, bool create)
{
    // Without create, a row that is not stored gives a null node, on which pugixml look-ups yield
    // empty results.
    const auto found = rows.find(r);
    if (found != rows.end() || !create)
        return found == rows.end() ? pugi::xml_node() : found->second;
    // Rows stand in ascending order in the file, so a new one goes before the next higher row.
    // With rows 1 and 5 stored, row 3 is inserted before 5, and row 9 is appended.
    const auto after = rows.upper_bound(r);
    pugi::xml_node node = after == rows.end() ? sheetData.append_child("row")
                                               : sheetData.insert_child_before("row", after->second);
    node.append_attribute("r") = r;
    rows[r] = node;
    return node;
}

pugi::xml_node WorkbookData::cell(int r, int c, bool create)
{
    pugi::xml_node rowNode = row(r, create);
    if (!rowNode)
        return {};
    // Scans the row's cells from the left and relies on the rising references that indexSheet
    // ensured. It stops at the first cell beyond c, which is where a new one belongs: with A and D
    // stored, C goes in before D.
    pugi::xml_node next;
    for (pugi::xml_node node : rowNode.children("c")) {
        int cellRow = 0, cellColumn = 0;
        parseCellReference(utf8(node.attribute("r").value()), cellRow, cellColumn);
        if (cellColumn == c)
            return node;
        if (cellColumn > c) {
            next = node;
            break;
        }
    }
    if (!create)
        return {};
    pugi::xml_node node = next ? rowNode.insert_child_before("c", next) : rowNode.append_child("c");
    node.append_attribute("r") = (columnName(c) + QString::number(r)).toUtf8().constData();
    // Style 0 is what a cell without the attribute has, so it is not written out.
    if (const int style = inheritedStyle(rowNode, c))
        node.append_attribute("s") = style;
    // The row's span hint no longer holds once a cell is added.
    rowNode.remove_attribute("spans");
    return node;
}

// A new cell shows what its empty place showed: the row's style where the
// row has one, else its column's.
int WorkbookData::inheritedStyle(const pugi::xml_node& rowNode, int c) const
{
    // A row's style applies to its empty cells when customFormat is set, so a bare "s" is passed
    // over. A null row node has neither attribute and falls through to the columns, which
    // styleIndex relies on for rows that are not stored.
    if (rowNode.attribute("customFormat").as_bool() && rowNode.attribute("s"))
        return rowNode.attribute("s").as_int();
    for (const ColumnStyle& cs : columnStyles) {
        if (c >= cs.min && c <= cs.max)
            return cs.style;
    }
    return 0;
}

// The cell with its value and formula gone and its style kept.
pugi::xml_node WorkbookData::clearedCell(int r, int c)
{
    // Checked before cell() is called with create, so a bad address raises without leaving a new
    // row or cell in the sheet.
    checkCell(r, c);
    pugi::xml_node node = cell(r, c, true);
    // Noted before the children go, as the calculation chain has to be dropped on save once a
    // formula has disappeared.
    if (node.child("f"))
        formulaRemoved = true;
    while (node.first_child())
        node.remove_child(node.first_child());
    // The old type must go with the old value. If t="s" stayed, a number 12 written next would be
    // read as the shared string with index 12.
    for (const char* attr : {"t", "cm", "vm", "ph"})
        node.remove_attribute(attr);
    written = true;
    return node;
}

QString WorkbookData::formatOfStyle(int style) const
{
    // An index beyond the known styles, or a workbook without styles, reads as General.
    if (style < 0 || style >= static_cast<int>(styleFormat.size()))
        return builtInFormat(0);
    const int id = styleFormat[static_cast<size_t>(style)];
    // The workbook's own codes come first, so a file that defines a code for a built-in id has its
    // definition honoured.
    const auto custom = formatCodes.find(id);
    return custom != formatCodes.end() ? custom->second : builtInFormat(id);
}

// A copy of the style with the short date format in place of its number format.
int WorkbookData::dateStyle(int style)
{
    // Remembered for each source style, so a column of dates in one style adds a single copy to
    // the workbook and not one for each cell.
    const auto known = dateStyleOf.find(style);
    if (known != dateStyleOf.end())
        return known->second;
    // With no list to add to, or no such style to copy, the style comes back unchanged; setDate
    // takes that as a sign to leave the cell's attribute alone.
    pugi::xml_node cellXfs = styles.child("styleSheet").child("cellXfs");
    if (!cellXfs || style < 0 || style >= static_cast<int>(styleFormat.size()))
        return style;
    int i = 0;
    pugi::xml_node original;
    for (pugi::xml_node xf : cellXfs.children("xf")) {
        if (i++ == style) {
            original = xf;
            break;
        }
    }
    // Copying the whole xf keeps the font, fill, border and alignment of the original. The copy
    // goes at the end, since inserting it elsewhere would shift the indexes that cells already
    // use. With 20 styles, the copy of style 5 becomes number 20 and the count 21.
    pugi::xml_node copy = cellXfs.append_copy(original);
    copy.remove_attribute("numFmtId");
    copy.remove_attribute("applyNumberFormat");
    copy.append_attribute("numFmtId") = 14;
    copy.append_attribute("applyNumberFormat") = 1;
    // Keeps the list as long as cellXfs, so that the last index is that of the copy and
    // formatOfStyle knows the new style at once.
    styleFormat.push_back(14);
    const int index = static_cast<int>(styleFormat.size()) - 1;
    cellXfs.remove_attribute("count");
    cellXfs.prepend_attribute("count") = static_cast<int>(styleFormat.size());
    stylesChanged = true;
    dateStyleOf[style] = index;
    return index;
}

void WorkbookData::finishForSave()
{
    pugi::xml_node worksheet = sheet.child("worksheet");
    // The used range.
    int maxRow = 0, maxColumn = 0, minRow = 0, minColumn = 0;
    for (const auto& [number, node] : rows) {
        for (const pugi::xml_node& c : node.children("c")) {
            int r = 0, col = 0;
            parseCellReference(utf8(c.attribute("r").value()), r, col);
            minRow = minRow == 0 ? number : std::min(minRow, number);
            maxRow = std::max(maxRow, number);
            minColumn = minColumn == 0 ? col : std::min(minColumn, col);
            maxColumn = std::max(maxColumn, col);
        }
    }
    // An existing dimension is brought up to date and a missing one is not added. Cells from B2 to
    // D7 give "B2:D7", a lone C3 gives "C3", and a sheet without cells leaves the old value.
    if (pugi::xml_node dimension = worksheet.child("dimension"); dimension && maxRow > 0) {
        const QString from = columnName(minColumn) + QString::number(minRow);
        const QString to = columnName(maxColumn) + QString::number(maxRow);
        dimension.attribute("ref").set_value((from == to ? from : from + QLatin1Char(':') + to).toUtf8().constData());
    }
    replace(sheetPart, serialize(sheet));
    // Without new date styles, the styles part keeps its original bytes.
    if (stylesChanged)
        replace(stylesPart, serialize(styles));
    if (formulaRemoved && !calcChainPart.isEmpty())
        dropCalcChain();
    if (written) {
        // Formulas that read the written cells show stale results until the
        // spreadsheet computes them again: have it do so when it opens the file.
        pugi::xml_node book = workbook.child("workbook");
        pugi::xml_node calcPr = book.child("calcPr");
        if (!calcPr) {
            // The names stand in the order the workbook schema gives these elements, and the loop
            // runs to its end, so the last one present wins. calcPr has to follow it, since the
            // schema fixes the order of the children.
            pugi::xml_node after;
            for (const char* name : {"sheets", "functionGroups", "externalReferences", "definedNames"}) {
                if (book.child(name))
                    after = book.child(name);
            }
            calcPr = after ? book.insert_child_after("calcPr", after) : book.append_child("calcPr");
        }
        // Removed before it is added, so that neither an existing attribute nor a second save
        // leaves it twice.
        calcPr.remove_attribute("fullCalcOnLoad");
        calcPr.append_attribute("fullCalcOnLoad") = 1;
        replace(workbookPart, serialize(workbook));
    }
}

// The calculation chain lists the formula cells; one that names a cell whose
// formula is gone makes the spreadsheet call the file damaged. It is optional,
// so it goes.
void WorkbookData::dropCalcChain()
{
    // Three places know the chain: the part itself, the workbook's relationship to it, and its
    // entry in [Content_Types].xml. They go together, so that none of them names a part that is no
    // longer there.
    const int i = partIndex(calcChainPart);
    if (i >= 0)
        parts.erase(parts.begin() + i);
    pugi::xml_node relationships = workbookRels.child("Relationships");
    for (pugi::xml_node rel = relationships.first_child(); rel;) {
        // The next sibling is fetched before the removal, because a removed node can no longer
        // lead to it.
        pugi::xml_node next = rel.next_sibling();
        if (typeEndsWith(rel, kRelCalcChain))
            relationships.remove_child(rel);
        rel = next;
    }
    replace(relsOf(workbookPart), serialize(workbookRels));
    pugi::xml_document types;
    if (load(types, QStringLiteral("[Content_Types].xml"))) {
        pugi::xml_node root = types.child("Types");
        // Content types name parts with a leading slash, which the names in the zip do not have.
        const QString name = QLatin1Char('/') + calcChainPart;
        for (pugi::xml_node o = root.first_child(); o;) {
            pugi::xml_node next = o.next_sibling();
            if (utf8(o.attribute("PartName").value()).compare(name, Qt::CaseInsensitive) == 0)
                root.remove_child(o);
            o = next;
        }
        replace(QStringLiteral("[Content_Types].xml"), serialize(types));
    }
    // With the name empty, finishForSave skips this step at the next save, although formulaRemoved
    // is still set.
    calcChainPart.clear();
}

} // namespace detail

// --- Sheet --------------------------------------------------------------------------

void Sheet::setText(int row, int column, const QString& text)
{
    pugi::xml_node c = d->clearedCell(row, column);
    if (text.isEmpty())
        return;
    // The text is stored in the cell itself, so the shared strings part needs no change. A shared
    // string the cell used before stays in its table for other cells that may refer to it.
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node t = c.append_child("is").append_child("t");
    // Without this attribute a spreadsheet may drop blanks at either end of the text.
    if (text.front().isSpace() || text.back().isSpace())
        t.append_attribute("xml:space") = "preserve";
    t.text().set(escapeText(text).toUtf8().constData());
}

void Sheet::setNumber(int row, int column, double value)
{
    // Checked before the cell is cleared, so a value that is refused leaves the old content in
    // place.
    num::finite(value);
    pugi::xml_node c = d->clearedCell(row, column);
    // Shortest gives the fewest digits that read back as the same double, so 0.1 is stored as
    // "0.1". QString::number writes a decimal point whatever the user's locale, as the file format
    // requires.
    c.append_child("v").text().set(QString::number(value, 'g', QLocale::FloatingPointShortest).toUtf8().constData());
}

void Sheet::setDate(int row, int column, const QDate& date)
{
    if (!date.isValid())
        raiseRunTimeError(QStringLiteral("Type mismatch"));
    // Day 1 is 1 January 1900, counted as the spreadsheets count it (with
    // their 29 February 1900), which puts day 0 on 30 December 1899 for every
    // date from March 1900 on.
    const qint64 serial = QDate(1899, 12, 30).daysTo(date);
    // Day 61 is 1 March 1900, the first date for which this count and the spreadsheets' agree.
    // Earlier dates are refused, and as this comes before clearedCell, the cell is still
    // untouched.
    if (serial < 61)
        raiseRunTimeError(QStringLiteral("Invalid procedure call or argument"));
    pugi::xml_node c = d->clearedCell(row, column);
    // Read after clearing, as a cell created just now has its row's or column's style by then. A
    // format that already counts as a date is kept, so the template decides how the date looks.
    const int style = c.attribute("s").as_int(0);
    if (!isDateFormat(d->formatOfStyle(style))) {
        const int withDate = d->dateStyle(style);
        if (withDate != style) {
            c.remove_attribute("s");
            c.append_attribute("s") = withDate;
        }
    }
    c.append_child("v").text().set(QString::number(serial).toUtf8().constData());
}

CellValue Sheet::value(int row, int column) const
{
    checkCell(row, column);
    // Looks up without creating, so reading does not add cells to the sheet.
    const pugi::xml_node c = d->cell(row, column, false);
    CellValue out;
    if (!c)
        return out;
    // The type decides how the value is read. An unknown shared string index or a missing value
    // leaves the result Empty, and an error cell gives its code as text. Other types, including
    // none at all, go through the number branch, where text that does not parse as a number also
    // ends as Empty.
    const std::string_view type = c.attribute("t").value();
    const pugi::xml_node v = c.child("v");
    if (type == "inlineStr") {
        out.kind = CellValue::Kind::Text;
        out.text = stringItemText(c.child("is"));
    } else if (type == "s") {
        const int index = v.text().as_int(-1);
        if (v && index >= 0 && index < static_cast<int>(d->sharedStrings.size())) {
            out.kind = CellValue::Kind::Text;
            out.text = d->sharedStrings[static_cast<size_t>(index)];
        }
    } else if (type == "str" || type == "e") {
        if (v) {
            out.kind = CellValue::Kind::Text;
            out.text = unescapeText(utf8(v.text().get()));
        }
    } else if (v) {
        const auto number = num::tryNumber(utf8(v.text().get()));
        if (number) {
            out.kind = CellValue::Kind::Number;
            out.number = *number;
        }
    }
    // A stored empty string counts as an empty cell, which matches what setText makes of an empty
    // text.
    if (out.kind == CellValue::Kind::Text && out.text.isEmpty())
        out.kind = CellValue::Kind::Empty;
    return out;
}

int Sheet::styleIndex(int row, int column) const
{
    checkCell(row, column);
    const pugi::xml_node c = d->cell(row, column, false);
    if (c)
        return c.attribute("s").as_int(0);
    // A place without a cell answers with the style that cell() would give a new one there, so the
    // result is the same before and after a first write that leaves the style alone.
    const pugi::xml_node r = d->row(row, false);
    return d->inheritedStyle(r, column);
}

QString Sheet::numberFormat(int row, int column) const
{
    return d->formatOfStyle(styleIndex(row, column));
}

// --- Workbook ------------------------------------------------------------------------

Workbook::Workbook() : d(std::make_unique<detail::WorkbookData>()), sheet_(d.get()) {}

// Defined here because the header only declares WorkbookData, and destroying the unique_ptr needs
// the complete type.
Workbook::~Workbook() = default;

std::unique_ptr<Workbook> Workbook::open(const QString& path)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Workbook> book(new Workbook);
    // Set before openParts, whose error messages name this path.
    book->d->sourcePath = path;
    book->d->parts = readPackage(path);
    book->d->openParts();
    return book;
}

Sheet& Workbook::firstSheet()
{
    return sheet_;
}

void Workbook::save(const QString& path)
{
    // Puts the edited trees back into the parts, which are what writePackage stores. The trees
    // stay loaded, so the workbook can be edited and saved again.
    d->finishForSave();
    writePackage(path, d->parts);
}

bool show(const QString& path)
{
    return ui::dialogs().shellOpen(path);
}

// --- references ----------------------------------------------------------------------

QString columnName(int column)
{
    // Letters are digits from 1 to 26 with no zero, hence the subtraction at each step. For 34, 33
    // % 26 = 7 gives H and 33 / 26 = 1 goes on to give A: "AH". For 26, 25 gives Z and nothing is
    // left. A column below 1 gives an empty name.
    QString out;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        out.prepend(QChar('A' + digit));
        column = (column - 1) / 26;
    }
    return out;
}

bool parseCellReference(const QString& reference, int& row, int& column)
{
    // Reads the letters as base 26 with A as 1: "AE3" gives 1*26 + 5 = 31, then row 3. The limit
    // is tested after each letter, so a long run of letters cannot overflow. Absolute references
    // such as "$A$1" are refused. On failure row and column keep the values the caller gave them.
    int i = 0;
    int c = 0;
    while (i < reference.size() && reference.at(i).isLetter() && reference.at(i).unicode() < 128) {
        c = c * 26 + (reference.at(i).toUpper().unicode() - 'A' + 1);
        if (c > kMaxColumn)
            return false;
        ++i;
    }
    if (i == 0 || i == reference.size())
        return false;
    bool ok = false;
    const int r = reference.mid(i).toInt(&ok);
    // toInt accepts a sign, so the first character after the letters must be a digit; otherwise
    // "A+3" would pass.
    if (!ok || r < 1 || r > kMaxRow || !reference.at(i).isDigit())
        return false;
    row = r;
    column = c;
    return true;
}

// --- packages -------------------------------------------------------------------------

Parts readPackage(const QString& path)
{
    QFile file(path);
    // A folder is refused here as well, with the same message as a missing file.
    if (!QFileInfo(path).isFile())
        raiseRunTimeError(QStringLiteral("File not found: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        raiseRunTimeError(QStringLiteral("Permission denied: %1").arg(path));
    const QByteArray bytes = file.readAll();
    zip_error_t error;
    // The source reads straight from bytes without copying them, so bytes must live until the
    // archive is discarded.
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0,
                                                    &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    // On success the archive owns the source. When opening fails, ownership stays here and the
    // source has to be freed.
    if (!archive) {
        if (source)
            zip_source_free(source);
        notAWorkbook(path);
    }
    Parts parts;
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size is checked before memory is set aside for the entry, and an entry whose size is
        // unknown is refused.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
            || st.size > static_cast<zip_uint64_t>(kMaxPartSize)) {
            ok = false;
            break;
        }
        const QString name = QString::fromUtf8(st.name);
        // Folder entries carry no data and are not parts, so they are left out and a later save
        // does not write them.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        // A short read, as from damaged data, fails the whole package, so callers do not get a
        // part that is cut off.
        ok = entry && zip_fread(entry, data.data(), st.size) == static_cast<zip_int64_t>(st.size);
        if (entry)
            zip_fclose(entry);
        parts.emplace_back(name, data);
    }
    // The archive is released before the error is raised, since notAWorkbook does not return.
    zip_discard(archive);
    if (!ok)
        notAWorkbook(path);
    return parts;
}

void writePackage(const QString& path, const Parts& parts)
{
    const QString failed = QStringLiteral("Permission denied: %1").arg(path);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        zip_error_fini(&error);
        raiseRunTimeError(failed);
    }
    // The archive is built in memory; the buffer outlives the archive's close.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    bool ok = archive != nullptr;
    for (const auto& [name, data] : parts) {
        if (!ok)
            break;
        // The source refers to the part's bytes without copying them, and they are read when
        // zip_close runs. The parts must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        // Once added, the source belongs to the archive; if adding fails, it has to be freed here.
        // The overwrite flag makes a later part replace an earlier one of the same name.
        ok = s && zip_file_add(archive, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0;
        if (s && !ok)
            zip_source_free(s);
    }
    if (archive) {
        // zip_close does the compression and writes the result into the buffer, so its outcome
        // counts as much as that of the additions. After a failure the archive is discarded and
        // nothing is written.
        if (ok)
            ok = zip_close(archive) == 0;
        else
            zip_discard(archive);
    }
    QByteArray bytes;
    if (ok && zip_source_open(buffer) == 0) {
        // Seeking to the end and asking for the position gives the size of the finished zip, which
        // is then read back from the start in one piece.
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        bytes.resize(static_cast<qsizetype>(std::max<zip_int64_t>(size, 0)));
        ok = size >= 0 && zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) == size;
        zip_source_close(buffer);
    } else {
        ok = false;
    }
    zip_source_free(buffer);
    if (!ok)
        raiseRunTimeError(failed);

    // Reached once the complete zip is in memory, so a failure in the steps above leaves the file
    // at the path as it was.
    files::writeWhole(path, bytes);
}

} // namespace xl
