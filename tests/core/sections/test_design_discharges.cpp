// The rule between a section's own typed discharges: a larger storm's own
// discharge below the own 2-year one is refused.

#include "core/sections/design_discharges.h"

#include <QTest>

class TestDesignDischarges : public QObject {
    Q_OBJECT
private slots:
    void below_two_year_data();
    void below_two_year();
};

void TestDesignDischarges::below_two_year_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("twoYear");
    QTest::addColumn<bool>("refused");
    QTest::newRow("larger than the 2-year discharge") << "3.50" << "2.00" << false;
    QTest::newRow("equal to it") << "2.00" << "2.0" << false;
    QTest::newRow("below it") << "1.99" << "2.00" << true;
    QTest::newRow("0 stands for no discharge") << "0.0" << "2.00" << false;
    QTest::newRow("no 2-year discharge either") << "0" << "0" << false;
    QTest::newRow("own text no number") << "1..5" << "2.00" << true;
    QTest::newRow("own box empty") << "" << "2.00" << true;
    QTest::newRow("2-year text no number") << "3.00" << "." << true;
}

void TestDesignDischarges::below_two_year()
{
    QFETCH(QString, own);
    QFETCH(QString, twoYear);
    QFETCH(bool, refused);
    QCOMPARE(discharge::belowTwoYear(own, twoYear), refused);
}

QTEST_MAIN(TestDesignDischarges)
#include "test_design_discharges.moc"
