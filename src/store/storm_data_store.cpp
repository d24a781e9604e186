/*
 * Reads STORMDATA for the county list and for one county's B, D and E texts of a return period.
 */
#include "store/storm_data_store.h"

namespace store {

void StormDataStore::openCountyList(db::RecordSet& into) const
{
    into.open(conn_, QStringLiteral("select COUNTY_NAME from STORMDATA Order by COUNTY_NAME"));
}

rainfall::Coefficients StormDataStore::readCoefficients(db::RecordSet& lookUp, const QString& county,
                                                        int period) const
{
    // Period 10 gives "10YEAR", so the columns read are 10YEARB, 10YEARD and 10YEARE.
    const QString prefix = QString::number(period) + QStringLiteral("YEAR");
    // The column names start with a digit and must be quoted.
    lookUp.open(conn_,
                QStringLiteral("SELECT \"%1B\", \"%1D\", \"%1E\" FROM STORMDATA WHERE COUNTY_NAME = ?").arg(prefix),
                {county});
    // Fields are named without the quotes that the SQL needs.
    return {lookUp.field(prefix + QStringLiteral("B")), lookUp.field(prefix + QStringLiteral("D")),
            lookUp.field(prefix + QStringLiteral("E"))};
}

} // namespace store
