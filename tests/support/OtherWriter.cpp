/*
 * Holds a write transaction open on a second thread while the test runs. The constructor blocks on
 * a promise until the statements have run or failed; finish(), also called by the destructor,
 * joins the thread.
 */
#include "support/OtherWriter.h"

#include "common/data/Connection.h"

#include <chrono>

namespace vh::test {

OtherWriter::OtherWriter(const QString& path, const QStringList& statements, int holdMs)
{
    std::promise<bool> ran;
    std::future<bool> ranNow = ran.get_future();
    m_thread = std::thread([this, path, statements, holdMs, ran = std::move(ran)]() mutable {
        // The connection is opened, used and closed on this thread alone.
        data::Connection c;
        bool ok = c.open(path) && c.begin();
        for (const QString& sql : statements)
            ok = ok && c.exec(sql);
        if (!ok) {
            // Set before the promise is fulfilled, so the constructor's caller can read it at
            // once.
            m_error = c.lastError();
            if (c.inTransaction())
                c.rollback();
            ran.set_value(false);
            return;
        }
        ran.set_value(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        m_committed = c.commit();
        if (!m_committed) {
            // Written while the test may be running, so read error() for a failed commit only
            // after finish().
            m_error = c.lastError();
            c.rollback();
        }
    });
    m_holding = ranNow.get();
}

OtherWriter::~OtherWriter() { finish(); }

bool OtherWriter::finish()
{
    // A thread can be joined only once, yet the destructor calls this again.
    if (!m_finished) {
        m_thread.join();
        m_finished = true;
    }
    return m_committed;
}

} // namespace vh::test
