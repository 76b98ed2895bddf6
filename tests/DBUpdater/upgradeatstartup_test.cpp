#include "errorof.h"
#include "tdbupdatetestfolder.h"
#include "trecordingupdatelog.h"

#include <DBUpdater/tdacdatabaseconnection.h>
#include <DBUpdater/tfrmdbupdate.h>
#include <DBUpdater/upgradeatstartup.h>
#include <db/tdatabasestore.h>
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
        ASSERT_EQ(DatabaseAdminPassword(), cPassword);
        FFolder.FillExampleProjectPaths();
    }

    void TearDown() override
    {
        EXPECT_EQ(ErrorOf([] { TDACDatabaseConnection::GetSingleton(); }),
                  QStringLiteral("Error: Object not created, use TDACDatabaseConnection.CreateSingleton."));
        for (const QString &text : FMessages->Texts())
            EXPECT_FALSE(text.contains(cPassword)) << text.toStdString();
        for (const QString &line : FLog.Lines)
            EXPECT_FALSE(line.contains(cPassword)) << line.toStdString();
    }

    void Check(const QString &dbFile)
    {
        CheckAndUpgradeDatabase(TDatabaseStore::Embedded(dbFile), cTitle, TRecordingUpdateLog::Factory(FLog));
    }

    TDBUpdateTestFolder FFolder;
    TScriptedMessages::TGuard FMessages;
    TRecordingUpdateLog::TRecord FLog;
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
    EXPECT_EQ(FFolder.ExampleProjectsWithoutPath(), 3);
    const QStringList backups = FFolder.BackupFiles();
    ASSERT_EQ(backups.size(), 1);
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
    EXPECT_EQ(FLog.Created, 0);
}

TEST_F(TUpgradeAtStartupTest, lets_start_up_go_on_with_a_database_too_new)
{
    FFolder.SetVersion(TfrmDBUpdate::cCurrentDBVersion + 1);

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), TfrmDBUpdate::cCurrentDBVersion + 1);
    EXPECT_EQ(FMessages->Texts().size(), 1);
    EXPECT_TRUE(FMessages->Texts().first().contains(QLatin1String("is too high for this application")));
}

TEST_F(TUpgradeAtStartupTest, lets_start_up_go_on_after_a_failed_step)
{
    FFolder.SetVersion(1);
    FFolder.BlockProjectUpdates();

    Check(FFolder.Database());

    EXPECT_EQ(FFolder.StoredVersion(), 1);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")).size(), 1);
    EXPECT_EQ(FLog.Lines.last(), QStringLiteral("INTERNAL ERROR: the database upgrade is not complete"));
}

TEST_F(TUpgradeAtStartupTest, ends_start_up_when_the_database_cannot_be_opened)
{
    const QString missing = FFolder.File(QStringLiteral("data/ELSEWHERE.FDB"));

    const QString message = ErrorOf([&] { Check(missing); });

    EXPECT_EQ(
        message,
        QStringLiteral("Could not connect to database.\rPlease verify the database settings in the .ini file."
                       "\r\r(ErrorMessage = File %1 does not exist, ErrorClass = EPlovaError)")
            .arg(missing));
    EXPECT_FALSE(message.contains(cPassword));
    EXPECT_EQ(FLog.Created, 0);
}
