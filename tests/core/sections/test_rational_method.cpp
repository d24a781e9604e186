// The arithmetic of the rational method without a window: discharges, the
// floor at the previous section, intensities, travel time and the Tc floor.

#include "core/runtime_error.h"
#include "core/sections/rational_method.h"

#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)

class TestRationalMethod : public QObject {
    Q_OBJECT
private slots:
    void frequencyFactors();
    void dischargeText_data();
    void dischargeText();
    void atLeastPrevious_data();
    void atLeastPrevious();
    void stormIntensity_data();
    void stormIntensity();
    void intensityFailures_data();
    void intensityFailures();
    void metricIntensityText_data();
    void metricIntensityText();
    void travelTime_data();
    void travelTime();
    void flooredTc_data();
    void flooredTc();
};

void TestRationalMethod::frequencyFactors()
{
    QCOMPARE(rational::kFrequencyFactor[rational::Year2], 1.0);
    QCOMPARE(rational::kFrequencyFactor[rational::Year10], 1.0);
    QCOMPARE(rational::kFrequencyFactor[rational::Year50], 1.2);
    QCOMPARE(rational::kFrequencyFactor[rational::Year100], 1.25);
}

void TestRationalMethod::dischargeText_data()
{
    QTest::addColumn<QString>("ca");
    QTest::addColumn<double>("cf");
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<std::optional<QString>>("text");
    using Opt = std::optional<QString>;
    QTest::newRow("English 2-year: 2.5 x 5.2") << "2.5" << 1.0 << "5.2" << 1.0 << Opt("13.00");
    QTest::newRow("English 50-year: 2.5 x 1.2 x 6.8") << "2.5" << 1.2 << "6.8" << 1.0 << Opt("20.40");
    QTest::newRow("English 100-year: 2.5 x 1.25 x 7.5 rounds up") << "2.5" << 1.25 << "7.5" << 1.0 << Opt("23.44");
    QTest::newRow("metric 10-year: 1.2 x 150 / 360") << "1.2" << 1.0 << "150" << 360.0 << Opt("0.50");
    QTest::newRow("C x A written with three decimals") << "2.500" << 1.0 << "5.2" << 1.0 << Opt("13.00");
    QTest::newRow("intensity is a lone point: skipped") << "2.5" << 1.0 << "." << 1.0 << Opt();
    QTest::newRow("C x A is not a number: skipped") << "." << 1.0 << "5.2" << 1.0 << Opt();
    QTest::newRow("empty C x A: skipped") << "" << 1.0 << "5.2" << 1.0 << Opt();
    QTest::newRow("no divisor set: skipped") << "2.5" << 1.0 << "5.2" << 0.0 << Opt();
}

void TestRationalMethod::dischargeText()
{
    QFETCH(QString, ca);
    QFETCH(double, cf);
    QFETCH(QString, intensity);
    QFETCH(double, divisor);
    QFETCH(std::optional<QString>, text);
    QCOMPARE(rational::dischargeText(ca, cf, intensity, divisor), text);
}

void TestRationalMethod::atLeastPrevious_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("text");
    QTest::newRow("below the previous 15: raised") << "13.00" << "15" << "15.00";
    QTest::newRow("equal stays as computed") << "15.00" << "15.00" << "15.00";
    QTest::newRow("above stays") << "16.20" << "15" << "16.20";
    QTest::newRow("first section: previous 0") << "13.00" << "0" << "13.00";
    QTest::newRow("result box not a number takes the previous") << "." << "7.5" << "7.50";
    QTest::newRow("empty result box takes the previous") << "" << "7.5" << "7.50";
    QTest::newRow("empty previous counts as 0") << "13.00" << "" << "13.00";
    QTest::newRow("previous not a number counts as 0") << "13.00" << "abc" << "13.00";
    QTest::newRow("empty result and empty previous") << "" << "" << "0.00";
    QTest::newRow("typed-format result kept as it is") << "9.5" << "0" << "9.5";
}

void TestRationalMethod::atLeastPrevious()
{
    QFETCH(QString, result);
    QFETCH(QString, previous);
    QFETCH(QString, text);
    QCOMPARE(rational::atLeastPrevious(result, previous), text);
}

void TestRationalMethod::stormIntensity_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("tc");
    QTest::addColumn<double>("rounded");
    QTest::newRow("B 60, D 10, E 0.8, Tc 5: 6.8751") << 60.0 << 10.0 << 0.8 << 5.0 << 6.88;
    QTest::newRow("Tc 15.5: 4.4970") << 60.0 << 10.0 << 0.8 << 15.5 << 4.5;
    QTest::newRow("a half rounds away from zero: 0.125") << 0.125 << 0.0 << 0.0 << 7.0 << 0.13;
    QTest::newRow("E 1 is a plain quotient") << 100.0 << 15.0 << 1.0 << 5.0 << 5.0;
}

void TestRationalMethod::stormIntensity()
{
    QFETCH(double, b);
    QFETCH(double, d);
    QFETCH(double, e);
    QFETCH(double, tc);
    QFETCH(double, rounded);
    QCOMPARE(rational::roundedIntensity(rational::stormIntensity(b, d, e, tc)), rounded);
}

void TestRationalMethod::intensityFailures_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("tc");
    QTest::newRow("zero base: Tc + D = 0") << -5.0 << 0.8 << 5.0;
    QTest::newRow("negative base under a fractional exponent") << -20.0 << 0.8 << 5.0;
}

void TestRationalMethod::intensityFailures()
{
    QFETCH(double, d);
    QFETCH(double, e);
    QFETCH(double, tc);
    QVERIFY_THROWS_EXCEPTION(RunTimeError, rational::stormIntensity(60, d, e, tc));
}

void TestRationalMethod::metricIntensityText_data()
{
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("mm");
    QTest::newRow("6.88 in/hr: 174.752 gives 175") << "6.88" << "175";
    QTest::newRow("4.5 in/hr: 114.3 gives 114") << "4.5" << "114";
    QTest::newRow("7.5 in/hr: the half of 190.5 goes to even 190") << "7.5" << "190";
    QTest::newRow("2.5 in/hr: the half of 63.5 goes to even 64") << "2.5" << "64";
}

void TestRationalMethod::metricIntensityText()
{
    QFETCH(QString, inches);
    QFETCH(QString, mm);
    QCOMPARE(rational::metricIntensityText(inches, 25.4), mm);
}

void TestRationalMethod::travelTime_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("tc");
    QTest::newRow("900 ft at 3 ft/s after 12.5 min") << 900.0 << "3" << "17.50";
    QTest::newRow("velocity stored with two decimals") << 900.0 << "3.00" << "17.50";
    QTest::newRow("no velocity: no travel time") << 900.0 << "" << "12.50";
    QTest::newRow("zero velocity: no travel time") << 900.0 << "0.00" << "12.50";
    QTest::newRow("velocity not a number: no travel time") << 900.0 << "abc" << "12.50";
    QTest::newRow("metric: 300 m at 2 m/s") << 300.0 << "2" << "15.00";
}

void TestRationalMethod::travelTime()
{
    QFETCH(double, length);
    QFETCH(QString, velocity);
    QFETCH(QString, tc);
    QCOMPARE(rational::travelTc(12.5, rational::travelTimeMinutes(length, velocity)), tc);
}

void TestRationalMethod::flooredTc_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tc");
    QTest::newRow("3 becomes 5.0") << "3" << "5.0";
    QTest::newRow("4.99 becomes 5.0") << "4.99" << "5.0";
    QTest::newRow("5 stays") << "5" << "5";
    QTest::newRow("15.335 stays") << "15.335" << "15.335";
    QTest::newRow("empty becomes 5.0") << "" << "5.0";
    QTest::newRow("a lone point counts as empty") << "." << "5.0";
}

void TestRationalMethod::flooredTc()
{
    QFETCH(QString, typed);
    QFETCH(QString, tc);
    QCOMPARE(rational::flooredTc(typed), tc);
}

QTEST_MAIN(TestRationalMethod)
#include "test_rational_method.moc"
