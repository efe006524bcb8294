/*
 * Keeps named callbacks in one shared table, which registration fills and runReport searches.
 */
#include "common/report/NamedReports.h"

#include <QHash>

namespace vh::report {
namespace {
QHash<QString, std::function<void()>>& runs()
{
    // Built on the first call, so static initialisers in other .cpp files can register in whatever
    // order they run.
    static QHash<QString, std::function<void()>> table;
    return table;
}
} // namespace

bool registerReportRun(const QString& name, std::function<void()> run)
{
    // A second registration under the same name replaces the first.
    runs().insert(name, std::move(run));
    return true;
}

bool isReportRunRegistered(const QString& name) { return runs().contains(name); }

QStringList registeredReportRuns()
{
    QStringList names = runs().keys();
    // QHash keys come in no fixed order.
    names.sort();
    return names;
}

bool runReport(const QString& name)
{
    const auto it = runs().constFind(name);
    if (it == runs().constEnd())
        return false;
    // A copy: the run may register further runs.
    const std::function<void()> run = it.value();
    run();
    return true;
}

} // namespace vh::report
