/*
 * Compares and stores what ReferenceData says about the reference tables and what those tables
 * hold. The fixed list of Tables() drives it: Recorded returns the stored rows in that order,
 * Current accepts no name outside the list, and WriteChecksums takes Current for each name and
 * stores the result. Statements run on the connection the caller passes in, and nothing is cached
 * between calls except the list itself.
 */
#include "treferencedata.h"

#include <db/tdataset.h>
#include <util/eplovaerror.h>

#include <QSqlError>
#include <QSqlQuery>

#include <map>

const QStringList &TReferenceData::Tables()
{
    static const QStringList tables{
        QStringLiteral("OrbikCrops"),        QStringLiteral("MeteoStations"),
        QStringLiteral("HydrologyType"),     QStringLiteral("WaterLayer"),
        QStringLiteral("Locations"),         QStringLiteral("LateralEntryType"),
        QStringLiteral("OrbikScenarios"),    QStringLiteral("OrbikPrzmApplicationMethods"),
        QStringLiteral("OrbikPrzmCAMTypes"), QStringLiteral("OrbikPrzmApplicationCAMDefaults"),
        QStringLiteral("OrbikRegression"),   QStringLiteral("OrbikDrift"),
        QStringLiteral("OrbikMitigation"),   QStringLiteral("CorrectionFactor")};
    return tables;
}

std::vector<TReferenceTable> TReferenceData::Recorded(const QSqlDatabase &db)
{
    QSqlQuery query
        = ExecuteStatement(db,
                           QStringLiteral("SELECT TableName, Status, DataVersion, Meaning, RowsCount, "
                                          "CheckSum FROM ReferenceData"),
                           {});
    std::map<QString, TReferenceTable> rows;
    while (query.next()) {
        TReferenceTable table;
        table.Name = query.value(0).toString().trimmed();
        table.Status = query.value(1).toString().trimmed();
        table.DataVersion = query.value(2).toInt();
        table.Meaning = query.value(3).toString();
        table.Recorded.Rows = query.value(4).toInt();
        table.Recorded.CheckSum = query.value(5).toString().trimmed();
        // Keyed in upper case, so the lookup below finds a table however ReferenceData spells its
        // name. Of two rows that differ only in case, the one read later wins.
        rows[table.Name.toUpper()] = table;
    }
    std::vector<TReferenceTable> tables;
    for (const QString &name : Tables()) {
        const auto row = rows.find(name.toUpper());
        if (row == rows.end())
            throw EPlovaError(
                QStringLiteral("The reference table %1 has no row in ReferenceData.").arg(name));
        tables.push_back(row->second);
        // Callers get the spelling of Tables(), because the check in Current is case-sensitive.
        tables.back().Name = name;
    }
    return tables;
}

int TReferenceData::Version(const QSqlDatabase &db)
{
    QSqlQuery query = ExecuteStatement(db, QStringLiteral("SELECT MAX(DataVersion) FROM ReferenceData"), {});
    // MAX over an empty table still returns one row, holding null, which toInt turns into 0.
    return query.next() ? query.value(0).toInt() : 0;
}

TTableChecksum TReferenceData::Current(const QSqlDatabase &db, const QString &table)
{
    if (!Tables().contains(table))
        throw EPlovaError(QStringLiteral("%1 is not a reference table.").arg(table));
    // The name is one of the schema's own (checked above), never outside input.
    return TTableChecksum::Of(db, QStringLiteral("SELECT * FROM %1").arg(table));
}

void TReferenceData::WriteChecksums(QSqlDatabase &db)
{
    if (!db.transaction())
        throw EPlovaError(db.lastError().text(), QStringLiteral("start transaction"), QString());
    try {
        // Called for its exception alone: an UPDATE that matches no row is no SQL error, so a
        // table without a row has to be caught here.
        Recorded(db);
        for (const QString &table : Tables()) {
            const TTableChecksum current = Current(db, table);
            ExecuteStatement(db,
                             QStringLiteral("UPDATE ReferenceData SET RowsCount = ?, CheckSum = ? "
                                            "WHERE UPPER(TableName) = UPPER(CAST(? AS VARCHAR(63)))"),
                             {current.Rows, current.CheckSum, table});
        }
    } catch (...) {
        // Takes back the updates of the tables already done, so that the recorded counts and
        // checksums change together or not at all.
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw EPlovaError(QStringLiteral("commit failed: ") + db.lastError().text(), QStringLiteral("commit"),
                          QString());
}
