// Projects: the name rule, selections, which runs a selection gives, saving
// all or nothing, copying, and the run selection and flags in the store.
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tcrop.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <drav_units/tdravinterface.h>
#include <util/eplovaerror.h>
#include <util/progress.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tprogressrecorder.h>
#include <support/tscriptedmessages.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The tests compare the whole message. A refused description gives this same text as a refused
// name.
const QString cNameRule = QStringLiteral("invalid characters: <space> = / \\ ( ) * : ? \" < > | , . ");
// The substance that MakeProject selects. cExampleB is the one behind stored project 2, the source
// of the copying test.
const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");

// Builds a location to serve as a search key. Selections match on the ID, so the caption may be
// empty.
std::unique_ptr<TLocation> Location(int id, const QString &caption)
{
    return std::make_unique<TLocation>(id, caption);
}

class TProjectTest : public ::testing::Test
{
protected:
    TProjectTest()
    {
        // FDatabase is a member and is therefore constructed before this body runs its queries.
        // The two lists are the reference data from which the tests select.
        FCrops = dmPlovaADO->Reference().GetAllCrops(false);
        FLocations = dmPlovaADO->Reference().GetAllLocations();
    }

    // A project of ExampleA on the crops and locations of those captions.
    std::unique_ptr<TProject> MakeProject(const QString &name, const QStringList &crops,
                                          const QList<int> &locationIDs) const
    {
        auto project = std::make_unique<TProject>(name, QStringLiteral("test project"));
        project->SelectedSubstanceGUID = cExampleA;
        project->UpdateSelectedCrops(*FCrops, crops);
        // Owns the keys, since selected holds bare pointers. It must live until
        // UpdateSelectedLocations has returned.
        std::vector<std::unique_ptr<TLocation>> keys;
        QList<const TLocation *> selected;
        for (int id : locationIDs) {
            keys.push_back(Location(id, QString()));
            selected << keys.back().get();
        }
        // What ends up in the project are copies of the matching entries of FLocations, captions
        // included, and not the keys themselves.
        project->UpdateSelectedLocations(FLocations.get(), selected);
        return project;
    }

    static int Count(const QString &sql) { return dmPlovaADO->SelectValue(sql).toInt(); }
    // Reads the stored ID counter of a table, not the highest ID among its rows. The two can
    // differ: CreateRuns moves the RUNS counter to 21 while the Runs table still has 19 rows.
    static int HighestID(const QString &table)
    {
        return dmPlovaADO
            ->SelectValue(QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = ?"), {table})
            .toInt();
    }

    // Declared first and so destroyed last, after the lists that were read from it.
    TPlovaDatabase FDatabase;
    // Catches messages meant for the user, so that the tests can check that saving shows none
    // itself.
    TScriptedMessages::TGuard FMessages;
    std::unique_ptr<TAggregationList> FCrops;
    std::unique_ptr<TAggregationList> FLocations;
};

// Runs must exist: it is null in a new project until runs are created or loaded.
QStringList RunNames(const TProject &project)
{
    QStringList names;
    for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i)
        names << project.Runs->getItemAs<TRun>(i)->Name;
    return names;
}

// Gives one ID for each list entry, so a run listed twice appears twice.
QList<int> RunIDs(const TProject &project)
{
    QList<int> ids;
    for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i)
        ids << project.Runs->getItemAs<TRun>(i)->RunID;
    return ids;
}

// Takes a 0-based position, as the vectors in the expectations do, and adds 1 for the list.
TRun &RunAt(const TProject &project, int i)
{
    return *project.Runs->getItemAs<TRun>(i + 1);
}

// ---- Name rule ----

class TProjectNameRuleTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(TProjectNameRuleTest, name_with_a_refused_character_is_refused_and_kept)
{
    TProject project(QStringLiteral("Good_name-1"));
    try {
        // The rest of the name is valid, so a refusal can be due only to the character in the
        // middle.
        project.SetName(QStringLiteral("bad") + QString::fromUtf8(GetParam()) + QStringLiteral("name"));
        FAIL() << "accepted";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), cNameRule);
    }
    // The check comes before the assignment: a refused name leaves the old one in place.
    EXPECT_EQ(project.GetName(), QStringLiteral("Good_name-1"));
}

INSTANTIATE_TEST_SUITE_P(Characters, TProjectNameRuleTest,
                         ::testing::Values(" ", "/", "\\", "(", ")", ">", "<", "*", ":", "|", ",", ".", "+",
                                           "=", "?", "\""));

TEST(TProjectNameTest, plus_is_refused_at_creation_with_the_rule_message)
{
    // The constructor applies the same rule as SetName, so no project with such a name comes into
    // being.
    try {
        TProject project(QStringLiteral("A+B"));
        FAIL() << "accepted";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), cNameRule);
    }
}

// Line breaks and tabs would split the lines and records of the model files.
class TProjectControlCharacterTest : public ::testing::TestWithParam<char16_t>
{
};

// The parameter is a character and not a C string, because '\0' is one of the cases and would end
// a C string.
TEST_P(TProjectControlCharacterTest, control_character_in_name_or_description_is_refused_and_kept)
{
    const QString text = QStringLiteral("bad") + QChar(GetParam()) + QStringLiteral("text");
    TProject project(QStringLiteral("Good_name"), QStringLiteral("good description"));
    // Turns both outcomes into text: the message if the change raised, "accepted" if it did not.
    // One comparison then covers the exception and its wording.
    const auto refusal = [](const std::function<void()> &change) {
        try {
            change();
        } catch (const EPlovaError &error) {
            return error.Message();
        }
        return QStringLiteral("accepted");
    };
    EXPECT_EQ(refusal([&] { project.SetName(text); }), cNameRule);
    EXPECT_EQ(refusal([&] { project.SetDescription(text); }), cNameRule);
    // The name is valid here, so the refusal comes from the description passed to the constructor.
    EXPECT_EQ(refusal([&] { TProject(QStringLiteral("Other"), text); }), cNameRule);
    EXPECT_EQ(project.GetName(), QStringLiteral("Good_name"));
    EXPECT_EQ(project.Description, QStringLiteral("good description"));
}

INSTANTIATE_TEST_SUITE_P(Characters, TProjectControlCharacterTest,
                         ::testing::Values(u'\0', u'\t', u'\n', u'\r', u'\x1f', u'\x7f'));

TEST(TProjectNameTest, description_keeps_blanks_and_points)
{
    TProject project(QStringLiteral("P"));
    // Blank, comma, point, slash and parentheses are refused in a name but allowed here; of the
    // characters tested, a description refuses the control characters.
    project.SetDescription(QStringLiteral("Pome fruit, 2 x 1.5 kg/ha (early)"));
    EXPECT_EQ(project.Description, QStringLiteral("Pome fruit, 2 x 1.5 kg/ha (early)"));
}

TEST(TProjectNameTest, new_project_has_the_default_selection_and_no_runs)
{
    const TProject project(QStringLiteral("P"), QStringLiteral("desc"));
    EXPECT_EQ(project.SelectedWaterBodyTypes, (QStringList{"D", "P", "S"}));
    EXPECT_EQ(project.GetPath(), cProjectsPath);
    // Null and not an empty list, so code that walks the runs has to make sure first that they
    // exist.
    EXPECT_EQ(project.Runs, nullptr);
    EXPECT_EQ(project.Description, QStringLiteral("desc"));
    // Without a substance the getters return a readable text instead of an empty string or an
    // exception.
    EXPECT_EQ(project.GetSubstanceGUID(), QStringLiteral("Substance GUID not found"));
    EXPECT_EQ(project.GetSubstanceName(), QStringLiteral("Substance caption not found"));
    EXPECT_FALSE(project.Complete());
}

// ---- Selections ----

TEST_F(TProjectTest, selecting_one_crop_twice_leaves_one)
{
    TProject project(QStringLiteral("P"));
    project.UpdateSelectedCrop(*FCrops, QStringLiteral("Maize"));
    // The single-crop form replaces the selection instead of adding to it: Hops, ID 7, takes the
    // place of Maize.
    project.UpdateSelectedCrop(*FCrops, QStringLiteral("Hops"));
    ASSERT_EQ(project.SelectedCrops.size(), 1);
    EXPECT_EQ(project.SelectedCrops.getItemAs<TCrop>(1)->CropID(), 7);
    // An unknown caption also clears the old selection, so the project ends with no crop and not
    // with the previous one.
    project.UpdateSelectedCrop(*FCrops, QStringLiteral("No such crop"));
    EXPECT_EQ(project.SelectedCrops.size(), 0);
}

TEST_F(TProjectTest, selections_are_copies_in_the_order_asked_for)
{
    // The unknown caption and location 99 are skipped without an error. The rest keeps the order
    // of the request, hence R3_Stream (14) before R1_Pond (11).
    std::unique_ptr<TProject> project
        = MakeProject(QStringLiteral("P"), {"Tobacco", "unknown", "Hops"}, {14, 99, 11});
    // Frees the reference lists first; the captions read below must then come from the project's
    // own copies.
    FCrops.reset();
    FLocations.reset();
    ASSERT_EQ(project->SelectedCrops.size(), 2);
    EXPECT_EQ(project->SelectedCrops.getItemAs<TCrop>(1)->Caption(), QStringLiteral("Tobacco"));
    EXPECT_EQ(project->SelectedCrops.getItemAs<TCrop>(2)->Caption(), QStringLiteral("Hops"));
    ASSERT_EQ(project->SelectedLocations.size(), 2);
    EXPECT_EQ(project->SelectedLocations.getItemAs<TLocation>(1)->Caption(), QStringLiteral("R3_Stream"));
    EXPECT_EQ(project->SelectedLocations.getItemAs<TLocation>(2)->Caption(), QStringLiteral("R1_Pond"));
    // The probes here and below have empty captions, so a match rests on the ID alone.
    EXPECT_TRUE(project->IsSelectedLocation(*Location(11, QString())));
    EXPECT_FALSE(project->IsSelectedLocation(*Location(12, QString())));
    EXPECT_TRUE(project->IsSelectedCrop(TCrop(7, QString(), 0, 0)));
    EXPECT_FALSE(project->IsSelectedCrop(TCrop(9, QString(), 0, 0)));

    // A null source list is accepted together with an empty request and clears the selection.
    project->UpdateSelectedLocations(nullptr, {});
    EXPECT_EQ(project->SelectedLocations.size(), 0);
}

// Starts from a complete project and leaves out one part at a time. An empty name passes the name
// rule but keeps the project incomplete.
TEST_F(TProjectTest, complete_needs_name_substance_location_and_crop)
{
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("P"), {"Hops"}, {11});
    EXPECT_TRUE(project->Complete());
    project->SelectedSubstanceGUID.clear();
    EXPECT_FALSE(project->Complete());
    EXPECT_FALSE(MakeProject(QString(), {"Hops"}, {11})->Complete());
    EXPECT_FALSE(MakeProject(QStringLiteral("P"), {}, {11})->Complete());
    EXPECT_FALSE(MakeProject(QStringLiteral("P"), {"Hops"}, {})->Complete());
}

// ---- Run creation ----

TEST_F(TProjectTest, pairs_without_scenario_rows_give_no_runs)
{
    TProgressRecorder progress;
    progress.Install();
    // Hops grows only at R1 locations, tobacco only at R3_Stream.
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("P"), {"Hops", "Tobacco"}, {11, 14});
    // Two crops and two locations make four pairs, and the two without a scenario row are dropped
    // without an error.
    project->CreateRuns();
    EXPECT_EQ(RunNames(*project), (QStringList{"Hops_R1_Pond", "Tobacco_R3_Stream"}));
    // The store begins with 19 runs, so the new ones take 20 and 21.
    EXPECT_EQ(RunIDs(*project), (QList<int>{20, 21}));
    EXPECT_EQ(HighestID(QStringLiteral("RUNS")), 21);

    const TRun &hops = RunAt(*project, 0);
    EXPECT_EQ(hops.LocationID, 11);
    EXPECT_EQ(hops.CropID, 7);
    EXPECT_EQ(hops.CropNr, QStringLiteral("1st"));
    EXPECT_EQ(hops.LateralEntryTypeID, 2);
    EXPECT_EQ(hops.ApplicationMethod, QStringLiteral("air blast"));
    EXPECT_EQ(hops.NumberOfApplications, 1);
    EXPECT_EQ(hops.SubstanceGUID, cExampleA);
    EXPECT_TRUE(hops.SubstanceCheckSum.isEmpty()); // no library loaded
    EXPECT_TRUE(hops.Selected && hops.SelectedForExport && hops.CanExport && hops.Locked);
    EXPECT_EQ(hops.RunCreationDate, project->CreationDate);
    ASSERT_NE(hops.ApplicationScheme, nullptr);
    // Application schemes have a counter of their own; it starts at the same height here, so
    // scheme and run IDs happen to agree.
    EXPECT_EQ(hops.ApplicationScheme->ApplicationSchemeID(), 20);
    EXPECT_EQ(RunAt(*project, 1).ApplicationScheme->ApplicationSchemeID(), 21);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ApplicationSchemes WHERE ApplicationSchemeID > 19")),
              2);
    // CreateRuns already writes the application schemes to the store, but the runs themselves stay
    // in memory until SaveProject.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs")), 19);

    ASSERT_EQ(progress.Records().size(), 1u);
    EXPECT_EQ(progress.Records()[0]->Comment, QStringLiteral("Creating Runs"));
    EXPECT_EQ(progress.Records()[0]->Count, 2);
    EXPECT_EQ(progress.Records()[0]->Steps, 2);
    EXPECT_TRUE(progress.Records()[0]->Started && progress.Records()[0]->Stopped);
}

// Scenarios come from the reference cache; one added to the store since is still found.
TEST_F(TProjectTest, scenario_added_after_the_cache_was_filled_still_gives_its_run)
{
    // Adds crop 19 at location 11, a pair that had no row before. The group code R9 and entry type
    // 3 are checked below to show that the run was built from this very row.
    dmPlovaADO->Execute(QStringLiteral(
        "INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, "
        "EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 19, '1st', 'R9', 3, '2001-05-01', "
        "'2001-09-01', 'NO')"));
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("P"), {"Tobacco"}, {11, 14});
    project->CreateRuns();
    EXPECT_EQ(RunNames(*project), (QStringList{"Tobacco_R1_Pond", "Tobacco_R3_Stream"}));
    const TRun &added = RunAt(*project, 0);
    EXPECT_EQ(added.LocationGroupCode, QStringLiteral("R9"));
    EXPECT_EQ(added.LateralEntryTypeID, 3);
    EXPECT_EQ(added.CropNr, QStringLiteral("1st"));
}

TEST_F(TProjectTest, first_and_second_crop_give_two_runs_with_their_own_defaults)
{
    // Gives the second crop defaults that differ from those of the first: another method, three
    // applications, an interval of 7 and days 200 to 280.
    dmPlovaADO->Execute(
        QStringLiteral("INSERT INTO OrbikSubstancexCropxLocation (SubstanceGUID, CropID, "
                       "LocationID, CropNr, DefAppMethodID, DefNumberOfApps, DefMinIntervalApps, "
                       "DefFirstDayYrApp, DefLastDayYrApp, DefRate) "
                       "VALUES (?, 22, 10, '2nd', 5, 3, 7, 200, 280, 1)"),
        {cExampleA});
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("P"), {"Vegetables, leafy"}, {10});
    project->CreateRuns();
    ASSERT_EQ(project->Runs->size(), 2);
    const TRun &first = RunAt(*project, 0);
    const TRun &second = RunAt(*project, 1);
    EXPECT_EQ(first.CropNr, QStringLiteral("1st"));
    EXPECT_EQ(second.CropNr, QStringLiteral("2nd"));
    // The name is made of crop and location without the crop number, so the two runs can be told
    // apart by CropNr or RunID but not by name.
    EXPECT_EQ(first.Name, second.Name);
    EXPECT_EQ(second.RunID, first.RunID + 1);
    EXPECT_EQ(first.ApplicationMethod, QStringLiteral("ground spray"));
    EXPECT_EQ(first.NumberOfApplications, 1);
    EXPECT_EQ(second.ApplicationMethod, QStringLiteral("soil incorp."));
    EXPECT_EQ(second.NumberOfApplications, 3);
    EXPECT_EQ(second.FirstDayInYearApplication, 200);
    EXPECT_EQ(second.LastDayInYearApplication, 280);
    EXPECT_EQ(second.MinimumIntervalBetweenApplications, 7);
    // The scheme follows the default number of applications: 3 in the inserted row gives three
    // entries.
    EXPECT_EQ(second.ApplicationScheme->GetCount(), 3);
}

TEST_F(TProjectTest, saved_project_reads_back_with_everything_stored)
{
    TProgressRecorder progress;
    progress.Install();
    // Must come before the save: the checksum stored with each run is empty when no library is
    // loaded.
    FDatabase.LoadSubstanceLibrary();
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("Saved"), {"Hops", "Tobacco"}, {11, 14});
    // With true, SaveProject creates the runs from the selections before it stores them, which is
    // why the test makes no call to CreateRuns.
    const TNotices notices = project->SaveProject(true);
    // The ID is taken from the project counter, which stands at 3 beforehand.
    EXPECT_EQ(project->ID, 4);
    EXPECT_EQ(project->GetPath(), cProjectsPath + QStringLiteral("Saved"));
    EXPECT_TRUE(QFileInfo(project->GetPath()).isDir());
    EXPECT_EQ(notices.Texts(), QStringList{QStringLiteral("Created runs: 2")});
    // The text about the created runs is handed back to the caller and not shown.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(HighestID(QStringLiteral("PROJECTS")), 4);
    EXPECT_EQ(HighestID(QStringLiteral("RUNS")), 21);
    EXPECT_EQ(HighestID(QStringLiteral("APPLICATIONSCHEMES")), 21);
    EXPECT_EQ(HighestID(QStringLiteral("ABSOLUTEAPPLICATIONS")), 21);

    QStringList comments;
    for (const auto &record : progress.Records()) {
        comments << record->Comment;
        // A progress display that stops short of its announced count, or runs past it, fails here.
        EXPECT_EQ(record->Steps, record->Count) << record->Comment.toStdString();
        EXPECT_TRUE(record->Stopped);
    }
    EXPECT_EQ(comments, (QStringList{"Creating Runs", "Saving Runs", "Saving Applications"}));

    // Reads a fresh object from the store, so the checks below do not depend on what the saving
    // object holds in memory.
    const std::unique_ptr<TProject> stored = dmPlovaADO->Projects().GetProject(4);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName(), QStringLiteral("Saved"));
    EXPECT_EQ(stored->Description, QStringLiteral("test project"));
    EXPECT_EQ(stored->GetPath(), project->GetPath());
    EXPECT_EQ(RunIDs(*stored), (QList<int>{20, 21}));
    EXPECT_EQ(stored->GetSubstanceGUID(), cExampleA);
    EXPECT_EQ(stored->GetSubstanceName(), QStringLiteral("ExampleA"));
    const TRun &run = RunAt(*stored, 1);
    EXPECT_EQ(run.Name, QStringLiteral("Tobacco_R3_Stream"));
    EXPECT_EQ(run.SubstanceCheckSum, dmPlovaADO->iDrav->GetSubstanceChecksumByGUID(cExampleA));
    EXPECT_FALSE(run.SubstanceCheckSum.isEmpty());
    EXPECT_EQ(run.ApplicationMethod, QStringLiteral("ground spray"));
    EXPECT_EQ(run.FirstDayInYearApplication, RunAt(*project, 1).FirstDayInYearApplication);
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT Description || '/' || Locked || '/' || Selected "
                                               "FROM Runs WHERE RunID = 21"))
                  .toString(),
              QStringLiteral("ORBIK Step 3 run/YES/YES"));
    // The Export column takes the flag of the project, which was left unset, and not the CanExport
    // of the runs, which CreateRuns sets to true.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE RunID IN (20, 21) AND Export = 'NO'")), 2);
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT DriftPerc FROM AbsoluteApplications "
                                               "WHERE AbsoluteApplicationID = 21"))
                  .toDouble(),
              100.0);
}

// The four flags of a project, in the order in which the test joins the columns of RunStatus.
struct TStatusFlags
{
    bool Incomplete;
    bool Changed;
    bool Ambiguous;
    bool CanExport;
};

// TProjectTest is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class TProjectSaveStatusTest : public TProjectTest, public ::testing::WithParamInterface<TStatusFlags>
{
};

TEST_P(TProjectSaveStatusTest, saved_runs_status_rows_carry_the_projects_flags)
{
    const TStatusFlags &flags = GetParam();
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("Flags"), {"Hops", "Tobacco"}, {11, 14});
    // The flags are set on the project before the save; SaveProject copies them into the status
    // row of each run.
    project->SetIncomplete(flags.Incomplete);
    project->SetChanged(flags.Changed);
    project->SetAmbiguous(flags.Ambiguous);
    project->SetCanExport(flags.CanExport);
    project->SaveProject(true);

    const auto yesNo = [](bool value) {
        return value ? QStringLiteral("YES") : QStringLiteral("NO");
    };
    // Has to keep the column order of the query below. The case {true, false, true, false} gives
    // YES/NO/YES/NO.
    const QString expected = yesNo(flags.Incomplete) + QLatin1Char('/') + yesNo(flags.Changed)
                             + QLatin1Char('/') + yesNo(flags.Ambiguous) + QLatin1Char('/')
                             + yesNo(flags.CanExport);
    for (int runID : {20, 21}) {
        EXPECT_EQ(
            dmPlovaADO
                ->SelectValue(QStringLiteral("SELECT Incomplete || '/' || Changed || '/' || Ambiguous || "
                                             "'/' || Export FROM RunStatus WHERE RunID = ?"),
                              {runID})
                .toString(),
            expected)
            << runID;
    }
    // One row for each of the two runs, so the save leaves no double or stray status rows.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE RunID >= 20")), 2);
}

INSTANTIATE_TEST_SUITE_P(Flags, TProjectSaveStatusTest,
                         ::testing::Values(TStatusFlags{false, false, false, false},
                                           TStatusFlags{true, false, true, false},
                                           TStatusFlags{false, true, false, true},
                                           TStatusFlags{true, true, true, true}));

// Makes the save fail at a chosen table. Check is an SQL condition that new rows must meet: with
// "RunID < 21", run 20 is stored and run 21 refused, so the failure comes when part of the work is
// done.
struct TRefusalCase
{
    const char *Name;
    const char *Table;
    const char *Check;
};

void PrintTo(const TRefusalCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TProjectSaveRefusalTest : public TProjectTest, public ::testing::WithParamInterface<TRefusalCase>
{
};

TEST_P(TProjectSaveRefusalTest, refusal_anywhere_leaves_the_database_and_project_as_before)
{
    const TRefusalCase &c = GetParam();
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("Refused"), {"Hops", "Tobacco"}, {11, 14});
    TPlovaDatabase::RefuseRows(QString::fromLatin1(c.Table), QString::fromLatin1(c.Check));
    // Taken after the refusal is installed, so that the difference measured is that of the save
    // alone.
    const QStringList before = TPlovaDatabase::UserTableContents();

    QString raised;
    try {
        project->SaveProject(true);
    } catch (const EPlovaError &error) {
        raised = error.Message();
    }

    // Covers the counters in SysTables as well as the rows, so a failed save uses up no IDs.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_FALSE(QFileInfo::exists(cProjectsPath + QStringLiteral("Refused")));
    // The object in memory is put back too: path and ID are those of a project that was not yet
    // saved.
    EXPECT_EQ(project->GetPath(), cProjectsPath);
    EXPECT_EQ(project->ID, 0);
    // Raised for the caller to show, shown by nobody here.
    EXPECT_TRUE(raised.contains(QStringLiteral("INJECTED"))) << raised.toStdString();
    EXPECT_TRUE(FMessages->Texts().isEmpty());

    // Nothing half-done stands in the way of a second try.
    TPlovaDatabase::DropRefusal(QString::fromLatin1(c.Table));
    FMessages->Clear();
    project->SaveProject(true);
    // The runs get 20 and 21 again, which shows that the first attempt left neither counters nor
    // runs behind.
    EXPECT_EQ(RunIDs(*dmPlovaADO->Projects().GetProject(project->ID)), (QList<int>{20, 21}));
}

// The project case fails at the new project's own row, while the cases named second let ID 20 pass
// and fail at 21. The last one refuses the counter update instead of a row of the project.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TProjectSaveRefusalTest,
    ::testing::Values(TRefusalCase{"project", "Projects", "ProjectID < 4"},
                      TRefusalCase{"second_scheme", "ApplicationSchemes", "ApplicationSchemeID < 21"},
                      TRefusalCase{"second_run", "Runs", "RunID < 21"},
                      TRefusalCase{"second_status", "RunStatus", "RunID < 21"},
                      TRefusalCase{"second_application", "AbsoluteApplications",
                                   "AbsoluteApplicationID < 21"},
                      TRefusalCase{"run_bookkeeping", "SysTables", "HighestID < 21"}),
    [](const ::testing::TestParamInfo<TRefusalCase> &info) { return std::string(info.param.Name); });

// ---- The project directory and the commit ----

// A progress display that notes, whenever it is touched, whether `dir`
// exists: each note is a moment at which the save could be killed.
class TDirectoryWatch
{
public:
    explicit TDirectoryWatch(const QString &dir)
    {
        // The factory is global. The lambda keeps a pointer to this object and its own copy of
        // dir, and each display it makes writes to the same FSeen.
        FPrevious = InstallProgressFactory([this, dir](const QString &, int) -> std::unique_ptr<IProgress> {
            return std::make_unique<TWatchingProgress>(dir, FSeen);
        });
    }
    // Puts the previous factory back; otherwise later progress displays would write to a list that
    // no longer exists.
    ~TDirectoryWatch() { InstallProgressFactory(FPrevious); }
    // Copying is ruled out because the installed lambda points to this one object, and a copy
    // would restore the factory a second time.
    TDirectoryWatch(const TDirectoryWatch &) = delete;
    TDirectoryWatch &operator=(const TDirectoryWatch &) = delete;

    const QList<bool> &Seen() const { return FSeen; }

private:
    class TWatchingProgress final : public IProgress
    {
    public:
        TWatchingProgress(QString dir, QList<bool> &seen)
            : FDir(std::move(dir))
            , FSeen(seen)
        {}
        void Start() override { Note(); }
        void NextStep() override { Note(); }
        void Stop() override { Note(); }

    private:
        // Asks the file system at the moment of the call, so the list becomes a timeline of the
        // directory's existence.
        void Note() { FSeen << QFileInfo::exists(FDir); }
        QString FDir;
        // A reference to the list of the watch, because the displays are handed over to the code
        // being watched and the notes must outlast them.
        QList<bool> &FSeen;
    };

    QList<bool> FSeen;
    TProgressFactory FPrevious;
};

TEST_F(TProjectTest, directory_appears_only_with_the_committed_rows)
{
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("Watched"), {"Hops", "Tobacco"}, {11, 14});
    const QString dir = cProjectsPath + QStringLiteral("Watched");
    // Declared outside the block so that the notices can still be checked once the watch is gone.
    TNotices notices;
    {
        const TDirectoryWatch watch(dir);
        notices = project->SaveProject(true);
        // While the rows are uncommitted a kill would take them: no directory then.
        ASSERT_FALSE(watch.Seen().isEmpty());
        // At each noted moment the directory was absent. It exists after SaveProject returns, so
        // it is made after the last progress step.
        EXPECT_EQ(watch.Seen().count(true), 0);
    }
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(notices.Texts(), QStringList{QStringLiteral("Created runs: 2")});
}

// The notice is the caller's to show once its transaction has committed.
TEST_F(TProjectTest, directory_waits_for_the_callers_commit_and_nothing_is_shown)
{
    const QString dir = cProjectsPath + QStringLiteral("Held");
    const QStringList before = TPlovaDatabase::UserTableContents();
    {
        // An outer transaction makes the save part of the caller's work: SaveProject returns
        // normally, but nothing is final until the caller commits.
        TDbTransaction transaction(*dmPlovaADO);
        MakeProject(QStringLiteral("Held"), {"Hops"}, {11})->SaveProject(true);
        EXPECT_FALSE(QFileInfo::exists(dir));
    } // rolled back
    // The rollback also drops the pending directory: no rows, no counters and no folder are left.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_TRUE(FMessages->Texts().isEmpty());

    {
        TDbTransaction transaction(*dmPlovaADO);
        // The project is a temporary and is destroyed at the end of this statement. The directory
        // made by the later commit therefore cannot depend on the object still being there.
        const TNotices notices = MakeProject(QStringLiteral("Held"), {"Hops"}, {11})->SaveProject(true);
        EXPECT_EQ(notices.Texts(), QStringList{QStringLiteral("Created runs: 1")});
        EXPECT_FALSE(QFileInfo::exists(dir));
        transaction.Commit();
    }
    // Commit is what creates the directory; just before it the directory was still absent.
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

struct TBlockedDirectoryCase
{
    const char *Case;
    QString Name;
    // True if an ordinary file is to stand at the path of the directory before the save.
    bool FileInTheWay;
};

void PrintTo(const TBlockedDirectoryCase &c, std::ostream *out)
{
    *out << c.Case;
}

class TProjectBlockedDirectoryTest : public TProjectTest,
                                     public ::testing::WithParamInterface<TBlockedDirectoryCase>
{
};

TEST_P(TProjectBlockedDirectoryTest, directory_that_cannot_be_made_rolls_the_save_back)
{
    const TBlockedDirectoryCase &c = GetParam();
    const QString dir = cProjectsPath + c.Name;
    if (c.FileInTheWay) {
        // Opening for writing creates the empty file, and the temporary QFile closes it again at
        // once.
        ASSERT_TRUE(QFile(dir).open(QIODevice::WriteOnly));
    }
    // The name itself passes the name rule in both cases, so the failure comes later, when the
    // directory is to be made.
    std::unique_ptr<TProject> project = MakeProject(c.Name, {"Hops", "Tobacco"}, {11, 14});
    const QStringList before = TPlovaDatabase::UserTableContents();

    QString raised;
    try {
        project->SaveProject(true);
    } catch (const EPlovaError &error) {
        raised = error.Message();
    }
    EXPECT_EQ(raised, QStringLiteral("Cannot create the directory ") + dir);
    // A directory that cannot be made counts as a failed save: the rows written up to then are
    // taken back.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(project->GetPath(), cProjectsPath);
    EXPECT_EQ(project->ID, 0);
    // The file in the way is neither removed nor replaced, and in the other case no file appears.
    EXPECT_EQ(QFileInfo(dir).isFile(), c.FileInTheWay);
}

INSTANTIATE_TEST_SUITE_P(
    Directories, TProjectBlockedDirectoryTest,
    ::testing::Values(TBlockedDirectoryCase{"file_in_the_way", QStringLiteral("Blocked"), true},
                      // 130 two-byte characters: 260 bytes, more than a file name may hold.
                      TBlockedDirectoryCase{"name_too_long_for_a_file_name", QString(130, QChar(0xE4)),
                                            false}),
    [](const ::testing::TestParamInfo<TBlockedDirectoryCase> &info) { return std::string(info.param.Case); });

// ---- Copying ----

TEST_F(TProjectTest, copy_gives_new_ids_and_keeps_runs_that_share_one_id_together)
{
    // Run 8 gets a second application of another method: the store lists it
    // once per method, both under ID 8.
    dmPlovaADO->Execute(
        QStringLiteral("INSERT INTO AbsoluteApplications (AbsoluteApplicationID, ApplicationNr, "
                       "ApplicationsSchemeID, Rate, DriftPerc, OrbikPrzmCAMTypeID, "
                       "OrbikPrzmApplicationMethodID, OrbikPrzmDepi) VALUES (20, 2, 8, 1, 100, 1, 4, 0)"));
    // The row above was inserted directly with ID 20, past the counter. Refreshing the bookkeeping
    // lets the copy's applications take IDs above it.
    dmPlovaADO->UpdateApplicationsinSysTables();
    const std::unique_ptr<TProject> source = dmPlovaADO->Projects().GetProject(2);
    ASSERT_EQ(RunIDs(*source), (QList<int>{8, 8, 9, 10, 11, 12, 13}));
    // Set in memory on the source, to see below that the copy takes over the flag.
    source->SetChanged(true);

    const std::unique_ptr<TProject> copy
        = source->CopyProject(QStringLiteral("Copied"), QStringLiteral("copy"), true);
    ASSERT_NE(copy, nullptr);
    // Seven entries need six new IDs: both entries of run 8 become 20, then 9 becomes 21 and so on
    // up to 13, which becomes 25. Giving each entry an ID of its own would split the run in two.
    EXPECT_EQ(RunIDs(*copy), (QList<int>{20, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(copy->ID, 4);
    // The copy has taken ID 4, yet its path is still the common projects directory, because its
    // own folder comes with saving.
    EXPECT_EQ(copy->GetPath(), cProjectsPath);
    EXPECT_EQ(copy->SelectedSubstanceGUID, cExampleB);
    EXPECT_TRUE(copy->Changed());
    EXPECT_EQ(copy->SelectedCrops.size(), 0);
    EXPECT_EQ(HighestID(QStringLiteral("RUNS")), 25);
    EXPECT_EQ(HighestID(QStringLiteral("PROJECTS")), 4);
    // The second argument of CopyProject is put in front of each run name with an underscore.
    // Entry 2 is the copy of run 9.
    EXPECT_EQ(RunAt(*copy, 2).Name, QStringLiteral("copy_Pome/stone fruit, early applns_D4_Stream"));

    // Saved on its own (a command copies and saves in one transaction), the
    // copy numbers its row above the ID the copy took.
    EXPECT_EQ(copy->SaveProject(false).Texts(), QStringList{QStringLiteral("Created runs: 7")});
    EXPECT_EQ(copy->ID, 5);
    const std::unique_ptr<TProject> stored = dmPlovaADO->Projects().GetProject(copy->ID);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(RunIDs(*stored), (QList<int>{20, 20, 21, 22, 23, 24, 25}));
    // Both applications ended up in the scheme of the one run 20, so the shared ID was kept
    // through saving and loading.
    EXPECT_EQ(stored->GetRun(20)->ApplicationScheme->GetCount(), 2);
    // Six rows for seven entries, since the two entries with ID 20 are one row in Runs.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = %1").arg(copy->ID)), 6);
    // The source is untouched.
    EXPECT_EQ(RunIDs(*dmPlovaADO->Projects().GetProject(2)), (QList<int>{8, 8, 9, 10, 11, 12, 13}));
}

TEST_F(TProjectTest, copy_stored_in_one_transaction_leaves_nothing_when_saving_fails)
{
    const std::unique_ptr<TProject> source = dmPlovaADO->Projects().GetProject(1);
    // Runs 20 to 22 are let through and 23 is refused, so the save fails after some runs were
    // stored.
    TPlovaDatabase::RefuseRows(QStringLiteral("Runs"), QStringLiteral("RunID < 23"));
    const QStringList before = TPlovaDatabase::UserTableContents();
    {
        // Encloses both steps because CopyProject itself moves the ID counters. A transaction
        // around the save alone would leave those counters raised after the failure.
        TDbTransaction transaction(*dmPlovaADO);
        const std::unique_ptr<TProject> copy
            = source->CopyProject(QStringLiteral("Copied"), QString(), false);
        ASSERT_NE(copy, nullptr);
        EXPECT_THROW(copy->SaveProject(false), EPlovaError);
    }
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

// ---- Selection, flags and directory in the store ----

TEST_F(TProjectTest, run_selection_is_stored_all_or_nothing)
{
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(2);
    RunAt(*project, 0).SelectedForExport = false;
    // The project has runs 8 to 13 in order, so position 3 is run 11, the one looked up below. Run
    // 12 was not touched and has to keep its selection.
    RunAt(*project, 3).SelectedForExport = false;
    project->UpdateRunSelection();
    EXPECT_FALSE(RunAt(*dmPlovaADO->Projects().GetProject(2), 0).SelectedForExport);
    EXPECT_FALSE(dmPlovaADO->Projects().GetProject(2)->GetRun(11)->SelectedForExport);
    EXPECT_TRUE(dmPlovaADO->Projects().GetProject(2)->GetRun(12)->SelectedForExport);

    RunAt(*project, 0).SelectedForExport = true;
    // Gives the last run an ID that the store does not know. The valid change to the first run
    // must then be undone as well, which the comparison of the table contents checks.
    RunAt(*project, 5).RunID = 999;
    const QStringList before = TPlovaDatabase::UserTableContents();
    try {
        project->UpdateRunSelection();
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Run with RunID 999 not found"));
    }
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

TEST_F(TProjectTest, drainage_and_runoff_runs_count_only_when_selected_for_export)
{
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(2);
    EXPECT_TRUE(project->HasD_scenarios());
    EXPECT_TRUE(project->HasR_scenarios());
    for (int i = 0; i < project->Runs->size(); ++i) {
        // Takes the runoff runs out of the export. They stay in the project, but HasR_scenarios no
        // longer counts them, while the drainage runs are unaffected.
        if (RunAt(*project, i).IsRunoff())
            RunAt(*project, i).SelectedForExport = false;
    }
    EXPECT_TRUE(project->HasD_scenarios());
    EXPECT_FALSE(project->HasR_scenarios());
    EXPECT_FALSE(dmPlovaADO->Projects().GetProject(1)->HasR_scenarios());
}

TEST_F(TProjectTest, status_flags_and_single_application_mark_reach_the_store)
{
    std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(3);
    // Setting the flags changes just the object; UpdateRunStatusQ writes them to the status rows
    // of the project's runs.
    project->SetAmbiguous(true);
    project->SetCanExport(true);
    project->UpdateRunStatusQ();
    EXPECT_EQ(Count(QStringLiteral(
                  "SELECT COUNT(*) FROM RunStatus WHERE RunID BETWEEN 14 AND 19 "
                  "AND Incomplete = 'NO' AND Changed = 'NO' AND Ambiguous = 'YES' AND Export = 'YES'")),
              6);
    // Counted over the whole table: the six rows are runs 14 to 19 of this project, so no other
    // project's rows were marked.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE Ambiguous = 'YES'")), 6);

    project->SetAsSingleApplicationProject();
    EXPECT_TRUE(dmPlovaADO->Projects().GetProject(3)->SingleApp());
    // No project has this ID. An update that finds no row has to raise an error and not pass as
    // done.
    project->ID = 77;
    try {
        project->SetAsSingleApplicationProject();
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Project with ProjectID 77 not found in table Projects while "
                                 "trying to set as a single application project"));
    }
}

TEST_F(TProjectTest, directory_removal_takes_the_projects_own_folder_only)
{
    std::unique_ptr<TProject> project = MakeProject(QStringLiteral("Dir"), {"Hops"}, {11});
    // A neighbouring project folder with a file in it, to show whether a removal reaches too far.
    const QString other = cProjectsPath + QStringLiteral("Other/keep.txt");
    QDir().mkpath(QFileInfo(other).absolutePath());
    QFile(other).open(QIODevice::WriteOnly);

    // Before the first save the path is the directory shared by all projects, so the call must do
    // nothing here; removing that path would take the neighbour with it.
    project->RemoveProjectDirectory(); // still the projects directory itself
    EXPECT_TRUE(QFileInfo::exists(other));

    project->SaveProject(true);
    // Puts a file into the folder, so the removal has to work on a directory that is not empty.
    QFile(project->GetPath() + QStringLiteral("/KAVREN.txt")).open(QIODevice::WriteOnly);
    project->RemoveProjectDirectory();
    EXPECT_FALSE(QFileInfo::exists(project->GetPath()));
    EXPECT_TRUE(QFileInfo::exists(other));
}

} // namespace
