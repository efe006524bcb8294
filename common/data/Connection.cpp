#include "common/data/Connection.h"

#include "common/data/BusyTimeout.h"
#include "common/data/Recordset.h"
#include "common/data/TableWrites.h"
#include "common/data/Value.h"
#include "common/data/ProgramFolder.h"
#include "common/data/WorkingDatabaseStep.h"
#include "common/text/Currency.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace vh::data {

namespace {
QString sqliteText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

WorkingDatabaseStep& workingDatabaseStep()
{
    static WorkingDatabaseStep step = nullptr;
    return step;
}

std::atomic<int> busyWait{kBusyTimeoutMs};
std::atomic<int> waitsGivenUp{0};

// The OneBusyWait scopes alive on this thread, and whether a statement gave up
// waiting for a lock within them.
struct BusyWaits {
    int scopes = 0;
    bool hadOne = false;
    bool said = false;    // and a window said so
    QStringList saidWhy;  // what windows of the opening said about their rows
};
thread_local BusyWaits busyWaits;

// Stops the program when an open connection is used on another thread than
// the one that opened it. Nothing of the connection is touched from the other
// thread, its error text neither: the thread that owns it may be using it.
void stopOnAnotherThread(sqlite3* db, std::thread::id owner)
{
    if (db && std::this_thread::get_id() != owner)
        qFatal("A database connection was used on another thread than the one that opened it.");
}

} // namespace

OneBusyWait::OneBusyWait() { ++busyWaits.scopes; }

OneBusyWait::~OneBusyWait()
{
    if (--busyWaits.scopes == 0)
        busyWaits = BusyWaits();
}

bool OneBusyWait::sayWhyRowsFailed(const QString& description)
{
    if (busyWaits.scopes == 0)
        return true;
    if (!description.isEmpty()) {
        if (busyWaits.saidWhy.contains(description))
            return false;
        busyWaits.saidWhy.append(description);
    }
    if (!busyWaits.hadOne)
        return true;
    return !std::exchange(busyWaits.said, true);
}

bool setWorkingDatabaseStep(WorkingDatabaseStep step)
{
    workingDatabaseStep() = step;
    return true;
}

int busyTimeoutMs() { return busyWait.load(); }

void setBusyTimeoutMs(int ms) { busyWait.store(std::max(0, ms)); }

int lockWaitsGivenUp() { return waitsGivenUp.load(std::memory_order_relaxed); }

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index);
    const int type = v.typeId();
    if (type == qMetaTypeId<Currency>())
        return sqlite3_bind_int64(stmt, index, v.value<Currency>().raw());
    switch (type) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        QByteArray u = isoText(v).toUtf8();
        return sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        QByteArray u = v.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

Connection::Connection() = default;

Connection::~Connection() { close(); }

bool Connection::openWorkingDatabase()
{
    if (!open(programFile(QString::fromLatin1(kWorkingDatabaseName))))
        return false;
    // An empty file or another program's database opens as SQLite too; every window
    // would then fail on a missing table.
    const auto ours = scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                                            "('Customers', 'Suppliers', 'Products', 'Orders') COLLATE NOCASE"));
    if (!ours || ours->toInt() != 4) {
        const QString shown = QDir::toNativeSeparators(m_path);
        close();
        m_error = QStringLiteral("The file '%1' is not the program's working database; nothing was opened.").arg(shown);
        return false;
    }
    // A file made by an earlier build is brought up to the schema here.
    if (WorkingDatabaseStep step = workingDatabaseStep(); step && !step(*this)) {
        const QString why = m_error;
        close();
        m_error = why;
        return false;
    }
    return true;
}

bool Connection::open(const QString& path) { return openFile(path, false); }

bool Connection::create(const QString& path) { return openFile(path, true); }

bool Connection::openFile(const QString& path, bool create)
{
    close();
    m_error.clear();
    QFileInfo fi(path);
    const QString shown = QDir::toNativeSeparators(fi.absoluteFilePath());
    if (create && fi.exists()) {
        m_error = QStringLiteral("The database file '%1' already exists; it was left as it is.").arg(shown);
        return false;
    }
    if (!create && !fi.exists() && fi.isSymLink()) {
        m_error = QStringLiteral("The working database '%1' is a link that cannot be followed; nothing was opened.")
                      .arg(shown);
        return false;
    }
    if (!create && !fi.exists()) {
        m_error = QStringLiteral("The working database '%1' could not be found. It must lie in the "
                                 "program's folder; nothing was opened.")
                      .arg(shown);
        return false;
    }
    if (!create && !fi.isFile()) {
        m_error = QStringLiteral("'%1' is not a database file; nothing was opened.").arg(shown);
        return false;
    }
    // Each connection is used by the one thread that opened it, so SQLite need not lock
    // it around every call (a value read from a row would otherwise take a mutex).
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(fi.absoluteFilePath()).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        m_error = QStringLiteral("The database file '%1' could not be opened: %2.").arg(shown, sqliteText(db));
        sqlite3_close(db);
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_update_hook(
        db, [](void*, int, const char*, const char* table, sqlite3_int64) { TableWrites::instance().note(table); },
        nullptr);
    m_busyWait = busyTimeoutMs();
    m_waitNow = m_busyWait;
    sqlite3_busy_timeout(db, m_waitNow);
    m_db = db;
    m_thread = std::this_thread::get_id();
    m_path = fi.absoluteFilePath();
    // Check that the file is a database at all, then set the connection's rules.
    if (!execScript(QStringLiteral("PRAGMA foreign_keys=ON; PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"))
        || !scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema"))) {
        QString why = m_error;
        close();
        m_error = QStringLiteral("The file '%1' could not be opened as the working database: %2").arg(shown, why);
        return false;
    }
    return true;
}

void Connection::attach(Recordset* rs)
{
    stopOnAnotherThread(m_db, m_thread);
    if (std::find(m_recordsets.begin(), m_recordsets.end(), rs) == m_recordsets.end())
        m_recordsets.push_back(rs);
}

void Connection::detach(Recordset* rs)
{
    stopOnAnotherThread(m_db, m_thread);
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), rs), m_recordsets.end());
}

void Connection::releaseRecordsets()
{
    std::vector<Recordset*> all;
    all.swap(m_recordsets);
    for (Recordset* rs : all)
        rs->connectionClosed();
}

namespace {
// How many prepared statements a connection keeps: the writes of the open windows'
// recordsets and the rules' statements run over and over, each with a text of its own.
constexpr size_t kKeptStatements = 24;
} // namespace

sqlite3_stmt* Connection::takeStatement(const QString& sql, int* rc)
{
    *rc = SQLITE_OK;
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        if (it->sql == sql) {
            sqlite3_stmt* stmt = it->stmt;
            m_kept.erase(std::next(it).base());
            return stmt;
        }
    }
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    *rc = sqlite3_prepare_v2(m_db, u.constData(), int(u.size()), &stmt, nullptr);
    if (*rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

void Connection::keepStatement(const QString& sql, sqlite3_stmt* stmt)
{
    stopOnAnotherThread(m_db, m_thread);
    if (!stmt)
        return;
    if (sqlite3_db_handle(stmt) != m_db) {
        // Made before the connection was closed (and perhaps opened again).
        sqlite3_finalize(stmt);
        return;
    }
    // A pragma's answer is worked out when it is prepared (the columns of a table, for
    // one), so it is asked afresh every time.
    if (QStringView(sql).trimmed().startsWith(u"PRAGMA", Qt::CaseInsensitive)) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // The same text taken twice at once (a statement inside another's run): one is kept.
    for (const KeptStatement& k : m_kept) {
        if (k.sql == sql) {
            sqlite3_finalize(stmt);
            return;
        }
    }
    m_kept.push_back({sql, stmt});
    if (m_kept.size() > kKeptStatements) {
        sqlite3_finalize(m_kept.front().stmt);
        m_kept.erase(m_kept.begin());
    }
}

void Connection::finalizeKept()
{
    for (const KeptStatement& k : m_kept)
        sqlite3_finalize(k.stmt);
    m_kept.clear();
}

void Connection::close()
{
    stopOnAnotherThread(m_db, m_thread);
    releaseRecordsets();
    finalizeKept();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    m_undo.clear();
    m_functions.clear();
}

bool Connection::knowsFunction(const QString& name, int argumentCount) const
{
    return std::find(m_functions.begin(), m_functions.end(), std::pair(name, argumentCount)) != m_functions.end();
}

void Connection::noteFunction(const QString& name, int argumentCount)
{
    if (!knowsFunction(name, argumentCount))
        m_functions.emplace_back(name, argumentCount);
}

QString Connection::describe(int rc, Operation op) const
{
    const QString msg = sqliteText(m_db);
    const int primary = rc & 0xff;
    if (primary == SQLITE_CONSTRAINT) {
        auto after = [&](const char* prefix) {
            int at = msg.indexOf(QLatin1String(prefix));
            return at >= 0 ? msg.mid(at + int(qstrlen(prefix))).trimmed() : QString();
        };
        // A refused delete of a row others refer to (ON DELETE RESTRICT) comes with
        // another extended code than a missing parent; the text tells both.
        const int code = msg.contains(QLatin1String("FOREIGN KEY")) ? SQLITE_CONSTRAINT_FOREIGNKEY : rc;
        switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY: {
            QStringList cols = after("failed:").split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (QString& c : cols)
                c = c.trimmed();
            if (cols.size() > 1)
                return QStringLiteral("The changes were not saved: another record already has the same values "
                                      "in '%1', which together must be unique (letter case does not count). "
                                      "Change one of them and try again.")
                    .arg(cols.join(QStringLiteral("' and '")));
            return QStringLiteral("The changes were not saved: they would create a duplicate value in "
                                  "'%1', which must be unique (letter case does not count). Change "
                                  "that value and try again.")
                .arg(cols.value(0));
        }
        case SQLITE_CONSTRAINT_NOTNULL:
            return QStringLiteral("The field '%1' must have a value. Enter one and try again.")
                .arg(after("failed:"));
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            if (op == Operation::Delete)
                return QStringLiteral("The record cannot be deleted because other records refer to it.");
            return QStringLiteral("The record cannot be saved because it refers to a record that does not "
                                  "exist in a related table.");
        case SQLITE_CONSTRAINT_CHECK:
            return QStringLiteral("The value is not allowed: %1.").arg(after("failed:"));
        case SQLITE_CONSTRAINT_TRIGGER:
            // The schema's triggers refuse with a text written for the person.
            if (msg == QLatin1String(kSecondRowRefused))
                return msg;
            break;
        default:
            break;
        }
        return QStringLiteral("The database refused the change: %1.").arg(msg);
    }
    if (primary == SQLITE_BUSY && m_waitNow > 0)
        waitsGivenUp.fetch_add(1, std::memory_order_relaxed);
    if (primary == SQLITE_BUSY && busyWaits.scopes > 0)
        busyWaits.hadOne = true;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return QStringLiteral("The database is busy in another window or program. Try again in a moment.");
    if (primary == SQLITE_READONLY) {
        // A change is first written to a journal beside the file: a folder that
        // cannot be written stops every save, however writable the file is.
        const QFileInfo file(m_path);
        const QFileInfo folder(file.absolutePath());
        if (rc == SQLITE_READONLY_DIRECTORY || (!m_path.isEmpty() && file.isWritable() && !folder.isWritable()))
            return QStringLiteral("The folder of the database file cannot be written, so nothing can be saved: "
                                  "each change is first written to a journal file beside the database. "
                                  "Allow changes to the folder %1.")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
        return QStringLiteral("The database file is read-only; nothing can be saved.");
    }
    if (primary == SQLITE_FULL)
        return QStringLiteral("The disk is full; the change was not saved.");
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return QStringLiteral("The database file is damaged or not a database (%1).").arg(msg);
    return QStringLiteral("The database reported an error: %1.").arg(msg);
}

bool Connection::usable() const
{
    if (!m_db) {
        m_error = QStringLiteral("The database is not open.");
        return false;
    }
    stopOnAnotherThread(m_db, m_thread);
    // Within a OneBusyWait that has had its wait, a lock is not waited for again.
    const int wait = busyWaits.scopes > 0 && busyWaits.hadOne ? 0 : m_busyWait;
    if (wait != m_waitNow) {
        sqlite3_busy_timeout(m_db, wait);
        m_waitNow = wait;
    }
    return true;
}

bool Connection::exec(const QString& sql, const QVariantList& params, Operation op)
{
    m_error.clear();
    if (!usable())
        return false;
    int rc = SQLITE_OK;
    sqlite3_stmt* stmt = takeStatement(sql, &rc);
    if (!stmt) {
        m_error = describe(rc, op);
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        bindValue(stmt, i + 1, params[i]);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        m_error = describe(sqlite3_extended_errcode(m_db), op);
    keepStatement(sql, stmt);
    return rc == SQLITE_DONE;
}

bool Connection::execScript(const QString& sql)
{
    m_error.clear();
    if (!usable())
        return false;
    char* err = nullptr;
    int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        m_error = describe(sqlite3_extended_errcode(m_db), Operation::Other);
        sqlite3_free(err);
        return false;
    }
    return true;
}

std::optional<QVariant> Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement st(*this, sql);
    if (!st.isValid() || !st.bind(params))
        return std::nullopt;
    if (st.next())
        return st.value(0);
    if (st.failed())
        return std::nullopt;
    return QVariant();
}

qint64 Connection::lastInsertRowId() const { return usable() ? sqlite3_last_insert_rowid(m_db) : 0; }

int Connection::changes() const { return usable() ? sqlite3_changes(m_db) : 0; }

Connection::ChangeStamp Connection::changeStamp() const
{
    ChangeStamp stamp;
    if (!usable())
        return stamp;
    // data_version moves with every commit of another connection, in this process or
    // another; this connection's own writes are counted by total_changes.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        stamp.others = sqlite3_column_int64(stmt, 0);
        stamp.own = sqlite3_total_changes64(m_db);
    }
    sqlite3_finalize(stmt);
    return stamp;
}

void Connection::keepDepthInStep()
{
    // SQLite ends a transaction on its own after some failures (a full disk, an I/O
    // error); then every level counted here is gone, and what they did is taken back.
    if (m_db && m_depth > 0 && sqlite3_get_autocommit(m_db))
        dropLevels(0);
    // A transaction left open below every counted level was refused already; its
    // changes must not ride along with the next one.
    if (m_db && m_depth == 0 && !sqlite3_get_autocommit(m_db))
        exec(QStringLiteral("ROLLBACK"));
}

void Connection::dropLevels(int depth)
{
    while (m_depth > depth) {
        --m_depth;
        auto undo = std::move(m_undo[size_t(m_depth)]);
        m_undo.resize(size_t(m_depth));
        for (auto it = undo.rbegin(); it != undo.rend(); ++it)
            (*it)();
    }
}

bool Connection::begin()
{
    if (!usable())
        return false;
    keepDepthInStep();
    bool ok = exec(m_depth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT vh_%1").arg(m_depth));
    if (ok) {
        ++m_depth;
        m_undo.resize(size_t(m_depth));
    }
    return ok;
}

bool Connection::commit()
{
    if (!usable())
        return false;
    keepDepthInStep();
    if (m_depth == 0) {
        m_error = QStringLiteral("There is no open transaction to commit.");
        return false;
    }
    bool ok = exec(m_depth == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE vh_%1").arg(m_depth - 1));
    if (!ok) {
        // A refused commit (the file is busy) leaves the transaction open for the
        // caller to roll back, unless SQLite already ended it.
        const QString why = m_error;
        keepDepthInStep();
        m_error = why;
        return false;
    }
    --m_depth;
    // What this level did is now part of the enclosing one (or stored for good).
    auto undo = std::move(m_undo[size_t(m_depth)]);
    m_undo.resize(size_t(m_depth));
    if (m_depth > 0)
        for (auto& u : undo)
            m_undo[size_t(m_depth - 1)].push_back(std::move(u));
    return true;
}

bool Connection::rollback()
{
    if (!usable())
        return false;
    keepDepthInStep();
    if (m_depth == 0) {
        m_error = QStringLiteral("There is no open transaction to roll back.");
        return false;
    }
    QString keep = m_error;
    bool ok;
    if (m_depth == 1) {
        // The outermost level ends with a plain ROLLBACK: unlike RELEASE it never needs
        // the write lock, so a commit refused as busy still ends the transaction.
        ok = exec(QStringLiteral("ROLLBACK"));
    } else {
        const QString name = QStringLiteral("vh_%1").arg(m_depth - 1);
        ok = exec(QStringLiteral("ROLLBACK TO %1").arg(name)) && exec(QStringLiteral("RELEASE %1").arg(name));
    }
    const QString why = m_error;
    dropLevels(m_depth - 1);
    keepDepthInStep();
    m_error = ok ? keep : why;
    return ok;
}

void Connection::onRollback(std::function<void()> undo)
{
    if (m_depth > 0)
        m_undo[size_t(m_depth - 1)].push_back(std::move(undo));
}

bool Connection::inTransaction() const { return m_depth > 0 && usable() && !sqlite3_get_autocommit(m_db); }

// ---------------------------------------------------------------------------

Statement::Statement(Connection& c, const QString& sql)
    : m_conn(c), m_sql(sql)
{
    if (!c.usable()) {
        m_failed = true;
        return;
    }
    int rc = SQLITE_OK;
    m_stmt = c.takeStatement(sql, &rc);
    if (rc != SQLITE_OK) {
        c.setLastError(c.describe(rc, Operation::Read));
        m_failed = true;
    }
}

Statement::~Statement() { m_conn.keepStatement(m_sql, m_stmt); }

// Every use of a statement asks its connection first (usable): on another
// thread than the connection's the program stops there.

bool Statement::bind(const QVariantList& params)
{
    if (!m_stmt || !m_conn.usable())
        return false;
    for (int i = 0; i < params.size(); ++i) {
        int rc = bindValue(m_stmt, i + 1, params[i]);
        if (rc != SQLITE_OK) {
            m_conn.setLastError(m_conn.describe(rc, Operation::Read));
            m_failed = true;
            return false;
        }
    }
    return true;
}

bool Statement::next()
{
    if (!m_stmt || !m_conn.usable())
        return false;
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        m_conn.setLastError(m_conn.describe(sqlite3_extended_errcode(m_conn.handle()), Operation::Read));
    }
    sqlite3_reset(m_stmt);
    return false;
}

bool Statement::reset()
{
    if (!m_stmt || !m_conn.usable())
        return false;
    m_failed = false;
    return sqlite3_reset(m_stmt) == SQLITE_OK;
}

int Statement::columnCount() const { return m_stmt && m_conn.usable() ? sqlite3_column_count(m_stmt) : 0; }

QString Statement::columnName(int i) const
{
    return m_stmt && m_conn.usable() ? QString::fromUtf8(sqlite3_column_name(m_stmt, i)) : QString();
}

QVariant Statement::value(int i) const
{
    if (!m_stmt || !m_conn.usable())
        return QVariant();
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i)));
    default: return QVariant();
    }
}

bool Statement::isNull(int i) const { return !m_stmt || !m_conn.usable() || sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }

qint64 Statement::integer(int i) const { return m_stmt && m_conn.usable() ? sqlite3_column_int64(m_stmt, i) : 0; }

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace vh::data
