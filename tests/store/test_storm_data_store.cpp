// The storm data on a real file: the county list and a county's coefficients.

#include "store/storm_data_store.h"
#include "support/section_fixture.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QTest>

namespace {

// The storm data of the test's program folder, with two counties of its own.
struct StormFile {
    // Members are built in this order and destroyed in reverse: the folder exists before the
    // connection opens a file in it, and conn is released before env goes.
    test::Env env;
    db::ConnectionPtr conn = std::make_shared<db::Connection>();

    StormFile()
    {
        // The three numbers are the general B, D and E. The list overrides single columns named by
        // period and letter, so 5YEARB makes B 70 for the 5-year storm while D and E stay 10 and
        // 0.8.
        test::addStormCounty(env.programFolder(), "RAINTON", 60, 10, 0.8,
                             {{"5YEARB", "70"}, {"25YEARE", ""}, {"100YEARD", "12.5"}});
        test::addStormCounty(env.programFolder(), "O'BRIEN HILLS", 55, 9, 0.75);
        conn->open(QDir(env.programFolder()).filePath("VXRMSTORM.rdb"));
    }
};

} // namespace

class TestStormDataStore : public QObject {
    Q_OBJECT
private slots:
    void countyListAscending();
    void coefficientsOfAPeriod_data();
    void coefficientsOfAPeriod();
    void countyWithoutRow();
};

void TestStormDataStore::countyListAscending()
{
    StormFile storm;
    db::RecordSet counties;
    store::StormDataStore(storm.conn).openCountyList(counties);
    const QStringList names = test::firstFields(counties);
    QVERIFY(names.contains("RAINTON"));
    // CALDERWICK is not added by StormFile, so finding it shows that the list also holds the
    // counties already in the storm data.
    QVERIFY(names.contains("CALDERWICK"));
    QStringList sorted = names;
    // QString's < compares character codes, not locale rules, so the list must come back in that
    // order.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
}

void TestStormDataStore::coefficientsOfAPeriod_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("period");
    QTest::addColumn<QStringList>("bde");
    QTest::newRow("2-year") << "RAINTON" << 2 << QStringList{"60", "10", "0.8"};
    QTest::newRow("5-year: its own B") << "RAINTON" << 5 << QStringList{"70", "10", "0.8"};
    // The empty 25YEARE must come through as it is, without falling back to the general 0.8.
    QTest::newRow("25-year: an empty E stays empty") << "RAINTON" << 25 << QStringList{"60", "10", ""};
    QTest::newRow("100-year") << "RAINTON" << 100 << QStringList{"60", "12.5", "0.8"};
    QTest::newRow("a county with an apostrophe") << "O'BRIEN HILLS" << 10 << QStringList{"55", "9", "0.75"};
}

void TestStormDataStore::coefficientsOfAPeriod()
{
    QFETCH(QString, county);
    QFETCH(int, period);
    QFETCH(QStringList, bde);
    StormFile storm;
    db::RecordSet lookUp;
    // The record set belongs to the caller and is passed in, so it stays reachable after the call,
    // including when the call raises an error.
    const rainfall::Coefficients c = store::StormDataStore(storm.conn).readCoefficients(lookUp, county, period);
    QCOMPARE((QStringList{c.b, c.d, c.e}), bde);
    QVERIFY(lookUp.isOpen()); // the caller closes it
}

void TestStormDataStore::countyWithoutRow()
{
    StormFile storm;
    db::RecordSet lookUp;
    const QString error = test::errorOf(
        [&] { store::StormDataStore(storm.conn).readCoefficients(lookUp, "NOWHERE", 2); });
    // The error is the one for reading a field with no current record. The county query itself
    // succeeds and finds nothing.
    QCOMPARE(error, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    // The set is left open on the error path too, so a caller has to close it there as well.
    QVERIFY(lookUp.isOpen());
    QCOMPARE(lookUp.recordCount(), 0);
}

QTEST_MAIN(TestStormDataStore)
#include "test_storm_data_store.moc"
