#pragma once
// What the store tests share: a project database made from the template on a
// real file, a connection of its own (no window, no application state), rows
// put straight into it and read back.

#include "core/runtime_error.h"
#include "platform/database.h"
#include "support/env.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace storetest {

using Fields = QMap<QString, QString>;

class ProjectFile {
public:
    ProjectFile() : conn(std::make_shared<db::Connection>()) { conn->open(env.createProject("store.kpf")); }

    test::Env env;
    db::ConnectionPtr conn;

    // One row of the table: the fields as given, the others left to their defaults.
    void insert(const QString& table, const Fields& fields) const
    {
        test::insertRow(*conn, table, fields.keys(), fields.values());
    }

    // One column of a query's rows, in order.
    QStringList column(const QString& sql, const db::Params& params = {}) const
    {
        db::RecordSet rs;
        rs.open(conn, sql, params);
        QStringList out;
        if (rs.recordCount() > 0)
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                out << rs.field(rs.fieldNames().first());
        return out;
    }
};

// The rows of a record set, first field of each.
inline QStringList firstFields(db::RecordSet& rs)
{
    QStringList out;
    if (rs.recordCount() > 0)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.field(rs.fieldNames().first());
    return out;
}

// The description of the error a step raises, or "<no error>".
template <class Step>
QString errorOf(Step step)
{
    try {
        step();
    } catch (const RunTimeError& e) {
        return e.description();
    }
    return QStringLiteral("<no error>");
}

} // namespace storetest
