// makedb: creates the working database with example data when there is none.
// Usage: makedb <path to Varnholt2.mdb>. An existing file is never touched.
#include "db/Table.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: makedb <path of the working database>\n";
        return 2;
    }
    const QString path = args.at(1);
    if (QFileInfo::exists(path))
        return 0; // the user's database stays as it is
    QString error;
    if (!vh::db::createDatabase(path, true, &error)) {
        err << "makedb: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "Created the working database " << path << " with example data.\n";
    return 0;
}
