// The database layer against real SQLite files in a temporary folder. What the
// layer wrote is checked through the SQLite C API directly, not through the
// layer itself.

#include "platform/database.h"
#include "core/runtime_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

using db::ChangeReason;
using db::EditMode;

// Runs connections, record sets and their change notifications through Qt Test slots, most of them
// fed by a _data slot of the same name. Before every data row init builds a new database with four
// DITCH rows, and cleanup drops it, so no test sees another's changes. The tests act through
// db::Connection and db::RecordSet, then compare with what rows() reads over the same SQLite
// handle. Step tables spell a scenario in words, which runStep turns into record set calls.
// Declaring the metatype lets EditMode be a column of the data tables.
Q_DECLARE_METATYPE(db::EditMode)

namespace {

// The DITCH rows of the fixture, in rowid order. D2 has no COMMENTS (NULL).
const QStringList kDitchKeys = {"D1", "D2", "RUDDOCK'S GAP", "D4"};
// Tied to kDitchKeys and to the inserts in init: the rows sit at positions 0 to 3, so a fifth
// fixture row would need 5 here.
const int kEof = 4; // absolutePosition after the last fixture row
const int kBof = -1;

// Several tests lean on details here. NOCASE with the unique index makes "d1" collide with "D1".
// ROADWAY has no such collation. The default on PRODUCT_NAME shows whether an insert left the
// column out, because an explicit NULL would be stored as NULL.
const char* const kSchema[] = {
    "CREATE TABLE PROJECT (PROJECT_ID TEXT COLLATE NOCASE, PROJECT_NAME TEXT,"
    " PRODUCT_NAME TEXT DEFAULT 'BROOKMELD')",
    "CREATE TABLE DITCH (DITCH_NUMBER TEXT COLLATE NOCASE, ROADWAY TEXT, COMMENTS TEXT)",
    "CREATE UNIQUE INDEX DITCH_KEY ON DITCH (DITCH_NUMBER)",
};

// The description of the RunTimeError the call raises; a null text when it
// raises nothing.
template <class Call>
QString raisedBy(Call&& call)
{
    // Catches RunTimeError alone; any other exception passes through to the test and fails it
    // there.
    try {
        call();
    } catch (const RunTimeError& e) {
        // A raised error without text must not look like no error, so it gets a placeholder that
        // is neither null nor empty.
        return e.description().isEmpty() ? QStringLiteral("<no description>") : e.description();
    }
    return {};
}

// Gives reasons as text, so that a whole sequence can be compared as one QStringList and a
// mismatch prints readable names. The switch has no default, which lets a compiler warn when an
// enumerator is not handled.
QString reasonName(ChangeReason reason)
{
    switch (reason) {
    case ChangeReason::NewRecord: return "NewRecord";
    case ChangeReason::Update: return "Update";
    case ChangeReason::Close: return "Close";
    case ChangeReason::FirstChange: return "FirstChange";
    }
    return "?";
}

// The small vocabulary of the step tables below.
void runStep(db::RecordSet& rs, const QString& step)
{
    // The arguments are fixed to suit the fixture: from row 0, "move" lands on row 2 and "find" on
    // row 3. A word not listed aborts the run, so a typing error in a table cannot pass as a step
    // that does nothing.
    if (step == "add")
        rs.addNew();
    else if (step == "set")
        rs.setField("COMMENTS", "changed");
    else if (step == "update")
        rs.updateBatch();
    else if (step == "cancel")
        rs.cancelUpdate();
    else if (step == "first")
        rs.moveFirst();
    else if (step == "next")
        rs.moveNext();
    else if (step == "last")
        rs.moveLast();
    else if (step == "move")
        rs.move(2);
    else if (step == "find")
        rs.find("DITCH_NUMBER", "D4");
    else if (step == "delete")
        rs.deleteCurrent();
    else if (step == "requery")
        rs.requery();
    else if (step == "close")
        rs.close();
    else
        qFatal("unknown step %s", qPrintable(step));
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private:
    // Declared before the connection so that it is destroyed after it, the same order cleanup
    // follows.
    std::unique_ptr<QTemporaryDir> dir_;
    db::ConnectionPtr conn_;

    QString pathOf(const QString& name) const { return dir_->filePath(name); }

    // Replaces existing content, because WriteOnly truncates. The file is closed when the local
    // QFile goes out of scope, so the bytes are on disk before the caller opens the returned path.
    // Failure ends the run with qFatal, since QVERIFY needs a function returning void.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(pathOf(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // Rows of a query read straight from SQLite: cells joined by "|", NULL as <null>.
    QStringList rows(const QString& sql) const
    {
        // Reads through the handle of conn_, which must be open. Being the same connection, it
        // also sees changes that are not yet committed.
        sqlite3_stmt* stmt = nullptr;
        // When the statement does not compile, SQLite's message becomes the only element, so a
        // comparison with expected rows fails and shows the reason. There is no statement to
        // finalize then.
        if (sqlite3_prepare_v2(conn_->handle(), sql.toUtf8().constData(), -1, &stmt, nullptr)
            != SQLITE_OK)
            return {QStringLiteral("<error: %1>").arg(sqlite3_errmsg(conn_->handle()))};
        QStringList out;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList cells;
            // The type is asked before the text, because sqlite3_column_text may convert the value
            // and the type is undefined after that. Numbers come out as text too, so rowid 1 reads
            // "1".
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                cells << (sqlite3_column_type(stmt, c) == SQLITE_NULL
                              ? QStringLiteral("<null>")
                              : QString::fromUtf8(
                                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            out << cells.join('|');
        }
        // Frees the statement, which would otherwise stay attached to the connection when cleanup
        // drops it.
        sqlite3_finalize(stmt);
        return out;
    }

    // Puts the rowid in front, as in "2|D2|MAIN ST|<null>", so a before and after comparison also
    // notices a row that was deleted and inserted again under another rowid.
    QStringList ditchTable() const { return rows("SELECT rowid, * FROM DITCH ORDER BY rowid"); }

    // Sorting by rowid makes position i match kDitchKeys[i]. The row may be kEof: four moveNext
    // calls from row 0 end at EOF, while a fifth would raise.
    void openDitch(db::RecordSet& rs, int row = 0)
    {
        rs.openTable(conn_, "DITCH", {}, {}, "rowid");
        for (int i = 0; i < row; ++i)
            rs.moveNext();
    }

private slots:
    // Qt Test calls this before every data row, not once per slot, so each row of a table starts
    // from the same four records.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        conn_ = std::make_shared<db::Connection>();
        conn_->open(writeFile("project.rdb", {})); // an empty file is an empty database
        // One call per statement, since execute refuses text that holds two.
        for (const char* sql : kSchema)
            conn_->execute(sql);
        // The order of the inserts gives rowids 1 to 4 and so has to match kDitchKeys.
        conn_->execute("INSERT INTO DITCH VALUES (?, ?, ?)", {"D1", "MAIN ST", "first"});
        // COMMENTS is left out and has no default, which makes it the one NULL among the fixture's
        // values.
        conn_->execute("INSERT INTO DITCH (DITCH_NUMBER, ROADWAY) VALUES (?, ?)", {"D2", "MAIN ST"});
        conn_->execute("INSERT INTO DITCH VALUES (?, ?, ?)", {"RUDDOCK'S GAP", "HILL RD", "gap"});
        conn_->execute("INSERT INTO DITCH VALUES (?, ?, ?)", {"D4", "HILL RD", "last"});
    }

    void cleanup()
    {
        // The connection goes before the folder, because some platforms, Windows among them, do
        // not delete a file that is still open. The record sets are locals of the tests and are
        // gone by now.
        conn_.reset();
        dir_.reset();
    }

    // --- connection ---------------------------------------------------------------

    void openRefusesWhatIsNoDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("text file") << "text";
        QTest::newRow("folder") << "folder";
    }
    void openRefusesWhatIsNoDatabase()
    {
        QFETCH(QString, kind);
        const QByteArray text = "DITCH_NUMBER,ROADWAY\nD1,MAIN ST\n";
        // The same path serves all three kinds; for "missing" nothing is put there.
        QString path = pathOf("other.rdb");
        if (kind == "text")
            writeFile("other.rdb", text);
        if (kind == "folder")
            QVERIFY(QDir(dir_->path()).mkdir("other.rdb"));

        db::Connection conn;
        const QString description = raisedBy([&] { conn.open(path); });
        QVERIFY2(!description.isNull(), "open did not raise");
        // The message has to name the path, so that a user can tell which file was refused.
        QVERIFY2(description.contains(path), qPrintable(description));
        QVERIFY(!conn.isOpen());
        // SQLite by default creates a file that does not exist, which would turn a mistyped path
        // into a new empty database.
        if (kind == "missing")
            QVERIFY2(!QFileInfo::exists(path), "open created the missing file");
        // A refused file must keep its bytes; the content is compared in full, not just its size.
        if (kind == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), text);
        }
    }

    void emptyFileOpensAndFailsAtTheMissingTable()
    {
        // An empty file is a valid SQLite database without tables. Opening it therefore succeeds,
        // and the error comes only when a table is asked for.
        auto conn = std::make_shared<db::Connection>();
        const QString path = writeFile("empty.rdb", {});
        conn->open(path);
        QVERIFY(conn->isOpen());
        QCOMPARE(conn->path(), path);

        db::RecordSet rs;
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.openTable(conn, "DITCH"));
        // A failed openTable leaves the set closed, not half open.
        QVERIFY(!rs.isOpen());

        // The second call checks that closing a closed connection raises nothing.
        conn->close();
        conn->close();
        QVERIFY(!conn->isOpen());
    }

    // Another program's save holds the write lock for a moment: a save here
    // waits for it and then stores, instead of failing.
    void writeWaitsForAnotherConnectionsShortWrite()
    {
        const QByteArray path = QFile::encodeName(conn_->path());
        std::promise<void> locked;
        std::thread other([&] {
            sqlite3* handle = nullptr;
            sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_exec(handle, "UPDATE DITCH SET COMMENTS = 'other' WHERE DITCH_NUMBER = 'D1'", nullptr, nullptr,
                         nullptr);
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(handle);
        });
        locked.get_future().wait();
        const QString description =
            raisedBy([&] { conn_->execute("UPDATE DITCH SET COMMENTS = ? WHERE DITCH_NUMBER = ?", {"mine", "D4"}); });
        other.join();
        QCOMPARE(description, QString());
        QCOMPARE(rows("SELECT COMMENTS FROM DITCH WHERE DITCH_NUMBER IN ('D1', 'D4') ORDER BY rowid"),
                 (QStringList{"other", "mine"}));
    }

    void closedConnectionRaises()
    {
        // The edit is made while the connection is open and stored after it has closed. The failed
        // updateBatch must leave the mode at InProgress, so the change is still held and not
        // silently dropped.
        db::RecordSet rs;
        openDitch(rs);
        rs.setField("ROADWAY", "X");
        conn_->close();
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.updateBatch());
        QCOMPARE(rs.editMode(), EditMode::InProgress);
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.requery());
        QVERIFY_THROWS_EXCEPTION(RunTimeError, conn_->execute("DELETE FROM DITCH"));
    }

    // --- read-only and damaged files ------------------------------------------------

    void readOnlyFileReadsAndRefusesEveryWrite_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("an update") << "update";
        QTest::newRow("a delete") << "delete";
        QTest::newRow("a record set's new row") << "addNew";
        QTest::newRow("a record set's changed row") << "setField";
        QTest::newRow("a record set's delete") << "deleteCurrent";
        QTest::newRow("a write in a transaction") << "transaction";
    }
    void readOnlyFileReadsAndRefusesEveryWrite()
    {
        QFETCH(QString, write);
        const QString path = conn_->path();
        conn_->close();
        // Write-protected as a read-only attribute is, for every user.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        conn_->open(path);
        QVERIFY(conn_->isReadOnly());
        conn_->setReadOnlyDescription("The file is read-only.");
        QCOMPARE(rows("SELECT DITCH_NUMBER FROM DITCH ORDER BY rowid"), kDitchKeys);

        db::RecordSet rs;
        openDitch(rs);
        const QString description = raisedBy([&] {
            if (write == "update")
                conn_->execute("UPDATE DITCH SET COMMENTS = ?", {"x"});
            else if (write == "delete")
                conn_->execute("DELETE FROM DITCH");
            else if (write == "addNew") {
                rs.addNew();
                rs.setField("DITCH_NUMBER", "D9");
                rs.updateBatch();
            } else if (write == "setField") {
                rs.setField("COMMENTS", "changed");
                rs.updateBatch();
            } else if (write == "deleteCurrent")
                rs.deleteCurrent();
            else
                conn_->inTransaction([&] { conn_->execute("UPDATE DITCH SET COMMENTS = ?", {"x"}); });
        });
        QCOMPARE(description, QStringLiteral("The file is read-only."));
        QCOMPARE(rs.recordCount(), write == "addNew" ? kDitchKeys.size() + 1 : kDitchKeys.size());
        conn_->close();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    void writableFileIsNotReadOnly()
    {
        QVERIFY(!conn_->isReadOnly());
        QCOMPARE(conn_->execute("UPDATE DITCH SET COMMENTS = ?", {"x"}), kDitchKeys.size());
    }

    void quickCheckFindsDamagedPages_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("sound file") << false;
        QTest::newRow("a table's page overwritten") << true;
    }
    void quickCheckFindsDamagedPages()
    {
        QFETCH(bool, damaged);
        // Enough rows for DITCH to span several pages.
        for (int i = 0; i < 200; ++i)
            conn_->execute("INSERT INTO DITCH VALUES (?, ?, ?)",
                           {QString("X%1").arg(i), QString(80, 'R'), QString(80, 'C')});
        const int root = rows("SELECT rootpage FROM sqlite_master WHERE name = 'DITCH'").value(0).toInt();
        const int pageSize = rows("PRAGMA page_size").value(0).toInt();
        QVERIFY(root > 1 && pageSize > 0);
        const QString path = conn_->path();
        conn_->close();
        if (damaged) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(qint64(root - 1) * pageSize));
            f.write(QByteArray(16, char(0xFF)));
        }
        conn_->open(path); // opens: the first page is sound
        QCOMPARE(conn_->quickCheck(), !damaged);
    }

    void executeCountsChangedRows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("changed");
        QTest::newRow("update of two rows")
            << "UPDATE DITCH SET COMMENTS = ? WHERE ROADWAY = ?" << QStringList{"x", "MAIN ST"} << 2;
        QTest::newRow("update of no row")
            << "UPDATE DITCH SET COMMENTS = ? WHERE ROADWAY = ?" << QStringList{"x", "NOWHERE"} << 0;
        QTest::newRow("insert") << "INSERT INTO DITCH (DITCH_NUMBER) VALUES (?)" << QStringList{"D9"} << 1;
        // SQLite's own change counter is not reset by CREATE statements. Passing it on unchecked
        // would report the 4 rows of the preceding UPDATE here instead of 0.
        QTest::newRow("create table") << "CREATE TABLE NOTE (TEXT_ TEXT)" << QStringList{} << 0;
        QTest::newRow("create index") << "CREATE INDEX ROADWAY_KEY ON DITCH (ROADWAY)" << QStringList{} << 0;
    }
    void executeCountsChangedRows()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, params);
        QFETCH(int, changed);
        // A statement that changed rows before, so a stale count would show.
        QCOMPARE(conn_->execute("UPDATE DITCH SET COMMENTS = ?", {"before"}), kDitchKeys.size());
        QCOMPARE(conn_->execute(sql, params), changed);
    }

    void executeRefusesMalformedCalls_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("params");
        // sqlite3_prepare_v2 compiles only the first statement and hands back the rest. Without a
        // check for that rest, D1 would be deleted and the second DELETE quietly skipped.
        QTest::newRow("two statements")
            << "DELETE FROM DITCH WHERE DITCH_NUMBER = 'D1'; DELETE FROM DITCH" << QStringList{};
        // SQLite treats an unbound parameter as NULL. The statement would run, match no row and
        // look like a normal update of nothing, so the count has to be checked against the list.
        QTest::newRow("parameter missing")
            << "UPDATE DITCH SET COMMENTS = ? WHERE DITCH_NUMBER = ?" << QStringList{"x"};
        QTest::newRow("parameter too many")
            << "DELETE FROM DITCH WHERE DITCH_NUMBER = ?" << QStringList{"D1", "D2"};
        QTest::newRow("unknown column") << "DELETE FROM DITCH WHERE NUMBER = ?" << QStringList{"D1"};
    }
    void executeRefusesMalformedCalls()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, params);
        const QStringList before = ditchTable();
        QVERIFY_THROWS_EXCEPTION(RunTimeError, conn_->execute(sql, params));
        // The refusal has to come before the statement runs: in the two-statement case D1 must
        // still be there.
        QCOMPARE(ditchTable(), before);
    }

    void inTransaction_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("throwOther");
        QTest::addColumn<bool>("kept");
        QTest::newRow("all inserts succeed") << QStringList{"D8", "D9"} << false << true;
        // D8 goes in, then "d1" hits the unique index because D1 exists and the key ignores case.
        // The rollback must take D8 out again.
        QTest::newRow("second insert refused") << QStringList{"D8", "d1"} << false << false;
        QTest::newRow("body throws another exception") << QStringList{"D8", "D9"} << true << false;
    }
    void inTransaction()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, throwOther);
        QFETCH(bool, kept);
        auto body = [&] {
            for (const QString& key : keys)
                conn_->execute("INSERT INTO DITCH (DITCH_NUMBER) VALUES (?)", {key});
            // Thrown after both inserts have succeeded, so only a rollback on foreign exceptions,
            // not just on RunTimeError, removes D8.
            if (throwOther)
                throw std::logic_error("stop");
        };
        // Becomes true only when the exception that leaves inTransaction is of the kind the row
        // expects. A swallowed or exchanged exception leaves it false, and the comparison with
        // !kept fails.
        bool passedOn = false;
        try {
            conn_->inTransaction(body);
        } catch (const RunTimeError&) {
            passedOn = !throwOther;
        } catch (const std::logic_error&) {
            passedOn = throwOther;
        }
        QCOMPARE(passedOn, !kept);
        QCOMPARE(rows("SELECT 1 FROM DITCH WHERE DITCH_NUMBER = 'D8'").size(), kept ? 1 : 0);
        // The query above would find D8 even in an uncommitted transaction, as it uses the same
        // connection. Autocommit is on again only after a commit or a rollback.
        QVERIFY2(sqlite3_get_autocommit(conn_->handle()), "transaction left open");
    }

    void exists_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::newRow("matching row") << "RUDDOCK'S GAP" << true;
        // Matches through the NOCASE collation of the column, since the comparison is made by
        // SQLite.
        QTest::newRow("key in other case") << "ruddock's gap" << true;
        QTest::newRow("no row") << "RUDDOCK" << false;
    }
    void exists()
    {
        QFETCH(QString, key);
        QFETCH(bool, found);
        QCOMPARE(db::exists(conn_, "SELECT 1 FROM DITCH WHERE DITCH_NUMBER = ?", {key}), found);
    }

    // --- reading and moving -------------------------------------------------------

    void readingFields_data()
    {
        QTest::addColumn<bool>("updatable");
        QTest::newRow("read-only query") << false;
        QTest::newRow("table") << true;
    }
    void readingFields()
    {
        QFETCH(bool, updatable);
        db::RecordSet rs;
        if (updatable)
            rs.openTable(conn_, "DITCH", "DITCH_NUMBER = ?", {"D2"});
        else
            rs.open(conn_, "SELECT DITCH_NUMBER, ROADWAY, COMMENTS FROM DITCH WHERE DITCH_NUMBER = ?",
                    {"D2"});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.fieldNames(), (QStringList{"DITCH_NUMBER", "ROADWAY", "COMMENTS"}));
        QCOMPARE(rs.field("ditch_number"), QString("D2"));
        // COMMENTS is NULL in this row. The set hands NULL out as empty text, so field() alone
        // cannot tell the two apart.
        QCOMPARE(rs.field("COMMENTS"), QString(""));
        QVERIFY(rs.hasField("Roadway"));
        // SQLite would accept rowid as a column name, but it is not among the table's declared
        // fields, and a set opened on the table must not expose it either.
        QVERIFY(!rs.hasField("rowid"));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.field("ROWID"));
        // The table's name, and also the start of DITCH_NUMBER: field names match in full,
        // ignoring case, not by prefix.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.field("DITCH"));
    }

    void emptySet()
    {
        // Without rows, BOF and EOF hold together. moveFirst, moveLast and move(1) are accepted
        // and change nothing, while moveNext raises, as do calls that need a current row.
        db::RecordSet rs;
        rs.openTable(conn_, "DITCH", "DITCH_NUMBER = ?", {"NONE"});
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(rs.bof() && rs.eof());
        rs.moveFirst();
        QVERIFY(rs.bof() && rs.eof());
        rs.moveLast();
        QVERIFY(rs.bof() && rs.eof());
        rs.move(1);
        QVERIFY(rs.bof() && rs.eof());
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.moveNext());
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.field("DITCH_NUMBER"));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.setField("DITCH_NUMBER", "D9"));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.deleteCurrent());
    }

    void fullSetEnds()
    {
        db::RecordSet rs;
        openDitch(rs);
        QCOMPARE(rs.recordCount(), kDitchKeys.size());
        QVERIFY(!rs.bof() && !rs.eof());
        QCOMPARE(rs.field("DITCH_NUMBER"), kDitchKeys.first());

        rs.moveLast();
        QVERIFY(!rs.eof());
        QCOMPARE(rs.field("DITCH_NUMBER"), kDitchKeys.last());
        // The first step past the last row is allowed and ends at EOF; the next one raises. A loop
        // on !eof() with one moveNext per pass therefore ends without an error.
        rs.moveNext();
        QVERIFY(rs.eof() && !rs.bof());
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.field("DITCH_NUMBER"));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.moveNext());

        rs.moveFirst();
        QVERIFY(!rs.bof());
        QCOMPARE(rs.field("DITCH_NUMBER"), kDitchKeys.first());
        rs.move(-1);
        QVERIFY(rs.bof() && !rs.eof());
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.field("DITCH_NUMBER"));
    }

    void move_data()
    {
        QTest::addColumn<int>("start"); // kBof, a row, or kEof
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward") << 0 << 2 << 2;
        QTest::newRow("backward") << 3 << -2 << 1;
        QTest::newRow("onto the last row") << 0 << 3 << 3;
        // The target is start plus offset, held between -1 and 4: here 2 + 10 = 12 becomes 4, and
        // in the next row 1 - 5 = -4 becomes -1.
        QTest::newRow("past the end") << 2 << 10 << kEof;
        QTest::newRow("before the start") << 1 << -5 << kBof;
        QTest::newRow("from BOF") << kBof << 1 << 0;
        QTest::newRow("from EOF") << kEof << -1 << 3;
    }
    void move()
    {
        QFETCH(int, start);
        QFETCH(int, offset);
        QFETCH(int, expected);
        db::RecordSet rs;
        // BOF cannot be reached with moveNext, so a start of -1 opens on row 0 and then moves back
        // by one.
        openDitch(rs, std::max(start, 0));
        if (start == kBof)
            rs.move(-1);
        QCOMPARE(rs.absolutePosition(), start);

        rs.move(offset);
        QCOMPARE(rs.absolutePosition(), expected);
        QCOMPARE(rs.bof(), expected == kBof);
        QCOMPARE(rs.eof(), expected == kEof);
        if (expected != kBof && expected != kEof)
            QCOMPARE(rs.field("DITCH_NUMBER"), kDitchKeys[expected]);
    }

    void find_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("value with an apostrophe") << 0 << "DITCH_NUMBER" << "RUDDOCK'S GAP" << 2;
        QTest::newRow("value in other case") << 0 << "DITCH_NUMBER" << "ruddock's gap" << 2;
        QTest::newRow("field name in other case") << 0 << "ditch_number" << "D4" << 3;
        QTest::newRow("current row included") << 2 << "DITCH_NUMBER" << "RUDDOCK'S GAP" << 2;
        // Rows 2 and 3 both hold "HILL RD", and the nearer one wins. ROADWAY has no NOCASE
        // collation, so ignoring case is find's own rule and not the column's.
        QTest::newRow("first of several matches") << 0 << "ROADWAY" << "hill rd" << 2;
        QTest::newRow("searches forward only") << 3 << "DITCH_NUMBER" << "D1" << kEof;
        QTest::newRow("not found") << 0 << "DITCH_NUMBER" << "D99" << kEof;
        QTest::newRow("prefix is no match") << 0 << "DITCH_NUMBER" << "D" << kEof;
        // D2's NULL reads as "" through field(), yet find must not stop there. No other row has
        // empty COMMENTS, so the search ends at EOF.
        QTest::newRow("NULL equals no value") << 0 << "COMMENTS" << "" << kEof;
    }
    void find()
    {
        QFETCH(int, start);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, expected);
        db::RecordSet rs;
        openDitch(rs, start);
        rs.find(field, value);
        QCOMPARE(rs.absolutePosition(), expected);
        QCOMPARE(rs.eof(), expected == kEof);
        if (expected != kEof)
            QCOMPARE(rs.field("DITCH_NUMBER"), kDitchKeys[expected]);
    }

    // --- changes ------------------------------------------------------------------

    void addNewStoresOnlyAssignedFields_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("stored"); // PROJECT_ID|PROJECT_NAME|PRODUCT_NAME
        QTest::newRow("default applies") << QStringList{"PROJECT_ID"} << QStringList{"P1"}
                                         << "P1|<null>|BROOKMELD";
        // SQLite has no INSERT with an empty column list, so this case needs another form of
        // statement. It still has to store one row, with the default filled in.
        QTest::newRow("nothing assigned") << QStringList{} << QStringList{} << "<null>|<null>|BROOKMELD";
        QTest::newRow("default overridden") << QStringList{"project_id", "PRODUCT_NAME"}
                                            << QStringList{"P1", "OTHER"} << "P1|<null>|OTHER";
        // An assigned empty text is stored as such: the middle cell is empty, not <null>.
        QTest::newRow("empty text is a value") << QStringList{"PROJECT_NAME"} << QStringList{""}
                                               << "<null>||BROOKMELD";
        QTest::newRow("quotes and SQL in the value")
            << QStringList{"PROJECT_NAME"} << QStringList{"O'Neil \"North\"'); DROP TABLE PROJECT; --"}
            << "<null>|O'Neil \"North\"'); DROP TABLE PROJECT; --|BROOKMELD";
    }
    void addNewStoresOnlyAssignedFields()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        QFETCH(QString, stored);
        db::RecordSet rs;
        rs.openTable(conn_, "PROJECT");
        rs.addNew();
        QCOMPARE(rs.editMode(), EditMode::Add);
        // The default is SQLite's to apply, so before the row is stored the field reads as empty.
        QCOMPARE(rs.field("PRODUCT_NAME"), QString(""));
        for (int i = 0; i < names.size(); ++i)
            rs.setField(names[i], values[i]);
        // A second loop, so that each value is checked after all assignments and not just after
        // its own.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(rs.field(names[i]), values[i]);
        rs.updateBatch();

        QCOMPARE(rs.editMode(), EditMode::None);
        QCOMPARE(rows("SELECT * FROM PROJECT"), QStringList{stored});
        // Read back: the default shows without a requery.
        QCOMPARE(rs.field("PRODUCT_NAME"), stored.section('|', 2));
        // The set was empty when opened; the stored row now counts and is the current one.
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.absolutePosition(), 0);
    }

    void updateChangesOnlyAssignedColumnsOfThatRow()
    {
        // Twins: an UPDATE keyed on the values instead of the rowid hits both.
        for (int i = 0; i < 3; ++i)
            conn_->execute("INSERT INTO PROJECT (PROJECT_ID, PROJECT_NAME) VALUES (?, ?)", {"P", "same"});
        db::RecordSet rs;
        rs.openTable(conn_, "PROJECT", {}, {}, "rowid");
        // Position 1 is the row with rowid 2, the middle one of the three.
        rs.moveNext();
        rs.setField("PROJECT_NAME", "renamed");
        QCOMPARE(rs.editMode(), EditMode::InProgress);
        // Another writer changes a column this set did not assign.
        conn_->execute("UPDATE PROJECT SET PRODUCT_NAME = ? WHERE rowid = 2", {"ELSEWHERE"});
        // Writing all columns would put back the BROOKMELD read at opening and undo the other
        // writer's change. Afterwards the row is read again, which is why PRODUCT_NAME shows
        // ELSEWHERE below.
        rs.updateBatch();

        QCOMPARE(rows("SELECT * FROM PROJECT ORDER BY rowid"),
                 (QStringList{"P|same|BROOKMELD", "P|renamed|ELSEWHERE", "P|same|BROOKMELD"}));
        QCOMPARE(rs.editMode(), EditMode::None);
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.field("PRODUCT_NAME"), QString("ELSEWHERE"));
    }

    void refusedUpdateKeepsThePendingChange_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<EditMode>("mode");
        QTest::addColumn<QStringList>("storedAfterFix");
        // The new row never got COMMENTS, so it stays NULL, while the edited D4 in the next case
        // keeps its "last".
        QTest::newRow("new row") << true << EditMode::Add << QStringList{"D9|NEW RD|<null>"};
        QTest::newRow("edited row") << false << EditMode::InProgress << QStringList{"D9|NEW RD|last"};
    }
    void refusedUpdateKeepsThePendingChange()
    {
        QFETCH(bool, newRow);
        QFETCH(EditMode, mode);
        QFETCH(QStringList, storedAfterFix);
        db::RecordSet rs;
        openDitch(rs, 3);
        if (newRow)
            rs.addNew();
        // Taken after addNew, so a pending row is already counted: 5 for the new row, 4 for the
        // edit. The last check compares this number with the table once the change is stored.
        const int position = rs.absolutePosition();
        const int count = rs.recordCount();
        const QStringList before = ditchTable();

        rs.setField("DITCH_NUMBER", "d1"); // D1 exists; the key is NOCASE
        rs.setField("ROADWAY", "NEW RD");
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.updateBatch());
        QCOMPARE(rs.editMode(), mode);
        QCOMPARE(rs.field("DITCH_NUMBER"), QString("d1"));
        QCOMPARE(rs.field("ROADWAY"), QString("NEW RD"));
        QCOMPARE(ditchTable(), before);

        // Moving off stores first; refused, the move does not happen.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.moveFirst());
        QCOMPARE(rs.absolutePosition(), position);
        QCOMPARE(rs.recordCount(), count);
        QCOMPARE(rs.editMode(), mode);

        // Only the key is corrected. "NEW RD" has to come from the assignment made before the
        // refusal.
        rs.setField("DITCH_NUMBER", "D9");
        rs.updateBatch();
        QCOMPARE(rs.editMode(), EditMode::None);
        QCOMPARE(rows("SELECT * FROM DITCH WHERE DITCH_NUMBER = 'D9'"), storedAfterFix);
        QCOMPARE(rows("SELECT 1 FROM DITCH").size(), count);
    }

    void cancelUpdate_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("newRow");
        QTest::newRow("new row") << "" << 1 << true;
        // Cancelling has to lead back to EOF, not to the last row or to where the new row stood.
        QTest::newRow("new row from EOF") << "" << kEof << true;
        QTest::newRow("new row on an empty set") << "DITCH_NUMBER = 'NONE'" << 0 << true;
        QTest::newRow("edit") << "" << 1 << false;
    }
    void cancelUpdate()
    {
        QFETCH(QString, where);
        QFETCH(int, start);
        QFETCH(bool, newRow);
        const QStringList before = ditchTable();
        db::RecordSet rs;
        rs.openTable(conn_, "DITCH", where, {}, "rowid");
        // moveNext raises at EOF, so the loop stops there.
        for (int i = 0; i < start && !rs.eof(); ++i)
            rs.moveNext();
        const int position = rs.absolutePosition();
        const int count = rs.recordCount();
        const bool bof = rs.bof();
        const bool eof = rs.eof();
        // At EOF there is no current row, and field() would raise.
        const QString roadway = eof ? QString() : rs.field("ROADWAY");

        if (newRow)
            rs.addNew();
        rs.setField("ROADWAY", "NEW RD");
        rs.cancelUpdate();

        QCOMPARE(rs.editMode(), EditMode::None);
        QCOMPARE(rs.recordCount(), count);
        QCOMPARE(rs.absolutePosition(), position);
        QCOMPARE(rs.bof(), bof);
        QCOMPARE(rs.eof(), eof);
        if (!eof)
            QCOMPARE(rs.field("ROADWAY"), roadway);
        rs.updateBatch(); // nothing pending any more
        QCOMPARE(ditchTable(), before);
    }

    void deleteCurrent_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0;
        QTest::newRow("middle row") << 2;
        QTest::newRow("last row") << 3;
    }
    void deleteCurrent()
    {
        QFETCH(int, row);
        db::RecordSet rs;
        openDitch(rs, row);
        rs.deleteCurrent();

        QStringList left = kDitchKeys;
        left.removeAt(row);
        QCOMPARE(rows("SELECT DITCH_NUMBER FROM DITCH ORDER BY rowid"), left);
        QCOMPARE(rs.recordCount(), left.size());
        // The position number stays and the following row slides into it: after deleting row 2,
        // position 2 holds D4. Deleting row 3 leaves three rows, so position 3 is now EOF.
        QCOMPARE(rs.absolutePosition(), row);
        QCOMPARE(rs.eof(), row == left.size());
        if (rs.eof())
            QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.deleteCurrent());
        else
            QCOMPARE(rs.field("DITCH_NUMBER"), left[row]);
    }

    void movingOffStoresThePendingChange_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<EditMode>("mode");
        QTest::newRow("moveNext") << "next" << EditMode::None;
        QTest::newRow("moveFirst") << "first" << EditMode::None;
        QTest::newRow("moveLast") << "last" << EditMode::None;
        QTest::newRow("move") << "move" << EditMode::None;
        QTest::newRow("find") << "find" << EditMode::None;
        // addNew stores the pending edit first and then starts its own change, so the mode is Add
        // and not None.
        QTest::newRow("addNew") << "add" << EditMode::Add;
    }
    void movingOffStoresThePendingChange()
    {
        QFETCH(QString, step);
        QFETCH(EditMode, mode);
        db::RecordSet rs;
        openDitch(rs, 1);
        rs.setField("COMMENTS", "stored");
        runStep(rs, step);
        QCOMPARE(rs.editMode(), mode);
        QCOMPARE(rows("SELECT COMMENTS FROM DITCH WHERE DITCH_NUMBER = 'D2'"), QStringList{"stored"});
    }

    void requeryDropsThePendingChange_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::newRow("pending edit") << false;
        QTest::newRow("pending new row") << true;
    }
    void requeryDropsThePendingChange()
    {
        QFETCH(bool, newRow);
        db::RecordSet rs;
        openDitch(rs, 3);
        if (newRow)
            rs.addNew();
        rs.setField("ROADWAY", "NEW RD");
        // Inserted past the open set, so the D5 found at the end proves that requery reads the
        // table again. The snapshot follows this insert and therefore differs only if the pending
        // change gets stored.
        conn_->execute("INSERT INTO DITCH (DITCH_NUMBER) VALUES (?)", {"D5"});
        const QStringList before = ditchTable();

        rs.requery();
        QCOMPARE(rs.editMode(), EditMode::None);
        QCOMPARE(rs.recordCount(), kDitchKeys.size() + 1);
        // Requery starts over at the first row, although the set stood on row 3 or on a new row.
        QCOMPARE(rs.absolutePosition(), 0);
        QCOMPARE(rs.field("DITCH_NUMBER"), kDitchKeys.first());
        rs.moveLast();
        QCOMPARE(rs.field("DITCH_NUMBER"), QString("D5"));
        QCOMPARE(ditchTable(), before);
    }

    void readOnlySetRefusesChanges()
    {
        db::RecordSet rs;
        rs.open(conn_, "SELECT * FROM DITCH");
        const QStringList before = ditchTable();
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.setField("ROADWAY", "X"));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.addNew());
        QVERIFY_THROWS_EXCEPTION(RunTimeError, rs.deleteCurrent());
        // Refusing must come before any change of state: addNew may not leave the set in Add mode
        // or with a fifth row.
        QCOMPARE(rs.editMode(), EditMode::None);
        QCOMPARE(rs.recordCount(), kDitchKeys.size());
        QCOMPARE(ditchTable(), before);
    }

    // --- notifications ------------------------------------------------------------

    void willChangeRecordAndEditMode_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("reasons");
        QTest::addColumn<EditMode>("mode"); // after the steps
        // The new row is announced once, by addNew. The two assignments that follow add no
        // FirstChange, which belongs to edits of existing rows.
        QTest::newRow("add, save, close") << QStringList{"add", "set", "set", "update", "close"}
                                          << QStringList{"NewRecord", "Update", "Close"} << EditMode::None;
        QTest::newRow("edit, save, close") << QStringList{"set", "set", "update", "close"}
                                           << QStringList{"FirstChange", "Update", "Close"}
                                           << EditMode::None;
        QTest::newRow("edit stored by moving") << QStringList{"set", "next", "close"}
                                               << QStringList{"FirstChange", "Update", "Close"}
                                               << EditMode::None;
        // The edit is stored first, so its Update comes before NewRecord.
        QTest::newRow("add while editing")
            << QStringList{"set", "add"} << QStringList{"FirstChange", "Update", "NewRecord"}
            << EditMode::Add;
        QTest::newRow("edit pending") << QStringList{"set", "set"} << QStringList{"FirstChange"}
                                      << EditMode::InProgress;
        QTest::newRow("new row pending") << QStringList{"add", "set"} << QStringList{"NewRecord"}
                                         << EditMode::Add;
        // Cancelling announces nothing but ends the edit, so the next assignment counts as a first
        // change again.
        QTest::newRow("cancelled edit, edit again") << QStringList{"set", "cancel", "set"}
                                                    << QStringList{"FirstChange", "FirstChange"}
                                                    << EditMode::InProgress;
        QTest::newRow("cancelled new row") << QStringList{"add", "set", "cancel"}
                                           << QStringList{"NewRecord"} << EditMode::None;
        QTest::newRow("save with nothing pending") << QStringList{"update", "close"}
                                                   << QStringList{"Close"} << EditMode::None;
        QTest::newRow("requery drops the edit") << QStringList{"set", "requery"}
                                                << QStringList{"FirstChange"} << EditMode::None;
        // Closing drops a pending edit without an Update, unlike moving, which stores it.
        QTest::newRow("close with an edit pending") << QStringList{"set", "close"}
                                                    << QStringList{"FirstChange", "Close"}
                                                    << EditMode::None;
    }
    void willChangeRecordAndEditMode()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, reasons);
        QFETCH(EditMode, mode);
        db::RecordSet rs;
        QStringList seen;
        // Set before the table is opened, and no expected list has an entry for opening, so
        // opening must not report a reason.
        rs.onWillChangeRecord = [&](ChangeReason reason) { seen << reasonName(reason); };
        openDitch(rs);
        QCOMPARE(rs.editMode(), EditMode::None);
        const QStringList before = ditchTable();
        for (const QString& step : steps)
            runStep(rs, step);
        QCOMPARE(seen, reasons);
        QCOMPARE(rs.editMode(), mode);
        if (!reasons.contains("Update")) // nothing was stored
            QCOMPARE(ditchTable(), before);
    }

    void currentChangedFollowsEveryChange_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("step");
        QTest::newRow("moveNext") << QStringList{} << "next";
        QTest::newRow("moveLast") << QStringList{} << "last";
        QTest::newRow("move") << QStringList{} << "move";
        QTest::newRow("find") << QStringList{} << "find";
        QTest::newRow("setField") << QStringList{} << "set";
        QTest::newRow("addNew") << QStringList{} << "add";
        // Needs an edit beforehand, so that there is something to store; cancelUpdate gets a new
        // row for the same reason.
        QTest::newRow("updateBatch") << QStringList{"set"} << "update";
        QTest::newRow("cancelUpdate") << QStringList{"add"} << "cancel";
        QTest::newRow("deleteCurrent") << QStringList{} << "delete";
        QTest::newRow("requery") << QStringList{} << "requery";
    }
    void currentChangedFollowsEveryChange()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        db::RecordSet rs;
        int calls = 0;
        rs.onCurrentChanged = [&] { ++calls; };
        openDitch(rs);
        QVERIFY(calls > 0); // open
        for (const QString& s : before)
            runStep(rs, s);
        // Drops the calls made by opening and by the preparing steps, so the check covers the step
        // alone. It asks for at least one call, not an exact number.
        calls = 0;
        runStep(rs, step);
        QVERIFY(calls > 0);
    }

    void currentChangedIsNotReentered()
    {
        db::RecordSet rs;
        int calls = 0;
        QStringList shown;
        // A handler that moves on, as a form skipping rows might.
        rs.onCurrentChanged = [&] {
            ++calls;
            if (!rs.eof()) {
                shown << rs.field("DITCH_NUMBER");
                rs.moveNext();
            }
        };
        openDitch(rs);
        // The moveNext inside the handler takes effect but does not call the handler again. If it
        // did, the handler would run through the whole set: five calls, the last at EOF.
        QCOMPARE(calls, 1);
        QCOMPARE(shown, QStringList{kDitchKeys[0]});
        QCOMPARE(rs.absolutePosition(), 1);
        calls = 0;
        // Shows that notifications work again once the handler has returned: this move calls it
        // exactly once more.
        rs.moveNext();
        QCOMPARE(calls, 1);
    }

    // --- projection -----------------------------------------------------------------

    void projectionKeepsTheRowsUnderNewNames()
    {
        db::RecordSet rs;
        openDitch(rs, 2);
        rs.setField("COMMENTS", "pending"); // not stored: the copy shows the stored text
        const db::RecordSet copy = rs.projection({{"COMMENTS", "NOTE"}, {"DITCH_NUMBER", "ID"}});
        QCOMPARE(copy.fieldNames(), (QStringList{"NOTE", "ID"}));
        QCOMPARE(copy.recordCount(), 4);
        QCOMPARE(copy.absolutePosition(), 0);
        QStringList cells;
        db::RecordSet walk = copy;
        for (walk.moveFirst(); !walk.eof(); walk.moveNext())
            cells << walk.field("ID") + "|" + walk.field("NOTE");
        QCOMPARE(cells, (QStringList{"D1|first", "D2|", "RUDDOCK'S GAP|gap", "D4|last"}));
        QCOMPARE(raisedBy([&] { walk.setField("ID", "X"); }).isEmpty(), false); // read-only
        QCOMPARE(raisedBy([&] { walk.requery(); }), QStringLiteral("The record set holds no query to run again."));
        QCOMPARE(raisedBy([&] { (void)rs.projection({{"NO_SUCH_FIELD", "X"}}); }),
                 QStringLiteral("Item \"NO_SUCH_FIELD\" cannot be found in the record set."));
        QVERIFY(!db::RecordSet().projection({{"DITCH_NUMBER", "ID"}}).isOpen());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
