// The project and run store on a copy of the pristine database: listing
// rules, identifier bookkeeping, the rewrite of a run's applications and the
// removal rules for shared schemes.
#include <DBUpdater/tfrmdbupdate.h>
#include <db/tdmplovaado.h>
#include <db/trunrowmapper.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/tstoreclone.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs a query that yields one value and reads it as an integer. It isn't limited to COUNT: the
// tests also pass it MAX and MIN queries. A value that can't be read as a number comes back as 0,
// so a 0 may also stand for NULL, such as the maximum of an empty table.
int Count(const QString &sql)
{
    return dmPlovaADO->SelectValue(sql).toInt();
}

// Reads what SysTables records for a table, which can differ from the highest ID the table really
// holds. The name is bound as a parameter and compared as given, so callers pass it in upper case,
// as the rows are keyed.
int HighestID(const QString &table)
{
    return dmPlovaADO
        ->SelectValue(QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = ?"), {table})
        .toInt();
}

// Collects the IDs in list order without sorting, so a test that compares the result with a
// literal list checks the order of the runs along with their presence.
QList<int> RunIDs(const TAggregationList &runs)
{
    QList<int> ids;
    // Both bounds are inclusive; an empty list has to report a last index below its first for the
    // loop to be skipped.
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i)
        ids << runs.getItemAs<TRun>(i)->RunID;
    return ids;
}

// Reads the application rows of a scheme straight from the table, bypassing the store under test.
// They are ordered by ApplicationNr, so a result of 20, 21 says that the first application has ID
// 20 and the second 21. A scheme without applications gives an empty list.
QList<int> ApplicationIDs(int schemeID)
{
    TDataSet rows(QStringLiteral("SELECT AbsoluteApplicationID, ApplicationNr FROM AbsoluteApplications "
                                 "WHERE ApplicationsSchemeID = %1 ORDER BY ApplicationNr")
                      .arg(schemeID));
    rows.Open(dmPlovaADO->Database());
    QList<int> ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        ids << rows.Field(0).toInt();
    return ids;
}

// GoogleTest builds a new fixture object for each test, so changes one test makes to the tables or
// the message script don't reach the next. Members are constructed in order of declaration and
// destroyed in reverse: the database is there before the message guard is set up and outlives it.
class TProjectStoreTest : public ::testing::Test
{
protected:
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

// Checks the lookups against the example data first, then with the tables emptied. With no rows
// left the last application ID is 0, so numbering would start at 1, and a database without a
// version row counts as version 1.
TEST_F(TProjectStoreTest, identifiers_continue_from_the_highest_in_use)
{
    EXPECT_EQ(dmPlovaADO->GetLastProjectID(), 3);
    EXPECT_EQ(dmPlovaADO->GetLastRunID(), 19);
    EXPECT_EQ(dmPlovaADO->GetLastApplicationSchemesID(), 19);
    EXPECT_EQ(dmPlovaADO->GetLastApplicationID(), 19);
    EXPECT_EQ(dmPlovaADO->GetDBVersion(), TfrmDBUpdate::cCurrentDBVersion);

    dmPlovaADO->Execute(QStringLiteral("DELETE FROM AbsoluteApplications"));
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM SYSDBINFO"));
    EXPECT_EQ(dmPlovaADO->GetLastApplicationID(), 0);
    EXPECT_EQ(dmPlovaADO->GetDBVersion(), 1);
    // Brings the record into line with the emptied table. Only the applications were deleted, so
    // their record drops to 0 while that of the schemes has to stay at 19.
    dmPlovaADO->UpdateApplicationsinSysTables();
    EXPECT_EQ(HighestID(QStringLiteral("ABSOLUTEAPPLICATIONS")), 0);
    EXPECT_EQ(HighestID(QStringLiteral("APPLICATIONSCHEMES")), 19);
}

// The highest ID is looked up from the one SysTables records; it is the
// table's own whether SysTables is behind it, ahead of it (its top rows
// deleted) or has no value.
struct THighestIDCase
{
    // Becomes part of the test's name through the generator at the instantiation, so it has to be
    // unique in the suite and made of letters, digits and underscores.
    const char *Name;
    const char *SysTablesValue; // SQL expression of the table's highest ID `h`
};

// GoogleTest finds this function through the parameter's namespace and uses it in failure output;
// without it a struct is printed as raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const THighestIDCase &c, std::ostream *out)
{
    *out << c.Name;
}

// TProjectStoreTest already derives from ::testing::Test, so only the parameter interface is added
// here. Deriving from TestWithParam as well would bring in a second Test base.
class THighestIDTest : public TProjectStoreTest, public ::testing::WithParamInterface<THighestIDCase>
{
};

// For each table the expected value is taken from the table itself, the record in SysTables is
// then overwritten with the case's value, and the lookup has to return the table's value all the
// same.
TEST_P(THighestIDTest, highest_id_is_the_tables_own_whatever_systables_records)
{
    // Pairs a table and its ID column with the getter that looks up its highest ID, so one loop
    // can cover getters that have different names.
    struct TTable
    {
        QString Name;
        QString Column;
        std::function<int()> Lookup;
    };
    const QList<TTable> tables{{QStringLiteral("Projects"), QStringLiteral("ProjectID"),
                                [] {
                                    return dmPlovaADO->GetLastProjectID();
                                }},
                               {QStringLiteral("Runs"), QStringLiteral("RunID"),
                                [] {
                                    return dmPlovaADO->GetLastRunID();
                                }},
                               {QStringLiteral("ApplicationSchemes"), QStringLiteral("ApplicationSchemeID"),
                                [] {
                                    return dmPlovaADO->GetLastApplicationSchemesID();
                                }},
                               {QStringLiteral("AbsoluteApplications"),
                                QStringLiteral("AbsoluteApplicationID"),
                                [] {
                                    return dmPlovaADO->GetLastApplicationID();
                                }},
                               {QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"), QStringLiteral("CFID"), [] {
                                    return dmPlovaADO->GetLastCFUpstreamCatchmentID();
                                }}};
    // IDs 3 and 8 leave a gap, so a lookup that counted rows or stopped at the first free number
    // wouldn't arrive at the highest ID.
    for (int cfID : {3, 8})
        dmPlovaADO->Kavren().InsertCFUpstreamCatchment(cfID, 1, QStringLiteral("{guid}"), 0.5);
    // The top row goes: the highest left is lower.
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = 3"));
    // Takes away applications 18 and 19, which leaves 17 as the highest while SysTables still has
    // its old value.
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM AbsoluteApplications WHERE AbsoluteApplicationID > 17"));
    for (const TTable &table : tables) {
        SCOPED_TRACE(table.Name.toStdString());
        // Asks the table directly, after the deletions above, so the expected number doesn't
        // depend on the code being tested.
        const int highest = Count(QStringLiteral("SELECT max(%1) FROM %2").arg(table.Column, table.Name));
        // Each letter h in the case's expression is replaced by the highest ID and the server
        // works out the rest: for the applications "h + 2" becomes "17 + 2" and records 19. An
        // expression may therefore hold no other lower-case h. The table name is put in upper case
        // to match the keys of SysTables.
        dmPlovaADO->Execute(
            QStringLiteral("UPDATE SysTables SET HighestID = %1 WHERE TableName = ?")
                .arg(QString::fromLatin1(GetParam().SysTablesValue).replace('h', QString::number(highest))),
            {table.Name.toUpper()});
        EXPECT_EQ(table.Lookup(), highest);
        EXPECT_EQ(table.Lookup(), highest); // the same statement again
    }
}

// For the applications, whose highest ID is 17 in this test, the six cases record 17, 15, 19,
// 1017, 0 and NULL.
INSTANTIATE_TEST_SUITE_P(SysTables, THighestIDTest,
                         ::testing::Values(THighestIDCase{"in_step", "h"}, THighestIDCase{"behind", "h - 2"},
                                           THighestIDCase{"ahead", "h + 2"},
                                           THighestIDCase{"far_ahead", "h + 1000"},
                                           THighestIDCase{"zero", "0"}, THighestIDCase{"null", "NULL"}),
                         [](const ::testing::TestParamInfo<THighestIDCase> &info) {
                             return std::string(info.param.Name);
                         });

// IDs are reserved in commits of their own beside the save's transaction:
// a save of many rows must not pay one such commit per few dozen rows.
struct TReservationCase
{
    // How many consecutive run IDs the simulated save uses; it also gives the case its name.
    int Rows;
    int MostTransactions; // the save's own included
};

void PrintTo(const TReservationCase &c, std::ostream *out)
{
    *out << c.Rows << " rows";
}

class TReservationCountTest : public TProjectStoreTest, public ::testing::WithParamInterface<TReservationCase>
{
};

// Firebird numbers its transactions in ascending order, so the difference between two readings
// tells how many were started in between. RDB$DATABASE serves as the source because it has exactly
// one row.
int CurrentTransaction()
{
    return dmPlovaADO->SelectValue(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toInt();
}

// Imitates a save of many runs without writing any: it only reports the IDs one by one inside a
// transaction, then checks the number of transactions started and the highest ID recorded.
TEST_P(TReservationCountTest, ids_of_many_rows_take_few_commits_and_the_highest_is_recorded)
{
    const int first = dmPlovaADO->GetLastRunID() + 1;
    // The range is inclusive, hence the subtraction of one: with 19 as the last run ID, 200 rows
    // take the IDs 20 to 219.
    const int last = first + GetParam().Rows - 1;
    // Read before the save starts. If this reading is transaction 100, the save 101, two
    // reservations 102 and 103, and the closing reading 104, then 104 - 100 - 1 gives 3
    // transactions started by the save.
    const int before = CurrentTransaction();
    // The IDs are reported while this transaction is open, as in a real save. The transaction
    // counts as one of those allowed by the limit.
    dmPlovaADO->BeginTransaction();
    for (int id = first; id <= last; ++id)
        dmPlovaADO->UpdateRunIDinSysTables(id);
    dmPlovaADO->CommitTransaction();
    // The statement reading the counter runs in a transaction of its own.
    const int started = CurrentTransaction() - before - 1;

    EXPECT_LE(started, GetParam().MostTransactions);
    // The record has to equal the last ID used exactly. Numbers reserved in advance beyond it may
    // not remain as the highest once the save is committed.
    EXPECT_EQ(HighestID(QStringLiteral("RUNS")), last);
}

// The limits are upper bounds, not exact counts. From 200 to 5000 rows the work grows 25-fold
// while the limit goes only from 6 to 11; a commit per 50 rows would already need 100 of them for
// 5000 rows.
INSTANTIATE_TEST_SUITE_P(Rows, TReservationCountTest,
                         ::testing::Values(TReservationCase{1, 3}, TReservationCase{200, 6},
                                           TReservationCase{5000, 11}),
                         [](const ::testing::TestParamInfo<TReservationCase> &info) {
                             // Gives names such as 200_rows. The text from PrintTo can't be reused
                             // here because a test name may not contain a space.
                             return std::to_string(info.param.Rows) + "_rows";
                         });

// Follows the numbering from nothing: the first insert returns 1, the second 2, and SysTables is
// in step after each one.
TEST_F(TProjectStoreTest, first_project_of_an_empty_table_gets_one_and_is_recorded)
{
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM Projects"));
    // The record is set to zero together with the rows, since the next project ID isn't derived
    // from the remaining rows alone: a removed project's number stays used up.
    dmPlovaADO->Execute(QStringLiteral("UPDATE SysTables SET HighestID = 0 WHERE TableName = 'PROJECTS'"));
    const QDateTime created(QDate(2024, 5, 6), QTime(7, 8, 9));
    EXPECT_EQ(dmPlovaADO->Projects().InsertProject(QStringLiteral("First"), QStringLiteral("d"),
                                                   QStringLiteral("/p/First"), QString(), created, created),
              1);
    EXPECT_EQ(HighestID(QStringLiteral("PROJECTS")), 1);
    EXPECT_EQ(dmPlovaADO->Projects().InsertProject(QStringLiteral("Second"), QString(), QString(), QString(),
                                                   created, created),
              2);
    EXPECT_EQ(HighestID(QStringLiteral("PROJECTS")), 2);
    // InsertProject takes no flags, so this checks the values a new row gets: Orbik YES, Exported
    // NO and SingleApp NO, joined into one string to compare them in a single query.
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT Orbik || Exported || SingleApp FROM Projects "
                                               "WHERE ProjectID = 1"))
                  .toString(),
              QStringLiteral("YESNONO"));
}

// A name that is taken returns false and hands back the ID of the project holding it; a free name
// returns true and leaves the caller's variable alone.
TEST_F(TProjectStoreTest, project_names_are_unique_regardless_of_case)
{
    int projectID = 0;
    EXPECT_FALSE(dmPlovaADO->Projects().IsUniqueProjectName(QStringLiteral("example_pomefruit"), projectID));
    EXPECT_EQ(projectID, 2);
    EXPECT_FALSE(dmPlovaADO->Projects().IsUniqueProjectName(QStringLiteral("EXAMPLE_USERDEFINED")));
    // Reset so that the 2 from the first lookup can't be mistaken for a result of the next one.
    projectID = 0;
    // One letter longer than an existing caption: names are compared as a whole, not by their
    // beginning.
    EXPECT_TRUE(dmPlovaADO->Projects().IsUniqueProjectName(QStringLiteral("Example_PomeFruits"), projectID));
    EXPECT_EQ(projectID, 0);
}

// Loads a whole project in one call and checks each level of the result: the project's own fields,
// the list of its runs, one run in detail, and that run's scheme with its application.
TEST_F(TProjectStoreTest, example_project_reads_back_with_runs_schemes_and_flags)
{
    // Only run 14, the first in the list, gets the two flags. The project has to report them as
    // its own below, although its other runs are left as they were.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE RunStatus SET Changed = 'YES', Export = 'YES' WHERE RunID = 14"));
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(3);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetName(), QStringLiteral("Example_UserDefined"));
    EXPECT_EQ(project->ID, 3);
    EXPECT_FALSE(project->SingleApp());
    EXPECT_EQ(project->CreationDate, QDateTime(QDate(2010, 1, 15), QTime(10, 0)));
    EXPECT_TRUE(project->Changed());
    EXPECT_TRUE(project->CanExport());
    EXPECT_FALSE(project->Incomplete());
    ASSERT_NE(project->Runs, nullptr);
    EXPECT_EQ(RunIDs(*project->Runs), (QList<int>{14, 15, 16, 17, 18, 19}));

    // GetRun is given a run ID, not a position in the list: 17 is the fourth of the six runs. The
    // project owns the run, so the reference is valid only while the project lives.
    const TRun &second = *project->GetRun(17);
    EXPECT_EQ(second.Name, QStringLiteral("Vegetables, leafy_D6_Ditch"));
    EXPECT_EQ(second.CropNr, QStringLiteral("2nd"));
    EXPECT_EQ(second.WaterbodyTypeCode, QStringLiteral("D6_Ditch"));
    EXPECT_EQ(second.ApplicationMethod, QStringLiteral("ground spray"));
    EXPECT_EQ(second.NumberOfApplications, 1);
    EXPECT_EQ(second.FirstDayInYearApplication, 206);
    EXPECT_EQ(second.LastDayInYearApplication, 236);
    EXPECT_EQ(second.LateralEntryTypeID, 1);
    EXPECT_EQ(second.SubstanceGUID, QStringLiteral("{6A1D0C2E-0003-4C00-9A00-00000000000C}"));
    // This is the run's own selection, kept in the Runs table. It is independent of the Export
    // flag in RunStatus, which was set above for run 14 only.
    EXPECT_TRUE(second.SelectedForExport);
    EXPECT_FALSE(second.LocationGroupCode.isEmpty());
    ASSERT_NE(second.ApplicationScheme, nullptr);
    EXPECT_EQ(second.ApplicationScheme->ApplicationSchemeID(), 17);
    ASSERT_EQ(second.ApplicationScheme->GetCount(), 1);
    const TRunApplication &application = *second.ApplicationScheme->GetApplication(0);
    EXPECT_EQ(application.ApplicationID(), 17);
    EXPECT_EQ(application.CAM, QStringLiteral("soil applied, no canopy interception"));
    EXPECT_EQ(application.ApplicationMethodID, 4);
    EXPECT_DOUBLE_EQ(application.Rate, 1.0);
    EXPECT_TRUE(project->GetRun(15)->IsRunoff());
}

// The runs to edit bring their crop dates from their scenario in the run
// list's one read; a run whose scenario is gone gets the dates of none.
TEST_F(TProjectStoreTest, runs_to_edit_carry_their_scenarios_dates_and_without_one_those_of_none)
{
    // Reads the run list afresh on each call, so the second call sees the deletion. A missing run
    // is reported with ADD_FAILURE because the fatal assertions of GoogleTest return without a
    // value and can't be used in a function that returns one.
    const auto dates = [](int runID) {
        for (const std::unique_ptr<TRun> &run : TRunRowMapper::RunsToEdit(*dmPlovaADO, 3))
            if (run->RunID == runID)
                return std::pair<int, int>(run->EmergenceDate(), run->HarvestDate());
        ADD_FAILURE() << "run " << runID << " not listed";
        return std::pair<int, int>();
    };
    // Emergence and harvest are converted by two different functions, so the expected values have
    // to go through the matching one each.
    EXPECT_EQ(dates(17),
              std::make_pair(DateToDayNr(QDate(1999, 8, 8)), DateToDayNrHarvest(QDate(1999, 11, 8))));

    // Crop, location and crop number together pick the scenario of run 17. Crop number belongs to
    // the key because a crop can be grown more than once a year at a location.
    dmPlovaADO->Execute(QStringLiteral(
        "DELETE FROM OrbikScenarios WHERE CropID = 22 AND LocationID = 10 AND CropNr = '2nd'"));
    // Without a scenario the dates fall back to the whole of the year 1900, from 1 January to 31
    // December.
    EXPECT_EQ(dates(17),
              std::make_pair(DateToDayNr(QDate(1900, 1, 1)), DateToDayNrHarvest(QDate(1900, 12, 31))));
}

// Adds a project without runs, which gets ID 4, and checks how each way of reading treats it: the
// project table leaves it out, GetProject returns null, and GetRuns returns an empty list that can
// be used without a null check.
TEST_F(TProjectStoreTest, project_list_holds_projects_with_runs_and_opens_their_run_list)
{
    ASSERT_TRUE(dmPlovaADO->Projects().InsertProject(QStringLiteral("Empty"), QString(), QString(), QString(),
                                                     QDateTime::currentDateTime(),
                                                     QDateTime::currentDateTime())
                > 0);
    dmPlovaADO->Projects().OpenProjects();
    TDataSet &projects = dmPlovaADO->Projects().ProjectTable();
    QList<int> ids;
    for (projects.First(); !projects.Eof(); projects.Next())
        ids << projects.FieldByName(QStringLiteral("ProjectID")).toInt();
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(4), nullptr);
    EXPECT_EQ(dmPlovaADO->Projects().GetRuns(4)->size(), 0);

    dmPlovaADO->Projects().OpenRuns(2);
    TDataSet &runs = dmPlovaADO->Projects().RunTable();
    // The fields below are read without a call to First, so OpenRuns has to leave the table
    // positioned on its first row, run 8.
    EXPECT_EQ(runs.RecordCount(), 6);
    EXPECT_EQ(runs.FieldByName(QStringLiteral("RunID")).toInt(), 8);
    EXPECT_EQ(runs.FieldByName(QStringLiteral("Location")).toString(), QStringLiteral("D3_Ditch"));
    EXPECT_EQ(runs.FieldByName(QStringLiteral("Crop")).toString(),
              QStringLiteral("Pome/stone fruit, early applns"));
    EXPECT_EQ(runs.FieldByName(QStringLiteral("Method")).toString(), QStringLiteral("air blast"));
    EXPECT_EQ(runs.FieldByName(QStringLiteral("NrOfApps")).toInt(), 1);
    EXPECT_TRUE(FMessages->Shown().empty());
}

// One way of taking away a row that belongs to a run itself, with the effect this has on the two
// run listings.
struct THiddenRunCase
{
    const char *Name;
    const char *Statement;    // breaks run 8 of example project 2
    bool ListedWithoutStatus; // the run list of the overview does not look at the status
};

void PrintTo(const THiddenRunCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TRunListingTest : public TProjectStoreTest, public ::testing::WithParamInterface<THiddenRunCase>
{
};

// GetRuns drops the run in both cases, while the table opened by OpenRuns drops it only when its
// applications are gone. A run without a status row is thus still seen in the overview, with 6
// rows against the 5 runs that GetRuns returns.
TEST_P(TRunListingTest, run_missing_a_row_of_its_own_is_not_listed)
{
    dmPlovaADO->Execute(QString::fromLatin1(GetParam().Statement));
    EXPECT_EQ(RunIDs(*dmPlovaADO->Projects().GetRuns(2)), (QList<int>{9, 10, 11, 12, 13}));

    dmPlovaADO->Projects().OpenRuns(2);
    EXPECT_EQ(dmPlovaADO->Projects().RunTable().RecordCount(), GetParam().ListedWithoutStatus ? 6 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Partners, TRunListingTest,
    ::testing::Values(THiddenRunCase{"status_row", "DELETE FROM RunStatus WHERE RunID = 8", true},
                      THiddenRunCase{"applications",
                                     "DELETE FROM AbsoluteApplications WHERE ApplicationsSchemeID = 8",
                                     false}),
    [](const ::testing::TestParamInfo<THiddenRunCase> &info) { return std::string(info.param.Name); });

// One reference of a run that points to nothing, with the column of the run list that shows the
// text behind that reference.
struct TMissingReferenceCase
{
    const char *Name;
    const char *Statement; // breaks run 8 of example project 2
    const char *Column;    // of the run list, empty then
};

void PrintTo(const TMissingReferenceCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TMissingReferenceTest : public TProjectStoreTest,
                              public ::testing::WithParamInterface<TMissingReferenceCase>
{
};

// No value stored for a run can make it disappear from the lists.
TEST_P(TMissingReferenceTest, run_whose_reference_is_missing_is_still_listed_with_an_empty_caption)
{
    dmPlovaADO->Execute(QString::fromLatin1(GetParam().Statement));
    EXPECT_EQ(RunIDs(*dmPlovaADO->Projects().GetRuns(2)), (QList<int>{8, 9, 10, 11, 12, 13}));

    dmPlovaADO->Projects().OpenRuns(2);
    TDataSet &runs = dmPlovaADO->Projects().RunTable();
    EXPECT_EQ(runs.RecordCount(), 6);
    runs.First();
    EXPECT_EQ(runs.FieldByName(QStringLiteral("RunID")).toInt(), 8);
    // A null and an empty QString compare equal, so the caption passes whether the column holds
    // NULL or an empty text.
    EXPECT_EQ(runs.FieldByName(QLatin1String(GetParam().Column)).toString(), QString());
    // The applications are still counted when their method is unknown, so the missing caption
    // affects that one column only.
    EXPECT_EQ(runs.FieldByName(QStringLiteral("NrOfApps")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    References, TMissingReferenceTest,
    ::testing::Values(
        TMissingReferenceCase{"application_method",
                              "UPDATE AbsoluteApplications SET OrbikPrzmApplicationMethodID = 0 "
                              "WHERE ApplicationsSchemeID = 8",
                              "Method"},
        TMissingReferenceCase{"crop", "UPDATE Runs SET CropID = 999 WHERE RunID = 8", "Crop"},
        TMissingReferenceCase{"location", "UPDATE Runs SET LocationID = 999 WHERE RunID = 8", "Waterlayer"}),
    [](const ::testing::TestParamInfo<TMissingReferenceCase> &info) { return std::string(info.param.Name); });

// Scheme 8 has a single application. Once that is skipped nothing is left, and the lookup returns
// null instead of an empty scheme, so callers have to check for it. Scheme 9 is read as a control:
// the unknown type affects only the scheme that uses it.
TEST_F(TProjectStoreTest, scheme_with_an_unknown_cam_type_loads_without_that_application)
{
    dmPlovaADO->Execute(QStringLiteral("UPDATE AbsoluteApplications SET OrbikPrzmCAMTypeID = 99 "
                                       "WHERE ApplicationsSchemeID = 8"));
    EXPECT_EQ(dmPlovaADO->Projects().GetApplicationScheme(8), nullptr);
    ASSERT_NE(dmPlovaADO->Projects().GetApplicationScheme(9), nullptr);
}

// UpdateRun replaces the application rows instead of changing them in place, so their IDs change
// on each save. Run 7 starts with one application; with a second one added, the rows get 20 and
// 21, above the 19 in use before.
TEST_F(TProjectStoreTest, rewriting_a_run_replaces_its_applications_above_the_highest_id)
{
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
    TRun &run = *project->GetRun(7);
    run.FirstDayInYearApplication = 100;
    run.LastDayInYearApplication = 200;
    run.MinimumIntervalBetweenApplications = 14;
    run.ApplicationScheme->AddApplication(run.ApplicationScheme->GetApplication(0)->CopyApplication(2));
    dmPlovaADO->Projects().UpdateRun(run);
    EXPECT_EQ(ApplicationIDs(7), (QList<int>{20, 21}));

    // Its own rows are now the highest: the new ones still go above them.
    run.ApplicationScheme->AddApplication(run.ApplicationScheme->GetApplication(0)->CopyApplication(3));
    // Index 2 is the application just added. It is written last and so receives ID 24, which is
    // where its rate is looked up below.
    run.ApplicationScheme->GetApplication(2)->Rate = 2.5;
    dmPlovaADO->Projects().UpdateRun(run);
    // Numbering goes on from 21 even though rows 20 and 21 belong to this run and are replaced in
    // the same save; those numbers aren't used again.
    EXPECT_EQ(ApplicationIDs(7), (QList<int>{22, 23, 24}));
    // The 19 original rows lose the one run 7 had and gain its three new ones, 21 in all. The two
    // rows of the first save must be gone too.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM AbsoluteApplications")), 19 - 1 + 3);
    EXPECT_DOUBLE_EQ(dmPlovaADO
                         ->SelectValue(QStringLiteral("SELECT Rate FROM AbsoluteApplications "
                                                      "WHERE AbsoluteApplicationID = 24"))
                         .toDouble(),
                     2.5);
    // The application window and the interval are columns of the run itself, so this shows that
    // the run's row is saved along with its applications.
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT OrbikFirstDayYrApp || '-' || OrbikLastDayYrApp || '-' "
                                               "|| OrbikMinIntervalApps FROM Runs WHERE RunID = 7"))
                  .toString(),
              QStringLiteral("100-200-14"));
    // SysTables holds the highest ID in use after the commit, for the KAVREN
    // shell, which numbers its own rows from there.
    EXPECT_EQ(HighestID(QStringLiteral("ABSOLUTEAPPLICATIONS")), 24);

    // Loads the project again, so the counts come from the database and not from the objects
    // edited above. Run 6 shows that a neighbouring run is left alone.
    const std::unique_ptr<TProject> reread = dmPlovaADO->Projects().GetProject(1);
    EXPECT_EQ(reread->GetRun(7)->NumberOfApplications, 3);
    EXPECT_EQ(reread->GetRun(6)->NumberOfApplications, 1);
}

// Applications belong to the scheme, not to the run. Runs 1 and 2 both point to scheme 1, so
// saving run 1 with a second application gives run 2 two as well once the project is loaded again.
TEST_F(TProjectStoreTest, rewriting_a_shared_scheme_changes_every_run_using_it)
{
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = 1 WHERE RunID = 2"));
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
    TRun &run = *project->GetRun(1);
    run.ApplicationScheme->AddApplication(run.ApplicationScheme->GetApplication(0)->CopyApplication(2));
    dmPlovaADO->Projects().UpdateRun(run);
    const std::unique_ptr<TProject> reread = dmPlovaADO->Projects().GetProject(1);
    EXPECT_EQ(reread->GetRun(1)->NumberOfApplications, 2);
    EXPECT_EQ(reread->GetRun(2)->NumberOfApplications, 2);
}

// The project's schemes are read in one go: each run gets a scheme of its
// own with the applications of its scheme once, as the scheme reads alone.
TEST_F(TProjectStoreTest, runs_read_with_their_project_get_their_schemes_whole_even_when_shared)
{
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = 1 WHERE RunID = 2"));
    dmPlovaADO->Execute(QStringLiteral(
        "INSERT INTO AbsoluteApplications (AbsoluteApplicationID, ApplicationNr, ApplicationsSchemeID, Rate, "
        "DriftPerc, OrbikPrzmCAMTypeID, OrbikPrzmApplicationMethodID, OrbikPrzmDepi) "
        "VALUES (20, 2, 1, 0.25, 100.0, 2, 4, 1.5)"));
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
    ASSERT_TRUE(project);
    // Turns a scheme with its applications into one line of text, so that a single comparison
    // covers all these fields and their order, and a mismatch prints both sides in readable form.
    const auto applications = [](const TApplicationScheme &scheme) {
        QStringList rows;
        for (int i = 0; i < scheme.GetCount(); ++i) {
            const TRunApplication &a = *scheme.GetApplication(i);
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(a.ApplicationID())
                        .arg(a.NrOfAppl)
                        .arg(a.Rate)
                        .arg(a.CAM)
                        .arg(a.CAMTypeID)
                        .arg(a.ApplicationMethodID)
                        .arg(a.Depi);
        }
        return QStringLiteral("%1 %2 %3: ")
                   .arg(scheme.ApplicationSchemeID())
                   .arg(scheme.Caption())
                   .arg(scheme.Locked())
               + rows.join(QStringLiteral(", "));
    };
    for (int i = project->Runs->getFirstIndex(); i <= project->Runs->getLastIndex(); ++i) {
        const TRun &run = *project->Runs->getItemAs<TRun>(i);
        SCOPED_TRACE(run.RunID);
        ASSERT_TRUE(run.ApplicationScheme);
        // The scheme read by itself is the reference; GetApplicationScheme returns a separate
        // object, so the comparison is of content.
        const std::unique_ptr<TApplicationScheme> alone
            = dmPlovaADO->Projects().GetApplicationScheme(run.ApplicationScheme->ApplicationSchemeID());
        EXPECT_EQ(applications(*run.ApplicationScheme), applications(*alone));
    }
    EXPECT_EQ(project->GetRun(2)->ApplicationScheme->GetCount(), 2);
    EXPECT_EQ(project->GetRun(2)->ApplicationScheme->GetApplication(1)->ApplicationID(), 20);
    // The two runs share the stored scheme but not the object in memory, so editing the scheme of
    // one loaded run doesn't alter the other before it is saved.
    EXPECT_NE(project->GetRun(1)->ApplicationScheme.get(), project->GetRun(2)->ApplicationScheme.get());
}

// An update of an unknown run has to raise an error rather than match no row and pass unnoticed,
// and it may not leave anything behind in the tables.
TEST_F(TProjectStoreTest, rewriting_a_run_that_is_not_stored_is_refused)
{
    TRun run(nullptr);
    run.RunID = 999;
    const QStringList before = TPlovaDatabase::UserTableContents();
    try {
        dmPlovaADO->Projects().UpdateRun(run);
        // Reached only when UpdateRun returns normally. FAIL leaves the test function at once, so
        // the comparison of the table contents is then skipped.
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Run with RunID 999 not found"));
    }
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

// Makes a save fail halfway to show that it is all or nothing: the changed first day and the
// replacement of the applications are undone together.
TEST_F(TProjectStoreTest, refused_application_leaves_the_run_as_it_was)
{
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
    TRun &run = *project->GetRun(7);
    run.FirstDayInYearApplication = 100;
    run.ApplicationScheme->AddApplication(run.ApplicationScheme->GetApplication(0)->CopyApplication(2));
    // The condition states what a row must satisfy to be accepted. Application 1 passes and
    // application 2 is refused, so the failure comes when part of the save may already be written.
    TPlovaDatabase::RefuseRows(QStringLiteral("AbsoluteApplications"), QStringLiteral("ApplicationNr < 2"));
    // Taken after the refusal is set up, so only changes made by UpdateRun can make the two
    // snapshots differ.
    const QStringList before = TPlovaDatabase::UserTableContents();
    QString raised;
    try {
        dmPlovaADO->Projects().UpdateRun(run);
    } catch (const EPlovaError &error) {
        raised = error.Message();
    }
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(raised.contains(QStringLiteral("INJECTED"))) << raised.toStdString();
    // The error travels to the caller as an exception; the store doesn't show a message of its
    // own.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// With run 2 moved to scheme 1, removing run 1 deletes its row and its status but keeps the scheme
// and application 1 for run 2. Removing run 2 then leaves the scheme without a user, and it goes
// together with its application.
TEST_F(TProjectStoreTest, removing_runs_that_share_a_scheme_keeps_it_until_the_last_goes)
{
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = 1 WHERE RunID = 2"));
    dmPlovaADO->Projects().RemoveRun(1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE RunID = 1")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE RunID = 1")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ApplicationSchemes WHERE ApplicationSchemeID = 1")),
              1);
    EXPECT_EQ(ApplicationIDs(1), QList<int>{1});
    EXPECT_EQ(RunIDs(*dmPlovaADO->Projects().GetRuns(1)), (QList<int>{2, 3, 4, 5, 6, 7}));

    dmPlovaADO->Projects().RemoveRun(2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ApplicationSchemes WHERE ApplicationSchemeID = 1")),
              0);
    EXPECT_EQ(ApplicationIDs(1), QList<int>{});
    // Scheme 2 lost its run long ago: it is nobody's to remove.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ApplicationSchemes WHERE ApplicationSchemeID = 2")),
              1);
}

// The removal has to decide for each scheme of the project's runs: 8 is still used by another
// project and stays, 9 and 11 to 13 lose their last run and go. Scheme 10 isn't used by any run
// when the removal starts, so it is not considered.
TEST_F(TProjectStoreTest, removing_a_project_takes_its_schemes_and_keeps_those_another_project_uses)
{
    // Run 1 (project 1) shares scheme 8 with run 8 (project 2); runs 9 and 10
    // of project 2 share scheme 9, which leaves scheme 10 without a run.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = 8 WHERE RunID = 1"));
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = 9 WHERE RunID = 10"));
    dmPlovaADO->Projects().RemoveProject(2);

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE ProjectID = 2")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = 2")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE RunID BETWEEN 8 AND 13")), 0);
    TDataSet schemes(QStringLiteral("SELECT ApplicationSchemeID FROM ApplicationSchemes "
                                    "WHERE ApplicationSchemeID BETWEEN 8 AND 13 ORDER BY 1"));
    schemes.Open(dmPlovaADO->Database());
    QList<int> kept;
    for (schemes.First(); !schemes.Eof(); schemes.Next())
        kept << schemes.Field(0).toInt();
    // Scheme 9 lost both its runs; scheme 10 had none to lose.
    EXPECT_EQ(kept, (QList<int>{8, 10}));
    // A kept scheme keeps its applications and a removed one takes them along. Scheme 11 stands
    // for the plain case, used by one run of the project only.
    EXPECT_EQ(ApplicationIDs(8), QList<int>{8});
    EXPECT_EQ(ApplicationIDs(9), QList<int>{});
    EXPECT_EQ(ApplicationIDs(11), QList<int>{});
    // No scheme of the removed runs is left without a run.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM ApplicationSchemes s WHERE s.ApplicationSchemeID "
                             "BETWEEN 8 AND 13 AND s.ApplicationSchemeID <> 10 AND NOT EXISTS "
                             "(SELECT 1 FROM Runs r WHERE r.ApplicationSchemeID = s.ApplicationSchemeID)")),
        0);
    // Project 1 still has its run on scheme 8.
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(1)->GetRun(1)->ApplicationScheme->ApplicationSchemeID(), 8);
}

// After project 3 is gone the highest project left is 2, yet the next one gets 4. The number
// therefore can't come from the remaining rows alone, and anything that still refers to project 3
// can't end up at a new project.
TEST_F(TProjectStoreTest, a_removed_projects_id_is_not_given_again_and_none_of_its_runs_stay)
{
    dmPlovaADO->Projects().RemoveProject(3);
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_EQ(dmPlovaADO->Projects().InsertProject(QStringLiteral("Next"), QString(), QString(), QString(),
                                                   now, now),
              4);
    EXPECT_EQ(dmPlovaADO->Projects().GetRuns(3)->size(), 0);
    EXPECT_EQ(dmPlovaADO->Projects().GetRuns(4)->size(), 0);
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(3), nullptr);
}

// Each example project's path is the given folder followed by the project's caption. The two calls
// pass the folder without and with a trailing separator, and both give exactly one separator in
// the result.
TEST_F(TProjectStoreTest, example_projects_point_into_the_projects_directory)
{
    dmPlovaADO->Projects().UpdateExampleProjects(QStringLiteral("/data/projects"));
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(2)->GetPath(),
              QStringLiteral("/data/projects/Example_PomeFruit"));
    dmPlovaADO->Projects().UpdateExampleProjects(QStringLiteral("/elsewhere/"));
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(3)->GetPath(),
              QStringLiteral("/elsewhere/Example_UserDefined"));
}

struct TExamplePathCase
{
    int FolderLength; // with the trailing separator
    // True while the folder and the longest caption together stay within 1024 characters.
    bool Fits;
};

void PrintTo(const TExamplePathCase &c, std::ostream *out)
{
    *out << c.FolderLength;
}

class TExamplePathTest : public TProjectStoreTest, public ::testing::WithParamInterface<TExamplePathCase>
{
};

// The update is all or nothing. With a folder of 1005 characters the caption of project 1 brings
// the path to 1025, one too many, whereas project 3 with its 19 characters would just fit at 1024.
// It has to keep its earlier path all the same.
TEST_P(TExamplePathTest, example_paths_up_to_the_column_width_are_set_and_longer_ones_change_nothing)
{
    // The two separators count towards the length, hence the subtraction of 2: for 256 the middle
    // part has 254 characters.
    const QString folder
        = QLatin1Char('/') + QString(GetParam().FolderLength - 2, QLatin1Char('p')) + QLatin1Char('/');
    // Gives the paths a known value first, so that a refused update can be told from one that
    // wrote something.
    ASSERT_TRUE(dmPlovaADO->Projects().UpdateExampleProjects(QStringLiteral("/before/")));
    EXPECT_EQ(dmPlovaADO->Projects().UpdateExampleProjects(folder), GetParam().Fits);
    // "Example_WinterCereal" is the longest caption of the three (20 characters).
    EXPECT_EQ(
        dmPlovaADO->SelectValue(QStringLiteral("SELECT Path FROM Projects WHERE ProjectID = 1")).toString(),
        (GetParam().Fits ? folder : QStringLiteral("/before/")) + QStringLiteral("Example_WinterCereal"));
    EXPECT_EQ(
        dmPlovaADO->SelectValue(QStringLiteral("SELECT Path FROM Projects WHERE ProjectID = 3")).toString(),
        (GetParam().Fits ? folder : QStringLiteral("/before/")) + QStringLiteral("Example_UserDefined"));
}

// 1004 + 20 is exactly 1024 and still fits; 1005 + 20 is the first length that doesn't. No name
// generator is given, so GoogleTest numbers the cases and PrintTo supplies the length in the
// output.
INSTANTIATE_TEST_SUITE_P(FolderLengths, TExamplePathTest,
                         ::testing::Values(TExamplePathCase{256, true}, TExamplePathCase{1004, true},
                                           TExamplePathCase{1005, false}));

// The path is 1 + 1024 = 1025 characters long, the shortest that is refused. The limit is checked
// with a message of its own that quotes the path in full, and no project row is left behind.
TEST_F(TProjectStoreTest, project_path_longer_than_the_column_is_refused_with_its_length)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = QLatin1Char('/') + QString(1024, QLatin1Char('p'));
    const QStringList before = TPlovaDatabase::UserTableContents();
    try {
        dmPlovaADO->Projects().InsertProject(QStringLiteral("Long"), QString(), path, QString(), now, now);
        ADD_FAILURE() << "no refusal";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("The project path is longer than 1024 characters: ") + path);
    }
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// Loading has to return the stored texts unchanged and may not apply the rules for new names, or a
// project saved earlier couldn't be opened any more.
TEST_F(TProjectStoreTest, stored_project_with_a_control_character_in_its_name_still_loads)
{
    // Saved before names with line breaks were refused.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE Projects SET Caption = ?, Description = ? WHERE ProjectID = 3"),
        {QStringLiteral("Two\nLines"), QStringLiteral("tab\there")});
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(3);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetName(), QStringLiteral("Two\nLines"));
    EXPECT_EQ(project->Description, QStringLiteral("tab\there"));
}

// A refused insert throws the operation with the driver's message and shows
// nothing: the caller at the user's action shows it once.
TEST_F(TProjectStoreTest, refused_insert_throws_the_operation_and_the_drivers_message)
{
    const QDateTime now = QDateTime::currentDateTime();
    TPlovaDatabase::RefuseRows(QStringLiteral("Projects"), QStringLiteral("Caption <> 'Refused'"));
    const QStringList before = TPlovaDatabase::UserTableContents();
    // Returns the message of the error raised by the given write, or an empty string if there was
    // none, in which case the checks on the beginning of the text fail. Errors of another type are
    // not caught here and fail the test.
    const auto raised = [](const std::function<void()> &write) {
        try {
            write();
        } catch (const EPlovaError &error) {
            return error.Message();
        }
        return QString();
    };
    const QString project = raised([&] {
        dmPlovaADO->Projects().InsertProject(QStringLiteral("Refused"), QString(), QString(), QString(), now,
                                             now);
    });
    // The message names ID 4, the one after the highest in use: the number is already chosen when
    // the insert is refused.
    EXPECT_TRUE(project.startsWith(QStringLiteral("Inserting project 4: "))) << project.toStdString();
    EXPECT_TRUE(project.contains(QStringLiteral("INJECTED"))) << project.toStdString();
    // The row exists.
    const QString status = raised([] { dmPlovaADO->Projects().InsertRunStatus(1); });
    EXPECT_TRUE(status.startsWith(QStringLiteral("Inserting the status of run 1: "))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)) << status.toStdString();
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// Both writes tell by their result whether a row was found: true for an existing run or project,
// false for ID 999. A missing row isn't an error here, unlike in UpdateRun.
TEST_F(TProjectStoreTest, flag_writes_report_a_missing_row)
{
    EXPECT_TRUE(dmPlovaADO->Projects().UpdateRunSelectedForExport(5, false));
    EXPECT_EQ(dmPlovaADO->SelectValue(QStringLiteral("SELECT SelectedForExport FROM Runs WHERE RunID = 5"))
                  .toString(),
              QStringLiteral("NO"));
    EXPECT_FALSE(dmPlovaADO->Projects().UpdateRunSelectedForExport(999, false));
    EXPECT_TRUE(dmPlovaADO->Projects().SetProjectSingleApp(2));
    EXPECT_TRUE(dmPlovaADO->Projects().GetProject(2)->SingleApp());
    EXPECT_FALSE(dmPlovaADO->Projects().SetProjectSingleApp(999));
}

} // namespace

namespace {

// A project as the project list gives it, in the terms of a loaded project.
QString Listed(int id, const QString &caption, const QString &description, const QString &path,
               const QDateTime &created, const QString &substance, bool incomplete, bool changed,
               bool ambiguous, bool canExport)
{
    // The four flags come last, in the order incomplete, changed, ambiguous and can export, each
    // as 0 or 1. A test below compares the end of the text, so the order matters. The date keeps
    // its milliseconds so that a difference in them would show.
    return QStringList{QString::number(id),
                       caption,
                       description,
                       path,
                       created.toString(Qt::ISODateWithMs),
                       substance,
                       QString::number(incomplete),
                       QString::number(changed),
                       QString::number(ambiguous),
                       QString::number(canExport)}
        .join(QLatin1Char('|'));
}

// The list and the full load are two ways to the same facts, so both are turned into text and
// compared project by project. The copies add projects 4 to 6, and the statements before the
// comparison give projects 2 to 7 one special case each.
TEST_F(TProjectStoreTest, project_list_gives_each_project_as_its_full_load_does)
{
    TStoreClone::CopyProjects(dmPlovaADO->Database(), 1);
    const auto lowestRun = [](int project) {
        return Count(QStringLiteral("SELECT MIN(RunID) FROM Runs WHERE ProjectID = %1").arg(project));
    };
    // Project 4's lowest run has no status row: its next run gives the flags,
    // which differ from the others'.
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM RunStatus WHERE RunID = %1").arg(lowestRun(4)));
    // Only the status row was deleted, not the run, so lowestRun(4) still gives the same run and
    // adding 1 gives the next. This relies on the copied runs having consecutive IDs.
    dmPlovaADO->Execute(QStringLiteral("UPDATE RunStatus SET Changed = 'YES', Export = 'NO' WHERE RunID = %1")
                            .arg(lowestRun(4) + 1));
    // Project 2's lowest run names a crop, project 3's a location the
    // reference data no longer holds: listed all the same, and giving the
    // flags.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET CropID = 999 WHERE RunID = %1").arg(lowestRun(2)));
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE Runs SET LocationID = 999 WHERE RunID = %1").arg(lowestRun(3)));
    // Changed without export sets these runs apart from the others, so the flags of projects 2 and
    // 3 show whether they were taken from the run with the missing reference or from a later one.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE RunStatus SET Changed = 'YES', Export = 'NO' WHERE RunID IN (%1, %2)")
            .arg(lowestRun(2))
            .arg(lowestRun(3)));
    // Project 5 has runs but none to list; 6 is no ORBIK project; 7 has no runs.
    dmPlovaADO->Execute(
        QStringLiteral("DELETE FROM RunStatus WHERE RunID IN (SELECT RunID FROM Runs WHERE ProjectID = 5)"));
    dmPlovaADO->Execute(QStringLiteral("UPDATE Projects SET Orbik = 'NO' WHERE ProjectID = 6"));
    dmPlovaADO->Execute(
        QStringLiteral("INSERT INTO Projects (ProjectID, Caption, Orbik) VALUES (7, 'Empty', 'YES')"));

    QStringList loaded;
    for (const std::unique_ptr<TProject> &project : dmPlovaADO->Projects().GetProjects())
        loaded << Listed(project->ID, project->GetName(), project->Description, project->GetPath(),
                         project->CreationDate, project->GetSubstanceName(), project->Incomplete(),
                         project->Changed(), project->Ambiguous(), project->CanExport());
    QStringList listed;
    for (const TProjectStore::TListedProject &project : dmPlovaADO->Projects().GetProjectList()) {
        // The list carries only the substance's GUID, while the name is worked out from a run. A
        // temporary run with that GUID stands in for the first one; a project without a run to
        // list passes null instead.
        TRun first(dmPlovaADO->iDrav);
        first.SubstanceGUID = project.SubstanceGUID;
        listed << Listed(project.ID, project.Caption, project.Description, project.Path, project.CreationDate,
                         TProject::SubstanceNameOf(project.HasListedRun ? &first : nullptr),
                         project.Incomplete, project.Changed, project.Ambiguous, project.CanExport);
    }
    // Projects 1 to 5 are expected: 6 isn't marked Orbik and 7 has no runs. The check is fatal
    // because the lines below access rows up to index 4.
    ASSERT_EQ(loaded.size(), 5) << qPrintable(loaded.join(QLatin1Char('\n')));
    EXPECT_EQ(listed, loaded);
    // Rows 1 to 3 are projects 2 to 4. The ending reads: not incomplete, changed, not ambiguous,
    // no export, which are the flags given to the chosen runs above.
    for (const int row : {1, 2, 3})
        EXPECT_TRUE(loaded.at(row).endsWith(QStringLiteral("|0|1|0|0"))) << qPrintable(loaded.at(row));
    // Row 4 is project 5, which has runs but none to list. It still appears, with the text used
    // when there is no substance to name.
    EXPECT_TRUE(loaded.at(4).contains(QStringLiteral("Substance caption not found")));
}

TEST_F(TProjectStoreTest, project_list_comes_in_project_order_whatever_the_order_of_storing)
{
    // Stored in descending ID order: a scan in storage order would list 60 before 50.
    for (const int id : {60, 50}) {
        // Both places marked %1 receive the ID, so the first pass stores project 60 with the
        // caption P60.
        dmPlovaADO->Execute(
            QStringLiteral("INSERT INTO Projects (ProjectID, Caption, Orbik) VALUES (%1, 'P%1', 'YES')")
                .arg(id));
        // A project without any run isn't listed, so each one gets a run, 1060 and 1050. It needs
        // no status row for this, as a project whose runs can't be listed still appears.
        dmPlovaADO->Execute(
            QStringLiteral("INSERT INTO Runs (RunID, ProjectID, Caption) VALUES (%1, %2, 'R')")
                .arg(id + 1000)
                .arg(id));
    }
    QList<int> ids;
    for (const TProjectStore::TListedProject &project : dmPlovaADO->Projects().GetProjectList())
        ids << project.ID;
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 50, 60}));
}

// Checks two sides of the checksums: they change when the project's own set of applications
// changes, and stay the same when only other projects' rows are added.
TEST_F(TProjectStoreTest, kavren_row_checksums_cover_the_projects_own_rows_a_shared_scheme_once)
{
    // Takes the second entry of the result, the one for the applications, and so depends on the
    // order in which KavrenRowChecksums returns its tables.
    const auto applications = [] {
        return dmPlovaADO->Kavren().KavrenRowChecksums(2).at(1).second;
    };
    const TTableChecksum before = applications();
    // Runs 8 and 9 of project 2 share run 8's scheme.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = (SELECT ApplicationSchemeID "
                                       "FROM Runs WHERE RunID = 8) WHERE RunID = 9"));
    const TTableChecksum shared = applications();
    // The subquery with IN selects each scheme once however many runs use it. A join with Runs
    // would count the applications of the shared scheme twice, once for run 8 and once for run 9.
    EXPECT_EQ(shared.Rows,
              dmPlovaADO
                  ->SelectValue(QStringLiteral(
                      "SELECT COUNT(*) FROM AbsoluteApplications a JOIN ApplicationSchemes s "
                      "ON s.ApplicationSchemeID = a.ApplicationsSchemeID WHERE s.ApplicationSchemeID IN "
                      "(SELECT ApplicationSchemeID FROM Runs WHERE ProjectID = 2)"))
                  .toInt());
    // Run 9's former scheme no longer belongs to a run of the project, so its rows drop out of the
    // sum.
    EXPECT_NE(shared.CheckSum, before.CheckSum);
    // Other projects' rows, the same values under other IDs, change nothing.
    const TTableChecksums own = dmPlovaADO->Kavren().KavrenRowChecksums(2);
    TStoreClone::CopyProjects(dmPlovaADO->Database(), 2);
    const TTableChecksums after = dmPlovaADO->Kavren().KavrenRowChecksums(2);
    // Fatal on a mismatch, because the loop uses the index of one list to access the other.
    ASSERT_EQ(after.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(after[i].second.CheckSum, own[i].second.CheckSum) << qPrintable(own[i].first);
}

} // namespace
