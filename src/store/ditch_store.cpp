/*
 * Runs the statements on DITCH, with ditch numbers bound as parameters and not written into the
 * SQL. Reads fill the caller's record set or answer yes or no; renumbering is handed to
 * renumberKey, which runs the transaction.
 */
#include "store/ditch_store.h"

namespace store {

Query DitchStore::registerGridSource()
{
    // Two blanks after the first comma, as the grid's source has always read.
    return {QStringLiteral("SELECT DITCH_NUMBER AS [DITCH NO],  FROM_STATION, TO_STATION, FROM_OFFSET, TO_OFFSET "
                           "FROM DITCH ORDER BY DITCH_NUMBER"),
            {}};
}

void DitchStore::openDitches(db::RecordSet& into, const QString& number) const
{
    // Empty means no filter, so the caller gets the whole table.
    if (number.isEmpty())
        into.openTable(conn_, QStringLiteral("DITCH"), {}, {}, QStringLiteral("DITCH_NUMBER"));
    else
        into.openTable(conn_, QStringLiteral("DITCH"), QStringLiteral("DITCH_NUMBER = ?"), {number},
                       QStringLiteral("DITCH_NUMBER"));
}

bool DitchStore::numberInUse(const QString& number) const
{
    return db::exists(conn_, QStringLiteral("SELECT DITCH_NUMBER FROM DITCH WHERE DITCH_NUMBER = ?"), {number});
}

void DitchStore::deleteDitch(const QString& number) const
{
    connection(conn_).execute(QStringLiteral("DELETE FROM DITCH WHERE DITCH_NUMBER = ?"), {number});
}

void DitchStore::renumber(const QString& from, const QString& to) const
{
    // The update itself does not look whether `to` is taken; numberInUse answers that beforehand
    // for DITCH.
    renumberKey(conn_, {QStringLiteral("DITCH"), QStringLiteral("DITCH_SECTION"), QStringLiteral("SECTION_LINING")},
                {QStringLiteral("DITCH_NUMBER"), from, to});
}

} // namespace store
