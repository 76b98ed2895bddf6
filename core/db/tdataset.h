// A query result held in memory with a cursor over its rows.
//
// Opening runs the statement with its bound values and reads every row, as
// the data module's datasets always do; the cursor then walks the copy.
#pragma once

#include <db/tpreparedstatements.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TDataSet
{
public:
    TDataSet() = default;
    explicit TDataSet(const QString &sql);

    /// Closes the dataset and replaces its statement and bound values.
    void SetSql(const QString &sql);
    const QString &Sql() const { return FSql; }
    /// Values for the statement's "?" placeholders, in order.
    void SetParameters(const QVariantList &values);

    /// Runs the statement on `db` and reads the whole result. Throws
    /// EPlovaError with the driver's message on failure (the dataset stays closed).
    void Open(const QSqlDatabase &db);
    /// The same through the connection's statement cache.
    void Open(TPreparedStatements &statements, const QSqlDatabase &db);
    void Close();
    bool IsOpen() const { return FOpen; }

    int RecordCount() const { return int(FRows.size()); }
    int FieldCount() const { return int(FFieldNames.size()); }
    const QStringList &FieldNames() const { return FFieldNames; }

    void First() { FRecNo = 0; }
    void Next();
    bool Eof() const { return FRecNo >= RecordCount(); }
    /// 0-based position of the cursor; RecordCount() when past the end.
    int RecNo() const { return FRecNo; }
    void MoveTo(int recNo);

    /// Field of the current row; a null value past the end.
    QVariant Field(int index) const;
    /// Field names compare without regard to case; an unknown name throws.
    QVariant FieldByName(const QString &name) const;
    /// A flag read as a field value: true when its first character is T, t, Y or y.
    bool FieldAsFlag(const QString &name) const;
    /// The same reading of a flag's text.
    static bool IsFlagSet(const QString &text);

private:
    void Read(QSqlQuery &query);
    int FieldIndex(const QString &name) const;

    QString FSql;
    QVariantList FParameters;
    QStringList FFieldNames;
    QVector<QVariantList> FRows;
    int FRecNo = 0;
    bool FOpen = false;
};

/// Prepares `sql`, binds `values` to its "?" placeholders in order and runs
/// it on `db`. Throws EPlovaError with the driver's message on failure.
QSqlQuery ExecuteStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &values);

/// A dataset of `sql` with `values`, opened on `db` (throws as Open does).
TDataSet OpenQuery(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

/// Searches from the first record for the first one whose first fields
/// equal `keys` as integers, opening the dataset on `db` when closed. True
/// when found, positioned on it; otherwise the cursor goes back to the first
/// record whose first field equals that of the record current before the
/// call (or to the first record) and the result is false.
bool FindKeyADO(TDataSet &dataSet, const QSqlDatabase &db, const QList<int> &keys);
