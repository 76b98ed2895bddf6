// The private Firebird server that ctest's fixture "firebird_server" starts
// (scripts/firebird-test-server.sh): fresh databases and users on it, a team
// store set up in one call, and plova-batch run against it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class TTestProgramFolder;

struct TBatchResult
{
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

class TTestServer
{
public:
    /// Reads the server.env that PLOVA_TEST_SERVER_FILE names; throws when
    /// there is none (the test runs outside its fixture).
    TTestServer();

    /// "127.0.0.1/<port>"
    const QString &Server() const { return FServer; }
    const QString &AdminUser() const { return FAdminUser; }
    const QString &AdminPassword() const { return FAdminPassword; }

    /// A new empty database on the server (a name of its own per call);
    /// answers its connection string.
    QString CreateDatabase(const QString &name) const;
    /// A Firebird user on the server, without any rights.
    void CreateUser(const QString &name, const QString &password) const;
    /// A new database set up by `plova-batch --database ... init-store`
    /// (run on `folder`); answers its connection string. Throws when the
    /// set-up fails.
    QString CreateTeamStore(const TTestProgramFolder &folder, const QString &name) const;
    /// Runs a script of statements on `database` with isql as the
    /// administrator; throws with isql's output when it fails.
    void RunIsql(const QString &database, const QString &sql) const;

    /// plova-batch --database `database` on the program folder, with a home
    /// and a projects folder inside it, as the Firebird user `user`.
    std::unique_ptr<QProcess> StartBatch(const TTestProgramFolder &folder, const QString &database,
                                         const QString &user, const QString &password,
                                         const QStringList &arguments) const;
    /// The same, waited for.
    TBatchResult RunBatch(const TTestProgramFolder &folder, const QString &database, const QString &user,
                          const QString &password, const QStringList &arguments) const;
    /// As the administrator.
    TBatchResult RunBatchAsAdmin(const TTestProgramFolder &folder, const QString &database,
                                 const QStringList &arguments) const;

private:
    QString FServer;
    QString FFolder;
    QString FAdminUser;
    QString FAdminPassword;
};
