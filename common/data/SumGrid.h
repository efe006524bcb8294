#pragma once
#include "common/data/Recordset.h"
#include "common/text/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vh::data {

// Totals a money column over every row of a recordset -- all of them, not just the
// rows a grid bound to it happens to show -- with pending edits counted and deleted
// rows left out. The recordset's current row stays where it is, so a grid over it
// keeps the row the user chose. A cell that is empty or does not read as money adds
// nothing; so does a column the recordset does not have. Forward-only recordsets
// cannot be walked without moving and are not summed (the total is 0). A total
// beyond money's range is out of range (Currency::isOutOfRange), never wrapped.
Currency SumGrid(const Recordset& rs, int column);
Currency SumGrid(const Recordset& rs, const QString& column);
// The totals of several columns, in the order named, each as SumGrid gives it,
// in one pass over the rows.
std::vector<Currency> SumGrid(const Recordset& rs, const QStringList& columns);

// A money column's cell as stored, taken as SumGrid takes it without reading its
// value: a whole number is the amount itself (in 1/10000s). Nothing for any
// other cell, whose amount is its value's.
inline std::optional<Currency> storedAmount(const StoredCell& cell)
{
    if (cell.type == StoredCell::Integer)
        return Currency::fromRaw(cell.integer);
    return std::nullopt;
}

// SumGrid's totals of money columns worked out as the rows are read, in the
// same pass: set as the recordset's row watcher before it reads, asked after.
// They are SumGrid's totals of the rows as read, without a second pass over
// them; once the rows are no longer those (a row added, written, taken out or
// read again, or with pending changes), or an amount was stored other than as
// a whole number of 1/10000s, or a column is missing or not money, SumGrid over
// the rows as they are.
class SumsAsRead : public Recordset::FiguresAsRead {
public:
    explicit SumsAsRead(QStringList columns) : m_names(std::move(columns)) {}

    void readBegins(const Recordset& rs) override;
    void rowRead(const StoredCell* cells) override;
    // SumGrid(rs, columns), in the order named.
    std::vector<Currency> sums(const Recordset& rs) const;

private:
    QStringList m_names;
    std::vector<int> m_columns;
    std::vector<Currency> m_sums;
};

} // namespace vh::data
