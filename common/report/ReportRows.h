#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vh::report {

// The rows a report is laid out over, read once from the first to the last.
// RecordsetRows (ReportData.h) reads them from a recordset, with the child
// rows of a parent-child recordset.
class ReportRows {
public:
    virtual ~ReportRows() = default;
    // The names of the row's fields; a field is read by its index in this list.
    virtual QStringList fieldNames() const = 0;
    // Moves to the next row (to the first on the first call); false past the last.
    virtual bool next() = 0;
    virtual QVariant value(int field) const = 0;

    // Parent-child rows: the field names of the child rows named member
    // (empty when the rows have no such children) and the child rows of the
    // current row (nullptr when there are none of that name). The child rows
    // stay valid until the next call of next().
    virtual QStringList childFieldNames(const QString& member) const { return {}; }
    virtual ReportRows* children(const QString& member) { return nullptr; }
};

} // namespace vh::report
