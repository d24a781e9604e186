// The irregular section's ground points: the two stored lists, filling the
// boxes from a stored row, the clear command, the distance warning, the
// formats of the boxes in both unit systems, and pasted text.

#include "platform/option_button.h"
#include "support/env.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <memory>

using test::message;
using test::messageLog;
using test::texts;

// Drives the section window with its irregular option selected: a lambda fills or leaves boxes,
// then compares their texts, the packed list texts and the message log. The expected texts depend
// on the unit system passed to the fixture. A failed QCOMPARE or QVERIFY returns from the function
// it stands in, here the lambda, which is why the lambdas return nothing.
class TestIrregularPoints : public test::WindowTest {
    Q_OBJECT
private slots:
    // QtTest runs a slot once per row of the slot with the same name plus _data. The name alone
    // ties the two together, so rename them as a pair.
    void packedLists_data();
    void packedLists();
    void storedListsFillTheBoxes_data();
    void storedListsFillTheBoxes();
    void clearCommand_data();
    void clearCommand();
    void distanceWarning_data();
    void distanceWarning();
    void formatsOnLeaving_data();
    void formatsOnLeaving();
    void pastedTextIsFiltered_data();
    void pastedTextIsFiltered();
    void boxesSelectTheirText();
};

namespace {

// The fixtures need a ditch to hold the section; no expected value below is derived from these
// stations.
const test::DitchStations kDitch{"0", "00.00", "10", "00.00"};

// Index i runs from 0 to 7, and the same i in elev() gives the other half of the same point.
TextBox* dist(frmsectionmain* s, int i)
{
    return s->GRDist[static_cast<size_t>(i)];
}

TextBox* elev(frmsectionmain* s, int i)
{
    return s->GRElev[static_cast<size_t>(i)];
}

} // namespace

void TestIrregularPoints::packedLists_data()
{
    // Row values are streamed in the order of the columns, while QFETCH finds them by name and
    // type, so a new column has to be added here, in the rows and in the test.
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("points"); // distance, elevation, ...
    QTest::addColumn<QString>("distances");
    QTest::addColumn<QString>("elevations");
    // Three points leave five empty entries. The list keeps its seven commas, so an entry's
    // position still tells which box it belongs to.
    QTest::newRow("three points") << "ENGLISH" << QStringList{"0", "10", "5", "8", "9", "10"} << "0.00,5.00,9.00,,,,,"
                                  << "10.00,8.00,10.00,,,,,";
    QTest::newRow("no points: seven commas") << "ENGLISH" << QStringList{} << ",,,,,,," << ",,,,,,,";
    QTest::newRow("eight points")
        << "ENGLISH" << QStringList{"0", "9", "1", "8", "2", "7", "3", "6", "4", "6", "5", "7", "6", "8", "7", "9"}
        << "0.00,1.00,2.00,3.00,4.00,5.00,6.00,7.00" << "9.00,8.00,7.00,6.00,6.00,7.00,8.00,9.00";
    // The unit system sets the decimals in the packed text: 1.5 becomes 1.500 here and would be
    // 1.50 under ENGLISH.
    QTest::newRow("metric: three decimals") << "METRIC" << QStringList{"0", "3", "1.5", "2.25", "3", "3"}
                                            << "0.000,1.500,3.000,,,,," << "3.000,2.250,3.000,,,,,";
}

void TestIrregularPoints::packedLists()
{
    QFETCH(QString, units);
    QFETCH(QStringList, points);
    QFETCH(QString, distances);
    QFETCH(QString, elevations);
    test::DitchFixture fx(*env, units, kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionIRR->select();
        // The flat list holds pairs, so i steps by two and i / 2 is the box: points[4] and
        // points[5] go to box 2. With no points the loop body does not run.
        for (int i = 0; i + 1 < points.size(); i += 2) {
            test::enter(dist(s, i / 2), points[i]);
            test::enter(elev(s, i / 2), points[i + 1]);
        }
        s->PackIrregularPoints();
        QCOMPARE(s->grdistbufstr->text(), distances);
        QCOMPARE(s->grelevbufstr->text(), elevations);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestIrregularPoints::storedListsFillTheBoxes_data()
{
    QTest::addColumn<QString>("distances");
    QTest::addColumn<QString>("elevations");
    QTest::addColumn<QStringList>("distanceBoxes");
    QTest::addColumn<QStringList>("elevationBoxes");
    QTest::newRow("three points, five rows empty")
        << "0.00,5.00,9.00,,,,," << "10.00,8.00,10.00,,,,,"
        << QStringList{"0.00", "5.00", "9.00", "", "", "", "", ""}
        << QStringList{"10.00", "8.00", "10.00", "", "", "", "", ""};
    // The two lists are read independently: two distances and one elevation leave the second point
    // without an elevation, and the missing entries give empty boxes.
    QTest::newRow("a short list fills the boxes it has")
        << "1,2" << "7" << QStringList{"1", "2", "", "", "", "", "", ""} << QStringList{"7", "", "", "", "", "", "", ""};
    // Seven commas are used up as separators and the rest goes into the last box unsplit: nine
    // distances leave "7,8" there, and the eight commas of the elevation list leave ",".
    QTest::newRow("the eighth box takes the rest of a longer list")
        << "0,1,2,3,4,5,6,7,8" << ",,,,,,,,"
        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7,8"} << QStringList{"", "", "", "", "", "", "", ","};
}

void TestIrregularPoints::storedListsFillTheBoxes()
{
    QFETCH(QString, distances);
    QFETCH(QString, elevations);
    QFETCH(QStringList, distanceBoxes);
    QFETCH(QStringList, elevationBoxes);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    // The stored row has to be complete before addSection takes it, and added before the window is
    // shown, because the boxes are checked as they stand on opening.
    auto row = test::storedSection("1", "0", "00.00", "5", "00.00");
    row["SSOPTIONVAL"] = "IRR";
    row["GRDISTBUFSTR"] = distances;
    row["GRELEVBUFSTR"] = elevations;
    row["SLOPE_IRR"] = "0.0015";
    fx.addSection(row);
    fx.showSections([&](QDialog* w) {
        frmsectionmain* s = test::sections(w);
        QCOMPARE(texts(s->GRDist), distanceBoxes);
        QCOMPARE(texts(s->GRElev), elevationBoxes);
        // The option and its frame come from the stored "IRR"; this script does not select the
        // option itself.
        QVERIFY(s->OptionIRR->isChecked());
        QVERIFY(s->FrameIRR->isVisible());
        QCOMPARE(s->Slope_Irr->text(), QStringLiteral("0.0015"));
        s->mnuExit_Click();
    });
}

void TestIrregularPoints::clearCommand_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK clears") << true;
    QTest::newRow("Cancel keeps everything") << false;
}

void TestIrregularPoints::clearCommand()
{
    QFETCH(bool, ok);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionIRR->select();
        for (int i = 0; i < 8; ++i) {
            // The boxes are filled with setText, already in the two-decimal format, so that the
            // Cancel case can compare against exactly these texts.
            dist(s, i)->setText(QString::number(i) + ".00");
            elev(s, i)->setText("10.00");
        }
        s->Slope_Irr->setText("0.0100");
        s->height_IRR->setText("2.00");
        // 0.75 differs from the 0.50 that clearing puts back, so the reset can be told apart from
        // a box left alone.
        s->freeboard_IRR->setText("0.75");
        s->PackIrregularPoints();
        // Taken before the click, because the Cancel case must find the packed list as it was.
        const QString distances = s->grdistbufstr->text();
        // The answer has to be set before the click: the question is asked and answered while the
        // click is being handled.
        env->dialogs().answer(ok ? ui::Answer::Ok : ui::Answer::Cancel);
        QTest::mouseClick(s->cmdClear_IRR_Sectiondata, Qt::LeftButton);
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        const auto& question = env->dialogs().last();
        QCOMPARE(question.text, QStringLiteral("Clear All Irregular Section data?"));
        QCOMPARE(question.buttons, ui::Buttons::OkCancel);
        QCOMPARE(question.icon, ui::Icon::None);
        QCOMPARE(question.title, QStringLiteral("Brookmeld"));
        const QStringList empty(8, QString());
        if (ok) {
            QCOMPARE(texts(s->GRDist), empty);
            QCOMPARE(texts(s->GRElev), empty);
            QCOMPARE(s->Slope_Irr->text(), QString());
            QCOMPARE(s->height_IRR->text(), QString());
            // Clearing does not empty the freeboard as it does the slope and the depth; it returns
            // to its default of 0.50.
            QCOMPARE(s->freeboard_IRR->text(), QStringLiteral("0.50"));
            // After clearing, the packed texts are empty strings, not the seven commas that
            // packing eight empty boxes gives.
            QCOMPARE(s->grdistbufstr->text(), QString());
            QCOMPARE(s->grelevbufstr->text(), QString());
        } else {
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE(texts(s->GRDist),
                     (QStringList{"0.00", "1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00"}));
            QCOMPARE(texts(s->GRElev), QStringList(8, "10.00"));
            QCOMPARE(s->Slope_Irr->text(), QStringLiteral("0.0100"));
            QCOMPARE(s->height_IRR->text(), QStringLiteral("2.00"));
            QCOMPARE(s->freeboard_IRR->text(), QStringLiteral("0.75"));
            QCOMPARE(s->grdistbufstr->text(), distances);
        }
    });
}

void TestIrregularPoints::distanceWarning_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before"); // the distance of the point before
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("shown");
    // An equal distance counts as not increasing. The warning does not stop the formatting, so 5
    // still becomes 5.00.
    QTest::newRow("5 and then 5 again") << 1 << "5.00" << "5" << true << "5.00";
    // Index 4 puts 5.00 in box 3 and leaves boxes 0 to 2 empty, so the comparison is with the box
    // directly before.
    QTest::newRow("a smaller distance") << 4 << "5.00" << "4" << true << "4.00";
    QTest::newRow("a larger distance") << 1 << "5.00" << "6" << false << "6.00";
    // With nothing to compare against, the typed 6 also stays unformatted, unlike the first point
    // below, where 3 becomes 3.00.
    QTest::newRow("an empty box before: no test, no format") << 1 << "" << "6" << false << "6";
    QTest::newRow("an empty distance: no test") << 1 << "5.00" << "" << false << "";
    QTest::newRow("the first point has no point before") << 0 << "" << "3" << false << "3.00";
}

void TestIrregularPoints::distanceWarning()
{
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(QString, shown);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionIRR->select();
        // The first point has no box before it, and index - 1 would be -1.
        if (index > 0)
            dist(s, index - 1)->setText(before);
        test::enter(dist(s, index), typed);
        // The whole log is compared, so a second message or a repeated warning fails the test as
        // well.
        const QStringList expected =
            warned ? QStringList{message("Distances should increase!  Please revise data.", "exclamation")}
                   : QStringList{};
        QCOMPARE(messageLog(*env), expected);
        QCOMPARE(dist(s, index)->text(), shown);
        // A warning only: the focus goes on to the point's elevation.
        QCOMPARE(QApplication::focusWidget(), elev(s, index));
        // The window must not treat the warned value as refused input, or the user could not move
        // on and correct the other distance instead.
        QVERIFY(!s->inputRefused);
    });
}

void TestIrregularPoints::formatsOnLeaving_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("slope .02 shows 0.0200") << "ENGLISH" << "Slope_Irr" << ".02" << "0.0200";
    QTest::newRow("slope 0.0015 stays 0.0015") << "ENGLISH" << "Slope_Irr" << "0.0015" << "0.0015";
    // Rounded to the two or three decimals of the other boxes, 0.0004 would become zero; the slope
    // has four in both unit systems.
    QTest::newRow("slope 0.0004 is not lost") << "ENGLISH" << "Slope_Irr" << "0.0004" << "0.0004";
    QTest::newRow("an empty slope stays empty") << "ENGLISH" << "Slope_Irr" << "" << "";
    QTest::newRow("elevation") << "ENGLISH" << "GRElev(5)" << "12.5" << "12.50";
    QTest::newRow("depth") << "ENGLISH" << "height_IRR" << "3" << "3.00";
    // Leaving the box empty does not bring back a default; the 0.50 of the clear command is not
    // applied here.
    QTest::newRow("an empty freeboard stays empty") << "ENGLISH" << "freeboard_IRR" << "" << "";
    QTest::newRow("metric distance") << "METRIC" << "GRDist(0)" << "5" << "5.000";
    QTest::newRow("metric elevation") << "METRIC" << "GRElev(0)" << "2.25" << "2.250";
    QTest::newRow("metric slope still four decimals") << "METRIC" << "Slope_Irr" << ".02" << "0.0200";
    QTest::newRow("metric freeboard") << "METRIC" << "freeboard_IRR" << ".15" << "0.150";
}

void TestIrregularPoints::formatsOnLeaving()
{
    QFETCH(QString, units);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    test::DitchFixture fx(*env, units, kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionIRR->select();
        // The text is compared after the box has been left, since it is the leaving that formats
        // it.
        test::enter(test::box(s, name), typed);
        QCOMPARE(test::box(s, name)->text(), shown);
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

void TestIrregularPoints::pastedTextIsFiltered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    // The comma and the letter are dropped and the rest closes up: 1, 2, point, 5.
    QTest::newRow("a distance: no comma, no letter") << "GRDist(0)" << "1,2a.5" << "12.5";
    // The minus, the comma, the second point and the x are dropped, which leaves 45.01.
    QTest::newRow("an elevation: no minus, one point") << "GRElev(3)" << "-4,5.0.x1" << "45.01";
    // Filtering does not read the comma as a decimal point: the digits close up to 00015.
    QTest::newRow("the slope") << "Slope_Irr" << "0,0015 ft/ft" << "00015";
}

void TestIrregularPoints::pastedTextIsFiltered()
{
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionIRR->select();
        TextBox* b = test::box(s, name);
        test::focus(b);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        // The box still has the focus, so this is the filtered text before any formatting.
        QCOMPARE(b->text(), text);
        // The list that the box joins keeps its eight entries.
        s->PackIrregularPoints();
        // A comma let through in a distance or elevation box would add a ninth entry and shift the
        // later points; seven commas prove that none did.
        QCOMPARE(s->grdistbufstr->text().count(','), 7);
        QCOMPARE(s->grelevbufstr->text().count(','), 7);
    });
}

void TestIrregularPoints::boxesSelectTheirText()
{
    test::DitchFixture fx(*env, "ENGLISH", kDitch);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        s->OptionIRR->select();
        // The order matters for the values: the eight distances get 10 to 17, the elevations 18 to
        // 25, and slope, depth and freeboard 26 to 28.
        std::vector<TextBox*> boxes(s->GRDist.begin(), s->GRDist.end());
        boxes.insert(boxes.end(), s->GRElev.begin(), s->GRElev.end());
        boxes.insert(boxes.end(), {s->Slope_Irr, s->height_IRR, s->freeboard_IRR});
        int value = 10; // increasing, so that no distance warning comes between
        for (TextBox* b : boxes) {
            const QString text = QString::number(value++);
            // The text has to be there before the focus arrives, since the selection is made on
            // entering. Entering a box also leaves the one before, which runs that box's checks.
            b->setText(text);
            test::focus(b);
            QVERIFY2(b->selectedText() == text, qPrintable(b->objectName()));
        }
        QCOMPARE(messageLog(*env), QStringList{});
    });
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestIrregularPoints)
#include "test_irregular_points.moc"
