/*
 * Runs the project commands on a test database and compares three views of the result: the project
 * in memory, the rows read back by SQL, and the messages that were shown. Tests that load projects
 * go through the global dmPlovaADO, so they derive from a fixture that holds the test database and
 * the scripted messages. Refusals arrive as EPlovaError and are compared by text, while questions
 * get their answer planned before the command runs. The removal rules and the export reason need
 * no stored data and are tested without that fixture.
 */
#include <commands/projectcommands.h>

#include <commands/ecopynametaken.h>
#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/waterbodytypes.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

// Example project 2 holds runs 8 to 13.
constexpr int cPomeFruit = 2;

// Runs a query for one value. A result that does not convert to a number also comes back as 0, so
// an expected 0 proves something only for a query such as COUNT(*), which yields a number even
// when no row matches.
int Count(const QString &sql, const QVariantList &values = {})
{
    return dmPlovaADO->SelectValue(sql, values).toInt();
}

// Reads the run IDs from the store and not from a loaded project, so a test can tell what was
// saved from what changed in memory. SQL promises no row order without ORDER BY, and the callers
// compare with ordered literal lists.
QList<int> StoredRunIDs(int projectID)
{
    TDataSet runs
        = OpenQuery(dmPlovaADO->Database(),
                    QStringLiteral("SELECT RunID FROM Runs WHERE ProjectID = ? ORDER BY RunID"), {projectID});
    QList<int> ids;
    for (runs.First(); !runs.Eof(); runs.Next())
        ids << runs.Field(0).toInt();
    return ids;
}

// The counterpart of StoredRunIDs for the project in memory, in the list's own order. The bounds
// come from the list and the last index is included, so the loop does not assume a list that
// starts at 0.
QList<int> RunIDs(const TProject &project)
{
    QList<int> ids;
    for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i)
        ids << project.Runs->getItemAs<TRun>(i)->RunID;
    return ids;
}

// Members are built in the order declared and destroyed in reverse, so the database exists before
// the message guard and outlives it. GoogleTest makes a new fixture object for each test, which
// gives each its own pair.
class TProjectCommandsTest : public ::testing::Test
{
protected:
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

// The map is the complete list of runs to keep, with the export selection as its value. Runs 11
// and 13 are absent from it, so they go from the project, the Runs table and RunStatus. Runs 8 and
// 12 are listed with false, which accounts for the count of 2 rows with 'NO'.
TEST_F(TProjectCommandsTest, a_saved_run_list_removes_the_unlisted_runs_and_stores_the_selection)
{
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(cPomeFruit);
    ASSERT_EQ(RunIDs(*project), (QList<int>{8, 9, 10, 11, 12, 13}));

    SaveListedRuns(*project, {{8, false}, {9, true}, {10, true}, {12, false}});

    EXPECT_EQ(RunIDs(*project), (QList<int>{8, 9, 10, 12}));
    EXPECT_EQ(StoredRunIDs(cPomeFruit), (QList<int>{8, 9, 10, 12}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE RunID IN (11, 13)")), 0);
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = ? AND SelectedForExport = 'NO'"),
              {cPomeFruit}),
        2);
    EXPECT_TRUE(FMessages->Shown().empty());
}

// The copy is in the vector but its ID is missing from the kept IDs {1, 2}, and that difference is
// what makes the save delete it. It is saved first so that there are rows and a directory to
// remove.
TEST_F(TProjectCommandsTest, the_save_removes_the_projects_no_longer_kept_from_store_and_disk)
{
    std::vector<std::unique_ptr<TProject>> projects;
    for (const int id : {1, 2})
        projects.push_back(dmPlovaADO->Projects().GetProject(id));
    std::unique_ptr<TProject> copy = projects[0]->CopyProject(QStringLiteral("Gone"), QString(), false);
    copy->SaveProject(false);
    // The path and the ID are read while the copy is still reachable: the move below empties the
    // pointer, and the save removes the project they belong to.
    const QString directory = copy->GetPath();
    ASSERT_TRUE(QFileInfo(directory).isDir());
    const int goneID = copy->ID;
    projects.push_back(std::move(copy));

    // Project 2's run list lost run 13 and deselected run 8.
    TListedRuns listed{{8, false}, {9, true}, {10, true}, {11, true}, {12, true}};
    // The run list applies to the project passed with it, here project 2. Project 1 is saved in
    // the same call without a list and must keep its 7 runs.
    SaveProjects(projects, {1, 2}, projects[1].get(), &listed);

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE ProjectID = ?"), {goneID}), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = ?"), {goneID}), 0);
    EXPECT_FALSE(QFileInfo::exists(directory));
    EXPECT_EQ(StoredRunIDs(cPomeFruit), (QList<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE RunID = 8 AND SelectedForExport = 'NO'")),
              1);
    EXPECT_EQ(StoredRunIDs(1).size(), 7);
}

// A null run list means that no runs are to be removed. It differs from a list that was passed,
// where a run that is not mentioned is deleted.
TEST_F(TProjectCommandsTest, without_a_run_list_the_save_keeps_every_run)
{
    std::vector<std::unique_ptr<TProject>> projects;
    projects.push_back(dmPlovaADO->Projects().GetProject(cPomeFruit));
    SaveProjects(projects, {cPomeFruit}, projects[0].get(), nullptr);
    EXPECT_EQ(StoredRunIDs(cPomeFruit), (QList<int>{8, 9, 10, 11, 12, 13}));
}

struct TRemovalCase
{
    int Row;
    bool Refused;
};

class TRemovalRuleTest : public ::testing::TestWithParam<TRemovalCase>
{
};

// Turns a rule that throws into a text that can be compared. A null QString equals an empty one,
// so an empty result stands for "allowed". Exceptions of other types pass through and fail the
// test.
QString Refusal(void (*rule)(int), int row)
{
    try {
        rule(row);
    } catch (const EPlovaError &error) {
        return error.Message();
    }
    return QString();
}

// Both rules judge the row in the overview, not the project ID. The limit lies between rows 1 and
// 2: row 1 is refused and row 2 is allowed, so reordering the rows would change what is protected.
TEST_P(TRemovalRuleTest, the_example_rows_refuse_both_removals)
{
    const TRemovalCase c = GetParam();
    EXPECT_EQ(Refusal(CheckProjectRemovable, c.Row),
              c.Refused ? QStringLiteral("Not allowed to delete example project") : QString());
    EXPECT_EQ(Refusal(CheckRunRemovable, c.Row),
              c.Refused ? QStringLiteral("Not allowed to delete a run from an example project") : QString());
}

INSTANTIATE_TEST_SUITE_P(Rows, TRemovalRuleTest,
                         ::testing::Values(TRemovalCase{0, true}, TRemovalCase{1, true},
                                           TRemovalCase{2, false}, TRemovalCase{7, false}));

struct TRunRemovalCase
{
    const char *Name;
    int Row; // the project's row in the overview: 0 and 1 hold the examples
    // True removes all runs of the project, which takes the project along; false removes just the
    // stored run with the lowest ID.
    bool AllRuns;
    bool Answer;
    // For the example rows this is Declined because RemoveRuns throws there and the test's
    // variable keeps its starting value.
    TRunRemoval Outcome;
};

// GoogleTest finds this overload by the argument's namespace and uses it in failure output.
// Without it the struct would be printed as raw bytes.
void PrintTo(const TRunRemovalCase &c, std::ostream *out)
{
    *out << c.Name;
}

// The base fixture already derives from ::testing::Test, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TRunRemovalTest : public TProjectCommandsTest, public ::testing::WithParamInterface<TRunRemovalCase>
{
};

// Rows 0 and 1 are the example projects and row 2 is a saved copy of project 2, the one that may
// lose runs. All cases share one body, and the expected messages, rows and directory are worked
// out from the row, AllRuns and the outcome.
TEST_P(TRunRemovalTest, the_last_run_takes_the_project_after_its_question_and_a_no_changes_nothing)
{
    const TRunRemovalCase c = GetParam();
    std::vector<std::unique_ptr<TProject>> projects;
    for (const int id : {1, cPomeFruit})
        projects.push_back(dmPlovaADO->Projects().GetProject(id));
    std::unique_ptr<TProject> copy = projects[1]->CopyProject(QStringLiteral("Trimmed"), QString(), false);
    copy->SaveProject(false);
    projects.push_back(std::move(copy));
    // Drops whatever making the copy has shown, so the message checks below see what RemoveRuns
    // shows.
    FMessages->Clear();
    TProject &project = *projects.at(c.Row);
    // The ID and the path are copied out now because a removal of the whole project can leave the
    // reference without an object. After the call the test uses these copies.
    const int projectID = project.ID;
    const QString directory = project.GetPath();
    // The examples' folders are not made in the test's program folder.
    const bool hadDirectory = QFileInfo::exists(directory);
    ASSERT_TRUE(hadDirectory || c.Row < 2);
    const QList<int> runs = StoredRunIDs(projectID);
    TListedRuns listed;
    for (const int id : RunIDs(project))
        listed.insert(id, true);
    const QList<int> removed = c.AllRuns ? RunIDs(project) : QList<int>{runs.first()};
    const QString firstName = project.GetRun(runs.first())->Name;
    FMessages->PlanAnswer(c.Answer);

    TRunRemoval outcome = TRunRemoval::Declined;
    QString refusal;
    try {
        // For an example row the kept IDs hold a duplicate: row 0 passes {1, 2, 1}. The rule has
        // to refuse before the list matters.
        outcome = RemoveRuns(projects, {1, cPomeFruit, projectID}, project, c.Row, listed, removed);
    } catch (const EPlovaError &error) {
        refusal = error.Message();
    }

    EXPECT_EQ(outcome, c.Outcome);
    const bool example = c.Row < 2;
    EXPECT_EQ(refusal,
              example ? QStringLiteral("Not allowed to delete a run from an example project") : QString());
    // The two questions have different kinds: losing all runs asks through "Confirm", losing one
    // asks through "Ask" with the run's name. For an example neither may appear, which shows that
    // the refusal comes before the question.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Confirm")),
              !example && c.AllRuns ? QStringList{"Remove of last run of the project includes removal of the "
                                                  "whole project. Are you sure?"}
                                    : QStringList());
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Ask")),
              !example && !c.AllRuns ? QStringList{"Remove run: " + firstName + " ?"} : QStringList());
    const bool gone = c.Outcome == TRunRemoval::Project;
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE ProjectID = ?"), {projectID}),
              gone ? 0 : 1);
    // Runs that stay listed are the caller's to store.
    EXPECT_EQ(StoredRunIDs(projectID), gone ? QList<int>() : runs);
    // An example whose directory was never there must not gain one, hence the test on the earlier
    // state as well as on the outcome.
    EXPECT_EQ(QFileInfo::exists(directory), hadDirectory && !gone);
    EXPECT_EQ(StoredRunIDs(1).size(), 7);
    EXPECT_EQ(StoredRunIDs(cPomeFruit), (QList<int>{8, 9, 10, 11, 12, 13}));
}

// The example cases plan a yes, so a command that asked first and checked the row later would go
// on to remove something. The lambda names the tests after the cases; GoogleTest needs these names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TRunRemovalTest,
    ::testing::Values(TRunRemovalCase{"one_run_yes", 2, false, true, TRunRemoval::Runs},
                      TRunRemovalCase{"one_run_no", 2, false, false, TRunRemoval::Declined},
                      TRunRemovalCase{"last_runs_ok", 2, true, true, TRunRemoval::Project},
                      TRunRemovalCase{"last_runs_cancel", 2, true, false, TRunRemoval::Declined},
                      TRunRemovalCase{"example_first_row", 0, true, true, TRunRemoval::Declined},
                      TRunRemovalCase{"example_second_row", 1, false, true, TRunRemoval::Declined}),
    [](const ::testing::TestParamInfo<TRunRemovalCase> &info) { return std::string(info.param.Name); });

// The name differs from the taken one in case alone, so the uniqueness check has to ignore case.
// The exception carries the cause and the general failure as separate texts and leaves showing
// them to the caller. Comparing the table contents catches a row written before the check.
TEST_F(TProjectCommandsTest, a_copy_under_a_taken_name_stores_nothing_and_throws_both_texts_unshown)
{
    const std::unique_ptr<TProject> source = dmPlovaADO->Projects().GetProject(1);
    const QStringList before = TPlovaDatabase::UserTableContents();
    try {
        CopyProjectAs(*source, source->GetName().toUpper(), QString());
        ADD_FAILURE() << "the copy was made";
    } catch (const ECopyNameTaken &error) {
        EXPECT_EQ(error.Cause(), QStringLiteral("New project name is not unique."));
        EXPECT_EQ(error.Message(), QStringLiteral("Failed to make a copy of the project."));
    }
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join('|').toStdString();
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

// CopyProjectAs stores the copy and returns its notices without showing them. The messages are
// therefore checked twice: none before Show, then the run count followed by the new name.
TEST_F(TProjectCommandsTest, a_copy_is_stored_with_its_runs_and_its_notices_are_left_to_the_caller)
{
    const std::unique_ptr<TProject> source = dmPlovaADO->Projects().GetProject(cPomeFruit);
    const TNotices notices = CopyProjectAs(*source, QStringLiteral("Twin"), QStringLiteral("second"));
    int twinID = 0;
    // The lookup also fills twinID with the project that holds the name. It is an ASSERT because
    // the run count that follows means nothing without that ID.
    ASSERT_FALSE(dmPlovaADO->Projects().IsUniqueProjectName(QStringLiteral("Twin"), twinID));
    EXPECT_EQ(StoredRunIDs(twinID).size(), 6);
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join('|').toStdString();
    notices.Show();
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
              (QStringList{QStringLiteral("Created runs: 6"), QStringLiteral("New project created: Twin")}));
}

// The selection takes the order of the given IDs, not that of the allowed list, so last comes
// before first. The ID 99999 matches no allowed location and is passed over without an error.
TEST_F(TProjectCommandsTest, the_wizards_scenarios_follow_the_listed_ids_and_skip_those_not_allowed)
{
    TProject project(QStringLiteral("Listed"));
    // The crop and the water body types have to be set before the allowed locations are fetched,
    // since both are arguments of that query.
    project.UpdateSelectedCrop(*dmPlovaADO->Reference().GetAllCrops(false),
                               QStringLiteral("Cereals, winter"));
    project.SelectedWaterBodyTypes = QStringList{DITCH_STEM, POND_STEM, STREAM_STEM};
    const std::unique_ptr<TAggregationList> allowed
        = dmPlovaADO->Reference().GetAllowedLocations(project.SelectedCrops, project.SelectedWaterBodyTypes);
    ASSERT_GE(allowed->size(), 3);
    const int first = allowed->getItemAs<TLocation>(allowed->getFirstIndex())->LocationID();
    const int last = allowed->getItemAs<TLocation>(allowed->getLastIndex())->LocationID();

    SelectLocationsByID(project, allowed.get(), {last, 99999, first});

    QList<int> selected;
    for (int i = project.SelectedLocations.getFirstIndex(); i <= project.SelectedLocations.getLastIndex();
         ++i)
        selected << project.SelectedLocations.getItemAs<TLocation>(i)->LocationID();
    EXPECT_EQ(selected, (QList<int>{last, first}));
    // Before the scenario step there is no allowed list: no scenario.
    SelectLocationsByID(project, nullptr, {first});
    // The two locations selected before are gone too: a null allowed list clears the selection and
    // does not leave the old one standing.
    EXPECT_FALSE(project.ValidLocationSelection());
}

struct TNewNameCase
{
    const char *Case;
    QString Name;
    QString Description;
    QString Refusal; // empty: accepted
};

void PrintTo(const TNewNameCase &c, std::ostream *out)
{
    *out << c.Case;
}

class TNewProjectTextsTest : public TProjectCommandsTest, public ::testing::WithParamInterface<TNewNameCase>
{
};

// No exception leaves the refusal empty, which is how the accepted case "free" is expressed. The
// taken name is given in capitals to show that case does not make a name new.
TEST_P(TNewProjectTextsTest, a_new_projects_name_and_description_are_checked_as_the_wizards_do)
{
    const TNewNameCase &c = GetParam();
    QString refusal;
    try {
        CheckNewProjectTexts(c.Name, c.Description);
    } catch (const EPlovaError &error) {
        refusal = error.Message();
    }
    EXPECT_EQ(refusal, c.Refusal);
}

const QString cBeyondAscii
    = QStringLiteral("Project name and description take no characters of code 128 or more");

INSTANTIATE_TEST_SUITE_P(
    Names, TNewProjectTextsTest,
    ::testing::Values(TNewNameCase{"empty", QString(), QString(), QStringLiteral("Enter project name")},
                      TNewNameCase{"taken_in_another_case", QStringLiteral("EXAMPLE_POMEFRUIT"), QString(),
                                   QStringLiteral("Project name already exists")},
                      TNewNameCase{"name_beyond_ascii", QStringLiteral("Pr\u00fcfung"), QString(),
                                   cBeyondAscii},
                      TNewNameCase{"description_beyond_ascii", QStringLiteral("Fresh"),
                                   QStringLiteral("caf\u00e9"), cBeyondAscii},
                      TNewNameCase{"free", QStringLiteral("Fresh"), QStringLiteral("plain text"), QString()}),
    [](const ::testing::TestParamInfo<TNewNameCase> &info) { return std::string(info.param.Case); });

struct TCopyNameCase
{
    const char *Case;
    QString Name;
    QString Description;
    QString Refusal;
};

void PrintTo(const TCopyNameCase &c, std::ostream *out)
{
    *out << c.Case;
}

class TCopyNameTest : public TProjectCommandsTest, public ::testing::WithParamInterface<TCopyNameCase>
{
};

// An empty name made a project whose directory was the projects directory itself.
TEST_P(TCopyNameTest, a_copy_under_an_empty_or_control_character_text_stores_nothing)
{
    const std::unique_ptr<TProject> source = dmPlovaADO->Projects().GetProject(1);
    // Holds the contents of the user tables, so the comparison at the end also notices rows
    // written for a copy that was refused halfway.
    const QStringList before = TPlovaDatabase::UserTableContents();
    try {
        CopyProjectAs(*source, GetParam().Name, GetParam().Description);
        ADD_FAILURE() << "the copy was made";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), GetParam().Refusal);
    }
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

// A hex escape runs on for as long as hex digits follow. In "Co\x01py" it ends at the p; a letter
// from a to f in that place would become part of the code.
INSTANTIATE_TEST_SUITE_P(
    Texts, TCopyNameTest,
    ::testing::Values(
        TCopyNameCase{"empty_name", QString(), QString(), QStringLiteral("Enter project name")},
        TCopyNameCase{"control_character_in_the_name", QStringLiteral("Co\x01py"), QString(),
                      QStringLiteral("invalid characters: <space> = / \\ ( ) * : ? \" < > | , . ")},
        TCopyNameCase{"control_character_in_the_description", QStringLiteral("Copy"), QStringLiteral("a\tb"),
                      QStringLiteral("invalid characters: <space> = / \\ ( ) * : ? \" < > | , . ")}),
    [](const ::testing::TestParamInfo<TCopyNameCase> &info) { return std::string(info.param.Case); });

struct TFolderCase
{
    const char *Case;
    QString Folder;
    QString Refusal;
};

void PrintTo(const TFolderCase &c, std::ostream *out)
{
    *out << c.Case;
}

class TProjectFolderTest : public TProjectCommandsTest, public ::testing::WithParamInterface<TFolderCase>
{
};

// The refusal must come before the project is touched, so the path is compared with the one read
// beforehand. A folder of blanks counts as no folder and gets the same text as an empty one.
TEST_P(TProjectFolderTest, an_empty_or_control_character_folder_is_refused_and_the_path_kept)
{
    TProject project(QStringLiteral("Fresh"));
    const QString path = project.GetPath();
    try {
        SetProjectFolder(project, GetParam().Folder);
        ADD_FAILURE() << "the folder was taken";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), GetParam().Refusal);
    }
    EXPECT_EQ(project.GetPath(), path);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, TProjectFolderTest,
    ::testing::Values(TFolderCase{"empty", QString(), QStringLiteral("No directory given")},
                      TFolderCase{"blank", QStringLiteral("  "), QStringLiteral("No directory given")},
                      TFolderCase{"control_character", QDir::tempPath() + QStringLiteral("/p\x01"),
                                  QStringLiteral("The directory name holds a control character")}),
    [](const ::testing::TestParamInfo<TFolderCase> &info) { return std::string(info.param.Case); });

// Name, substance and crop are set, so the scenarios are what is still missing when the first
// check refuses. Selecting the allowed locations, which needs the crop, is the single step that
// turns the refusal into acceptance.
TEST_F(TProjectCommandsTest, finish_asks_for_a_name_until_the_project_is_complete)
{
    TProject project(QStringLiteral("Fresh"));
    project.SelectedSubstanceGUID = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
    project.UpdateSelectedCrop(*dmPlovaADO->Reference().GetAllCrops(false),
                               QStringLiteral("Cereals, winter"));
    try {
        CheckNewProjectComplete(project);
        ADD_FAILURE() << "a project without scenarios passed";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Enter project name"));
    }
    SelectAllowedLocations(project);
    EXPECT_NO_THROW(CheckNewProjectComplete(project));
}

} // namespace

namespace {

struct TReasonCase
{
    const char *Name;
    bool Incomplete, Changed, Ambiguous, CanExport;
    // The expected lines in the order in which ExportStatusReason gives them; an empty list joins
    // to an empty text, meaning that nothing blocks the export.
    QStringList Reasons;
};

void PrintTo(const TReasonCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TExportStatusReasonTest : public ::testing::TestWithParam<TReasonCase>
{
};

// The flags are set directly on a project that was never stored, so the reason depends on them and
// not on any run data.
TEST_P(TExportStatusReasonTest, names_each_flag_that_blocks_the_export)
{
    const TReasonCase &c = GetParam();
    TProject project(QStringLiteral("p"));
    project.SetIncomplete(c.Incomplete);
    project.SetChanged(c.Changed);
    project.SetAmbiguous(c.Ambiguous);
    project.SetCanExport(c.CanExport);
    EXPECT_EQ(ExportStatusReason(project), c.Reasons.join(QLatin1Char('\n')));
}

const QString cIncomplete = QStringLiteral("The substance or a metabolite lacks attributes the models need.");
const QString cChanged = QStringLiteral("The substance changed in the library after the runs were made.");
const QString cAmbiguous = QStringLiteral("The metabolite scheme of the substance is ambiguous.");

// With no flag set CanExport decides: true gives no text, false gives the "not checked" text. When
// several flags are set the lines come as incomplete, changed, ambiguous.
INSTANTIATE_TEST_SUITE_P(
    Flags, TExportStatusReasonTest,
    ::testing::Values(TReasonCase{"exportable", false, false, false, true, {}},
                      TReasonCase{"incomplete", true, false, false, false, {cIncomplete}},
                      TReasonCase{"changed_and_ambiguous", false, true, true, false, {cChanged, cAmbiguous}},
                      TReasonCase{"all_three", true, true, true, false, {cIncomplete, cChanged, cAmbiguous}},
                      TReasonCase{"not_checked",
                                  false,
                                  false,
                                  false,
                                  false,
                                  {QStringLiteral("The run status has not been checked yet.")}}),
    [](const ::testing::TestParamInfo<TReasonCase> &info) { return std::string(info.param.Name); });

} // namespace
