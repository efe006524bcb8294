// The schedule window over 100,000 work schedules whose totals are right.
//
// Opening: the time from asking for the window until it is shown and painted
// at its first schedule (the totals pass finds nothing to store), against
// opening its query as a bare recordset in the same run.
//
// Saving one schedule in the middle: the time from the click on Update until
// the window shows its list again (the row stored, the totals from it to the
// last worked out, only the changed one stored), against storing that one row
// on a connection of its own and reading the rows the totals pass reads, as a
// bare forward-only recordset.
//
// Each baseline that is the program's own recordset is also given as the raw
// scan of the same query through the SQLite C API. Medians of alternated runs;
// the last line gives the worse of the two ratios as a share of its goal.
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "bench/ScaleData.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "employees/EmpSched.h"
#include "employees/rules/ScheduleHours.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vh;
using employees::EmpSched;

namespace {

const int kSchedules = 100000;
const int kEmployees = 500;
const QString kWindowQuery = QStringLiteral("select * from EmpSchedule");
const QString kPassQuery = QStringLiteral(
    "SELECT EmpSchedID,AllTotalHours,DateScheduledBegin,DateScheduledEnd,SundayTime,SundayTimeE,MondayTime,"
    "MondayTimeE,TuesdayTime,TuesdayTimeE,WednesdayTime,WednesdayTimeE,ThursdayTime,ThursdayTimeE,FridayTime,"
    "FridayTimeE,SaturdayTime,SaturdayTimeE FROM EmpSchedule WHERE EmpSchedID >= ? ORDER BY EmpSchedID");

// Employees, then a week or two of each, five or six days with shifts of their
// own; the totals worked out once, as the window would.
bool fill(data::Connection& c)
{
    if (!c.begin())
        return false;
    bench::Words w(48);
    {
        bench::Insert e(c.handle(), "INSERT INTO Employees (LastName, FirstName) VALUES (?,?)");
        for (int i = 1; i <= kEmployees; ++i) {
            e.text(1, w.pick(bench::kLast));
            e.text(2, w.pick(bench::kPeople));
            if (!e.run())
                return false;
        }
    }
    bench::Insert s(c.handle(),
                    "INSERT INTO EmpSchedule (EmpSchedID1, EmployeeID, EmployeeID1, LastName, DateScheduledBegin, "
                    "DateScheduledEnd, SundayTime, SundayTimeE, MondayTime, MondayTimeE, TuesdayTime, TuesdayTimeE, "
                    "WednesdayTime, WednesdayTimeE, ThursdayTime, ThursdayTimeE, FridayTime, FridayTimeE, SaturdayTime, "
                    "SaturdayTimeE, Memo) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 1; i <= kSchedules; ++i) {
        const int employee = 1 + int(w.number(kEmployees));
        const int day = int(w.number(3600));
        s.text(1, bench::fmt("%d", i));
        s.integer(2, employee);
        s.text(3, bench::fmt("E%d", 1220 + employee));
        s.text(4, w.pick(bench::kLast));
        s.text(5, bench::isoDay(day));
        s.text(6, bench::isoDay(day + 6 + 7 * int(w.number(2))));
        const int off = int(w.number(7)); // the weekday off (a second one now and then)
        const int off2 = w.number(3) ? off : (off + 3) % 7;
        for (int d = 0; d < 7; ++d) {
            if (d == off || d == off2) {
                sqlite3_bind_null(s.st, 7 + 2 * d);
                sqlite3_bind_null(s.st, 8 + 2 * d);
                continue;
            }
            const int in = 6 * 60 + 30 * int(w.number(8));
            const int out = in + 4 * 60 + 30 * int(w.number(10));
            s.text(7 + 2 * d, bench::fmt("%02d:%02d:00", in / 60, in % 60));
            s.text(8 + 2 * d, bench::fmt("%02d:%02d:00", (out / 60) % 24, out % 60));
        }
        s.text(21, w.number(5) ? QByteArray() : QByteArray("Covers the counter."));
        if (!s.run())
            return false;
    }
    if (!c.commit())
        return false;
    const employees::HoursPass pass = employees::computeTotalHours(c);
    return pass.ok && pass.written == kSchedules;
}

qint64 openWindow()
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<EmpSched>();
    w.repaint();
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    return w.adoPrimaryRS->recordCount() == kSchedules ? ns : -1;
}

void closeWindow()
{
    Forms::unload<EmpSched>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The baseline of a save: one row stored on a connection of its own (the memo of
// the one after the window's, so the window's row stays as it read it and no
// total changes), then the rows from the window's to the last read as a bare
// forward-only recordset.
qint64 storeAndRead(qint64 id, const QString& memo, int* rows)
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    if (!c.openWorkingDatabase() || !c.begin() ||
        !c.exec(QStringLiteral("UPDATE EmpSchedule SET Memo = ? WHERE EmpSchedID = ?"), {memo, id + 1}) ||
        !c.commit())
        return -1;
    data::Recordset rs;
    if (!rs.open(c, kPassQuery, {id}, data::CursorMode::ForwardOnly))
        return -1;
    *rows = 0;
    for (; !rs.eof(); rs.moveNext())
        ++*rows;
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    app::startup::applyApplicationSettings(); // as the program's start sets the application up
    std::printf("filling %d schedules...\n", kSchedules);
    std::fflush(stdout);
    bench::BenchDatabase database(fill);
    if (!database.ok())
        return 1;
    std::printf("measuring...\n");
    std::fflush(stdout);
    const int times = bench::kMinRuns;

    // Opening.
    int rows = 0;
    qint64 rawRows = 0;
    bench::openBareRecordset(kWindowQuery, &rows); // warm the file cache
    const qint64 first = openWindow();
    closeWindow();
    bench::Runs bare, raw, window;
    for (int i = 0; i < times; ++i) {
        bare.values.push_back(bench::openBareRecordset(kWindowQuery, &rows));
        raw.values.push_back(bench::rawScanQuery(kWindowQuery, {}, &rawRows));
        window.values.push_back(openWindow());
        closeWindow();
        if (bare.values.back() < 0 || window.values.back() < 0 || raw.values.back() < 0 || rows != kSchedules ||
            rawRows != kSchedules) {
            std::fprintf(stderr, "an opening failed\n");
            return 1;
        }
    }
    const double openRatio = window.median() / bare.median();
    std::printf("%d schedules, medians of %d alternated runs\n", kSchedules, times);
    std::printf("opening: raw C-API scan %7.1f ms   bare recordset %7.1f ms   window shown %7.1f ms "
                "(first open %7.1f ms)\n",
                raw.median() / 1e6, bare.median() / 1e6, window.median() / 1e6, first / 1e6);
    const bench::Spread openSpread = bench::ratioSpread(window, bare);
    std::printf("         window / bare recordset %.2f (runs %.2f-%.2f; goal <= 1.3)   bare recordset / raw scan %.2f   "
                "window / raw scan %.2f\n",
                openRatio, openSpread.low, openSpread.high, bare.median() / raw.median(), window.median() / raw.median());

    // Saving one schedule in the middle: its Monday ends an hour later or earlier each time.
    const qint64 middle = kSchedules / 2;
    bench::Runs baseline, scan, save;
    int readRows = 0;
    EmpSched& w = Forms::show<EmpSched>();
    for (int i = 0; i < times; ++i) {
        baseline.values.push_back(storeAndRead(middle, QStringLiteral("Covers the counter, week %1.").arg(i), &readRows));
        scan.values.push_back(bench::rawScanQuery(kPassQuery, {middle}, &rawRows));
        w.adoPrimaryRS->moveTo(int(middle - 1));
        if (w.txtFields[EmpSched::bEmpSchedID]->text() != QString::number(middle)) {
            std::fprintf(stderr, "the window is not at schedule %lld\n", middle);
            return 1;
        }
        w.txtFields[EmpSched::outBox(1)]->setText(i % 2 ? QStringLiteral("4:00 PM") : QStringLiteral("7:00 PM"));
        QElapsedTimer t;
        t.start();
        w.cmdUpdate->click();
        w.repaint();
        QCoreApplication::processEvents();
        save.values.push_back(t.nsecsElapsed());
        if (baseline.values.back() < 0 || scan.values.back() < 0 || readRows != kSchedules - middle + 1 ||
            w.txtFields[EmpSched::bEmpSchedID]->text() != QStringLiteral("1")) {
            std::fprintf(stderr, "a save failed\n");
            return 1;
        }
    }
    closeWindow();
    const double saveRatio = save.median() / baseline.median();
    std::printf("saving schedule %lld: raw scan of its %d rows %7.1f ms   stored + bare recordset %7.1f ms   "
                "window save %7.1f ms\n",
                middle, readRows, scan.median() / 1e6, baseline.median() / 1e6, save.median() / 1e6);
    const bench::Spread saveSpread = bench::ratioSpread(save, baseline);
    std::printf("         window / (stored + bare recordset) %.2f (runs %.2f-%.2f; goal <= 2)   window / raw scan %.2f\n",
                saveRatio, saveSpread.low, saveSpread.high,
                save.median() / scan.median());

    // Each ratio against its own goal; the line below gives the worst share of its goal.
    const double worst = std::max(openRatio / 1.3, saveRatio / 2.0);
    // Its last line: "bench schedules: ratio R (goal <= 1) met" (or NOT met).
    return bench::finish("schedules", worst, 1.0);
}
