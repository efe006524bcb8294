#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vh::data {

class Recordset;

// The working database's file name in the program's folder.
inline const char* const kWorkingDatabaseName = "Varnholt2.mdb";

// How long a statement waits for a lock another connection holds before it gives up.
inline constexpr int kBusyTimeoutMs = 5000;

// The refusal of a second row in a table that keeps one row (the tax settings,
// the company set-up): the table's own trigger refuses the insert inside the
// write, so of two programs adding the row at once the second is refused, and
// describe() gives this text for it.
inline const char* const kSecondRowRefused = "The table already holds its one row; a second row cannot be stored.";

// What a statement was doing when it failed; it picks the words of the description.
enum class Operation { Read, Insert, Update, Delete, Other };

// One connection to an SQLite database file. Every connection turns foreign keys on,
// uses a rollback journal, synchronous=FULL and a busy timeout. Every failure leaves a
// description a person can read in lastError(). Not copyable; a window owns its own.
// A connection belongs to the thread that opened it: SQLite takes no lock of its own
// for it, so any use from another thread, closing it and a recordset letting go of it
// included, stops the program (in every build) before it touches anything of the
// connection, its error text included. The statements
// that exec() and Statement run are prepared once per text and kept for the next run.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the working database Varnholt2.mdb in the program's folder. A missing file
    // is refused (never created) with a description.
    bool openWorkingDatabase();
    // Opens an existing database file; a missing file is refused.
    bool open(const QString& path);
    // Creates a new, empty database file; refuses when the file already exists.
    bool create(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    QString lastError() const { return m_error; }
    void setLastError(const QString& e) { m_error = e; }

    // True when the connection is open; otherwise false, with lastError()
    // saying why. On another thread than the one that opened it, it stops the
    // program. Every use of the connection asks it first.
    bool usable() const;

    // Runs one statement with bound parameters (never spliced into the text).
    bool exec(const QString& sql, const QVariantList& params = {}, Operation op = Operation::Other);
    // Runs several statements without parameters (schema scripts).
    bool execScript(const QString& sql);
    // The first column of the first row; nullopt on failure, an invalid QVariant for NULL or no row.
    std::optional<QVariant> scalar(const QString& sql, const QVariantList& params = {});

    qint64 lastInsertRowId() const;
    int changes() const;

    // Where the database's rows stand: a later stamp differs once any connection, this
    // one or another, has written a row since (a write taken back may count too).
    struct ChangeStamp {
        qint64 others = -1; // commits of other connections, as SQLite counts them
        qint64 own = -1;    // rows this connection has written
        bool known() const { return others >= 0 && own >= 0; }
        bool operator==(const ChangeStamp&) const = default;
    };
    ChangeStamp changeStamp() const;

    // A transaction of writes that belong together (nests: savepoints inside an open
    // one). The outermost level is a write transaction from its start (BEGIN
    // IMMEDIATE): it waits the busy timeout for another writer to finish, where a
    // transaction that read first could only be refused once it came to write.
    // Reading alone needs no transaction.
    bool begin();
    bool commit();
    bool rollback();
    bool inTransaction() const;
    // Runs undo when the transaction open now is rolled back later (at any level), so
    // a recordset can take back what it counted as stored. Nothing runs on commit of the
    // outermost transaction. Without an open transaction it does nothing.
    void onRollback(std::function<void()> undo);

    // A description of the last SQLite failure on this connection.
    QString describe(int rc, Operation op) const;

    // The SQL functions known to be defined on this connection, by name and argument
    // count (see defineFunction); forgotten when it closes, with the functions.
    bool knowsFunction(const QString& name, int argumentCount) const;
    void noteFunction(const QString& name, int argumentCount);

private:
    friend class Recordset;
    friend class Statement;
    // A prepared statement for sql: one kept from an earlier run (reset, no bindings)
    // or a new one; the caller hands it back with keepStatement when done. nullptr with
    // the SQLite code in *rc when it cannot be prepared.
    sqlite3_stmt* takeStatement(const QString& sql, int* rc);
    // Keeps a statement taken by takeStatement for the next run of the same text; the
    // least recently used beyond a few are finalized.
    void keepStatement(const QString& sql, sqlite3_stmt* stmt);
    void finalizeKept();
    // Recordsets on this connection are told when it closes, so none is left pointing at it.
    void attach(Recordset* rs);
    void detach(Recordset* rs);
    void releaseRecordsets();
    bool openFile(const QString& path, bool create);
    // Lowers the counted depth to what SQLite really has open (none when it is idle).
    void keepDepthInStep();
    // Ends the counted levels above depth, running their undo actions.
    void dropLevels(int depth);
    std::vector<Recordset*> m_recordsets;
    struct KeptStatement {
        QString sql;
        sqlite3_stmt* stmt;
    };
    // Prepared statements by their text, the most recently used last.
    std::vector<KeptStatement> m_kept;
    std::vector<std::pair<QString, int>> m_functions;
    sqlite3* m_db = nullptr;
    std::thread::id m_thread; // the thread that opened it
    int m_busyWait = 0;       // how long a statement waits for a lock (busyTimeoutMs when opened)
    mutable int m_waitNow = 0; // the wait SQLite has now: m_busyWait, or none (OneBusyWait)
    QString m_path;
    mutable QString m_error; // also set by a refused use in a const method
    int m_depth = 0;
    // Undo actions by the transaction depth they were registered at (index depth-1).
    std::vector<std::vector<std::function<void()>>> m_undo;
};

// A prepared statement with bound parameters. Reads columns as stored (no kinds).
// Its compiled form is the connection's to keep: a statement of the same text made
// later starts from it instead of preparing again.
class Statement {
public:
    Statement(Connection& c, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    bool bind(const QVariantList& params);
    // Steps once: true with a row; false at the end or on failure (see failed()).
    bool next();
    bool failed() const { return m_failed; }
    bool reset();
    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    // A column as SQLite hands it over, for reading many rows without making a
    // value of each cell: whether it is NULL, and it as a whole number (0 for NULL).
    bool isNull(int i) const;
    qint64 integer(int i) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    Connection& m_conn;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

// Binds one value to a statement parameter (1-based): Currency as its 1/10000 count,
// dates and times as ISO text, bool as 0/1, invalid/null as NULL.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& v);

// An SQL name (a table's or a column's) in double quotes, quotes in it doubled.
QString quoted(const QString& identifier);

} // namespace vh::data
