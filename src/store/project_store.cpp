/*
 * Opens the PROJECT rows and looks up table names in SQLite's own catalogue.
 */
#include "store/project_store.h"

namespace store {

void ProjectStore::openProjectRecords(db::RecordSet& into) const
{
    into.openTable(conn_, QStringLiteral("PROJECT"), {}, {}, QStringLiteral("PROJECT_ID"));
}

bool ProjectStore::hasTable(const QString& name) const
{
    // A view of that name does not count, only a table.
    return db::exists(conn_,
                      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                      {name});
}

} // namespace store
