// The inventory CSV export as a program of its own: only the data layer, the
// writer, Qt Core and SQLite, as the sqlite3 shell holds only what it needs.
// usage: inventory_export <program folder> <file>
#include "bench/export/InventoryExport.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: inventory_export <program folder> <file>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    return vh::bench::exportInventory(argv[1], argv[2]);
}
