#pragma once
// The inventory CSV export as the benchmark's export processes run it.
#include "common/data/Connection.h"
#include "common/data/ProgramFolder.h"
#include "customers/rules/InventoryCsv.h"

#include <cstdio>

namespace vh::bench {

// Writes the inventory of the working database in `folder` to `file`; the
// process's exit code.
inline int exportInventory(const char* folder, const char* file)
{
    setProgramFolder(QString::fromLocal8Bit(folder));
    data::Connection c;
    QString reason;
    if (!c.openWorkingDatabase()
        || !customers::writeInventoryCsv(c, QString::fromLocal8Bit(file), QStringLiteral("example.com"), &reason)) {
        std::fprintf(stderr, "export failed: %s %s\n", qPrintable(c.lastError()), qPrintable(reason));
        return 1;
    }
    return 0;
}

} // namespace vh::bench
