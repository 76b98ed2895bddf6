// A project directory's removal: under a removal name until its rows are
// gone, back under its name when they stay, and what start-up makes of a
// removal name a kill left.
#include <util/eplovaerror.h>
#include <util/tdirectoryremoval.h>
#include <util/tfolderlock.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class TDirectoryRemovalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkpath makes the target and its subfolder in one step, so the tree has both a folder and
        // a file that must survive a round trip.
        ASSERT_TRUE(QDir().mkpath(FTarget + QStringLiteral("/KAVREN")));
        QFile report(FTarget + QStringLiteral("/report.txt"));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write("report");
    }

    // Hidden entries are included and the list is sorted by name, so comparing the whole list also
    // catches any leftover that a test did not expect.
    QStringList Entries() const
    {
        return QDir(FDir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // Must stay declared before FTarget, whose initialiser already uses it.
    QTemporaryDir FDir;
    const QString FTarget = FDir.filePath(QStringLiteral("P1"));
};

TEST_F(TDirectoryRemovalTest, the_tree_leaves_its_name_at_once_and_goes_at_finish)
{
    {
        TDirectoryRemoval removal(FTarget);
        // The constructor alone has renamed the tree and taken the lock; "P1" is gone although
        // nothing is deleted yet.
        EXPECT_EQ(Entries(),
                  (QStringList{QStringLiteral("P1.plova-lock"), QStringLiteral("P1.plova-removed")}));
        removal.Finish();
        // Finish deletes the renamed tree but keeps the lock file, which goes only with the object
        // at the end of the block.
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1.plova-lock")});
    }
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(TDirectoryRemovalTest, a_removal_that_a_live_process_holds_survives_recovery)
{
    const TDirectoryRemoval removal(FTarget);
    // Another process starting up while this one deletes the rows.
    const auto wanted = [](const QString &) {
        return false;
    };
    TDirectoryRemoval::RecoverFolder(FDir.path(), wanted);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("P1.plova-lock"), QStringLiteral("P1.plova-removed")}));
    EXPECT_TRUE(QFileInfo(TDirectoryRemoval::RemovalName(FTarget) + QStringLiteral("/report.txt")).isFile());
}

TEST_F(TDirectoryRemovalTest, a_directory_another_process_holds_is_not_renamed)
{
    TFolderLock live;
    // The lock is held by another object in this same process, and that is enough to make the
    // constructor throw.
    ASSERT_EQ(live.TryLock(FTarget), TFolderLock::TResult::Locked);
    EXPECT_THROW(TDirectoryRemoval{FTarget}, EPlovaError);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("P1"), QStringLiteral("P1.plova-lock")}));
}

TEST_F(TDirectoryRemovalTest, the_tree_comes_back_whole_when_the_rows_stay)
{
    {
        // Destroyed without Finish, the object renames the tree back and removes its lock file.
        const TDirectoryRemoval removal(FTarget);
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1")});
    EXPECT_TRUE(QFileInfo(FTarget + QStringLiteral("/report.txt")).isFile());
    EXPECT_TRUE(QFileInfo(FTarget + QStringLiteral("/KAVREN")).isDir());
}

TEST_F(TDirectoryRemovalTest, a_missing_directory_needs_no_removal)
{
    // Neither the constructor nor Finish raises an error for a missing directory, and no lock file
    // for P9 is left beside P1.
    TDirectoryRemoval removal(FDir.filePath(QStringLiteral("P9")));
    removal.Finish();
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1")});
}

// One state at start-up: RowsStored is what the callback answers, NameTaken puts a new directory
// under the old name, and Entries is the folder's expected content afterwards.
struct TLeftRemovalCase
{
    const char *Name;
    bool RowsStored;
    bool NameTaken;
    QStringList Entries;
};

class TDirectoryRemovalRecoveryTest : public TDirectoryRemovalTest,
                                      public ::testing::WithParamInterface<TLeftRemovalCase>
{
};

TEST_P(TDirectoryRemovalRecoveryTest, start_up_puts_back_or_removes_what_a_kill_left)
{
    // Builds the killed process's state by hand, with the tree under its removal name and no lock
    // file.
    ASSERT_TRUE(QDir().rename(FTarget, TDirectoryRemoval::RemovalName(FTarget)));
    if (GetParam().NameTaken) {
        ASSERT_TRUE(QDir().mkpath(FTarget));
    }
    TDirectoryRemoval::RecoverFolder(FDir.path(), [&](const QString &target) {
        // The callback is given the project's own cleaned path, not the removal name found on
        // disk.
        EXPECT_EQ(target, QDir::cleanPath(FTarget));
        return GetParam().RowsStored;
    });
    EXPECT_EQ(Entries(), GetParam().Entries);
    // The removed project's files come back only under a free name.
    EXPECT_EQ(QFileInfo(FTarget + QStringLiteral("/report.txt")).isFile(),
              GetParam().RowsStored && !GetParam().NameTaken);
}

// With the name taken, P1 is the new empty directory: the old tree is removed although its rows
// are stored, so its report must not be there.
INSTANTIATE_TEST_SUITE_P(
    Kills, TDirectoryRemovalRecoveryTest,
    ::testing::Values(TLeftRemovalCase{"rows_still_stored", true, false, {QStringLiteral("P1")}},
                      TLeftRemovalCase{"rows_deleted", false, false, {}},
                      TLeftRemovalCase{"name_taken_meanwhile", true, true, {QStringLiteral("P1")}}),
    [](const ::testing::TestParamInfo<TLeftRemovalCase> &info) { return info.param.Name; });

} // namespace
