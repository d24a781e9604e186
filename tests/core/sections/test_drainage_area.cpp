// The arithmetic of the area dialogs without a window: strip areas, the
// land-use rows' C × A, sums of box texts and the editable C ranges.

#include "core/numbers.h"
#include "core/runtime_error.h"
#include "core/sections/drainage_area.h"
#include "core/sections/land_use_table.h"

#include <QTest>

namespace {

QString rangeOfRow(int row)
{
    return QString::fromLatin1(landuse::kTable[static_cast<size_t>(row)].range);
}

} // namespace

class TestDrainageArea : public QObject {
    Q_OBJECT
private slots:
    void strip_area_data();
    void strip_area();
    void row_ca_data();
    void row_ca();
    void sum_of_numbers_skips_other_texts();
    void c_clamped_into_its_range_data();
    void c_clamped_into_its_range();
    void range_caption_without_bounds_raises();
    void editable_rows_of_the_table();
    void accumulated_values_data();
    void accumulated_values();
    void accumulated_value_without_own_number_raises();
};

void TestDrainageArea::strip_area_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("area");
    QTest::newRow("pavement 24 ft along 600 ft, acres") << 24.0 << 600.0 << false << "0.331";
    QTest::newRow("shoulder 10 ft") << 10.0 << 600.0 << false << "0.138";
    QTest::newRow("outside 30 ft") << 30.0 << 600.0 << false << "0.413";
    QTest::newRow("8 m along 200 m, hectares") << 8.0 << 200.0 << true << "0.160";
    QTest::newRow("one acre") << 43.56 << 1000.0 << false << "1.000";
}

void TestDrainageArea::strip_area()
{
    QFETCH(double, width);
    QFETCH(double, length);
    QFETCH(bool, metric);
    QFETCH(QString, area);
    QCOMPARE(num::formatNumber(area::stripArea(width, length, metric), QStringLiteral("0.000")), area);
}

void TestDrainageArea::row_ca_data()
{
    using Terms = std::vector<area::Term>;
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<QString>("ca");
    QTest::newRow("flat woodland: 2.5 sandy loam, 1 tight clay")
        << Terms{{"2.500", "0.10"}, {"", "0.30"}, {"1.000", "0.40"}} << "0.65";
    QTest::newRow("pavement 0.8 at C 0.90") << Terms{{"0.800", "0.90"}} << "0.72";
    QTest::newRow("no area") << Terms{{"", "0.10"}, {"", "0.30"}, {"", "0.40"}} << "";
    QTest::newRow("editable C empty") << Terms{{"1.000", ""}} << "";
    QTest::newRow("zero area") << Terms{{"0.000", "0.70"}} << "";
    QTest::newRow("product 0.004 shows 0.00") << Terms{{"0.040", "0.10"}} << "0.00";
    QTest::newRow("product 0.126 rounds to 0.13") << Terms{{"0.180", "0.70"}} << "0.13";
    QTest::newRow("lone point adds nothing") << Terms{{".", "0.10"}, {"1.000", "0.30"}} << "0.30";
}

void TestDrainageArea::row_ca()
{
    QFETCH(std::vector<area::Term>, terms);
    QFETCH(QString, ca);
    QCOMPARE(area::rowCAText(terms), ca);
}

void TestDrainageArea::sum_of_numbers_skips_other_texts()
{
    QCOMPARE(area::sumOfNumbers({"2.500", "", ".", "1.000", "0.800"}), 4.3);
    QCOMPARE(area::sumOfNumbers({}), 0.0);
}

void TestDrainageArea::c_clamped_into_its_range_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("row 13 empty takes the lower bound") << 13 << "" << "0.55";
    QTest::newRow("row 13 above the range") << 13 << "1" << "0.65";
    QTest::newRow("row 13 just below the range") << 13 << "0.549" << "0.55";
    QTest::newRow("row 13 inside, two decimals") << 13 << "0.6" << "0.60";
    QTest::newRow("row 13 just above the range") << 13 << "0.651" << "0.65";
    QTest::newRow("row 13 upper bound stays") << 13 << "0.65" << "0.65";
    QTest::newRow("row 13 below the range") << 13 << "0.5" << "0.55";
    QTest::newRow("row 13 lone point counts as 0") << 13 << "." << "0.55";
    QTest::newRow("row 20 empty takes 0.00") << 20 << "" << "0.00";
    QTest::newRow("row 20 lone point counts as 0") << 20 << "." << "0.00";
    QTest::newRow("row 18 pavement inside") << 18 << "0.9" << "0.90";
}

void TestDrainageArea::c_clamped_into_its_range()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(area::clampedC(typed, area::parseRange(rangeOfRow(row))), kept);
}

void TestDrainageArea::range_caption_without_bounds_raises()
{
    QVERIFY_THROWS_EXCEPTION(RunTimeError, area::parseRange(QStringLiteral("0.55")));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, area::parseRange(QStringLiteral("low - high")));
}

void TestDrainageArea::editable_rows_of_the_table()
{
    // The order of CBUFSTR1: rows 13, 14, 15, 18, 19, 20, 21.
    const int rows[] = {13, 14, 15, 18, 19, 20, 21};
    for (int i = 0; i < landuse::kEditableCs; ++i)
        QCOMPARE(landuse::rowOfEditableC(i), rows[i]);
}

void TestDrainageArea::accumulated_values_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("accumulated");
    QTest::newRow("own 0.9 and 7.1 from above") << "0.900" << "7.1" << "8.000";
    QTest::newRow("first section: nothing from above") << "1.25" << "0" << "1.250";
    QTest::newRow("an empty previous value adds nothing") << "1.25" << "" << "1.250";
    QTest::newRow("a previous value that is no number adds nothing") << "1.25" << "n/a" << "1.250";
    // 1.2345 + 0 = 1.2345: the half goes away from zero.
    QTest::newRow("three decimals, a half away from zero") << "1.2345" << "0" << "1.235";
}

void TestDrainageArea::accumulated_values()
{
    QFETCH(QString, own);
    QFETCH(QString, previous);
    QFETCH(QString, accumulated);
    QCOMPARE(area::accumulatedText(own, previous), accumulated);
}

void TestDrainageArea::accumulated_value_without_own_number_raises()
{
    try {
        area::accumulatedText(QString(), QStringLiteral("7.1"));
        QFAIL("no error raised");
    } catch (const RunTimeError& e) {
        QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
    }
}

QTEST_MAIN(TestDrainageArea)
#include "test_drainage_area.moc"
