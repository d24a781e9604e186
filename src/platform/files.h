#pragma once
// The program's folder and the few file operations the system needs.

#include <QByteArray>
#include <QString>
#include <functional>

namespace files {

// The folder the program runs from; its installed files lie there.
QString programFolder();
// Tests point the program at a folder of their own.
void setProgramFolder(const QString& folder);

// The program's folder followed by a file name, with the separator between.
QString inProgramFolder(const QString& fileName);

bool fileExists(const QString& path);
// Copies a file over an existing one, as writeWhole puts it in place; raises
// on failure with the reason (see reasonOf).
void copyFile(const QString& from, const QString& to);
// Puts the bytes in place of the path as a whole: they are written into a new
// file beside it, flushed to the disk, and only then renamed over the path, so
// that a failure or a kill at any moment leaves the earlier file (or none) or
// the complete new one. A path that is a symbolic link is written through to
// its target. Raises on failure with the reason; the new file is removed.
void writeWhole(const QString& path, const QByteArray& bytes);
// The reason of a failed file operation on a path, from the system's error
// number, in the words the program's messages use: "Path not found: <path>",
// "Disk full: <path>", "Permission denied: <path>", else the system's text.
QString reasonOf(int error, const QString& path);
// Tests stop a write between its steps (a fault that raises, or a kill): the
// hook runs after the new file opens, after each piece written, after the
// flush and after the rename. An empty hook removes it.
void setWriteStepHook(std::function<void()> hook);

// True when both paths name the same existing file: the same device and
// inode, whatever the spelling, a symbolic link or a hard link.
bool sameFile(const QString& a, const QString& b);
// The folder of a path, and its name without the folder.
QString folderOf(const QString& path);
QString nameOf(const QString& path);
// The program's own installed files are never replaced by a file the user
// names: none of their names in the program's folder (whether the file is
// there or not), nor the program itself.
bool isInstalledFile(const QString& path);

// An OS lock on a lock file, held while this object holds it. Another program
// that asks for the same lock file is refused until the holder releases it or
// ends: the system drops the lock of a program that dies, so a lock file left
// behind is simply taken over.
class FileLock {
public:
    enum class Result {
        Held,          // this program holds the lock
        HeldElsewhere, // another program holds it
        Unavailable    // no lock file could be made (a folder that cannot be written)
    };
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Result acquire(const QString& lockPath);
    // Removes the lock file and drops the lock; nothing when none is held.
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    QString path_;
};

} // namespace files
