// A station's value from its hundreds and remainder where a part that is
// empty or no number counts as 0.

#include "core/sections/station_values.h"

#include <QTest>

class TestStationValues : public QObject {
    Q_OBJECT
private slots:
    void value_or_zero_data();
    void value_or_zero();
};

void TestStationValues::value_or_zero_data()
{
    QTest::addColumn<QString>("hundreds");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<double>("value");
    QTest::newRow("12 + 50.00") << "12" << "50.00" << 1250.0;
    QTest::newRow("9 + 50.00 lies before 10 + 50.00") << "9" << "50.00" << 950.0;
    QTest::newRow("metric remainder 07.50") << "3" << "07.50" << 307.5;
    QTest::newRow("empty remainder") << "26" << "" << 2600.0;
    // The text 1-2 fails as a whole: it is not read as 1, so just the 25.00 is left.
    QTest::newRow("hundreds no number") << "1-2" << "25.00" << 25.0;
    QTest::newRow("remainder a lone point") << "4" << "." << 400.0;
    QTest::newRow("both empty") << "" << "" << 0.0;
}

void TestStationValues::value_or_zero()
{
    QFETCH(QString, hundreds);
    QFETCH(QString, remainder);
    QFETCH(double, value);
    QCOMPARE(stationValueOrZero(hundreds, remainder), value);
}

QTEST_MAIN(TestStationValues)
#include "test_station_values.moc"
