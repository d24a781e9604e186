// The section chain: the values of the section above the one shown, the
// lining velocity of the previous section, and the defaults that continue the
// chain in a new section.

#include "shared/app_state.h"
#include "platform/flex_grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QGroupBox>
#include <QTest>
#include <memory>

using test::Fields;
using test::sectionRow;
using test::sections;

namespace {

// A previous section as the rational method leaves it.
Fields upstream(const QString& option, const QString& tc)
{
    // No two fields share a text, so a value read from the wrong column shows up in the
    // comparison.
    return {{"DISCHARGEVAL", option}, {"TC", tc},           {"ACC_AREA", "3.2"},  {"ACC_CA", "1.6"},
            {"I2", "4.1"},            {"I10", "5.2"},       {"I50", "6.3"},       {"I100", "7.4"},
            {"ACCQ2", "1.10"},        {"ACCQ10", "2.20"},   {"ACCQ50", "3.30"},   {"ACCQ100", "4.40"},
            {"EL_OUT_RTTR", "99.5"},  {"BW_RTTR", "4"},     {"SSL_RTTR", "1.5"},  {"SSR_RTTR", "2"},
            {"HEIGHT_RTTR", "3"},     {"FREEBOARD_RTTR", "0.75"}, {"SSOPTIONVAL", "TRA"}};
}

QStringList chainTexts(const frmsectionmain* s)
{
    // The order must match the loaded and cleared lists in previousSectionValues_data, which are
    // compared by position. The first ten values live in the window and the four discharges in
    // app.chain.
    return {s->PrevSectionNumber, s->PrevShapeCode,      s->PrevToStationL,    s->PrevToStationR,
            s->PrevOutletElevation, s->PrevBottomWidth,  s->PrevLeftSideSlope, s->PrevRightSideSlope,
            s->PrevHeight,        s->PrevFreeboard,      app.chain.PrevAccQ2,        app.chain.PrevAccQ10,
            app.chain.PrevAccQ50,       app.chain.PrevAccQ100};
}

QStringList rationalTexts()
{
    // Kept apart from chainTexts because these six are filled under the rational method only,
    // while the others are also read for typed discharges.
    return {app.chain.PrevAccArea, app.chain.PrevAccCA, app.chain.PrevI2, app.chain.PrevI10, app.chain.PrevI50, app.chain.PrevI100};
}

} // namespace

// The tests store sections, open the window and compare what it has taken from the section above.
// Several of them first put a marker value such as 7.5 or 9.99 into the shared app state, so that
// "overwritten", "cleared" and "left alone" can be told apart.
class TestSectionChain : public test::WindowTest {
    Q_OBJECT
private slots:
    void previousSectionValues_data();
    void previousSectionValues();
    void previousLiningVelocity_data();
    void previousLiningVelocity();
    void newSectionDefaults_data();
    void newSectionDefaults();
};

void TestSectionChain::previousSectionValues_data()
{
    QTest::addColumn<QString>("option"); // of the first section
    QTest::addColumn<QString>("tc");     // of the previous section
    QTest::addColumn<int>("row");        // selected
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QStringList>("rational");
    QTest::addColumn<double>("prevTc");
    // The station pair 5 and 00.00 is the end of U1 at 500. The list shows the shape as the code
    // 3, although the row stores TRA.
    const QStringList loaded{"U1",  "TRA", "5",    "00.00", "99.5", "4",    "1.5",
                             "2",   "3",   "0.75", "1.10",  "2.20", "3.30", "4.40"};
    // Without a section above, the number and the stations become empty, while the shape code and
    // the numeric values become the text 0.
    const QStringList cleared{"", "0", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    const QStringList rational{"3.2", "1.6", "4.1", "5.2", "6.3", "7.4"};
    const QStringList zero(6, "0");
    QTest::newRow("rational ditch: every value of the section above")
        << "CRM" << "12.5" << 2 << loaded << rational << 12.5;
    // Here Tc keeps the 7.5 of the earlier read, whereas the two rows below, with an unusable Tc
    // under the rational method, set it to 0.
    QTest::newRow("typed discharges: no area, intensity or Tc") << "INP" << "12.5" << 2 << loaded << zero << 7.5;
    QTest::newRow("an empty Tc gives 0") << "CRM" << "" << 2 << loaded << rational << 0.0;
    QTest::newRow("a Tc that is no number gives 0") << "CRM" << "n/a" << 2 << loaded << rational << 0.0;
    QTest::newRow("the first row: cleared, Tc untouched") << "CRM" << "12.5" << 1 << cleared << zero << 7.5;
}

void TestSectionChain::previousSectionValues()
{
    QFETCH(QString, option);
    QFETCH(QString, tc);
    QFETCH(int, row);
    QFETCH(QStringList, chain);
    QFETCH(QStringList, rational);
    QFETCH(double, prevTc);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("U1", 0, 500, upstream(option, tc)));
    // U2 has a discharge of its own, 9.99. PrevAccQ2 must still be 1.10, which proves that the
    // values come from the row above and not from the selected one.
    fx.addSection(sectionRow("U2", 500, 900, {{"DISCHARGEVAL", option}, {"ACCQ2", "9.99"}}));
    // A value other than 0 and 12.5, so that an untouched Tc differs from one that was cleared or
    // loaded.
    app.chain.PrevTc = 7.5; // left by an earlier read
    app.windows.SectionGridRow = static_cast<qint16>(row);
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // Confirms that the window selected the requested row; otherwise the values below would be
        // compared for the wrong section.
        QCOMPARE(s->flexgrid2->row(), row);
        QCOMPARE(chainTexts(s), chain);
        QCOMPARE(rationalTexts(), rational);
        QCOMPARE(app.chain.PrevTc, prevTc);
        s->mnuExit_Click();
    });
}

// The lining row is stored for section 1 in each case that has one. The D2 case shows that the
// section number alone is not enough to find it: the ditch has to match too.
void TestSectionChain::previousLiningVelocity_data()
{
    QTest::addColumn<QString>("ditch");   // of the lining row; empty: no row
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the stored velocity") << "D1" << "3.25" << "3.25";
    QTest::newRow("no lining row: empty, whatever was read before") << "" << "" << "";
    QTest::newRow("an empty velocity") << "D1" << "" << "";
    QTest::newRow("another ditch's row of that number") << "D2" << "3.25" << "";
}

void TestSectionChain::previousLiningVelocity()
{
    QFETCH(QString, ditch);
    QFETCH(QString, velocity);
    QFETCH(QString, expected);
    test::DitchFixture fx(*env);
    fx.addSection(sectionRow("1", 0, 500, {{"DISCHARGEVAL", "CRM"}}));
    fx.addSection(sectionRow("2", 500, 900, {{"DISCHARGEVAL", "CRM"}}));
    if (!ditch.isEmpty())
        app.project.ProjectConn->execute("INSERT INTO SECTION_LINING (DITCH_NUMBER, SECTION_NUMBER, VELOCITY) VALUES (?, ?, ?)",
                                 {ditch, "1", velocity});
    // A left-over velocity that must not survive. If the lookup found no row and left the variable
    // alone, 9.99 would pass for the velocity of section 1.
    app.chain.PrevVelocity = "9.99";
    app.windows.SectionGridRow = 2;
    fx.showSections([&](QDialog* w) {
        auto* s = sections(w);
        // The lookup needs the number of the section above, so this is checked before the call.
        QCOMPARE(s->PrevSectionNumber, QStringLiteral("1"));
        s->GetPreviousLiningVelocity();
        QCOMPARE(app.chain.PrevVelocity, expected);
        s->mnuExit_Click();
    });
}

// A first section starts at the ditch's own start, 12+50. A later one starts where the last
// section ends, 1500 or 15+00, takes that section's outlet 101.25 as its inlet and leaves the TO
// station empty. The freeboard default depends on the units alone.
void TestSectionChain::newSectionDefaults_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("option"); // of the ditch's first section; empty: no section yet
    QTest::addColumn<QStringList>("stations"); // from L, from R, to L, to R
    QTest::addColumn<QString>("inlet");
    QTest::addColumn<QString>("freeboard");
    QTest::addColumn<QString>("discharge");
    const QStringList first{"12", "50.00", "0", "00.00"};
    const QStringList later{"15", "00.00", "", ""};
    QTest::newRow("first section, English") << "ENGLISH" << "" << first << "0.0" << "0.5" << "INP";
    QTest::newRow("first section, metric") << "METRIC" << "" << first << "0.0" << "0.150" << "INP";
    QTest::newRow("later section, typed discharges") << "ENGLISH" << "INP" << later << "101.25" << "0.5" << "INP";
    QTest::newRow("later section, rational method") << "ENGLISH" << "CRM" << later << "101.25" << "0.5" << "CRM";
    QTest::newRow("later section, metric") << "METRIC" << "CRM" << later << "101.25" << "0.150" << "CRM";
}

void TestSectionChain::newSectionDefaults()
{
    QFETCH(QString, units);
    QFETCH(QString, option);
    QFETCH(QStringList, stations);
    QFETCH(QString, inlet);
    QFETCH(QString, freeboard);
    QFETCH(QString, discharge);
    test::DitchFixture fx(*env, units, {"12", "50.00", "30", "00.00"});
    if (!option.isEmpty()) {
        // This first section carries the option under test, while the last one is stored with INP.
        // The rational rows still expect CRM, so the ditch's first section decides the method, not
        // the one directly above.
        fx.addSection(sectionRow("1", 1250, 1400, {{"DISCHARGEVAL", option}}));
        // The last section: stored outlet and TO station texts carry on.
        fx.addSection(sectionRow("2", 1400, 1500, {{"DISCHARGEVAL", "INP"}, {"EL_OUT_RTTR", "101.25"},
                                                  {"SSOPTIONVAL", "REC"}, {"FREEBOARD_RTTR", "1"}}));
    }
    // Capturing by reference is sound here, because designSections runs the scripts while these
    // locals still exist.
    QList<test::Script> showings{[&](QDialog* w) {
        auto* s = sections(w);
        if (!option.isEmpty()) {
            // Spoils the factor before the add. The 1.2 expected below shows that ADD sets the
            // default again instead of keeping what was in the box.
            s->txtCf50->setText("9");
            s->mnuAdd_Click();
        }
        QCOMPARE((QStringList{s->from_sectionL->text(), s->from_sectionR->text(), s->to_sectionL->text(),
                              s->to_sectionR->text()}),
                 stations);
        QCOMPARE(s->SSoptionval->text(), QStringLiteral("TRI"));
        QVERIFY(s->OptionT->isChecked());
        QVERIFY(!s->FrameTR->isHidden());
        QCOMPARE(s->ssL_RTTR->text(), QStringLiteral("2.00"));
        QCOMPARE(s->ssR_RTTR->text(), QStringLiteral("2.00"));
        QCOMPARE(s->El_In_RTTR->text(), inlet);
        QCOMPARE(s->El_Out_RTTR->text(), QStringLiteral("0.0"));
        QCOMPARE(s->Freeboard_RTTR->text(), freeboard);
        QCOMPARE(s->freeboard_IRR->text(), freeboard);
        QCOMPARE((QStringList{s->txtCf2->text(), s->txtCf10->text(), s->txtCf50->text(), s->txtCf100->text()}),
                 (QStringList{"1.0", "1.0", "1.2", "1.25"}));
        QCOMPARE(s->dischargeval->text(), discharge);
        const bool rational = discharge == "CRM";
        QCOMPARE(s->option_dischargeRM->isChecked(), rational);
        QCOMPARE(s->option_input_discharge->isChecked(), !rational);
        // isHidden reports whether the frame itself was hidden, so the check does not depend on
        // its tab page being in front.
        QCOMPARE(!s->frmRM->isHidden(), rational);
        // isEnabledTo leaves the state of Flow_Data_Frame out of account, so this tests the
        // discharge frame's own switch.
        QCOMPARE(s->frmDischarge->isEnabledTo(s->Flow_Data_Frame), !rational);
        // The answer is set before the number is typed and the window is left, so that it is ready
        // when a question comes up.
        env->dialogs().answer(ui::Answer::Yes);
        test::type(s->section_number, "9");
        s->mnuExit_Click();
    }};
    // With sections in the ditch, leaving the add brings the window up again and a second script
    // has to close it. An empty ditch has the one showing.
    if (!option.isEmpty())
        showings << [&](QDialog* w) { sections(w)->mnuExit_Click(); };
    fx.designSections(showings);
}

// QTEST_MAIN creates the application object that the windows need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSectionChain)
#include "test_section_chain.moc"
