// The DITCH table on a real file: the register's grid and record set, the
// look-up of a number, deleting, and renumbering across the three tables.

#include "store/ditch_store.h"
#include "support/store_fixture.h"

#include <QTest>

using test::ProjectFile;

namespace {

// Runs DitchStore against a real project database, with a new file for every test. Rows are put in
// with plain inserts and read back with separate queries, so the store's own reading code is not
// what confirms its writing. Together the tests fix which tables a change reaches: deleting
// touches DITCH alone, while renumbering covers DITCH, DITCH_SECTION and SECTION_LINING as one
// unit and leaves SECTION_PLOT as it was.
void addDitch(const ProjectFile& file, const QString& number)
{
    file.insert("DITCH", {{"DITCH_NUMBER", number},
                          {"ROADWAY", "Road " + number},
                          {"FROM_STATION", "1+00.00"},
                          {"TO_STATION", "2+00.00"},
                          {"FROM_OFFSET", "10 L"},
                          {"TO_OFFSET", "12 L"}});
}

// Enough for a row in the section tables; its other fields keep their defaults.
void addKeyed(const ProjectFile& file, const QString& table, const QString& ditch, const QString& section)
{
    file.insert(table, {{"DITCH_NUMBER", ditch}, {"SECTION_NUMBER", section}});
}

QStringList ditchesOf(const ProjectFile& file, const QString& table)
{
    // A table name cannot be bound as a parameter, so it is put into the text; callers pass fixed
    // names only. One entry comes back per row, so repeated numbers show how many rows a ditch
    // has.
    return file.column(QStringLiteral("SELECT DITCH_NUMBER FROM %1 ORDER BY DITCH_NUMBER, rowid").arg(table));
}

} // namespace

class TestDitchStore : public QObject {
    Q_OBJECT
private slots:
    void registerGridInNumberOrder();
    void ditchRecords();
    void numberInUse_data();
    void numberInUse();
    void deleteLeavesSectionsAndDesigns();
    void renumberRewritesThreeTables();
    void renumberIsAllOrNothing();
};

void TestDitchStore::registerGridInNumberOrder()
{
    ProjectFile file;
    for (const char* n : {"B", "A10", "A2"})
        addDitch(file, n);
    // The query needs no store object or connection; whoever shows the grid opens it.
    const store::Query q = store::DitchStore::registerGridSource();
    db::RecordSet rs;
    rs.open(file.conn, q.sql, q.params);
    // These names become the grid's headings, so their order and the alias DITCH NO matter. The
    // number must stay first, since firstFields reads the first column.
    QCOMPARE(rs.fieldNames(),
             (QStringList{"DITCH NO", "FROM_STATION", "TO_STATION", "FROM_OFFSET", "TO_OFFSET"}));
    // The database's text order: "A10" before "A2".
    QCOMPARE(test::firstFields(rs), (QStringList{"A10", "A2", "B"}));
    // firstFields has run the record set to its end, so it must be put back on a row before a
    // field is read.
    rs.moveFirst();
    QCOMPARE(rs.field("FROM_STATION"), QStringLiteral("1+00.00"));
    QCOMPARE(rs.field("TO_OFFSET"), QStringLiteral("12 L"));
}

void TestDitchStore::ditchRecords()
{
    ProjectFile file;
    for (const char* n : {"C", "A", "B"})
        addDitch(file, n);
    const store::DitchStore ditches(file.conn);
    db::RecordSet all;
    ditches.openDitches(all);
    QCOMPARE(test::firstFields(all), (QStringList{"A", "B", "C"}));
    db::RecordSet one;
    // With a number given, the record set holds that ditch alone; without one it holds them all in
    // number order.
    ditches.openDitches(one, "B");
    QCOMPARE(one.recordCount(), 1);
    one.moveFirst();
    QCOMPARE(one.field("ROADWAY"), QStringLiteral("Road B"));
    // Updatable: the register's Save writes through it.
    one.setField("COMMENTS", "culvert at 1+50");
    // The changed field reaches the table with this call. The check below uses a query of its own,
    // so it sees the stored row and not the record set's copy.
    one.updateBatch();
    QCOMPARE(file.column("SELECT COMMENTS FROM DITCH WHERE DITCH_NUMBER = 'B'"), QStringList{"culvert at 1+50"});
}

void TestDitchStore::numberInUse_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("a stored number") << "D-1" << true;
    // An entry differing only in letter case counts as taken, so D-1 and d-1 cannot be treated as
    // two ditches.
    QTest::newRow("the key compares without letter case") << "d-1" << true;
    QTest::newRow("another number") << "D-2" << false;
    // Pasted into the SQL, this text would make the condition true for every row; bound, it is
    // just a number nobody has stored.
    QTest::newRow("a quote is bound, not pasted") << "D-1' OR '1'='1" << false;
    QTest::newRow("a stored number holding a quote") << "O'NEIL" << true;
}

void TestDitchStore::numberInUse()
{
    QFETCH(QString, number);
    QFETCH(bool, inUse);
    ProjectFile file;
    addDitch(file, "D-1");
    addDitch(file, "O'NEIL");
    QCOMPARE(store::DitchStore(file.conn).numberInUse(number), inUse);
}

// Deleting does not cascade. Section and lining rows stay under the number A, so code that reads
// those tables can meet rows without a ditch.
void TestDitchStore::deleteLeavesSectionsAndDesigns()
{
    ProjectFile file;
    addDitch(file, "A");
    addDitch(file, "B");
    addKeyed(file, "DITCH_SECTION", "A", "1");
    addKeyed(file, "SECTION_LINING", "A", "1");
    store::DitchStore(file.conn).deleteDitch("A");
    QCOMPARE(ditchesOf(file, "DITCH"), QStringList{"B"});
    QCOMPARE(ditchesOf(file, "DITCH_SECTION"), QStringList{"A"});
    QCOMPARE(ditchesOf(file, "SECTION_LINING"), QStringList{"A"});
}

void TestDitchStore::renumberRewritesThreeTables()
{
    ProjectFile file;
    addDitch(file, "A");
    addDitch(file, "B");
    for (const char* table : {"DITCH_SECTION", "SECTION_LINING", "SECTION_PLOT"}) {
        addKeyed(file, table, "A", "1");
        addKeyed(file, table, "A", "2");
        addKeyed(file, table, "B", "1");
    }
    // Two section rows per table stand under A, so a renumbering that stopped after the first
    // match would show up as a remaining A.
    store::DitchStore(file.conn).renumber("A", "C");
    QCOMPARE(ditchesOf(file, "DITCH"), (QStringList{"B", "C"}));
    QCOMPARE(ditchesOf(file, "DITCH_SECTION"), (QStringList{"B", "C", "C"}));
    QCOMPARE(ditchesOf(file, "SECTION_LINING"), (QStringList{"B", "C", "C"}));
    // The analysis rows keep the old number.
    QCOMPARE(ditchesOf(file, "SECTION_PLOT"), (QStringList{"A", "A", "B"}));
}

void TestDitchStore::renumberIsAllOrNothing()
{
    ProjectFile file;
    addDitch(file, "A");
    addKeyed(file, "DITCH_SECTION", "A", "1");
    addKeyed(file, "SECTION_LINING", "A", "1");
    // A lining row already stands under (B, 1): SECTION_LINING refuses
    // (A, 1) -> (B, 1), and DITCH and DITCH_SECTION keep A as well.
    addKeyed(file, "SECTION_LINING", "B", "1");
    // errorOf turns a RunTimeError into its description and returns this marker when nothing was
    // raised; the test asks only that some error came, not for its wording.
    QVERIFY(test::errorOf([&] { store::DitchStore(file.conn).renumber("A", "B"); }) != "<no error>");
    QCOMPARE(ditchesOf(file, "DITCH"), QStringList{"A"});
    QCOMPARE(ditchesOf(file, "DITCH_SECTION"), QStringList{"A"});
    // One row each for A and B: the failed change neither moved A's lining nor replaced the one
    // already under B.
    QCOMPARE(ditchesOf(file, "SECTION_LINING"), (QStringList{"A", "B"}));
}

QTEST_MAIN(TestDitchStore)
#include "test_ditch_store.moc"
