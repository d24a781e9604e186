#pragma once
// Our spreadsheet automation: an Office Open XML workbook (.xlsx) opened from
// a file, its first worksheet written and read cell by cell, saved to a file,
// and shown in the desktop's spreadsheet application.
//
// Cells are addressed by row and column, both counted from 1 (column 1 is A,
// 27 is AA). A written cell keeps its style; a cell that did not exist takes
// the style that the template gives its row or column, so a template formats
// the rows the report adds. Failures raise the system's run-time error.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace xl {

namespace detail {
struct WorkbookData;
}

// One cell's value as the sheet holds it. A formula cell reads as the value it
// last computed.
struct CellValue {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;

    bool isEmpty() const { return kind == Kind::Empty; }
};

class Sheet {
public:
    // An empty text leaves the cell empty (its style stays), as a spreadsheet
    // does when a cell is given the empty text.
    void setText(int row, int column, const QString& text);
    // Raises on inf or NaN: a sheet holds finite numbers only.
    void setNumber(int row, int column, double value);
    // The date as the sheet's day number; a cell without a date format gets
    // one, so that it shows a date.
    void setDate(int row, int column, const QDate& date);
    CellValue value(int row, int column) const;

    // The cell's style, as the styles of the workbook number it (0 when it has
    // none), and the number format code of that style ("General" when none).
    int styleIndex(int row, int column) const;
    QString numberFormat(int row, int column) const;

private:
    friend class Workbook;
    explicit Sheet(detail::WorkbookData* data) : d(data) {}
    detail::WorkbookData* d;
};

class Workbook {
public:
    // Raises when the file cannot be read or is no workbook with a worksheet.
    static std::unique_ptr<Workbook> open(const QString& path);
    ~Workbook();

    Sheet& firstSheet();
    // Writes the workbook to the path as a whole (files::writeWhole): a failed
    // save, or a kill during it, leaves the file that was there before.
    void save(const QString& path);

private:
    Workbook();
    std::unique_ptr<detail::WorkbookData> d;
    Sheet sheet_;
};

// Opens the file in the desktop's spreadsheet application through the dialog
// seam; false when no application could be started.
bool show(const QString& path);

// "A" for 1, "AH" for 34; and back from a cell reference ("AE3" -> 3, 31).
QString columnName(int column);
// False when the text is no cell reference.
bool parseCellReference(const QString& reference, int& row, int& column);

// The parts of a package, by their names in the zip, in their order there.
using Parts = std::vector<std::pair<QString, QByteArray>>;
// Reads every part of a zip file; raises when it is none.
Parts readPackage(const QString& path);
// Writes the parts as a new zip file in place of the path, as a whole.
void writePackage(const QString& path, const Parts& parts);

} // namespace xl
