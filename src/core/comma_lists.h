#pragma once
// The comma lists of the section row: the texts of a set of boxes joined by
// "," with empty entries kept, and split back into at most n entries (the
// last one takes the rest of the text, commas included).

#include <QStringList>

inline QString joinList(const QStringList& entries)
{
    return entries.join(QLatin1Char(','));
}

inline QStringList splitList(const QString& list, int maxEntries)
{
    QStringList out;
    int start = 0;
    while (out.size() < maxEntries - 1) {
        const int comma = list.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            break;
        out << list.mid(start, comma - start);
        start = comma + 1;
    }
    out << list.mid(start);
    return out;
}
