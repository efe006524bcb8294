#pragma once
#include "common/data/Recordset.h"

#include <QString>

#include <functional>

namespace vh::patterns {

// The text twin of an automatic number key: a text column named after the key
// with "1" appended (SupplierID1 beside SupplierID) holding the key's decimal
// digits, so that the finds by text can match the key.
//
// Standard timing: the twin takes the key's text before every move of the
// move buttons (and their keys), and the row being left is stored with it; on
// Save before the row is stored; and, for a new row, again as soon as the
// database has assigned its key. Finds, Refresh, Cancel and Delete copy
// nothing.
//
// Inventory timing: after the move for First, Last and Next, before it for
// Previous, and not on Save.
class KeyTextCopy {
public:
    enum class Timing { Standard, Inventory };
    enum class Move { First, Previous, Next, Last };

    KeyTextCopy() = default;
    explicit KeyTextCopy(QString keyColumn, Timing timing = Timing::Standard)
        : m_key(keyColumn), m_twin(keyColumn + QLatin1Char('1')), m_timing(timing) {}
    KeyTextCopy(QString keyColumn, QString twinColumn, Timing timing = Timing::Standard)
        : m_key(std::move(keyColumn)), m_twin(std::move(twinColumn)), m_timing(timing) {}

    QString keyColumn() const { return m_key; }
    QString twinColumn() const { return m_twin; }
    Timing timing() const { return m_timing; }

    // The key's text as the twin holds it: its decimal digits; "" for no key.
    static QString keyText(const QVariant& key);

    // Gives the current row's twin the key's text. The change is pending in the
    // row (stored with the row's next update). Returns false without a current
    // row or when the recordset refuses the value; true when nothing needed to change.
    bool copy(data::Recordset& rs) const;
    // As copy, and stores the row at once when its twin changed, so that a
    // reader that goes to the table finds the copy there. A row without typing
    // is read again first: a copy another window stored meanwhile is taken as
    // it is, not written again. A refused store gives the database's
    // description in refusal and, in a row that held nothing else, leaves no
    // pending change behind.
    bool copyAndStore(data::Recordset& rs, QString* refusal = nullptr) const;
    // Whether the current row's twin already equals the key's text.
    bool isInStep(const data::Recordset& rs) const;

    // When a move handler copies (before or after moving), by the timing.
    bool copiesBefore(Move m) const;
    bool copiesAfter(Move m) const;
    bool copiesOnSave() const { return m_timing == Timing::Standard; }

    // The steps inside a window's move handler: copy and store as the timing
    // asks, around move(). The copy's failure does not stop the move.
    bool runMove(data::Recordset& rs, Move m, const std::function<bool()>& move) const;

private:
    QString m_key;
    QString m_twin;
    Timing m_timing = Timing::Standard;
};

} // namespace vh::patterns
