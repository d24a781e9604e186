#pragma once
// The program's folder and the few file operations the system needs.

#include <QString>

namespace files {

// The folder the program runs from; its installed files lie there.
QString programFolder();
// Tests point the program at a folder of their own.
void setProgramFolder(const QString& folder);

// The program's folder followed by a file name, with the separator between.
QString inProgramFolder(const QString& fileName);

bool fileExists(const QString& path);
// Copies a file over an existing one; raises on failure.
void copyFile(const QString& from, const QString& to);
// True when both paths name the same existing file.
bool sameFile(const QString& a, const QString& b);
// The folder of a path, and its name without the folder.
QString folderOf(const QString& path);
QString nameOf(const QString& path);
// The program's own installed files are never replaced by a file the user
// names: none of their names in the program's folder (whether the file is
// there or not), nor the program itself.
bool isInstalledFile(const QString& path);

} // namespace files
