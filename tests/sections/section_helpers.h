#pragma once
// What the section window's tests share: section rows written the way Save
// stores them, and the user's clicks on the section grid.

#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "sections/frmsectionmain.h"
#include "support/env.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QTest>
#include <cmath>

namespace test {

using Fields = QMap<QString, QString>;

// A stored section from station `from` to station `to`: the hundreds, the
// remainder as "00.00" and the value in "0.00", as Save writes them; a
// triangular section with typed discharges unless `extra` says otherwise.
inline Fields sectionRow(const QString& number, double from, double to, const Fields& extra = {})
{
    auto hundreds = [](double v) { return QString::number(static_cast<int>(std::floor(v / 100))); };
    auto remainder = [](double v) {
        return num::formatNumber(v - std::floor(v / 100) * 100, QStringLiteral("00.00"));
    };
    Fields f{{QStringLiteral("SECTION_NUMBER"), number},
             {QStringLiteral("FROM_SECTIONL"), hundreds(from)},
             {QStringLiteral("FROM_SECTIONR"), remainder(from)},
             {QStringLiteral("TO_SECTIONL"), hundreds(to)},
             {QStringLiteral("TO_SECTIONR"), remainder(to)},
             {QStringLiteral("FROM_SECTION"), num::formatNumber(from, QStringLiteral("0.00"))},
             {QStringLiteral("TO_SECTION"), num::formatNumber(to, QStringLiteral("0.00"))},
             {QStringLiteral("SECTION_LENGTH"), num::formatNumber(std::abs(to - from), QStringLiteral("0.00"))},
             {QStringLiteral("SSOPTIONVAL"), QStringLiteral("TRI")},
             {QStringLiteral("DISCHARGEVAL"), QStringLiteral("INP")},
             {QStringLiteral("INTENSITYVAL"), QStringLiteral("INP")},
             {QStringLiteral("AREAVAL"), QStringLiteral("AREAMETHOD")}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        f[it.key()] = it.value();
    return f;
}

inline frmsectionmain* sections(QDialog* w)
{
    return static_cast<frmsectionmain*>(w);
}

// A mouse click on a record row of the grid (rows from 1).
inline void clickRow(FlexGrid* grid, int row)
{
    clickCell(grid, row, 1);
}

// The section numbers of the grid, top to bottom.
inline QStringList gridNumbers(FlexGrid* grid)
{
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r)
        out << grid->textMatrix(r, 0);
    return out;
}

} // namespace test
