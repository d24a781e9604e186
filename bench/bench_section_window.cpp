// The section window and the register on ditches of 500 and 2,000 sections.
// Opening the section window: the load reads the ditch's rows in chain order,
// binds the boxes, fills and formats the grid and selects the remembered row;
// it must be up in well under 300 ms. Its commands, each timed until the
// window it leaves behind is drawn again (Save and Delete reload the window,
// Add and COMPUTE DISCHARGE work in the window shown), and the register's
// load: every one under 100 ms at 2,000 sections.

#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSmall = 500;
constexpr int kLarge = 2000;

QString ditchOf(int sections)
{
    return QStringLiteral("D%1").arg(sections);
}

// A saved rational-method section, every field filled, every fourth one
// irregular; 100 long, so that 2,000 of them fit the ditch.
test::Fields benchSection(int i)
{
    const QString lists8 = QStringLiteral("0,5,10,15,20,25,30,35");
    const QString areas11 = QStringLiteral("1.2,,0.4,,,,,,,,");
    const QString q = num::formatNumber(10.0 + i, "0.00");
    return test::sectionStations(
        QString::number(i + 1), i * 100.0, i * 100.0 + 100.0,
        {{"SSOPTIONVAL", i % 4 == 3 ? "IRR" : "TRA"}, {"BW_RTTR", "4.00"}, {"SSL_RTTR", "2.00"}, {"SSR_RTTR", "2.00"},
         {"EL_IN_RTTR", "100.00"}, {"EL_OUT_RTTR", "99.00"}, {"SLOPE_RTTR", "0.0100"},
         {"HEIGHT_RTTR", "3.00"}, {"FREEBOARD_RTTR", "0.50"},
         {"SLOPE_IRR", "0.002"}, {"HEIGHT_IRR", "2.00"}, {"FREEBOARD_IRR", "0.50"},
         {"DISCHARGEVAL", "CRM"}, {"AREAVAL", "AREAMETHOD"},
         {"SECQ2", "1.00"}, {"SECQ10", "1.50"}, {"SECQ50", "1.80"}, {"SECQ100", "2.00"},
         {"ACCQ2", q}, {"ACCQ10", q}, {"ACCQ50", q}, {"ACCQ100", q},
         {"SECTION_AREA", "1.6"}, {"SECTION_CA", "0.9"}, {"ACC_AREA", "12.5"},
         {"ACC_CA", "7.1"}, {"INTENSITYVAL", "CIN"}, {"I2", "4.1"}, {"I10", "5.6"},
         {"I50", "6.9"}, {"I100", "7.5"}, {"TC", "12.500"}, {"TCSTR1", "10,300,5.2"},
         {"AREABUFSTR1", areas11}, {"AREABUFSTR2", areas11},
         {"AREABUFSTR3", areas11 + "," + areas11}, {"CBUFSTR1", "0.9,0.8,0.7,,,,"},
         {"GRDISTBUFSTR", lists8}, {"GRELEVBUFSTR", "10,9,8,7,7,8,9,10"}});
}

void insertFields(const QString& table, const QString& ditch, const test::Fields& fields)
{
    QStringList names{QStringLiteral("DITCH_NUMBER")};
    QStringList values{ditch};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    test::insertRow(*app.project.ProjectConn, table, names, values);
}

// One project with the ditches D500 and D2000 (same stations), their sections
// and a lining row of each section; built once, on first use.
struct Fixture {
    std::unique_ptr<test::Env> env = std::make_unique<test::Env>();
    std::unique_ptr<test::DitchFixture> ditch;

    Fixture()
    {
        const test::DitchStations stations{"0", "00.00", "2600", "00.00"};
        ditch = std::make_unique<test::DitchFixture>(*env, QStringLiteral("ENGLISH"), stations, ditchOf(kSmall));
        test::insertDitch(*app.project.ProjectConn, {ditchOf(kLarge), QStringLiteral("Route 9"), stations.fromL,
                                             stations.fromR, stations.toL, stations.toR, QStringLiteral("P-1")});
        app.project.ProjectConn->inTransaction([&] {
            for (int sections : {kSmall, kLarge}) {
                for (int i = 0; i < sections; ++i) {
                    insertFields(QStringLiteral("DITCH_SECTION"), ditchOf(sections), benchSection(i));
                    insertFields(QStringLiteral("SECTION_LINING"), ditchOf(sections),
                                 {{"SECTION_NUMBER", QString::number(i + 1)}, {"VELOCITY", "2.50"}});
                }
            }
        });
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The section window on the ditch of `sections` sections, its row `row`
// selected, shown and active.
frmsectionmain* openSections(int sections, int row)
{
    Fixture& f = fixture();
    app.windows.SelectedDitch = ditchOf(sections);
    app.windows.SectionFormDone = false;
    app.windows.SectionGridRow = static_cast<qint16>(row);
    auto* window = new frmsectionmain(f.ditch->reg, f.ditch->reg->ditchStations());
    test::activate(window);
    return window;
}

// The section window on the ditch, as the re-show loop loads it; shown and
// drawn when `draw`.
frmsectionmain* loadSections(int sections, bool draw)
{
    Fixture& f = fixture();
    app.windows.SelectedDitch = ditchOf(sections);
    auto* window = new frmsectionmain(f.ditch->reg, f.ditch->reg->ditchStations());
    if (draw) {
        window->show();
        QApplication::processEvents();
    }
    return window;
}

bool saidOnly(const QStringList& texts)
{
    return fixture().env->dialogs().texts() == texts;
}

// The load as the re-show loop runs it, with the remembered row selected;
// and the load with its first showing on the screen (layout and painting).
void BM_LoadSectionWindow(benchmark::State& state, int sections, int remembered, bool draw)
{
    for (auto _ : state) {
        app.windows.SectionGridRow = static_cast<qint16>(remembered);
        frmsectionmain* window = loadSections(sections, draw);
        state.PauseTiming();
        const bool loaded = window->flexgrid2->rows() == sections + 1 && window->flexgrid2->row() == remembered;
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the window did not list the ditch's sections");
            break;
        }
    }
}

// A command on the last section of the shown window (after `prepare`) that
// ends with the window's reload: timed until the reloaded window is drawn,
// the old window's deletion included as the re-show loop deletes it. The
// reloaded grid must list `rowsAfter` sections and the messages be `said`.
template <class Prepare, class Command, class Undo>
void untilReloaded(benchmark::State& state, int sections, Prepare prepare, Command command, int rowsAfter,
                   const QStringList& said, Undo undo)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        frmsectionmain* window = openSections(sections, sections);
        prepare(window);
        state.ResumeTiming();
        command(window);
        delete window;
        frmsectionmain* reloaded = loadSections(sections, true);
        state.PauseTiming();
        const bool done = reloaded->flexgrid2->rows() == rowsAfter + 1 && saidOnly(said);
        delete reloaded;
        undo();
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError(qPrintable(f.env->dialogs().texts().join(" / ")));
            break;
        }
    }
}

// Save of the last section after Edit.
void BM_Save(benchmark::State& state, int sections)
{
    untilReloaded(
        state, sections,
        [](frmsectionmain* w) {
            w->mnuEdit_Click();
            fixture().env->dialogs().clear();
        },
        [](frmsectionmain* w) { w->mnuSave_Click(); }, sections, {QStringLiteral("Record Saved")}, [] {});
}

// Delete of the last section, answered Yes; the row is put back between the runs.
void BM_Delete(benchmark::State& state, int sections)
{
    const test::Fields last = benchSection(sections - 1);
    untilReloaded(
        state, sections,
        [](frmsectionmain*) {
            fixture().env->dialogs().clear();
            fixture().env->dialogs().answer(ui::Answer::Yes);
        },
        [](frmsectionmain* w) { w->mnuDelete_Click(); }, sections - 1,
        {QStringLiteral("Delete Current Section Number - %1 ?").arg(sections),
         QStringLiteral("Current record Deleted! Please Refresh the screen to verify the results")},
        [&] { insertFields(QStringLiteral("DITCH_SECTION"), ditchOf(sections), last); });
}

// Add Section on the window shown: the new row with its chain values and defaults.
void BM_Add(benchmark::State& state, int sections)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        frmsectionmain* window = openSections(sections, sections);
        f.env->dialogs().clear();
        state.ResumeTiming();
        window->mnuAdd_Click();
        QApplication::processEvents();
        state.PauseTiming();
        const bool adding = window->screenmode->text() == QLatin1String("ADD") && saidOnly({});
        delete window;
        state.ResumeTiming();
        if (!adding) {
            state.SkipWithError("Add did not start a new section");
            break;
        }
    }
}

// COMPUTE DISCHARGE of the last section in EDIT: its Tc from the chain, the
// storm look-ups and the four discharges.
void BM_ComputeDischarge(benchmark::State& state, int sections)
{
    Fixture& f = fixture();
    frmsectionmain* window = openSections(sections, sections);
    window->mnuEdit_Click();
    f.env->dialogs().clear();
    for (auto _ : state) {
        window->Cmddischarge_Click();
        QApplication::processEvents();
    }
    if (!saidOnly({}))
        state.SkipWithError(qPrintable(f.env->dialogs().texts().join(" / ")));
    delete window;
}

// The register's load with the ditch selected, until it is drawn.
void BM_RegisterLoad(benchmark::State& state, int sections)
{
    fixture();
    const int row = sections == kLarge ? 1 : 2; // D2000 sorts before D500
    for (auto _ : state) {
        app.windows.DitchGridRow = row;
        auto* reg = new frmflex(nullptr);
        reg->show();
        QApplication::processEvents();
        state.PauseTiming();
        const bool selected = reg->flexgrid1->text() == ditchOf(sections)
                              && reg->DBSections->text() == QString::number(sections);
        delete reg;
        state.ResumeTiming();
        if (!selected) {
            state.SkipWithError("the register did not select the ditch");
            break;
        }
    }
}

BENCHMARK_CAPTURE(BM_LoadSectionWindow, first_row, kSmall, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSectionWindow, last_row, kSmall, kSmall, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSectionWindow, shown, kSmall, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSectionWindow, shown_2000, kLarge, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, sections_500, kSmall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, sections_2000, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Add, sections_500, kSmall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Add, sections_2000, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Delete, sections_500, kSmall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Delete, sections_2000, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeDischarge, sections_500, kSmall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeDischarge, sections_2000, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegisterLoad, sections_500, kSmall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegisterLoad, sections_2000, kLarge)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
