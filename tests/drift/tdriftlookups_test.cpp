// The drift's reference rows kept for one action: the same answers as the
// store's queries, read once per object, read again by the next object.
#include <drift/tdriftlookups.h>

#include <drift/driftqueries.h>

#include <db/tdmplovaado.h>
#include <domain/twaterlayer.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Compares TDriftLookups, which keeps reference rows in memory, with direct queries on the same
// database. A lookup object is made on a connected FDm, asked for regressions, application methods
// and water layers, then asked again to show that its answers stay the same. Rows changed in
// between are seen by an object made afterwards, so the lifetime of the object decides how fresh
// its answers are.
class TDriftLookupsTest : public ::testing::Test
{
protected:
    void SetUp() override { FDm.Connect(FFolder.Database()); }

    // Must stay ahead of FDm: members are destroyed in reverse order, so the connection goes
    // before the folder that holds its database.
    TTestProgramFolder FFolder;
    TdmPlovaADO FDm;
};

struct TRegressionCase
{
    // Becomes part of the test's name through the generator below, so it may hold letters, digits
    // and underscores and must be unique in the suite.
    const char *Name;
    int GanzelmeierCode;
    int NrOfApps;
};

class TDriftLookupsRegressionTest : public TDriftLookupsTest,
                                    public ::testing::WithParamInterface<TRegressionCase>
{
};

TEST_P(TDriftLookupsRegressionTest, gives_the_row_and_hinge_of_the_store_also_when_asked_again)
{
    const TRegressionCase &c = GetParam();
    // Starts at -1 while the cached side starts at -2; if neither call wrote its hinge, the two
    // would still differ and the test would fail.
    float storedHinge = -1;
    const TRegParams stored = GetRegressionParams(FDm, c.GanzelmeierCode, c.NrOfApps, storedHinge);
    TDriftLookups lookups(FDm);
    // Round 0 makes the object fetch the row, round 1 asks for the same key again. The hinge is
    // declared inside the loop, so the repeated answer has to deliver it as well.
    for (int round = 0; round < 2; ++round) {
        float hinge = -2;
        EXPECT_EQ(lookups.RegressionParams(c.GanzelmeierCode, c.NrOfApps, hinge), stored) << round;
        EXPECT_EQ(hinge, storedHinge) << round;
    }
}

// The last two cases have no row. For them the lookup must repeat the zeros and the zero hinge of
// the query, on the second request too.
INSTANTIATE_TEST_SUITE_P(Rows, TDriftLookupsRegressionTest,
                         ::testing::Values(TRegressionCase{"fruit_one_application", 2, 1},
                                           TRegressionCase{"arable_eight_applications", 1, 8},
                                           TRegressionCase{"aerial_three_applications", 7, 3},
                                           TRegressionCase{"no_drift_class_without_row", 8, 1},
                                           TRegressionCase{"beyond_the_numbers_of_a_class", 2, 9}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(TDriftLookupsTest, methods_and_water_layers_as_the_store_gives_them)
{
    TDriftLookups lookups(FDm);
    EXPECT_EQ(lookups.ApplicationMethods(), FDm.Reference().GetApplicationMethodes(-1));
    // Two empty lists would also compare equal, so the number of methods is pinned down.
    EXPECT_EQ(lookups.ApplicationMethods().size(), 5);
    for (const int locationID : {1, 2, 3, 11, 15}) {
        const std::unique_ptr<TWaterLayer> stored = FDm.Reference().GetWaterLayer(locationID);
        const TWaterLayer *cached = lookups.WaterLayer(locationID);
        // Stops the test before the field comparisons below, which dereference both pointers.
        ASSERT_TRUE(stored && cached) << locationID;
        EXPECT_EQ(cached->ID(), stored->ID()) << locationID;
        EXPECT_EQ(cached->Caption(), stored->Caption()) << locationID;
        EXPECT_EQ(cached->Width(), stored->Width()) << locationID;
        EXPECT_EQ(cached->DistanceBankWater(), stored->DistanceBankWater()) << locationID;
        EXPECT_EQ(cached->Depth(), stored->Depth()) << locationID;
        // Compares addresses: the second request must return the very same object, not an equal
        // copy.
        EXPECT_EQ(lookups.WaterLayer(locationID), cached) << "asked again";
    }
    EXPECT_EQ(lookups.WaterLayer(999), nullptr);
    // Asked twice because a location that was not found must give null on the repeat as well.
    EXPECT_EQ(lookups.WaterLayer(999), nullptr);
}

TEST_F(TDriftLookupsTest, one_object_keeps_what_it_read_and_the_next_reads_the_changed_rows)
{
    TDriftLookups first(FDm);
    // Everything read up to the updates is what `first` has to go on answering, so the reads must
    // come before them.
    const double distance = first.WaterLayer(1)->DistanceBankWater();
    float hinge = 0;
    const TRegParams regression = first.RegressionParams(2, 1, hinge);
    const QStringList methods = first.ApplicationMethods();

    FDm.Execute(
        QStringLiteral("UPDATE WaterLayer SET DistanceBankWater = DistanceBankWater + 1 "
                       "WHERE WaterLayerID = (SELECT WaterLayerID FROM Locations WHERE LocationID = 1)"));
    FDm.Execute(QStringLiteral("UPDATE OrbikRegression SET ParamA = 1, DistanceChange = 2 "
                               "WHERE GanzelmeierID = 2 AND NrOfApplications = 1"));
    // Changes the method with the lowest ID, which is the one the fresh object lists first below.
    FDm.Execute(QStringLiteral("UPDATE OrbikPrzmApplicationMethods SET Method = 'renamed' "
                               "WHERE ApplicationMethodID = (SELECT MIN(ApplicationMethodID) "
                               "FROM OrbikPrzmApplicationMethods)"));

    // Reading the row again would give distance + 1 here.
    EXPECT_EQ(first.WaterLayer(1)->DistanceBankWater(), distance);
    EXPECT_EQ(first.RegressionParams(2, 1, hinge), regression);
    EXPECT_EQ(first.ApplicationMethods(), methods);

    TDriftLookups next(FDm);
    EXPECT_EQ(next.WaterLayer(1)->DistanceBankWater(), distance + 1);
    // The update touched ParamA and the hinge, so the other three parameters keep the values read
    // before.
    EXPECT_EQ(next.RegressionParams(2, 1, hinge),
              (TRegParams{1, regression[1], regression[2], regression[3]}));
    EXPECT_EQ(hinge, 2.0f);
    EXPECT_EQ(next.ApplicationMethods().first(), QStringLiteral("renamed"));
}

} // namespace
