#pragma once
// How every benchmark turns its runs into a figure. The sides of a comparison
// run in turn (A, B, A, B ...), at least seven times each, so both meet the
// machine as it is at that moment; each side's figure is the median of its
// runs, so a burst of another process's work moves one run, not the figure.
// The spread printed beside a ratio is the middle half of the runs' own ratios
// (each A against the B run beside it): a goal missed by less than that is
// missed by the machine's noise, not by the program. Every benchmark ends with
// the machine's load and its one result line (finish).
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace vh::bench {

// The fewest runs of each side a figure is taken from.
constexpr int kMinRuns = 7;

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One side's runs, in the order they ran.
struct Runs {
    std::vector<double> values;

    double median() const { return bench::median(values); }
    double best() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
};

// The runs' own ratios a[i] / b[i]: their middle half, and their median.
struct Spread {
    double low = 0, high = 0, median = 0;
};

inline Spread ratioSpread(const Runs& a, const Runs& b)
{
    std::vector<double> r;
    for (size_t i = 0; i < a.values.size() && i < b.values.size(); ++i)
        if (b.values[i] > 0)
            r.push_back(a.values[i] / b.values[i]);
    if (r.empty())
        return {};
    std::sort(r.begin(), r.end());
    return {r[r.size() / 4], r[(3 * r.size()) / 4], r[r.size() / 2]};
}

// Runs every side once in turn, runs times (never fewer than kMinRuns). A side
// returns its run's figure (a time, say), or a negative number when the run
// failed; then the whole comparison fails and nothing is returned.
inline std::optional<std::vector<Runs>> alternate(int runs, const std::vector<std::function<double()>>& sides)
{
    std::vector<Runs> out(sides.size());
    for (int r = 0; r < std::max(runs, kMinRuns); ++r)
        for (size_t s = 0; s < sides.size(); ++s) {
            const double v = sides[s]();
            if (v < 0) {
                std::fprintf(stderr, "a run failed\n");
                return std::nullopt;
            }
            out[s].values.push_back(v);
        }
    return out;
}

// A side that runs f and gives its time in milliseconds.
template <class F>
std::function<double()> timedMs(F f)
{
    return [f]() mutable {
        QElapsedTimer t;
        t.start();
        f();
        return t.nsecsElapsed() / 1e6;
    };
}

// The 1-, 5- and 15-minute load averages, as /proc/loadavg gives them.
inline QByteArray machineLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.mid(0, 3).join(' ');
}

// The closing lines: the machine's load, then "bench NAME: ratio R (goal <= G) met"
// (or "NOT met"). Returns the program's exit code.
inline int finish(const char* name, double ratio, double goal)
{
    std::printf("load (/proc/loadavg, 1, 5, 15 minutes): %s\n", machineLoad().constData());
    std::printf("bench %s: ratio %.2f (goal <= %g) %s\n", name, ratio, goal, ratio <= goal ? "met" : "NOT met");
    std::fflush(stdout);
    return 0;
}

} // namespace vh::bench
