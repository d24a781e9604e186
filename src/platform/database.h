#pragma once
// The project and storm-data databases: SQLite files whose columns are all
// TEXT. This layer gives the windows the connection, record-set and command
// operations they rely on; every value reaches SQLite as a bound parameter.
//
// A record set is materialised when it opens: it holds every row of its query,
// so its record count is exact at once and it moves freely. An updatable record
// set belongs to one table (openTable); it remembers each row's rowid so that
// UpdateBatch and Delete write exactly that row.
//
// Moving off a row (any move or find) with a pending change stores the change
// first, as UpdateBatch does; when that store fails the move does not happen.
//
// A write that meets another connection's write waits for it a few seconds
// (the busy timeout) before it fails.
//
// Every failure raises RunTimeError with a description.

#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace files {
class FileLock;
}

namespace db {

// Parameters of a statement, bound in order to its "?" placeholders.
using Params = QStringList;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file for reading and writing. A missing file
    // is refused (nothing is created); a file that is not an SQLite database is
    // refused here, not at the first query. A file that cannot be written
    // (its permissions keep even its owner from writing, or SQLite finds it
    // read-only) opens for reading only. An open connection closes its
    // previous file first. Closing a closed connection does nothing.
    void open(const QString& path);
    // Opens as open() does and, while open, holds the lock file "<file>.lock"
    // beside the database (the file's real name, through any link), so that
    // two programs never write one project: when another program holds that
    // lock the file opens for reading only, and lockedElsewhere() says so. A
    // file that opens for reading only anyway takes no lock; a folder where
    // no lock file can be made leaves the file unlocked.
    void openLocked(const QString& path);
    bool lockedElsewhere() const { return lockedElsewhere_; }
    // The lock file of a database file, and whether another program holds it.
    static QString lockFileOf(const QString& path);
    static bool isLockedElsewhere(const QString& path);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    const QString& path() const { return path_; }

    // A read-only connection refuses every statement that would write, with
    // this description (its default names no file).
    bool isReadOnly() const { return readOnly_; }
    void setReadOnlyDescription(const QString& description) { readOnlyDescription_ = description; }

    // SQLite's quick integrity check of the file's pages: false when it finds
    // damage (or fails on it).
    bool quickCheck();

    // Runs one statement that returns no rows (UPDATE, INSERT, DELETE, DDL);
    // returns the number of rows changed (0 for DDL). More than one statement
    // in `sql` is refused rather than silently cut short.
    int execute(const QString& sql, const Params& params = {});

    // All-or-nothing work: the body's statements run in one transaction
    // (BEGIN ... COMMIT), rolled back when the body raises (the error passes
    // on). Transactions do not nest: a body that calls this again fails.
    void inTransaction(const std::function<void()>& body);

    sqlite3* handle() const { return handle_; }

private:
    [[noreturn]] void refuseWrite() const;
    void openFile(const QString& path, bool readOnly);

    sqlite3* handle_ = nullptr;
    std::unique_ptr<files::FileLock> lock_;
    bool lockedElsewhere_ = false;
    QString path_;
    bool readOnly_ = false;
    QString readOnlyDescription_ = QStringLiteral("The database is read-only: changes cannot be saved.");
};

using ConnectionPtr = std::shared_ptr<Connection>;

// Reasons of the will-change-record notification.
enum class ChangeReason { NewRecord = 1, Update = 3, Close = 9, FirstChange = 11 };

enum class EditMode { None = 0, InProgress = 1, Add = 2, Deleted = 4 };

class RecordSet {
public:
    RecordSet() = default;

    // A read-only record set of any query (storm data, look-ups, grids).
    void open(const ConnectionPtr& conn, const QString& sql, const Params& params = {});

    // An updatable record set of all columns of one table:
    //   SELECT rowid, * FROM <table> [WHERE <where>] [ORDER BY <orderBy>]
    // The rowid is kept with each row but is not one of the fields. `where`
    // uses "?" placeholders filled from `params`.
    void openTable(const ConnectionPtr& conn, const QString& table, const QString& where = {},
                   const Params& params = {}, const QString& orderBy = {});

    // Re-runs the query of the last open; the position goes to the first row.
    // A pending change is dropped, not stored.
    void requery();
    // Notifies Close, then drops the rows and any pending change (the handlers
    // stay). Opening an open record set closes it first.
    void close();
    bool isOpen() const { return open_; }

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool bof() const; // before the first row, or an empty result
    bool eof() const; // after the last row, or an empty result
    // 0-based row index; -1 at BOF or on an empty result, recordCount() at EOF.
    int absolutePosition() const { return position_; }

    void moveFirst();
    void moveNext();
    void moveLast();
    void move(int offset); // from the current row; past either end gives BOF or EOF
    // Forward from the current row (inclusive; from BOF, the first row) to the
    // first row whose field equals the value (texts compare case-insensitively
    // in ASCII, as the NOCASE key columns do; a NULL field equals no value);
    // EOF when there is none.
    void find(const QString& field, const QString& value);

    // The value of a field of the current row as text; NULL gives "". An
    // assigned field gives its pending value. Names compare case-insensitively.
    QString field(const QString& name) const;
    bool hasField(const QString& name) const;
    QStringList fieldNames() const { return columns_; }

    // Assigns a field of the current row (updatable record sets). The first
    // assignment to a row without a pending change notifies FirstChange.
    void setField(const QString& name, const QString& value);

    // A new current row at the end with every field empty; notifies NewRecord.
    // A change pending on the current row is stored first.
    void addNew();
    // Stores the pending change of the current row: an INSERT of only the
    // assigned fields for a new row (column defaults apply), an UPDATE of the
    // assigned fields otherwise. Notifies Update first. The stored row is read
    // back, so defaults show. Nothing pending: nothing happens. When SQLite
    // refuses the change, it raises and the change stays pending.
    void updateBatch();
    // Drops the pending change; a pending new row disappears and the position
    // returns to where it was before addNew.
    void cancelUpdate();
    // Deletes the current row from the table at once; the position stays on
    // the same index (now the next row) or EOF. A pending new row is dropped.
    void deleteCurrent();
    // Add while a new row is pending, InProgress while an existing row has
    // assigned fields, None otherwise (Deleted is never reported).
    EditMode editMode() const;

    // The will-change-record notification (reason) of this record set.
    std::function<void(ChangeReason)> onWillChangeRecord;
    // Any move of the current row or change of its content (bound boxes refresh).
    // Not called again while it runs.
    std::function<void()> onCurrentChanged;

    const QString& table() const { return table_; }

    // A read-only copy of the stored rows with the given fields only, each
    // under its new name (first: the field, second: the name), in the same
    // order: a grid that shows part of rows already read reads nothing again.
    // The copy holds no query and cannot be requeried; a record set that is
    // not open gives one that is not open.
    RecordSet projection(const QList<QPair<QString, QString>>& fieldsAs) const;

private:
    struct Row {
        qint64 rowid = 0;
        std::vector<std::optional<QString>> values;
    };

    void start(const ConnectionPtr& conn, const QString& table, const QString& sql,
               const Params& params);
    void load();
    int findColumn(const QString& name) const;  // -1 for an unknown field
    int columnIndex(const QString& name) const; // raises for an unknown field
    void requireCurrent() const;
    void requireUpdatable() const;
    void notify(ChangeReason reason);
    void currentChanged();
    void setPosition(int index); // clamped to BOF..EOF
    void moveTo(int index);      // stores a pending change first
    bool hasPending() const;
    void clearPending();
    qint64 insertPending();
    qint64 updatePending();
    std::optional<std::vector<std::optional<QString>>> fetchRow(qint64 rowid) const;

    ConnectionPtr conn_;
    QString sql_;
    Params params_;
    QString table_; // empty: read-only
    QStringList columns_;
    std::vector<Row> rows_;
    int position_ = -1;
    bool open_ = false;

    // The pending change of the current row.
    bool pendingNew_ = false;
    int positionBeforeAdd_ = -1; // where cancelUpdate of a new row returns
    std::vector<QString> pendingValues_;
    std::vector<bool> assigned_;

    bool notifyingCurrent_ = false;
};

using RecordSetPtr = std::shared_ptr<RecordSet>;

// Runs a query and returns whether it yields at least one row.
bool exists(const ConnectionPtr& conn, const QString& sql, const Params& params = {});

} // namespace db
