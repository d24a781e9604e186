/*
 * Looks up SECTION_LINING rows by ditch, or by ditch and section, on the connection the store was
 * given. One method opens the row for editing; the others only answer a question about it.
 */
#include "store/lining_store.h"

namespace store {

namespace {
const QString kTable = QStringLiteral("SECTION_LINING");
// The marks are bound by position: ditch first, then section.
const QString kOfSection = QStringLiteral("DITCH_NUMBER = ? AND SECTION_NUMBER = ?");
} // namespace

void LiningStore::openLiningRow(db::RecordSet& into, const QString& ditch, const QString& section) const
{
    into.openTable(conn_, kTable, kOfSection, {ditch, section});
}

QString LiningStore::velocity(const QString& ditch, const QString& section) const
{
    db::RecordSet rs;
    rs.open(conn_, QStringLiteral("SELECT VELOCITY FROM SECTION_LINING WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?"),
            {ditch, section});
    // No row gives the empty text, the same answer as a row whose VELOCITY is NULL, so the caller
    // cannot tell the two apart.
    if (rs.recordCount() == 0)
        return QString();
    rs.moveFirst();
    return rs.field(QStringLiteral("VELOCITY"));
}

bool LiningStore::hasSection(const QString& ditch, const QString& section) const
{
    return db::exists(conn_,
                      QStringLiteral("SELECT SECTION_NUMBER FROM SECTION_LINING WHERE DITCH_NUMBER = ? AND "
                                     "SECTION_NUMBER = ?"),
                      {ditch, section});
}

bool LiningStore::hasDitch(const QString& ditch) const
{
    return db::exists(conn_, QStringLiteral("SELECT DITCH_NUMBER FROM SECTION_LINING WHERE DITCH_NUMBER = ?"),
                      {ditch});
}

} // namespace store
