#pragma once
// The SECTION_LINING table: the lining window's row of a section, the
// velocity that feeds the next section's travel time, and the look-ups that
// keep renumbering from merging lining designs.

#include "platform/database.h"

namespace store {

class LiningStore {
public:
    explicit LiningStore(db::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // The lining row of a ditch's section, every field, updatable (the lining
    // window binds its boxes to it and adds the row when there is none).
    void openLiningRow(db::RecordSet& into, const QString& ditch, const QString& section) const;

    // The VELOCITY text of the section's lining row; empty when it has none.
    QString velocity(const QString& ditch, const QString& section) const;

    // Whether the ditch's section has a lining row.
    bool hasSection(const QString& ditch, const QString& section) const;
    // Whether any lining row is stored under the ditch number.
    bool hasDitch(const QString& ditch) const;

private:
    db::ConnectionPtr conn_;
};

} // namespace store
