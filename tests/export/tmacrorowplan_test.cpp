// The rows a plan of MACRO writes leaves, summed up as the tables would hold them.
#include <export/tmacrorowplan.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

namespace {

TMacroValues RunValues(const QString &project, int firstDay)
{
    return {{QStringLiteral("first_day"), firstDay}, {QStringLiteral("projectname"), project}};
}

const QStringList cRunColumns{QStringLiteral("runid"), QStringLiteral("first_day"),
                              QStringLiteral("projectname")};
const QStringList cApplicationColumns{QStringLiteral("RunID"), QStringLiteral("ApplicationNr"),
                                      QStringLiteral("Dose")};

// Each check builds the expected sum from the final rows alone, so a write that is later undone or
// overwritten must leave no trace in the plan's sum.
TEST(TMacroRowPlan, sums_up_the_rows_its_writes_leave_over_the_columns_it_writes)
{
    TMacroRowPlan plan;
    plan.PostRun(7, RunValues(QStringLiteral("Old"), 100));
    plan.PostApplication(7, 1, 500);
    // Takes run 7 out together with its application of dose 500, so neither appears below.
    plan.RemoveProjectRuns(QStringLiteral("Old"));
    plan.PostRun(3, RunValues(QStringLiteral("P"), 120));
    // A second post for the same run merges by column: first_day goes from 120 to 121, while
    // projectname stays "P".
    plan.PostRun(3, {{QStringLiteral("first_day"), 121}});
    plan.PostRun(4, RunValues(QStringLiteral("P"), 130));
    plan.PostApplication(3, 1, 1000);
    plan.PostApplication(3, 2, 250);
    plan.PostApplication(4, 1, 750);
    // Drops the dose of 750 but keeps run 4 itself; application 2, posted afterwards, stays.
    plan.RemoveApplications(4);
    plan.PostApplication(4, 2, 800);

    const TTableChecksums sums = plan.RowChecksums();
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].first, QStringLiteral("run"));
    // Run 4 is listed before run 3, although it was posted later.
    EXPECT_EQ(sums[0].second.CheckSum,
              TTableChecksum::Of(cRunColumns, {{4, 130, QStringLiteral("P")}, {3, 121, QStringLiteral("P")}})
                  .CheckSum);
    EXPECT_EQ(sums[0].second.Rows, 2);
    EXPECT_EQ(sums[1].first, QStringLiteral("applications"));
    EXPECT_EQ(
        sums[1].second.CheckSum,
        TTableChecksum::Of(cApplicationColumns, {{3, 1, 1000.0}, {3, 2, 250.0}, {4, 2, 800.0}}).CheckSum);
}

TEST(TMacroRowPlan, an_empty_plan_leaves_two_empty_tables)
{
    const TTableChecksums sums = TMacroRowPlan().RowChecksums();
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].second.Rows, 0);
    EXPECT_EQ(sums[1].second.Rows, 0);
    // Without rows the sums must still differ between the two tables.
    EXPECT_NE(sums[0].second.CheckSum, sums[1].second.CheckSum);
}

} // namespace
