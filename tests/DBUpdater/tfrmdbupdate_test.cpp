/*
 * Runs the database upgrade on a test folder's database and checks what it leaves behind: the
 * stored version, the changed tables, the backup file, the messages, the notices and the log
 * lines. Update gives the file a version, connects to it and calls UpdateDB with the same version.
 * The updater reports into recorders owned by the fixture, which the tests read afterwards
 * together with the database. The starting version decides which steps run, so most tests differ
 * mainly in that number.
 */
#include <support/tdbupdatetestfolder.h>
#include <support/trecordingupdatelog.h>

#include <DBUpdater/tdacdatabase.h>
#include <DBUpdater/tfrmdbupdate.h>
#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <util/failurelog.h>

#include <support/qstringprinter.h>
#include <support/tpublisheddrift.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QString cTitle = QStringLiteral("ORBIK_PLOVA");

class TfrmDBUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Filled paths make the step to version 2 visible. It clears them for projects 1, 2 and 3,
        // so the count of projects without a path goes from 0 to 3 when that step has run and
        // stays 0 when it has not.
        FFolder.FillExampleProjectPaths();
        FUpdater.SetApplicationTitle(cTitle);
        FDatabase.SetReconnectWait(0);
    }

    // The version goes into the file before FDatabase connects, and the same number is passed to
    // UpdateDB, so the updater is not told anything that differs from the file. FDatabase stays
    // with the fixture, so tests can query the result through it.
    bool Update(int storedVersion, bool force)
    {
        FFolder.SetVersion(storedVersion);
        FFolder.ConnectTo(FDatabase);
        return FUpdater.UpdateDB(FDatabase, storedVersion, force);
    }

    // The target version is read from the updater, so the expected text follows along when an
    // upgrade step is added.
    static QString NeedsUpdating(int version)
    {
        return QStringLiteral("The ORBIK_PLOVA database with version %1 needs updating to version %2.")
            .arg(version)
            .arg(TfrmDBUpdate::cCurrentDBVersion);
    }

    // The order of these members matters. FUpdater is built from FLog and FNotices and so has to
    // come after them. Destruction runs backwards, so FDatabase and FUpdater are gone before the
    // recorders and the folder.
    TDBUpdateTestFolder FFolder;
    TScriptedMessages::TGuard FMessages;
    TRecordingUpdateLog::TRecord FLog;
    TNotices FNotices;
    TfrmDBUpdate FUpdater{TRecordingUpdateLog::Factory(FLog), FNotices};
    TDACDatabase FDatabase;
};

} // namespace

TEST_F(TfrmDBUpdateTest, accepts_a_current_database_without_a_word)
{
    // Force is set, and still a database that is already current gets no message, no log and no
    // backup.
    EXPECT_TRUE(Update(TfrmDBUpdate::cCurrentDBVersion, true));

    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(FLog.Created, 0);
    EXPECT_TRUE(FFolder.BackupFiles().isEmpty());
    EXPECT_TRUE(FDatabase.GetConnected());
}

class TfrmDBUpdateTooNew : public TfrmDBUpdateTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(TfrmDBUpdateTooNew, refuses_a_database_newer_than_the_application)
{
    EXPECT_FALSE(Update(GetParam(), false));

    EXPECT_TRUE(FMessages->Texts().isEmpty());
    // The refusal is a warning notice, not a message, so there is no question to answer, and the
    // file keeps its version.
    EXPECT_EQ(FNotices.Texts(TNotices::TKind::Warning),
              QStringList{
                  QStringLiteral("The ORBIK_PLOVA database with version %1 is too high for this application, "
                                 "try to use a newer version of this application and try again.")
                      .arg(GetParam())});
    EXPECT_EQ(FLog.Created, 0);
    EXPECT_TRUE(FFolder.BackupFiles().isEmpty());
    EXPECT_EQ(FDatabase.DBVersion(), GetParam());
}

// One above the current version is the nearest one that must be refused. The fixed 17 fits this
// test only while the current version is below 17.
INSTANTIATE_TEST_SUITE_P(Versions, TfrmDBUpdateTooNew,
                         ::testing::Values(TfrmDBUpdate::cCurrentDBVersion + 1, 17));

TEST_F(TfrmDBUpdateTest, upgrades_version_1_through_every_step_after_a_backup)
{
    EXPECT_TRUE(Update(1, true));

    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")), QStringList{NeedsUpdating(1)});
    // With the line before, this shows that a forced upgrade informs once and asks nothing.
    EXPECT_EQ(FMessages->Texts().size(), 1);
    EXPECT_EQ(FLog.Created, 1);
    EXPECT_EQ(FLog.Title, cTitle);
    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(1));
    EXPECT_EQ(FLog.Finished, 1);
    EXPECT_EQ(FDatabase.DBVersion(), TfrmDBUpdate::cCurrentDBVersion);
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 3);
    const QStringList backups = FFolder.BackupFiles();
    ASSERT_EQ(backups.size(), 1);
    // The backup is named after the version it was taken from, 1, and not after the one the
    // upgrade reaches.
    EXPECT_TRUE(backups.first().startsWith(QLatin1String("PLOVA_Backup_v1_")))
        << backups.first().toStdString();
}

TEST_F(TfrmDBUpdateTest, runs_only_the_later_steps_for_version_2)
{
    EXPECT_TRUE(Update(2, true));

    EXPECT_EQ(FMessages->Texts(), QStringList{NeedsUpdating(2)});
    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(2));
    EXPECT_EQ(FDatabase.DBVersion(), TfrmDBUpdate::cCurrentDBVersion);
    // Starting at 2 skips the step to version 2, the one that clears project paths, so the paths
    // filled in SetUp survive.
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 0);
    ASSERT_EQ(FFolder.BackupFiles().size(), 1);
    EXPECT_TRUE(FFolder.BackupFiles().first().startsWith(QLatin1String("PLOVA_Backup_v2_")));
}

TEST_F(TfrmDBUpdateTest, version_3_gets_a_change_counter_of_0_for_every_project)
{
    EXPECT_TRUE(Update(3, true));

    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(3));
    EXPECT_EQ(FDatabase.DBVersion(), TfrmDBUpdate::cCurrentDBVersion);
    // The projects with a counter of 0 must be as many as all projects. A counter left NULL does
    // not satisfy CHANGECOUNT = 0, so it would make the first number smaller and fail the test.
    EXPECT_EQ(FDatabase
                  .SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("PROJECTS"),
                                    QStringLiteral("CHANGECOUNT = 0"))
                  .toInt(),
              FDatabase.SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("PROJECTS"), QString())
                  .toInt());
    ASSERT_EQ(FFolder.BackupFiles().size(), 1);
    EXPECT_TRUE(FFolder.BackupFiles().first().startsWith(QLatin1String("PLOVA_Backup_v3_")));
}

namespace {

// The reference tables' record, row by row, as a separate connection reads it.
QStringList ReferenceDataRows(const QString &databaseFile)
{
    // The connection is local and ends with the function. Callers read either before FDatabase
    // connects or after it has disconnected.
    TdmPlovaADO dm;
    dm.Connect(databaseFile);
    QStringList rows;
    // Each table becomes one string, so that a failed comparison shows at once which table differs
    // and in which field.
    for (const TReferenceTable &table : TReferenceData::Recorded(dm.Database()))
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(table.Name, table.Status)
                    .arg(table.DataVersion)
                    .arg(table.Meaning)
                    .arg(table.Recorded.Rows)
                    .arg(table.Recorded.CheckSum);
    return rows;
}

} // namespace

TEST_F(TfrmDBUpdateTest, the_reference_data_step_records_the_tables_as_a_new_database_does)
{
    // Must be read before Update touches the file, because it is the yardstick for the upgraded
    // one.
    const QStringList pristine = ReferenceDataRows(FFolder.Database());
    // Stops the test if tables are absent from the record; two equally short lists would otherwise
    // compare as equal.
    ASSERT_EQ(pristine.size(), TReferenceData::Tables().size());

    EXPECT_TRUE(Update(TfrmDBUpdate::cReferenceDataStep, true));
    EXPECT_EQ(FDatabase.DBVersion(), TfrmDBUpdate::cCurrentDBVersion);
    // The counts agree only if the column is NULL in each project that was already stored.
    EXPECT_EQ(FDatabase
                  .SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("PROJECTS"),
                                    QStringLiteral("EXPORTEDREFERENCEDATA IS NULL"))
                  .toInt(),
              FDatabase.SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("PROJECTS"), QString())
                  .toInt());
    // Lets go of the file before the separate connection reads it.
    FDatabase.Disconnect();
    EXPECT_EQ(ReferenceDataRows(FFolder.Database()), pristine);
}

TEST_F(TfrmDBUpdateTest, a_file_of_the_previous_release_ends_with_the_reference_record_of_a_new_one)
{
    const QStringList pristine = ReferenceDataRows(FFolder.Database());
    // The version just before the drift step. If PublishedDriftVersion() gave 12, the upgrade
    // would start from 11 and run that step first.
    const int previous = PublishedDriftVersion() - 1;
    // Version 0 has no upgrade steps, so going on from there would only fail later and less
    // clearly.
    ASSERT_GT(previous, 0);

    EXPECT_TRUE(Update(previous, true));
    FDatabase.Disconnect();
    // The drift step's rows are the published ones: their version and checksum are the new file's.
    EXPECT_EQ(ReferenceDataRows(FFolder.Database()), pristine);
}

TEST_F(TfrmDBUpdateTest, the_version_before_export_intents_gets_an_empty_table_of_them)
{
    // Looked up by the step's title and not written as a number, so the test does not depend on
    // where the step stands in the sequence. A result of 9 would make the upgrade start from 8.
    const int before = TDBUpdateTestFolder::VersionAfter(QStringLiteral("Export intents")) - 1;
    ASSERT_GT(before, 0);
    EXPECT_TRUE(Update(before, true));

    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(before));
    EXPECT_EQ(FDatabase.DBVersion(), TfrmDBUpdate::cCurrentDBVersion);
    EXPECT_EQ(
        FDatabase.SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("EXPORTINTENTS"), QString())
            .toInt(),
        0);
}

// The first refresh after the upgrade then computes every stored substance's projects.
TEST_F(TfrmDBUpdateTest, the_version_before_substance_states_records_each_stored_substance_as_not_computed)
{
    const int before = TDBUpdateTestFolder::VersionAfter(QStringLiteral("Substance library states")) - 1;
    ASSERT_GT(before, 0);
    EXPECT_TRUE(Update(before, true));

    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(before));
    // DISTINCT because RUNS can name the same substance in several rows, while the comparison is
    // about substances. An empty condition counts over the whole table.
    const auto count = [this](const QString &table, const QString &where) {
        return FDatabase.SingleValueFetch(QStringLiteral("COUNT(DISTINCT SubstanceGUID)"), table, where)
            .toInt();
    };
    EXPECT_EQ(count(QStringLiteral("SUBSTANCESTATES"), QStringLiteral("KNOWN IS NULL")),
              count(QStringLiteral("RUNS"), QString()));
    // The fixed 3 keeps the comparison above from passing on empty tables, where both sides would
    // be 0.
    EXPECT_EQ(count(QStringLiteral("SUBSTANCESTATES"), QString()), 3);
}

TEST_F(TfrmDBUpdateTest, reports_an_incomplete_upgrade_for_a_version_without_steps)
{
    // No step starts from 0. The upgrade is still announced and its log opened and finished, but
    // it ends as incomplete, returns false and leaves the version at 0.
    EXPECT_FALSE(Update(0, true));

    EXPECT_EQ(FMessages->Texts(), QStringList{NeedsUpdating(0)});
    EXPECT_EQ(FLog.Lines,
              QStringList{QStringLiteral("INTERNAL ERROR: the database upgrade is not complete")});
    EXPECT_EQ(FLog.Finished, 1);
    EXPECT_EQ(FDatabase.DBVersion(), 0);
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 0);
}

TEST_F(TfrmDBUpdateTest, stops_at_a_failing_step_and_keeps_the_backup)
{
    FFolder.BlockProjectUpdates();

    EXPECT_FALSE(Update(1, true));

    const QStringList errors = FNotices.Texts(TNotices::TKind::Error);
    ASSERT_EQ(errors.size(), 1);
    // Compared up to the opening of Message= and no further, because the engine supplies the rest.
    EXPECT_TRUE(errors.first().startsWith(
        QStringLiteral("Database update error !\rReport the following error message to technical support:\r\r"
                       "SQL=\"update projects set path='' where projectid in (1,2,3)\", Message=\"")))
        << errors.first().toStdString();
    // The extra parentheses keep the commas in the braced list from being read as separators of
    // macro arguments. The list also shows that the first failure ends the run, as no line about
    // version 3 follows.
    EXPECT_EQ(FLog.Lines,
              (QStringList{QStringLiteral("Starting database upgrade to version 2 (Clear project paths)..."),
                           QStringLiteral("This database could not be upgraded to version 2"),
                           QStringLiteral("INTERNAL ERROR: the database upgrade is not complete")}));
    EXPECT_EQ(FLog.Finished, 1);
    EXPECT_EQ(FDatabase.DBVersion(), 1);
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 0);
    // The backup is made before the first step, so it exists although no step succeeded.
    EXPECT_EQ(FFolder.BackupFiles().size(), 1);
}

TEST_F(TfrmDBUpdateTest, a_failing_step_is_logged_with_its_statement)
{
    FFolder.BlockProjectUpdates();

    EXPECT_FALSE(Update(1, true));

    QFile log(FailureLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Both texts are looked for anywhere in the file, so other entries in the log do not disturb
    // the test.
    EXPECT_TRUE(text.contains(QStringLiteral(" Database upgrade failed: Database update error !")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("\n    in store operation: update script\n"
                       "    statement: update projects set path='' where projectid in (1,2,3)\n")))
        << text.toStdString();
}

// Answer is the planned reply and also the expected result of UpdateDB: true upgrades, false
// leaves the database alone.
struct TAskCase
{
    const char *Name;
    bool Answer;
};

class TfrmDBUpdateAsks : public TfrmDBUpdateTest, public ::testing::WithParamInterface<TAskCase>
{
};

TEST_P(TfrmDBUpdateAsks, before_an_upgrade_that_is_not_forced)
{
    // Has to be planned before Update, because the question is asked and answered within that
    // call.
    FMessages->PlanAnswer(GetParam().Answer);

    EXPECT_EQ(Update(2, false), GetParam().Answer);

    EXPECT_EQ(FMessages->Texts(QStringLiteral("Confirm")),
              QStringList{NeedsUpdating(2)
                          + QStringLiteral("\rPerforming this update could invalidate all output !\r\r"
                                           "Do you want to continue updating this database ?")});
    EXPECT_EQ(FMessages->Texts().size(), 1);
    // After Cancel the version is still 2 and neither a log nor a backup exists, so the question
    // must come before any of that work begins.
    EXPECT_EQ(FDatabase.DBVersion(), GetParam().Answer ? TfrmDBUpdate::cCurrentDBVersion : 2);
    EXPECT_EQ(FLog.Created, GetParam().Answer ? 1 : 0);
    EXPECT_EQ(FFolder.BackupFiles().size(), GetParam().Answer ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, TfrmDBUpdateAsks,
                         ::testing::Values(TAskCase{"Ok", true}, TAskCase{"Cancel", false}),
                         [](const ::testing::TestParamInfo<TAskCase> &info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // and each must be unique within the suite.
                             return std::string(info.param.Name);
                         });
