// The export command against a recording overview and recording writers on
// a temp copy of the pristine database: what stops it, the questions, the
// fresh project directory, the writer order, the reload, the cursor and
// the wrapping of errors.
#include <export/tprojectexport.h>

#include <db/edbconflict.h>
#include <db/retryonce.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <drav_units/edravexception.h>
#include <export/tdmmacroado.h>
#include <export/texportcompletion.h>
#include <export/tprojectreport.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/plovadir.h>
#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The name example project 1 carries in the database. Tests compare it with the logged options
// event and with the folder entry the export leaves, so it has to match the stored project
// exactly.
const QString cExampleName = QStringLiteral("Example_WinterCereal");
const QString cSaveFirst = QStringLiteral("Projects or Runs are modified, do you want to save first?");
// Compared whole with the message shown, so the line ends count: this text and the overwrite
// question for the copy break lines with "\n\r", while the next constant uses "\r\n".
const QString cSingleAppOffer = QStringLiteral(
    "You have defined runs with multiple applications in combination with either the ground spray, air blast "
    "or the aerial application method. \n\rIn this case a single application assessment is also "
    "needed.\n\r\n\r"
    "Do you want to create a copy of this project for the single application assessment?");
const QString cSingleAppElements = QStringLiteral(
    "The elements of the copied project are:\r\n"
    "- All runs are copied but now the number of applications is limited to 1.\r\n"
    "- The application rate is set equal to the rate of the first application.\r\n"
    "- The application method is set equal to the spray application method in the project.\r\n"
    "- The parameters for the application window are set equal to the default values for the crop.");
// Expected at the end of each error that leaves the command, after the original text: "disk full"
// comes out as "disk full" followed by this line.
const QString cErrorLine = QStringLiteral("\r\n\r\nError in plova \"Export report\"");
// CurrentRow returns it and the command hands it back to Reload. The expected logs spell the
// result out as "reload 3", so a new value here has to be carried into those literals too.
constexpr int cRow = 3;

// An event of the command, marked when it happened under the wait cursor.
QString Event(const QString &what)
{
    // overrideCursor returns null when no override is set, hence the test before the shape is
    // read. Event("PRZM") gives "PRZM [wait]" under the wait cursor and plain "PRZM" outside it.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor ? what + QStringLiteral(" [wait]") : what;
}

// The overview as the export sees it; records every call in `Log`.
class TRecordingOverview final : public TProjectExport::IOverview
{
public:
    bool IsModified() const override { return Modified; }
    void SaveModified() override
    {
        Log << Event(QStringLiteral("save"));
        // From here on IsModified answers false, as after a completed save, so code that asks
        // again sees no pending changes.
        Modified = false;
    }
    // The overview keeps ownership and lends a raw pointer. Resetting Project makes this null,
    // which is how the test without a current project sets up its case.
    TProject *CurrentProject() const override { return Project.get(); }
    int CurrentRow() const override { return cRow; }
    // Logged even when the answer is a refusal, so a test can tell "asked and refused" from "never
    // asked".
    bool CheckSubstanceComplete(const QString &substanceGUID) const override
    {
        Log << Event(QStringLiteral("substance ") + substanceGUID);
        return SubstanceComplete;
    }
    // An empty optional stands for the user cancelling; tests get it by resetting Options.
    std::optional<TExportOptions> ChooseOptions(const TProject &project) override
    {
        Log << Event(QStringLiteral("options ") + project.GetName());
        return Options;
    }
    void Reload(int row) override { Log << Event(QStringLiteral("reload %1").arg(row)); }

    std::unique_ptr<TProject> Project;
    bool Modified = false;
    bool SubstanceComplete = true;
    // All four outputs are chosen unless a test narrows them. The flags go by position, and
    // TOptionsCase's table shows which writer each one switches.
    std::optional<TExportOptions> Options = TExportOptions{true, true, true, true};
    // Mutable because CheckSubstanceComplete is const and still has to record its call in the same
    // ordered list as the others.
    mutable QStringList Log;
};

class TProjectExportTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the temporary database is already in place
    // when ExampleProject asks dmPlovaADO for the project. Path and substance GUID are copied out
    // because a test may later reset the project or give it another path.
    TProjectExportTest()
    {
        dmMacroADO = std::make_unique<TdmMacroADO>();
        FOverview.Project = ExampleProject();
        FPath = FOverview.Project->GetPath();
        FGUID = FOverview.Project->GetSubstanceGUID();
    }

    // The body runs before the members are destroyed, so dmMacroADO is released while FDatabase
    // still exists. Override cursors stack in Qt, and one restore removes only the top one, hence
    // the loop.
    ~TProjectExportTest() override
    {
        // A failed test must not leave its wait cursor to the next one.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        dmMacroADO.reset();
    }

    // Example project 1, exportable, in its own folder under the projects directory.
    static std::unique_ptr<TProject> ExampleProject()
    {
        std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
        // The name is appended directly, so cProjectsPath has to end with a separator. The tests
        // that list the projects folder rely on the project being its direct child.
        project->SetPath(cProjectsPath + project->GetName());
        // Without this the command stops at the status message; the status tests switch it back
        // off to reach that branch.
        project->SetCanExport(true);
        return project;
    }

    // Writers that log their name and where they write; PRZM and the
    // report leave a file each, holding `FContent`.
    TExportWriters Writers()
    {
        // The writers go by position: PRZM, MACRO, KAVREN, report, which is also the order in
        // which the command runs them. The lambdas capture this and read FContent when called, so
        // they must not outlive the fixture, and a test picks the content by setting FContent
        // before it executes.
        return {[this](const TProject &, const QString &outputDir) {
                    Record(QStringLiteral("PRZM"), outputDir);
                    // Opening a QFile for writing makes no folders, so this succeeds only if the
                    // command has created the PRZM subdirectory before it calls the writer.
                    WriteFile(QDir(outputDir).filePath(QStringLiteral("PRZM/Example.inp")), FContent);
                },
                [this](const TProject &, const QString &outputDir) {
                    Record(QStringLiteral("MACRO"), outputDir);
                },
                [this](const TProject &, const QString &outputDir) {
                    Record(QStringLiteral("KAVREN"), outputDir);
                },
                [this](const TProject &project, const QString &outputDir) {
                    Record(QStringLiteral("Report"), outputDir);
                    WriteFile(QDir(outputDir).filePath(project.GetName() + QStringLiteral("_report.txt")),
                              FContent);
                }};
    }

    // Keeps the event log and the list of target folders in step: one entry in each for every
    // recording writer that runs.
    void Record(const QString &writer, const QString &outputDir)
    {
        FOverview.Log << Event(writer);
        FOutputDirs << outputDir;
    }

    static QByteArray ReadFile(const QString &name)
    {
        // A file that cannot be opened yields a marker instead of empty bytes, so a failed
        // comparison shows whether the file was absent or merely had other content.
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // The entries of the directory that holds the project's directory.
    QStringList ProjectParentEntries() const
    {
        // Hidden entries are listed as well, so a staged tree, an old tree or any other leftover
        // beside the project directory shows up. A result of just the project's name means the
        // export tidied up after itself.
        return QFileInfo(FPath).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // As the overview and plova-batch run it: its notices shown once it ends.
    TExportOutcome Execute(const TExportWriters &writers)
    {
        // The command only collects notices; ShowAfter displays them when the lambda has ended,
        // also when it ended by an exception, which the failing-writer test for the copy depends
        // on. Questions go out during the run, so they precede the notices in Texts(). The initial
        // outcome is never returned after a throw, because the exception passes through.
        TNotices notices;
        TExportOutcome outcome = TExportOutcome::Exported;
        notices.ShowAfter([&] { outcome = TProjectExport(FOverview, writers).Execute(notices); });
        return outcome;
    }
    TExportOutcome Execute() { return Execute(Writers()); }

    // Has to return void because ASSERT_TRUE leaves the function with a plain return. That ends
    // only this helper, not the calling test, which then runs on with a failure recorded. The
    // folder must already exist.
    static void WriteFile(const QString &name, const QByteArray &content)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(content);
    }

    // Built from FPath at the time of the call, so a test or derived fixture that changes FPath
    // gets the new location from here on.
    QString File(const QString &relative) const { return QDir(FPath).filePath(relative); }

    // The log of a whole export with all outputs chosen.
    QStringList AllWritten() const
    {
        // The first two events carry no " [wait]": the substance check and the options come before
        // the wait cursor is set. The writers and the reload come under it.
        return {QStringLiteral("substance ") + FGUID, QStringLiteral("options ") + cExampleName,
                QStringLiteral("PRZM [wait]"),        QStringLiteral("MACRO [wait]"),
                QStringLiteral("KAVREN [wait]"),      QStringLiteral("Report [wait]"),
                QStringLiteral("reload 3 [wait]")};
    }

    QString Saved() const { return QStringLiteral("Saved all files at subdirectory ") + FPath; }

    QString OverwriteQuestion() const
    {
        return QStringLiteral("Are you sure you want to overwrite existing input files and delete existing "
                              "output files at ")
               + FPath + QStringLiteral(" directories?");
    }

    // Gives the example's first run several ground-spray applications, so
    // that the single-application copy is offered.
    void MakeMultipleSprayRun() const
    {
        // Alters only the project object in memory, not the stored one. The method can be const
        // because constness covers the pointer FOverview holds, not the project behind it. Any
        // number of applications above 1 is "multiple"; 3 is used here.
        TRun *run = FOverview.Project->Runs->getItemAs<TRun>(FOverview.Project->Runs->getFirstIndex());
        run->ApplicationMethod = QStringLiteral("ground spray");
        run->NumberOfApplications = 3;
    }

    // Declared first so that it is built first and destroyed last: the project held by FOverview
    // goes away while the database is still there.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TRecordingOverview FOverview;
    QString FPath;
    QString FGUID;
    QByteArray FContent = "first";
    QStringList FOutputDirs;
};

// A table of cases of one kind.
template<typename TCase>
class TProjectExportCaseTest : public TProjectExportTest, public ::testing::WithParamInterface<TCase>
{
};

TEST_F(TProjectExportTest, first_export_makes_the_directories_and_runs_every_writer_in_order_unasked)
{
    ASSERT_FALSE(QFileInfo::exists(FPath));
    // Calls the command directly instead of through the helper, so that the notices can be looked
    // at before anything shows them. This separates what the command reports from what it displays
    // by itself.
    TNotices notices;
    EXPECT_EQ(TProjectExport(FOverview, Writers()).Execute(notices), TExportOutcome::Exported);

    EXPECT_EQ(FOverview.Log, AllWritten());
    // Told by the caller, not shown by the command.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(notices.Texts(TNotices::TKind::Information), QStringList{Saved()});
    for (const char *dir : {"KAVREN", "PRZM", "MACRO"})
        EXPECT_TRUE(QFileInfo(File(QLatin1String(dir))).isDir()) << dir;
    EXPECT_TRUE(TProjectExport::ProjectDirExists(*FOverview.Project));
    // The command has to take down the wait cursor it set, also on the ordinary path.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TProjectExportTest, writers_fill_a_staged_tree_beside_the_project_directory_that_then_replaces_it)
{
    // This first run only creates the tree to be replaced. Its log, messages and folders are
    // dropped so that the checks below see the second run alone.
    Execute();
    FOverview.Log.clear();
    FMessages->Clear();
    FOutputDirs.clear();
    FContent = "second";
    // Without a yes to the overwrite question the second run would stop before any writer.
    FMessages->PlanAnswer(true);

    Execute();

    ASSERT_EQ(FOutputDirs.size(), 4);
    // Each writer must get a folder that is not the project directory but shares its parent, so
    // the finished tree can take the old one's place by a rename within one folder.
    for (const QString &dir : FOutputDirs) {
        EXPECT_NE(QDir::cleanPath(dir), QDir::cleanPath(FPath));
        EXPECT_EQ(QFileInfo(dir).dir(), QFileInfo(FPath).dir()) << dir.toStdString();
    }
    EXPECT_EQ(ReadFile(File(QStringLiteral("PRZM/Example.inp"))), "second");
    EXPECT_EQ(ReadFile(File(cExampleName + QStringLiteral("_report.txt"))), "second");
    // Neither the staged tree nor the replaced one may remain once the swap is done.
    EXPECT_EQ(ProjectParentEntries(), QStringList{cExampleName});
    EXPECT_EQ(FMessages->Texts(), (QStringList{OverwriteQuestion(), Saved()}));
}

TEST_F(TProjectExportTest, a_writers_error_names_the_file_in_the_project_directory_not_the_staged_one)
{
    TExportWriters writers = Writers();
    // Puts the path it was given into its message, as a real file error would. That path lies in
    // the staged tree, which is removed after the failure, so the command has to rewrite it to the
    // place the user knows.
    writers.CreateReport = [](const TProject &project, const QString &outputDir) {
        throw EPlovaError(
            QStringLiteral("Cannot create file %1: disk full")
                .arg(QDir(outputDir).filePath(project.GetName() + QStringLiteral("_report.txt"))));
    };
    try {
        Execute(writers);
        // FAIL returns from the test and throws nothing, so it cannot be mistaken for the expected
        // error by the catch below.
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot create file %1: disk full")
                                           .arg(File(cExampleName + QStringLiteral("_report.txt")))
                                       + cErrorLine);
    }
    // Nothing was exported before, so after the failure not even an empty project directory may
    // remain.
    EXPECT_TRUE(ProjectParentEntries().isEmpty());
}

TEST_F(TProjectExportTest, project_whose_directory_is_the_projects_directory_is_refused_and_nothing_moves)
{
    WriteFile(cProjectsPath + QStringLiteral("other.txt"), "another project's");
    // Swapping in a tree at this path would replace the folder that holds all projects, taking
    // their files with it. The file written above stands for such a neighbour and has to survive.
    FOverview.Project->SetPath(cProjectsPath);
    try {
        Execute();
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().endsWith(cErrorLine)) << error.what();
    }
    EXPECT_EQ(ReadFile(cProjectsPath + QStringLiteral("other.txt")), "another project's");
    EXPECT_EQ(QDir(cProjectsPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("other.txt")});
}

// Pairs a choice of outputs with the writers that must run for it, in running order.
struct TOptionsCase
{
    const char *Name;
    TExportOptions Options;
    QStringList Writers;
};

using TProjectExportOptionsTest = TProjectExportCaseTest<TOptionsCase>;

// GoogleTest finds this overload by the argument's type and uses it to print the case in its
// output. It has to stay in the same namespace as the struct.
void PrintTo(const TOptionsCase &c, std::ostream *out)
{
    *out << c.Name;
}

TEST_P(TProjectExportOptionsTest, only_the_chosen_writers_run_in_the_fixed_order)
{
    FOverview.Options = GetParam().Options;
    Execute();

    QStringList writers;
    // Keeps the events under the wait cursor except the reload, which leaves the writers. The
    // suffix " [wait]" is 7 characters long, so chopped(7) turns "PRZM [wait]" into "PRZM".
    for (const QString &event : FOverview.Log)
        if (event.endsWith(QStringLiteral(" [wait]")) && !event.startsWith(QStringLiteral("reload")))
            writers << event.chopped(7);
    EXPECT_EQ(writers, GetParam().Writers);
    EXPECT_EQ(FOverview.Log.last(), QStringLiteral("reload 3 [wait]"));
    // The directory is made whole whichever writers run.
    EXPECT_TRUE(TProjectExport::ProjectDirExists(*FOverview.Project));
    EXPECT_EQ(FMessages->Texts(), QStringList{Saved()});
}

// The flags stand for report, PRZM, MACRO and KAVREN, which is not the running order. So {true,
// false, false, true} gives KAVREN and then Report, and {false, false, true, true} gives MACRO and
// then KAVREN.
INSTANTIATE_TEST_SUITE_P(
    Choices, TProjectExportOptionsTest,
    ::testing::Values(
        TOptionsCase{"models not installed", {true, false, false, true}, {"KAVREN", "Report"}},
        TOptionsCase{"runoff only", {true, true, false, true}, {"PRZM", "KAVREN", "Report"}},
        TOptionsCase{"drainage only, no report", {false, false, true, true}, {"MACRO", "KAVREN"}},
        TOptionsCase{"everything", {true, true, true, true}, {"PRZM", "MACRO", "KAVREN", "Report"}}));

TEST_F(TProjectExportTest, second_export_asks_and_no_leaves_every_file_and_row_as_it_was)
{
    Execute();
    // Taken after the first export, so the comparison at the end concerns only what the declined
    // second one does.
    const QStringList rows = TPlovaDatabase::UserTableContents();
    FOverview.Log.clear();
    FMessages->Clear();

    FMessages->PlanAnswer(false);
    Execute();

    EXPECT_EQ(FMessages->Texts(), QStringList{OverwriteQuestion()});
    // No writer runs and no reload follows: when the user keeps the files, the overview has
    // nothing new to show.
    EXPECT_EQ(FOverview.Log,
              (QStringList{QStringLiteral("substance ") + FGUID, QStringLiteral("options ") + cExampleName}));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("PRZM/Example.inp"))));
    EXPECT_TRUE(QFileInfo::exists(File(cExampleName + QStringLiteral("_report.txt"))));
    EXPECT_TRUE(QFileInfo(File(QStringLiteral("MACRO"))).isDir());
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), rows);
}

TEST_F(TProjectExportTest, tree_that_an_interrupted_export_left_aside_is_back_before_the_question)
{
    // Killed between the renames of an earlier export: only the old tree is there.
    ASSERT_TRUE(QDir().mkpath(TDirectorySwap::OldName(FPath) + QStringLiteral("/KAVREN")));
    WriteFile(TDirectorySwap::OldName(FPath) + QStringLiteral("/KAVREN/output.txt"), "old output");
    // Answering no keeps the command from replacing the tree, so what the checks find is the
    // restored one.
    FMessages->PlanAnswer(false);

    Execute();

    // The question is asked only when a project directory exists. Here there was none at the
    // start, so its appearance proves that the old tree had been renamed back by then.
    EXPECT_EQ(FMessages->Texts(), QStringList{OverwriteQuestion()});
    EXPECT_EQ(ReadFile(File(QStringLiteral("KAVREN/output.txt"))), "old output");
    EXPECT_EQ(ProjectParentEntries(), QStringList{cExampleName});
}

// An export's staged tree whose commit recorded it, not yet swapped in.
class TRecordedExportTest : public TProjectExportTest
{
protected:
    // Done in SetUp because fatal assertions cannot be used in a constructor; when one fails here,
    // GoogleTest skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(FStaging + QStringLiteral("/KAVREN")));
        WriteFile(FStaging + QStringLiteral("/KAVREN/recorded.txt"), "recorded export");
        RetryOnce(*dmPlovaADO,
                  [&] { dmPlovaADO->ExportIntents().RecordExportIntent(FProjectID, FStaging, {}); });
        // Guards the starting point: without a stored intent the tests below would have nothing to
        // finish and their results would mean little.
        ASSERT_EQ(dmPlovaADO->ExportIntents().UnfinishedExportIntents(FProjectID).size(), 1);
    }

    // Finishing is three things together: the staged file is in the project directory, the staged
    // folder is gone from beside it, and the intent is no longer listed as unfinished.
    void ExpectFinished() const
    {
        EXPECT_EQ(ReadFile(File(QStringLiteral("KAVREN/recorded.txt"))), "recorded export");
        EXPECT_EQ(ProjectParentEntries(), QStringList{cExampleName});
        EXPECT_TRUE(dmPlovaADO->ExportIntents().UnfinishedExportIntents(FProjectID).isEmpty());
    }

    // Initialised after the base constructor has run, so FPath and the project are already set
    // when these two read them.
    const QString FStaging = TDirectorySwap::StagingName(FPath);
    const int FProjectID = FOverview.Project->ID;
};

TEST_F(TRecordedExportTest, an_export_recorded_but_not_finished_is_finished_before_the_question)
{
    // Killed after the commit that recorded it, before its swap.
    FMessages->PlanAnswer(false);

    Execute();

    EXPECT_EQ(FMessages->Texts(), QStringList{OverwriteQuestion()});
    ExpectFinished();
}

TEST_F(TRecordedExportTest, one_that_a_live_process_holds_is_left_to_it_at_start_up)
{
    // Another process between its commit and its swap.
    const QString projects = QFileInfo(QDir::cleanPath(FPath)).path();
    {
        // Holds the project's folder lock the way a running export would. The block ends its
        // lifetime, so the second FinishRecorded call finds the folder free.
        TFolderLock live;
        ASSERT_EQ(live.TryLock(FPath), TFolderLock::TResult::Locked);
        TExportCompletion::FinishRecorded(projects);
        // While the lock is held, both halves must stay: the staged files and the intent. Losing
        // either would leave the lock's holder unable to complete its export.
        EXPECT_EQ(ReadFile(FStaging + QStringLiteral("/KAVREN/recorded.txt")), "recorded export");
        EXPECT_EQ(dmPlovaADO->ExportIntents().UnfinishedExportIntents(FProjectID).size(), 1);
    }
    // Killed meanwhile: the next start finishes it.
    TExportCompletion::FinishRecorded(projects);
    ExpectFinished();
}

TEST_F(TProjectExportTest, an_unfinished_export_staged_in_another_projects_folder_is_left_to_its_owner)
{
    // Another user of a team store was killed after the commit of this project's export.
    const QString otherTarget = QDir::cleanPath(cProjectsPath + QStringLiteral("../other/") + cExampleName);
    const QString staging = TDirectorySwap::StagingName(otherTarget);
    ASSERT_TRUE(QDir().mkpath(staging + QStringLiteral("/KAVREN")));
    const int projectID = FOverview.Project->ID;
    RetryOnce(*dmPlovaADO, [&] { dmPlovaADO->ExportIntents().RecordExportIntent(projectID, staging, {}); });
    // Gives this user's own project directory, so that the command reaches the overwrite question
    // and ends there with the planned no.
    ASSERT_TRUE(QDir().mkpath(File(QStringLiteral("KAVREN"))));
    FMessages->PlanAnswer(false);

    EXPECT_EQ(Execute(), TExportOutcome::FilesKept);

    // All three must hold: the foreign staged tree is still there, it was not moved to its target,
    // and the intent is kept for the user whose folder it names.
    EXPECT_TRUE(QFileInfo(staging + QStringLiteral("/KAVREN")).isDir());
    EXPECT_FALSE(QFileInfo::exists(otherTarget));
    EXPECT_EQ(dmPlovaADO->ExportIntents().UnfinishedExportIntents(projectID).size(), 1);
}

TEST_F(TProjectExportTest, second_export_with_yes_starts_from_an_empty_project_directory)
{
    Execute();
    // A file no writer made, as a model run would leave it. It can vanish only if the whole
    // directory is replaced and not just overwritten file by file.
    WriteFile(File(QStringLiteral("KAVREN/output.txt")), "old output");
    FOverview.Log.clear();
    FMessages->Clear();
    // Only KAVREN is chosen, and its recording writer creates no file. Any file found afterwards
    // would therefore have come from the earlier export.
    FOverview.Options = TExportOptions{false, false, false, true};

    FMessages->PlanAnswer(true);
    Execute();

    EXPECT_EQ(FMessages->Texts(), (QStringList{OverwriteQuestion(), Saved()}));
    // Substance, options, KAVREN and reload.
    EXPECT_EQ(FOverview.Log.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("KAVREN/output.txt"))));
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("PRZM/Example.inp"))));
    EXPECT_FALSE(QFileInfo::exists(File(cExampleName + QStringLiteral("_report.txt"))));
    // The model folders are made on every export, also for a model that was not chosen.
    EXPECT_TRUE(QFileInfo(File(QStringLiteral("PRZM"))).isDir());
}

// The name does double duty: it labels the case and holds the three words the message must show,
// in the order incomplete, changed, ambiguous.
struct TStatusCase
{
    // The three values the message shows.
    const char *Name;
    bool Incomplete;
    bool Changed;
    bool Ambiguous;
};

using TProjectExportStatusTest = TProjectExportCaseTest<TStatusCase>;

void PrintTo(const TStatusCase &c, std::ostream *out)
{
    *out << c.Name;
}

TEST_P(TProjectExportStatusTest, project_that_may_not_be_exported_says_why_and_writes_nothing)
{
    const TStatusCase &c = GetParam();
    TProject &project = *FOverview.Project;
    // This alone refuses the export; the three flags only feed the message. The case with all
    // three false shows it: the project is still refused.
    project.SetCanExport(false);
    project.SetIncomplete(c.Incomplete);
    project.SetChanged(c.Changed);
    project.SetAmbiguous(c.Ambiguous);
    // "True False False" splits into three words that fill %1, %2 and %3. A name with fewer words
    // would make the indexing below run past the end.
    const QStringList values = QString::fromLatin1(c.Name).split(QLatin1Char(' '));

    Execute();

    EXPECT_EQ(
        FMessages->Texts(),
        QStringList{QStringLiteral("Project not exported.\r\nParent or metabolite parameters are not ok:\r\n"
                                   "- Incomplete: %1\r\n- Changed: %2\r\n- Ambiguous metabolite scheme: %3")
                        .arg(values[0], values[1], values[2])});
    // The substance is checked before the project's status, and the options are no longer asked
    // for.
    EXPECT_EQ(FOverview.Log, QStringList{QStringLiteral("substance ") + FGUID});
    EXPECT_FALSE(QFileInfo::exists(FPath));
}

INSTANTIATE_TEST_SUITE_P(Flags, TProjectExportStatusTest,
                         ::testing::Values(TStatusCase{"False False False", false, false, false},
                                           TStatusCase{"True False False", true, false, false},
                                           TStatusCase{"False True False", false, true, false},
                                           TStatusCase{"False False True", false, false, true},
                                           TStatusCase{"True True True", true, true, true}));

// Exported tells whether the command must go on after the answer; it selects the expected log and
// whether the project directory exists.
struct TSaveFirstCase
{
    const char *Name;
    bool Answer;
    bool Exported;
};

using TProjectExportSaveFirstTest = TProjectExportCaseTest<TSaveFirstCase>;

void PrintTo(const TSaveFirstCase &c, std::ostream *out)
{
    *out << c.Name;
}

TEST_P(TProjectExportSaveFirstTest, pending_changes_are_saved_first_or_the_command_ends)
{
    FOverview.Modified = true;
    FMessages->PlanAnswer(GetParam().Answer);
    Execute();

    // Fatal, because first() must not be called on an empty list.
    ASSERT_FALSE(FMessages->Texts().isEmpty());
    EXPECT_EQ(FMessages->Texts().first(), cSaveFirst);
    // Stays empty for a cancel: neither the save nor the substance check may have happened, so
    // this question comes before all else.
    QStringList expected;
    if (GetParam().Exported)
        expected = QStringList{QStringLiteral("save")} + AllWritten();
    EXPECT_EQ(FOverview.Log, expected);
    EXPECT_EQ(QFileInfo::exists(FPath), GetParam().Exported);
}

INSTANTIATE_TEST_SUITE_P(Answers, TProjectExportSaveFirstTest,
                         ::testing::Values(TSaveFirstCase{"OK saves and goes on", true, true},
                                           TSaveFirstCase{"Cancel ends at once", false, false}));

TEST_F(TProjectExportTest, without_a_current_project_it_says_so_and_ends)
{
    // The log must stay empty below, so the missing project is noticed before the substance check,
    // which needs a GUID from it.
    FOverview.Project.reset();
    Execute();
    EXPECT_EQ(FMessages->Texts(), QStringList{QStringLiteral("no project available")});
    EXPECT_TRUE(FOverview.Log.isEmpty());
}

TEST_F(TProjectExportTest, refused_substance_ends_without_a_message_of_its_own)
{
    FOverview.SubstanceComplete = false;
    Execute();
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    // The check is the last thing that happens: no options, no writers, no reload.
    EXPECT_EQ(FOverview.Log, QStringList{QStringLiteral("substance ") + FGUID});
    EXPECT_FALSE(QFileInfo::exists(FPath));
}

TEST_F(TProjectExportTest,
       declining_to_overwrite_the_single_application_copy_ends_before_the_options_and_reloads)
{
    {
        // Stores a project under the name the command would give its copy, which forces the second
        // question. The block releases the object before the command runs, leaving only the stored
        // project.
        const std::unique_ptr<TProject> existing = dmPlovaADO->Projects().GetProject(1)->CopyProject(
            cExampleName + QStringLiteral("_1AP"), QStringLiteral("earlier copy"), false);
        existing->SaveProject(false);
    }
    MakeMultipleSprayRun();
    // Drops whatever making the earlier copy may have reported, so only the command's own messages
    // are compared.
    FMessages->Clear();
    // Planned answers are used in the order given: yes to the offer of a copy, then no to
    // overwriting the earlier one.
    FMessages->PlanAnswer(true);
    FMessages->PlanAnswer(false);

    Execute();

    EXPECT_EQ(
        FMessages->Texts(),
        (QStringList{cSingleAppOffer,
                     QStringLiteral("New single applcitions project with the name: %1 already exists.\n\r\n\r"
                                    "Do you want to overwrite this existing project?")
                         .arg(cExampleName + QStringLiteral("_1AP"))}));
    // The reload carries no " [wait]" because the command ends before it sets the wait cursor.
    EXPECT_EQ(FOverview.Log, (QStringList{QStringLiteral("substance ") + FGUID, QStringLiteral("reload 3")}));
    EXPECT_FALSE(QFileInfo::exists(FPath));
}

TEST_F(TProjectExportTest, single_application_copy_is_made_and_described_only_when_the_export_goes_ahead)
{
    MakeMultipleSprayRun();
    // One answer is enough: the offer is the only question, since there is no earlier export to
    // overwrite. The other three texts are notices shown at the end, with the copy's lines before
    // the saved message.
    FMessages->PlanAnswer(true);

    Execute();

    EXPECT_EQ(FMessages->Texts(),
              (QStringList{cSingleAppOffer, QStringLiteral("Created runs: 7"), cSingleAppElements, Saved()}));
    // The name being taken shows that the copy was really stored. The export itself still concerns
    // the original project, whose files are checked next.
    EXPECT_FALSE(dmPlovaADO->Projects().IsUniqueProjectName(cExampleName + QStringLiteral("_1AP")));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("PRZM/Example.inp"))));
}

// The copy stays when a writer fails after it was made: the user is still told of it.
TEST_F(TProjectExportTest, single_application_copy_made_before_a_failing_writer_is_still_described)
{
    MakeMultipleSprayRun();
    FMessages->PlanAnswer(true);
    TExportWriters writers = Writers();
    // The report is the last writer, so the copy has been made by the time this throws. The
    // notices about it must appear without the saved message.
    writers.CreateReport = [](const TProject &, const QString &) {
        throw EPlovaError(QStringLiteral("disk full"));
    };

    EXPECT_THROW(Execute(writers), EPlovaError);

    EXPECT_EQ(FMessages->Texts(),
              (QStringList{cSingleAppOffer, QStringLiteral("Created runs: 7"), cSingleAppElements}));
    EXPECT_FALSE(dmPlovaADO->Projects().IsUniqueProjectName(cExampleName + QStringLiteral("_1AP")));
}

TEST_F(TProjectExportTest, cancel_at_the_options_makes_no_single_application_copy_and_reloads)
{
    MakeMultipleSprayRun();
    FMessages->PlanAnswer(true);
    // Stands for cancel in the options dialog. The offer had already been accepted, so the copy
    // must wait until the options are known.
    FOverview.Options.reset();

    EXPECT_EQ(Execute(), TExportOutcome::Cancelled);

    EXPECT_EQ(FMessages->Texts(), QStringList{cSingleAppOffer});
    // A unique name here means that no such project was stored.
    EXPECT_TRUE(dmPlovaADO->Projects().IsUniqueProjectName(cExampleName + QStringLiteral("_1AP")));
    EXPECT_EQ(FOverview.Log,
              (QStringList{QStringLiteral("substance ") + FGUID, QStringLiteral("options ") + cExampleName,
                           QStringLiteral("reload 3")}));
    EXPECT_FALSE(QFileInfo::exists(FPath));
}

TEST_F(TProjectExportTest, no_to_the_overwrite_question_makes_no_single_application_copy)
{
    Execute();
    FOverview.Log.clear();
    FMessages->Clear();
    // Only after the first export, so that run is not held up by an offer for which no answer is
    // planned.
    MakeMultipleSprayRun();
    FMessages->PlanAnswer(true);  // a copy, if the export goes ahead
    FMessages->PlanAnswer(false); // keep the files of the earlier export

    EXPECT_EQ(Execute(), TExportOutcome::FilesKept);

    EXPECT_EQ(FMessages->Texts(), (QStringList{cSingleAppOffer, OverwriteQuestion()}));
    EXPECT_TRUE(dmPlovaADO->Projects().IsUniqueProjectName(cExampleName + QStringLiteral("_1AP")));
    // Unlike a cancel at the options, a no to overwriting ends without a reload.
    EXPECT_EQ(FOverview.Log,
              (QStringList{QStringLiteral("substance ") + FGUID, QStringLiteral("options ") + cExampleName}));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("PRZM/Example.inp"))));
}

// One way for a writer to fail, with the writers that must have run before it.
struct TErrorCase
{
    const char *Name;
    // Which step fails and how; the others behave.
    std::function<void(TExportWriters &)> Break;
    // Bare names; the test adds " [wait]" to each. The failing writer is not listed, because the
    // function that replaces it throws without recording itself.
    QStringList LogBeforeTheError;
};

using TProjectExportErrorTest = TProjectExportCaseTest<TErrorCase>;

void PrintTo(const TErrorCase &c, std::ostream *out)
{
    *out << c.Name;
}

TEST_P(TProjectExportErrorTest, error_ends_the_command_wrapped_with_the_export_report_line)
{
    // Leaves a complete tree with the content "first". The failing run writes "second", so the
    // files show whether any part of it reached the project directory.
    Execute();
    FOverview.Log.clear();
    FMessages->Clear();
    FContent = "second";
    FMessages->PlanAnswer(true);
    TExportWriters writers = Writers();
    GetParam().Break(writers);
    try {
        Execute(writers);
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        // The three cases throw different exception types with the same text. Only EPlovaError is
        // caught, so an error that was not converted would escape and fail the test.
        EXPECT_EQ(error.Message(), QStringLiteral("disk full") + cErrorLine);
    }
    QStringList expected{QStringLiteral("substance ") + FGUID, QStringLiteral("options ") + cExampleName};
    for (const QString &event : GetParam().LogBeforeTheError)
        expected << event + QStringLiteral(" [wait]");
    // The log ends with the last writer that succeeded: an error stops the later writers and the
    // reload.
    EXPECT_EQ(FOverview.Log, expected);
    // The earlier export's tree stays whole, the staged one is gone; the cursor is back.
    EXPECT_EQ(ReadFile(File(QStringLiteral("PRZM/Example.inp"))), "first");
    EXPECT_EQ(ReadFile(File(cExampleName + QStringLiteral("_report.txt"))), "first");
    EXPECT_EQ(ProjectParentEntries(), QStringList{cExampleName});
    EXPECT_EQ(FMessages->Texts(), QStringList{OverwriteQuestion()});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The replaced writers lie ever further along the fixed order, so the lists of earlier events grow
// from one writer to three.
INSTANTIATE_TEST_SUITE_P(
    Failures, TProjectExportErrorTest,
    ::testing::Values(TErrorCase{"program error in the MACRO writer",
                                 [](TExportWriters &writers) {
                                     writers.UpdateMACROruns = [](const TProject &, const QString &) {
                                         throw EPlovaError(QStringLiteral("disk full"));
                                     };
                                 },
                                 {"PRZM"}},
                      TErrorCase{"library error in the KAVREN writer",
                                 [](TExportWriters &writers) {
                                     writers.UpdateKAVRENRuns = [](const TProject &, const QString &) {
                                         throw EDRAVException(QStringLiteral("disk full"));
                                     };
                                 },
                                 {"PRZM", "MACRO"}},
                      TErrorCase{"standard error in the report",
                                 [](TExportWriters &writers) {
                                     writers.CreateReport = [](const TProject &, const QString &) {
                                         throw std::runtime_error("disk full");
                                     };
                                 },
                                 {"PRZM", "MACRO", "KAVREN"}}));

// Another user's save met in a writer: the export is not run again by
// itself, and the user reads that the store is busy, not the driver's text.
TEST_F(TProjectExportTest, a_conflict_with_another_users_save_ends_saying_the_database_is_busy)
{
    Execute();
    FMessages->Clear();
    FContent = "second";
    FMessages->PlanAnswer(true);
    TExportWriters writers = Writers();
    writers.UpdateKAVRENRuns = [](const TProject &, const QString &) {
        // The driver's wording must not reach the user. The expected message is built from
        // DatabaseBusyText and the project name, and contains nothing of this text.
        throw EDbConflict(QStringLiteral("deadlock - update conflicts with concurrent update"));
    };
    try {
        Execute(writers);
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), DatabaseBusyText(cExampleName) + cErrorLine);
    }
    // As with other errors, the earlier tree stays in place and the staged one is removed.
    EXPECT_EQ(ReadFile(File(QStringLiteral("PRZM/Example.inp"))), "first");
    EXPECT_EQ(ProjectParentEntries(), QStringList{cExampleName});
}

// The real writers on an example project with drainage, runoff and stream
// runs; only the report is replaced, by one that may fail.
class TProjectExportRowsTest : public TProjectExportTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The base constructor has already set up project 1; this replaces it with project 2. FPath
    // and FGUID have to follow, because File, Saved and the expected logs are built from them.
    TProjectExportRowsTest()
    {
        FDatabase.LoadSubstanceLibrary();
        FOverview.Project = dmPlovaADO->Projects().GetProject(2);
        FPath = cProjectsPath + FOverview.Project->GetName();
        FOverview.Project->SetPath(FPath);
        FOverview.Project->SetCanExport(true);
        FGUID = FOverview.Project->GetSubstanceGUID();
    }

    // Runs before the base members are destroyed, so the connection to the MACRO file is gone
    // before the temporary database is. Qt wants no database or query object using the connection
    // at that point; those in the tests are local and have ended.
    ~TProjectExportRowsTest() override { QSqlDatabase::removeDatabase(cCheckConnection); }

    // MACRO's run and applications rows, read through a connection of the test's own.
    QStringList MacroRows() const
    {
        // The first call creates the named connection and later calls reuse it, since adding a
        // second one under the same name would replace the first.
        QSqlDatabase db = QSqlDatabase::contains(cCheckConnection)
                              ? QSqlDatabase::database(cCheckConnection)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cCheckConnection);
        db.setDatabaseName(FDatabase.Folder.File(QStringLiteral("MACRO/pest_orbik.mdb")));
        EXPECT_TRUE(db.open());
        QStringList rows;
        for (const char *sql : {"SELECT runid, projectname FROM run ORDER BY 1",
                                "SELECT RunID, ApplicationNr, Dose FROM applications ORDER BY 1, 2"}) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QLatin1String(sql))) << query.lastError().text().toStdString();
            // The first query has two columns, so value(2) is an invalid variant and turns into an
            // empty string: a run row reads "5|Name|", an applications row "5|1|0.5".
            while (query.next())
                rows << QStringLiteral("%1|%2|%3")
                            .arg(query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString());
        }
        return rows;
    }

    static inline const QString cCheckConnection = QStringLiteral("export-check");
};

TEST_P(TProjectExportRowsTest, model_rows_and_the_exported_flag_are_committed_only_with_the_complete_files)
{
    const bool reportFails = GetParam();
    // Both databases are recorded before the export: the program's own tables here and MACRO's,
    // which live in a separate file, on the next line.
    const QStringList rows = TPlovaDatabase::UserTableContents();
    const QStringList macroRows = MacroRows();
    TExportWriters writers = TExportWriters::Standard();
    // Logs first and fails afterwards, so the log shows that the report step was reached in both
    // cases. When it does not fail it hands over to the standard report.
    writers.CreateReport = [this, reportFails](const TProject &project, const QString &outputDir) {
        FOverview.Log << Event(QStringLiteral("Report"));
        if (reportFails)
            throw EPlovaError(QStringLiteral("disk full"));
        TExportWriters::Standard().CreateReport(project, outputDir);
    };

    try {
        Execute(writers);
        EXPECT_FALSE(reportFails) << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(reportFails) << error.what();
        EXPECT_EQ(error.Message(), QStringLiteral("disk full") + cErrorLine);
    }

    // The report comes last, so by now the real model writers have run. Only then does it mean
    // something that no row has changed.
    EXPECT_TRUE(FOverview.Log.contains(QStringLiteral("Report [wait]")));
    if (reportFails) {
        // A failed report must leave no trace in either database or on disk, although the model
        // rows had been prepared before it.
        EXPECT_EQ(TPlovaDatabase::UserTableContents(), rows);
        EXPECT_EQ(MacroRows(), macroRows);
        EXPECT_TRUE(ProjectParentEntries().isEmpty());
    } else {
        EXPECT_NE(TPlovaDatabase::UserTableContents(), rows);
        // The number of rows has to grow, so the export adds runs or applications to MACRO's
        // tables and does not merely alter existing ones.
        EXPECT_GT(MacroRows().size(), macroRows.size());
        EXPECT_EQ(ProjectParentEntries(), QStringList{FOverview.Project->GetName()});
        EXPECT_TRUE(QFileInfo(TProjectReport::GetReportName(*FOverview.Project)).isFile());
    }
}

INSTANTIATE_TEST_SUITE_P(Report, TProjectExportRowsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence "is_written".
                             return info.param ? "fails" : "is_written";
                         });

using TProjectExportFinishTest = TProjectExportRowsTest;

// MACRO's database refuses the rows once the export's commit has decided it.
TEST_F(TProjectExportFinishTest, a_failure_after_the_commit_is_a_warning_and_the_export_counts_as_made)
{
    // Also opens the named connection that the next line fetches, so this call has to come first.
    const QStringList macroRows = MacroRows();
    QSqlQuery refuse(QSqlDatabase::database(cCheckConnection));
    // The trigger makes each insert into run fail inside SQLite with the text "run refused". That
    // lets the export get through its own commit and fail only when MACRO's rows are put in place.
    ASSERT_TRUE(refuse.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON run "
                                           "BEGIN SELECT RAISE(ABORT, 'run refused'); END")));
    const int projectID = FOverview.Project->ID;

    // The commit has decided the export, so the outcome is Exported and no exception leaves the
    // command, though the rows were refused.
    EXPECT_EQ(Execute(TExportWriters::Standard()), TExportOutcome::Exported);

    EXPECT_EQ(FOverview.Log.last(), QStringLiteral("reload 3 [wait]"));
    EXPECT_EQ(
        FMessages->Texts(QStringLiteral("Warning")),
        QStringList{QStringLiteral("The export of %1 is recorded, but its files or MACRO's rows could not "
                                   "be put in place yet. This is completed at the next start of plova or "
                                   "at the project's next export. The failure is written to %2.")
                        .arg(FOverview.Project->GetName(), FailureLogFile())});
    // The usual confirmation would be untrue here, so the warning takes its place.
    EXPECT_FALSE(FMessages->Texts().contains(Saved()));
    QFile log(FailureLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("run refused"));
    EXPECT_EQ(MacroRows(), macroRows);
    // The intent stays listed; it is what a later start uses to complete the work.
    ASSERT_EQ(dmPlovaADO->ExportIntents().UnfinishedExportIntents(projectID).size(), 1);

    // A start that cannot finish it yet answers why, for its caller to show.
    const int shown = FMessages->Texts().size();
    const TNotices notices = TExportCompletion::FinishRecorded(cProjectsPath);
    ASSERT_EQ(notices.Items().size(), 1);
    EXPECT_EQ(notices.Items().front().Kind, TNotices::TKind::Warning);
    EXPECT_TRUE(notices.Items().front().Text.contains(QStringLiteral("run refused")))
        << notices.Items().front().Text.toStdString();
    EXPECT_EQ(FMessages->Texts().size(), shown);
    ASSERT_EQ(dmPlovaADO->ExportIntents().UnfinishedExportIntents(projectID).size(), 1);

    // The next start finishes it.
    ASSERT_TRUE(refuse.exec(QStringLiteral("DROP TRIGGER refuse")));
    TExportCompletion::FinishRecorded(cProjectsPath);
    EXPECT_TRUE(dmPlovaADO->ExportIntents().UnfinishedExportIntents(projectID).isEmpty());
    EXPECT_GT(MacroRows().size(), macroRows.size());
}

TEST_F(TProjectExportTest, directory_that_cannot_be_created_is_reported_and_the_export_goes_on)
{
    // A file where the project's parent directory should be.
    WriteFile(cProjectsPath + QStringLiteral("Blocked"), "in the way");
    // The project and FPath are changed together, because the expected messages are built from
    // FPath through File.
    FPath = cProjectsPath + QStringLiteral("Blocked/") + cExampleName;
    FOverview.Project->SetPath(FPath);
    // Writers that need no directory: these recorders have no failures to report.
    FOverview.Options = TExportOptions{false, false, true, true};

    Execute();

    QStringList expected;
    // One message for each folder, the project directory first and then KAVREN, PRZM and MACRO.
    // They name the final paths, not staged ones.
    for (const QString &dir :
         {FPath, File(QStringLiteral("KAVREN")), File(QStringLiteral("PRZM")), File(QStringLiteral("MACRO"))})
        expected << QStringLiteral(
                        "Failed to create directory, possibly it is locked by a user or current user "
                        "has insufficient privileges.\n\rPath: ")
                        + dir;
    // The failures are told but do not stop the command: both writers run, the overview reloads
    // and the saved message still comes last.
    EXPECT_EQ(FMessages->Texts(), expected + QStringList{Saved()});
    EXPECT_EQ(FOverview.Log,
              (QStringList{QStringLiteral("substance ") + FGUID, QStringLiteral("options ") + cExampleName,
                           QStringLiteral("MACRO [wait]"), QStringLiteral("KAVREN [wait]"),
                           QStringLiteral("reload 3 [wait]")}));
}

} // namespace
