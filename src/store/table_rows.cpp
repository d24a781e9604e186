/*
 * Holds the helpers behind the stores: the check for a connection, copying a record set into rows,
 * counting, and changing a key in several tables. For the key change, table and column names
 * become part of the SQL text, while the key values are bound.
 */
#include "store/table_rows.h"

#include "core/runtime_error.h"

namespace store {

db::Connection& connection(const db::ConnectionPtr& conn)
{
    if (!conn)
        raiseRunTimeError(QStringLiteral("The database connection is not open."));
    return *conn;
}

std::vector<Row> rowsOf(db::RecordSet& rs)
{
    std::vector<Row> rows;
    // Returns before the moveFirst calls, which would have no row to go to.
    if (rs.recordCount() == 0)
        return rows;
    rows.reserve(static_cast<size_t>(rs.recordCount()));
    const QStringList names = rs.fieldNames();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Row row;
        for (const QString& name : names)
            row.insert(name, rs.field(name));
        rows.push_back(std::move(row));
    }
    rs.moveFirst();
    return rows;
}

int countOf(const db::ConnectionPtr& conn, const QString& sql, const db::Params& params)
{
    db::RecordSet rs;
    rs.open(conn, sql, params);
    rs.moveFirst();
    return rs.field(rs.fieldNames().constFirst()).toInt();
}

void renumberKey(const db::ConnectionPtr& conn, const QStringList& tables, const KeyChange& change,
                 const QString& ditch)
{
    QString where = QStringLiteral("%1 = ?").arg(change.column);
    // In the order of the marks: new value for SET, old value for WHERE, then the ditch if given.
    db::Params params{change.to, change.from};
    if (!ditch.isEmpty()) {
        where += QStringLiteral(" AND DITCH_NUMBER = ?");
        params << ditch;
    }
    db::Connection& c = connection(conn);
    c.inTransaction([&] {
        for (const QString& table : tables)
            c.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, change.column, where), params);
    });
}

} // namespace store
