#include "tdmmacroado.h"

#include <util/messages.h>
#include <util/plovadir.h>

#include <QFileInfo>

std::unique_ptr<TdmMacroADO> dmMacroADO;

namespace {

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
