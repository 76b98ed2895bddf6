/*
 * Opens one database at a time through Qt's QIBASE driver, lets the installed updater accept,
 * upgrade or refuse it, and offers the statement, version and backup calls an upgrade uses. Both
 * ways of connecting close the old connection, record kind and path, open, and go through
 * RunUpdater, which hands this same object to the updater before connecting returns. The schema
 * version is a row in SYSDBINFO, raised by one after a script has run to its end. Statements need
 * an open connection; a backup and some script statements close and reopen it on the way.
 */
#include "tdacdatabase.h"

#include <db/databaseinuse.h>
#include <db/firebirdlock.h>
#include <db/tdatabasestore.h>
#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/process.h>
#include <util/twaitcursor.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

const QString cClassName = QStringLiteral("TDACDatabase");
const QString cSysDbInfo = QStringLiteral("SYSDBINFO");
const QString cDBVersion = QStringLiteral("DBVERSION");

QString Where(const char *operation)
{
    return cClassName + QLatin1Char('.') + QLatin1String(operation);
}

// Compares the whole line without regard to case, so the "<commit>" of the update steps counts.
// The caller trims first: surrounding blanks would make a marker pass for SQL text.
bool IsMarker(const QString &trimmedLine)
{
    return trimmedLine.compare(QLatin1String("<EXECUTE>"), Qt::CaseInsensitive) == 0
           || trimmedLine.compare(QLatin1String("<COMMIT>"), Qt::CaseInsensitive) == 0;
}

bool NeedsReconnect(const QString &marker)
{
    return marker.compare(QLatin1String("<EXECUTE>"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Qt registers connections by name, so the object's address in hex keeps two living objects apart:
// one at 0x7f10 uses "TDACDatabase-7f10".
TDACDatabase::TDACDatabase()
    : FConnectionName(QStringLiteral("TDACDatabase-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
    , FConnection(QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FConnectionName))
{}

TDACDatabase::~TDACDatabase()
{
    FConnection.close();
    // Qt wants no QSqlDatabase handle left on a connection when it is removed, so the member is
    // emptied before removeDatabase.
    FConnection = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TDACDatabase::Connect(TDACServerDBTypes aDBType, const QString &aPath, const QString &aUserName,
                           const QString &aPassword, bool aForceUpdates)
{
    if (aPath.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("%1: Path is empty").arg(Where("Connect")));

    // From here on a refused kind or a missing file leaves the object disconnected; an empty path
    // is rejected above, before the old connection is touched.
    Disconnect();
    FDBType = aDBType;
    FDBPath = aPath;
    FSysTablesThere = false;
    const TWaitCursor busy;

    switch (aDBType) {
    case TDACServerDBTypes::dtUnknown:
        throw EPlovaError(QStringLiteral("%1: DBType=Unknown is illegal").arg(Where("Connect")));
    case TDACServerDBTypes::dtFirebirdEmbedded:
        // The backup later builds its file name from this path, so it is made absolute once, here.
        FDBPath = QFileInfo(aPath).absoluteFilePath();
        if (!QFileInfo::exists(FDBPath))
            throw EPlovaError(QStringLiteral("File %1 does not exist").arg(FDBPath));
        PrepareFirebirdLock();
        // QIBASE speaks dialect 3, waits on locks and commits each statement
        // on its own (no commit retaining); it offers no isolation setting.
        FConnection.setDatabaseName(FDBPath);
        FConnection.setUserName(aUserName);
        FConnection.setPassword(aPassword);
        Open();
        break;
    case TDACServerDBTypes::dtOracle:
    case TDACServerDBTypes::dtOpenODBCMSAccess:
        // No Oracle or ODBC desktop driver is part of this program.
        throw EPlovaError(QStringLiteral("%1: DBType=%2 is not supported")
                              .arg(Where("Connect"), aDBType == TDACServerDBTypes::dtOracle
                                                         ? QStringLiteral("Oracle")
                                                         : QStringLiteral("OpenODBCMSAccess")));
    // dtInterBase ends here too: a server database is opened by the overload that takes a store.
    default:
        throw EPlovaError(QStringLiteral("%1: Unknown DBType").arg(Where("Connect")));
    }
    RunUpdater(aForceUpdates);
}

void TDACDatabase::Connect(const TDatabaseStore &aStore, bool aForceUpdates)
{
    if (!aStore.IsServer()) {
        // The other overload overwrites only database name, user and password, so any further
        // setting the store makes on the connection is still there when it opens.
        aStore.ApplyTo(FConnection);
        Connect(TDACServerDBTypes::dtFirebirdEmbedded, aStore.Database(), aStore.UserName(),
                aStore.Password(), aForceUpdates);
        return;
    }
    // A server database, named by its connection string: no file of ours
    // to check, copy or lock.
    Disconnect();
    FDBType = TDACServerDBTypes::dtInterBase;
    FDBPath = aStore.Database();
    FSysTablesThere = false;
    const TWaitCursor busy;
    aStore.ApplyTo(FConnection);
    Open();
    RunUpdater(aForceUpdates);
}

// A refusal by the updater does not throw: the connection is closed and Connect returns normally,
// so callers learn of it from GetConnected. FSysTablesThere then keeps the false that Connect gave
// it. Without an updater the database is accepted at any version, and DBVersion is not even asked.
void TDACDatabase::RunUpdater(bool aForceUpdates)
{
    if (FDBUpdater) {
        try {
            if (!FDBUpdater(*this, DBVersion(), aForceUpdates))
                Disconnect();
        } catch (...) {
            // A failed version read or upgrade must not leave a half-upgraded database open for
            // use.
            Disconnect();
            throw;
        }
    }
    if (GetConnected())
        FSysTablesThere = InquireSysTables();
}

void TDACDatabase::Disconnect()
{
    FConnection.close();
}

bool TDACDatabase::GetConnected() const
{
    return FConnection.isOpen();
}

int TDACDatabase::ExecuteDirect(const QString &aSQL)
{
    CheckConnected("ExecuteDirect");
    QSqlQuery query(FConnection);
    if (!query.exec(aSQL))
        throw EPlovaError(query.lastError().text(), QStringLiteral("execute"), aSQL);
    // Qt answers -1 when the number of rows cannot be determined.
    return query.numRowsAffected();
}

QDateTime TDACDatabase::ServerDateTime()
{
    CheckConnected("ServerDateTime");
    const QString sql = ServerDateTimeQuery(FDBType);
    if (sql.isEmpty())
        return QDateTime::currentDateTime();
    return FirstValue(sql, QStringLiteral("DATENOW"), "ServerDateTime").toDateTime();
}

// Reading the version can write: a missing table is created and an empty one filled. The rows are
// counted first because COUNT(*) gives a row even for an empty table, while selecting DBVERSION
// from it would end in FirstValue's "Empty recordset" error.
int TDACDatabase::DBVersion()
{
    CheckConnected("DBVersion");
    int rows = 0;
    try {
        rows = SingleValueFetch(QStringLiteral("COUNT(*)"), cSysDbInfo, QString()).toInt();
    } catch (const EPlovaError &) {
        // Databases from before the version table count as version 1.
        CreateSysDbInfo(1);
        return 1;
    }
    if (rows == 0) {
        // The engine commits a new table before rows can go into it, so a stop
        // between the two leaves it empty: that too is version 1.
        InsertVersion(1);
        return 1;
    }
    return SingleValueFetch(cDBVersion, cSysDbInfo, QString()).toInt();
}

// The new version is read back from the table, not computed: with 4 stored, 5 is written and the 5
// found there is returned. The UPDATE has no WHERE clause and relies on the table holding a single
// row.
int TDACDatabase::IncDBVersion()
{
    ExecuteDirect(QStringLiteral("UPDATE %1 SET %2=%3").arg(cSysDbInfo, cDBVersion).arg(DBVersion() + 1));
    return DBVersion();
}

void TDACDatabase::CreateSysDbInfo(int aStartingVersion)
{
    ExecuteDirect(QStringLiteral("CREATE TABLE %1 (%2 INTEGER)").arg(cSysDbInfo, cDBVersion));
    InsertVersion(aStartingVersion);
}

void TDACDatabase::InsertVersion(int aVersion)
{
    ExecuteDirect(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(cSysDbInfo, cDBVersion).arg(aVersion));
}

// An empty table still counts as there, since COUNT(*) answers 0; only a failing query gives
// false.
bool TDACDatabase::InquireSysTables()
{
    try {
        SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("SYSTABLES"), QString());
        return true;
    } catch (const EPlovaError &) {
        return false;
    }
}

QVariant TDACDatabase::SingleValueFetch(const QString &aFetchField, const QString &aTable,
                                        const QString &aWhereClause)
{
    CheckConnected("SingleValueFetch");
    // The alias lets FirstValue read the column by one fixed name whatever the expression is:
    // "COUNT(*)" and "SYSDBINFO" give "SELECT COUNT(*) AS MVALUE FROM SYSDBINFO".
    QString sql = QStringLiteral("SELECT ") + aFetchField + QStringLiteral(" AS MVALUE FROM ") + aTable;
    if (!aWhereClause.isEmpty())
        sql += QStringLiteral(" WHERE ") + aWhereClause;
    return FirstValue(sql, QStringLiteral("MVALUE"), "SingleValueFetch");
}

// Lines are gathered until a marker and then run as one statement, so "EXECUTE BLOCK AS BEGIN",
// "DELETE FROM T;", "END", "<commit>" become a single statement. The version is raised only after
// all statements and the action have succeeded; an empty script without an action just raises it.
int TDACDatabase::SingleVersionUpdate(const QStringList &aSQLList, const TStepAction &aAfterScript)
{
    CheckConnected("SingleVersionUpdate");
    QStringList collected;
    QString statement;
    const auto run = [&](bool reconnect) {
        // Kept outside the lambda so that the handler below can name the statement, also when the
        // reconnect before it fails.
        statement = collected.join(QLatin1Char(' '));
        collected.clear();
        if (reconnect)
            Reconnect();
        ExecuteDirect(statement);
    };
    try {
        for (const QString &line : aSQLList) {
            const QString trimmed = line.trimmed();
            if (IsMarker(trimmed)) {
                // A marker with nothing gathered, such as the second of two in a row, does
                // nothing.
                if (!collected.isEmpty())
                    run(NeedsReconnect(trimmed));
            } else if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("//"))) {
                // Blank lines and "//" lines must stay out: the lines are joined by spaces, so a
                // comment would end up in the middle of the statement.
                collected << line;
            }
            YieldNow();
        }
        // Text after the last marker is run as if "<EXECUTE>" followed it, on a fresh connection.
        if (!collected.isEmpty())
            run(true);
        if (aAfterScript) {
            // An error from the action belongs to no statement, so the message must not show the
            // last one that ran.
            statement.clear();
            aAfterScript(FConnection);
        }
    } catch (const EPlovaError &error) {
        throw EPlovaError(QStringLiteral("Database update error !\r"
                                         "Report the following error message to technical support:\r\r"
                                         "SQL=\"%1\", Message=\"%2\"")
                              .arg(statement, error.Message()),
                          QStringLiteral("update script"), statement);
    }
    return IncDBVersion();
}

void TDACDatabase::CreateDBBackupFile(int aVersionNo)
{
    CheckConnected("CreateDBBackupFile");
    if (FDBType != TDACServerDBTypes::dtFirebirdEmbedded)
        return;
    // The server's clock needs the connection, so the name is built before disconnecting.
    const QString target = BackupFileName(FDBPath, aVersionNo, ServerDateTime());
    // The engine must have let go of the file while it is copied.
    Disconnect();
    try {
        FileCopy(FDBPath, target, TFileAccess::OwnerOnly);
    } catch (...) {
        // The caller gets its connection back before the copy error is passed on.
        Open();
        throw;
    }
    Open();
}

QString TDACDatabase::ServerDateTimeQuery(TDACServerDBTypes aDBType)
{
    switch (aDBType) {
    case TDACServerDBTypes::dtInterBase:
    case TDACServerDBTypes::dtFirebirdEmbedded:
        return QStringLiteral("SELECT CAST('NOW' AS TIMESTAMP) AS DATENOW FROM RDB$DATABASE");
    case TDACServerDBTypes::dtOracle:
        return QStringLiteral("SELECT SYSDATE AS DATENOW FROM DUAL");
    case TDACServerDBTypes::dtOpenODBCPostgreSQL:
    case TDACServerDBTypes::dtdbxPostgreSQL:
        return QStringLiteral("SELECT CURRENT_TIMESTAMP AS DATENOW");
    default:
        return {};
    }
}

// Only the last extension is dropped and ".fdb" is always used: "lab.old.fdb" at version 3 becomes
// "lab.old_Backup_v3_" plus the time. Zero padding (May as 05) makes names of one version sort by
// time.
QString TDACDatabase::BackupFileName(const QString &aDBPath, int aVersionNo, const QDateTime &aTime)
{
    const QFileInfo file(aDBPath);
    const QDate date = aTime.date();
    const QTime time = aTime.time();
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
           + QString::asprintf("_Backup_v%d_%.4d%.2d%.2d%.2d%.2d%.2d.fdb", aVersionNo, date.year(),
                               date.month(), date.day(), time.hour(), time.minute(), time.second());
}

void TDACDatabase::CheckConnected(const char *operation) const
{
    if (!GetConnected())
        throw EPlovaError(QStringLiteral("%1: Database connection does not exist.").arg(Where(operation)));
}

void TDACDatabase::Open()
{
    if (!FConnection.open()) {
        // The in-use check sees the driver's message first, so that a busy database can be
        // reported by its own exception; any other failure falls through to the plain error.
        ThrowIfDatabaseInUse(FConnection.lastError().text());
        throw EPlovaError(FConnection.lastError().text());
    }
}

void TDACDatabase::Reconnect()
{
    Disconnect();
    // Blocks the calling thread for the whole wait.
    QThread::msleep(static_cast<unsigned long>(FReconnectWait));
    Open();
}

// Rows after the first are ignored. No row at all is an error, so callers never mistake it for a
// null value.
QVariant TDACDatabase::FirstValue(const QString &aSQL, const QString &aColumn, const char *operation)
{
    QSqlQuery query(FConnection);
    if (!query.exec(aSQL))
        throw EPlovaError(query.lastError().text(), QStringLiteral("execute"), aSQL);
    if (!query.next())
        throw EPlovaError(
            QStringLiteral("%1: Empty recordset for query \"%2\".").arg(Where(operation), aSQL));
    return query.value(aColumn);
}
