/*
 * Decides between the embedded file and a server, and carries the choice with its credentials to a
 * Qt connection. A store is built only through the two factory functions; a caller may then
 * replace the password, check the credentials and apply them. The server flag decides later
 * whether a role is requested and whether credentials are required.
 */
#include "tdatabasestore.h"

#include <util/eplovaerror.h>
#include <util/plovadir.h>
#include <util/registry.h>

#include <QSqlDatabase>

namespace {

// A variable that is set but empty still wins over the fallback, so an empty ISC_PASSWORD hides
// the stored password.
QString EnvironmentOr(const char *name, const QString &fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : fallback;
}

} // namespace

QString DatabaseFilePath()
{
    return GetPlovaDataDir() + QStringLiteral("data/PLOVA.FDB");
}

TDatabaseStore::TDatabaseStore(bool server, const QString &database, const QString &userName,
                               const QString &password)
    : FServer(server)
    , FDatabase(database)
    , FUserName(userName)
    , FPassword(password)
{}

TDatabaseStore TDatabaseStore::Embedded(const QString &file)
{
    return TDatabaseStore(false, file, QStringLiteral("SYSDBA"), DatabaseAdminPassword());
}

TDatabaseStore TDatabaseStore::Chosen(const QString &database)
{
    // A blank argument counts as none given and falls through to the setting; if that is blank
    // too, the embedded file is used.
    const QString server
        = database.trimmed().isEmpty()
              ? ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabase).trimmed()
              : database.trimmed();
    if (server.isEmpty())
        return Embedded(DatabaseFilePath());
    const QString user = EnvironmentOr(
        "ISC_USER", ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabaseUser));
    // The user name is trimmed but the password is taken as it is, since spaces may belong to it.
    return TDatabaseStore(true, server, user.trimmed(),
                          EnvironmentOr("ISC_PASSWORD", StoredDatabasePassword()));
}

// Must run before the connection is opened, as Qt reads these values only then. For the embedded
// file the empty options also clear any set earlier.
void TDatabaseStore::ApplyTo(QSqlDatabase &db) const
{
    db.setDatabaseName(FDatabase);
    db.setUserName(FUserName);
    db.setPassword(FPassword);
    // A role the user was not granted is ignored by the server: the check at
    // start-up tells the user so.
    db.setConnectOptions(FServer ? QStringLiteral("ISC_DPB_SQL_ROLE_NAME=") + cTeamStoreRole : QString());
}

void TDatabaseStore::CheckCredentials() const
{
    if (!FServer)
        return;
    // The user is checked first, so when both are missing the message names the user.
    if (FUserName.isEmpty())
        throw EPlovaError(QStringLiteral("No user for the team store %1: set the DatabaseUser setting or "
                                         "ISC_USER.")
                              .arg(FDatabase));
    if (FPassword.isEmpty())
        throw EPlovaError(QStringLiteral("No password for the team store %1: set the DatabaseAdminPassword "
                                         "setting or ISC_PASSWORD.")
                              .arg(FDatabase));
}
