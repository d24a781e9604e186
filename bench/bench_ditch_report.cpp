// The ditch report of a 500-section ditch: the cells laid out, the template
// copy filled and saved, and the whole command as the register runs it
// (dialogs scripted, the desktop's open answered at once). The target is
// under one second for the whole command.

#include "shared/app_state.h"
#include "core/report/ditch_report_layout.h"
#include "platform/files.h"
#include "platform/user_dialogs.h"
#include "platform/workbook.h"
#include "report/ditch_report.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSections = 500;

// A mix of the three kinds of section: land use with areas in all three
// columns, strips, typed discharges; every other section analysed.
report::DitchReportValues ditch()
{
    report::DitchReportValues d;
    d.ditchNumber = QStringLiteral("D-1");
    d.roadway = QStringLiteral("Route 9 NB");
    d.comments = QStringLiteral("Bench ditch");
    for (int i = 0; i < kSections; ++i) {
        const QString number = QString::number(i + 1);
        report::FieldValues s{{"SECTION_NUMBER", number},
                              {"FROM_SECTION", QString::number(i * 100.0, 'f', 2)},
                              {"TO_SECTION", QString::number(i * 100.0 + 100, 'f', 2)},
                              {"SECTION_LENGTH", "100.00"},
                              {"SSOPTIONVAL", i % 4 == 0 ? "IRR" : "TRA"},
                              {"HEIGHT_RTTR", "2.00"}, {"EL_IN_RTTR", "105.00"}, {"EL_OUT_RTTR", "104.00"},
                              {"SLOPE_RTTR", "0.0100"}, {"HEIGHT_IRR", "3.00"}, {"SLOPE_IRR", "0.0100"},
                              {"ACC_CA", "1.25"}, {"TC", "5.0"}, {"I2", "4.10"}, {"I10", "5.60"},
                              {"I50", "6.90"}, {"I100", "7.40"}, {"ACCQ2", "5.13"}, {"ACCQ10", "7.00"},
                              {"ACCQ50", "10.35"}, {"ACCQ100", "11.56"}};
        switch (i % 3) {
        case 0:
            s["DISCHARGEVAL"] = "CRM";
            s["AREAVAL"] = "AREAMETHOD";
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
            s["DISCHARGEVAL"] = "INP";
            break;
        }
        d.sections.push_back(s);
        if (i % 2 == 0) {
            d.plots.push_back({{"SECTION_NUMBER", number}, {"VELOCITY2", "2.11"}, {"FLOW_DEPTH2", "0.41"},
                               {"VELOCITY10", "2.35"}, {"FLOW_DEPTH10", "0.50"}, {"VELOCITY50", "2.61"},
                               {"FLOW_DEPTH50", "0.62"}, {"VELOCITY100", "2.70"}, {"FLOW_DEPTH100", "0.66"},
                               {"LINING_PROVIDED", "Rock Riprap"}, {"REMARKS", "FREEBOARD O.K."}});
        }
    }
    return d;
}

struct Fixture {
    QTemporaryDir dir;
    report::DitchReportValues values = ditch();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QString templatePath;

    Fixture()
    {
        templatePath = QDir(QStringLiteral(BVX_BIN_DIR)).filePath(QStringLiteral("DitchReport.xlr"));
        if (!dir.isValid() || !QFile::exists(templatePath)) {
            std::fprintf(stderr, "no template at %s\n", qPrintable(templatePath));
            std::exit(1);
        }
        QFile::copy(templatePath, dir.filePath("DitchReport.xlr"));
        files::setProgramFolder(dir.path());
        ui::installDialogs(dialogs);
        app.ProjectName = QStringLiteral("Bench Project");
        app.ProjectUnitSystem = QStringLiteral("ENGLISH");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

report::DitchReportHeader header()
{
    report::DitchReportHeader h;
    h.projectName = QStringLiteral("Bench Project");
    h.unitSystem = QStringLiteral("ENGLISH");
    h.date = QDate(2024, 3, 15);
    h.ditchNumber = QStringLiteral("D-1");
    return h;
}

void BM_Layout(benchmark::State& state)
{
    const auto& v = fixture().values;
    for (auto _ : state)
        benchmark::DoNotOptimize(report::DitchReportCells(header(), v.sections, v.plots));
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond);

void BM_FillAndSave(benchmark::State& state)
{
    const auto& v = fixture().values;
    const auto cells = report::DitchReportCells(header(), v.sections, v.plots);
    const QString file = fixture().dir.filePath("filled.xlsx");
    for (auto _ : state) {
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
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_FillAndSave)->Unit(benchmark::kMillisecond);

// The command from the save dialog to the desktop's open.
void BM_WriteDitchReport(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString file = f.dir.filePath("report.xlsx");
    for (auto _ : state) {
        f.dialogs->clear();
        QFile::remove(file);
        f.dialogs->chooseFile(file);
        report::WriteDitchReport(f.values, nullptr);
        if (f.dialogs->shellOpened.size() != 1 || !f.dialogs->messages.empty()) {
            state.SkipWithError("the report was not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_WriteDitchReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
