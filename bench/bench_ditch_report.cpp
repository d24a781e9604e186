// The ditch report of a 500- and a 2,000-section ditch: the cells laid out,
// the template filled and saved, and the whole command as the register runs
// it, from reading the ditch's rows out of the project file to the saved
// workbook (dialogs scripted, the desktop's open answered at once). The target
// is under one second for the whole command at 2,000 sections.

#include "shared/app_state.h"
#include "core/report/ditch_report_layout.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/user_dialogs.h"
#include "platform/workbook.h"
#include "report/ditch_report.h"
#include "store/plot_store.h"
#include "store/section_store.h"
#include "store/table_rows.h"
#include "support/env.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// A mix of the three kinds of section: land use with areas in all three
// columns, strips, typed discharges; every other section analysed.
report::DitchReportValues ditch(int sections)
{
    report::DitchReportValues d;
    d.ditchNumber = QStringLiteral("D-1");
    d.roadway = QStringLiteral("Route 9 NB");
    d.comments = QStringLiteral("Bench ditch");
    // Index i counts from zero and section numbers from one, each section 100 long and starting
    // where the last ended: i = 0 gives section 1 from 0.00 to 100.00, i = 1999 gives section 2000
    // from 199900.00 to 200000.00.
    for (int i = 0; i < sections; ++i) {
        const QString number = QString::number(i + 1);
        // Keys are the column names insert() writes with, so each must exist in DITCH_SECTION.
        // Both the RTTR and the IRR fields are filled whatever SSOPTIONVAL says.
        report::FieldValues s{{"DITCH_NUMBER", "D-1"},
                              {"SECTION_NUMBER", number},
                              {"FROM_SECTION", QString::number(i * 100.0, 'f', 2)},
                              {"TO_SECTION", QString::number(i * 100.0 + 100, 'f', 2)},
                              {"SECTION_LENGTH", "100.00"},
                              {"SSOPTIONVAL", i % 4 == 0 ? "IRR" : "TRA"},
                              {"HEIGHT_RTTR", "2.00"}, {"EL_IN_RTTR", "105.00"}, {"EL_OUT_RTTR", "104.00"},
                              {"SLOPE_RTTR", "0.0100"}, {"HEIGHT_IRR", "3.00"}, {"SLOPE_IRR", "0.0100"},
                              {"ACC_CA", "1.25"}, {"TC", "5.0"}, {"I2", "4.10"}, {"I10", "5.60"},
                              {"I50", "6.90"}, {"I100", "7.40"}, {"ACCQ2", "5.13"}, {"ACCQ10", "7.00"},
                              {"ACCQ50", "10.35"}, {"ACCQ100", "11.56"}};
        // The choices by 3, by 4 (shape) and by 2 (plot row) run independently, so the mix repeats
        // every 12 sections. For example, i = 0 is an IRR section with areas and a plot row, i = 3
        // a TRA section with areas and none.
        switch (i % 3) {
        case 0:
            s["DISCHARGEVAL"] = "CRM";
            s["AREAVAL"] = "AREAMETHOD";
            // The empty places between commas matter, since they hold each value in its position:
            // here 1.5, 2 and 0.5 are the first, third and sixth entries.
            s["AREABUFSTR1"] = "1.5,,2,,,0.5,,,,,";
            s["AREABUFSTR2"] = ",1,,,,,,,,,";
            s["AREABUFSTR3"] = ",,,,,,,,,,,,,2.5,,,1,,,,,";
            s["CBUFSTR1"] = "0.60,0.50,0.40,0.90,0.45,0.20,0.85";
            break;
        case 1:
            s["DISCHARGEVAL"] = "CRM";
            s["AREAVAL"] = "STRIPMETHOD";
            s["AREABUFSTR1"] = "20,35,50";
            s["CBUFSTR1"] = "0.9,0.5,0.3";
            break;
        default:
            // AREAVAL and the buffer strings stay absent from the map here, so the layout also
            // meets sections without those keys.
            s["DISCHARGEVAL"] = "INP";
            break;
        }
        d.sections.push_back(s);
        // Even i means odd section numbers, so 500 sections give 250 plot rows. The two lists do
        // not line up by index: plots[1] belongs to section 3, and only the ditch and section
        // numbers tie a plot to its section.
        if (i % 2 == 0) {
            d.plots.push_back({{"DITCH_NUMBER", "D-1"},
                               {"SECTION_NUMBER", number}, {"VELOCITY2", "2.11"}, {"FLOW_DEPTH2", "0.41"},
                               {"VELOCITY10", "2.35"}, {"FLOW_DEPTH10", "0.50"}, {"VELOCITY50", "2.61"},
                               {"FLOW_DEPTH50", "0.62"}, {"VELOCITY100", "2.70"}, {"FLOW_DEPTH100", "0.66"},
                               {"LINING_PROVIDED", "Rock Riprap"}, {"REMARKS", "FREEBOARD O.K."}});
        }
    }
    return d;
}

// One row into a table of the project file, its fields bound.
void insert(db::Connection& conn, const QString& table, const report::FieldValues& row)
{
    test::insertRow(conn, table, row.keys(), row.values());
}

// State shared by the three benchmarks. Ditches and project files are cached by section count, so
// each size is built once, before the timed loop that first asks for it.
struct Fixture {
    QTemporaryDir dir;
    // Shared with the installed dialogs, so a benchmark can script the answers and afterwards read
    // what was shown.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QString templatePath;
    // References to std::map elements survive later insertions, which lets ditchOf() and
    // projectOf() return them.
    std::map<int, report::DitchReportValues> values;
    std::map<int, QString> projects; // a project file holding each ditch

    Fixture()
    {
        templatePath = QDir(QStringLiteral(BVX_BIN_DIR)).filePath(QStringLiteral("DitchReport.xlr"));
        // Without the folder or the template no benchmark can give a figure, so the process ends
        // with status 1.
        if (!dir.isValid() || !QFile::exists(templatePath)) {
            std::fprintf(stderr, "no template at %s\n", qPrintable(templatePath));
            std::exit(1);
        }
        // The command gets a program folder of its own with a copy of the template in it;
        // BM_FillAndSave opens the original through templatePath.
        QFile::copy(templatePath, dir.filePath("DitchReport.xlr"));
        files::setProgramFolder(dir.path());
        ui::installDialogs(dialogs);
        // The same name and units as header(), set globally because WriteDitchReport is given no
        // header.
        app.project.ProjectName = QStringLiteral("Bench Project");
        app.project.ProjectUnitSystem = QStringLiteral("ENGLISH");
    }

    const report::DitchReportValues& ditchOf(int sections)
    {
        auto found = values.find(sections);
        if (found == values.end())
            found = values.emplace(sections, ditch(sections)).first;
        return found->second;
    }

    const QString& projectOf(int sections)
    {
        auto found = projects.find(sections);
        if (found != projects.end())
            return found->second;
        const QString file = dir.filePath(QStringLiteral("project%1.kpf").arg(sections));
        QFile::copy(QDir(QStringLiteral(BVX_BIN_DIR)).filePath(QStringLiteral("BrookmeldVX10.rdb")), file);
        // QFile::copy carries the source's permissions over, so a read-only source would give a
        // project file that refuses the inserts below.
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
        db::Connection conn;
        conn.open(file);
        const report::DitchReportValues& d = ditchOf(sections);
        // One transaction for all rows, 3,000 of them at 2,000 sections, instead of a commit for
        // each.
        conn.inTransaction([&] {
            for (const auto& s : d.sections)
                insert(conn, QStringLiteral("DITCH_SECTION"), s);
            for (const auto& p : d.plots)
                insert(conn, QStringLiteral("SECTION_PLOT"), p);
        });
        // Cached only once filled, so an exception on the way leaves no entry for a half-filled
        // project.
        return projects.emplace(sections, file).first->second;
    }
};

Fixture& fixture()
{
    // Built on the first call, which comes from a benchmark body, so after main has created the
    // QCoreApplication.
    static Fixture f;
    return f;
}

report::DitchReportHeader header()
{
    report::DitchReportHeader h;
    h.projectName = QStringLiteral("Bench Project");
    h.unitSystem = QStringLiteral("ENGLISH");
    // A fixed date keeps the cells the same from run to run.
    h.date = QDate(2024, 3, 15);
    h.ditchNumber = QStringLiteral("D-1");
    return h;
}

void BM_Layout(benchmark::State& state)
{
    const auto& v = fixture().ditchOf(static_cast<int>(state.range(0)));
    // The header is made anew on each pass and counts in the time; DoNotOptimize keeps the unused
    // cells from being optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(report::DitchReportCells(header(), v.sections, v.plots));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Layout)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FillAndSave(benchmark::State& state)
{
    const auto& v = fixture().ditchOf(static_cast<int>(state.range(0)));
    // Laid out before the loop, so only opening, filling and saving are timed.
    const auto cells = report::DitchReportCells(header(), v.sections, v.plots);
    const QString file = fixture().dir.filePath("filled.xlsx");
    for (auto _ : state) {
        // Opened again on each pass, so that each fill starts from the bare template and not from
        // the last pass's cells.
        auto book = xl::Workbook::open(fixture().templatePath);
        xl::Sheet& sheet = book->firstSheet();
        for (const report::ReportCell& c : cells) {
            if (c.kind == report::ReportCell::Kind::Text)
                sheet.setText(c.row, c.column, c.text);
            else if (c.kind == report::ReportCell::Kind::Number)
                sheet.setNumber(c.row, c.column, c.number);
            else
                sheet.setDate(c.row, c.column, c.date);
        }
        book->save(file);
    }
    // Items here are cells, not sections, so this rate does not compare with those of the other
    // two benchmarks.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_FillAndSave)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The whole command as the register runs it: the ditch's rows read out of the
// project file, then the save dialog, the fill and the save, to the
// desktop's open.
void BM_WriteDitchReport(benchmark::State& state)
{
    Fixture& f = fixture();
    const int sections = static_cast<int>(state.range(0));
    auto conn = std::make_shared<db::Connection>();
    // Building the project file and opening the connection stay outside the timing; the passes
    // share this connection.
    conn->open(f.projectOf(sections));
    const QString file = f.dir.filePath("report.xlsx");
    for (auto _ : state) {
        // Clearing comes first, as the check below counts only this pass's opens and messages; the
        // answer to the save dialog is then scripted afresh.
        f.dialogs->clear();
        QFile::remove(file);
        f.dialogs->chooseFile(file);
        // Only the number and roadway are given; the rows come from the project file. The local
        // name hides the function ditch() inside the loop.
        report::DitchReportValues ditch;
        ditch.ditchNumber = QStringLiteral("D-1");
        ditch.roadway = QStringLiteral("Route 9 NB");
        db::RecordSet sectionRows, plotRows;
        // Both openBySectionNumber calls take the ditch number, and so fetch the rows of the whole
        // ditch.
        store::SectionStore(conn).openBySectionNumber(sectionRows, ditch.ditchNumber);
        store::PlotStore(conn).openBySectionNumber(plotRows, ditch.ditchNumber);
        ditch.sections = store::rowsOf(sectionRows);
        ditch.plots = store::rowsOf(plotRows);
        report::WriteDitchReport(ditch, nullptr);
        // A pass counts only if each section was read back, the desktop was asked to open exactly
        // one file and no message appeared; a time for a failed command would mean nothing.
        if (static_cast<int>(ditch.sections.size()) != sections || f.dialogs->shellOpened.size() != 1
            || !f.dialogs->messages.empty()) {
            state.SkipWithError("the report was not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_WriteDitchReport)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must exist before RunSpecifiedBenchmarks, whose first benchmark builds the fixture.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
