/*
 * Runs SQL on an SQLite file and keeps query results in memory as rows of optional text, with a
 * cursor and at most one row under change. Connection owns the handle and the lock taken by
 * openLocked; Statement wraps one prepared statement and turns SQLite errors into run-time errors.
 * RecordSet loads all rows at once, holds assigned values apart from them, and writes these on
 * updateBatch, which the moves, find and addNew call first. Sets from openTable know their table
 * and rowids and can write; others are read-only.
 */
#include "platform/database.h"

#include "core/runtime_error.h"
#include "platform/files.h"

#include <QByteArray>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

const QString kNoCurrentRow =
    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted.");

QString sqliteMessage(sqlite3* handle)
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// Stops a null or closed connection with a run-time error before a null handle can reach SQLite.
sqlite3* openHandle(const Connection* conn)
{
    if (!conn || !conn->isOpen())
        raiseRunTimeError(QStringLiteral("The database connection is not open."));
    return conn->handle();
}

// Identifiers come from the program's own code; quoting still matters for
// names such as "2YEARB".
QString quoted(const QString& identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// ASCII case folding, the same rule as SQLite's NOCASE.
bool equalsNoCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // Letters outside a to z are compared as they are, so "é" and "É" differ while "ab" and
        // "AB" match.
        if (x >= u'a' && x <= u'z')
            x -= u'a' - u'A';
        if (y >= u'a' && y <= u'z')
            y -= u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

// One prepared statement, finalized on every path.
class Statement {
public:
    Statement(sqlite3* handle, const QString& sql) : handle_(handle)
    {
        const QByteArray utf8 = sql.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(handle, utf8.constData(), int(utf8.size()), &stmt_, &tail) != SQLITE_OK)
            fail(sqliteMessage(handle));
        // SQLite reports success with a null statement for text that is empty or only a comment.
        if (!stmt_)
            fail(QStringLiteral("The SQL text holds no statement."));
        if (holdsStatement(tail))
            fail(QStringLiteral("The SQL text holds more than one statement."));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds each value as text, so a number arrives as its digits and the column's affinity
    // decides how it is stored or compared. An empty string is bound as empty text, not as NULL.
    void bind(const Params& params)
    {
        const int expected = sqlite3_bind_parameter_count(stmt_);
        if (expected != params.size())
            raiseRunTimeError(QStringLiteral("The statement takes %1 parameters; %2 were given.")
                                  .arg(expected)
                                  .arg(params.size()));
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray utf8 = params[i].toUtf8();
            // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it copy the bytes, which is
            // needed because utf8 is gone at the end of this turn of the loop.
            if (sqlite3_bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT)
                != SQLITE_OK)
                raiseRunTimeError(sqliteMessage(handle_));
        }
    }

    // True while a row is ready.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        raiseRunTimeError(sqliteMessage(handle_));
    }

    sqlite3_stmt* get() const { return stmt_; }

private:
    // Used by the constructor, where a throw means the destructor will not run, so the statement
    // has to be finalized here.
    [[noreturn]] void fail(const QString& description)
    {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        raiseRunTimeError(description);
    }

    // Compiles the text left after the first statement. "SELECT 1; -- note" leaves nothing to
    // compile and passes; "SELECT 1; SELECT 2" does not. A rest that fails to compile counts as a
    // statement too.
    bool holdsStatement(const char* sql) const
    {
        sqlite3_stmt* next = nullptr;
        const int rc = sqlite3_prepare_v2(handle_, sql, -1, &next, nullptr);
        const bool found = rc != SQLITE_OK || next != nullptr;
        sqlite3_finalize(next);
        return found;
    }

    sqlite3* handle_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Reads the row the statement stands on, from firstColumn to the end. NULL becomes an empty
// optional, so it stays distinct from empty text.
std::vector<std::optional<QString>> readValues(sqlite3_stmt* stmt, int firstColumn)
{
    const int count = sqlite3_column_count(stmt);
    std::vector<std::optional<QString>> values;
    values.reserve(std::max(0, count - firstColumn));
    for (int c = firstColumn; c < count; ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
            values.emplace_back();
            continue;
        }
        // The text must be fetched before its byte count, since fetching may convert a number to
        // text. SQLite owns the buffer and reuses it at the next step, hence the copy.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        values.emplace_back(QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)));
    }
    return values;
}

void rollbackQuietly(sqlite3* handle)
{
    // Autocommit is off only inside a transaction; if SQLite has already ended it, a ROLLBACK
    // would fail. The result is ignored so that the caller sees the first error.
    if (handle && !sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace

// --- Connection ---------------------------------------------------------------

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

namespace {

// Long enough for another program's save to end, short enough that a stuck
// one is reported.
constexpr int kBusyTimeoutMs = 5000;

// Read-only as the file's read-only attribute means it: a user whom the
// system would let write anyway (an administrator) is kept out too.
bool writeProtected(const QFileInfo& info)
{
    // For a file of mode 0444 opened by root, isWritable is true but the owner's write bit is
    // missing, so it counts as protected.
    return !info.isWritable() || !info.permission(QFileDevice::WriteOwner);
}

} // namespace

void Connection::open(const QString& path)
{
    close();
    openFile(path, false);
}

QString Connection::lockFileOf(const QString& path)
{
    // The canonical path gives a symbolic link and its target the same lock file. It is empty for
    // a file that does not exist, and then the path is used as given.
    const QString real = QFileInfo(path).canonicalFilePath();
    return (real.isEmpty() ? path : real) + QStringLiteral(".lock");
}

bool Connection::isLockedElsewhere(const QString& path)
{
    files::FileLock probe;
    return QFileInfo::exists(path) && probe.acquire(lockFileOf(path)) == files::FileLock::Result::HeldElsewhere;
}

void Connection::openLocked(const QString& path)
{
    close();
    const QFileInfo info(path);
    auto lock = std::make_unique<files::FileLock>();
    // The lock is tried only for a file that exists and may be written; a protected file is opened
    // read-only anyway. HeldElsewhere does not stop the opening but makes it read-only.
    const bool elsewhere = info.exists() && !writeProtected(info)
                           && lock->acquire(lockFileOf(path)) == files::FileLock::Result::HeldElsewhere;
    openFile(path, elsewhere);
    // Set after openFile, so a failed opening leaves the flag as close() reset it. In that case
    // the lock also goes with the local pointer and never reaches lock_.
    lockedElsewhere_ = elsewhere;
    if (lock->held())
        lock_ = std::move(lock);
}

// Expects the connection to be closed, as handle_ is simply overwritten. The members are set last,
// so a failure leaves the connection closed.
void Connection::openFile(const QString& path, bool readOnly)
{
    const QString failure = QStringLiteral("Cannot open the database \"%1\": %2");
    // SQLite's own message for this case ("unable to open database file") is vague.
    if (!QFileInfo::exists(path))
        raiseRunTimeError(failure.arg(path, QStringLiteral("the file does not exist.")));

    const bool readOnlyOpen = readOnly || writeProtected(QFileInfo(path));
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle,
                        readOnlyOpen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. Its message must be read
        // before the handle is closed, and a null handle means there was no memory for one.
        const QString why = handle ? sqliteMessage(handle) : QStringLiteral("out of memory");
        sqlite3_close(handle);
        raiseRunTimeError(failure.arg(path, why));
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // SQLite reads the file lazily; a file that is no database shows at the
    // first statement, so run one now.
    try {
        // The probe is destroyed on leaving the try block, before the handler runs; sqlite3_close
        // would refuse a handle with a live statement.
        Statement probe(handle, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        probe.step();
    } catch (const RunTimeError& e) {
        sqlite3_close(handle);
        raiseRunTimeError(failure.arg(path, e.description()));
    }
    handle_ = handle;
    path_ = path;
    // SQLite may fall back to read-only when write access is denied, so the handle itself is asked
    // as well.
    readOnly_ = readOnlyOpen || sqlite3_db_readonly(handle, "main") == 1;
}

void Connection::close()
{
    if (!handle_)
        return;
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    path_.clear();
    readOnly_ = false;
    lockedElsewhere_ = false;
    // The lock goes only once the file is closed.
    lock_.reset();
}

void Connection::refuseWrite() const
{
    raiseRunTimeError(readOnlyDescription_);
}

bool Connection::quickCheck()
{
    // The handle is fetched inside the try, so a closed connection answers false instead of
    // raising.
    try {
        Statement check(openHandle(this), QStringLiteral("PRAGMA quick_check"));
        // One row "ok" when the pages are sound; one row per fault otherwise.
        if (!check.step())
            return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        return text && qstrcmp(text, "ok") == 0 && !check.step();
    } catch (const RunTimeError&) {
        return false; // the check itself fell over damaged pages
    }
}

// Runs one statement to its end, discards rows it returns, and gives the number of rows it
// changed.
int Connection::execute(const QString& sql, const Params& params)
{
    sqlite3* handle = openHandle(this);
    Statement statement(handle, sql);
    // Checked before the first step, so nothing is half done. SQLite counts a plain BEGIN or
    // COMMIT as read-only, so inTransaction still works for reading.
    if (readOnly_ && !sqlite3_stmt_readonly(statement.get()))
        refuseWrite();
    statement.bind(params);
    // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE, so a
    // DDL statement would report the previous one's count.
    const int before = sqlite3_total_changes(handle);
    try {
        while (statement.step()) {
        }
    } catch (const RunTimeError&) {
        // A file that became unwritable after it opened (a read-only mount).
        if ((sqlite3_errcode(handle) & 0xff) == SQLITE_READONLY) {
            readOnly_ = true;
            refuseWrite();
        }
        throw;
    }
    // After an UPDATE of 3 rows, a CREATE TABLE leaves the total as it was and gives 0, not 3.
    return sqlite3_total_changes(handle) == before ? 0 : sqlite3_changes(handle);
}

void Connection::inTransaction(const std::function<void()>& body)
{
    // BEGIN stays outside the try: SQLite refuses it inside a running transaction, and that error
    // must not roll back the outer one. COMMIT is inside, so a failed commit is rolled back.
    execute(QStringLiteral("BEGIN"));
    try {
        body();
        execute(QStringLiteral("COMMIT"));
    } catch (...) {
        rollbackQuietly(handle_);
        throw;
    }
}

// --- RecordSet: opening -----------------------------------------------------------

void RecordSet::open(const ConnectionPtr& conn, const QString& sql, const Params& params)
{
    // The empty table name marks the set as read-only.
    start(conn, QString(), sql, params);
}

void RecordSet::openTable(const ConnectionPtr& conn, const QString& table, const QString& where,
                          const Params& params, const QString& orderBy)
{
    // Table "T" with where "A = ?" and order "B" gives SELECT rowid, * FROM "T" WHERE A = ? ORDER
    // BY B. Only the table name is quoted; where and orderBy go in as SQL, with values passed
    // through params.
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + quoted(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    start(conn, table, sql, params);
}

void RecordSet::start(const ConnectionPtr& conn, const QString& table, const QString& sql,
                      const Params& params)
{
    close();
    conn_ = conn;
    table_ = table;
    sql_ = sql;
    params_ = params;
    load();
    // Set only after load succeeds, so a failing query leaves the set closed, and before the
    // notification, so the handler can read the row.
    open_ = true;
    currentChanged();
}

// Reads every row; on failure the set keeps what it had.
void RecordSet::load()
{
    Statement statement(openHandle(conn_.get()), sql_);
    statement.bind(params_);
    const int firstField = table_.isEmpty() ? 0 : 1; // an updatable set reads the rowid first
    QStringList columns;
    for (int c = firstField; c < sqlite3_column_count(statement.get()); ++c)
        columns << QString::fromUtf8(sqlite3_column_name(statement.get(), c));
    std::vector<Row> rows;
    while (statement.step())
        rows.push_back(Row{firstField ? sqlite3_column_int64(statement.get(), 0) : 0,
                           readValues(statement.get(), firstField)});
    // The order matters: clearPending sizes its arrays by columns_, and setPosition limits the
    // index by rows_.
    columns_ = columns;
    rows_ = std::move(rows);
    clearPending();
    setPosition(0);
}

// Copies chosen columns under new names, from the loaded rows, so a pending change is not in the
// copy. The copy has neither query nor table: requery and setField raise on it. An unknown field
// raises, but a closed set gives a closed copy without checking names.
RecordSet RecordSet::projection(const QList<QPair<QString, QString>>& fieldsAs) const
{
    RecordSet copy;
    if (!open_)
        return copy;
    std::vector<int> source;
    for (const auto& [field, name] : fieldsAs) {
        source.push_back(columnIndex(field));
        copy.columns_ << name;
    }
    copy.rows_.reserve(rows_.size());
    for (const Row& row : rows_) {
        Row kept;
        kept.values.reserve(source.size());
        for (int column : source)
            kept.values.push_back(row.values[static_cast<size_t>(column)]);
        copy.rows_.push_back(std::move(kept));
    }
    copy.conn_ = conn_;
    copy.clearPending();
    copy.open_ = true;
    copy.setPosition(0);
    return copy;
}

void RecordSet::requery()
{
    if (!open_)
        raiseRunTimeError(QStringLiteral("The record set is not open."));
    if (sql_.isEmpty())
        raiseRunTimeError(QStringLiteral("The record set holds no query to run again."));
    // Pending values are dropped, not written, and the cursor returns to the first row.
    load();
    currentChanged();
}

void RecordSet::close()
{
    if (!open_)
        return;
    // Sent first, while the rows can still be read. Pending values are then dropped without being
    // written.
    notify(ChangeReason::Close);
    // The handlers stay: a closed set is often opened again.
    conn_.reset();
    sql_.clear();
    params_.clear();
    table_.clear();
    columns_.clear();
    rows_.clear();
    clearPending();
    position_ = -1;
    positionBeforeAdd_ = -1;
    open_ = false;
}

// --- RecordSet: position --------------------------------------------------------

bool RecordSet::bof() const
{
    return rows_.empty() || position_ < 0;
}

bool RecordSet::eof() const
{
    return rows_.empty() || position_ >= recordCount();
}

void RecordSet::setPosition(int index)
{
    // Valid positions run from -1 (before the first row) to the row count (past the last). With 3
    // rows, 7 becomes 3 and -5 becomes -1; without rows it is -1.
    position_ = rows_.empty() ? -1 : std::clamp(index, -1, recordCount());
}

void RecordSet::moveTo(int index)
{
    // The pending values belong to the row at position_, so they are written before the cursor
    // leaves it. If the write raises, the cursor stays.
    updateBatch();
    setPosition(index);
    currentChanged();
}

void RecordSet::moveFirst()
{
    moveTo(0);
}

void RecordSet::moveLast()
{
    moveTo(recordCount() - 1);
}

void RecordSet::moveNext()
{
    // From the last row this moves past the end without an error; only the next call raises.
    if (eof())
        raiseRunTimeError(kNoCurrentRow);
    moveTo(position_ + 1);
}

void RecordSet::move(int offset)
{
    // Added in 64 bits, because a large offset could overflow an int before the clamp.
    const qint64 target = qint64(position_) + offset;
    moveTo(int(std::clamp<qint64>(target, -1, recordCount())));
}

// Searches forward from the current row, which is itself tested, so a caller looking for the next
// match must move on first. NULL matches nothing, and without a match the cursor ends past the
// last row.
void RecordSet::find(const QString& field, const QString& value)
{
    const int column = columnIndex(field);
    // Stored after the field name is checked, so a wrong name writes nothing, and before the
    // search, so the new values are seen.
    updateBatch();
    int row = std::max(position_, 0);
    for (; row < recordCount(); ++row) {
        const std::optional<QString>& text = rows_[row].values[column];
        if (text && equalsNoCase(*text, value))
            break;
    }
    setPosition(row);
    currentChanged();
}

// --- RecordSet: fields --------------------------------------------------------------

int RecordSet::findColumn(const QString& name) const
{
    // The first match wins when a query returns two columns of one name.
    for (int i = 0; i < columns_.size(); ++i)
        if (equalsNoCase(columns_[i], name))
            return i;
    return -1;
}

int RecordSet::columnIndex(const QString& name) const
{
    const int column = findColumn(name);
    if (column < 0)
        raiseRunTimeError(
            QStringLiteral("Item \"%1\" cannot be found in the record set.").arg(name));
    return column;
}

bool RecordSet::hasField(const QString& name) const
{
    return findColumn(name) >= 0;
}

QString RecordSet::field(const QString& name) const
{
    const int column = columnIndex(name);
    requireCurrent();
    // An assigned value hides the loaded one until it is stored or cancelled. A NULL in the row
    // reads as an empty string.
    if (assigned_[column])
        return pendingValues_[column];
    return rows_[position_].values[column].value_or(QString());
}

void RecordSet::setField(const QString& name, const QString& value)
{
    requireUpdatable();
    const int column = columnIndex(name);
    requireCurrent();
    // Sent once per edit, before the value is recorded. A row from addNew already counts as
    // pending, so it gets no such notice.
    if (!hasPending())
        notify(ChangeReason::FirstChange);
    assigned_[column] = true;
    pendingValues_[column] = value;
    currentChanged();
}

// --- RecordSet: changes ---------------------------------------------------------------

void RecordSet::addNew()
{
    requireUpdatable();
    updateBatch();
    notify(ChangeReason::NewRecord);
    // Kept so that cancelUpdate can return there. It is read after updateBatch, when the earlier
    // change is already stored.
    positionBeforeAdd_ = position_;
    // The new row holds NULLs and rowid 0; column defaults show only once updateBatch has stored
    // it and read it back.
    rows_.push_back(Row{0, std::vector<std::optional<QString>>(columns_.size())});
    position_ = recordCount() - 1;
    pendingNew_ = true;
    currentChanged();
}

void RecordSet::updateBatch()
{
    if (!hasPending())
        return;
    notify(ChangeReason::Update);
    // If the write raises, the change is still pending and can be tried again or cancelled.
    const qint64 rowid = pendingNew_ ? insertPending() : updatePending();

    // Stored: from here on a failure must not leave the change pending, or a
    // second UpdateBatch would write it again.
    Row& row = rows_[position_];
    row.rowid = rowid;
    for (size_t c = 0; c < assigned_.size(); ++c)
        if (assigned_[c])
            row.values[c] = pendingValues_[c];
    clearPending();
    // Read back because the table may hold something other than what was sent, such as defaults or
    // "1.50" kept as 1.5 in a REAL column. If the row is not found, the values copied above stay.
    if (auto stored = fetchRow(rowid))
        rows_[position_].values = std::move(*stored);
    currentChanged();
}

qint64 RecordSet::insertPending()
{
    QStringList names;
    QStringList marks;
    Params values;
    for (size_t c = 0; c < assigned_.size(); ++c) {
        if (!assigned_[c])
            continue;
        names << quoted(columns_[int(c)]);
        marks << QStringLiteral("?");
        values << pendingValues_[c];
    }
    // Only the assigned columns, so the others get their defaults.
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoted(table_), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    conn_->execute(sql, values);
    // Must follow the insert directly, as another insert on this connection would replace the
    // number.
    return sqlite3_last_insert_rowid(conn_->handle());
}

qint64 RecordSet::updatePending()
{
    const qint64 rowid = rows_[position_].rowid;
    QStringList sets;
    Params values;
    for (size_t c = 0; c < assigned_.size(); ++c) {
        if (!assigned_[c])
            continue;
        sets << quoted(columns_[int(c)]) + QStringLiteral(" = ?");
        values << pendingValues_[c];
    }
    // Goes last, to match the final ? in the WHERE clause.
    values << QString::number(rowid);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(quoted(table_), sets.join(QStringLiteral(", ")));
    // SQLite counts matched rows even when their values do not change, so 0 means that no row has
    // this rowid.
    if (conn_->execute(sql, values) == 0)
        raiseRunTimeError(QStringLiteral("The row to update is no longer in the table %1.").arg(table_));
    return rowid;
}

std::optional<std::vector<std::optional<QString>>> RecordSet::fetchRow(qint64 rowid) const
{
    // Selects the same columns in the same order as openTable, so the values fit the set's column
    // indexes once the rowid is skipped.
    Statement statement(openHandle(conn_.get()),
                        QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(quoted(table_)));
    statement.bind({QString::number(rowid)});
    if (!statement.step())
        return std::nullopt;
    return readValues(statement.get(), 1);
}

void RecordSet::cancelUpdate()
{
    if (!hasPending())
        return;
    // A new row exists only in memory and is taken out again; an edited row still has its loaded
    // values, so clearing the marks is enough.
    if (pendingNew_) {
        rows_.erase(rows_.begin() + position_);
        clearPending();
        setPosition(positionBeforeAdd_);
    } else {
        clearPending();
    }
    currentChanged();
}

void RecordSet::deleteCurrent()
{
    requireUpdatable();
    requireCurrent();
    // A row not yet stored has nothing to delete in the table. If the DELETE raises, the row stays
    // in the set too.
    if (!pendingNew_)
        conn_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table_)),
                       {QString::number(rows_[position_].rowid)});
    rows_.erase(rows_.begin() + position_);
    clearPending();
    // The same index now names the following row. Deleting the last of 3 rows leaves position 2
    // with 2 rows, which is past the end.
    setPosition(position_);
    currentChanged();
}

EditMode RecordSet::editMode() const
{
    if (pendingNew_)
        return EditMode::Add;
    return hasPending() ? EditMode::InProgress : EditMode::None;
}

bool RecordSet::hasPending() const
{
    // A new row is pending even with no field assigned, so it is still stored, with defaults
    // throughout.
    return pendingNew_ || std::find(assigned_.begin(), assigned_.end(), true) != assigned_.end();
}

void RecordSet::clearPending()
{
    // Keeps both arrays as long as columns_, which the column indexes used on them rely on.
    pendingNew_ = false;
    pendingValues_.assign(columns_.size(), QString());
    assigned_.assign(columns_.size(), false);
}

// --- RecordSet: checks and notifications -------------------------------------------

void RecordSet::requireCurrent() const
{
    if (bof() || eof())
        raiseRunTimeError(kNoCurrentRow);
}

void RecordSet::requireUpdatable() const
{
    if (!open_)
        raiseRunTimeError(QStringLiteral("The record set is not open."));
    if (table_.isEmpty())
        raiseRunTimeError(QStringLiteral("The record set is read-only."));
}

void RecordSet::notify(ChangeReason reason)
{
    if (onWillChangeRecord)
        onWillChangeRecord(reason);
}

void RecordSet::currentChanged()
{
    // A handler that itself moves or edits the set gets no nested call. The guard object clears
    // the flag even if the handler throws.
    if (!onCurrentChanged || notifyingCurrent_)
        return;
    notifyingCurrent_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{notifyingCurrent_};
    onCurrentChanged();
}

// --- queries ----------------------------------------------------------------------------

bool exists(const ConnectionPtr& conn, const QString& sql, const Params& params)
{
    Statement statement(openHandle(conn.get()), sql);
    statement.bind(params);
    // One step is enough; further rows are not read.
    return statement.step();
}

} // namespace db
