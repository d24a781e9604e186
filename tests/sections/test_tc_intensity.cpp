// The intensity and Tc panel: typed or computed intensities, the intensity
// boxes, the Tc box with its floor and its question after the Tc dialog,
// "COMPUTE Tc", and the travel-time Tc of later sections.

#include "shared/app_state.h"
#include "platform/flex_grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmTcRM.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::Fields;
using test::intensities;

namespace {

// Drives the section window through its intensity and Tc controls and checks what is left in them.
// All but the last test store rational-method sections, open one in EDIT mode through
// editOnFlowPage and run a lambda on the live form; answers are queued before the step that asks,
// and the recorded messages are read afterwards. Intensityval holds the state that steers the
// form: INP for typed, CIN for computed, CINT for computed from a typed Tc. Expected intensities
// follow from B / (Tc + D)^E, so Tc 5 gives 60 / 15^0.8 = 6.88 for every period.
const QString kCounty = QStringLiteral("RAINTON"); // B 60, D 10, E 0.8 for every period
// Asked when Option_Input_I is chosen while the code is CIN.
const QString kClearComputed = QStringLiteral("Do you want to clear previously Computed Values? Y/N");
// Asked on leaving the Tc box when Check_ComputeTc is ticked and the intensities are computed
// ones.
const QString kClearIntensities = QStringLiteral("Do you want to clear Computed Intensity Values? Y/N");

// A rational-method section in chain order, 900 ft long.
Fields section(int n, const Fields& more)
{
    Fields f{{"DISCHARGEVAL", "CRM"}, {"ACC_AREA", "2.500"}, {"ACC_CA", "1.000"}};
    // Entries of `more` replace defaults under the same key, so a test can pass its own ACC_AREA,
    // for instance 0.000.
    f.insert(more);
    // Sections join without a gap: n = 2 runs from 900 to 1800.
    return test::sectionRow(QString::number(n), (n - 1) * 900, n * 900, f);
}

} // namespace

class TestTcIntensity : public test::WindowTest {
    Q_OBJECT
private slots:
    // The county goes in after the base init because it is written under env's program folder. Qt
    // Test calls init and cleanup around every data row too, so no row sees the fixture of the one
    // before.
    void init()
    {
        WindowTest::init();
        test::addStormCounty(env->programFolder(), kCounty, 60, 10, 0.8);
    }
    void cleanup()
    {
        // The fixture was built on *env, so it has to go before the base class clears up.
        fx.reset();
        WindowTest::cleanup();
    }

    void computedChosenOnTheFirstSection();
    void typedChosen_data();
    void typedChosen();
    void computedChosenAgainChangesNothing();
    void intensityBoxes();
    void tcFloor_data();
    void tcFloor();
    void tcQuestionAfterTheDialog_data();
    void tcQuestionAfterTheDialog();
    void typedIntensitiesAskNothingOnLeavingTc_data();
    void typedIntensitiesAskNothingOnLeavingTc();
    void computeTcRecomputesAndComputesTheDischarge_data();
    void computeTcRecomputesAndComputesTheDischarge();
    void travelTime_data();
    void travelTime();
    void typedTcOfALaterSectionStays();
    void storedTcNotANumberGivesPrevTcZero_data();
    void storedTcNotANumberGivesPrevTcZero();

private:
    // Stores the sections, shows the window on `row` in EDIT mode on the
    // flow-data page, runs the body and leaves without saving.
    void editOnFlowPage(const QList<Fields>& sections, int row, const test::SectionScript& body);
    // A member rather than a local, so that a body can still add rows, such as a lining, while the
    // window is open.
    std::unique_ptr<test::DitchFixture> fx;
};

// A failing QVERIFY or QCOMPARE inside `body` returns from the body only. Control still comes back
// here, and the calling test goes on after its call, so checks that build on one another belong in
// the same body.
void TestTcIntensity::editOnFlowPage(const QList<Fields>& sections, int row, const test::SectionScript& body)
{
    fx = std::make_unique<test::DitchFixture>(*env);
    // Selects the coefficients for the lookups, so it is set before the form can compute anything.
    app.project.ProjectCounty = kCounty;
    for (const Fields& f : sections)
        fx->addSection(f);
    test::editingOnFlowPage(*env, *fx, row, body);
}

// Going from typed to computed on the first section does not use the stored Tc: 12.0 gives way to
// 5.0 and the intensities are looked up from that. There are no computed values to lose, so
// nothing is asked.
void TestTcIntensity::computedChosenOnTheFirstSection()
{
    editOnFlowPage({section(1, {{"INTENSITYVAL", "INP"}, {"I2", "3"}, {"TC", "12.0"}})}, 1, [&](frmsectionmain* s) {
        QVERIFY(s->Option_Input_I->isChecked());
        s->Option_Compute_I->click();
        QCOMPARE(s->Intensityval->text(), QStringLiteral("CIN"));
        QCOMPARE(s->Tc->text(), QStringLiteral("5.0"));
        // I10, I50 and I100 are not given in the stored row, yet they are filled as well; with one
        // set of coefficients for every period the four boxes must agree.
        QCOMPARE(intensities(s), QStringList(4, "6.88"));
        QVERIFY(!s->frmfreq->isEnabled());
        // isHidden reads the frame's own flag, so the check does not depend on the page around it
        // being on screen.
        QVERIFY(!s->frmTc->isHidden());
        QVERIFY(s->frmTc->isEnabled());
        QVERIFY(env->dialogs().messages.empty());
    });
}

void TestTcIntensity::typedChosen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answer"); // -1: no question
    QTest::addColumn<bool>("cleared");
    QTest::newRow("computed, answered Yes") << "CIN" << int(ui::Answer::Yes) << true;
    QTest::newRow("computed, answered No: all as it was") << "CIN" << int(ui::Answer::No) << false;
    // Of the computed codes only CIN leads to the question; CINT is cleared at once.
    QTest::newRow("computed from a typed Tc: no question") << "CINT" << -1 << true;
    QTest::newRow("empty code: no question") << "" << -1 << true;
    // INP is already the state asked for, so the click must not wipe anything, not even the data
    // of the Tc dialog.
    QTest::newRow("already typed: nothing") << "INP" << -1 << false;
}

// The section opens as CIN for every row and then the code text alone is exchanged. The differing
// outcomes show that the click decides by Intensityval, not by the option that was chosen before.
void TestTcIntensity::typedChosen()
{
    QFETCH(QString, code);
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    // The stored intensities deliberately disagree with Tc 15.335, which would give 4.52. Finding
    // 6.88 again after a No proves that no lookup ran.
    editOnFlowPage({section(1, {{"INTENSITYVAL", "CIN"}, {"I2", "6.88"}, {"I10", "6.88"}, {"I50", "6.88"},
                                {"I100", "6.88"}, {"TC", "15.335"}, {"TCSTR1", "20.000,2000.000,15.335"},
                                {"TCOPTIONSTR", "x"}})},
                   1, [&](frmsectionmain* s) {
                       QVERIFY(s->Option_Compute_I->isChecked());
                       s->Intensityval->setText(code);
                       s->Check_ComputeTc->setChecked(true);
                       // The question comes up inside the click, so its answer must be waiting
                       // beforehand. The -1 of the silent rows is kept out of the cast to Answer.
                       if (answer >= 0)
                           env->dialogs().answer(ui::Answer(answer));
                       s->Option_Input_I->click();
                       QCOMPARE(env->dialogs().texts(), answer >= 0 ? QStringList{kClearComputed} : QStringList{});
                       if (answer >= 0) {
                           QCOMPARE(env->dialogs().last().buttons, ui::Buttons::YesNo);
                           QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
                       }
                       // Clearing covers more than the intensities: Tc falls back to 5.0, and the
                       // flag, TcStr1 and Tcoptionstr go with it, so no trace of the earlier Tc
                       // computation stays behind typed values.
                       if (cleared) {
                           QCOMPARE(s->Intensityval->text(), QStringLiteral("INP"));
                           QCOMPARE(intensities(s), QStringList(4, "0.0"));
                           QCOMPARE(s->Tc->text(), QStringLiteral("5.0"));
                           QVERIFY(!s->Check_ComputeTc->isChecked());
                           QVERIFY(s->TcStr1->text().isEmpty());
                           QVERIFY(s->Tcoptionstr->text().isEmpty());
                           // The two frames change in opposite directions: typed values enable
                           // frmfreq and hide frmTc, computed ones disable frmfreq and show frmTc.
                           QVERIFY(s->frmfreq->isEnabled());
                           QVERIFY(s->frmTc->isHidden());
                       } else {
                           QCOMPARE(s->Intensityval->text(), code);
                           QCOMPARE(intensities(s), QStringList(4, "6.88"));
                           QCOMPARE(s->Tc->text(), QStringLiteral("15.335"));
                           QVERIFY(s->Check_ComputeTc->isChecked());
                           QCOMPARE(s->TcStr1->text(), QStringLiteral("20.000,2000.000,15.335"));
                       }
                       // The click had moved the choice to Option_Input_I. After a No it must
                       // return to Option_Compute_I, or the buttons would contradict the code that
                       // was kept.
                       if (code == "CIN" && !cleared) {
                           QVERIFY(s->Option_Compute_I->isChecked());
                           QVERIFY(!s->Option_Input_I->isChecked());
                       }
                   });
}

// I2 holds 1, which no lookup at Tc 15.335 would give (4.52), so finding it unchanged shows that
// neither a reset nor a computation took place.
void TestTcIntensity::computedChosenAgainChangesNothing()
{
    editOnFlowPage({section(1, {{"INTENSITYVAL", "CIN"}, {"I2", "1"}, {"TC", "15.335"}})}, 1,
                   [&](frmsectionmain* s) {
                       for (const QString code : {"CIN", "CINT"}) {
                           s->Intensityval->setText(code);
                           // The option is already chosen, so the handler is called directly
                           // instead of relying on a click to change the choice.
                           s->Option_Compute_I_Click();
                           QCOMPARE(s->Intensityval->text(), code);
                           QCOMPARE(s->Tc->text(), QStringLiteral("15.335"));
                           QCOMPARE(s->I2->text(), QStringLiteral("1"));
                       }
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

void TestTcIntensity::intensityBoxes()
{
    editOnFlowPage({section(1, {{"INTENSITYVAL", "INP"}, {"I2", "5.2"}, {"I10", "6"}, {"I50", "6.8"},
                                {"I100", "7.5"}})},
                   1, [&](frmsectionmain* s) {
                       test::focus(s->I10);
                       QCOMPARE(s->I10->selectedText(), QStringLiteral("6"));
                       // Focus has selected the old 6, so typing replaces it. The letter and the
                       // second point are dropped on the way: 6.2a.5 becomes 6.25.
                       test::type(s->I10, "6.2a.5");
                       QCOMPARE(s->I10->text(), QStringLiteral("6.25"));
                       test::focus(s->I50);
                       QCOMPARE(s->I50->selectedText(), QStringLiteral("6.8"));
                       QCOMPARE(intensities(s), (QStringList{"5.2", "6.25", "6.8", "7.5"}));
                       // Leaving I50 writes it with two decimals, 6.8 to 6.80. I100 has not been
                       // visited and keeps its 7.5, so formatting belongs to leaving a box and not
                       // to the panel as a whole.
                       test::focus(s->I2);
                       QCOMPARE(intensities(s), (QStringList{"5.2", "6.25", "6.80", "7.5"}));
                       test::type(s->I2, ".");
                       // A lone point is no number; leaving the box keeps it as typed, without
                       // formatting and without a message.
                       test::focus(s->I100);
                       QCOMPARE(intensities(s), (QStringList{".", "6.25", "6.80", "7.5"}));
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

void TestTcIntensity::tcFloor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QString>("i2");
    // The floor is applied before the lookup: 3 taken as it stands would give 60 / 13^0.8 = 7.71,
    // not 6.88.
    QTest::newRow("3 becomes 5.0") << "3" << "5.0" << "6.88";
    QTest::newRow("4.99 becomes 5.0") << "4.99" << "5.0" << "6.88";
    // Exactly 5 is not below the floor, so the text is not even rewritten as 5.0.
    QTest::newRow("5 stays") << "5" << "5" << "6.88";
    QTest::newRow("20 stays") << "20" << "20" << "3.95";
    // Empty text and a lone point are treated like a value below 5.
    QTest::newRow("empty becomes 5.0") << "" << "5.0" << "6.88";
    QTest::newRow("a lone point becomes 5.0") << "." << "5.0" << "6.88";
}

void TestTcIntensity::tcFloor()
{
    QFETCH(QString, typed);
    QFETCH(QString, tc);
    QFETCH(QString, i2);
    // I2 starts at 1, so the expected value can only come from a new lookup. Check_ComputeTc is
    // not ticked here, which is why leaving Tc asks nothing and the code stays CIN.
    editOnFlowPage({section(1, {{"INTENSITYVAL", "CIN"}, {"I2", "1"}, {"TC", "12.5"}})}, 1, [&](frmsectionmain* s) {
        test::enter(s->Tc, typed);
        QCOMPARE(s->Tc->text(), tc);
        QCOMPARE(s->I2->text(), i2);
        QCOMPARE(s->Intensityval->text(), QStringLiteral("CIN"));
        QVERIFY(env->dialogs().messages.empty());
    });
}

void TestTcIntensity::tcQuestionAfterTheDialog_data()
{
    QTest::addColumn<QString>("typed"); // null: the text is left as it is
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("i2");
    QTest::newRow("typed over, Yes: computed from the typed Tc") << "20" << true << "20" << "CINT" << "3.95";
    QTest::newRow("typed below 5, Yes: floored") << "3" << true << "5.0" << "CINT" << "6.88";
    // A No drops the typed 20 entirely: Tc is 15.335 again and I2 belongs to it, 60 / 25.335^0.8 =
    // 4.52.
    QTest::newRow("typed over, No: the dialog's Tc back") << "20" << false << "15.335" << "CIN" << "4.52";
    // QString() is null while "" is only empty; the test tells them apart with isNull, so an empty
    // text could still be used as typed input.
    QTest::newRow("left unchanged, No: asked all the same") << QString() << false << "15.335" << "CIN" << "4.52";
}

void TestTcIntensity::tcQuestionAfterTheDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(QString, tc);
    QFETCH(QString, code);
    QFETCH(QString, i2);
    editOnFlowPage({section(1, {{"INTENSITYVAL", "CIN"}, {"I2", "4.52"}, {"TC", "5.0"}})}, 1, [&](frmsectionmain* s) {
        // What the Tc dialog's SAVE leaves.
        s->Tc->setText("15.335");
        s->TcStr1->setText("20.000,2000.000,15.335");
        // The ticked flag is what brings up the question; tcFloor leaves the same box without it
        // and is not asked.
        s->Check_ComputeTc->setChecked(true);
        env->dialogs().answer(yes ? ui::Answer::Yes : ui::Answer::No);
        if (typed.isNull()) {
            // Entering and leaving without a keystroke still asks, so the question hangs on
            // leaving the box and not on a changed text.
            test::focus(s->Tc);
            test::tab();
        } else {
            test::enter(s->Tc, typed);
        }
        QCOMPARE(env->dialogs().texts(), QStringList{kClearIntensities});
        QCOMPARE(env->dialogs().last().buttons, ui::Buttons::YesNo);
        QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        QCOMPARE(s->Tc->text(), tc);
        QCOMPARE(s->Intensityval->text(), code);
        QCOMPARE(s->I2->text(), i2);
        // Yes gives up the dialog's result, flag and TcStr1 together; No keeps both, so the next
        // time Tc is left the flag is still set.
        QCOMPARE(s->Check_ComputeTc->isChecked(), !yes);
        QCOMPARE(s->TcStr1->text().isEmpty(), yes);
    });
}

void TestTcIntensity::typedIntensitiesAskNothingOnLeavingTc_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tc");
    QTest::newRow("later section") << 2 << false << "30" << "30";
    QTest::newRow("later section, floor still applies") << 2 << false << "3" << "5.0";
    // Even with the flag ticked nothing is asked, because INP means there are no computed
    // intensities to clear.
    QTest::newRow("first section after the Tc dialog") << 1 << true << "30" << "30";
}

// Tc can be edited beside typed intensities without touching them. A lookup at Tc 30 would put
// 3.14 in place of 5.2.
void TestTcIntensity::typedIntensitiesAskNothingOnLeavingTc()
{
    QFETCH(int, row);
    QFETCH(bool, flag);
    QFETCH(QString, typed);
    QFETCH(QString, tc);
    const Fields typedIntensities{{"INTENSITYVAL", "INP"}, {"TC", "12.5"}, {"I2", "5.2"}, {"I10", "6"},
                                  {"I50", "6.8"},         {"I100", "7.5"}};
    editOnFlowPage({section(1, typedIntensities), section(2, typedIntensities)}, row, [&](frmsectionmain* s) {
        QVERIFY(s->Option_Input_I->isChecked());
        // Opening a section stored as INP shows frmTc, whereas choosing Option_Input_I in
        // typedChosen hides it.
        QVERIFY(!s->frmTc->isHidden());
        s->Check_ComputeTc->setChecked(flag);
        test::enter(s->Tc, typed);
        QVERIFY(env->dialogs().messages.empty());
        QCOMPARE(s->Tc->text(), tc);
        QCOMPARE(s->Intensityval->text(), QStringLiteral("INP"));
        QCOMPARE(intensities(s), (QStringList{"5.2", "6", "6.8", "7.5"}));
        // Computing the discharge must use the typed intensities as they are and not look them up
        // again.
        s->Cmddischarge_Click();
        QCOMPARE(intensities(s), (QStringList{"5.2", "6", "6.8", "7.5"}));
    });
}

void TestTcIntensity::computeTcRecomputesAndComputesTheDischarge_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("accQ2");
    // 4.50 is the intensity at Tc 15.5 times the accumulated CA of 1.000.
    QTest::newRow("with an area: discharges follow") << "2.500" << QStringList{} << "4.50";
    // I2 is checked in this row too, so the lookup must come before the area check; the discharge
    // then stays at its stored 9.99.
    QTest::newRow("zero area: the area message after the lookup")
        << "0.000" << QStringList{"Area value is Zero! Please compute Area."} << "9.99";
}

void TestTcIntensity::computeTcRecomputesAndComputesTheDischarge()
{
    QFETCH(QString, area);
    QFETCH(QStringList, messages);
    QFETCH(QString, accQ2);
    editOnFlowPage({section(1, {{"INTENSITYVAL", "CIN"}, {"I2", "1"}, {"TC", "5.0"}, {"ACC_AREA", area},
                                {"ACC_CA", "1.000"}, {"ACCQ2", "9.99"}})},
                   1, [&](frmsectionmain* s) {
                       // Set on the form only, so I2 = 4.5 shows that the lookup takes the Tc box
                       // and not the stored 5.0: 60 / 25.5^0.8 = 4.497.
                       s->Tc->setText("15.5");
                       // CANCEL leaves the section's Tc; the intensities and the
                       // discharge are computed all the same.
                       test::expectModal("frmTcRM", [](QDialog* d) { static_cast<frmTcRM*>(d)->cmdcancelTc_Click(); });
                       // The modal dialog runs inside this click, so the step that closes it had
                       // to be arranged beforehand.
                       QTest::mouseClick(s->cmdTc, Qt::LeftButton);
                       QCOMPARE(s->Tc->text(), QStringLiteral("15.5"));
                       QCOMPARE(s->I2->text(), QStringLiteral("4.5"));
                       QCOMPARE(env->dialogs().texts(), messages);
                       QCOMPARE(s->AccQ2->text(), accQ2);
                   });
}

void TestTcIntensity::travelTime_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("lining"); // "none": no lining row
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QStringList>("shown");
    const QStringList atTc17_5(4, "4.23");
    const QStringList atTc12_5(4, "4.97");
    // Tc is the previous Tc plus the travel time: 12.5 + 900 / 3 / 60 = 17.5 minutes, and 60 /
    // 27.5^0.8 = 4.23.
    QTest::newRow("900 ft at 3 ft/s after 12.5 min") << "900.00" << "3.00" << "17.50" << atTc17_5;
    QTest::newRow("no lining row: previous Tc") << "900.00" << "none" << "12.50" << atTc12_5;
    QTest::newRow("empty velocity: previous Tc") << "900.00" << "" << "12.50" << atTc12_5;
    // A zero velocity cannot be divided by, so no travel time is added, just as when the velocity
    // is missing.
    QTest::newRow("zero velocity: previous Tc") << "900.00" << "0.00" << "12.50" << atTc12_5;
    // Nothing is looked up here: section 1's four values are copied as stored. Tc shows the 5.0
    // that choosing computed intensities sets, not the stored 40.0.
    QTest::newRow("zero length: previous intensities, Tc kept")
        << "0.00" << "3.00" << "5.0" << QStringList{"4.97", "5.1", "6", "7.25"};
    QTest::newRow("empty length counts as zero") << "" << "3.00" << "5.0" << QStringList{"4.97", "5.1", "6", "7.25"};
}

void TestTcIntensity::travelTime()
{
    QFETCH(QString, length);
    QFETCH(QString, lining);
    QFETCH(QString, tc);
    QFETCH(QStringList, shown);
    // Section 1's I10, I50 and I100 differ from the 4.97 a lookup at 12.5 gives, so copied and
    // computed intensities can be told apart.
    const QList<Fields> sections{
        section(1, {{"INTENSITYVAL", "CIN"}, {"TC", "12.5"}, {"I2", "4.97"}, {"I10", "5.1"}, {"I50", "6"},
                    {"I100", "7.25"}}),
        section(2, {{"INTENSITYVAL", "INP"}, {"SECTION_LENGTH", length}, {"TC", "40.0"}})};
    fx.reset();
    editOnFlowPage(sections, 2, [&](frmsectionmain* s) {
        // The lining is added with the window already open, so the velocity must be read when the
        // option is clicked. It belongs to section 1, the one upstream in the chain.
        if (lining != "none")
            fx->addLining("1", {{"VELOCITY", lining}});
        // A leftover 9 would add 900 / 9 / 60 = 1.67 minutes; the rows without a usable velocity
        // expect 12.50, so it must not be used.
        app.chain.PrevVelocity = "9"; // another section's, read before
        QVERIFY(s->Option_Input_I->isChecked());
        s->Option_Compute_I->click();
        QCOMPARE(s->Intensityval->text(), QStringLiteral("CIN"));
        QCOMPARE(s->Tc->text(), tc);
        QCOMPARE(intensities(s), shown);
        // On a later section Tc follows from the chain, so its frame is disabled; on the first
        // section it stays enabled.
        QVERIFY(!s->frmTc->isEnabled());
        QVERIFY(env->dialogs().messages.empty());
    });
}

// Under CINT the update only reformats Tc to three decimals. Travel time would give 17.50, and a
// lookup at 30 would give 3.14 instead of the stored 3.15.
void TestTcIntensity::typedTcOfALaterSectionStays()
{
    editOnFlowPage({section(1, {{"INTENSITYVAL", "CIN"}, {"TC", "12.5"}}),
                    section(2, {{"INTENSITYVAL", "CINT"}, {"TC", "30"}, {"I2", "3.15"}})},
                   2, [&](frmsectionmain* s) {
                       fx->addLining("1", {{"VELOCITY", "3.00"}});
                       s->UpdateTcAndIntensity();
                       QCOMPARE(s->Tc->text(), QStringLiteral("30.000"));
                       QCOMPARE(s->I2->text(), QStringLiteral("3.15"));
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

void TestTcIntensity::storedTcNotANumberGivesPrevTcZero_data()
{
    QTest::addColumn<QString>("storedTc");
    QTest::newRow("empty TC") << "";
    QTest::newRow("TC a lone point") << ".";
}

// PrevTc is read while moving between rows, before EDIT mode, so the steps are taken here one by
// one and not through editOnFlowPage.
void TestTcIntensity::storedTcNotANumberGivesPrevTcZero()
{
    QFETCH(QString, storedTc);
    fx = std::make_unique<test::DitchFixture>(*env);
    app.project.ProjectCounty = kCounty;
    fx->addSection(section(1, {{"INTENSITYVAL", "CIN"}, {"TC", "12.5"}}));
    fx->addSection(section(2, {{"INTENSITYVAL", "CIN"}, {"TC", storedTc}}));
    fx->addSection(section(3, {{"INTENSITYVAL", "INP"}, {"TC", "40"}}));
    fx->addLining("2", {{"VELOCITY", "3.00"}});
    // Set before the window is shown, so that it opens on section 2.
    app.windows.SectionGridRow = 2;
    fx->showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        QCOMPARE(app.chain.PrevTc, 12.5); // section 1 above section 2
        s->flexgrid2->setRow(3);
        // Moving to section 3 makes section 2 the previous one. Its TC is no number, so PrevTc
        // must become 0 and not keep the 12.5 of the row before.
        s->flexgrid2_Click();
        QCOMPARE(app.chain.PrevTc, 0.0);
        s->mnuEdit_Click();
        s->SSTab1->setCurrentIndex(1);
        s->Option_Compute_I->click();
        QCOMPARE(s->Tc->text(), QStringLiteral("5.00")); // 0 + 900 / 60 / 3
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    });
}

// QTEST_MAIN supplies main() with the application object. The .moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTcIntensity)
#include "test_tc_intensity.moc"
