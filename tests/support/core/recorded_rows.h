#pragma once
// What the tests of the printed reports share, header-only so that the core's
// own tests (which link the core alone) use it too: the recording page's
// descriptions of one printed row, and the joining of such parts.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace test {

// The X and text of each print of a row.
using Items = std::initializer_list<std::pair<double, QString>>;

// The prints of one row at Y in Arial 10: every item continues the line but
// the last, which ends it unless the row is left open.
inline QStringList row(double y, Items items, bool ends = true)
{
    QStringList out;
    int i = 0;
    for (const auto& [x, text] : items) {
        const bool last = ++i == static_cast<int>(items.size());
        out << QStringLiteral("%1,%2 Arial 10 \"%3\" %4")
                   .arg(x)
                   .arg(y)
                   .arg(text, last && ends ? QStringLiteral("ends") : QStringLiteral("continues"));
    }
    return out;
}

// The parts one after the other.
inline QStringList concat(std::initializer_list<QStringList> parts)
{
    QStringList out;
    for (const QStringList& p : parts)
        out << p;
    return out;
}

} // namespace test
