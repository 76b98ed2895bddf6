// Runs: the names and identifiers the model inputs use, simulation periods,
// default and copied schemes, and the reset to one application.
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

namespace {

// The reset test stores a default row under this GUID, and the test without a library puts it into
// a run by hand.
const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");

// Reads the key counter kept for one table. The table name is bound as a parameter, so it has to
// match the text in SysTables. A value that is not a number comes back as 0.
int HighestID(const QString &table)
{
    return dmPlovaADO
        ->SelectValue(QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = ?"), {table})
        .toInt();
}

// googletest builds a new fixture object for each test. Tests built on it expect fixed next keys,
// such as scheme 20 after the rows already present, so they rely on starting data that no earlier
// test has changed.
class TRunTest : public ::testing::Test
{
protected:
    // Sets only crop, location and crop number. A test that needs a substance, a name or a scheme
    // has to add it afterwards; until then GetAppRate(1) is 0.
    TRun MakeRun(int cropID, int locationID, const QString &cropNr = QStringLiteral("1st")) const
    {
        TRun run(nullptr);
        run.CropID = cropID;
        run.LocationID = locationID;
        run.CropNr = cropNr;
        return run;
    }

    // Members are destroyed in reverse order, so the database is set up before the message guard
    // and outlives it.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

struct TPrzmIdCase
{
    int RunID;
    const char *Expected;
};

// Derives straight from TestWithParam, without TRunTest, because formatting an identifier needs no
// database from the fixture.
class TRunPrzmIdTest : public ::testing::TestWithParam<TPrzmIdCase>
{
};

// Five digits is a minimum width, not a fixed one: 7 is padded to "00007", 12345 fills the width
// exactly, and 123456 keeps all six digits. The MACRO identifier is the plain RunID.
TEST_P(TRunPrzmIdTest, has_at_least_five_digits)
{
    TRun run(nullptr);
    run.RunID = GetParam().RunID;
    EXPECT_EQ(run.GetPRZM_ID(), QString::fromLatin1(GetParam().Expected));
    EXPECT_EQ(run.GetMACRO_ID(), GetParam().RunID);
}

INSTANTIATE_TEST_SUITE_P(Ids, TRunPrzmIdTest,
                         ::testing::Values(TPrzmIdCase{7, "00007"}, TPrzmIdCase{12345, "12345"},
                                           TPrzmIdCase{123456, "123456"}));

struct TCropNameCase
{
    int CropID;
    const char *CropNr;
    const char *MacroName;
    const char *DirName;
    const char *DirNameMacro;
    const char *PrzmCode;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCropNameCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const TCropNameCase &c, std::ostream *out)
{
    *out << c.PrzmCode;
}

// TRunTest already derives from testing::Test, so only WithParamInterface is added. TestWithParam
// would bring in a second Test base and make the fixture ambiguous.
class TRunCropNameTest : public TRunTest, public ::testing::WithParamInterface<TCropNameCase>
{
};

// The location stays at 10 for all cases, so differences between the names come from the crop and
// its crop number alone.
TEST_P(TRunCropNameTest, names_the_crop_as_each_model_wants)
{
    const TCropNameCase &c = GetParam();
    const TRun run = MakeRun(c.CropID, 10, QString::fromLatin1(c.CropNr));
    EXPECT_EQ(run.GetCropNameMACRO(), QString::fromLatin1(c.MacroName));
    EXPECT_EQ(run.GetCropDirName(), QString::fromLatin1(c.DirName));
    EXPECT_EQ(run.GetCropDirNameMACRO(), QString::fromLatin1(c.DirNameMacro));
    EXPECT_EQ(run.CropCodePRZM(), QString::fromLatin1(c.PrzmCode));
}

// Crop 1 ignores its "1st". Crops 22 and 23 carry the number in the directory name and PRZM code,
// but in neither MACRO name: crop 22 with "2nd" gives "vegetables_leafy_2nd" against
// "vegetables_leafy". For crops 13 and 25 the early or late part is dropped only from the MACRO
// crop name; their directory names keep it.
INSTANTIATE_TEST_SUITE_P(
    Crops, TRunCropNameTest,
    ::testing::Values(TCropNameCase{1, "1st", "Cereals, winter", "cereals_winter", "cereals_winter",
                                    "Cereals, winter"},
                      TCropNameCase{13, "1st", "Pome/stone fruit", "pome_stone_fruit_early",
                                    "pome_stone_fruit_early", "Pome/stone fruit, early applns"},
                      TCropNameCase{25, "1st", "Vines", "vines_late", "vines_late", "Vines, late applns"},
                      TCropNameCase{22, "2nd", "Vegetables, leafy", "vegetables_leafy_2nd",
                                    "vegetables_leafy", "Vegetables, leafy 2nd"},
                      TCropNameCase{23, "1st", "Vegetables, root", "vegetables_root_1st", "vegetables_root",
                                    "Vegetables, root 1st"}));

// The caption is cut where the first of the two words appears, and the comma and space before that
// word go too. "Late cabbage" starts with the word, so nothing is left. "Potatoes , early, late"
// is cut before ", early", and the space after "Potatoes" stays because the result is not trimmed.
TEST_F(TRunTest, crop_name_for_macro_ends_before_early_or_late_in_any_case)
{
    // The singleton is taken down before the inserts and created after them, so crops 90 and 91
    // already exist when it is built.
    TDataSingleton::DestroySingleton();
    dmPlovaADO->Execute(QStringLiteral("INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, CropNr) VALUES "
                                       "(90, 'Late cabbage', 'late_cabbage', 0)"));
    dmPlovaADO->Execute(QStringLiteral("INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, CropNr) VALUES "
                                       "(91, 'Potatoes , early, late', 'potatoes', 0)"));
    TDataSingleton::CreateSingleton();
    EXPECT_EQ(MakeRun(90, 1).GetCropNameMACRO(), QString());
    EXPECT_EQ(MakeRun(91, 1).GetCropNameMACRO(), QStringLiteral("Potatoes "));
}

// Location 9 is used with crop 1 and then with crop 9, which shows that the location caption
// follows LocationID and the crop caption follows CropID.
TEST_F(TRunTest, scenario_code_is_the_start_of_the_location_caption)
{
    EXPECT_EQ(MakeRun(1, 11).GetLocationCaptionMACROPRZM(), QStringLiteral("R1"));
    EXPECT_EQ(MakeRun(1, 9).GetLocationCaption(), QStringLiteral("D5_Stream"));
    EXPECT_EQ(MakeRun(9, 9).GetCropCaption(), QStringLiteral("Maize"));
}

struct TPeriodCase
{
    int LocationID;
    int FirstDay;
    QDate Start;
    QDate End;
};

void PrintTo(const TPeriodCase &c, std::ostream *out)
{
    *out << "location " << c.LocationID << " day " << c.FirstDay;
}

class TRunSimulationPeriodTest : public ::testing::TestWithParam<TPeriodCase>
{
};

// GetSimulationPeriod writes its result into the two arguments. For a location without a period it
// leaves them as they were and still returns true, so the return value does not tell the two cases
// apart.
TEST_P(TRunSimulationPeriodTest, follows_the_location_and_the_season)
{
    const TPeriodCase &c = GetParam();
    TRun run(nullptr);
    run.LocationID = c.LocationID;
    run.FirstDayInYearApplication = c.FirstDay;
    // These start values lie outside every period in the table, so an untouched argument can be
    // told from a computed one.
    QDate start(2000, 7, 7);
    QDate end(2000, 8, 8);
    EXPECT_TRUE(run.GetSimulationPeriod(start, end));
    EXPECT_EQ(start, c.Start);
    EXPECT_EQ(end, c.End);
}

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Locations 1 to 10 run 16 months from 1 January, whatever the application day. Locations 11 to 15
// run 12 months, starting by season: days 60 to 151 give 1 March, 152 to 273 give 1 June, and the
// rest give 1 October. That last season wraps over the year end, so days 274, 366, 1 and 59 all
// belong to it. The rows sit on both sides of these limits. Locations 0 and 16 have no period and
// keep the preset dates.
INSTANTIATE_TEST_SUITE_P(Table, TRunSimulationPeriodTest,
                         ::testing::Values(TPeriodCase{1, 100, D(1982, 1, 1), D(1983, 4, 30)},
                                           TPeriodCase{2, 300, D(1982, 1, 1), D(1983, 4, 30)},
                                           TPeriodCase{3, 1, D(1986, 1, 1), D(1987, 4, 30)},
                                           TPeriodCase{4, 200, D(1986, 1, 1), D(1987, 4, 30)},
                                           TPeriodCase{5, 100, D(1992, 1, 1), D(1993, 4, 30)},
                                           TPeriodCase{6, 100, D(1985, 1, 1), D(1986, 4, 30)},
                                           TPeriodCase{7, 100, D(1985, 1, 1), D(1986, 4, 30)},
                                           TPeriodCase{8, 100, D(1978, 1, 1), D(1979, 4, 30)},
                                           TPeriodCase{9, 100, D(1978, 1, 1), D(1979, 4, 30)},
                                           TPeriodCase{10, 100, D(1986, 1, 1), D(1987, 4, 30)},
                                           TPeriodCase{11, 60, D(1984, 3, 1), D(1985, 2, 28)},
                                           TPeriodCase{11, 152, D(1978, 6, 1), D(1979, 5, 31)},
                                           TPeriodCase{11, 274, D(1978, 10, 1), D(1979, 9, 30)},
                                           TPeriodCase{12, 151, D(1984, 3, 1), D(1985, 2, 28)},
                                           TPeriodCase{12, 273, D(1978, 6, 1), D(1979, 5, 31)},
                                           TPeriodCase{12, 59, D(1978, 10, 1), D(1979, 9, 30)},
                                           TPeriodCase{13, 151, D(1977, 3, 1), D(1978, 2, 28)},
                                           TPeriodCase{13, 152, D(1989, 6, 1), D(1990, 5, 31)},
                                           TPeriodCase{13, 274, D(1977, 10, 1), D(1978, 9, 30)},
                                           TPeriodCase{13, 59, D(1977, 10, 1), D(1978, 9, 30)},
                                           TPeriodCase{14, 60, D(1980, 3, 1), D(1981, 2, 28)},
                                           TPeriodCase{14, 200, D(1975, 6, 1), D(1976, 5, 31)},
                                           TPeriodCase{14, 1, D(1980, 10, 1), D(1981, 9, 30)},
                                           TPeriodCase{15, 100, D(1984, 3, 1), D(1985, 2, 28)},
                                           TPeriodCase{15, 273, D(1985, 6, 1), D(1986, 5, 31)},
                                           TPeriodCase{15, 366, D(1979, 10, 1), D(1980, 9, 30)},
                                           TPeriodCase{16, 100, D(2000, 7, 7), D(2000, 8, 8)},
                                           TPeriodCase{0, 100, D(2000, 7, 7), D(2000, 8, 8)}));

// GetApplication counts positions from 0 while NrOfAppl counts from 1, so position 2 holds
// application 3. A position outside the list gives null: 0 on an empty scheme, 3 with three
// entries, and -1. Callers must check before dereferencing.
TEST(TApplicationSchemeTest, holds_its_applications_in_order)
{
    TApplicationScheme scheme(5, QStringLiteral("s"), true);
    EXPECT_EQ(scheme.GetApplication(0), nullptr);
    for (int nr = 1; nr <= 3; ++nr)
        scheme.AddApplication(std::make_unique<TRunApplication>(nr));
    EXPECT_EQ(scheme.GetCount(), 3);
    EXPECT_EQ(scheme.GetApplication(2)->NrOfAppl, 3);
    EXPECT_EQ(scheme.GetApplication(3), nullptr);
    EXPECT_EQ(scheme.GetApplication(-1), nullptr);
    EXPECT_EQ(scheme.RemoveLastApplication(), 2);
    EXPECT_EQ(scheme.GetApplication(1)->NrOfAppl, 2);
}

// GetAppRate takes the application number, counted from 1, unlike the positions of GetApplication.
// A run without a scheme, number 0 and a number past the end all give 0 instead of failing.
TEST_F(TRunTest, application_rate_is_zero_outside_the_scheme)
{
    TRun run = MakeRun(1, 1);
    EXPECT_EQ(run.GetAppRate(1), 0.0);
    run.ApplicationScheme = std::make_unique<TApplicationScheme>(1, QString(), true);
    for (int nr = 1; nr <= 2; ++nr) {
        auto application = std::make_unique<TRunApplication>(nr);
        // The rates become 1.5 and 3.0. They differ, so an answer shifted by one application would
        // show, and both are exact in binary, so plain equality works.
        application->Rate = nr * 1.5;
        run.ApplicationScheme->AddApplication(std::move(application));
    }
    EXPECT_EQ(run.GetAppRate(0), 0.0);
    EXPECT_EQ(run.GetAppRate(1), 1.5);
    EXPECT_EQ(run.GetAppRate(2), 3.0);
    EXPECT_EQ(run.GetAppRate(3), 0.0);
}

struct TNewApplicationCase
{
    const char *Method;
    int MethodID;
    int CAMTypeID;
    double Depi;
};

void PrintTo(const TNewApplicationCase &c, std::ostream *out)
{
    *out << c.Method;
}

// Builds on TRunTest so that the database exists when the constructor is given a method name.
class TRunApplicationTest : public TRunTest, public ::testing::WithParamInterface<TNewApplicationCase>
{
};

// Method, CAM type and Depi depend on the name; rate 1 and 100 percent are the same for each case.
// ApplicationID 0 marks an application that has not been stored.
TEST_P(TRunApplicationTest, new_application_takes_the_methods_default_cam)
{
    const TNewApplicationCase &c = GetParam();
    const TRunApplication application(2, QString::fromLatin1(c.Method));
    EXPECT_EQ(application.NrOfAppl, 2);
    EXPECT_EQ(application.ApplicationMethodID, c.MethodID);
    EXPECT_EQ(application.CAMTypeID, c.CAMTypeID);
    EXPECT_DOUBLE_EQ(application.Depi, c.Depi);
    EXPECT_DOUBLE_EQ(application.Rate, 1.0);
    EXPECT_DOUBLE_EQ(application.Perc, 100.0);
    EXPECT_TRUE(application.CAM.isEmpty());
    EXPECT_EQ(application.ApplicationID(), 0);
}

// Names are matched with regard to case: "Ground spray" is not "ground spray" and gets method 0
// and CAM type 0 without an error. Of these methods only "soil incorp." has a Depi other than 0.
INSTANTIATE_TEST_SUITE_P(Methods, TRunApplicationTest,
                         ::testing::Values(TNewApplicationCase{"ground spray", 4, 1, 0.0},
                                           TNewApplicationCase{"air blast", 2, 2, 0.0},
                                           TNewApplicationCase{"soil incorp.", 5, 4, 4.0},
                                           TNewApplicationCase{"Ground spray", 0, 0, 0.0}));

// The number comes from the argument, and the key falls back to 0, so the copy does not claim the
// source's stored row 44. Rate, Perc and the other fields are set away from their initial values,
// so a field left out of the copy would be noticed.
TEST(TRunApplicationCopyTest, copies_everything_but_number_and_stored_key)
{
    TRunApplication source(1);
    source.SetApplicationID(44);
    source.Rate = 2.5;
    source.CAM = QStringLiteral("foliar");
    source.ApplicationMethodID = 3;
    source.CAMTypeID = 8;
    source.Depi = 4.0;
    source.Perc = 55.0;
    const std::unique_ptr<TRunApplication> copy = source.CopyApplication(3);
    EXPECT_EQ(copy->NrOfAppl, 3);
    EXPECT_EQ(copy->ApplicationID(), 0);
    EXPECT_DOUBLE_EQ(copy->Rate, 2.5);
    EXPECT_EQ(copy->CAM, QStringLiteral("foliar"));
    EXPECT_EQ(copy->ApplicationMethodID, 3);
    EXPECT_EQ(copy->CAMTypeID, 8);
    EXPECT_DOUBLE_EQ(copy->Depi, 4.0);
    EXPECT_DOUBLE_EQ(copy->Perc, 55.0);
}

// CreateDefaultApps writes the scheme row itself, which is why the scheme has key 20 at once. Its
// caption is the run's name, and its applications take their CAM type from the run's method, here
// 4 for "soil incorp.".
TEST_F(TRunTest, default_scheme_is_stored_at_once_with_its_applications_in_memory)
{
    TRun run = MakeRun(9, 10);
    run.Name = QStringLiteral("Maize_D6_Ditch");
    run.Locked = true;
    run.ApplicationMethod = QStringLiteral("soil incorp.");
    run.CreateDefaultApps(3);
    ASSERT_NE(run.ApplicationScheme, nullptr);
    EXPECT_EQ(run.ApplicationScheme->ApplicationSchemeID(), 20);
    EXPECT_EQ(run.ApplicationScheme->Caption(), QStringLiteral("Maize_D6_Ditch"));
    ASSERT_EQ(run.ApplicationScheme->GetCount(), 3);
    EXPECT_EQ(run.ApplicationScheme->GetApplication(2)->NrOfAppl, 3);
    EXPECT_EQ(run.ApplicationScheme->GetApplication(2)->CAMTypeID, 4);
    // Joins caption and lock into one value, so a single query checks both. The lock is stored as
    // the text YES.
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT Caption || '/' || Locked FROM ApplicationSchemes "
                                               "WHERE ApplicationSchemeID = 20"))
                  .toString(),
              QStringLiteral("Maize_D6_Ditch/YES"));
    // Nothing else is stored before the owner saves the run.
    EXPECT_EQ(dmPlovaADO->GetLastApplicationID(), 19);

    // The condition describes the rows still accepted. Keys up to 20 pass, so storing the next
    // scheme, with key 21, fails.
    TPlovaDatabase::RefuseRows(QStringLiteral("ApplicationSchemes"),
                               QStringLiteral("ApplicationSchemeID < 21"));
    EXPECT_THROW(run.CreateDefaultApps(1), EPlovaError);
    // The run keeps its old scheme when storing the new one fails, so the new scheme may replace
    // the old only after the insert has succeeded. The failure reaches the caller as an exception,
    // with no message shown.
    EXPECT_EQ(run.ApplicationScheme->ApplicationSchemeID(), 20);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TRunTest, copy_gets_the_new_id_a_new_scheme_and_copied_applications)
{
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(3);
    // The run belongs to the project, so this reference is valid only while the project lives.
    TRun &source = *project->GetRun(17);
    // The second application exists in memory only. Its own rate of 0.75 shows below that the copy
    // is made from the objects, not from the stored rows.
    source.ApplicationScheme->AddApplication(source.ApplicationScheme->GetApplication(0)->CopyApplication(2));
    source.ApplicationScheme->GetApplication(1)->Rate = 0.75;

    const std::unique_ptr<TRun> copy = source.CopyRun(30, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->RunID, 30);
    // Copying also raises the stored counter to the ID handed in, so that a later run is not given
    // 30 again.
    EXPECT_EQ(HighestID(QStringLiteral("RUNS")), 30);
    EXPECT_EQ(copy->Name, QStringLiteral("copy_Vegetables, leafy_D6_Ditch"));
    // The flag only decides about the "copy_" prefix in the name. This second copy is made after
    // the first, so the first still holds scheme key 20.
    EXPECT_EQ(source.CopyRun(31, false)->Name, source.Name);
    EXPECT_EQ(copy->CropNr, QStringLiteral("2nd"));
    EXPECT_EQ(copy->SubstanceGUID, source.SubstanceGUID);
    EXPECT_EQ(copy->LocationID, 10);
    EXPECT_EQ(copy->CropID, 22);
    EXPECT_EQ(copy->FirstDayInYearApplication, 206);
    EXPECT_EQ(copy->WaterbodyTypeCode, QStringLiteral("D6_Ditch"));
    EXPECT_EQ(copy->LocationGroupCode, source.LocationGroupCode);
    EXPECT_TRUE(copy->Locked);
    // The method and the number of applications are not carried over, although the copied scheme
    // holds two applications.
    EXPECT_TRUE(copy->ApplicationMethod.isEmpty());
    EXPECT_EQ(copy->NumberOfApplications, 0);
    // A minute of slack keeps the check independent of how long the copy takes.
    EXPECT_GE(copy->RunCreationDate, QDateTime::currentDateTime().addSecs(-60));

    ASSERT_NE(copy->ApplicationScheme, nullptr);
    EXPECT_EQ(copy->ApplicationScheme->ApplicationSchemeID(), 20);
    EXPECT_EQ(copy->ApplicationScheme->Caption(), QStringLiteral("copy_Vegetables, leafy_D6_Ditch"));
    // The row holds the source's name without the prefix, while the caption in memory already has
    // it.
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT Caption FROM ApplicationSchemes "
                                               "WHERE ApplicationSchemeID = 20"))
                  .toString(),
              QStringLiteral("Vegetables, leafy_D6_Ditch"));
    ASSERT_EQ(copy->ApplicationScheme->GetCount(), 2);
    // The copies have keys of their own, following the last stored one, 19, so they do not share
    // rows with the source.
    EXPECT_EQ(copy->ApplicationScheme->GetApplication(0)->ApplicationID(), 20);
    EXPECT_EQ(copy->ApplicationScheme->GetApplication(1)->ApplicationID(), 21);
    EXPECT_DOUBLE_EQ(copy->GetAppRate(2), 0.75);
    EXPECT_EQ(copy->ApplicationScheme->GetApplication(1)->NrOfAppl, 2);
}

// The default row holds rate 1 and two applications, yet the result has rate 0.4 and one
// application. Only the day window and the interval come from the row; method and rate come from
// the arguments.
TEST_F(TRunTest, reset_leaves_one_application_of_the_given_method_and_rate)
{
    // A stored default of the substance gives the window the reset goes back to.
    dmPlovaADO->Execute(
        QStringLiteral("INSERT INTO OrbikSubstancexCropxLocation (SubstanceGUID, CropID, "
                       "LocationID, CropNr, DefAppMethodID, DefNumberOfApps, DefMinIntervalApps, "
                       "DefFirstDayYrApp, DefLastDayYrApp, DefRate) "
                       "VALUES (?, 13, 5, '1st', 4, 2, 10, 80, 150, 1)"),
        {cExampleB});
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(2);
    TRun &run = *project->GetRun(8);
    for (int nr = 2; nr <= 4; ++nr)
        run.ApplicationScheme->AddApplication(run.ApplicationScheme->GetApplication(0)->CopyApplication(nr));
    // Stores all four applications first, so the reset has to reduce the stored rows as well as
    // the list in memory.
    dmPlovaADO->Projects().UpdateRun(run);

    run.ResetApplicationToDefault(QStringLiteral("ground spray"), 0.4);
    EXPECT_EQ(run.ApplicationMethod, QStringLiteral("ground spray"));
    EXPECT_EQ(run.FirstDayInYearApplication, 80);
    EXPECT_EQ(run.LastDayInYearApplication, 150);
    EXPECT_EQ(run.MinimumIntervalBetweenApplications, 10);
    ASSERT_EQ(run.ApplicationScheme->GetCount(), 1);

    // No UpdateRun follows the reset, so a project read anew shows that the reset saves the run
    // itself. It must outlive the reference taken from it.
    const std::unique_ptr<TProject> reread = dmPlovaADO->Projects().GetProject(2);
    const TRun &stored = *reread->GetRun(8);
    EXPECT_EQ(stored.NumberOfApplications, 1);
    EXPECT_EQ(stored.ApplicationMethod, QStringLiteral("ground spray"));
    EXPECT_EQ(stored.FirstDayInYearApplication, 80);
    EXPECT_EQ(stored.LastDayInYearApplication, 150);
    const TRunApplication &application = *stored.ApplicationScheme->GetApplication(0);
    EXPECT_DOUBLE_EQ(application.Rate, 0.4);
    EXPECT_EQ(application.CAMTypeID, 1);

    // A run without a scheme must pass through the reset without an error, and its first day stays
    // 0.
    TRun withoutScheme = MakeRun(13, 5);
    withoutScheme.ResetApplicationToDefault(QStringLiteral("ground spray"), 0.4);
    EXPECT_EQ(withoutScheme.FirstDayInYearApplication, 0);
}

// The run does have a substance GUID, but with no library loaded there is nothing to look it up
// in. Both calls then answer with an empty result instead of throwing.
TEST_F(TRunTest, without_library_a_run_has_no_substance_caption_or_metabolites)
{
    TRun run = MakeRun(1, 1);
    run.SubstanceGUID = cExampleB;
    EXPECT_TRUE(run.GetSubstanceCaption().isEmpty());
    EXPECT_TRUE(run.GetListOfWaterMetabolites().empty());
}

TEST_F(TRunTest, library_gives_the_substance_code_and_its_water_metabolites)
{
    // The library is loaded before the project is read and the names are asked for; without it the
    // caption would be empty, as in the test above.
    FDatabase.LoadSubstanceLibrary();
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(2);
    const TRun &run = *project->GetRun(8);
    EXPECT_EQ(run.GetSubstanceCaption(), QStringLiteral("ExampleB"));
    EXPECT_EQ(project->GetSubstanceName(), QStringLiteral("ExampleB"));
    const TDRAVGuidList metabolites = run.GetListOfWaterMetabolites();
    // An ASSERT, because the lines below use entry 0 and must not run on an empty list.
    ASSERT_EQ(metabolites.size(), 1u);
    EXPECT_EQ(metabolites[0].GUID, QStringLiteral("{6A1D0C2E-0002-4C00-9A02-00000000000B}"));
    ASSERT_TRUE(metabolites[0].Attributes.has_value());
}

} // namespace
