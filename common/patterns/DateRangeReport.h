#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace vh::data {
class Connection;
class Recordset;
} // namespace vh::data

namespace vh::patterns {

// What a report prompt holds while it is open: its current connection to the
// working database (opened when it loads, replaced by each range search) and
// the rows of its last search, which the open report or grid reads. The rows
// keep the connection they were read on open until the next query replaces
// them, so a refused search leaves the last rows shown. Releasing it lets go of
// the rows first, then the connections.
class ReportPrompt {
public:
    ReportPrompt();
    ~ReportPrompt();
    ReportPrompt(const ReportPrompt&) = delete;
    ReportPrompt& operator=(const ReportPrompt&) = delete;

    // Opens a new connection; it becomes the current one. False with lastError() when the database cannot
    // be opened (there is no current connection then).
    bool openConnection();
    data::Connection* connection() const { return m_conn.get(); }
    // Runs a query on the current connection; its rows replace the last
    // search's. False with lastError(): the last rows are released too, so
    // nothing stale stands as this search's result.
    bool query(const QString& sql, const QVariantList& params);
    data::Recordset* rows() const { return m_rows.get(); }
    void release();
    QString lastError() const { return m_error; }

private:
    std::shared_ptr<data::Connection> m_conn;
    std::shared_ptr<data::Connection> m_rowsConn; // the one m_rows was read on
    std::unique_ptr<data::Recordset> m_rows;
    QString m_error;
};

// One typed date box of a range and how messages name it ("first date").
struct DateBox {
    QLineEdit* box = nullptr;
    QString name;
};

// What a search does when one box is empty (the other holding text) or a box
// does not read as a date.
enum class UnreadBox {
    Named,  // a message names the box and what it holds
    Silent, // the search ends without a word, the focus where it was
};

// What a search does when the database refuses its query.
enum class RefusedQuery {
    Shown,  // a message gives the database's description
    Silent, // the search ends without a word and shows no rows
};

// The two boxes of a range search and the window's own text for both empty.
// A window with its own texts for one box empty and for a box that does not
// read as a date gives them too (%1: the box's name; %2: what it holds).
struct DateRangeBoxes {
    DateBox first;
    DateBox last;
    QString emptyMessage;
    UnreadBox unreadBox = UnreadBox::Named;
    RefusedQuery refusedQuery = RefusedQuery::Shown;
    QString emptyBoxMessage = QStringLiteral("The %1 is empty. Type a date as month/day/year, for example 3/31/2004.");
    QString notADateMessage =
        QStringLiteral("The %1 \"%2\" is not a date. Type it as month/day/year, for example 3/31/2004.");
};

struct DateRange {
    QDate first;
    QDate last;
};

// Reads both boxes as typed dates (month/day/year, two-digit years by the
// program's rule). Both empty: the window's message. A box that is empty or
// does not read as a date: with UnreadBox::Named a message naming the box and
// its text (the window's texts for these), and the box takes the focus when it
// holds what is not a date; with UnreadBox::Silent nothing is said or moved.
// nullopt when the range cannot be read.
std::optional<DateRange> readDateRange(const DateRangeBoxes& boxes);

// Hands the rows of a search to what shows them (a report, a grid).
using ShowRows = std::function<void(data::Recordset&)>;

// A search between two typed dates that feeds a report: opens a new
// connection, which becomes the prompt's current one also when the search is
// then refused; reads the range (readDateRange); runs sql with data::dayRange
// bound to its two parameters; hands the rows to show. A database that cannot be
// opened is shown with its description, and so is a query it refuses unless
// the window says RefusedQuery::Silent. Returns whether the rows were shown.
bool DateRangeReport(ReportPrompt& prompt, const DateRangeBoxes& boxes, const QString& sql, const ShowRows& show);

// A search on one clicked day through the prompt's current connection (one is
// opened when the window has none): runs sql with data::dayRange(day, day), so an
// order stored with a time of that day is found too, and hands the rows to
// show. Failures are shown with their description. Returns whether the rows
// were shown.
bool CalendarDayReport(ReportPrompt& prompt, const QDate& day, const QString& sql, const ShowRows& show);

} // namespace vh::patterns
