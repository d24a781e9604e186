#pragma once
// Counties of the tests' own in the storm data of the test's program folder.

#include "platform/database.h"
#include "support/env.h"

#include <QDir>
#include <QMap>
#include <QStringList>

namespace test {

inline const QList<int> kStormPeriods{2, 5, 10, 25, 50, 100};

// Adds a STORMDATA row: B, D and E for every period, then the texts of
// `columns` (for example {"25YEARB", ""}) in place of those values.
inline void addStormCounty(const QString& programFolder, const QString& county, double b, double d, double e,
                           const QMap<QString, QString>& columns = {})
{
    QStringList names{QStringLiteral("COUNTY_NAME")};
    QStringList values{county};
    for (int period : kStormPeriods) {
        const QString prefix = QString::number(period) + QStringLiteral("YEAR");
        for (auto [letter, value] : {std::pair{'B', b}, std::pair{'D', d}, std::pair{'E', e}}) {
            const QString column = prefix + QLatin1Char(letter);
            names << QLatin1Char('"') + column + QLatin1Char('"');
            values << columns.value(column, QString::number(value));
        }
    }
    db::Connection conn;
    conn.open(QDir(programFolder).filePath(QStringLiteral("VXRMSTORM.rdb")));
    insertRow(conn, QStringLiteral("STORMDATA"), names, values);
    conn.close();
}

} // namespace test
