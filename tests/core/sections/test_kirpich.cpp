// The Kirpich time of concentration as a plain function of feet, and of the
// project's units.

#include "core/numbers.h"
#include "core/runtime_error.h"
#include "core/sections/kirpich.h"

#include <QTest>

class TestKirpich : public QObject {
    Q_OBJECT
private slots:
    void worked_examples_data();
    void worked_examples();
    void no_time_without_fall_or_length_data();
    void no_time_without_fall_or_length();
    void project_units_data();
    void project_units();
};

void TestKirpich::worked_examples_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("tc");
    QTest::newRow("20 ft above the outlet, 2000 ft of travel") << 20.0 << 2000.0 << "0.000" << "15.335";
    QTest::newRow("10 ft, 500 ft: below the 5-minute floor") << 10.0 << 500.0 << "0.000" << "4.038";
    // 0.0078 would give 15.991 here.
    QTest::newRow("coefficient 0.00748") << 20.0 << 2000.0 << "0.0000" << "15.3354";
    QTest::newRow("3 m and 300 m taken in feet")
        << 3.0 * kirpich::kFeetPerMetre << 300.0 * kirpich::kFeetPerMetre << "0.0000" << "8.8836";
}

void TestKirpich::worked_examples()
{
    QFETCH(double, height);
    QFETCH(double, length);
    QFETCH(QString, pattern);
    QFETCH(QString, tc);
    QCOMPARE(num::formatNumber(kirpich::timeOfConcentration(height, length), pattern), tc);
}

void TestKirpich::no_time_without_fall_or_length_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("length");
    QTest::newRow("zero height") << 0.0 << 500.0;
    QTest::newRow("zero length") << 10.0 << 0.0;
    QTest::newRow("negative height") << -10.0 << 500.0;
    QTest::newRow("negative length") << 10.0 << -500.0;
}

void TestKirpich::no_time_without_fall_or_length()
{
    QFETCH(double, height);
    QFETCH(double, length);
    QVERIFY_THROWS_EXCEPTION(RunTimeError, kirpich::timeOfConcentration(height, length));
}

void TestKirpich::project_units_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("tc");
    QTest::newRow("English: feet as they are") << 20.0 << 2000.0 << false << "15.3354";
    // 3 m = 9.8424 ft and 300 m = 984.24 ft, as the row in feet above.
    QTest::newRow("metric: metres turned into feet") << 3.0 << 300.0 << true << "8.8836";
}

void TestKirpich::project_units()
{
    QFETCH(double, height);
    QFETCH(double, length);
    QFETCH(bool, metric);
    QFETCH(QString, tc);
    QCOMPARE(num::formatNumber(kirpich::timeOfConcentration(height, length, metric), "0.0000"), tc);
}

QTEST_MAIN(TestKirpich)
#include "test_kirpich.moc"
