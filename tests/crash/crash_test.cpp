// The crash test: a save, and a save followed by an export, each run in a
// child process that the write killer ends at its Nth write; after every
// kill the program is started again on what is left, and the databases
// must pass their own validation and hold the rows from before or after a
// whole user action, and the files must be the old or the new ones, all of
// one version. By default a sample of write points is tried; with
// PLOVA_CRASH_ALL=1 every one.
#include "tfiletree.h"
#include "tsyncorder.h"

#include <support/ttestprogramfolder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <set>

namespace {

constexpr int cChildTimeoutMs = 120000;
// Write points tried per action in the default run.
constexpr int cSampleSize = 4;
// The engine's page writes make the count vary by a few from run to run:
// a kill this close to the end may not be reached.
constexpr long cCountSpread = 5;

// Left out of the file comparison: the databases, checked through their
// rows, and what start-up rewrites (the substance library's store).
const QStringList cNotCompared{QStringLiteral("data/"), QStringLiteral("DRAV/"),
                               QStringLiteral("MACRO/pest_orbik.mdb")};
// The report's creation time differs from run to run, and with it the
// provenance record's time and the report's checksum there.
const QList<TFileTree::TMask> cMasks{
    {QStringLiteral("_report.txt"), QRegularExpression(QStringLiteral("(?<=\\* Creation    : )[^\\r\\n]*"))},
    {QStringLiteral("provenance.json"),
     QRegularExpression(QStringLiteral("(?<=\"Time\": \"|\"ReportCreation\": \"|\"SHA256\": \")[^\"]*"))}};

struct TChildRun
{
    bool Killed = false;
    int ExitCode = -1;
    QString Output;
    QString Errors;
    /// The write calls the action made; -1 when it did not end.
    long Writes = -1;
    /// The call the child was killed at, as the write killer logged it.
    QString KillPoint;
    /// The write killer's log of the counted calls.
    QStringList Log;
};

/// What the program finds after starting on a folder: the rows of both
/// databases and SQLite's verdict on MACRO's.
struct TStores
{
    QStringList Application;
    QStringList Macro;
    QStringList MacroIntegrity;
    /// Project directory -> its runs in the store.
    std::map<QString, int> ProjectRuns;

    static TStores Parse(const QString &output)
    {
        // A project made by the action carries the time it was made.
        const QRegularExpression dateTime(
            QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?"));
        TStores stores;
        for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString kind = line.section(QLatin1Char('\t'), 0, 0);
            const QString rest
                = line.section(QLatin1Char('\t'), 1).replace(dateTime, QStringLiteral("<time>"));
            if (kind == QStringLiteral("fdb"))
                stores.Application << rest;
            else if (kind == QStringLiteral("mdb"))
                stores.Macro << rest;
            else if (kind == QStringLiteral("integrity"))
                stores.MacroIntegrity << rest;
            else if (kind == QStringLiteral("project"))
                stores.ProjectRuns[QDir::cleanPath(rest.section(QLatin1Char('\t'), 0, 0))]
                    = rest.section(QLatin1Char('\t'), 1).toInt();
        }
        // Rows without a key in MACRO's tables: compared as a set.
        std::sort(stores.Macro.begin(), stores.Macro.end());
        return stores;
    }
};

/// A store's state, named, as one whole user action leaves it.
struct TNamedRows
{
    QString Name;
    QStringList Rows;
};

/// Where the rows found differ from the closest of the allowed states.
QString RowDifference(const QStringList &found, const QList<TNamedRows> &allowed)
{
    QString closest;
    QStringList lines;
    int best = -1;
    for (const TNamedRows &state : allowed) {
        const std::set<QString> have(found.begin(), found.end());
        const std::set<QString> want(state.Rows.begin(), state.Rows.end());
        QStringList differences;
        for (const QString &row : want)
            if (!have.count(row))
                differences << QStringLiteral("  missing ") + row;
        for (const QString &row : have)
            if (!want.count(row))
                differences << QStringLiteral("  extra   ") + row;
        if (best < 0 || differences.size() < best) {
            best = int(differences.size());
            closest = state.Name;
            lines = differences.mid(0, 6);
        }
    }
    return QStringLiteral("closest to the %1 state, %2 rows differ:\n").arg(closest).arg(best)
           + lines.join(QLatin1Char('\n'));
}

// IDs are reserved in short transactions of their own that a kill may leave
// committed: SysTables.HighestID may then stand above either state's, which
// leaves it right (never below an ID in use). The other rows must match.
QStringList WithoutSysTables(QStringList rows)
{
    rows.removeIf([](const QString &row) { return row.startsWith(QLatin1String("SysTables|")); });
    return rows;
}

QList<TNamedRows> WithoutSysTables(QList<TNamedRows> states)
{
    for (TNamedRows &state : states)
        state.Rows = WithoutSysTables(state.Rows);
    return states;
}

bool IsOneOf(const QStringList &found, const QList<TNamedRows> &allowed)
{
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const TNamedRows &state) { return state.Rows == found; });
}

/// The write points tried: all of 1..writes, or a sample spread over them.
QList<long> KillPoints(long writes)
{
    QList<long> points;
    if (qEnvironmentVariableIntValue("PLOVA_CRASH_ALL") == 1 || writes <= cSampleSize) {
        for (long n = 1; n <= writes; ++n)
            points << n;
        return points;
    }
    for (int i = 0; i < cSampleSize; ++i) {
        const long n = 1 + (i * (writes - 1) + (cSampleSize - 1) / 2) / (cSampleSize - 1);
        if (points.isEmpty() || points.last() != n)
            points << n;
    }
    return points;
}

class TCrashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifdef PLOVA_SANITIZED_BUILD
        GTEST_SKIP() << "the address sanitizer's run-time must come first in the process; the write "
                        "killer cannot be preloaded before it";
#endif
        ASSERT_FALSE(QStringLiteral(PLOVA_GFIX).isEmpty()) << "gfix (firebird3.0-utils) not found";
        ASSERT_TRUE(FTemp.isValid());
        FFolder.InstallSubstanceLibrary();
        // PRZM's substance files as an installation ships them: the export
        // may have to replace them, and they are compared like the others.
        for (const QString &file :
             {QStringLiteral("PRZM/wpic/chmdat.dat"), QStringLiteral("PRZM/wpic/chmnum.dat")}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(FFolder.File(file)).absolutePath()));
            ASSERT_TRUE(QFile::copy(QStringLiteral(PLOVA_BUILD_DIR "/") + file, FFolder.File(file)))
                << file.toStdString();
        }
        FWork = QFileInfo(FFolder.Path()).canonicalFilePath() + QLatin1Char('/');
        FOld = FTemp.filePath(QStringLiteral("old"));
        const TChildRun setup = RunChild({QStringLiteral("setup"), FWork}, false);
        ASSERT_EQ(setup.ExitCode, 0) << setup.Errors.toStdString();
        ASSERT_TRUE(CopyFolder(FWork, FOld));
        FOldState = Inspect(QStringLiteral("old"));
        ASSERT_TRUE(FOldState.Failure.isEmpty()) << FOldState.Failure.toStdString();
    }

    TChildRun RunChild(const QStringList &arguments, bool preloaded, long killAt = 0)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString log = FTemp.filePath(QStringLiteral("writes.log"));
        QFile::remove(log);
        if (preloaded) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PLOVA_WRITE_KILLER));
            environment.insert(QStringLiteral("PLOVA_CRASH_ROOT"), QDir::cleanPath(FWork));
            environment.insert(QStringLiteral("PLOVA_CRASH_LOG"), log);
        }
        child.setProcessEnvironment(environment);
        // The kill point follows the folder: <mode> <folder> <killAt> [option].
        QStringList all = arguments;
        if (preloaded)
            all.insert(2, QString::number(killAt));
        child.start(QStringLiteral(PLOVA_CRASH_CHILD), all);
        TChildRun run;
        if (!child.waitForFinished(cChildTimeoutMs)) {
            child.kill();
            child.waitForFinished();
            run.Errors = QStringLiteral("the child did not end in time");
            return run;
        }
        run.Killed = child.exitStatus() == QProcess::CrashExit;
        run.ExitCode = run.Killed ? -1 : child.exitCode();
        run.Output = QString::fromLocal8Bit(child.readAllStandardOutput());
        run.Errors = QString::fromLocal8Bit(child.readAllStandardError());
        const QRegularExpressionMatch writes
            = QRegularExpression(QStringLiteral("^writes (\\d+)$"), QRegularExpression::MultilineOption)
                  .match(run.Output);
        if (writes.hasMatch())
            run.Writes = writes.captured(1).toLong();
        QFile written(log);
        if (written.open(QIODevice::ReadOnly)) {
            run.Log = QString::fromLocal8Bit(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString &line : std::as_const(run.Log))
                if (line.startsWith(QStringLiteral("kill ")))
                    run.KillPoint = line.mid(5);
        }
        return run;
    }

    void Restore()
    {
        ASSERT_TRUE(QDir(FWork).removeRecursively());
        ASSERT_TRUE(CopyFolder(FOld, FWork));
    }

    /// The program started on the folder: its rows, and then its files.
    struct TState
    {
        QString Name;
        TStores Stores;
        TFileTree Files;
        QString Failure;
    };

    TState Inspect(const QString &name)
    {
        TState state{name, {}, {}, {}};
        const TChildRun run = RunChild({QStringLiteral("inspect"), FWork}, false);
        if (run.ExitCode != 0)
            state.Failure = QStringLiteral("the program does not start: ") + run.Errors.trimmed();
        state.Stores = TStores::Parse(run.Output);
        state.Files = TFileTree::Read(FWork, cNotCompared, cMasks);
        return state;
    }

    /// Output of gfix on the application database; empty when it found nothing.
    QString Gfix(const QStringList &arguments) const
    {
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral(PLOVA_GFIX),
                   arguments
                       + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                     FWork + QStringLiteral("data/PLOVA.FDB")});
        if (!gfix.waitForFinished(cChildTimeoutMs))
            return QStringLiteral("gfix did not end");
        const QString output = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        if (gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0)
            return QStringLiteral("gfix exit %1: %2").arg(gfix.exitCode()).arg(output);
        return output;
    }

    /// The engine's own validation of the application database, read only:
    /// its findings, each line "Number of <kind> errors|warnings : <n>".
    /// Record versions of the killed transaction may still lack their index
    /// entries: the engine's sweep removes such leftovers, so errors are
    /// looked for again after a sweep, and only those that remain fail.
    /// Warnings (pointer pages whose bits lag behind their data pages) do
    /// not make the file inconsistent; they are counted.
    struct TValidation
    {
        QString BeforeSweep;
        /// Errors, or output that is no finding, after the sweep.
        QStringList Errors;
        bool Warned = false;
    };

    TValidation Validate() const
    {
        const QStringList validate{QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-n")};
        TValidation validation;
        validation.BeforeSweep = Gfix(validate);
        if (validation.BeforeSweep.isEmpty())
            return validation;
        const QString sweep = Gfix({QStringLiteral("-sweep")});
        const QString afterSweep = sweep.isEmpty() ? Gfix(validate) : sweep;
        const QRegularExpression finding(QStringLiteral("^Number of .* (errors|warnings)\\s*:\\s*(\\d+)$"));
        for (const QString &text : afterSweep.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString line = text.trimmed();
            const QRegularExpressionMatch match = finding.match(line);
            if (line == QStringLiteral("Summary of validation errors"))
                continue;
            if (match.hasMatch() && match.captured(1) == QStringLiteral("warnings"))
                validation.Warned = validation.Warned || match.captured(2).toInt() > 0;
            else if (!match.hasMatch() || match.captured(2).toInt() > 0)
                validation.Errors << line;
        }
        return validation;
    }

    /// A user action of the child, and the same action stopped after its
    /// save (whose commit is a state of its own), when it goes on beyond it.
    struct TAction
    {
        QStringList Arguments;
        QStringList SavedOnly;
    };

    /// What a kill may leave: the states after whole user actions.
    struct TAllowed
    {
        long Writes = 0;
        /// The write killer's log of the action run to its end.
        QStringList Log;
        QList<TNamedRows> Application;
        QList<TNamedRows> Macro;
        TFileTree OldFiles;
        TFileTree NewFiles;
    };

    /// The kills tried and what they found.
    struct TTally
    {
        int Kills = 0;
        int Mixed = 0;
        int Partial = 0;
        int Invalid = 0;
        int WithoutRows = 0;
        int Findings = 0;
        int Warnings = 0;

        std::string Summary(long writes) const
        {
            return QStringLiteral("%1 write points, %2 kills tried, %3 mixed states, %4 with partial files, "
                                  "%5 with a project directory without its rows, %6 failing validation or "
                                  "start-up; validation findings before a sweep after %7 kills, warnings "
                                  "after it after %8")
                .arg(writes)
                .arg(Kills)
                .arg(Mixed)
                .arg(Partial)
                .arg(WithoutRows)
                .arg(Invalid)
                .arg(Findings)
                .arg(Warnings)
                .toStdString();
        }
    };

    /// Runs the action to its end: its write count and the states it may leave.
    void RecordAllowed(const TAction &action, TAllowed &allowed)
    {
        ASSERT_NO_FATAL_FAILURE(Restore());
        const TChildRun dry = RunChild(action.Arguments, true);
        ASSERT_EQ(dry.ExitCode, 0) << dry.Errors.toStdString();
        ASSERT_GT(dry.Writes, 0);
        const TState newState = Inspect(QStringLiteral("new"));
        ASSERT_TRUE(newState.Failure.isEmpty()) << newState.Failure.toStdString();
        // The action must change what the checks look at, or they prove nothing.
        ASSERT_NE(FOldState.Stores.Application, newState.Stores.Application);
        allowed.Writes = dry.Writes;
        allowed.Log = dry.Log;
        allowed.Application
            = {{FOldState.Name, FOldState.Stores.Application}, {newState.Name, newState.Stores.Application}};
        allowed.Macro = {{FOldState.Name, FOldState.Stores.Macro}, {newState.Name, newState.Stores.Macro}};
        allowed.OldFiles = FOldState.Files;
        allowed.NewFiles = newState.Files;
        if (action.SavedOnly.isEmpty())
            return;
        ASSERT_NO_FATAL_FAILURE(Restore());
        const TChildRun saved = RunChild(action.SavedOnly, true);
        ASSERT_EQ(saved.ExitCode, 0) << saved.Errors.toStdString();
        const TState savedState = Inspect(QStringLiteral("saved, not exported"));
        ASSERT_TRUE(savedState.Failure.isEmpty()) << savedState.Failure.toStdString();
        allowed.Application.insert(1, {savedState.Name, savedState.Stores.Application});
    }

    /// Validation and start-up on what the kill left.
    QStringList ConsistencyProblems(TTally &tally, TState &found)
    {
        QStringList problems;
        const TValidation validation = Validate();
        found = Inspect(QStringLiteral("found"));
        if (!validation.Errors.isEmpty())
            problems << QStringLiteral("gfix -v -full after a sweep: ")
                            + validation.Errors.join(QStringLiteral("; "))
                            + QStringLiteral("\n  before the sweep: ") + validation.BeforeSweep;
        if (!found.Failure.isEmpty())
            problems << found.Failure;
        if (found.Stores.MacroIntegrity != QStringList{QStringLiteral("ok")})
            problems << QStringLiteral("MACRO database integrity: ")
                            + found.Stores.MacroIntegrity.join(QStringLiteral("; "));
        tally.Invalid += problems.isEmpty() ? 0 : 1;
        tally.Findings += validation.BeforeSweep.isEmpty() ? 0 : 1;
        tally.Warnings += validation.Warned ? 1 : 0;
        return problems;
    }

    /// Whether what was found is the new version of one store or of the
    /// files; no value when its old and new versions are the same, or it is
    /// neither.
    static std::optional<bool> IsNew(const QStringList &found, const QList<TNamedRows> &allowed)
    {
        if (allowed.first().Rows == allowed.last().Rows || !IsOneOf(found, allowed))
            return std::nullopt;
        return found == allowed.last().Rows;
    }

    /// The stores and the files are all of the old version or all of the new one.
    static QString OneVersionProblem(const TState &found, const TAllowed &allowed,
                                     TTreeVerdict::TVersion files)
    {
        QStringList versions;
        const auto add = [&versions](const char *what, std::optional<bool> isNew) {
            if (isNew)
                versions << QStringLiteral("%1 %2").arg(QLatin1String(what), *isNew ? QStringLiteral("new")
                                                                                    : QStringLiteral("old"));
        };
        add("application database", IsNew(found.Stores.Application, allowed.Application));
        add("MACRO database", IsNew(found.Stores.Macro, allowed.Macro));
        if (allowed.OldFiles != allowed.NewFiles && files != TTreeVerdict::TVersion::Mixed)
            add("files", files == TTreeVerdict::TVersion::New);
        const bool oneVersion = versions.filter(QStringLiteral(" new")).isEmpty()
                                || versions.filter(QStringLiteral(" old")).isEmpty();
        return oneVersion ? QString()
                          : QStringLiteral("versions differ: ") + versions.join(QStringLiteral(", "));
    }

    /// Each store and the files against the states allowed.
    QStringList VersionProblems(const TState &found, const TAllowed &allowed, TTally &tally) const
    {
        QStringList problems;
        const QStringList application = WithoutSysTables(found.Stores.Application);
        const QList<TNamedRows> allowedApplication = WithoutSysTables(allowed.Application);
        if (!IsOneOf(application, allowedApplication))
            problems << QStringLiteral("application database mixed, ")
                            + RowDifference(application, allowedApplication);
        if (!IsOneOf(found.Stores.Macro, allowed.Macro))
            problems << QStringLiteral("MACRO database mixed, ")
                            + RowDifference(found.Stores.Macro, allowed.Macro);
        const TTreeVerdict files = TTreeVerdict::Of(found.Files, allowed.OldFiles, allowed.NewFiles);
        if (files.Version == TTreeVerdict::TVersion::Mixed)
            problems << QStringLiteral("files of both versions:\n  ")
                            + files.Differences.join(QStringLiteral("\n  "));
        const QString versions = OneVersionProblem(found, allowed, files.Version);
        if (!versions.isEmpty())
            problems << versions;
        tally.Mixed += problems.isEmpty() ? 0 : 1;
        if (!files.Partial.isEmpty()) {
            ++tally.Partial;
            problems << QStringLiteral("partial files: ") + files.Partial.join(QStringLiteral(", "));
        }
        bool withoutRows = false;
        for (const QString &directory : ProjectDirectories()) {
            const auto runs = found.Stores.ProjectRuns.find(directory);
            if (runs == found.Stores.ProjectRuns.end() || runs->second == 0) {
                withoutRows = true;
                problems << QStringLiteral("project directory without its rows: ") + directory;
            }
        }
        tally.WithoutRows += withoutRows ? 1 : 0;
        return problems;
    }

    /// Runs the action once to its end, then kills it at each chosen write
    /// point; every kill that leaves a state the checks refuse is one
    /// failure, naming the write point and what was found.
    void TryKills(const TAction &action, const std::function<QList<long>(const TAllowed &)> &choose = {})
    {
        TAllowed allowed;
        ASSERT_NO_FATAL_FAILURE(RecordAllowed(action, allowed));
        TTally tally;
        const QList<long> points = choose ? choose(allowed) : KillPoints(allowed.Writes);
        ASSERT_FALSE(points.isEmpty());
        for (long n : points) {
            ASSERT_NO_FATAL_FAILURE(Restore());
            const TChildRun run = RunChild(action.Arguments, true, n);
            ++tally.Kills;
            QStringList problems;
            if (!run.Killed && run.ExitCode != 0)
                problems << QStringLiteral("the action failed: ") + run.Errors.trimmed();
            if (!run.Killed && n <= allowed.Writes - cCountSpread)
                problems << QStringLiteral("the write killer did not kill the action");
            TState found;
            problems << ConsistencyProblems(tally, found);
            problems << VersionProblems(found, allowed, tally);
            if (!problems.isEmpty())
                ADD_FAILURE() << "killed at write " << n << " of " << allowed.Writes << " ("
                              << (run.Killed ? run.KillPoint.toStdString() : std::string("not reached"))
                              << "):\n"
                              << problems.join(QLatin1Char('\n')).toStdString();
        }
        const std::string summary = tally.Summary(allowed.Writes);
        RecordProperty("summary", summary);
        std::cout << "[ crash    ] " << summary << std::endl;
    }

    /// Every write point from the staged tree's last sync on: the commit that
    /// decides the export, the swap, MACRO's rows and the intent marked finished.
    static QList<long> PointsAfterStaging(const TAllowed &allowed)
    {
        long first = 0;
        for (const QString &line : allowed.Log) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (fields.size() >= 3 && fields[1] == QStringLiteral("fsync")
                && fields[2].endsWith(QStringLiteral(".plova-staging")))
                first = fields[0].toLong() + 1;
        }
        QList<long> points;
        for (long n = first; first > 0 && n <= allowed.Writes; ++n)
            points << n;
        return points;
    }

    /// The directories in the projects directory.
    QStringList ProjectDirectories() const
    {
        QStringList directories;
        const QDir projects(FWork + QStringLiteral("projects"));
        for (const QString &name : projects.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            directories << QDir::cleanPath(projects.filePath(name));
        return directories;
    }

    QTemporaryDir FTemp;
    TTestProgramFolder FFolder;
    QString FWork;
    QString FOld;
    TState FOldState;
};

TEST_F(TCrashTest, a_save_killed_at_any_write_leaves_no_project_directory_without_its_rows)
{
    TryKills({{QStringLiteral("save"), FWork}, {}});
}

TEST_F(TCrashTest, a_save_and_export_killed_at_any_write_leave_each_store_and_all_files_old_or_new)
{
    TryKills({{QStringLiteral("edit"), FWork}, {QStringLiteral("edit"), FWork, QStringLiteral("save-only")}});
}

TEST_F(TCrashTest, an_export_killed_at_any_write_after_its_files_are_staged_is_all_old_or_all_new)
{
    TryKills({{QStringLiteral("edit"), FWork}, {QStringLiteral("edit"), FWork, QStringLiteral("save-only")}},
             PointsAfterStaging);
}

TEST_F(TCrashTest, a_removal_killed_at_any_write_leaves_the_project_whole_or_gone)
{
    TryKills({{QStringLiteral("remove"), FWork}, {}}, [](const TAllowed &allowed) {
        QList<long> points;
        for (long n = 1; n <= allowed.Writes; ++n)
            points << n;
        return points;
    });
}

TEST_F(TCrashTest, a_save_and_export_put_every_file_on_the_disk_before_publishing_it)
{
    ASSERT_NO_FATAL_FAILURE(Restore());
    const TChildRun run = RunChild({QStringLiteral("edit"), FWork}, true);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const TSyncOrder order(run.Log);
    // The export's staged tree, swapped in: otherwise nothing was checked.
    EXPECT_GE(order.TreeRenames(), 1);
    const QStringList problems = order.Problems();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace
