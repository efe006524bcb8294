/*
 * Runs date searches and keeps their rows alive for whatever displays them. A range search opens a
 * fresh connection, reads the two boxes, queries and hands the rows to the callback, stopping at
 * the first step that fails; a one-day search goes straight to the query on the connection the
 * prompt holds. The prompt only stores the text of a failure; the search functions decide whether
 * to show it.
 */
#include "common/patterns/DateRangeReport.h"

#include "common/data/Connection.h"
#include "common/data/DayRange.h"
#include "common/data/Recordset.h"
#include "common/patterns/RecordForm.h"
#include "common/text/Characters.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"

#include <QLineEdit>

namespace vh::patterns {

ReportPrompt::ReportPrompt() = default;

ReportPrompt::~ReportPrompt()
{
    release();
}

void ReportPrompt::release()
{
    m_rows.reset();
    m_rowsConn.reset();
    m_conn.reset();
}

bool ReportPrompt::openConnection()
{
    // Dropped first, so a failed open leaves no current connection and the next query() tries to
    // open one; m_rowsConn still holds the old one for rows on display.
    m_conn.reset();
    auto conn = std::make_shared<data::Connection>();
    if (!conn->openWorkingDatabase()) {
        m_error = conn->lastError();
        return false;
    }
    m_conn = std::move(conn);
    return true;
}

bool ReportPrompt::query(const QString& sql, const QVariantList& params)
{
    m_rows.reset();
    m_rowsConn.reset();
    if (!m_conn && !openConnection())
        return false;
    auto rows = std::make_unique<data::Recordset>();
    if (!rows->open(*m_conn, sql, params)) {
        m_error = rows->lastError();
        return false;
    }
    // Stored only once the open has succeeded, so rows() is null after a refusal and set whenever
    // this returns true.
    m_rows = std::move(rows);
    m_rowsConn = m_conn;
    return true;
}

namespace {

std::optional<QDate> readBox(const DateBox& b, const DateRangeBoxes& texts)
{
    const QString typed = b.box->text().trimmed();
    const bool named = texts.unreadBox == UnreadBox::Named;
    if (typed.isEmpty()) {
        if (named)
            ui::msgBox(texts.emptyBoxMessage.arg(b.name));
        return std::nullopt;
    }
    const std::optional<QDate> d = text::parseDate(typed);
    if (!d || !d->isValid()) {
        if (!named)
            return std::nullopt;
        ui::msgBox(texts.notADateMessage.arg(b.name, text::typedPiece(typed)));
        b.box->setFocus();
        return std::nullopt;
    }
    return d;
}

} // namespace

std::optional<DateRange> readDateRange(const DateRangeBoxes& boxes)
{
    // Tested untrimmed: with two spaces in the first box and nothing in the last, this message is
    // passed over and readBox treats the first box as empty.
    if (boxes.first.box->text().isEmpty() && boxes.last.box->text().isEmpty()) {
        ui::msgBox(boxes.emptyMessage);
        return std::nullopt;
    }
    const std::optional<QDate> first = readBox(boxes.first, boxes);
    if (!first)
        return std::nullopt;
    // Read only after the first box passes, so one search gives at most one message about its
    // boxes.
    const std::optional<QDate> last = readBox(boxes.last, boxes);
    if (!last)
        return std::nullopt;
    return DateRange{*first, *last};
}

bool DateRangeReport(ReportPrompt& prompt, const DateRangeBoxes& boxes, const QString& sql, const ShowRows& show)
{
    if (!prompt.openConnection()) {
        RecordForm::ReportError(prompt.lastError());
        return false;
    }
    const std::optional<DateRange> range = readDateRange(boxes);
    if (!range)
        return false;
    if (!prompt.query(sql, data::dayRange(range->first, range->last))) {
        if (boxes.refusedQuery == RefusedQuery::Shown)
            RecordForm::ReportError(prompt.lastError());
        return false;
    }
    show(*prompt.rows());
    return true;
}

bool CalendarDayReport(ReportPrompt& prompt, const QDate& day, const QString& sql, const ShowRows& show)
{
    if (!prompt.query(sql, data::dayRange(day, day))) {
        RecordForm::ReportError(prompt.lastError());
        return false;
    }
    show(*prompt.rows());
    return true;
}

} // namespace vh::patterns
