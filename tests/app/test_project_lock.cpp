// Two programs with one project: the second opens it read-only and says why,
// every Save in it is refused, and the lock goes when the first closes the
// project or ends without closing it. The other program is this test program
// run again with "--hold <project>": file locks do not conflict within one
// process.

#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "shared/project_database.h"
#include "platform/database.h"
#include "support/core/raised.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

const QString kOpenElsewhere =
    QStringLiteral("This project is open in another BrookmeldVX window: changes cannot be saved.");
const QString kReadOnly = QStringLiteral("This project file is read-only: changes cannot be saved.");
const QString kProjectName = QStringLiteral("Project Name: Test Road");

// The other program: opens the project as the program does, says whether it
// holds it, closes it on "close", and ends when its input ends.
int holdProject(const QString& path)
{
    db::Connection conn;
    conn.openLocked(path);
    std::printf("%s\n", conn.lockedElsewhere() ? "elsewhere" : "held");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "close") {
            conn.close();
            std::printf("closed\n");
            std::fflush(stdout);
        }
    }
    return 0;
}

class OtherProgram {
public:
    // Starts it on the project and returns its first word: "held" or "elsewhere".
    QString start(const QString& project)
    {
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), project});
        return answer();
    }
    QString closeProject()
    {
        process_.write("close\n");
        return answer();
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    ~OtherProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(10000))
                kill();
        }
    }

private:
    QString answer()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return QStringLiteral("<no answer: %1>").arg(process_.errorString());
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QProcess process_;
};

} // namespace

class TestProjectLock : public test::MainWindowTest {
    Q_OBJECT
private slots:
    void secondProgramOpensReadOnly();
    void lockReleased_data();
    void lockReleased();
    void closeProjectReleasesTheLock();
    void createRefusesAProjectOpenElsewhere();

private:
    void open(const QString& project)
    {
        env->dialogs().chooseFile(project);
        main->mnuopenProj->trigger();
    }
    QString saveProjectName() const
    {
        return test::errorOf([] {
            app.project.ProjectConn->execute(QStringLiteral("UPDATE PROJECT SET PROJECT_NAME = ?"), {QStringLiteral("Mine")});
        });
    }
};

void TestProjectLock::secondProgramOpensReadOnly()
{
    const QString project = env->createProject("p.kpf");
    OtherProgram other;
    QCOMPARE(other.start(project), QStringLiteral("held"));
    open(project);
    QCOMPARE(env->dialogs().texts(), (QStringList{kOpenElsewhere, kProjectName}));
    QCOMPARE(env->dialogs().messages.front().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().messages.front().title, QStringLiteral("BrookmeldVX"));
    QVERIFY(app.project.ProjectConn->isReadOnly());
    // Every Save then gives the read-only message.
    QCOMPARE(saveProjectName(), kReadOnly);
    QCOMPARE(app.project.ProjectName, QStringLiteral("Test Road"));
    // The program that holds the project keeps it.
    main->mnucloseProj->trigger();
    QCOMPARE(other.closeProject(), QStringLiteral("closed"));
}

void TestProjectLock::lockReleased_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("the other program closed the project") << false;
    QTest::newRow("the other program ended without closing it") << true;
}

void TestProjectLock::lockReleased()
{
    QFETCH(bool, killed);
    const QString project = env->createProject("p.kpf");
    OtherProgram other;
    QCOMPARE(other.start(project), QStringLiteral("held"));
    if (killed) {
        other.kill();
        // Its lock file stays behind, without a lock.
        QVERIFY(QFileInfo::exists(db::Connection::lockFileOf(project)));
    } else {
        QCOMPARE(other.closeProject(), QStringLiteral("closed"));
    }
    open(project);
    QCOMPARE(env->dialogs().texts(), QStringList{kProjectName});
    QVERIFY(!app.project.ProjectConn->isReadOnly());
    QCOMPARE(saveProjectName(), QStringLiteral("<no error>"));
}

void TestProjectLock::closeProjectReleasesTheLock()
{
    const QString project = env->createProject("p.kpf");
    open(project);
    {
        OtherProgram other;
        QCOMPARE(other.start(project), QStringLiteral("elsewhere"));
    }
    main->mnucloseProj->trigger();
    QVERIFY(!QFileInfo::exists(db::Connection::lockFileOf(project)));
    OtherProgram other;
    QCOMPARE(other.start(project), QStringLiteral("held"));
    QCOMPARE(other.closeProject(), QStringLiteral("closed"));
}

void TestProjectLock::createRefusesAProjectOpenElsewhere()
{
    const QString project = env->createProject("p.kpf");
    OtherProgram other;
    QCOMPARE(other.start(project), QStringLiteral("held"));
    env->dialogs().chooseFile(project);
    env->dialogs().answer(ui::Answer::Yes); // were the overwrite question asked, it would be answered Yes
    main->mnucreateProj->trigger();
    QCOMPARE(env->dialogs().texts(),
             QStringList{"This project is open in another BrookmeldVX window and cannot be replaced. "
                         "Please choose another project database file name."});
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
    QCOMPARE(env->dialogs().last().title, QStringLiteral("BrookmeldVX"));
    QVERIFY(!app.project.ProjectConn);
    env->dialogs().answers.clear();
    // The other program's project is whole: it still holds its row.
    db::Connection conn;
    conn.open(project);
    QVERIFY(db::exists(std::shared_ptr<db::Connection>(&conn, [](db::Connection*) {}),
                       QStringLiteral("SELECT 1 FROM PROJECT WHERE PROJECT_NAME = ?"), {QStringLiteral("Test Road")}));
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdProject(QString::fromLocal8Bit(argv[2]));
    QApplication application(argc, argv);
    TestProjectLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_project_lock.moc"
