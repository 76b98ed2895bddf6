/*
 * Tests key search and flag reading on a dataset, the error raised by a failing query, and nested
 * transactions, all against a real database file. The fixture connects, fills a six-row table in
 * one committed transaction and gives the dataset a sorted query, without opening it. Tests then
 * open it through the module or let the key search do so. Record numbers start at 0 and follow the
 * sort order.
 */
#include <db/tdataset.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <util/eplovaerror.h>

#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

namespace {

class TDataSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FModule.Connect(FFolder.Database());
        FModule.Execute(QStringLiteral("CREATE TABLE KeyRows (A INTEGER, B INTEGER, Flag VARCHAR(5))"));
        FModule.BeginTransaction();
        // Already in the order of the query, so the position in this list is the record number:
        // {3, 7} is record 3. The flags cover letter case, an empty text and null.
        const QList<QVariantList> rows
            = {{1, 1, "YES"}, {1, 2, "yes"}, {2, 1, "True"}, {3, 7, "NO"}, {4, 4, ""}, {5, 5, QVariant()}};
        for (const QVariantList &row : rows)
            FModule.Execute(QStringLiteral("INSERT INTO KeyRows VALUES (?, ?, ?)"), row);
        FModule.CommitTransaction();
        FDataSet.SetSql(QStringLiteral("SELECT A, B, Flag FROM KeyRows ORDER BY A, B"));
    }

    // Members are destroyed in reverse, so the dataset goes before the module, and the module
    // before the folder with its database.
    TTestProgramFolder FFolder;
    TdmPlovaADO FModule;
    TDataSet FDataSet;
};

TEST_F(TDataSetTest, finds_the_first_record_matching_all_keys)
{
    // Key values are matched against the leading columns, A and then B. The dataset has not been
    // opened by the test at this point.
    ASSERT_TRUE(FindKeyADO(FDataSet, FModule.Database(), {1, 2}));
    EXPECT_EQ(FDataSet.RecNo(), 1);
    // A shorter key compares only column A, so {3} finds the row {3, 7}.
    ASSERT_TRUE(FindKeyADO(FDataSet, FModule.Database(), {3}));
    EXPECT_EQ(FDataSet.FieldByName(QStringLiteral("b")).toInt(), 7);
}

TEST_F(TDataSetTest, missing_key_leaves_the_record_that_was_current)
{
    FModule.OpenDataSet(FDataSet);
    FDataSet.MoveTo(3); // A = 3
    EXPECT_FALSE(FindKeyADO(FDataSet, FModule.Database(), {9}));
    EXPECT_EQ(FDataSet.Field(0).toInt(), 3);
    EXPECT_EQ(FDataSet.RecNo(), 3);
}

TEST_F(TDataSetTest, missing_key_returns_to_the_first_record_of_the_current_key_value)
{
    FModule.OpenDataSet(FDataSet);
    FDataSet.MoveTo(1); // A = 1, second row of that key
    // No row has A = 1 and B = 9. The record moves from 1 back to 0, the first one with A = 1; in
    // the test before, A = 3 has a single row, so nothing seems to move.
    EXPECT_FALSE(FindKeyADO(FDataSet, FModule.Database(), {1, 9}));
    EXPECT_EQ(FDataSet.RecNo(), 0);
}

TEST_F(TDataSetTest, flags_read_as_field_values_by_their_first_character)
{
    FModule.OpenDataSet(FDataSet);
    QList<bool> flags;
    for (FDataSet.First(); !FDataSet.Eof(); FDataSet.Next())
        flags << FDataSet.FieldAsFlag(QStringLiteral("FLAG"));
    // "True" counts as set here, while SetDatabaseBoolStr accepts only the whole word yes.
    EXPECT_EQ(flags, (QList<bool>{true, true, true, false, false, false}));
}

TEST(TdmPlovaADOFlags, yes_in_any_case_and_nothing_else_is_true)
{
    EXPECT_TRUE(TdmPlovaADO::SetDatabaseBoolStr(QStringLiteral("yEs")));
    EXPECT_FALSE(TdmPlovaADO::SetDatabaseBoolStr(QStringLiteral("Y")));
    EXPECT_FALSE(TdmPlovaADO::SetDatabaseBoolStr(QStringLiteral("TRUE")));
    EXPECT_EQ(TdmPlovaADO::GetDatabaseBoolStr(true), QStringLiteral("YES"));
    EXPECT_EQ(TdmPlovaADO::GetDatabaseBoolStr(false), QStringLiteral("NO"));
}

TEST_F(TDataSetTest, a_failing_dataset_throws_the_drivers_message_and_stays_closed)
{
    // Captures messages for the length of the test, to show that the failure arrives only as an
    // exception.
    TScriptedMessages::TGuard messages;
    TDataSet broken(QStringLiteral("SELECT NoSuchColumn FROM KeyRows"));
    try {
        FModule.OpenDataSet(broken);
        ADD_FAILURE() << "no failure";
    } catch (const EPlovaError &error) {
        // The engine turns unquoted names into upper case, hence the spelling looked for.
        EXPECT_TRUE(error.Message().contains(QStringLiteral("NOSUCHCOLUMN")))
            << error.Message().toStdString();
    }
    EXPECT_FALSE(broken.IsOpen());
    EXPECT_TRUE(messages->Texts().isEmpty());
}

TEST_F(TDataSetTest, a_transaction_that_is_not_committed_leaves_nothing)
{
    {
        TDbTransaction outer(FModule);
        FModule.Execute(QStringLiteral("DELETE FROM KeyRows"));
        {
            TDbTransaction inner(FModule);
            FModule.Execute(QStringLiteral("INSERT INTO KeyRows VALUES (9, 9, 'NO')"));
            // Committing the inner transaction does not make its row permanent: the outer one
            // still rolls back both the delete and the insert, leaving the six original rows.
            inner.Commit();
        }
        // outer leaves its scope without Commit
    }
    EXPECT_EQ(FModule.SelectValue(QStringLiteral("SELECT COUNT(*) FROM KeyRows")).toInt(), 6);
}

TEST_F(TDataSetTest, an_inner_rollback_refuses_the_outer_commit)
{
    TDbTransaction outer(FModule);
    FModule.Execute(QStringLiteral("DELETE FROM KeyRows"));
    {
        // Ends at once without Commit, which dooms the whole nest.
        TDbTransaction inner(FModule);
    }
    EXPECT_THROW(outer.Commit(), EPlovaError);
    // Read while `outer` is still in scope, so the delete has already been undone by then.
    EXPECT_EQ(FModule.SelectValue(QStringLiteral("SELECT COUNT(*) FROM KeyRows")).toInt(), 6);
}

} // namespace
