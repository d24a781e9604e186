// Number texts: reading boxes as numbers, the display formats, rounding on the
// decimal value and the checked arithmetic.

#include "core/numbers.h"
#include "core/runtime_error.h"

#include <QTest>
#include <cmath>
#include <limits>

// Two rounding rules are kept apart: the display formats and roundHalfAway send a tie away from
// zero, roundHalfEven sends it to the even digit. Both judge a tie on the decimal value, since
// most decimal fractions have no exact binary form.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void formatText_data();
    void formatText();
    void reading_data();
    void reading();
    void refusedTexts_data();
    void refusedTexts();
    void generalText_data();
    void generalText();
    void halfEven_data();
    void halfEven();
    void halfAway_data();
    void halfAway();
    void checkedArithmetic_data();
    void checkedArithmetic();
};

void TestNumbers::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // 0.125 is exact in binary, so this is a true tie; rounding to even would show 0.12.
    QTest::newRow("tie 0.125 rounds up") << 0.125 << "0.00" << "0.13";
    // The nearest double lies slightly below 2.675, so rounding the binary value would show 2.67.
    QTest::newRow("2.675 on its decimal value") << 2.675 << "0.00" << "2.68";
    QTest::newRow("1.005 on its decimal value") << 1.005 << "0.00" << "1.01";
    QTest::newRow("negative tie away from zero") << -0.125 << "0.00" << "-0.13";
    // The sign is decided after rounding; otherwise the text would read -0.00.
    QTest::newRow("negative rounding to zero shows no sign") << -0.001 << "0.00" << "0.00";
    QTest::newRow("rational 23.4375") << 23.4375 << "0.00" << "23.44";
    QTest::newRow("two digits before the point") << 5.0 << "00.00" << "05.00";
    QTest::newRow("7.5 as a remainder") << 7.5 << "00.00" << "07.50";
    QTest::newRow("12.346 as a remainder") << 12.346 << "00.00" << "12.35";
    // The zeros before the point set a least width, not a limit, so the carry adds a third digit.
    QTest::newRow("99.995 carries into 100") << 99.995 << "00.00" << "100.00";
    QTest::newRow("one decimal") << 0.55 << "0.0" << "0.6";
    QTest::newRow("three decimals") << 150.0 << "0.000" << "150.000";
    QTest::newRow("four decimals") << 0.00135 << "0.0000" << "0.0014";
    QTest::newRow("four decimals, below the last") << 0.0000333 << "0.0000" << "0.0000";
    QTest::newRow("Kirpich 15.3349") << 15.33488 << "0.000" << "15.335";
    // A lone # shows no digit for zero. The result is an empty text, which toNumber refuses to
    // read back; use #0 where a digit must appear.
    QTest::newRow("# of zero is empty") << 0.0 << "#" << "";
    QTest::newRow("# rounds half up") << 2.5 << "#" << "3";
    QTest::newRow("# of a whole number") << 1234.0 << "#" << "1234";
    QTest::newRow("#0 of zero") << 0.0 << "#0" << "0";
    // The # leaves the whole part empty here too, while the two zeros after the point are kept.
    QTest::newRow("#.00 of zero") << 0.0 << "#.00" << ".00";
    QTest::newRow("#.00 of a half") << 0.5 << "#.00" << ".50";
    QTest::newRow("#.00 of a station") << 1250.0 << "#.00" << "1250.00";
    QTest::newRow("#0.000") << 0.25 << "#0.000" << "0.250";
    QTest::newRow("large value, fixed notation") << 1234567.891 << "0.00" << "1234567.89";
    QTest::newRow("carry through nines") << 9.9999 << "0.00" << "10.00";
    // Rounding must happen in one step: going first to 0.00125 and then to four decimals would
    // give 0.0013.
    QTest::newRow("just below a tie shows the lower: 0.00124999999") << 0.00124999999 << "0.0000" << "0.0012";
    QTest::newRow("just above a tie shows the upper: 0.00125000001") << 0.00125000001 << "0.0000" << "0.0013";
}

void TestNumbers::formats()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(num::formatNumber(value, pattern), expected);
}

void TestNumbers::formatText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number text") << "7.5" << "00.00" << "07.50";
    QTest::newRow("blanks around a number") << " 3 " << "0.00" << "3.00";
    // This row and the next three hold texts that toNumber refuses; formatText hands them back
    // unchanged instead of raising an error, so a half-typed entry survives.
    QTest::newRow("empty stays empty") << "" << "0.00" << "";
    QTest::newRow("a lone point stays") << "." << "0.00" << ".";
    QTest::newRow("a lone minus stays") << "-" << "0.00" << "-";
    QTest::newRow("words stay") << "abc" << "0.000" << "abc";
    QTest::newRow("stored one decimal shows two") << "1.5" << "0.00" << "1.50";
    QTest::newRow("negative elevation") << "-1.5" << "0.00" << "-1.50";
}

void TestNumbers::formatText()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(num::formatText(text, pattern), expected);
}

void TestNumbers::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("trimmed") << " 12.5 " << 12.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("signed") << "-101.25" << -101.25;
    QTest::newRow("plus sign") << "+4" << 4.0;
    // Exponents are read, so the letter e alone does not make a text invalid.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("leading zeros") << "07.50" << 7.5;
}

void TestNumbers::reading()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(num::toNumber(text), expected);
    // Both functions must agree on every text: here they accept, in refusedTexts they refuse.
    // Callers can then test with isNumber before they read with toNumber.
    QVERIFY(num::isNumber(text));
}

void TestNumbers::refusedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("lone point") << ".";
    QTest::newRow("lone minus") << "-";
    // The comma is neither a decimal sign nor a group separator, so this reads as neither 1.5 nor
    // 15.
    QTest::newRow("comma decimal") << "1,5";
    // A plus counts only as a leading sign; inside the text it makes the whole text invalid.
    QTest::newRow("station text") << "12+05.00";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("letters") << "abc";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("not a number") << "nan";
    // The value is beyond the largest double, about 1.8e308. As a text it is still reported as a
    // type mismatch, not as an overflow.
    QTest::newRow("overflowing exponent") << "1e400";
}

void TestNumbers::refusedTexts()
{
    QFETCH(QString, text);
    QVERIFY(!num::isNumber(text));
    try {
        num::toNumber(text);
        // Reached only when toNumber returns; without it a text accepted by mistake would pass
        // unnoticed.
        QFAIL("no run-time error");
    } catch (const RunTimeError& e) {
        QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
    }
}

void TestNumbers::generalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no trailing zeros") << 4.5 << "4.5";
    QTest::newRow("whole number") << 7.0 << "7";
    QTest::newRow("two decimals") << 6.88 << "6.88";
    // The sum is stored as 0.30000000000000004; fifteen significant digits drop the tail.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("small") << 0.0012 << "0.0012";
    // The exponent form has a capital E and a signed exponent, unlike the formats above, which
    // stay in fixed notation.
    QTest::newRow("large exponent") << 1e20 << "1E+20";
}

void TestNumbers::generalText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(num::generalText(value), expected);
}

void TestNumbers::halfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    // The neighbours are 0.0012 and 0.0013, and the tie goes to the even last digit, 2. In the
    // next row they are 0.0013 and 0.0014, so the tie goes up to 4.
    QTest::newRow("tie to even down") << 0.00125 << 4 << 0.0012;
    QTest::newRow("tie to even up") << 0.00135 << 4 << 0.0014;
    QTest::newRow("2.5 to 2") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 to 4") << 3.5 << 0 << 4.0;
    QTest::newRow("not a tie") << 174.752 << 0 << 175.0;
    QTest::newRow("114.3") << 114.3 << 0 << 114.0;
    // Even wins over direction: -2.5 moves toward zero, where roundHalfAway would give -3.
    QTest::newRow("negative tie") << -2.5 << 0 << -2.0;
    // Near a tie only the decimal value decides, not a tie found too early.
    QTest::newRow("just above a tie goes up: 0.00125000001") << 0.00125000001 << 4 << 0.0013;
    QTest::newRow("just below a tie goes down: 0.00124999999") << 0.00124999999 << 4 << 0.0012;
    // Past the tie means farther from zero for a negative value, so the magnitude grows to 0.0013.
    QTest::newRow("just beyond a negative tie: -0.00125000001") << -0.00125000001 << 4 << -0.0013;
    QTest::newRow("just below an odd tie goes down: 0.00134999999") << 0.00134999999 << 4 << 0.0013;
    // Fifteen significant digits are the decimal value: a sixteenth is not
    // looked at, the fifteenth is.
    QTest::newRow("a sixteenth digit is not looked at: 0.001250000000000001 is the tie")
        << 0.001250000000000001 << 4 << 0.0012;
    // Significant digits count from the leading 1: 125000000000001 has fifteen, so its last digit
    // lifts the value past the tie.
    QTest::newRow("the fifteenth digit is: 0.00125000000000001 goes up") << 0.00125000000000001 << 4 << 0.0013;
}

void TestNumbers::halfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // QCOMPARE on doubles allows a relative difference of about 1e-12, far less than one unit in
    // the last rounded decimal.
    QCOMPARE(num::roundHalfEven(value, decimals), expected);
}

void TestNumbers::halfAway_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("intensity 6.8751") << 6.8751 << 2 << 6.88;
    // The result is a number, so it holds no trailing zero; showing 4.50 is left to formatNumber.
    QTest::newRow("intensity 4.4970") << 4.4970 << 2 << 4.5;
    // The same value gives 2 in the half-even table.
    QTest::newRow("tie") << 2.5 << 0 << 3.0;
    QTest::newRow("remainder 99.995") << 99.995 << 2 << 100.0;
    QTest::newRow("just above a tie goes up: 0.00125000001") << 0.00125000001 << 4 << 0.0013;
    QTest::newRow("just below a tie stays: 0.00124999999") << 0.00124999999 << 4 << 0.0012;
    // Going first to 2.675 and then to two decimals would wrongly give 2.68.
    QTest::newRow("just below 2.675 stays: 2.67499999") << 2.67499999 << 2 << 2.67;
    QTest::newRow("just below a negative tie stays: -0.124999999") << -0.124999999 << 2 << -0.12;
}

void TestNumbers::halfAway()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(num::roundHalfAway(value, decimals), expected);
}

void TestNumbers::checkedArithmetic_data()
{
    // Picks the call in the switch of checkedArithmetic: 0 divide, 1 power, 2 squareRoot, 3
    // naturalLog, 4 finite. The numbers here and the cases there must change together; b is unused
    // from 2 on.
    QTest::addColumn<int>("operation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("error");
    QTest::newRow("divide by zero") << 0 << 1.0 << 0.0 << "Division by zero";
    // A negative base has no real value at a fractional exponent; the plain library function would
    // return NaN and let it travel on.
    QTest::newRow("negative base, fractional power") << 1 << -8.0 << 0.77 << "Invalid procedure call or argument";
    // A negative power is one over the positive power, so a base of zero counts as a division by
    // zero.
    QTest::newRow("zero to a negative power") << 1 << 0.0 << -0.5 << "Division by zero";
    QTest::newRow("power overflow") << 1 << 10.0 << 400.0 << "Overflow";
    QTest::newRow("root of a negative") << 2 << -1.0 << 0.0 << "Invalid procedure call or argument";
    QTest::newRow("log of zero") << 3 << 0.0 << 0.0 << "Invalid procedure call or argument";
    QTest::newRow("log of a negative") << 3 << -2.0 << 0.0 << "Invalid procedure call or argument";
    // An infinity that already exists is caught here, for results that come from unchecked
    // operations.
    QTest::newRow("infinite value") << 4 << std::numeric_limits<double>::infinity() << 0.0 << "Overflow";
}

void TestNumbers::checkedArithmetic()
{
    QFETCH(int, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, error);
    try {
        // The results are dropped because each row must throw; the value checks follow after the
        // handler.
        switch (operation) {
        case 0: num::divide(a, b); break;
        case 1: num::power(a, b); break;
        case 2: num::squareRoot(a); break;
        case 3: num::naturalLog(a); break;
        default: num::finite(a); break;
        }
        QFAIL("no run-time error");
    } catch (const RunTimeError& e) {
        QCOMPARE(e.description(), error);
    }
    // The valid neighbours compute.
    QCOMPARE(num::divide(3.0, 2.0), 1.5);
    QCOMPARE(num::power(4.0, 0.5), 2.0);
    // A negative base is refused only with a fractional exponent; a whole one such as 3 is valid
    // and keeps the sign.
    QCOMPARE(num::power(-2.0, 3.0), -8.0);
}

// The guiless main creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
