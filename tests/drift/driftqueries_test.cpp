// The drift tables as read from the pristine application database.
#include <drift/driftqueries.h>

#include <db/tdmplovaado.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

namespace {

class DriftQueriesTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so the connection is opened anew
    // before each body runs.
    void SetUp() override { FDm.Connect(FFolder.Database()); }

    // Declared before FDm so that it is destroyed after it: the connection goes first, then the
    // folder that holds the database.
    TTestProgramFolder FFolder;
    TdmPlovaADO FDm;
};

TEST_F(DriftQueriesTest, regression_row_of_the_class_and_number_with_the_hinge_in_single_precision)
{
    // No expected hinge is negative, so a call that left this output untouched would show.
    float hinge = -1;
    const TRegParams fruit = GetRegressionParams(FDm, 2, 1, hinge);
    EXPECT_EQ(fruit, (TRegParams{66.702, -0.752, 3867.9, -2.4183}));
    // 11.4 is not a single-precision number: the hinge is the nearest one, widened.
    EXPECT_EQ(double(hinge), double(float(11.4)));
    // Guards against a hinge carried in double precision: the nearest float to 11.4 is about
    // 11.3999996.
    EXPECT_NE(double(hinge), 11.4);

    const TRegParams arable = GetRegressionParams(FDm, 1, 8, hinge);
    EXPECT_EQ(arable, (TRegParams{1.51, -0.983, 1.51, -0.983}));
    EXPECT_EQ(hinge, 1000.0f);
}

TEST_F(DriftQueriesTest, aerial_class_7_always_reads_its_one_application_row)
{
    // The added row has values unlike the existing one, so a lookup by number would return 1, 2,
    // 3, 4 and a hinge of 5.
    FDm.Execute(
        QStringLiteral("INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, "
                       "ParamC, ParamD, DistanceChange) VALUES (7, 3, 1, 2, 3, 4, 5)"));
    float hinge = -1;
    EXPECT_EQ(GetRegressionParams(FDm, 7, 3, hinge), (TRegParams{50.5, -0.38, 281.0, -0.92}));
    EXPECT_EQ(hinge, 15.3f);
    // Other classes do read the row of their number.
    FDm.Execute(
        QStringLiteral("INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, "
                       "ParamC, ParamD, DistanceChange) VALUES (9, 3, 1, 2, 3, 4, 5)"));
    EXPECT_EQ(GetRegressionParams(FDm, 9, 3, hinge), (TRegParams{1, 2, 3, 4}));
    EXPECT_EQ(hinge, 5.0f);
}

TEST_F(DriftQueriesTest, no_regression_row_gives_zeros)
{
    float hinge = -1;
    // The no-drift class has no rows; class 2 has none for 9 applications.
    EXPECT_EQ(GetRegressionParams(FDm, 8, 1, hinge), (TRegParams{0, 0, 0, 0}));
    EXPECT_EQ(hinge, 0.0f);
    // Reset, because the first call has already left 0 here and would hide a second call that
    // writes nothing.
    hinge = -1;
    EXPECT_EQ(GetRegressionParams(FDm, 2, 9, hinge), (TRegParams{0, 0, 0, 0}));
    EXPECT_EQ(hinge, 0.0f);
}

TEST_F(DriftQueriesTest, percentile_per_number_of_applications_and_0_without_a_row)
{
    // Indexed by the number of applications less one: 3 applications give expected[2], which is
    // 77.
    const int expected[] = {90, 82, 77, 74, 72, 70, 69, 67};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(GetDrift(FDm, n), expected[n - 1]) << n;
    EXPECT_EQ(GetDrift(FDm, 9), 0);
    EXPECT_EQ(GetDrift(FDm, 0), 0);
}

TEST_F(DriftQueriesTest, mitigation_distances_in_table_order)
{
    // The values are text but stand in numeric order; sorting them as text would put 10 before 2.
    EXPECT_EQ(GetMitigationDistances(FDm),
              (QStringList{"1", "2", "3", "4", "5", "10", "15", "20", "25", "30", "40", "50"}));
    FDm.Execute(QStringLiteral("DELETE FROM OrbikMitigation"));
    EXPECT_TRUE(GetMitigationDistances(FDm).isEmpty());
}

} // namespace
