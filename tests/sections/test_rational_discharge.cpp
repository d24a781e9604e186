// The rational-method discharge command: the area check, the first
// section's lookup, Cf x C x A x i per storm, the floor at the previous
// section's discharge, and a chain of three sections computed down a ditch.

#include "shared/app_state.h"
#include "core/numbers.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::endDischarges;
using test::Fields;
using test::intensities;
using test::texts;

namespace {

// init writes storm coefficients for this county, and the tests make it the project's county, so a
// lookup works on the numbers below.
const QString kCounty = QStringLiteral("RAINTON");
// Coefficients by period; D differs so that the storms' intensities fall
// at different rates down the ditch.
const Fields kRainton{{"2YEARB", "60"},   {"2YEARD", "10"},  {"5YEARB", "70"},   {"5YEARD", "10"},
                      {"10YEARB", "110"}, {"10YEARD", "25"}, {"25YEARB", "120"}, {"25YEARD", "10"},
                      {"50YEARB", "130"}, {"50YEARD", "10"}, {"100YEARB", "160"}, {"100YEARD", "25"}};
const QString kNoArea = QStringLiteral("Area value is Zero! Please compute Area.");

// A rational-method section in chain order, 900 ft long.
Fields section(int n, const Fields& more)
{
    // CRM is the base to which the test's own fields are added. With n = 2 the row runs from 900
    // to 1800, so it starts where row 1 ends.
    Fields f{{"DISCHARGEVAL", "CRM"}};
    f.insert(more);
    return test::sectionRow(QString::number(n), (n - 1) * 900, n * 900, f);
}

} // namespace

// Apart from chainOfThreeSections, the tests store ready-made sections through editOnFlowPage, run
// the discharge command on one of them and compare its boxes. The chain test enters its sections
// through the window, saves them and reads the stored rows back. Qt Test calls init and cleanup
// around each test function and each data row, so a case starts without the fixture of the one
// before.
class TestRationalDischarge : public test::WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        // The base init goes first, because the next line already uses env.
        WindowTest::init();
        // The expected intensities follow I = B / (Tc + D)^0.8. At Tc 5 the 2-year storm gives 60
        // / 15^0.8 = 6.88 and the 10-year storm 110 / 30^0.8 = 7.24. A change to a coefficient or
        // to the exponent changes the expected lists below.
        test::addStormCounty(env->programFolder(), kCounty, 0, 0, 0.8, kRainton);
    }
    void cleanup()
    {
        // The fixture was built on *env, so it is released before the base class cleans up.
        fx.reset();
        WindowTest::cleanup();
    }

    void zeroAreaIsRefused_data();
    void zeroAreaIsRefused();
    void firstSectionWithTypedIntensities();
    void firstSectionLooksUpItsIntensitiesFirst();
    void metricDischarge();
    void neverBelowThePreviousSection();
    void cxaNotANumberSkipsEveryStorm();
    void chainOfThreeSections();

private:
    void editOnFlowPage(const QString& units, const QList<Fields>& sections, int row, const test::SectionScript& body);
    // A member rather than a local, so that cleanup releases the fixture even when a failed check
    // leaves a test early.
    std::unique_ptr<test::DitchFixture> fx;
};

// Stores the sections in list order, then runs body with the section in the given row open on the
// flow page. Rows count from 1, so row 2 is a section with one above it. The county and the
// sections have to be in place before the window opens.
void TestRationalDischarge::editOnFlowPage(const QString& units, const QList<Fields>& sections, int row,
                                           const test::SectionScript& body)
{
    fx = std::make_unique<test::DitchFixture>(*env, units);
    app.project.ProjectCounty = kCounty;
    for (const Fields& f : sections)
        fx->addSection(f);
    test::editingOnFlowPage(*env, *fx, row, body);
}

// Four texts that must count as no area: two spellings of zero, an empty box and a lone decimal
// point, which is not a number.
void TestRationalDischarge::zeroAreaIsRefused_data()
{
    QTest::addColumn<QString>("area");
    QTest::newRow("0.000") << "0.000";
    QTest::newRow("0.0") << "0.0";
    QTest::newRow("empty") << "";
    QTest::newRow("not a number") << ".";
}

// C x A is 1.5 in all rows, so a command that looked at C x A alone would go on and compute. The
// refusal has to come before the lookup as well as before the discharges: at Tc 5.0 a lookup would
// turn I2 from 1 into 6.88.
void TestRationalDischarge::zeroAreaIsRefused()
{
    QFETCH(QString, area);
    editOnFlowPage("ENGLISH",
                   {section(1, {{"INTENSITYVAL", "CIN"}, {"TC", "5.0"}, {"I2", "1"}, {"ACC_AREA", area},
                                {"ACC_CA", "1.5"}, {"ACCQ2", "2.00"}, {"ACCQ10", "3.00"}})},
                   1, [&](frmsectionmain* s) {
                       // A real mouse click also tests that the button is connected to its
                       // handler, which a direct call of Cmddischarge_Click does not.
                       QTest::mouseClick(s->Cmddischarge, Qt::LeftButton);
                       // Comparing the whole list also proves that the message appeared just once.
                       QCOMPARE(env->dialogs().texts(), QStringList{kNoArea});
                       QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
                       QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
                       QCOMPARE(endDischarges(s), (QStringList{"2.00", "3.00", "", ""}));
                       QCOMPARE(s->I2->text(), QStringLiteral("1")); // no lookup
                   });
}

void TestRationalDischarge::firstSectionWithTypedIntensities()
{
    // C x A 2.5: I2 5.2 gives 13.00, I50 6.8 gives 20.40, I100 7.5 gives 23.44;
    // the empty I10 leaves its box.
    editOnFlowPage("ENGLISH",
                   {section(1, {{"INTENSITYVAL", "INP"}, {"TC", "12"}, {"I2", "5.2"}, {"I10", ""}, {"I50", "6.8"},
                                {"I100", "7.5"}, {"ACC_AREA", "4.0"}, {"ACC_CA", "2.5"}, {"ACCQ10", "3.00"}})},
                   1, [&](frmsectionmain* s) {
                       s->Cmddischarge_Click();
                       // The two rarer storms carry the factors 1.2 and 1.25: 6.8 x 2.5 x 1.2 =
                       // 20.40, and 7.5 x 2.5 x 1.25 = 23.4375, shown as 23.44. An empty intensity
                       // means "not computed", not 0, so the 10-year box holds its 3.00.
                       QCOMPARE(endDischarges(s), (QStringList{"13.00", "3.00", "20.40", "23.44"}));
                       QCOMPARE(intensities(s), (QStringList{"5.2", "", "6.8", "7.5"}));
                       QCOMPARE(s->Tc->text(), QStringLiteral("12.000"));
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

// The stored intensities of 1 would give a 2-year discharge of 1.50, so 10.32 shows that the
// lookup ran before the discharges were computed.
void TestRationalDischarge::firstSectionLooksUpItsIntensitiesFirst()
{
    editOnFlowPage("ENGLISH",
                   {section(1, {{"INTENSITYVAL", "CIN"}, {"TC", "5.0"}, {"I2", "1"}, {"I10", "1"}, {"I50", "1"},
                                {"I100", "1"}, {"ACC_AREA", "3.000"}, {"ACC_CA", "1.500"}})},
                   1, [&](frmsectionmain* s) {
                       s->Cmddischarge_Click();
                       QCOMPARE(intensities(s), (QStringList{"6.88", "7.24", "14.9", "10.53"}));
                       // The discharges come from the rounded intensities in the boxes. 6.88 x 1.5
                       // is 10.32, while the unrounded 6.8751 would give 10.31.
                       QCOMPARE(endDischarges(s), (QStringList{"10.32", "10.86", "26.82", "19.74"}));
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

// The divisor 360 follows from the units: 1.2 ha is 12000 m2 and 150 mm/hr is 0.15 m/hr, which
// makes 1800 m3 per hour or 0.5 m3 per second. Storms without an intensity keep their value but
// are rewritten with two decimals, so 0.1 becomes 0.10.
void TestRationalDischarge::metricDischarge()
{
    // 1.2 ha x 150 mm/hr / 360 = 0.5 m3/s.
    editOnFlowPage("METRIC",
                   {section(1, {{"INTENSITYVAL", "INP"}, {"I2", ""}, {"I10", "150"}, {"I50", ""}, {"I100", ""},
                                {"ACC_AREA", "2.000"}, {"ACC_CA", "1.200"}, {"ACCQ2", "0.1"}, {"ACCQ50", "0.2"},
                                {"ACCQ100", "0.3"}})},
                   1, [&](frmsectionmain* s) {
                       s->Cmddischarge_Click();
                       QCOMPARE(endDischarges(s), (QStringList{"0.10", "0.50", "0.20", "0.30"}));
                   });
}

// The floor is applied storm by storm, also to a storm that was not computed. The four storms
// cover a result equal to the floor, one below it, a kept old value below it, and a previous
// section without a value.
void TestRationalDischarge::neverBelowThePreviousSection()
{
    // Typed intensities on a later section, C x A 2.5. The previous section
    // ends with 13.00, 15, 10 and an empty 100-year discharge.
    editOnFlowPage("ENGLISH",
                   {section(1, {{"INTENSITYVAL", "INP"}, {"ACCQ2", "13.00"}, {"ACCQ10", "15"}, {"ACCQ50", "10"},
                                {"ACCQ100", ""}}),
                    section(2, {{"INTENSITYVAL", "INP"}, {"I2", "5.2"}, {"I10", "5.2"}, {"I50", ""}, {"I100", "7.5"},
                                {"ACC_AREA", "4.0"}, {"ACC_CA", "2.5"}, {"ACCQ50", "4.00"}})},
                   2, [&](frmsectionmain* s) {
                       s->Cmddischarge_Click();
                       QCOMPARE(s->AccQ2->text(), QStringLiteral("13.00"));  // equal stays as computed
                       QCOMPARE(s->AccQ10->text(), QStringLiteral("15.00")); // 13.00 raised to 15
                       QCOMPARE(s->AccQ50->text(), QStringLiteral("10.00")); // empty I50: the old 4.00 raised
                       QCOMPARE(s->AccQ100->text(), QStringLiteral("23.44")); // empty previous counts as 0
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

// A C x A that is no number must not count as 0. If it did, the 2-year box would become 0 and then
// be raised to 5.00 instead of keeping 9.00.
void TestRationalDischarge::cxaNotANumberSkipsEveryStorm()
{
    editOnFlowPage("ENGLISH",
                   {section(1, {{"INTENSITYVAL", "INP"}, {"ACCQ2", "5"}, {"ACCQ10", "6"}, {"ACCQ50", "7"},
                                {"ACCQ100", "8"}}),
                    section(2, {{"INTENSITYVAL", "INP"}, {"I2", "5.2"}, {"I10", "5.2"}, {"I50", "6.8"},
                                {"I100", "7.5"}, {"ACC_AREA", "4.0"}, {"ACC_CA", "."}, {"ACCQ2", "9.00"},
                                {"ACCQ10", "3.00"}, {"ACCQ50", ""}})},
                   2, [&](frmsectionmain* s) {
                       s->Cmddischarge_Click();
                       // Each storm keeps its box; the floor then applies.
                       QCOMPARE(endDischarges(s), (QStringList{"9.00", "6.00", "7.00", "8.00"}));
                       QVERIFY(env->dialogs().messages.empty());
                   });
}

void TestRationalDischarge::chainOfThreeSections()
{
    // Three 900 ft sections computed one after the other, as a user enters
    // them; the test writes the area boxes as the area dialog's SAVE would.
    // Lining velocities 3.00 (section 1) and 2.50 (section 2) give the travel
    // times 5 and 6 minutes.
    fx = std::make_unique<test::DitchFixture>(*env, "ENGLISH", test::DitchStations{"0", "00.00", "30", "00.00"});
    app.project.ProjectCounty = kCounty;
    // The travel time through a section is its length over its lining velocity: 900 / 3.00 = 300 s
    // or 5 minutes, 900 / 2.50 = 360 s or 6 minutes. Added to the first Tc of 5 this gives 10 and
    // then 16. Section 3 needs no lining here, since no section follows it.
    fx->addLining("1", {{"VELOCITY", "3.00"}});
    fx->addLining("2", {{"VELOCITY", "2.50"}});

    // The own values are numbers because they are summed below. The rest are texts, compared just
    // as the boxes show them.
    struct Step {
        QString number, toStation;
        double ownArea, ownCA;
        QString accArea, accCA; // what the accumulated boxes start with
        QString tc;
        QStringList intensities, discharges;
    };
    // For section 3 the accumulated C x A is 3.0. The 2-year storm gives 4.43 x 3.0 = 13.29 and is
    // raised to 13.65; the 50-year storm gives 9.59 x 3.0 x 1.2 = 34.52 and is raised to 35.49.
    // The 10-year storm, at 16.92 against 16.00, stands as computed.
    const QList<Step> steps{
        {"1", "9", 3.0, 1.5, "0.0", "0.0", "5.0", {"6.88", "7.24", "14.9", "10.53"},
         {"10.32", "10.86", "26.82", "19.74"}},
        {"2", "18", 2.0, 1.0, "3.000", "1.500", "10.00", {"5.46", "6.4", "11.83", "9.31"},
         {"13.65", "16.00", "35.49", "29.09"}},
        // The 2- and 50-year storms would fall below section 2's discharges.
        {"3", "27", 1.0, 0.5, "5.000", "2.500", "16.00", {"4.43", "5.64", "9.59", "8.2"},
         {"13.65", "16.92", "35.49", "30.75"}},
    };

    QList<test::Script> showings;
    for (int i = 0; i < steps.size(); ++i) {
        const Step step = steps[i];
        // step and i are captured by value, because the scripts run in designSections, after this
        // loop has ended.
        showings << [this, step, i](QDialog* w) {
            auto* s = test::sections(w);
            // An empty ditch opens the window in ADD mode by itself; once a section is stored, ADD
            // has to be chosen.
            if (i > 0)
                s->mnuAdd_Click();
            QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
            test::enter(s->section_number, step.number);
            s->to_sectionL->setText(step.toStation);
            s->to_sectionR->setText("00.00");
            s->section_length->setText("900.00");
            s->SSTab1->setCurrentIndex(1);
            // The method is chosen for the first section alone. The later ones must take CRM and
            // CIN over from the chain, which the next checks prove.
            if (i == 0) {
                s->option_dischargeRM->click();
                s->Option_Compute_I->click();
            }
            QCOMPARE(s->dischargeval->text(), QStringLiteral("CRM"));
            QCOMPARE(s->Intensityval->text(), QStringLiteral("CIN"));
            QCOMPARE(texts({s->accumulated_area, s->accumulated_CA}), (QStringList{step.accArea, step.accCA}));
            // The area dialog's SAVE: own values plus the previous totals.
            s->section_area->setText(num::formatNumber(step.ownArea, "0.000"));
            s->section_CA->setText(num::formatNumber(step.ownCA, "0.000"));
            // For section 2 this is 2.0 + 3.000 = 5.000. The total must be in its box before the
            // click, or the command refuses a zero area.
            s->accumulated_area->setText(
                num::formatNumber(step.ownArea + num::toNumber(app.chain.PrevAccArea), "0.000"));
            s->accumulated_CA->setText(num::formatNumber(step.ownCA + num::toNumber(app.chain.PrevAccCA), "0.000"));
            QTest::mouseClick(s->Cmddischarge, Qt::LeftButton);
            QCOMPARE(s->Tc->text(), step.tc);
            QCOMPARE(intensities(s), step.intensities);
            QCOMPARE(endDischarges(s), step.discharges);
            QVERIFY(env->dialogs().messages.empty());
            s->mnuSave_Click();
            QCOMPARE(env->dialogs().texts(), QStringList{"Record Saved"});
            // The message list carries over to the next showing, where the check for no messages
            // would fail on this one.
            env->dialogs().clear();
        };
    }
    // The last save brings the window up once more, and this script closes it.
    showings << [](QDialog* w) { test::sections(w)->mnuExit_Click(); };
    fx->designSections(showings);
    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));

    // Running totals of the own values: 3, 3 + 2 and 5 + 1 for the area, 1.5, 1.5 + 1.0 and 2.5 +
    // 0.5 for C x A.
    const QStringList areas{"3.000", "5.000", "6.000"};
    const QStringList cas{"1.500", "2.500", "3.000"};
    for (int i = 0; i < steps.size(); ++i) {
        const QString n = steps[i].number;
        QCOMPARE(fx->stored(n, "DISCHARGEVAL"), QStringLiteral("CRM"));
        QCOMPARE(fx->stored(n, "ACC_AREA"), areas[i]);
        QCOMPARE(fx->stored(n, "ACC_CA"), cas[i]);
        QCOMPARE(fx->stored(n, "TC"), steps[i].tc);
        // The rows must hold the same texts as the boxes, so 14.9 is not stored as 14.90.
        QCOMPARE((QStringList{fx->stored(n, "I2"), fx->stored(n, "I10"), fx->stored(n, "I50"), fx->stored(n, "I100")}),
                 steps[i].intensities);
        QCOMPARE((QStringList{fx->stored(n, "ACCQ2"), fx->stored(n, "ACCQ10"), fx->stored(n, "ACCQ50"),
                              fx->stored(n, "ACCQ100")}),
                 steps[i].discharges);
    }
}

QTEST_MAIN(TestRationalDischarge)
#include "test_rational_discharge.moc"
