/*
 * Opens the embedded database once with a schema updater registered, then takes the connection
 * down again. The updater form, the callback that refers to it and the connection singleton share
 * one scope, and a guard object undoes the registration on every way out of it. The callback and
 * the boolean texts are set before Connect, so they are in place when the file is opened.
 */
#include "upgradeatstartup.h"

#include <DBUpdater/tdacdatabaseconnection.h>
#include <util/failurelog.h>
#include <util/logging.h>
#include <util/registry.h>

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
        FDatabase.SetDBUpdater(nullptr);
        TDACDatabaseConnection::DestroySingleton();
    }
    TUpdaterRelease(const TUpdaterRelease &) = delete;
    TUpdaterRelease &operator=(const TUpdaterRelease &) = delete;

private:
    TDACDatabase &FDatabase;
};

} // namespace

void CheckAndUpgradeDatabase(const QString &dbFile, const QString &applicationTitle,
                             const TfrmDBUpdate::TLogFactory &makeLog)
{
    TDACDatabaseConnection &connection = TDACDatabaseConnection::CreateSingleton();
    TDACDatabase &database = connection.GetDACDatabase();
    TfrmDBUpdate updater(makeLog);
    // Declared after `updater`, so it is destroyed first: the callback below holds a reference to
    // `updater` and must be unregistered while that object still lives.
    const TUpdaterRelease release(database);

    database.SetBoolTrue(QStringLiteral("Yes"));
    database.SetBoolFalse(QStringLiteral("No"));
    updater.SetApplicationTitle(applicationTitle);
    database.SetDBUpdater([&updater](TDACDatabase &db, int version, bool force) {
        return updater.UpdateDB(db, version, force);
    });
    qCDebug(lcDatabase) << "checking the schema version of" << dbFile;
    LoggingFailures(QStringLiteral("Database upgrade"), [&] {
        connection.Connect(TDACServerDBTypes::dtFirebirdEmbedded, dbFile, QStringLiteral("SYSDBA"),
                           DatabaseAdminPassword(), true);
    });
}
