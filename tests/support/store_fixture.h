#pragma once
// What the store tests share: a project database made from the template on a
// real file, a connection of its own (no window, no application state), rows
// put straight into it and read back.

#include "platform/database.h"
#include "support/core/raised.h"
#include "support/env.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace test {

using Fields = QMap<QString, QString>;

class ProjectFile {
public:
    ProjectFile() : conn(std::make_shared<db::Connection>()) { conn->open(env.createProject("store.kpf")); }

    Env env;
    db::ConnectionPtr conn;

    // One row of the table: the fields as given, the others left to their defaults.
    void insert(const QString& table, const Fields& fields) const
    {
        insertRow(*conn, table, fields.keys(), fields.values());
    }

    // One column of a query's rows, in order.
    QStringList column(const QString& sql, const db::Params& params = {}) const
    {
        db::RecordSet rs;
        rs.open(conn, sql, params);
        return firstFields(rs);
    }
};

} // namespace test
