/*
 * Checks that ExistingReportName yields a name only when a regular file stands at the project's
 * report path. Each case builds a fresh temporary folder, puts nothing, an empty file or a
 * directory at that path, then compares the returned name and the refusal text with what the case
 * expects.
 */
#include <commands/reportfile.h>

#include <domain/tproject.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString cMissing
    = QStringLiteral("Report not available. Please create it with aid 'Export ORBIK input...' button");

enum class TReportEntry { None, File, Directory };

struct TReportCase
{
    const char *Case;
    TReportEntry Entry;
    bool Found;
};

void PrintTo(const TReportCase &c, std::ostream *out)
{
    *out << c.Case;
}

class TReportFileTest : public ::testing::TestWithParam<TReportCase>
{
};

TEST_P(TReportFileTest, only_a_report_file_is_given_to_view)
{
    const TReportCase &c = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TProject project(QStringLiteral("Reported"));
    project.SetPath(folder.path());
    // The name is put together here from project name and folder, independently of the code under
    // test.
    const QString reportName = QDir(folder.path()).filePath(QStringLiteral("Reported_report.txt"));
    if (c.Entry == TReportEntry::File) {
        QFile file(reportName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else if (c.Entry == TReportEntry::Directory) {
        // A directory with the report's exact name exists but cannot be viewed, so a bare
        // existence check would fail this case.
        ASSERT_TRUE(QDir().mkpath(reportName));
    }

    QString found;
    QString refusal;
    try {
        found = ExistingReportName(project);
    } catch (const EPlovaError &error) {
        refusal = error.Message();
    }
    // Both strings start empty and both are compared, so a result without the matching refusal, or
    // the reverse, fails.
    EXPECT_EQ(found, c.Found ? reportName : QString());
    EXPECT_EQ(refusal, c.Found ? QString() : cMissing);
}

INSTANTIATE_TEST_SUITE_P(Entries, TReportFileTest,
                         ::testing::Values(TReportCase{"none", TReportEntry::None, false},
                                           TReportCase{"file", TReportEntry::File, true},
                                           TReportCase{"directory", TReportEntry::Directory, false}),
                         [](const ::testing::TestParamInfo<TReportCase> &info) {
                             return std::string(info.param.Case);
                         });

} // namespace
