// The ditch report killed at each step of its write: the file of the chosen
// name is always the earlier report, whole, or the complete new one. The
// program that is killed is this test program run again with
// "--write-report <program folder> <file> <step>": it writes the report and
// kills itself at that step of the write.

#include "shared/app_state.h"
#include "core/runtime_error.h"
#include "platform/files.h"
#include "platform/workbook.h"
#include "report/ditch_report.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

const QString kOlder = QStringLiteral("An older project");
const QString kNewer = QStringLiteral("The new project");
constexpr int kSections = 80; // a workbook of several pieces, so that a kill falls mid-write

report::DitchReportValues ditch()
{
    report::DitchReportValues d;
    d.ditchNumber = QStringLiteral("D-1");
    d.roadway = QStringLiteral("Route 9 NB");
    for (int i = 1; i <= kSections; ++i)
        d.sections.push_back({{"SECTION_NUMBER", QString::number(i)}, {"DISCHARGEVAL", "INP"},
                              {"SSOPTIONVAL", "TRA"}, {"FROM_SECTION", "100.00"}, {"TO_SECTION", "200.00"},
                              {"ACCQ2", "5.13"}, {"ACCQ10", "7.00"}, {"ACCQ50", "10.35"}, {"ACCQ100", "11.56"}});
    return d;
}

int writeReport(const QString& programFolder, const QString& file, int killAt)
{
    files::setProgramFolder(programFolder);
    auto dialogs = std::make_shared<ScriptedDialogs>();
    ui::installDialogs(dialogs);
    dialogs->chooseFile(file);
    dialogs->answer(ui::Answer::Yes);
    app.project.ProjectName = kNewer;
    app.project.ProjectUnitSystem = QStringLiteral("ENGLISH");
    int step = 0;
    files::setWriteStepHook([&] {
        if (++step == killAt)
            std::raise(SIGKILL);
    });
    report::WriteDitchReport(ditch(), nullptr);
    return dialogs->shellOpened.size() == 1 && dialogs->texts() == QStringList{"File Already Exists!   Overwrite?"}
               ? 0
               : 1;
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The project name of a complete report, with its last section in place.
QString reportOf(const QString& path)
{
    try {
        auto book = xl::Workbook::open(path);
        xl::Sheet& sheet = book->firstSheet();
        bool lastSection = false;
        for (int row = report::kFirstSectionRow; row < report::kFirstSectionRow + 3 * kSections; ++row)
            lastSection = lastSection || sheet.value(row, 2).text == QString::number(kSections);
        return lastSection ? sheet.value(2, 3).text : QStringLiteral("<no last section>");
    } catch (const RunTimeError& e) {
        return e.description();
    }
}

} // namespace

class TestDitchReportKill : public test::WindowTest {
    Q_OBJECT
private slots:
    void killAtEachStepLeavesTheEarlierOrTheNewReport();
};

void TestDitchReportKill::killAtEachStepLeavesTheEarlierOrTheNewReport()
{
    const QString file = env->path("report.xlsx");
    app.project.ProjectName = kOlder;
    env->dialogs().chooseFile(file);
    report::WriteDitchReport(ditch(), nullptr);
    QCOMPARE(reportOf(file), kOlder);
    QByteArray earlier = digest(file);

    int keptEarlier = 0, gotNewer = 0;
    bool finished = false;
    for (int killAt = 1; killAt < 50 && !finished; ++killAt) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--write-report"), env->programFolder(), file, QString::number(killAt)});
        QVERIFY(writer.waitForFinished(60000));
        finished = writer.exitStatus() == QProcess::NormalExit;
        if (finished) {
            QCOMPARE(writer.exitCode(), 0);
            QCOMPARE(reportOf(file), kNewer);
            break;
        }
        if (digest(file) == earlier) {
            ++keptEarlier;
        } else {
            QCOMPARE(reportOf(file), kNewer);
            ++gotNewer;
            // Back to the earlier report for the next kill.
            QVERIFY(QFile::remove(file));
            app.project.ProjectName = kOlder;
            env->dialogs().chooseFile(file);
            report::WriteDitchReport(ditch(), nullptr);
            QCOMPARE(reportOf(file), kOlder);
            earlier = digest(file);
        }
    }
    QVERIFY(finished);
    // Killed before the rename, and once after it.
    QVERIFY2(keptEarlier >= 3, qPrintable(QString::number(keptEarlier)));
    QCOMPARE(gotNewer, 1);
}

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--write-report") == 0) {
        QCoreApplication application(argc, argv);
        return writeReport(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    QApplication application(argc, argv);
    TestDitchReportKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_ditch_report_kill.moc"
