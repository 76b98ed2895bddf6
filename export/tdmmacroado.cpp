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

int NextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

TdmMacroADO::TdmMacroADO()
    : FConnectionName(QStringLiteral("macro-%1").arg(NextConnectionNumber()))
    , FDbDirFileNameExt(GetPlovaDir() + QStringLiteral("MACRO/pest_orbik.mdb"))
{
}

TdmMacroADO::~TdmMacroADO()
{
    CloseDataBaseMACRO();
    QSqlDatabase::removeDatabase(FConnectionName);
}

bool TdmMacroADO::OpenDataBaseMACRO()
{
    // SQLite would silently create a missing file; MACRO's database belongs to its shell.
    if (QFileInfo::exists(FDbDirFileNameExt)) {
        QSqlDatabase db = QSqlDatabase::contains(FConnectionName)
            ? QSqlDatabase::database(FConnectionName, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
        db.setDatabaseName(FDbDirFileNameExt);
        if (db.open())
            return true;
    }
    ShowErrorBox(QStringLiteral("Unable to open MACRO database: ") + FDbDirFileNameExt);
    return false;
}

void TdmMacroADO::CloseDataBaseMACRO()
{
    if (QSqlDatabase::contains(FConnectionName))
        QSqlDatabase::database(FConnectionName, false).close();
}

QSqlDatabase TdmMacroADO::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

void TdmMacroADO::BeginTransaction()
{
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
    return Database().record(table).contains(column);
}

void TdmMacroADO::AppendCompound(const TMacroValues &values)
{
    QStringList placeholders;
    for (int i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("?");
    Execute(QStringLiteral("INSERT INTO compound (%1) VALUES (%2)")
                .arg(Columns(values).join(','), placeholders.join(',')),
            Values(values));
}

qint64 TdmMacroADO::FindMetab(const QString &name)
{
    QSqlQuery query = Execute(QStringLiteral("SELECT min(rowid) FROM metab WHERE name = ?"), {name});
    return query.next() && !query.isNull(0) ? query.value(0).toLongLong() : -1;
}

qint64 TdmMacroADO::AppendMetab(const QString &name)
{
    return Execute(QStringLiteral("INSERT INTO metab (name) VALUES (?)"), {name}).lastInsertId().toLongLong();
}

void TdmMacroADO::UpdateMetab(qint64 row, const TMacroValues &values)
{
    QStringList assignments;
    for (const QString &column : Columns(values))
        assignments << column + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE metab SET %1 WHERE rowid = ?").arg(assignments.join(','));
    Execute(sql, Values(values) << row);
}

bool TdmMacroADO::EmptyTable(const QString &table)
{
    // The table names are this module's own constants.
    if (Database().record(table).isEmpty())
        return false;
    Execute(QStringLiteral("DELETE FROM %1").arg(table), {});
    return true;
}

QSqlQuery TdmMacroADO::Execute(const QString &sql, const QVariantList &values)
{
    return ExecuteStatement(Database(), sql, values);
}
