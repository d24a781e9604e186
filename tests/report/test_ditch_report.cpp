// The ditch report command through the scripted dialogs: no sections, the
// save dialog and its cancel, the overwrite question, a template that cannot
// be copied, no spreadsheet application, and full runs for an English and a
// metric ditch whose saved files read back cell by cell, in our workbook
// layer and in LibreOffice.

#include "shared/app_state.h"
#include "core/runtime_error.h"
#include "platform/workbook.h"
#include "report/ditch_report.h"
#include "support/env.h"
#include "support/file_size_limit.h"
#include "support/window_test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <unistd.h>

using report::FieldValues;

namespace {

// Column numbers count from 1, as the sheet calls here expect, so Z is 26, AA is 27 and AH, the
// last one used, is 34. The enum is unscoped so that its names pass as plain int arguments and fit
// in the brace lists the loops run over.
enum Col {
    A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    AA, AB, AC, AD, AE, AF, AG, AH
};

const QString kTitle = QStringLiteral("Enter New File Name for Ditch Report");
const QString kFilter = QStringLiteral("Ditch Report files (*.xlsx)|*.xlsx");

// Builds a complete section from defaults that agree with one another: 463.00 - 100.00 gives the
// length 363.00, and a fall of 105.00 - 104.00 over 363 gives 0.00275, shown as 0.0028. A case
// names just the fields in which it differs, so a changed default reaches every section that
// doesn't override it.
FieldValues sectionRow(const QString& number, const FieldValues& more)
{
    FieldValues s{{"DITCH_NUMBER", "D-1"},    {"SECTION_NUMBER", number}, {"FROM_SECTION", "100.00"},
                  {"TO_SECTION", "463.00"},   {"SECTION_LENGTH", "363.00"}, {"DISCHARGEVAL", "CRM"},
                  {"AREAVAL", "AREAMETHOD"},  {"SSOPTIONVAL", "TRA"},     {"HEIGHT_RTTR", "2.00"},
                  {"EL_IN_RTTR", "105.00"},   {"EL_OUT_RTTR", "104.00"},  {"SLOPE_RTTR", "0.0028"},
                  {"HEIGHT_IRR", ""},         {"SLOPE_IRR", ""},          {"ACC_CA", "1.25"},
                  {"TC", "5.0"},              {"I2", "4.10"},             {"I10", "5.60"},
                  {"I50", "6.90"},            {"I100", "7.40"},           {"ACCQ2", "5.13"},
                  {"ACCQ10", "7.00"},         {"ACCQ50", "10.35"},        {"ACCQ100", "11.56"}};
    // Assigning through the key replaces a default or adds a field that has none, such as
    // AREABUFSTR1. An empty text in more also replaces the default.
    for (auto it = more.begin(); it != more.end(); ++it)
        s[it.key()] = it.value();
    return s;
}

// Analysis results for one section, tied to it by SECTION_NUMBER. The fixed values differ from
// column to column, so a value written into the wrong report column shows up in fullRun.
FieldValues plotRow(const QString& number, const QString& velocity2, const QString& remark)
{
    return {{"DITCH_NUMBER", "D-1"},        {"SECTION_NUMBER", number},   {"VELOCITY2", velocity2},
            {"FLOW_DEPTH2", "0.41"},        {"VELOCITY10", "2.35"},       {"FLOW_DEPTH10", "0.50"},
            {"VELOCITY50", "2.61"},         {"FLOW_DEPTH50", "0.62"},     {"VELOCITY100", "2.70"},
            {"FLOW_DEPTH100", "0.66"},      {"LINING_PROVIDED", "Rock Riprap"}, {"REMARKS", remark}};
}

// Section 1: land use, rows 0 and 5 of the first soil column and row 14 of
// the third (its C typed in), trapezoidal, analysed. Section 10: strips of
// 120 and 60 with an empty strip between, irregular, not analysed. Section 2:
// discharges typed in, rectangular, analysed.
report::DitchReportValues ditch()
{
    // The sections stand in the order 1, 10, 2, and the tests expect the report rows in that same
    // order. Sorting the numbers as integers would move section 2 ahead of section 10 and break
    // the fixed row numbers below.
    report::DitchReportValues d;
    d.ditchNumber = QStringLiteral("D-1");
    d.roadway = QStringLiteral("Route 9 NB");
    d.comments = QStringLiteral("Left ditch");
    // The position in each comma list is the land-use row: 2.5 stands at index 0, 1.2 at index 5,
    // and the 4 in the third list follows fourteen commas, so it is at index 14. Adding or
    // dropping a comma moves an area to another land use and so to another C.
    d.sections.push_back(sectionRow("1", {{"AREABUFSTR1", "2.5,,,,,1.2,,,,,"},
                                          {"AREABUFSTR2", ",,,,,,,,,,"},
                                          {"AREABUFSTR3", ",,,,,,,,,,,,,,4,,,,,,,"},
                                          {"CBUFSTR1", "0.60,0.50,0.40,0.90,0.45,0.20,0.85"}}));
    // Widths and C values pair up by position. The empty second strip gets no report row, yet its
    // 0.3 still counts as a place, so 60 goes with 0.9 and not with 0.3.
    d.sections.push_back(sectionRow("10", {{"AREAVAL", "STRIPMETHOD"},
                                           {"AREABUFSTR1", "120,,60"},
                                           {"CBUFSTR1", "0.45,0.3,0.9"},
                                           {"SSOPTIONVAL", "IRR"},
                                           {"HEIGHT_IRR", "3.50"},
                                           {"SLOPE_IRR", "0.0040"},
                                           {"ACC_CA", "2.15"}}));
    d.sections.push_back(sectionRow("2", {{"DISCHARGEVAL", "INP"}, {"SSOPTIONVAL", "REC"}, {"ACCQ2", "20.00"}}));
    // Section 10 gets no plot row, which is what makes it the section that was not analysed.
    d.plots.push_back(plotRow("1", "2.11", "FREEBOARD O.K."));
    d.plots.push_back(plotRow("2", "3.05", "FREEBOARD NOT ADEQUATE"));
    return d;
}

// Fills the global project record that the report header is taken from. LastFolder is left alone,
// so a test that calls this between two runs keeps the folder of the first.
void setProject(const QString& units)
{
    app.project.ProjectName = QStringLiteral("Route 9 Widening");
    app.project.ProjectLocation = QStringLiteral("Mile 4 to Mile 7");
    app.project.ProjectState = QStringLiteral("VX");
    app.project.ProjectCounty = QStringLiteral("CALDERWICK");
    app.project.ProjectDesigner = QStringLiteral("A. Engineer");
    app.project.ProjectUnitSystem = units;
}

// Marks a number cell as "<number 5>" instead of returning its digits, so a comparison with "5.0"
// passes only if the cell holds text. This is how the tests tell values copied as text from values
// written as numbers.
QString textAt(xl::Sheet& sheet, int row, int col)
{
    const xl::CellValue v = sheet.value(row, col);
    if (v.kind == xl::CellValue::Kind::Number)
        return QStringLiteral("<number %1>").arg(v.number);
    return v.text;
}

// One case of the full run: the unit system, the strip rows' area texts and
// C × A (by hand: acres are width × 363 / 43560, hectares width × 363 / 10000).
struct Expected {
    QString units;
    QString stripArea120, stripArea60;
    double stripCA120, stripCA60;
    // The heading in F9 once a spreadsheet application has recomputed it. Our own layer reads the
    // stored result, so fullRun doesn't compare with this field; the LibreOffice test does.
    QString areaHeading;
};

Expected english()
{
    // 120 × 363 / 43560 = 1.000, × 0.45 = 0.45; 60 × 363 / 43560 = 0.500, × 0.9 = 0.45.
    return {"ENGLISH", "1.000", "0.500", 0.45, 0.45, "Area (AC)"};
}

Expected metric()
{
    // 120 × 363 / 10000 = 4.356, × 0.45 = 1.9602; 60 × 363 / 10000 = 2.178, × 0.9 = 1.9602.
    return {"METRIC", "4.356", "2.178", 1.9602, 1.9602, "Area (Ha)"};
}

// A CSV line into its fields (quotes as LibreOffice writes them).
QStringList csvFields(const QString& line)
{
    // Takes one record without its line end. Commas split fields only outside quotes, so n such
    // commas give n + 1 fields, and an empty line gives a single empty field.
    QStringList out;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character: "a ""b""" reads as a
            // "b". This test has to come before the one for a single quote, which would otherwise
            // end the field too early; the extra step skips the second of the pair.
            if (ch == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            out << field;
            field.clear();
        } else {
            field += ch;
        }
    }
    // The last field has no comma after it, so it is added here, also when it is empty.
    out << field;
    return out;
}

// SHA-256 over the whole content, used to show that a file is byte for byte what it was. A file
// that cannot be opened gives an empty array, which no real digest of 32 bytes equals.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Lets Expected travel through the test data columns and QFETCH. It stands outside the unnamed
// namespace because the macro specialises a Qt template, and ahead of the first
// addColumn<Expected>, which needs it.
Q_DECLARE_METATYPE(Expected)

class TestDitchReport : public test::WindowTest {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not once per function, so every row
    // starts with a fresh window. A slot whose name ends in _data supplies the rows for the slot
    // of the same name without that ending.
    void init();
    void cleanup();

    void noSections();
    void cancelOrBarePattern_data();
    void cancelOrBarePattern();
    void dialogStartsInLastFolder();
    void existingFileKeptOnNo();
    void existingFileReplacedOnYes();
    void templateCopyFails_data();
    void templateCopyFails();
    void installedFilesRefused_data();
    void installedFilesRefused();
    void openProjectRefused_data();
    void openProjectRefused();
    void reportNotWritten_data();
    void reportNotWritten();
    void noSpreadsheetApplication();
    void fullRun_data();
    void fullRun();
    void libreOfficeReadsTheReport_data();
    void libreOfficeReadsTheReport();

private:
    // Runs the command with a chosen file name; the register window shows the
    // cursor.
    void run(const QString& fileName, const report::DitchReportValues& values = ditch(),
             const QDate& today = QDate::currentDate());

    // Stands in for the register window: the command is handed this widget and sets its cursor
    // while it works.
    std::unique_ptr<QWidget> window;
    // This and the next field are filled by the callback set in init, at the moment the desktop is
    // asked to open the report. They stay at their reset values if that never happens.
    Qt::CursorShape cursorWhenShown = Qt::ArrowCursor;
    QString c2WhenShown;
};

void TestDitchReport::init()
{
    // The base fixture is set up before anything here uses env, and cleanup takes it down last,
    // after the window is gone.
    WindowTest::init();
    window = std::make_unique<QWidget>();
    setProject(QStringLiteral("ENGLISH"));
    cursorWhenShown = Qt::ArrowCursor;
    c2WhenShown.clear();
    // What the desktop is given to open: the file as it lies on disk then.
    env->dialogs().whenShellOpened = [this](const QString& path) {
        // The cursor has to be read here, during the command; by the time run returns it is the
        // arrow again.
        cursorWhenShown = window->cursor().shape();
        // A file that cannot be read must not throw through the command under test. Its error text
        // is kept in place of the cell, so the later comparison fails with the reason in view.
        try {
            c2WhenShown = xl::Workbook::open(path)->firstSheet().value(2, C).text;
        } catch (const RunTimeError& e) {
            c2WhenShown = e.description();
        }
    };
}

void TestDitchReport::cleanup()
{
    window.reset();
    WindowTest::cleanup();
}

// Queues the answer to the save dialog, then runs the command in the same thread, so all effects
// can be checked when it returns. Any answer to the overwrite question must be queued before this
// call.
void TestDitchReport::run(const QString& fileName, const report::DitchReportValues& values, const QDate& today)
{
    // A null name queues nothing, which stands for a cancelled dialog. An empty but non-null name
    // would be queued as an answer.
    if (!fileName.isNull())
        env->dialogs().chooseFile(fileName);
    report::WriteDitchReport(values, window.get(), today);
}

// The check for sections comes ahead of the save dialog: a file name is ready in the script, yet
// no dialog may ask for it and LastFolder must stay empty.
void TestDitchReport::noSections()
{
    report::DitchReportValues empty = ditch();
    empty.sections.clear();
    run(env->path("report.xlsx"), empty);
    QCOMPARE(env->dialogs().texts(), QStringList{"There are no sections for this Ditch!"});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QVERIFY(env->dialogs().fileDialogs.empty());
    QVERIFY(!QFile::exists(env->path("report.xlsx")));
    QVERIFY(app.project.LastFolder.isEmpty());
    // The queued name was not used by the command, so the test takes it out of the script itself.
    env->dialogs().fileNames.clear();
}

void TestDitchReport::cancelOrBarePattern_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled: no file name") << QString();
    // What comes back when the filter's pattern is accepted as the name. It must be treated like a
    // cancel instead of creating a file called "*.xlsx".
    QTest::newRow("the bare pattern") << "*.xlsx";
}

// Both answers must lead to the same message and leave no trace: LastFolder unset, nothing opened,
// the cursor an arrow.
void TestDitchReport::cancelOrBarePattern()
{
    QFETCH(QString, answer);
    run(answer.isEmpty() ? QString() : answer);
    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(1));
    const auto& dialog = env->dialogs().fileDialogs.front();
    QVERIFY(dialog.save);
    QCOMPARE(dialog.request.title, kTitle);
    QCOMPARE(dialog.request.filter, kFilter);
    QCOMPARE(dialog.request.fileName, QString());
    // LastFolder is empty: the dialog starts in the program's folder.
    QCOMPARE(dialog.request.initialFolder, QDir::toNativeSeparators(env->programFolder()));
    QCOMPARE(env->dialogs().texts(), QStringList{"No File Name selected!"});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QVERIFY(app.project.LastFolder.isEmpty());
    QVERIFY(env->dialogs().shellOpened.isEmpty());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// Two runs in one test, because LastFolder carries over between them: the first run sets it to the
// reports folder, the second dialog must start there, and the second run then moves it to the
// folder of its own file.
void TestDitchReport::dialogStartsInLastFolder()
{
    QVERIFY(QDir().mkpath(env->path("reports")));
    const QString first = QDir(env->path("reports")).filePath("first.xlsx");
    run(first);
    QCOMPARE(app.project.LastFolder, QDir::toNativeSeparators(env->path("reports")));
    run(env->path("second.xlsx"));
    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(2));
    QCOMPARE(env->dialogs().fileDialogs[1].request.initialFolder, QDir::toNativeSeparators(env->path("reports")));
    QCOMPARE(app.project.LastFolder, QDir::toNativeSeparators(QFileInfo(env->path("second.xlsx")).absolutePath()));
    QCOMPARE(env->dialogs().shellOpened, (QStringList{first, env->path("second.xlsx")}));
}

// Answering No has to end the command before it changes anything: the bytes stay as they were,
// LastFolder is not set and nothing is opened.
void TestDitchReport::existingFileKeptOnNo()
{
    const QString file = env->path("report.xlsx");
    {
        // The block closes the file at its end, so the bytes are on disk before the command looks
        // at it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an earlier file");
    }
    env->dialogs().answer(ui::Answer::No);
    run(file);
    QCOMPARE(env->dialogs().texts(), QStringList{"File Already Exists!   Overwrite?"});
    QCOMPARE(env->dialogs().last().buttons, ui::Buttons::YesNo);
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("an earlier file"));
    QVERIFY(app.project.LastFolder.isEmpty());
    QVERIFY(env->dialogs().shellOpened.isEmpty());
}

void TestDitchReport::existingFileReplacedOnYes()
{
    const QString file = env->path("report.xlsx");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an earlier file");
    }
    env->dialogs().answer(ui::Answer::Yes);
    run(file);
    QCOMPARE(env->dialogs().texts(), QStringList{"File Already Exists!   Overwrite?"});
    // The earlier content was plain text, so a successful open shows that the whole file was
    // replaced and not filled in where it lay.
    auto book = xl::Workbook::open(file);
    QCOMPARE(book->firstSheet().value(2, C).text, QStringLiteral("Route 9 Widening"));
    QCOMPARE(env->dialogs().shellOpened, QStringList{file});
}

void TestDitchReport::templateCopyFails_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("templateMissing");
    QTest::newRow("template missing, new file") << false << true;
    QTest::newRow("template missing, earlier report of that name") << true << true;
}

void TestDitchReport::templateCopyFails()
{
    QFETCH(bool, earlierFile);
    QFETCH(bool, templateMissing);
    const QString templatePath = QDir(env->programFolder()).filePath("DitchReport.xlr");
    const QString file = env->path("report.xlsx");
    // This removes the copy in the test's own program folder. The earlier report below is made
    // from the template in BVX_BIN_DIR, so it can still be built after this.
    if (templateMissing)
        QVERIFY(QFile::remove(templatePath));
    QByteArray before;
    if (earlierFile) {
        // An earlier report of that name: it must not be filled as if it were new.
        QVERIFY(QFile::copy(QDir(QStringLiteral(BVX_BIN_DIR)).filePath("DitchReport.xlr"), file));
        // The earlier report is a valid workbook with another project's name. A command that
        // ignored the failed copy could open and fill it without an error; the byte comparison at
        // the end would catch that.
        auto old = xl::Workbook::open(file);
        old->firstSheet().setText(2, C, "An older project");
        old->save(file);
    }
    // The overwrite question comes up only for a file that exists, so Yes is queued only then. The
    // bytes are read after the older project name was saved, which makes them the state to be
    // kept.
    if (QFile::exists(file)) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        before = f.readAll();
        env->dialogs().answer(ui::Answer::Yes);
    }
    run(file);
    const QStringList texts = env->dialogs().texts();
    QVERIFY(!texts.isEmpty());
    const QString expected = QStringLiteral("The ditch report was not written: the report template \"DitchReport.xlr\" "
                                            "could not be copied to\n%1\n\n")
                                 .arg(file);
    // Only the start is compared, since the text after the blank line gives the cause of the
    // failed copy. reportNotWritten checks complete messages.
    QVERIFY2(texts.last().startsWith(expected), qPrintable(texts.last()));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QVERIFY(env->dialogs().shellOpened.isEmpty());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // Without an earlier file, a failed copy must not leave a new one behind either.
    if (before.isEmpty()) {
        QVERIFY(!QFile::exists(file));
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == before);
    }
}

void TestDitchReport::installedFilesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("the report template itself") << "DitchReport.xlr" << "DitchReport.xlr";
    QTest::newRow("the storm data") << "VXRMSTORM.rdb" << "VXRMSTORM.rdb";
    // On a file system that tells letter case apart, no file has this spelling. The refusal must
    // therefore come from comparing names without regard to case, not from finding an existing
    // file.
    QTest::newRow("the project template, other letter case") << "brookmeldvx10.RDB" << "BrookmeldVX10.rdb";
}

// The refusal must come before the overwrite question: the list of texts holds that one message,
// although all the installed files exist or differ from an existing one by case alone.
void TestDitchReport::installedFilesRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFile f(QDir(env->programFolder()).filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed so that the same object can be opened again after the run and read from the
    // beginning.
    f.close();
    env->dialogs().answer(ui::Answer::Yes); // were the overwrite question asked, it would be answered Yes
    run(QDir::toNativeSeparators(QDir(env->programFolder()).filePath(name)));
    QCOMPARE(env->dialogs().texts(), QStringList{"This file belongs to the program and cannot be replaced. "
                                                 "Please choose another file name for the ditch report."});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == before);
    QVERIFY(env->dialogs().shellOpened.isEmpty());
    QVERIFY(app.project.LastFolder.isEmpty());
    // The Yes was deliberately left unused, so it is cleared from the script.
    env->dialogs().answers.clear();
}

void TestDitchReport::openProjectRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the project's own name") << "p.kpf";
    // This path resolves only if the folder sub exists, which is why the test creates it.
    QTest::newRow("another spelling of its path") << "sub/.././p.kpf";
    QTest::newRow("a symbolic link to it") << "link.xlsx";
    // A hard link has a path of its own and no target to resolve, so comparing cleaned or resolved
    // paths cannot recognise it; the command has to find out that both names lead to the same
    // file.
    QTest::newRow("a hard link to it") << "hard.xlsx";
}

void TestDitchReport::openProjectRefused()
{
    QFETCH(QString, name);
    const QString project = env->createProject("p.kpf");
    env->openProject(project);
    QVERIFY(QDir().mkpath(env->path("sub")));
    QVERIFY(QFile::link(project, env->path("link.xlsx")));
    // QFile::link makes symbolic links on Unix, so the hard link needs the system call, which
    // returns 0 on success.
    QCOMPARE(::link(QFile::encodeName(project).constData(), QFile::encodeName(env->path("hard.xlsx")).constData()),
             0);
    // Taken after the project was opened, so that changes made by opening it are not counted
    // against the command.
    const QByteArray before = digest(project);
    env->dialogs().answer(ui::Answer::Yes); // were the overwrite question asked, it would be answered Yes
    run(env->path(name));
    QCOMPARE(env->dialogs().texts(), QStringList{"This file is the open project database and cannot be replaced. "
                                                 "Please choose another file name for the ditch report."});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QCOMPARE(digest(project), before);
    // Replacing the link by a regular file would leave the project's digest unchanged, so the link
    // itself is checked too.
    QVERIFY(QFileInfo(env->path("link.xlsx")).isSymLink());
    QVERIFY(env->dialogs().shellOpened.isEmpty());
    QVERIFY(app.project.LastFolder.isEmpty());
    env->dialogs().answers.clear();
}

void TestDitchReport::reportNotWritten_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<QString>("reason"); // %1 the chosen file, %2 the template
    // The three openings name the step that failed: copying the template, filling it in, or
    // saving. Each row adds the cause after the blank line, so a failure reported for the wrong
    // step doesn't pass.
    const QString notCopied = "the report template \"DitchReport.xlr\" could not be copied to\n%1\n\n";
    const QString notFilled = "the report could not be filled in for\n%1\n\n";
    const QString notSaved = "the report could not be saved as\n%1\n\n";
    QTest::newRow("the template is no workbook, earlier report kept")
        << "template text" << true << notCopied + "The file is no workbook: %2";
    QTest::newRow("the fill fails (a date before the sheet's first day), earlier report kept")
        << "fill" << true << notFilled + "Invalid procedure call or argument";
    QTest::newRow("the fill fails, no earlier file") << "fill" << false << notFilled + "Invalid procedure call or argument";
    QTest::newRow("the save fails on a full disk, earlier report kept") << "disk full" << true << notSaved + "Disk full: %1";
    QTest::newRow("the save fails: the chosen folder does not exist")
        << "no folder" << false << notSaved + "Path not found: %1";
}

// Each row makes one step of the command fail and expects the same outcome: one full message,
// nothing opened, the arrow cursor, and the folder as it was. Where an earlier report is wanted, a
// first successful run of the command produces it.
void TestDitchReport::reportNotWritten()
{
    QFETCH(QString, failure);
    QFETCH(bool, earlierFile);
    QFETCH(QString, reason);
    const QString templatePath = QDir::toNativeSeparators(QDir(env->programFolder()).filePath("DitchReport.xlr"));
    QVERIFY(QDir().mkpath(env->path("reports")));
    const QString file = failure == "no folder" ? env->path("no such folder/report.xlsx")
                                                : QDir(env->path("reports")).filePath("report.xlsx");
    QByteArray before;
    if (earlierFile) {
        // A complete earlier report of another project.
        setProject(QStringLiteral("ENGLISH"));
        app.project.ProjectName = QStringLiteral("An older project");
        run(file);
        QCOMPARE(env->dialogs().shellOpened, QStringList{file});
        // Drops the record of the first run, so the counts and the empty shellOpened below speak
        // of the second run alone. The Yes for the overwrite question is queued after this.
        env->dialogs().clear();
        before = digest(file);
        env->dialogs().answer(ui::Answer::Yes);
        setProject(QStringLiteral("ENGLISH"));
    }
    // The template is spoiled only now, because the run that makes the earlier report needs a
    // working one.
    if (failure == "template text") {
        QFile t(templatePath);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("not a workbook\n");
    }
    report::DitchReportValues values = ditch();
    QDate today = QDate::currentDate();
    // Counted from 30 December 1899, as in fullRun, this date is day 1. The expected text shows
    // that the sheet refuses it, which makes the fill fail after the template was accepted.
    if (failure == "fill")
        today = QDate(1899, 12, 31);
    if (failure == "disk full") {
        // 500 sections make a workbook far larger than the disk has room for.
        for (int i = 3; i < 500; ++i)
            values.sections.push_back(sectionRow(QString::number(i + 10), {{"DISCHARGEVAL", "INP"}}));
        // The earlier report must itself be under the 20480 bytes allowed. Otherwise the row would
        // not show that a small finished file survives a larger one that fails to fit.
        QVERIFY(before.size() > 0 && QFileInfo(file).size() < 20 * 1024);
        // Declared in this block so that it covers the failing run and is destroyed before the
        // checks that follow.
        test::FileSizeLimit limit(20 * 1024);
        run(file, values, today);
    } else {
        run(file, values, today);
    }
    // With an earlier file there are two messages, the overwrite question and the failure; without
    // one there is the failure alone.
    QCOMPARE(env->dialogs().texts().size(), earlierFile ? 2 : 1);
    // replace fills every occurrence and does nothing where a marker is absent. That suits these
    // texts: the disk full row has %1 twice, and only the first row has %2.
    QCOMPARE(env->dialogs().texts().last(), "The ditch report was not written: "
                                                + QString(reason).replace("%1", file).replace("%2", templatePath));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QVERIFY(env->dialogs().shellOpened.isEmpty());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // The earlier file as it was, or none; nothing else left in the folder.
    if (earlierFile)
        QCOMPARE(digest(file), before);
    else
        QVERIFY(!QFileInfo::exists(file));
    // Hidden files are listed as well, so a working file left next to the report would be found.
    // In the row with the missing folder the reports folder must be empty.
    const QStringList left = QDir(env->path("reports")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, earlierFile ? QStringList{"report.xlsx"} : QStringList());
}

// A failed opening comes after a successful save, so the message is Information and names the
// file, unlike the Exclamation of the cases where no report was written.
void TestDitchReport::noSpreadsheetApplication()
{
    const QString file = env->path("report.xlsx");
    env->dialogs().answerShellOpen(false);
    run(file);
    QCOMPARE(env->dialogs().shellOpened, QStringList{file});
    QCOMPARE(env->dialogs().texts(),
             QStringList{"No spreadsheet application could be started to show the ditch report. "
                         "The report is in the file\n" + file});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    // The report is not lost: the file holds it.
    auto book = xl::Workbook::open(file);
    QCOMPARE(book->firstSheet().value(10, A).text, QStringLiteral("D-1"));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void TestDitchReport::fullRun_data()
{
    QTest::addColumn<Expected>("expected");
    QTest::newRow("English ditch: strip areas in acres") << english();
    QTest::newRow("metric ditch: strip areas in hectares") << metric();
    // Any unit text but "ENGLISH" is metric, in the program and in the headings alike.
    Expected other = metric();
    // Only the unit text changes; the areas, C × A and the heading stay those of the metric case.
    other.units = QStringLiteral("SI");
    QTest::newRow("unit text of another program: hectares under hectare headings") << other;
}

// Checks the saved workbook cell by cell for each unit system. A new file brings no overwrite
// question, so the run must finish without any message.
void TestDitchReport::fullRun()
{
    QFETCH(Expected, expected);
    setProject(expected.units);
    const QString file = env->path("report.xlsx");
    // The date is read on both sides of the run, because midnight may pass in between; either day
    // is accepted below.
    const QDate before = QDate::currentDate();
    run(file);
    const QDate after = QDate::currentDate();
    QVERIFY(env->dialogs().texts().isEmpty());
    QCOMPARE(env->dialogs().shellOpened, QStringList{file});
    // Saved before the desktop opened it, with the hourglass on the register.
    QCOMPARE(c2WhenShown, QStringLiteral("Route 9 Widening"));
    QCOMPARE(cursorWhenShown, Qt::WaitCursor);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(app.project.LastFolder, QDir::toNativeSeparators(QFileInfo(file).absolutePath()));

    auto book = xl::Workbook::open(file);
    // Sections follow each other from row 10: one row per area, then a summary row. Section 1
    // takes rows 10 to 12 and 13, section 10 takes 14 and 15 and 16, and section 2, which has no
    // areas, puts its number and summary together in row 17. The sheet belongs to book, which must
    // stay alive while s is used.
    xl::Sheet& s = book->firstSheet();
    // Header.
    QCOMPARE(textAt(s, 2, C), QStringLiteral("Route 9 Widening"));
    QCOMPARE(textAt(s, 3, C), QStringLiteral("Mile 4 to Mile 7"));
    QCOMPARE(textAt(s, 4, C), QStringLiteral("Route 9 NB"));
    QCOMPARE(textAt(s, 5, C), QStringLiteral("VX"));
    QCOMPARE(textAt(s, 6, C), QStringLiteral("CALDERWICK"));
    QCOMPARE(textAt(s, 7, C), QStringLiteral("Left ditch"));
    QCOMPARE(textAt(s, 1, AE), expected.units);
    QCOMPARE(textAt(s, 2, AE), QStringLiteral("A. Engineer"));
    const double day = s.value(3, AE).number;
    // Dates are stored as a count of days from this one, so 1 January 1900 would be 2. The cell
    // holds the bare number and the number format makes it a date.
    const QDate epoch(1899, 12, 30);
    QVERIFY2(day == epoch.daysTo(before) || day == epoch.daysTo(after), qPrintable(QString::number(day)));
    QCOMPARE(s.numberFormat(3, AE), QStringLiteral("mmmm d, yyyy"));
    // The template's labels stay.
    QCOMPARE(textAt(s, 2, A), QStringLiteral("Project:"));
    QCOMPARE(textAt(s, 9, F), QStringLiteral("Area (AC)")); // the cached heading; recomputed on opening

    // Section 1: three land-use rows, by hand 2.5 × 0.10, 1.2 × 0.22, 4 × 0.50.
    QCOMPARE(textAt(s, 10, A), QStringLiteral("D-1"));
    QCOMPARE(textAt(s, 10, B), QStringLiteral("1"));
    QCOMPARE(textAt(s, 10, C), QStringLiteral("100.00"));
    QCOMPARE(textAt(s, 10, D), QStringLiteral("463.00"));
    QCOMPARE(textAt(s, 10, F), QStringLiteral("2.5"));
    // The C that goes with the land use and the product are numbers, while the area stays the text
    // that was entered. Here 2.5 × 0.10 = 0.25.
    QCOMPARE(s.value(10, G).number, 0.10);
    QCOMPARE(s.value(10, H).number, 0.25);
    QCOMPARE(textAt(s, 11, F), QStringLiteral("1.2"));
    QCOMPARE(s.value(11, G).number, 0.22);
    // 1.2 × 0.22 has no exact binary form, hence a tolerance instead of an exact match.
    QVERIFY(qAbs(s.value(11, H).number - 0.264) < 1e-12);
    QCOMPARE(textAt(s, 12, F), QStringLiteral("4"));
    // The C typed in by the user stays text, with its trailing zero, yet the product beside it is
    // a number: 4 × 0.50 = 2.0.
    QCOMPARE(textAt(s, 12, G), QStringLiteral("0.50"));
    QCOMPARE(s.value(12, H).number, 2.0);
    // The section number stands on the first of a section's rows and is not repeated on the
    // others.
    QVERIFY(s.value(12, B).isEmpty());
    // Its summary, with the analysis.
    QCOMPARE(textAt(s, 13, I), QStringLiteral("1.25"));
    QCOMPARE(textAt(s, 13, J), QStringLiteral("5.0"));
    QCOMPARE(textAt(s, 13, K), QStringLiteral("Trap."));
    QCOMPARE(textAt(s, 13, L), QStringLiteral("2.00"));
    QCOMPARE(textAt(s, 13, M), QStringLiteral("363.00"));
    QCOMPARE(textAt(s, 13, N), QStringLiteral("105.00"));
    QCOMPARE(textAt(s, 13, O), QStringLiteral("104.00"));
    QCOMPARE(textAt(s, 13, P), QStringLiteral("0.0028"));
    // The cells checked from here fit groups of four columns, I, ACCQ, VELOCITY and FLOW_DEPTH,
    // one group for each of the endings 2, 10, 50 and 100: Q to T, U to X, Y to AB and AC to AF.
    // The velocity for 10 is thus in W and the depth for 50 in AB.
    QCOMPARE(textAt(s, 13, Q), QStringLiteral("4.10"));
    QCOMPARE(textAt(s, 13, R), QStringLiteral("5.13"));
    QCOMPARE(textAt(s, 13, S), QStringLiteral("2.11"));
    QCOMPARE(textAt(s, 13, T), QStringLiteral("0.41"));
    QCOMPARE(textAt(s, 13, W), QStringLiteral("2.35"));
    QCOMPARE(textAt(s, 13, AB), QStringLiteral("0.62"));
    QCOMPARE(textAt(s, 13, AE), QStringLiteral("2.70"));
    QCOMPARE(textAt(s, 13, AF), QStringLiteral("0.66"));
    QCOMPARE(textAt(s, 13, AG), QStringLiteral("Rock Riprap"));
    QCOMPARE(textAt(s, 13, AH), QStringLiteral("FREEBOARD O.K."));
    // The rows take the formats of their columns.
    QCOMPARE(s.numberFormat(10, G), QStringLiteral("0.00"));
    QCOMPARE(s.numberFormat(10, H), QStringLiteral("0.000"));

    // Section 10: two strip rows, irregular, no analysis row.
    QCOMPARE(textAt(s, 14, B), QStringLiteral("10"));
    QCOMPARE(textAt(s, 14, E), QStringLiteral("120"));
    QCOMPARE(textAt(s, 14, F), expected.stripArea120);
    QCOMPARE(textAt(s, 14, G), QStringLiteral("0.45"));
    QVERIFY(qAbs(s.value(14, H).number - expected.stripCA120) < 1e-12);
    QCOMPARE(textAt(s, 15, E), QStringLiteral("60"));
    QCOMPARE(textAt(s, 15, F), expected.stripArea60);
    // The text is kept as entered, "0.9" and not "0.90", and it is the third C in the list,
    // matching the third strip.
    QCOMPARE(textAt(s, 15, G), QStringLiteral("0.9"));
    QVERIFY(qAbs(s.value(15, H).number - expected.stripCA60) < 1e-12);
    QCOMPARE(textAt(s, 16, I), QStringLiteral("2.15"));
    QCOMPARE(textAt(s, 16, K), QStringLiteral("Irre."));
    // The section holds both heights, 2.00 in HEIGHT_RTTR and 3.50 in HEIGHT_IRR. The irregular
    // shape must choose the second, and likewise 0.0040 over 0.0028 for the slope.
    QCOMPARE(textAt(s, 16, L), QStringLiteral("3.50"));
    QCOMPARE(textAt(s, 16, P), QStringLiteral("0.0040"));
    // N and O must be empty although the section has elevations, since the irregular shape shows
    // none. The other columns come from the plot row that section 10 lacks.
    for (int col : {N, O, S, T, W, X, AA, AB, AE, AF, AG, AH})
        QVERIFY2(s.value(16, col).isEmpty(), qPrintable(xl::columnName(col)));

    // Section 2: typed discharges, rectangular, analysed.
    QCOMPARE(textAt(s, 17, B), QStringLiteral("2"));
    QCOMPARE(textAt(s, 17, K), QStringLiteral("Rect."));
    QCOMPARE(textAt(s, 17, R), QStringLiteral("20.00"));
    QCOMPARE(textAt(s, 17, S), QStringLiteral("3.05"));
    QCOMPARE(textAt(s, 17, AH), QStringLiteral("FREEBOARD NOT ADEQUATE"));
    // The values for I, J and the intensities are present in the section, so these empty cells
    // show that typed discharges suppress them.
    for (int col : {E, F, G, H, I, J, Q, U, Y, AC})
        QVERIFY2(s.value(17, col).isEmpty(), qPrintable(xl::columnName(col)));
    // Row 17 is the last one written; nothing may follow it.
    QVERIFY(s.value(18, B).isEmpty());
    QVERIFY(s.value(18, K).isEmpty());
}

void TestDitchReport::libreOfficeReadsTheReport_data()
{
    fullRun_data();
}

void TestDitchReport::libreOfficeReadsTheReport()
{
    QFETCH(Expected, expected);
    // Looked up before the command runs, so a machine without LibreOffice skips the row instead of
    // failing it.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    setProject(expected.units);
    const QString file = env->path("report.xlsx");
    run(file);
    QVERIFY(env->dialogs().texts().isEmpty());

    // Holds the profile and the converted files, and is removed with all its content when the test
    // function ends.
    QTemporaryDir out;
    auto convert = [&](const QString& to, const QString& folder) {
        QProcess p;
        // A profile of its own keeps the conversion apart from the user's settings and from a
        // LibreOffice that is already running.
        p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + out.filePath("profile"),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), to,
                          QStringLiteral("--outdir"), folder, file});
        // Waits up to three minutes for each conversion. A program that doesn't start, runs out of
        // time, crashes or returns an error code all give false.
        return p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // The cells as LibreOffice shows them, formats applied, in UTF-8.
    QVERIFY(convert(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), out.path()));
    QFile csv(out.filePath("report.csv"));
    QVERIFY2(csv.open(QIODevice::ReadOnly), "LibreOffice wrote no CSV");
    QList<QStringList> rows;
    // Every line break starts a new row, so the row numbers below agree with the sheet only while
    // no cell above them contains one.
    for (const QByteArray& line : csv.readAll().split('\n'))
        rows << csvFields(QString::fromUtf8(line).remove('\r'));
    // Takes the same one-based row and column as the sheet. A place beyond the end of the file or
    // of a short line reads as empty, like a blank cell.
    auto cell = [&](int row, int col) {
        return row <= rows.size() && col <= rows[row - 1].size() ? rows[row - 1][col - 1] : QString();
    };
    QCOMPARE(cell(1, A), QStringLiteral("DITCH REPORT"));
    QCOMPARE(cell(2, C), QStringLiteral("Route 9 Widening"));
    QCOMPARE(cell(7, C), QStringLiteral("Left ditch"));
    QCOMPARE(cell(1, AE), expected.units);
    QCOMPARE(cell(2, AE), QStringLiteral("A. Engineer"));
    // The month name is asked for in English whatever the machine's locale, in the form the cell's
    // "mmmm d, yyyy" produces.
    QCOMPARE(cell(3, AE), QLocale(QLocale::English).toString(QDate::currentDate(), "MMMM d, yyyy"));
    // The unit headings follow the units cell.
    QCOMPARE(cell(9, F), expected.areaHeading);
    // Numbers in their columns' formats: C "0.00", C × A "0.000".
    QCOMPARE(cell(10, A), QStringLiteral("D-1"));
    QCOMPARE(cell(10, F), QStringLiteral("2.5"));
    QCOMPARE(cell(10, G), QStringLiteral("0.10"));
    QCOMPARE(cell(10, H), QStringLiteral("0.250"));
    QCOMPARE(cell(11, G), QStringLiteral("0.22"));
    QCOMPARE(cell(11, H), QStringLiteral("0.264"));
    QCOMPARE(cell(12, G), QStringLiteral("0.50"));
    QCOMPARE(cell(12, H), QStringLiteral("2.000"));
    QCOMPARE(cell(13, K), QStringLiteral("Trap."));
    QCOMPARE(cell(13, AH), QStringLiteral("FREEBOARD O.K."));
    QCOMPARE(cell(14, F), expected.stripArea120);
    // The format shows three decimals, so the metric 1.9602 appears as 1.960 and the English 0.45
    // as 0.450.
    QCOMPARE(cell(14, H), QString::number(expected.stripCA120, 'f', 3));
    QCOMPARE(cell(15, F), expected.stripArea60);
    QCOMPARE(cell(16, K), QStringLiteral("Irre."));
    QCOMPARE(cell(16, N), QString());
    QCOMPARE(cell(17, B), QStringLiteral("2"));
    QCOMPARE(cell(17, K), QStringLiteral("Rect."));
    QCOMPARE(cell(17, AH), QStringLiteral("FREEBOARD NOT ADEQUATE"));

    // LibreOffice's own workbook of the report reads back in our layer.
    QDir(out.path()).mkpath("xlsx");
    // The result has the same name as the source, report.xlsx, so it goes into a folder of its
    // own.
    QVERIFY(convert(QStringLiteral("xlsx"), out.filePath("xlsx")));
    auto book = xl::Workbook::open(QDir(out.filePath("xlsx")).filePath("report.xlsx"));
    xl::Sheet& s = book->firstSheet();
    QCOMPARE(textAt(s, 2, C), QStringLiteral("Route 9 Widening"));
    QCOMPARE(textAt(s, 14, F), expected.stripArea120);
    QCOMPARE(s.value(11, G).number, 0.22);
    // LibreOffice has stored its recomputed heading in this copy, so our layer now reads "Area
    // (Ha)" for a metric ditch, where fullRun still finds the template's "Area (AC)".
    QCOMPARE(textAt(s, 9, F), expected.areaHeading);
}

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDitchReport)
#include "test_ditch_report.moc"
