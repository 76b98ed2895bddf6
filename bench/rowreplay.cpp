/*
 * Holds table rows and file trees in memory and writes them back with little more than prepared
 * statements and plain file calls. ReadRows takes the column names from the result itself, and the
 * writing functions build their SQL from those names, so values and placeholders pair up by
 * position. Statements go through Prepared and Run, which turn a failure into an exception
 * carrying the SQL text. No function here begins or commits a transaction, so that is up to the
 * caller.
 */
#include "rowreplay.h"

#include <util/files.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace {

QSqlQuery Prepared(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + query.lastError().text()).toStdString());
    return query;
}

void Run(QSqlQuery &query)
{
    if (!query.exec())
        throw std::runtime_error(
            (query.lastQuery() + QStringLiteral(": ") + query.lastError().text()).toStdString());
}

// Binds by position from 0. A placeholder beyond the end of the list is left to the caller, as
// with the key in UpdateRows.
void BindAll(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
}

} // namespace

TRows ReadRows(const QSqlDatabase &db, const QString &table, const QString &select)
{
    QSqlQuery query = Prepared(db, select);
    // Must be set before the query runs. The rows are read once and in order, so the driver need
    // not cache those already passed.
    query.setForwardOnly(true);
    Run(query);
    TRows rows;
    rows.Table = table;
    // Taken before the first row is fetched, so a result without rows still yields its column
    // names.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rows.Columns << record.fieldName(i);
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < record.count(); ++i)
            values << query.value(i);
        rows.Values << values;
    }
    return rows;
}

void InsertRows(const QSqlDatabase &db, const TRows &rows)
{
    QStringList marks;
    for (int i = 0; i < rows.Columns.size(); ++i)
        marks << QStringLiteral("?");
    // For columns A and B this gives INSERT INTO T (A,B) VALUES (?,?). The names go into the text
    // unquoted.
    QSqlQuery insert = Prepared(
        db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(rows.Table, rows.Columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariantList &values : rows.Values) {
        BindAll(insert, values);
        Run(insert);
    }
}

void UpdateRows(const QSqlDatabase &db, const TRows &rows, const QString &key)
{
    // The key has to be one of the columns read, since its value for the WHERE clause is taken
    // from the same row.
    const int keyColumn = rows.Columns.indexOf(key);
    QStringList sets;
    for (const QString &column : rows.Columns)
        sets << column + QStringLiteral(" = ?");
    // For columns ID and Name with key ID this gives UPDATE T SET ID = ?,Name = ? WHERE ID = ?, so
    // the key is also set to its own value.
    QSqlQuery update = Prepared(
        db,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(rows.Table, sets.join(QLatin1Char(',')), key));
    for (const QVariantList &values : rows.Values) {
        BindAll(update, values);
        // Placeholders count from 0, so with two columns the key is number 2, right after the SET
        // values.
        update.bindValue(values.size(), values[keyColumn]);
        Run(update);
    }
}

void DeleteRowsByFirstColumn(const QSqlDatabase &db, const TRows &rows, const QString &column)
{
    QSqlQuery remove = Prepared(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(rows.Table, column));
    const int position = rows.Columns.indexOf(column);
    // Keys already deleted, compared as text: rows with keys 7, 7 and 9 cause two DELETEs. Each
    // removes all rows with that key, including rows that were not read.
    QSet<QString> done;
    for (const QVariantList &values : rows.Values) {
        const QVariant key = values[position];
        if (done.contains(key.toString()))
            continue;
        done.insert(key.toString());
        remove.bindValue(0, key);
        Run(remove);
    }
}

void Exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query = Prepared(db, sql);
    Run(query);
}

TFiles ReadFiles(const QString &folder)
{
    TFiles files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + file.fileName().toStdString());
        // Paths are kept relative so that WriteFiles can lay the same tree out below another
        // folder.
        files.insert(root.relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

void WriteFiles(const QString &folder, const TFiles &files)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        // The keys may name subfolders. A folder that could not be made shows up as a failed open
        // below.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(it.value()) != it.value().size())
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    // On the disk, as the export puts its staged tree before its commit.
    if (!SyncTreeToDisk(folder) || !SyncToDisk(QFileInfo(folder).path()))
        throw std::runtime_error("cannot sync " + folder.toStdString());
}
