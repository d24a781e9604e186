// Typed discharges: each storm's own discharge added to the upstream one, the
// defaults of empty boxes, the check against the own 2-year discharge with
// its messages and focus moves, and Save refusing what the check refuses.

#include "shared/app_state.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::Fields;

namespace {

// A typed-discharge section in chain order: number n starts at station
// (n - 1) x 100.
Fields section(int n, const Fields& more)
{
    // The given fields go in after the two defaults, and Qt's insert replaces a key that is
    // already there. A caller can therefore turn the typed section into another kind, as the last
    // test does by passing its own DISCHARGEVAL.
    Fields f{{"SSOPTIONVAL", "TRI"}, {"DISCHARGEVAL", "INP"}};
    f.insert(more);
    return test::sectionStations(QString::number(n), (n - 1) * 100, n * 100, f);
}

// The four storms' texts of a field prefix ("SECQ", "ACCQ") as Fields.
Fields storms(const QString& prefix, const QStringList& texts)
{
    // The order here fixes the meaning of each position in texts: {"5", "20", "30", "40"} under
    // ACCQ becomes ACCQ2 = 5, ACCQ10 = 20, ACCQ50 = 30 and ACCQ100 = 40. The loop reads four
    // entries, so a shorter list breaks the index.
    const char* years[] = {"2", "10", "50", "100"};
    Fields f;
    for (int i = 0; i < 4; ++i)
        f[prefix + QString::fromLatin1(years[i])] = texts[i];
    return f;
}

// Builds the expected refusal from the larger storm's years. The comparison is against the 2-year
// storm in each case, so 50 gives "2-Year ... larger than 50-Year".
QString checkMessage(const QString& years)
{
    return QStringLiteral("2-Year discharge cannot be larger than %1-Year discharge! Please revise discharge values.")
        .arg(years);
}

// The own-discharge box and the end-of-section box of a storm.
TextBox* own(frmsectionmain* s, int years)
{
    // Index 1 of each pair is the section's own share, index 0 the discharge arriving from
    // upstream. Any number other than 2, 10 or 50 falls to the 100-year box, so a mistyped year in
    // a data row would not be noticed here.
    switch (years) {
    case 2: return s->SecQ2[1];
    case 10: return s->SecQ10[1];
    case 50: return s->SecQ50[1];
    default: return s->SecQ100[1];
    }
}
// The end-of-section discharge is one box per storm, not a pair. Its value is upstream plus own,
// so tests read it to see whether a typed share was taken up.
TextBox* end(frmsectionmain* s, int years)
{
    switch (years) {
    case 2: return s->AccQ2;
    case 10: return s->AccQ10;
    case 50: return s->AccQ50;
    default: return s->AccQ100;
    }
}

} // namespace

// Most tests build a ditch of stored sections, drive the real section form through a script and
// then compare box texts, recorded dialogs or stored fields. The _data slots give the rows; Qt
// Test runs the slot of the same name once per row.
class TestDischargeInputs : public test::WindowTest {
    Q_OBJECT
private slots:
    void ownDischargeAddsToUpstream_data();
    void ownDischargeAddsToUpstream();
    void checkAgainstTheTwoYearStorm_data();
    void checkAgainstTheTwoYearStorm();
    void largerStormsAreNotComparedWithEachOther();
    void raisingTheTwoYearStormShowsNothing();
    void saveRefusesAnOwnDischargeBelowTheTwoYear_data();
    void saveRefusesAnOwnDischargeBelowTheTwoYear();
    void refusedOwnDischargeIsNeverStored();
    void saveMakesEachEndThePreviousEndPlusTheOwn_data();
    void saveMakesEachEndThePreviousEndPlusTheOwn();
    void newFirstSectionStartsAtZero();
    void saveRefusesADesignDischargeThatIsNoNumber_data();
    void saveRefusesADesignDischargeThatIsNoNumber();

private:
    // A typed-discharge ditch: section 1 ends with 5, 20, 30 and 40; section 2
    // (with the given fields) is edited on the flow-data page.
    void editSecondSection(const QString& units, const Fields& second, const test::SectionScript& body);
    // Held as a member so that the ditch outlives editSecondSection and a test can still read
    // fx->stored after the form has closed. Each test that uses it, and each data row, puts a new
    // fixture here before adding sections.
    std::unique_ptr<test::DitchFixture> fx;
};

// Runs body while section 2 is being edited on the flow-data page. A failing QCOMPARE or QVERIFY
// inside body returns from body alone, so checks that a test makes after this call are still
// reached.
void TestDischargeInputs::editSecondSection(const QString& units, const Fields& second,
                                            const test::SectionScript& body)
{
    fx = std::make_unique<test::DitchFixture>(*env, units);
    // These four ends are what section 2 receives from upstream. Expected sums in the callers
    // start from them: an own 10-year share of 8 gives 20 + 8 = 28.00.
    fx->addSection(section(1, {{"SECQ2", "5"}, {"ACCQ2", "5"}, {"ACCQ10", "20"}, {"ACCQ50", "30"}, {"ACCQ100", "40"}}));
    fx->addSection(section(2, second));
    test::editingOnFlowPage(*env, *fx, 2, body);
}

void TestDischargeInputs::ownDischargeAddsToUpstream_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("previousEnd");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ownShown");
    QTest::addColumn<QString>("upstreamShown");
    QTest::addColumn<QString>("endShown");
    QTest::newRow("upstream 12.50 + own 3") << "ENGLISH" << "12.50" << "3" << "3.00" << "12.50" << "15.50";
    QTest::newRow("metric: three decimals") << "METRIC" << "12.50" << "3" << "3.000" << "12.500" << "15.500";
    QTest::newRow("emptied box gets 0.0: end is the upstream value")
        << "ENGLISH" << "12.50" << "" << "0.00" << "12.50" << "12.50";
    // The filled-in upstream default is shown as "0.0", while values that pass through the number
    // format get two decimals: 0.0 + 3 is shown as 3.00.
    QTest::newRow("empty upstream gets 0.0") << "ENGLISH" << "" << "3" << "3.00" << "0.0" << "3.00";
    QTest::newRow("a lone point: no sum, the end keeps its value")
        << "ENGLISH" << "12.50" << "." << "." << "12.50" << "14.50";
}

void TestDischargeInputs::ownDischargeAddsToUpstream()
{
    QFETCH(QString, units);
    QFETCH(QString, previousEnd);
    QFETCH(QString, typed);
    QFETCH(QString, ownShown);
    QFETCH(QString, upstreamShown);
    QFETCH(QString, endShown);
    fx = std::make_unique<test::DitchFixture>(*env, units);
    fx->addSection(section(1, {{"ACCQ2", previousEnd}}));
    // The stored end is 12.50 + 2 = 14.5, different from both the upstream value and any sum the
    // rows expect. In the lone-point row, 14.50 thus proves that the end was left as it was and
    // not worked out again with a share of zero.
    fx->addSection(section(2, {{"SECQ2", "2"}, {"ACCQ2", "14.5"}}));
    // The grid row picks the section that Edit opens, so it has to be set before the form is
    // shown.
    app.windows.SectionGridRow = 2;
    fx->showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuEdit_Click();
        s->SSTab1->setCurrentIndex(1);
        test::enter(s->SecQ2[1], typed);
        QCOMPARE(s->SecQ2[1]->text(), ownShown);
        QCOMPARE(s->SecQ2[0]->text(), upstreamShown);
        QCOMPARE(s->AccQ2->text(), endShown);
        QVERIFY(env->dialogs().messages.empty());
        // The message list is checked first, then the answer is queued: the form is left with
        // unsaved typing, and a question raised by the exit must find its answer waiting.
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    });
}

void TestDischargeInputs::checkAgainstTheTwoYearStorm_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // Rows that expect no refusal carry 0 years and an empty before text. Both are placeholders,
    // read in the refused branch alone.
    QTest::addColumn<int>("focusYears"); // the own box that has the focus after the message
    QTest::addColumn<QString>("before");  // the own box as shown before typing
    // The own 2-year discharge is 10 in all rows, so 8 is refused. The 10-year box sends the focus
    // to the 2-year box, while the 50- and 100-year boxes take it back themselves.
    QTest::newRow("10-year 8 below 10: focus to the 2-year box, 1.00 back") << 10 << "8" << true << 2 << "1.00";
    QTest::newRow("50-year 8 below 10: focus back to the 50-year box, 2 back") << 50 << "8" << true << 50 << "2";
    QTest::newRow("100-year 8 below 10: focus back to the 100-year box, 3 back")
        << 100 << "8" << true << 100 << "3";
    QTest::newRow("10-year a lone point cannot be compared") << 10 << "." << true << 2 << "1.00";
    // Zero is exempt from the check, although 0 is less than 10: a section may add nothing for a
    // storm. The next row shows that the limit itself passes, so only a value strictly below the
    // 2-year one is refused.
    QTest::newRow("10-year 0 passes") << 10 << "0" << false << 0 << "";
    QTest::newRow("10-year equal to the 2-year passes") << 10 << "10" << false << 0 << "";
    QTest::newRow("50-year above passes") << 50 << "12.5" << false << 0 << "";
}

void TestDischargeInputs::checkAgainstTheTwoYearStorm()
{
    QFETCH(int, years);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(int, focusYears);
    QFETCH(QString, before);
    // Stored own discharges 1, 2 and 3: SECQ10 shows in "0.00", the larger
    // two as stored.
    editSecondSection("ENGLISH", {{"SECQ2", "10"}, {"SECQ10", "1"}, {"SECQ50", "2"}, {"SECQ100", "3"},
                                  {"ACCQ2", "15"}, {"ACCQ10", "21"}, {"ACCQ50", "31"}, {"ACCQ100", "41"}},
                      [&](frmsectionmain* s) {
                          // Taken before typing, because a refused value must leave the end
                          // untouched. For the 10-year box it is the stored 21, which is 20
                          // upstream plus the own 1.
                          const QString endBefore = end(s, years)->text();
                          // Cleared first so that the flag read below can only come from this
                          // entry and not from something the form did while opening.
                          s->inputRefused = false;
                          test::enter(own(s, years), typed);
                          if (refused) {
                              // The whole list is compared, so a second message raised by the
                              // focus jumping between boxes would fail the row too.
                              QCOMPARE(env->dialogs().texts(), QStringList{checkMessage(QString::number(years))});
                              QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                              QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                              QCOMPARE(QApplication::focusWidget(), own(s, focusYears));
                              // The refused value goes, the box's own value comes back: own
                              // and end-of-section discharges still agree.
                              QCOMPARE(own(s, years)->text(), before);
                              QCOMPARE(end(s, years)->text(), endBefore);
                              QVERIFY(s->inputRefused);
                          } else {
                              QVERIFY(env->dialogs().messages.empty());
                              // The upstream ends that editSecondSection gives section 1. With
                              // them the accepted rows expect 20 + 0 = 20.00, 20 + 10 = 30.00 and
                              // 30 + 12.5 = 42.50.
                              const double upstream = years == 10 ? 20 : years == 50 ? 30 : 40;
                              QCOMPARE(end(s, years)->text(),
                                       QString::number(upstream + typed.toDouble(), 'f', 2));
                              QVERIFY(!s->inputRefused);
                          }
                      });
}

void TestDischargeInputs::largerStormsAreNotComparedWithEachOther()
{
    // The own shares fall from 8 to 7 to 6 as the storms grow, yet each stays above the 2-year
    // share of 5. A check between neighbouring storms would raise a message here; the expected
    // ends are 20 + 8, 30 + 7 and 40 + 6.
    editSecondSection("ENGLISH", {{"SECQ2", "5"}}, [&](frmsectionmain* s) {
        test::enter(s->SecQ10[1], "8");
        test::enter(s->SecQ50[1], "7");
        test::enter(s->SecQ100[1], "6");
        QVERIFY(env->dialogs().messages.empty());
        QCOMPARE(s->AccQ10->text(), QStringLiteral("28.00"));
        QCOMPARE(s->AccQ50->text(), QStringLiteral("37.00"));
        QCOMPARE(s->AccQ100->text(), QStringLiteral("46.00"));
    });
}

void TestDischargeInputs::raisingTheTwoYearStormShowsNothing()
{
    editSecondSection("ENGLISH", {{"SECQ2", "5"}}, [&](frmsectionmain* s) {
        test::enter(s->SecQ10[1], "8");
        // The 10-year share of 8 was accepted against 5 and is now below 10. Leaving the 2-year
        // box compares nothing and just updates its own end to 5 + 10 = 15.00.
        test::enter(s->SecQ2[1], "10");
        QVERIFY(env->dialogs().messages.empty());
        QCOMPARE(s->AccQ2->text(), QStringLiteral("15.00"));
        // Passing through the 10-year box without typing is enough to run its check. The pair 8
        // and 10 is refused now, although neither value changed since the last step.
        test::focus(s->SecQ10[1]);
        test::tab();
        QCOMPARE(env->dialogs().texts(), QStringList{checkMessage("10")});
    });
}

void TestDischargeInputs::saveRefusesAnOwnDischargeBelowTheTwoYear_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("own 10-year below the own 2-year") << 10 << "8" << false;
    QTest::newRow("own 50-year below the own 2-year") << 50 << "8" << false;
    QTest::newRow("own 100-year below the own 2-year") << 100 << "8" << false;
    // Save follows the same limits as the box check: zero is let through, and so is a share equal
    // to the 2-year one.
    QTest::newRow("own 10-year 0 saves") << 10 << "0" << true;
    QTest::newRow("own 50-year equal to the 2-year saves") << 50 << "10" << true;
}

void TestDischargeInputs::saveRefusesAnOwnDischargeBelowTheTwoYear()
{
    // The larger storm is typed first, then the 2-year storm raised above it:
    // the box check never saw the pair, Save does.
    QFETCH(int, years);
    QFETCH(QString, typed);
    QFETCH(bool, saved);
    // The stored field has the storm's years at its end, so the row's number serves for the box,
    // the message and the field read back after the form closes.
    const QString field = QStringLiteral("SECQ%1").arg(years);
    editSecondSection(
        "ENGLISH",
        {{"SECQ2", "1"}, {"SECQ10", "11"}, {"SECQ50", "12"}, {"SECQ100", "13"},
         {"ACCQ2", "6"}, {"ACCQ10", "31"}, {"ACCQ50", "42"}, {"ACCQ100", "53"}},
        [&](frmsectionmain* s) {
            // The stored 2-year share is still 1, so 8 passes when the box is left. Typing the
            // 2-year value first would trigger the refusal here, and Save would not be what is
            // tested.
            test::enter(own(s, years), typed);
            test::type(s->SecQ2[1], "10");
            test::focus(s->option_input_discharge); // leaving the 2-year box checks nothing
            QVERIFY(env->dialogs().messages.empty());
            s->mnuSave_Click();
            if (saved) {
                // One message in all, so a successful save asks nothing and warns of nothing
                // besides its confirmation.
                QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
            } else {
                QCOMPARE(env->dialogs().texts(), QStringList{checkMessage(QString::number(years))});
                QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                // A refusal leaves the user where the value can be corrected: still in EDIT and on
                // the flow-data page.
                QCOMPARE(s->SSTab1->currentIndex(), 1);
                QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
                // The focus goes where leaving the box would send it.
                QCOMPARE(QApplication::focusWidget(), own(s, years == 10 ? 2 : years));
            }
        });
    if (saved) {
        QCOMPARE(fx->stored("2", "SECQ2"), QStringLiteral("10.00"));
        // The two saved rows type 0 and 10, and both texts come back with two decimals.
        QCOMPARE(fx->stored("2", field), typed == "0" ? QStringLiteral("0.00") : QStringLiteral("10.00"));
    } else {
        // The stored text is still "1" and not "1.00", which shows that the refused save did not
        // rewrite the record even with the same value in the saved format.
        QCOMPARE(fx->stored("2", "SECQ2"), QStringLiteral("1"));
        QVERIFY(fx->stored("2", field) != QStringLiteral("8.00"));
    }
}

void TestDischargeInputs::refusedOwnDischargeIsNeverStored()
{
    // Upstream 10-year 20.00; own 2-year 10, own 10-year 8 refused; the 2-year
    // lowered to 5 and saved with the focus still in its box.
    fx = std::make_unique<test::DitchFixture>(*env);
    fx->addSection(section(1, storms("ACCQ", {"5.00", "20.00", "30.00", "40.00"})));
    // The scripts run one after the other: the first adds section 2 and ends with Save, the second
    // just leaves the form. A save therefore has to bring the form up again for the list to be
    // used up.
    fx->designSections({[&](QDialog* w) {
                            auto* s = test::sections(w);
                            s->mnuAdd_Click();
                            test::enter(s->section_number, "2");
                            test::enter(s->to_sectionL, "2");
                            test::enter(s->to_sectionR, "0");
                            s->SSTab1->setCurrentIndex(1);
                            test::enter(s->SecQ2[1], "10");
                            QCOMPARE(s->AccQ2->text(), QStringLiteral("15.00"));
                            // 8 is below the own 2-year share of 10, so the box check refuses it.
                            // The rest of the test follows what becomes of that 8.
                            test::enter(s->SecQ10[1], "8");
                            QCOMPARE(env->dialogs().texts(), QStringList{checkMessage("10")});
                            QCOMPARE(QApplication::focusWidget(), s->SecQ2[1]);
                            // The new section's own 0.00 is back beside the end it gave.
                            QCOMPARE(s->SecQ10[1]->text(), QStringLiteral("0.00"));
                            QCOMPARE(s->AccQ10->text(), QStringLiteral("20.00"));
                            // The text is typed without leaving the box, so no focus change has
                            // brought the 2-year end up to date. Save must work from the box texts
                            // and not from the end of 15.00 still shown.
                            test::type(s->SecQ2[1], "5");
                            s->mnuSave_Click();
                        },
                        [](QDialog* w) { test::sections(w)->mnuExit_Click(); }});
    // The list was not cleared, so the first refusal is still in it. Only the confirmation
    // follows: the restored 0.00 passes Save's check against 5.
    QCOMPARE(env->dialogs().texts(), (QStringList{checkMessage("10"), "Record Saved"}));
    // 5.00 + 5 = 10.00; the other ends are the upstream ones plus 0.
    QCOMPARE(fx->stored("2", "SECQ2"), QStringLiteral("5.00"));
    // 5.00 upstream plus the new share of 5. A stored 15.00 would mean that the end from before
    // the last typing had been saved.
    QCOMPARE(fx->stored("2", "ACCQ2"), QStringLiteral("10.00"));
    // Neither the refused 8.00 nor its sum of 28.00 may reach the record.
    QCOMPARE(fx->stored("2", "SECQ10"), QStringLiteral("0.00"));
    QCOMPARE(fx->stored("2", "ACCQ10"), QStringLiteral("20.00"));
    QCOMPARE(fx->stored("2", "ACCQ50"), QStringLiteral("30.00"));
    QCOMPARE(fx->stored("2", "ACCQ100"), QStringLiteral("40.00"));
}

void TestDischargeInputs::saveMakesEachEndThePreviousEndPlusTheOwn_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("previousEnds"); // ACCQ2..100 of section 1
    QTest::addColumn<QStringList>("own");          // SECQ2..100 of section 2 as stored
    QTest::addColumn<QStringList>("ends");         // ACCQ2..100 of section 2 as stored
    QTest::addColumn<QStringList>("savedOwn");
    QTest::addColumn<QStringList>("savedEnds");
    const QStringList previous{"5", "20", "30", "40"};
    // Against the previous ends these shares give 6, 28, 42 and 53. The first two rows store the
    // 10-year end as 20.00, the upstream value without the own 8, so that one end has to change on
    // saving.
    const QStringList own{"1", "8", "12", "13"};
    // 5 + 1, 20 + 8, 30 + 12, 40 + 13
    QTest::newRow("ends stored apart from the own shares are mended")
        << "ENGLISH" << previous << own << QStringList{"6", "20.00", "42", "53"}
        << QStringList{"1.00", "8.00", "12.00", "13.00"} << QStringList{"6.00", "28.00", "42.00", "53.00"};
    QTest::newRow("metric: three decimals")
        << "METRIC" << previous << own << QStringList{"6", "20.00", "42", "53"}
        << QStringList{"1.000", "8.000", "12.000", "13.000"} << QStringList{"6.000", "28.000", "42.000", "53.000"};
    // The 50-year end becomes 30 + 0 = 30.00, and the empty share itself is stored as 0.00.
    QTest::newRow("an empty own box counts as 0.0")
        << "ENGLISH" << previous << QStringList{"1", "8", "", "13"} << QStringList{"6", "28", "", "53"}
        << QStringList{"1.00", "8.00", "0.00", "13.00"} << QStringList{"6.00", "28.00", "30.00", "53.00"};
    // With no 50- or 100-year end upstream, the own shares stand alone: 0 + 12 = 12.00 and 0 + 13
    // = 13.00.
    QTest::newRow("an empty previous end adds nothing: no empty end is carried on")
        << "ENGLISH" << QStringList{"5", "20", "", ""} << own << QStringList{"6", "28", "", ""}
        << QStringList{"1.00", "8.00", "12.00", "13.00"} << QStringList{"6.00", "28.00", "12.00", "13.00"};
    // 7.25 + 1 = 8.25
    QTest::newRow("a previous end changed since: the end follows it")
        << "ENGLISH" << QStringList{"7.25", "20", "30", "40"} << own << QStringList{"6", "28", "42", "53"}
        << QStringList{"1.00", "8.00", "12.00", "13.00"} << QStringList{"8.25", "28.00", "42.00", "53.00"};
}

void TestDischargeInputs::saveMakesEachEndThePreviousEndPlusTheOwn()
{
    QFETCH(QString, units);
    QFETCH(QStringList, previousEnds);
    QFETCH(QStringList, own);
    QFETCH(QStringList, ends);
    QFETCH(QStringList, savedOwn);
    QFETCH(QStringList, savedEnds);
    fx = std::make_unique<test::DitchFixture>(*env, units);
    fx->addSection(section(1, storms("ACCQ", previousEnds)));
    // Own and end fields have different prefixes, so merging the two sets replaces nothing.
    Fields second = storms("SECQ", own);
    second.insert(storms("ACCQ", ends));
    fx->addSection(section(2, second));
    app.windows.SectionGridRow = 2;
    fx->showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        // Edit is followed at once by Save, with nothing typed and no box left. Any correction in
        // the stored ends must then come from the form's own recalculation.
        s->mnuEdit_Click();
        s->mnuSave_Click();
    });
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    QStringList storedOwn, storedEnds;
    // The same storm order as in storms and in the data columns, so the lists can be compared
    // position by position.
    for (const char* years : {"2", "10", "50", "100"}) {
        storedOwn << fx->stored("2", QStringLiteral("SECQ") + years);
        storedEnds << fx->stored("2", QStringLiteral("ACCQ") + years);
    }
    QCOMPARE(storedOwn, savedOwn);
    QCOMPARE(storedEnds, savedEnds);
}

void TestDischargeInputs::newFirstSectionStartsAtZero()
{
    // Only the 2- and 10-year storms typed: the other two are stored as 0, not
    // left empty for the sections after it to carry on.
    fx = std::make_unique<test::DitchFixture>(*env);
    fx->designSections({[&](QDialog* w) {
                            auto* s = test::sections(w);
                            test::enter(s->section_number, "1");
                            test::enter(s->to_sectionL, "5");
                            test::enter(s->to_sectionR, "0");
                            s->SSTab1->setCurrentIndex(1);
                            // A new section's boxes start with the text "0.0". The two-decimal
                            // form appears when the values are saved, as the last check shows.
                            const QStringList zeros{"0.0", "0.0", "0.0", "0.0"};
                            QCOMPARE(test::texts({s->SecQ2[0], s->SecQ10[0], s->SecQ50[0], s->SecQ100[0]}), zeros);
                            QCOMPARE(test::texts({s->SecQ2[1], s->SecQ10[1], s->SecQ50[1], s->SecQ100[1]}), zeros);
                            QCOMPARE(test::endDischarges(s), zeros);
                            // The 2-year share goes in first and the 10-year share is larger, so
                            // the box check has no reason to step in.
                            test::enter(s->SecQ2[1], "3");
                            test::enter(s->SecQ10[1], "4");
                            s->mnuSave_Click();
                        },
                        [](QDialog* w) { test::sections(w)->mnuExit_Click(); }});
    QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
    const QStringList fields{"SECQ2", "SECQ10", "SECQ50", "SECQ100", "ACCQ2", "ACCQ10", "ACCQ50", "ACCQ100"};
    QStringList stored;
    for (const QString& f : fields)
        stored << fx->stored("1", f);
    // Own shares come first, then the ends. Nothing lies upstream, so each end equals its share: 0
    // + 3 = 3.00, and 0.00 for the two untouched storms.
    QCOMPARE(stored, (QStringList{"3.00", "4.00", "0.00", "0.00", "3.00", "4.00", "0.00", "0.00"}));
}

void TestDischargeInputs::saveRefusesADesignDischargeThatIsNoNumber_data()
{
    QTest::addColumn<QString>("option");    // the ditch's discharge option
    QTest::addColumn<QStringList>("own");   // SECQ2..100 of section 2 as stored
    QTest::addColumn<QStringList>("ends");  // ACCQ2..100 of section 2 as stored
    QTest::addColumn<QString>("typed");     // typed into the own 2-year box, if anything
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("focus");     // where the focus is after the message
    // Together with the ends below these agree with section 1: 5 + 1 = 6, 20 + 2 = 22, 30 + 3 = 33
    // and 40 + 4 = 44. Each row then spoils one value, so the storm named in the message is the
    // one at fault.
    const QStringList own{"1", "2", "3", "4"};
    const QStringList ends{"6", "22", "33", "44"};
    QTest::newRow("typed: a 2-year own discharge of a lone point")
        << "INP" << own << ends << "." << 2 << "SecQ2(1)";
    QTest::newRow("typed: a stored 100-year own text that is no number")
        << "INP" << QStringList{"1", "2", "3", "n/a"} << ends << "" << 100 << "SecQ100(1)";
    // When discharges are computed there is no own share to correct, so Save looks at the ends and
    // sends the focus to Cmddischarge instead of a box.
    QTest::newRow("computed: a 50-year end never computed")
        << "CRM" << QStringList{"", "", "", ""} << QStringList{"6", "22", "", "44"} << "" << 50 << "Cmddischarge";
    QTest::newRow("computed: a 2-year end that is no number")
        << "CRM" << QStringList{"", "", "", ""} << QStringList{".", "22", "33", "44"} << "" << 2 << "Cmddischarge";
}

void TestDischargeInputs::saveRefusesADesignDischargeThatIsNoNumber()
{
    QFETCH(QString, option);
    QFETCH(QStringList, own);
    QFETCH(QStringList, ends);
    QFETCH(QString, typed);
    QFETCH(int, years);
    QFETCH(QString, focus);
    fx = std::make_unique<test::DitchFixture>(*env);
    // Both sections get the same option, because a later section is held to the option of the
    // ditch's first one.
    const Fields options{{"DISCHARGEVAL", option}, {"INTENSITYVAL", "INP"}};
    Fields first = storms("ACCQ", {"5", "20", "30", "40"});
    first.insert(options);
    Fields second = storms("SECQ", own);
    second.insert(storms("ACCQ", ends));
    second.insert(options);
    fx->addSection(section(1, first));
    fx->addSection(section(2, second));
    test::editingOnFlowPage(*env, *fx, 2, [&](frmsectionmain* s) {
        // An empty typed text means that the bad value is already in the stored record and the
        // form is saved as it was opened.
        if (!typed.isEmpty()) {
            test::type(s->SecQ2[1], typed);
            test::focus(s->option_input_discharge); // leaving the 2-year box checks nothing
        }
        QVERIFY(env->dialogs().messages.empty());
        s->mnuSave_Click();
        QCOMPARE(env->dialogs().texts(), QStringList{QStringLiteral("Please enter the %1 Year Discharge").arg(years)});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
        QCOMPARE(s->SSTab1->currentIndex(), 1);
        // Compared by object name, since the target is a text box in some rows and another control
        // in others.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    });
    const QString field = QStringLiteral("ACCQ%1").arg(years);
    // Turns the years into a position in the list, for example 50 into 2. The stored end must
    // still be the row's raw text, even the empty one or the lone point, so the refused save wrote
    // nothing.
    QCOMPARE(fx->stored("2", field), ends[years == 2 ? 0 : years == 10 ? 1 : years == 50 ? 2 : 3]);
    QCOMPARE(fx->stored("2", "SECQ2"), own[0]);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDischargeInputs)
#include "test_discharge_inputs.moc"
