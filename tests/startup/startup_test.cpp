/*
 * Checks what happens when PLOVA starts: the database file is provided, the projects directory is
 * asked for or made again, and the main window creation upgrades, connects and repairs. The
 * fixture gives every test its own program folder, points the home folder into it and answers
 * dialogs from a script. Tests that get as far as a connection store a projects directory in the
 * registry first, then fill dmPlovaADO, then call RunMainWindowCreation and look at the module,
 * the files and the collected notices. The database module and the singletons are global, so they
 * are dropped after each test.
 */
#include <DBUpdater/tfrmdbupdate.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <startup/startup.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>
#include <util/registry.h>
#include <util/tdirectoryremoval.h>
#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <support/filemode.h>
#include <support/trecordingupdatelog.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A file that does not open gives an empty array instead of a failure.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class StartupTest : public ::testing::Test
{
protected:
    // Runs before each test, so no test sees the folder, the home or the singletons of another.
    void SetUp() override
    {
        FFolder.InstallSubstanceLibrary();
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        // The first start proposes a folder in the home folder: a home of the test's own.
        FSavedHome = qgetenv("HOME");
        QDir().mkpath(FFolder.File(QStringLiteral("home")));
        // On Unix QDir::homePath() reads HOME, so the redirect reaches the start-up code and the
        // expectations alike. The environment holds bytes, hence encodeName.
        qputenv("HOME", QFile::encodeName(FFolder.File(QStringLiteral("home"))));
    }
    void TearDown() override
    {
        // The environment belongs to the whole process; without this, later tests would look for
        // their home in a folder of this one.
        qputenv("HOME", FSavedHome);
        TDataSingleton::DestroySingleton();
        // The module goes before the DRAV singleton, because its iDrav points to that singleton.
        dmPlovaADO.reset();
        TDRAVInterface::DestroySingleton();
    }

    /// Runs `sql` on the database file before start-up.
    void EditDatabase(const QString &sql) const
    {
        // A module of its own, gone at the end of the function, so dmPlovaADO stays untouched
        // until the start-up under test uses it.
        TdmPlovaADO module;
        module.Connect(FFolder.Database());
        module.Execute(sql);
    }

    // Reads the registry directly, so a test can compare what was stored with what
    // ProvideProjectsDirectory returned.
    QString DataPath() const
    {
        return ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath);
    }

    // Declared first and therefore destroyed last: the other members go while the folder object
    // still exists.
    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
    // Collects what the creation has to tell the user without stopping; a failure that ends the
    // start comes as EPlovaError instead.
    TNotices FNotices;
    // Filled through the factory handed to RunMainWindowCreation; counts the update logs created
    // and those shown to their end.
    TRecordingUpdateLog::TRecord FLog;
    QByteArray FSavedHome;
};

TEST_F(StartupTest, a_missing_database_file_is_copied_from_the_pristine_one)
{
    // A umask of 077 would by itself turn 0666 into 0600 and let the mode check below pass for the
    // wrong reason.
    const TNoUmask noUmask;
    QFile::remove(FFolder.Database());
    ProvideDatabaseFile(FFolder.Database());
    EXPECT_EQ(ReadAll(FFolder.Database()), ReadAll(FFolder.File(QStringLiteral("data/_PLOVA.FDB"))));
    EXPECT_EQ(FileMode(FFolder.Database()), 0600) << "the user's database is readable by others";
}

TEST_F(StartupTest, an_existing_database_file_is_never_overwritten)
{
    // The content is no database at all: the file is kept because it is there, whatever it holds.
    QFile file(FFolder.Database());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("user data");
    // Closing flushes the buffered bytes; before that the file on disk could still look empty.
    file.close();
    ProvideDatabaseFile(FFolder.Database());
    EXPECT_EQ(ReadAll(FFolder.Database()), QByteArray("user data"));
}

TEST_F(StartupTest, without_database_and_pristine_copy_the_copy_fails)
{
    QFile::remove(FFolder.Database());
    // The error has to name this file and not the database: a missing database is normal, a
    // missing source for the copy is not.
    const QString pristine = FFolder.File(QStringLiteral("data/_PLOVA.FDB"));
    QFile::remove(pristine);
    try {
        ProvideDatabaseFile(FFolder.Database());
        // FAIL() records the failure and returns from the test, so the handler below sees only
        // errors of the call itself.
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot find file %1").arg(pristine));
    }
}

TEST_F(StartupTest, first_start_asks_for_the_projects_directory_and_stores_it_with_a_slash)
{
    // The test does not make this folder, yet expects it to exist at the end. The blank in its
    // name is intended to pass through unchanged.
    const QString chosen = FFolder.File(QStringLiteral("my projects"));
    FMessages->PlanChoice(chosen);
    EXPECT_EQ(ProvideProjectsDirectory(), chosen + QLatin1Char('/'));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
              QStringList{QStringLiteral("PLOVA is started for the first time, please select a "
                                         "PLOVA projects directory in the next dialog.")});
    ASSERT_EQ(FMessages->Texts(QStringLiteral("ChooseDirectory")).size(), 1);
    // The recorded text ends with a bar and the folder the chooser opens in. The proposed folder
    // does not exist yet, so that is the home folder.
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("ChooseDirectory"))
                    .first()
                    .endsWith(QLatin1Char('|') + QDir::homePath()));
    // Registry and return value carry the same trailing slash, so a later start can append names
    // to the stored value directly.
    EXPECT_EQ(DataPath(), chosen + QLatin1Char('/'));
    EXPECT_TRUE(QDir(chosen).exists());
}

enum class TFirstChoice { Proposal, Another, Cancel };

// Adds the user's choice as a parameter. The fixture is set up anew for each value, so every
// choice meets an empty home.
class StartupFirstChoiceTest : public StartupTest, public ::testing::WithParamInterface<TFirstChoice>
{
};

TEST_P(StartupFirstChoiceTest, nothing_is_made_in_the_home_folder_before_the_user_has_chosen)
{
    const TNoUmask noUmask;
    const QString proposal = QDir::homePath() + QStringLiteral("/Plovaprojects");
    const QString another = FFolder.File(QStringLiteral("elsewhere"));
    QDir().mkpath(another);
    // Hidden entries count too, so even a dot file made too early would show.
    const QStringList homeBefore
        = QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const TFirstChoice choice = GetParam();
    QStringList homeWhileOffered;
    // Runs while the chooser is open. The listing is taken before the proposal is made, otherwise
    // the test would count its own folder.
    FMessages->WhenChooserOpens([&] {
        homeWhileOffered = QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The proposal as the user makes it in the chooser.
        if (choice == TFirstChoice::Proposal)
            QDir().mkpath(proposal);
    });
    // An empty path is how the script expresses Cancel.
    FMessages->PlanChoice(choice == TFirstChoice::Proposal  ? proposal
                          : choice == TFirstChoice::Another ? another
                                                            : QString());

    // Takes the returned directory or the error text, so each case below has one string to
    // compare.
    QString result;
    try {
        result = ProvideProjectsDirectory();
    } catch (const EPlovaError &error) {
        result = error.Message();
    }
    EXPECT_EQ(homeWhileOffered, homeBefore);
    switch (choice) {
    case TFirstChoice::Proposal:
        EXPECT_EQ(result, proposal + QLatin1Char('/'));
        EXPECT_TRUE(QFileInfo(proposal).isDir());
        break;
    case TFirstChoice::Another:
        EXPECT_EQ(result, another + QLatin1Char('/'));
        // The proposal was only a suggestion: choosing elsewhere must not leave it behind in the
        // home folder.
        EXPECT_FALSE(QFileInfo::exists(proposal));
        break;
    case TFirstChoice::Cancel:
        EXPECT_EQ(result, QStringLiteral("No directory to export the PLOVA projects was chosen"));
        EXPECT_FALSE(QFileInfo::exists(proposal));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, StartupFirstChoiceTest,
                         ::testing::Values(TFirstChoice::Proposal, TFirstChoice::Another,
                                           TFirstChoice::Cancel),
                         [](const ::testing::TestParamInfo<TFirstChoice> &info) {
                             // Names the cases by choice instead of by index; GoogleTest accepts
                             // only letters, digits and underscores here.
                             return std::string(info.param == TFirstChoice::Proposal  ? "proposal"
                                                : info.param == TFirstChoice::Another ? "another"
                                                                                      : "cancel");
                         });

// The counterpart to the empty home: with the folder already there, the chooser opens in it, and
// cancelling must not remove what the user had before.
TEST_F(StartupTest, a_proposed_folder_that_already_exists_is_offered_and_stays_whatever_the_user_chooses)
{
    const QString proposal = QDir::homePath() + QStringLiteral("/Plovaprojects");
    QDir().mkpath(proposal);
    FMessages->PlanChoice(QString());
    EXPECT_THROW(ProvideProjectsDirectory(), EPlovaError);
    EXPECT_TRUE(QFileInfo(proposal).isDir());
    ASSERT_EQ(FMessages->Texts(QStringLiteral("ChooseDirectory")).size(), 1);
    EXPECT_TRUE(
        FMessages->Texts(QStringLiteral("ChooseDirectory")).first().endsWith(QLatin1Char('|') + proposal));
}

TEST_F(StartupTest, cancelling_the_first_start_dialog_ends_start_up)
{
    FMessages->PlanChoice(QString());
    try {
        ProvideProjectsDirectory();
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("No directory to export the PLOVA projects was chosen"));
    }
    // Nothing is stored on Cancel, so the registry looks to the next start as it did to this one.
    EXPECT_FALSE(HKCUVarExists(cRegDataPath, false));
}

TEST_F(StartupTest, a_stored_directory_that_vanished_is_created_again_without_a_question)
{
    const TNoUmask noUmask;
    // Two levels are missing, which makes the intermediate folder part of the check.
    const QString stored = FFolder.File(QStringLiteral("gone/deeper/"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("datapath"), stored);
    EXPECT_EQ(ProvideProjectsDirectory(), stored);
    EXPECT_TRUE(QDir(stored).exists());
    // Not even an information box: a stored directory is the user's earlier answer and is simply
    // restored.
    EXPECT_TRUE(FMessages->Shown().empty());
    // Both levels must be private to the user. Without a umask, a plain mkpath would leave 0777 on
    // each of them.
    EXPECT_EQ(FileMode(FFolder.File(QStringLiteral("gone"))), 0700);
    EXPECT_EQ(FileMode(stored), 0700);
}

TEST_F(StartupTest, creation_connects_and_points_the_example_projects_at_the_projects_directory)
{
    const QString projects = FFolder.File(QStringLiteral("projects/"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, projects);
    // The caller makes the module; the creation then connects this global one, which is why it
    // must exist beforehand.
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
    EXPECT_TRUE(dmPlovaADO->Connected());
    EXPECT_EQ(dmPlovaADO->iDrav, TDRAVInterface::GetSingleton());
    // A caption that can be looked up shows that the data singleton is ready for use after the
    // creation.
    EXPECT_EQ(TDataSingleton::GetSingleton().GetLocationCaption(1), QStringLiteral("D1_Ditch"));
    EXPECT_EQ(cProjectsPath, projects);
    TDataSet examples(QStringLiteral("SELECT Caption, Path FROM Projects WHERE ProjectID IN (1, 2, 3)"));
    examples.Open(dmPlovaADO->Database());
    ASSERT_EQ(examples.RecordCount(), 3);
    // Path is the projects directory, with its slash, followed by the caption, such as
    // projects/Example_WinterCereal, without a slash at the end.
    for (examples.First(); !examples.Eof(); examples.Next())
        EXPECT_EQ(examples.Field(1).toString(), projects + examples.Field(0).toString());
}

// A projects directory of `length` characters with its trailing slash, in
// folders of at most 200 characters (a file name may hold 255).
QString LongProjectsDirectory(const TTestProgramFolder &folder, int length)
{
    QString dir = folder.File(QStringLiteral("projects"));
    // Leaves room for the final slash. With 60 characters to start from and a length of 300, the
    // first round adds a slash and 200 letters (261), the second a slash and 37 (299), and the
    // return adds the last one. The explicit int lets std::min take operands of different integer
    // types.
    while (dir.size() < length - 1)
        dir += QLatin1Char('/') + QString(std::min<int>(200, length - 2 - dir.size()), QLatin1Char('p'));
    return dir + QLatin1Char('/');
}

struct TLongDirectoryCase
{
    // Counted with the trailing slash.
    int Length;
    bool Fits; // with the longest example caption (20 characters) into Path (1024)
};

// GoogleTest finds this by the argument's type; without it the parameter would be printed as raw
// bytes.
void PrintTo(const TLongDirectoryCase &c, std::ostream *out)
{
    *out << c.Length;
}

class StartupLongDirectoryTest : public StartupTest, public ::testing::WithParamInterface<TLongDirectoryCase>
{
};

TEST_P(StartupLongDirectoryTest, a_long_projects_directory_never_stops_the_start)
{
    const QString projects = LongProjectsDirectory(FFolder, GetParam().Length);
    // The helper only lengthens, so a program folder that is already longer than the target is
    // caught here and not by a puzzling result further down.
    ASSERT_EQ(projects.size(), GetParam().Length);
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, projects);
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
    EXPECT_TRUE(dmPlovaADO->Connected());
    // Holds for the overlong directory as well: only the example paths give way, the projects
    // directory itself stays in use.
    EXPECT_EQ(cProjectsPath, projects);
    const QString path
        = dmPlovaADO->SelectValue(QStringLiteral("SELECT Path FROM Projects WHERE ProjectID = 1")).toString();
    if (GetParam().Fits) {
        EXPECT_EQ(path, projects + QStringLiteral("Example_WinterCereal"));
        // A path that fills the column to its last character is still no reason for a notice.
        EXPECT_TRUE(FNotices.IsEmpty());
    } else {
        // NULL and an empty text both compare equal to QString().
        EXPECT_EQ(path, QString()); // as the pristine database has it
        EXPECT_EQ(
            FNotices.Texts(TNotices::TKind::Warning),
            QStringList{QStringLiteral("The projects directory is too long for the paths of the example "
                                       "projects, which keep their previous paths: ")
                        + projects});
    }
}

// The limit comes from 20 characters of Example_WinterCereal: 1004 + 20 = 1024 just fits, 1010 +
// 20 = 1030 does not.
INSTANTIATE_TEST_SUITE_P(Lengths, StartupLongDirectoryTest,
                         ::testing::Values(TLongDirectoryCase{300, true}, TLongDirectoryCase{1004, true},
                                           TLongDirectoryCase{1010, false}));

TEST_F(StartupTest, creation_puts_right_what_a_killed_export_left_in_the_projects_directory)
{
    const QString projects = FFolder.File(QStringLiteral("projects/"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, projects);
    // P1 killed between the two renames of its swap, P2 while staging.
    const QString p1 = projects + QStringLiteral("P1");
    const QString p2 = projects + QStringLiteral("P2");
    // P1 is missing under its own name but has an old and a staged folder; P2 is whole and has an
    // empty staging folder beside it.
    for (const QString &dir : {TDirectorySwap::OldName(p1) + QStringLiteral("/KAVREN"),
                               TDirectorySwap::StagingName(p1) + QStringLiteral("/KAVREN"),
                               p2 + QStringLiteral("/KAVREN"), TDirectorySwap::StagingName(p2)})
        ASSERT_TRUE(QDir().mkpath(dir));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();

    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);

    EXPECT_EQ(QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    // The content is back under P1, a name that did not exist before the creation.
    EXPECT_TRUE(QFileInfo(p1 + QStringLiteral("/KAVREN")).isDir());
    EXPECT_TRUE(QFileInfo(p2 + QStringLiteral("/KAVREN")).isDir());
}

TEST_F(StartupTest, creation_leaves_alone_what_a_live_process_is_saving_or_removing)
{
    const QString projects = FFolder.File(QStringLiteral("projects/"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, projects);
    // Another process is staging P1 and removing P2 right now.
    const QString p1 = projects + QStringLiteral("P1");
    const QString p2 = projects + QStringLiteral("P2");
    // These look just like the remains of a killed process; only the locks taken below tell the
    // difference.
    const QStringList held{TDirectorySwap::StagingName(p1) + QStringLiteral("/KAVREN"),
                           TDirectoryRemoval::RemovalName(p2) + QStringLiteral("/KAVREN")};
    for (const QString &dir : held)
        ASSERT_TRUE(QDir().mkpath(dir));
    // The array keeps both locks until the test ends, past the creation and the checks. They are
    // taken on the project names, although neither project folder exists.
    TFolderLock live[2];
    ASSERT_EQ(live[0].TryLock(p1), TFolderLock::TResult::Locked);
    ASSERT_EQ(live[1].TryLock(p2), TFolderLock::TResult::Locked);
    dmPlovaADO = std::make_unique<TdmPlovaADO>();

    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);

    for (const QString &dir : held)
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
    // A staged folder under lock must not be moved into place, nor a folder under removal be
    // brought back.
    EXPECT_FALSE(QFileInfo::exists(p1));
    EXPECT_FALSE(QFileInfo::exists(p2));
}

TEST_F(StartupTest, the_example_runs_carry_the_checksums_of_the_shipped_example_substances)
{
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                          FFolder.File(QStringLiteral("projects/")));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
    // DISTINCT gives one row per pair, so a substance whose runs carried two different checksums
    // would raise the count above three.
    TDataSet runs(QStringLiteral("SELECT DISTINCT SubstanceGUID, SubstanceCheckSum FROM Runs"));
    runs.Open(dmPlovaADO->Database());
    // Also keeps the loop below from passing on an empty result.
    ASSERT_EQ(runs.RecordCount(), 3);
    for (runs.First(); !runs.Eof(); runs.Next())
        EXPECT_EQ(dmPlovaADO->iDrav->GetSubstanceChecksumByGUID(runs.Field(0).toString()),
                  runs.Field(1).toString())
            << runs.Field(0).toString().toStdString();
}

TEST_F(StartupTest, creation_gives_a_database_without_the_store_indexes_its_indexes)
{
    // Firebird stores unquoted names in capitals, hence RUNSPROJECT in the query below.
    EditDatabase(QStringLiteral("DROP INDEX RunsProject"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                          FFolder.File(QStringLiteral("projects/")));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
    // RDB$INDICES pads its names with blanks, so the table name is trimmed before the comparison.
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$INDICES "
                                               "WHERE RDB$INDEX_NAME = 'RUNSPROJECT'"))
                  .toString(),
              QStringLiteral("RUNS"));
}

TEST_F(StartupTest, a_failing_step_is_reported_with_the_start_up_lines)
{
    // With the database and its pristine copy both gone, the start fails before there is anything
    // to connect to.
    QFile::remove(FFolder.Database());
    QFile::remove(FFolder.File(QStringLiteral("data/_PLOVA.FDB")));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    try {
        RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot find file ")));
        // The cause comes first, then a blank line, then the line that places it in the start.
        EXPECT_TRUE(error.Message().endsWith(QStringLiteral("\n\nError starting PLOVA")));
    }
    EXPECT_FALSE(dmPlovaADO->Connected());
}

TEST_F(StartupTest, creation_upgrades_an_old_database_before_connecting)
{
    // Without SYSDBINFO the database counts as version 1, as the name of the backup shows.
    EditDatabase(QStringLiteral("DROP TABLE SYSDBINFO"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                          FFolder.File(QStringLiteral("projects/")));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
    EXPECT_EQ(dmPlovaADO->SelectValue(QStringLiteral("SELECT DBVERSION FROM SYSDBINFO")).toInt(), 3);
    // Exactly one backup, taken under the version the database had before the upgrade.
    EXPECT_EQ(QDir(FFolder.File(QStringLiteral("data"))).entryList({"PLOVA_Backup_v1_*.fdb"}).size(), 1);
    // One log, shown to its end (the window's part: tests/ui/tfrmdbupdatelog_test).
    EXPECT_EQ(FLog.Created, 1);
    EXPECT_EQ(FLog.Finished, 1);
}

TEST_F(StartupTest, a_newer_database_is_reported_and_start_up_goes_on)
{
    // Taken relative to the constant, so the case stays one version ahead when the current version
    // rises.
    const int newer = TfrmDBUpdate::cCurrentDBVersion + 1;
    EditDatabase(QStringLiteral("UPDATE SYSDBINFO SET DBVERSION = %1").arg(newer));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                          FFolder.File(QStringLiteral("projects/")));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    RunMainWindowCreation(TRecordingUpdateLog::Factory(FLog), FNotices);
    // Looks for this warning among the others instead of demanding that it be the only one.
    EXPECT_TRUE(
        FNotices.Texts(TNotices::TKind::Warning)
            .contains(
                QStringLiteral("The ORBIK_PLOVA database with version %1 is too high for this application, "
                               "try to use a newer version of this application and try again.")
                    .arg(newer)));
    EXPECT_TRUE(dmPlovaADO->Connected());
}

} // namespace
