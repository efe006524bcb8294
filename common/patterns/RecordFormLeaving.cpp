// The record window leaving its row: whether it holds changes, the write of
// the row being left (with the window's checks) and the moves.
#include "common/patterns/RecordForm.h"

#include <algorithm>

namespace vh::patterns {
namespace {

const QString kRowsNotRead = QStringLiteral("The rows of this window could not be read when it opened. "
                                            "Refresh reads them again.");

// One step of the Next or Previous button: past the last (first) row, where a
// step leaves the list at its end, it beeps and stays on that row.
bool stepStayingOnTheEnds(data::Recordset* rs, bool (data::Recordset::*atEnd)() const, bool (data::Recordset::*step)(),
                          bool (data::Recordset::*toEnd)())
{
    if (!(rs->*atEnd)() && !(rs->*step)())
        return false;
    if ((rs->*atEnd)() && rs->recordCount() > 0) {
        ui::beep();
        return (rs->*toEnd)();
    }
    return true;
}

} // namespace

bool RecordForm::holdsUnsavedChanges() const
{
    if (IsAdding)
        return true;
    const data::Recordset* rs = adoPrimaryRS.get();
    if (rs && rs->isOpen() && rs->editState() != data::EditState::None)
        return true;
    return m_binder->holdsChanges();
}

data::RowValues RecordForm::rowAsTyped() const
{
    return [this](const QString& column) { return m_binder->valueToStore(column); };
}

bool RecordForm::runMove(const std::function<bool()>& move)
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->isOpen()) {
        // Nothing to move over: said once, with what brings the rows.
        ReportError(kRowsNotRead);
        return false;
    }
    if (!leaveRecord())
        return false;
    if (!move()) {
        if (!variant.silentMoves)
            ReportError(rs->lastError());
        return false;
    }
    return true;
}

bool RecordForm::readyToLeaveRecord()
{
    if (IsEditing || IsAdding)
        return saveRecord();
    return leaveRecord();
}

bool RecordForm::leaveRecord()
{
    QString error;
    if (bind::leaveRow(adoPrimaryRS.get(), &error))
        return true;
    ReportError(error);
    return false;
}

bool RecordForm::rowMayBeLeft()
{
    // A change only Save stores does not count: leaving drops it.
    const auto savedOnlyBySave = [this](QWidget* box) {
        return std::any_of(m_savedOnlyBySave.cbegin(), m_savedOnlyBySave.cend(),
                           [box](const QPointer<QWidget>& b) { return b == box; });
    };
    const QList<QWidget*> typed = m_binder->dirtyControls();
    const bool changed = adoPrimaryRS->editState() != data::EditState::None ||
                         !std::all_of(typed.cbegin(), typed.cend(), savedOnlyBySave);
    if (changed && !rowChecks())
        return false;
    for (const auto& box : m_savedOnlyBySave)
        if (box)
            m_binder->discard(box);
    return true;
}

void RecordForm::storedOnlyBySave(QWidget* box) { m_savedOnlyBySave << box; }

bool RecordForm::runButtonMove(const std::function<bool()>& move)
{
    if (!beforeMove())
        return false;
    const bool moved = runMove(move);
    if (moved)
        afterMove();
    return moved;
}

void RecordForm::moveFirst()
{
    m_lastMove = Move::First;
    runButtonMove([this] { return adoPrimaryRS->moveFirst(); });
}

void RecordForm::moveLast()
{
    m_lastMove = Move::Last;
    runButtonMove([this] { return adoPrimaryRS->moveLast(); });
}

void RecordForm::moveNext()
{
    m_lastMove = Move::Next;
    runButtonMove([this] {
        return stepStayingOnTheEnds(adoPrimaryRS.get(), &data::Recordset::eof, &data::Recordset::moveNext,
                                    &data::Recordset::moveLast);
    });
}

void RecordForm::movePrevious()
{
    m_lastMove = Move::Previous;
    runButtonMove([this] {
        return stepStayingOnTheEnds(adoPrimaryRS.get(), &data::Recordset::bof, &data::Recordset::movePrevious,
                                    &data::Recordset::moveFirst);
    });
}

} // namespace vh::patterns
