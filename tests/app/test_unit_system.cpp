// The one rule of the unit system through the windows: a project is metric
// unless its UNITS is exactly "ENGLISH", so a text another program wrote
// ("metric", empty, a part of the entry) gives the metric constants, captions,
// formats and defaults alike, never English in one window and metric in the
// next.

#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/text_box.h"
#include "sections/frmTcRM.h"
#include "sections/frmstrip.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

void unitRows()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("metric");
    QTest::newRow("ENGLISH") << "ENGLISH" << false;
    QTest::newRow("METRIC") << "METRIC" << true;
    QTest::newRow("metric in lower case, from another program") << "metric" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("English in mixed case") << "English" << true;
    QTest::newRow("a part of the entry: E") << "E" << true;
}

} // namespace

class TestUnitSystem : public test::WindowTest {
    Q_OBJECT
private slots:
    void predicate_data() { unitRows(); }
    void predicate();
    void registerConstants_data() { unitRows(); }
    void registerConstants();
    void sectionWindowCaptionsFormatAndDefaults_data() { unitRows(); }
    void sectionWindowCaptionsFormatAndDefaults();
    void stripDialogArea_data() { unitRows(); }
    void stripDialogArea();
    void tcDialogFormat_data() { unitRows(); }
    void tcDialogFormat();
};

void TestUnitSystem::predicate()
{
    QFETCH(QString, units);
    QFETCH(bool, metric);
    QCOMPARE(IsMetricProject(units), metric);
    app.project.ProjectUnitSystem = units;
    QCOMPARE(IsMetricProject(), metric);
}

void TestUnitSystem::registerConstants()
{
    QFETCH(QString, units);
    QFETCH(bool, metric);
    test::DitchFixture fx(*env, units); // loads the register
    QCOMPARE(app.units.RationalDivisor, metric ? 360.0 : 1.0);
    QCOMPARE(app.units.MmPerInch, metric ? 25.4 : 1.0);
    QCOMPARE(app.units.Gravity, metric ? 9.8146 : 32.2);
}

void TestUnitSystem::sectionWindowCaptionsFormatAndDefaults()
{
    QFETCH(QString, units);
    QFETCH(bool, metric);
    test::DitchFixture fx(*env, units);
    test::addingFirstSection(*env, fx, [&](frmsectionmain* s) {
        QCOMPARE(app.units.NumberFormat, metric ? QStringLiteral("0.000") : QStringLiteral("0.00"));
        QCOMPARE(s->ftm[0]->text(), metric ? QStringLiteral("m") : QStringLiteral("ft"));
        QCOMPARE(s->inphmmph->text(), metric ? QStringLiteral("mm/hr") : QStringLiteral("in/hr"));
        // The metric default freeboard of a new section, 0.150 m, and not in feet.
        QCOMPARE(s->Freeboard_RTTR->text() == QStringLiteral("0.150"), metric);
        QCOMPARE(s->freeboard_IRR->text() == QStringLiteral("0.150"), metric);
    });
}

void TestUnitSystem::stripDialogArea()
{
    QFETCH(QString, units);
    QFETCH(bool, metric);
    test::onSectionWindow(*env, units, [&](frmsectionmain* s) {
        s->section_length->setText("200");
        test::showDialog<frmstrip>(s, QStringLiteral("frmstrip"), [&](frmstrip* d) {
            QCOMPARE(d->TAunit->text(), metric ? QStringLiteral("Ha") : QStringLiteral("Ac."));
            test::enter(d->stripW[0], "8");
            // 8 x 200 = 1600 m2 / 10000 = 0.160 ha; 1600 ft2 / 43560 = 0.0367 ac.
            QCOMPARE(d->StripArea[0]->text(), metric ? QStringLiteral("0.160") : QStringLiteral("0.037"));
            d->cmdcancelarea->click();
        });
    });
}

void TestUnitSystem::tcDialogFormat()
{
    QFETCH(QString, units);
    QFETCH(bool, metric);
    test::onSectionWindow(*env, units, [&](frmsectionmain* s) {
        test::showDialog<frmTcRM>(s, QStringLiteral("frmTcRM"), [&](frmTcRM* d) {
            QCOMPARE(app.units.NumberFormat, metric ? QStringLiteral("0.0000") : QStringLiteral("0.000"));
            QCOMPARE(d->lblft[10]->text(), metric ? QStringLiteral("m") : QStringLiteral("ft"));
            test::enter(d->txtoutlet_height, "3");
            QCOMPARE(d->txtoutlet_height->text(), metric ? QStringLiteral("3.0000") : QStringLiteral("3.000"));
            d->cmdcancelTc->click();
        });
    });
}

QTEST_MAIN(TestUnitSystem)
#include "test_unit_system.moc"
