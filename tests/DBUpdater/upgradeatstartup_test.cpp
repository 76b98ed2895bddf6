/*
 * Runs CheckAndUpgradeDatabase, the check made at start-up, on embedded database files in
 * different states: without a stored version, current, too new, one release behind, blocked in a
 * step, or missing. Check hands in the recorders, and the tests then look at the file, its backup
 * and the drift values computed from it. A refused or failed upgrade returns normally and leaves a
 * notice, while a file that cannot be opened raises an error. After each test the fixture requires
 * that the connection holder is gone and the password appears in no recorded text.
 */
#include "errorof.h"
#include <support/tdbupdatetestfolder.h>
#include <support/trecordingupdatelog.h>

#include <DBUpdater/tdacdatabaseconnection.h>
#include <DBUpdater/tfrmdbupdate.h>
#include <DBUpdater/upgradeatstartup.h>
#include <db/tdatabasestore.h>
#include <db/tdmplovaado.h>
#include <domain/tcrop.h>
#include <domain/twaterlayer.h>
#include <drift/driftcalculation.h>
#include <support/qstringprinter.h>
#include <support/tpublisheddrift.h>
#include <support/tscriptedmessages.h>
#include <util/registry.h>

#include <gtest/gtest.h>

namespace {

const QString cTitle = QStringLiteral("ORBIK_PLOVA");
const QString cPassword = QStringLiteral("Kx7-notTheDefault");

// The start-up check, with a password setting that must stay out of sight.
class TUpgradeAtStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("DatabaseAdminPassword"),
                              cPassword);
        // Proves that the setting is in effect. Otherwise the searches in TearDown would pass
        // without meaning anything.
        ASSERT_EQ(DatabaseAdminPassword(), cPassword);
        FFolder.FillExampleProjectPaths();
    }

    void TearDown() override
    {
        // The check has to remove its connection holder on each way out, including the one where
        // it raises an error.
        EXPECT_EQ(ErrorOf([] { TDACDatabaseConnection::GetSingleton(); }),
                  QStringLiteral("Error: Object not created, use TDACDatabaseConnection.CreateSingleton."));
        for (const QString &text : FMessages->Texts() + FNotices.Texts())
            EXPECT_FALSE(text.contains(cPassword)) << text.toStdString();
        for (const QString &line : FLog.Lines)
            EXPECT_FALSE(line.contains(cPassword)) << line.toStdString();
    }

    // There is no result to test: the outcome shows only in the file, in the recorders or as a
    // raised error.
    void Check(const QString &dbFile)
    {
        CheckAndUpgradeDatabase(TDatabaseStore::Embedded(dbFile), cTitle, TRecordingUpdateLog::Factory(FLog),
                                FNotices);
    }

    TDBUpdateTestFolder FFolder;
    TScriptedMessages::TGuard FMessages;
    TRecordingUpdateLog::TRecord FLog;
    TNotices FNotices;
};

} // namespace

class TUpgradeAtStartupGap : public TUpgradeAtStartupTest,
                             public ::testing::WithParamInterface<TVersionTableGap>
{
};

TEST_P(TUpgradeAtStartupGap, brings_a_database_without_a_stored_version_to_the_current_one)
{
    FFolder.MakeVersionGap(GetParam());

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), TfrmDBUpdate::cCurrentDBVersion);
    // All three paths are cleared, so the run included the step to version 2.
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 3);
    const QStringList backups = FFolder.BackupFiles();
    ASSERT_EQ(backups.size(), 1);
    // A missing version table and an empty one are both taken as version 1, and the backup's name
    // says so.
    EXPECT_TRUE(backups.first().startsWith(QLatin1String("PLOVA_Backup_v1_")))
        << backups.first().toStdString();
    EXPECT_EQ(
        FMessages->Texts(),
        QStringList{QStringLiteral("The ORBIK_PLOVA database with version 1 needs updating to version %1.")
                        .arg(TfrmDBUpdate::cCurrentDBVersion)});
    EXPECT_EQ(FLog.Title, cTitle);
    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(1));
}

INSTANTIATE_TEST_SUITE_P(Gaps, TUpgradeAtStartupGap,
                         ::testing::Values(TVersionTableGap::Missing, TVersionTableGap::Empty),
                         VersionGapName);

TEST_F(TUpgradeAtStartupTest, leaves_a_current_database_alone)
{
    FFolder.SetVersion(TfrmDBUpdate::cCurrentDBVersion);

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), TfrmDBUpdate::cCurrentDBVersion);
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 0);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_TRUE(FNotices.IsEmpty());
    EXPECT_EQ(FLog.Created, 0);
}

// The late-vine drift of one air-blast application 3 m from the bank of the
// generic ditch: X1 = 3 + 0.5, X2 = 4.5.
double LateVineDeposition(TdmPlovaADO &dm)
{
    const std::unique_ptr<TCrop> vinesLate = dm.Reference().GetCrop(25);
    const std::unique_ptr<TWaterLayer> ditch = dm.Reference().GetWaterLayer(QStringLiteral("orbik_ditch"));
    // The calculation fills three results, of which the tests need just the deposition.
    double deposition = 0, massLoading = 0, concentration = 0;
    EXPECT_TRUE(CalculateDriftLoading(dm, QStringLiteral("air blast"), 1, vinesLate.get(), 100, ditch.get(),
                                      deposition, massLoading, concentration));
    return deposition;
}

TEST_F(TUpgradeAtStartupTest, gives_a_file_of_the_previous_release_the_published_drift_regressions)
{
    const int previous = PublishedDriftVersion() - 1;
    ASSERT_GT(previous, 0);
    FFolder.SetVersion(previous);
    // Class 5 is late vines and 1 the number of applications. The strip runs from 3.5 to 4.5, the
    // same X1 and X2 as in LateVineDeposition. The mean is about 5.173, so half of it, about 2.59,
    // separates the old curve's third, about 1.72, from the published value.
    const double published = PublishedStripMean(PublishedRegression(5, 1), 3.5, 4.5);
    {
        // The inner scope closes this connection before Check opens the same file.
        TdmPlovaADO dm;
        dm.Connect(FFolder.Database());
        // The previous release gives late vines the early-vine curve: a third of the drift.
        EXPECT_LT(LateVineDeposition(dm), published / 2);
    }

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), TfrmDBUpdate::cCurrentDBVersion);
    EXPECT_EQ(FLog.Lines, TRecordingUpdateLog::CompleteUpgradeLines(previous));
    const QStringList backups = FFolder.BackupFiles();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups.first().startsWith(QStringLiteral("PLOVA_Backup_v%1_").arg(previous)))
        << backups.first().toStdString();
    TdmPlovaADO dm;
    dm.Connect(FFolder.Database());
    // Both sides come from the same regression, so the tolerance covers floating-point rounding
    // and nothing more.
    EXPECT_NEAR(LateVineDeposition(dm), published, 1e-12);
    // Pins the expected value itself to a number, so that a mistake in the helpers that compute it
    // cannot go unnoticed.
    EXPECT_NEAR(published, 5.173, 0.0005);
    ExpectPublishedRegressions(dm);
    // The backup is the file as it was.
    TdmPlovaADO backup;
    backup.Connect(FFolder.File(QStringLiteral("data/")) + backups.first());
    // The backup still gives the old curve, so it was taken before the drift step ran.
    EXPECT_LT(LateVineDeposition(backup), published / 2);
}

TEST_F(TUpgradeAtStartupTest, a_failed_drift_step_leaves_the_previous_rows_whole)
{
    const int previous = PublishedDriftVersion() - 1;
    FFolder.SetVersion(previous);
    {
        // The late-vine rows come after those of classes 1 to 4.
        TDACDatabase database;
        // The exception and the trigger are stored in the file, so they remain in force after this
        // connection closes at the end of the block.
        FFolder.ConnectTo(database);
        // Has to exist before the trigger that names it is created.
        database.ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_DRIFT_LOCKED 'late vines are locked'"));
        // Classes 1 to 4 go in without trouble and the first row of class 5 raises, so the step
        // breaks off with part of its work done. Only undoing the whole step can give the results
        // checked below.
        database.ExecuteDirect(
            QStringLiteral("CREATE TRIGGER T_DRIFT_LOCKED FOR ORBIKREGRESSION BEFORE INSERT AS "
                           "BEGIN IF (NEW.GanzelmeierID = 5) THEN EXCEPTION E_DRIFT_LOCKED; END"));
    }

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), previous);
    EXPECT_EQ(FNotices.Texts(TNotices::TKind::Error).size(), 1);
    EXPECT_EQ(FLog.Lines.last(), QStringLiteral("INTERNAL ERROR: the database upgrade is not complete"));
    TdmPlovaADO dm;
    dm.Connect(FFolder.Database());
    // A step that was kept in part would leave a different number of rows.
    EXPECT_EQ(dm.SelectValue(QStringLiteral("SELECT COUNT(*) FROM OrbikRegression")).toInt(),
              int(std::size(cPublishedRegressions)));
    // Class 1 comes before the blocked class 5, so finding its old values shows that rows already
    // inserted were undone as well.
    float hinge = -1;
    // Arable, two applications, as the previous release rounded it.
    EXPECT_EQ(GetRegressionParams(dm, 1, 2, hinge), (TRegParams{2.44, -1.01, 2.44, -1.01}));
    EXPECT_LT(LateVineDeposition(dm), PublishedStripMean(PublishedRegression(5, 1), 3.5, 4.5) / 2);
}

TEST_F(TUpgradeAtStartupTest, lets_start_up_go_on_with_a_database_too_new)
{
    FFolder.SetVersion(TfrmDBUpdate::cCurrentDBVersion + 1);

    // Check has to return here, since an exception would fail the test.
    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), TfrmDBUpdate::cCurrentDBVersion + 1);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    ASSERT_EQ(FNotices.Texts().size(), 1);
    EXPECT_TRUE(FNotices.Texts().first().contains(QLatin1String("is too high for this application")));
}

TEST_F(TUpgradeAtStartupTest, lets_start_up_go_on_after_a_failed_step)
{
    FFolder.SetVersion(1);
    FFolder.BlockProjectUpdates();

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), 1);
    EXPECT_EQ(FNotices.Texts(TNotices::TKind::Error).size(), 1);
    EXPECT_EQ(FLog.Lines.last(), QStringLiteral("INTERNAL ERROR: the database upgrade is not complete"));
}

TEST_F(TUpgradeAtStartupTest, ends_start_up_when_the_database_cannot_be_opened)
{
    const QString missing = FFolder.File(QStringLiteral("data/ELSEWHERE.FDB"));

    // Unlike a failed step, this error must reach the caller.
    const QString message = ErrorOf([&] { Check(missing); });

    // The path stands at both places marked %1, and a single arg() call fills the two of them.
    EXPECT_EQ(message,
              QStringLiteral(
                  "Could not connect to the database %1.\rPlease verify the database settings (Database, "
                  "DatabaseUser) in PLOVA.conf.\r\r(ErrorMessage = File %1 does not exist, ErrorClass = "
                  "EPlovaError)")
                  .arg(missing));
    // TearDown searches the messages, notices and log lines but not a raised error, so this text
    // needs its own search.
    EXPECT_FALSE(message.contains(cPassword));
    EXPECT_EQ(FLog.Created, 0);
}
