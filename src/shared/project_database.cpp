/*
 * Opens the project database and the storm data as a pair and takes them down again, keeping both
 * connections and the county list in the shared `app` state. Opening runs in a fixed order: lock
 * and check the project, open the storm data, read the counties. A RunTimeError raised at one of
 * these steps ends in one catch, which shows its text and drops what was opened so far.
 */
#include "shared/project_database.h"

#include "shared/app_state.h"
#include "platform/files.h"
#include "core/runtime_error.h"
#include "platform/user_dialogs.h"
#include "store/project_store.h"
#include "store/storm_data_store.h"

namespace {

// A project database holds these tables; a file without them is refused when
// it opens, not at the first window that reads it.
const char* const kProjectTables[] = {"PROJECT", "DITCH", "DITCH_SECTION", "SECTION_LINING", "SECTION_PLOT"};

QString notAProjectDatabase(const db::ConnectionPtr& conn, const QString& why)
{
    // Both texts go in through one arg call, which fills the marks in a single pass: a file name
    // that itself contains %2 stays as it is.
    return QStringLiteral("%1 is not a Brookmeld project database: %2").arg(files::nameOf(conn->path()), why);
}

void requireProjectDatabase(const db::ConnectionPtr& conn)
{
    // Damaged pages would fail somewhere later, in the middle of a window's
    // work, or be written over.
    if (!conn->quickCheck())
        raiseRunTimeError(notAProjectDatabase(conn, QStringLiteral("the file is damaged.")));
    // Stops at the first missing table, so the message names one table even when several are
    // absent.
    for (const char* table : kProjectTables) {
        if (!store::ProjectStore(conn).hasTable(QString::fromLatin1(table)))
            raiseRunTimeError(notAProjectDatabase(
                conn, QStringLiteral("its table %1 is missing.").arg(QString::fromLatin1(table))));
    }
}

} // namespace

bool OpenProjectDatabase()
{
    try {
        auto project = std::make_shared<db::Connection>();
        project->openLocked(app.project.ProjectDbPath);
        project->setReadOnlyDescription(kReadOnlyProject);
        // Stored before the check, because the catch below closes only what `app` holds.
        app.project.ProjectConn = project;
        requireProjectDatabase(project);

        app.storm.StormDbPath = files::inProgramFolder(QStringLiteral("VXRMSTORM.rdb"));
        auto storm = std::make_shared<db::Connection>();
        storm->open(app.storm.StormDbPath);
        app.storm.StormConn = storm;

        auto counties = std::make_shared<db::RecordSet>();
        store::StormDataStore(storm).openCountyList(*counties);
        // An empty county list fails the whole opening, and the project is closed with it.
        if (counties->recordCount() == 0)
            raiseRunTimeError(QStringLiteral("The storm data holds no county."));
        counties->moveFirst();
        app.storm.CountyList = counties;
        return true;
    } catch (const RunTimeError& e) {
        ui::msgBox(e.description());
        CloseProjectConnections();
        return false;
    }
}

void CloseProjectConnections()
{
    if (app.project.ProjectConn)
        resumeNext([] { app.project.ProjectConn->close(); });
    if (app.storm.StormConn)
        resumeNext([] { app.storm.StormConn->close(); });
    app.project.ProjectConn.reset();
    app.storm.StormConn.reset();
    app.storm.CountyList.reset();
}

void CloseProjectDatabase()
{
    try {
        if (app.project.ProjectConn)
            app.project.ProjectConn->close();
        if (app.storm.StormConn)
            app.storm.StormConn->close();
    } catch (const RunTimeError&) {
        ui::msgBox(QStringLiteral("database close error"));
    }
    // After the try block, so the shared pointers are released whether or not a close raised.
    app.project.ProjectConn.reset();
    app.storm.StormConn.reset();
    app.storm.CountyList.reset();
    app.windows.UpdatingProject = false;
    app.project.ProjectID.clear();
    app.project.ProjectName.clear();
    // The project form lives only while it is shown, so there is none to unload.
}
