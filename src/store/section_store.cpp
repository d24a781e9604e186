/*
 * Reads and changes the DITCH_SECTION rows of one ditch at a time. Two orders are kept apart: the
 * chain order by station, which the section window and its grid share, and the plain
 * SECTION_NUMBER order for the report. Ditch and section numbers are bound as parameters, and
 * renumbering carries on into SECTION_LINING.
 */
#include "store/section_store.h"

namespace store {

namespace {

const QString kTable = QStringLiteral("DITCH_SECTION");
const QString kOfDitch = QStringLiteral("DITCH_NUMBER = ?");

// The section number settles equal stations, so that the grid and the record
// set list the rows alike.
QString chainOrder(const QString& direction)
{
    // Only the exact text "UP" ascends; an empty direction or "up" gives descending.
    const QString way = direction == QLatin1String("UP") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Compared as text, "1050" would come before "950"; the cast compares the values. The
    // direction applies to the station alone: sections 1 and 2 at the same station stay in that
    // order under DESC too.
    return QStringLiteral("CAST(FROM_SECTION AS REAL) %1, SECTION_NUMBER").arg(way);
}

} // namespace

void SectionStore::openChain(db::RecordSet& into, const QString& ditch, const QString& direction) const
{
    into.openTable(conn_, kTable, kOfDitch, {ditch}, chainOrder(direction));
}

db::RecordSet SectionStore::gridRows(const db::RecordSet& chain)
{
    // Each pair is the source column and the heading the grid shows for it.
    return chain.projection({{QStringLiteral("SECTION_NUMBER"), QStringLiteral("ID")},
                             {QStringLiteral("FROM_SECTION"), QStringLiteral("FROM")},
                             {QStringLiteral("TO_SECTION"), QStringLiteral("TO")},
                             {QStringLiteral("SSOPTIONVAL"), QStringLiteral("SHAPE")}});
}

std::optional<Row> SectionStore::previousSection(const QString& ditch, const QString& number) const
{
    db::RecordSet rs;
    rs.open(conn_,
            QStringLiteral("SELECT SECTION_NUMBER, TO_SECTIONL, TO_SECTIONR, EL_OUT_RTTR, BW_RTTR, SSL_RTTR, "
                           "SSR_RTTR, HEIGHT_RTTR, FREEBOARD_RTTR, SSOPTIONVAL, TC, ACCQ2, ACCQ10, ACCQ50, "
                           "ACCQ100, ACC_AREA, ACC_CA, I2, I10, I50, I100 FROM DITCH_SECTION "
                           "WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?"),
            {ditch, number});
    // The rows are copied out as text, so the result outlives the local record set.
    std::vector<Row> rows = rowsOf(rs);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

bool SectionStore::numberInUse(const QString& ditch, const QString& number) const
{
    // The section number is bound first here, following the marks in this statement.
    return db::exists(conn_,
                      QStringLiteral("SELECT SECTION_NUMBER FROM DITCH_SECTION WHERE SECTION_NUMBER = ? "
                                     "AND DITCH_NUMBER = ?"),
                      {number, ditch});
}

int SectionStore::count(const QString& ditch) const
{
    return countOf(conn_, QStringLiteral("SELECT COUNT(*) FROM DITCH_SECTION WHERE DITCH_NUMBER = ?"), {ditch});
}

bool SectionStore::hasDitch(const QString& ditch) const
{
    return db::exists(conn_, QStringLiteral("SELECT DITCH_NUMBER FROM DITCH_SECTION WHERE DITCH_NUMBER = ?"),
                      {ditch});
}

void SectionStore::deleteSection(const QString& ditch, const QString& number) const
{
    connection(conn_).execute(QStringLiteral("DELETE FROM DITCH_SECTION WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?"),
                              {ditch, number});
}

void SectionStore::renumber(const QString& ditch, const QString& from, const QString& to) const
{
    // The ditch must not be empty: renumberKey takes an empty one as no limit and would change the
    // section number in every ditch.
    renumberKey(conn_, {kTable, QStringLiteral("SECTION_LINING")}, {QStringLiteral("SECTION_NUMBER"), from, to},
                ditch);
}

void SectionStore::openBySectionNumber(db::RecordSet& into, const QString& ditch) const
{
    into.openTable(conn_, kTable, kOfDitch, {ditch}, QStringLiteral("SECTION_NUMBER"));
}

std::vector<Row> SectionStore::rowsBySectionNumber(const QString& ditch) const
{
    db::RecordSet rs;
    openBySectionNumber(rs, ditch);
    return rowsOf(rs);
}

} // namespace store
