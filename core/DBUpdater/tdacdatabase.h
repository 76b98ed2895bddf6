// A database connection of the schema updater: connects to one database,
// runs single statements and update scripts, reads and raises the schema
// version and backs the database file up.
#pragma once

#include <DBUpdater/tdacserverdbtypes.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TDatabaseStore;

class TDACDatabase
{
public:
    /// Called after connecting with the version read; false means the
    /// database must not be used, and the connection is closed again.
    using TDBUpdater = std::function<bool(TDACDatabase &database, int aCurrentDBVersion, bool aForceUpdates)>;

    TDACDatabase();
    ~TDACDatabase();
    TDACDatabase(const TDACDatabase &) = delete;
    TDACDatabase &operator=(const TDACDatabase &) = delete;

    /// Opens the database, then runs the updater when one is installed.
    /// Throws EPlovaError; the password never appears in an error text.
    void Connect(TDACServerDBTypes aDBType, const QString &aPath, const QString &aUserName,
                 const QString &aPassword, bool aForceUpdates);
    /// The embedded file as dtFirebirdEmbedded or the server store (its
    /// connection string as the path) as dtInterBase, with its role.
    void Connect(const TDatabaseStore &aStore, bool aForceUpdates);
    void Disconnect();
    bool GetConnected() const;

    /// Runs one statement (committed at once); answers the rows affected.
    int ExecuteDirect(const QString &aSQL);
    /// The server's clock; the local clock for kinds without a query for it.
    QDateTime ServerDateTime();
    /// The schema version; a database without the version table gets one,
    /// holding 1, and an empty version table gets the row 1.
    int DBVersion();
    /// Raises the schema version by one and answers the new version.
    int IncDBVersion();
    void CreateSysDbInfo(int aStartingVersion);
    /// Whether the identifier bookkeeping table can be read.
    bool InquireSysTables();
    /// `aFetchField` of the first row of `aTable`, optionally filtered by
    /// `aWhereClause`. The arguments are SQL text: program constants only.
    QVariant SingleValueFetch(const QString &aFetchField, const QString &aTable, const QString &aWhereClause);
    /// What a step does after its script, on the connection (throws EPlovaError).
    using TStepAction = std::function<void(QSqlDatabase &connection)>;
    /// Runs one update script, then `aAfterScript` when given, and raises
    /// the version; answers the new version. A failing statement (or the
    /// action's error) throws EPlovaError "Database update error !" naming
    /// the statement; what ran before it stays.
    int SingleVersionUpdate(const QStringList &aSQLList, const TStepAction &aAfterScript = {});
    /// Copies the embedded database file next to itself, the version and the
    /// server time in the copy's name. Reconnects afterwards, also when the
    /// copy fails (which then throws).
    void CreateDBBackupFile(int aVersionNo);

    void SetBoolTrue(const QString &text) { FBoolTrue = text; }
    void SetBoolFalse(const QString &text) { FBoolFalse = text; }
    const QString &BoolTrue() const { return FBoolTrue; }
    const QString &BoolFalse() const { return FBoolFalse; }

    void SetDBUpdater(TDBUpdater updater) { FDBUpdater = std::move(updater); }
    /// The pause between closing and reopening the connection before a
    /// script statement that needs a fresh connection; 3000 ms.
    void SetReconnectWait(int milliseconds) { FReconnectWait = milliseconds; }

    /// The path as given to Connect, absolute for the embedded kind.
    const QString &DBPath() const { return FDBPath; }
    /// Whether "SYSTABLES" could be read at the last connect.
    bool SysTablesThere() const { return FSysTablesThere; }

    /// The statement that reads the server time of a kind, with its value in
    /// column "DATENOW"; empty for kinds that use the local clock.
    static QString ServerDateTimeQuery(TDACServerDBTypes aDBType);
    /// "<folder>/<name without extension>_Backup_v<version>_<yyyyMMddhhmmss>.fdb"
    static QString BackupFileName(const QString &aDBPath, int aVersionNo, const QDateTime &aTime);

private:
    void CheckConnected(const char *operation) const;
    void InsertVersion(int aVersion);
    /// The updater, then whether "SYSTABLES" is there; after opening.
    void RunUpdater(bool aForceUpdates);
    void Open();
    void Reconnect();
    QVariant FirstValue(const QString &aSQL, const QString &aColumn, const char *operation);

    QString FConnectionName;
    QSqlDatabase FConnection;
    TDACServerDBTypes FDBType = TDACServerDBTypes::dtUnknown;
    QString FDBPath;
    TDBUpdater FDBUpdater;
    QString FBoolTrue = QStringLiteral("YES");
    QString FBoolFalse = QStringLiteral("NO");
    bool FSysTablesThere = false;
    int FReconnectWait = 3000;
};
