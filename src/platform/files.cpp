#include "platform/files.h"

#include "core/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}

std::function<void()>& writeStepHook()
{
    static std::function<void()> hook;
    return hook;
}

void writeStep()
{
    if (writeStepHook())
        writeStepHook()();
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The whole content of a file; raises with the reason of the failure.
QByteArray readWhole(const QString& path)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        raiseRunTimeError(errno == ENOENT ? QStringLiteral("File not found: %1").arg(path) : reasonOf(errno, path));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            raiseRunTimeError(reasonOf(error, path));
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Where the bytes of a path go: through a symbolic link to its target.
QString writtenPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// A new file of a name no other file has, beside the target; -1 with errno set
// when none can be made there.
int createBeside(const QString& target, QString& created)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = QDir(info.absolutePath())
                      .filePath(QStringLiteral(".%1.%2.tmp")
                                    .arg(info.fileName())
                                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const int fd = ::open(encoded(created).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolderOf(const QString& path)
{
    const int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder)
{
    overrideFolder() = QDir::toNativeSeparators(folder);
}

QString inProgramFolder(const QString& fileName)
{
    return QDir::toNativeSeparators(QDir(programFolder()).filePath(fileName));
}

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString reasonOf(int error, const QString& path)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Path not found: %1").arg(path);
    // A file that may grow no further (a size limit) is a full disk to the user.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Disk full: %1").arg(path);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return QStringLiteral("Permission denied: %1").arg(path);
    default:
        return QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(std::strerror(error)), path);
    }
}

void setWriteStepHook(std::function<void()> hook)
{
    writeStepHook() = std::move(hook);
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    const QString target = writtenPath(path);
    QString created;
    int fd = createBeside(target, created);
    if (fd < 0)
        raiseRunTimeError(reasonOf(errno, path));
    // The clean-up below closes the file and removes it.
    auto fail = [&](int error) { raiseRunTimeError(reasonOf(error, path)); };
    try {
        writeStep();
        constexpr qsizetype kPiece = 16384;
        for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
            if (!writeAll(fd, bytes.constData() + at, std::min(kPiece, bytes.size() - at)))
                fail(errno);
            writeStep();
        }
        // The data reaches the disk before the name does: a crash after the
        // rename must not leave an empty file under it.
        if (::fsync(fd) != 0)
            fail(errno);
        const int closed = ::close(fd);
        fd = -1;
        if (closed != 0)
            fail(errno);
        writeStep();
        if (::rename(encoded(created).constData(), encoded(target).constData()) != 0)
            fail(errno);
    } catch (...) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(encoded(created).constData());
        throw;
    }
    syncFolderOf(target);
    writeStep();
}

void copyFile(const QString& from, const QString& to)
{
    if (!fileExists(from))
        raiseRunTimeError(QStringLiteral("File not found: %1").arg(from));
    if (sameFile(from, to))
        raiseRunTimeError(QStringLiteral("Permission denied: %1").arg(to));
    writeWhole(to, readWhole(from));
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa, sb;
    if (::stat(encoded(a).constData(), &sa) != 0 || ::stat(encoded(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool isInstalledFile(const QString& path)
{
    const QFileInfo chosen(path);
    const bool inFolder =
        QFileInfo(chosen.absolutePath()).canonicalFilePath() == QFileInfo(programFolder()).canonicalFilePath();
    for (const char* name : {"BrookmeldVX10.rdb", "VXRMSTORM.rdb", "BrookmeldVXHelp.pdf", "DitchReport.xlr"}) {
        const QString installed = QString::fromLatin1(name);
        if (sameFile(path, inProgramFolder(installed))
            || (inFolder && chosen.fileName().compare(installed, Qt::CaseInsensitive) == 0))
            return true;
    }
    return sameFile(path, QCoreApplication::applicationFilePath());
}

// --- FileLock -------------------------------------------------------------------

FileLock::~FileLock()
{
    release();
}

FileLock::Result FileLock::acquire(const QString& lockPath)
{
    release();
    const QByteArray name = encoded(lockPath);
    for (;;) {
        // Close-on-exec: a program started from here (the spreadsheet) must
        // not keep the lock after this one lets it go. A link planted under
        // the lock's name is not followed to another file.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0)
            return Result::Unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
        }
        // The holder before us may have removed the file between our open and
        // our lock: a lock on a file no longer under that name locks nothing.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino) {
            fd_ = fd;
            path_ = lockPath;
            return Result::Held;
        }
        ::close(fd);
    }
}

void FileLock::release()
{
    if (fd_ < 0)
        return;
    // Removed while still locked, so that no one locks the name meanwhile.
    ::unlink(encoded(path_).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

} // namespace files
