#pragma once
// The list grids of the ditch register and the section window, and the data
// control that fills them.
//
// Rows are numbered as the windows count them: row 0 is the header with the
// column titles, the records are rows 1 and up. The grid selects whole rows;
// its current column stays 0, so the current cell's text is the key of the
// current row. Column widths are given in twips (1/1440 inch).
//
// Signals: `rowClicked` when the user clicks a record row, `rowMovedByKey` when
// the user moves the current row with the keyboard, `cellEntered` whenever the
// current cell changes (by the user or by code), `rowDoubleClicked`. Enter
// moves the focus on to the next field, as Tab does.

#include "platform/database.h"

#include <QTableWidget>

// The data control: its own connection to a database file, and a query as its
// record source.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent = nullptr, const QString& name = {});

    // The database file, taken as it is: never read out of a connection
    // string, where a ";" in a folder name would end the path.
    QString databasePath;
    QString recordSource;
    db::Params recordSourceParams;

    // Opens (again) the connection and the query; emits refreshed().
    void refresh();
    // Shows rows that the window has read already, in place of its own query;
    // emits refreshed().
    void showRows(db::RecordSet rows);
    db::RecordSet& recordset() { return rs_; }
    int recordCount() const { return rs_.isOpen() ? rs_.recordCount() : 0; }

signals:
    void refreshed();

private:
    db::ConnectionPtr conn_;
    db::RecordSet rs_;
};

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr, const QString& name = {});

    // Shows the data control's rows and columns (column titles from the
    // query's field names), now and after each refresh of the control.
    void setDataSource(DataControl* source);

    int rows() const { return rowCount() + 1; } // the header included
    int cols() const { return columnCount(); }
    int row() const;                            // current row; 0 when there is none
    void setRow(int row);                       // from code: cell entered, no click
    int col() const { return 0; }
    QString text() const { return textMatrix(row(), 0); } // the current cell
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    void setColWidth(int col, int twips);
    int colWidthTwips(int col) const;
    int topRow() const;
    void setTopRow(int row);
    bool rowIsVisible(int row) const;
    // The highlighted rows (whole rows).
    void selectRow(int row);

    // Makes the grid exactly as wide as its columns (and its scroll bar,
    // always shown), so that no empty band stands on its right.
    void fitWidthToColumns();

signals:
    void rowClicked();
    void rowMovedByKey();
    void cellEntered();
    void rowDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fill();
    DataControl* source_ = nullptr;
    bool filling_ = false;
};

// Twips to pixels of the screen, and back.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
