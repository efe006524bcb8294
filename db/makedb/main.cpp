// makedb: creates the working database with example data when there is none, and
// brings an existing one up to the schema (the tables and columns it lacks, reference
// rows, never example business rows; its own rows are never changed).
// Usage: makedb <path to Varnholt2.mdb>.
#include "common/data/Connection.h"
#include "common/data/WorkingDatabaseStep.h"
#include "common/data/ProgramFolder.h"
#include "db/Table.h"
#include "db/Upgrade.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

vh::db::Upgrade added;

// The program's step on opening, telling what it added.
bool upgradeAndTell(vh::data::Connection& c) { return vh::db::upgradeDatabase(c, &added); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: makedb <path of the working database>\n";
        return 2;
    }
    const QString path = args.at(1);
    const QFileInfo file(path);
    if (file.exists()) {
        // Opened as the program opens it: only a file that is the program's working
        // database is brought up to the schema.
        if (file.fileName() != QLatin1String(vh::data::kWorkingDatabaseName))
            return 0;
        vh::setProgramFolder(file.absolutePath());
        vh::data::setWorkingDatabaseStep(&upgradeAndTell);
        vh::data::Connection c;
        if (!c.openWorkingDatabase()) {
            err << "makedb: " << c.lastError() << "\n";
            return 1;
        }
        if (!added.tables.isEmpty())
            out << "Added the tables " << added.tables.join(QStringLiteral(", ")) << " to the working database " << path
                << ".\n";
        if (!added.columns.isEmpty())
            out << "Added the columns " << added.columns.join(QStringLiteral(", ")) << " to the working database "
                << path << ".\n";
        return 0;
    }
    QString error;
    if (!vh::db::createDatabase(path, true, &error)) {
        err << "makedb: " << error << "\n";
        return 1;
    }
    out << "Created the working database " << path << " with example data.\n";
    return 0;
}
