// The lock that tells a live process's folder from a killed one's: held by
// a child process until it is killed, and gone with it.
#include <util/eplovaerror.h>
#include <util/tfolderlock.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class TFolderLockTest : public ::testing::Test
{
protected:
    // A child process that holds the lock of `folder` until it is killed.
    static pid_t HoldInChild(const QString &folder)
    {
        // The child reports through this pipe, so the parent goes on only after the lock attempt
        // has been made.
        int ready[2];
        if (::pipe(ready) != 0)
            return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            TFolderLock lock;
            const char held = lock.TryLock(folder) == TFolderLock::TResult::Locked ? '1' : '0';
            (void)!::write(ready[1], &held, 1);
            // The child must never return into the test code, and its lock object has to stay
            // alive until the signal comes.
            for (;;)
                ::pause();
        }
        char held = '0';
        ::close(ready[1]);
        // The parent has closed its own write end before this read, so a child that dies early
        // gives end of file here instead of a wait without end.
        const bool answered = child > 0 && ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
        return answered && held == '1' ? child : -1;
    }

    // Waiting for the child makes sure that it is gone, and its lock with it, before the test goes
    // on.
    static void Kill(pid_t child)
    {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }

    QTemporaryDir FDir;
    const QString FFolder = FDir.filePath(QStringLiteral("P1"));
};

TEST_F(TFolderLockTest, a_live_process_holds_the_lock_and_a_killed_one_does_not)
{
    const pid_t child = HoldInChild(FFolder);
    ASSERT_GT(child, 0);
    TFolderLock lock;
    EXPECT_EQ(lock.TryLock(FFolder), TFolderLock::TResult::HeldElsewhere);
    // Take turns the refusal into an exception, where TryLock only returns it.
    EXPECT_THROW(lock.Take(FFolder), EPlovaError);
    EXPECT_FALSE(lock.IsHeld());

    Kill(child);
    // The killed child's lock file stays, its lock does not.
    EXPECT_EQ(TFolderLock::LockedIn(FDir.path()), QStringList{QDir::cleanPath(FFolder)});
    EXPECT_EQ(lock.TryLock(FFolder), TFolderLock::TResult::Locked);
    EXPECT_TRUE(lock.IsHeld());
}

TEST_F(TFolderLockTest, release_removes_the_lock_file_and_lets_the_next_holder_in)
{
    TFolderLock first;
    // The trailing slash must lead to the same lock file as the plain path checked below.
    ASSERT_EQ(first.TryLock(FFolder + QStringLiteral("/")), TFolderLock::TResult::Locked);
    EXPECT_TRUE(QFileInfo(TFolderLock::LockPath(FFolder)).isFile());
    first.Release();
    EXPECT_FALSE(QFileInfo::exists(TFolderLock::LockPath(FFolder)));

    // A second process gets the lock while the first object still exists, so Release has really
    // given it up.
    const pid_t child = HoldInChild(FFolder);
    EXPECT_GT(child, 0);
    if (child > 0)
        Kill(child);
}

TEST_F(TFolderLockTest, without_a_parent_folder_there_is_no_lock_file)
{
    TFolderLock lock;
    EXPECT_EQ(lock.TryLock(FDir.filePath(QStringLiteral("missing/P1"))), TFolderLock::TResult::NoLockFile);
    // Take accepts a missing parent folder without an error, so a caller that needs the lock has
    // to ask IsHeld.
    EXPECT_NO_THROW(lock.Take(FDir.filePath(QStringLiteral("missing/P1"))));
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace
