// A test program folder whose database the schema tests put into the state
// they need: a chosen version (or none), example projects with paths.
#pragma once

#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

class TDACDatabase;

/// The states of a database that count as version 1: no version table, or
/// one without its row (what a stop between creating and filling it leaves).
enum class TVersionTableGap { Missing, Empty };

/// "missing" / "empty", for parameterised test names.
std::string VersionGapName(const ::testing::TestParamInfo<TVersionTableGap> &info);

class TDBUpdateTestFolder : public TTestProgramFolder
{
public:
    /// Drops "SYSDBINFO" when the database has it.
    void RemoveVersionTable();
    /// Puts the database into the state `gap`.
    void MakeVersionGap(TVersionTableGap gap);
    /// Makes "SYSDBINFO" hold `version`, creating the table when missing,
    /// and gives the file what that version had: no change counter before
    /// 4, the previous release's drift rows before PublishedDriftVersion().
    void SetVersion(int version);
    /// The version the upgrade step titled `title` reaches.
    static int VersionAfter(const QString &title);
    /// The stored version, or -1 when there is no version table.
    int StoredVersion();
    /// Gives projects 1 to 3 a non-empty path.
    void FillExampleProjectPaths();
    /// How many of projects 1 to 3 have an empty path.
    int ExampleProjectsWithoutPath();
    /// Makes every update of the projects table fail.
    void BlockProjectUpdates();
    /// Names of the backup files in the data folder.
    QStringList BackupFiles() const;

    /// Opens a connection of its own on the test database, without updater.
    void ConnectTo(TDACDatabase &database);

private:
    bool TableExists(TDACDatabase &database, const QString &table);
    /// A file of a version before the export intents has no table of them.
    void DropExportIntents(TDACDatabase &database);
    /// Nor one of the substances' library states before theirs.
    void DropSubstanceStates(TDACDatabase &database);
};
