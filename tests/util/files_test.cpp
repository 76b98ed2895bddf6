/*
 * Checks copying files, creating folder paths and removing folder trees, on real files in a
 * temporary folder that is new for each test. FileCopy reports trouble by throwing EPlovaError,
 * whereas ForceDirectories and RemoveDirectory answer with true or false. Small helpers write and
 * read files and turn a thrown message into a string that can be compared. A further group takes
 * the umask out of play to check that owner-only copies and folders get exactly 0600 and 0700.
 */
#include <util/eplovaerror.h>
#include <util/files.h>

#include <support/filemode.h>
#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Creates missing parent folders first, so tests can name nested paths directly. The assertion
// leaves only this helper, not the calling test, which goes on with the failure recorded.
void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// An unreadable or missing file also gives empty content, so a test that expects an empty file
// must check its existence separately.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Returns the message of a failed copy, or an empty string when the copy succeeds. Only
// EPlovaError is caught; another exception type ends the test as a failure.
QString ErrorOf(const QString &source, const QString &target)
{
    try {
        FileCopy(source, target);
    } catch (const EPlovaError &error) {
        return error.Message();
    }
    return {};
}

// Gives each test its own folder, which QTemporaryDir deletes together with its content when the
// fixture goes.
class TTempFolderTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

class FileCopyTest : public TTempFolderTest
{
};

TEST_F(FileCopyTest, copies_into_a_new_file)
{
    // 3 << 20 is 3145728 bytes. The different first and last bytes make a lost or misplaced end
    // visible in otherwise uniform content.
    QByteArray content(3 << 20, 'x'); // more than one chunk
    content[0] = 'a';
    content[content.size() - 1] = 'z';
    WriteFile(Path("source.bin"), content);
    FileCopy(Path("source.bin"), Path("target.bin"));
    EXPECT_EQ(ReadFile(Path("target.bin")), content);
    EXPECT_EQ(ReadFile(Path("source.bin")), content);
}

TEST_F(FileCopyTest, overwrites_an_existing_longer_target)
{
    WriteFile(Path("source.txt"), "new");
    WriteFile(Path("target.txt"), "the old and longer content");
    FileCopy(Path("source.txt"), Path("target.txt"));
    // If the target were not cut to length, the first three bytes would be replaced and the file
    // would read "new old and longer content".
    EXPECT_EQ(ReadFile(Path("target.txt")), "new");
}

TEST_F(FileCopyTest, copies_an_empty_file)
{
    WriteFile(Path("empty"), "");
    WriteFile(Path("target"), "old");
    FileCopy(Path("empty"), Path("target"));
    // Needed because ReadFile would also return empty content if the target had been deleted.
    EXPECT_TRUE(QFileInfo::exists(Path("target")));
    EXPECT_EQ(ReadFile(Path("target")), QByteArray());
}

TEST_F(FileCopyTest, missing_source_names_it_and_keeps_the_target)
{
    WriteFile(Path("target.txt"), "kept");
    EXPECT_EQ(ErrorOf(Path("missing.txt"), Path("target.txt")),
              QStringLiteral("Cannot find file %1").arg(Path("missing.txt")));
    // The source has to be checked before the target is opened for writing, or the old content
    // would be lost.
    EXPECT_EQ(ReadFile(Path("target.txt")), "kept");
}

TEST_F(FileCopyTest, a_folder_is_no_source_file)
{
    QDir().mkpath(Path("folder"));
    // A folder exists under that name, yet it gets the same message as a missing file.
    EXPECT_EQ(ErrorOf(Path("folder"), Path("target.txt")),
              QStringLiteral("Cannot find file %1").arg(Path("folder")));
}

TEST_F(FileCopyTest, empty_paths_are_internal_errors)
{
    WriteFile(Path("source.txt"), "x");
    // A name of spaces only counts as empty, on either side of the copy.
    for (const QString &blank : {QString(), QStringLiteral("  ")}) {
        EXPECT_TRUE(ErrorOf(blank, Path("target.txt")).startsWith(QStringLiteral("Internal error")));
        EXPECT_TRUE(ErrorOf(Path("source.txt"), blank).startsWith(QStringLiteral("Internal error")));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("target.txt")));
}

TEST_F(FileCopyTest, a_target_that_cannot_be_written_fails)
{
    WriteFile(Path("source.txt"), "x");
    const QString target = Path("no-such-folder/target.txt");
    // FileCopy does not create the target's folder; a caller has to do that beforehand, for
    // example with ForceDirectories.
    EXPECT_TRUE(ErrorOf(Path("source.txt"), target).startsWith(QStringLiteral("Cannot copy file ")));
    EXPECT_FALSE(QFileInfo::exists(target));
}

class RemoveDirectoryTest : public TTempFolderTest
{
};

TEST_F(RemoveDirectoryTest, removes_nested_folders_files_and_hidden_entries)
{
    const QString root = Path("root");
    WriteFile(root + "/a.txt", "a");
    WriteFile(root + "/.hidden", "h");
    WriteFile(root + "/sub/b.txt", "b");
    WriteFile(root + "/sub/deeper/c.txt", "c");
    WriteFile(root + "/sub/deeper/deepest/.d", "d");
    QDir().mkpath(root + "/empty/also-empty");
    EXPECT_TRUE(RemoveDirectory(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    // The removal must stop at the named folder and leave its parent alone.
    EXPECT_TRUE(QFileInfo::exists(FDir.path()));
}

TEST_F(RemoveDirectoryTest, removes_links_without_following_them)
{
    WriteFile(Path("outside/keep.txt"), "keep");
    WriteFile(Path("root/file.txt"), "x");
    // The first argument is what the link points to, the second is the link itself. Following this
    // one would delete keep.txt outside the tree.
    ASSERT_TRUE(QFile::link(Path("outside"), Path("root/link-to-folder")));
    ASSERT_TRUE(QFile::link(Path("outside/keep.txt"), Path("root/link-to-file")));
    EXPECT_TRUE(RemoveDirectory(Path("root")));
    EXPECT_FALSE(QFileInfo::exists(Path("root")));
    EXPECT_EQ(ReadFile(Path("outside/keep.txt")), "keep");
}

TEST_F(RemoveDirectoryTest, a_missing_or_unnamed_folder_gives_false)
{
    EXPECT_FALSE(RemoveDirectory(Path("missing")));
    WriteFile(Path("a-file"), "x");
    EXPECT_FALSE(RemoveDirectory(Path("a-file")));
    // An empty name must not mean the current folder.
    const QString current = QDir::currentPath();
    // Working inside the temporary folder means that, if the empty name were taken as the current
    // folder, a-file would vanish and show it. The old folder is restored before the checks.
    ASSERT_TRUE(QDir::setCurrent(FDir.path()));
    const bool removed = RemoveDirectory(QString());
    QDir::setCurrent(current);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(QFileInfo::exists(Path("a-file")));
}

TEST_F(RemoveDirectoryTest, skips_what_cannot_be_deleted_and_removes_the_rest)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    WriteFile(Path("root/gone.txt"), "x");
    WriteFile(Path("root/locked/stays.txt"), "x");
    WriteFile(Path("root/open/gone.txt"), "x");
    // Deleting an entry needs write permission on the folder holding it, so stays.txt cannot be
    // removed while this is in force.
    QFile::setPermissions(Path("root/locked"), QFile::ReadOwner | QFile::ExeOwner);
    const bool removed = RemoveDirectory(Path("root"));
    // Restores write permission so that the temporary folder can be cleaned up afterwards.
    QFile::setPermissions(Path("root/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The result is true although part of the tree remains, so callers must not read it as proof
    // that the folder is gone.
    EXPECT_TRUE(removed);
    EXPECT_TRUE(QFileInfo::exists(Path("root/locked/stays.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("root/gone.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("root/open")));
}

// The user's own data is made 0600 / 0700 whatever the umask would allow.
class OwnerOnlyTest : public TTempFolderTest
{
protected:
    TNoUmask FNoUmask;
};

TEST_F(OwnerOnlyTest, a_copy_is_readable_by_its_owner_only_new_or_replaced)
{
    WriteFile(Path("source.fdb"), "data");
    FileCopy(Path("source.fdb"), Path("plain.fdb"));
    // Proves that the umask is out of play: without this, the 0600 below could come from the
    // environment.
    EXPECT_EQ(FileMode(Path("plain.fdb")), 0666) << "the usual copy follows the umask";

    FileCopy(Path("source.fdb"), Path("new.fdb"), TFileAccess::OwnerOnly);
    // This target already exists with mode 0666, so its permissions have to be narrowed, not just
    // set at creation.
    FileCopy(Path("source.fdb"), Path("plain.fdb"), TFileAccess::OwnerOnly);
    for (const char *copy : {"new.fdb", "plain.fdb"}) {
        EXPECT_EQ(FileMode(Path(copy)), 0600) << copy;
        EXPECT_EQ(ReadFile(Path(copy)), QByteArray("data")) << copy;
    }
}

TEST_F(OwnerOnlyTest, folders_created_are_the_owners_and_existing_ones_keep_their_mode)
{
    ASSERT_TRUE(QDir().mkdir(Path("shared")));
    // With no umask, mkdir alone would leave the folder wider than 0755, so the starting mode is
    // set explicitly.
    ASSERT_TRUE(QFile::setPermissions(Path("shared"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::ExeGroup
                                                          | QFile::ReadOther | QFile::ExeOther));
    ASSERT_EQ(FileMode(Path("shared")), 0755);

    // The trailing slash must not matter, and both new levels, a and b, get 0700, not just the
    // last one.
    EXPECT_TRUE(ForceDirectories(Path("shared/a/b/"), TFileAccess::OwnerOnly));
    EXPECT_EQ(FileMode(Path("shared")), 0755);
    EXPECT_EQ(FileMode(Path("shared/a")), 0700);
    EXPECT_EQ(FileMode(Path("shared/a/b")), 0700);
    EXPECT_TRUE(ForceDirectories(Path("shared/a/b"), TFileAccess::OwnerOnly)); // already there

    WriteFile(Path("file"), "x");
    // A plain file in the middle of the path cannot become a folder, which gives false and no
    // exception.
    EXPECT_FALSE(ForceDirectories(Path("file/sub"), TFileAccess::OwnerOnly));
    EXPECT_FALSE(ForceDirectories(QString(), TFileAccess::OwnerOnly));
}

class ForceDirectoriesTest : public TTempFolderTest
{
};

TEST_F(ForceDirectoriesTest, creates_all_missing_parents)
{
    const QString deep = Path("a/b/c");
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(ForceDirectories(deep)); // already there
    WriteFile(Path("file"), "x");
    // A path that exists already counts as success only if it is a folder.
    EXPECT_FALSE(ForceDirectories(Path("file")));
    EXPECT_FALSE(ForceDirectories(Path("file/sub")));
    EXPECT_FALSE(ForceDirectories(QString()));
}

} // namespace
