// The bench of the program's long operations at size. Prints one line per
// figure: figure=<name> program_ms=<x> baseline_ms=<y> ratio=<r> (rss_kb=
// for memory), each the median of --runs runs, with the range of the runs.
#include "batchfigures.h"
#include "figures.h"
#include "startupprobe.h"
#include "storebuilder.h"

#include <ui/tplovaapplication.h>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <vector>

namespace {

// One figure's measurements in the order of the runs. Median and Range both need at least one
// value, which holds because ParseOptions never lets the number of runs fall below 1.
struct TSamples
{
    std::vector<double> Values;

    double Median() const
    {
        // Sorts a copy, because PrintPair matches the program's and the baseline's values by their
        // position in Values.
        std::vector<double> sorted = Values;
        std::sort(sorted.begin(), sorted.end());
        // An even count takes the upper of the two middle values: 1, 2, 3, 4 gives index 2 and so
        // 3, not 2.5.
        return sorted[sorted.size() / 2];
    }
    QString Range() const
    {
        const auto [low, high] = std::minmax_element(Values.begin(), Values.end());
        return QStringLiteral("%1-%2").arg(*low, 0, 'f', 1).arg(*high, 0, 'f', 1);
    }
};

struct TOptions
{
    int Runs = 3;
    // The store sizes in projects. Despite the name, the list also drives the batch, overview,
    // save and export figures that carry a size in their names.
    std::vector<int> StartupSizes{10, 100, 1000, 10000};
    /// Only the figures whose names begin with this.
    QString Only;

    // A prefix test: startup_10 also lets startup_100 and startup_1000 through.
    bool Wanted(const QString &figure) const { return figure.startsWith(Only); }
};

// paired_ratio: the median of each run's own ratio; the two sides of a run
// are measured back to back, so a slow minute of the machine falls on both.
void PrintPair(const char *name, const TSamples &program, const TSamples &baseline)
{
    // This can differ from the ratio of the medians: program times 10, 20, 60 against 5, 20, 20
    // give the ratios 2, 1, 3 and so a paired ratio of 2, while both medians are 20 and their
    // ratio is 1. Both samples must have the same length, as the loop counts by the program's.
    TSamples paired;
    for (std::size_t i = 0; i < program.Values.size(); ++i)
        paired.Values.push_back(program.Values[i] / baseline.Values[i]);
    std::printf("figure=%s program_ms=%.1f baseline_ms=%.1f ratio=%.2f program_range=%s baseline_range=%s "
                "paired_ratio=%.2f\n",
                name, program.Median(), baseline.Median(), program.Median() / baseline.Median(),
                qPrintable(program.Range()), qPrintable(baseline.Range()), paired.Median());
    // Standard output is buffered when it goes to a file or a pipe; the flush lets each figure
    // appear as soon as it is measured.
    std::fflush(stdout);
}

void PrintStartup(const QString &name, const TSamples &startup)
{
    // The dashes keep the same fields in the line for a figure that has no baseline.
    std::printf("figure=%s program_ms=%.1f baseline_ms=- ratio=- program_range=%s\n", qPrintable(name),
                startup.Median(), qPrintable(startup.Range()));
    std::fflush(stdout);
}

void MeasurePair(const TOptions &options, const char *name, const std::function<TTimedPair()> &measure)
{
    // Asked before measure is called, so a figure that is not wanted does not get its store
    // provided either: the callers ask for the store inside the function they pass.
    if (!options.Wanted(QString::fromLatin1(name)))
        return;
    const int runs = options.Runs;
    TSamples program;
    TSamples baseline;
    for (int i = 0; i < runs; ++i) {
        const TTimedPair pair = measure();
        program.Values.push_back(pair.ProgramMs);
        baseline.Values.push_back(pair.BaselineMs);
    }
    PrintPair(name, program, baseline);
}

// The save on the empty store and on the 1,000-project store, run alternately
// so that the machine's load falls on both alike; a third line compares the
// program's save on the two.
void MeasureSaves(const TOptions &options)
{
    const bool empty = options.Wanted(QStringLiteral("save_largest_empty"));
    const bool large = options.Wanted(QStringLiteral("save_largest_1000"));
    TSamples emptyProgram;
    TSamples emptyBaseline;
    TSamples largeProgram;
    TSamples largeBaseline;
    for (int i = 0; i < options.Runs; ++i) {
        if (empty) {
            const TTimedPair pair = MeasureSaveLargest(QString());
            emptyProgram.Values.push_back(pair.ProgramMs);
            emptyBaseline.Values.push_back(pair.BaselineMs);
        }
        if (large) {
            const TTimedPair pair = MeasureSaveLargest(ProvideStore(1000));
            largeProgram.Values.push_back(pair.ProgramMs);
            largeBaseline.Values.push_back(pair.BaselineMs);
        }
    }
    if (empty)
        PrintPair("save_largest_empty", emptyProgram, emptyBaseline);
    if (large)
        PrintPair("save_largest_1000", largeProgram, largeBaseline);
    // Here the empty store's program times take the baseline's place, so baseline_ms is also a
    // save by the program. The line needs both sets of samples; with --only save_largest_1000 it
    // is left out.
    if (empty && large)
        PrintPair("save_largest_1000_vs_empty", largeProgram, emptyProgram);
}

TOptions ParseOptions(const QStringList &arguments)
{
    TOptions options;
    // Arguments are read as pairs of name and value after the program's name. A last name without
    // a value is ignored, and an unknown name is skipped together with its value.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QStringLiteral("--runs")) {
            // Text that is not a number becomes 0 and is lifted to 1, so there is always a sample
            // to take the median of.
            options.Runs = std::max(1, arguments[i + 1].toInt());
        } else if (arguments[i] == QStringLiteral("--only")) {
            options.Only = arguments[i + 1];
        } else if (arguments[i] == QStringLiteral("--projects")) {
            // The given sizes replace the defaults: 10,100 leaves just those two stores.
            options.StartupSizes.clear();
            for (const QString &size : arguments[i + 1].split(QLatin1Char(',')))
                options.StartupSizes.push_back(size.toInt());
        }
    }
    return options;
}

int RunBench(const TOptions &options)
{
    // Filled by the startup loop and printed after both startup loops. The map is ordered by size,
    // so the memory lines come out ascending whatever the order of --projects.
    std::map<int, TSamples> rss;
    for (const int size : options.StartupSizes) {
        // Memory is taken from the same starts as the time, so asking for rss alone still measures
        // every size here, and the startup lines are printed as well.
        if (!options.Wanted(QStringLiteral("startup_%1").arg(size)) && !options.Wanted(QStringLiteral("rss")))
            continue;
        const QString store = ProvideStore(size);
        TSamples startup;
        for (int i = 0; i < options.Runs; ++i) {
            const TStartupFigure figure = MeasureStartup(store);
            startup.Values.push_back(figure.Milliseconds);
            rss[size].Values.push_back(double(figure.PeakRssKb));
        }
        PrintStartup(QStringLiteral("startup_%1").arg(size), startup);
    }
    for (const int size : options.StartupSizes) {
        const QString name = QStringLiteral("startup_noted_%1").arg(size);
        if (!options.Wanted(name))
            continue;
        const QString store = ProvideNotedStore(size);
        TSamples startup;
        for (int i = 0; i < options.Runs; ++i)
            startup.Values.push_back(MeasureStartup(store).Milliseconds);
        PrintStartup(name, startup);
    }
    for (auto &[size, samples] : rss)
        std::printf("figure=rss_startup_%d rss_kb=%.0f rss_range=%s\n", size, samples.Median(),
                    qPrintable(samples.Range()));
    // Growth is told against the 10-project store: medians of 50000 at 10 and 80000 at 1000 print
    // 30000. Without that size there is nothing to compare with, and rss[10] would insert an empty
    // sample whose median cannot be taken.
    if (rss.count(10)) {
        for (auto &[size, samples] : rss)
            if (size > 10)
                std::printf("figure=rss_growth_10_to_%d rss_kb=%.0f\n", size,
                            samples.Median() - rss[10].Median());
    }

    for (const int size : options.StartupSizes) {
        // The bytes are kept in a variable because MeasurePair receives a bare pointer to them and
        // uses it until the figure is printed.
        const QByteArray projects = QStringLiteral("projects_list_%1").arg(size).toLatin1();
        MeasurePair(options, projects.constData(), [size] {
            return MeasureBatchCall(ProvideStore(size), {QStringLiteral("projects")},
                                    QStringLiteral("projects"));
        });
        const QByteArray overview = QStringLiteral("overview_open_%1").arg(size).toLatin1();
        MeasurePair(options, overview.constData(),
                    [size] { return MeasureOverviewOpen(ProvideStore(size)); });
        // One project's calls, the same project in every store.
        const QString project = QStringLiteral("Bench7");
        const std::pair<const char *, QStringList> calls[] = {
            {"batch_runs", {QStringLiteral("runs"), project}},
            {"batch_select",
             {QStringLiteral("select"), project, QStringLiteral("--all"), QStringLiteral("--export"),
              QStringLiteral("yes")}},
            {"batch_export",
             {QStringLiteral("export"), project, QStringLiteral("--overwrite"), QStringLiteral("yes")}},
        };
        for (const auto &[name, arguments] : calls) {
            const QByteArray figure = QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(size).toLatin1();
            // The binding is copied into the lambda by an initialiser, since before C++20 a
            // structured binding cannot be captured by its plain name. The raw side reads the
            // crops for all three commands, not the rows the command itself works on.
            MeasurePair(options, figure.constData(), [size, arguments = arguments] {
                return MeasureBatchCall(ProvideStore(size), arguments, QStringLiteral("crops"));
            });
        }
        const QByteArray save = QStringLiteral("save_largest_at_%1").arg(size).toLatin1();
        MeasurePair(options, save.constData(), [size] { return MeasureSaveLargest(ProvideStore(size)); });
        const QByteArray exportAt = QStringLiteral("export_largest_at_%1").arg(size).toLatin1();
        MeasurePair(options, exportAt.constData(),
                    [size] { return MeasureExportLargest(ProvideStore(size)); });
        const QByteArray readOnly = QStringLiteral("batch_readonly_%1").arg(size).toLatin1();
        MeasurePair(options, readOnly.constData(), [size] {
            return MeasureBatchCall(ProvideStore(size), {QStringLiteral("crops")}, QStringLiteral("crops"));
        });
    }
    // From here on the figures have fixed stores and run once per call of the bench, whatever
    // --projects says.
    MeasurePair(options, "refresh_1000", [] { return MeasureRefresh(ProvideStore(1000), false); });
    MeasurePair(options, "refresh_1000_all_changed", [] { return MeasureRefresh(ProvideStore(1000), true); });
    MeasureSaves(options);
    MeasurePair(options, "export_largest", [] { return MeasureExportLargest(); });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, which picks its platform when it is constructed.
    // A platform already set by the user is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TPlovaApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        // The two child modes are recognised before any option is read, so that a child does one
        // piece of work and exits instead of starting the whole bench again.
        if (arguments.size() == 3 && arguments[1] == QStringLiteral("--startup-child"))
            return RunStartupChild(arguments[2]);
        if (arguments.size() == 4 && arguments[1] == QStringLiteral("--raw-child"))
            return RunRawChild(arguments[2], arguments[3]);
        return RunBench(ParseOptions(arguments));
    } catch (const std::exception &error) {
        // The exit code 1 also serves the raw child: the parent's TimedRun sees it and stops with
        // an error.
        std::fprintf(stderr, "bench failed: %s\n", error.what());
        return 1;
    }
}
