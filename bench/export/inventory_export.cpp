// The inventory CSV export as a program of its own: only the data layer, the
// writer, Qt Core and SQLite, as the sqlite3 shell holds only what it needs.
// usage: inventory_export <program folder> <file>
#include "common/data/Connection.h"
#include "common/data/ProgramFolder.h"
#include "customers/rules/InventoryCsv.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace vh;
    if (argc != 3) {
        std::fprintf(stderr, "usage: inventory_export <program folder> <file>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    setProgramFolder(QString::fromLocal8Bit(argv[1]));
    data::Connection c;
    QString reason;
    if (!c.openWorkingDatabase()
        || !customers::writeInventoryCsv(c, QString::fromLocal8Bit(argv[2]), QStringLiteral("example.com"), &reason)) {
        std::fprintf(stderr, "export failed: %s %s\n", qPrintable(c.lastError()), qPrintable(reason));
        return 1;
    }
    return 0;
}
