#pragma once
// The two database connections of an open project: the project database and
// the storm-data database, with the county list.

// Opens ProjectConn on ProjectDbPath, StormConn on the program's storm data
// and the county list. A failure is reported inside (its description, no icon)
// and leaves nothing open; the result says whether all of it opened.
bool OpenProjectDatabase();

// Closes both connections and clears the current project; a failure to close
// is reported as "database close error", and the project is cleared all the
// same.
void CloseProjectDatabase();

// Drops whatever connections are open, without a message.
void CloseProjectConnections();
