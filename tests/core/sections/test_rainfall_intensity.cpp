// Rainfall intensities from a county's coefficients: one period's i for a Tc,
// and the four texts the intensity boxes show, in in/hr or mm/hr.

#include "core/sections/rainfall_intensity.h"
#include "core/runtime_error.h"
#include "support/core/raised.h"

#include <QTest>

using Six = std::array<double, 6>;
using Four = std::array<QString, 4>;
Q_DECLARE_METATYPE(rainfall::Coefficients)

using test::errorOf;

class TestRainfallIntensity : public QObject {
    Q_OBJECT
private slots:
    void period_intensity_data();
    void period_intensity();
    void coefficients_that_fail_data();
    void coefficients_that_fail();
    void shown_texts_data();
    void shown_texts();
};

void TestRainfallIntensity::period_intensity_data()
{
    QTest::addColumn<rainfall::Coefficients>("c");
    QTest::addColumn<double>("tc");
    QTest::addColumn<double>("intensity");
    // 60 / (5 + 10)^0.8 = 60 / 8.7272 = 6.8751
    QTest::newRow("B 60, D 10, E 0.8, Tc 5") << rainfall::Coefficients{"60", "10", "0.8"} << 5.0 << 6.88;
    // 60 / (15.5 + 10)^0.8 = 60 / 13.3422 = 4.4970
    QTest::newRow("the same, Tc 15.5") << rainfall::Coefficients{"60", "10", "0.8"} << 15.5 << 4.5;
    // 110 / 8.7272 = 12.6043
    QTest::newRow("B 110, Tc 5") << rainfall::Coefficients{"110", "10", "0.8"} << 5.0 << 12.6;
}

void TestRainfallIntensity::period_intensity()
{
    QFETCH(rainfall::Coefficients, c);
    QFETCH(double, tc);
    QFETCH(double, intensity);
    QCOMPARE(rainfall::periodIntensity(c, tc), intensity);
}

void TestRainfallIntensity::coefficients_that_fail_data()
{
    QTest::addColumn<rainfall::Coefficients>("c");
    QTest::addColumn<QString>("description");
    QTest::newRow("empty B") << rainfall::Coefficients{"", "10", "0.8"} << "Type mismatch";
    QTest::newRow("E no number") << rainfall::Coefficients{"60", "10", "n/a"} << "Type mismatch";
    QTest::newRow("zero base: Tc + D = 0") << rainfall::Coefficients{"60", "-5", "0.8"} << "Division by zero";
    QTest::newRow("negative base under a fractional exponent")
        << rainfall::Coefficients{"60", "-20", "0.8"} << "Invalid procedure call or argument";
}

void TestRainfallIntensity::coefficients_that_fail()
{
    QFETCH(rainfall::Coefficients, c);
    QFETCH(QString, description);
    QCOMPARE(errorOf([&] { rainfall::periodIntensity(c, 5.0); }), description);
}

void TestRainfallIntensity::shown_texts_data()
{
    QTest::addColumn<Six>("intensities");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<Four>("shown");
    // Slots 1 and 3 (5- and 25-year) are never shown.
    QTest::newRow("English: the 2-, 10-, 50- and 100-year slots")
        << Six{6.88, 8.02, 9.17, 10.31, 11.46, 12.6} << false << Four{"6.88", "9.17", "11.46", "12.6"};
    QTest::newRow("English: no trailing zeros") << Six{4.5, 0, 6.0, 0, 7.49, 8.24} << false
                                                << Four{"4.5", "6", "7.49", "8.24"};
    // 6.88 × 25.4 = 174.752; 9.17 × 25.4 = 232.918; 11.46 × 25.4 = 291.084; 12.6 × 25.4 = 320.04
    QTest::newRow("metric: whole mm/hr") << Six{6.88, 8.02, 9.17, 10.31, 11.46, 12.6} << true
                                         << Four{"175", "233", "291", "320"};
    // 0.5 × 25.4 = 12.7 → 13; 1.25 × 25.4 = 31.75 → 32; 2.5 × 25.4 = 63.5 → 64 (even);
    // 4.5 × 25.4 = 114.3 → 114
    QTest::newRow("metric: a half to the even neighbour") << Six{0.5, 0, 1.25, 0, 2.5, 4.5} << true
                                                          << Four{"13", "32", "64", "114"};
}

void TestRainfallIntensity::shown_texts()
{
    QFETCH(Six, intensities);
    QFETCH(bool, metric);
    QFETCH(Four, shown);
    QCOMPARE(rainfall::shownIntensityTexts(intensities, metric, 25.4), shown);
}

QTEST_MAIN(TestRainfallIntensity)
#include "test_rainfall_intensity.moc"
