/*
 * Connects to the application database or a team store and settles whether its schema version fits
 * the program. Both entry points create the connection singleton and an updater, and a scope guard
 * releases them on the way out. A server store has its version read by plain queries; the start-up
 * check refuses a difference, while the administrator's upgrade runs the steps for an older one.
 * The embedded file goes another way: the database holds a callback to the updater, which has to
 * be set before Connect.
 */
#include "upgradeatstartup.h"

#include <DBUpdater/tdacdatabaseconnection.h>
#include <db/tdatabasestore.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/logging.h>

namespace {

// Clears the updater and destroys the connection holder, also on failure.
class TUpdaterRelease
{
public:
    explicit TUpdaterRelease(TDACDatabase &database)
        : FDatabase(database)
    {}
    ~TUpdaterRelease()
    {
        // The callback goes first, while the database reference still holds; the singleton that
        // handed out the database is destroyed after it.
        FDatabase.SetDBUpdater(nullptr);
        TDACDatabaseConnection::DestroySingleton();
    }
    // A copy would run the release a second time.
    TUpdaterRelease(const TUpdaterRelease &) = delete;
    TUpdaterRelease &operator=(const TUpdaterRelease &) = delete;

private:
    TDACDatabase &FDatabase;
};

int Count(TDACDatabase &database, const QString &table, const QString &where)
{
    // An empty `where` asks for the whole table. toInt gives 0 for a value that does not convert,
    // so such an answer reads as no rows.
    return database.SingleValueFetch(QStringLiteral("COUNT(*)"), table, where).toInt();
}

// The version of a server store, read without changing anything: the
// updater's reading would create a missing version table.
int ServerStoreVersion(TDACDatabase &database, const TDatabaseStore &store)
{
    // A NULL system flag counts as 0, a user's table; a bare comparison with NULL would leave
    // those rows out.
    const QString userTables = QStringLiteral("COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    if (Count(database, QStringLiteral("RDB$RELATIONS"), userTables) == 0)
        throw EPlovaError(QStringLiteral("The database %1 holds no PLOVA store yet: its administrator sets "
                                         "it up with plova-batch --database %1 init-store.")
                              .arg(store.Database()));
    // Tables without SYSDBINFO mean a store of version 1, and so does a SYSDBINFO without rows
    // below. Asking the system table first keeps a store that lacks the table from failing in the
    // query on it.
    if (Count(database, QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_NAME = 'SYSDBINFO'"))
        == 0)
        return 1;
    // Just the reads of SYSDBINFO are translated into the text about access; the database's own
    // message stays in brackets at its end.
    try {
        return Count(database, QStringLiteral("SYSDBINFO"), QString()) == 0
                   ? 1
                   : database
                         .SingleValueFetch(QStringLiteral("DBVERSION"), QStringLiteral("SYSDBINFO"),
                                           QString())
                         .toInt();
    } catch (const EPlovaError &error) {
        throw EPlovaError(
            QStringLiteral("The user %1 may not use the team store %2: its administrator grants "
                           "access with plova-batch --database %2 grant-user %1.\n(%3)")
                .arg(store.UserName(), store.Database(), error.Message()));
    }
}

// Only an exact match passes: an older store is refused just as a newer one is.
void CheckServerStore(TDACDatabaseConnection &connection, const TDatabaseStore &store,
                      const QString &applicationTitle)
{
    store.CheckCredentials();
    connection.Connect(store, false);
    const int version = ServerStoreVersion(connection.GetDACDatabase(), store);
    if (version != TfrmDBUpdate::cCurrentDBVersion)
        throw EPlovaError(TfrmDBUpdate::VersionText(applicationTitle, version));
}

} // namespace

int UpgradeTeamStore(const TDatabaseStore &store, const QString &applicationTitle,
                     const TfrmDBUpdate::TLogFactory &makeLog, TNotices &notices)
{
    // Refused before the singleton exists, so there is nothing to release yet.
    if (!store.IsServer())
        throw EPlovaError(QStringLiteral("upgrade-store upgrades a team store on a Firebird server: name it "
                                         "with --database HOST/PORT:DATABASE. The program upgrades its own "
                                         "database file when it starts."));
    store.CheckCredentials();
    TDACDatabaseConnection &connection = TDACDatabaseConnection::CreateSingleton();
    TDACDatabase &database = connection.GetDACDatabase();
    TfrmDBUpdate updater(makeLog, notices);
    const TUpdaterRelease release(database);
    connection.Connect(store, false);
    // Read once before any step, so the value returned at the end is the old version; it equals
    // the current one when there was nothing to do.
    const int version = ServerStoreVersion(database, store);
    if (version > TfrmDBUpdate::cCurrentDBVersion)
        throw EPlovaError(TfrmDBUpdate::VersionText(applicationTitle, version));
    if (version < TfrmDBUpdate::cCurrentDBVersion) {
        updater.SetApplicationTitle(applicationTitle);
        if (!updater.Upgrade(database, version))
            throw EPlovaError(QStringLiteral("The team store %1 could not be upgraded: it is at version %2.")
                                  .arg(store.Database())
                                  .arg(database.DBVersion()));
    }
    return version;
}

void CheckAndUpgradeDatabase(const TDatabaseStore &store, const QString &applicationTitle,
                             const TfrmDBUpdate::TLogFactory &makeLog, TNotices &notices)
{
    TDACDatabaseConnection &connection = TDACDatabaseConnection::CreateSingleton();
    TDACDatabase &database = connection.GetDACDatabase();
    TfrmDBUpdate updater(makeLog, notices);
    // Declared after `updater` and so destroyed before it: the database drops the callback while
    // the updater it refers to still exists.
    const TUpdaterRelease release(database);
    qCDebug(lcDatabase) << "checking the schema version of" << store.Database();
    // A server store leaves here before a callback is set, so connecting to it cannot start the
    // updater.
    if (store.IsServer()) {
        LoggingFailures(QStringLiteral("Team store check"),
                        [&] { CheckServerStore(connection, store, applicationTitle); });
        return;
    }

    database.SetBoolTrue(QStringLiteral("Yes"));
    database.SetBoolFalse(QStringLiteral("No"));
    updater.SetApplicationTitle(applicationTitle);
    // The callback holds `updater` by reference, so it may not outlive this function.
    database.SetDBUpdater([&updater](TDACDatabase &db, int version, bool force) {
        return updater.UpdateDB(db, version, force);
    });
    LoggingFailures(QStringLiteral("Database upgrade"), [&] { connection.Connect(store, true); });
}
