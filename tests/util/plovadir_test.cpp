#include <util/plovadir.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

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
    EXPECT_EQ(QFileInfo(PathToRunningExe()).fileName(), QStringLiteral("plova_util_tests"));
}

TEST_F(PlovaDirTest, another_folder_can_stand_in_and_be_reset)
{
    const QString running = GetPlovaDir();
    QTemporaryDir folder;
    SetPlovaDir(folder.path());
    EXPECT_EQ(GetPlovaDir(), folder.path() + QLatin1Char('/'));
    SetPlovaDir(folder.path() + QStringLiteral("/sub/../"));
    EXPECT_EQ(GetPlovaDir(), folder.path() + QLatin1Char('/'));
    SetPlovaDir(QString());
    EXPECT_EQ(GetPlovaDir(), running);
    EXPECT_EQ(QFileInfo(PathToRunningExe()).absolutePath() + QLatin1Char('/'), running);
}

} // namespace
