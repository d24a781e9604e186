#pragma once
// What the stores share: a grid's query, rows as field -> text, counts, and
// the one renumbering of a key across tables.

#include "platform/database.h"

#include <QHash>
#include <QString>
#include <vector>

namespace store {

// The connection a store works on; raises when there is none (no project
// is open).
db::Connection& connection(const db::ConnectionPtr& conn);

// A query as a grid's data control runs it on its own connection.
struct Query {
    QString sql;
    db::Params params;
};

// A row as field name -> stored text; a NULL field gives the empty text.
using Row = QHash<QString, QString>;

// The rows of a record set from its first to its last, each as a Row; the
// record set is left on its first row.
std::vector<Row> rowsOf(db::RecordSet& rs);

// The number that a "SELECT COUNT(*) ..." statement returns.
int countOf(const db::ConnectionPtr& conn, const QString& sql, const db::Params& params);

// Rewrites a key column of several tables together, in one transaction (all
// tables or none): every row whose `column` holds `from` (within the ditch
// when `ditch` is given) takes `to`.
struct KeyChange {
    QString column;
    QString from;
    QString to;
};
void renumberKey(const db::ConnectionPtr& conn, const QStringList& tables, const KeyChange& change,
                 const QString& ditch = {});

} // namespace store
