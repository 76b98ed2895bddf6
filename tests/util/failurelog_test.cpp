/*
 * Checks how failures reach the log file and that the diagnostic logging categories stay quiet
 * until asked. LoggingFailures runs an action, writes an entry if it throws and lets the same
 * exception go on to the caller, while LogFailure writes an entry directly. The tests read the
 * file back to check its layout, its permissions and that passwords are masked. Each log test gets
 * its own program folder from the fixture, so entries do not carry over. The registry, the
 * environment and the logging rules also take part as shared state.
 */
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/logging.h>
#include <util/registry.h>

#include <support/filemode.h>
#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Gives an empty string when the log cannot be opened, so a missing file and an empty one look
// alike; use QFileInfo::exists to tell them apart.
QString LogText()
{
    QFile file(FailureLogFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class FailureLogTest : public ::testing::Test
{
protected:
    TTestProgramFolder FFolder;
};

TEST_F(FailureLogTest, lives_in_the_users_data_location_whatever_the_program_folder)
{
    EXPECT_EQ(FailureLogFile(), FFolder.UserData(QStringLiteral("log/plova.log")));
}

TEST_F(FailureLogTest, a_failed_action_is_logged_and_its_failure_passed_on_unchanged)
{
    // Takes the umask out of play for the whole test, so the modes checked at the end come from
    // the logging code. A strict umask could produce 0600 and 0700 by itself.
    const TNoUmask noUmask;
    try {
        LoggingFailures(QStringLiteral("Export"),
                        [] { throw EPlovaError(QStringLiteral("Cannot write a.txt\r\nDisk full")); });
        FAIL() << "the failure was swallowed";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(ExceptionMessage(error), QStringLiteral("Cannot write a.txt\r\nDisk full"));
    }
    LogFailure(QStringLiteral("Database upgrade"), QStringLiteral("version 3 refused"));

    // The final newline would give an empty last part, hence SkipEmptyParts. Three lines remain:
    // two for the export message, one for the upgrade.
    const QStringList lines = LogText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << LogText().toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Export failed: Cannot write a.txt")))
        << lines[0].toStdString();
    // A further line of the same message is indented by four spaces, which sets it apart from a
    // new entry. The carriage return of the original text is gone from the log but kept in the
    // exception.
    EXPECT_EQ(lines[1], QStringLiteral("    Disk full"));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" Database upgrade failed: version 3 refused")))
        << lines[2].toStdString();
    EXPECT_EQ(FileMode(FailureLogFile()), 0600) << "the log is readable by others";
    EXPECT_EQ(FileMode(QFileInfo(FailureLogFile()).absolutePath()), 0700);
}

TEST_F(FailureLogTest, an_action_that_succeeds_leaves_no_entry)
{
    bool ran = false;
    LoggingFailures(QStringLiteral("Export"), [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    // Even the file must be absent: it is created by the first failure, not by the wrapper being
    // used.
    EXPECT_FALSE(QFileInfo::exists(FailureLogFile()));
}

TEST_F(FailureLogTest, the_database_password_never_reaches_the_file)
{
    // Stores the password where the log code can look it up; LogFailure itself is not told which
    // words to mask.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("DatabaseAdminPassword"),
                          QStringLiteral("s3cret-pw"));
    LogFailure(QStringLiteral("Database upgrade"),
               QStringLiteral("login SYSDBA/s3cret-pw refused; retry with s3cret-pw"));
    const QString text = LogText();
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret"))) << text.toStdString();
    // Both occurrences must be masked, and the text around them must stay readable.
    EXPECT_TRUE(text.contains(QStringLiteral("login SYSDBA/*** refused; retry with ***")))
        << text.toStdString();
}

TEST_F(FailureLogTest, a_team_store_password_from_the_environment_never_reaches_the_file)
{
    // The test removes the variable afterwards, so it must not start with one set from outside,
    // which would be lost.
    ASSERT_FALSE(qEnvironmentVariableIsSet("ISC_PASSWORD"));
    qputenv("ISC_PASSWORD", "team-pw");
    LogFailure(QStringLiteral("Team store check"), QStringLiteral("login alice/team-pw refused"));
    qunsetenv("ISC_PASSWORD");
    const QString text = LogText();
    EXPECT_TRUE(text.contains(QStringLiteral("login alice/*** refused"))) << text.toStdString();
}

TEST_F(FailureLogTest, a_log_that_cannot_be_written_does_not_hide_the_failure)
{
    // A plain file where the log's folder would go.
    QFile blocker(FFolder.UserData(QStringLiteral("log")));
    // The user data folder has to exist first, or the blocking file could not be created.
    ASSERT_TRUE(QDir().mkpath(FFolder.UserData()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The caller must still get the action's own exception, although writing the entry fails.
    EXPECT_THROW(LoggingFailures(QStringLiteral("Export"), [] { throw EPlovaError(QStringLiteral("x")); }),
                 EPlovaError);
}

// The diagnostic categories say nothing until a logging rule asks them to.
class LoggingCategoryTest : public ::testing::TestWithParam<const QLoggingCategory &(*)()>
{
protected:
    // Filter rules apply to the whole process. Clearing them in the destructor also works when a
    // check fails, so the next category starts from its defaults.
    ~LoggingCategoryTest() override { QLoggingCategory::setFilterRules(QString()); }
};

TEST_P(LoggingCategoryTest, is_off_by_default_and_on_by_rule)
{
    // The parameter is a function, so the second pair of brackets calls it to get the category.
    const QLoggingCategory &category = GetParam()();
    EXPECT_TRUE(QString::fromLatin1(category.categoryName()).startsWith(QStringLiteral("plova.")));
    EXPECT_FALSE(category.isDebugEnabled());
    EXPECT_FALSE(category.isInfoEnabled());
    QLoggingCategory::setFilterRules(QStringLiteral("plova.*.debug=true"));
    EXPECT_TRUE(category.isDebugEnabled());
}

INSTANTIATE_TEST_SUITE_P(Categories, LoggingCategoryTest,
                         ::testing::Values(&lcStartup, &lcDatabase, &lcExport, &lcSubstances, &lcShells),
                         [](const auto &info) {
                             // GoogleTest allows no dots in test names, so they become
                             // underscores.
                             return QString::fromLatin1(info.param().categoryName())
                                 .replace(QLatin1Char('.'), QLatin1Char('_'))
                                 .toStdString();
                         });

} // namespace
