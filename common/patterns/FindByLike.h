#pragma once
#include "common/data/Recordset.h"

#include <QString>

#include <functional>

namespace vh::patterns {

// The position a window's finds go back to when nothing matches. Each find
// saves the current position in it before it moves; one serves all the finds
// of a window. It starts empty and is never cleared.
class FindBookmark {
public:
    void save(const data::Recordset& rs);
    // Makes the saved row current again; false when there is none or it is gone.
    bool restore(data::Recordset& rs) const;
    bool isEmpty() const { return m_position == data::kNoBookmark; }
    data::Bookmark position() const { return m_position; }

private:
    data::Bookmark m_position = data::kNoBookmark;
};

// What a window adds around a find.
struct FindHooks {
    // Runs before the find moves the recordset (after the prompt returned text).
    // Returning false stops the find where it is: for example a window that is
    // adding or editing runs its Save here and moves only when it succeeds.
    // A refusal has said why: the row stays as it is, with what was typed,
    // and is not shown again.
    std::function<bool()> beforeMove;
    // Shows the current row again after the find (status, boxes).
    std::function<void()> showCurrent;
};

// The find behind the find buttons of the record windows: asks for a text,
// moves to the first row whose column holds that text anywhere (letter case
// aside; every character, the apostrophe included, is matched as itself) and,
// when no row does, shows the not-found text followed by the typed text and
// goes back to the row it started from. A window fixes the three values once.
class FindByLike {
public:
    FindByLike() = default;
    // notFoundAfter: what the not-found message says after the typed text.
    FindByLike(QString column, QString prompt, QString notFound, QString notFoundAfter = {})
        : m_column(std::move(column)), m_prompt(std::move(prompt)), m_notFound(std::move(notFound)),
          m_notFoundAfter(std::move(notFoundAfter)) {}

    // What the window does when nothing matched, before the not-found message.
    void setOnMiss(std::function<void()> onMiss) { m_onMiss = std::move(onMiss); }

    QString column() const { return m_column; }
    QString prompt() const { return m_prompt; }
    QString notFoundText() const { return m_notFound; }

    // The find button's click. Returns true when the prompt returned text (the
    // search ran, found or not), false when it was cancelled, left empty, or
    // could not run.
    bool run(data::Recordset* rs, FindBookmark& bookmark, const FindHooks& hooks = {}) const;

    // The search part alone, for a value taken from another control instead of
    // a typed text: saves the position, searches from the first row, reports a
    // miss and goes back. Returns true when a row matched.
    bool search(data::Recordset* rs, FindBookmark& bookmark, const QString& text,
                const FindHooks& hooks = {}) const;

    // Whether a recordset can be searched (a forward-only one cannot).
    static bool canSearch(const data::Recordset* rs);

private:
    bool searchFrom(data::Recordset* rs, const FindBookmark& bookmark, const QString& text,
                    const FindHooks& hooks) const;
    QString m_column;
    QString m_prompt;
    QString m_notFound;
    QString m_notFoundAfter;
    std::function<void()> m_onMiss;
};

} // namespace vh::patterns
