/*
 * Runs the layer check on a small tree written into a temporary folder, then on the real source
 * tree. The small tree keeps the layers of the fixture table, so a test changes one thing in it
 * and compares the full list of violations with the one expected. Faulty tables are tried apart
 * from the trees, through the exception the constructor throws. The expected texts hold line
 * numbers, so the line order of the fixture table and of the planted files matters.
 */
#include "tincluderules.h"

#include <support/qstringprinter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A small tree: two core folders, a window folder and an upward edge the
// table allows.
const char cFixtureTable[] = "roots core .\n"
                             "core/low\n"
                             "core/mid\tcore/side\n"
                             "ui\n"
                             "core/low -> core/side: the low folder's objects save themselves\n";

// Writes the tree anew for each test, so a planted or removed file does not reach the next one.
// The tree needs the upward edge of the table exactly once, in core/low/saving.cpp. Without that
// include each comparison would also meet the complaint about an unneeded edge.
class TIncludeRulesTree : public ::testing::Test
{
protected:
    // The work is done here and not in a constructor because a fatal assertion returns from its
    // function, which a constructor does not allow.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Write("core/low/low.h", "#pragma once\n");
        Write("core/mid/mid.h", "#pragma once\n#include <low/low.h>\n");
        // QString and vector match no file of the tree under the roots core and ".", so they are
        // passed over. The quoted mid.h is found beside this file and stays within one folder.
        Write("core/mid/mid.cpp", "#include \"mid.h\"\n#include <QString>\n#include <vector>\n");
        Write("core/side/side.h", "#pragma once\n");
        Write("core/low/saving.cpp", "#include <side/side.h>\n");
        Write("ui/window.h", "#pragma once\n#include <mid/mid.h>\n#include <ui_window.h>\n");
        // A build folder inside the tree is not read.
        Write("build/CMakeCache.txt", "");
        // Were the build folder read, this file would be reported, since build is not in the
        // table. The empty CMakeCache.txt is enough to keep it out, as only its presence is looked
        // at.
        Write("build/moc_window.cpp", "#include <ui/window.h>\n#include \"../core/low/low.h\"\n");
    }

    // An existing file is overwritten. A failed assertion here leaves this helper but not the test
    // that called it.
    void Write(const QString &path, const QByteArray &text)
    {
        const QString full = FDir.filePath(path);
        // Opening a file for writing does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QStringList Violations()
    {
        return TIncludeRules(QString::fromLatin1(cFixtureTable)).Violations(FDir.path());
    }

    QTemporaryDir FDir;
};

// Name becomes the end of the test's name, so it must be unique in the list and hold only letters,
// digits and underscores.
struct TPlantedInclude
{
    const char *Name;
    const char *File;
    const char *Text;
    const char *Expected; // empty when the include is allowed
};

class TPlantedIncludeTest : public TIncludeRulesTree, public ::testing::WithParamInterface<TPlantedInclude>
{
};

} // namespace

TEST_F(TIncludeRulesTree, a_tree_that_keeps_the_layers_has_no_violation)
{
    // The empty list also shows that the upward edge counts as used, because an unused one would
    // be listed.
    EXPECT_EQ(Violations(), QStringList());
}

TEST_P(TPlantedIncludeTest, names_the_file_and_line_of_an_include_against_the_layers)
{
    const TPlantedInclude planted = GetParam();
    Write(QString::fromLatin1(planted.File), QByteArray("// planted\n") + planted.Text + "\n");
    const QString expected = QString::fromLatin1(planted.Expected);
    // The whole list is compared, so a planted file that causes a second violation fails as well.
    EXPECT_EQ(Violations(), expected.isEmpty() ? QStringList() : QStringList{expected});
}

// In the fixture table core/low has layer 2, core/mid and core/side share layer 3 and ui has layer
// 4. A peer is refused because 3 is not less than 3. The quoted ../mid/mid.h becomes
// core/mid/mid.h for the check, while the message keeps the name as written. The unlisted folder
// is reported without a line number, since its file is not opened.
INSTANTIATE_TEST_SUITE_P(
    Includes, TPlantedIncludeTest,
    ::testing::Values(
        TPlantedInclude{"upward", "core/low/up.cpp", "#include <mid/mid.h>",
                        "core/low/up.cpp:2: core/low includes core/mid (mid/mid.h), which is not below it"},
        TPlantedInclude{
            "to_a_peer", "core/mid/peer.cpp", "#include <side/side.h>",
            "core/mid/peer.cpp:2: core/mid includes core/side (side/side.h), which is not below it"},
        TPlantedInclude{"to_the_windows", "core/low/window.cpp", "  #  include <ui/window.h>",
                        "core/low/window.cpp:2: core/low includes ui (ui/window.h), which is not below it"},
        TPlantedInclude{
            "quoted_path_upward", "core/low/quoted.cpp", "#include \"../mid/mid.h\"",
            "core/low/quoted.cpp:2: core/low includes core/mid (../mid/mid.h), which is not below it"},
        TPlantedInclude{"from_a_nested_folder", "core/low/deeper/nested.cpp", "#include <mid/mid.h>",
                        "core/low/deeper/nested.cpp:2: core/low includes core/mid (mid/mid.h), which is not "
                        "below it"},
        TPlantedInclude{"from_an_unlisted_folder", "tools/tool.cpp", "#include <low/low.h>",
                        "tools/tool.cpp: its folder is not in the layer table"},
        TPlantedInclude{"downward", "core/mid/down.cpp", "#include <low/low.h>", ""},
        TPlantedInclude{"quoted_beside_it", "ui/quoted.cpp", "#include \"window.h\"", ""},
        TPlantedInclude{"to_a_file_not_in_the_tree", "core/low/missing.cpp", "#include <mid/generated.h>",
                        ""}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(TIncludeRulesTree, an_upward_edge_no_include_needs_asks_for_its_line_to_go)
{
    // This file holds the one include from core/low to core/side, so removing it leaves the edge
    // unused.
    QFile::remove(FDir.filePath(QStringLiteral("core/low/saving.cpp")));
    EXPECT_EQ(Violations(),
              QStringList{QStringLiteral("layer table line 5: no include needs core/low -> core/side any "
                                         "more: delete the line")});
}

struct TTableFault
{
    const char *Name;
    const char *Table;
    const char *Expected;
};

class TTableFaultTest : public ::testing::TestWithParam<TTableFault>
{
};

TEST_P(TTableFaultTest, refuses_a_table_naming_the_line)
{
    try {
        TIncludeRules rules(QString::fromLatin1(GetParam().Table));
        // Reached only when nothing was thrown; without it an accepted table would pass the test.
        FAIL() << "the table was accepted";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), GetParam().Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TTableFaultTest,
    ::testing::Values(TTableFault{"folder_listed_twice", "roots .\na\nb a\n",
                                  "layer table line 3: a is listed twice"},
                      TTableFault{"edge_without_reason", "roots .\na\nb\na -> b\n",
                                  "layer table line 4: an edge is \"from -> to: reason\""},
                      TTableFault{"edge_to_an_unlisted_folder", "roots .\na\nb\na -> c: why\n",
                                  "layer table line 4: c is not a listed folder"},
                      TTableFault{"downward_edge", "roots .\na\nb\nb -> a: why\n",
                                  "layer table line 4: b -> a is not an upward edge"},
                      TTableFault{"no_roots", "a\nb\n", "layer table line 3: no \"roots\" line"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(IncludeRules, every_include_of_the_tree_keeps_the_layers)
{
    const QString source = QStringLiteral(PLOVA_SOURCE_DIR);
    // A table that is missing or faulty throws here and fails the test before a file is checked.
    const QStringList violations
        = TIncludeRules::FromFile(source + QStringLiteral("/docs/layers.txt")).Violations(source);
    // The violations are joined into the failure message, so one run shows them all.
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}
