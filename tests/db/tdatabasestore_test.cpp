/*
 * Checks which database store is chosen from an override, the stored settings and two environment
 * variables, and what that store hands to a connection. The parameterised test writes one row of
 * settings, fixes the environment, calls Chosen and compares the fields of the result. Two further
 * tests cover the connect options and the messages for missing credentials. Settings and
 * environment have to be in place before Chosen is called, and each environment change is undone
 * when its guard leaves scope.
 */
#include <db/tdatabasestore.h>
#include <util/eplovaerror.h>
#include <util/registry.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QSqlDatabase>

namespace {

// Sets or clears one environment variable for its lifetime.
class TEnvironmentValue
{
public:
    // The old value is saved by the initialisers, before the body changes anything. A null value
    // removes the variable, which keeps a value from the surrounding shell out of the test.
    TEnvironmentValue(const char *name, const char *value)
        : FName(name)
        , FSaved(qgetenv(name))
        , FWasSet(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~TEnvironmentValue()
    {
        // qgetenv returns an empty array both for an unset and for an empty variable, so the flag
        // is needed to put back the right one of the two.
        if (FWasSet)
            qputenv(FName, FSaved);
        else
            qunsetenv(FName);
    }
    // A copy would restore the variable a second time, possibly while the first guard is still in
    // use.
    TEnvironmentValue(const TEnvironmentValue &) = delete;
    TEnvironmentValue &operator=(const TEnvironmentValue &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char *FName;
    QByteArray FSaved;
    bool FWasSet;
};

// One row of inputs and the expected choice. For the settings and the environment, null means
// absent, which differs from a blank text.
struct TChoiceCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *Name;
    // Settings (nullptr: not set), the --database override, the environment.
    const char *Database;
    const char *User;
    const char *Password;
    // An empty text stands for no override.
    const char *Override;
    const char *IscUser;
    const char *IscPassword;
    // What is chosen; Store nullptr: the embedded file.
    const char *Store;
    const char *ChosenUser;
    const char *ChosenPassword;
};

class TDatabaseStoreChoice : public ::testing::TestWithParam<TChoiceCase>
{
protected:
    // A null value writes nothing, so the code under test finds no such setting rather than an
    // empty one.
    static void Set(const QString &name, const char *value)
    {
        if (value)
            WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, name, QString::fromUtf8(value));
    }

    TTestProgramFolder FFolder;
};

TEST_P(TDatabaseStoreChoice, FollowsOverrideSettingsAndEnvironment)
{
    const TChoiceCase &c = GetParam();
    Set(cRegDatabase, c.Database);
    Set(cRegDatabaseUser, c.User);
    Set(cRegDatabasePassword, c.Password);
    // Named locals, so both variables hold until the test ends; an unnamed temporary would restore
    // them at once.
    const TEnvironmentValue user("ISC_USER", c.IscUser);
    const TEnvironmentValue password("ISC_PASSWORD", c.IscPassword);

    const TDatabaseStore store = TDatabaseStore::Chosen(QString::fromUtf8(c.Override));

    EXPECT_EQ(store.IsServer(), c.Store != nullptr);
    EXPECT_EQ(store.Database(), c.Store ? QString::fromUtf8(c.Store) : FFolder.Database());
    EXPECT_EQ(store.UserName(), QString::fromUtf8(c.ChosenUser));
    EXPECT_EQ(store.Password(), QString::fromUtf8(c.ChosenPassword));
}

// The embedded file keeps the SYSDBA user and ignores the environment: the blank setting "  " with
// bob and pw2 set still yields SYSDBA, with the password pw1 of the settings. For a server the
// environment comes first, so alice and pw1 give way to bob and pw2. A server with no credentials
// gets empty ones, not the embedded defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, TDatabaseStoreChoice,
    ::testing::Values(TChoiceCase{"embedded_by_default", nullptr, nullptr, nullptr, "", nullptr, nullptr,
                                  nullptr, "SYSDBA", "bluecanoe"},
                      TChoiceCase{"embedded_for_a_blank_setting", "  ", "alice", "pw1", "", "bob", "pw2",
                                  nullptr, "SYSDBA", "pw1"},
                      TChoiceCase{"server_of_the_setting", "dbhost/3050:plova", "alice", "pw1", "", nullptr,
                                  nullptr, "dbhost/3050:plova", "alice", "pw1"},
                      TChoiceCase{"the_override_wins", "dbhost/3050:plova", "alice", "pw1", "other/3051:team",
                                  nullptr, nullptr, "other/3051:team", "alice", "pw1"},
                      TChoiceCase{"the_environment_wins_for_a_server", "dbhost/3050:plova", "alice", "pw1",
                                  "", "bob", "pw2", "dbhost/3050:plova", "bob", "pw2"},
                      TChoiceCase{"no_default_password_on_a_server", nullptr, nullptr, nullptr,
                                  "dbhost:plova", nullptr, nullptr, "dbhost:plova", "", ""}),
    [](const ::testing::TestParamInfo<TChoiceCase> &info) { return std::string(info.param.Name); });

TEST(TDatabaseStore, OnlyAServerConnectsInTheTeamRole)
{
    const TTestProgramFolder folder;
    const TEnvironmentValue user("ISC_USER", "alice");
    const TEnvironmentValue password("ISC_PASSWORD", "pw1");
    // The connection is never opened, so neither the host nor the account has to exist.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("store-test"));
    TDatabaseStore::Chosen(QStringLiteral("dbhost:plova")).ApplyTo(db);
    EXPECT_EQ(db.connectOptions(), QStringLiteral("ISC_DPB_SQL_ROLE_NAME=PLOVA_USER"));
    // Applied to the connection that just held the server's options, so this also shows that the
    // role is cleared, not merely left out.
    TDatabaseStore::Chosen().ApplyTo(db);
    EXPECT_EQ(db.connectOptions(), QString());
    EXPECT_EQ(db.userName(), QStringLiteral("SYSDBA"));
    // The handle has to be let go first, because removeDatabase expects no remaining use of the
    // connection.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("store-test"));
}

TEST(TDatabaseStore, AServerWithoutUserOrPasswordSaysWhereToGiveThem)
{
    const TTestProgramFolder folder;
    const TEnvironmentValue user("ISC_USER", nullptr);
    const TEnvironmentValue password("ISC_PASSWORD", nullptr);
    // Gives an empty text when the check passes, which is what the embedded store is expected to
    // do at the end.
    const auto message = [](const TDatabaseStore &store) {
        try {
            store.CheckCredentials();
        } catch (const EPlovaError &error) {
            return error.Message();
        }
        return QString();
    };
    // User and password are both missing here, and the message names only the user, which is
    // checked first.
    EXPECT_EQ(
        message(TDatabaseStore::Chosen(QStringLiteral("dbhost:plova"))),
        QStringLiteral("No user for the team store dbhost:plova: set the DatabaseUser setting or ISC_USER."));
    // With a user in the settings the same check goes on to the password.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabaseUser, QStringLiteral("alice"));
    EXPECT_EQ(message(TDatabaseStore::Chosen(QStringLiteral("dbhost:plova"))),
              QStringLiteral(
                  "No password for the team store dbhost:plova: set the DatabaseAdminPassword setting or "
                  "ISC_PASSWORD."));
    EXPECT_EQ(message(TDatabaseStore::Chosen()), QString());
}

} // namespace
