// Many clients on one team store at once: identifiers that never collide,
// the bookkeeping kept right, no partial project after a killed client, and
// an edit that meets another user's saved edit is refused.
#include "teamstoretest.h"

#include <support/qstringprinter.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Together 200 projects, 25 from each client, which the test expects to find both as distinct IDs
// and as stored rows.
constexpr int cClients = 8;
constexpr int cProjectsPerClient = 25;

// A table whose IDs are handed out through SysTables. Table serves both as the value looked up in
// SysTables.TableName, where case counts, and as the table name in the SQL.
struct TBookkeeping
{
    const char *Table;
    const char *Column;
};

const TBookkeeping cBookkeeping[] = {{"PROJECTS", "ProjectID"},
                                     {"RUNS", "RunID"},
                                     {"APPLICATIONSCHEMES", "ApplicationSchemeID"},
                                     {"ABSOLUTEAPPLICATIONS", "AbsoluteApplicationID"}};

// Adds checks of the whole store that hold whatever order the clients ran in, so each test can
// call them once its processes have ended.
class TTeamConcurrency : public TTeamStoreTest
{
protected:
    // Every project has runs, every run its status row and a scheme with
    // applications; nothing hangs loose.
    void ExpectEveryProjectComplete(const QString &store) const
    {
        // Each query counts rows with a missing partner, so 0 is the right answer for all of them.
        // Projects with runs, runs with status rows and schemes with runs are looked at from both
        // sides, which finds a lost parent as well as a lost child. Mind the names: the scheme's
        // ID is ApplicationsSchemeID in AbsoluteApplications and ApplicationSchemeID elsewhere.
        const char *const broken[] = {
            "SELECT COUNT(*) FROM Projects p WHERE NOT EXISTS (SELECT 1 FROM Runs r WHERE r.ProjectID = "
            "p.ProjectID)",
            "SELECT COUNT(*) FROM Runs r WHERE NOT EXISTS (SELECT 1 FROM Projects p WHERE p.ProjectID = "
            "r.ProjectID)",
            "SELECT COUNT(*) FROM Runs r WHERE NOT EXISTS (SELECT 1 FROM RunStatus s WHERE s.RunID = "
            "r.RunID)",
            "SELECT COUNT(*) FROM RunStatus s WHERE NOT EXISTS (SELECT 1 FROM Runs r WHERE r.RunID = "
            "s.RunID)",
            "SELECT COUNT(*) FROM Runs r WHERE NOT EXISTS (SELECT 1 FROM AbsoluteApplications a "
            "WHERE a.ApplicationsSchemeID = r.ApplicationSchemeID)",
            "SELECT COUNT(*) FROM ApplicationSchemes s WHERE NOT EXISTS (SELECT 1 FROM Runs r "
            "WHERE r.ApplicationSchemeID = s.ApplicationSchemeID)",
            "SELECT COUNT(*) FROM AbsoluteApplications a WHERE NOT EXISTS (SELECT 1 FROM ApplicationSchemes "
            "s "
            "WHERE s.ApplicationSchemeID = a.ApplicationsSchemeID)",
        };
        for (const char *sql : broken)
            EXPECT_EQ(Value(store, QLatin1String(sql)).toInt(), 0) << sql;
    }

    // IDs are reserved in short transactions of their own: HighestID may
    // stand above the highest ID in use (a range given back late), never below.
    void ExpectBookkeepingRight(const QString &store) const
    {
        // With 240 as the highest ID in use, a HighestID of 250 passes and leaves a gap, while 239
        // fails, since the next reservation could give out 240 again.
        for (const TBookkeeping &b : cBookkeeping)
            EXPECT_GE(Value(store, QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = '%1'")
                                       .arg(QLatin1String(b.Table)))
                          .toInt(),
                      Value(store, QStringLiteral("SELECT MAX(%1) FROM %2")
                                       .arg(QLatin1String(b.Column), QLatin1String(b.Table)))
                          .toInt())
                << b.Table;
    }

    // The substance and crop are the same for every project, so the tests can expect equal run
    // counts. The JSON output is what they read the new ProjectID from.
    QStringList CreateArguments(const QString &name) const
    {
        return {QStringLiteral("--json"),
                QStringLiteral("create"),
                name,
                QStringLiteral("--substance"),
                QStringLiteral("ExampleA"),
                QStringLiteral("--crop"),
                QStringLiteral("1")};
    }
};

// One user of the team: a program folder and home of their own.
struct TClient
{
    // Declared before the process and so destroyed after it: the folder outlives the client that
    // works in it.
    std::unique_ptr<TTestProgramFolder> Folder;
    // Null while the client has nothing to do.
    std::unique_ptr<QProcess> Running;
    // Counts the creates begun so far and numbers the next project's name.
    int Started = 0;
};

// Keeps eight processes creating at the same time, each starting its next create as soon as the
// last has ended, then compares the IDs they reported with what the store holds.
TEST_F(TTeamConcurrency, EightClientsCreatingAtOnceGetUniqueIdentifiers)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("many"));
    std::vector<TClient> clients(cClients);
    for (TClient &client : clients) {
        client.Folder = std::make_unique<TTestProgramFolder>();
        client.Folder->InstallSubstanceLibrary();
    }

    // A set drops duplicates, so an ID given out twice shows as a size below 200.
    QSet<int> ids;
    QSet<int> runCounts;
    QStringList failures;
    // One pass looks at each client in turn. The loop ends after a pass that found none still
    // running and started none.
    for (bool busy = true; busy;) {
        busy = false;
        for (int c = 0; c < cClients; ++c) {
            TClient &client = clients[c];
            // The short wait keeps the loop from spinning; with eight clients running, a pass
            // takes about 160 ms at most.
            if (client.Running && !client.Running->waitForFinished(20))
                busy = true;
            // The state is asked separately, because waitForFinished also answers false for a
            // process that has already ended.
            if (client.Running && client.Running->state() == QProcess::NotRunning) {
                const QJsonObject created
                    = QJsonDocument::fromJson(client.Running->readAllStandardOutput()).object();
                // A client that crashed has no meaningful exit code, so the exit status is tested
                // first. The first-start notice and the transaction number are cut out of the
                // message, so that the same error from two clients reads the same and counts once
                // below.
                if (client.Running->exitStatus() != QProcess::NormalExit || client.Running->exitCode() != 0)
                    failures << QString::fromLocal8Bit(client.Running->readAllStandardError())
                                    .remove(
                                        QStringLiteral("PLOVA is started for the first time, please select a "
                                                       "PLOVA projects directory in the next dialog.\n"))
                                    .remove(QRegularExpression(QStringLiteral("transaction number is \\d+")));
                else {
                    ids.insert(created.value(QStringLiteral("ProjectID")).toInt());
                    runCounts.insert(created.value(QStringLiteral("Runs")).toInt());
                }
                client.Running.reset();
            }
            // A client whose process was just collected starts its next create in the same pass,
            // which keeps the load up. Client 3 goes from Team_3_0 to Team_3_24.
            if (!client.Running && client.Started < cProjectsPerClient) {
                client.Running = FServer.StartBatch(
                    *client.Folder, store, FServer.AdminUser(), FServer.AdminPassword(),
                    CreateArguments(QStringLiteral("Team_%1_%2").arg(c).arg(client.Started)));
                ++client.Started;
                busy = true;
            }
        }
    }

    failures.removeDuplicates();
    EXPECT_TRUE(failures.isEmpty()) << "creates failed with " << failures.size() << " different messages:\n"
                                    << failures.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ids.size(), cClients * cProjectsPerClient);
    // The store is counted as well as the answers, so a create that reported success without
    // storing its project is noticed. STARTING WITH takes the underscore literally, where LIKE
    // would take it as a wildcard.
    EXPECT_EQ(
        Value(store, QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Caption STARTING WITH 'Team_'"))
            .toInt(),
        cClients * cProjectsPerClient);
    EXPECT_EQ(runCounts.size(), 1) << "every project of the same crop has the same runs";
    ExpectEveryProjectComplete(store);
    ExpectBookkeepingRight(store);
}

// Kills one client after another at growing delays and checks that each create is in the store
// completely or not at all. Either outcome is right for a single kill, so no project count is
// expected.
TEST_F(TTeamConcurrency, AKilledClientLeavesNoPartialProject)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("killed"));
    // Kills at different moments of the create: start-up, the writes, the commit.
    for (const int afterMs : {300, 600, 900, 1200, 1500}) {
        const std::unique_ptr<QProcess> client
            = FServer.StartBatch(FFolder, store, FServer.AdminUser(), FServer.AdminPassword(),
                                 CreateArguments(QStringLiteral("Killed_%1").arg(afterMs)));
        // The process ID used for the kill exists only once the process has started.
        ASSERT_TRUE(client->waitForStarted());
        // The answer is ignored: a client that finishes within the delay is simply not killed.
        client->waitForFinished(afterMs);
        if (client->state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(client->processId()), SIGKILL);
        // Waits for the killed process to be gone before the next one starts or the store is
        // checked.
        client->waitForFinished();
    }
    ExpectEveryProjectComplete(store);
    ExpectBookkeepingRight(store);
    // The store goes on: a later create works.
    const TBatchResult later
        = FServer.RunBatchAsAdmin(FFolder, store, CreateArguments(QStringLiteral("After_kills")));
    EXPECT_EQ(later.ExitCode, 0) << later.Err.toStdString();
    ExpectEveryProjectComplete(store);
}

// Holds row locks on what a save of the project writes, so that two edits
// that have both read the project meet at their writes.
class TRowLocks
{
public:
    // Opens a connection of its own and leaves its transaction open, because the locks last
    // exactly as long as that transaction. Failures are recorded with EXPECT, since a constructor
    // cannot leave the test with ASSERT.
    TRowLocks(const TTestServer &server, const QString &store, int projectID)
    {
        FDb = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FName);
        FDb.setDatabaseName(store);
        FDb.setUserName(server.AdminUser());
        FDb.setPassword(server.AdminPassword());
        EXPECT_TRUE(FDb.open()) << FDb.lastError().text().toStdString();
        EXPECT_TRUE(FDb.transaction());
        const QString project = QString::number(projectID);
        // The first four statements lock the rows of this one project; the last locks all of
        // SysTables, so a client that must update an ID counter waits as well.
        const QStringList locks = {
            QStringLiteral("SELECT ProjectID FROM Projects WHERE ProjectID = %1 WITH LOCK").arg(project),
            QStringLiteral("SELECT RunID FROM Runs WHERE ProjectID = %1 WITH LOCK").arg(project),
            QStringLiteral(
                "SELECT RunID FROM RunStatus WHERE RunID IN (SELECT RunID FROM Runs WHERE ProjectID = %1) "
                "WITH LOCK")
                .arg(project),
            QStringLiteral(
                "SELECT AbsoluteApplicationID FROM AbsoluteApplications WHERE ApplicationsSchemeID IN "
                "(SELECT ApplicationSchemeID FROM Runs WHERE ProjectID = %1) WITH LOCK")
                .arg(project),
            QStringLiteral("SELECT TableName FROM SysTables WITH LOCK"),
        };
        for (const QString &sql : locks) {
            QSqlQuery query(FDb);
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            // The loop is empty but needed: Firebird locks each row as it is fetched, so rows left
            // unread would stay free.
            while (query.next()) {
            }
        }
    }
    ~TRowLocks()
    {
        // Also frees waiting clients when a failed assertion leaves the test before its own
        // Release.
        Release();
        FDb.close();
        // Qt wants no handle left on a connection when it is removed, so the member is emptied
        // first.
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(FName);
    }
    // Rolls back, as the transaction only took locks and has nothing to keep. The connection stays
    // open, and the destructor's second call finds no transaction to end.
    void Release()
    {
        if (FDb.isOpen())
            FDb.rollback();
    }

private:
    const QString FName = QStringLiteral("row-locks");
    QSqlDatabase FDb;
};

// Starts two edits of the same run behind row locks, lets both reach their first write, then frees
// them together. One has to save and exit with 0, the other has to be refused with 1, and the
// store must hold the winner's rate.
TEST_F(TTeamConcurrency, TwoConcurrentEditsOfOneProjectSaveOneAndRefuseTheOther)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("edits"));
    const QJsonArray runs
        = QJsonDocument::fromJson(FServer
                                      .RunBatchAsAdmin(FFolder, store,
                                                       {QStringLiteral("--json"), QStringLiteral("runs"),
                                                        QStringLiteral("Example_PomeFruit")})
                                      .Out)
              .array();
    // Without a run there is nothing to edit, and first() on an empty array must not be called.
    ASSERT_FALSE(runs.isEmpty());
    const QString run = QString::number(runs.first().toObject().value(QStringLiteral("RunID")).toInt());
    const int projectID = Value(store, QStringLiteral("SELECT ProjectID FROM Projects WHERE Caption = "
                                                      "'Example_PomeFruit'"))
                              .toInt();

    // Start-up's refresh of the run status is done once here, so that both
    // edits load the project before their first write, the save's claim.
    ASSERT_EQ(FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("refresh")}).ExitCode, 0);
    // The locks must stand before either edit starts, or a fast one could save before the other
    // has read the project.
    TRowLocks locks(FServer, store, projectID);
    // The rates differ so that the stored value tells whose save won; their order is that of the
    // edits.
    const QStringList rates = {QStringLiteral("0.5"), QStringLiteral("0.75")};
    std::vector<std::unique_ptr<QProcess>> edits;
    for (const QString &rate : rates)
        edits.push_back(
            FServer.StartBatch(FFolder, store, FServer.AdminUser(), FServer.AdminPassword(),
                               {QStringLiteral("set-applications"), QStringLiteral("Example_PomeFruit"), run,
                                QStringLiteral("--rate"), rate}));
    // Both edits wait at their first write (or one has ended early).
    for (int poll = 0; poll < 100; ++poll) {
        // Asks the server's monitoring tables how many other connections have a statement being
        // executed. The asking connection is left out, as its own query is active too.
        const int waiting = Value(store, QStringLiteral("SELECT COUNT(DISTINCT MON$ATTACHMENT_ID) FROM "
                                                        "MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                                        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
                                .toInt();
        // Going on when an edit has ended early saves the full wait, about 10 seconds of pauses;
        // the exit codes below then show what happened.
        if (waiting >= 2 || edits[0]->state() == QProcess::NotRunning
            || edits[1]->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    locks.Release();

    QList<int> exits;
    for (const std::unique_ptr<QProcess> &edit : edits) {
        edit->waitForFinished(120000);
        // A crash becomes -1, so it cannot pass for the refusal's exit code 1.
        exits << (edit->exitStatus() == QProcess::NormalExit ? edit->exitCode() : -1);
        std::printf("edit exit %d: %s\n", exits.last(), edit->readAllStandardError().constData());
    }
    // Which edit wins is open, so the codes are compared in sorted order.
    std::sort(exits.begin(), exits.end());
    EXPECT_EQ(exits, (QList<int>{0, 1}));
    // Sorting lost the link between code and edit, so the first process is asked again: exit code
    // 0 there means 0.5 was saved, otherwise 0.75 is expected.
    const int saved = exits.indexOf(0) >= 0 && edits[0]->exitCode() == 0 ? 0 : 1;
    // DISTINCT gives one row when all applications of the run have the same rate. Two rows would
    // mean that the saves were mixed.
    const QStringList stored
        = Column(store, QStringLiteral("SELECT DISTINCT Rate FROM AbsoluteApplications WHERE "
                                       "ApplicationsSchemeID = (SELECT ApplicationSchemeID FROM "
                                       "Runs WHERE RunID = %1)")
                            .arg(run));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_DOUBLE_EQ(stored.first().toDouble(), rates[saved].toDouble());
}

} // namespace

namespace {

// ---- A team at work: a load the store must carry ----

constexpr int cCommandLimitMs = 30000;
// The first round's project is removed again and the second round's is kept for the final checks.
constexpr int cLoadRounds = 2;
const QString cShared = QStringLiteral("Shared");

// How many users work at once; PLOVA_LOAD_CLIENTS raises it for the bench.
int LoadClients()
{
    // An unset or unreadable variable gives 0, which like a negative number falls back to 16.
    const int clients = qEnvironmentVariableIntValue("PLOVA_LOAD_CLIENTS");
    return clients > 0 ? clients : 16;
}

// One user at work: their own folder, user and projects, one command at a time.
struct TWorker
{
    // Goes into the project names and the rate, which keeps users apart, and decides by odd or
    // even what the user selects on the shared project.
    int Index = 0;
    QString User;
    std::unique_ptr<TTestProgramFolder> Folder;
    int Round = 0;
    // 0 to 6 name the command to run next; anything higher means the round is over.
    int Step = 0;
    // The lowest run of the project created in this round, looked up after the create and used by
    // the edit and the selection.
    int RunID = 0;
    std::unique_ptr<QProcess> Running;
    QStringList Arguments;
    // Whether the current command works on the user's own project. A failure there counts against
    // the store, while on the shared project a conflict or a busy answer is accepted.
    bool Own = false;
    QElapsedTimer Clock;
    bool Done = false;

    QString Project() const { return QStringLiteral("Load_%1_%2").arg(Index).arg(Round); }
    // User 0 writes 1.10 and user 15 writes 1.25, so a rate that landed in another user's project
    // can be recognised.
    QString Rate() const { return QStringLiteral("1.%1").arg(Index + 10); }
};

// What all workers' commands add up to. Hangs, Failures, FalseConflicts and Creates decide the
// test; Retries, Busy and TrueConflicts are only printed.
struct TLoadFigures
{
    // In milliseconds and in the order the commands ended. Commands killed for taking too long are
    // not in it.
    std::vector<qint64> Latencies;
    int Hangs = 0;
    int Retries = 0;
    int Busy = 0;
    int TrueConflicts = 0;
    QStringList Failures;
    QStringList FalseConflicts;
    QSet<int> CreatedIDs;
    int Creates = 0;
    QString Slowest;

    // Sorts a copy and picks by position: of 100 values, 0.5 takes index 50 and 0.99 index 99. For
    // 1.0 the index would be 100, one past the end, so it is cut to the last and gives the
    // maximum. Without values the answer is 0.
    qint64 Percentile(double p) const
    {
        std::vector<qint64> sorted = Latencies;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0
                              : sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size())))];
    }
};

} // namespace

// Runs each user as a small state machine over one process at a time: `next` names the command for
// the current step, the loop starts and polls it, and `finished` sorts its outcome into the
// figures. A conflict on a project that only one user touches is a false one and fails the test.
TEST_F(TTeamConcurrency, SixteenUsersCreateEditExportAndRemoveAtOnceWithoutHangsOrFalseConflicts)
{
    // The clients log each conflict they run again after.
    qputenv("QT_LOGGING_RULES", "plova.database.debug=true");
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("load"));
    // Made before any worker starts, so that all of them find it.
    ASSERT_EQ(FServer.RunBatchAsAdmin(FFolder, store, CreateArguments(cShared)).ExitCode, 0);
    const QString sharedRun
        = Value(store, QStringLiteral("SELECT MIN(r.RunID) FROM Runs r JOIN Projects p ON p.ProjectID = "
                                      "r.ProjectID WHERE p.Caption = 'Shared'"))
              .toString();

    std::vector<TWorker> workers(LoadClients());
    for (int c = 0; c < int(workers.size()); ++c) {
        TWorker &worker = workers[c];
        worker.Index = c;
        worker.Folder = std::make_unique<TTestProgramFolder>();
        worker.Folder->InstallSubstanceLibrary();
        const std::string name = "load" + std::to_string(c);
        worker.User = GrantedUser(store, name.c_str(), QStringLiteral("pw"));
    }

    // Each round: create, edit, select and export the own project, select
    // and export the shared one, then remove the own project (the last
    // round's stays, to be checked).
    const auto next = [&](TWorker &worker) {
        // Answers whether the command works on the user's own project, and its arguments.
        const QString project = worker.Project();
        const bool last = worker.Round == cLoadRounds - 1;
        // Even users ask for "no" and odd ones for "yes", so neighbours really write different
        // values to the same row.
        const QString sharedChoice = worker.Index % 2 ? QStringLiteral("yes") : QStringLiteral("no");
        switch (worker.Step) {
        case 0:
            return std::make_pair(true, CreateArguments(project));
        case 1:
            return std::make_pair(true, QStringList{QStringLiteral("set-applications"), project,
                                                    QString::number(worker.RunID), QStringLiteral("--rate"),
                                                    worker.Rate()});
        case 2:
            return std::make_pair(true, QStringList{QStringLiteral("select"), project,
                                                    QString::number(worker.RunID), QStringLiteral("--export"),
                                                    QStringLiteral("no")});
        case 3:
            return std::make_pair(true, QStringList{QStringLiteral("export"), project,
                                                    QStringLiteral("--overwrite"), QStringLiteral("yes")});
        case 4:
            return std::make_pair(false, QStringList{QStringLiteral("select"), cShared, sharedRun,
                                                     QStringLiteral("--export"), sharedChoice});
        case 5:
            return std::make_pair(false, QStringList{QStringLiteral("export"), cShared,
                                                     QStringLiteral("--overwrite"), QStringLiteral("yes")});
        // An empty list stands for nothing to run: in the last round the project stays.
        default:
            return std::make_pair(true,
                                  last ? QStringList()
                                       : QStringList{QStringLiteral("remove"), project,
                                                     QStringLiteral("--confirm"), QStringLiteral("yes")});
        }
    };

    TLoadFigures figures;
    // Takes in a command that has ended and frees its process. The loop moves the step on
    // afterwards, so Step still names the finished command here.
    const auto finished = [&](TWorker &worker) {
        QProcess &process = *worker.Running;
        const qint64 took = worker.Clock.elapsed();
        // Percentile(1.0) is the longest time so far, which is why this comes before the new time
        // is added.
        if (took > figures.Percentile(1.0))
            figures.Slowest = worker.Arguments.join(QLatin1Char(' '));
        figures.Latencies.push_back(took);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        const QByteArray out = process.readAllStandardOutput();
        // Counts the lines logged for attempts that met a conflict, which appear because of the
        // logging rule set at the start.
        figures.Retries += int(err.count(QStringLiteral("conflict in attempt")));
        const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        const QString command = worker.User + QLatin1Char(' ') + worker.Arguments.join(QLatin1Char(' '));
        // Captures the project's name, which separates a conflict on the shared project from one
        // on a user's own.
        static const QRegularExpression changed(
            QStringLiteral("The project \"([^\"]+)\" was changed by another user"));
        const QRegularExpressionMatch conflict = changed.match(err);
        // Tested before the exit code, so such a message counts even when the command succeeded in
        // the end.
        if (conflict.hasMatch() && conflict.captured(1) != cShared)
            figures.FalseConflicts << command + QStringLiteral(": ") + conflict.captured(0);
        if (worker.Step == 0 && ok) {
            ++figures.Creates;
            const int id = QJsonDocument::fromJson(out).object().value(QStringLiteral("ProjectID")).toInt();
            EXPECT_FALSE(figures.CreatedIDs.contains(id)) << "ID " << id << " given twice";
            figures.CreatedIDs.insert(id);
            // Read from the store, since the create's answer is used only for the project's ID.
            worker.RunID
                = Value(store, QStringLiteral("SELECT MIN(RunID) FROM Runs WHERE ProjectID = %1").arg(id))
                      .toInt();
        }
        if (!ok) {
            // Keeps the last three lines of the error output, enough to name the cause without the
            // log before it.
            const QString last = err.trimmed().section(QLatin1Char('\n'), -3);
            if (worker.Own)
                figures.Failures << command + QStringLiteral(": ") + last; // NOLINT(bugprone-branch-clone)
            else if (err.contains(QStringLiteral("The database is busy")))
                ++figures.Busy;
            else if (conflict.hasMatch())
                ++figures.TrueConflicts;
            else
                figures.Failures << command + QStringLiteral(": ") + last;
        }
        // Without its project the rest of the round has nothing to work on.
        if (worker.Step == 0 && !ok)
            worker.Step = 6;
        worker.Running.reset();
    };

    // Goes round all workers until a pass finds none with a running or new command. Each worker
    // has at most one process, so its steps stay in order while the users overlap.
    for (bool busy = true; busy;) {
        busy = false;
        for (TWorker &worker : workers) {
            if (worker.Running) {
                busy = true;
                // With 16 workers a pass can take some 80 ms, and a measured time may include that
                // delay before the end is noticed.
                if (worker.Running->waitForFinished(5)) {
                    finished(worker);
                    // After a failed create the step was set to 6, so this makes it 7 and the
                    // round ends without trying to remove a project that is not there.
                    ++worker.Step;
                } else if (worker.Clock.elapsed() > cCommandLimitMs) {
                    ++figures.Hangs;
                    figures.Failures << worker.User + QStringLiteral(" hung: ")
                                            + worker.Arguments.join(QLatin1Char(' '));
                    // Killed and waited for, so that the worker can go on and the test ends even
                    // when a command hangs.
                    worker.Running->kill();
                    worker.Running->waitForFinished();
                    worker.Running.reset();
                    ++worker.Step;
                }
                continue;
            }
            if (worker.Done)
                continue;
            // Starts the next round, or marks the worker done after its last. Project() follows
            // Round, so the next commands use a new name.
            if (worker.Step > 6) {
                worker.Step = 0;
                if (++worker.Round == cLoadRounds) {
                    worker.Done = true;
                    continue;
                }
            }
            const auto [own, arguments] = next(worker);
            if (arguments.isEmpty()) {
                ++worker.Step;
                // Nothing was started, but another pass is needed to see that the round is over.
                busy = true;
                continue;
            }
            worker.Own = own;
            worker.Arguments = arguments;
            // Started before the process, so the time includes the client's start-up, as a user
            // would feel it.
            worker.Clock.start();
            worker.Running
                = FServer.StartBatch(*worker.Folder, store, worker.User, QStringLiteral("pw"), arguments);
            busy = true;
        }
    }
    // The rule was set for the whole test process and would otherwise reach clients started by
    // later tests.
    qunsetenv("QT_LOGGING_RULES");

    std::cout << "load: " << workers.size() << " clients, " << figures.Latencies.size() << " commands, p50 "
              << figures.Percentile(0.5) << " ms, p99 " << figures.Percentile(0.99) << " ms, max "
              << figures.Percentile(1.0) << " ms (" << figures.Slowest.toStdString() << "), "
              << figures.Retries << " retries, " << figures.Busy << " busy, " << figures.TrueConflicts
              << " conflicts on the shared project\n";
    EXPECT_EQ(figures.Hangs, 0);
    EXPECT_TRUE(figures.Failures.isEmpty())
        << figures.Failures.size() << " failed:\n"
        << figures.Failures.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(figures.FalseConflicts.isEmpty())
        << figures.FalseConflicts.join(QLatin1Char('\n')).toStdString();
    // 32 with the usual 16 users and two rounds.
    EXPECT_EQ(figures.Creates, int(workers.size()) * cLoadRounds);
    ExpectEveryProjectComplete(store);
    ExpectBookkeepingRight(store);

    for (const TWorker &worker : workers) {
        // No lost update: the kept project holds the user's own rate and selection.
        const QString project = QStringLiteral("Load_%1_%2").arg(worker.Index).arg(cLoadRounds - 1);
        // RunID is that of the last round, as each create overwrites it. The values are compared
        // as numbers, because 1.10 may come back as 1.1.
        EXPECT_EQ(
            Value(store, QStringLiteral("SELECT a.Rate FROM AbsoluteApplications a JOIN Runs r ON "
                                        "r.ApplicationSchemeID = a.ApplicationsSchemeID WHERE r.RunID = %1 "
                                        "AND a.ApplicationNr = 1")
                             .arg(worker.RunID))
                .toDouble(),
            worker.Rate().toDouble())
            << project.toStdString();
        // Step 2 stored this choice; the export and the other users' work since then must have
        // left it alone.
        EXPECT_EQ(
            Value(store,
                  QStringLiteral("SELECT SelectedForExport FROM Runs WHERE RunID = %1").arg(worker.RunID))
                .toString(),
            QStringLiteral("NO"))
            << project.toStdString();
        // Each user's files only in their own projects directory.
        QStringList foreign = QDir(worker.Folder->File(QStringLiteral("projects")))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // The underscore after the index matters: without it user 1 would accept Load_11_0, which
        // belongs to user 11.
        foreign.removeIf([&](const QString &name) {
            return name == cShared || name.startsWith(QStringLiteral("Load_%1_").arg(worker.Index))
                   || name.startsWith(QLatin1Char('.'));
        });
        EXPECT_TRUE(foreign.isEmpty())
            << worker.User.toStdString() << ": " << foreign.join(' ').toStdString();
    }
    // The administrator's folder created only the shared project, so no worker's files may turn up
    // there.
    EXPECT_TRUE(QDir(FFolder.File(QStringLiteral("projects")))
                    .entryList({QStringLiteral("Load_*")}, QDir::Dirs)
                    .isEmpty());
}
