// The main window's File menu end to end on temporary folders: creating a
// project database from the template, opening one, closing it, and the files
// that must be refused.

#include "app/frmProject.h"
#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/file_size_limit.h"
#include "support/window_test.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// Create and Open must both pass exactly this filter to their file dialogs. The part after the bar
// is also what noFileChosen hands in as a chosen name.
const QString kFilter = QStringLiteral("Brookmeld files (*.kpf)|*.kpf");
const QString kNoneSelected = QStringLiteral("No project database selected!");
const QString kCreated = QStringLiteral("New Project Database has been created.  Please Add Project Details");
// Shown whenever the project opened or updated has no name: by Open for an empty table or an empty
// name, and by Update after a Create whose details were not saved.
const QString kNoProject = QStringLiteral("No Project Found.  Please Add Project Details");
const QString kOverwrite = QStringLiteral("File Already Exists!   Overwrite?");
const QString kInstalledFile = QStringLiteral(
    "This file belongs to the program and cannot be replaced. Please choose another project database file name.");
// The same text serves twice: once when a read-only file is opened, and again for each save or
// delete that is refused. The tests tell these apart by position in the message list.
const QString kReadOnly = QStringLiteral("This project file is read-only: changes cannot be saved.");

// Fingerprint for before-and-after comparisons. A file that cannot be read gives an empty array
// instead of a failure, so take the first digest only when the file is known to exist.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The PROJECT rows of a file, each as "ID|NAME".
QStringList projectRows(const QString& file)
{
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    db::RecordSet rs;
    // The ORDER BY fixes the order of the rows, since callers compare the result with a whole
    // QStringList.
    rs.open(conn, QStringLiteral("SELECT PROJECT_ID, PROJECT_NAME FROM PROJECT ORDER BY PROJECT_ID"));
    QStringList out;
    // An empty table is at its end straight after moveFirst, so the result is an empty list, which
    // callers test with isEmpty(). A row whose name is empty still counts and comes out as "P-1|".
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.field("PROJECT_ID") + "|" + rs.field("PROJECT_NAME");
    // Closed explicitly, so that this helper does not hold the file when the caller goes on to use
    // it.
    conn->close();
    return out;
}

// Creates the file or replaces its whole content; an empty array leaves a file of zero bytes.
// QVERIFY returns only from this function, so a failure marks the test as failed while the caller
// runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Overwrites the head of the DITCH table's first page (the table made to span
// several pages first); the file's own first page stays sound, so it opens.
void damageDitchPages(const QString& file)
{
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    // 200 rows with 80 characters each hold at least 16000 bytes of text. With pages of 4096
    // bytes, for example, that needs four pages or more, so the table's root page then only points
    // to others.
    for (int i = 0; i < 200; ++i)
        conn->execute("INSERT INTO DITCH (DITCH_NUMBER, ROADWAY) VALUES (?, ?)",
                      {QString("X%1").arg(i), QString(80, 'R')});
    db::RecordSet root, pageSize;
    // This comparison is case-sensitive in SQLite, so the table must still bear its upper-case
    // name here.
    root.open(conn, "SELECT rootpage FROM sqlite_master WHERE name = 'DITCH'");
    pageSize.open(conn, "PRAGMA page_size");
    // SQLite numbers pages from 1, hence the minus one: root page 5 with pages of 4096 bytes
    // starts at 4 * 4096 = 16384.
    const qint64 offset = (root.field("rootpage").toLongLong() - 1) * pageSize.field("page_size").toLongLong();
    // The database must be closed before its bytes are changed directly; otherwise the connection
    // could still write the page or go on using its own cached copy.
    conn->close();
    QFile f(file);
    // An offset of 0 would be page 1, which holds the file header and the table list. Damage there
    // would stop the file from opening at all, which is a different case from the one wanted.
    QVERIFY(offset > 0 && f.open(QIODevice::ReadWrite) && f.seek(offset));
    // The first byte of such a page states its kind, and 0xFF is no valid kind. SQLite therefore
    // reports damage when it reads the table, not when it opens the file.
    f.write(QByteArray(16, char(0xFF)));
}

// The project form's script: fill the identifier and the name, then Save.
test::Script saveDetails(const QString& id, const QString& name)
{
    // The identifier and the name are captured by value because the script runs later, when the
    // form appears, and the arguments of saveDetails are gone by then.
    return [id, name](QDialog* w) {
        // The cast checks nothing at run time, so this script may only be registered for the
        // window "frmProject".
        auto* form = static_cast<frmProject*>(w);
        test::type(form->project_id, id);
        test::type(form->project_name, name);
        form->mnuprojsave->trigger();
    };
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which Qt Test then
// runs once per row. File choices, answers and window scripts must be prepared before a menu
// action is triggered, because trigger() returns only after the command and its modal windows have
// ended.
class TestProjectFiles : public test::MainWindowTest {
    Q_OBJECT
private slots:
    void createMakesProjectFromTemplate();
    void createdDetailsNotSavedLeaveNoCurrentProject();
    void noFileChosen_data();
    void noFileChosen();
    void createUsesNameWithoutExtension();
    void createOverExistingFile_data();
    void createOverExistingFile();
    void createRefusesInstalledFiles_data();
    void createRefusesInstalledFiles();
    void createWithBrokenTemplate_data();
    void createWithBrokenTemplate();
    void createGivesTheCopysReason_data();
    void createGivesTheCopysReason();

    void openProjectRow_data();
    void openProjectRow();
    void openWithoutProjectName_data();
    void openWithoutProjectName();
    void openRefusesBadFiles_data();
    void openRefusesBadFiles();
    void openFindsTablesInAnyLetterCase();
    void readOnlyProjectOpensAndRefusesEverySave();

    void closeAndReopen();

private:
    void verifyMenus(bool open);
    void verifyClosedState();
    // Only joins the folder and the name: ".." and letter case are kept as given, and the file
    // need not exist. The refusal tests rely on this to pass unusual spellings of a path.
    QString installed(const QString& name) const { return QDir(env->programFolder()).filePath(name); }

};

// Create and Open are available only without an open project, Update and Close only with one. A
// failed comparison leaves this helper but not the calling test, which continues with its next
// step.
void TestProjectFiles::verifyMenus(bool open)
{
    QCOMPARE(main->mnucreateProj->isEnabled(), !open);
    QCOMPARE(main->mnuopenProj->isEnabled(), !open);
    QCOMPARE(main->mnuupdateProj->isEnabled(), open);
    QCOMPARE(main->mnucloseProj->isEnabled(), open);
}

// The state expected after Close and after every refused or failed Create or Open in these tests.
// ProjectDbPath is left out because it differs: a cancelled dialog empties it, while Close keeps
// it.
void TestProjectFiles::verifyClosedState()
{
    verifyMenus(false);
    QCOMPARE(main->StatusBar->panelText(1), QString());
    QCOMPARE(main->StatusBar->panelText(2), QString());
    // The pointers must be null, not merely point to closed connections.
    QVERIFY(!app.project.ProjectConn);
    QVERIFY(!app.storm.StormConn);
    QVERIFY(!app.storm.CountyList);
    QCOMPARE(main->cursor().shape(), Qt::ArrowCursor); // the hourglass is gone
}

// --- Create ---------------------------------------------------------------------

void TestProjectFiles::createMakesProjectFromTemplate()
{
    const QString file = env->path("mill.kpf");
    env->dialogs().chooseFile(file);
    // Set to true beforehand, so that the check for false at the end proves that the command
    // resets it.
    app.windows.UpdatingProject = true;
    // Checks inside a script prove nothing if the script never runs; the counter shows that the
    // form appeared exactly once.
    int shown = 0;
    // Capturing by reference is sound here because the form opens and closes within the trigger()
    // call below, while the locals still exist.
    test::expectModal("frmProject", [&](QDialog* w) {
        ++shown;
        auto* form = static_cast<frmProject*>(w);
        // A new row: the table of the copy is empty.
        QVERIFY(!form->mnuprojcancel->isEnabled());
        QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Create Project"));
        QVERIFY(app.project.ProjectConn && app.project.ProjectConn->isOpen());
        QCOMPARE(app.project.ProjectDbPath, file);
        // saveDetails only builds the script, so the second pair of parentheses runs it on this
        // window. It comes last because the checks above describe the form before anything is
        // entered.
        saveDetails("R-7", "Mill Road")(w);
    });
    main->mnucreateProj->trigger();
    QCOMPARE(shown, 1);

    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(1));
    const auto& dialog = env->dialogs().fileDialogs.front();
    QVERIFY(dialog.save);
    QCOMPARE(dialog.request.title, QStringLiteral("Enter New Project Database File Name"));
    QCOMPARE(dialog.request.filter, kFilter);
    // No file has been used yet in this test, so the dialog starts in the program folder.
    // closeAndReopen covers the start in the folder of the last file.
    QCOMPARE(dialog.request.initialFolder, env->programFolder());
    QCOMPARE(dialog.request.fileName, QString());

    QCOMPARE(env->dialogs().texts(), (QStringList{kCreated, "Project Details are Saved!"}));
    const auto& created = env->dialogs().messages.front();
    QCOMPARE(created.icon, ui::Icon::Information);
    QCOMPARE(created.title, QStringLiteral("BrookmeldVX"));

    // This reads through a second connection while the program still has the file open, so the row
    // must really have been committed to the file.
    QCOMPARE(projectRows(file), QStringList{"R-7|Mill Road"});
    QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - mill.kpf"));
    QCOMPARE(main->StatusBar->panelText(2), QString()); // Create leaves panel 2
    verifyMenus(true);
    // The folder is kept with the separators of the platform: on Windows, C:/work/mill.kpf gives
    // C:\work. ProjectDbPath keeps the form in which the dialog returned it.
    QCOMPARE(app.project.LastFolder, QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    QCOMPARE(app.project.ProjectName, QStringLiteral("Mill Road"));
    QCOMPARE(app.project.ProjectID, QStringLiteral("R-7"));
    QCOMPARE(app.project.ProductName, QStringLiteral("BROOKMELD"));
    QVERIFY(!app.windows.UpdatingProject);
    QVERIFY(app.storm.StormConn && app.storm.StormConn->isOpen());
    QCOMPARE(app.storm.StormDbPath, installed("VXRMSTORM.rdb"));
    // A lower bound, so counties can be added to the storm data without changing this test.
    QVERIFY(app.storm.CountyList && app.storm.CountyList->recordCount() >= 20);
    QCOMPARE(main->cursor().shape(), Qt::ArrowCursor);
    // The template itself is untouched.
    QVERIFY(projectRows(installed("BrookmeldVX10.rdb")).isEmpty());
}

// Leaving the form without saving keeps the new file open but without a PROJECT row. Design then
// refuses to start, while Update reports the missing project and lets the details be entered after
// all.
void TestProjectFiles::createdDetailsNotSavedLeaveNoCurrentProject()
{
    env->dialogs().chooseFile(env->path("later.kpf"));
    test::expectModal("frmProject", [&](QDialog* w) {
        // The answer is queued before the click because the question is asked and answered inside
        // that call.
        env->dialogs().answer(ui::Answer::Yes); // "Exit without saving? "
        static_cast<frmProject*>(w)->mnuprojexit_Click();
    });
    main->mnucreateProj->trigger();
    QCOMPARE(env->dialogs().texts(), (QStringList{kCreated, "Exit without saving? "}));
    QVERIFY(projectRows(env->path("later.kpf")).isEmpty());
    // The file counts as open although it names no project yet, so Update and Close are available.
    verifyMenus(true);
    // Forgets the messages recorded so far, so that the next comparison sees only those of the
    // next command.
    env->dialogs().clear();

    main->mnuDitch->trigger();
    QCOMPARE(env->dialogs().texts(), QStringList{"Please Select Current Working Project!"});

    env->dialogs().clear();
    test::expectModal("frmProject", saveDetails("R-8", "Later Road"));
    main->mnuupdateProj->trigger();
    QCOMPARE(env->dialogs().texts(), (QStringList{kNoProject, "Project Details are Saved!"}));
    QCOMPARE(env->dialogs().messages.front().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().messages.front().title, QStringLiteral("BrookmeldVX"));
    QCOMPARE(projectRows(env->path("later.kpf")), QStringList{"R-8|Later Road"});
}

// An empty name stands for a cancelled dialog. The bare pattern is a name the dialog can return
// when the user has not replaced it, and Create must treat it like a cancelled dialog.
void TestProjectFiles::noFileChosen_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("create: dialog cancelled") << true << QString();
    QTest::newRow("create: the bare pattern *.kpf") << true << "*.kpf";
    QTest::newRow("open: dialog cancelled") << false << QString();
}

void TestProjectFiles::noFileChosen()
{
    QFETCH(bool, create);
    QFETCH(QString, chosen);
    // Both values are filled in first to show what a cancelled choice does to them: the path must
    // be emptied and the folder kept.
    app.project.LastFolder = env->path("earlier");
    app.project.ProjectDbPath = env->path("before.kpf");
    // With no file queued, the dialog behaves as if the user had cancelled it.
    if (!chosen.isEmpty())
        env->dialogs().chooseFile(chosen);
    (create ? main->mnucreateProj : main->mnuopenProj)->trigger();
    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(1));
    QCOMPARE(env->dialogs().fileDialogs.front().save, create);
    QCOMPARE(env->dialogs().texts(), QStringList{kNoneSelected});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("BrookmeldVX"));
    QCOMPARE(app.project.ProjectDbPath, QString());
    QCOMPARE(app.project.LastFolder, env->path("earlier"));
    verifyClosedState();
    // The filter would also find a file literally named "*.kpf", so this proves that the pattern
    // was not used as a file name.
    QVERIFY(QDir(env->path("")).entryList({"*.kpf"}, QDir::Files).isEmpty());
}

// The name is used exactly as chosen: no extension is added, either to the file on disk or to the
// name in the status bar.
void TestProjectFiles::createUsesNameWithoutExtension()
{
    const QString file = env->path("plain");
    env->dialogs().chooseFile(file);
    test::expectModal("frmProject", saveDetails("P-2", "Plain Road"));
    main->mnucreateProj->trigger();
    QVERIFY(QFile::exists(file));
    QVERIFY(!QFile::exists(file + ".kpf"));
    QCOMPARE(projectRows(file), QStringList{"P-2|Plain Road"});
    QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - plain"));
}

void TestProjectFiles::createOverExistingFile_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("No keeps the file") << false;
    QTest::newRow("Yes replaces it by the template") << true;
}

void TestProjectFiles::createOverExistingFile()
{
    QFETCH(bool, overwrite);
    const QString file = env->createProject("old.kpf", "ENGLISH", "Old Road");
    // Taken after the project has been written and before the command runs, so any change made by
    // Create shows up in the "No" case.
    const QByteArray before = digest(file);
    app.project.LastFolder = env->path("earlier");
    env->dialogs().chooseFile(file);
    env->dialogs().answer(overwrite ? ui::Answer::Yes : ui::Answer::No);
    // Only "Yes" leads on to the project form; after "No" the command ends without opening a
    // window.
    if (overwrite)
        test::expectModal("frmProject", saveDetails("N-1", "New Road"));
    main->mnucreateProj->trigger();

    const auto& question = env->dialogs().messages.front();
    QCOMPARE(question.text, kOverwrite);
    QCOMPARE(question.buttons, ui::Buttons::YesNo);
    QCOMPARE(question.icon, ui::Icon::Exclamation);
    // The question is titled "Brookmeld", while the notices of Create and Open are titled
    // "BrookmeldVX". The tests check both spellings on purpose.
    QCOMPARE(question.title, QStringLiteral("Brookmeld"));
    if (overwrite) {
        QCOMPARE(env->dialogs().texts(), (QStringList{kOverwrite, kCreated, "Project Details are Saved!"}));
        // Only the new row may be there: the file is replaced by the template, so "Old Road" must
        // not survive beside "New Road".
        QCOMPARE(projectRows(file), QStringList{"N-1|New Road"});
        QCOMPARE(app.project.LastFolder, QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
        verifyMenus(true);
    } else {
        QCOMPARE(env->dialogs().texts(), QStringList{kOverwrite}); // and no message after it
        QCOMPARE(digest(file), before);
        QCOMPARE(app.project.LastFolder, env->path("earlier"));
        verifyClosedState();
    }
}

// The chosen name and the file to be protected are separate columns because the same file can be
// reached by different spellings, such as another letter case or a path through "..".
void TestProjectFiles::createRefusesInstalledFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("protectedFile");
    QTest::newRow("the template") << "BrookmeldVX10.rdb" << "BrookmeldVX10.rdb";
    // Where file names are case-sensitive, no file of this spelling exists, yet the name must
    // still be refused.
    QTest::newRow("the template, name in other letter case") << "brookmeldvx10.RDB" << "BrookmeldVX10.rdb";
    QTest::newRow("the template by a longer path") << "../program/BrookmeldVX10.rdb" << "BrookmeldVX10.rdb";
    QTest::newRow("the storm data") << "VXRMSTORM.rdb" << "VXRMSTORM.rdb";
    QTest::newRow("the help file") << "BrookmeldVXHelp.pdf" << "BrookmeldVXHelp.pdf";
    QTest::newRow("the report template") << "DitchReport.xlr" << "DitchReport.xlr";
}

void TestProjectFiles::createRefusesInstalledFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QString, protectedFile);
    // Fingerprints the real installed file, not the spelling that was chosen, since that spelling
    // may not be readable on every platform.
    const QByteArray before = protectedFile.isEmpty() ? QByteArray() : digest(installed(protectedFile));
    app.project.LastFolder = env->path("earlier");
    env->dialogs().chooseFile(installed(fileName));
    env->dialogs().answer(ui::Answer::Yes); // were the overwrite question asked, it would be answered Yes
    main->mnucreateProj->trigger();

    // Being the only message, this shows that the refusal comes before the overwrite question;
    // otherwise that question would stand first in the list.
    QCOMPARE(env->dialogs().texts(), QStringList{kInstalledFile});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("BrookmeldVX"));
    if (protectedFile.isEmpty())
        QVERIFY(!QFile::exists(installed(fileName)));
    else
        QCOMPARE(digest(installed(protectedFile)), before);
    QCOMPARE(app.project.ProjectDbPath, QString());
    QCOMPARE(app.project.LastFolder, env->path("earlier"));
    verifyClosedState();
    // The program still works from its own files.
    env->dialogs().clear();
    env->dialogs().chooseFile(env->path("fine.kpf"));
    test::expectModal("frmProject", saveDetails("F-1", "Fine Road"));
    // A complete Create needs both the template and the storm data, so its success also shows that
    // these two files are still usable.
    main->mnucreateProj->trigger();
    QCOMPARE(projectRows(env->path("fine.kpf")), QStringList{"F-1|Fine Road"});
}

// In the messages, %1 stands for the path of the template and %2 for the file chosen by the user.
// A missing template is reported by its own path, a broken one by the path of its copy.
void TestProjectFiles::createWithBrokenTemplate_data()
{
    QTest::addColumn<QByteArray>("templateContent");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("message");
    QTest::newRow("template missing") << QByteArray() << true << QString("File not found: %1");
    QTest::newRow("template is a text file")
        << QByteArray("not a database\n") << false
        << QString("Cannot open the database \"%2\": file is not a database");
}

void TestProjectFiles::createWithBrokenTemplate()
{
    QFETCH(QByteArray, templateContent);
    QFETCH(bool, missing);
    QFETCH(QString, message);
    const QString templ = installed("BrookmeldVX10.rdb");
    // Removed for both rows; the second row then puts its own content in place of the template.
    QFile::remove(templ);
    if (!missing)
        writeFile(templ, templateContent);
    const QString file = env->path("new.kpf");
    env->dialogs().chooseFile(file);
    main->mnucreateProj->trigger();

    // QString::replace changes the string it is called on, so it works on a copy of the message.
    const QString expected = QString(message).replace("%1", templ).replace("%2", file);
    if (missing) {
        // The copy fails: the error report of the command.
        QCOMPARE(env->dialogs().texts(), QStringList{expected});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QVERIFY(env->dialogs().last().systemModal);
        QVERIFY(!QFile::exists(file));
    } else {
        // The copy is made and announced; opening it fails without an icon.
        QCOMPARE(env->dialogs().texts(), (QStringList{kCreated, expected}));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
    }
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    verifyClosedState();
}

// In both rows the copying itself fails, and the message must give the actual reason together with
// the chosen file.
void TestProjectFiles::createGivesTheCopysReason_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("reason"); // %1 the chosen file
    QTest::newRow("the chosen folder does not exist") << false << "Path not found: %1";
    QTest::newRow("the disk is full, an earlier project of that name kept") << true << "Disk full: %1";
}

void TestProjectFiles::createGivesTheCopysReason()
{
    QFETCH(bool, diskFull);
    QFETCH(QString, reason);
    QString file = env->path("no such folder/new.kpf");
    QByteArray before;
    if (diskFull) {
        // The disk-full row starts from an existing project, so the overwrite question comes first
        // and needs a "Yes" before any copying begins.
        file = env->createProject("new.kpf");
        before = digest(file);
        env->dialogs().answer(ui::Answer::Yes);
    }
    env->dialogs().chooseFile(file);
    {
        // The template (40 KB) does not fit.
        std::unique_ptr<test::FileSizeLimit> limit;
        // The limit is 20 * 1024 = 20480 bytes, about half of the template, so the copy breaks off
        // partway. The pointer stays empty for the other row, and the inner block ends the limit
        // before the checks below.
        if (diskFull)
            limit = std::make_unique<test::FileSizeLimit>(20 * 1024);
        main->mnucreateProj->trigger();
    }
    // Only the last message is compared, because the disk-full row also records the overwrite
    // question before it.
    QCOMPARE(env->dialogs().texts().last(), QString(reason).replace("%1", file));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    // Even after "Yes", the earlier project must be unchanged, byte for byte, when the new copy
    // cannot be completed.
    if (diskFull)
        QCOMPARE(digest(file), before);
    else
        QVERIFY(!QFileInfo::exists(file));
    verifyClosedState();
}

// --- Open -----------------------------------------------------------------------

void TestProjectFiles::openProjectRow_data()
{
    QTest::addColumn<QString>("units");
    QTest::newRow("English project") << "ENGLISH";
    QTest::newRow("metric project") << "METRIC";
}

// Follows one stored row on its way through Open: from the file into the message, the status bar,
// the menus and the shared project and storm state. The units vary by row and must arrive
// unchanged, for example as "UNITS: METRIC" in panel 2.
void TestProjectFiles::openProjectRow()
{
    QFETCH(QString, units);
    const QString file = env->createProject("road.kpf", units, "County Road 12");
    env->dialogs().chooseFile(file);
    main->mnuopenProj->trigger();

    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(1));
    const auto& dialog = env->dialogs().fileDialogs.front();
    QVERIFY(!dialog.save);
    QCOMPARE(dialog.request.title, QStringLiteral("Open"));
    QCOMPARE(dialog.request.filter, kFilter);
    // Open lets the dialog insist on an existing file.
    QVERIFY(dialog.request.mustExist);
    QCOMPARE(dialog.request.initialFolder, env->programFolder());
    QCOMPARE(dialog.request.fileName, QString());

    QCOMPARE(env->dialogs().texts(), QStringList{"Project Name: County Road 12"});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("BrookmeldVX"));
    QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - road.kpf"));
    QCOMPARE(main->StatusBar->panelText(2), "UNITS: " + units);
    verifyMenus(true);
    QCOMPARE(app.project.ProjectDbPath, file);
    QCOMPARE(app.project.LastFolder, QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    QCOMPARE(app.project.ProjectName, QStringLiteral("County Road 12"));
    QCOMPARE(app.project.ProjectID, QStringLiteral("P-1"));
    QCOMPARE(app.project.ProjectCounty, QStringLiteral("CALDERWICK"));
    QCOMPARE(app.project.ProjectState, QStringLiteral("VX"));
    QCOMPARE(app.project.ProjectLocation, QStringLiteral("Mile 4"));
    QCOMPARE(app.project.ProjectDesigner, QStringLiteral("A. Engineer"));
    QCOMPARE(app.project.ProjectUnitSystem, units);
    QCOMPARE(app.project.ProductName, QStringLiteral("BROOKMELD"));
    QVERIFY(app.project.ProjectConn && app.project.ProjectConn->isOpen());
    QVERIFY(app.storm.StormConn && app.storm.StormConn->isOpen());
    QVERIFY(app.storm.CountyList);
    QCOMPARE(app.storm.CountyList->field("COUNTY_NAME"), QStringLiteral("ASHTREVAN")); // first, ascending
    QCOMPARE(main->cursor().shape(), Qt::ArrowCursor);
}

void TestProjectFiles::openWithoutProjectName_data()
{
    QTest::addColumn<bool>("rowExists");
    QTest::newRow("empty PROJECT table: new mode") << false;
    QTest::newRow("row with an empty name: existing mode") << true;
}

// A file with no row and a file whose row lacks a name give the same notice but open the form in
// different modes: the first starts a new row, the second edits the existing one.
void TestProjectFiles::openWithoutProjectName()
{
    QFETCH(bool, rowExists);
    const QString file = rowExists ? env->createProject("unnamed.kpf", "ENGLISH", "") : env->emptyProject("unnamed.kpf");
    env->dialogs().chooseFile(file);
    app.windows.UpdatingProject = true; // Open clears it, so an empty table gives a new row
    int shown = 0;
    test::expectModal("frmProject", [&](QDialog* w) {
        ++shown;
        auto* form = static_cast<frmProject*>(w);
        QVERIFY(!app.windows.UpdatingProject);
        // Cancel is available only for an existing row, and the identifier can be typed only for a
        // new one.
        QCOMPARE(form->mnuprojcancel->isEnabled(), rowExists);
        QCOMPARE(form->project_id->isEnabled(), !rowExists);
        if (rowExists) {
            QCOMPARE(form->project_id->text(), QStringLiteral("P-1"));
            // The form leaves the panel alone when it edits an existing row, so the text set by
            // Open is still there; a new row changes it to "Create Project".
            QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Opening Project Database.  Please wait..."));
        } else {
            QCOMPARE(form->project_id->text(), QString());
            QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Create Project"));
            env->dialogs().answer(ui::Answer::Yes); // the started row counts as a change
        }
        form->mnuprojexit_Click();
    });
    main->mnuopenProj->trigger();

    QCOMPARE(shown, 1);
    QCOMPARE(env->dialogs().messages.front().text, kNoProject);
    QCOMPARE(env->dialogs().messages.front().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().messages.front().title, QStringLiteral("BrookmeldVX"));
    // Leaving an existing row that was not changed asks nothing, so that list has only one entry.
    const QStringList expected =
        rowExists ? QStringList{kNoProject} : QStringList{kNoProject, QStringLiteral("Exit without saving? ")};
    QCOMPARE(env->dialogs().texts(), expected);
    QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - unnamed.kpf"));
    // Compared with the shared state and not with a fixed text, because an empty table supplies no
    // unit system.
    QCOMPARE(main->StatusBar->panelText(2), "UNITS: " + app.project.ProjectUnitSystem);
    verifyMenus(true);
    // Leaving the form must write nothing: the empty table stays empty and the existing row keeps
    // its empty name.
    QCOMPARE(projectRows(file), rowExists ? QStringList{QStringLiteral("P-1|")} : QStringList());
}

// Besides %1 and %2, the message may contain %3, the path of the storm data. The refusals come
// from different stages: opening the file, looking for its tables, reading its pages and opening
// the storm data.
void TestProjectFiles::openRefusesBadFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1 the path, %2 the file name
    QTest::newRow("a text file") << "text" << "Cannot open the database \"%1\": file is not a database";
    // SQLite accepts a file of zero bytes as a database without tables, so this case gets past
    // opening and fails at the search for PROJECT.
    QTest::newRow("an empty file")
        << "empty" << "%2 is not a Brookmeld project database: its table PROJECT is missing.";
    QTest::newRow("an SQLite file without the tables")
        << "other" << "%2 is not a Brookmeld project database: its table PROJECT is missing.";
    QTest::newRow("a project without its DITCH table")
        << "noditch" << "%2 is not a Brookmeld project database: its table DITCH is missing.";
    QTest::newRow("the storm data missing")
        << "nostorm" << "Cannot open the database \"%3\": the file does not exist.";
    QTest::newRow("a project whose pages are damaged")
        << "damaged" << "%2 is not a Brookmeld project database: the file is damaged.";
}

void TestProjectFiles::openRefusesBadFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString file = env->path("bad.kpf");
    if (kind == "text") {
        writeFile(file, "PROJECT_ID,PROJECT_NAME\nP-1,Mill Road\n");
    } else if (kind == "empty") {
        writeFile(file, QByteArray());
    } else if (kind == "other") {
        db::Connection conn;
        // The empty file has to be there first: opening a path that does not exist is reported as
        // an error, as the storm data row shows.
        writeFile(file, QByteArray());
        conn.open(file);
        conn.execute("CREATE TABLE NOTES (TEXT_LINE TEXT)");
        conn.close();
    } else if (kind == "noditch") {
        env->createProject("bad.kpf");
        db::Connection conn;
        conn.open(file);
        conn.execute("DROP TABLE DITCH");
        conn.close();
    } else if (kind == "damaged") {
        env->createProject("bad.kpf");
        damageDitchPages(file);
    } else {
        env->createProject("bad.kpf");
        // Here bad.kpf itself is sound; Open fails at the storm data and must release the project
        // it has already opened.
        QVERIFY(QFile::remove(installed("VXRMSTORM.rdb")));
    }
    // Taken after the file has been prepared, so the comparison below covers only what Open does
    // to it.
    const QByteArray before = digest(file);
    env->dialogs().chooseFile(file);
    main->mnuopenProj->trigger();

    const QString expected =
        QString(message).replace("%1", file).replace("%2", "bad.kpf").replace("%3", installed("VXRMSTORM.rdb"));
    QCOMPARE(env->dialogs().texts(), QStringList{expected});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    // Whatever was opened before the failure must be released again, so the program ends as if no
    // project had been chosen.
    verifyClosedState();
    QCOMPARE(app.project.ProjectName, QString());
    QCOMPARE(digest(file), before); // the refused file is left as it was
    // Design finds no project.
    env->dialogs().clear();
    main->mnuDitch->trigger();
    QCOMPARE(env->dialogs().texts(), QStringList{"Please Select Current Working Project!"});
}

void TestProjectFiles::openFindsTablesInAnyLetterCase()
{
    const QString file = env->createProject("lower.kpf", "ENGLISH", "Lower Road");
    db::Connection conn;
    conn.open(file);
    for (const char* table : {"PROJECT", "DITCH", "DITCH_SECTION", "SECTION_LINING", "SECTION_PLOT"}) {
        const QString name = QString::fromLatin1(table);
        // SQLite ignores letter case in table names, so renaming DITCH directly to ditch would
        // clash with the table itself. The detour is DITCH, renamed_table, ditch, and the
        // temporary name is free again for the next table.
        conn.execute("ALTER TABLE " + name + " RENAME TO renamed_table");
        conn.execute("ALTER TABLE renamed_table RENAME TO " + name.toLower());
    }
    conn.close();
    env->dialogs().chooseFile(file);
    main->mnuopenProj->trigger();
    QCOMPARE(env->dialogs().texts(), QStringList{"Project Name: Lower Road"});
    verifyMenus(true);
}

// A read-only file can be opened and viewed, with a warning first. Saving an edit, deleting a
// record and saving the project details must each be refused with the same text and leave the file
// unchanged.
void TestProjectFiles::readOnlyProjectOpensAndRefusesEverySave()
{
    const QString file = env->createProject("locked.kpf", "ENGLISH", "Locked Road");
    {
        db::Connection conn;
        conn.open(file);
        // The record must be inserted before the file is made read-only; the register below needs
        // something to edit and delete.
        test::insertDitch(conn, {"A", "Road A", "1", "00.00", "2", "00.00", "P-1"});
        conn.close();
    }
    // The file's read-only attribute: no user writes it, an administrator neither.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = digest(file);
    env->dialogs().chooseFile(file);
    main->mnuopenProj->trigger();
    QCOMPARE(env->dialogs().texts(), (QStringList{kReadOnly, "Project Name: Locked Road"}));
    QCOMPARE(env->dialogs().messages.front().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().messages.front().title, QStringLiteral("BrookmeldVX"));
    verifyMenus(true);
    QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - locked.kpf"));

    // The register: an edit saved, then a delete.
    env->dialogs().clear();
    // The three scripts for frmflex belong to three windows that follow one another from the
    // single trigger below: an edit that is abandoned, a delete that is refused, and a last look
    // that ends the command.
    test::expectModal("frmflex", [&](QDialog* w) {
        auto* f = static_cast<frmflex*>(w);
        f->mnuflexvedit_Click();
        test::enter(f->Roadway, "Changed Road");
        f->mnuflexsave_Click();
        QCOMPARE(env->dialogs().texts(), QStringList{kReadOnly});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        // After the refused save the window stays in edit mode, so the user's entry is not thrown
        // away.
        QCOMPARE(f->screenmode->text(), QStringLiteral("EDIT"));
        env->dialogs().answer(ui::Answer::Yes); // "Exit without Saving?"
        f->mnuflexexit_Click();
    });
    test::expectModal("frmflex", [&](QDialog* w) {
        env->dialogs().answer(ui::Answer::Yes); // "Delete Current record - A ?"
        static_cast<frmflex*>(w)->mnuflexdelete_Click();
    });
    test::expectModal("frmflex", [&](QDialog* w) {
        auto* f = static_cast<frmflex*>(w);
        // The stored value is shown again, so neither the refused edit nor the refused delete took
        // effect.
        QCOMPARE(f->Roadway->text(), QStringLiteral("Road A"));
        f->mnuflexexit_Click();
    });
    main->mnuDitch->trigger();
    QCOMPARE(env->dialogs().texts(),
             (QStringList{kReadOnly, "Exit without Saving?", "Delete Current record - A ?", kReadOnly}));

    // The project details.
    env->dialogs().clear();
    test::expectModal("frmProject", [&](QDialog* w) {
        auto* form = static_cast<frmProject*>(w);
        test::type(form->designer, "B. Engineer");
        form->mnuprojsave->trigger();
        QCOMPARE(env->dialogs().texts(), QStringList{kReadOnly});
        // The form must stay open after a refused save, so that the user decides whether to give
        // up the changes.
        QVERIFY(form->isVisible());
        env->dialogs().answer(ui::Answer::Yes); // "Exit without saving? "
        form->mnuprojexit->trigger();
    });
    main->mnuupdateProj->trigger();
    QCOMPARE(env->dialogs().texts(), (QStringList{kReadOnly, "Exit without saving? "}));

    // One comparison at the end covers all the refused attempts, since not one of them may have
    // touched a byte.
    QCOMPARE(digest(file), before);
    // Windows does not delete a read-only file, so the write permission is given back for the
    // removal of the temporary folder.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// --- Close ----------------------------------------------------------------------

void TestProjectFiles::closeAndReopen()
{
    // A subfolder makes the folder of the file differ from the program folder and from the top of
    // the temporary folder, so the check of the starting folder below cannot pass by chance.
    QDir(env->path("")).mkpath("projects");
    const QString file = env->createProject("projects/west.kpf", "METRIC", "West Ditches");
    env->dialogs().chooseFile(file);
    main->mnuopenProj->trigger();
    verifyMenus(true);
    // Set to true so that the check after Close proves the reset.
    app.windows.UpdatingProject = true;
    env->dialogs().clear();

    main->mnucloseProj->trigger();
    QCOMPARE(env->dialogs().texts(), QStringList{"Current Project Is Closed!"});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Information);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    verifyClosedState();
    // Close empties the name, the identifier and the product name, which mark a current project.
    // The other details remain until the next project replaces them.
    QCOMPARE(app.project.ProjectName, QString());
    QCOMPARE(app.project.ProjectID, QString());
    QCOMPARE(app.project.ProductName, QString());
    QVERIFY(!app.windows.UpdatingProject);
    // The rest stays as it was.
    QCOMPARE(app.project.ProjectUnitSystem, QStringLiteral("METRIC"));
    QCOMPARE(app.project.ProjectCounty, QStringLiteral("CALDERWICK"));
    // Close keeps the path, unlike a cancelled file dialog, which empties it.
    QCOMPARE(app.project.ProjectDbPath, file);

    // Both dialogs now start in the folder of the last file.
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    env->dialogs().clear();
    // With no file queued this dialog is cancelled. It also shows that cancelling keeps the
    // remembered folder, because the Open dialog after it must start there too.
    main->mnucreateProj->trigger(); // cancelled
    env->dialogs().chooseFile(file);
    main->mnuopenProj->trigger();
    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(2));
    QCOMPARE(env->dialogs().fileDialogs[0].request.initialFolder, folder);
    QCOMPARE(env->dialogs().fileDialogs[1].request.initialFolder, folder);
    QCOMPARE(env->dialogs().texts(), (QStringList{kNoneSelected, "Project Name: West Ditches"}));
    QCOMPARE(main->StatusBar->panelText(1), QStringLiteral("Project Database - west.kpf"));
    QCOMPARE(main->StatusBar->panelText(2), QStringLiteral("UNITS: METRIC"));
    // Close had emptied the product name, so Open must set it again.
    QCOMPARE(app.project.ProductName, QStringLiteral("BROOKMELD"));
    verifyMenus(true);
}

// Supplies main(), which creates the application object and runs the slots. The include after it
// is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestProjectFiles)
#include "test_project_files.moc"
