#pragma once
// The PROJECT table, and the tables a project database must hold.

#include "platform/database.h"

namespace store {

class ProjectStore {
public:
    explicit ProjectStore(db::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // Every PROJECT row in PROJECT_ID order, updatable (the project form binds
    // its boxes to it); the first row is the project.
    void openProjectRecords(db::RecordSet& into) const;

    // Whether the database holds the table (names compare without regard to
    // letter case, as in SQL).
    bool hasTable(const QString& name) const;

private:
    db::ConnectionPtr conn_;
};

} // namespace store
