#pragma once
#include "common/report/ReportRows.h"

#include <memory>

namespace vh::data {
class Recordset;
}

namespace vh::report {

// A recordset's rows for a report, from its first row to its last (a
// forward-only recordset is read as it goes). The child rows of a
// parent-child recordset are its child recordsets, by name, following the
// parent row.
class RecordsetRows : public ReportRows {
public:
    explicit RecordsetRows(data::Recordset& rs);
    ~RecordsetRows() override;

    QStringList fieldNames() const override;
    bool next() override;
    QVariant value(int field) const override;
    QStringList childFieldNames(const QString& member) const override;
    ReportRows* children(const QString& member) override;

private:
    data::Recordset& m_rs;
    bool m_started = false;
    std::unique_ptr<RecordsetRows> m_child;
};

} // namespace vh::report
