// Many clients on one team store at once: identifiers that never collide,
// the bookkeeping kept right, no partial project after a killed client, and
// an edit that meets another user's saved edit is refused.
#include "teamstoretest.h"

#include <support/qstringprinter.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <memory>
#include <vector>

namespace {

constexpr int cClients = 8;
constexpr int cProjectsPerClient = 25;

struct TBookkeeping
{
    const char *Table;
    const char *Column;
};

const TBookkeeping cBookkeeping[] = {{"PROJECTS", "ProjectID"},
                                     {"RUNS", "RunID"},
                                     {"APPLICATIONSCHEMES", "ApplicationSchemeID"},
                                     {"ABSOLUTEAPPLICATIONS", "AbsoluteApplicationID"}};

class TTeamConcurrency : public TTeamStoreTest
{
protected:
    // Every project has runs, every run its status row and a scheme with
    // applications; nothing hangs loose.
    void ExpectEveryProjectComplete(const QString &store) const
    {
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
        for (const TBookkeeping &b : cBookkeeping)
            EXPECT_GE(Value(store, QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = '%1'")
                                       .arg(QLatin1String(b.Table)))
                          .toInt(),
                      Value(store, QStringLiteral("SELECT MAX(%1) FROM %2")
                                       .arg(QLatin1String(b.Column), QLatin1String(b.Table)))
                          .toInt())
                << b.Table;
    }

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
    std::unique_ptr<TTestProgramFolder> Folder;
    std::unique_ptr<QProcess> Running;
    int Started = 0;
};

TEST_F(TTeamConcurrency, EightClientsCreatingAtOnceGetUniqueIdentifiers)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("many"));
    std::vector<TClient> clients(cClients);
    for (TClient &client : clients) {
        client.Folder = std::make_unique<TTestProgramFolder>();
        client.Folder->InstallSubstanceLibrary();
    }

    QSet<int> ids;
    QSet<int> runCounts;
    QStringList failures;
    for (bool busy = true; busy;) {
        busy = false;
        for (int c = 0; c < cClients; ++c) {
            TClient &client = clients[c];
            if (client.Running && !client.Running->waitForFinished(20))
                busy = true;
            if (client.Running && client.Running->state() == QProcess::NotRunning) {
                const QJsonObject created
                    = QJsonDocument::fromJson(client.Running->readAllStandardOutput()).object();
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
    EXPECT_EQ(
        Value(store, QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Caption STARTING WITH 'Team_'"))
            .toInt(),
        cClients * cProjectsPerClient);
    EXPECT_EQ(runCounts.size(), 1) << "every project of the same crop has the same runs";
    ExpectEveryProjectComplete(store);
    ExpectBookkeepingRight(store);
}

TEST_F(TTeamConcurrency, AKilledClientLeavesNoPartialProject)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("killed"));
    // Kills at different moments of the create: start-up, the writes, the commit.
    for (const int afterMs : {300, 600, 900, 1200, 1500}) {
        const std::unique_ptr<QProcess> client
            = FServer.StartBatch(FFolder, store, FServer.AdminUser(), FServer.AdminPassword(),
                                 CreateArguments(QStringLiteral("Killed_%1").arg(afterMs)));
        ASSERT_TRUE(client->waitForStarted());
        client->waitForFinished(afterMs);
        if (client->state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(client->processId()), SIGKILL);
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
    TRowLocks(const TTestServer &server, const QString &store, int projectID)
    {
        FDb = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FName);
        FDb.setDatabaseName(store);
        FDb.setUserName(server.AdminUser());
        FDb.setPassword(server.AdminPassword());
        EXPECT_TRUE(FDb.open()) << FDb.lastError().text().toStdString();
        EXPECT_TRUE(FDb.transaction());
        const QString project = QString::number(projectID);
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
            while (query.next()) {
            }
        }
    }
    ~TRowLocks()
    {
        Release();
        FDb.close();
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(FName);
    }
    void Release()
    {
        if (FDb.isOpen())
            FDb.rollback();
    }

private:
    const QString FName = QStringLiteral("row-locks");
    QSqlDatabase FDb;
};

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
    ASSERT_FALSE(runs.isEmpty());
    const QString run = QString::number(runs.first().toObject().value(QStringLiteral("RunID")).toInt());
    const int projectID = Value(store, QStringLiteral("SELECT ProjectID FROM Projects WHERE Caption = "
                                                      "'Example_PomeFruit'"))
                              .toInt();

    TRowLocks locks(FServer, store, projectID);
    const QStringList rates = {QStringLiteral("0.5"), QStringLiteral("0.75")};
    std::vector<std::unique_ptr<QProcess>> edits;
    for (const QString &rate : rates)
        edits.push_back(
            FServer.StartBatch(FFolder, store, FServer.AdminUser(), FServer.AdminPassword(),
                               {QStringLiteral("set-applications"), QStringLiteral("Example_PomeFruit"), run,
                                QStringLiteral("--rate"), rate}));
    // Both edits wait at their first write (or one has ended early).
    for (int poll = 0; poll < 100; ++poll) {
        const int waiting = Value(store, QStringLiteral("SELECT COUNT(DISTINCT MON$ATTACHMENT_ID) FROM "
                                                        "MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                                        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
                                .toInt();
        if (waiting >= 2 || edits[0]->state() == QProcess::NotRunning
            || edits[1]->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    locks.Release();

    QList<int> exits;
    for (const std::unique_ptr<QProcess> &edit : edits) {
        edit->waitForFinished(120000);
        exits << (edit->exitStatus() == QProcess::NormalExit ? edit->exitCode() : -1);
        std::printf("edit exit %d: %s\n", exits.last(), edit->readAllStandardError().constData());
    }
    std::sort(exits.begin(), exits.end());
    EXPECT_EQ(exits, (QList<int>{0, 1}));
    const int saved = exits.indexOf(0) >= 0 && edits[0]->exitCode() == 0 ? 0 : 1;
    const QStringList stored
        = Column(store, QStringLiteral("SELECT DISTINCT Rate FROM AbsoluteApplications WHERE "
                                       "ApplicationsSchemeID = (SELECT ApplicationSchemeID FROM "
                                       "Runs WHERE RunID = %1)")
                            .arg(run));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_DOUBLE_EQ(stored.first().toDouble(), rates[saved].toDouble());
}

} // namespace
