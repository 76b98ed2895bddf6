// Two users on one store: a second connection on the test's database file
// stands in for the other user (the embedded engine shares the file within
// the process). Identifiers stay unique without waiting, conflicts are
// retried for a bounded time, a save made from an older load of a project
// is refused, and an action claims only the projects it changes.
#include <commands/projectcommands.h>
#include <commands/trunseditor.h>
#include <db/edbconflict.h>
#include <db/retryonce.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace {

// What a save from an outdated load of project 1 must raise. The runs editor adds a second line to
// it.
const QString cChanged
    = QStringLiteral("The project \"Example_WinterCereal\" was changed by another user since "
                     "you opened it. Reload it and make your change again.");

// Reads through whatever dmPlovaADO currently points to, so inside AsOtherUser it would ask the
// second connection. Null and text that is no number both read as 0.
int Value(const QString &sql)
{
    return dmPlovaADO->SelectValue(sql).toInt();
}

int HighestID(const QString &table)
{
    return dmPlovaADO
        ->SelectValue(QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = ?"), {table})
        .toInt();
}

// One project row inserted and committed through `module`: its ID.
int CommitProject(TdmPlovaADO &module, const QString &caption)
{
    // Inside RetryOnce this transaction lies within the outer one, and its commit is not final: a
    // later throw there must still take the row back. Called on FOther alone, the commit is seen
    // by the other connection at once.
    const QDateTime now = QDateTime::currentDateTime();
    TDbTransaction transaction(module);
    const int id = module.Projects().InsertProject(caption, QString(), QString(), QString(), now, now);
    transaction.Commit();
    return id;
}

// Gives the message of an EPlovaError, or an empty string when the action went through. Other
// exceptions pass on to the caller.
QString Raised(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EPlovaError &error) {
        return error.Message();
    }
    return QString();
}

TListedRuns AllRunsListed(const TProject &project);

// Holds the two connections of the tests: dmPlovaADO is this user, FOther the other one. Both work
// on the database file in the folder of FDatabase.
class TConcurrentSavesTest : public ::testing::Test
{
protected:
    TConcurrentSavesTest() { FOther.Connect(FDatabase.Folder.Database()); }

    /// Runs `action` as the other user: the commands see the second connection.
    void AsOtherUser(const std::function<void()> &action)
    {
        // After the swap `own` holds this user's module and the global points to FOther. The guard
        // is declared after `own`, so it runs first on leaving, also when the action throws: it
        // swaps back and releases FOther before `own` could delete it.
        std::unique_ptr<TdmPlovaADO> own(&FOther);
        dmPlovaADO.swap(own);
        const auto back = qScopeGuard([&] {
            dmPlovaADO.swap(own);
            static_cast<void>(own.release()); // FOther is a member, not ours to delete
        });
        action();
    }

    // Declared before FOther, so the database folder outlives the second connection.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TdmPlovaADO FOther;
};

// ---- Identifiers ----

TEST_F(TConcurrentSavesTest, a_save_numbers_above_another_users_new_ids_without_running_again)
{
    int attempts = 0;
    int other = 0;
    int mine = 0;
    // Counting the attempts tells a save that simply took the next free number from one that ran
    // into a conflict and was repeated.
    RetryOnce(*dmPlovaADO, [&] {
        // The other user commits after this transaction began.
        if (++attempts == 1)
            other = CommitProject(FOther, QStringLiteral("Other"));
        mine = CommitProject(*dmPlovaADO, QStringLiteral("Mine"));
    });
    EXPECT_EQ(attempts, 1);
    // The example store ends at project 3, so the other user gets 4. This save must get 5,
    // although its transaction began before 4 was committed.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(mine, 5);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Caption = 'Mine'")), 1);
    EXPECT_EQ(HighestID(QStringLiteral("PROJECTS")), 5);
}

TEST_F(TConcurrentSavesTest, conflicts_beyond_the_busy_time_are_reported_naming_the_project_and_store_nothing)
{
    // Keeps the test short: each attempt below fails, so the retries go on until this time is used
    // up.
    dmPlovaADO->SetBusyTimeoutMs(300);
    int attempts = 0;
    const QString raised = Raised([&] {
        RetryOnce(*dmPlovaADO, [&] {
            ++attempts;
            CommitProject(*dmPlovaADO, QStringLiteral("Mine"));
            int changeCount = 0;
            // The claim comes before the conflict because the busy message has to name a project,
            // and this call is where the name is given.
            dmPlovaADO->ClaimProjectChange(1, QStringLiteral("Example_WinterCereal"), changeCount);
            throw EDbConflict(QStringLiteral("lock conflict on no wait transaction"));
        });
    });
    EXPECT_EQ(raised, DatabaseBusyText(QStringLiteral("Example_WinterCereal")));
    // The exact number depends on the speed of the machine; two attempts already prove a retry.
    EXPECT_GE(attempts, 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Caption = 'Mine'")), 0);
    // Still the highest number of the example store: the failed attempts leave no trace in
    // SysTables either.
    EXPECT_EQ(HighestID(QStringLiteral("PROJECTS")), 3);
    EXPECT_FALSE(dmPlovaADO->InTransaction());
}

// Savers never wait for another user's unfinished save to take IDs: each
// gets numbers of its own at once.
TEST_F(TConcurrentSavesTest, savers_store_their_projects_while_another_save_is_unfinished)
{
    // Stays open until the savers are done, so that they run beside an unfinished save.
    TDbTransaction holding(*dmPlovaADO);
    // The run row with this number is inserted only after the savers have finished. They cannot
    // find 20 in the Runs table and must still be given other numbers.
    const int mine = dmPlovaADO->GetLastRunID() + 1;
    ASSERT_EQ(mine, 20);

    constexpr int cSavers = 3;
    QSemaphore done;
    // Each thread writes only to its own slot, and the slots are read after the join, so no lock
    // is needed.
    std::array<int, cSavers> projects{};
    std::array<int, cSavers> runs{};
    std::array<int, cSavers> attempts{};
    std::array<QString, cSavers> failures;
    std::vector<std::thread> savers;
    savers.reserve(cSavers);
    for (int i = 0; i < cSavers; ++i)
        savers.emplace_back([&, i] {
            // Each saver connects in its own thread with a module of its own, rather than sharing
            // dmPlovaADO, which holds the open transaction.
            TdmPlovaADO module;
            module.Connect(FDatabase.Folder.Database());
            // Keeps a failure inside the thread as text; an exception that leaves a thread's
            // function ends the whole process.
            failures[i] = Raised([&] {
                RetryOnce(module, [&] {
                    ++attempts[i];
                    projects[i] = CommitProject(module, QStringLiteral("Saver%1").arg(i));
                    runs[i] = module.GetLastRunID() + 1;
                    module.Execute(QStringLiteral("INSERT INTO Runs (RunID, ProjectID) VALUES (?, ?)"),
                                   {runs[i], projects[i]});
                });
            });
            // Also reached after an EPlovaError, so the main thread waits for the savers to end,
            // not for them to succeed.
            done.release();
        });
    // Before this save ends: a saver that waited for it would not be done.
    const bool allDone = done.tryAcquire(cSavers, 20000);
    dmPlovaADO->Execute(QStringLiteral("INSERT INTO Runs (RunID, ProjectID) VALUES (?, 3)"), {mine});
    // Must come before the join: a saver that did wait for this transaction could otherwise never
    // finish, and the test would hang instead of failing.
    holding.Commit();
    for (std::thread &saver : savers)
        saver.join();

    // Checked only now, since leaving the test with unjoined threads would end the process.
    EXPECT_TRUE(allDone);
    QSet<int> projectIDs;
    // Starts with this user's own run, so three savers must bring the set to four different
    // numbers.
    QSet<int> runIDs{mine};
    for (int i = 0; i < cSavers; ++i) {
        EXPECT_TRUE(failures[i].isEmpty()) << failures[i].toStdString();
        EXPECT_EQ(attempts[i], 1);
        projectIDs.insert(projects[i]);
        runIDs.insert(runs[i]);
    }
    EXPECT_EQ(projectIDs.size(), cSavers);
    EXPECT_EQ(runIDs.size(), cSavers + 1);
    // A stored ID above HighestID could be handed out a second time.
    EXPECT_GE(HighestID(QStringLiteral("PROJECTS")),
              Value(QStringLiteral("SELECT max(ProjectID) FROM Projects")));
    EXPECT_GE(HighestID(QStringLiteral("RUNS")), Value(QStringLiteral("SELECT max(RunID) FROM Runs")));
}

// A write that meets another user's unfinished save of the same row waits
// no longer than the lock timeout, and the action no longer than the busy time.
TEST_F(TConcurrentSavesTest, a_write_meeting_another_users_unfinished_save_ends_busy_within_the_timeouts)
{
    const std::unique_ptr<TProject> mine = dmPlovaADO->Projects().GetProject(1);
    TListedRuns listed = AllRunsListed(*mine);
    // Gives the save a run to write; `theirs` meanwhile holds the row of project 1.
    listed[listed.keys().first()] = false;
    TDbTransaction theirs(FOther);
    FOther.Execute(QStringLiteral("UPDATE Projects SET Comment = 'theirs' WHERE ProjectID = 1"));
    const QStringList before = TPlovaDatabase::UserTableContents();
    // The lock timeout is shorter than the busy time, so one wait for the lock does not use up the
    // whole time for retries.
    dmPlovaADO->SetLockTimeoutMs(200);
    dmPlovaADO->SetBusyTimeoutMs(600);

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(Raised([&] { SaveListedRuns(*mine, listed); }),
              DatabaseBusyText(QStringLiteral("Example_WinterCereal")));
    // Far above the 600 ms of busy time, so that a slow machine does not fail the test while an
    // endless wait does.
    EXPECT_LT(waited.elapsed(), 5000);
    theirs.Commit();
    // Only the rows of Runs are compared, because the other user's commit has changed the comment
    // in Projects.
    EXPECT_EQ(TPlovaDatabase::UserTableContents().filter(QStringLiteral("Runs|")),
              before.filter(QStringLiteral("Runs|")));
    // The other user's plain SQL does not touch the counter, so any count above 0 would come from
    // the refused save.
    EXPECT_EQ(dmPlovaADO->Projects().GetProjectVersion(1).ChangeCount, 0);
}

// ---- The change counter ----

class TConcurrentEditsTest : public TConcurrentSavesTest
{
protected:
    // Rate of the first application of run 1, through the runs editor.
    static void SetRate(TRunsEditor &editor, const QString &rate)
    {
        // Changes one value in a copy of the whole list and hands the list back. The edit stays in
        // the editor until Save.
        std::vector<TApplicationValues> values = TRunsEditor::ApplicationValues(editor.Run(0));
        values[0].Rate = editor.ReadRate(rate);
        editor.UpdateApplications(0, values);
    }

    static QString StoredRate()
    {
        // The key of the scheme is spelled differently in the two tables: ApplicationSchemeID in
        // Runs, ApplicationsSchemeID in AbsoluteApplications.
        return dmPlovaADO
            ->SelectValue(QStringLiteral("SELECT a.Rate FROM AbsoluteApplications a JOIN Runs r "
                                         "ON r.ApplicationSchemeID = a.ApplicationsSchemeID "
                                         "WHERE r.RunID = 1 AND a.ApplicationNr = 1"))
            .toString();
    }
};

// Both editors load project 1 in the same state and the other user saves first, which makes this
// user's load outdated.
TEST_F(TConcurrentEditsTest, the_runs_editors_save_after_another_users_save_is_refused_and_keeps_theirs)
{
    TRunsEditor mine;
    mine.LoadRuns(1);
    SetRate(mine, QStringLiteral("3"));
    AsOtherUser([] {
        TRunsEditor theirs;
        theirs.LoadRuns(1);
        SetRate(theirs, QStringLiteral("5"));
        ASSERT_NO_THROW(theirs.Save());
    });
    const QStringList before = TPlovaDatabase::UserTableContents();

    EXPECT_EQ(Raised([&] { mine.Save(); }), cChanged + QStringLiteral("\nRuns are not saved."));
    // Shown by the window that saves, not also here.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    // The refused edit stays in the editor as unsaved.
    EXPECT_TRUE(mine.Modified());
    EXPECT_EQ(StoredRate(), QStringLiteral("5"));
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);

    // Loaded again, the edit goes through.
    FMessages->Clear();
    // Loading replaces the edit along with the outdated state, so the rate has to be set again.
    mine.LoadRuns(1);
    SetRate(mine, QStringLiteral("3"));
    EXPECT_NO_THROW(mine.Save());
    EXPECT_EQ(StoredRate(), QStringLiteral("3"));
}

// Each save must leave the editor at the new change count. If it kept the count of the load, the
// second save would be refused as if another user had come between. Two saves bring the count from
// 0 to 2.
TEST_F(TConcurrentEditsTest, one_user_saves_again_and_again_from_one_load)
{
    TRunsEditor mine;
    mine.LoadRuns(1);
    for (const QString &rate : {QStringLiteral("2"), QStringLiteral("4")}) {
        SetRate(mine, rate);
        EXPECT_NO_THROW(mine.Save());
        EXPECT_EQ(StoredRate(), rate);
    }
    EXPECT_EQ(dmPlovaADO->Projects().GetProjectVersion(1).ChangeCount, 2);
}

TEST_F(TConcurrentEditsTest, the_overviews_saves_after_another_users_save_are_refused_and_keep_theirs)
{
    const std::unique_ptr<TProject> mine = dmPlovaADO->Projects().GetProject(1);
    // A second load from before the other user's save, in the form SaveProjects takes.
    std::vector<std::unique_ptr<TProject>> projects;
    projects.push_back(dmPlovaADO->Projects().GetProject(1));
    AsOtherUser([] {
        const std::unique_ptr<TProject> theirs = dmPlovaADO->Projects().GetProject(1);
        SaveListedRuns(*theirs,
                       {{1, false}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}});
    });
    const QStringList before = TPlovaDatabase::UserTableContents();

    // Removing run 7 and selecting run 1 again.
    const TListedRuns listed{{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}};
    // Three ways to save from an outdated load: the runs of one project, the overview with a run
    // list, and the overview with an empty set of kept projects, which would remove project 1.
    EXPECT_EQ(Raised([&] { SaveListedRuns(*mine, listed); }), cChanged);
    EXPECT_EQ(Raised([&] { SaveProjects(projects, {1}, projects.front().get(), &listed); }), cChanged);
    EXPECT_EQ(Raised([&] { SaveProjects(projects, {}, nullptr, nullptr); }), cChanged);
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    // The refusal also leaves the loaded project alone: run 7, missing from the list, is still
    // there.
    EXPECT_EQ(mine->Runs->size(), 7);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// ---- Only the projects an action changes are claimed ----

struct TUntouchedCase
{
    const char *Name;
    // What this user does to example project 3, loaded with the rest.
    std::function<void(const std::vector<std::unique_ptr<TProject>> &projects, TProject &third)> Action;
};

// Maps each run's ID to its selection, which is the list that changes nothing when saved. Tests
// drop a key to remove a run or flip a value to change its selection. The loop asks the list for
// its first and last index instead of assuming that it starts at 0.
TListedRuns AllRunsListed(const TProject &project)
{
    TListedRuns listed;
    for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i) {
        const TRun &run = *project.Runs->getItemAs<TRun>(i);
        listed.insert(run.RunID, run.SelectedForExport);
    }
    return listed;
}

QSet<int> IDs(const std::vector<std::unique_ptr<TProject>> &projects)
{
    QSet<int> ids;
    for (const std::unique_ptr<TProject> &project : projects)
        ids.insert(project->ID);
    return ids;
}

// Each action works on project 3 or on nothing, while project 1 in `projects` is outdated. An
// action that claimed project 1 as well would be refused and so fail its test.
const TUntouchedCase cUntouchedCases[] = {
    {"removing_a_project",
     [](const auto &projects, TProject &third) {
         QSet<int> kept = IDs(projects);
         kept.remove(third.ID);
         SaveProjects(projects, kept, nullptr, nullptr);
     }},
    {"removing_a_run",
     [](const auto &, TProject &third) {
         TListedRuns listed = AllRunsListed(third);
         listed.remove(listed.keys().first());
         SaveListedRuns(third, listed);
     }},
    {"selecting_a_run",
     [](const auto &, TProject &third) {
         TListedRuns listed = AllRunsListed(third);
         const int first = listed.keys().first();
         // Flipped rather than set, so that it is a change whatever the example store holds.
         listed[first] = !listed[first];
         SaveListedRuns(third, listed);
     }},
    {"copying_a_project",
     [](const auto &, TProject &third) {
         CopyProjectAs(third, QStringLiteral("Copied"), QString());
     }},
    {"saving_the_overview_unchanged",
     [](const auto &projects, TProject &) {
         SaveProjects(projects, IDs(projects), nullptr, nullptr);
     }},
};

class TUntouchedProjectsTest : public TConcurrentSavesTest,
                               public ::testing::WithParamInterface<TUntouchedCase>
{
};

TEST_P(TUntouchedProjectsTest, leaves_every_other_projects_change_count_and_meets_no_conflict)
{
    const std::vector<std::unique_ptr<TProject>> projects = dmPlovaADO->Projects().GetProjects();
    ASSERT_GE(projects.size(), 3U);
    // The other user changes project 1 after this user loaded it.
    AsOtherUser([] {
        const std::unique_ptr<TProject> theirs = dmPlovaADO->Projects().GetProject(1);
        TListedRuns listed = AllRunsListed(*theirs);
        listed[listed.keys().first()] = false;
        SaveListedRuns(*theirs, listed);
    });
    // Read after the other user's save, so the count of project 1 already includes it and any
    // further step comes from the action.
    std::map<int, int> before;
    for (const std::unique_ptr<TProject> &project : projects)
        before[project->ID] = dmPlovaADO->Projects().GetProjectVersion(project->ID).ChangeCount;

    // The first dereference gives the unique_ptr, the second the project; the store must contain
    // ID 3.
    TProject &third = **std::find_if(projects.begin(), projects.end(),
                                     [](const auto &project) { return project->ID == 3; });
    GetParam().Action(projects, third);

    for (const auto &[id, count] : before) {
        // Project 3 is the one the action may change, and in one case it no longer exists.
        if (id != 3) {
            EXPECT_EQ(dmPlovaADO->Projects().GetProjectVersion(id).ChangeCount, count) << "project " << id;
        }
    }
}

// GoogleTest allows only letters, digits and underscores in these names, hence the style of the
// Name texts.
INSTANTIATE_TEST_SUITE_P(Actions, TUntouchedProjectsTest, ::testing::ValuesIn(cUntouchedCases),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
