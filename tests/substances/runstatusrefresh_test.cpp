// The run-status refresh of all projects: the four flags from the library's
// present state, written for every run, all or nothing.
#include "librarystore.h"
#include "tlibraryfixture.h"
#include "tschemelibrary.h"

#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <substances/runstatusrefresh.h>
#include <util/iprogress.h>
#include <util/progress.h>

#include <support/qstringprinter.h>
#include <support/tprogressrecorder.h>
#include <support/tstoreclone.h>

#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

/// ExampleA (project 1's substance) imported again into the library in
/// `folder` with another molar mass.
void ChangeExampleA(const QString &folder)
{
    // `folder` must end in "/", since file names are appended to it directly. The ASSERT macros
    // return from this helper alone, so after a failure here the calling test still runs on,
    // already marked as failed.
    QFile shipped(folder + QStringLiteral("Substances.csv"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(shipped.readAll());
    shipped.close();
    // QString::replace does nothing when the text is not found, so without this check an altered
    // example file would be imported unchanged and the tests would fail far from the cause.
    ASSERT_TRUE(text.contains(QStringLiteral("(parent only)\",284.3,")));
    text.replace(QStringLiteral("(parent only)\",284.3,"), QStringLiteral("(parent only)\",290.1,"));
    const QString changed = folder + QStringLiteral("changed.csv");
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing flushes the buffered text to disk before the import opens the file by name.
    file.close();
    ASSERT_TRUE(dmPlovaADO->iDrav->ImportSubstances(changed, QStringLiteral(","), QStringLiteral("."),
                                                    QStringLiteral("\""), true, true));
}

// Fixture whose helpers set up and read the run tables directly in SQL, so the refresh is judged
// by what is stored rather than by the project objects. The library is not loaded by the
// constructor: a test calls LoadLibrary first, because it may want to pass a scheme of its own.
class TRunStatusRefreshTest : public TLibraryFixture
{
protected:
    // The recorder is in place before the test body starts, so the first refresh of a test is
    // already Records()[0].
    TRunStatusRefreshTest() { FProgress.Install(); }

    /// The flags of the project's runs as "Incomplete Changed Ambiguous
    /// Export", one entry per distinct combination.
    static QStringList Status(int projectID)
    {
        // DISTINCT makes a comparison with a one-element list check two things: the flags, and
        // that the project's runs agree on them. If one of several runs differed, two entries
        // would come back. The inner join leaves out runs without a status row, so a project with
        // no rows gives an empty list.
        TDataSet rows(
            QStringLiteral("SELECT DISTINCT s.Incomplete, s.Changed, s.Ambiguous, s.Export "
                           "FROM RunStatus s JOIN Runs r ON r.RunID = s.RunID WHERE r.ProjectID = ?"));
        rows.SetParameters({projectID});
        rows.Open(dmPlovaADO->Database());
        QStringList status;
        for (rows.First(); !rows.Eof(); rows.Next())
            status << QStringList{rows.Field(0).toString(), rows.Field(1).toString(),
                                  rows.Field(2).toString(), rows.Field(3).toString()}
                          .join(QLatin1Char(' '));
        return status;
    }

    // `flags` needs four words separated by single spaces, in the order that Status returns them.
    // They are stored exactly as spelled, which the spelling test relies on.
    static void SetStatus(int projectID, const QString &flags)
    {
        const QStringList f = flags.split(QLatin1Char(' '));
        dmPlovaADO->Execute(
            QStringLiteral("UPDATE RunStatus SET Incomplete = ?, Changed = ?, Ambiguous = ?, "
                           "Export = ? WHERE RunID IN (SELECT RunID FROM Runs WHERE ProjectID = ?)"),
            {f[0], f[1], f[2], f[3], projectID});
    }

    /// Gives the runs of the project `guid` as substance, with the library's
    /// present checksum of it.
    void UseSubstance(int projectID, const QString &guid) const
    {
        // GUID and checksum are set together so that the runs look freshly made with this
        // substance. With the old checksum left in place, the refresh would also report Changed.
        dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceGUID = ?, SubstanceCheckSum = ? "
                                           "WHERE ProjectID = ?"),
                            {guid, Drav().GetSubstanceChecksumByGUID(guid), projectID});
    }

    /// From now on every write of a status row is counted (StatusWrites).
    static void CountStatusWrites()
    {
        // The table has to exist before the trigger that inserts into it. The trigger fires once
        // per updated row, even if the new values equal the old ones, so needless writes show up
        // too; inserted rows are not counted. Call this after the setup whose writes should not
        // count.
        dmPlovaADO->Execute(QStringLiteral("CREATE TABLE StatusWrites (RunID INTEGER)"));
        dmPlovaADO->Execute(QStringLiteral("CREATE TRIGGER CountStatusWrites FOR RunStatus AFTER UPDATE AS "
                                           "BEGIN INSERT INTO StatusWrites (RunID) VALUES (NEW.RunID); END"));
    }

    // `where` is pasted into the statement as SQL and may refer to the counting table as `w`. The
    // default condition holds for all rows and so gives the total.
    static int StatusWrites(const QString &where = QStringLiteral("1 = 1"))
    {
        return dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM StatusWrites w WHERE ") + where)
            .toInt();
    }

    // Counts from Runs itself, so runs without a status row are included, unlike in the project
    // object's own run list.
    static int RunCount(int projectID)
    {
        return dmPlovaADO
            ->SelectValue(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = ?"), {projectID})
            .toInt();
    }

    /// Every run's flags as "RunID Incomplete Changed Ambiguous Export".
    static QStringList AllFlags()
    {
        // The fixed order by RunID lets two results be compared as whole lists, before and after a
        // refresh.
        TDataSet rows(QStringLiteral("SELECT RunID, Incomplete, Changed, Ambiguous, Export FROM RunStatus "
                                     "ORDER BY RunID"));
        rows.Open(dmPlovaADO->Database());
        QStringList flags;
        for (rows.First(); !rows.Eof(); rows.Next())
            flags << QStringList{rows.Field(0).toString(), rows.Field(1).toString(), rows.Field(2).toString(),
                                 rows.Field(3).toString(), rows.Field(4).toString()}
                         .join(QLatin1Char(' '));
        return flags;
    }

    TProgressRecorder FProgress;
};

TEST_F(TRunStatusRefreshTest, makes_the_example_projects_exportable_with_one_step_per_project)
{
    // The examples start with Export at NO, so the YES expected below can only come from the
    // refresh.
    LoadLibrary();
    for (int project : {1, 2, 3})
        ASSERT_EQ(Status(project), QStringList{"NO NO NO NO"});
    UpdateRunStatusForAllProjects();
    for (int project : {1, 2, 3})
        EXPECT_EQ(Status(project), QStringList{"NO NO NO YES"}) << project;
    ASSERT_EQ(FProgress.Records().size(), 1u);
    EXPECT_EQ(FProgress.Records()[0]->Comment, QStringLiteral("Updating projects"));
    EXPECT_EQ(FProgress.Records()[0]->Count, 3);
    EXPECT_EQ(FProgress.Records()[0]->Steps, 3);
    EXPECT_TRUE(FProgress.Records()[0]->Stopped);
    // Qt returns null here only when each override cursor that was set has been restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TRunStatusRefreshTest, writes_only_the_status_rows_whose_flags_change)
{
    LoadLibrary();
    // This first refresh brings the flags to their final values before counting begins; its own
    // writes would otherwise spoil the zero expected below.
    UpdateRunStatusForAllProjects();
    CountStatusWrites();

    UpdateRunStatusForAllProjects();
    EXPECT_EQ(StatusWrites(), 0);

    // Project 2's runs were made with another state of the substance.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceCheckSum = 'older' WHERE ProjectID = 2"));
    // The counter still stands at 0, so the total belongs to this refresh alone. The total and the
    // count limited to project 2 must both equal its number of runs, which together rule out a
    // write to another project.
    UpdateRunStatusForAllProjects();
    EXPECT_EQ(StatusWrites(), RunCount(2));
    EXPECT_EQ(StatusWrites(QStringLiteral("w.RunID IN (SELECT RunID FROM Runs WHERE ProjectID = 2)")),
              RunCount(2));
    EXPECT_EQ(Status(2), QStringList{"NO YES NO YES"});
    EXPECT_EQ(Status(1), QStringList{"NO NO NO YES"});
}

TEST_F(TRunStatusRefreshTest, rebuilds_every_missing_status_row_and_so_every_project)
{
    LoadLibrary();
    UpdateRunStatusForAllProjects();
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM RunStatus"));
    // With the status rows gone the project objects list no runs, so the refresh cannot rely on
    // those lists to find the runs it has to rebuild.
    ASSERT_EQ(dmPlovaADO->Projects().GetProject(1)->Runs->size(), 0)
        << "a run without status row is no run of its project";

    UpdateRunStatusForAllProjects();
    for (int project : {1, 2, 3}) {
        EXPECT_EQ(Status(project), QStringList{"NO NO NO YES"}) << project;
        EXPECT_EQ(dmPlovaADO->Projects().GetProject(project)->Runs->size(), RunCount(project)) << project;
        EXPECT_TRUE(dmPlovaADO->Projects().GetProject(project)->CanExport()) << project;
    }
    // Equal totals show that no run was left without a row and that none was given two.
    EXPECT_EQ(dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM RunStatus")).toInt(),
              dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM Runs")).toInt());
}

TEST_F(TRunStatusRefreshTest, rewrites_a_flag_stored_in_another_spelling)
{
    LoadLibrary();
    UpdateRunStatusForAllProjects();
    // The lower-case flags mean the same but differ as text, and the refresh has to treat that as
    // a difference to be written.
    SetStatus(1, QStringLiteral("no no no yes"));
    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(1), QStringList{"NO NO NO YES"});
}

TEST_F(TRunStatusRefreshTest, steps_once_per_project_and_substance_and_takes_the_first_runs_substance)
{
    LoadLibrary();
    // Project 2's later runs use ExampleE (incomplete); its first run decides.
    const int firstRun
        = dmPlovaADO->SelectValue(QStringLiteral("SELECT MIN(RunID) FROM Runs WHERE ProjectID = 2")).toInt();
    // With a single run the update below would match nothing, and the expected count of 4 could
    // not arise.
    ASSERT_GT(RunCount(2), 1);
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceGUID = ? WHERE ProjectID = 2 AND RunID > ?"),
                        {cExampleE, firstRun});
    UpdateRunStatusForAllProjects();
    ASSERT_EQ(FProgress.Records().size(), 1u);
    // Steps go by distinct pairs of project and substance: one each for projects 1 and 3, and two
    // for project 2, which makes 4.
    EXPECT_EQ(FProgress.Records()[0]->Count, 4);
    EXPECT_EQ(FProgress.Records()[0]->Steps, 4);
    // ExampleE would give "YES NO NO NO". The single entry without it shows that the first run's
    // substance set the flags of the later runs as well.
    EXPECT_EQ(Status(2), QStringList{"NO NO NO YES"});
}

TEST_F(TRunStatusRefreshTest, leaves_a_run_without_applications_as_it_was)
{
    LoadLibrary();
    const int run
        = dmPlovaADO->SelectValue(QStringLiteral("SELECT MAX(RunID) FROM Runs WHERE ProjectID = 1")).toInt();
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET ApplicationSchemeID = -1 WHERE RunID = ?"), {run});
    UpdateRunStatusForAllProjects();
    // NO is the value the store started with, so the run was passed over, not computed to NO.
    EXPECT_EQ(dmPlovaADO->SelectValue(QStringLiteral("SELECT Export FROM RunStatus WHERE RunID = ?"), {run})
                  .toString(),
              QStringLiteral("NO"));
    // The other runs of the same project still become exportable: one run without applications
    // does not hold back its project.
    EXPECT_EQ(
        dmPlovaADO
            ->SelectValue(QStringLiteral("SELECT COUNT(*) FROM RunStatus s JOIN Runs r ON r.RunID = s.RunID "
                                         "WHERE r.ProjectID = 1 AND s.Export = 'YES'"))
            .toInt(),
        RunCount(1) - 1);
}

TEST_F(TRunStatusRefreshTest, a_changed_substance_is_marked_changed_and_stays_exportable)
{
    LoadLibrary();
    // The runs keep the checksum of the old molar mass while the library now yields another one;
    // that mismatch sets Changed. Unlike Incomplete and Ambiguous, Changed does not block Export.
    ChangeExampleA(Folder());

    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(1), QStringList{"NO YES NO YES"});
    EXPECT_EQ(Status(2), QStringList{"NO NO NO YES"});
}

// The store may be shared: a project of a substance that this user's
// library lacks is another user's to refresh, and keeps its flags.
TEST_F(TRunStatusRefreshTest, a_substance_missing_from_the_library_leaves_its_project_as_it_is)
{
    LoadLibrary();
    // An incomplete substance gets Export NO, so four times YES is no result of the refresh and
    // marks rows it left alone. Project 1 gets the same marks as a control: there they must be
    // overwritten.
    SetStatus(3, QStringLiteral("YES YES YES YES"));
    SetStatus(1, QStringLiteral("YES YES YES YES"));
    EditLibraryStore(Folder(), QStringLiteral("DELETE FROM Substance WHERE SubstanceGUID = ?"), {cExampleC});
    // Makes sure the loaded library already sees the deletion made in its store; otherwise the
    // test would pass through the ordinary path.
    ASSERT_TRUE(Drav().GetSubstanceCodeByGUID(cExampleC).isEmpty());

    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(3), QStringList{"YES YES YES YES"});
    EXPECT_EQ(Status(1), QStringList{"NO NO NO YES"});
}

// The substance that project 2's runs are given (with its present
// checksum) and the flags the refresh then writes for them.
struct TRefreshCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within the suite.
    const char *Name;
    QString Substance;
    // In the order of Status: Incomplete, Changed, Ambiguous, Export.
    QString Flags;
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const TRefreshCase &refresh, std::ostream *out)
{
    *out << refresh.Name;
}

class TRunStatusRefreshCaseTest : public TRunStatusRefreshTest,
                                  public ::testing::WithParamInterface<TRefreshCase>
{
};

TEST_P(TRunStatusRefreshCaseTest, writes_the_flags_of_the_projects_substance)
{
    LoadLibrary();
    // Starting from YES throughout means that each NO in the expected flags has to be written by
    // the refresh.
    SetStatus(2, QStringLiteral("YES YES YES YES"));
    UseSubstance(2, GetParam().Substance);
    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(2), QStringList{GetParam().Flags});
}

// Export is YES in the cases where neither Incomplete nor Ambiguous is set. Changed is NO
// throughout, because UseSubstance stores the current checksum.
INSTANTIATE_TEST_SUITE_P(
    Substances, TRunStatusRefreshCaseTest,
    ::testing::Values(
        TRefreshCase{"a_parent_with_two_metabolites", cExampleD, QStringLiteral("NO NO NO YES")},
        TRefreshCase{"a_soil_chain", cExampleC, QStringLiteral("NO NO NO YES")},
        TRefreshCase{"an_incomplete_parent_is_never_ambiguous", cExampleE, QStringLiteral("YES NO NO NO")},
        TRefreshCase{"a_parent_sharing_its_metabolite", cExampleF2, QStringLiteral("NO NO YES NO")}),
    [](const ::testing::TestParamInfo<TRefreshCase> &info) { return std::string(info.param.Name); });

TEST_F(TRunStatusRefreshTest, a_metabolite_two_levels_down_makes_a_complete_parent_incomplete)
{
    // Only Deep-M2 is incomplete; Deep and Deep-M1 take the default. A check that stopped at the
    // direct metabolites would therefore report NO. The scheme must be filled before LoadLibrary,
    // which writes it out, and the checksum can be asked for only after that.
    TSchemeLibrary scheme;
    scheme.AddParent(QStringLiteral("Deep"));
    scheme.AddMetabolite(QStringLiteral("Deep"), QStringLiteral("Deep-M1"));
    scheme.AddMetabolite(QStringLiteral("Deep-M1"), QStringLiteral("Deep-M2"), false);
    LoadLibrary(&scheme);
    UseSubstance(1, scheme.Guid(QStringLiteral("Deep")));
    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(1), QStringList{"YES NO NO NO"});
}

TEST_F(TRunStatusRefreshTest, ends_at_a_metabolite_that_is_its_own_descendant)
{
    LoadLibrary();
    // The extra link closes a loop between the two metabolites, so a walk down the chain that did
    // not remember where it had been would never return. The link also alters the substance's
    // checksum, hence Changed YES.
    AddSoilLinkInStore(Folder(), cExampleCM2, cExampleCM1);
    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(3), QStringList{"NO YES NO YES"});
}

TEST_F(TRunStatusRefreshTest, a_failure_writes_nothing_and_restores_cursor_and_progress)
{
    LoadLibrary();
    // Project 1 comes first and would be written; project 2 then fails.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceGUID = '' WHERE ProjectID = 2"));
    EXPECT_THROW(UpdateRunStatusForAllProjects(), std::exception);
    // Project 1 would show Export YES had its result been kept, so the failure at project 2 must
    // discard the work done before it.
    EXPECT_EQ(Status(1), QStringList{"NO NO NO NO"});
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(FProgress.Records().empty());
    EXPECT_TRUE(FProgress.Records().back()->Stopped);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The start-up's refresh: only the projects whose substance the library now
// describes otherwise than their flags were computed from.
TEST_F(TRunStatusRefreshTest, a_new_store_is_computed_at_its_first_start)
{
    LoadLibrary();
    UpdateRunStatusOfChangedSubstances();
    for (int project : {1, 2, 3})
        EXPECT_EQ(Status(project), QStringList{"NO NO NO YES"}) << project;
    // One known state for the substance of each example project. The library holds further
    // substances that no project uses, and these get no such entry.
    EXPECT_EQ(
        dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM SubstanceStates WHERE Known = 'YES'"))
            .toInt(),
        3);
}

TEST_F(TRunStatusRefreshTest, with_no_substance_changed_nothing_is_read_or_written)
{
    LoadLibrary();
    UpdateRunStatusForAllProjects();
    // Flags altered directly in the table are not a change of substance, so the start-up refresh
    // must not notice them; the full refresh at the end corrects them.
    SetStatus(2, QStringLiteral("YES YES YES YES"));
    CountStatusWrites();
    const std::size_t progress = FProgress.Records().size();

    UpdateRunStatusOfChangedSubstances();
    EXPECT_EQ(FProgress.Records().size(), progress);
    EXPECT_EQ(StatusWrites(), 0);
    // The explicit refresh stays a full one.
    UpdateRunStatusForAllProjects();
    EXPECT_EQ(Status(2), QStringList{"NO NO NO YES"});
}

TEST_F(TRunStatusRefreshTest, many_projects_to_recompute_are_read_in_one_pass_with_the_same_flags)
{
    LoadLibrary();
    // Each of the 3 projects gets 700 copies, so there are 3 + 3 * 700 = 2103 projects, which is
    // the step count expected below.
    TStoreClone::CopyProjects(dmPlovaADO->Database(), 700);
    UpdateRunStatusForAllProjects();
    const QStringList computed = AllFlags();
    // Spoils the runs whose RunID is divisible by 7, such as 7 and 14, so that equal flags at the
    // end prove a recomputation and not merely untouched rows.
    dmPlovaADO->Execute(QStringLiteral("UPDATE RunStatus SET Export = 'NO' WHERE MOD(RunID, 7) = 0"));
    // No substance has changed here; these entries, one per project, are what makes the start-up
    // refresh take up all projects. It must have removed them when it is done.
    dmPlovaADO->Execute(QStringLiteral("INSERT INTO PendingRunStatus (Token, ProjectID) "
                                       "SELECT UUID_TO_CHAR(GEN_UUID()), ProjectID FROM Projects"));

    UpdateRunStatusOfChangedSubstances();
    EXPECT_EQ(FProgress.Records().back()->Count, 2103);
    EXPECT_EQ(AllFlags(), computed);
    EXPECT_EQ(dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM PendingRunStatus")).toInt(), 0);
}

// What happens between two starts, and the project whose flags it changes.
struct TChangeCase
{
    const char *Name;
    // Run after a full refresh, with the library already loaded. It gets the library folder and
    // may ignore it when it changes the database instead.
    std::function<void(const QString &libraryFolder)> Change;
    // The one project that may be recomputed; a write to a run of another project fails the test.
    int Project;
    QString Flags;
};

void PrintTo(const TChangeCase &change, std::ostream *out)
{
    *out << change.Name;
}

class TRunStatusChangeTest : public TRunStatusRefreshTest, public ::testing::WithParamInterface<TChangeCase>
{
};

TEST_P(TRunStatusChangeTest, the_changed_substances_projects_get_the_flags_of_a_full_refresh)
{
    LoadLibrary();
    UpdateRunStatusForAllProjects();
    GetParam().Change(Folder());
    // Counting starts after the change, since the change may itself write status rows, as saving a
    // project's flags does.
    CountStatusWrites();

    UpdateRunStatusOfChangedSubstances();
    EXPECT_EQ(Status(GetParam().Project), QStringList{GetParam().Flags});
    // The changed project alone was read: the progress went over its row.
    ASSERT_FALSE(FProgress.Records().empty());
    EXPECT_EQ(FProgress.Records().back()->Count, 1);
    // The project number is put into the text with arg() because StatusWrites takes no parameters.
    EXPECT_EQ(StatusWrites(QStringLiteral("w.RunID NOT IN (SELECT RunID FROM Runs WHERE ProjectID = %1)")
                               .arg(GetParam().Project)),
              0);
    // May be 0: the refresh can read a project and find its flags already right.
    const int written = StatusWrites();
    const QStringList incremental = AllFlags();

    UpdateRunStatusForAllProjects();
    // The full refresh serves as the reference. It must reach the same flags and, as the count
    // after it shows, find nothing left to write.
    EXPECT_EQ(AllFlags(), incremental);
    EXPECT_EQ(StatusWrites(), written);
    // And the next start finds nothing changed.
    UpdateRunStatusOfChangedSubstances();
    EXPECT_EQ(StatusWrites(), written);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TRunStatusChangeTest,
    ::testing::Values(
        TChangeCase{"a_substance_imported_again", ChangeExampleA, 1, QStringLiteral("NO YES NO YES")},
        TChangeCase{"a_metabolite_made_its_own_descendant",
                    [](const QString &folder) { AddSoilLinkInStore(folder, cExampleCM2, cExampleCM1); }, 3,
                    QStringLiteral("NO YES NO YES")},
        TChangeCase{"a_substance_gone_from_the_library",
                    [](const QString &folder) {
                        // The project keeps the flags of the full refresh before the deletion,
                        // because a substance missing from the library leaves them as they are.
                        EditLibraryStore(folder,
                                         QStringLiteral("DELETE FROM Substance WHERE SubstanceGUID = ?"),
                                         {cExampleC});
                    },
                    3, QStringLiteral("NO NO NO YES")},
        TChangeCase{"flags_saved_with_a_project",
                    [](const QString &) {
                        // No substance changes in this case. Saving flags through the project
                        // object is enough to have it recomputed at the next start, which takes
                        // back the Ambiguous set here. Contrast the direct SQL update in the test
                        // above, which goes unnoticed.
                        std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(2);
                        project->SetAmbiguous(true);
                        project->UpdateRunStatusQ();
                    },
                    2, QStringLiteral("NO NO NO YES")}),
    [](const ::testing::TestParamInfo<TChangeCase> &info) { return std::string(info.param.Name); });

} // namespace
