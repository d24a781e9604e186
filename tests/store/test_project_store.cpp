// The PROJECT table and the tables of a project database, on a real file.

#include "store/project_store.h"
#include "support/store_fixture.h"

#include <QTest>

using test::ProjectFile;

// Every test starts from the template's tables, and the PROJECT table already holds one row there,
// so expected row counts include it.
class TestProjectStore : public QObject {
    Q_OBJECT
private slots:
    void projectRowsInIdOrder();
    void projectRowsAreUpdatable();
    void tablesOfTheTemplate_data();
    void tablesOfTheTemplate();
};

void TestProjectStore::projectRowsInIdOrder()
{
    ProjectFile file;
    file.insert("PROJECT", {{"PROJECT_ID", "A-0"}, {"PROJECT_NAME", "Older"}});
    db::RecordSet rs;
    store::ProjectStore(file.conn).openProjectRecords(rs);
    // The template's row is P-1; A-0 sorts first and is the project.
    QCOMPARE(test::firstFields(rs).size(), 2);
    // Go back to the first record explicitly rather than rely on where firstFields() left the
    // position.
    rs.moveFirst();
    QCOMPARE(rs.field("PROJECT_ID"), QStringLiteral("A-0"));
    QCOMPARE(rs.field("PROJECT_NAME"), QStringLiteral("Older"));
}

void TestProjectStore::projectRowsAreUpdatable()
{
    ProjectFile file;
    db::RecordSet rs;
    store::ProjectStore(file.conn).openProjectRecords(rs);
    rs.moveFirst();
    rs.setField("LOCATION", "Mile 7");
    rs.updateBatch();
    // The query has no WHERE, so the single expected value also shows that the update changed the
    // existing row and added none.
    QCOMPARE(file.column("SELECT LOCATION FROM PROJECT"), QStringList{"Mile 7"});
    // The column default applies to a row the program adds.
    rs.addNew();
    rs.setField("PROJECT_ID", "P-2");
    rs.updateBatch();
    // PRODUCT_NAME is never set in this test, so the value read can only come from the table
    // definition.
    QCOMPARE(file.column("SELECT PRODUCT_NAME FROM PROJECT WHERE PROJECT_ID = ?", {"P-2"}),
             QStringList{"BROOKMELD"});
}

void TestProjectStore::tablesOfTheTemplate_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("held");
    QTest::newRow("PROJECT") << "PROJECT" << true;
    QTest::newRow("SECTION_PLOT") << "SECTION_PLOT" << true;
    QTest::newRow("letter case does not matter") << "ditch_section" << true;
    QTest::newRow("a table the template lacks") << "STORMDATA" << false;
    // Pasted into SQL text, the quote would end the literal and '1'='1' would hold for every
    // table, giving true. The expected false requires the whole string to be compared as one name.
    QTest::newRow("a quote in the name is only a name") << "DITCH' OR '1'='1" << false;
}

void TestProjectStore::tablesOfTheTemplate()
{
    QFETCH(QString, table);
    QFETCH(bool, held);
    ProjectFile file;
    QCOMPARE(store::ProjectStore(file.conn).hasTable(table), held);
}

QTEST_MAIN(TestProjectStore)
#include "test_project_store.moc"
