// The raw baselines: rows read once from what the program wrote, written
// again with plain prepared statements in one transaction.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

struct TRows
{
    QString Table;
    QStringList Columns;
    QVector<QVariantList> Values;
};

/// The rows of `table` that `select` gives (a statement reading the table's
/// columns, t.*, under the alias t).
TRows ReadRows(const QSqlDatabase &db, const QString &table, const QString &select);
/// One prepared INSERT, executed per row.
void InsertRows(const QSqlDatabase &db, const TRows &rows);
/// One prepared UPDATE of every column, executed per row, found by `key`.
void UpdateRows(const QSqlDatabase &db, const TRows &rows, const QString &key);
/// One prepared DELETE by the first column, executed per distinct value.
void DeleteRowsByFirstColumn(const QSqlDatabase &db, const TRows &rows, const QString &column);
/// Runs `sql` once; throws on failure.
void Exec(const QSqlDatabase &db, const QString &sql);

/// Relative path to content of every file below `folder`.
using TFiles = QMap<QString, QByteArray>;
TFiles ReadFiles(const QString &folder);
/// Writes the files below `folder` and syncs them, their folders and
/// `folder`'s entry to the disk.
void WriteFiles(const QString &folder, const TFiles &files);
