/*
 * Checks which folder counts as the program folder and where files that the program changes are
 * kept. While the program folder is writable and not marked as installed, both are the same place;
 * otherwise changes go to the user's data folder and shipped files are copied there on demand. The
 * parameterised tests run each expectation for a writable, a read-only and an installed folder.
 * SetPlovaDir replaces the program folder for the whole process, so tests that use it have to
 * reset it.
 */
#include <util/plovadir.h>

#include <util/eplovaerror.h>

#include <support/filemode.h>
#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

class PlovaDirTest : public ::testing::Test
{
protected:
    void TearDown() override { SetPlovaDir(QString()); }
};

TEST_F(PlovaDirTest, is_the_folder_of_the_running_executable_with_a_slash)
{
    const QString dir = GetPlovaDir();
    EXPECT_TRUE(dir.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(dir.endsWith(QStringLiteral("//")));
    EXPECT_EQ(QFileInfo(PathToRunningExe()).absolutePath() + QLatin1Char('/'), dir);
    EXPECT_TRUE(QFileInfo(PathToRunningExe()).isExecutable());
    // Tied to the name of the test executable; renaming that target means changing this line.
    EXPECT_EQ(QFileInfo(PathToRunningExe()).fileName(), QStringLiteral("plova_util_tests"));
}

TEST_F(PlovaDirTest, another_folder_can_stand_in_and_be_reset)
{
    const QString running = GetPlovaDir();
    QTemporaryDir folder;
    SetPlovaDir(folder.path());
    EXPECT_EQ(GetPlovaDir(), folder.path() + QLatin1Char('/'));
    // The folder sub is never created, so the path has to be tidied as text: /sub/../ drops out
    // and one slash remains.
    SetPlovaDir(folder.path() + QStringLiteral("/sub/../"));
    EXPECT_EQ(GetPlovaDir(), folder.path() + QLatin1Char('/'));
    SetPlovaDir(QString());
    EXPECT_EQ(GetPlovaDir(), running);
    EXPECT_EQ(QFileInfo(PathToRunningExe()).absolutePath() + QLatin1Char('/'), running);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// The three states a program folder can be in; only Writable keeps the program's changes inside
// it.
enum class TFolderKind {
    Writable,
    /// No write permission for anyone.
    ReadOnly,
    /// Marked by the install rules, whatever its permissions.
    Installed,
};

// A program folder that ships PRZM's record file, as the build tree has it,
// without write permissions, or marked as an installation.
class WritableDataTest : public ::testing::TestWithParam<TFolderKind>
{
protected:
    // The order matters: the files have to be in place before the tree loses its write permission,
    // so the read-only step comes last.
    WritableDataTest()
    {
        WriteFile(FFolder.File(QStringLiteral("PRZM/wpic/chmdat.dat")), "shipped");
        if (GetParam() == TFolderKind::Installed)
            WriteFile(FFolder.File(QStringLiteral("settings/installed")), "an installation");
        if (GetParam() == TFolderKind::ReadOnly)
            FReadOnly.emplace(FFolder.Path());
    }

    // Also true for an installed folder, whose permissions still allow writing but which must be
    // treated as read-only.
    bool ReadOnly() const { return GetParam() != TFolderKind::Writable; }
    // Where the program's own copies are expected.
    QString Expected(const QString &relative) const
    {
        // Both folder names end in a slash, so the relative part is simply appended and an empty
        // one gives the folder itself.
        return (ReadOnly() ? FFolder.UserData() : FFolder.Path()) + relative;
    }

    TTestProgramFolder FFolder;
    // Declared after FFolder and therefore destroyed before it, so the folder still exists when
    // the read-only state ends.
    std::optional<TReadOnlyTree> FReadOnly;
};

TEST_P(WritableDataTest, the_data_folder_is_the_program_folder_only_while_that_is_writable)
{
    EXPECT_EQ(IsPlovaDirWritable(), !ReadOnly());
    EXPECT_EQ(GetPlovaDataDir(), Expected(QString()));
    EXPECT_EQ(UserDataDir(), FFolder.UserData());
    // The program folder itself keeps naming the shipped files.
    EXPECT_EQ(GetPlovaDir(), FFolder.Path());
}

TEST_P(WritableDataTest, paths_inside_the_program_folder_map_to_the_data_folder_and_others_stay)
{
    EXPECT_EQ(WritableCounterpart(FFolder.File(QStringLiteral("DRAV"))), Expected(QStringLiteral("DRAV")));
    EXPECT_EQ(WritableCounterpart(FFolder.Path()), Expected(QString()));
    // The path is tidied before it is mapped: KAVREN/../MACRO/x.mdb becomes MACRO/x.mdb under the
    // data folder.
    EXPECT_EQ(WritableCounterpart(FFolder.File(QStringLiteral("KAVREN/../MACRO/x.mdb"))),
              Expected(QStringLiteral("MACRO/x.mdb")));
    QTemporaryDir elsewhere;
    EXPECT_EQ(WritableCounterpart(elsewhere.path()), elsewhere.path());
    // A sibling whose name begins like the program folder's is not inside it.
    const QString sibling = QDir::cleanPath(FFolder.Path()) + QStringLiteral("-other/DRAV");
    EXPECT_EQ(WritableCounterpart(sibling), sibling);
}

TEST_P(WritableDataTest, a_shipped_file_is_copied_once_and_the_users_copy_is_kept)
{
    const QString relative = QStringLiteral("PRZM/wpic/chmdat.dat");
    const QString path = ProvideWritableFile(relative);
    EXPECT_EQ(path, Expected(relative));
    EXPECT_EQ(ReadAll(path), QByteArray("shipped"));

    // In a writable folder the returned path is the shipped file itself, so there is no second
    // copy to protect. Otherwise a second call must not copy again over the user's changes.
    if (ReadOnly()) {
        WriteFile(path, "the user's records");
        EXPECT_EQ(ProvideWritableFile(relative), path);
        EXPECT_EQ(ReadAll(path), QByteArray("the user's records"));
        EXPECT_EQ(ReadAll(FFolder.File(relative)), QByteArray("shipped"));
    }
}

TEST_P(WritableDataTest, a_file_the_program_folder_does_not_ship_gets_its_folder_only)
{
    const QString relative = QStringLiteral("PRZM/przm.prj");
    const QString path = ProvideWritableFile(relative);
    EXPECT_EQ(path, Expected(relative));
    // The caller gets a path that is ready for writing, but no empty file is made in its place.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo(QFileInfo(path).absolutePath()).isDir());
}

INSTANTIATE_TEST_SUITE_P(ProgramFolder, WritableDataTest,
                         ::testing::Values(TFolderKind::Writable, TFolderKind::ReadOnly,
                                           TFolderKind::Installed),
                         [](const ::testing::TestParamInfo<TFolderKind> &info) {
                             // Supplies readable test names instead of indexes; the return after
                             // the switch covers values outside the enum.
                             switch (info.param) {
                             case TFolderKind::Writable:
                                 return "writable";
                             case TFolderKind::ReadOnly:
                                 return "read_only";
                             case TFolderKind::Installed:
                                 return "installed";
                             }
                             return "unknown";
                         });

TEST(WritableDataFailureTest, a_data_location_that_cannot_be_made_is_reported)
{
    TTestProgramFolder folder;
    // A plain file where the data location's folder would go.
    WriteFile(QDir::cleanPath(folder.UserData(QStringLiteral(".."))), "not a folder");
    // Forces the use of the data location; with a writable program folder the blocked path would
    // not be needed. It comes after the file is written and lasts until the test ends.
    const TReadOnlyTree readOnly(folder.Path());
    EXPECT_THROW(ProvideWritableFile(QStringLiteral("MACRO/pest_orbik.mdb")), EPlovaError);
}

} // namespace
