/*
 * Checks the one shared cache of reference data against fixed values and against the store's own
 * answers. The fixture connects the global dmPlovaADO to a database first, because creating the
 * cache queries the store through it, and frees the cache before that connection. Tests change
 * rows by SQL either before the cache is created, to see what it loads, or afterwards, to see that
 * lookups still agree with the store.
 */
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Only CreateSingleton and DestroySingleton make and free the instance.
static_assert(!std::is_default_constructible_v<TDataSingleton>);
static_assert(!std::is_copy_constructible_v<TDataSingleton>);
// With no accessible destructor, a delete or a std::unique_ptr with its default deleter does not
// compile outside the class.
static_assert(!std::is_destructible_v<TDataSingleton>);

// Takes a plain function pointer, so only lambdas without captures fit. The marker text keeps a
// call that did not throw apart from an error with an empty message.
QString MessageOf(void (*action)())
{
    try {
        action();
    } catch (const EPlovaError &error) {
        return error.Message();
    }
    return QStringLiteral("<no error>");
}

class TDataSingletonTest : public ::testing::Test
{
protected:
    TDataSingletonTest()
    {
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(FFolder.Database());
    }

    // Runs after every test, also one that failed halfway. A cache left behind would make the next
    // test's CreateSingleton throw, as the instance outlives the fixture.
    ~TDataSingletonTest() override
    {
        TDataSingleton::DestroySingleton();
        dmPlovaADO.reset();
    }

    // As a member it is built before the constructor body connects and destroyed after the
    // destructor body has dropped the connection, so the database folder outlasts its use.
    TTestProgramFolder FFolder;
};

TEST_F(TDataSingletonTest, exists_only_between_create_and_destroy)
{
    EXPECT_EQ(MessageOf([] { TDataSingleton::GetSingleton(); }),
              QStringLiteral("Error: Object not created, use TDataSingleton.CreateSingleton."));

    TDataSingleton &created = TDataSingleton::CreateSingleton();
    EXPECT_EQ(&TDataSingleton::GetSingleton(), &created);
    EXPECT_EQ(MessageOf([] { TDataSingleton::CreateSingleton(); }),
              QStringLiteral("Error: Object already created, use TDataSingleton.GetSingleton."));
    // The refused second creation has not replaced the first instance.
    EXPECT_EQ(&TDataSingleton::GetSingleton(), &created);

    TDataSingleton::DestroySingleton();
    EXPECT_EQ(MessageOf([] { TDataSingleton::GetSingleton(); }),
              QStringLiteral("Error: Object not created, use TDataSingleton.CreateSingleton."));
    // Destroying without an instance does nothing, which the fixture's destructor relies on.
    EXPECT_NO_THROW(TDataSingleton::DestroySingleton());
}

TEST_F(TDataSingletonTest, a_failing_query_leaves_no_half_built_cache)
{
    // With the database closed, the queries that fill the cache fail.
    dmPlovaADO->CloseDataBasePLOVA();
    EXPECT_THROW(TDataSingleton::CreateSingleton(), EPlovaError);
    EXPECT_THROW(TDataSingleton::GetSingleton(), EPlovaError);

    dmPlovaADO->Connect(FFolder.Database());
    // Succeeds only if the failed attempt left no instance; otherwise this would throw that the
    // object is already created.
    EXPECT_NO_THROW(TDataSingleton::CreateSingleton());
}

TEST_F(TDataSingletonTest, caches_the_offered_crops_and_the_locked_locations)
{
    // Must come before the cache is created, since the location list is filled then. Location 15
    // is therefore missing below.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Locations SET Locked = 'NO' WHERE LocationID = 15"));
    const TDataSingleton &cache = TDataSingleton::CreateSingleton();

    EXPECT_EQ(cache.CropList().size(), 25);
    EXPECT_EQ(cache.LocationList().size(), 14);
    EXPECT_EQ(cache.ApplicationMethods().size(), 5);

    EXPECT_EQ(cache.GetCropCaption(4), QStringLiteral("Cereals, spring"));
    EXPECT_EQ(cache.GetCropCaption(26), QString()); // a drift-calculator crop, not offered
    EXPECT_EQ(cache.GetLocationCaption(6), QStringLiteral("D4_Pond"));
    EXPECT_EQ(cache.GetLocationCaption(15), QString()); // not locked
}

TEST_F(TDataSingletonTest, gives_the_group_code_only_for_a_crop_grown_at_the_location)
{
    const TDataSingleton &cache = TDataSingleton::CreateSingleton();
    // The crop comes first, then the location; a pair that does not occur gives an empty code.
    EXPECT_EQ(cache.GetLocationGroupCode(1, 14), QStringLiteral("R3"));
    EXPECT_EQ(cache.GetLocationGroupCode(22, 10), QStringLiteral("D6")); // first and second crop
    EXPECT_EQ(cache.GetLocationGroupCode(3, 1), QString());              // cotton is not grown at D1
}

TEST_F(TDataSingletonTest, finds_methods_by_their_exact_name)
{
    const TDataSingleton &cache = TDataSingleton::CreateSingleton();
    EXPECT_EQ(cache.GetApplicationMethodID(QStringLiteral("ground spray")), 4);
    // A different letter case is a different name, and an unknown name gives 0.
    EXPECT_EQ(cache.GetApplicationMethodID(QStringLiteral("Ground spray")), 0);
    EXPECT_EQ(cache.GetApplicationMethodID(QStringLiteral("air blast")), 2);
}

TEST_F(TDataSingletonTest, default_cam_value_is_the_first_row_of_the_method)
{
    const TDataSingleton &cache = TDataSingleton::CreateSingleton();
    // Values that no lookup below returns, so that a result that was not written shows up.
    int camType = -1;
    double depi = -1;

    // The aerial method's rows list CAM type 2 before type 1.
    ASSERT_TRUE(cache.GetDefaultCAMValue(QStringLiteral("aerial appl."), camType, depi));
    EXPECT_EQ(camType, 2);
    EXPECT_EQ(depi, 0.0);

    ASSERT_TRUE(cache.GetDefaultCAMValue(QStringLiteral("soil incorp."), camType, depi));
    EXPECT_EQ(camType, 4);
    EXPECT_EQ(depi, 4.0);

    // Set again because the calls above wrote 4 and 4.0. A failed lookup returns false and must
    // leave both arguments as they were.
    camType = -1;
    depi = -1;
    EXPECT_FALSE(cache.GetDefaultCAMValue(QStringLiteral("Soil incorp."), camType, depi));
    EXPECT_EQ(camType, -1);
    EXPECT_EQ(depi, -1);
}

} // namespace

namespace {

// The cache answers these lookups as the store's own queries do, for every
// crop the store knows and for ones it does not.
TEST_F(TDataSingletonTest, crop_lookups_answer_as_the_store_does)
{
    const TDataSingleton &cache = TDataSingleton::CreateSingleton();
    // Added after the cache was filled: asked of the store.
    dmPlovaADO->Execute(QStringLiteral(
        "INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, "
        "AirBlast) VALUES (90, 'Late crop', 'late_crop', 9, 0.25, 5, 'NO')"));
    // Mixes crops from the store, crop 26 that the cache does not offer, crop 90 inserted after
    // the cache was filled, and numbers that may have no crop.
    for (int cropID : {0, 1, 2, 12, 25, 26, 29, 90, 999}) {
        SCOPED_TRACE(cropID);
        EXPECT_EQ(cache.GetCropDirName(cropID), dmPlovaADO->Reference().GetCropDirName(cropID));
        const std::unique_ptr<TCrop> cached = cache.GetCrop(cropID);
        const std::unique_ptr<TCrop> stored = dmPlovaADO->Reference().GetCrop(cropID);
        // Both must find the crop or both must not; after that, testing one pointer is enough
        // before both are dereferenced.
        ASSERT_EQ(cached == nullptr, stored == nullptr);
        if (!stored)
            continue;
        EXPECT_EQ(cached->CropID(), stored->CropID());
        EXPECT_EQ(cached->Caption(), stored->Caption());
        EXPECT_EQ(cached->GanzelmeierCode(), stored->GanzelmeierCode());
        EXPECT_EQ(cached->DistanceToBank(), stored->DistanceToBank());
    }
    // A fixed value, because the comparison in the loop would also pass if both sides gave an
    // empty name.
    EXPECT_EQ(cache.GetCropDirName(90), QStringLiteral("late_crop"));
}

// SQL compares texts with their letter case and without trailing blanks.
TEST_F(TDataSingletonTest, cam_numbers_follow_the_comparison_of_the_store)
{
    const TDataSingleton &cache = TDataSingleton::CreateSingleton();
    dmPlovaADO->Execute(QStringLiteral("INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) "
                                       "VALUES (99, 'added later')"));
    // Varies one text by trailing blanks, letter case and a leading blank, then adds a row newer
    // than the cache, an unknown text and a null string.
    for (const QString &description :
         {QStringLiteral("T-band"), QStringLiteral("T-band  "), QStringLiteral("t-band"),
          QStringLiteral(" T-band"), QStringLiteral("soil applied, no canopy interception"),
          QStringLiteral("added later"), QStringLiteral("no such type"), QString()}) {
        SCOPED_TRACE(description.toStdString());
        EXPECT_EQ(cache.GetCAMnr(description), dmPlovaADO->Reference().GetCAMnr(description));
    }
    // Trailing blanks are ignored, so this is T-band's number; the fixed 7 rules out both sides
    // agreeing on a wrong answer.
    EXPECT_EQ(cache.GetCAMnr(QStringLiteral("T-band  ")), 7);
}

} // namespace
