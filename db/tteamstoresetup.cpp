/*
 * Prepares an empty Firebird database for shared use and hands out the rights to it. InitStore
 * runs the schema, reference and example scripts, writes the checksums, creates the role and
 * grants it rights on the tables and generators that the catalogue lists; when a step fails it
 * removes what was made. GrantRole repeats only the grants, and GrantUser gives the role to one
 * user. Each of them works through a short-lived connection of its own, separate from the
 * application's.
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

// The order counts: the tables must exist before the reference rows and examples can be stored in
// them.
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
        // The member handle is let go before removeDatabase, which otherwise finds the connection
        // still in use. This is also why the class cannot be copied: a second object would close
        // and remove the same named connection.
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
            throw EPlovaError(query.lastError().text());
        QStringList names;
        // Firebird may pad catalogue names with blanks to a fixed width; untrimmed, they would
        // fail the comparison with WrittenTables and be quoted with the blanks inside.
        while (query.next())
            names << query.value(0).toString().trimmed();
        return names;
    }

    void Run(const QStringList &statements) { TSqlScript::Run(FDatabase, statements); }

private:
    const QString FName = QStringLiteral("team-store-setup");
    QSqlDatabase FDatabase;
};

// System relations carry a flag other than 0; a null flag counts as a user's relation.
const QString cUserTables
    = QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
const QString cUserGenerators
    = QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");

// Names from the catalogue, as delimited identifiers.
QString Quoted(const QString &name)
{
    // A double quote within a name is doubled, as SQL asks of delimited identifiers: a"b becomes
    // "a""b". Quoting also keeps the exact case of the name.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}

// Builds the grants from the catalogue, so the tables and generators must exist before this is
// called. A table outside WrittenTables gets SELECT only, so a new table that users are to change
// must be added to that list.
QStringList RoleGrants(TSetupConnection &connection)
{
    QStringList grants;
    for (const QString &table : connection.Names(cUserTables)) {
        const bool written = TTeamStoreSetup::WrittenTables().contains(table, Qt::CaseInsensitive);
        grants << QStringLiteral("GRANT %1 ON TABLE %2 TO ROLE %3")
                      .arg(written ? QStringLiteral("SELECT, INSERT, UPDATE, DELETE")
                                   : QStringLiteral("SELECT"),
                           Quoted(table), cTeamStoreRole);
    }
    for (const QString &generator : connection.Names(cUserGenerators))
        grants << QStringLiteral("GRANT USAGE ON GENERATOR %1 TO ROLE %2")
                      .arg(Quoted(generator), cTeamStoreRole);
    return grants;
}

// What a failed set-up made, removed again: the database had no tables.
void RemoveStore(TSetupConnection &connection, bool roleMade)
{
    // The names are read from the catalogue again, because a script that stopped halfway may have
    // made only some of the tables. A failure in here is swallowed, so objects may stay behind.
    try {
        QStringList drops;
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

// The tables that holders of the role may change. RoleGrants compares the names without regard to
// case.
const QStringList &TTeamStoreSetup::WrittenTables()
{
    static const QStringList tables = {
        QStringLiteral("PROJECTS"),
        QStringLiteral("RUNS"),
        QStringLiteral("RUNSTATUS"),
        QStringLiteral("SUBSTANCESTATES"),
        QStringLiteral("APPLICATIONSCHEMES"),
        QStringLiteral("ABSOLUTEAPPLICATIONS"),
        QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"),
        QStringLiteral("SYSTABLES"),
        QStringLiteral("ORBIKSUBSTANCEXCROPXLOCATION"),
    };
    return tables;
}

bool TTeamStoreSetup::IsPlainIdentifier(const QString &name)
{
    // One letter and up to 30 further characters make the limit of 31.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    return identifier.match(name).hasMatch();
}

void TTeamStoreSetup::InitStore(const TDatabaseStore &store)
{
    if (!store.IsServer())
        throw EPlovaError(QStringLiteral("init-store sets up a database on a Firebird server: name it with "
                                         "--database HOST/PORT:DATABASE."));
    TSetupConnection connection(store);
    // This check must come before the first script: RemoveStore drops every user table it finds,
    // which is right only when none was there at the start.
    if (!connection.Names(cUserTables).isEmpty())
        throw EPlovaError(
            QStringLiteral("The database %1 already has tables: init-store sets up only an empty "
                           "database, made with CREATE DATABASE.")
                .arg(store.Database()));
    bool roleMade = false;
    try {
        TSqlScript::Apply(connection.Database(), cScripts);
        TReferenceData::WriteChecksums(connection.Database());
        connection.Run({QStringLiteral("CREATE ROLE ") + cTeamStoreRole});
        // Set only after CREATE ROLE has succeeded, so that the clean-up does not drop a role
        // which this run did not make.
        roleMade = true;
        connection.Run(RoleGrants(connection));
    } catch (const EPlovaError &) {
        // Cleans up over the same connection, then passes on the original exception.
        RemoveStore(connection, roleMade);
        throw;
    }
}

// Issues the grants for the tables and generators as they are now, so it can be run again after
// the schema has grown. It only adds rights and revokes none.
void TTeamStoreSetup::GrantRole(const TDatabaseStore &store)
{
    TSetupConnection connection(store);
    connection.Run(RoleGrants(connection));
}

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
