// The verdict on a tree left by a crash, and reading and copying trees.
#include "tfiletree.h"

#include <support/qstringprinter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// TFileTree in the global namespace and not move into the unnamed one below. A failed comparison
// then lists paths and contents.
void PrintTo(const TFileTree &tree, std::ostream *out)
{
    for (const auto &[path, bytes] : tree.Entries)
        *out << path.toStdString() << (bytes ? " = " + bytes->toStdString() : std::string(" (dir)")) << "; ";
}

namespace {

using TVersion = TTreeVerdict::TVersion;

// "dir" marks a directory.
TFileTree Tree(const std::map<QString, QString> &entries)
{
    // Both branches name the optional type explicitly because an empty value and a byte array have
    // no common type otherwise. A file whose whole content is "dir" cannot be expressed here.
    TFileTree tree;
    for (const auto &[path, bytes] : entries)
        tree.Entries[path] = bytes == QStringLiteral("dir") ? std::optional<QByteArray>()
                                                            : std::optional<QByteArray>(bytes.toLatin1());
    return tree;
}

// Old: the report and a PRZM file of the first export. New: both rewritten,
// and a new crop directory.
const TFileTree cOld = Tree({{"p", "dir"},
                             {"p/report.txt", "old report"},
                             {"p/PRZM", "dir"},
                             {"p/PRZM/przm.ini", "old ini"},
                             {"p/KAVREN", "dir"}});
// Three paths tell the trees apart: the report, przm.ini and the maize directory. The other
// entries are equal in both, so they appear in a verdict only when they are missing or changed.
const TFileTree cNew = Tree({{"p", "dir"},
                             {"p/report.txt", "new report"},
                             {"p/PRZM", "dir"},
                             {"p/PRZM/przm.ini", "new ini"},
                             {"p/PRZM/maize", "dir"},
                             {"p/KAVREN", "dir"}});

// One found tree with the verdict expected against cOld and cNew.
struct TVerdictCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *Name;
    TFileTree Found;
    TVersion Version;
    QStringList Partial;
    // Compared in order, so the entries must be listed as QString sorts the paths, with capitals
    // before small letters.
    QStringList Differences;
};

// Prints the name alone, which keeps whole trees out of the test listing and failure messages.
void PrintTo(const TVerdictCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TTreeVerdictTest : public ::testing::TestWithParam<TVerdictCase>
{
};

// The lists are streamed on failure so that a mismatch shows every path at once.
TEST_P(TTreeVerdictTest, names_the_version_and_every_entry_of_another)
{
    const TVerdictCase &c = GetParam();
    const TTreeVerdict verdict = TTreeVerdict::Of(c.Found, cOld, cNew);
    EXPECT_EQ(verdict.Version, c.Version);
    EXPECT_EQ(verdict.Partial, c.Partial) << verdict.Partial.join(", ").toStdString();
    EXPECT_EQ(verdict.Differences, c.Differences) << verdict.Differences.join(", ").toStdString();
}

// In the half-written case the ini holds "new", which equals neither "old ini" nor "new ini", so
// it is partial. With the project directory removed, maize still reads as old because the old tree
// lacks it too, while the paths both trees have are missing. The staging case has a file known to
// neither tree, which counts as partial although its bytes equal the new report's; its paths come
// first because "." sorts before "/".
INSTANTIATE_TEST_SUITE_P(
    Trees, TTreeVerdictTest,
    ::testing::Values(TVerdictCase{"old", cOld, TVersion::Old, {}, {}},
                      TVerdictCase{"new", cNew, TVersion::New, {}, {}},
                      TVerdictCase{"new_report_old_ini",
                                   Tree({{"p", "dir"},
                                         {"p/report.txt", "new report"},
                                         {"p/PRZM", "dir"},
                                         {"p/PRZM/przm.ini", "old ini"},
                                         {"p/KAVREN", "dir"}}),
                                   TVersion::Mixed,
                                   {},
                                   {"p/PRZM/maize: old", "p/PRZM/przm.ini: old", "p/report.txt: new"}},
                      TVerdictCase{"half_written_ini",
                                   Tree({{"p", "dir"},
                                         {"p/report.txt", "old report"},
                                         {"p/PRZM", "dir"},
                                         {"p/PRZM/przm.ini", "new"},
                                         {"p/KAVREN", "dir"}}),
                                   TVersion::Mixed,
                                   {"p/PRZM/przm.ini"},
                                   {"p/PRZM/maize: old", "p/PRZM/przm.ini: partial", "p/report.txt: old"}},
                      TVerdictCase{"project_directory_removed",
                                   Tree({}),
                                   TVersion::Mixed,
                                   {},
                                   {"p: missing", "p/KAVREN: missing", "p/PRZM: missing", "p/PRZM/maize: old",
                                    "p/PRZM/przm.ini: missing", "p/report.txt: missing"}},
                      TVerdictCase{"staging_left_beside_the_old_tree",
                                   Tree({{"p", "dir"},
                                         {"p/report.txt", "old report"},
                                         {"p/PRZM", "dir"},
                                         {"p/PRZM/przm.ini", "old ini"},
                                         {"p/KAVREN", "dir"},
                                         {"p.new", "dir"},
                                         {"p.new/report.txt", "new report"}}),
                                   TVersion::Mixed,
                                   {"p.new/report.txt"},
                                   {"p.new: extra directory", "p.new/report.txt: partial",
                                    "p/PRZM/maize: old", "p/PRZM/przm.ini: old", "p/report.txt: old"}}),
    [](const ::testing::TestParamInfo<TVerdictCase> &info) { return std::string(info.param.Name); });

// A fatal assertion returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop as well. The file is closed on return, which makes the bytes visible to the reads that
// follow.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(TFileTreeTest, reads_files_and_directories_masks_time_stamps_and_leaves_out_excluded_paths)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_NO_FATAL_FAILURE(
        WriteFile(root.filePath("p/p_report.txt"), "Created: 21-Dec-2026, 15:37\r\nrest"));
    ASSERT_NO_FATAL_FAILURE(WriteFile(root.filePath("data/PLOVA.FDB"), "rows"));
    // Holds no file, so it shows that empty directories are recorded too.
    ASSERT_TRUE(QDir(root.path()).mkpath("p/KAVREN"));

    // The prefix "data/" drops PLOVA.FDB but leaves the entry "data". The lookbehind keeps
    // "Created: " out of the match and the character class stops before the carriage return, so
    // only the time stamp is replaced and the line ending and "rest" stay.
    const TFileTree tree
        = TFileTree::Read(root.path(), {"data/"},
                          {{"_report.txt", QRegularExpression(QStringLiteral("(?<=Created: )[^\\r\\n]*"))}});
    EXPECT_EQ(tree, Tree({{"data", "dir"},
                          {"p", "dir"},
                          {"p/KAVREN", "dir"},
                          {"p/p_report.txt", "Created: <masked>\r\nrest"}}));
}

// The source has a nested file, a hidden file and an empty directory, the entries a careless copy
// would lose.
TEST(TFileTreeTest, a_copied_folder_reads_as_the_same_tree)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_NO_FATAL_FAILURE(WriteFile(root.filePath("from/a/b.txt"), "b"));
    ASSERT_NO_FATAL_FAILURE(WriteFile(root.filePath("from/.hidden"), "h"));
    ASSERT_TRUE(QDir(root.path()).mkpath("from/empty"));

    // The target is not created beforehand; CopyFolder makes it.
    ASSERT_TRUE(CopyFolder(root.filePath("from"), root.filePath("to")));
    const TFileTree copy = TFileTree::Read(root.filePath("to"), {});
    EXPECT_EQ(copy, TFileTree::Read(root.filePath("from"), {}));
    // The four are .hidden, a, a/b.txt and empty. The count catches a reader that skips the same
    // entry in both folders, which the equality above would not notice.
    EXPECT_EQ(copy.Entries.size(), 4u);
}

} // namespace
