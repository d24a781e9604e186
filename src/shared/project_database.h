#pragma once
// The two database connections of an open project: the project database and
// the storm-data database, with the county list.

#include <QString>

// What Open says of a project file that cannot be written, and what every
// Save in it then reports.
inline const QString kReadOnlyProject = QStringLiteral("This project file is read-only: changes cannot be saved.");
// What Open says of a project that another running program has open; the
// project then opens read-only, and every Save says kReadOnlyProject.
inline const QString kProjectOpenElsewhere =
    QStringLiteral("This project is open in another BrookmeldVX window: changes cannot be saved.");

// Opens ProjectConn on ProjectDbPath, StormConn on the program's storm data
// and the county list. ProjectConn holds the project's lock file while it is
// open: a project that another program has open opens read-only. A file that is no project database (damaged pages, a
// table missing) is refused. A failure is reported inside (its description,
// no icon) and leaves nothing open; the result says whether all of it opened.
bool OpenProjectDatabase();

// Closes both connections and clears the current project; a failure to close
// is reported as "database close error", and the project is cleared all the
// same.
void CloseProjectDatabase();

// Drops whatever connections are open, without a message.
void CloseProjectConnections();
