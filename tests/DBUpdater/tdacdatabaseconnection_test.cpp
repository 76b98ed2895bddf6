/*
 * Exercises the single shared holder of the updater's database connection: when it can be fetched,
 * created and destroyed, whether a connect reaches the database it holds, and how a failed connect
 * is reported. The failure tests collect the raised message through ErrorOf and compare it with
 * the frame that CouldNotConnect builds. The holder is global state, so the fixture destroys it
 * after each test, and a test that needs one calls CreateSingleton first.
 */
#include "errorof.h"
#include <support/tdbupdatetestfolder.h>

#include <DBUpdater/tdacdatabaseconnection.h>

#include <QFile>
#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace {

// The message is joined on with + and not with a second arg(), so a percent sign followed by
// digits inside it is not taken for a placeholder. An empty message gives the bare frame, which
// the driver failure test uses as a length to exceed.
QString CouldNotConnect(const QString &database, const QString &message)
{
    return QStringLiteral("Could not connect to the database %1.\rPlease verify the database settings "
                          "(Database, DatabaseUser) in PLOVA.conf.\r\r(ErrorMessage = ")
               .arg(database)
           + message + QStringLiteral(", ErrorClass = EPlovaError)");
}

// Every test leaves no holder behind, whatever it did.
class TDACDatabaseConnectionTest : public ::testing::Test
{
protected:
    // Also runs after tests that destroyed the holder themselves or never had one, so
    // DestroySingleton is called here without a holder too.
    void TearDown() override { TDACDatabaseConnection::DestroySingleton(); }
};

} // namespace

TEST_F(TDACDatabaseConnectionTest, exists_only_between_create_and_destroy)
{
    EXPECT_EQ(ErrorOf([] { TDACDatabaseConnection::GetSingleton(); }),
              QStringLiteral("Error: Object not created, use TDACDatabaseConnection.CreateSingleton."));

    TDACDatabaseConnection &created = TDACDatabaseConnection::CreateSingleton();
    // Addresses are compared, so a copy with equal contents would not pass.
    EXPECT_EQ(&TDACDatabaseConnection::GetSingleton(), &created);
    EXPECT_EQ(&TDACDatabaseConnection::GetSingleton().GetDACDatabase(), &created.GetDACDatabase());
    EXPECT_EQ(ErrorOf([] { TDACDatabaseConnection::CreateSingleton(); }),
              QStringLiteral("Error: Object already created, use TDACDatabaseConnection.GetSingleton."));

    TDACDatabaseConnection::DestroySingleton();
    EXPECT_EQ(ErrorOf([] { TDACDatabaseConnection::GetSingleton(); }),
              QStringLiteral("Error: Object not created, use TDACDatabaseConnection.CreateSingleton."));
}

TEST_F(TDACDatabaseConnectionTest, refuses_direct_construction)
{
    EXPECT_EQ(
        ErrorOf([] { new TDACDatabaseConnection(); }),
        QStringLiteral(
            "Error: Do not use TDACDatabaseConnection.Create, use TDACDatabaseConnection.CreateSingleton."));
    // The refused construction must not register a holder as a side effect.
    EXPECT_EQ(ErrorOf([] { TDACDatabaseConnection::GetSingleton(); }),
              QStringLiteral("Error: Object not created, use TDACDatabaseConnection.CreateSingleton."));
}

TEST_F(TDACDatabaseConnectionTest, connects_the_held_database)
{
    TDBUpdateTestFolder folder;
    TDACDatabaseConnection &connection = TDACDatabaseConnection::CreateSingleton();

    connection.Connect(TDACServerDBTypes::dtFirebirdEmbedded, folder.Database(), QStringLiteral("SYSDBA"),
                       QStringLiteral("masterkey"), false);

    EXPECT_TRUE(connection.GetDACDatabase().GetConnected());
    EXPECT_GE(connection.GetDACDatabase().DBVersion(), 1);
    // Qt lists its connections by name for the whole process, so a count of 1 also shows that
    // nothing else in this process left one open.
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), 1);

    TDACDatabaseConnection::DestroySingleton();

    // A connection that is merely closed would still be listed, so destroying the holder has to
    // remove it from Qt's list as well.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// One connect that must fail. With both flags false the path is the test folder's own database, so
// the failure comes from Kind alone.
struct TWrappedErrorCase
{
    const char *Name;
    TDACServerDBTypes Kind;
    bool EmptyPath;
    bool MissingFile;
    const char *Inner; // "<path>" stands for the database path
};

class TDACDatabaseConnectionErrors : public TDACDatabaseConnectionTest,
                                     public ::testing::WithParamInterface<TWrappedErrorCase>
{
};

TEST_P(TDACDatabaseConnectionErrors, are_wrapped_in_the_could_not_connect_text)
{
    const TWrappedErrorCase &c = GetParam();
    TDBUpdateTestFolder folder;
    // EmptyPath is looked at first and would win if both flags were set.
    const QString path = c.EmptyPath     ? QString()
                         : c.MissingFile ? folder.File(QStringLiteral("data/GONE.FDB"))
                                         : folder.Database();
    TDACDatabaseConnection &connection = TDACDatabaseConnection::CreateSingleton();

    const QString message = ErrorOf([&] {
        connection.Connect(c.Kind, path, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true);
    });

    // For MissingFile the path occurs twice, once in the frame and once in the inner text where
    // the marker is replaced. The other inner texts hold no marker and pass through unchanged.
    EXPECT_EQ(message,
              CouldNotConnect(path, QString::fromLatin1(c.Inner).replace(QLatin1String("<path>"), path)));
    EXPECT_FALSE(connection.GetDACDatabase().GetConnected());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, TDACDatabaseConnectionErrors,
    ::testing::Values(TWrappedErrorCase{"MissingFile", TDACServerDBTypes::dtFirebirdEmbedded, false, true,
                                        "File <path> does not exist"},
                      TWrappedErrorCase{"EmptyPath", TDACServerDBTypes::dtFirebirdEmbedded, true, false,
                                        "TDACDatabase.Connect: Path is empty"},
                      TWrappedErrorCase{"UnknownKind", TDACServerDBTypes::dtUnknown, false, false,
                                        "TDACDatabase.Connect: DBType=Unknown is illegal"},
                      TWrappedErrorCase{"PostgreSQL", TDACServerDBTypes::dtdbxPostgreSQL, false, false,
                                        "TDACDatabase.Connect: Unknown DBType"}),
    [](const ::testing::TestParamInfo<TWrappedErrorCase> &info) { return std::string(info.param.Name); });

TEST_F(TDACDatabaseConnectionTest, wraps_a_driver_failure_too)
{
    TDBUpdateTestFolder folder;
    const QString notADatabase = folder.File(QStringLiteral("data/NOTADB.FDB"));
    QFile file(notADatabase);
    // The file has to exist, otherwise the missing-file check would answer before the driver is
    // reached.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    // Closing flushes the buffered bytes to disk before the database engine opens the file.
    file.close();
    TDACDatabaseConnection &connection = TDACDatabaseConnection::CreateSingleton();

    const QString message = ErrorOf([&] {
        connection.Connect(TDACServerDBTypes::dtFirebirdEmbedded, notADatabase, QStringLiteral("SYSDBA"),
                           QStringLiteral("masterkey"), true);
    });

    // The text in the middle is the driver's own, so just the two ends of the frame are compared.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not connect to the database %1.\r"
                                                  "Please verify the database settings (Database, "
                                                  "DatabaseUser) in PLOVA.conf.\r\r(ErrorMessage = ")
                                       .arg(notADatabase)))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(", ErrorClass = EPlovaError)")));
    // The frame around an empty message has a known length. Anything longer proves that the
    // driver's text really stands between the two ends.
    EXPECT_GT(message.size(), CouldNotConnect(notADatabase, QString()).size());
    EXPECT_FALSE(connection.GetDACDatabase().GetConnected());
}
