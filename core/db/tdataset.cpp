/*
 * Copies a whole query result into memory and moves a cursor over the copy, so reading fields
 * needs no connection. Both ways of opening close the old result first and fill the rows through
 * the same reader; they differ only in whether the statement is prepared anew or comes from the
 * cache. Changing the SQL or the parameters closes the dataset, so rows never outlive the
 * statement they came from. The cursor runs from 0 to the record count, where the last value means
 * past the end.
 */
#include "tdataset.h"

#include <db/edbconflict.h>
#include <util/eplovaerror.h>

#include <QSqlError>
#include <QSqlRecord>

TDataSet::TDataSet(const QString &sql)
    : FSql(sql)
{}

void TDataSet::SetSql(const QString &sql)
{
    Close();
    FSql = sql;
    FParameters.clear();
}

void TDataSet::SetParameters(const QVariantList &values)
{
    Close();
    FParameters = values;
}

void TDataSet::Open(const QSqlDatabase &db)
{
    Close();
    QSqlQuery query = ExecuteStatement(db, FSql, FParameters);
    Read(query);
}

void TDataSet::Open(TPreparedStatements &statements, const QSqlDatabase &db)
{
    Close();
    statements.Run(db, FSql, FParameters, [this](QSqlQuery &query) { Read(query); });
}

void TDataSet::Read(QSqlQuery &query)
{
    // Taken from the record and not from a row, so an empty result still has its field names.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        FFieldNames << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        FRows << row;
    }
    // A fetch that fails (a statement that meets a conflict only while its
    // rows are made) ends the loop like the last row.
    if (query.lastError().isValid())
        ThrowDatabaseError(query.lastError(), QStringLiteral("fetch"), query.lastQuery());
    // Reached only after a complete read; a failed fetch leaves the dataset closed.
    FRecNo = 0;
    FOpen = true;
}

void TDataSet::Close()
{
    FFieldNames.clear();
    FRows.clear();
    FRecNo = 0;
    FOpen = false;
}

void TDataSet::Next()
{
    if (FRecNo < RecordCount())
        ++FRecNo;
}

void TDataSet::MoveTo(int recNo)
{
    // With 3 rows, -1 goes to 0 and 9 goes to 3, which is past the end.
    FRecNo = qBound(0, recNo, RecordCount());
}

QVariant TDataSet::Field(int index) const
{
    // A closed dataset has no rows, so it also ends here with a null value.
    if (Eof() || index < 0 || index >= FieldCount())
        return {};
    return FRows.at(FRecNo).at(index);
}

QVariant TDataSet::FieldByName(const QString &name) const
{
    return Field(FieldIndex(name));
}

bool TDataSet::FieldAsFlag(const QString &name) const
{
    return IsFlagSet(FieldByName(name).toString());
}

bool TDataSet::IsFlagSet(const QString &text)
{
    // "True" and "yes" are set; "1", "N" and an empty text are not.
    return !text.isEmpty() && QStringLiteral("TtYy").contains(text.at(0));
}

int TDataSet::FieldIndex(const QString &name) const
{
    for (int i = 0; i < FieldCount(); ++i) {
        // When two columns share a name, the first one is found.
        if (FFieldNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw EPlovaError(QStringLiteral("Field '%1' not found").arg(name));
}

QSqlQuery ExecuteStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = PrepareStatement(db, sql);
    ExecutePrepared(query, values);
    return query;
}

TDataSet OpenQuery(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    TDataSet dataSet(sql);
    dataSet.SetParameters(values);
    dataSet.Open(db);
    return dataSet;
}

bool FindKeyADO(TDataSet &dataSet, const QSqlDatabase &db, const QList<int> &keys)
{
    if (!dataSet.IsOpen())
        dataSet.Open(db);
    // Read before the search moves the cursor; null when the cursor was past the end.
    const QVariant previous = dataSet.Field(0);

    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        bool equal = true;
        // A null field or a key beyond the last column reads as 0 and so equals a key of 0. With
        // no keys at all, the first record matches.
        for (int i = 0; i < keys.size() && equal; ++i)
            equal = dataSet.Field(i).toInt() == keys.at(i);
        if (equal)
            return true;
    }

    // Goes back by value, not by position: if rows 4 and 5 both start with 7 and the cursor was on
    // 5, it ends on 4.
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        if (dataSet.Field(0) == previous)
            return false;
    }
    dataSet.First();
    return false;
}
