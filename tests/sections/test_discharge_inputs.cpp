// Typed discharges: each storm's own discharge added to the upstream one, the
// defaults of empty boxes, the check against the own 2-year discharge with
// its messages and focus moves, and Save refusing what the check refuses.

#include "app/shared/app_state.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"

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
    // Entries in more replace defaults with the same key, so a test can change even the option
    // codes. Section 2, for example, runs from station 100 to 200.
    Fields f{{"SSOPTIONVAL", "TRI"}, {"DISCHARGEVAL", "INP"}};
    f.insert(more);
    return test::sectionStations(QString::number(n), (n - 1) * 100, n * 100, f);
}

QString checkMessage(const QString& years)
{
    return QStringLiteral("2-Year discharge cannot be larger than %1-Year discharge! Please revise discharge values.")
        .arg(years);
}

// The own-discharge box and the end-of-section box of a storm.
TextBox* own(frmsectionmain* s, int years)
{
    // Index 1 of a storm's box pair is the section's own discharge and index 0 the upstream one.
    // Any number other than 2, 10 or 50 ends at the 100-year box, so callers must pass a real
    // storm.
    switch (years) {
    case 2: return s->SecQ2[1];
    case 10: return s->SecQ10[1];
    case 50: return s->SecQ50[1];
    default: return s->SecQ100[1];
    }
}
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

// Most slots go through editSecondSection: section 1 supplies the upstream discharges, the script
// types into section 2's own boxes, and the end boxes, messages and focus show what leaving a box
// did. The Save test also reads the stored row back once the window is gone.
class TestDischargeInputs : public QObject {
    Q_OBJECT
private slots:
    void init() { env = std::make_unique<test::Env>(); }
    void cleanup() { env.reset(); }

    void ownDischargeAddsToUpstream_data();
    void ownDischargeAddsToUpstream();
    void checkAgainstTheTwoYearStorm_data();
    void checkAgainstTheTwoYearStorm();
    void largerStormsAreNotComparedWithEachOther();
    void raisingTheTwoYearStormShowsNothing();
    void saveRefusesAnOwnDischargeBelowTheTwoYear_data();
    void saveRefusesAnOwnDischargeBelowTheTwoYear();

private:
    // A typed-discharge ditch: section 1 ends with 5, 20, 30 and 40; section 2
    // (with the given fields) is edited on the flow-data page.
    void editSecondSection(const QString& units, const Fields& second, const test::SectionScript& body);
    std::unique_ptr<test::Env> env;
    std::unique_ptr<test::DitchFixture> fx;
};

void TestDischargeInputs::editSecondSection(const QString& units, const Fields& second,
                                            const test::SectionScript& body)
{
    // Held in a member and not in a local, because the Save test still reads stored fields through
    // it after this method has returned.
    fx = std::make_unique<test::DitchFixture>(*env, units);
    // These end values are the upstream discharges of section 2, so an own 10-year discharge of 8
    // must end at 20 + 8 = 28.00.
    fx->addSection(section(1, {{"SECQ2", "5"}, {"ACCQ2", "5"}, {"ACCQ10", "20"}, {"ACCQ50", "30"}, {"ACCQ100", "40"}}));
    fx->addSection(section(2, second));
    test::editingOnFlowPage(*env, *fx, 2, body);
}

// An accepted entry is rewritten with the decimals of the unit system, two for ENGLISH and three
// for METRIC. An empty upstream value becomes a plain 0.0 without that formatting, yet counts as 0
// in the sum.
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
    QTest::newRow("empty upstream gets 0.0") << "ENGLISH" << "" << "3" << "3.00" << "0.0" << "3.00";
    // A lone point is no number: the box keeps it, no sum is made, and the end stays at the stored
    // 14.5, shown as 14.50.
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
    // The stored values agree with an upstream of 12.50, as 12.5 + 2 = 14.5. An end of 15.50 can
    // therefore only come from adding the typed 3.
    fx->addSection(section(2, {{"SECQ2", "2"}, {"ACCQ2", "14.5"}}));
    // The row picks the section the window opens on, so it is set before the window is shown.
    app.SectionGridRow = 2;
    fx->showSections([&](QDialog* w) {
        auto* s = test::sections(w);
        s->mnuEdit_Click();
        s->SSTab1->setCurrentIndex(1);
        test::enter(s->SecQ2[1], typed);
        QCOMPARE(s->SecQ2[1]->text(), ownShown);
        QCOMPARE(s->SecQ2[0]->text(), upstreamShown);
        QCOMPARE(s->AccQ2->text(), endShown);
        // Checked before leaving, because Exit from EDIT mode asks a question that would be
        // recorded too. Its answer is queued next, ahead of the Exit call.
        QVERIFY(env->dialogs().messages.empty());
        env->dialogs().answer(ui::Answer::Yes);
        s->mnuExit_Click();
    });
    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));
}

// Where the focus lands depends on the storm: a refused 10-year value sends the user to the 2-year
// box, a refused 50- or 100-year value back to the box just left.
void TestDischargeInputs::checkAgainstTheTwoYearStorm_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("focusYears"); // the own box that has the focus after the message
    QTest::newRow("10-year 8 below 10: focus to the 2-year box") << 10 << "8" << true << 2;
    QTest::newRow("50-year 8 below 10: focus back to the 50-year box") << 50 << "8" << true << 50;
    QTest::newRow("100-year 8 below 10: focus back to the 100-year box") << 100 << "8" << true << 100;
    // Refused here, while the same text in the 2-year box passes without a message, as the test
    // above shows.
    QTest::newRow("10-year a lone point cannot be compared") << 10 << "." << true << 2;
    // Zero is exempt from the comparison although it is below 10. The focusYears of a passing row
    // is not used.
    QTest::newRow("10-year 0 passes") << 10 << "0" << false << 0;
    QTest::newRow("10-year equal to the 2-year passes") << 10 << "10" << false << 0;
    QTest::newRow("50-year above passes") << 50 << "12.5" << false << 0;
}

void TestDischargeInputs::checkAgainstTheTwoYearStorm()
{
    QFETCH(int, years);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(int, focusYears);
    // The stored ends are not what the typed values would give. An accepted 10-year 8 would turn
    // 21.00 into 28.00, so an unchanged end proves that a refused value was not added.
    editSecondSection("ENGLISH", {{"SECQ2", "10"}, {"ACCQ2", "15"}, {"ACCQ10", "21"}, {"ACCQ50", "31"},
                                  {"ACCQ100", "41"}},
                      [&](frmsectionmain* s) {
                          const QString endBefore = end(s, years)->text();
                          // Cleared first, so that the flag read below tells of this entry and not
                          // of an earlier one.
                          s->inputRefused = false;
                          test::enter(own(s, years), typed);
                          if (refused) {
                              QCOMPARE(env->dialogs().texts(), QStringList{checkMessage(QString::number(years))});
                              QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                              QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                              QCOMPARE(QApplication::focusWidget(), own(s, focusYears));
                              QCOMPARE(own(s, years)->text(), typed); // kept as typed, unformatted
                              QCOMPARE(end(s, years)->text(), endBefore);
                              QVERIFY(s->inputRefused);
                          } else {
                              QVERIFY(env->dialogs().messages.empty());
                              // The upstream values are the ends of section 1. A 50-year 12.5
                              // gives 30 + 12.5 = 42.50, and a 10-year 0 leaves the end at 20.00.
                              const double upstream = years == 10 ? 20 : years == 50 ? 30 : 40;
                              QCOMPARE(end(s, years)->text(),
                                       QString::number(upstream + typed.toDouble(), 'f', 2));
                              QVERIFY(!s->inputRefused);
                          }
                      });
    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));
}

void TestDischargeInputs::largerStormsAreNotComparedWithEachOther()
{
    // The typed values fall from 8 to 6 as the storms grow, but each stays above the 2-year 5, the
    // one value they are held against.
    editSecondSection("ENGLISH", {{"SECQ2", "5"}}, [&](frmsectionmain* s) {
        test::enter(s->SecQ10[1], "8");
        test::enter(s->SecQ50[1], "7");
        test::enter(s->SecQ100[1], "6");
        QVERIFY(env->dialogs().messages.empty());
        QCOMPARE(s->AccQ10->text(), QStringLiteral("28.00"));
        QCOMPARE(s->AccQ50->text(), QStringLiteral("37.00"));
        QCOMPARE(s->AccQ100->text(), QStringLiteral("46.00"));
    });
    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));
}

void TestDischargeInputs::raisingTheTwoYearStormShowsNothing()
{
    editSecondSection("ENGLISH", {{"SECQ2", "5"}}, [&](frmsectionmain* s) {
        test::enter(s->SecQ10[1], "8");
        // This puts the 10-year 8 below the 2-year value, and still leaving the 2-year box gives
        // no message and makes its own sum, 5 + 10 = 15.00.
        test::enter(s->SecQ2[1], "10");
        QVERIFY(env->dialogs().messages.empty());
        QCOMPARE(s->AccQ2->text(), QStringLiteral("15.00"));
        // Passing through the 10-year box without typing is enough to bring up the message, so the
        // check belongs to leaving the box and not to changing it.
        test::focus(s->SecQ10[1]);
        test::tab();
        QCOMPARE(env->dialogs().texts(), QStringList{checkMessage("10")});
    });
    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));
}

void TestDischargeInputs::saveRefusesAnOwnDischargeBelowTheTwoYear_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("own 10-year below the own 2-year") << 10 << "8" << false;
    QTest::newRow("own 50-year below the own 2-year") << 50 << "8" << false;
    QTest::newRow("own 100-year below the own 2-year") << 100 << "8" << false;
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
    const QString field = QStringLiteral("SECQ%1").arg(years);
    // The untouched larger storms are stored as 11, 12 and 13, above the later 2-year value of 10,
    // so the typed storm is the one that Save can object to.
    editSecondSection(
        "ENGLISH",
        {{"SECQ2", "1"}, {"SECQ10", "11"}, {"SECQ50", "12"}, {"SECQ100", "13"},
         {"ACCQ2", "6"}, {"ACCQ10", "31"}, {"ACCQ50", "42"}, {"ACCQ100", "53"}},
        [&](frmsectionmain* s) {
            // At this moment the own 2-year discharge is still 1, so an 8 passes the box check.
            test::enter(own(s, years), typed);
            test::type(s->SecQ2[1], "10");
            // The focus goes to the option button and not to another storm's box, whose check on
            // being left could give the message before Save does.
            test::focus(s->option_input_discharge); // leaving the 2-year box checks nothing
            QVERIFY(env->dialogs().messages.empty());
            s->mnuSave_Click();
            if (saved) {
                QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
            } else {
                QCOMPARE(env->dialogs().texts(), QStringList{checkMessage(QString::number(years))});
                QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                // A refused Save keeps the user where the value can be corrected: still on the
                // flow-data page and still in EDIT mode.
                QCOMPARE(s->SSTab1->currentIndex(), 1);
                QCOMPARE(s->screenmode->text(), QStringLiteral("EDIT"));
            }
        });
    if (saved) {
        // Saved values are stored as the boxes show them, with two decimals, so a typed 10 is
        // stored as 10.00.
        QCOMPARE(fx->stored("2", "SECQ2"), QStringLiteral("10.00"));
        QCOMPARE(fx->stored("2", field), typed == "0" ? QStringLiteral("0.00") : QStringLiteral("10.00"));
    } else {
        // Still the fixture's text 1, without decimals: a refused Save writes nothing, not even
        // the 2-year value that is valid by itself.
        QCOMPARE(fx->stored("2", "SECQ2"), QStringLiteral("1"));
        QVERIFY(fx->stored("2", field) != QStringLiteral("8.00"));
    }
    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));
}

QTEST_MAIN(TestDischargeInputs)
#include "test_discharge_inputs.moc"
