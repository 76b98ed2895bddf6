/*
 * Takes a test folder's Firebird database back to what an older schema version held, by dropping
 * later tables and columns and restoring older rows. SetVersion writes the version number and then
 * undoes each step that lies above it, while RemoveVersionTable undoes them all. The drops first
 * look in the system tables, so they can be repeated on a database that has already lost the
 * object. The methods that touch the database open a connection of their own through ConnectTo,
 * which lasts as long as the local TDACDatabase.
 */
#include "tdbupdatetestfolder.h"

#include <DBUpdater/tdacdatabase.h>
#include <DBUpdater/tfrmdbupdate.h>
#include <db/tsqlscript.h>

#include <support/tpublisheddrift.h>

#include <QDir>

namespace {

// Both names must be given in capitals, because Firebird stores unquoted identifiers that way:
// "Projects" would count 0 and the column would seem to be missing.
bool HasColumn(TDACDatabase &database, const QString &table, const QString &column)
{
    return database
               .SingleValueFetch(
                   QStringLiteral("COUNT(*)"), QStringLiteral("RDB$RELATION_FIELDS"),
                   QStringLiteral("RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'").arg(table, column))
               .toInt()
           > 0;
}

// A file from before the reference-data step has neither the reference
// tables' versions nor the projects' reference data of their last export.
void DropReferenceDataVersions(TDACDatabase &database)
{
    if (HasColumn(database, QStringLiteral("PROJECTS"), QStringLiteral("EXPORTEDREFERENCEDATA")))
        database.ExecuteDirect(QStringLiteral("ALTER TABLE Projects DROP ExportedReferenceData"));
    // Counts the table here because TableExists is a private member that this free function cannot
    // call.
    if (database
            .SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("RDB$RELATIONS"),
                              QStringLiteral("RDB$RELATION_NAME = 'REFERENCEDATA'"))
            .toInt()
        > 0)
        database.ExecuteDirect(QStringLiteral("DROP TABLE ReferenceData"));
}

// A file of a version before the published drift regressions holds the
// previous release's rows.
void PutBackPreviousDriftRows(TDACDatabase &database)
{
    // Emptying the table first makes the inserts replace the current rows instead of adding to
    // them. Unlike the drops this has no check, so OrbikRegression must exist.
    database.ExecuteDirect(QStringLiteral("DELETE FROM OrbikRegression"));
    for (const QString &insert : TSqlScript::ReadStatements(QLatin1String(cPreviousDriftRows)))
        database.ExecuteDirect(insert);
}

// A file of a version before 4 has no change counter of its projects.
void DropChangeCount(TDACDatabase &database)
{
    if (HasColumn(database, QStringLiteral("PROJECTS"), QStringLiteral("CHANGECOUNT")))
        database.ExecuteDirect(QStringLiteral("ALTER TABLE Projects DROP ChangeCount"));
}

// Must match the title of the update step exactly. Otherwise VersionAfter returns -1, no version
// is below that, and SetVersion silently leaves the table in place.
const QString cExportIntentsStep = QStringLiteral("Export intents");
const QString cSubstanceStatesStep = QStringLiteral("Substance library states");

} // namespace

void TDBUpdateTestFolder::DropSubstanceStates(TDACDatabase &database)
{
    if (TableExists(database, QStringLiteral("SUBSTANCESTATES")))
        database.ExecuteDirect(QStringLiteral("DROP TABLE SubstanceStates"));
    if (TableExists(database, QStringLiteral("PENDINGRUNSTATUS")))
        database.ExecuteDirect(QStringLiteral("DROP TABLE PendingRunStatus"));
}

void TDBUpdateTestFolder::DropExportIntents(TDACDatabase &database)
{
    if (TableExists(database, QStringLiteral("EXPORTINTENTS")))
        database.ExecuteDirect(QStringLiteral("DROP TABLE ExportIntents"));
}

// A step leads from From to the version after it, so one with From 5 gives 6. An unknown title
// gives -1.
int TDBUpdateTestFolder::VersionAfter(const QString &title)
{
    for (const TfrmDBUpdate::TUpdateStep &step : TfrmDBUpdate::UpdateSteps())
        if (step.Title == title)
            return step.From + 1;
    return -1;
}

// Drops without asking for a version, since a database without the version table counts as version
// 1 and may hold nothing later.
void TDBUpdateTestFolder::RemoveVersionTable()
{
    TDACDatabase database;
    ConnectTo(database);
    if (TableExists(database, QStringLiteral("SYSDBINFO")))
        database.ExecuteDirect(QStringLiteral("DROP TABLE SYSDBINFO"));
    DropChangeCount(database);
    DropReferenceDataVersions(database);
    PutBackPreviousDriftRows(database);
    DropExportIntents(database);
    DropSubstanceStates(database);
}

std::string VersionGapName(const ::testing::TestParamInfo<TVersionTableGap> &info)
{
    return info.param == TVersionTableGap::Missing ? "missing" : "empty";
}

void TDBUpdateTestFolder::MakeVersionGap(TVersionTableGap gap)
{
    if (gap == TVersionTableGap::Missing) {
        RemoveVersionTable();
        return;
    }
    // Ensures that the version table exists and takes the later schema away; only then is the row
    // deleted, which leaves the table empty.
    SetVersion(1);
    TDACDatabase database;
    ConnectTo(database);
    database.ExecuteDirect(QStringLiteral("DELETE FROM SYSDBINFO"));
}

// Works downwards only: a higher number is stored, but tables and columns dropped earlier do not
// come back.
void TDBUpdateTestFolder::SetVersion(int version)
{
    TDACDatabase database;
    ConnectTo(database);
    if (TableExists(database, QStringLiteral("SYSDBINFO")))
        database.ExecuteDirect(QStringLiteral("UPDATE SYSDBINFO SET DBVERSION=%1").arg(version));
    else
        database.CreateSysDbInfo(version);
    if (version < 4)
        DropChangeCount(database);
    // Uses <= where the other steps use <, because the constant is the last version without the
    // reference data, while the others are compared with the first version that has the change.
    if (version <= TfrmDBUpdate::cReferenceDataStep)
        DropReferenceDataVersions(database);
    if (version < PublishedDriftVersion())
        PutBackPreviousDriftRows(database);
    if (version < VersionAfter(cExportIntentsStep))
        DropExportIntents(database);
    if (version < VersionAfter(cSubstanceStatesStep))
        DropSubstanceStates(database);
}

int TDBUpdateTestFolder::StoredVersion()
{
    TDACDatabase database;
    ConnectTo(database);
    if (!TableExists(database, QStringLiteral("SYSDBINFO")))
        return -1;
    return database.SingleValueFetch(QStringLiteral("DBVERSION"), QStringLiteral("SYSDBINFO"), QString())
        .toInt();
}

void TDBUpdateTestFolder::FillExampleProjectPaths()
{
    TDACDatabase database;
    ConnectTo(database);
    database.ExecuteDirect(QStringLiteral("UPDATE PROJECTS SET PATH='/home/user/Plovaprojects/' "
                                          "WHERE PROJECTID IN (1,2,3)"));
}

// Counts empty strings only; a NULL path does not match PATH='' in SQL.
int TDBUpdateTestFolder::ExampleProjectsWithoutPath()
{
    TDACDatabase database;
    ConnectTo(database);
    return database
        .SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("PROJECTS"),
                          QStringLiteral("PROJECTID IN (1,2,3) AND PATH=''"))
        .toInt();
}

// The exception must exist before the trigger that raises it. Both names are fixed, so a second
// call on the same database would fail.
void TDBUpdateTestFolder::BlockProjectUpdates()
{
    TDACDatabase database;
    ConnectTo(database);
    database.ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_PROJECTS_LOCKED 'projects are locked'"));
    database.ExecuteDirect(QStringLiteral("CREATE TRIGGER T_PROJECTS_LOCKED FOR PROJECTS BEFORE UPDATE AS "
                                          "BEGIN EXCEPTION E_PROJECTS_LOCKED; END"));
}

QStringList TDBUpdateTestFolder::BackupFiles() const
{
    return QDir(File(QStringLiteral("data")))
        .entryList({QStringLiteral("*_Backup_*")}, QDir::Files, QDir::Name);
}

void TDBUpdateTestFolder::ConnectTo(TDACDatabase &database)
{
    database.Connect(TDACServerDBTypes::dtFirebirdEmbedded, Database(), QStringLiteral("SYSDBA"),
                     QStringLiteral("masterkey"), false);
}

bool TDBUpdateTestFolder::TableExists(TDACDatabase &database, const QString &table)
{
    return database
               .SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("RDB$RELATIONS"),
                                 QStringLiteral("RDB$RELATION_NAME='%1'").arg(table))
               .toInt()
           > 0;
}
