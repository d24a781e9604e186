// The flow-data page: the discharge option bound by the ditch's first
// section, its refusals, question and reminder, the page's set-up when it is
// shown, and the starting values of each option's panel.

#include "shared/app_state.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::endDischarges;
using test::Fields;
using test::texts;

namespace {

// Asked when a section held to no other option leaves the rational method for typed discharges.
// Answering No has to restore the old option.
const QString kClearQuestion = QStringLiteral("Do you want to clear previously Computed Values? Y/N");
// Expected when the first section of a ditch with further sections changes its option, since their
// discharges build on it.
const QString kReminder = QStringLiteral("You need to recompute discharges for all subsequent sections!");
// The two refusals a later section gets when it tries to leave the first section's option. They
// are compared as whole texts, so any change of wording in the form must be made here too.
const QString kCantInput = QStringLiteral("Can't Input Discharge! First Section Discharge Option is Compute.");
const QString kCantCompute = QStringLiteral("Can't Compute Discharge! First Section Discharge Option is Input.");

// A stored section in chain order: number n starts at station (n - 1) x 100.
Fields section(int n, const QString& option, const Fields& more = {})
{
    // Fields passed in more replace these defaults. Section 2, for example, runs from station 100
    // to 200, directly after section 1, so the stored order is also the order along the ditch.
    Fields f{{"SSOPTIONVAL", "TRI"}, {"DISCHARGEVAL", option}};
    f.insert(more);
    return test::sectionStations(QString::number(n), (n - 1) * 100, n * 100, f);
}

QStringList ownDischarges(const frmsectionmain* s)
{
    // Reads the second box of each pair, the section's own share, in the order 2, 10, 50 and 100
    // years. The function below reads the first box of each pair, the upstream discharge, in the
    // same order.
    return texts({s->SecQ2[1], s->SecQ10[1], s->SecQ50[1], s->SecQ100[1]});
}
QStringList upstreamDischarges(const frmsectionmain* s)
{
    return texts({s->SecQ2[0], s->SecQ10[0], s->SecQ50[0], s->SecQ100[0]});
}

void showFlowPage(frmsectionmain* s)
{
    // Changing the tab is what sets the page up, so tests call this before reading the page's
    // boxes.
    s->SSTab1->setCurrentIndex(1);
}

} // namespace

// Each test has a local fixture, so no ditch carries over. The form is driven inside the
// showSections script, and dialogs are recorded and answered by the test environment.
class TestFlowData : public test::WindowTest {
    Q_OBJECT
private slots:
    void addingTheFirstSectionKeepsThePage();
    void firstSectionToRationalMethod_data();
    void firstSectionToRationalMethod();
    void firstSectionBackToTypedDischarges_data();
    void firstSectionBackToTypedDischarges();
    void laterSectionRefusesTheOtherOption_data();
    void laterSectionRefusesTheOtherOption();
    void optionAlreadyHeldChangesNothing();
    void viewModeChangesNothing();
    void newLaterSectionOfARationalDitch();
    void newLaterSectionOfATypedDitch();
    void emptyFirstOptionBindsNothing();
    void pageOfARationalSection_data();
    void pageOfARationalSection();
    void pageShowsTheFirstSectionsOption();
};

void TestFlowData::addingTheFirstSectionKeepsThePage()
{
    // The ditch has no sections, so the form opens in ADD mode by itself and no menu call is
    // needed.
    test::DitchFixture fx(*env);
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
        // Entering the number makes this section the first of the chain, before it has been saved.
        // The page set-up that follows meets a first section with no stored record behind it.
        test::enter(s->section_number, "1");
        QCOMPARE(app.chain.FirstSectionNumber, QStringLiteral("1"));
        // Two texts a fresh set-up would not produce: a share of 7.5 that no end reflects, and an
        // empty upstream box. If showing the page filled in starting values again, one of them
        // would change.
        s->SecQ2[1]->setText("7.5");
        s->SecQ2[0]->setText("");
        const QStringList before = ownDischarges(s) + upstreamDischarges(s) + endDischarges(s);
        const bool typed = s->option_input_discharge->isChecked();
        showFlowPage(s);
        QCOMPARE(ownDischarges(s) + upstreamDischarges(s) + endDischarges(s), before);
        QCOMPARE(s->option_input_discharge->isChecked(), typed);
        QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
        QVERIFY(env->dialogs().messages.empty());
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::firstSectionToRationalMethod_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("reminder");
    // The reminder depends on there being sections after the first. With one stored section, or
    // none while adding, nothing needs recomputing and the switch is silent.
    QTest::newRow("EDIT, three sections: reminder") << 3 << false << true;
    QTest::newRow("EDIT, the only section: no reminder") << 1 << false << false;
    QTest::newRow("ADD, the ditch's first section: no reminder") << 0 << true << false;
}

void TestFlowData::firstSectionToRationalMethod()
{
    QFETCH(int, sections);
    QFETCH(bool, adding);
    QFETCH(bool, reminder);
    test::DitchFixture fx(*env);
    // With zero sections the loop adds nothing and the form starts in ADD. The stored values
    // differ from the starting values checked below, such as TC 12.0 against 5.0 and STRIPMETHOD
    // against AREAMETHOD, so a value that was not reset would show.
    for (int n = 1; n <= sections; ++n)
        fx.addSection(section(n, "INP",
                              {{"SECQ2", "4.00"}, {"ACCQ2", "4.00"}, {"SECTION_AREA", "1.5"},
                               {"AREABUFSTR1", "1,2"}, {"CBUFSTR1", "0.3"}, {"TCSTR1", "20,2000,15.335"},
                               {"INTENSITYVAL", "INP"}, {"I2", "3.3"}, {"TC", "12.0"}, {"AREAVAL", "STRIPMETHOD"}}));
    app.windows.SectionGridRow = 1;
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        // Edit makes the stored first section changeable. In the adding row the form is already in
        // ADD mode.
        if (!adding)
            s->mnuEdit_Click();
        showFlowPage(s);
        // Drops whatever was recorded while the form opened, so the list compared below holds the
        // messages of the click alone.
        env->dialogs().clear();
        s->option_dischargeRM->click();
        QCOMPARE(env->dialogs().texts(), reminder ? QStringList{kReminder} : QStringList{});
        if (reminder) {
            QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
            QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        }
        QCOMPARE(s->dischargeval->text(), QStringLiteral("CRM"));
        // isHidden reads the widget's own flag and does not depend on whether its parents are on
        // screen, which isVisible would.
        QVERIFY(!s->frmRM->isHidden());
        QVERIFY(!s->frmDischarge->isEnabled());
        // From here on the panel must hold its starting values and nothing of the stored section:
        // the area method replaces the stored strips, and the intensity of 3.3 gives way to 0.0.
        QCOMPARE(s->areaval->text(), QStringLiteral("AREAMETHOD"));
        QVERIFY(s->OptionAreaMethod->isChecked());
        QCOMPARE(s->Intensityval->text(), QStringLiteral("INP"));
        QVERIFY(s->Option_Input_I->isChecked());
        QCOMPARE(texts({s->I2, s->I10, s->I50, s->I100}), QStringList(4, "0.0"));
        QCOMPARE(s->Tc->text(), QStringLiteral("5.0"));
        QCOMPARE(texts({s->section_area, s->section_CA, s->accumulated_area, s->accumulated_CA}),
                 QStringList(4, "0.0"));
        QCOMPARE(ownDischarges(s), QStringList(4, "0.0"));
        // Right after the switch frmTc is hidden and its check box off. That differs from opening
        // a stored rational section, where pageOfARationalSection expects the frame to be shown.
        QVERIFY(s->frmTc->isHidden());
        QVERIFY(!s->Check_ComputeTc->isChecked());
        // The stored strip and time texts, such as "1,2" and "20,2000,15.335", must be emptied as
        // well. Left in place, they would belong to areas that have just been set to zero.
        QCOMPARE(texts({s->areabufstr1, s->areabufstr2, s->areabufstr3, s->cbufstr1, s->TcStr1, s->Tcoptionstr}),
                 QStringList(6, ""));
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::firstSectionBackToTypedDischarges_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("messages");
    // The question comes before the change and the reminder after it, so the order in the list
    // matters. After No there is no change and so no reminder, even with three sections.
    QTest::newRow("Yes, three sections: question, then reminder") << 3 << true << QStringList{kClearQuestion, kReminder};
    QTest::newRow("Yes, the only section: question alone") << 1 << true << QStringList{kClearQuestion};
    QTest::newRow("No: stays with the rational method") << 3 << false << QStringList{kClearQuestion};
}

void TestFlowData::firstSectionBackToTypedDischarges()
{
    QFETCH(int, sections);
    QFETCH(bool, yes);
    QFETCH(QStringList, messages);
    test::DitchFixture fx(*env);
    for (int n = 1; n <= sections; ++n)
        fx.addSection(section(n, "CRM",
                              {{"ACCQ2", "13.00"}, {"ACCQ10", "15.00"}, {"ACCQ50", "20.40"}, {"ACCQ100", "23.44"},
                               {"INTENSITYVAL", "CIN"}, {"TC", "5.0"}, {"ACC_AREA", "2.5"}, {"ACC_CA", "2.5"},
                               {"AREAVAL", "AREAMETHOD"}}));
    app.windows.SectionGridRow = 1;
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuEdit_Click();
        showFlowPage(s);
        // Taken after the page is shown, because showing it sets boxes up. The comparison below
        // then covers the click and nothing else.
        const QStringList ends = endDischarges(s);
        const QStringList own = ownDischarges(s);
        env->dialogs().clear();
        // The click does not return until its question has been answered, so the answer must be
        // queued before it.
        env->dialogs().answer(yes ? ui::Answer::Yes : ui::Answer::No);
        s->option_input_discharge->click();
        QCOMPARE(env->dialogs().texts(), messages);
        // The question is the first entry in each row. last() would return the reminder in the row
        // that has both.
        const auto& question = env->dialogs().messages.front();
        QCOMPARE(question.buttons, ui::Buttons::YesNo);
        QCOMPARE(question.icon, ui::Icon::None);
        QCOMPARE(question.title, QStringLiteral("Brookmeld"));
        // Holds for both answers: even after Yes the own and end texts in the boxes stay as they
        // were, whatever the wording of the question suggests.
        QCOMPARE(endDischarges(s), ends);
        QCOMPARE(ownDischarges(s), own);
        if (yes) {
            QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
            QVERIFY(s->frmRM->isHidden());
            QVERIFY(s->frmDischarge->isEnabled());
            // Typed entry can start at once, because the focus lands in the own 2-year box, the
            // first one to fill in.
            QCOMPARE(QApplication::focusWidget(), s->SecQ2[1]);
        } else {
            QCOMPARE(s->dischargeval->text(), QStringLiteral("CRM"));
            // The click had already checked the other button, so after No the form has to move the
            // mark back as well as keep the code CRM.
            QVERIFY(s->option_dischargeRM->isChecked());
            QVERIFY(!s->option_input_discharge->isChecked());
            QVERIFY(!s->frmRM->isHidden());
            // The stored 2.5 is still shown: declining does not run the reset to 0.0 that a real
            // switch to the rational method makes.
            QCOMPARE(s->accumulated_area->text(), QStringLiteral("2.5"));
        }
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::laterSectionRefusesTheOtherOption_data()
{
    QTest::addColumn<QString>("firstOption");
    QTest::addColumn<QString>("refusal");
    // Each row names the option of the first section and the message for trying the opposite one.
    QTest::newRow("first computes: typed refused") << "CRM" << kCantInput;
    QTest::newRow("first typed: computing refused") << "INP" << kCantCompute;
}

void TestFlowData::laterSectionRefusesTheOtherOption()
{
    QFETCH(QString, firstOption);
    QFETCH(QString, refusal);
    test::DitchFixture fx(*env);
    // Both sections get the same filled-in values, so an unwanted reset in section 2 would turn a
    // visible number such as 2.500 or 13.00 into a starting value.
    const Fields flow{{"ACCQ2", "13.00"}, {"ACCQ10", "15.00"}, {"INTENSITYVAL", "CIN"}, {"TC", "5.0"},
                      {"ACC_AREA", "2.500"}, {"ACC_CA", "1.200"}, {"AREAVAL", "AREAMETHOD"}};
    fx.addSection(section(1, firstOption, flow));
    fx.addSection(section(2, firstOption, flow));
    app.windows.SectionGridRow = 2;
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuEdit_Click();
        showFlowPage(s);
        // One joined list covers the discharges, areas, time and intensity option, so a single
        // comparison after the refusal shows that none of them moved.
        const QStringList before = endDischarges(s) + ownDischarges(s) + upstreamDischarges(s)
                                   + texts({s->accumulated_area, s->accumulated_CA, s->Tc, s->Intensityval});
        env->dialogs().clear();
        // other is the button that must be refused and held the one that must stay on. In a CRM
        // ditch these are option_input_discharge and option_dischargeRM; in an INP ditch they
        // swap.
        OptionButton* other = firstOption == "CRM" ? s->option_input_discharge : s->option_dischargeRM;
        OptionButton* held = firstOption == "CRM" ? s->option_dischargeRM : s->option_input_discharge;
        other->click();
        QCOMPARE(env->dialogs().texts(), QStringList{refusal});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        // A click checks the button before its handler can refuse, so both buttons are looked at:
        // the form must check the old one again and clear the new one.
        QVERIFY(held->isChecked());
        QVERIFY(!other->isChecked());
        QCOMPARE(s->dischargeval->text(), firstOption);
        QCOMPARE(s->frmRM->isHidden(), firstOption == "INP");
        QCOMPARE(endDischarges(s) + ownDischarges(s) + upstreamDischarges(s)
                     + texts({s->accumulated_area, s->accumulated_CA, s->Tc, s->Intensityval}),
                 before);
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::optionAlreadyHeldChangesNothing()
{
    test::DitchFixture fx(*env);
    fx.addSection(section(1, "CRM", {{"ACCQ2", "13.00"}, {"INTENSITYVAL", "CIN"}, {"TC", "7.5"},
                                     {"ACC_AREA", "2.500"}, {"AREABUFSTR1", "1,2"}}));
    app.windows.SectionGridRow = 1;
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuEdit_Click();
        showFlowPage(s);
        env->dialogs().clear();
        const QStringList before = texts({s->Tc, s->accumulated_area, s->areabufstr1, s->AccQ2, s->Intensityval});
        // The handler is called directly, as it would run for a button that is already on. Without
        // an early exit it would reset the time from 7.5 to 5.0 and empty the "1,2" text.
        s->option_dischargeRM_Click();
        // Sets the code by hand so that the typed handler too meets the option it stands for. No
        // question may follow, although the section was stored as CRM.
        s->dischargeval->setText("INP");
        s->option_input_discharge_Click();
        QVERIFY(env->dialogs().messages.empty());
        QCOMPARE(texts({s->Tc, s->accumulated_area, s->areabufstr1, s->AccQ2, s->Intensityval}), before);
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::viewModeChangesNothing()
{
    test::DitchFixture fx(*env);
    fx.addSection(section(1, "CRM", {{"ACCQ2", "13.00"}, {"INTENSITYVAL", "CIN"}, {"TC", "7.5"}}));
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        // Edit is not called, so the form stays in VIEW mode throughout.
        showFlowPage(s);
        // Called directly because the flow frame is disabled in this mode and a click would not
        // reach the handler.
        s->option_input_discharge_Click();
        QCOMPARE(s->dischargeval->text(), QStringLiteral("CRM"));
        // The second handler needs a differing code as well; with CRM still in place it could do
        // nothing simply because the option was already held.
        s->dischargeval->setText("INP");
        s->option_dischargeRM_Click();
        QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
        // The stored 7.5 in three decimals. A value of 5.0 would show that the rational panel had
        // been reset.
        QCOMPARE(s->Tc->text(), QStringLiteral("7.500"));
        s->mnuExit_Click();
    });
    // Checked after the exit, so it also covers leaving: with nothing changed there is no question
    // about saving.
    QVERIFY(env->dialogs().messages.empty());
}

void TestFlowData::newLaterSectionOfARationalDitch()
{
    test::DitchFixture fx(*env);
    // The previous section's time, areas and intensity option all differ from the starting values,
    // which lets the checks below tell what a new section takes over from what starts anew.
    fx.addSection(section(1, "CRM", {{"ACCQ2", "13.00"}, {"INTENSITYVAL", "CIN"}, {"TC", "12.5"},
                                     {"ACC_AREA", "12.5"}, {"ACC_CA", "6.25"}, {"TCSTR1", "20,2000,12.5"}}));
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuAdd_Click();
        QCOMPARE(s->dischargeval->text(), QStringLiteral("CRM"));
        QVERIFY(s->option_dischargeRM->isChecked());
        // The intensity option is taken over from the previous section, whereas the time below
        // starts at 5.0 and not at the previous 12.5.
        QCOMPARE(s->Intensityval->text(), QStringLiteral("CIN"));
        QVERIFY(s->Option_Compute_I->isChecked());
        QCOMPARE(s->Tc->text(), QStringLiteral("5.0"));
        QCOMPARE(texts({s->section_area, s->section_CA}), (QStringList{"0.0", "0.0"}));
        // As the previous section stored them, not re-formatted.
        QCOMPARE(texts({s->accumulated_area, s->accumulated_CA}), (QStringList{"12.5", "6.25"}));
        QCOMPARE(s->areaval->text(), QStringLiteral("AREAMETHOD"));
        // Own shares start at zero and the previous time text is not copied, since both belong to
        // the section that stored them. The accumulated areas above do carry on.
        QCOMPARE(ownDischarges(s), QStringList(4, "0.0"));
        QVERIFY(s->TcStr1->text().isEmpty());
        QVERIFY(!s->frmDischarge->isEnabled());
        QVERIFY(env->dialogs().messages.empty());
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::newLaterSectionOfATypedDitch()
{
    test::DitchFixture fx(*env, "METRIC");
    fx.addSection(section(1, "INP", {{"ACCQ2", "12.5"}, {"ACCQ10", "14"}, {"ACCQ50", "16.25"}, {"ACCQ100", "18"}}));
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuAdd_Click();
        QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
        // The own shares start as "0.00" even in metric units, while the upstream values beside
        // them have three decimals.
        QCOMPARE(ownDischarges(s), QStringList(4, "0.00"));
        const QStringList upstream{"12.500", "14.000", "16.250", "18.000"};
        QCOMPARE(upstreamDischarges(s), upstream);
        // The new section adds nothing yet, so its ends equal the upstream discharges, 12.500 + 0
        // for the 2-year storm.
        QCOMPARE(endDischarges(s), upstream);
        QVERIFY(s->frmRM->isHidden());
        QVERIFY(s->frmDischarge->isEnabled());
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::emptyFirstOptionBindsNothing()
{
    // A first section stored without an option: a new later section takes
    // the rational method without a refusal and can go back to typed
    // discharges after the question.
    test::DitchFixture fx(*env);
    fx.addSection(section(1, "", {{"ACCQ2", "3"}, {"ACCQ10", "4"}, {"ACCQ50", "5"}, {"ACCQ100", "6"}}));
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        // The new section starts with the rational method although section 1 has neither option
        // stored, and it does so without a message.
        s->mnuAdd_Click();
        QCOMPARE(s->dischargeval->text(), QStringLiteral("CRM"));
        QVERIFY(env->dialogs().messages.empty());
        // Going back to typed discharges asks first, and Yes has to be waiting before the click.
        env->dialogs().answer(ui::Answer::Yes);
        s->option_input_discharge->click();
        // The question alone: there is no refusal, because an empty first option holds nobody, and
        // no reminder, because this is not the first section.
        QCOMPARE(env->dialogs().texts(), QStringList{kClearQuestion});
        QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
        QCOMPARE(ownDischarges(s), QStringList(4, "0.00"));
        // After the switch the upstream values come from section 1's stored ends, 3 shown as 3.00,
        // and with own shares of 0.00 the ends match them.
        QCOMPARE(upstreamDischarges(s), (QStringList{"3.00", "4.00", "5.00", "6.00"}));
        QCOMPARE(endDischarges(s), (QStringList{"3.00", "4.00", "5.00", "6.00"}));
        test::leaveWithoutSaving(*env, s);
    });
}

void TestFlowData::pageOfARationalSection_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("intensityCode");
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<QStringList>("upstream");
    // The first section has nothing upstream, so its boxes show 0.00 and not its own stored ends
    // of 13.00 and more.
    QTest::newRow("first section, computed intensities")
        << "ENGLISH" << 1 << "CIN" << "AREAMETHOD" << QStringList{"0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("later section, computed intensities, strips")
        << "ENGLISH" << 2 << "CIN" << "STRIPMETHOD" << QStringList{"13.00", "15.00", "20.40", "23.44"};
    QTest::newRow("later section, typed intensities")
        << "ENGLISH" << 2 << "INP" << "AREAMETHOD" << QStringList{"13.00", "15.00", "20.40", "23.44"};
    // A code other than INP counts as computed, so CINT is expected to check the same button as
    // CIN.
    QTest::newRow("metric later section") << "METRIC" << 2 << "CINT" << "AREAMETHOD"
                                          << QStringList{"13.000", "15.000", "20.400", "23.440"};
}

void TestFlowData::pageOfARationalSection()
{
    QFETCH(QString, units);
    QFETCH(int, row);
    QFETCH(QString, intensityCode);
    QFETCH(QString, areaCode);
    QFETCH(QStringList, upstream);
    test::DitchFixture fx(*env, units);
    // Both sections store the same values, so the upstream boxes of row 2 show these very ends:
    // 20.40 in English units, 20.400 in metric.
    const Fields flow{{"SECQ2", "1.00"},  {"SECQ10", "2.00"},  {"SECQ50", "3"},      {"SECQ100", "4"},
                      {"ACCQ2", "13.00"}, {"ACCQ10", "15.00"}, {"ACCQ50", "20.40"}, {"ACCQ100", "23.44"},
                      {"TC", "5.0"},      {"AREAVAL", areaCode}, {"INTENSITYVAL", intensityCode}};
    fx.addSection(section(1, "CRM", flow));
    fx.addSection(section(2, "CRM", flow));
    app.windows.SectionGridRow = static_cast<qint16>(row);
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        // The unit label is checked here, before the page is shown, and again at the end, so both
        // opening the form and setting up the page must leave it right.
        QCOMPARE(s->inphmmph->text(), units == "METRIC" ? QStringLiteral("mm/hr") : QStringLiteral("in/hr"));
        showFlowPage(s);
        // The own boxes are blank although 1.00, 2.00, 3 and 4 are stored: with the rational
        // method the section has no typed share to show.
        QCOMPARE(ownDischarges(s), QStringList(4, ""));
        QCOMPARE(upstreamDischarges(s), upstream);
        QVERIFY(s->option_dischargeRM->isChecked());
        QVERIFY(!s->frmRM->isHidden());
        QCOMPARE(s->OptionAreaMethod->isChecked(), areaCode == "AREAMETHOD");
        QCOMPARE(s->optionStripMethod->isChecked(), areaCode == "STRIPMETHOD");
        QVERIFY(!s->frmTc->isHidden());
        QCOMPARE(s->Option_Input_I->isChecked(), intensityCode == "INP");
        // Expressed as "not INP" so that both computed codes are covered. The next check ties the
        // frame to this choice: it is usable in the first section or with typed intensities, and
        // locked in a later section with computed ones.
        QCOMPARE(s->Option_Compute_I->isChecked(), intensityCode != "INP");
        // Enabled within the flow frame, which VIEW mode disables as a whole.
        QCOMPARE(s->frmTc->isEnabledTo(s->Flow_Data_Frame), row == 1 || intensityCode == "INP");
        QCOMPARE(s->inphmmph->text(), units == "METRIC" ? QStringLiteral("mm/hr") : QStringLiteral("in/hr"));
        s->mnuExit_Click();
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestFlowData::pageShowsTheFirstSectionsOption()
{
    // The second section was stored with the other option: the page shows
    // the first section's, and the section cannot leave it.
    test::DitchFixture fx(*env);
    fx.addSection(section(1, "INP", {{"ACCQ2", "2.5"}}));
    fx.addSection(section(2, "CRM", {{"INTENSITYVAL", "CIN"}}));
    // Opens the section whose stored option conflicts with the first one.
    app.windows.SectionGridRow = 2;
    fx.showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        showFlowPage(s);
        // INP comes from section 1 although section 2 stores CRM, and the upstream box is filled
        // from section 1's end of 2.5.
        QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
        QVERIFY(s->option_input_discharge->isChecked());
        QVERIFY(s->frmRM->isHidden());
        QCOMPARE(s->SecQ2[0]->text(), QStringLiteral("2.50"));
        s->mnuEdit_Click();
        // Choosing the option this section was stored with is refused all the same, because the
        // first section decides. The code stays INP after the message.
        s->option_dischargeRM->click();
        QCOMPARE(env->dialogs().texts(), QStringList{kCantCompute});
        QCOMPARE(s->dischargeval->text(), QStringLiteral("INP"));
        test::leaveWithoutSaving(*env, s);
    });
}

// The test needs a QApplication, which QTEST_MAIN creates before it runs the slots. The moc output
// follows because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestFlowData)
#include "test_flow_data.moc"
