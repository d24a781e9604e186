// Record-set costs on a 10,000-row table: opening (every row is read at
// open), walking it the way a report does, and the Find-from-the-first-row
// pattern of the look-up boxes.

#include "platform/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The Find benchmark takes every (kRows / kFinds)th row, here every 10th, so kRows must stay well
// above kFinds for the values to spread.
constexpr int kRows = 10000;
constexpr int kFinds = 1000;

// Pads the number with zeros to five digits, so 7 gives D00007 and 9999 gives D09999. The fixed
// width keeps text order equal to number order up to 99999.
QString ditchNumber(int i)
{
    return QStringLiteral("D%1").arg(i, 5, 10, QLatin1Char('0'));
}

// The database lives for the whole run; it is built once, on first use.
struct Fixture {
    // Declared before conn because members are destroyed in reverse order: the fixture lets go of
    // its connection before the folder is removed.
    QTemporaryDir dir;
    db::ConnectionPtr conn = std::make_shared<db::Connection>();

    Fixture()
    {
        const QString path = dir.filePath("bench.rdb");
        QFile file(path);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
            std::exit(1);
        }
        file.close();
        conn->open(path);
        conn->execute("CREATE TABLE DITCH (DITCH_NUMBER TEXT COLLATE NOCASE, ROADWAY TEXT,"
                      " FROM_STATION TEXT, TO_STATION TEXT, COMMENTS TEXT, PROJECT_ID TEXT)");
        conn->execute("CREATE UNIQUE INDEX DITCH_KEY ON DITCH (DITCH_NUMBER)");
        // One transaction around all the inserts spares a commit for each of the 10,000 rows.
        conn->inTransaction([&] {
            for (int i = 0; i < kRows; ++i)
                conn->execute("INSERT INTO DITCH VALUES (?, ?, ?, ?, ?, ?)",
                              {ditchNumber(i), QStringLiteral("ROUTE %1").arg(i % 37),
                               QString::number(i * 100.0, 'f', 2),
                               QString::number(i * 100.0 + 75.5, 'f', 2),
                               QStringLiteral("ditch %1 of the bench").arg(i), "P1"});
        });
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Returns the total length of the texts so that the reads have a result the compiler must keep.
// One column is asked for in lower case, so the walk also covers a name whose case differs from
// the table's.
qsizetype walk(db::RecordSet& rs)
{
    qsizetype chars = 0;
    rs.moveFirst();
    while (!rs.eof()) {
        chars += rs.field("DITCH_NUMBER").size();
        chars += rs.field("ROADWAY").size();
        chars += rs.field("to_station").size();
        rs.moveNext();
    }
    return chars;
}

void BM_OpenAndWalk(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        db::RecordSet rs;
        rs.openTable(f.conn, "DITCH");
        if (rs.recordCount() != kRows)
            state.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(walk(rs));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenAndWalk)->Unit(benchmark::kMillisecond);

// Opens the set once, outside the timed loop, so that only the walk is measured; the difference
// from BM_OpenAndWalk is the cost of opening.
void BM_Walk(benchmark::State& state)
{
    db::RecordSet rs;
    rs.openTable(fixture().conn, "DITCH");
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(rs));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State& state)
{
    db::RecordSet rs;
    rs.openTable(fixture().conn, "DITCH");
    // Spread over the whole set; lower case, as users type them.
    QStringList values;
    // Picks rows 7, 17, 27 up to 999 * 10 + 7 = 9997, all below kRows, so every value exists. The
    // targets lie about 5,000 rows from the first on average.
    for (int i = 0; i < kFinds; ++i)
        values << ditchNumber(i * (kRows / kFinds) + 7).toLower();
    for (auto _ : state) {
        for (const QString& value : values) {
            rs.moveFirst();
            rs.find("DITCH_NUMBER", value);
            if (rs.eof()) {
                state.SkipWithError("value not found");
                break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kFinds);
}
BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
