// A host that never calls Destroy: the library must still let the process
// end cleanly, with its store closed before QtSql's own globals are gone.
#include "dravexamples.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class DravExitTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DravExitTest, a_host_that_never_destroys_the_library_exits_cleanly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess host;
    host.setWorkingDirectory(folder.path());
    host.start(QStringLiteral(DRAV_EXIT_HOST),
               {QStringLiteral(PLOVA_SOURCE_DIR "/drav"), QString::fromLatin1(GetParam())});
    // A guard against a hung child, not a measure of speed.
    ASSERT_TRUE(host.waitForFinished(120000));
    const std::string errors = host.readAllStandardError().toStdString();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(host.exitCode(), 0) << errors;
    const QString listed = QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(cExampleA) && listed.contains(cExampleF2)) << listed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hosts, DravExitTest, ::testing::Values("application", "no_application"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
