// The MACRO run export: the rows of the run and applications tables read
// back from a real MACRO database copy, for the stored example projects and
// for projects built here; which runs are written; repeated exports; and
// that a failed export leaves MACRO's database as it was.
#include <export/tmacroruns.h>

#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <export/tdmmacroado.h>
#include <export/tmacrorowplan.h>
#include <export/tmodeloutputnames.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tprogressrecorder.h>
#include <support/trunbuilder.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>
#include <ostream>
#include <tuple>

namespace {

const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
// Kept apart from the module's own connection, so that the tests see what has been committed and
// not what the module still holds in a transaction.
const QString cCheckConnection = QStringLiteral("macro-check");

// The tests fill this by position, so a new or moved field changes the meaning of the braced lists
// below.
struct TRunSpec
{
    int RunID;
    int CropID;
    const char *CropNr;
    int LocationID;
    const char *GroupCode;
    // The drainage runs here use 1, the runoff run uses ltRUNOFF; the export tells them apart by
    // this and writes no rows for runoff.
    int LateralEntryTypeID;
    bool SelectedForExport;
    // One entry per application, in order. The export writes a rate times 1000 as the dose, so
    // 0.75 becomes 750.
    QList<double> Rates;
};

// A drainage run of winter cereals on D1_Ditch, group D1, selected.
TRunSpec DrainageRun(int RunID)
{
    return TRunSpec{RunID, 1, "1st", 1, "D1", 1, true, {1.0}};
}

class TMacroRunsTest : public ::testing::Test
{
protected:
    // FDatabase is a member and so exists before this body runs; the module created here works on
    // the MACRO file in that folder.
    TMacroRunsTest()
    {
        FDatabase.LoadSubstanceLibrary();
        dmMacroADO = std::make_unique<TdmMacroADO>();
    }
    ~TMacroRunsTest() override
    {
        // The module goes before the members do, while the folder of FDatabase still exists. The
        // test's connection is removed here too; Qt wants no query or database object on it to be
        // alive by then, which holds because the helpers below keep theirs local.
        dmMacroADO.reset();
        QSqlDatabase::removeDatabase(cCheckConnection);
    }

    QString MacroFile() const { return FDatabase.Folder.File(QStringLiteral("MACRO/pest_orbik.mdb")); }

    // A project in its own directory with its MACRO directory, as the export makes them.
    static void GiveDirectory(TProject &project)
    {
        // The path has to be set before the directory is made, since GetPath() supplies it. The
        // MACRO directory must exist beforehand: the export creates crop directories inside it and
        // fails with "Cannot create directory" when it is missing.
        project.SetPath(cProjectsPath + project.GetName());
        QDir().mkpath(project.GetPath() + QStringLiteral("/MACRO"));
    }

    // Returns null when the project is not found, so the tests assert the pointer before they use
    // it.
    static std::unique_ptr<TProject> StoredProject(int ProjectID)
    {
        std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(ProjectID);
        if (project)
            GiveDirectory(*project);
        return project;
    }

    static std::unique_ptr<TProject> MakeProject(const QString &name, const QList<TRunSpec> &runs,
                                                 const QString &description = QStringLiteral("Built here"))
    {
        auto project = std::make_unique<TProject>(name, description);
        // A fixed number that the tests expect back in the projectID column. It differs from the 5
        // in the row of the other project.
        project->ID = 77;
        GiveDirectory(*project);
        project->Runs = TRunBuilder::Runs(runs, MakeRun);
        return project;
    }

    static std::unique_ptr<TRun> MakeRun(const TRunSpec &spec)
    {
        return TRunBuilder(spec.RunID, cExampleA)
            .Crop(spec.CropID, QString::fromLatin1(spec.CropNr))
            .Location(spec.LocationID)
            .GroupCode(QString::fromLatin1(spec.GroupCode))
            .LateralEntry(spec.LateralEntryTypeID)
            .Selected(spec.SelectedForExport)
            .Rates(spec.Rates)
            .Build();
    }

    // The message of the EPlovaError that the export raises.
    QString ExportError(const TProject &project)
    {
        // Another type of exception is not caught here and fails the test by itself. When nothing
        // is thrown, the failure is recorded and an empty string returned, so the caller's check
        // of the message fails as well instead of the test stopping.
        try {
            Export(project);
        } catch (const EPlovaError &error) {
            return error.Message();
        }
        ADD_FAILURE() << "no error";
        return QString();
    }

    void Export(const TProject &project)
    {
        // Here the output directory is the project's own path. The outer transaction tests call
        // UpdateMACROruns themselves to pass a different one.
        TMacroRuns::UpdateMACROruns(project, project.GetPath(), FProgress.Factory());
    }

    // A statement on MACRO's database through a connection of the test's own.
    QSqlQuery Macro(const QString &sql) const
    {
        // The connection is registered under its name once and then looked up again, because
        // adding a second one with the same name would replace the first while it may be in use.
        QSqlDatabase db = QSqlDatabase::contains(cCheckConnection)
                              ? QSqlDatabase::database(cCheckConnection)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cCheckConnection);
        // The file is named .mdb but is read as an SQLite database. If the file is missing,
        // opening it here would create it, so a test about a missing file must not call this
        // first.
        db.setDatabaseName(MacroFile());
        // EXPECT and not ASSERT, since a fatal Google Test assertion cannot be used in a function
        // that returns a value. The text of a failing statement and its error go into the report.
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }

    // The rows of a table in key order, each row's values joined by "|".
    QStringList Rows(const QString &table) const
    {
        // Sorting by the first two columns puts applications in order of run and number whatever
        // the order of insertion. Numbers sort as numbers, so run 9 comes before run 10. A row
        // reads like "8|1|1000": run, application number, dose.
        QSqlQuery query = Macro(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table));
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    QList<int> RunIDs() const
    {
        QSqlQuery query = Macro(QStringLiteral("SELECT runid FROM run ORDER BY runid"));
        QList<int> ids;
        while (query.next())
            ids << query.value(0).toInt();
        return ids;
    }

    QSqlRecord RunRow(int runid) const
    {
        // If the run is missing the record is empty, and its values then read as 0 or as an empty
        // string.
        QSqlQuery query = Macro(QStringLiteral("SELECT * FROM run WHERE runid = %1").arg(runid));
        return query.next() ? query.record() : QSqlRecord();
    }

    // A row of another project, written before.
    void OtherProjectRow() const
    {
        // Run 900 belongs to a project that no test exports, so its two rows have to come through
        // each export unchanged, the second one as "900|1|250".
        Macro(QStringLiteral(
            "INSERT INTO run (runid, num_apps, projectname, projectID) VALUES (900, 1, 'Other', 5)"));
        Macro(QStringLiteral("INSERT INTO applications (RunID, ApplicationNr, Dose) VALUES (900, 1, 250)"));
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TProgressRecorder FProgress;
};

TEST_F(TMacroRunsTest, stored_project_writes_every_column_of_its_drainage_runs_and_skips_runoff_runs)
{
    // Example_PomeFruit: drainage runs 8, 9, 10, runoff runs 11, 12, 13, each in its own group.
    const auto project = StoredProject(2);
    ASSERT_TRUE(project);
    Export(*project);

    // The three runoff runs are absent although each has a group of its own, so it is the kind of
    // run that excludes them and not the choice of the highest run.
    EXPECT_EQ(RunIDs(), (QList<int>{8, 9, 10}));
    const QSqlRecord run = RunRow(8);
    EXPECT_EQ(run.value("first_day").toInt(), 91);
    EXPECT_EQ(run.value("last_day").toInt(), 121);
    EXPECT_EQ(run.value("num_apps").toInt(), 1);
    EXPECT_EQ(run.value("min_int").toInt(), 1);
    EXPECT_EQ(run.value("app_method").toInt(), 1); // air blast, second of the method table
    EXPECT_EQ(run.value("compound").toString(), QStringLiteral("ExampleB"));
    EXPECT_EQ(run.value("cropname").toString(), QStringLiteral("Pome/stone fruit"));
    EXPECT_EQ(run.value("text_info").toString(),
              QStringLiteral("Example: pome/stone fruit with runoff and stream runs, substance ExampleB"));
    EXPECT_EQ(run.value("location").toString(), QStringLiteral("D3"));
    // The path is made of the project's directory, MACRO and the crop directory. The export also
    // creates that directory, which is checked further down.
    EXPECT_EQ(run.value("pathinout").toString(),
              project->GetPath() + QStringLiteral("/MACRO/pome_stone_fruit_early"));
    EXPECT_EQ(run.value("projectname").toString(), QStringLiteral("Example_PomeFruit"));
    EXPECT_EQ(run.value("projectID").toInt(), 2);
    EXPECT_EQ(Rows(QStringLiteral("applications")), (QStringList{"8|1|1000", "9|1|1000", "10|1|1000"}));
    EXPECT_TRUE(QFileInfo(project->GetPath() + QStringLiteral("/MACRO/pome_stone_fruit_early")).isDir());
    EXPECT_TRUE(FMessages->Shown().empty());

    ASSERT_EQ(FProgress.Records().size(), 1u);
    const TProgressRecord &p = *FProgress.Records()[0];
    // The count is 6 and not 3: the runoff runs that are skipped still advance the progress, so it
    // reaches its end.
    EXPECT_EQ(std::make_tuple(p.Comment, p.Count, p.Steps, p.Started, p.Stopped),
              std::make_tuple(QStringLiteral("Updating MACRO database"), 6, 6, true, true));
}

TEST_F(TMacroRunsTest, stored_project_writes_one_row_per_group_whose_output_every_run_of_the_group_names)
{
    // Example_WinterCereal: runs 1 (D1_Ditch) and 2 (D1_Stream) share group D1.
    const auto project = StoredProject(1);
    ASSERT_TRUE(project);
    Export(*project);

    const QList<int> written = RunIDs();
    // Run 1 is missing because run 2 is the higher one in group D1 and stands for both.
    EXPECT_EQ(written, (QList<int>{2, 3, 4, 5, 6, 7}));
    // Goes through the runs that were not written too. Run 1 matters most here, as its output name
    // must lead to a row that exists.
    for (int i = project->Runs->getFirstIndex(); i <= project->Runs->getLastIndex(); ++i) {
        const TRun &run = *project->Runs->getItemAs<TRun>(i);
        const QString name = TModelOutputNames::GetMACRO_M2T(*project, run);
        // Characters 6 to 10 of the output name hold the number of the run that was calculated.
        // For run 1 this cannot be 1, since that row is not written; a name without a number there
        // reads as 0 and fails the check as well.
        const int groupRun = name.mid(5, 5).toInt();
        EXPECT_TRUE(written.contains(groupRun)) << name.toStdString() << " of run " << run.RunID;
    }
}

struct TSelectionCase
{
    // Also becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores.
    const char *Name;
    QList<TRunSpec> Runs;
    QList<int> Written;
};

// Google Test finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failing case would not be shown by its name.
void PrintTo(const TSelectionCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TMacroRunsSelectionTest : public TMacroRunsTest, public ::testing::WithParamInterface<TSelectionCase>
{
};

TEST_P(TMacroRunsSelectionTest, writes_the_selected_drainage_runs_that_are_highest_of_their_group)
{
    const auto project = MakeProject(QStringLiteral("Selection"), GetParam().Runs);
    Export(*project);
    EXPECT_EQ(RunIDs(), GetParam().Written);
    // Holds because the runs in these cases have one rate each, so there is one application row
    // per written run. A case with two rates would need another check.
    EXPECT_EQ(Rows(QStringLiteral("applications")).size(), GetParam().Written.size());
}

// Crop, season and group code make up a group; the location does not. Runs 11 and 12 lie on
// locations 2 and 1 but share the rest, so they give one row, 12. Selection is judged for the
// group and the row is then taken from its highest run, selected or not: with 3 selected and 4
// not, row 4 is written.
INSTANTIATE_TEST_SUITE_P(
    Runs, TMacroRunsSelectionTest,
    ::testing::Values(TSelectionCase{"highest_of_a_group_in_any_order",
                                     {DrainageRun(12), TRunSpec{11, 1, "1st", 2, "D1", 1, true, {1.0}}},
                                     {12}},
                      TSelectionCase{"runoff_run_skipped",
                                     {DrainageRun(3), TRunSpec{4, 1, "1st", 11, "R1", ltRUNOFF, true, {1.0}}},
                                     {3}},
                      TSelectionCase{"run_not_selected_skipped",
                                     {DrainageRun(3), TRunSpec{4, 1, "1st", 3, "D2", 1, false, {1.0}}},
                                     {3}},
                      // The selected run names the output of the group's highest run.
                      TSelectionCase{"unselected_highest_is_written_for_its_selected_group",
                                     {DrainageRun(3), TRunSpec{4, 1, "1st", 2, "D1", 1, false, {1.0}}},
                                     {4}},
                      TSelectionCase{"group_without_a_selected_run_skipped",
                                     {TRunSpec{3, 1, "1st", 1, "D1", 1, false, {1.0}},
                                      TRunSpec{4, 1, "1st", 2, "D1", 1, false, {1.0}}},
                                     {}},
                      TSelectionCase{"other_season_is_another_group",
                                     {DrainageRun(3), TRunSpec{4, 1, "2nd", 1, "D1", 1, true, {1.0}}},
                                     {3, 4}},
                      TSelectionCase{"other_crop_is_another_group",
                                     {DrainageRun(3), TRunSpec{4, 4, "1st", 1, "D1", 1, true, {1.0}}},
                                     {3, 4}},
                      TSelectionCase{"no_runs", {}, {}}),
    [](const ::testing::TestParamInfo<TSelectionCase> &info) { return std::string(info.param.Name); });

struct TMethodCase
{
    const char *Method;
    // Counted from 0, so the second method has position 1. A method that is not in the table gives
    // -1.
    int Position;
};

void PrintTo(const TMethodCase &c, std::ostream *out)
{
    *out << c.Method;
}

class TMacroRunsMethodTest : public TMacroRunsTest, public ::testing::WithParamInterface<TMethodCase>
{
};

TEST_P(TMacroRunsMethodTest, app_method_is_the_position_in_the_method_table_letter_case_aside)
{
    const auto project = MakeProject(QStringLiteral("Methods"), {DrainageRun(5)});
    // Replaces the method set by the builder before the export reads it. The comparison ignores
    // case, as "GROUND Spray" shows by being found at position 3.
    project->GetRun(5)->ApplicationMethod = QString::fromLatin1(GetParam().Method);
    Export(*project);
    EXPECT_EQ(RunRow(5).value("app_method").toInt(), GetParam().Position);
}

// The unknown method "hand held" does not make the export fail; its row is written with -1.
INSTANTIATE_TEST_SUITE_P(Methods, TMacroRunsMethodTest,
                         ::testing::Values(TMethodCase{"aerial appl.", 0}, TMethodCase{"GROUND Spray", 3},
                                           TMethodCase{"soil incorp.", 4}, TMethodCase{"hand held", -1}));

TEST_F(TMacroRunsTest, each_application_gets_its_number_and_dose_in_grams_and_a_blank_description_the_name)
{
    // Three different rates show that number and dose stay paired: 0.75, 0.5 and 0.125 become 750,
    // 500 and 125 under the numbers 1, 2 and 3. The null description makes text_info fall back to
    // the project's name.
    const auto project = MakeProject(
        QStringLiteral("Doses"), {TRunSpec{6, 1, "1st", 1, "D1", 1, true, {0.75, 0.5, 0.125}}}, QString());
    Export(*project);
    EXPECT_EQ(Rows(QStringLiteral("applications")), (QStringList{"6|1|750", "6|2|500", "6|3|125"}));
    const QSqlRecord run = RunRow(6);
    EXPECT_EQ(run.value("num_apps").toInt(), 3);
    EXPECT_EQ(run.value("text_info").toString(), QStringLiteral("Doses"));
    EXPECT_EQ(run.value("cropname").toString(), QStringLiteral("Cereals, winter"));
    EXPECT_EQ(run.value("projectID").toInt(), 77);
}

TEST_F(TMacroRunsTest, second_export_replaces_the_projects_rows_and_leaves_other_projects_rows)
{
    OtherProjectRow();
    const auto project
        = MakeProject(QStringLiteral("Twice"), {TRunSpec{20, 1, "1st", 1, "D1", 1, true, {1.0, 2.0}},
                                                TRunSpec{21, 1, "1st", 3, "D2", 1, true, {1.0}}});
    Export(*project);
    // Stops here on a mismatch, because the second half means nothing unless both runs were
    // written first.
    ASSERT_EQ(RunIDs(), (QList<int>{20, 21, 900}));

    // Run 21 leaves the export, run 20 keeps one application at a new rate.
    project->GetRun(21)->SelectedForExport = false;
    // Run 20 goes from two applications to one. Its old second row, with dose 2000, has to vanish,
    // and the first changes from 1000 to 3000.
    TRunBuilder::SetRates(*project->GetRun(20), {3.0});
    Export(*project);

    EXPECT_EQ(RunIDs(), (QList<int>{20, 900}));
    EXPECT_EQ(RunRow(20).value("num_apps").toInt(), 1);
    EXPECT_EQ(RunRow(900).value("projectname").toString(), QStringLiteral("Other"));
    // The project's applications rows are replaced with its runs; no row
    // of an application or a run that is gone stays behind.
    EXPECT_EQ(Rows(QStringLiteral("applications")), (QStringList{"20|1|3000", "900|1|250"}));
}

// The module keeps its statements prepared while the database is open;
// opening it again ends them, and the writes still arrive.
TEST_F(TMacroRunsTest, writes_go_on_when_the_open_database_is_opened_again)
{
    dmMacroADO->OpenDataBaseMACRO();
    dmMacroADO->PostApplication(30, 1, 100.0);
    // Opened a second time without a close in between. A statement prepared before this must not
    // be used after it, so the next write has to prepare its own.
    dmMacroADO->OpenDataBaseMACRO();
    // Run and application number identify a row, so this turns the dose of 100 into 200 and adds
    // no second row for application 1.
    dmMacroADO->PostApplication(30, 1, 200.0);
    dmMacroADO->PostApplication(30, 2, 300.0);
    dmMacroADO->CloseDataBaseMACRO();

    EXPECT_EQ(Rows(QStringLiteral("applications")), (QStringList{"30|1|200", "30|2|300"}));
}

TEST_F(TMacroRunsTest, a_run_row_left_under_the_same_id_is_updated_not_doubled)
{
    // The row carries another project name, so deleting the rows of project "Reused" does not
    // reach it. The export has to find it by its runid and update it.
    Macro(QStringLiteral("INSERT INTO run (runid, num_apps, projectname) VALUES (30, 4, 'Renamed')"));
    // Application 4 has no counterpart in the new run, which has a single application. It
    // disappears only if the export clears the applications by run number as well as by project.
    Macro(QStringLiteral("INSERT INTO applications (RunID, ApplicationNr, Dose) VALUES (30, 4, 99)"));
    const auto project = MakeProject(QStringLiteral("Reused"), {DrainageRun(30)});
    Export(*project);
    EXPECT_EQ(Rows(QStringLiteral("run")).size(), 1);
    EXPECT_EQ(Rows(QStringLiteral("applications")), (QStringList{"30|1|1000"}));
    EXPECT_EQ(RunRow(30).value("num_apps").toInt(), 1);
    EXPECT_EQ(RunRow(30).value("projectname").toString(), QStringLiteral("Reused"));
}

// The export records its rows and writes them after its commit, again
// after a kill: the plan, kept as bytes, writes what the export would.
TEST_F(TMacroRunsTest, planned_rows_are_written_only_by_the_plan_and_twice_as_once_as_directly)
{
    OtherProjectRow();
    const auto project
        = MakeProject(QStringLiteral("Planned"), {TRunSpec{40, 1, "1st", 1, "D1", 1, true, {1.0, 2.0}},
                                                  TRunSpec{41, 1, "1st", 3, "D2", 1, true, {0.5}}});
    // The two tables are joined into one list, so a single comparison covers both.
    const QStringList before = Rows(QStringLiteral("run")) + Rows(QStringLiteral("applications"));
    TMacroRowPlan plan;
    // From here on the module records its writes in the plan instead of carrying them out. The
    // plan must outlive this state, which the null pointer below ends.
    dmMacroADO->PlanRows(&plan);
    Export(*project);
    dmMacroADO->PlanRows(nullptr);
    EXPECT_EQ(Rows(QStringLiteral("run")) + Rows(QStringLiteral("applications")), before);

    // What is applied is the copy read back from bytes, so the test also covers that nothing is
    // lost in storing the plan.
    const TMacroRowPlan kept = TMacroRowPlan::FromBytes(plan.ToBytes());
    kept.Apply(*dmMacroADO);
    const QStringList planned = Rows(QStringLiteral("run")) + Rows(QStringLiteral("applications"));
    EXPECT_EQ(RunIDs(), (QList<int>{40, 41, 900}));
    // A second run of the same plan must change nothing, because its removals and posts bring the
    // tables to the same end state. That is what allows it to be repeated when it is unknown
    // whether the first attempt finished.
    kept.Apply(*dmMacroADO);
    EXPECT_EQ(Rows(QStringLiteral("run")) + Rows(QStringLiteral("applications")), planned);
    // The direct export serves as the reference: its rows must equal those the plan produced.
    Export(*project);
    EXPECT_EQ(Rows(QStringLiteral("run")) + Rows(QStringLiteral("applications")), planned);
}

TEST_F(TMacroRunsTest, bytes_that_are_no_plan_are_refused)
{
    const QByteArray bytes = TMacroRowPlan().ToBytes();
    // Covers foreign text, a plan cut short by one byte, and no bytes at all. The last must raise
    // an error and not pass for a plan without writes.
    for (const QByteArray &broken : {QByteArray("no plan"), bytes.left(bytes.size() - 1), QByteArray()}) {
        EXPECT_THROW(TMacroRowPlan::FromBytes(broken), EPlovaError) << broken.toHex().toStdString();
    }
}

// An export inside a transaction of the caller's (the export command's),
// into a directory that stands in for the project's.
class TMacroRunsOuterTransactionTest : public TMacroRunsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(TMacroRunsOuterTransactionTest, rows_count_once_the_caller_commits_and_name_the_projects_directory)
{
    const bool commit = GetParam();
    const auto project = MakeProject(QStringLiteral("Staged"), {DrainageRun(60)});
    // Read before the export so that the same directory name can be checked under both the output
    // directory and the project's own.
    const QString cropDir = project->GetRun(60)->GetCropDirNameMACRO();
    const QString outputDir = cProjectsPath + QStringLiteral("Staged.new");
    ASSERT_TRUE(QDir().mkpath(outputDir + QStringLiteral("/MACRO")));

    // The caller opens the database and begins the transaction first. The export then works inside
    // it, and neither its own commit nor its closing may end what the caller started.
    dmMacroADO->OpenDataBaseMACRO();
    dmMacroADO->BeginTransaction();
    TMacroRuns::UpdateMACROruns(*project, outputDir, FProgress.Factory());
    // RunIDs reads through the test's connection, which sees committed rows alone, so the list is
    // empty although the export has already run.
    EXPECT_TRUE(RunIDs().isEmpty()) << "committed before the caller";
    if (commit)
        dmMacroADO->CommitTransaction();
    else
        dmMacroADO->RollbackTransaction();
    dmMacroADO->CloseDataBaseMACRO();

    EXPECT_EQ(RunIDs(), commit ? QList<int>{60} : QList<int>{});
    if (commit) {
        // The row names the project's final directory, not "Staged.new", where the files were put
        // for the time being.
        EXPECT_EQ(RunRow(60).value("pathinout").toString(),
                  project->GetPath() + QStringLiteral("/MACRO/") + cropDir);
    }
    // Checked after a rollback too: creating a directory is not part of the transaction, so it
    // stays either way, and the project's own directory is left untouched.
    EXPECT_TRUE(QFileInfo(outputDir + QStringLiteral("/MACRO/") + cropDir).isDir());
    EXPECT_FALSE(QFileInfo::exists(project->GetPath() + QStringLiteral("/MACRO/") + cropDir));
}

INSTANTIATE_TEST_SUITE_P(Caller, TMacroRunsOuterTransactionTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "commits" : "rolls_back";
                         });

TEST_F(TMacroRunsTest, failure_inside_a_callers_transaction_rolls_it_back_and_its_commit_raises)
{
    OtherProjectRow();
    const QStringList runs = Rows(QStringLiteral("run"));
    const auto project = MakeProject(QStringLiteral("Refused"), {DrainageRun(61)});
    // ABORT makes the insert fail with the given text, which the test then looks for in the error.
    // The trigger is created through the test's connection before the module begins its
    // transaction.
    Macro(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON run "
                         "BEGIN SELECT RAISE(ABORT, 'run refused'); END"));

    dmMacroADO->OpenDataBaseMACRO();
    dmMacroADO->BeginTransaction();
    EXPECT_TRUE(ExportError(*project).contains(QStringLiteral("run refused")));
    // The export failed inside the caller's transaction, so the whole of it is lost. Commit has to
    // raise; returning quietly would let the caller believe that the rows had been written.
    EXPECT_THROW(dmMacroADO->CommitTransaction(), EPlovaError);
    dmMacroADO->CloseDataBaseMACRO();

    EXPECT_EQ(Rows(QStringLiteral("run")), runs);
    // Nothing is left open: the next export on its own is written.
    Macro(QStringLiteral("DROP TRIGGER refuse"));
    Export(*project);
    EXPECT_EQ(RunIDs(), (QList<int>{61, 900}));
}

// MACRO's database nests its transactions as the application database does:
// what follows an inner rollback is not written on its own.
TEST_F(TMacroRunsTest, a_write_after_an_inner_rollback_goes_with_the_outer_guard)
{
    OtherProjectRow();
    const QStringList runs = Rows(QStringLiteral("run"));
    dmMacroADO->OpenDataBaseMACRO();
    {
        // The block makes sure the guard is gone, and its rollback done, before the database is
        // closed below.
        TDbTransaction outer(*dmMacroADO);
        {
            // Never committed, so it rolls back at the end of its block and dooms the outer
            // transaction with it.
            TDbTransaction inner(*dmMacroADO);
            dmMacroADO->RemoveProjectRuns(QStringLiteral("Other"));
        }
        // The write itself raises nothing. The error appears at the outer commit, and run 62 must
        // not be in the table afterwards.
        dmMacroADO->PostRun(
            62, {{QStringLiteral("num_apps"), 1}, {QStringLiteral("projectname"), QStringLiteral("Late")}});
        EXPECT_THROW(outer.Commit(), EPlovaError);
    }
    dmMacroADO->CloseDataBaseMACRO();
    // Equal lists show two things: run 62 was not written, and the removal of run 900 was undone.
    EXPECT_EQ(Rows(QStringLiteral("run")), runs);
}

TEST_F(TMacroRunsTest, a_failing_write_rolls_back_through_the_guard_and_names_its_statement)
{
    OtherProjectRow();
    const QStringList applications = Rows(QStringLiteral("applications"));
    Macro(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON applications "
                         "BEGIN SELECT RAISE(ABORT, 'application refused'); END"));
    dmMacroADO->OpenDataBaseMACRO();
    try {
        TDbTransaction transaction(*dmMacroADO);
        // This succeeds before the next line fails, so finding the old row of run 900 at the end
        // proves a rollback and not merely that nothing was written.
        dmMacroADO->RemoveApplications(900);
        // The refused insert throws here. The guard is destroyed while the exception leaves the
        // try block, so the rollback is done before the handler runs.
        dmMacroADO->PostApplication(900, 2, 125.5);
        transaction.Commit();
        ADD_FAILURE() << "the refused write was not reported";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("application refused")))
            << error.Message().toStdString();
        EXPECT_EQ(error.Operation(), QStringLiteral("execute"));
        EXPECT_TRUE(error.Statement().startsWith(QStringLiteral("INSERT INTO applications")))
            << error.Statement().toStdString();
        // The statement is reported with placeholders, without the values bound to it. The odd
        // dose 125.5 makes it easy to tell if a value did get in.
        EXPECT_FALSE(error.Statement().contains(QStringLiteral("125.5")));
    }
    dmMacroADO->CloseDataBaseMACRO();
    EXPECT_EQ(Rows(QStringLiteral("applications")), applications);
}

// How an export is made to fail after it has started writing.
enum class TFailure { RefusedRun, RefusedApplication, NoMacroDirectory };

struct TFailureCase
{
    const char *Name;
    TFailure Failure;
    // A part of the expected message, which shows that the export failed for the intended reason
    // and not for another.
    const char *MessagePart;
};

void PrintTo(const TFailureCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TMacroRunsFailureTest : public TMacroRunsTest, public ::testing::WithParamInterface<TFailureCase>
{
};

TEST_P(TMacroRunsFailureTest, failed_export_raises_and_leaves_macros_tables_as_they_were)
{
    OtherProjectRow();
    // The first export's rows, which the failing one starts by deleting.
    const auto project
        = MakeProject(QStringLiteral("Failing"), {TRunSpec{40, 1, "1st", 1, "D1", 1, true, {1.0}},
                                                  TRunSpec{41, 4, "1st", 3, "D2", 1, true, {1.0, 1.0}}});
    Export(*project);
    // Changes the dose of run 40 from 1000 to 5000, so that a half-written export would show up in
    // the comparison. Without this the rewritten rows would look the same as the old ones.
    project->GetRun(40)->ApplicationScheme->GetApplication(0)->Rate = 5.0;
    switch (GetParam().Failure) {
    case TFailure::RefusedRun:
        // The project's rows are deleted first, so run 41 comes back as a new row.
        Macro(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON run WHEN NEW.runid = 41 "
                             "BEGIN SELECT RAISE(ABORT, 'run refused'); END"));
        break;
    case TFailure::RefusedApplication:
        // The run's rows are replaced, so its second application comes back as a new row.
        Macro(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON applications WHEN NEW.ApplicationNr = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'application refused'); END"));
        break;
    case TFailure::NoMacroDirectory:
        // Without the parent directory the export cannot create the crop directory, so this
        // failure comes from the file system and not from the database.
        ASSERT_TRUE(QDir(project->GetPath() + QStringLiteral("/MACRO")).removeRecursively());
        break;
    }
    // Taken after the fault is in place and before the failing export, as the state that must be
    // found again.
    const QStringList runs = Rows(QStringLiteral("run"));
    const QStringList applications = Rows(QStringLiteral("applications"));

    const QString message = ExportError(*project);
    EXPECT_TRUE(message.contains(QString::fromLatin1(GetParam().MessagePart))) << message.toStdString();

    EXPECT_EQ(Rows(QStringLiteral("run")), runs);
    EXPECT_EQ(Rows(QStringLiteral("applications")), applications);
    // The progress has to be stopped on the way out of a failed export too, or it would stay open
    // for the user.
    EXPECT_TRUE(FProgress.Records().back()->Stopped);
    // The module's connection is closed again: a new export after the fault works.
    Macro(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
    // Needed for the case that removed the directory; in the other cases it exists already and
    // nothing changes.
    QDir().mkpath(project->GetPath() + QStringLiteral("/MACRO"));
    Export(*project);
    // Both runs are back next to run 900, so the failed attempt left neither a lock nor an open
    // transaction behind.
    EXPECT_EQ(RunIDs(), (QList<int>{40, 41, 900}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TMacroRunsFailureTest,
    ::testing::Values(
        TFailureCase{"refused_run_row", TFailure::RefusedRun, "run refused"},
        TFailureCase{"refused_application_row", TFailure::RefusedApplication, "application refused"},
        TFailureCase{"missing_macro_directory", TFailure::NoMacroDirectory, "Cannot create directory"}),
    [](const ::testing::TestParamInfo<TFailureCase> &info) { return std::string(info.param.Name); });

TEST_F(TMacroRunsTest, missing_database_raises_unable_to_open_and_is_not_created)
{
    // SQLite creates a missing file when it opens one, so the export has to check for the file
    // itself. The test looks at both the error and the absence of a new, empty database.
    ASSERT_TRUE(QFile::remove(MacroFile()));
    const auto project = MakeProject(QStringLiteral("NoDatabase"), {DrainageRun(50)});
    EXPECT_EQ(ExportError(*project), QStringLiteral("Unable to open MACRO database: ") + MacroFile());
    EXPECT_FALSE(QFileInfo::exists(MacroFile()));
    // The caller reports the failure; no box of its own.
    EXPECT_TRUE(FMessages->Shown().empty());
}

} // namespace
