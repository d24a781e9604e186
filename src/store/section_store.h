#pragma once
// The DITCH_SECTION table: a ditch's sections in chain order for the section
// window and its grid, the previous section's row, the look-up and count of
// numbers, deleting and renumbering a section, and the ditch's rows in
// SECTION_NUMBER order for the register and the ditch report.

#include "platform/database.h"
#include "store/table_rows.h"

#include <optional>

namespace store {

class SectionStore {
public:
    explicit SectionStore(db::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // The ditch's sections in chain order, updatable (the section window binds
    // its boxes to it): by the FROM station's value (950 before 1050),
    // ascending when the ditch's direction is "UP", descending otherwise; the
    // section number settles equal stations.
    void openChain(db::RecordSet& into, const QString& ditch, const QString& direction) const;

    // The section grid's rows from the chain as read: "ID" (the section
    // number), "FROM", "TO" and "SHAPE", in the chain's order.
    static db::RecordSet gridRows(const db::RecordSet& chain);

    // What a section takes from the one before it: SECTION_NUMBER, TO_SECTIONL,
    // TO_SECTIONR, EL_OUT_RTTR, BW_RTTR, SSL_RTTR, SSR_RTTR, HEIGHT_RTTR,
    // FREEBOARD_RTTR, SSOPTIONVAL, TC, ACCQ2, ACCQ10, ACCQ50, ACCQ100,
    // ACC_AREA, ACC_CA, I2, I10, I50 and I100 of that section's row; none
    // when the ditch has no such section.
    std::optional<Row> previousSection(const QString& ditch, const QString& number) const;

    // Whether the ditch has a section of that number.
    bool numberInUse(const QString& ditch, const QString& number) const;
    // The number of the ditch's sections.
    int count(const QString& ditch) const;
    // Whether any section is stored under the ditch number.
    bool hasDitch(const QString& ditch) const;

    // Deletes the section's row; its lining and analysis rows stay.
    void deleteSection(const QString& ditch, const QString& number) const;

    // The section number `from` of the ditch becomes `to` in DITCH_SECTION
    // and SECTION_LINING, both or neither; SECTION_PLOT keeps the old number.
    void renumber(const QString& ditch, const QString& from, const QString& to) const;

    // The ditch's rows, every field, by SECTION_NUMBER as text (the register's
    // record set for the ditch report), updatable.
    void openBySectionNumber(db::RecordSet& into, const QString& ditch) const;
    std::vector<Row> rowsBySectionNumber(const QString& ditch) const;

private:
    db::ConnectionPtr conn_;
};

} // namespace store
