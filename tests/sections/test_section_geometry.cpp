// Regular geometry and bed slope: the slope rule, the slope on leaving the
// elevations and the length, the side slope and bottom width rules, the order
// of the bed elevations with the prompts for missing fields, and the depth
// and freeboard defaults.

#include "platform/option_button.h"
#include "core/sections/bed_slope.h"
#include "support/env.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

using test::Fields;
using test::message;
using test::messageLog;

// Checks the slope arithmetic on its own through bedSlopeText, then the same arithmetic and the
// input rules through the boxes of a live section window. The window tests open a fixture ditch,
// fill some boxes directly with setText, and drive the box under test by typing, tabbing or moving
// the focus, because the checks run when a box is left or entered. They then compare the box
// texts, the focused box and the whole message log, so an extra message fails a test as surely as
// a missing one. Tests on a stored section also read the record back after the window has closed,
// to see what Save did or did not write.
class TestSectionGeometry : public test::WindowTest {
    Q_OBJECT
private slots:
    void bedSlopeRule_data();
    void bedSlopeRule();
    void slopeOnLeavingElevations_data();
    void slopeOnLeavingElevations();
    void slopeFollowsLength_data();
    void slopeFollowsLength();
    void sideSlopes_data();
    void sideSlopes();
    void bottomWidth_data();
    void bottomWidth();
    void elevationOrder_data();
    void elevationOrder();
    void elevationThatIsNoNumber_data();
    void elevationThatIsNoNumber();
    void slopeFollowsEveryChange_data();
    void slopeFollowsEveryChange();
    void depthAndFreeboard_data();
    void depthAndFreeboard();
    void boxFiltersAndSelection_data();
    void boxFiltersAndSelection();
};

namespace {

// The stations come in pairs of hundreds and remainder, so the ditch runs from 0+00.00 to
// 10+00.00. The TO stations used in the rows below, 5+00 at most, lie inside it.
const test::DitchStations kDitch{"0", "00.00", "10", "00.00"};
const QString kElevationOrder = QStringLiteral("D/S Elevation should be less than U/S Elevation. Please Check.");

} // namespace

void TestSectionGeometry::bedSlopeRule_data()
{
    QTest::addColumn<QString>("upstream");
    QTest::addColumn<QString>("downstream");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("slope");
    // The slope is the drop over the length, always with four decimals: (100.50 - 100.20) / 150 =
    // 0.0020.
    QTest::newRow("100.50 to 100.20 over 150.00") << "100.50" << "100.20" << "150.00" << "0.0020";
    // 0.01 / 300 = 0.000033, which disappears at four decimals although the bed does fall.
    QTest::newRow("10.00 to 9.99 over 300.00: below the fourth decimal") << "10.00" << "9.99" << "300.00" << "0.0000";
    // A zero or empty length and an unreadable elevation all give 0.0000 instead of a division by
    // zero or an empty text.
    QTest::newRow("a zero length") << "100.50" << "100.20" << "0.00" << "0.0000";
    QTest::newRow("an empty length") << "100.50" << "100.20" << "" << "0.0000";
    QTest::newRow("an elevation that is no number") << "-" << "100.20" << "150.00" << "0.0000";
    // 1 / 4000 = 0.00025 lies exactly between 0.0002 and 0.0003, and the even last digit wins.
    // Rounding halves up would give 0.0003 here.
    QTest::newRow("a half goes down to the even digit") << "1" << "0" << "4000" << "0.0002";
    // 0.7 / 2000 = 0.00035 is a tie as well, this time with the even digit above it. Since 0.7 has
    // no exact binary form, a change to the arithmetic can easily lose this tie.
    QTest::newRow("a half goes up to the even digit") << "0.7" << "0" << "2000" << "0.0004";
    QTest::newRow("a rising bed gives a negative slope") << "100" << "101" << "100" << "-0.0100";
    // -1.5 - (-3) = 1.5, and 1.5 / 150 = 0.0100: the signs of the elevations do not matter, only
    // their difference.
    QTest::newRow("negative elevations") << "-1.5" << "-3" << "150" << "0.0100";
    QTest::newRow("a flat bed") << "100" << "100" << "150" << "0.0000";
    // Near a tie: 0.377 / 300 = 0.0012567; 0.375 / 300 = 0.00125 exactly;
    // 0.37500003 / 300 = 0.0012500001.
    QTest::newRow("0.377 over 300 gives 0.0013") << "100.377" << "100" << "300" << "0.0013";
    QTest::newRow("0.375 over 300: the tie goes to the even 0.0012") << "100.375" << "100" << "300" << "0.0012";
    QTest::newRow("just above the tie goes up to 0.0013") << "100.37500003" << "100" << "300" << "0.0013";
}

void TestSectionGeometry::bedSlopeRule()
{
    QFETCH(QString, upstream);
    QFETCH(QString, downstream);
    QFETCH(QString, length);
    QFETCH(QString, slope);
    QCOMPARE(bedSlopeText(upstream, downstream, length), slope);
}

void TestSectionGeometry::slopeOnLeavingElevations_data()
{
    QTest::addColumn<QString>("toL");
    QTest::addColumn<QString>("toR");
    QTest::addColumn<QString>("upstream");
    QTest::addColumn<QString>("downstream");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("upstreamShown");
    QTest::addColumn<QString>("downstreamShown");
    // TO is typed in two boxes, so 1 and 50 mean station 1+50. With the section starting at 0+00
    // the length is 150, and 0.30 / 150 = 0.0020.
    QTest::newRow("100.50 and 100.20 over 150.00") << "1" << "50" << "100.5" << "100.2" << "0.0020" << "100.50"
                                                  << "100.20";
    QTest::newRow("10.00 and 9.99 over 300.00") << "3" << "00" << "10" << "9.99" << "0.0000" << "10.00" << "9.99";
}

void TestSectionGeometry::slopeOnLeavingElevations()
{
    QFETCH(QString, toL);
    QFETCH(QString, toR);
    QFETCH(QString, upstream);
    QFETCH(QString, downstream);
    QFETCH(QString, slope);
    QFETCH(QString, upstreamShown);
    QFETCH(QString, downstreamShown);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        // The order follows the way a user fills the window. The TO station settles the length
        // first, so that a length is there to divide by when the second elevation is left.
        test::enter(s->to_sectionL, toL);
        test::enter(s->to_sectionR, toR);
        test::enter(s->El_In_RTTR, upstream);
        test::enter(s->El_Out_RTTR, downstream);
        QCOMPARE(s->Slope_RTTR->text(), slope);
        QCOMPARE(s->El_In_RTTR->text(), upstreamShown);
        QCOMPARE(s->El_Out_RTTR->text(), downstreamShown);
        // Tabbing out of the D/S elevation leads to the depth box, whose entry check compares the
        // two elevations. The focus staying there with an empty log shows that the pair was
        // accepted.
        QCOMPARE(QApplication::focusWidget(), s->Height_RTTR);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestSectionGeometry::slopeFollowsLength_data()
{
    QTest::addColumn<QString>("upstream");
    QTest::addColumn<QString>("downstream");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("lengthShown");
    QTest::addColumn<QString>("slope");
    // 0.30 / 300 = 0.0010.
    QTest::newRow("a new length gives a new slope") << "100.50" << "100.20" << "300" << "300.00" << "0.0010";
    // (100 - 101) / 100 = -0.0100. Leaving the length recalculates the slope without the order
    // message that entering the depth box would bring for the same elevations.
    QTest::newRow("also with the D/S above the U/S") << "100.00" << "101.00" << "100" << "100.00" << "-0.0100";
    QTest::newRow("a zero length gives 0.0000") << "100.50" << "100.20" << "0" << "0.00" << "0.0000";
}

void TestSectionGeometry::slopeFollowsLength()
{
    QFETCH(QString, upstream);
    QFETCH(QString, downstream);
    QFETCH(QString, length);
    QFETCH(QString, lengthShown);
    QFETCH(QString, slope);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionR->select(); // no length check on the way to the rectangle
        // The elevations are put in without entering or leaving their boxes, so the slope compared
        // below has to come from leaving the length.
        s->El_In_RTTR->setText(upstream);
        s->El_Out_RTTR->setText(downstream);
        test::enter(s->section_length, length);
        QCOMPARE(s->section_length->text(), lengthShown);
        QCOMPARE(s->Slope_RTTR->text(), slope);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestSectionGeometry::sideSlopes_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("leftShown");
    QTest::addColumn<QString>("rightShown");
    QTest::addColumn<QStringList>("messages");
    const QStringList bothZero{message(
        "The Side Slopes Left and Right are 0! Please Revise Section Shape to Rectangular.", "information")};
    // Side slopes are limited to 20 silently: the box shows the limit and the log stays empty. The
    // next row checks that 20 itself passes unchanged.
    QTest::newRow("25 becomes 20.00 without a message") << "25" << "3" << "20.00" << "3.00" << QStringList{};
    QTest::newRow("20 stays 20.00") << "20" << "20" << "20.00" << "20.00" << QStringList{};
    QTest::newRow("a right slope of 25 becomes 20.00") << "2" << "25" << "2.00" << "20.00" << QStringList{};
    // The message comes with a correction of the right side alone. The left stays at 0.00, which
    // is allowed as long as the other side is not zero too, as the row with one vertical side
    // shows.
    QTest::newRow("both zero: the message, the right one 2.00") << "0" << "0" << "0.00" << "2.00" << bothZero;
    QTest::newRow("both empty count as zero") << "" << "" << "0.00" << "2.00" << bothZero;
    QTest::newRow("a lone point on the right") << "1" << "." << "1.00" << "2.00" << bothZero;
    QTest::newRow("one side vertical") << "0" << "3" << "0.00" << "3.00" << QStringList{};
    QTest::newRow("fractions") << "1.5" << ".25" << "1.50" << "0.25" << QStringList{};
}

void TestSectionGeometry::sideSlopes()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, leftShown);
    QFETCH(QString, rightShown);
    QFETCH(QStringList, messages);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionTR->select();
        test::enter(s->ssL_RTTR, left);
        test::enter(s->ssR_RTTR, right);
        QCOMPARE(s->ssL_RTTR->text(), leftShown);
        QCOMPARE(s->ssR_RTTR->text(), rightShown);
        QCOMPARE(messageLog(*env), messages);
        // The focus moves on to the U/S elevation in each row, also after the message, so the
        // correction does not send the user back to the side slopes.
        QCOMPARE(QApplication::focusWidget(), s->El_In_RTTR);
    });
}

void TestSectionGeometry::bottomWidth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    // A refused width keeps the text as typed and is not formatted to 0.00, whereas an accepted
    // 4.5 becomes 4.50.
    QTest::newRow("0 stays 0 after the message") << "0" << "0" << true;
    QTest::newRow("empty stays empty after the message") << "" << "" << true;
    QTest::newRow("a lone point") << "." << "." << true;
    QTest::newRow("4.5 gives 4.50") << "4.5" << "4.50" << false;
}

void TestSectionGeometry::bottomWidth()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionR->select();
        test::enter(s->BW_RTTR, typed);
        QCOMPARE(s->BW_RTTR->text(), shown);
        const QStringList expected =
            refused ? QStringList{message("The bottom width cannot be zero or blank! Please enter a bottom width.",
                                          "exclamation")}
                    : QStringList{};
        QCOMPARE(messageLog(*env), expected);
        // The message never holds the user in the box.
        QCOMPARE(QApplication::focusWidget(), s->El_In_RTTR);
        // The elevation prompts leave inputRefused set. This message must not, since it only warns
        // and lets the user go on.
        QVERIFY(!s->inputRefused);
    });
}

void TestSectionGeometry::elevationOrder_data()
{
    QTest::addColumn<QStringList>("preset"); // TO hundreds, U/S, D/S
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action"); // "leave": type and tab; "tab": tab without typing; "click": focus only
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("after"); // U/S, D/S, slope
    const QStringList order{message(kElevationOrder)};
    // The typed U/S value is kept, unformatted, and the D/S value it collides with is cleared
    // together with the slope. The focus goes to D/S, the box that now has to be filled again.
    QTest::newRow("equal elevations on leaving U/S")
        << QStringList{"5", "", "100"} << "El_In_RTTR" << "leave" << "100" << order << "El_Out_RTTR"
        << QStringList{"100", "", ""};
    // Leaving D/S does not itself report the wrong order. The tab enters the depth box, whose
    // check finds 101 above 100.00, empties D/S and the slope, and takes the focus back.
    QTest::newRow("D/S above U/S: reported when the depth box is entered")
        << QStringList{"5", "100.00", ""} << "El_Out_RTTR" << "leave" << "101" << order << "El_Out_RTTR"
        << QStringList{"100.00", "", ""};
    QTest::newRow("equal elevations when the depth box is entered")
        << QStringList{"5", "100.00", ""} << "El_Out_RTTR" << "leave" << "100" << order << "El_Out_RTTR"
        << QStringList{"100.00", "", ""};
    // With one elevation missing there is nothing to calculate, so the old slope is removed rather
    // than left beside a new U/S value. No message is due yet, because D/S is simply the next box
    // to fill.
    QTest::newRow("leaving U/S changed while D/S is empty: no slope is left, U/S not formatted")
        << QStringList{"5", "", ""} << "El_In_RTTR" << "leave" << "100.5" << QStringList{} << "El_Out_RTTR"
        << QStringList{"100.5", "", ""};
    // A minus is a permitted character but not a number by itself. The box is emptied and keeps
    // the focus, while the D/S value of 5 is left alone.
    QTest::newRow("a lone minus is refused with the U/S prompt")
        << QStringList{"5", "", "5"} << "El_In_RTTR" << "leave" << "-"
        << QStringList{message("Please enter Section Bed Elevation U/S ")} << "El_In_RTTR"
        << QStringList{"", "5", ""};
    // -1.5 lies above -3, so the order is right: (-1.5 + 3) / 500 = 0.0030. U/S is formatted on
    // success, while D/S was not left and keeps its text.
    QTest::newRow("negative elevations in order")
        << QStringList{"5", "", "-3"} << "El_In_RTTR" << "leave" << "-1.5" << QStringList{} << "El_Out_RTTR"
        << QStringList{"-1.50", "-3", "0.0030"};
    // Nothing was changed here, so the slope keeps its preset 0.5000. The prompt comes from
    // entering D/S, which requires a U/S value and sends the focus back to it.
    QTest::newRow("U/S empty when D/S is entered")
        << QStringList{"5", "", ""} << "El_In_RTTR" << "tab" << "" << QStringList{message("Please enter Section Bed Elevation U/S ")}
        << "El_In_RTTR" << QStringList{"", "", "0.5000"};
    // The tab from the right side slope enters the U/S elevation, and that is where the missing TO
    // station is noticed. The focus goes to the hundreds box, the first of the two TO boxes.
    QTest::newRow("TO missing when U/S is entered")
        << QStringList{"", "100", "99"} << "ssR_RTTR" << "tab" << "" << QStringList{message("Please enter TO STATION ")}
        << "to_sectionL" << QStringList{"100", "99", "0.5000"};
    QTest::newRow("TO missing when D/S is entered")
        << QStringList{"", "100", "99"} << "El_Out_RTTR" << "click" << "" << QStringList{message("Please enter TO STATION ")}
        << "to_sectionL" << QStringList{"100", "99", "0.5000"};
    QTest::newRow("D/S empty when the depth box is entered")
        << QStringList{"5", "100", ""} << "Height_RTTR" << "click" << ""
        << QStringList{message("Enter Section Bed Elevation  D/S ")} << "El_Out_RTTR" << QStringList{"100", "", "0.5000"};
    // The order check needs both elevations. With U/S empty, entering the depth box raises no
    // message and the focus stays there.
    QTest::newRow("U/S empty when the depth box is entered: no comparison")
        << QStringList{"5", "", "100"} << "Height_RTTR" << "click" << "" << QStringList{} << "Height_RTTR"
        << QStringList{"", "100", "0.5000"};
}

void TestSectionGeometry::elevationOrder()
{
    QFETCH(QStringList, preset);
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    QFETCH(QStringList, after);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->to_sectionL->setText(preset[0]);
        s->El_In_RTTR->setText(preset[1]);
        s->El_Out_RTTR->setText(preset[2]);
        s->section_length->setText("500.00");
        // No row's elevations give a slope of 0.5000 over the 500.00 length, so this value works
        // as a marker: still there means the slope was not touched, empty means it was cleared,
        // anything else means it was recalculated.
        s->Slope_RTTR->setText("0.5000");
        TextBox* b = test::box(s, start);
        if (action == "leave") {
            test::enter(b, typed);
        } else {
            test::focus(b);
            if (action == "tab")
                test::tab();
        }
        QCOMPARE(messageLog(*env), messages);
        // The focus is compared by object name, so the names in the rows have to match those of
        // the boxes exactly.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE((QStringList{s->El_In_RTTR->text(), s->El_Out_RTTR->text(), s->Slope_RTTR->text()}), after);
        // A message and inputRefused go together for elevations and stations: the flag is set in
        // each row with a message and stays clear in the others.
        QCOMPARE(s->inputRefused, !messages.isEmpty());
    });
}

// A stored triangular section from 0+00 to 1+50, 100.50 down to 100.20: its
// slope 0.30 / 150 = 0.0020.
Fields slopedSection()
{
    Fields f = test::storedSection("1", "0", "00.00", "1", "50.00");
    f["EL_IN_RTTR"] = "100.50";
    f["EL_OUT_RTTR"] = "100.20";
    f["SLOPE_RTTR"] = "0.0020";
    return f;
}

void TestSectionGeometry::elevationThatIsNoNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("field");
    const QString upstream = "Please enter Section Bed Elevation U/S ";
    const QString downstream = "Enter Section Bed Elevation  D/S ";
    // The box filter admits digits, points and minus signs one by one, so 99-1 can be typed. Only
    // the check on leaving the box can tell that it is no number.
    QTest::newRow("U/S 99-1") << "El_In_RTTR" << "99-1" << upstream << "EL_IN_RTTR";
    QTest::newRow("U/S a lone point") << "El_In_RTTR" << "." << upstream << "EL_IN_RTTR";
    QTest::newRow("D/S 99-1") << "El_Out_RTTR" << "99-1" << downstream << "EL_OUT_RTTR";
    QTest::newRow("D/S a lone minus") << "El_Out_RTTR" << "-" << downstream << "EL_OUT_RTTR";
}

void TestSectionGeometry::elevationThatIsNoNumber()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, field);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    const Fields stored = slopedSection();
    fx.addSection(stored);
    test::editingFirstSection(*env, fx, [&](frmsectionmain* s) {
        TextBox* elevation = test::box(s, name);
        // The flag is cleared first so that finding it set afterwards can only come from the entry
        // that follows.
        s->inputRefused = false;
        test::enter(elevation, typed);
        QCOMPARE(messageLog(*env), QStringList{message(prompt)});
        QCOMPARE(elevation->text(), QString());
        QCOMPARE(s->Slope_RTTR->text(), QString()); // no slope of the elevation before
        QCOMPARE(QApplication::focusWidget(), elevation);
        QVERIFY(s->inputRefused);
        // Save is tried while the elevation is refused. It must neither report a saved record nor
        // leave EDIT mode, otherwise the emptied elevation would replace the stored one.
        s->mnuSave_Click();
        QVERIFY(!env->dialogs().texts().contains("Record Saved"));
        QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
    });
    QCOMPARE(fx.stored("1", field), stored[field]);
    // The window shows an empty slope by now, but the record still has its old elevation and the
    // slope that belongs to it.
    QCOMPARE(fx.stored("1", "SLOPE_RTTR"), QStringLiteral("0.0020"));
}

void TestSectionGeometry::slopeFollowsEveryChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("slope");
    // Unlike a text that is no number, an emptied elevation does not block Save: the record is
    // then stored with an empty slope.
    QTest::newRow("D/S emptied: no slope is left") << "El_Out_RTTR" << "" << "150.00" << "";
    QTest::newRow("U/S emptied: no slope is left") << "El_In_RTTR" << "" << "150.00" << "";
    // (100.50 - 101) / 150 = -0.00333
    QTest::newRow("D/S raised above the U/S: the rising bed's slope")
        << "El_Out_RTTR" << "101" << "150.00" << "-0.0033";
    // TO 3+50.00: 0.30 / 350 = 0.000857
    QTest::newRow("TO hundreds moved: the length and the slope at once") << "to_sectionL" << "3" << "350.00"
                                                                         << "0.0009";
    // 0.30 / 175 = 0.00171
    QTest::newRow("TO remainder moved: the slope at once") << "to_sectionR" << "75" << "175.00" << "0.0017";
}

void TestSectionGeometry::slopeFollowsEveryChange()
{
    // The box is left by a click elsewhere (the left side slope), so that no
    // check of the box tabbed into runs first; Save then stores the slope.
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, length);
    QFETCH(QString, slope);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    fx.addSection(slopedSection());
    fx.designSections({[&](QDialog* w) {
                           auto* s = test::sections(w);
                           s->mnuEdit_Click();
                           // type() is used here instead of enter(), which would also tab into the
                           // next box and start that box's entry check.
                           test::type(test::box(s, name), typed);
                           test::focus(s->ssL_RTTR);
                           QCOMPARE(s->section_length->text(), length);
                           QCOMPARE(s->Slope_RTTR->text(), slope);
                           // The log is compared before Save because Save adds its own message.
                           // After the window has closed, the full list must hold that message and
                           // nothing else.
                           QCOMPARE(messageLog(*env), QStringList{});
                           s->mnuSave_Click();
                       },
                       [](QDialog* w) { test::sections(w)->mnuExit_Click(); }});
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    // The stored slope and length must equal the ones shown, so a record never pairs a moved
    // station or elevation with the slope from before, not even for a rising bed at -0.0033.
    QCOMPARE(fx.stored("1", "SLOPE_RTTR"), slope);
    QCOMPARE(fx.stored("1", "SECTION_LENGTH"), length);
}

void TestSectionGeometry::depthAndFreeboard_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("freeboard");
    QTest::addColumn<QString>("depthShown");
    QTest::addColumn<QString>("freeboardShown");
    // An empty depth or freeboard is filled with a default when the box is left. Both the default
    // and the number of decimals depend on the unit system: two decimals in English units, three
    // in metric.
    QTest::newRow("English: left empty, 2.00 and 0.50") << "ENGLISH" << "" << "" << "2.00" << "0.50";
    QTest::newRow("English: typed") << "ENGLISH" << "3" << "1" << "3.00" << "1.00";
    QTest::newRow("metric: left empty, 0.600 and 0.150 m") << "METRIC" << "" << "" << "0.600" << "0.150";
    QTest::newRow("metric: typed") << "METRIC" << "1.2" << ".3" << "1.200" << "0.300";
}

void TestSectionGeometry::depthAndFreeboard()
{
    QFETCH(QString, units);
    QFETCH(QString, depth);
    QFETCH(QString, freeboard);
    QFETCH(QString, depthShown);
    QFETCH(QString, freeboardShown);
    test::DitchFixture fx(*env, units, kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        // Entering the depth box asks for a missing D/S elevation and checks the order. Elevations
        // in order, 1 above 0, keep those prompts from taking the focus away.
        s->El_In_RTTR->setText("1");
        s->El_Out_RTTR->setText("0");
        test::enter(s->Height_RTTR, depth);
        QCOMPARE(QApplication::focusWidget(), s->Freeboard_RTTR);
        test::enter(s->Freeboard_RTTR, freeboard);
        QCOMPARE(s->Height_RTTR->text(), depthShown);
        QCOMPARE(s->Freeboard_RTTR->text(), freeboardShown);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestSectionGeometry::boxFiltersAndSelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Typing -1a,2.5.-0 leaves 12.50 in an unsigned box: both minus signs, the letter, the comma
    // and the second point are dropped.
    const QString unsigned_ = QStringLiteral("12.50");
    // The elevation boxes also keep both minus signs, even the one in the middle. The filter
    // judges single characters, and whether the whole is a number is decided on leaving the box.
    const QString signed_ = QStringLiteral("-12.5-0");
    QTest::newRow("bottom width") << "BW_RTTR" << unsigned_;
    QTest::newRow("left side slope") << "ssL_RTTR" << unsigned_;
    QTest::newRow("right side slope") << "ssR_RTTR" << unsigned_;
    QTest::newRow("U/S elevation takes a minus") << "El_In_RTTR" << signed_;
    QTest::newRow("D/S elevation takes a minus") << "El_Out_RTTR" << signed_;
    QTest::newRow("depth") << "Height_RTTR" << unsigned_;
    QTest::newRow("freeboard") << "Freeboard_RTTR" << unsigned_;
}

void TestSectionGeometry::boxFiltersAndSelection()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionTR->select();
        s->El_In_RTTR->setText("1");
        s->El_Out_RTTR->setText("0");
        TextBox* b = test::box(s, name);
        b->setText("0.25");
        test::focus(b);
        // Entering a box selects its whole text, so the first accepted key replaces 0.25. Without
        // the selection the old digits would remain in the text compared below.
        QCOMPARE(b->selectedText(), QStringLiteral("0.25"));
        QTest::keyClicks(b, "-1a,2.5.-0");
        QCOMPARE(b->text(), text);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

QTEST_MAIN(TestSectionGeometry)
#include "test_section_geometry.moc"
