#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace vh::report {

// Report runs by name, for launchers that open reports of areas they do not
// link against ("EmployeeReport"). An area registers each run from a static
// initialiser in its .cpp:
//     static const bool registered = report::registerReportRun("EmployeeReport", EmployeeReport);
bool registerReportRun(const QString& name, std::function<void()> run);
bool isReportRunRegistered(const QString& name);
QStringList registeredReportRuns();
// Runs the report of that name; false when no such run is registered.
bool runReport(const QString& name);

} // namespace vh::report
