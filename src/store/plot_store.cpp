/*
 * Reads SECTION_PLOT either as one section's row or as all rows of a ditch, the list being a copy
 * of what the record set holds.
 */
#include "store/plot_store.h"

namespace store {

namespace {
const QString kTable = QStringLiteral("SECTION_PLOT");
} // namespace

void PlotStore::openPlotRow(db::RecordSet& into, const QString& ditch, const QString& section) const
{
    into.openTable(conn_, kTable, QStringLiteral("DITCH_NUMBER = ? AND SECTION_NUMBER = ?"), {ditch, section});
}

void PlotStore::openBySectionNumber(db::RecordSet& into, const QString& ditch) const
{
    // Text order puts section "10" before "2".
    into.openTable(conn_, kTable, QStringLiteral("DITCH_NUMBER = ?"), {ditch}, QStringLiteral("SECTION_NUMBER"));
}

std::vector<Row> PlotStore::rowsBySectionNumber(const QString& ditch) const
{
    db::RecordSet rs;
    openBySectionNumber(rs, ditch);
    return rowsOf(rs);
}

} // namespace store
