// A team store on the test server: its set-up, who may use it, the schema
// check and the KAVREN stand-in on it.
#include "teamstoretest.h"

#include <DBUpdater/tfrmdbupdate.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <domain/tproject.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <shells/tfrmkavrenshell.h>
#include <startup/startup.h>
#include <util/registry.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTableWidget>

#include <map>

namespace {

// Checks what the batch program and the start-up code do with team stores on a Firebird test
// server. A test sets up its own database, acts on it through RunBatch or RunBatchAsAdmin, and
// then reads the outcome back as administrator with Value and Column, so the result does not rest
// on the program's own report alone. The last two tests run the shell and the start-up in this
// process instead and take the store from the user's settings. The parameterised suites derive
// from the same fixture and run one test body over a list of names or versions.
const QStringList cExampleProjects
    = {QStringLiteral("Example_WinterCereal"), QStringLiteral("Example_PomeFruit"),
       QStringLiteral("Example_UserDefined")};

// COALESCE counts a NULL system flag as 0, so relations with either value are listed and the
// server's own are not. Firebird stores unquoted names in upper case, which is why a table made as
// Theirs is expected as THEIRS.
const QString cUserTables
    = QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                     "ORDER BY 1");

using TTeamStore = TTeamStoreTest;

// CHAR_LENGTH of a NULL checksum is NULL, so a reference table that lacks its row, its checksum or
// its row count makes the last count fall short of Tables().size().
TEST_F(TTeamStore, InitStoreGivesTheSchemaReferenceDataAndExampleProjects)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("init"));

    // Both lists are sorted before they are compared, so the order in which the program lists the
    // projects does not matter here.
    QStringList listed = ListedProjects(store, FServer.AdminUser(), FServer.AdminPassword());
    listed.sort();
    QStringList expected = cExampleProjects;
    expected.sort();
    EXPECT_EQ(listed, expected);
    // The same reference data as the pristine file.
    EXPECT_GT(Value(store, QStringLiteral("SELECT COUNT(*) FROM OrbikScenarios")).toInt(), 0);
    EXPECT_EQ(Value(store, QStringLiteral("SELECT DBVERSION FROM SYSDBINFO")).toInt(),
              TfrmDBUpdate::cCurrentDBVersion);
    // Every reference table with its count and checksum.
    EXPECT_EQ(
        Value(store, QStringLiteral("SELECT COUNT(*) FROM ReferenceData WHERE CHAR_LENGTH(CheckSum) = 64 "
                                    "AND RowsCount IS NOT NULL"))
            .toInt(),
        TReferenceData::Tables().size());
}

// Exit code and message show the refusal; the three reads after them show that the old table is
// the only one, that its row is intact and that the role was not made.
TEST_F(TTeamStore, InitStoreRefusesADatabaseWithTablesAndChangesNothing)
{
    const QString store = FServer.CreateDatabase(QStringLiteral("busy"));
    // Firebird lets a statement use a new table only after the transaction that created it has
    // committed, so the CREATE is committed before the INSERT.
    FServer.RunIsql(store, QStringLiteral("CREATE TABLE Theirs (A INTEGER);\nCOMMIT;\n"
                                          "INSERT INTO Theirs VALUES (7);\nCOMMIT;\n"));

    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("init-store")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains(QStringLiteral("already has tables"))) << result.Err.toStdString();
    // Comparing the whole list covers both directions: Theirs is still there and no table of the
    // program was added.
    EXPECT_EQ(Column(store, cUserTables), QStringList{QStringLiteral("THEIRS")});
    EXPECT_EQ(Value(store, QStringLiteral("SELECT A FROM Theirs")).toInt(), 7);
    // Roles are not relations, so the table list above would not show one left behind; they need a
    // query of their own.
    EXPECT_TRUE(Column(store, QStringLiteral("SELECT RDB$ROLE_NAME FROM RDB$ROLES WHERE RDB$ROLE_NAME = "
                                             "'PLOVA_USER'"))
                    .isEmpty());
}

TEST_F(TTeamStore, AFailedInitStoreLeavesTheDatabaseAsItWas)
{
    // A role of that name already there stops the set-up after the rows are in.
    const QString store = FServer.CreateDatabase(QStringLiteral("failed"));
    FServer.RunIsql(store, QStringLiteral("CREATE ROLE PLOVA_USER;\nCOMMIT;\n"));

    // The error has to come from the role statement, which is why the message is checked for the
    // role's name and not just the exit code.
    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("init-store")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains(QStringLiteral("PLOVA_USER"))) << result.Err.toStdString();
    // The set-up had already made tables and filled them when it stopped, so an empty list means
    // that they were all taken back.
    EXPECT_EQ(Column(store, cUserTables), QStringList());
    // The role was there before the run and must outlive it: a clean-up that dropped PLOVA_USER by
    // name would fail here.
    EXPECT_EQ(Column(store, QStringLiteral(
                                "SELECT RDB$ROLE_NAME FROM RDB$ROLES WHERE RDB$ROLE_NAME = 'PLOVA_USER'")),
              QStringList{QStringLiteral("PLOVA_USER")});
}

TEST_F(TTeamStore, AUserIsRefusedUntilGrantedTheRole)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("grant"));
    const QString user = UserName("alice");
    // This makes a login on the server only. It gives no right on the store, so the first Create
    // below has to fail.
    FServer.CreateUser(user, QStringLiteral("pw-alice"));

    const TBatchResult refused
        = Create(store, user, QStringLiteral("pw-alice"), QStringLiteral("Alices_project"));
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(
        refused.Err.contains(QStringLiteral("The user %1 may not use the team store %2").arg(user, store)))
        << refused.Err.toStdString();
    // The password given to the program must not be repeated in its error output.
    EXPECT_FALSE(refused.Err.contains(QStringLiteral("pw-alice")));

    // The same Create call runs before and after this step with the same user and password, so the
    // grant alone accounts for the different result.
    const TBatchResult granted
        = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("grant-user"), user});
    ASSERT_EQ(granted.ExitCode, 0) << granted.Err.toStdString();
    const TBatchResult created
        = Create(store, user, QStringLiteral("pw-alice"), QStringLiteral("Alices_project"));
    ASSERT_EQ(created.ExitCode, 0) << created.Err.toStdString();
    EXPECT_TRUE(
        ListedProjects(store, user, QStringLiteral("pw-alice")).contains(QStringLiteral("Alices_project")));
}

TEST_F(TTeamStore, TheRoleMayChangeTheUsersWorkButNotTheReferenceData)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("rights"));
    // The returned name is not needed: the rights read below are those of the role, not of this
    // user.
    GrantedUser(store, "bob", QStringLiteral("pw-bob"));

    // The catalog has one row for each right, with a one-letter code. Sorted and joined they make
    // one word: rows S, I, U and D give "DISU". A right recorded twice would show as a doubled
    // letter and fail the comparison. The table name must be passed in upper case, as the catalog
    // holds it.
    const auto privileges = [&](const QString &table) {
        QStringList granted = Column(
            store, QStringLiteral("SELECT TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = "
                                  "'PLOVA_USER' AND RDB$RELATION_NAME = '%1'")
                       .arg(table));
        granted.sort();
        return granted.join(QString());
    };
    // Only what the program's statements need (D delete, I insert, S select, U update).
    const std::pair<const char *, const char *> expected[] = {
        {"PROJECTS", "DISU"},
        {"RUNS", "DISU"},
        {"RUNSTATUS", "DISU"},
        {"APPLICATIONSCHEMES", "DIS"},
        {"ABSOLUTEAPPLICATIONS", "DIS"},
        {"CFMETABOLITEUPSTREAMCATCHMENT", "DIS"},
        {"SYSTABLES", "ISU"},
        {"ORBIKSUBSTANCEXCROPXLOCATION", "DIS"},
        {"EXPORTINTENTS", "DISU"},
        {"ORBIKCROPS", "S"},
        {"SYSDBINFO", "S"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the table name in the message tells
    // which entry differs.
    for (const auto &[table, rights] : expected)
        EXPECT_EQ(privileges(QLatin1String(table)), QLatin1String(rights)) << table;
}

// Every file under `folder` with its bytes, by relative path.
std::map<QString, QByteArray> FilesUnder(const QString &folder)
{
    // The keys are relative to the folder, so the maps of two different folders can be compared
    // directly. A folder that does not exist gives an empty map.
    std::map<QString, QByteArray> files;
    // Hidden files are asked for explicitly, since the iterator would otherwise pass over them.
    // Directories get no entry, so an empty one goes unnoticed.
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        QFile file(path);
        // A file that cannot be opened gets no entry, so to a comparison it looks like a missing
        // file.
        if (file.open(QIODevice::ReadOnly))
            files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// Two program folders stand for two users' installations on one store. Ann creates and exports the
// project from FFolder, then Ben exports the same project from the second folder.
TEST_F(TTeamStore, ASecondUsersExportOfASharedProjectWritesOnlyUnderTheirOwnProjectsDirectory)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("folders"));
    const QString ann = GrantedUser(store, "ann", QStringLiteral("pw-ann"));
    const QString ben = GrantedUser(store, "ben", QStringLiteral("pw-ben"));
    TTestProgramFolder second;
    // The fixture equips FFolder with the substance library, but this second folder is made here
    // and has to get its own.
    second.InstallSubstanceLibrary();
    const QStringList exportShared = {QStringLiteral("export"), QStringLiteral("Shared"),
                                      QStringLiteral("--overwrite"), QStringLiteral("yes")};

    ASSERT_EQ(Create(store, ann, QStringLiteral("pw-ann"), QStringLiteral("Shared")).ExitCode, 0);
    const TBatchResult first = FServer.RunBatch(FFolder, store, ann, QStringLiteral("pw-ann"), exportShared);
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    const QString annsFolder = FFolder.File(QStringLiteral("projects/Shared"));
    // Taken before Ben's run, so that the comparison of the bytes afterwards shows whether his
    // export touched Ann's files.
    const std::map<QString, QByteArray> annsFiles = FilesUnder(annsFolder);
    // Without this check, two empty maps would compare equal and the test would pass with nothing
    // exported.
    ASSERT_FALSE(annsFiles.empty());
    // Read before Ben's program starts on the store and compared with a second read at the end.
    const QStringList examplePaths
        = Column(store, QStringLiteral("SELECT Path FROM Projects WHERE ProjectID IN (1, 2, 3) ORDER BY 1"));

    const TBatchResult theirs = FServer.RunBatch(second, store, ben, QStringLiteral("pw-ben"), exportShared);
    ASSERT_EQ(theirs.ExitCode, 0) << theirs.Err.toStdString();

    const QString bensFolder = second.File(QStringLiteral("projects/Shared"));
    // Standard output and error output are joined, so the message is found whichever of the two it
    // was written to.
    const QString said = QString::fromUtf8(theirs.Out) + theirs.Err;
    EXPECT_TRUE(said.contains(QStringLiteral("Saved all files at subdirectory ") + bensFolder))
        << said.toStdString();
    // Only the number of files is compared, because the contents may differ: the report, for one,
    // names the user's own folder.
    EXPECT_EQ(FilesUnder(bensFolder).size(), annsFiles.size());
    // The maps are compared inside EXPECT_TRUE so that a failure prints the short message and not
    // the bytes of every file.
    EXPECT_TRUE(FilesUnder(annsFolder) == annsFiles) << "the first user's files changed";
    // The report names the second user's own folder.
    const std::map<QString, QByteArray> bensFiles = FilesUnder(bensFolder);
    const auto report = bensFiles.find(QStringLiteral("Shared_report.txt"));
    // This has to stop the test, as the next line dereferences the iterator.
    ASSERT_NE(report, bensFiles.end());
    EXPECT_FALSE(report->second.contains(annsFolder.toUtf8()));
    // The shared rows name no user's folder, and the starts rewrote none.
    EXPECT_EQ(Value(store, QStringLiteral("SELECT Path FROM Projects WHERE Caption = 'Shared'")).toString(),
              QStringLiteral("Shared"));
    EXPECT_EQ(
        Column(store, QStringLiteral("SELECT Path FROM Projects WHERE ProjectID IN (1, 2, 3) ORDER BY 1")),
        examplePaths);
}

// Every write of a user's everyday work is within the role's rights:
// a project's export records its intent, its removal deletes it.
TEST_F(TTeamStore, ARoleUserMayCreateExportAndRemoveTheirProject)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("work"));
    const QString user = GrantedUser(store, "erin", QStringLiteral("pw-erin"));
    // The exit code is checked with EXPECT, so a failed export is reported with its arguments and
    // the removal is still tried.
    const auto batch = [&](const QStringList &arguments) {
        const TBatchResult result
            = FServer.RunBatch(FFolder, store, user, QStringLiteral("pw-erin"), arguments);
        EXPECT_EQ(result.ExitCode, 0)
            << arguments.join(' ').toStdString() << ": " << result.Err.toStdString();
    };

    // The later steps need this project, so the test ends here if it cannot be created.
    ASSERT_EQ(Create(store, user, QStringLiteral("pw-erin"), QStringLiteral("Erins_project")).ExitCode, 0);
    batch({QStringLiteral("export"), QStringLiteral("Erins_project"), QStringLiteral("--przm"),
           QStringLiteral("no"), QStringLiteral("--macro"), QStringLiteral("no"),
           QStringLiteral("--overwrite"), QStringLiteral("yes")});
    batch({QStringLiteral("remove"), QStringLiteral("Erins_project"), QStringLiteral("--confirm"),
           QStringLiteral("yes")});
    EXPECT_FALSE(
        ListedProjects(store, user, QStringLiteral("pw-erin")).contains(QStringLiteral("Erins_project")));
}

struct TBadName
{
    // A UTF-8 literal; the test turns it into a QString before passing it on.
    const char *Name;
};

class TGrantUserName : public TTeamStoreTest, public ::testing::WithParamInterface<TBadName>
{
};

// The exit code is 1 for other failures too, such as not finding the database. The message is what
// proves that the name itself was refused.
TEST_P(TGrantUserName, IsRefusedUnlessAPlainIdentifier)
{
    const QString name = QString::fromUtf8(GetParam().Name);
    // No store is needed: the name is checked before anything is opened.
    const TBatchResult result
        = FServer.RunBatchAsAdmin(FFolder, FServer.Server() + QStringLiteral(":/nonexistent.fdb"),
                                  {QStringLiteral("grant-user"), name});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains(QStringLiteral("is not a Firebird user name")))
        << result.Err.toStdString();
}

// The names hold a semicolon with spaces, a leading digit, a blank and double quotes. The last one
// is made of ordinary characters but is 33 long, so only its length can count against it.
INSTANTIATE_TEST_SUITE_P(Names, TGrantUserName,
                         ::testing::Values(TBadName{"alice; DROP TABLE Projects"}, TBadName{"1alice"},
                                           TBadName{"al ice"}, TBadName{"\"alice\""},
                                           TBadName{"a23456789012345678901234567890123"}),
                         [](const ::testing::TestParamInfo<TBadName> &info) {
                             // Test names may hold only letters, digits and underscores, which the
                             // names under test break, so the index is used.
                             return std::to_string(info.index);
                         });

// A version one above or below the program's, and the end of the message.
struct TVersionCase
{
    // Written into SYSDBINFO of a store whose schema is otherwise current.
    int Version;
    // Must follow directly on "with version N " in the error text, as the test joins the two
    // before it searches.
    QString Message;
};

class TServerStoreVersion : public TTeamStoreTest, public ::testing::WithParamInterface<TVersionCase>
{
};

TEST_P(TServerStoreVersion, IsRefusedAndNeverUpgraded)
{
    const TVersionCase &c = GetParam();
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("version"));
    // The three example projects get a marker path in the same script, so that an upgrade step run
    // by mistake would leave a trace besides the version number.
    FServer.RunIsql(store, QStringLiteral("UPDATE SYSDBINFO SET DBVERSION = %1;\n"
                                          "UPDATE Projects SET Path = 'kept' WHERE ProjectID IN (1, 2, 3);\n"
                                          "COMMIT;\n")
                               .arg(c.Version));

    // Listing the projects changes nothing by itself, so a changed row afterwards could only come
    // from opening the store.
    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("projects")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains(QStringLiteral("The ORBIK_PLOVA database with version %1 ").arg(c.Version)
                                    + c.Message))
        << result.Err.toStdString();
    EXPECT_EQ(Value(store, QStringLiteral("SELECT DBVERSION FROM SYSDBINFO")).toInt(), c.Version);
    // The step from version 1 would have cleared these.
    EXPECT_EQ(Value(store, QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Path = 'kept'")).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, TServerStoreVersion,
    ::testing::Values(
        TVersionCase{TfrmDBUpdate::cCurrentDBVersion + 1,
                     QStringLiteral("is too high for this application, try to use a newer version of this "
                                    "application and try again.")},
        TVersionCase{TfrmDBUpdate::cCurrentDBVersion - 1,
                     QStringLiteral("needs updating to version %1.").arg(TfrmDBUpdate::cCurrentDBVersion)}),
    [](const ::testing::TestParamInfo<TVersionCase> &info) {
        // The two versions differ by two, so the names made from them are distinct.
        return "v" + std::to_string(info.param.Version);
    });

TEST_F(TTeamStore, TheKavrenStandInReadsTheStoreTheSettingsName)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("kavren"));
    UseInSettings(store, GrantedUser(store, "carol", QStringLiteral("pw-carol")));
    // UseInSettings takes only the database and the user, so the password is stored separately for
    // the shell to connect without asking.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabasePassword,
                          QStringLiteral("pw-carol"));

    // The process ID in the second argument keeps two test processes running at once from passing
    // the same name.
    TfrmKavrenShell shell(
        FFolder.Path(),
        QStringLiteral("ORBIK_PLOVA_M_alpha-team-%1").arg(QCoreApplication::applicationPid()));

    const int runs = Value(store, QStringLiteral("SELECT COUNT(*) FROM Runs")).toInt();
    // With no runs in the store, a shell that read nothing would also match the count, so there
    // has to be at least one.
    ASSERT_GT(runs, 0);
    EXPECT_EQ(shell.Runs()->rowCount(), runs) << shell.Status().toStdString();
}

TEST_F(TTeamStore, StartUpAsksForThePasswordTheSettingsDoNotHold)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("asked"));
    const QString user = GrantedUser(store, "dave", QStringLiteral("pw-dave"));
    UseInSettings(store, user);
    // A password already in the environment would let the start-up connect without asking, and the
    // test would prove nothing.
    ASSERT_FALSE(qEnvironmentVariableIsSet("ISC_PASSWORD"));
    const TScriptedMessages::TGuard messages;
    // Both answers are planned before the start-up runs: first the password, then the projects
    // folder.
    messages->PlanChoice(QStringLiteral("pw-dave"));
    messages->PlanChoice(FFolder.File(QStringLiteral("projects")));

    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    TNotices notices;
    // EXPECT and not ASSERT, because leaving the test here would skip the tear-down at its end.
    // The factory passed in supplies no upgrade log.
    EXPECT_NO_THROW(RunMainWindowCreation([] { return std::unique_ptr<IDBUpdateLog>(); }, notices));

    // The list has exactly one entry, so a second request for the password would fail the test as
    // well.
    EXPECT_EQ(messages->Texts(QStringLiteral("AskPassword")),
              QStringList{QStringLiteral("The password of %1 on the team store %2:").arg(user, store)});
    QStringList listed;
    for (const std::unique_ptr<TProject> &project : dmPlovaADO->Projects().GetProjects())
        listed << project->GetName();
    listed.sort();
    QStringList expected = cExampleProjects;
    expected.sort();
    EXPECT_EQ(listed, expected);
    // The reconnection after the KAVREN shell and the shell find it there.
    EXPECT_EQ(qEnvironmentVariable("ISC_PASSWORD"), QStringLiteral("pw-dave"));
    // The password typed in stays with the process and must not be written to the user's settings.
    EXPECT_FALSE(RegistryValueExists(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabasePassword));

    // The globals are taken down in the reverse order of their creation, after the data singleton.
    TDataSingleton::DestroySingleton();
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
    // The environment belongs to the whole process: a password left in it would fail the check at
    // the top of this test on a repeated run.
    qunsetenv("ISC_PASSWORD");
}

} // namespace
