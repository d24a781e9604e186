// The SECTION_LINING table on a real file: the lining window's row, the
// velocity of the section above, and the look-ups of renumbering.

#include "store/lining_store.h"
#include "support/store_fixture.h"

#include <QTest>

using test::ProjectFile;

// Each slot creates its own ProjectFile, so rows inserted by one test never reach another, and a
// data-driven slot gets a new file for each data row.
class TestLiningStore : public QObject {
    Q_OBJECT
private slots:
    void velocity_data();
    void velocity();
    void rowsUnderANumber();
    void liningRowOfASection();
    void newLiningRow();
};

void TestLiningStore::velocity_data()
{
    // Column names and types here must match the QFETCH lines in velocity(), which look them up by
    // name at run time.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("velocity");
    QTest::newRow("after an analysis") << "1" << "3.89";
    // A stored "-" comes back as "-", while a row without a velocity and a missing row both give
    // the empty text, so callers can tell cleared results from the other two cases.
    QTest::newRow("results cleared") << "2" << "-";
    QTest::newRow("a row never analysed") << "3" << "";
    QTest::newRow("no lining row") << "4" << "";
}

void TestLiningStore::velocity()
{
    QFETCH(QString, section);
    QFETCH(QString, velocity);
    ProjectFile file;
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "1"}, {"VELOCITY", "3.89"}});
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "2"}, {"VELOCITY", "-"}});
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "3"}});
    // Section 4 exists only under D2. A look-up that ignored the ditch would return 9.99 for D1/4
    // instead of the empty text.
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D2"}, {"SECTION_NUMBER", "4"}, {"VELOCITY", "9.99"}});
    QCOMPARE(store::LiningStore(file.conn).velocity("D1", section), velocity);
}

void TestLiningStore::rowsUnderANumber()
{
    ProjectFile file;
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "3"}});
    const store::LiningStore linings(file.conn);
    QVERIFY(linings.hasSection("D1", "3"));
    // This check and the next change one half of the key at a time, so each half has to take part
    // in the match.
    QVERIFY(!linings.hasSection("D1", "4"));
    QVERIFY(!linings.hasSection("D2", "3"));
    QVERIFY(linings.hasDitch("D1"));
    QVERIFY(linings.hasDitch("d1")); // the key compares without letter case
    QVERIFY(!linings.hasDitch("D2"));
}

void TestLiningStore::liningRowOfASection()
{
    ProjectFile file;
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "1"}, {"MAT_TYPE", "Rigid"}});
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "2"}, {"MAT_TYPE", "Gabion"}});
    db::RecordSet row;
    store::LiningStore(file.conn).openLiningRow(row, "D1", "2");
    QCOMPARE(row.recordCount(), 1);
    row.moveFirst();
    QCOMPARE(row.field("MAT_TYPE"), QStringLiteral("Gabion"));
    // VELOCITY was not inserted for this row, yet the record set must carry the field, because the
    // save below writes to it.
    QVERIFY(row.hasField("VELOCITY"));
    // The lining window's Save: the bound boxes' texts into the row.
    row.setField("VELOCITY", "2.75");
    row.setField("LINING", "STABLE");
    row.updateBatch();
    QCOMPARE(store::LiningStore(file.conn).velocity("D1", "2"), QStringLiteral("2.75"));
    QCOMPARE(file.column("SELECT LINING FROM SECTION_LINING WHERE SECTION_NUMBER = '2'"), QStringList{"STABLE"});
}

void TestLiningStore::newLiningRow()
{
    ProjectFile file;
    db::RecordSet row;
    store::LiningStore(file.conn).openLiningRow(row, "D1", "7");
    // No match is not an error: the record set opens with no records and still accepts addNew().
    QCOMPARE(row.recordCount(), 0);
    row.addNew();
    row.setField("DITCH_NUMBER", "D1");
    row.setField("SECTION_NUMBER", "7");
    row.setField("FREQUENCY", "2-Year");
    row.updateBatch();
    QVERIFY(store::LiningStore(file.conn).hasSection("D1", "7"));
    QCOMPARE(file.column("SELECT FREQUENCY FROM SECTION_LINING"), QStringList{"2-Year"});
}

// Q_OBJECT is used in a .cpp file, so the moc output has to be included at its end, after the
// class, for the test to link.
QTEST_MAIN(TestLiningStore)
#include "test_lining_store.moc"
