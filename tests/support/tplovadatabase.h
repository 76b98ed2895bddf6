// A test's application database: a temp program folder with dmPlovaADO
// connected to its fresh copy of the pristine database, the reference cache
// built and the projects directory inside the folder. The real substance
// library can be loaded on top, with the example substances imported.
#pragma once

#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>
#include <util/plovadir.h>

#include <support/ttestprogramfolder.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <stdexcept>

class TPlovaDatabase
{
public:
    TPlovaDatabase()
        : FPreviousProjectsPath(cProjectsPath)
    {
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(Folder.Database());
        TDataSingleton::CreateSingleton();
        cProjectsPath = Folder.File(QStringLiteral("projects/"));
        QDir().mkpath(cProjectsPath);
    }

    ~TPlovaDatabase()
    {
        TDRAVInterface::DestroySingleton();
        TDataSingleton::DestroySingleton();
        dmPlovaADO.reset();
        cProjectsPath = FPreviousProjectsPath;
    }

    TPlovaDatabase(const TPlovaDatabase &) = delete;
    TPlovaDatabase &operator=(const TPlovaDatabase &) = delete;

    /// Installs the built substance library in the folder as an
    /// installation does, activates it with the shipped example substances
    /// and hands it to the data module.
    void LoadSubstanceLibrary()
    {
        Folder.InstallSubstanceLibrary();
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        TNotices notices;
        dmPlovaADO->iDrav = ActivateDrav(Folder.Path(), notices);
        notices.Show();
    }

    /// Every row of the tables the program writes, as text, in key order:
    /// two equal results mean equal content.
    static QStringList UserTableContents()
    {
        static const QStringList tables{QStringLiteral("Projects"),
                                        QStringLiteral("Runs"),
                                        QStringLiteral("RunStatus"),
                                        QStringLiteral("ApplicationSchemes"),
                                        QStringLiteral("AbsoluteApplications"),
                                        QStringLiteral("SysTables"),
                                        QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT")};
        QStringList rows;
        for (const QString &table : tables) {
            TDataSet content(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
            content.Open(dmPlovaADO->Database());
            for (content.First(); !content.Eof(); content.Next()) {
                QStringList fields{table};
                for (int i = 0; i < content.FieldCount(); ++i)
                    fields << content.Field(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    /// Makes the database refuse every row of `table` that breaks `check`
    /// (an SQL condition), as a constraint named INJECTED; DropRefusal ends it.
    static void RefuseRows(const QString &table, const QString &check)
    {
        QSqlQuery alter(dmPlovaADO->Database());
        if (!alter.exec(
                QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT INJECTED CHECK (%2)").arg(table, check)))
            throw std::runtime_error(alter.lastError().text().toStdString());
    }

    static void DropRefusal(const QString &table)
    {
        QSqlQuery alter(dmPlovaADO->Database());
        if (!alter.exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT INJECTED").arg(table)))
            throw std::runtime_error(alter.lastError().text().toStdString());
    }

    TTestProgramFolder Folder;

private:
    QString FPreviousProjectsPath;
};
