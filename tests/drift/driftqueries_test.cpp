// The drift tables as read from the pristine application database.
#include <drift/driftqueries.h>

#include <db/tdmplovaado.h>

#include <support/qstringprinter.h>
#include <support/tpublisheddrift.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace {

// Checks the functions that read drift data from the database and the arithmetic built on them:
// regression parameters with their hinge, drift at a point or averaged over a strip,
// concentrations, percentiles and mitigation distances. SetUp connects FDm to the database in
// FFolder before a test body runs, and the tests then pass FDm to the queries or change rows
// through it. GetRegressionParams returns four parameters and writes the hinge through its last
// argument; the calculations need both, with the hinge widened to double.
class DriftQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override { FDm.Connect(FFolder.Database()); }

    // Declared before FDm, so it is constructed first and destroyed last: the folder object
    // outlives the connection to its database.
    TTestProgramFolder FFolder;
    TdmPlovaADO FDm;
};

TEST_F(DriftQueriesTest, regression_row_of_the_class_and_number_with_the_hinge_in_single_precision)
{
    // A start value that none of the expected hinges has, so an argument left unwritten shows up
    // in the checks.
    float hinge = -1;
    const TRegParams fruit = GetRegressionParams(FDm, 2, 1, hinge);
    EXPECT_EQ(fruit, (TRegParams{66.702, -0.752, 3867.9, -2.4183}));
    // 11.4 is not a single-precision number: the hinge is the nearest one, widened.
    EXPECT_EQ(double(hinge), double(float(11.4)));
    // float(11.4) is about 11.39999962, so comparing the widened hinge with the double 11.4 must
    // fail.
    EXPECT_NE(double(hinge), 11.4);

    const TRegParams arable = GetRegressionParams(FDm, 1, 8, hinge);
    EXPECT_EQ(arable, (TRegParams{1.5119, -0.9832, 1.5119, -0.9832}));
    EXPECT_EQ(hinge, 1000.0f);
}

TEST_F(DriftQueriesTest, the_regressions_are_the_49_published_rows)
{
    ExpectPublishedRegressions(FDm);
}

TEST_F(DriftQueriesTest, aerial_class_7_always_reads_its_one_application_row)
{
    // If the number of applications counted for class 7, this row would come back as 1, 2, 3, 4
    // with hinge 5.
    FDm.Execute(
        QStringLiteral("INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, "
                       "ParamC, ParamD, DistanceChange) VALUES (7, 3, 1, 2, 3, 4, 5)"));
    float hinge = -1;
    EXPECT_EQ(GetRegressionParams(FDm, 7, 3, hinge), (TRegParams{50.47, -0.3819, 281.1, -0.9989}));
    EXPECT_EQ(hinge, 16.2f);
    // Other classes do read the row of their number.
    FDm.Execute(
        QStringLiteral("INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, "
                       "ParamC, ParamD, DistanceChange) VALUES (9, 3, 1, 2, 3, 4, 5)"));
    EXPECT_EQ(GetRegressionParams(FDm, 9, 3, hinge), (TRegParams{1, 2, 3, 4}));
    EXPECT_EQ(hinge, 5.0f);
}

// The published basic drift values of one application (% of the rate at a
// distance in m). The regressions are fits to them: a few per cent apart.
struct TBasicDriftCase
{
    int DriftClass;
    const char *Name;
    std::vector<std::pair<double, double>> Points;
};

// GoogleTest finds this overload by the argument's type and describes a failing case with it.
void PrintTo(const TBasicDriftCase &c, std::ostream *os)
{
    *os << c.DriftClass << " " << c.Name;
}

class BasicDriftTest : public DriftQueriesTest, public ::testing::WithParamInterface<TBasicDriftCase>
{
};

TEST_P(BasicDriftTest, the_stored_one_application_curve_gives_the_published_basic_drift)
{
    const TBasicDriftCase &c = GetParam();
    float hinge = -1;
    const TRegParams params = GetRegressionParams(FDm, c.DriftClass, 1, hinge);
    // The tolerance is relative. Arable at 1 m: the curve 2.7593 * x^-0.9778 gives 2.7593 against
    // 2.77, a difference of 0.011 where 0.02 * 2.77 = 0.055 is allowed.
    for (const auto &[distance, published] : c.Points)
        EXPECT_NEAR(GetPointDrift(params, double(hinge), distance), published, 0.02 * published)
            << distance << " m";
}

// The two aerial points lie on either side of that class's hinge at 16.2 m, so 5 m uses the first
// parameter pair and 20 m the second.
INSTANTIATE_TEST_SUITE_P(
    Published, BasicDriftTest,
    ::testing::Values(TBasicDriftCase{1, "arable", {{1, 2.77}, {3, 0.95}, {5, 0.57}, {10, 0.29}}},
                      TBasicDriftCase{2, "fruit early", {{3, 29.20}, {5, 19.89}, {10, 11.81}}},
                      TBasicDriftCase{3, "fruit late", {{3, 15.73}, {5, 8.41}, {10, 3.60}}},
                      TBasicDriftCase{4, "vines early", {{3, 2.70}, {5, 1.18}, {10, 0.39}}},
                      TBasicDriftCase{5, "vines late", {{3, 8.02}, {5, 3.62}, {10, 1.23}}},
                      TBasicDriftCase{6, "hops", {{3, 19.33}, {5, 11.57}, {10, 5.77}}},
                      // No basic values are published for aerial application:
                      // its curve, both parts, against the published row.
                      TBasicDriftCase{7,
                                      "aerial",
                                      {{5, PublishedPointDrift(PublishedRegression(7, 1), 5)},
                                       {20, PublishedPointDrift(PublishedRegression(7, 1), 20)}}}));

// The means over a 1 m strip and the concentrations published with the table.
TEST_F(DriftQueriesTest, the_stored_curves_give_the_published_strip_means_and_concentrations)
{
    float arableHinge = -1, fruitHinge = -1;
    const TRegParams arable = GetRegressionParams(FDm, 1, 1, arableHinge);
    const TRegParams fruit = GetRegressionParams(FDm, 2, 1, fruitHinge);
    // Mean drift over the metre that begins at `from`, for example from 1 to 2 m.
    const auto strip = [](const TRegParams &params, float hinge, double from) {
        return GetMeanDeposition(params, 1, from, 0, double(hinge));
    };
    // Worked out: the integral of 2.7593 * x^-0.9778 from 1 to 2 m is 2.7593 / 0.0222 * (2^0.0222
    // - 1), about 1.9274, and the strip is 1 m wide.
    EXPECT_NEAR(strip(arable, arableHinge, 1), 1.9273922, 1e-7);
    EXPECT_NEAR(strip(arable, arableHinge, 3), 0.8160023, 1e-7);
    EXPECT_NEAR(strip(arable, arableHinge, 5), 0.5224362, 1e-7);
    EXPECT_NEAR(strip(fruit, fruitHinge, 3), 26.1193421, 1e-7);
    EXPECT_NEAR(strip(fruit, fruitHinge, 5), 18.5428680, 1e-7);

    // 100 g/ha in 0.30 m of water, at the point.
    const auto concentration = [&](double distance) {
        // At 1 m, 100 g/ha is 10 mg/m2, of which 2.7593 % is 0.27593 mg/m2; spread through 0.30 m
        // of water that makes 0.91977 mg/m3, the same figure in µg/L.
        return GetConcentration(
            1, 100, GetMassLoading(100, GetPointDrift(arable, double(arableHinge), distance)), 0.30);
    };
    EXPECT_NEAR(concentration(1), 0.91976667, 1e-8);
    EXPECT_NEAR(concentration(5), 0.19064473, 1e-8);
}

TEST_F(DriftQueriesTest, no_regression_row_gives_zeros)
{
    float hinge = -1;
    // The no-drift class has no rows; class 2 has none for 9 applications.
    EXPECT_EQ(GetRegressionParams(FDm, 8, 1, hinge), (TRegParams{0, 0, 0, 0}));
    EXPECT_EQ(hinge, 0.0f);
    // Set back, because the first call left 0 here and the second must be seen to write its own 0.
    hinge = -1;
    EXPECT_EQ(GetRegressionParams(FDm, 2, 9, hinge), (TRegParams{0, 0, 0, 0}));
    EXPECT_EQ(hinge, 0.0f);
}

TEST_F(DriftQueriesTest, percentile_per_number_of_applications_and_0_without_a_row)
{
    // Entry n - 1 belongs to n applications; 0 and 9 fall outside the stored numbers and are
    // checked after the loop.
    const int expected[] = {90, 82, 77, 74, 72, 70, 69, 67};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(GetDrift(FDm, n), expected[n - 1]) << n;
    EXPECT_EQ(GetDrift(FDm, 9), 0);
    EXPECT_EQ(GetDrift(FDm, 0), 0);
}

TEST_F(DriftQueriesTest, mitigation_distances_in_table_order)
{
    // Sorted as text, "10" would come before "2", so this list also shows that the distances are
    // not put in string order.
    EXPECT_EQ(GetMitigationDistances(FDm),
              (QStringList{"1", "2", "3", "4", "5", "10", "15", "20", "25", "30", "40", "50"}));
    FDm.Execute(QStringLiteral("DELETE FROM OrbikMitigation"));
    EXPECT_TRUE(GetMitigationDistances(FDm).isEmpty());
}

} // namespace
