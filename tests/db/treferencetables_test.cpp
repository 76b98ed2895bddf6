/*
 * Checks what the data module answers from the reference tables: application patterns through
 * Defaults(), and methods, crops, locations, water layers and scenarios through Reference(). A
 * pattern comes from a stored row for its substance, crop, location and season, or else is
 * composed from the crop's method and the emergence date of its scenario. Each test connects its
 * own module to a database in its own folder, so rows changed by one do not reach the next. Most
 * expected values are those of the delivered reference data and depend on it; where a test needs
 * another case, it changes the tables by SQL before it asks.
 */
#include <db/tdefaultpatterns.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tassociationlist.h>
#include <domain/tcrop.h>
#include <domain/tdefaultitem.h>
#include <domain/tlocation.h>
#include <domain/twaterlayer.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

// Stands outside the anonymous namespace because GoogleTest finds it through the namespace of
// TDefaultPatterns, which is the global one.
static void PrintTo(const TDefaultPatterns::TPattern &p, std::ostream *out)
{
    *out << p.Method.toStdString() << " x" << p.Number << " " << p.First << ".." << p.Last << " every "
         << p.Interval;
}

namespace {

const QString cSubstance = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
// Quotes in a GUID must reach the database as data.
const QString cOtherSubstance = QStringLiteral("{O'Brien'); DELETE FROM OrbikCrops; --}");

// Serves as CropID and as CropNr. As a crop number it lies above 25, so the crop is not among
// those offered for selection.
const int cTestCrop = 90;

// Day 1 is 1 January, so day 32 is 1 February. 1999 is no leap year: day 365 is 31 December, and
// higher numbers run into 2000.
QDate DayOf1999(int dayNr)
{
    return QDate(1999, 1, 1).addDays(dayNr - 1);
}

QStringList CaptionsOf(const TAssociationList &list)
{
    // Goes by the list's own first and last index, both included, because these lists count from 1
    // while the QStringList counts from 0: item 2 of the list is captions[1].
    QStringList captions;
    for (int i = list.getFirstIndex(); i <= list.getLastIndex(); ++i)
        captions << list.getItem(i)->asString();
    return captions;
}

TDefaultItem Pattern(const QString &guid, int cropID, int locationID, const QString &nrInSeason, int methodID,
                     int number, int first, int last, int interval)
{
    // The rate is left unset; the round trip test below expects it to be stored as 1.
    TDefaultItem item;
    item.SetSubstanceGUID(guid);
    item.SetCropID(cropID);
    item.SetLocationID(locationID);
    item.SetNrInSeason(nrInSeason);
    item.SetMethodID(methodID);
    item.SetNrOfAppls(number);
    item.SetFirstDayInYearApplication(first);
    item.SetLastDayInYearApplication(last);
    item.SetMinimumIntervalBetweenApplications(interval);
    return item;
}

using TPattern = TDefaultPatterns::TPattern;

class TdmPlovaADOReferenceTest : public ::testing::Test
{
protected:
    TdmPlovaADOReferenceTest() { FModule.Connect(FFolder.Database()); }

    // A field crop of our own, grown as first crop at the location from the given day.
    void AddTestCropScenario(int locationID, int emergenceDay)
    {
        // The crop is inserted only if it is not there yet, so a test can call this for several
        // locations and each further call adds just a scenario.
        if (FModule
                .SelectValue(
                    QStringLiteral("SELECT COUNT(*) FROM OrbikCrops WHERE CropID = %1").arg(cTestCrop))
                .toInt()
            == 0) {
            // AirBlast 'NO' is what makes the composed method of this crop ground spray.
            FModule.Execute(
                QStringLiteral("INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, "
                               "DistanceCropBank, CropNr, AirBlast) VALUES (?, ?, ?, 1, 0.5, ?, 'NO')"),
                {cTestCrop, QStringLiteral("Test crop"), QStringLiteral("test_crop"), cTestCrop});
        }
        // The harvest may fall in the next year: emergence on day 349 is 15 December 1999, and 60
        // days later is 13 February 2000. The composed window must not be disturbed by that.
        FModule.Execute(
            QStringLiteral("INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, "
                           "LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) "
                           "VALUES (?, ?, '1st', 'T1', 1, ?, ?, 'NO')"),
            {locationID, cTestCrop, DayOf1999(emergenceDay), DayOf1999(emergenceDay).addDays(60)});
    }

    TPattern DefaultPattern(const QString &guid, int cropID, int locationID,
                            const QString &cropNr = QStringLiteral("1st"))
    {
        // Gathers the five output values in one TPattern, so that a test compares them at once and
        // a failure prints them together.
        TPattern p;
        FModule.Defaults().GetDefaultApplicationValues(guid, cropID, locationID, cropNr, p.Method, p.Number,
                                                       p.First, p.Last, p.Interval);
        return p;
    }

    // Counts the rows of all substances, so a row stored under a wrong GUID would be noticed too.
    int StoredPatternCount()
    {
        return FModule.SelectValue(QStringLiteral("SELECT COUNT(*) FROM OrbikSubstancexCropxLocation"))
            .toInt();
    }

    // Must stand before the module: the folder with the database is then destroyed last, after the
    // connection to it.
    TTestProgramFolder FFolder;
    TdmPlovaADO FModule;
};

// ---- Default application pattern ----

struct TWindowCase
{
    int EmergenceDay;
    int First;
    int Last;
};

void PrintTo(const TWindowCase &c, std::ostream *out)
{
    *out << "emergence day " << c.EmergenceDay;
}

class TComposedWindowTest : public TdmPlovaADOReferenceTest, public ::testing::WithParamInterface<TWindowCase>
{
};

TEST_P(TComposedWindowTest, starts_two_weeks_before_emergence_and_lasts_a_month)
{
    // The first day is the emergence day less 14, but not below 1. The last day is 30 after that
    // first day, but not above 365. Day 200 gives 186 and 216.
    AddTestCropScenario(1, GetParam().EmergenceDay);
    EXPECT_EQ(DefaultPattern(cSubstance, cTestCrop, 1),
              (TPattern{QStringLiteral("ground spray"), 1, GetParam().First, GetParam().Last, 1}));
}

// The cases sit around both limits. Day 10 would start at -4 and day 14 at 0; both start at 1, and
// the end is counted from there, 1 + 30 = 31, not from the emergence day. Day 349 gives 335 and
// just reaches 365, while day 350 gives 336 and would end at 366, so it is cut to 365.
INSTANTIATE_TEST_SUITE_P(EmergenceDays, TComposedWindowTest,
                         ::testing::Values(TWindowCase{10, 1, 31}, TWindowCase{14, 1, 31},
                                           TWindowCase{200, 186, 216}, TWindowCase{349, 335, 365},
                                           TWindowCase{350, 336, 365}, TWindowCase{355, 341, 365}));

// The windows follow from the days named below: 67 - 14 = 53 and 53 + 30 = 83, and likewise 220
// gives 206 and 236. Without a scenario for the crop, location and season the window is the whole
// year, 1 to 365.
TEST_F(TdmPlovaADOReferenceTest, composed_pattern_follows_the_crop_and_its_scenario)
{
    // Citrus at D6_Ditch emerges on 8 March, day 67; citrus is sprayed by air blast.
    EXPECT_EQ(DefaultPattern(cSubstance, 2, 10), (TPattern{QStringLiteral("air blast"), 1, 53, 83, 1}));
    // Leafy vegetables as second crop at D6_Ditch: 8 August, day 220.
    EXPECT_EQ(DefaultPattern(cSubstance, 22, 10, QStringLiteral("2nd")),
              (TPattern{QStringLiteral("ground spray"), 1, 206, 236, 1}));
    // Cotton is not grown at D1_Ditch, citrus has no second crop at D6_Ditch.
    EXPECT_EQ(DefaultPattern(cSubstance, 3, 1), (TPattern{QStringLiteral("ground spray"), 1, 1, 365, 1}));
    // The method depends on the crop alone, so citrus keeps its air blast even where it has no
    // scenario.
    EXPECT_EQ(DefaultPattern(cSubstance, 2, 10, QStringLiteral("2nd")),
              (TPattern{QStringLiteral("air blast"), 1, 1, 365, 1}));
}

TEST_F(TdmPlovaADOReferenceTest, a_stored_pattern_wins_for_its_substance_crop_location_and_season_only)
{
    // Method 5 comes back as "soil incorp.", and none of the stored values equals a composed one,
    // so the two sources cannot be confused.
    FModule.Defaults().InsertDefault(
        Pattern(cOtherSubstance, 1, 1, QStringLiteral("1st"), 5, 3, 100, 200, 7));

    EXPECT_EQ(DefaultPattern(cOtherSubstance, 1, 1),
              (TPattern{QStringLiteral("soil incorp."), 3, 100, 200, 7}));
    // Cereals, winter at D1_Ditch emerge on 20 October, day 293.
    const TPattern composed{QStringLiteral("ground spray"), 1, 279, 309, 1};
    // Each of these lookups differs from the stored row in one part of the key: the substance, the
    // location, then the season. The window is 293 - 14 = 279 to 309.
    EXPECT_EQ(DefaultPattern(cSubstance, 1, 1), composed);
    EXPECT_EQ(DefaultPattern(cOtherSubstance, 1, 2), composed);
    // The number is enough to tell the two apart: the stored row has 3, a composed pattern 1.
    EXPECT_EQ(DefaultPattern(cOtherSubstance, 1, 1, QStringLiteral("2nd")).Number, 1);
}

// One read for every crop, or for one, answers each crop, location and season apart.
TEST_F(TdmPlovaADOReferenceTest, one_read_answers_each_crop_location_and_season_apart)
{
    FModule.Defaults().InsertDefault(
        Pattern(cOtherSubstance, 1, 1, QStringLiteral("1st"), 5, 3, 100, 200, 7));
    // Crop 1 now has a stored row for the first season at location 1 and for the second season at
    // location 2, so a lookup that ignored the season or the location would find the wrong one.
    FModule.Defaults().InsertDefault(
        Pattern(cOtherSubstance, 1, 2, QStringLiteral("2nd"), 2, 2, 120, 150, 10));
    FModule.Defaults().InsertDefault(Pattern(cOtherSubstance, 4, 2, QStringLiteral("1st"), 2, 4, 50, 60, 3));
    // Another substance's row at the same place stays its own.
    FModule.Defaults().InsertDefault(Pattern(cSubstance, 1, 2, QStringLiteral("1st"), 2, 6, 10, 20, 2));

    // Nothing is stored under this GUID, so a lookup with it gives the composed pattern to compare
    // with.
    const QString cWithoutPatterns = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-0000000000FF}");
    // The two reads are made after all inserts. For crop 1 they must give the same answers, which
    // is why the loop runs the same checks on both.
    const TDefaultPatterns everyCrop = FModule.Defaults().GetDefaultApplicationPatterns(cOtherSubstance);
    const TDefaultPatterns cropOne = FModule.Defaults().GetDefaultApplicationPatterns(cOtherSubstance, 1);
    for (const TDefaultPatterns *patterns : {&everyCrop, &cropOne}) {
        const auto get = [&](int locationID, const QString &cropNr) {
            return patterns->Get(1, locationID, cropNr);
        };
        EXPECT_EQ(get(1, QStringLiteral("1st")), (TPattern{QStringLiteral("soil incorp."), 3, 100, 200, 7}));
        EXPECT_EQ(get(2, QStringLiteral("2nd")), (TPattern{QStringLiteral("air blast"), 2, 120, 150, 10}));
        // Three places without a row of this substance for crop 1. The patterns from the one read
        // must equal what the single lookup composes for the same place.
        for (const auto &[locationID, cropNr] : {std::pair<int, QString>{1, QStringLiteral("2nd")},
                                                 {2, QStringLiteral("1st")},
                                                 {10, QStringLiteral("1st")}})
            EXPECT_EQ(get(locationID, cropNr), DefaultPattern(cWithoutPatterns, 1, locationID, cropNr))
                << locationID << " " << cropNr.toStdString();
        // The row of the other substance at this place has method 2, air blast; ground spray shows
        // that it was not taken up.
        EXPECT_EQ(get(2, QStringLiteral("1st")).Method, QStringLiteral("ground spray"));
    }
    EXPECT_EQ(everyCrop.Get(4, 2, QStringLiteral("1st")),
              (TPattern{QStringLiteral("air blast"), 4, 50, 60, 3}));
    // The read of one crop holds nothing of the others.
    EXPECT_EQ(cropOne.Get(4, 2, QStringLiteral("1st")),
              (TPattern{QStringLiteral("ground spray"), 1, 1, 365, 1}));
    // Crop 22 has two scenario rows at location 10, but they are not loaded by a read for crop 1
    // alone. This is also why crop 4 above falls back to the whole year.
    EXPECT_TRUE(cropOne.Scenarios(22, 10).empty());
}

// ---- Stored patterns ----

TEST_F(TdmPlovaADOReferenceTest, stored_patterns_round_trip_and_are_removed_per_substance)
{
    FModule.Defaults().InsertDefault(
        Pattern(cOtherSubstance, 4, 1, QStringLiteral("1st"), 4, 2, 80, 120, 14));
    FModule.Defaults().InsertDefault(
        Pattern(cOtherSubstance, 22, 10, QStringLiteral("2nd"), 2, 1, 230, 240, 1));
    FModule.Defaults().InsertDefault(Pattern(cSubstance, 4, 1, QStringLiteral("1st"), 4, 1, 1, 365, 1));
    // Checks the rate of all three rows with one value: 1 times 1 is 1, while a single rate of 2
    // among them would give 1 times 2.
    EXPECT_EQ(FModule
                  .SelectValue(QStringLiteral("SELECT MIN(DefRate) * MAX(DefRate) FROM "
                                              "OrbikSubstancexCropxLocation"))
                  .toDouble(),
              1.0);

    // The data set belongs to the module; the test only looks at it and does not use this pointer
    // after the defaults are opened again below.
    TDataSet *defaults = &FModule.Defaults().OpenDefaults(cOtherSubstance);
    ASSERT_NE(defaults, nullptr);
    // Two of the three stored rows belong to this substance.
    ASSERT_EQ(defaults->RecordCount(), 2);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("SubstanceGUID")).toString(), cOtherSubstance);
    // The item was given numbers only; the captions of crop, location and method come from the
    // reference tables.
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("CropCaption")).toString(),
              QStringLiteral("Cereals, spring"));
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("fCropID")).toInt(), 4);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("LocationCaption")).toString(),
              QStringLiteral("D1_Ditch"));
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("lLocationID")).toInt(), 1);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("fCropNr")).toString(), QStringLiteral("1st"));
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("AppMethod")).toString(), QStringLiteral("ground spray"));
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("DefAppMethodID")).toInt(), 4);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("DefNumberOfApps")).toInt(), 2);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("DefFirstDayYrApp")).toInt(), 80);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("DefLastDayYrApp")).toInt(), 120);
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("DefMinIntervalApps")).toInt(), 14);
    // The second row is that of crop 22, so the rows come in the order in which they were stored
    // here.
    defaults->Next();
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("fCropNr")).toString(), QStringLiteral("2nd"));
    EXPECT_EQ(defaults->FieldByName(QStringLiteral("AppMethod")).toString(), QStringLiteral("air blast"));

    // Deletes by substance: the two rows of this one go, and the row of the other stays.
    FModule.Defaults().RemoveDefaults(cOtherSubstance);
    EXPECT_EQ(FModule.Defaults().OpenDefaults(cOtherSubstance).RecordCount(), 0);
    EXPECT_EQ(FModule.Defaults().OpenDefaults(cSubstance).RecordCount(), 1);
    FModule.Defaults().CloseDefaults();
    // The GUID contains the text of a DELETE on this table. All 29 crops are still there, so it
    // was handled as a value throughout.
    EXPECT_EQ(FModule.SelectValue(QStringLiteral("SELECT COUNT(*) FROM OrbikCrops")).toInt(), 29);
}

TEST_F(TdmPlovaADOReferenceTest, a_failing_insert_throws_unshown_and_keeps_what_was_stored)
{
    // Collects the messages that would be shown to the user, so that the test can check that there
    // were none.
    TScriptedMessages::TGuard messages;
    const TDefaultItem item = Pattern(cSubstance, 4, 1, QStringLiteral("1st"), 4, 2, 80, 120, 14);
    FModule.Defaults().InsertDefault(item);

    try {
        // Substance, crop, location and season repeat those of the first row while method, number
        // and days differ, so only the key can be the reason for the refusal.
        FModule.Defaults().InsertDefault(Pattern(cSubstance, 4, 1, QStringLiteral("1st"), 2, 1, 1, 365, 1));
        ADD_FAILURE() << "the repeated pattern was stored";
    } catch (const EPlovaError &error) {
        EXPECT_FALSE(error.Message().isEmpty());
    }
    // The caller at the user's action shows it.
    EXPECT_TRUE(messages->Shown().empty());
    EXPECT_EQ(StoredPatternCount(), 1);
    // The first row has 2 applications. A 1 would mean that the second insert replaced it, or that
    // the row was lost and the pattern composed.
    EXPECT_EQ(DefaultPattern(cSubstance, 4, 1).Number, 2);
}

// ---- Methods and CAM types ----

TEST_F(TdmPlovaADOReferenceTest, method_list_leaves_out_the_given_position)
{
    const QStringList all
        = {QStringLiteral("aerial appl."), QStringLiteral("air blast"), QStringLiteral("granular appl."),
           QStringLiteral("ground spray"), QStringLiteral("soil incorp.")};
    // Positions count from 0 in the alphabetical list. -1 and 5 lie outside the five methods and
    // leave out nothing, while 3 leaves out ground spray.
    EXPECT_EQ(FModule.Reference().GetApplicationMethodes(-1), all);
    EXPECT_EQ(FModule.Reference().GetApplicationMethodes(0), all.mid(1));
    EXPECT_EQ(FModule.Reference().GetApplicationMethodes(3), (QStringList{all[0], all[1], all[2], all[4]}));
    EXPECT_EQ(FModule.Reference().GetApplicationMethodes(5), all);
}

TEST_F(TdmPlovaADOReferenceTest, methods_and_cam_types_are_found_by_exact_text)
{
    // The two lookups find the same method but report an unknown text differently:
    // GetApplicationMethodID gives 0, GetMethodID gives -1. A different capital already makes a
    // text unknown.
    EXPECT_EQ(FModule.Reference().GetApplicationMethodID(QStringLiteral("ground spray")), 4);
    EXPECT_EQ(FModule.Reference().GetApplicationMethodID(QStringLiteral("Ground spray")), 0);
    EXPECT_EQ(FModule.Reference().GetMethodID(QStringLiteral("ground spray")), 4);
    EXPECT_EQ(FModule.Reference().GetMethodID(QStringLiteral("Ground spray")), -1);
    EXPECT_EQ(FModule.Reference().GetCAMnr(QStringLiteral("T-band")), 7);
    EXPECT_EQ(FModule.Reference().GetCAMnr(QStringLiteral("t-band")), 0);
}

TEST_F(TdmPlovaADOReferenceTest, allowed_cam_types_start_with_the_default_of_the_method)
{
    // The list is not alphabetical: the linear type comes first because it is the default for
    // aerial application.
    EXPECT_EQ(FModule.Reference().GetAllowedCAMTypes(QStringLiteral("aerial appl.")),
              (QStringList{QStringLiteral("foliar, linear canopy interception"),
                           QStringLiteral("soil applied, no canopy interception"),
                           QStringLiteral("foliar, exponential canopy interception")}));
    EXPECT_TRUE(FModule.Reference().GetAllowedCAMTypes(QStringLiteral("Aerial appl.")).isEmpty());
}

// ---- Crops ----

TEST_F(TdmPlovaADOReferenceTest, offers_the_crops_below_number_26_in_crop_number_order)
{
    // Three changes try the limits. Crop 1 gets number 30 and drops out, crop 25 gets number 0 and
    // moves to the front, and the new crop with ID 0 is left out although its number would fit. Of
    // the 25 offered crops, 24 remain.
    FModule.Execute(QStringLiteral("UPDATE OrbikCrops SET CropNr = 30 WHERE CropID = 1"));
    FModule.Execute(QStringLiteral("UPDATE OrbikCrops SET CropNr = 0 WHERE CropID = 25"));
    FModule.Execute(QStringLiteral("INSERT INTO OrbikCrops (CropID, Caption, CropNr, AirBlast) "
                                   "VALUES (0, 'Never offered', 1, 'NO')"));

    const std::unique_ptr<TAggregationList> crops = FModule.Reference().GetAllCrops(false);
    const QStringList captions = CaptionsOf(*crops);
    ASSERT_EQ(captions.size(), 24);
    EXPECT_EQ(captions.first(), QStringLiteral("Vines, late applns"));
    EXPECT_EQ(captions[1], QStringLiteral("Citrus"));
    // Index 2 is the second crop, the same one as captions[1].
    const TCrop *citrus = crops->getItemAs<TCrop>(2);
    EXPECT_EQ(citrus->CropID(), 2);
    EXPECT_EQ(citrus->GanzelmeierCode(), 3);
    EXPECT_EQ(citrus->DistanceToBank(), 3.0);

    // The list is filled beforehand to show that GetCrops replaces its content and does not append
    // to it.
    QStringList list = {QStringLiteral("old entry")};
    FModule.Reference().GetCrops(false, list);
    EXPECT_EQ(list, captions);
}

TEST_F(TdmPlovaADOReferenceTest, all_crops_add_the_drift_calculators_extra_crops_after_the_offered_ones)
{
    // The list that GetAllCrops returns lives until the end of this statement, which is long
    // enough because the captions are copied out of it.
    const QStringList offered = CaptionsOf(*FModule.Reference().GetAllCrops(false));
    const QStringList all = CaptionsOf(*FModule.Reference().GetAllCrops(true));
    ASSERT_EQ(offered.size(), 25);
    ASSERT_EQ(all.size(), 29);
    // The four extra crops must not change the order or the positions of the 25 offered ones.
    EXPECT_EQ(all.mid(0, 25), offered);
    EXPECT_EQ(all[25], QStringLiteral("Application, aerial"));
}

TEST_F(TdmPlovaADOReferenceTest, single_crop_lookups)
{
    const std::unique_ptr<TCrop> aerial = FModule.Reference().GetCrop(26);
    ASSERT_NE(aerial, nullptr);
    EXPECT_EQ(aerial->Caption(), QStringLiteral("Application, aerial"));
    EXPECT_EQ(aerial->GanzelmeierCode(), 7);
    // Each lookup has its own answer for a crop that does not exist: a null pointer here, an empty
    // directory name, false for air blast and -1 for the ID.
    EXPECT_EQ(FModule.Reference().GetCrop(999), nullptr);

    EXPECT_EQ(FModule.Reference().GetCropDirName(4), QStringLiteral("cereals_spring"));
    EXPECT_EQ(FModule.Reference().GetCropDirName(999), QString());
    EXPECT_TRUE(FModule.Reference().IsCropWithAirBlast(2));
    EXPECT_FALSE(FModule.Reference().IsCropWithAirBlast(1));
    EXPECT_FALSE(FModule.Reference().IsCropWithAirBlast(999));
    EXPECT_EQ(FModule.Reference().GetCropID(QStringLiteral("Citrus")), 2);
    EXPECT_EQ(FModule.Reference().GetCropID(QStringLiteral("citrus")), -1);
}

// ---- Locations and water bodies ----

TEST_F(TdmPlovaADOReferenceTest, all_locations_include_unlocked_ones_with_their_lists)
{
    // With one of the 15 locations unlocked, the list of locked ones holds 14, while
    // GetAllLocations must still return every one.
    FModule.Execute(QStringLiteral("UPDATE Locations SET Locked = 'NO' WHERE LocationID = 2"));

    QStringList locked;
    FModule.Reference().GetLocations(true, locked);
    EXPECT_EQ(locked.size(), 14);
    EXPECT_FALSE(locked.contains(QStringLiteral("D1_Stream")));

    const std::unique_ptr<TAggregationList> all = FModule.Reference().GetAllLocations();
    ASSERT_EQ(all->size(), 15);
    const TLocation *d1Stream = all->getItemAs<TLocation>(2);
    EXPECT_EQ(d1Stream->LocationID(), 2);
    EXPECT_EQ(d1Stream->Caption(), QStringLiteral("D1_Stream"));
    // Both lists are reached through pointers, so the test stops here before it would follow a
    // null.
    ASSERT_NE(d1Stream->WaterbodyTypes(), nullptr);
    EXPECT_EQ(*d1Stream->WaterbodyTypes(), QStringList{QStringLiteral("D1_Stream")});
    ASSERT_NE(d1Stream->Crops(), nullptr);
    // The crops are kept as texts of their IDs, in the order of the numbers: "10" follows "8".
    EXPECT_EQ(*d1Stream->Crops(), (QStringList{"1", "4", "5", "6", "8", "10", "11"}));

    // The second crop of a season does not count as a crop of the location.
    const TLocation *d6Ditch = all->getItemAs<TLocation>(10);
    // Crop 22 has two scenario rows at this location, for the first and the second season, and
    // must still be listed once.
    EXPECT_EQ(d6Ditch->Crops()->count(QStringLiteral("22")), 1);
}

struct TAllowedCase
{
    // A location is kept when it has at least one of these crops and its type of water is among
    // the codes.
    QList<int> Crops;
    QStringList Codes;
    QStringList Locations;
};

void PrintTo(const TAllowedCase &c, std::ostream *out)
{
    *out << c.Crops.size() << " crops, codes " << c.Codes.join(QLatin1Char(',')).toStdString();
}

class TAllowedLocationsTest : public TdmPlovaADOReferenceTest,
                              public ::testing::WithParamInterface<TAllowedCase>
{
};

TEST_P(TAllowedLocationsTest, keep_locations_with_a_selected_crop_and_waterbody_type)
{
    // The owner takes each crop over and deletes it, while the selection only refers to it. The
    // owner is declared first and so destroyed last, and the selection never outlives its crops.
    TAggregationList owner;
    TAssociationList selected;
    for (const int cropID : GetParam().Crops) {
        std::unique_ptr<TCrop> crop = FModule.Reference().GetCrop(cropID);
        // The pointer goes into the selection before release() gives it away; the other way round
        // crop would be empty.
        selected.add(crop.get());
        owner.add(crop.release());
    }
    const std::unique_ptr<TAggregationList> allowed
        = FModule.Reference().GetAllowedLocations(selected, GetParam().Codes);
    EXPECT_EQ(CaptionsOf(*allowed), GetParam().Locations);
}

// An empty selection of crops or of codes keeps nothing; it does not mean "all". Codes match in
// either case, as "d" finds D6_Ditch. With crops 2 and 7 one of them is enough: R1_Pond and
// R1_Stream come from crop 7 alone, R4_Stream is listed once, and D6_Ditch falls out because "D"
// was not selected.
INSTANTIATE_TEST_SUITE_P(
    Selections, TAllowedLocationsTest,
    ::testing::Values(
        TAllowedCase{{1, 4}, {}, {}}, TAllowedCase{{}, {"D", "P", "S"}, {}},
        TAllowedCase{
            {4}, {"S"}, {"D1_Stream", "D2_Stream", "D4_Stream", "D5_Stream", "R1_Stream", "R4_Stream"}},
        TAllowedCase{{2}, {"d", "p"}, {"D6_Ditch"}},
        TAllowedCase{{2, 7}, {"P", "S"}, {"R1_Pond", "R1_Stream", "R3_Stream", "R4_Stream"}}));

struct TWaterLayerCase
{
    QString Caption;
    int Width;
    int TotalLength;
    double DistanceBankWater;
    double Depth;
};

class TWaterLayerTest : public TdmPlovaADOReferenceTest,
                        public ::testing::WithParamInterface<std::pair<int, TWaterLayerCase>>
{
};

TEST_P(TWaterLayerTest, depth_follows_the_hydrology_type)
{
    const auto &[locationID, expected] = GetParam();
    // The layer is looked up by the location's ID and by its own caption, and both ways must lead
    // to the same values.
    const std::unique_ptr<TWaterLayer> layers[] = {FModule.Reference().GetWaterLayer(locationID),
                                                   FModule.Reference().GetWaterLayer(expected.Caption)};
    for (const std::unique_ptr<TWaterLayer> &layer : layers) {
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->ID(), locationID); // the stored data gives each location its own layer
        EXPECT_EQ(layer->Caption(), expected.Caption);
        EXPECT_EQ(layer->Width(), expected.Width);
        EXPECT_EQ(layer->SegmentLength(), 0);
        EXPECT_EQ(layer->TotalLength(), expected.TotalLength);
        EXPECT_EQ(layer->DistanceBankWater(), expected.DistanceBankWater);
        EXPECT_EQ(layer->Depth(), expected.Depth);
    }
}

// A ditch, a pond and a stream: the pond is 1.0 deep, the other two 0.3.
INSTANTIATE_TEST_SUITE_P(Layers, TWaterLayerTest,
                         ::testing::Values(std::make_pair(1, TWaterLayerCase{"D1_Ditch", 1, 100, 0.5, 0.3}),
                                           std::make_pair(6, TWaterLayerCase{"D4_Pond", 30, 30, 3.0, 1.0}),
                                           std::make_pair(15,
                                                          TWaterLayerCase{"R4_Stream", 1, 100, 1.0, 0.3})));

TEST_F(TdmPlovaADOReferenceTest, unknown_water_layers_give_nothing)
{
    // Location 3 exists but now refers to a layer that does not, which must end like an unknown
    // location: no layer and an empty list of types.
    FModule.Execute(QStringLiteral("UPDATE Locations SET WaterLayerID = 99 WHERE LocationID = 3"));
    EXPECT_EQ(FModule.Reference().GetWaterLayer(3), nullptr);
    EXPECT_EQ(FModule.Reference().GetWaterLayer(999), nullptr);
    // The layer is stored as orbik_pond; captions are compared exactly.
    EXPECT_EQ(FModule.Reference().GetWaterLayer(QStringLiteral("ORBIK_POND")), nullptr);
    EXPECT_TRUE(FModule.Reference().GetWaterbodyTypes(3).isEmpty());
}

TEST_F(TdmPlovaADOReferenceTest, water_layer_lists)
{
    EXPECT_EQ(FModule.Reference().GetAllOrbikWaterbodyTypes(),
              (QStringList{"orbik_ditch", "orbik_pond", "orbik_stream"}));
    const std::unique_ptr<TWaterLayer> generic
        = FModule.Reference().GetWaterLayer(QStringLiteral("orbik_stream"));
    ASSERT_NE(generic, nullptr);
    // The generic layers are stored beside those of the 15 locations, so this ID is no location
    // ID.
    EXPECT_EQ(generic->ID(), 18);
    EXPECT_EQ(generic->Depth(), 0.3);
    EXPECT_EQ(FModule.Reference().GetWaterbodyTypes(6), QStringList{"D4_Pond"});
    EXPECT_EQ(FModule.Reference().GetLocationID(QStringLiteral("R1_Pond")), 11);
    EXPECT_EQ(FModule.Reference().GetLocationID(QStringLiteral("r1_pond")), -1);

    FModule.Execute(QStringLiteral("UPDATE Locations SET Locked = 'NO' WHERE LocationID = 8"));
    // The code is matched in lower case here too. With location 8 unlocked, two ponds remain, in
    // the order of their locations.
    const std::vector<TReferenceTables::TWaterbodyScenario> ponds
        = FModule.Reference().GetLocationsAtWaterlayer(QStringLiteral("p"));
    ASSERT_EQ(ponds.size(), 2u);
    EXPECT_EQ(ponds[0].LocationCaption, QStringLiteral("D4_Pond"));
    EXPECT_EQ(ponds[1].LocationCaption, QStringLiteral("R1_Pond"));
    EXPECT_EQ(ponds[0].MeteoStationsCaption, QStringLiteral("Station D4"));
    EXPECT_EQ(ponds[0].HydrologyTypeCaption, QStringLiteral("constant water depth"));
}

// ---- Scenarios and the information window's lists ----

TEST_F(TdmPlovaADOReferenceTest, scenario_rows_of_a_crop_at_a_location)
{
    // The patterns' read holds the crop's scenario rows at the location, first crop first.
    const std::vector<TDefaultPatterns::TScenario> scenarios
        = FModule.Defaults().GetDefaultApplicationPatterns(cSubstance).Scenarios(22, 10);
    ASSERT_EQ(scenarios.size(), 2u);
    EXPECT_EQ(scenarios[0].CropNr, QStringLiteral("1st"));
    EXPECT_EQ(scenarios[1].CropNr, QStringLiteral("2nd"));
    EXPECT_EQ(scenarios[0].LocationGroupCode, QStringLiteral("D6"));
    EXPECT_EQ(scenarios[0].LateralEntryTypeID, 1);

    // The old entry must be gone afterwards, as with GetCrops.
    QStringList locations = {QStringLiteral("old entry")};
    FModule.Reference().GetLocationsWithCrop(2, locations);
    EXPECT_EQ(locations, (QStringList{"D6_Ditch", "R3_Stream", "R4_Stream"}));
}

TEST_F(TdmPlovaADOReferenceTest, first_crop_scenarios_of_a_crop_with_station_and_dates)
{
    const std::vector<TReferenceTables::TCropScenario> scenarios = FModule.Reference().GetCropScenarios(2);
    // Each scenario becomes one line of text, so that a single comparison covers the order, the
    // captions and both dates. The year is left out: 8 March reads 8-03.
    QStringList rows;
    for (const TReferenceTables::TCropScenario &scenario : scenarios)
        rows << QStringList{scenario.LocationCaption, scenario.MeteoCaption,
                            scenario.EmergenceDate.toString(QStringLiteral("d-MM")),
                            scenario.HarvestDate.toString(QStringLiteral("d-MM"))}
                    .join(QLatin1Char(' '));
    EXPECT_EQ(rows, (QStringList{"D6_Ditch Station D6 8-03 8-11", "R3_Stream Station R3 1-03 1-11",
                                 "R4_Stream Station R4 29-03 29-11"}));
    // An unknown crop gives an empty list and no exception.
    EXPECT_TRUE(FModule.Reference().GetCropScenarios(-1).empty());
}

TEST_F(TdmPlovaADOReferenceTest, location_list_and_crops_at_a_location)
{
    FModule.Execute(QStringLiteral("UPDATE Locations SET Locked = 'NO' WHERE LocationID = 1"));
    const std::vector<TReferenceTables::TScenarioLocation> locations
        = FModule.Reference().GetORBIKLocations();
    // Only locked locations are listed, 14 of the 15. Location 1 is missing at the front, so
    // location 11 stands at index 9 instead of 10.
    ASSERT_EQ(locations.size(), 14u);
    const TReferenceTables::TScenarioLocation &pond = locations[9];
    EXPECT_EQ(pond.LocationID, 11);
    EXPECT_EQ(pond.LocationCaption, QStringLiteral("R1_Pond"));
    EXPECT_EQ(pond.GroupCode, QStringLiteral("R1"));
    EXPECT_EQ(pond.TypeCaption, QStringLiteral("runoff"));
    EXPECT_EQ(pond.MeteoCaption, QStringLiteral("Station R1"));

    const std::vector<TReferenceTables::TCropAtLocation> crops = FModule.Reference().GetCropsAtLocation(10);
    ASSERT_EQ(crops.size(), 14u);
    EXPECT_EQ(crops[0].Caption, QStringLiteral("Cereals, winter"));
    EXPECT_EQ(crops[1].Caption, QStringLiteral("Citrus"));
    EXPECT_EQ(crops[1].IrrigationUsed, QStringLiteral("YES"));
}

TEST_F(TdmPlovaADOReferenceTest, a_list_that_cannot_be_opened_throws_and_shows_nothing)
{
    TScriptedMessages::TGuard messages;
    // Closing the connection first makes every later read fail, for the pattern list and for the
    // method list alike.
    FModule.CloseDataBasePLOVA();
    EXPECT_THROW(FModule.Defaults().OpenDefaults(cSubstance), EPlovaError);
    // The failure reaches the caller as an exception only; showing it is left to the caller.
    EXPECT_TRUE(messages->Texts().isEmpty());
    EXPECT_THROW(FModule.Reference().GetApplicationMethodes(-1), EPlovaError);
}

} // namespace
