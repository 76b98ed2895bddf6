// The MACRO database module: the connection to MACRO's own desktop
// database MACRO/pest_orbik.mdb in the program folder.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

class TdmMacroADO
{
public:
    /// Names the database file; the connection stays closed.
    TdmMacroADO();
    ~TdmMacroADO();
    TdmMacroADO(const TdmMacroADO &) = delete;
    TdmMacroADO &operator=(const TdmMacroADO &) = delete;

    /// Opens the connection; on failure shows "Unable to open MACRO
    /// database: " with the file name. Returns whether it is open.
    bool OpenDataBaseMACRO();
    void CloseDataBaseMACRO();
    QSqlDatabase Database() const;

    /// Full name of the database file.
    const QString &dbDirFileNameExt() const { return FDbDirFileNameExt; }

private:
    QString FConnectionName;
    QString FDbDirFileNameExt;
};

/// The process's MACRO database module (replaced around each run of the KAVREN shell).
extern std::unique_ptr<TdmMacroADO> dmMacroADO;
