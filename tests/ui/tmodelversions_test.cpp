#include <ui/tmodelversions.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct TStripCase
{
    const char *Line;
    const char *Version;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its line instead
// of dumping the bytes of the struct.
void PrintTo(const TStripCase &stripCase, std::ostream *out)
{
    *out << '"' << stripCase.Line << '"';
}

class TModelVersionsStripTest : public ::testing::TestWithParam<TStripCase>
{
};

TEST_P(TModelVersionsStripTest, keeps_the_value_after_the_first_equals_sign)
{
    EXPECT_EQ(TModelVersions::StripVersion(QLatin1String(GetParam().Line)),
              QLatin1String(GetParam().Version));
}

// Only the first equals sign splits, so "a = b = c" gives "b = c". The space after the sign goes,
// but a line without a sign keeps its outer spaces.
INSTANTIATE_TEST_SUITE_P(Lines, TModelVersionsStripTest,
                         ::testing::Values(TStripCase{"model = 4.4.2", "4.4.2"}, TStripCase{"4.4.2", "4.4.2"},
                                           TStripCase{"  4.4.2 ", "  4.4.2 "},
                                           TStripCase{"a = b = c", "b = c"}, TStripCase{"shell =", ""},
                                           TStripCase{"", ""}));

TEST(TModelVersions, a_missing_file_reads_to_install_by_user_on_every_line)
{
    const TModelVersions versions(QStringLiteral("/nonexistent/versionnum.dat"));
    for (int line : {2, 3, 4})
        EXPECT_EQ(versions.Value(line), QStringLiteral("to install by user"));
}

TEST(TModelVersions, reads_the_lines_after_the_title_and_nothing_beyond_the_end)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("versionnum.dat"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The title also has an equals sign, to show that it is skipped by position and not by its
    // form.
    file.write("model = title is not used\r\nmodel = 3.3\r\n2.0.1\r\n");
    // QFile buffers its writes, so the file must be closed before TModelVersions reads it.
    file.close();

    const TModelVersions versions(fileName);
    EXPECT_EQ(versions.Value(2), QStringLiteral("3.3"));
    EXPECT_EQ(versions.Value(3), QStringLiteral("2.0.1"));
    EXPECT_EQ(versions.Value(4), QString());
}

} // namespace
