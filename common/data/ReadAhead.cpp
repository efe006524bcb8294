#include "common/data/ReadAhead.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"

#include <atomic>
#include <future>
#include <memory>
#include <system_error>

namespace vh::data {

namespace {

// A read begun. Its thread uses the connection and the recordset until it
// has ended; after that only the asking thread does. The recordset goes
// before the connection it was opened on.
struct Read {
    QString sql;
    std::unique_ptr<Connection> connection = std::make_unique<Connection>();
    std::unique_ptr<Recordset> rows = std::make_unique<Recordset>();
    int held = 0;                     // ReadAhead::Held alive when it began
    bool opened = false;              // the working database opened
    bool read = false;                // and the rows read (up to where it was stopped)
    std::atomic<bool> stop = false;   // the window has come for the rows: stop where the read stands
    Connection* handedTo = nullptr;   // the connection that took this one's place
    std::future<void> done;

    ~Read()
    {
        if (done.valid())
            done.wait();
    }
};

std::unique_ptr<Read>& begun()
{
    static std::unique_ptr<Read> r;
    return r;
}

// True on a read's own thread: what it opens there opens as usual.
thread_local bool onReadThread = false;

} // namespace

void ReadAhead::start(const QString& sql)
{
    drop();
    auto r = std::make_unique<Read>();
    r->sql = sql;
    r->held = s_held;
    Read* read = r.get();
    try {
        read->done = std::async(std::launch::async, [read] {
            onReadThread = true;
            read->opened = read->connection->openWorkingDatabase();
            read->rows->stopReadingWhen(&read->stop);
            read->read = read->opened && read->rows->open(*read->connection, read->sql);
        });
    } catch (const std::system_error&) {
        return; // no thread to be had: the window reads its rows itself
    }
    begun() = std::move(r);
}

void ReadAhead::drop() { begun().reset(); }

bool ReadAhead::takeConnection(Connection& into)
{
    if (onReadThread)
        return false;
    std::unique_ptr<Read>& r = begun();
    if (!r || r->handedTo || s_held != r->held)
        return false;
    // The window reads on from where the read stands (on a processor that
    // may be the quicker one) rather than waiting for its end; no read lock
    // outlives the taking.
    r->stop = true;
    r->done.wait();
    if (r->read && !r->rows->readOn())
        r->read = false;
    if (!r->opened) {
        r.reset();
        return false;
    }
    into.takeOver(*r->connection);
    r->handedTo = &into;
    return true;
}

bool ReadAhead::takeRows(Connection& on, const QString& sql, Recordset& into)
{
    if (onReadThread)
        return false;
    std::unique_ptr<Read>& r = begun();
    if (!r || r->handedTo != &on || r->sql != sql || s_held != r->held)
        return false;
    const bool current = r->read && r->rows->connection() == &on && r->rows->unchangedSinceRead();
    if (current)
        into.takeRowsOf(*r->rows);
    r.reset();
    return current;
}

} // namespace vh::data
