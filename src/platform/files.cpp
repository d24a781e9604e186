#include "platform/files.h"

#include "core/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace files {

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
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

void copyFile(const QString& from, const QString& to)
{
    if (!fileExists(from))
        raiseRunTimeError(QStringLiteral("File not found: %1").arg(from));
    if (sameFile(from, to))
        raiseRunTimeError(QStringLiteral("Permission denied: %1").arg(to));
    const QString tmp = to + QStringLiteral(".copy~");
    QFile::remove(tmp);
    if (!QFile::copy(from, tmp))
        raiseRunTimeError(QStringLiteral("Permission denied: %1").arg(to));
    QFile::setPermissions(tmp, QFile::permissions(tmp) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (QFile::exists(to) && !QFile::remove(to)) {
        QFile::remove(tmp);
        raiseRunTimeError(QStringLiteral("Permission denied: %1").arg(to));
    }
    if (!QFile::rename(tmp, to)) {
        QFile::remove(tmp);
        raiseRunTimeError(QStringLiteral("Permission denied: %1").arg(to));
    }
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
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

} // namespace files
