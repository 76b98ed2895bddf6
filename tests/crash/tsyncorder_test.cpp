// The sync-order check on logs of a staged tree put in place.
#include "tsyncorder.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a log and what Problems should say about it.
struct TSyncCase
{
    const char *Name;
    QStringList Log;
    /// The problems' beginnings, in order.
    QStringList Problems;
};

// A staged tree with one file, made durable and swapped in, as it should be.
const QStringList cDurable{"1 mkdir /r/p.plova-staging",
                           "2 openat /r/p.plova-staging/a.txt",
                           "3 write /r/p.plova-staging/a.txt",
                           "4 fsync /r/p.plova-staging/a.txt",
                           "5 fsync /r/p.plova-staging",
                           "6 rename /r/p.plova-old from /r/p",
                           "7 fsync /r",
                           "8 rename /r/p from /r/p.plova-staging",
                           "9 fsync /r"};

QStringList Without(QStringList log, int number)
{
    log.removeAt(number - 1);
    return log;
}

// Inserting at index `after` puts the new line directly behind the line of that number.
QStringList With(QStringList log, int after, const QString &line)
{
    log.insert(after, line);
    return log;
}

class TSyncOrderTest : public ::testing::TestWithParam<TSyncCase>
{
};

TEST_P(TSyncOrderTest, names_each_call_whose_data_or_folder_is_not_synced_in_time)
{
    const QStringList problems = TSyncOrder(GetParam().Log).Problems();
    // Has to stop the test on a mismatch, as the loop below indexes both lists by the same i.
    ASSERT_EQ(problems.size(), GetParam().Problems.size()) << problems.join('\n').toStdString();
    for (int i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(problems[i].startsWith(GetParam().Problems[i])) << problems[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Logs, TSyncOrderTest,
    ::testing::Values(
        TSyncCase{"durable", cDurable, {}},
        TSyncCase{
            "file_not_synced", Without(cDurable, 4), {"rename /r/p: /r/p.plova-staging/a.txt not synced"}},
        TSyncCase{"written_after_its_sync",
                  With(cDurable, 4, "3 pwrite /r/p.plova-staging/a.txt"),
                  {"rename /r/p: /r/p.plova-staging/a.txt not synced"}},
        TSyncCase{"staging_folder_not_synced",
                  Without(cDurable, 5),
                  {"rename /r/p: /r/p.plova-staging not synced"}},
        TSyncCase{"swap_not_synced", Without(cDurable, 9), {"rename /r/p: its folder not synced"}},
        TSyncCase{"journal_removal_not_synced",
                  cDurable + QStringList{"10 unlink /r/MACRO/db.mdb-journal"},
                  {"unlink /r/MACRO/db.mdb-journal: its folder not synced"}},
        TSyncCase{"journal_removal_synced",
                  cDurable + QStringList{"10 unlink /r/MACRO/db.mdb-journal", "11 fsync /r/MACRO"},
                  {}}),
    [](const ::testing::TestParamInfo<TSyncCase> &info) { return std::string(info.param.Name); });

// The log holds two renames; the one from /r/p is not counted.
TEST(TSyncOrder, counts_the_renames_of_staged_trees)
{
    EXPECT_EQ(TSyncOrder(cDurable).TreeRenames(), 1);
}

} // namespace
