/*
 * Sets up a Firebird database as a team store and hands out rights on it through one role.
 * InitStore fills an empty database from the scripts, makes the role and grants it its rights;
 * GrantRole renews those rights and GrantUser gives the role to a user. Each opens a
 * TSetupConnection of its own for the length of the call. The rights come from RoleGrants, which
 * joins the tables in the catalogue with WrittenTables.
 */
#include "tteamstoresetup.h"

#include <db/tdatabasestore.h>
#include <db/treferencedata.h>
#include <db/tsqlscript.h>
#include <util/eplovaerror.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QStringList cScripts
    = {QStringLiteral(":/sql/plova_schema.sql"), QStringLiteral(":/sql/plova_reference.sql"),
       QStringLiteral(":/sql/plova_examples.sql")};

// A connection of its own, closed and removed when it goes.
class TSetupConnection
{
public:
    explicit TSetupConnection(const TDatabaseStore &store)
    {
        store.CheckCredentials();
        FDatabase = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FName);
        store.ApplyTo(FDatabase);
        if (!FDatabase.open())
            throw EPlovaError(
                QStringLiteral("Cannot open %1: %2").arg(store.Database(), FDatabase.lastError().text()));
    }
    ~TSetupConnection()
    {
        FDatabase.close();
        // Qt wants no copy of a connection left when its name is removed, so the member is emptied
        // first.
        FDatabase = QSqlDatabase();
        QSqlDatabase::removeDatabase(FName);
    }
    TSetupConnection(const TSetupConnection &) = delete;
    TSetupConnection &operator=(const TSetupConnection &) = delete;

    QSqlDatabase &Database() { return FDatabase; }

    QStringList Names(const QString &sql)
    {
        QSqlQuery query(FDatabase);
        if (!query.exec(sql))
            throw EPlovaError(query.lastError().text(), QStringLiteral("execute"), sql);
        QStringList names;
        // Firebird pads catalogue names with blanks; left in, they would become part of the name
        // that Quoted delimits and would miss the key in WrittenTables.
        while (query.next())
            names << query.value(0).toString().trimmed();
        return names;
    }

    void Run(const QStringList &statements) { TSqlScript::Run(FDatabase, statements); }

private:
    // The name is fixed, and adding a connection under a name in use replaces the earlier one, so
    // only one object may live at a time.
    const QString FName = QStringLiteral("team-store-setup");
    QSqlDatabase FDatabase;
};

const QString cUserTables
    = QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
const QString cUserGenerators
    = QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");

// Names from the catalogue, as delimited identifiers.
QString Quoted(const QString &name)
{
    // A quote inside is doubled, so a"b becomes "a""b"; delimited names also keep their case.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}

QStringList RoleGrants(TSetupConnection &connection)
{
    QStringList grants;
    // The program reads every table; it uses no generators.
    for (const QString &table : connection.Names(cUserTables)) {
        // A table not in WrittenTables gives an empty text and the role may only read it; for RUNS
        // the grant is SELECT, INSERT, UPDATE, DELETE.
        const QString written = TTeamStoreSetup::WrittenTables().value(table.toUpper());
        grants << QStringLiteral("GRANT SELECT%1 ON TABLE %2 TO ROLE %3")
                      .arg(written.isEmpty() ? QString() : QStringLiteral(", ") + written, Quoted(table),
                           cTeamStoreRole);
    }
    return grants;
}

// What a failed set-up made, removed again: the database had no tables.
void RemoveStore(TSetupConnection &connection, bool roleMade)
{
    try {
        QStringList drops;
        // The drops run as one transaction, so dropping a role that was never made would fail and
        // bring every table back.
        if (roleMade)
            drops << QStringLiteral("DROP ROLE ") + cTeamStoreRole;
        for (const QString &table : connection.Names(cUserTables))
            drops << QStringLiteral("DROP TABLE ") + Quoted(table);
        for (const QString &generator : connection.Names(cUserGenerators))
            drops << QStringLiteral("DROP GENERATOR ") + Quoted(generator);
        connection.Run(drops);
    } catch (const EPlovaError &) {
        // The set-up's own failure is the one to report.
    }
}

} // namespace

// The keys are in upper case because RoleGrants looks names up that way; a key in mixed case would
// leave its table read-only for the role.
const QMap<QString, QString> &TTeamStoreSetup::WrittenTables()
{
    // Rows the program changes in place get UPDATE; schemes, applications,
    // correction factors and default patterns are only inserted and deleted,
    // and SysTables rows only inserted (a missing one) and moved on.
    static const QMap<QString, QString> tables = {
        {QStringLiteral("PROJECTS"), QStringLiteral("INSERT, UPDATE, DELETE")},
        {QStringLiteral("RUNS"), QStringLiteral("INSERT, UPDATE, DELETE")},
        {QStringLiteral("RUNSTATUS"), QStringLiteral("INSERT, UPDATE, DELETE")},
        {QStringLiteral("SUBSTANCESTATES"), QStringLiteral("INSERT, UPDATE")},
        {QStringLiteral("PENDINGRUNSTATUS"), QStringLiteral("INSERT, DELETE")},
        {QStringLiteral("APPLICATIONSCHEMES"), QStringLiteral("INSERT, DELETE")},
        {QStringLiteral("ABSOLUTEAPPLICATIONS"), QStringLiteral("INSERT, DELETE")},
        {QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"), QStringLiteral("INSERT, DELETE")},
        {QStringLiteral("SYSTABLES"), QStringLiteral("INSERT, UPDATE")},
        {QStringLiteral("ORBIKSUBSTANCEXCROPXLOCATION"), QStringLiteral("INSERT, DELETE")},
        {QStringLiteral("EXPORTINTENTS"), QStringLiteral("INSERT, UPDATE, DELETE")},
    };
    return tables;
}

bool TTeamStoreSetup::IsPlainIdentifier(const QString &name)
{
    // One letter and up to 30 further characters give the 31 of GrantUser's message.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    return identifier.match(name).hasMatch();
}

void TTeamStoreSetup::InitStore(const TDatabaseStore &store)
{
    if (!store.IsServer())
        throw EPlovaError(QStringLiteral("init-store sets up a database on a Firebird server: name it with "
                                         "--database HOST/PORT:DATABASE."));
    TSetupConnection connection(store);
    // RemoveStore drops every user table, so it may run only on a database that was empty here;
    // this check must stay ahead of the try.
    if (!connection.Names(cUserTables).isEmpty())
        throw EPlovaError(
            QStringLiteral("The database %1 already has tables: init-store sets up only an empty "
                           "database, made with CREATE DATABASE.")
                .arg(store.Database()));
    bool roleMade = false;
    try {
        // Each script is committed on its own, so a failure in the second leaves the first one's
        // tables behind for RemoveStore to drop.
        TSqlScript::Apply(connection.Database(), cScripts);
        TReferenceData::WriteChecksums(connection.Database());
        connection.Run({QStringLiteral("CREATE ROLE ") + cTeamStoreRole});
        // Set once the role's transaction is committed, so that a failure of CREATE ROLE does not
        // lead to a drop of it.
        roleMade = true;
        connection.Run(RoleGrants(connection));
    } catch (const EPlovaError &) {
        RemoveStore(connection, roleMade);
        throw;
    }
}

void TTeamStoreSetup::GrantRole(const TDatabaseStore &store)
{
    TSetupConnection connection(store);
    // Rights an earlier release granted and the program no longer uses go.
    QStringList statements;
    for (const QString &table : connection.Names(cUserTables))
        statements
            << QStringLiteral("REVOKE ALL ON TABLE %1 FROM ROLE %2").arg(Quoted(table), cTeamStoreRole);
    // Revokes and grants share one transaction, revokes first: the other way round the new rights
    // would go again, and if one statement fails the old rights stay.
    connection.Run(statements + RoleGrants(connection));
}

// Both checks come before the connection is opened. The name goes in undelimited and in upper
// case: lab_1 is granted as LAB_1.
void TTeamStoreSetup::GrantUser(const TDatabaseStore &store, const QString &name)
{
    if (!store.IsServer())
        throw EPlovaError(
            QStringLiteral("grant-user works on a team store on a Firebird server: name it with "
                           "--database HOST/PORT:DATABASE."));
    if (!IsPlainIdentifier(name))
        throw EPlovaError(
            QStringLiteral("\"%1\" is not a Firebird user name: up to 31 letters, digits, \"_\" "
                           "and \"$\", beginning with a letter.")
                .arg(name));
    TSetupConnection connection(store);
    // The name is checked above: grants take no parameters.
    connection.Run({QStringLiteral("GRANT %1 TO USER %2").arg(cTeamStoreRole, name.toUpper())});
}
