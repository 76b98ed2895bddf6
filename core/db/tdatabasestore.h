// Which database the program works on: the embedded file in the data folder
// (the default) or a team store on a Firebird server. Every program of the
// suite that opens the application database asks this class.
#pragma once

#include <QString>

class QSqlDatabase;

/// The role a server store grants to its users.
inline const QString cTeamStoreRole = QStringLiteral("PLOVA_USER");

/// data/PLOVA.FDB in the writable data folder (GetPlovaDataDir).
QString DatabaseFilePath();

class TDatabaseStore
{
public:
    /// The embedded file, as "SYSDBA" with the administrator password setting.
    static TDatabaseStore Embedded(const QString &file);
    /// The store the settings choose; `database` (a connection string, as
    /// plova-batch's --database gives it) overrides the Database setting.
    /// A server's user and password come from ISC_USER and ISC_PASSWORD
    /// when these are set, as for every Firebird tool, else from the
    /// DatabaseUser and password settings.
    static TDatabaseStore Chosen(const QString &database = QString());

    bool IsServer() const { return FServer; }
    /// The file path or the server's connection string.
    const QString &Database() const { return FDatabase; }
    const QString &UserName() const { return FUserName; }
    /// Never log or show it.
    const QString &Password() const { return FPassword; }
    /// The given password instead of the one found (asked at start).
    void SetPassword(const QString &password) { FPassword = password; }

    /// Name, user, password and, for a server, the role of the connection.
    void ApplyTo(QSqlDatabase &db) const;
    /// A server store without a user or a password fails with a text that
    /// says where to give them.
    void CheckCredentials() const;

private:
    TDatabaseStore(bool server, const QString &database, const QString &userName, const QString &password);

    bool FServer;
    QString FDatabase;
    QString FUserName;
    QString FPassword;
};
