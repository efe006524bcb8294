#include "common/patterns/KeyTextCopy.h"

namespace vh::patterns {

QString KeyTextCopy::keyText(const QVariant& key)
{
    if (!key.isValid() || key.isNull())
        return QString();
    bool ok = false;
    const qlonglong n = key.toLongLong(&ok);
    return ok ? QString::number(n) : key.toString();
}

bool KeyTextCopy::isInStep(const data::Recordset& rs) const
{
    if (!rs.hasCurrent())
        return false;
    return rs.value(m_twin).toString() == keyText(rs.value(m_key));
}

bool KeyTextCopy::copy(data::Recordset& rs) const
{
    if (!rs.hasCurrent() || rs.columnIndex(m_key) < 0 || rs.columnIndex(m_twin) < 0)
        return false;
    if (isInStep(rs))
        return true;
    const QString text = keyText(rs.value(m_key));
    // A row without a key yet (a new row not stored) keeps its twin empty.
    if (text.isEmpty() && rs.value(m_twin).toString().isEmpty())
        return true;
    return rs.setValue(m_twin, text);
}

bool KeyTextCopy::copyAndStore(data::Recordset& rs, QString* refusal) const
{
    if (!rs.hasCurrent())
        return false;
    if (isInStep(rs))
        return true;
    // Another window may have stored the copy, or changed the row, since it
    // was read here: a row without typing is read again first, so that a copy
    // already stored is not written twice and a write is checked against what
    // is stored now, not against what was read.
    const bool untouched = rs.editState() == data::EditState::None;
    if (untouched) {
        if (!rs.resync())
            return false;
        if (isInStep(rs))
            return true;
    }
    if (!copy(rs))
        return false;
    // A new row's twin waits for its key, which the first store assigns.
    if (rs.editState() == data::EditState::New || rs.update())
        return true;
    // A copy the database refused is not left pending in a row that held
    // nothing else: it would refuse every later move of the window.
    if (refusal)
        *refusal = rs.lastError();
    if (untouched)
        rs.cancelUpdate();
    return false;
}

bool KeyTextCopy::copiesBefore(Move m) const
{
    if (m_timing == Timing::Standard)
        return true;
    return m == Move::Previous;
}

bool KeyTextCopy::copiesAfter(Move m) const
{
    if (m_timing == Timing::Standard)
        return false;
    return m != Move::Previous;
}

bool KeyTextCopy::runMove(data::Recordset& rs, Move m, const std::function<bool()>& move) const
{
    if (copiesBefore(m))
        copyAndStore(rs);
    const bool moved = move ? move() : true;
    if (moved && copiesAfter(m))
        copyAndStore(rs);
    return moved;
}

} // namespace vh::patterns
