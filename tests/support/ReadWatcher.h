#pragma once
#include "common/data/Recordset.h"

#include <QStringList>

namespace vh::test {

// A row watcher that counts the reads it is told of and keeps the first
// column of each row of the last one, as text.
struct ReadWatcher : data::Recordset::RowWatcher {
    int reads = 0;
    QStringList names; // of the last read
    void readBegins(const data::Recordset&) override
    {
        ++reads;
        names.clear();
    }
    void rowRead(const data::StoredCell* cells) override { names << QString::fromUtf8(cells[0].view()); }
};

} // namespace vh::test
