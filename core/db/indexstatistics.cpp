/*
 * Refreshes the index selectivities that the engine plans with, and tells when they have fallen
 * behind the table. Both functions send their SQL through one helper, which turns a driver error
 * into an exception, so a conflict with another transaction leaves here as EDbConflict.
 */
#include "indexstatistics.h"

#include <db/edbconflict.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

QSqlQuery Run(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        ThrowDatabaseError(query.lastError(), QStringLiteral("execute"), sql);
    return query;
}

// An index name is an identifier and cannot be bound to a placeholder, so it goes into the SQL
// quoted, with inner quotes doubled: A"B becomes "A""B".
QString Quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}

} // namespace

void RecomputeIndexStatistics(QSqlDatabase &db)
{
    // The names are read to the end first; the catalogue query is gone with its loop before the
    // transaction starts.
    QStringList names;
    for (QSqlQuery indexes = Run(db, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                                                    "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
         indexes.next();)
        names << indexes.value(0).toString();
    if (!db.transaction())
        ThrowDatabaseError(db.lastError(), QStringLiteral("start transaction"));
    try {
        for (const QString &name : names)
            Run(db, QStringLiteral("SET STATISTICS INDEX ") + Quoted(name));
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        // Copied before the rollback, which may replace the connection's last error.
        const QSqlError error = db.lastError();
        db.rollback();
        ThrowDatabaseError(error, QStringLiteral("commit"));
    }
}

bool IndexStatisticsStale(const QSqlDatabase &db)
{
    // RunsProject's key is unique per run: its selectivity is one over the
    // runs counted when it was computed.
    QSqlQuery selectivity = Run(
        db, QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'RUNSPROJECT'"));
    QSqlQuery highest = Run(db, QStringLiteral("SELECT MAX(RunID) FROM Runs"));
    if (!selectivity.next() || !highest.next() || highest.value(0).isNull())
        return false;
    // A selectivity of 0.01 means 100 runs were counted, so the figures are stale from run ID 201
    // on. A selectivity of 0 counts as no runs, and then any positive ID is stale.
    const double counted = selectivity.value(0).toDouble() > 0 ? 1 / selectivity.value(0).toDouble() : 0;
    return highest.value(0).toDouble() > 2 * counted;
}
