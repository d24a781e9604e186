// The storm-data lookup: one look-up per return period, the four intensity
// boxes of the section shown, metric mm/hr, and the trapped failures that
// leave the boxes as they were.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "sections/storm_intensity.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QTest>
#include <memory>

using Columns = QMap<QString, QString>;
using test::intensities;

namespace {

// This name goes both into the storm row and into ProjectCounty, which is how the look-up finds
// its data. Tests that need a miss or another county overwrite ProjectCounty once the section is
// open.
const QString kCounty = QStringLiteral("RAINTON");

// B differs by period so that each box shows its own period's value.
const QMap<QString, QString> kRaintonB{{"2YEARB", "60"},  {"5YEARB", "70"},  {"10YEARB", "80"},
                                       {"25YEARB", "90"}, {"50YEARB", "100"}, {"100YEARB", "110"}};

// The order is 2, 10, 50 and 100 years, the order in which the tests compare the boxes. The list
// is indexed without a length test, so texts must hold at least four entries.
void setIntensities(frmsectionmain* s, const QStringList& texts)
{
    s->I2->setText(texts[0]);
    s->I10->setText(texts[1]);
    s->I50->setText(texts[2]);
    s->I100->setText(texts[3]);
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data appended, so a pair must be renamed together. onSection is declared outside the slots and
// is not run by itself. Each test writes its storm row before the fixture is built, then either
// calls GetStormIntensity directly or runs ComputeSectionIntensities on a shown section.
class TestStormIntensity : public test::WindowTest {
    Q_OBJECT
private slots:
    void lookupFillsItsSlot_data();
    void lookupFillsItsSlot();
    void computedIntensities_data();
    void computedIntensities();
    void typedIntensitiesAreLeftAlone();
    void failureLeavesTheBoxes_data();
    void failureLeavesTheBoxes();
    void failedLookupLeavesEarlierSlots();
    void countyWithAnApostrophe();
    void firstOfTwoRowsIsUsed();

private:
    // A ditch with one stored rational-method section, shown in VIEW mode.
    void onSection(const QString& units, const test::SectionScript& body);
};

void TestStormIntensity::onSection(const QString& units, const test::SectionScript& body)
{
    test::DitchFixture fx(*env, units);
    app.project.ProjectCounty = kCounty;
    // The stored intensities 1 to 4 act as markers: no computed value in these tests equals one of
    // them, so boxes still reading 1, 2, 3, 4 were not written.
    fx.addSection({{"SECTION_NUMBER", "1"},
                   {"FROM_SECTION", "0.00"},
                   {"TO_SECTION", "900.00"},
                   {"DISCHARGEVAL", "CRM"},
                   {"INTENSITYVAL", "CIN"},
                   {"TC", "5.0"},
                   {"I2", "1"},
                   {"I10", "2"},
                   {"I50", "3"},
                   {"I100", "4"}});
    // A failing QCOMPARE returns only from the body's own lambda, so mnuExit_Click still runs
    // afterwards and the checks that follow onSection in the test are still reached.
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        body(s);
        s->mnuExit_Click();
    });
}

void TestStormIntensity::lookupFillsItsSlot_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("slot");
    QTest::addColumn<double>("intensity");
    // The values follow B / (Tc + D)^E, rounded to two decimals. With Tc 5, D 10 and E 0.8 the
    // divisor is 15^0.8 = 8.727, so B 60 gives 6.875, kept as 6.88, and B 110 gives 12.605, kept
    // as 12.6.
    QTest::newRow("2-year into slot 0") << 2 << 0 << 6.88;
    QTest::newRow("5-year into slot 1") << 5 << 1 << 8.02;
    QTest::newRow("10-year into slot 2") << 10 << 2 << 9.17;
    QTest::newRow("25-year into slot 3") << 25 << 3 << 10.31;
    QTest::newRow("50-year into slot 4") << 50 << 4 << 11.46;
    QTest::newRow("100-year into slot 5") << 100 << 5 << 12.6;
}

void TestStormIntensity::lookupFillsItsSlot()
{
    QFETCH(int, period);
    QFETCH(int, slot);
    QFETCH(double, intensity);
    // The 0, 10 and 0.8 are B, D and E for every period, and kRaintonB then replaces each B. A
    // period whose own B was not read would give 0 rather than a plausible number.
    test::addStormCounty(env->programFolder(), kCounty, 0, 10, 0.8, kRaintonB);
    test::DitchFixture fx(*env);
    app.project.ProjectCounty = kCounty;
    app.storm.TcMinutes = 5;
    GetStormIntensity(static_cast<qint16>(period), static_cast<qint16>(slot));
    QCOMPARE(app.storm.StormIntensity[static_cast<size_t>(slot)], intensity);
    // Slot 6 lies past the six periods, so a write there would mean the slot number is off by one.
    QCOMPARE(app.storm.StormIntensity[6], 0.0);
    QVERIFY(!app.storm.StormRS->isOpen());
}

void TestStormIntensity::computedIntensities_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("English, Tc 5") << "ENGLISH" << "CIN" << "5.0" << QStringList{"6.88", "9.17", "11.46", "12.6"};
    // Here the divisor is 25.5^0.8 = 13.342. B 60 gives 4.497 and B 80 gives 5.996, which round to
    // 4.50 and 6.00 and are shown as 4.5 and 6.
    QTest::newRow("English, Tc 15.5: no trailing zeros")
        << "ENGLISH" << "CIN" << "15.5" << QStringList{"4.5", "6", "7.49", "8.24"};
    // The inch values are multiplied by 25.4 and shown without decimals: 6.88 x 25.4 = 174.8
    // becomes 175, and 12.6 x 25.4 = 320.04 becomes 320.
    QTest::newRow("metric, Tc 5: whole mm/hr") << "METRIC" << "CIN" << "5.0" << QStringList{"175", "233", "291", "320"};
    QTest::newRow("metric, Tc 15.5") << "METRIC" << "CIN" << "15.5" << QStringList{"114", "152", "190", "209"};
    QTest::newRow("computed from a typed Tc") << "ENGLISH" << "CINT" << "5" << QStringList{"6.88", "9.17", "11.46", "12.6"};
    // An empty code is computed just as CIN and CINT are; of the codes tried here, only INP keeps
    // the boxes as typed.
    QTest::newRow("empty option code") << "ENGLISH" << "" << "5.000" << QStringList{"6.88", "9.17", "11.46", "12.6"};
}

void TestStormIntensity::computedIntensities()
{
    QFETCH(QString, units);
    QFETCH(QString, code);
    QFETCH(QString, tc);
    QFETCH(QStringList, shown);
    test::addStormCounty(env->programFolder(), kCounty, 0, 10, 0.8, kRaintonB);
    onSection(units, [&](frmsectionmain* s) {
        s->Intensityval->setText(code);
        s->Tc->setText(tc);
        ComputeSectionIntensities(*s);
        QCOMPARE(intensities(s), shown);
        QCOMPARE(app.storm.TcMinutes, tc.toDouble());
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestStormIntensity::typedIntensitiesAreLeftAlone()
{
    test::addStormCounty(env->programFolder(), kCounty, 60, 10, 0.8);
    onSection("ENGLISH", [&](frmsectionmain* s) {
        s->Intensityval->setText("INP");
        s->Tc->setText("15.5");
        // The 42 differs from the 15.5 in the Tc box. Finding it unchanged shows that the INP case
        // ends before Tc is even read.
        app.storm.TcMinutes = 42;
        ComputeSectionIntensities(*s);
        QCOMPARE(intensities(s), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(app.storm.TcMinutes, 42.0);
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestStormIntensity::failureLeavesTheBoxes_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<bool>("closeStormData");
    QTest::addColumn<QString>("description");
    const QString noRow = "Either BOF or EOF is True, or the current record has been deleted.";
    QTest::newRow("county without storm data") << "NOWHERE" << Columns{} << "5.0" << false << noRow;
    QTest::newRow("empty Tc") << kCounty << Columns{} << "" << false << "Type mismatch";
    QTest::newRow("Tc a lone point") << kCounty << Columns{} << "." << false << "Type mismatch";
    // All six periods are looked up before a box is written, so a bad coefficient for the 25-year
    // storm, which has no box, still blocks the other four.
    QTest::newRow("empty 25-year coefficient, never shown")
        << kCounty << Columns{{"25YEARB", ""}} << "5.0" << false << "Type mismatch";
    QTest::newRow("5-year exponent not a number")
        << kCounty << Columns{{"5YEARE", "n/a"}} << "5.0" << false << "Type mismatch";
    // Tc 5 plus D -5 makes the base exactly zero, and the division by its power is what fails.
    QTest::newRow("zero base: Tc + D = 0")
        << kCounty << Columns{{"100YEARD", "-5"}} << "5.0" << false << "Division by zero";
    // Tc 5 plus D -20 gives -15, and a negative number has no real power of 0.8. This is reported
    // differently from the zero base.
    QTest::newRow("negative base under a fractional exponent")
        << kCounty << Columns{{"2YEARD", "-20"}} << "5.0" << false << "Invalid procedure call or argument";
    QTest::newRow("storm data not open")
        << kCounty << Columns{} << "5.0" << true << "The database connection is not open.";
}

void TestStormIntensity::failureLeavesTheBoxes()
{
    QFETCH(QString, county);
    QFETCH(Columns, columns);
    QFETCH(QString, tc);
    QFETCH(bool, closeStormData);
    QFETCH(QString, description);
    test::addStormCounty(env->programFolder(), kCounty, 60, 10, 0.8, columns);
    onSection("ENGLISH", [&](frmsectionmain* s) {
        app.project.ProjectCounty = county;
        s->Tc->setText(tc);
        if (closeStormData)
            app.storm.StormConn->close();
        ComputeSectionIntensities(*s);
        QCOMPARE(intensities(s), (QStringList{"1", "2", "3", "4"}));
    });
    // One message for six look-ups: the first failure ends the whole run instead of being reported
    // period by period.
    QCOMPARE(env->dialogs().messages.size(), size_t(1));
    const auto& m = env->dialogs().last();
    QCOMPARE(m.text, description);
    QCOMPARE(m.title, QStringLiteral("Brookmeld"));
    QCOMPARE(m.icon, ui::Icon::None);
    QCOMPARE(m.buttons, ui::Buttons::Ok);
}

void TestStormIntensity::failedLookupLeavesEarlierSlots()
{
    test::addStormCounty(env->programFolder(), kCounty, 0, 10, 0.8, {{"2YEARB", "60"}, {"5YEARB", "70"},
                                                                     {"10YEARB", "80"}, {"25YEARB", ""}});
    onSection("ENGLISH", [&](frmsectionmain* s) {
        // Filling the array with 99 separates the slots that were looked up from those never
        // reached. The 25-year B is empty, so the run stops at the fourth look-up.
        app.storm.StormIntensity.fill(99);
        s->Tc->setText("5");
        ComputeSectionIntensities(*s);
        QCOMPARE(app.storm.TcMinutes, 5.0);
        QCOMPARE(app.storm.StormIntensity[0], 6.88);
        QCOMPARE(app.storm.StormIntensity[1], 8.02);
        QCOMPARE(app.storm.StormIntensity[2], 9.17);
        QCOMPARE(app.storm.StormIntensity[3], 0.0); // the failed look-up
        QCOMPARE(app.storm.StormIntensity[4], 99.0); // never looked up
        // After a failure the record set is left open, whereas a successful look-up closes it.
        // Code that runs after a trapped failure cannot assume it is closed.
        QVERIFY(app.storm.StormRS->isOpen());
        QCOMPARE(intensities(s), (QStringList{"1", "2", "3", "4"}));
    });
    QCOMPARE(env->dialogs().texts(), QStringList{"Type mismatch"});
}

void TestStormIntensity::countyWithAnApostrophe()
{
    // An apostrophe ends a single-quoted SQL literal early, so this name finds its row only if the
    // look-up copes with the quote. No row exists for RAINTON here, so the default county could
    // not supply the numbers.
    const QString county = QStringLiteral("O'BRIEN HILLS");
    test::addStormCounty(env->programFolder(), county, 60, 10, 0.8);
    onSection("ENGLISH", [&](frmsectionmain* s) {
        app.project.ProjectCounty = county;
        s->Tc->setText("5.0");
        ComputeSectionIntensities(*s);
        QCOMPARE(intensities(s), (QStringList{"6.88", "6.88", "6.88", "6.88"}));
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestStormIntensity::firstOfTwoRowsIsUsed()
{
    test::addStormCounty(env->programFolder(), kCounty, 60, 10, 0.8);
    // The second row has twice the B and would show 8.99 in place of 4.5, so the result tells
    // which row was read.
    test::addStormCounty(env->programFolder(), kCounty, 120, 10, 0.8);
    onSection("ENGLISH", [&](frmsectionmain* s) {
        // Emptied boxes show that the computation fills them without needing earlier values.
        setIntensities(s, {"", "", "", ""});
        s->Tc->setText("15.5");
        ComputeSectionIntensities(*s);
        QCOMPARE(intensities(s), (QStringList{"4.5", "4.5", "4.5", "4.5"}));
    });
}

// QTEST_MAIN supplies main(), so this source builds into a test program of its own. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestStormIntensity)
#include "test_storm_intensity.moc"
