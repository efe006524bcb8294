#pragma once
#include <QString>
#include <QStringList>

#include <future>
#include <thread>

namespace vh::test {

// Another program writing to the same file at the same moment: on a thread of
// its own it opens the file, begins a write transaction, runs the statements,
// keeps the transaction open for holdMs and then commits. The constructor
// returns once the statements have run, so the other program holds the write
// lock while the test goes on.
class OtherWriter {
public:
    OtherWriter(const QString& path, const QStringList& statements, int holdMs);
    ~OtherWriter();
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // Whether the statements ran and the write lock is held (else error() says why).
    bool holding() const { return m_holding; }
    // Waits for the commit; true when it stored.
    bool finish();
    QString error() const { return m_error; }

private:
    std::thread m_thread;
    bool m_holding = false;
    bool m_committed = false;
    bool m_finished = false;
    QString m_error;
};

} // namespace vh::test
