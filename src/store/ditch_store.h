#pragma once
// The DITCH table: the register's grid and record set, the look-up of a
// number, deleting a ditch and renumbering it across its tables.

#include "platform/database.h"
#include "store/table_rows.h"

namespace store {

class DitchStore {
public:
    explicit DitchStore(db::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // The register's grid: every ditch in DITCH_NUMBER order with the columns
    // "DITCH NO", FROM_STATION, TO_STATION, FROM_OFFSET and TO_OFFSET.
    static Query registerGridSource();

    // The DITCH rows in DITCH_NUMBER order, updatable (the register binds its
    // details to it): all of them, or those of one number.
    void openDitches(db::RecordSet& into, const QString& number = {}) const;

    // Whether a DITCH row holds the number.
    bool numberInUse(const QString& number) const;

    // Deletes the ditch's own row; its sections and designs stay.
    void deleteDitch(const QString& number) const;

    // The ditch number `from` becomes `to` in DITCH, DITCH_SECTION and
    // SECTION_LINING, all three or none; SECTION_PLOT keeps the old number.
    void renumber(const QString& from, const QString& to) const;

private:
    db::ConnectionPtr conn_;
};

} // namespace store
