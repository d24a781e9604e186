// The shape page: what a change of shape clears, defaults, opens and greys;
// the length check on the way into Triangular; and a section of each shape
// entered, saved and shown again.

#include "platform/option_button.h"
#include "support/env.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

using test::clickOption;
using test::fill;
using test::message;
using test::messageLog;

// Most tests here run through addingFirstSection(), where the section is new and the boxes can be
// filled freely. The last one uses designSections(), because it needs a second window after Save.
class TestSectionShape : public test::WindowTest {
    Q_OBJECT
private slots:
    void clickingTheSelectedShapeChangesNothing_data();
    void clickingTheSelectedShapeChangesNothing();
    void shapeChanges_data();
    void shapeChanges();
    void triangularNeedsALength_data();
    void triangularNeedsALength();
    void lengthCheckNeverBlocksTheChoice();
    void sectionOfEachShapeComesBack_data();
    void sectionOfEachShapeComesBack();
};

namespace {

// Runs from station 0 to 1000, enough for the sections entered below, which end at 500 and 150.
const test::DitchStations kDitch{"0", "00.00", "10", "00.00"};

OptionButton* option(frmsectionmain* s, const QString& name)
{
    // Finds the button by its object name and returns null if there is none, so the names in the
    // data rows must match the form exactly.
    return s->findChild<OptionButton*>(name);
}

// Every dimension box filled, regular and irregular.
const QStringList kFilled{"BW_RTTR=3.00",       "ssL_RTTR=1.00",     "ssR_RTTR=1.50",   "El_In_RTTR=100.00",
                          "El_Out_RTTR=99.00",  "Slope_RTTR=0.0100", "Height_RTTR=2.00", "Freeboard_RTTR=0.75",
                          "GRDist(0)=1.00",     "GRElev(0)=10.00",   "Slope_Irr=0.0100", "height_IRR=2.50",
                          "freeboard_IRR=0.75", "grdistbufstr=1.00,,,,,,,", "grelevbufstr=10.00,,,,,,,"};

QStringList textsOf(frmsectionmain* s, const QStringList& entries)
{
    // Builds "name=text" entries from the live boxes for the names in the list, in the same order.
    // The result can be compared with the list itself: if BW_RTTR=3.00 is expected and the box
    // holds 4.00, the entry reads BW_RTTR=4.00 and the failure names the box.
    QStringList out;
    for (const QString& e : entries) {
        // Takes the part before the first equals sign, so entries with an expected text and bare
        // names both work.
        const QString name = e.section('=', 0, 0);
        out << name + "=" + test::box(s, name)->text();
    }
    return out;
}

bool greyed(const TextBox* b)
{
    // Looks at the colour alone and not at whether the box is enabled, so shapeChanges() checks
    // the two separately. It can tell open from closed only while the application palette has
    // different colours for Base and Button.
    return b->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
}

} // namespace

void TestSectionShape::clickingTheSelectedShapeChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Rectangular") << "OptionR";
    QTest::newRow("Triangular") << "OptionT";
    QTest::newRow("Trapezoidal") << "OptionTR";
    QTest::newRow("Irregular") << "OptionIRR";
}

void TestSectionShape::clickingTheSelectedShapeChangesNothing()
{
    QFETCH(QString, name);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        // The shape is selected before the boxes are filled, because a change of shape clears many
        // of them.
        option(s, name)->select();
        // Triangular asks for a valid length when the focus enters the shape group. Without this
        // text the click would bring up a message in that row.
        s->section_length->setText("100.00");
        fill(s, kFilled);
        const QString code = s->SSoptionval->text();
        // The button is already checked, so the click must not run the clearing that a real change
        // runs.
        clickOption(option(s, name));
        QVERIFY(option(s, name)->isChecked());
        QCOMPARE(s->SSoptionval->text(), code);
        // kFilled is both the input and the expectation: every box it names must still hold what
        // was put in.
        QCOMPARE(textsOf(s, kFilled), kFilled);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestSectionShape::shapeChanges_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Expected texts after the change, as "box=text". Since kFilled is in the boxes beforehand, an
    // empty text here means that the change really cleared something.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("open");   // enabled, window background
    QTest::addColumn<QStringList>("closed"); // disabled, button face
    QTest::addColumn<QString>("frame");      // caption of the regular frame; empty: the irregular frame shows

    const QStringList irregularCleared{"GRDist(0)=", "GRElev(0)=", "Slope_Irr=", "grdistbufstr=", "grelevbufstr="};
    // The default replaces the 0.75 filled in before, for the regular and the irregular freeboard
    // alike, whichever shape is chosen.
    const QStringList english{"Freeboard_RTTR=0.50", "freeboard_IRR=0.50"};
    // The inlet elevation is the one regular dimension that survives, with its 100.00. Outlet,
    // slope and height are emptied.
    const QStringList keptInlet{"El_In_RTTR=100.00", "El_Out_RTTR=", "Slope_RTTR=", "Height_RTTR="};
    const QStringList slopesEmpty{"ssL_RTTR=", "ssR_RTTR="};
    // Triangular and Trapezoidal start with side slopes of 2.00 in place of the 1.00 and 1.50
    // filled in. Rectangular and Irregular leave them empty.
    const QStringList slopesDefault{"ssL_RTTR=2.00", "ssR_RTTR=2.00"};
    const QStringList allBoxes{"BW_RTTR", "ssL_RTTR", "ssR_RTTR"};

    QTest::newRow("trapezoidal to rectangular")
        << "ENGLISH" << "OptionTR" << "OptionR"
        << (QStringList{"SSoptionval=REC", "BW_RTTR=", "height_IRR="} + slopesEmpty + keptInlet + english
            + irregularCleared)
        << QStringList{"BW_RTTR"} << QStringList{"ssL_RTTR", "ssR_RTTR"} << "Rectangular";
    QTest::newRow("rectangular to triangular")
        << "ENGLISH" << "OptionR" << "OptionT"
        << (QStringList{"SSoptionval=TRI", "BW_RTTR=", "height_IRR="} + slopesDefault + keptInlet + english
            + irregularCleared)
        << QStringList{"ssL_RTTR", "ssR_RTTR"} << QStringList{"BW_RTTR"} << "Triangular";
    QTest::newRow("rectangular to trapezoidal")
        << "ENGLISH" << "OptionR" << "OptionTR"
        << (QStringList{"SSoptionval=TRA", "BW_RTTR=", "height_IRR="} + slopesDefault + keptInlet + english
            + irregularCleared)
        << allBoxes << QStringList{} << "Trapezoidal";
    // Choosing Irregular swaps the frames but does not touch which regular boxes are open. They
    // stay as the previous shape left them: all three after Trapezoidal, only the side slopes
    // after Triangular. The irregular height becomes 2.0, in place of the 2.50 filled in, while
    // the regular shapes empty it.
    QTest::newRow("trapezoidal to irregular: the boxes stay open")
        << "ENGLISH" << "OptionTR" << "OptionIRR"
        << (QStringList{"SSoptionval=IRR", "BW_RTTR=", "height_IRR=2.0"} + slopesEmpty + keptInlet + english
            + irregularCleared)
        << allBoxes << QStringList{} << "";
    QTest::newRow("triangular to irregular: the bottom width stays closed")
        << "ENGLISH" << "OptionT" << "OptionIRR"
        << (QStringList{"SSoptionval=IRR", "BW_RTTR=", "height_IRR=2.0"} + slopesEmpty + keptInlet + english
            + irregularCleared)
        << QStringList{"ssL_RTTR", "ssR_RTTR"} << QStringList{"BW_RTTR"} << "";
    // Shows that the default depends on the units: 0.150 with three decimals, against 0.50 in the
    // English rows.
    QTest::newRow("metric: the freeboards in metres")
        << "METRIC" << "OptionTR" << "OptionR"
        << (QStringList{"SSoptionval=REC", "Freeboard_RTTR=0.150", "freeboard_IRR=0.150"} + slopesEmpty)
        << QStringList{"BW_RTTR"} << QStringList{"ssL_RTTR", "ssR_RTTR"} << "Rectangular";
}

void TestSectionShape::shapeChanges()
{
    QFETCH(QString, units);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, open);
    QFETCH(QStringList, closed);
    QFETCH(QString, frame);
    test::DitchFixture fx(*env, units, kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        option(s, from)->select();
        s->section_length->setText("100.00");
        fill(s, kFilled);
        clickOption(option(s, to));
        QCOMPARE(textsOf(s, texts), texts);
        for (const QString& name : open) {
            // The box name goes into the failure message, since the line number is the same for
            // each box in the loop.
            QVERIFY2(test::box(s, name)->isEnabled(), qPrintable(name));
            QVERIFY2(!greyed(test::box(s, name)), qPrintable(name));
        }
        for (const QString& name : closed) {
            QVERIFY2(!test::box(s, name)->isEnabled(), qPrintable(name));
            QVERIFY2(greyed(test::box(s, name)), qPrintable(name));
        }
        // Exactly one of the two frames is visible, and an empty caption in the data stands for
        // the irregular one.
        QCOMPARE(s->FrameTR->isVisible(), !frame.isEmpty());
        QCOMPARE(s->FrameIRR->isVisible(), frame.isEmpty());
        if (!frame.isEmpty())
            QCOMPARE(s->FrameTR->title(), frame);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestSectionShape::triangularNeedsALength_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("refused");
    // Empty, zero and a lone point are all refused as a length, but only for Triangular.
    // Rectangular accepts even the empty text.
    QTest::newRow("Triangular, the length emptied") << "OptionT" << "" << true;
    QTest::newRow("Triangular, a zero length") << "OptionT" << "0" << true;
    QTest::newRow("Triangular, a lone point") << "OptionT" << "." << true;
    QTest::newRow("Triangular, a length of 12") << "OptionT" << "12" << false;
    QTest::newRow("Rectangular, the length emptied") << "OptionR" << "" << false;
}

void TestSectionShape::triangularNeedsALength()
{
    QFETCH(QString, shape);
    QFETCH(QString, length);
    QFETCH(bool, refused);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        // The shape is already selected here, so what sets off the check is the focus moving into
        // the group and not a change of shape.
        option(s, shape)->select();
        // The end station becomes 500, from 5 hundreds and 0. Leaving its second box moves the
        // focus on to the length.
        test::enter(s->to_sectionL, "5");
        test::enter(s->to_sectionR, "0");
        QCOMPARE(QApplication::focusWidget(), s->section_length);
        test::enter(s->section_length, length); // on into the shape group
        if (refused) {
            QCOMPARE(messageLog(*env), QStringList{message("Please enter a valid section length!", "exclamation")});
            QCOMPARE(QApplication::focusWidget(), s->section_length);
            // The whole text is selected, so typing replaces a refused 0 or point at once. For the
            // empty length both sides are empty.
            QCOMPARE(s->section_length->selectedText(), s->section_length->text());
            QVERIFY(s->inputRefused);
        } else {
            QCOMPARE(messageLog(*env), QStringList{});
            // Tabbing into the group lands on the selected shape.
            QCOMPARE(QApplication::focusWidget(), option(s, shape));
        }
        // Holds in either case: a refused length does not undo the selected shape.
        QVERIFY(option(s, shape)->isChecked());
    });
}

void TestSectionShape::lengthCheckNeverBlocksTheChoice()
{
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        // Rectangular tolerates the empty length, so the window is quiet until Triangular is
        // clicked.
        s->OptionR->select();
        s->section_length->clear();
        // The click changes the shape and moves the focus into the group at once. The message
        // appears and the focus returns to the length, yet the new shape and its code TRI stay.
        clickOption(s->OptionT);
        QCOMPARE(messageLog(*env), QStringList{message("Please enter a valid section length!", "exclamation")});
        QVERIFY(s->OptionT->isChecked());
        QCOMPARE(s->SSoptionval->text(), QStringLiteral("TRI"));
        QCOMPARE(QApplication::focusWidget(), s->section_length);
    });
}

void TestSectionShape::sectionOfEachShapeComesBack_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("typed"); // "box=text", in the order typed
    // The same list is used twice, before saving and after the reload. Texts typed as 4 or .5 must
    // therefore already show as 4.00 and 0.50 in the first window.
    QTest::addColumn<QStringList>("shown"); // the texts before saving and after showing again
    QTest::addColumn<QStringList>("stored");
    // From 0 to 1 hundred and 50 makes a length of 150.00, which the form works out itself: the
    // test types the end station but never the length.
    const QStringList stations{"from_sectionL=0", "from_sectionR=00.00", "to_sectionL=1", "to_sectionR=50.00",
                               "section_length=150.00"};
    // The slope is computed too: a fall of 100.50 - 100.20 = 0.30 over 150 gives 0.0020.
    QTest::newRow("rectangular")
        << "OptionR"
        << QStringList{"BW_RTTR=4", "El_In_RTTR=100.50", "El_Out_RTTR=100.2", "Height_RTTR=3", "Freeboard_RTTR=1"}
        << (stations + QStringList{"SSoptionval=REC", "BW_RTTR=4.00", "ssL_RTTR=", "ssR_RTTR=", "El_In_RTTR=100.50",
                                   "El_Out_RTTR=100.20", "Slope_RTTR=0.0020", "Height_RTTR=3.00",
                                   "Freeboard_RTTR=1.00"})
        << QStringList{"SSOPTIONVAL=REC", "SLOPE_RTTR=0.0020", "SECTION_LENGTH=150.00", "TO_SECTION=150.00"};
    // The bottom width is closed for this shape and is stored empty, not as zero.
    QTest::newRow("triangular")
        << "OptionT"
        << QStringList{"ssL_RTTR=3", "ssR_RTTR=4", "El_In_RTTR=100.50", "El_Out_RTTR=100.2", "Height_RTTR=2.5",
                       "Freeboard_RTTR=.5"}
        << (stations + QStringList{"SSoptionval=TRI", "BW_RTTR=", "ssL_RTTR=3.00", "ssR_RTTR=4.00",
                                   "El_In_RTTR=100.50", "El_Out_RTTR=100.20", "Slope_RTTR=0.0020",
                                   "Height_RTTR=2.50", "Freeboard_RTTR=0.50"})
        << QStringList{"SSOPTIONVAL=TRI", "BW_RTTR=", "SSL_RTTR=3.00"};
    // Entering nothing for height and freeboard brings the defaults 2.00 and 0.50. The fall is
    // 0.45 over 150, hence 0.0030.
    QTest::newRow("trapezoidal")
        << "OptionTR"
        << QStringList{"BW_RTTR=2", "ssL_RTTR=1.5", "ssR_RTTR=2", "El_In_RTTR=100.50", "El_Out_RTTR=100.05",
                       "Height_RTTR=", "Freeboard_RTTR="}
        << (stations + QStringList{"SSoptionval=TRA", "BW_RTTR=2.00", "ssL_RTTR=1.50", "ssR_RTTR=2.00",
                                   "El_In_RTTR=100.50", "El_Out_RTTR=100.05", "Slope_RTTR=0.0030",
                                   "Height_RTTR=2.00", "Freeboard_RTTR=0.50"})
        << QStringList{"SSOPTIONVAL=TRA", "HEIGHT_RTTR=2.00"};
    // Three points are typed. The stored lists still have eight entries, three values and five
    // blanks, so a point keeps its position when the boxes are filled again.
    QTest::newRow("irregular")
        << "OptionIRR"
        << QStringList{"GRDist(0)=0", "GRElev(0)=10", "GRDist(1)=5", "GRElev(1)=8", "GRDist(2)=9", "GRElev(2)=10",
                       "Slope_Irr=.0015", "height_IRR=2", "freeboard_IRR=.5"}
        << (stations + QStringList{"SSoptionval=IRR", "GRDist(0)=0.00", "GRElev(0)=10.00", "GRDist(1)=5.00",
                                   "GRElev(1)=8.00", "GRDist(2)=9.00", "GRElev(2)=10.00", "GRDist(3)=",
                                   "GRElev(3)=", "GRDist(7)=", "GRElev(7)=", "Slope_Irr=0.0015",
                                   "height_IRR=2.00", "freeboard_IRR=0.50"})
        << QStringList{"SSOPTIONVAL=IRR", "GRDISTBUFSTR=0.00,5.00,9.00,,,,,", "GRELEVBUFSTR=10.00,8.00,10.00,,,,,",
                       "SLOPE_IRR=0.0015"};
}

void TestSectionShape::sectionOfEachShapeComesBack()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stored);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    QStringList beforeSaving;
    fx.designSections(
        {[&](QDialog* w) {
             frmsectionmain* s = test::sections(w);
             test::enter(s->section_number, "1");
             test::enter(s->to_sectionL, "1");
             test::enter(s->to_sectionR, "50");
             // The length is left as computed. It must be valid at this point, or the Triangular
             // row would be stopped by the length check.
             test::tab(); // from the length into the shape group
             // The shape comes before its dimensions, since choosing it clears and opens the boxes
             // typed into next.
             clickOption(option(s, shape));
             // The part after the first equals sign is typed, which is an empty text for an entry
             // such as "Height_RTTR=".
             for (const QString& t : typed)
                 test::enter(test::box(s, t.section('=', 0, 0)), t.section('=', 1));
             // Captured while the first window is still open, because Save leads to a new one. The
             // comparison waits until both have closed.
             beforeSaving = textsOf(s, shown);
             s->mnuSave_Click();
             QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
         },
         [&](QDialog* w) {
             frmsectionmain* s = test::sections(w);
             // After Save the window comes back in VIEW, so the texts below were read from the
             // database and not left over from typing.
             QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
             QCOMPARE(textsOf(s, shown), shown);
             QVERIFY(option(s, shape)->isChecked());
             QCOMPARE(s->FrameIRR->isVisible(), shape == "OptionIRR");
             QCOMPARE(s->FrameTR->isVisible(), shape != "OptionIRR");
             s->mnuExit_Click();
         }});
    QCOMPARE(beforeSaving, shown);
    // Checks the table itself, in the same "name=text" form, so that a failure shows the field
    // along with its value.
    for (const QString& f : stored)
        QCOMPARE(f.section('=', 0, 0) + "=" + fx.stored("1", f.section('=', 0, 0)), f);
}

QTEST_MAIN(TestSectionShape)
#include "test_section_shape.moc"
