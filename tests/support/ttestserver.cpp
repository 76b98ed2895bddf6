/*
 * Learns the server's address and administrator login from a file of NAME=value lines, then does
 * its work through child processes: isql-fb for SQL and the batch tool for program commands.
 * Logins reach both through ISC_USER and ISC_PASSWORD in the child's environment.
 * CreateTeamStore() joins the two paths, making a database with RunIsql() and then setting it up
 * with RunBatchAsAdmin(). The set-up methods throw on failure, whereas RunBatch() reports the exit
 * code and leaves the judgement to the test.
 */
#include "ttestserver.h"

#include "ttestprogramfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>

#include <atomic>
#include <stdexcept>

namespace {

std::runtime_error Failure(const QString &text)
{
    return std::runtime_error(text.toStdString());
}

// For "team" in process 4711 the first call gives "team-4711-1" and the next "team-4711-2". The
// process ID keeps tests running in parallel apart, the counter keeps calls within one process
// apart.
QString UniqueName(const QString &name)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1-%2-%3").arg(name).arg(QCoreApplication::applicationPid()).arg(++counter);
}

} // namespace

TTestServer::TTestServer()
{
    const QString envFile = qEnvironmentVariable("PLOVA_TEST_SERVER_FILE");
    QFile file(envFile);
    if (envFile.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(
            QStringLiteral("no test server: PLOVA_TEST_SERVER_FILE=%1 (run through ctest)").arg(envFile));
    // Lines with other names are ignored, and a repeated name takes its last value.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Only the first "=" separates: "NAME=a=b" gives the name "NAME" and the value "a=b".
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (name == QLatin1String("PLOVA_TEST_SERVER"))
            FServer = value;
        else if (name == QLatin1String("PLOVA_TEST_SERVER_DIR"))
            FFolder = value;
        else if (name == QLatin1String("ISC_USER"))
            FAdminUser = value;
        else if (name == QLatin1String("ISC_PASSWORD"))
            FAdminPassword = value;
    }
    // All four values are required, so the other methods can use them unchecked.
    if (FServer.isEmpty() || FFolder.isEmpty() || FAdminUser.isEmpty() || FAdminPassword.isEmpty())
        throw Failure(QStringLiteral("incomplete test server file %1").arg(envFile));
}

// Pass an empty `database` for a script that creates its own, as CreateDatabase() does; isql then
// starts without a connection.
void TTestServer::RunIsql(const QString &database, const QString &sql) const
{
    QProcess isql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_USER"), FAdminUser);
    environment.insert(QStringLiteral("ISC_PASSWORD"), FAdminPassword);
    isql.setProcessEnvironment(environment);
    // Error messages and normal output end up in one stream, so readAll() below returns both for
    // the exception text.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // With -bail isql stops at the first failing statement instead of running the rest of the
    // script.
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-bail")};
    if (!database.isEmpty())
        arguments << database;
    isql.start(QStringLiteral("isql-fb"), arguments);
    isql.write(sql.toUtf8());
    // The end of input is what makes isql finish; without it the wait below would run into its
    // limit of 60 seconds.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000) || isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        throw Failure(
            QStringLiteral("isql-fb failed on %1: %2").arg(sql, QString::fromLocal8Bit(isql.readAll())));
}

QString TTestServer::CreateDatabase(const QString &name) const
{
    // The result has the form server:folder/name-pid-n.fdb, where the folder is a path on the
    // server's side.
    const QString database
        = FServer + QLatin1Char(':') + FFolder + QLatin1Char('/') + UniqueName(name) + QStringLiteral(".fdb");
    // The values are placed inside quoted SQL literals, so they must not contain a single quote.
    // Passing all three to one arg() call keeps a "%1" within a value from being replaced in turn.
    RunIsql(QString(), QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3' PAGE_SIZE 8192 "
                                      "DEFAULT CHARACTER SET UTF8;\n")
                           .arg(database, FAdminUser, FAdminPassword));
    return database;
}

// The name stands unquoted in the statement, so it must be a plain SQL identifier.
void TTestServer::CreateUser(const QString &name, const QString &password) const
{
    // Users live in the server's security database, reached through any database.
    RunIsql(FServer + QLatin1Char(':') + FFolder + QStringLiteral("/security3.fdb"),
            QStringLiteral("CREATE USER %1 PASSWORD '%2';\nCOMMIT;\n").arg(name, password));
}

QString TTestServer::CreateTeamStore(const TTestProgramFolder &folder, const QString &name) const
{
    const QString database = CreateDatabase(name);
    const TBatchResult result = RunBatchAsAdmin(folder, database, {QStringLiteral("init-store")});
    if (result.ExitCode != 0)
        throw Failure(QStringLiteral("init-store failed (%1): %2").arg(result.ExitCode).arg(result.Err));
    return database;
}

// Returns without waiting; the caller owns the process, and destroying it while it still runs
// kills it. The home and configuration folders lie in the test's folder, which keeps the child
// away from the settings of whoever runs the tests. `arguments` follow the fixed options, so
// {"init-store"} ends the command line as "--database <database> init-store".
std::unique_ptr<QProcess> TTestServer::StartBatch(const TTestProgramFolder &folder, const QString &database,
                                                  const QString &user, const QString &password,
                                                  const QStringList &arguments) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.File(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.File(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("ISC_USER"), user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), password);
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(PLOVA_BATCH_TOOL),
                   QStringList{QStringLiteral("--program-folder"), folder.Path(),
                               QStringLiteral("--projects-dir"), folder.File(QStringLiteral("projects")),
                               QStringLiteral("--database"), database}
                       + arguments);
    return process;
}

TBatchResult TTestServer::RunBatch(const TTestProgramFolder &folder, const QString &database,
                                   const QString &user, const QString &password,
                                   const QStringList &arguments) const
{
    const std::unique_ptr<QProcess> process = StartBatch(folder, database, user, password, arguments);
    TBatchResult result;
    // After 120 seconds the process is killed. The second wait lets it end, so that the exit
    // status and remaining output can be read.
    if (!process->waitForFinished(120000))
        process->kill();
    process->waitForFinished();
    // -1 marks a process that crashed or was killed, for which exitCode() has no meaning.
    result.ExitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    result.Out = process->readAllStandardOutput();
    result.Err = QString::fromLocal8Bit(process->readAllStandardError());
    return result;
}

TBatchResult TTestServer::RunBatchAsAdmin(const TTestProgramFolder &folder, const QString &database,
                                          const QStringList &arguments) const
{
    return RunBatch(folder, database, FAdminUser, FAdminPassword, arguments);
}
