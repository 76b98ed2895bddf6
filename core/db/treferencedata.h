// The reference data's version and the checksum of every reference table,
// as recorded in the table ReferenceData and as the tables hold them now.
//
// ReferenceData has a row per reference table: its status (published,
// derived or provisional, as the reference SQL tags it), the reference-data
// version in which its rows last changed, for a provisional table what that
// means for results, and its row count and checksum (TTableChecksum over
// all its rows). The reference-data version is the highest of the tables'.
// Whatever writes reference rows (the SQL applied to a new database, a
// schema step) writes the counts and checksums with WriteChecksums.
#pragma once

#include <db/ttablechecksum.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

struct TReferenceTable
{
    QString Name;
    QString Status;
    int DataVersion = 0;
    QString Meaning;
    /// As recorded in ReferenceData.
    TTableChecksum Recorded;
};

class TReferenceData
{
public:
    static inline const QString cPublished = QStringLiteral("published");
    static inline const QString cDerived = QStringLiteral("derived");
    static inline const QString cProvisional = QStringLiteral("provisional");

    /// The reference tables of the schema, in the order they are listed.
    static const QStringList &Tables();
    /// The rows of ReferenceData in the order of Tables(). Throws EPlovaError
    /// when a reference table has no row.
    static std::vector<TReferenceTable> Recorded(const QSqlDatabase &db);
    /// The highest DataVersion of ReferenceData.
    static int Version(const QSqlDatabase &db);
    /// Row count and checksum of the table's rows now; `table` one of Tables().
    static TTableChecksum Current(const QSqlDatabase &db, const QString &table);
    /// Writes the current count and checksum of every reference table into
    /// ReferenceData, in one transaction. Throws EPlovaError (nothing
    /// written) when a table has no row there or a statement fails.
    static void WriteChecksums(QSqlDatabase &db);
};
