// The DITCH_SECTION table on a real file: the chain and its grid, the
// previous section's row, numbers, counts, deleting, renumbering, and a
// ditch's rows in SECTION_NUMBER order.

#include "store/section_store.h"
#include "support/store_fixture.h"

#include <QTest>

using test::Fields;
using test::ProjectFile;

namespace {

// Writes one DITCH_SECTION row from the two key fields and the FROM station, plus the columns
// given in extra. Columns named in neither place are left out of the insert, which the tests for
// unset fields depend on.
void addSection(const ProjectFile& file, const QString& ditch, const QString& number, const QString& from,
                const Fields& extra = {})
{
    Fields f{{"DITCH_NUMBER", ditch}, {"SECTION_NUMBER", number}, {"FROM_SECTION", from}};
    f.insert(extra);
    file.insert("DITCH_SECTION", f);
}

// Lists a table's keys as "ditch/number", such as "D1/5". The query sorts them, so expected lists
// do not depend on insertion order. The table name goes in through arg() because SQL cannot bind a
// table name as a parameter.
QStringList keysOf(const ProjectFile& file, const QString& table)
{
    return file.column(
        QStringLiteral("SELECT DITCH_NUMBER || '/' || SECTION_NUMBER FROM %1 ORDER BY DITCH_NUMBER, SECTION_NUMBER")
            .arg(table));
}

} // namespace

// The tests place rows with equal section numbers in a second ditch wherever a query could forget
// to filter by ditch.
class TestSectionStore : public QObject {
    Q_OBJECT
private slots:
    void chainOrder_data();
    void chainOrder();
    void gridRowsFromTheChain();
    void previousSection();
    void numbersAndCounts();
    void deleteTakesOnlyTheSection();
    void renumberWithinTheDitch();
    void renumberIsAllOrNothing();
    void rowsInSectionNumberOrder();
};

// The stations are chosen so that text order and number order differ. As text, 1050.00 comes
// before 12.50 and 950.00, which would put section 1 first for UP; by value the order is 12.50,
// 950.00, 1050.00.
void TestSectionStore::chainOrder_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("order");
    // FROM stations 1050.00, 950.00, 950.00 (numbers 3 and 2), 12.50.
    QTest::newRow("UP: by the station's value, 950 before 1050") << "UP" << QStringList{"4", "2", "3", "1"};
    // DOWN is not UP reversed. Reversing 4, 2, 3, 1 would give 1, 3, 2, 4, but sections 2 and 3
    // share station 950.00 and stay in ascending number order in both directions.
    QTest::newRow("DOWN: descending, equal stations by number") << "DOWN" << QStringList{"1", "2", "3", "4"};
}

void TestSectionStore::chainOrder()
{
    QFETCH(QString, direction);
    QFETCH(QStringList, order);
    ProjectFile file;
    addSection(file, "D1", "1", "1050.00");
    // Section 3 is inserted before section 2, so insertion order cannot pass for the rule on equal
    // stations.
    addSection(file, "D1", "3", "950.00");
    addSection(file, "D1", "2", "950.00");
    addSection(file, "D1", "4", "12.50");
    addSection(file, "D2", "9", "0.00"); // another ditch
    db::RecordSet chain;
    store::SectionStore(file.conn).openChain(chain, "D1", direction);
    QCOMPARE(chain.fieldNames().first(), QStringLiteral("DITCH_NUMBER"));
    QStringList numbers;
    for (chain.moveFirst(); !chain.eof(); chain.moveNext())
        numbers << chain.field("SECTION_NUMBER");
    QCOMPARE(numbers, order);
    // Updatable: the section window's Save writes through it.
    chain.moveFirst();
    // The write goes to the first row of the chain, which is section 4 for UP and section 1 for
    // DOWN. The query below therefore looks it up through order.first().
    chain.setField("BW_RTTR", "4.00");
    chain.updateBatch();
    QCOMPARE(file.column("SELECT BW_RTTR FROM DITCH_SECTION WHERE SECTION_NUMBER = ?", {order.first()}),
             QStringList{"4.00"});
}

void TestSectionStore::gridRowsFromTheChain()
{
    ProjectFile file;
    // Section 2 is stored first but starts at 600.00, so the grid can only show section 1 on top
    // by following the chain's order.
    addSection(file, "D1", "2", "600.00", {{"TO_SECTION", "1200.00"}, {"SSOPTIONVAL", "IRR"}});
    addSection(file, "D1", "1", "0.00", {{"TO_SECTION", "600.00"}}); // no shape stored
    db::RecordSet chain;
    store::SectionStore(file.conn).openChain(chain, "D1", "UP");
    // gridRows() is static and works from the chain alone, without a connection. It gives a record
    // set with four columns of its own: SECTION_NUMBER as ID, FROM_SECTION as FROM, TO_SECTION as
    // TO and SSOPTIONVAL as SHAPE.
    db::RecordSet grid = store::SectionStore::gridRows(chain);
    QCOMPARE(grid.fieldNames(), (QStringList{"ID", "FROM", "TO", "SHAPE"}));
    QCOMPARE(grid.recordCount(), 2);
    grid.moveFirst();
    QCOMPARE((QStringList{grid.field("ID"), grid.field("FROM"), grid.field("TO"), grid.field("SHAPE")}),
             (QStringList{"1", "0.00", "600.00", ""}));
    grid.moveNext();
    QCOMPARE((QStringList{grid.field("ID"), grid.field("FROM"), grid.field("TO"), grid.field("SHAPE")}),
             (QStringList{"2", "600.00", "1200.00", "IRR"}));
    // A chain that did not open gives no rows.
    QVERIFY(!store::SectionStore::gridRows(db::RecordSet{}).isOpen());
}

void TestSectionStore::previousSection()
{
    ProjectFile file;
    addSection(file, "D1", "1", "0.00",
               {{"TO_SECTIONL", "6"}, {"TO_SECTIONR", "00.00"}, {"EL_OUT_RTTR", "99.40"}, {"SSOPTIONVAL", "TRA"},
                {"TC", "12.500"}, {"ACCQ2", "3.10"}, {"ACCQ100", "6.75"}, {"ACC_AREA", "2.400"}, {"ACC_CA", "1.100"},
                {"I2", "4.1"}, {"I100", "7.5"}});
    // Same section number in another ditch. If the ditch were ignored, TC could read 99 instead of
    // 12.500.
    addSection(file, "D2", "1", "0.00", {{"TC", "99"}});
    const store::SectionStore sections(file.conn);
    const auto row = sections.previousSection("D1", "1");
    // QVERIFY leaves the test when it fails, so the dereferences below are reached only with a row
    // present.
    QVERIFY(row);
    QCOMPARE(row->value("TO_SECTIONL"), QStringLiteral("6"));
    QCOMPARE(row->value("EL_OUT_RTTR"), QStringLiteral("99.40"));
    QCOMPARE(row->value("SSOPTIONVAL"), QStringLiteral("TRA"));
    QCOMPARE(row->value("TC"), QStringLiteral("12.500"));
    QCOMPARE(row->value("ACCQ100"), QStringLiteral("6.75"));
    QCOMPARE(row->value("ACC_CA"), QStringLiteral("1.100"));
    QCOMPARE(row->value("I100"), QStringLiteral("7.5"));
    // A field never written reads as the empty text.
    QVERIFY(row->contains("HEIGHT_RTTR"));
    QCOMPARE(row->value("HEIGHT_RTTR"), QString());
    // Pins the number of fields the look-up returns. A change to its field list has to change this
    // figure too.
    QCOMPARE(row->size(), 21);
    // A missing section in a known ditch and an unknown ditch both give an empty result, not an
    // error, so callers must test the result before using it.
    QVERIFY(!sections.previousSection("D1", "2"));
    QVERIFY(!sections.previousSection("D3", "1"));
}

void TestSectionStore::numbersAndCounts()
{
    ProjectFile file;
    addSection(file, "D1", "1", "0.00");
    // Section numbers are text and may contain letters, so code handling them must not convert
    // them to integers.
    addSection(file, "D1", "2A", "600.00");
    addSection(file, "D2", "7", "0.00");
    const store::SectionStore sections(file.conn);
    QVERIFY(sections.numberInUse("D1", "2A"));
    QVERIFY(sections.numberInUse("D1", "2a")); // the key compares without letter case
    QVERIFY(!sections.numberInUse("D1", "7")); // another ditch's number
    QCOMPARE(sections.count("D1"), 2);
    QCOMPARE(sections.count("D2"), 1);
    // A ditch without sections counts as 0 and does not raise an error.
    QCOMPARE(sections.count("D9"), 0);
    QVERIFY(sections.hasDitch("D2"));
    QVERIFY(!sections.hasDitch("D9"));
}

void TestSectionStore::deleteTakesOnlyTheSection()
{
    ProjectFile file;
    addSection(file, "D1", "1", "0.00");
    addSection(file, "D1", "2", "600.00");
    // Shares the number 2 with the section being deleted, so a delete by number alone would remove
    // this row as well.
    addSection(file, "D2", "2", "0.00");
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "2"}});
    store::SectionStore(file.conn).deleteSection("D1", "2");
    QCOMPARE(keysOf(file, "DITCH_SECTION"), (QStringList{"D1/1", "D2/2"}));
    // The lining row outlives its section. Such a leftover still occupies its key, which is the
    // situation renumberIsAllOrNothing() builds.
    QCOMPARE(keysOf(file, "SECTION_LINING"), QStringList{"D1/2"});
}

void TestSectionStore::renumberWithinTheDitch()
{
    ProjectFile file;
    // Puts the same key, section 1, in three tables and two ditches, so the checks show which
    // tables renumbering changes and that D2 is left alone.
    for (const char* table : {"DITCH_SECTION", "SECTION_LINING", "SECTION_PLOT"}) {
        for (const char* ditch : {"D1", "D2"})
            file.insert(table, {{"DITCH_NUMBER", ditch}, {"SECTION_NUMBER", "1"}});
    }
    store::SectionStore(file.conn).renumber("D1", "1", "5");
    QCOMPARE(keysOf(file, "DITCH_SECTION"), (QStringList{"D1/5", "D2/1"}));
    QCOMPARE(keysOf(file, "SECTION_LINING"), (QStringList{"D1/5", "D2/1"}));
    // The analysis rows keep the old number.
    QCOMPARE(keysOf(file, "SECTION_PLOT"), (QStringList{"D1/1", "D2/1"}));
}

void TestSectionStore::renumberIsAllOrNothing()
{
    ProjectFile file;
    file.insert("DITCH_SECTION", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "1"}});
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "1"}});
    // A lining row left under 5 (its section deleted): SECTION_LINING refuses
    // 1 -> 5, and DITCH_SECTION keeps 1 as well.
    file.insert("SECTION_LINING", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "5"}});
    // errorOf() gives "<no error>" when the call finishes normally. The check asks for some error
    // without fixing its wording.
    QVERIFY(test::errorOf([&] { store::SectionStore(file.conn).renumber("D1", "1", "5"); }) != "<no error>");
    // No section 5 exists in DITCH_SECTION, so that table alone could have accepted the change.
    // Its key staying at 1 shows that both tables change together or not at all.
    QCOMPARE(keysOf(file, "DITCH_SECTION"), QStringList{"D1/1"});
    QCOMPARE(keysOf(file, "SECTION_LINING"), (QStringList{"D1/1", "D1/5"}));
}

void TestSectionStore::rowsInSectionNumberOrder()
{
    ProjectFile file;
    addSection(file, "D1", "2", "600.00", {{"ACCQ2", "4.20"}});
    addSection(file, "D1", "10", "5400.00", {{"ACCQ2", "9.00"}});
    addSection(file, "D1", "1", "0.00");
    addSection(file, "D2", "1", "0.00");
    const std::vector<store::Row> rows = store::SectionStore(file.conn).rowsBySectionNumber("D1");
    QCOMPARE(rows.size(), size_t(3));
    // By SECTION_NUMBER as text: "10" before "2".
    QCOMPARE(rows[0].value("SECTION_NUMBER"), QStringLiteral("1"));
    QCOMPARE(rows[1].value("SECTION_NUMBER"), QStringLiteral("10"));
    QCOMPARE(rows[2].value("SECTION_NUMBER"), QStringLiteral("2"));
    QCOMPARE(rows[1].value("ACCQ2"), QStringLiteral("9.00"));
    QCOMPARE(rows[0].value("ACCQ2"), QString()); // NULL
    QVERIFY(rows[0].contains("GRELEVBUFSTR"));   // every field
    db::RecordSet rs;
    store::SectionStore(file.conn).openBySectionNumber(rs, "D1");
    // The first field is DITCH_NUMBER, so three times "D1" means all three sections were read and
    // the D2 row was not.
    QCOMPARE(test::firstFields(rs), (QStringList{"D1", "D1", "D1"}));
}

QTEST_MAIN(TestSectionStore)
#include "test_section_store.moc"
