/*
 * Times calls of the batch tool and the opening of the project window, each against plain SQL. For
 * a batch call the bench starts the tool as a child process and then its own executable with
 * --raw-child, which ends up in RunRawChild and opens the folder's database itself. For the window
 * both sides run in this process, the query on the session's connection. RawRows does the reading
 * for both kinds of baseline.
 */
#include "batchfigures.h"

#include "tbenchfolder.h"
#include "tbenchsession.h"

#include <db/firebirdlock.h>
#include <db/tdmplovaado.h>
#include <ui/tfrmmain2.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <stdexcept>

namespace {

// Joining on the lowest RunID gives one row per project: of runs 12 and 15, run 12 supplies the
// substance and the flags. The inner joins leave out a project that has no run.
const char cRawProjects[]
    = "SELECT p.ProjectID, p.Caption AS Name, p.Description, p.Path, r.SubstanceGUID, "
      "s.Incomplete, s.Changed, s.Ambiguous, s.Export FROM Projects p "
      "JOIN Runs r ON r.RunID = (SELECT MIN(RunID) FROM Runs WHERE ProjectID = p.ProjectID) "
      "JOIN RunStatus s ON s.RunID = r.RunID WHERE p.Orbik = 'YES' ORDER BY p.ProjectID";
const char cRawCrops[] = "SELECT CropID, CropNr, Caption, GanzelmeierID FROM OrbikCrops ORDER BY CropID";

// The untimed first call makes the user's settings in the folder's home.
QProcessEnvironment ChildEnvironment(const TBenchFolder &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.Path() + QStringLiteral("home"));
    // Set beside HOME because an inherited XDG_CONFIG_HOME would win over it and lead to the
    // user's own settings. The paths are joined without a slash, so Path() must end in one.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.Path() + QStringLiteral("home/.config"));
    return environment;
}

double TimedRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    // Both outputs are discarded, so the child never waits for the bench to read a pipe and no
    // reading is timed.
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    // A failed start, ten minutes without an end, a crash and a nonzero exit code all throw, so a
    // failed call gives no figure.
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("failed: " + program.toStdString() + " "
                                 + arguments.join(' ').toStdString());
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

QJsonArray RawRows(const QSqlDatabase &db, const QString &what)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Any text other than "projects" selects the crops.
    if (!query.exec(QLatin1String(what == QStringLiteral("projects") ? cRawProjects : cRawCrops)))
        throw std::runtime_error(query.lastError().text().toStdString());
    QJsonArray rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QJsonObject row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), QJsonValue::fromVariant(query.value(i)));
        rows.append(row);
    }
    return rows;
}

int RunRawChild(const QString &what, const QString &folder)
{
    PrepareFirebirdLock();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
    db.setDatabaseName(folder + QStringLiteral("data/PLOVA.FDB"));
    db.setUserName(QStringLiteral("SYSDBA"));
    if (!db.open()) {
        // The message goes to standard error, as standard output is for the JSON; the exit code 1
        // makes TimedRun throw in the parent.
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    const QByteArray json = QJsonDocument(RawRows(db, what)).toJson();
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

TTimedPair MeasureBatchCall(const QString &store, const QStringList &arguments, const QString &raw)
{
    const TBenchFolder folder(store);
    const QProcessEnvironment environment = ChildEnvironment(folder);
    const QString tool = QStringLiteral(PLOVA_BATCH_TOOL);
    const QStringList call
        = QStringList{QStringLiteral("--program-folder"), folder.Path(), QStringLiteral("--projects-dir"),
                      folder.ProjectsPath(), QStringLiteral("--json")}
          + arguments;
    TimedRun(tool, call, environment);
    TTimedPair pair;
    pair.ProgramMs = TimedRun(tool, call, environment);
    // The raw side is a process of its own too, so both figures include starting and ending one.
    pair.BaselineMs = TimedRun(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--raw-child"), raw, folder.Path()}, environment);
    return pair;
}

TTimedPair MeasureOverviewOpen(const QString &store)
{
    const TBenchFolder folder(store);
    const TBenchSession session(folder.Path());
    TTimedPair pair;
    QElapsedTimer timer;
    timer.start();
    {
        TfrmMain2 window;
        window.show();
        // Handles the events pending after show() while the clock still runs. The window is
        // destroyed after the reading is taken and before the baseline starts, so its teardown is
        // in neither figure.
        QCoreApplication::processEvents();
        pair.ProgramMs = timer.nsecsElapsed() / 1e6;
    }
    timer.restart();
    const QJsonArray rows = RawRows(dmPlovaADO->Database(), QStringLiteral("projects"));
    pair.BaselineMs = timer.nsecsElapsed() / 1e6;
    std::fprintf(stderr, "overview baseline: %lld projects\n", static_cast<long long>(rows.size()));
    return pair;
}
