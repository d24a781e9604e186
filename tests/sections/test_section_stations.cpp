// Stations and section length: the station values and remainder rule, the
// length in both unit systems, the checks of the FROM and TO stations against
// the ditch and its direction, and Save after a check refused its input.

#include "shared/app_state.h"
#include "core/numbers.h"
#include "core/sections/station_values.h"
#include "support/env.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

using test::message;
using test::messageLog;

// Checks station rules at two levels. The first slots hand numbers and text straight to the rule
// functions, so a failure there points at the rule itself. The later ones build a ditch fixture,
// open the section window on it and run a lambda that types, moves the focus or saves, then
// compare the boxes, the focus and the logged messages. Tests that end in a Save also read the
// stored row back, to tell a shown refusal from a value that was kept. The metatype declaration
// lets the result enum travel through a data table column.
Q_DECLARE_METATYPE(ToStationCheck)

class TestSectionStations : public test::WindowTest {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in this order and calls a slot ending in _data first, to
    // supply the rows for the slot of the same name. The two names must therefore change together,
    // or the test runs without its rows and its fetches fail.
    void stationValues_data();
    void stationValues();
    void remainderRule_data();
    void remainderRule();
    void lengthRule_data();
    void lengthRule();
    void toStationRule_data();
    void toStationRule();

    // From here on the tests need the window and the fixture's stored ditch, not just the rule
    // functions.
    void remainderOnLeaving_data();
    void remainderOnLeaving();
    void fromRemainderAlike();
    void lengthFollowsStations_data();
    void lengthFollowsStations();
    void emptyToRemainderCountsAsZero();
    void fromStationCheck_data();
    void fromStationCheck();
    void toStationCheck_data();
    void toStationCheck();
    void closingWindowSkipsFromHundreds_data();
    void closingWindowSkipsFromHundreds();
    void saveAfterRefusalStoresNothing_data();
    void saveAfterRefusalStoresNothing();
    void toStationRefusedAtSave();
    void fromStationRefusedAtSave();
    void correctedRemainderIsShownThenSaved();
    void boxFiltersAndSelection_data();
    void boxFiltersAndSelection();
};

namespace {

// Station lists hold FROM hundreds, FROM remainder, TO hundreds, TO remainder. This ditch runs
// from 0 to 1000, the next one from 2000 down to 0.
const QStringList kIncreasingDitch{"0", "00.00", "10", "00.00"};
const QStringList kDecreasingDitch{"20", "00.00", "0", "00.00"};

// Turns a list from a data row into the fixture's type. The list must hold at least four entries,
// since they are indexed without a check.
test::DitchStations stationsOf(const QStringList& s)
{
    return {s[0], s[1], s[2], s[3]};
}

// These texts are compared character by character, so the odd "!." belongs to the expectation and
// a reworded message in the window has to be changed here too.
const QString kMustIncrease = QStringLiteral("End Station value must be increasing!. Please revise");
const QString kMustDecrease = QStringLiteral("End Station value must be decreasing!. Please revise");
const QString kToOutside = QStringLiteral("End Station is outside the Ditch Range!. Please revise");
// The rows pass this text to message() without the "exclamation" argument that goes with the two
// direction texts and the TO range text.
const QString kFromOutside = QStringLiteral("Begin Station is outside the Ditch Range. Please verify");
const QString kElevationOrder = QStringLiteral("D/S Elevation should be less than U/S Elevation. Please Check.");

} // namespace

// --- the rules without a window ------------------------------------------------------

void TestSectionStations::stationValues_data()
{
    QTest::addColumn<QString>("hundreds");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<double>("value");
    // The value is hundreds times 100 plus remainder: 12 * 100 + 50.00 = 1250.
    QTest::newRow("12+50.00") << "12" << "50.00" << true << 1250.0;
    QTest::newRow("hundreds only") << "7" << "00.00" << true << 700.0;
    QTest::newRow("empty hundreds counts as 0") << "" << "25.50" << true << 25.5;
    QTest::newRow("empty remainder counts as 0") << "5" << "" << true << 500.0;
    QTest::newRow("metric remainder 7.5") << "3" << "7.5" << true << 307.5;
    // Unlike an empty box, a point without digits gives no value at all. The 0.0 is a filler that
    // the test does not compare.
    QTest::newRow("a lone point is no remainder") << "5" << "." << false << 0.0;
}

// The presence of a value is compared first. A mismatch ends the test there, so the optional is
// not dereferenced when it is empty.
void TestSectionStations::stationValues()
{
    QFETCH(QString, hundreds);
    QFETCH(QString, remainder);
    QFETCH(bool, hasValue);
    QFETCH(double, value);
    const auto v = stationValue(hundreds, remainder);
    QCOMPARE(v.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(*v, value);
}

// The limit applies to the remainder as shown with two decimals, not to the number as typed. That
// is why the rows sit closely on both sides of 99.995.
void TestSectionStations::remainderRule_data()
{
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("7.5") << "7.5" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("99.99") << "99.99" << true;
    QTest::newRow("99.994 shows 99.99") << "99.994" << true;
    // As a plain number 99.995 is below 100, so a simple comparison with 100 would let it through
    // and the box would then show a remainder worth a whole extra hundred.
    QTest::newRow("99.995 shows 100.00: refused") << "99.995" << false;
    QTest::newRow("100 refused") << "100" << false;
    QTest::newRow("123 refused") << "123" << false;
    QTest::newRow("a lone point refused") << "." << false;
}

void TestSectionStations::remainderRule()
{
    QFETCH(QString, remainder);
    QFETCH(bool, accepted);
    QCOMPARE(remainderAccepted(remainder), accepted);
}

// Length is a distance without sign: 1250 to 1000 and 1000 to 1250 both give 250. Two equal
// stations yield an empty result instead of 0, which lets a caller tell "no length" from a number.
void TestSectionStations::lengthRule_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("hasLength");
    QTest::addColumn<double>("length");
    QTest::newRow("12+50 down to 10+00") << 1250.0 << 1000.0 << true << 250.0;
    QTest::newRow("10+00 up to 12+50") << 1000.0 << 1250.0 << true << 250.0;
    QTest::newRow("equal stations give none") << 1250.0 << 1250.0 << false << 0.0;
}

void TestSectionStations::lengthRule()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, hasLength);
    QFETCH(double, length);
    const auto l = sectionLength(from, to);
    QCOMPARE(l.has_value(), hasLength);
    if (hasLength)
        QCOMPARE(*l, length);
}

// Each row gives the section's two stations, whether it is the first section, the ditch direction
// and the two ends of the ditch. Two rules are covered: a later section must follow the direction,
// and the TO station must lie within the ditch.
void TestSectionStations::toStationRule_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("increasing");
    QTest::addColumn<double>("ditchFrom");
    QTest::addColumn<double>("ditchTo");
    QTest::addColumn<ToStationCheck>("check");
    using C = ToStationCheck;
    QTest::newRow("later section against an increasing ditch") << 500.0 << 300.0 << false << true << 0.0 << 1000.0 << C::MustIncrease;
    QTest::newRow("later section with an increasing ditch") << 500.0 << 800.0 << false << true << 0.0 << 1000.0 << C::Accepted;
    // Equality is not a step in the wrong direction, so 500 to 500 passes although it gives no
    // length.
    QTest::newRow("equal stations pass the direction check") << 500.0 << 500.0 << false << true << 0.0 << 1000.0 << C::Accepted;
    QTest::newRow("later section against a decreasing ditch") << 1500.0 << 1800.0 << false << false << 2000.0 << 0.0 << C::MustDecrease;
    QTest::newRow("later section with a decreasing ditch") << 1500.0 << 1000.0 << false << false << 2000.0 << 0.0 << C::Accepted;
    // This input breaks both rules: 1200 lies beyond the ditch end at 1000, and going from 500 to
    // 1200 rises in a decreasing ditch. The expected result fixes which of the two is reported.
    QTest::newRow("direction is checked before the range") << 500.0 << 1200.0 << false << false << 1000.0 << 0.0 << C::MustDecrease;
    // Going from 800 to 200 falls although the increasing flag is set. The first section is exempt
    // from the direction check, but the next row shows that it is still held to the range.
    QTest::newRow("the first section sets the direction") << 800.0 << 200.0 << true << true << 0.0 << 1000.0 << C::Accepted;
    QTest::newRow("the first section stays inside the ditch") << 0.0 << 1000.01 << true << true << 0.0 << 1000.0 << C::OutsideRange;
    // Here the ditch's FROM is larger than its TO, so the range check has to work with the ends in
    // either order. Both ends count as inside, and 0.01 past 2000 is outside.
    QTest::newRow("ditch 20+00 to 0+00 accepts 20+00") << 2000.0 << 2000.0 << true << true << 2000.0 << 0.0 << C::Accepted;
    QTest::newRow("ditch 20+00 to 0+00 accepts 0+00") << 2000.0 << 0.0 << true << true << 2000.0 << 0.0 << C::Accepted;
    QTest::newRow("ditch 20+00 to 0+00 refuses 20+00.01") << 2000.0 << 2000.01 << true << true << 2000.0 << 0.0 << C::OutsideRange;
}

void TestSectionStations::toStationRule()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, first);
    QFETCH(bool, increasing);
    QFETCH(double, ditchFrom);
    QFETCH(double, ditchTo);
    QFETCH(ToStationCheck, check);
    QCOMPARE(checkToStation(from, to, first, increasing, ditchFrom, ditchTo), check);
}

// --- the station boxes of the window ----------------------------------------------------

void TestSectionStations::remainderOnLeaving_data()
{
    // The first section starts at 0+00 and its TO hundreds are 5, so the expected length is 500
    // plus the remainder that remains in the box: 7.5 gives 507.50, while a refused one counts as
    // 0 and gives 500.00. Metric lengths carry three decimals.
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("length");
    QTest::newRow("7.5 gives 07.50") << "ENGLISH" << "7.5" << "07.50" << false << "507.50";
    QTest::newRow("5 gives 05.00") << "ENGLISH" << "5" << "05.00" << false << "505.00";
    QTest::newRow("empty gives 00.00") << "ENGLISH" << "" << "00.00" << false << "500.00";
    QTest::newRow("100 refused") << "ENGLISH" << "100" << "00.00" << true << "500.00";
    QTest::newRow("123 refused, the length with 0") << "ENGLISH" << "123" << "00.00" << true << "500.00";
    QTest::newRow("99.995 refused: it shows as 100.00") << "ENGLISH" << "99.995" << "00.00" << true << "500.00";
    QTest::newRow("99.994 shows 99.99") << "ENGLISH" << "99.994" << "99.99" << false << "599.99";
    QTest::newRow("a lone point refused like 100") << "ENGLISH" << "." << "00.00" << true << "500.00";
    QTest::newRow("metric 7.5 gives 07.50") << "METRIC" << "7.5" << "07.50" << false << "507.500";
    // The fourth character is not taken, so the box holds "12." when it is left. That is formatted
    // as 12.00 and gives 500 + 12 = 512.000.
    QTest::newRow("metric typing stops at three characters") << "METRIC" << "12.5" << "12.00" << false << "512.000";
}

// Leaving the remainder box formats or refuses its text and recomputes the length, so both boxes
// are read after the second entry. The whole message list is compared, so a repeated refusal would
// fail as well.
void TestSectionStations::remainderOnLeaving()
{
    QFETCH(QString, units);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    QFETCH(QString, length);
    test::DitchFixture fx(*env, units, stationsOf(kIncreasingDitch));
    // The checks run inside a lambda, and a failed QCOMPARE returns from that lambda alone. Code
    // after the window call still runs, here and in the other window tests.
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        test::enter(s->to_sectionL, "5");
        test::enter(s->to_sectionR, typed);
        QCOMPARE(s->to_sectionR->text(), shown);
        QCOMPARE(s->section_length->text(), length);
        const QStringList expected =
            refused ? QStringList{message("Please enter value less than 100.00", "exclamation")} : QStringList{};
        QCOMPARE(messageLog(*env), expected);
    });
}

// Shows that the FROM remainder obeys the same limit as the TO remainder and also drives the
// length. The stored section runs from 120 to 500, which is 380.00. Once 123 is refused and
// replaced by 00.00, FROM is 100 and the length becomes 400.00.
void TestSectionStations::fromRemainderAlike()
{
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    fx.addSection(test::storedSection("1", "1", "20.00", "5", "00.00"));
    test::editingFirstSection(*env, fx, [&](frmsectionmain* s) {
        QCOMPARE(s->section_length->text(), QStringLiteral("380.00"));
        test::enter(s->from_sectionR, "123");
        QCOMPARE(messageLog(*env), QStringList{message("Please enter value less than 100.00", "exclamation")});
        QCOMPARE(s->from_sectionR->text(), QStringLiteral("00.00"));
        QCOMPARE(s->section_length->text(), QStringLiteral("400.00"));
    });
}

// An empty stored list means that the first section is being added and takes its FROM from the
// start of the ditch. Otherwise the four stored stations are edited.
void TestSectionStations::lengthFollowsStations_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("ditch");
    QTest::addColumn<QStringList>("stored"); // the first section, edited; none: the first is added
    QTest::addColumn<QString>("toL");
    QTest::addColumn<QString>("toR");
    QTest::addColumn<QString>("length");
    QTest::newRow("decreasing ditch: 12+50 to 10+00 gives 250.00")
        << "ENGLISH" << QStringList{"12", "50.00", "0", "00.00"} << QStringList{} << "10" << "0" << "250.00";
    QTest::newRow("metric: 12+50 to 10+00 gives 250.000")
        << "METRIC" << QStringList{"12", "50.00", "0", "00.00"} << QStringList{} << "10" << "0" << "250.000";
    // Going back from 1250 to 1000 in an increasing ditch raises no message because this is the
    // first section, which may run either way.
    QTest::newRow("increasing ditch: 12+50 back to 10+00 gives 250.00")
        << "ENGLISH" << QStringList{"0", "00.00", "20", "00.00"} << QStringList{"12", "50.00", "15", "00.00"} << "10"
        << "0" << "250.00";
    // 14+75.50 is 1475.50, and 1475.50 - 1250 = 225.50.
    QTest::newRow("increasing ditch: 12+50 on to 14+75.50")
        << "ENGLISH" << QStringList{"0", "00.00", "20", "00.00"} << QStringList{"12", "50.00", "15", "00.00"} << "14"
        << "75.5" << "225.50";
    // The stored section is 1550 - 1250 = 300 long. Its TO remainder is already 50.00, so typing
    // 12 makes the TO equal to the FROM at once. With another remainder, an in-between length
    // could replace the 300.00 that has to stay.
    QTest::newRow("equal stations leave the length as it was")
        << "ENGLISH" << QStringList{"0", "00.00", "20", "00.00"} << QStringList{"12", "50.00", "15", "50.00"} << "12"
        << "50" << "300.00";
}

void TestSectionStations::lengthFollowsStations()
{
    QFETCH(QString, units);
    QFETCH(QStringList, ditch);
    QFETCH(QStringList, stored);
    QFETCH(QString, toL);
    QFETCH(QString, toR);
    QFETCH(QString, length);
    test::DitchFixture fx(*env, units, stationsOf(ditch));
    // One body serves both the added and the edited section, so the two paths are held to the same
    // result.
    auto body = [&](frmsectionmain* s) {
        test::enter(s->to_sectionL, toL);
        test::enter(s->to_sectionR, toR);
        QCOMPARE(s->section_length->text(), length);
        QCOMPARE(messageLog(*env), QStringList{});
        // The TO station is checked when the length box is entered, and a refusal sends the focus
        // back. Focus that stays here shows the station was accepted.
        QCOMPARE(QApplication::focusWidget(), s->section_length);
    };
    if (stored.isEmpty()) {
        test::addingFirstSection(*env, fx, body);
    } else {
        fx.addSection(test::storedSection("1", stored[0], stored[1], stored[2], stored[3]));
        test::editingFirstSection(*env, fx, body);
    }
}

void TestSectionStations::emptyToRemainderCountsAsZero()
{
    // The user types the TO hundreds of a later section and clicks straight
    // into the length box: the remainder left empty counts as 0, so the
    // length is right and the valid station is not refused.
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    // The first section ends at 5+00, and the next one takes that as its FROM, which the lambda
    // confirms before typing.
    fx.addSection(test::storedSection("1", "0", "00.00", "5", "00.00"));
    test::addingNextSection(*env, fx, "2", [&](frmsectionmain* s) {
        QCOMPARE(s->from_sectionL->text(), QStringLiteral("5"));
        QCOMPARE(s->to_sectionR->text(), QString());
        // The text is typed without leaving the box, so the jump to the length box bypasses the
        // remainder box completely. 800 - 500 gives 300.00.
        test::type(s->to_sectionL, "8");
        test::focus(s->section_length);
        QCOMPARE(s->section_length->text(), QStringLiteral("300.00"));
        QCOMPARE(messageLog(*env), QStringList{});
        QCOMPARE(QApplication::focusWidget(), s->section_length);
        // The remainder is read as 0 for the calculation but not filled in, because its own
        // formatting runs when that box is left, and it was never entered.
        QCOMPARE(s->to_sectionR->text(), QString());
    });
}

// The FROM station is checked on entering the TO hundreds. The focus column names the box where
// the cursor must end up: back in FROM after a refusal, in TO otherwise.
void TestSectionStations::fromStationCheck_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("fromL");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");
    QTest::newRow("FROM hundreds empty") << "edit" << "" << QStringList{message("Enter Begin Section Station")}
                                         << "from_sectionL";
    QTest::newRow("FROM beyond the ditch") << "edit" << "12" << QStringList{message(kFromOutside)} << "from_sectionL";
    // 10+00 is exactly the ditch end at 1000, and the end is inside. It also lies past the
    // section's own TO of 5+00, which this check does not object to.
    QTest::newRow("FROM at the ditch end is inside") << "edit" << "10" << QStringList{} << "to_sectionL";
    // FROM is taken from the previous section's end at 1200, beyond the ditch end at 1000. The
    // message still appears, but a disabled box cannot take the focus, so it stays in TO. The FROM
    // text in this row is not used.
    QTest::newRow("a disabled FROM keeps the focus in the TO box")
        << "next" << "" << QStringList{message(kFromOutside)} << "to_sectionL";
}

void TestSectionStations::fromStationCheck()
{
    QFETCH(QString, how);
    QFETCH(QString, fromL);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    if (how == "edit") {
        fx.addSection(test::storedSection("1", "0", "00.00", "5", "00.00"));
        test::editingFirstSection(*env, fx, [&](frmsectionmain* s) {
            test::enter(s->from_sectionL, fromL);
            test::tab(); // from the remainder into the TO hundreds
            QCOMPARE(messageLog(*env), messages);
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            // After an accepted FROM the TO hundreds arrive fully selected, so that typing
            // replaces the old value.
            if (messages.isEmpty())
                QCOMPARE(s->to_sectionL->selectedText(), QStringLiteral("5"));
        });
    } else {
        // A first section stored beyond the ditch: the next one starts there.
        fx.addSection(test::storedSection("1", "0", "00.00", "12", "00.00"));
        test::addingNextSection(*env, fx, "2", [&](frmsectionmain* s) {
            QVERIFY(!s->from_sectionL->isEnabled());
            // Since the FROM boxes are disabled, one Tab from the section number leads straight to
            // the TO hundreds and triggers the check there.
            test::focus(s->section_number);
            test::tab();
            QCOMPARE(messageLog(*env), messages);
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        });
    }
}

// Each row enters a TO station and moves on into the length box. A refusal empties the TO hundreds
// and the length. An accepted station keeps its hundreds and gets a length, unless it equals the
// FROM.
void TestSectionStations::toStationCheck_data()
{
    QTest::addColumn<QStringList>("ditch");
    QTest::addColumn<QStringList>("stored"); // the first section; none: it is being added
    QTest::addColumn<QString>("how");        // "first" added, "next" added after it, "edit" the stored one
    QTest::addColumn<QString>("toL");
    QTest::addColumn<QString>("toR");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("toLAfter");
    QTest::addColumn<QString>("lengthAfter");
    // In the "next" rows this stored section ends at 500, which becomes the FROM of the section
    // being added. The decreasing counterpart ends at 1500.
    const QStringList up{"0", "00.00", "5", "00.00"};
    const QStringList down{"20", "00.00", "15", "00.00"};
    QTest::newRow("later section 5+00 to 3+00 must increase")
        << kIncreasingDitch << up << "next" << "3" << "00" << QStringList{message(kMustIncrease, "exclamation")} << ""
        << "";
    QTest::newRow("later section 5+00 to 8+00 accepted")
        << kIncreasingDitch << up << "next" << "8" << "00" << QStringList{} << "8" << "300.00";
    // Equal stations are accepted but have no length, so the box of a new section stays empty.
    QTest::newRow("a TO equal to the FROM passes the direction check")
        << kIncreasingDitch << up << "next" << "5" << "00" << QStringList{} << "5" << "";
    // 10+00.01 is 1000.01, a hundredth past the ditch end. The direction is right, so the range
    // check is the one that answers.
    QTest::newRow("a TO beyond the ditch end")
        << kIncreasingDitch << up << "next" << "10" << "00.01" << QStringList{message(kToOutside, "exclamation")} << ""
        << "";
    QTest::newRow("decreasing ditch: 15+00 to 18+00 must decrease")
        << kDecreasingDitch << down << "next" << "18" << "00" << QStringList{message(kMustDecrease, "exclamation")}
        << "" << "";
    QTest::newRow("decreasing ditch: 15+00 to 10+00 accepted")
        << kDecreasingDitch << down << "next" << "10" << "00" << QStringList{} << "10" << "500.00";
    // Editing the first section from 8+00 to a TO of 2+00 runs against the ditch, yet it is
    // accepted with 800 - 200 = 600.00.
    QTest::newRow("the first section sets the direction")
        << kIncreasingDitch << QStringList{"8", "00.00", "9", "00.00"} << "edit" << "2" << "00" << QStringList{} << "2"
        << "600.00";
    // A first section here starts at the ditch's FROM of 20+00, so this TO is equal to it and
    // leaves the length empty, while a TO of 0+00 gives 2000.00.
    QTest::newRow("ditch 20+00 to 0+00 accepts a TO of 20+00")
        << kDecreasingDitch << QStringList{} << "first" << "20" << "00" << QStringList{} << "20" << "";
    QTest::newRow("ditch 20+00 to 0+00 accepts a TO of 0+00")
        << kDecreasingDitch << QStringList{} << "first" << "0" << "00" << QStringList{} << "0" << "2000.00";
    QTest::newRow("ditch 20+00 to 0+00 refuses 20+00.01")
        << kDecreasingDitch << QStringList{} << "first" << "20" << "00.01"
        << QStringList{message(kToOutside, "exclamation")} << "" << "";
}

void TestSectionStations::toStationCheck()
{
    QFETCH(QStringList, ditch);
    QFETCH(QStringList, stored);
    QFETCH(QString, how);
    QFETCH(QString, toL);
    QFETCH(QString, toR);
    QFETCH(QStringList, messages);
    QFETCH(QString, toLAfter);
    QFETCH(QString, lengthAfter);
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(ditch));
    if (!stored.isEmpty())
        fx.addSection(test::storedSection("1", stored[0], stored[1], stored[2], stored[3]));
    auto body = [&](frmsectionmain* s) {
        test::enter(s->to_sectionL, toL);
        test::enter(s->to_sectionR, toR); // on into the length box
        QCOMPARE(messageLog(*env), messages);
        QCOMPARE(s->to_sectionL->text(), toLAfter);
        QCOMPARE(s->section_length->text(), lengthAfter);
        // The TO remainder is never emptied.
        QCOMPARE(s->to_sectionR->text(), num::formatText(toR, "00.00"));
        if (messages.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), s->section_length);
            // On success the new length is selected in full. In the rows with equal stations both
            // texts are empty.
            QCOMPARE(s->section_length->selectedText(), lengthAfter);
        } else {
            QCOMPARE(QApplication::focusWidget(), s->to_sectionL);
            QVERIFY(s->inputRefused);
        }
    };
    if (how == "first")
        test::addingFirstSection(*env, fx, body);
    else if (how == "next")
        test::addingNextSection(*env, fx, "2", body);
    else
        test::editingFirstSection(*env, fx, body);
}

// The stored section runs from 0 to 500. With the FROM hundreds changed to 3 the length would be
// 500 - 300 = 200.00, and an unchanged 500.00 shows that leaving the box did nothing.
void TestSectionStations::closingWindowSkipsFromHundreds_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QString>("length");
    QTest::newRow("while the window closes: nothing") << true << "500.00";
    QTest::newRow("otherwise the length follows") << false << "200.00";
}

void TestSectionStations::closingWindowSkipsFromHundreds()
{
    QFETCH(bool, closing);
    QFETCH(QString, length);
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    fx.addSection(test::storedSection("1", "0", "00.00", "5", "00.00"));
    test::editingFirstSection(*env, fx, [&](frmsectionmain* s) {
        test::type(s->from_sectionL, "3");
        // The flag is set after typing and before Tab, so it acts on the leaving of the box alone.
        app.windows.SectionFormDone = closing;
        test::tab();
        // The flag lives in the application's shared state. It is reset before the comparison
        // because a failed QCOMPARE returns at once and would leave the flag set for the rows and
        // tests that follow.
        app.windows.SectionFormDone = false;
        QCOMPARE(s->section_length->text(), length);
    });
}

// Each row prepares input that one particular check refuses, puts the focus where that check is
// due next and expects Save to run into it. The refusal column holds the first message that Save
// must raise.
void TestSectionStations::saveAfterRefusalStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    // Nothing after the equals sign empties the box, as in "to_sectionL=".
    QTest::addColumn<QStringList>("preset"); // "box=text"
    QTest::addColumn<QString>("focus");      // the box that has the focus when Save is chosen
    QTest::addColumn<QString>("refusal");
    // A TO of 5+00 is valid in this ditch. Rows that build on it get past the station checks, so
    // the refusal comes from the box they are about.
    const QStringList toFive{"to_sectionL=5"};
    QTest::newRow("a later TO against the ditch's direction")
        << "next" << QStringList{"to_sectionL=3"} << "to_sectionR" << message(kMustIncrease, "exclamation");
    QTest::newRow("a TO beyond the ditch") << "first" << QStringList{"to_sectionL=11"} << "to_sectionR"
                                           << message(kToOutside, "exclamation");
    QTest::newRow("the TO missing when the length box is entered")
        << "first" << QStringList{"to_sectionL="} << "to_sectionR" << message("Enter End Section Station");
    QTest::newRow("the FROM beyond the ditch when the TO box is entered")
        << "edit" << QStringList{"from_sectionL=12"} << "from_sectionR" << message(kFromOutside);
    QTest::newRow("no length when tabbing into Triangular")
        << "first" << (toFive + QStringList{"section_length="}) << "section_length"
        << message("Please enter a valid section length!", "exclamation");
    // The missing TO station has two wordings, depending on which box the focus is heading for.
    // The trailing space here is part of the compared text.
    QTest::newRow("the TO missing when the U/S box is entered")
        << "first" << QStringList{"to_sectionL="} << "ssR_RTTR" << message("Please enter TO STATION ");
    // Equal elevations of 100 are refused too: U/S must be strictly above D/S.
    QTest::newRow("U/S not above D/S on leaving U/S")
        << "first" << (toFive + QStringList{"El_In_RTTR=100", "El_Out_RTTR=100"}) << "El_In_RTTR"
        << message(kElevationOrder);
    QTest::newRow("U/S empty when the D/S box is entered")
        << "first" << (toFive + QStringList{"El_In_RTTR="}) << "El_In_RTTR"
        << message("Please enter Section Bed Elevation U/S ");
    QTest::newRow("D/S above U/S when the depth box is entered")
        << "first" << (toFive + QStringList{"El_In_RTTR=100", "El_Out_RTTR=101"}) << "El_Out_RTTR"
        << message(kElevationOrder);
    QTest::newRow("D/S empty when the depth box is entered")
        << "first" << (toFive + QStringList{"El_Out_RTTR="}) << "El_Out_RTTR"
        << message("Enter Section Bed Elevation  D/S ");
    // Save runs the TO station's checks whatever box holds the focus.
    QTest::newRow("a TO of 50+00 beyond a 0-10+00 ditch, Save from the TO hundreds")
        << "first" << QStringList{"to_sectionL=50"} << "to_sectionL" << message(kToOutside, "exclamation");
    QTest::newRow("a TO beyond the ditch, Save from the freeboard box")
        << "first" << QStringList{"to_sectionL=50"} << "Freeboard_RTTR" << message(kToOutside, "exclamation");
    // The next section starts at 5+00. The empty remainder counts as 0, so the TO is 0, which is
    // below 500 and fails the direction check instead of passing as incomplete.
    QTest::newRow("a later TO of 0+00 with an empty remainder, Save from the TO hundreds")
        << "next" << QStringList{"to_sectionL=0", "to_sectionR="} << "to_sectionL"
        << message(kMustIncrease, "exclamation");
    // A remainder that its check corrected counts as refused.
    QTest::newRow("a TO remainder of 123 made 00.00 by Save's focus move")
        << "first" << (toFive + QStringList{"to_sectionR=123"}) << "to_sectionR"
        << message("Please enter value less than 100.00", "exclamation");
    QTest::newRow("a FROM remainder of 123 made 00.00 by Save's focus move")
        << "edit" << QStringList{"from_sectionR=123"} << "from_sectionR"
        << message("Please enter value less than 100.00", "exclamation");
}

// Runs every refusal through Save and then looks at the store, because a message alone would not
// prove that nothing was written.
void TestSectionStations::saveAfterRefusalStoresNothing()
{
    QFETCH(QString, how);
    QFETCH(QStringList, preset);
    QFETCH(QString, focus);
    QFETCH(QString, refusal);
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    // For "next" and "edit" a valid section from 0+00 to 5+00 must already exist. For "first" the
    // ditch has to stay without sections.
    if (how != "first")
        fx.addSection(test::storedSection("1", "0", "00.00", "5", "00.00"));
    auto body = [&](frmsectionmain* s) {
        // Before the focus arrives (its checks read them) and again after it,
        // since leaving the box before may have recomputed the length.
        test::fill(s, preset);
        test::focus(test::box(s, focus));
        test::fill(s, preset);
        // Moving the focus into place may already have raised messages. They are dropped so that
        // the first one in the log comes from Save.
        env->dialogs().clear();
        s->mnuSave_Click();
        const QStringList log = messageLog(*env);
        // This has to precede log.first(), which must not be called on an empty list. Later
        // messages are tolerated, since the first one alone is compared.
        QVERIFY2(!log.isEmpty(), "no message");
        QCOMPARE(log.first(), refusal);
        QVERIFY(!env->dialogs().texts().contains("Record Saved"));
        QVERIFY(s->screenmode->text() != QLatin1String("VIEW"));
    };
    if (how == "first")
        test::addingFirstSection(*env, fx, body);
    else if (how == "next")
        test::addingNextSection(*env, fx, "2", body);
    else
        test::editingFirstSection(*env, fx, body);
    // An edited section must still have its old FROM hundreds. An added one must have no row under
    // its number, which is 1 for a first section and 2 for the next.
    if (how == "edit")
        QCOMPARE(fx.stored("1", "FROM_SECTIONL"), QStringLiteral("0"));
    else
        QCOMPARE(fx.stored(how == "first" ? "1" : "2", "SECTION_NUMBER"), QStringLiteral("<no row>"));
}

void TestSectionStations::toStationRefusedAtSave()
{
    // Save pressed while the TO hundreds box still has the focus: the length
    // box's check runs all the same, with its message and its corrections.
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->SSTab1->setCurrentIndex(0);
        // Typing without leaving the box means that no check has run before Save. 50+00 is 5000,
        // far beyond the ditch end at 1000.
        test::type(s->to_sectionL, "50");
        s->mnuSave_Click();
        QCOMPARE(messageLog(*env), QStringList{message(kToOutside, "exclamation")});
        // The corrections match those made on entering the length box: hundreds and length are
        // emptied and the remainder is set to 00.00. The focus returns to the hundreds, and the
        // window stays in ADD so that the user can go on.
        QCOMPARE(s->to_sectionL->text(), QString());
        QCOMPARE(s->section_length->text(), QString());
        QCOMPARE(s->to_sectionR->text(), QStringLiteral("00.00"));
        QCOMPARE(QApplication::focusWidget(), s->to_sectionL);
        QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
    });
    QCOMPARE(fx.stored("1", "SECTION_NUMBER"), QStringLiteral("<no row>"));
}

void TestSectionStations::fromStationRefusedAtSave()
{
    // Save pressed from the FROM hundreds box of a 0+00 to 10+00 ditch: the
    // TO box's check of the FROM station runs all the same; 12+00 is refused.
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    fx.addSection(test::storedSection("1", "0", "00.00", "5", "00.00"));
    test::editingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->SSTab1->setCurrentIndex(0);
        test::type(s->from_sectionL, "12");
        s->mnuSave_Click();
        QCOMPARE(messageLog(*env), QStringList{message(kFromOutside)});
        // The focus is back in the FROM hundreds and the mode is still EDIT, so the refused edit
        // remains open.
        QCOMPARE(QApplication::focusWidget(), s->from_sectionL);
        QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
    });
    QCOMPARE(fx.stored("1", "FROM_SECTIONL"), QStringLiteral("0"));
}

void TestSectionStations::correctedRemainderIsShownThenSaved()
{
    // The first Save stops on the corrected remainder; the user sees 00.00
    // and a second Save stores it.
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    fx.designSections({[&](QDialog* w) {
                           auto* s = test::sections(w);
                           test::enter(s->section_number, "1");
                           test::enter(s->to_sectionL, "5");
                           // The remainder is typed but not left, so the correction happens during
                           // Save itself and not before it.
                           test::type(s->to_sectionR, "123");
                           s->mnuSave_Click();
                           QCOMPARE(env->dialogs().texts(), QStringList{"Please enter value less than 100.00"});
                           QCOMPARE(s->to_sectionR->text(), QStringLiteral("00.00"));
                           QCOMPARE(s->section_length->text(), QStringLiteral("500.00"));
                           QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
                           // The store is read while the window is still open, between the two
                           // Saves. It shows that the first one wrote nothing even though the
                           // corrected value would have been valid.
                           QCOMPARE(fx.stored("1", "SECTION_NUMBER"), QStringLiteral("<no row>"));
                           s->mnuSave_Click();
                       },
                       [](QDialog* w) { test::sections(w)->mnuExit_Click(); }});
    // The log was never cleared, so it covers both Saves: one refusal, then one success. A second
    // refusal of the corrected 00.00 would show up here.
    QCOMPARE(env->dialogs().texts(), (QStringList{"Please enter value less than 100.00", "Record Saved"}));
    QCOMPARE(fx.stored("1", "TO_SECTIONR"), QStringLiteral("00.00"));
    // Besides the two parts, the row stores the combined station: 5 * 100 + 0 = 500.00.
    QCOMPARE(fx.stored("1", "TO_SECTION"), QStringLiteral("500.00"));
}

void TestSectionStations::boxFiltersAndSelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // Letters, comma, point and minus are dropped one by one as they are typed, and the digits
    // around them are kept.
    QTest::newRow("FROM hundreds: digits only") << "from_sectionL" << "1a,2.-3" << "123";
    QTest::newRow("TO hundreds: digits only") << "to_sectionL" << "1a,2.-3" << "123";
    // The first point is kept and the second dropped, leaving 12.3. It is not padded to 12.30
    // because the box has not been left.
    QTest::newRow("FROM remainder: one point") << "from_sectionR" << "1a,2.-3." << "12.3";
    QTest::newRow("TO remainder: one point") << "to_sectionR" << "1a,2.-3." << "12.3";
    QTest::newRow("length: one point, no minus") << "section_length" << "-1a,2.5.0" << "12.50";
}

void TestSectionStations::boxFiltersAndSelection()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    test::DitchFixture fx(*env, "ENGLISH", stationsOf(kIncreasingDitch));
    fx.addSection(test::storedSection("1", "0", "00.00", "5", "00.00"));
    test::editingFirstSection(*env, fx, [&](frmsectionmain* s) {
        TextBox* b = test::box(s, name);
        // The stored text is remembered before the focus arrives, so the next check proves both
        // that it is fully selected and that entering the box did not change it.
        const QString before = b->text();
        test::focus(b);
        QCOMPARE(b->selectedText(), before); // the whole text, after the checks
        // Because the old text is selected, the first accepted key replaces it. Without the
        // selection the typed characters would be added to the stored value.
        QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), text);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

// The macro supplies main() with an application object for the widgets. The .moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSectionStations)
#include "test_section_stations.moc"
