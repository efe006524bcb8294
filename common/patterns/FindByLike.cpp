#include "common/patterns/FindByLike.h"

#include "common/forms/Fonts.h"
#include "common/text/Characters.h"
#include "common/ui/Ui.h"

namespace vh::patterns {
namespace {
void showAgain(data::Recordset* rs, const FindHooks& hooks)
{
    if (rs && rs->isOpen())
        rs->move(0);
    if (hooks.showCurrent)
        hooks.showCurrent();
}
} // namespace

void FindBookmark::save(const data::Recordset& rs)
{
    // A position is saved only where there is a row to go back to.
    if (rs.hasCurrent())
        m_position = rs.bookmark();
}

bool FindBookmark::restore(data::Recordset& rs) const
{
    if (m_position == data::kNoBookmark || !rs.isValidBookmark(m_position))
        return false;
    return rs.moveToBookmark(m_position);
}

bool FindByLike::canSearch(const data::Recordset* rs)
{
    return rs && rs->isOpen() && rs->mode() == data::CursorMode::Static;
}

bool FindByLike::run(data::Recordset* rs, FindBookmark& bookmark, const FindHooks& hooks) const
{
    if (!canSearch(rs)) {
        ui::msgBox(QStringLiteral("Recordset doesn't support the FIND method"), ui::Buttons::Ok, ui::Icon::None,
                   appName());
        showAgain(rs, hooks);
        return false;
    }
    bookmark.save(*rs);
    // The typed text is used exactly as typed, blanks at either end included.
    const QString text = ui::inputBox(m_prompt, appName(), QString());
    if (text.isEmpty())
        return false;
    searchFrom(rs, bookmark, text, hooks);
    return true;
}

bool FindByLike::search(data::Recordset* rs, FindBookmark& bookmark, const QString& text,
                        const FindHooks& hooks) const
{
    if (!canSearch(rs))
        return false;
    bookmark.save(*rs);
    return searchFrom(rs, bookmark, text, hooks);
}

bool FindByLike::searchFrom(data::Recordset* rs, const FindBookmark& bookmark, const QString& text,
                            const FindHooks& hooks) const
{
    // A row that may not be left (its refusal said) stays as it is, with
    // what was typed into it, exactly as after its Save's own refusal.
    if (hooks.beforeMove && !hooks.beforeMove())
        return false;
    // The search compares plain text: wildcards and apostrophes in the typed
    // text match themselves and can never change the criterion.
    const bool found = rs->find(m_column, text, data::FindFrom::First);
    if (!found) {
        if (m_onMiss)
            m_onMiss();
        ui::msgBox(m_notFound + text::typedPiece(text) + m_notFoundAfter, ui::Buttons::Ok, ui::Icon::None, appName());
        bookmark.restore(*rs);
    }
    showAgain(rs, hooks);
    return found;
}

} // namespace vh::patterns
