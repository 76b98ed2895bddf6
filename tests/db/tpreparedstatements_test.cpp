// The data module's statement cache: one prepared statement per text while
// a transaction is open, run again with new values, and none once it ends,
// so that a later transaction never reads through a statement of an
// earlier one.
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/registry.h>

#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

namespace {

// The cache goes by the text of a statement, so the tests share these two texts: every run of
// either one counts as the same statement, whatever value is bound.
const QString cCount = QStringLiteral("SELECT COUNT(*) FROM Numbers WHERE N > ?");
const QString cInsert = QStringLiteral("INSERT INTO Numbers (N) VALUES (?)");

class TPreparedStatementsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FModule.Connect(FFolder.Database());
        // The CHECK gives the tests an insert that prepares without error and fails only when it
        // runs: 99 would be stored, 100 is refused.
        FModule.Execute(QStringLiteral("CREATE TABLE Numbers (N INTEGER CHECK (N < 100))"));
        for (int n = 1; n <= 3; ++n)
            FModule.Execute(cInsert, {n});
    }

    // Counts the rows strictly above the given number, so Count(0) is the number of all rows as
    // long as the tests insert positive numbers.
    int Count(int above) { return FModule.SelectValue(cCount, {above}).toInt(); }

    // Members are destroyed in reverse order, so the module goes before the folder that holds its
    // database.
    TTestProgramFolder FFolder;
    TdmPlovaADO FModule;
};

TEST_F(TPreparedStatementsTest, in_a_transaction_each_text_is_prepared_once_and_bound_anew)
{
    TDbTransaction transaction(FModule);
    // Three values go through one text: of the rows 1, 2 and 3, three lie above 0, one above 2 and
    // none above 5. A value left over from the run before would repeat the first answer.
    EXPECT_EQ(Count(0), 3);
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(Count(5), 0);
    EXPECT_EQ(FModule.Statements().Count(), 1);

    FModule.Execute(cInsert, {7});
    FModule.Execute(cInsert, {8});
    // One entry for the count and one for the insert; the second insert adds none.
    EXPECT_EQ(FModule.Statements().Count(), 2);
    // The transaction's own rows, through the statement prepared before them.
    EXPECT_EQ(Count(5), 2);
    EXPECT_EQ(
        FModule.Query(QStringLiteral("SELECT N FROM Numbers WHERE N > ? ORDER BY N"), {6}).RecordCount(), 2);
    // The end of the transaction must empty the cache, which the next line checks while the module
    // is still connected.
    transaction.Commit();
    EXPECT_EQ(FModule.Statements().Count(), 0);
}

TEST_F(TPreparedStatementsTest, outside_a_transaction_nothing_is_kept)
{
    EXPECT_EQ(Count(0), 3);
    FModule.Execute(cInsert, {4});
    EXPECT_EQ(Count(0), 4);
    EXPECT_EQ(FModule.Statements().Count(), 0);
}

TEST_F(TPreparedStatementsTest, a_later_transaction_sees_what_was_committed_and_rolled_back_in_between)
{
    FModule.BeginTransaction();
    EXPECT_EQ(Count(0), 3);
    FModule.CommitTransaction();
    FModule.Execute(cInsert, {4});

    // The second transaction must count the 4 that was stored between the two. Its own 5 raises
    // the count to five, and the rollback takes it back to four, the number the third transaction
    // starts from.
    FModule.BeginTransaction();
    EXPECT_EQ(Count(0), 4);
    FModule.Execute(cInsert, {5});
    EXPECT_EQ(Count(0), 5);
    FModule.RollbackTransaction();
    EXPECT_EQ(FModule.Statements().Count(), 0);

    TDbTransaction transaction(FModule);
    EXPECT_EQ(Count(0), 4);
    FModule.Execute(cInsert, {6});
    EXPECT_EQ(Count(0), 5);
    transaction.Commit();
    EXPECT_EQ(Count(0), 5);
}

TEST_F(TPreparedStatementsTest, a_failing_statement_raises_the_drivers_message_and_the_others_go_on)
{
    TDbTransaction transaction(FModule);
    EXPECT_EQ(Count(0), 3);
    EXPECT_THROW(FModule.Execute(QStringLiteral("INSERT INTO Missing (N) VALUES (?)"), {1}), EPlovaError);
    FModule.Execute(cInsert, {9});
    // The prepared insert refused once, then run again.
    EXPECT_THROW(FModule.Execute(cInsert, {100}), EPlovaError);
    // The count and the insert remain. The statement that could not be prepared left no entry, and
    // the insert that was refused at its run kept its own.
    EXPECT_EQ(FModule.Statements().Count(), 2);
    FModule.Execute(cInsert, {10});
    // The rows are 1, 2, 3, 9 and 10; neither failure ended the transaction or undid the 9 stored
    // before the refused 100.
    EXPECT_EQ(Count(0), 5);
}

TEST_F(TPreparedStatementsTest, closing_the_connection_in_a_transaction_frees_the_statements)
{
    // Begun by hand and not through TDbTransaction, because the connection is closed before the
    // transaction is ended.
    FModule.BeginTransaction();
    FModule.Execute(cInsert, {4});
    ASSERT_EQ(FModule.Statements().Count(), 1);

    FModule.CloseDataBasePLOVA();
    EXPECT_EQ(FModule.Statements().Count(), 0);
    FModule.Connect(FFolder.Database());
    TDbTransaction transaction(FModule);
    // The 4 was never committed, so the reopened database holds the three rows of SetUp.
    EXPECT_EQ(Count(0), 3);
}

// A failure names the store's operation and the statement, with its
// placeholders, in the failure log; the user's message stays the driver's.
struct TStatementFailure
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *Name;
    QString Sql;
    QString Operation;
};

void PrintTo(const TStatementFailure &failure, std::ostream *out)
{
    *out << failure.Name;
}

// Takes over the fixture, so each case runs against its own Numbers table with the same CHECK.
class TStatementFailureTest : public TPreparedStatementsTest,
                              public ::testing::WithParamInterface<TStatementFailure>
{
};

TEST_P(TStatementFailureTest, the_failure_log_names_the_operation_and_statement_and_no_bound_value)
{
    const TStatementFailure &failure = GetParam();
    try {
        // The value 4242 breaks the CHECK of Numbers and is easy to find in a log. The exception
        // must come through LoggingFailures, or the catch below would never be reached.
        LoggingFailures(QStringLiteral("Export"), [&] { FModule.Execute(failure.Sql, {4242}); });
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Operation(), failure.Operation);
        EXPECT_EQ(error.Statement(), failure.Sql);
        EXPECT_FALSE(error.Message().contains(failure.Sql)) << error.Message().toStdString();
    }
    QFile log(FailureLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The line breaks on both sides pin the whole line, so an operation that merely begins with
    // the expected word does not pass.
    EXPECT_TRUE(
        text.contains(QStringLiteral("\n    in store operation: ") + failure.Operation + QLatin1Char('\n')))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n    statement: ") + failure.Sql + QLatin1Char('\n')))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("4242"))) << text.toStdString();
}

// The two cases fail at different stages: a missing table is noticed when the statement is
// prepared, the CHECK only when the prepared insert is run with its value.
INSTANTIATE_TEST_SUITE_P(
    Statements, TStatementFailureTest,
    ::testing::Values(TStatementFailure{"prepare", QStringLiteral("INSERT INTO Missing (N) VALUES (?)"),
                                        QStringLiteral("prepare")},
                      TStatementFailure{"execute", cInsert, QStringLiteral("execute")}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(TPreparedStatementsTest, the_password_in_a_failing_statement_never_reaches_the_log)
{
    // The password is stored before the failing statement runs, so that the log has a known value
    // to mask.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("DatabaseAdminPassword"),
                          QStringLiteral("s3cret-pw"));
    EXPECT_THROW(
        LoggingFailures(QStringLiteral("Team store check"),
                        [&] { FModule.SelectValue(QStringLiteral("SELECT 's3cret-pw' FROM Missing")); }),
        EPlovaError);
    QFile log(FailureLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Only the password gives way to the asterisks; the quotes and the rest of the statement stay
    // readable.
    EXPECT_TRUE(text.contains(QStringLiteral("statement: SELECT '***' FROM Missing"))) << text.toStdString();
    // Searches for the beginning of the password alone, so a value masked only in part fails too.
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret"))) << text.toStdString();
}

} // namespace
