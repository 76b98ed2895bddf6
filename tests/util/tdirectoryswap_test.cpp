// The whole-tree replacement: the swap itself, its clean-up after a
// failure, and the recovery of every state that a kill between its steps
// can leave.
#include <util/eplovaerror.h>
#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

class TDirectorySwapTest : public ::testing::Test
{
protected:
    QString Path(const QString &relative) const { return FDir.filePath(relative); }

    // An assertion in this helper ends only the helper, not the test that called it. The missing
    // parent folders are made first, so writing a file below the staging path is what creates the
    // staged tree.
    static void WriteFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    // The "(missing)" text tells an absent file from an empty one and shows up readably in a
    // failed comparison.
    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // The entries of the temp folder, sorted.
    QStringList Entries() const
    {
        return QDir(FDir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // Must stay declared before FTarget, whose initialiser calls Path and so needs the folder to
    // exist.
    QTemporaryDir FDir;
    const QString FTarget = Path(QStringLiteral("P1"));
};

TEST_F(TDirectorySwapTest, staging_lies_beside_the_target_and_is_made_by_the_caller)
{
    // The trailing slash is deliberate input: taken literally it would put the staging and lock
    // names inside the target instead of beside it.
    const TDirectorySwap swap(FTarget + QStringLiteral("/"));
    EXPECT_EQ(QFileInfo(swap.StagingPath()).dir(), QDir(FDir.path()));
    EXPECT_NE(QFileInfo(swap.StagingPath()).fileName(), QStringLiteral("P1"));
    EXPECT_FALSE(swap.IsStaged());
    // Only the swap's lock file, beside the target and never in its tree.
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1.plova-lock")});
}

TEST_F(TDirectorySwapTest, commit_replaces_the_whole_old_tree_by_the_staged_one)
{
    WriteFile(FTarget + QStringLiteral("/PRZM/old.pzm"), "old");
    WriteFile(FTarget + QStringLiteral("/report.txt"), "old report");
    {
        // The block ends the swap's life before the checks, so its lock file is gone and the entry
        // list can be exactly P1.
        TDirectorySwap swap(FTarget);
        WriteFile(swap.StagingPath() + QStringLiteral("/report.txt"), "new report");
        ASSERT_TRUE(swap.IsStaged());
        swap.Commit();
    }
    EXPECT_EQ(ReadFile(FTarget + QStringLiteral("/report.txt")), "new report");
    // PRZM was only in the old tree; its absence shows that the tree was replaced and not merged.
    EXPECT_FALSE(QFileInfo::exists(FTarget + QStringLiteral("/PRZM")));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1")});
}

TEST_F(TDirectorySwapTest, commit_puts_the_staged_tree_where_there_was_none)
{
    {
        TDirectorySwap swap(FTarget);
        WriteFile(swap.StagingPath() + QStringLiteral("/report.txt"), "new");
        swap.Commit();
    }
    EXPECT_EQ(ReadFile(FTarget + QStringLiteral("/report.txt")), "new");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1")});
}

TEST_F(TDirectorySwapTest, without_commit_the_staged_tree_goes_and_the_old_one_stays)
{
    WriteFile(FTarget + QStringLiteral("/report.txt"), "old");
    {
        TDirectorySwap swap(FTarget);
        // Leaving the block without Commit makes the destructor remove the staged tree, along with
        // the lock file.
        WriteFile(swap.StagingPath() + QStringLiteral("/PRZM/half.pzm"), "half");
    }
    EXPECT_EQ(ReadFile(FTarget + QStringLiteral("/report.txt")), "old");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("P1")});
}

TEST_F(TDirectorySwapTest, failed_rename_raises_and_leaves_the_old_tree_in_place)
{
    WriteFile(FTarget + QStringLiteral("/report.txt"), "old");
    TDirectorySwap swap(FTarget);
    // Nothing staged: the second rename has nothing to move.
    try {
        // The old tree has to be back under its name when the error arrives, even though the
        // rename that failed comes after the one that moves it aside.
        swap.Commit();
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot rename "))) << error.what();
    }
    EXPECT_EQ(ReadFile(FTarget + QStringLiteral("/report.txt")), "old");
    // The swap object is still alive here, so its lock file is expected beside the target.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("P1"), QStringLiteral("P1.plova-lock")}));
}

TEST_F(TDirectorySwapTest, linked_old_tree_loses_only_its_link)
{
    WriteFile(Path(QStringLiteral("elsewhere/report.txt")), "old");
    // The target is a symbolic link to a folder, so clearing away the old tree must delete the
    // link and not follow it into elsewhere.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("elsewhere")), FTarget));
    {
        TDirectorySwap swap(FTarget);
        WriteFile(swap.StagingPath() + QStringLiteral("/report.txt"), "new");
        swap.Commit();
    }
    EXPECT_EQ(ReadFile(FTarget + QStringLiteral("/report.txt")), "new");
    EXPECT_EQ(ReadFile(Path(QStringLiteral("elsewhere/report.txt"))), "old");
    // The list is sorted with regard to case, so the capital P comes before the small e.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("P1"), QStringLiteral("elsewhere")}));
}

// What a kill leaves between the swap's steps, and what recovery makes of it.
struct TLeftoverCase
{
    const char *Name;
    // In these three fields no value means that the tree does not exist; a value is the text of
    // its report.txt, which tells later which tree ended up in the target.
    std::optional<QByteArray> Target;
    std::optional<QByteArray> Staging;
    std::optional<QByteArray> Old;
    // The report in the target after recovery; empty when there is no target.
    std::optional<QByteArray> Recovered;
    // The same after the swap is rolled forward (its commit was recorded).
    std::optional<QByteArray> RolledForward;
};

// gtest finds this by argument lookup and uses it to print the parameter, so a failure shows the
// case's name instead of raw bytes.
void PrintTo(const TLeftoverCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TDirectorySwapLeftoverTest : public TDirectorySwapTest,
                                   public ::testing::WithParamInterface<TLeftoverCase>
{
protected:
    // Creates only the trees that the case has, under the names the swap itself would use. P2 is a
    // bystander that recovery of P1 must not touch.
    void Leave() const
    {
        const TLeftoverCase &c = GetParam();
        const std::pair<QString, std::optional<QByteArray>> trees[]
            = {{FTarget, c.Target},
               {TDirectorySwap::StagingName(FTarget), c.Staging},
               {TDirectorySwap::OldName(FTarget), c.Old}};
        for (const auto &tree : trees)
            if (tree.second)
                WriteFile(tree.first + QStringLiteral("/report.txt"), *tree.second);
        WriteFile(Path(QStringLiteral("P2/report.txt")), "other project");
    }

    void ExpectRecovered() const { ExpectTarget(GetParam().Recovered); }

    // The exact entry list also proves that no staging, old or lock name is left behind. P1 is put
    // in front of P2 to match the sorted listing.
    void ExpectTarget(const std::optional<QByteArray> &recovered) const
    {
        QStringList expected{QStringLiteral("P2")};
        if (recovered) {
            expected.prepend(QStringLiteral("P1"));
            EXPECT_EQ(ReadFile(FTarget + QStringLiteral("/report.txt")), *recovered);
        }
        EXPECT_EQ(Entries(), expected);
        EXPECT_EQ(ReadFile(Path(QStringLiteral("P2/report.txt"))), "other project");
    }
};

TEST_P(TDirectorySwapLeftoverTest, start_up_recovery_of_the_folder_restores_or_removes)
{
    Leave();
    // No callback is passed here, so the outcome depends on the trees alone: with "new" staged and
    // "old" set aside, the old tree returns.
    TDirectorySwap::RecoverFolder(FDir.path());
    ExpectRecovered();
}

TEST_P(TDirectorySwapLeftoverTest, the_next_swap_of_the_target_recovers_first)
{
    Leave();
    {
        // The constructor does the recovery, so a leftover staged tree is already gone and cannot
        // be mistaken for one staged by this swap.
        const TDirectorySwap swap(FTarget);
        EXPECT_FALSE(swap.IsStaged());
        EXPECT_FALSE(QFileInfo::exists(TDirectorySwap::OldName(FTarget)));
    }
    ExpectRecovered();
}

// A live process's swap in progress: start-up recovery elsewhere must not
// undo it, and neither may the next swap of the same target.
TEST_P(TDirectorySwapLeftoverTest, what_a_live_process_holds_is_left_alone)
{
    Leave();
    {
        TFolderLock live;
        ASSERT_EQ(live.TryLock(FTarget), TFolderLock::TResult::Locked);
        // Taken after the lock, so the list includes the lock file, which must also survive both
        // attempts.
        const QStringList left = Entries();
        // The callback would accept any staged directory, so it is the lock and not the answer
        // that keeps everything in place.
        TDirectorySwap::RecoverFolder(FDir.path(), [](const QString &) { return true; });
        EXPECT_EQ(Entries(), left);
        try {
            // The constructor must throw before it recovers anything; the list is compared again
            // below to show that a refused swap changed nothing.
            const TDirectorySwap second(FTarget);
            ADD_FAILURE() << "a second swap of a held target";
        } catch (const EPlovaError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("The directory %1 is in use by another process")
                                           .arg(QDir::cleanPath(FTarget)));
        }
        EXPECT_EQ(Entries(), left);
    }
    // Once it is gone its leftovers are recovered as any killed process's.
    TDirectorySwap::RecoverFolder(FDir.path());
    // The live lock ended with the block above, so the same call that was held off before now does
    // its work.
    ExpectRecovered();
}

// A killed process's lock file stays, but not its lock.
TEST_P(TDirectorySwapLeftoverTest, a_lock_file_a_kill_left_is_recovered_and_removed)
{
    Leave();
    // The temporary QFile creates the file and closes it at once, which leaves a lock file that
    // nobody holds.
    ASSERT_TRUE(QFile(TFolderLock::LockPath(FTarget)).open(QIODevice::WriteOnly));
    TDirectorySwap::RecoverFolder(FDir.path());
    ExpectRecovered();
}

TEST_P(TDirectorySwapLeftoverTest, a_swap_whose_commit_was_recorded_rolls_forward)
{
    Leave();
    // Unlike recovery, this lets the staged tree win: with "old" in place and "staged" beside it
    // the target ends as "staged", where recovery keeps "old". With nothing staged the target
    // stays as it is.
    TDirectorySwap::RollForward(FTarget);
    ExpectTarget(GetParam().RolledForward);
}

// A staged tree is complete before its commit: "staged" stands for it where
// a roll forward would find it, "half" where only undoing can.
INSTANTIATE_TEST_SUITE_P(
    Kills, TDirectorySwapLeftoverTest,
    ::testing::Values(
        TLeftoverCase{"while staging, old tree in place", "old", "staged", std::nullopt, "old", "staged"},
        TLeftoverCase{"while staging a first tree", std::nullopt, "half", std::nullopt, std::nullopt, "half"},
        TLeftoverCase{"between the two renames", std::nullopt, "new", "old", "old", "new"},
        TLeftoverCase{"before the old tree was removed", "new", std::nullopt, "old", "new", "new"},
        TLeftoverCase{"nothing left", "old", std::nullopt, std::nullopt, "old", "old"}));

// Empty says whether the staged directory has no files, Wanted is the callback's answer, and
// TargetAfter tells whether the target must exist afterwards.
struct TWantedCase
{
    const char *Name;
    bool Empty;
    bool Wanted;
    bool TargetAfter;
};

class TDirectorySwapWantedTest : public TDirectorySwapTest, public ::testing::WithParamInterface<TWantedCase>
{
};

// A save stages its project directory empty and renames it after its commit.
TEST_P(TDirectorySwapWantedTest, an_empty_staged_directory_whose_rows_want_it_is_put_in_place)
{
    const QString staging = TDirectorySwap::StagingName(FTarget);
    ASSERT_TRUE(QDir().mkpath(staging));
    // A file in the staged directory marks it as half written, so it must be removed even when the
    // rows want the target.
    if (!GetParam().Empty)
        WriteFile(staging + QStringLiteral("/report.txt"), "half");
    // Collects the paths the callback was asked about, to check that an empty directory leads to
    // exactly one question, with the target's cleaned path.
    QStringList asked;
    TDirectorySwap::RecoverFolder(FDir.path(), [&](const QString &target) {
        asked << target;
        return GetParam().Wanted;
    });
    EXPECT_EQ(QFileInfo(FTarget).isDir(), GetParam().TargetAfter);
    // The staging name is free in each case, whether the directory was renamed into place or
    // deleted.
    EXPECT_FALSE(QFileInfo::exists(staging));
    // For a directory with files the test leaves open whether the callback is asked at all.
    if (GetParam().Empty) {
        EXPECT_EQ(asked, QStringList{QDir::cleanPath(FTarget)});
    }
}

// Only the first case, empty and wanted, ends with a target; the other two each lack one of these
// conditions.
INSTANTIATE_TEST_SUITE_P(Saves, TDirectorySwapWantedTest,
                         ::testing::Values(TWantedCase{"rows_committed", true, true, true},
                                           TWantedCase{"rows_not_committed", true, false, false},
                                           TWantedCase{"not_empty", false, true, false}),
                         [](const ::testing::TestParamInfo<TWantedCase> &info) { return info.param.Name; });

} // namespace
