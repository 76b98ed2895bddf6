/*
 * Runs parameterised SQL against a SQLite file over a named Qt connection. Callers must open it
 * first with OpenDataBaseMACRO or ConnectDataBaseMACRO; the other methods look the connection up
 * by name and do not open it. The table methods build their statement from lists of column and
 * value pairs and pass it to Execute, with the values bound. Transactions are separate calls, so
 * grouping several writes into one unit is up to the caller.
 */
#include "tdmmacroado.h"

#include <db/tdataset.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/plovadir.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

std::unique_ptr<TdmMacroADO> dmMacroADO;

namespace {

const QString cCompound = QStringLiteral("compound");
const QString cMetab = QStringLiteral("metab");

// Columns and Values walk the same list in the same order, which keeps the nth placeholder matched
// to the nth bound value.
QStringList Columns(const TMacroValues &values)
{
    QStringList columns;
    for (const auto &value : values)
        columns << value.first;
    return columns;
}

QVariantList Values(const TMacroValues &values)
{
    QVariantList list;
    for (const auto &value : values)
        list << value.second;
    return list;
}

// "a = ?" for each column, joined by `separator`.
QString Assignments(const TMacroValues &values, const QString &separator)
{
    QStringList assignments;
    for (const QString &column : Columns(values))
        assignments << column + QStringLiteral(" = ?");
    return assignments.join(separator);
}

// Gives each module its own connection name. When a new module is assigned to dmMacroADO, it is
// built before the old one is destroyed; with a shared name, the old destructor would remove the
// new module's connection.
int NextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

TdmMacroADO::TdmMacroADO()
    : FConnectionName(QStringLiteral("macro-%1").arg(NextConnectionNumber()))
    , FDbDirFileNameExt(ProvideWritableFile(QStringLiteral("MACRO/pest_orbik.mdb")))
{}

TdmMacroADO::~TdmMacroADO()
{
    // Close first, then remove. Qt expects no handle or query on the connection to be alive when
    // it is removed.
    CloseDataBaseMACRO();
    QSqlDatabase::removeDatabase(FConnectionName);
}

bool TdmMacroADO::OpenDataBaseMACRO()
{
    if (Open())
        return true;
    ShowErrorBox(OpenFailure());
    return false;
}

void TdmMacroADO::ConnectDataBaseMACRO()
{
    if (!Open())
        throw EPlovaError(OpenFailure());
}

void TdmMacroADO::CloseDataBaseMACRO()
{
    // The `false` matters: without it, looking up a closed connection would open it just to close
    // it again.
    if (QSqlDatabase::contains(FConnectionName))
        QSqlDatabase::database(FConnectionName, false).close();
}

QSqlDatabase TdmMacroADO::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

void TdmMacroADO::BeginTransaction()
{
    // Both Database() calls return handles to the same connection, so the second one sees the
    // error of the first.
    if (!Database().transaction())
        throw EPlovaError(Database().lastError().text());
}

void TdmMacroADO::CommitTransaction()
{
    if (!Database().commit())
        throw EPlovaError(Database().lastError().text());
}

void TdmMacroADO::RollbackTransaction()
{
    // The result is dropped, so a failed rollback is not reported to the caller.
    Database().rollback();
}

bool TdmMacroADO::GetEmptyCompoundTable()
{
    return EmptyTable(cCompound);
}

bool TdmMacroADO::GetEmptyMetabTable()
{
    return EmptyTable(cMetab);
}

bool TdmMacroADO::HasColumn(const QString &table, const QString &column) const
{
    // A table that does not exist gives an empty record, so the answer is then false.
    return Database().record(table).contains(column);
}

void TdmMacroADO::AppendCompound(const TMacroValues &values)
{
    AppendRow(cCompound, values);
}

qint64 TdmMacroADO::FindMetab(const QString &name)
{
    // An aggregate without GROUP BY returns one row even when nothing matches, with NULL in it;
    // hence the isNull test. With duplicates at rowid 3 and 7 the result is 3, and with no match
    // it is -1.
    QSqlQuery query = Execute(QStringLiteral("SELECT min(rowid) FROM metab WHERE name = ?"), {name});
    return query.next() && !query.isNull(0) ? query.value(0).toLongLong() : -1;
}

qint64 TdmMacroADO::AppendMetab(const QString &name)
{
    // For SQLite the last insert ID is the rowid, the same key that FindMetab returns and
    // UpdateMetab expects.
    return Execute(QStringLiteral("INSERT INTO metab (name) VALUES (?)"), {name}).lastInsertId().toLongLong();
}

void TdmMacroADO::UpdateMetab(qint64 row, const TMacroValues &values)
{
    // `values` needs at least one column, or the SET clause is empty. The row is bound last
    // because its placeholder comes last.
    const QString sql
        = QStringLiteral("UPDATE metab SET %1 WHERE rowid = ?").arg(Assignments(values, QStringLiteral(",")));
    Execute(sql, Values(values) << row);
}

void TdmMacroADO::RemoveProjectRuns(const QString &ProjectName)
{
    // Applications go first: the subquery finds them through the run rows that the next statement
    // deletes.
    Execute(QStringLiteral(
                "DELETE FROM applications WHERE RunID IN (SELECT runid FROM run WHERE projectName = ?)"),
            {ProjectName});
    Execute(QStringLiteral("DELETE FROM run WHERE projectName = ?"), {ProjectName});
}

void TdmMacroADO::PostRun(int runid, const TMacroValues &values)
{
    PostRow(QStringLiteral("run"), {{QStringLiteral("runid"), runid}}, values);
}

void TdmMacroADO::PostApplication(int RunID, int ApplicationNr, double Dose)
{
    PostRow(QStringLiteral("applications"),
            {{QStringLiteral("RunID"), RunID}, {QStringLiteral("ApplicationNr"), ApplicationNr}},
            {{QStringLiteral("Dose"), Dose}});
}

void TdmMacroADO::RemoveApplications(int RunID)
{
    Execute(QStringLiteral("DELETE FROM applications WHERE RunID = ?"), {RunID});
}

bool TdmMacroADO::Open()
{
    // SQLite would silently create a missing file; MACRO's database belongs to its shell.
    if (!QFileInfo::exists(FDbDirFileNameExt))
        return false;
    // Adding a connection under an existing name would replace it, so a second Open reuses the
    // registered one.
    QSqlDatabase db = QSqlDatabase::contains(FConnectionName)
                          ? QSqlDatabase::database(FConnectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    db.setDatabaseName(FDbDirFileNameExt);
    return db.open();
}

QString TdmMacroADO::OpenFailure() const
{
    return QStringLiteral("Unable to open MACRO database: ") + FDbDirFileNameExt;
}

bool TdmMacroADO::EmptyTable(const QString &table)
{
    // The table names are this module's own constants.
    if (Database().record(table).isEmpty())
        return false;
    Execute(QStringLiteral("DELETE FROM %1").arg(table), {});
    return true;
}

void TdmMacroADO::PostRow(const QString &table, const TMacroValues &keys, const TMacroValues &values)
{
    // Table and column names are this module's own constants; every value is bound.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(table, Assignments(values, QStringLiteral(",")),
                                 Assignments(keys, QStringLiteral(" AND ")));
    // Update first, insert if no row matched. For run 42, application 1, dose 0.5, the UPDATE
    // binds 0.5, 42, 1, since SET precedes WHERE; the INSERT lists the keys first. SQLite counts
    // matched rows even when their values stay the same, so posting identical data again adds no
    // duplicate.
    if (Execute(sql, Values(values) + Values(keys)).numRowsAffected() == 0)
        AppendRow(table, keys + values);
}

void TdmMacroADO::AppendRow(const QString &table, const TMacroValues &values)
{
    const QStringList placeholders(values.size(), QStringLiteral("?"));
    Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, Columns(values).join(','), placeholders.join(',')),
            Values(values));
}

QSqlQuery TdmMacroADO::Execute(const QString &sql, const QVariantList &values)
{
    return ExecuteStatement(Database(), sql, values);
}
