// The work of a commit beside its rows: directories staged just before it,
// put in place after it or removed when it fails, and actions that only
// follow it.
#include <db/tcommitwork.h>
#include <util/eplovaerror.h>
#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <support/qstringprinter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TCommitWorkTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return FBase.filePath(name); }

    QString Raised(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const EPlovaError &error) {
            return error.Message();
        }
        return {};
    }

    QTemporaryDir FBase;
    TCommitWork FWork;
};

TEST_F(TCommitWorkTest, staged_directories_appear_only_when_the_commit_is_finished)
{
    const QString leaf = Path(QStringLiteral("new/deep/leaf"));
    FWork.AddDirectory(leaf);
    FWork.StageDirectories();
    // Until the commit only the staging name exists: a kill leaves no project directory.
    EXPECT_FALSE(QFileInfo::exists(leaf));
    EXPECT_TRUE(QFileInfo(TDirectorySwap::StagingName(leaf)).isDir());

    FWork.Finish();
    EXPECT_TRUE(QFileInfo(leaf).isDir());
    EXPECT_FALSE(QFileInfo::exists(TDirectorySwap::StagingName(leaf)));
}

TEST_F(TCommitWorkTest, clear_removes_only_what_it_made_and_keeps_existing_directories)
{
    const QString kept = Path(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(kept + QStringLiteral("/content")));
    FWork.AddDirectory(kept);
    FWork.AddDirectory(Path(QStringLiteral("new/deep/leaf")));
    FWork.StageDirectories();

    FWork.Clear();
    EXPECT_TRUE(QFileInfo(kept + QStringLiteral("/content")).isDir());
    // The missing parents it made go with the staged leaf.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("new"))));

    // An existing directory is neither replaced nor emptied by a finished commit.
    FWork.AddDirectory(kept);
    FWork.StageDirectories();
    FWork.Finish();
    EXPECT_TRUE(QFileInfo(kept + QStringLiteral("/content")).isDir());
}

TEST_F(TCommitWorkTest, a_directory_that_cannot_be_made_takes_back_the_ones_before_it)
{
    ASSERT_TRUE(QFile(Path(QStringLiteral("file"))).open(QIODevice::WriteOnly));
    for (const QString &blocked : {QStringLiteral("file/sub"), QStringLiteral("file")}) {
        FWork.AddDirectory(Path(QStringLiteral("made")));
        FWork.AddDirectory(Path(blocked));
        EXPECT_EQ(Raised([&] { FWork.StageDirectories(); }),
                  QStringLiteral("Cannot create the directory ") + Path(blocked));
        EXPECT_EQ(QDir(FBase.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("file")});
        EXPECT_TRUE(QFileInfo(Path(QStringLiteral("file"))).isFile());

        // Forgotten: a later commit makes nothing of it.
        FWork.StageDirectories();
        FWork.Finish();
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("made"))));
    }
}

// Another process may write into a parent folder this commit made, at the
// same time: a failed commit takes back only its own, empty folders.
TEST_F(TCommitWorkTest, clear_keeps_a_made_parent_that_another_process_wrote_into)
{
    FWork.AddDirectory(Path(QStringLiteral("new/deep/leaf")));
    FWork.StageDirectories();
    const QString other = Path(QStringLiteral("new/other/report.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).path()));
    ASSERT_TRUE(QFile(other).open(QIODevice::WriteOnly));

    FWork.Clear();
    EXPECT_TRUE(QFileInfo(other).isFile());
    EXPECT_EQ(
        QDir(Path(QStringLiteral("new"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{QStringLiteral("other")});
}

TEST_F(TCommitWorkTest, a_directory_another_process_is_staging_is_neither_taken_nor_undone)
{
    const QString dir = Path(QStringLiteral("P1"));
    TFolderLock live;
    ASSERT_EQ(live.TryLock(dir), TFolderLock::TResult::Locked);
    ASSERT_TRUE(QDir().mkdir(TDirectorySwap::StagingName(dir)));
    FWork.AddDirectory(Path(QStringLiteral("made")));
    FWork.AddDirectory(dir);
    EXPECT_EQ(Raised([&] { FWork.StageDirectories(); }),
              QStringLiteral("The directory %1 is in use by another process").arg(dir));
    EXPECT_EQ(
        QDir(FBase.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
        (QStringList{QStringLiteral("P1.plova-lock"), QStringLiteral("P1.plova-staging")}));
}

TEST_F(TCommitWorkTest, an_existing_directory_another_process_holds_needs_no_lock)
{
    const QString dir = Path(QStringLiteral("P1"));
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/KAVREN")));
    TFolderLock live;
    ASSERT_EQ(live.TryLock(dir), TFolderLock::TResult::Locked);
    FWork.AddDirectory(dir);
    EXPECT_NO_THROW(FWork.StageDirectories());
    FWork.Finish();
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/KAVREN")).isDir());
}

TEST_F(TCommitWorkTest, actions_run_in_order_after_the_commit_and_never_after_a_rollback)
{
    QStringList done;
    FWork.AddAfterCommit([&] { done << QStringLiteral("dropped"); });
    FWork.Clear();
    FWork.AddAfterCommit([&] { done << QStringLiteral("first"); });
    FWork.AddAfterCommit([&] { done << QStringLiteral("second"); });
    FWork.Finish();
    FWork.Finish();
    EXPECT_EQ(done, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

} // namespace
