#include "tpreparedstatements.h"

#include <db/edbconflict.h>
#include <util/logging.h>

#include <QSqlError>

void TPreparedStatements::SetCaching(bool caching)
{
    FCaching = caching;
    if (!caching)
        FStatements.clear();
}

void TPreparedStatements::Run(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                              const std::function<void(QSqlQuery &)> &read)
{
    if (!FCaching) {
        QSqlQuery query = PrepareStatement(db, sql);
        ExecutePrepared(query, values);
        read(query);
        return;
    }
    auto found = FStatements.find(sql);
    if (found == FStatements.end())
        found = FStatements.emplace(sql, PrepareStatement(db, sql)).first;
    QSqlQuery &query = found->second;
    ExecutePrepared(query, values);
    read(query);
    // Ends the read at once (SQLite would hold its lock until the next run).
    query.finish();
}

void ExecutePrepared(QSqlQuery &query, const QVariantList &values)
{
    // Positions, not appended values: a statement run again keeps its bindings.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        ThrowDatabaseError(query.lastError(), QStringLiteral("execute"), query.lastQuery());
}

QSqlQuery PrepareStatement(const QSqlDatabase &db, const QString &sql)
{
    qCDebug(lcSql).noquote() << sql;
    QSqlQuery query(db);
    // Every result is read once from the start.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        ThrowDatabaseError(query.lastError(), QStringLiteral("prepare"), sql);
    return query;
}
