// The work of a commit beside its rows: directories made just before it and
// removed again when it fails, and actions that only follow it.
#include <db/tcommitwork.h>
#include <util/eplovaerror.h>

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

    QTemporaryDir FBase;
    TCommitWork FWork;
};

TEST_F(TCommitWorkTest, undo_removes_only_the_folders_it_made)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("kept"))));
    FWork.AddDirectory(Path(QStringLiteral("kept")));
    FWork.AddDirectory(Path(QStringLiteral("new/deep/leaf")));
    FWork.MakeDirectories();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("kept"))).isDir());
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("new/deep/leaf"))).isDir());

    FWork.Undo();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("kept"))).isDir());
    // The missing parents it made go with the leaf.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("new"))));
}

TEST_F(TCommitWorkTest, a_directory_that_cannot_be_made_takes_back_the_ones_before_it)
{
    ASSERT_TRUE(QFile(Path(QStringLiteral("file"))).open(QIODevice::WriteOnly));
    FWork.AddDirectory(Path(QStringLiteral("made")));
    FWork.AddDirectory(Path(QStringLiteral("file/sub")));
    QString raised;
    try {
        FWork.MakeDirectories();
    } catch (const EPlovaError &error) {
        raised = error.Message();
    }
    EXPECT_EQ(raised, QStringLiteral("Cannot create the directory ") + Path(QStringLiteral("file/sub")));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("made"))));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("file"))).isFile());

    // Forgotten: a later commit makes nothing of it.
    FWork.MakeDirectories();
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("made"))));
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
