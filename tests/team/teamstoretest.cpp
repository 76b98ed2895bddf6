/*
 * Gives the team tests a fixture that looks at a store from two sides: by SQL as the server's
 * administrator, and through runs of the program as a chosen user. Checks made by SQL therefore do
 * not rest on what the program reports about itself. GrantedUser has to create the user on the
 * server before the program can grant it the role.
 */
#include "teamstoretest.h"

#include <util/registry.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TTeamStoreTest::TTeamStoreTest()
{
    FFolder.InstallSubstanceLibrary();
}

// Returns the first column of each row as text, trimmed because Firebird pads CHAR values with
// blanks. Each call opens its own connection and so sees what other clients have committed by
// then.
QStringList TTeamStoreTest::Column(const QString &database, const QString &sql) const
{
    const QString name = QStringLiteral("team-store-test");
    QStringList values;
    {
        // The inner block destroys the query and the handle before removeDatabase, which needs the
        // connection to be unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(database);
        db.setUserName(FServer.AdminUser());
        db.setPassword(FServer.AdminPassword());
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
        while (query.next())
            values << query.value(0).toString().trimmed();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}

// Without a row the variant is invalid and its toInt gives 0, so a test expecting 0 cannot tell
// the two apart.
QVariant TTeamStoreTest::Value(const QString &database, const QString &sql) const
{
    const QStringList values = Column(database, sql);
    return values.isEmpty() ? QVariant() : QVariant(values.first());
}

QStringList TTeamStoreTest::ListedProjects(const QString &database, const QString &user,
                                           const QString &password) const
{
    const TBatchResult result = FServer.RunBatch(FFolder, database, user, password,
                                                 {QStringLiteral("--json"), QStringLiteral("projects")});
    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    QStringList names;
    // Output that is not a JSON array gives an empty list.
    for (const QJsonValue &row : QJsonDocument::fromJson(result.Out).array())
        names << row.toObject().value(QStringLiteral("Name")).toString();
    return names;
}

TBatchResult TTeamStoreTest::Create(const QString &database, const QString &user, const QString &password,
                                    const QString &name) const
{
    // The result is returned unjudged, because some tests expect a refusal.
    return FServer.RunBatch(FFolder, database, user, password,
                            {QStringLiteral("create"), name, QStringLiteral("--substance"),
                             QStringLiteral("ExampleA"), QStringLiteral("--crop"), QStringLiteral("1")});
}

// Firebird users belong to the server, not to one database; the process identifier keeps test runs
// apart, as in alice_4321.
QString TTeamStoreTest::UserName(const char *name)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
}

QString TTeamStoreTest::GrantedUser(const QString &database, const char *name, const QString &password) const
{
    const QString user = UserName(name);
    FServer.CreateUser(user, password);
    const TBatchResult granted
        = FServer.RunBatchAsAdmin(FFolder, database, {QStringLiteral("grant-user"), user});
    EXPECT_EQ(granted.ExitCode, 0) << granted.Err.toStdString();
    return user;
}

void TTeamStoreTest::UseInSettings(const QString &database, const QString &user)
{
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabase, database);
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabaseUser, user);
}
