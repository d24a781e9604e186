/*
 * Shows the records of a query, or rows handed over by a window, in a table that takes its column
 * titles from the field names. The data control holds the record set and emits refreshed(); the
 * grid answers by copying each field into items of its own, so later changes to the record set
 * show only after another refreshed(). The public methods count records from 1 and convert to Qt's
 * rows, which count from 0. Signals tell the window whether the current row moved by click, by key
 * or by code.
 */
#include "platform/flex_grid.h"

#include "core/runtime_error.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

// Rounds to whole pixels at the primary screen's resolution, or at 96 dots per inch when there is
// no screen. At 96, 100 twips become 7 pixels, and pixelsToTwips(7) gives 105, so a width does not
// always survive the round trip.
int twipsToPixels(int twips)
{
    const qreal dpi = QApplication::primaryScreen() ? QApplication::primaryScreen()->logicalDotsPerInchX() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

int pixelsToTwips(int pixels)
{
    const qreal dpi = QApplication::primaryScreen() ? QApplication::primaryScreen()->logicalDotsPerInchX() : 96.0;
    return qRound(pixels * 1440.0 / dpi);
}

// --- DataControl -------------------------------------------------------------

DataControl::DataControl(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

void DataControl::refresh()
{
    if (databasePath.isEmpty())
        raiseRunTimeError(QStringLiteral("The data control has no data source."));
    // The new connection and rows stay local until both have opened: if an open throws, the
    // members keep the earlier ones and refreshed() is not emitted.
    auto conn = std::make_shared<db::Connection>();
    conn->open(databasePath);
    db::RecordSet rs;
    rs.open(conn, recordSource, recordSourceParams);
    conn_ = conn;
    rs_ = std::move(rs);
    emit refreshed();
}

void DataControl::showRows(db::RecordSet rows)
{
    conn_.reset();
    rs_ = std::move(rows);
    emit refreshed();
}

// --- FlexGrid ----------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent, const QString& name) : QTableWidget(parent)
{
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the grid for the next field
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // The column widths in twips were laid out for titles in an 8-point font:
    // in a larger one the titles would fill their columns edge to edge.
    QFont titles = horizontalHeader()->font();
    if (titles.pointSizeF() > 8.0) {
        titles.setPointSizeF(8.0);
        horizontalHeader()->setFont(titles);
    }
    setWordWrap(false);

    connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit rowClicked(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit rowDoubleClicked(); });
    // filling_ silences the changes of current cell that a refill causes itself, so a refill ends
    // without cellEntered.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!filling_)
            emit cellEntered();
    });
}

void FlexGrid::setDataSource(DataControl* source)
{
    // Dropping every connection to the old control also keeps a second call with the same control
    // from connecting fill() twice.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataControl::refreshed, this, &FlexGrid::fill);
        // fill() uses source_ without a check, so the pointer must not outlive the control.
        connect(source_, &QObject::destroyed, this, [this] { source_ = nullptr; });
        fill();
    }
}

void FlexGrid::fill()
{
    // A refill keeps the current row's position where the list still has it.
    const int previousRow = currentRow();
    filling_ = true;
    clearContents();
    db::RecordSet& rs = source_->recordset();
    if (!rs.isOpen()) {
        setRowCount(0);
        filling_ = false;
        return;
    }
    const QStringList names = rs.fieldNames();
    setColumnCount(static_cast<int>(names.size()));
    setHorizontalHeaderLabels(names);
    setRowCount(rs.recordCount());
    int r = 0;
    if (rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++r) {
            for (int c = 0; c < names.size(); ++c)
                setItem(r, c, new QTableWidgetItem(rs.field(names[c])));
        }
        rs.moveFirst();
        // The old position is held within the new list: row index 7 in a list of 5 becomes 4, and
        // -1 (no current row before) becomes 0. The record count check above keeps the upper bound
        // from falling to -1.
        setCurrentCell(qBound(0, previousRow, rowCount() - 1), 0);
    }
    filling_ = false;
}

int FlexGrid::row() const
{
    return currentRow() >= 0 ? currentRow() + 1 : 0;
}

// Rows outside 1 to rowCount() are ignored, so 0 does not clear the current row.
void FlexGrid::setRow(int row)
{
    if (row >= 1 && row <= rowCount())
        setCurrentCell(row - 1, 0);
}

QString FlexGrid::textMatrix(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem* header = horizontalHeaderItem(col);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem* it = item(row - 1, col))
        it->setText(text);
    else
        setItem(row - 1, col, new QTableWidgetItem(text));
}

void FlexGrid::setColWidth(int col, int twips)
{
    setColumnWidth(col, twipsToPixels(twips));
}

int FlexGrid::colWidthTwips(int col) const
{
    return pixelsToTwips(columnWidth(col));
}

// The row at the top edge of the viewport, even when partly scrolled off; 0 when no row is there.
int FlexGrid::topRow() const
{
    const int top = rowAt(0);
    return top >= 0 ? top + 1 : 0;
}

void FlexGrid::setTopRow(int row)
{
    if (row >= 1 && row <= rowCount())
        scrollToItem(item(row - 1, 0), QAbstractItemView::PositionAtTop);
}

// Both left corners of the row's first cell must lie in the viewport, so a row cut off at the
// bottom edge counts as not visible.
bool FlexGrid::rowIsVisible(int row) const
{
    if (row < 1 || row > rowCount())
        return false;
    const QRect r = visualRect(model()->index(row - 1, 0));
    return viewport()->rect().contains(r.topLeft()) && viewport()->rect().contains(r.bottomLeft());
}

void FlexGrid::selectRow(int row)
{
    // The qualified name is needed: this class's own selectRow() hides the base one and would call
    // itself.
    if (row >= 1 && row <= rowCount())
        QTableWidget::selectRow(row - 1);
}

// The width is fixed from the column widths of this moment, so call it after the last
// setColWidth(). With a frame of 1, a scroll bar of 16 and columns of 100 and 60 pixels, the grid
// becomes 178 wide.
void FlexGrid::fitWidthToColumns()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    setFixedWidth(width);
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on to the next field, as it does in the boxes.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        e->accept();
        return;
    }
    // Comparing the row before and after leaves out keys that move nothing, such as Up on the
    // first record. cellEntered has already been emitted, inside the base call, when rowMovedByKey
    // follows.
    const int before = row();
    QTableWidget::keyPressEvent(e);
    if (row() != before)
        emit rowMovedByKey();
}
