// The file operations on real files in a temporary folder: the copy's reasons
// when it fails, the whole-file replacement interrupted between its steps,
// the same file under another name, and the lock file.

#include "core/runtime_error.h"
#include "platform/files.h"
#include "support/core/raised.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString pathOf(const QString& name) const { return dir_->filePath(name); }
    // The folder's entries, hidden ones included: a left-over new file shows.
    QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        files::setWriteStepHook({});
    }
    void cleanup()
    {
        files::setWriteStepHook({});
        dir_.reset();
    }

    void copyGivesTheRealReason_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason"); // %1 the source, %2 the copy
        QTest::newRow("the source is missing") << "source missing" << "File not found: %1";
        QTest::newRow("the copy's folder does not exist") << "no folder" << "Path not found: %2";
        QTest::newRow("the disk is full") << "disk full" << "Disk full: %2";
    }
    void copyGivesTheRealReason()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        const QString from = pathOf("source.bin");
        if (failure != "source missing")
            writeFile(from, QByteArray(64 * 1024, 'x'));
        QString to = pathOf("copy.bin");
        if (failure == "no folder")
            to = pathOf("no such folder/copy.bin");
        else
            writeFile(to, "the earlier file");

        QString description;
        if (failure == "disk full") {
            test::FileSizeLimit limit(20 * 1024);
            description = test::errorOf([&] { files::copyFile(from, to); });
        } else {
            description = test::errorOf([&] { files::copyFile(from, to); });
        }
        QCOMPARE(description, QString(reason).replace("%1", from).replace("%2", to));
        // Nothing half-made stays behind, and the earlier file is as it was.
        if (failure == "no folder")
            QVERIFY(!QFileInfo::exists(to));
        else
            QCOMPARE(contentOf(to), QByteArray("the earlier file"));
        QStringList expected;
        if (failure != "no folder")
            expected << "copy.bin";
        if (failure != "source missing")
            expected << "source.bin";
        QCOMPARE(entries(dir_->path()), expected);
    }

    void copyReplacesTheEarlierFile()
    {
        const QString from = pathOf("source.bin");
        const QByteArray content(100 * 1024 + 7, 'y');
        writeFile(from, content);
        writeFile(pathOf("copy.bin"), "the earlier file");
        files::copyFile(from, pathOf("copy.bin"));
        QCOMPARE(contentOf(pathOf("copy.bin")), content);
        QCOMPARE(entries(dir_->path()), (QStringList{"copy.bin", "source.bin"}));
    }

    // A fault at each step of the replacement: the earlier file stays whole
    // until the rename, and no new file is left beside it.
    void faultAtEachStepLeavesTheEarlierFile()
    {
        const QString path = pathOf("report.bin");
        writeFile(path, "the earlier file");
        const QByteArray content(40 * 1024, 'z'); // three pieces: steps 1 to 6
        int steps = 0;
        for (int stopAt = 1;; ++stopAt) {
            int step = 0;
            files::setWriteStepHook([&] {
                if (++step == stopAt)
                    raiseRunTimeError(QStringLiteral("interrupted"));
            });
            const QString description = test::errorOf([&] { files::writeWhole(path, content); });
            if (description == "<no error>") {
                steps = step;
                break;
            }
            QCOMPARE(description, QStringLiteral("interrupted"));
            // The last step comes after the rename: the new file is in place.
            if (stopAt < 6)
                QCOMPARE(contentOf(path), QByteArray("the earlier file"));
            else
                QCOMPARE(contentOf(path), content);
            QCOMPARE(entries(dir_->path()), QStringList{"report.bin"});
            QVERIFY(stopAt < 10);
        }
        // Opened, three pieces, flushed, renamed.
        QCOMPARE(steps, 6);
        QCOMPARE(contentOf(path), content);
    }

    void writeThroughASymbolicLink()
    {
        const QString target = pathOf("target.bin");
        writeFile(target, "old");
        QVERIFY(QFile::link(target, pathOf("link.bin")));
        files::writeWhole(pathOf("link.bin"), "new");
        QVERIFY(QFileInfo(pathOf("link.bin")).isSymLink());
        QCOMPARE(contentOf(target), QByteArray("new"));
    }

    void sameFile_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same name") << "p.kpf" << true;
        QTest::newRow("another spelling of the path") << "sub/../././p.kpf" << true;
        QTest::newRow("a symbolic link to it") << "symlink.kpf" << true;
        QTest::newRow("a hard link to it") << "hardlink.kpf" << true;
        QTest::newRow("a copy with the same content") << "copy.kpf" << false;
        QTest::newRow("a file that does not exist") << "missing.kpf" << false;
    }
    void sameFile()
    {
        QFETCH(QString, other);
        QFETCH(bool, same);
        const QString file = pathOf("p.kpf");
        writeFile(file, "project");
        QVERIFY(QDir(dir_->path()).mkdir("sub"));
        QVERIFY(QFile::link(file, pathOf("symlink.kpf")));
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(pathOf("hardlink.kpf")).constData()),
                 0);
        QVERIFY(QFile::copy(file, pathOf("copy.kpf")));
        QCOMPARE(files::sameFile(pathOf(other), file), same);
        QCOMPARE(files::sameFile(file, pathOf(other)), same);
    }

    // A lock file that a program left behind without its lock is taken over;
    // releasing removes it. (Two programs' locks: the project lock test.)
    void lockFileLeftBehindIsTakenOverAndReleaseRemovesIt()
    {
        const QString lockPath = pathOf("p.kpf.lock");
        writeFile(lockPath, "");
        files::FileLock lock;
        QCOMPARE(lock.acquire(lockPath), files::FileLock::Result::Held);
        QVERIFY(lock.held());
        lock.release();
        QVERIFY(!lock.held());
        QVERIFY(!QFileInfo::exists(lockPath));
        QCOMPARE(lock.acquire(pathOf("no such folder/p.kpf.lock")), files::FileLock::Result::Unavailable);
    }

    // A link planted under the lock's name is neither followed nor written
    // through: the file it points to stays as it was.
    void linkUnderTheLockNameIsNotFollowed()
    {
        const QString target = pathOf("precious.txt");
        writeFile(target, "keep");
        const QString lockPath = pathOf("p.kpf.lock");
        QVERIFY(QFile::link(target, lockPath));
        files::FileLock lock;
        QCOMPARE(lock.acquire(lockPath), files::FileLock::Result::Unavailable);
        QVERIFY(!lock.held());
        QCOMPARE(contentOf(target), QByteArray("keep"));
        QVERIFY(QFileInfo(lockPath).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
