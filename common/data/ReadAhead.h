#pragma once
#include <QString>

namespace vh::data {

class Connection;
class Recordset;

// A window's rows read while the window is being built. Opening a window
// over many rows is mostly two things, one after the other: making its
// controls and reading its rows. A window whose rows come from one query
// without parameters, known before the window is made, has that query read
// on a thread of its own meanwhile, over a connection of its own to the
// working database (the spare one when it is kept). The first connection
// the window then opens to the working database is that one: the read stops
// where it stands and the window reads the rest of the rows itself (the
// thread's processor may be the slower one; no read lock outlives the
// taking), and the first recordset it opens on it with that very query takes
// the rows read instead of reading them again -- unless a row of the
// database has been written since they were read, or the recordset was set
// up to read otherwise (kinds declared, child rows, a cursor other than the
// static one); it then reads them itself, as without. A read that failed
// hands over nothing: the window opens and reads as it would have, and meets
// the failure itself.
//
// Asked for and taken on one thread (the program's windows'); the read runs
// on its own, and nothing of it is touched before it has ended.
class ReadAhead {
public:
    // Begins reading sql's rows. A read begun before and not taken is dropped.
    static void start(const QString& sql);
    // Drops a read begun and not taken (its connection closed), once it has
    // ended; nothing when none is.
    static void drop();

    // While one lives, a read begun before it is not handed over: a window
    // made meanwhile for something else opens and reads as without (a read
    // begun for a window made meanwhile is that window's).
    class Held {
    public:
        Held() { ++s_held; }
        ~Held() { --s_held; }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
    };

private:
    friend class Connection;
    friend class Recordset;
    // Into into, the connection of the read begun, its rows read to the end
    // here from where the read stood when it was stopped; false
    // (into untouched) when none was begun, it is taken, it could not open the
    // working database, or this is the read's own thread.
    static bool takeConnection(Connection& into);
    // Into into (closed, on connection on), the rows of the read whose
    // connection on took, when it read sql and the database stands where it
    // stood then; the read is done with either way. False when into must read
    // the rows itself.
    static bool takeRows(Connection& on, const QString& sql, Recordset& into);
    static inline int s_held = 0;
};

} // namespace vh::data
