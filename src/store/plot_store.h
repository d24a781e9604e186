#pragma once
// The SECTION_PLOT table: the analysis window's row of a section, and a
// ditch's rows in SECTION_NUMBER order for the register and the ditch report.

#include "platform/database.h"
#include "store/table_rows.h"

namespace store {

class PlotStore {
public:
    explicit PlotStore(db::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // The analysis row of a ditch's section, every field, updatable (the
    // analysis window binds its boxes to it and adds the row when there is none).
    void openPlotRow(db::RecordSet& into, const QString& ditch, const QString& section) const;

    // The ditch's rows, every field, by SECTION_NUMBER as text, updatable.
    void openBySectionNumber(db::RecordSet& into, const QString& ditch) const;
    std::vector<Row> rowsBySectionNumber(const QString& ditch) const;

private:
    db::ConnectionPtr conn_;
};

} // namespace store
