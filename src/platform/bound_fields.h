#pragma once
// Boxes bound to the fields of a record set: the boxes show the current row
// (through a box's display format where it has one) whenever the row moves,
// and what a box holds reaches the row's field when the box is left and when
// the row is stored (store()). A box whose text was never changed from what
// it was shown is not written back, so a stored "1.5" shown as "1.50" stays
// "1.5" unless the box was edited. A window lists its bound boxes as one
// table of {box, field, display format}; two boxes may show one field.

#include "platform/database.h"

#include <QPointer>
#include <QString>
#include <initializer_list>
#include <vector>

class QWidget;

// One bound box: the box, its field, and its display format (empty: the
// stored text as it is).
struct BoundField {
    QWidget* box;
    QString field;
    QString displayFormat = {};
};

class BoundFields {
public:
    // Adds a box bound to a field; the display format may be empty.
    void add(QWidget* box, const QString& field, const QString& displayFormat = {});
    // Adds the boxes of a table, in its order.
    void add(std::initializer_list<BoundField> table);

    // Makes the record set the data source of every box; the boxes show its
    // current row at once (a set without a current row leaves them as they are).
    void bind(const db::RecordSetPtr& rs);
    const db::RecordSetPtr& recordset() const { return rs_; }

    // Writes every changed box into the current row (before updateBatch).
    void store();
    // Shows the current row again in every box.
    void refresh();

private:
    struct Binding {
        QPointer<QWidget> box;
        QString field;
        QString format;
        QString shown; // the text the box got from the row
    };
    void commit(Binding& b);

    db::RecordSetPtr rs_;
    std::vector<Binding> bindings_;
    bool writing_ = false;
};
