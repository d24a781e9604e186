// The SECTION_PLOT table on a real file: the analysis window's row and a
// ditch's rows in SECTION_NUMBER order.

#include "store/plot_store.h"
#include "support/store_fixture.h"

#include <QTest>

using test::ProjectFile;

// The three slots cover changing an existing row, adding a first one, and reading all rows of one
// ditch.
class TestPlotStore : public QObject {
    Q_OBJECT
private slots:
    void plotRowOfASection();
    void newPlotRow();
    void rowsInSectionNumberOrder();
};

void TestPlotStore::plotRowOfASection()
{
    ProjectFile file;
    file.insert("SECTION_PLOT", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", "1"}, {"FLOW_DEPTH2", "0.45"}});
    // The ditch number holds an apostrophe and otherwise equals D1. The differing depths, 0.45 and
    // 0.61, show which row was opened.
    file.insert("SECTION_PLOT", {{"DITCH_NUMBER", "D'1"}, {"SECTION_NUMBER", "1"}, {"FLOW_DEPTH2", "0.61"}});
    db::RecordSet row;
    store::PlotStore(file.conn).openPlotRow(row, "D'1", "1");
    QCOMPARE(row.recordCount(), 1);
    row.moveFirst();
    QCOMPARE(row.field("FLOW_DEPTH2"), QStringLiteral("0.61"));
    row.setField("REMARKS", "FREEBOARD O.K.");
    row.updateBatch();
    // Inside an SQL text literal an apostrophe is written twice, so 'D''1' matches the stored D'1.
    QCOMPARE(file.column("SELECT REMARKS FROM SECTION_PLOT WHERE DITCH_NUMBER = 'D''1'"),
             QStringList{"FREEBOARD O.K."});
    // The row of D1 must still have no remark, which shows that the update touched the opened row
    // alone.
    QCOMPARE(file.column("SELECT REMARKS FROM SECTION_PLOT WHERE DITCH_NUMBER = 'D1'"), QStringList{""});
}

void TestPlotStore::newPlotRow()
{
    ProjectFile file;
    db::RecordSet row;
    store::PlotStore(file.conn).openPlotRow(row, "D1", "3");
    // An empty result is the normal start for a section without a plot row. The caller then adds
    // the row and fills in both key fields itself.
    QCOMPARE(row.recordCount(), 0);
    row.addNew();
    row.setField("DITCH_NUMBER", "D1");
    row.setField("SECTION_NUMBER", "3");
    row.setField("VELOCITY100", "4.10");
    row.updateBatch();
    QCOMPARE(file.column("SELECT VELOCITY100 FROM SECTION_PLOT WHERE SECTION_NUMBER = '3'"), QStringList{"4.10"});
}

void TestPlotStore::rowsInSectionNumberOrder()
{
    ProjectFile file;
    // The numbers go in unsorted, and SHEAR2 repeats the number, so a later check of SHEAR2 shows
    // that values stay with their own row.
    for (const char* number : {"2", "10", "1"})
        file.insert("SECTION_PLOT", {{"DITCH_NUMBER", "D1"}, {"SECTION_NUMBER", number}, {"SHEAR2", number}});
    // Has the same section number as a D1 row. It must stay out of the three rows read for D1.
    file.insert("SECTION_PLOT", {{"DITCH_NUMBER", "D2"}, {"SECTION_NUMBER", "1"}});
    const std::vector<store::Row> rows = store::PlotStore(file.conn).rowsBySectionNumber("D1");
    // QCOMPARE needs both sides to have the same type, hence size_t(3) against size().
    QCOMPARE(rows.size(), size_t(3));
    // By SECTION_NUMBER as text: "10" before "2".
    QCOMPARE(rows[0].value("SECTION_NUMBER"), QStringLiteral("1"));
    QCOMPARE(rows[1].value("SECTION_NUMBER"), QStringLiteral("10"));
    QCOMPARE(rows[2].value("SHEAR2"), QStringLiteral("2"));
    QCOMPARE(rows[2].value("LINING_PROVIDED"), QString()); // NULL
    db::RecordSet rs;
    store::PlotStore(file.conn).openBySectionNumber(rs, "D2");
    QCOMPARE(rs.recordCount(), 1);
}

QTEST_MAIN(TestPlotStore)
#include "test_plot_store.moc"
