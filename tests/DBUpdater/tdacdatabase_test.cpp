/*
 * Exercises TDACDatabase on embedded Firebird databases in test folders: connecting and its
 * refusals, single statements and values, the schema version, update scripts and the backup copy.
 * The fixture gives a test a connected database with an empty table T_SCRIPT, while the tests
 * about connecting build their own folder and database object. Errors are compared by message
 * through ErrorOf, and a reconnect is recognised by a changed Firebird connection number.
 */
#include "errorof.h"
#include <support/tdbupdatetestfolder.h>

#include <DBUpdater/tdacdatabase.h>
#include <support/filemode.h>
#include <support/tscriptedmessages.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class TDACDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDatabase.SetReconnectWait(0);
        FFolder.ConnectTo(FDatabase);
        // The table has no key, so a statement that ran twice by mistake would show up as a second
        // row instead of an error.
        FDatabase.ExecuteDirect(
            QStringLiteral("CREATE TABLE T_SCRIPT (ID INTEGER, CONN BIGINT, TXT VARCHAR(100))"));
    }

    // Firebird gives each new attachment another number, so comparing two results tells whether
    // the database was reconnected in between. RDB$DATABASE holds exactly one row, which makes it
    // fit for fetching a single value.
    qint64 Attachment()
    {
        return FDatabase
            .SingleValueFetch(QStringLiteral("CURRENT_CONNECTION"), QStringLiteral("RDB$DATABASE"), QString())
            .toLongLong();
    }

    // The row must exist, since a fetch that finds none throws. The field may also be an
    // expression such as COUNT(*).
    QVariant ScriptValue(const QString &field, int id)
    {
        return FDatabase.SingleValueFetch(field, QStringLiteral("T_SCRIPT"), QStringLiteral("ID=%1").arg(id));
    }

    // COUNT(*) yields a row even for an empty table, so this gives 0 where a fetch of a plain
    // column would throw.
    int ScriptRows()
    {
        return FDatabase.SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("T_SCRIPT"), QString())
            .toInt();
    }

    TDBUpdateTestFolder FFolder;
    TScriptedMessages::TGuard FMessages;
    // Declared last and therefore destroyed first, so the database object is gone before the
    // folder that holds its file.
    TDACDatabase FDatabase;
};

} // namespace

// --- connecting ---

struct TConnectErrorCase
{
    // Becomes part of the test's name, so it must be unique within the suite and consist of
    // letters, digits and underscores.
    const char *Name;
    TDACServerDBTypes Kind;
    const char *Path;     // relative to the test folder; "<db>" for the test database
    const char *Expected; // "<abs>" stands for the absolute path
};

class TDACDatabaseConnectErrors : public ::testing::TestWithParam<TConnectErrorCase>
{
};

TEST_P(TDACDatabaseConnectErrors, fail_with_the_message_of_the_case_and_stay_disconnected)
{
    const TConnectErrorCase &c = GetParam();
    TTestProgramFolder folder;
    const QString given = QString::fromLatin1(c.Path);
    // A blank path is passed on untouched, because joined to the folder it would no longer be
    // blank. A name such as data/MISSING.FDB is placed in the test folder, and the resulting path
    // also replaces the placeholder in the expected message.
    const QString path = given == QLatin1String("<db>") ? folder.Database()
                         : given.trimmed().isEmpty()    ? given
                                                        : folder.File(given);
    bool updaterCalled = false;
    TDACDatabase database;
    // The assignment both records the call and returns true, so an updater reached by mistake
    // would accept the database and be noticed by the last check.
    database.SetDBUpdater([&](TDACDatabase &, int, bool) { return updaterCalled = true; });

    const QString message = ErrorOf(
        [&] { database.Connect(c.Kind, path, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true); });

    EXPECT_EQ(message, QString::fromLatin1(c.Expected).replace(QLatin1String("<abs>"), path));
    EXPECT_FALSE(database.GetConnected());
    EXPECT_FALSE(updaterCalled);
}

// The cases about the kind of database use the existing test file, so their error can only come
// from the kind and not from a missing file. The kinds fall into three groups with different
// messages: illegal, unknown and not supported.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TDACDatabaseConnectErrors,
    ::testing::Values(TConnectErrorCase{"EmptyPath", TDACServerDBTypes::dtFirebirdEmbedded, "",
                                        "TDACDatabase.Connect: Path is empty"},
                      TConnectErrorCase{"BlankPath", TDACServerDBTypes::dtFirebirdEmbedded, "   ",
                                        "TDACDatabase.Connect: Path is empty"},
                      TConnectErrorCase{"MissingFile", TDACServerDBTypes::dtFirebirdEmbedded,
                                        "data/MISSING.FDB", "File <abs> does not exist"},
                      TConnectErrorCase{"Unknown", TDACServerDBTypes::dtUnknown, "<db>",
                                        "TDACDatabase.Connect: DBType=Unknown is illegal"},
                      TConnectErrorCase{"InterBase", TDACServerDBTypes::dtInterBase, "<db>",
                                        "TDACDatabase.Connect: Unknown DBType"},
                      TConnectErrorCase{"OdbcPostgreSQL", TDACServerDBTypes::dtOpenODBCPostgreSQL, "<db>",
                                        "TDACDatabase.Connect: Unknown DBType"},
                      TConnectErrorCase{"DbxPostgreSQL", TDACServerDBTypes::dtdbxPostgreSQL, "<db>",
                                        "TDACDatabase.Connect: Unknown DBType"},
                      TConnectErrorCase{"Oracle", TDACServerDBTypes::dtOracle, "<db>",
                                        "TDACDatabase.Connect: DBType=Oracle is not supported"},
                      TConnectErrorCase{"OdbcAccess", TDACServerDBTypes::dtOpenODBCMSAccess, "<db>",
                                        "TDACDatabase.Connect: DBType=OpenODBCMSAccess is not supported"}),
    [](const ::testing::TestParamInfo<TConnectErrorCase> &info) { return std::string(info.param.Name); });

TEST(TDACDatabaseConnect, makes_a_relative_path_absolute_and_reads_the_version_for_the_updater)
{
    TDBUpdateTestFolder folder;
    folder.SetVersion(2);
    const QString previous = QDir::currentPath();
    // The working directory belongs to the whole process. It is changed only so that the relative
    // path below leads to the test database, and is put back before the checks.
    QDir::setCurrent(folder.Path());
    TDACDatabase database;
    int versionSeen = 0;
    bool forceSeen = false;
    // The updater is called while the connection is open and receives the stored version, here 2,
    // together with the last argument of Connect as its force flag.
    database.SetDBUpdater([&](TDACDatabase &db, int version, bool force) {
        EXPECT_TRUE(db.GetConnected());
        versionSeen = version;
        forceSeen = force;
        return true;
    });

    database.Connect(TDACServerDBTypes::dtFirebirdEmbedded, QStringLiteral("data/PLOVA.FDB"),
                     QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true);
    QDir::setCurrent(previous);

    EXPECT_TRUE(database.GetConnected());
    // The path was given as data/PLOVA.FDB, so this holds only when Connect keeps the absolute
    // form.
    EXPECT_EQ(database.DBPath(), QFileInfo(folder.Database()).absoluteFilePath());
    EXPECT_EQ(versionSeen, 2);
    EXPECT_TRUE(forceSeen);
}

// A refusal is not an error: Connect returns without throwing, so a caller has to ask GetConnected
// to learn the outcome.
TEST(TDACDatabaseConnect, closes_the_connection_when_the_updater_refuses_the_database)
{
    TDBUpdateTestFolder folder;
    TDACDatabase database;
    database.SetDBUpdater([](TDACDatabase &, int, bool) { return false; });

    database.Connect(TDACServerDBTypes::dtFirebirdEmbedded, folder.Database(), QStringLiteral("SYSDBA"),
                     QStringLiteral("masterkey"), false);

    EXPECT_FALSE(database.GetConnected());
}

// The updater's exception leaves Connect with its message unchanged, and the connection is closed
// nevertheless.
TEST(TDACDatabaseConnect, closes_the_connection_when_the_updater_fails)
{
    TDBUpdateTestFolder folder;
    TDACDatabase database;
    database.SetDBUpdater(
        [](TDACDatabase &, int, bool) -> bool { throw EPlovaError(QStringLiteral("broken")); });

    EXPECT_EQ(ErrorOf([&] {
                  database.Connect(TDACServerDBTypes::dtFirebirdEmbedded, folder.Database(),
                                   QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), false);
              }),
              QStringLiteral("broken"));
    EXPECT_FALSE(database.GetConnected());
}

TEST_F(TDACDatabaseTest, notes_whether_the_bookkeeping_table_is_there_on_every_connect)
{
    // The table is dropped if the test database brings it along, so that the first half starts
    // from a known state. The connect that follows is needed because its presence is noted while
    // connecting.
    if (FDatabase.SysTablesThere())
        FDatabase.ExecuteDirect(QStringLiteral("DROP TABLE SYSTABLES"));
    FFolder.ConnectTo(FDatabase);
    EXPECT_FALSE(FDatabase.InquireSysTables());
    EXPECT_FALSE(FDatabase.SysTablesThere());
    FDatabase.ExecuteDirect(
        QStringLiteral("CREATE TABLE SYSTABLES (TABLENAME VARCHAR(40), HIGHESTID INTEGER)"));

    // The table was created over the open connection; connecting once more must replace the
    // earlier finding.
    FFolder.ConnectTo(FDatabase);

    EXPECT_TRUE(FDatabase.InquireSysTables());
    EXPECT_TRUE(FDatabase.SysTablesThere());
}

// --- operations that need a connection ---

struct TNeedsConnectionCase
{
    // Serves as the test's name and is also inserted into the expected message, so it must be
    // spelled exactly like the method.
    const char *Operation;
    std::function<void(TDACDatabase &)> Call;
};

class TDACDatabaseWithoutConnection : public ::testing::TestWithParam<TNeedsConnectionCase>
{
};

// The missing connection is reported before the arguments matter: even an empty script given to
// SingleVersionUpdate is refused.
TEST_P(TDACDatabaseWithoutConnection, refuses_the_operation)
{
    TDACDatabase database;
    EXPECT_EQ(
        ErrorOf([&] { GetParam().Call(database); }),
        QStringLiteral("TDACDatabase.%1: Database connection does not exist.").arg(GetParam().Operation));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, TDACDatabaseWithoutConnection,
    ::testing::Values(TNeedsConnectionCase{"ExecuteDirect",
                                           [](TDACDatabase &db) {
                                               db.ExecuteDirect(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
                                           }},
                      TNeedsConnectionCase{"ServerDateTime",
                                           [](TDACDatabase &db) {
                                               db.ServerDateTime();
                                           }},
                      TNeedsConnectionCase{"DBVersion",
                                           [](TDACDatabase &db) {
                                               db.DBVersion();
                                           }},
                      TNeedsConnectionCase{"SingleValueFetch",
                                           [](TDACDatabase &db) {
                                               db.SingleValueFetch(QStringLiteral("1"),
                                                                   QStringLiteral("RDB$DATABASE"), QString());
                                           }},
                      TNeedsConnectionCase{"SingleVersionUpdate",
                                           [](TDACDatabase &db) {
                                               db.SingleVersionUpdate({});
                                           }},
                      TNeedsConnectionCase{"CreateDBBackupFile",
                                           [](TDACDatabase &db) {
                                               db.CreateDBBackupFile(1);
                                           }}),
    [](const ::testing::TestParamInfo<TNeedsConnectionCase> &info) {
        return std::string(info.param.Operation);
    });

// A database that was connected once must refuse in the same way as one that never was.
TEST_F(TDACDatabaseTest, refuses_operations_after_disconnecting)
{
    FDatabase.Disconnect();
    EXPECT_FALSE(FDatabase.GetConnected());
    EXPECT_EQ(ErrorOf([&] { FDatabase.DBVersion(); }),
              QStringLiteral("TDACDatabase.DBVersion: Database connection does not exist."));
}

// --- statements and values ---

TEST_F(TDACDatabaseTest, executes_statements_and_fetches_single_values)
{
    FDatabase.ExecuteDirect(QStringLiteral("INSERT INTO T_SCRIPT (ID, TXT) VALUES (1, 'one')"));
    FDatabase.ExecuteDirect(QStringLiteral("INSERT INTO T_SCRIPT (ID, TXT) VALUES (2, 'two')"));

    // ExecuteDirect returns the number of rows it touched. Without a condition the update reaches
    // both rows, which also explains the sum of 7 + 7 = 14 below.
    EXPECT_EQ(FDatabase.ExecuteDirect(QStringLiteral("UPDATE T_SCRIPT SET CONN=7")), 2);
    EXPECT_EQ(ScriptValue(QStringLiteral("TXT"), 2).toString(), QStringLiteral("two"));
    EXPECT_EQ(FDatabase.SingleValueFetch(QStringLiteral("SUM(CONN)"), QStringLiteral("T_SCRIPT"), QString())
                  .toInt(),
              14);
}

// Finding no row is an error and not an empty value. The message quotes the full query, in which
// the field carries the alias MVALUE and the condition follows WHERE.
TEST_F(TDACDatabaseTest, names_the_query_when_a_single_value_fetch_finds_no_row)
{
    EXPECT_EQ(ErrorOf([&] { ScriptValue(QStringLiteral("TXT"), 9); }),
              QStringLiteral("TDACDatabase.SingleValueFetch: Empty recordset for query "
                             "\"SELECT TXT AS MVALUE FROM T_SCRIPT WHERE ID=9\"."));
}

TEST_F(TDACDatabaseTest, reports_the_driver_message_of_a_failing_statement)
{
    const QString message
        = ErrorOf([&] { FDatabase.ExecuteDirect(QStringLiteral("DELETE FROM NO_SUCH_TABLE")); });
    // Only the table name is looked for, because the rest of the text is worded by the driver.
    EXPECT_TRUE(message.contains(QLatin1String("NO_SUCH_TABLE"))) << message.toStdString();
}

TEST_F(TDACDatabaseTest, reads_the_server_clock)
{
    const QDateTime server = FDatabase.ServerDateTime();
    // This has to stop the test: secsTo returns 0 for an invalid time, so the comparison below
    // would pass.
    ASSERT_TRUE(server.isValid());
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
}

// --- schema version ---

class TDACDatabaseVersionGap : public ::testing::TestWithParam<TVersionTableGap>
{
};

TEST_P(TDACDatabaseVersionGap, reads_1_and_leaves_the_table_with_its_one_row_1)
{
    TDBUpdateTestFolder folder;
    folder.MakeVersionGap(GetParam());
    TDACDatabase database;
    folder.ConnectTo(database);

    // The first call has to fill the gap and the second must find what the first stored. A second
    // inserted row would show in the count that follows.
    EXPECT_EQ(database.DBVersion(), 1);
    EXPECT_EQ(database.DBVersion(), 1);
    EXPECT_EQ(
        database.SingleValueFetch(QStringLiteral("COUNT(*)"), QStringLiteral("SYSDBINFO"), QString()).toInt(),
        1);
    // Disconnecting first makes sure that the version read from the folder is one that outlives
    // the connection.
    database.Disconnect();
    EXPECT_EQ(folder.StoredVersion(), 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, TDACDatabaseVersionGap,
                         ::testing::Values(TVersionTableGap::Missing, TVersionTableGap::Empty),
                         VersionGapName);

TEST(TDACDatabaseVersion, raises_the_stored_version_by_one)
{
    TDBUpdateTestFolder folder;
    folder.SetVersion(2);
    TDACDatabase database;
    folder.ConnectTo(database);

    // IncDBVersion returns the version after the increase, so starting at 2 the two calls give 3
    // and 4, and the last one is what stays stored.
    EXPECT_EQ(database.DBVersion(), 2);
    EXPECT_EQ(database.IncDBVersion(), 3);
    EXPECT_EQ(database.IncDBVersion(), 4);
    database.Disconnect();
    EXPECT_EQ(folder.StoredVersion(), 4);
}

// --- update scripts ---

TEST_F(TDACDatabaseTest, leaves_comments_out_of_a_statement_and_joins_its_lines_with_one_blank)
{
    const int version = FDatabase.DBVersion();
    // The two comment lines and the empty line drop out, and the other three lines before the
    // marker form one insert. Its expression 'a' || 'b' is what puts ab into TXT.
    const int result = FDatabase.SingleVersionUpdate({
        QStringLiteral("// add one row"),
        QStringLiteral("insert into t_script (id, txt)"),
        QStringLiteral("// the value follows"),
        QString(),
        QStringLiteral("values (1, 'a' ||"),
        QStringLiteral("'b')"),
        QStringLiteral("<COMMIT>"),
    });

    // A script that ran through raises the version by itself and returns the new number; the
    // caller does not call IncDBVersion.
    EXPECT_EQ(result, version + 1);
    EXPECT_EQ(FDatabase.DBVersion(), version + 1);
    EXPECT_EQ(ScriptRows(), 1);
    EXPECT_EQ(ScriptValue(QStringLiteral("TXT"), 1).toString(), QStringLiteral("ab"));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

struct TMarkerCase
{
    const char *Name;
    const char *Marker; // empty: the statement ends with the script
    // True when the statement is expected to run on a new connection instead of the one open
    // before the script.
    bool Reconnects;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TDACDatabaseScriptMarkers : public TDACDatabaseTest, public ::testing::WithParamInterface<TMarkerCase>
{
};

TEST_P(TDACDatabaseScriptMarkers, run_the_statement_on_the_right_connection)
{
    const qint64 before = Attachment();
    // The inserted row takes its CONN from current_connection, so the statement itself records
    // which connection it ran on.
    QStringList script = {QStringLiteral("insert into t_script (id, conn)"),
                          QStringLiteral("select 1, current_connection from rdb$database")};
    if (*GetParam().Marker)
        script << QString::fromLatin1(GetParam().Marker);

    FDatabase.SingleVersionUpdate(script);

    // Checked with ASSERT because fetching CONN from a missing row would throw.
    ASSERT_EQ(ScriptRows(), 1);
    const qint64 used = ScriptValue(QStringLiteral("CONN"), 1).toLongLong();
    if (GetParam().Reconnects)
        EXPECT_NE(used, before);
    else
        EXPECT_EQ(used, before);
    EXPECT_TRUE(FDatabase.GetConnected());
}

// COMMIT keeps the connection, while EXECUTE runs the statement on a new one. A statement left
// over at the end of the script is treated like EXECUTE. Letter case makes no difference, nor do
// the blanks around the indented marker.
INSTANTIATE_TEST_SUITE_P(Markers, TDACDatabaseScriptMarkers,
                         ::testing::Values(TMarkerCase{"Commit", "<COMMIT>", false},
                                           TMarkerCase{"CommitLowerCase", "<commit>", false},
                                           TMarkerCase{"CommitIndented", "  <Commit>  ", false},
                                           TMarkerCase{"Execute", "<EXECUTE>", true},
                                           TMarkerCase{"ExecuteMixedCase", "<Execute>", true},
                                           TMarkerCase{"TrailingStatement", "", true}),
                         [](const ::testing::TestParamInfo<TMarkerCase> &info) {
                             return std::string(info.param.Name);
                         });

// EXECUTE would normally reconnect, yet with only comments and empty lines before it there is
// nothing to run, so the connection number stays the same. The version still goes up by one for
// the script as a whole.
TEST_F(TDACDatabaseTest, does_nothing_at_a_marker_without_a_statement)
{
    const qint64 before = Attachment();
    const int version = FDatabase.DBVersion();

    EXPECT_EQ(
        FDatabase.SingleVersionUpdate({QStringLiteral("<commit>"), QStringLiteral("// nothing yet"),
                                       QStringLiteral("<EXECUTE>"), QString(), QStringLiteral("<execute>")}),
        version + 1);

    EXPECT_EQ(Attachment(), before);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// An empty script still counts as one version step, so a version without statements does not hold
// up the numbering.
TEST_F(TDACDatabaseTest, raises_the_version_for_a_script_without_lines)
{
    const int version = FDatabase.DBVersion();
    EXPECT_EQ(FDatabase.SingleVersionUpdate({}), version + 1);
    EXPECT_EQ(FDatabase.DBVersion(), version + 1);
}

TEST_F(TDACDatabaseTest, throws_the_failing_statement_keeps_what_ran_and_shows_nothing)
{
    const int version = FDatabase.DBVersion();

    QString message;
    // Caught by hand instead of through ErrorOf, because the operation and the statement carried
    // by the exception are checked too.
    try {
        FDatabase.SingleVersionUpdate({
            QStringLiteral("insert into t_script (id) values (1)"),
            QStringLiteral("<commit>"),
            QStringLiteral("update no_such_table"),
            QStringLiteral("set id = 2"),
            QStringLiteral("<commit>"),
            QStringLiteral("insert into t_script (id) values (3)"),
            QStringLiteral("<commit>"),
        });
        ADD_FAILURE() << "the failing statement was not reported";
    } catch (const EPlovaError &error) {
        message = error.Message();
        EXPECT_EQ(error.Operation(), QStringLiteral("update script"));
        EXPECT_EQ(error.Statement(), QStringLiteral("update no_such_table set id = 2"));
    }

    // The version stays where it was although the first statement had already been committed. The
    // third statement never runs, so one row is left, and the count for ID 1 shows that it is the
    // first one.
    EXPECT_EQ(FDatabase.DBVersion(), version);
    EXPECT_EQ(ScriptRows(), 1);
    EXPECT_EQ(ScriptValue(QStringLiteral("COUNT(*)"), 1).toInt(), 1);
    // The text breaks its lines with carriage returns alone and quotes the joined statement. The
    // driver's own message fills the rest up to the closing quotation mark, so only its mention of
    // the table is checked.
    const QString prefix = QStringLiteral("Database update error !\r"
                                          "Report the following error message to technical support:\r\r"
                                          "SQL=\"update no_such_table set id = 2\", Message=\"");
    EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QLatin1Char('"')));
    EXPECT_TRUE(message.mid(prefix.size()).contains(QLatin1String("NO_SUCH_TABLE")));
    // The error reaches the caller through the exception alone; showing it is left to the caller.
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join('|').toStdString();
}

// --- backup ---

TEST(TDACDatabaseBackup, names_the_copy_after_version_and_time)
{
    // The extension is written in lower case even if the database file has .FDB, and the time is
    // given as year to second without separators.
    EXPECT_EQ(TDACDatabase::BackupFileName(QStringLiteral("/opt/plova/data/PLOVA.FDB"), 1,
                                           QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("/opt/plova/data/PLOVA_Backup_v1_20090305140709.fdb"));
    // Only the last extension is cut off, so my.test.fdb keeps my.test. The year 812 is padded to
    // 0812, which keeps the stamp at fourteen digits.
    EXPECT_EQ(TDACDatabase::BackupFileName(QStringLiteral("/x/my.test.fdb"), 12,
                                           QDateTime(QDate(812, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("/x/my.test_Backup_v12_08121231000000.fdb"));
}

TEST_F(TDACDatabaseTest, copies_the_database_next_to_itself_and_reconnects)
{
    FDatabase.ExecuteDirect(QStringLiteral("INSERT INTO T_SCRIPT (ID, TXT) VALUES (5, 'kept')"));
    const QDateTime before = FDatabase.ServerDateTime();

    // With the umask out of the way, the mode 0600 expected below must come from the backup itself
    // and not from the environment of the test run.
    const TNoUmask noUmask;
    FDatabase.CreateDBBackupFile(2);

    EXPECT_TRUE(FDatabase.GetConnected());
    const QStringList backups = FFolder.BackupFiles();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups.first().startsWith(QLatin1String("PLOVA_Backup_v2_")))
        << backups.first().toStdString();
    // The prefix PLOVA_Backup_v2_ is 16 characters long, and the stamp after it has 14 digits. A
    // version of two digits would shift both.
    const QString stamp = backups.first().mid(16, 14);
    const QDateTime named = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"));
    // An invalid time would make the distance below 0 and let the comparison pass, so the test
    // stops here instead.
    ASSERT_TRUE(named.isValid()) << stamp.toStdString();
    EXPECT_LE(qAbs(named.secsTo(before)), 5);
    EXPECT_TRUE(backups.first().endsWith(QLatin1String(".fdb")));
    EXPECT_EQ(FileMode(FFolder.File(QStringLiteral("data/") + backups.first())), 0600);

    // Opening the copy as a database of its own proves that it is usable and that the row inserted
    // before the backup had reached the file.
    TDACDatabase copy;
    copy.Connect(TDACServerDBTypes::dtFirebirdEmbedded,
                 FFolder.File(QStringLiteral("data/") + backups.first()), QStringLiteral("SYSDBA"),
                 QStringLiteral("masterkey"), false);
    EXPECT_EQ(copy.SingleValueFetch(QStringLiteral("TXT"), QStringLiteral("T_SCRIPT"), QStringLiteral("ID=5"))
                  .toString(),
              QStringLiteral("kept"));
}

TEST_F(TDACDatabaseTest, reconnects_also_when_the_backup_cannot_be_written)
{
    // Folders in the place of every name the next minute could give the copy.
    const QDateTime now = FDatabase.ServerDateTime();
    // A file cannot be created where a folder already has its name. The range begins five seconds
    // early and ends a minute later, 66 names in all, because the exact second of the backup is
    // not known beforehand.
    for (int second = -5; second <= 60; ++second)
        QDir().mkpath(TDACDatabase::BackupFileName(FFolder.Database(), 1, now.addSecs(second)));

    const QString message = ErrorOf([&] { FDatabase.CreateDBBackupFile(1); });

    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Cannot copy file %1 to ").arg(QFileInfo(FFolder.Database()).absoluteFilePath())))
        << message.toStdString();
    EXPECT_TRUE(FDatabase.GetConnected());
    // Reading the empty table shows that the restored connection really answers queries and does
    // not merely report itself as connected.
    EXPECT_EQ(ScriptRows(), 0);
}
