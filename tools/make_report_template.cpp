// Build-time tool: writes the ditch report template, an Office Open XML
// workbook, from its text description.
//   make_report_template <description.json> <output.xlr>
// The description names the fonts and cell styles, the columns with their
// widths, styles and headings, the heading groups, the labels of the header
// and the page set-up. A text with "{unit}" in it becomes a formula that
// shows the unit of the unit system written into the units cell.

#include "platform/workbook.h"
#include "core/runtime_error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <cstdio>
#include <map>

namespace {

// Builds each XML part of a one-sheet workbook as a pugixml document in memory, then has the
// package written in one call and opened again as a check. Styles comes first: it turns the named
// styles of the description into numbered cell formats. SheetBuilder then looks those numbers up
// by name while it collects cells in a sorted map, and writes them out once all are known. The
// parts refer to each other by path, relationship id and list position, so those must stay in step
// across the functions. A bad description is thrown as a Failure and ends in main(), before any
// output is written.
const char* const kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const kDocRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Thrown by fail() alone and caught in main(), which puts the name of the description in front of
// the message. It is kept apart from RunTimeError because that handler also deletes the output,
// and a Failure is raised before there is one.
struct Failure {
    QString what;
};

// Being noreturn, it lets callers such as Styles::index() go on after a failed lookup without a
// return value of their own.
[[noreturn]] void fail(const QString& what)
{
    throw Failure{what};
}

// The document already holds the declaration that root() put there, so pugixml adds no second one.
// The raw format writes no indentation or line breaks between elements.
QByteArray xmlBytes(const pugi::xml_document& doc)
{
    struct Writer final : pugi::xml_writer {
        QByteArray bytes;
        // pugixml hands the text over in chunks, so each call has to append to what came before.
        void write(const void* data, size_t size) override
        {
            bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
        }
    } writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

// Starts a part: the declaration must be the first node, then the root element in its default
// namespace. The returned node is only a handle into doc and is good for as long as doc lives.
pugi::xml_node root(pugi::xml_document& doc, const char* name, const char* ns)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    pugi::xml_node r = doc.append_child(name);
    r.append_attribute("xmlns") = ns;
    return r;
}

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// "C2:J2" -> the first and last cell; a single cell is both.
struct Range {
    int row1, col1, row2, col2;
};

// Starts with both corners on the first cell and moves the second only if there is a colon: "B3"
// gives row 3, column 2 twice, while "C2:J2" gives row 2, columns 3 to 10. More than one colon
// fails. The corners are not sorted, so the top left cell has to be written first for the loops in
// put().
Range parseRange(const QString& text)
{
    const QStringList ends = text.split(QLatin1Char(':'));
    Range r{};
    if (ends.isEmpty() || ends.size() > 2 || !xl::parseCellReference(ends.first(), r.row1, r.col1))
        fail(QStringLiteral("bad range %1").arg(text));
    r.row2 = r.row1;
    r.col2 = r.col1;
    if (ends.size() == 2 && !xl::parseCellReference(ends.last(), r.row2, r.col2))
        fail(QStringLiteral("bad range %1").arg(text));
    return r;
}

// Borrows the cell parser by adding a row number: "C" is read as "C1" and gives 3. The row is
// thrown away.
int columnNumber(const QString& letters)
{
    int row = 0, col = 0;
    if (!xl::parseCellReference(letters + QStringLiteral("1"), row, col))
        fail(QStringLiteral("bad column %1").arg(letters));
    return col;
}

// --- styles ---------------------------------------------------------------------------

class Styles {
public:
    explicit Styles(const QJsonObject& description);
    // An unknown name stops the tool, so a misspelt style in the description cannot quietly turn
    // into the default format.
    int index(const QString& name) const
    {
        const auto it = styleIndex_.find(name);
        if (it == styleIndex_.end())
            fail(QStringLiteral("no style %1").arg(name));
        return it->second;
    }
    QByteArray xml() const { return xmlBytes(doc_); }

private:
    // These four share one pattern: return the number already given to this key, or append an
    // element and remember its number. The number is the element's position in its list (for
    // number formats, its id), so nothing else may append to those lists without keeping the
    // matching map in step.
    int font(const QString& name);
    int fill(const QString& rgb);
    int border(const QString& kind);
    int numberFormat(const QString& code);

    QJsonObject fonts_;
    pugi::xml_document doc_;
    // Handles into doc_, not copies: appending through them changes the document that xml()
    // writes.
    pugi::xml_node numFmts_, fontsNode_, fills_, borders_, cellXfs_;
    std::map<QString, int> fontIndex_, fillIndex_, borderIndex_, formatIndex_, styleIndex_;
};

// The child elements are created up front in the order the style sheet schema demands. The lists
// can then be filled in any order, as each style asks for its font, fill and border.
Styles::Styles(const QJsonObject& description) : fonts_(description.value("fonts").toObject())
{
    pugi::xml_node sheet = root(doc_, "styleSheet", kMainNs);
    numFmts_ = sheet.append_child("numFmts");
    fontsNode_ = sheet.append_child("fonts");
    fills_ = sheet.append_child("fills");
    borders_ = sheet.append_child("borders");
    pugi::xml_node styleXfs = sheet.append_child("cellStyleXfs");
    cellXfs_ = sheet.append_child("cellXfs");
    pugi::xml_node cellStyles = sheet.append_child("cellStyles");

    // Index 0 of each list is the default; fills 0 and 1 are the two fills
    // every workbook reserves.
    font(QStringLiteral("normal"));
    fills_.append_child("fill").append_child("patternFill").append_attribute("patternType") = "none";
    fills_.append_child("fill").append_child("patternFill").append_attribute("patternType") = "gray125";
    // A style without a fill asks for the empty colour and gets fill 0. Only this one of the two
    // reserved fills is in the map, which is why fill() adds one to the map's size.
    fillIndex_[QString()] = 0;
    border(QStringLiteral("none"));
    pugi::xml_node normal = styleXfs.append_child("xf");
    for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"})
        normal.append_attribute(a) = 0;
    pugi::xml_node normalStyle = cellStyles.append_child("cellStyle");
    normalStyle.append_attribute("name") = "Normal";
    normalStyle.append_attribute("xfId") = 0;
    normalStyle.append_attribute("builtinId") = 0;
    pugi::xml_node defaultXf = cellXfs_.append_child("xf");
    for (const char* a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"})
        defaultXf.append_attribute(a) = 0;

    const QJsonObject styles = description.value("styles").toObject();
    // A style's number depends on its place in this loop, so the rest of the tool must ask index()
    // for it by name and never store a number in the description.
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        const QJsonObject s = it.value().toObject();
        pugi::xml_node xf = cellXfs_.append_child("xf");
        const int fmt = numberFormat(s.value("format").toString());
        xf.append_attribute("numFmtId") = fmt;
        xf.append_attribute("fontId") = font(s.value("font").toString(QStringLiteral("normal")));
        xf.append_attribute("fillId") = fill(s.value("fill").toString());
        xf.append_attribute("borderId") = border(s.value("border").toString(QStringLiteral("none")));
        xf.append_attribute("xfId") = 0;
        // Format 0 is the general one and needs no flag; the other three properties are flagged
        // even when they are the defaults.
        if (fmt)
            xf.append_attribute("applyNumberFormat") = 1;
        xf.append_attribute("applyFont") = 1;
        xf.append_attribute("applyFill") = 1;
        xf.append_attribute("applyBorder") = 1;
        const QString align = s.value("align").toString();
        const bool wrap = s.value("wrap").toBool();
        if (!align.isEmpty() || wrap) {
            xf.append_attribute("applyAlignment") = 1;
            pugi::xml_node a = xf.append_child("alignment");
            if (!align.isEmpty())
                a.append_attribute("horizontal") = utf8(align).constData();
            // Wrapped text is centred vertically, all other text sits at the bottom. This is
            // written only when an alignment element is needed at all, so a style with neither
            // "align" nor "wrap" has none.
            a.append_attribute("vertical") = wrap ? "center" : "bottom";
            if (wrap)
                a.append_attribute("wrapText") = 1;
        }
        // The right side is evaluated before the new key goes into the map, so the first style
        // gets 0 + 1 = 1 and the second 2. Number 0 stays with the default xf added above.
        styleIndex_[it.key()] = static_cast<int>(styleIndex_.size()) + 1;
    }
    // The counts can be taken only now, when no style can add to the lists any more.
    for (pugi::xml_node list : {numFmts_, fontsNode_, fills_, borders_, styleXfs, cellXfs_, cellStyles}) {
        const auto n = std::distance(list.children().begin(), list.children().end());
        list.prepend_attribute("count") = static_cast<int>(n);
    }
    // Without formats of its own the workbook leaves the list out. The test looks at child
    // elements, so the count attribute just added does not matter.
    if (!numFmts_.first_child())
        sheet.remove_child(numFmts_);
}

// Keyed by the font's name in the description, not by its typeface. "normal" is asked for first by
// the constructor and so takes number 0; a description without it fails at once. A missing size
// becomes 10.
int Styles::font(const QString& name)
{
    if (const auto it = fontIndex_.find(name); it != fontIndex_.end())
        return it->second;
    if (!fonts_.contains(name))
        fail(QStringLiteral("no font %1").arg(name));
    const QJsonObject f = fonts_.value(name).toObject();
    pugi::xml_node node = fontsNode_.append_child("font");
    if (f.value("bold").toBool())
        node.append_child("b");
    node.append_child("sz").append_attribute("val") = f.value("size").toDouble(10);
    node.append_child("name").append_attribute("val") = utf8(f.value("name").toString()).constData();
    node.append_child("family").append_attribute("val") = 2;
    // Taken before the insertion, so the map's size is the position of the element just appended.
    const int i = static_cast<int>(fontIndex_.size());
    fontIndex_[name] = i;
    return i;
}

int Styles::fill(const QString& rgb)
{
    if (const auto it = fillIndex_.find(rgb); it != fillIndex_.end())
        return it->second;
    pugi::xml_node pattern = fills_.append_child("fill").append_child("patternFill");
    pattern.append_attribute("patternType") = "solid";
    // The colour is written as alpha, red, green, blue, and FF makes it opaque: "C0C0C0" becomes
    // "FFC0C0C0".
    pattern.append_child("fgColor").append_attribute("rgb") = utf8(QStringLiteral("FF") + rgb).constData();
    pattern.append_child("bgColor").append_attribute("indexed") = 64;
    // The map starts with one entry, the empty colour, so the first real colour gets 1 + 1 = 2 and
    // the next 3.
    const int i = static_cast<int>(fillIndex_.size()) + 1; // after the two reserved fills
    fillIndex_[rgb] = i;
    return i;
}

// "none", "all" (a box), "bottom" (an underline), "sides" (the rules between
// columns).
int Styles::border(const QString& kind)
{
    if (const auto it = borderIndex_.find(kind); it != borderIndex_.end())
        return it->second;
    static const std::map<QString, std::vector<const char*>> kThin{
        {QStringLiteral("none"), {}},
        {QStringLiteral("all"), {"left", "right", "top", "bottom"}},
        {QStringLiteral("bottom"), {"bottom"}},
        {QStringLiteral("sides"), {"left", "right"}}};
    const auto thin = kThin.find(kind);
    if (thin == kThin.end())
        fail(QStringLiteral("no border %1").arg(kind));
    pugi::xml_node node = borders_.append_child("border");
    // All five edges are written, in the order the schema asks for; one without a style attribute
    // draws no line. The string_view makes the search compare text, where two const char* would
    // compare addresses.
    for (const char* side : {"left", "right", "top", "bottom", "diagonal"}) {
        pugi::xml_node edge = node.append_child(side);
        if (std::find(thin->second.begin(), thin->second.end(), std::string_view(side)) != thin->second.end())
            edge.append_attribute("style") = "thin";
    }
    const int i = static_cast<int>(borderIndex_.size());
    borderIndex_[kind] = i;
    return i;
}

// Unlike the other lists, formats are referred to by id and not by position: the first code gets
// 164, the second 165. An empty code means the general format, 0.
int Styles::numberFormat(const QString& code)
{
    if (code.isEmpty())
        return 0;
    if (const auto it = formatIndex_.find(code); it != formatIndex_.end())
        return it->second;
    const int id = 164 + static_cast<int>(formatIndex_.size()); // the first id of a workbook's own formats
    pugi::xml_node f = numFmts_.append_child("numFmt");
    f.append_attribute("numFmtId") = id;
    f.append_attribute("formatCode") = utf8(code).constData();
    formatIndex_[code] = id;
    return id;
}

// --- the sheet ------------------------------------------------------------------------

// A heading with units: the formula that builds it and its text for the
// English units, which it shows while the units cell is empty.
struct Heading {
    QString formula; // empty for a plain text
    QString english;
};

// Walks the placeholders from left to right, turning the text between them into quoted strings and
// each placeholder into an IF, all joined with "&". With the unit "length" given as ["ft", "m"],
// the text "Depth ({length})" becomes "Depth (" & IF(EXACT(cell,english),"ft","m") & ")", and its
// English text is "Depth (ft)". A text without placeholders comes back with an empty formula,
// which is how the writer tells the two apart.
Heading heading(const QString& text, const QJsonObject& units)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([a-z]+)\\}"));
    Heading h;
    QStringList pieces;
    int from = 0;
    // A quote inside a formula string is written twice. The copy is needed because replace()
    // changes the string it is called on.
    auto quoted = [](const QString& s) { return QLatin1Char('"') + QString(s).replace("\"", "\"\"") + '"'; };
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The pair holds the English name first and the metric one second. An unknown unit gives
        // an empty array and fails here too.
        const QJsonArray names = units.value(m.captured(1)).toArray();
        if (names.size() != 2)
            fail(QStringLiteral("no unit %1").arg(m.captured(1)));
        const QString literal = text.mid(from, m.capturedStart() - from);
        // Two placeholders side by side, or one at the very start, leave no text between them, and
        // an empty string would only lengthen the formula.
        if (!literal.isEmpty())
            pieces << quoted(literal);
        // The program's own rule: metric unless the text is exactly the English one.
        pieces << QStringLiteral("IF(EXACT(%1,%2),%3,%4)")
                      .arg(units.value("cell").toString(), quoted(units.value("englishText").toString()),
                           quoted(names[0].toString()), quoted(names[1].toString()));
        h.english += literal + names[0].toString();
        from = m.capturedEnd();
    }
    h.english += text.mid(from);
    if (pieces.isEmpty())
        return h;
    if (from < text.size())
        pieces << quoted(text.mid(from));
    h.formula = pieces.join(QLatin1Char('&'));
    return h;
}

// The constructor does all the work, in two phases: put() collects cells and merges from the
// description, then the cells are written to the document in order. A call to put() after that
// would no longer reach the XML.
class SheetBuilder {
public:
    SheetBuilder(const QJsonObject& description, const Styles& styles);
    QByteArray xml() const { return xmlBytes(doc_); }

private:
    pugi::xml_node cell(int row, int col);
    void put(const QString& range, const QString& text, int style);

    QJsonObject units_;
    pugi::xml_document doc_;
    // Cells by row, then column, written out in order at the end.
    std::map<int, std::map<int, std::pair<Heading, int>>> cells_;
    std::vector<QString> merges_;
};

// The worksheet schema fixes the order of the child elements, and spreadsheet programs may refuse
// a sheet that breaks it. The order of the append_child calls on ws is therefore part of the
// format.
SheetBuilder::SheetBuilder(const QJsonObject& d, const Styles& styles)
    : units_(d.value("units").toObject())
{
    pugi::xml_node ws = root(doc_, "worksheet", kMainNs);
    ws.append_attribute("xmlns:r") = kRelNs;
    const QJsonObject page = d.value("page").toObject();
    // Without this switch the fitToWidth and fitToHeight of the page set-up further down have no
    // effect.
    ws.append_child("sheetPr").append_child("pageSetUpPr").append_attribute("fitToPage") = 1;
    // Placed here for the schema's sake; its range is filled in after the cells have been written
    // and the last row and column are known.
    pugi::xml_node dimension = ws.append_child("dimension");

    // Frozen headings: the rows above and the columns left of the freeze cell
    // stay in view.
    int freezeRow = 0, freezeCol = 0;
    if (!xl::parseCellReference(d.value("freeze").toString(), freezeRow, freezeCol))
        fail(QStringLiteral("bad freeze cell"));
    pugi::xml_node view = ws.append_child("sheetViews").append_child("sheetView");
    view.append_attribute("tabSelected") = 1;
    view.append_attribute("workbookViewId") = 0;
    pugi::xml_node pane = view.append_child("pane");
    // The split counts the frozen columns and rows, so it is one less than the freeze cell: "C5"
    // freezes 2 columns and 4 rows.
    pane.append_attribute("xSplit") = freezeCol - 1;
    pane.append_attribute("ySplit") = freezeRow - 1;
    pane.append_attribute("topLeftCell") = utf8(d.value("freeze").toString()).constData();
    pane.append_attribute("activePane") = "bottomRight";
    pane.append_attribute("state") = "frozen";
    pugi::xml_node selection = view.append_child("selection");
    selection.append_attribute("pane") = "bottomRight";
    selection.append_attribute("activeCell") = utf8(d.value("freeze").toString()).constData();
    selection.append_attribute("sqref") = utf8(d.value("freeze").toString()).constData();

    ws.append_child("sheetFormatPr").append_attribute("defaultRowHeight") = 12.75;

    // Columns: width and the style of the cells the report adds.
    const int headingRow = d.value("headingRow").toInt();
    pugi::xml_node cols = ws.append_child("cols");
    for (const QJsonValue& v : d.value("columns").toArray()) {
        const QJsonObject c = v.toObject();
        const int n = columnNumber(c.value("col").toString());
        pugi::xml_node col = cols.append_child("col");
        col.append_attribute("min") = n;
        col.append_attribute("max") = n;
        col.append_attribute("width") = c.value("width").toDouble();
        // A column's style applies only to cells that have no element of their own in the sheet
        // data, such as those below the headings that are filled in later.
        col.append_attribute("style") = styles.index(c.value("style").toString());
        col.append_attribute("customWidth") = 1;
        // The column's heading goes through put() as a one-cell range, for instance "C" and
        // heading row 8 give "C8".
        put(xl::columnName(n) + QString::number(headingRow), c.value("heading").toString(),
            styles.index(QStringLiteral("heading")));
    }
    for (const QJsonValue& v : d.value("groups").toArray()) {
        const QJsonObject g = v.toObject();
        put(g.value("range").toString(), g.value("text").toString(), styles.index(QStringLiteral("group")));
    }
    // These come last on purpose of order: put() overwrites, so a cell named here replaces a
    // heading or group cell at the same place.
    for (const QJsonValue& v : d.value("cells").toArray()) {
        const QJsonObject c = v.toObject();
        put(c.value("range").toString(), c.value("text").toString(), styles.index(c.value("style").toString()));
    }

    // Above the headings the column rules do not run: the empty cells there
    // get the plain style in place of their column's.
    const QJsonArray plain = d.value("plainRows").toArray();
    // The two numbers are the first and last row, both included. If the array is missing, the
    // defaults give 1 to 0 and the loop does not run.
    for (int row = plain.at(0).toInt(1); row <= plain.at(1).toInt(0); ++row) {
        for (const QJsonValue& v : d.value("columns").toArray()) {
            const int col = columnNumber(v.toObject().value("col").toString());
            // Cells that already have a text or a style are left alone, so this has to follow all
            // the put() calls.
            if (!cells_[row].count(col))
                cells_[row][col] = {Heading{}, 0};
        }
    }

    pugi::xml_node data = ws.append_child("sheetData");
    int maxRow = 0, maxCol = 0;
    // Rows, and cells within a row, must appear in ascending order in the file; the nested maps
    // give that whatever order the description had.
    for (const auto& [r, row] : cells_) {
        pugi::xml_node rowNode = data.append_child("row");
        rowNode.append_attribute("r") = r;
        if (r == headingRow) {
            rowNode.append_attribute("ht") = d.value("headingRowHeight").toDouble();
            rowNode.append_attribute("customHeight") = 1;
        }
        for (const auto& [c, value] : row) {
            const auto& [h, style] = value;
            pugi::xml_node node = rowNode.append_child("c");
            node.append_attribute("r") = utf8(xl::columnName(c) + QString::number(r)).constData();
            node.append_attribute("s") = style;
            // Three kinds of cell: a formula with its English text stored as the last result, a
            // plain text, and an empty cell that carries only its style. Plain text is stored
            // inside the cell itself, so the package needs no shared strings part.
            if (!h.formula.isEmpty()) {
                node.append_attribute("t") = "str";
                node.append_child("f").text().set(utf8(h.formula).constData());
                node.append_child("v").text().set(utf8(h.english).constData());
            } else if (!h.english.isEmpty()) {
                node.append_attribute("t") = "inlineStr";
                node.append_child("is").append_child("t").text().set(utf8(h.english).constData());
            }
            maxRow = std::max(maxRow, r);
            maxCol = std::max(maxCol, c);
        }
    }
    // Runs from A1 to the largest row and column seen, which need not meet in a cell: 8 rows and
    // 10 columns give "A1:J8".
    dimension.append_attribute("ref") = utf8(QStringLiteral("A1:") + xl::columnName(maxCol) +
                                             QString::number(maxRow))
                                            .constData();

    pugi::xml_node merges = ws.append_child("mergeCells");
    merges.append_attribute("count") = static_cast<int>(merges_.size());
    for (const QString& m : merges_)
        merges.append_child("mergeCell").append_attribute("ref") = utf8(m).constData();

    pugi::xml_node options = ws.append_child("printOptions");
    options.append_attribute("horizontalCentered") = 1;
    pugi::xml_node margins = ws.append_child("pageMargins");
    const QJsonObject m = page.value("margins").toObject();
    for (const char* side : {"left", "right", "top", "bottom", "header", "footer"})
        margins.append_attribute(side) = m.value(QLatin1String(side)).toDouble();
    pugi::xml_node setup = ws.append_child("pageSetup");
    setup.append_attribute("paperSize") = page.value("paperSize").toInt(1);
    setup.append_attribute("fitToWidth") = page.value("fitToWidth").toInt(1);
    // Zero means as many pages as the rows need, so by default the sheet is fitted to one page in
    // width and runs on downwards.
    setup.append_attribute("fitToHeight") = page.value("fitToHeight").toInt(0);
    setup.append_attribute("orientation") = utf8(page.value("orientation").toString()).constData();
    ws.append_child("headerFooter").append_child("oddFooter").text().set(
        utf8(page.value("footer").toString()).constData());
}

// Every cell of the range carries the style, so that a merged range shows its
// border all round; the text stands in the first.
void SheetBuilder::put(const QString& rangeText, const QString& text, int style)
{
    const Range r = parseRange(rangeText);
    for (int row = r.row1; row <= r.row2; ++row) {
        for (int col = r.col1; col <= r.col2; ++col) {
            const bool first = row == r.row1 && col == r.col1;
            cells_[row][col] = {first ? heading(text, units_) : Heading{}, style};
        }
    }
    if (r.row1 != r.row2 || r.col1 != r.col2)
        merges_.push_back(rangeText);
}

// --- the package -----------------------------------------------------------------------

QByteArray contentTypes()
{
    pugi::xml_document doc;
    pugi::xml_node types = root(doc, "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
    auto byExtension = [&](const char* ext, const char* type) {
        pugi::xml_node n = types.append_child("Default");
        n.append_attribute("Extension") = ext;
        n.append_attribute("ContentType") = type;
    };
    auto byPart = [&](const char* part, const char* type) {
        pugi::xml_node n = types.append_child("Override");
        n.append_attribute("PartName") = part;
        n.append_attribute("ContentType") = type;
    };
    byExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    byExtension("xml", "application/xml");
    byPart("/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    byPart("/xl/worksheets/sheet1.xml",
           "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    byPart("/xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    return xmlBytes(doc);
}

// Numbers the entries in the order given, from rId1. Other parts refer to these ids, so the order
// of the list matters. Targets are relative to the folder of the part that owns the relationships:
// "xl/workbook.xml" from the package root, but "styles.xml" from inside xl.
QByteArray relationships(const std::vector<std::pair<const char*, const char*>>& typeAndTarget)
{
    pugi::xml_document doc;
    pugi::xml_node rels = root(doc, "Relationships", kPackageRelNs);
    int id = 0;
    for (const auto& [type, target] : typeAndTarget) {
        pugi::xml_node r = rels.append_child("Relationship");
        r.append_attribute("Id") = utf8(QStringLiteral("rId%1").arg(++id)).constData();
        r.append_attribute("Type") = utf8(QString::fromLatin1(kDocRel) + QLatin1String(type)).constData();
        r.append_attribute("Target") = target;
    }
    return xmlBytes(doc);
}

QByteArray workbookXml(const QJsonObject& d)
{
    pugi::xml_document doc;
    pugi::xml_node book = root(doc, "workbook", kMainNs);
    book.append_attribute("xmlns:r") = kRelNs;
    book.append_child("bookViews").append_child("workbookView");
    pugi::xml_node sheet = book.append_child("sheets").append_child("sheet");
    const QString name = d.value("sheet").toString();
    sheet.append_attribute("name") = utf8(name).constData();
    sheet.append_attribute("sheetId") = 1;
    // Refers to the first entry of the workbook's relationships, so main() has to list the
    // worksheet before the styles.
    sheet.append_attribute("r:id") = "rId1";
    // The heading rows print on every page.
    pugi::xml_node titles = book.append_child("definedNames").append_child("definedName");
    titles.append_attribute("name") = "_xlnm.Print_Titles";
    // Counts sheets from 0, unlike the sheetId above.
    titles.append_attribute("localSheetId") = 0;
    // The sheet name stands in single quotes, and a quote within it is doubled: a sheet "Year's"
    // with title rows "$1:$8" gives 'Year''s'!$1:$8.
    titles.text().set(utf8(QStringLiteral("'%1'!%2").arg(QString(name).replace("'", "''"),
                                                         d.value("page").toObject().value("titleRows").toString()))
                          .constData());
    // The unit headings follow the units cell: computed when the file opens.
    book.append_child("calcPr").append_attribute("fullCalcOnLoad") = 1;
    return xmlBytes(doc);
}

} // namespace

// Returns 2 for a wrong call, 1 for any failure that was reported, and 0 when the written file
// could be opened again.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_report_template <description.json> <output.xlr>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_report_template: cannot read %s\n", argv[1]);
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(in.readAll(), &error);
    if (!json.isObject()) {
        std::fprintf(stderr, "make_report_template: %s: %s at %d\n", argv[1], qPrintable(error.errorString()),
                     error.offset);
        return 1;
    }
    const QJsonObject d = json.object();
    const QString output = QString::fromLocal8Bit(argv[2]);
    try {
        // Both are built before the package is written, since every call that can raise a Failure
        // is made in these two constructors. An existing output is thus left as it was when the
        // description is bad.
        const Styles styles(d);
        const SheetBuilder sheet(d, styles);
        const xl::Parts parts{
            {QStringLiteral("[Content_Types].xml"), contentTypes()},
            {QStringLiteral("_rels/.rels"), relationships({{"officeDocument", "xl/workbook.xml"}})},
            {QStringLiteral("xl/workbook.xml"), workbookXml(d)},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             relationships({{"worksheet", "worksheets/sheet1.xml"}, {"styles", "styles.xml"}})},
            {QStringLiteral("xl/styles.xml"), styles.xml()},
            {QStringLiteral("xl/worksheets/sheet1.xml"), sheet.xml()},
        };
        xl::writePackage(output, parts);
        // What the report will do with it: open it and find its first sheet.
        xl::Workbook::open(output)->firstSheet();
    } catch (const Failure& f) {
        std::fprintf(stderr, "make_report_template: %s: %s\n", argv[1], qPrintable(f.what));
        return 1;
    } catch (const RunTimeError& e) {
        std::fprintf(stderr, "make_report_template: %s\n", e.what());
        // A file that could not be written or read back must not stay behind, where a later build
        // step could take it for a finished template.
        QFile::remove(output);
        return 1;
    }
    return 0;
}
