// The store's indexes: the pristine database has them all, and a database
// file made without them gets them, once, at start-up.
#include <db/tdmplovaado.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/tstoreclone.h>

#include <gtest/gtest.h>

namespace {

// PresentStoreIndexes walks this list in order, so a complete database gives back an equal list
// without sorting. A new index has to be added here too, or its absence goes unnoticed.
const QStringList cStoreIndexes{
    QStringLiteral("RUNSPROJECT"),         QStringLiteral("RUNSSCHEME"),
    QStringLiteral("RUNSSUBSTANCE"),       QStringLiteral("CFUPSTREAMRUN"),
    QStringLiteral("PROJECTSHIGHESTID"),   QStringLiteral("RUNSHIGHESTID"),
    QStringLiteral("SCHEMESHIGHESTID"),    QStringLiteral("APPLICATIONSHIGHESTID"),
    QStringLiteral("CFUPSTREAMHIGHESTID"), QStringLiteral("PROJECTSCAPTION")};

QStringList PresentStoreIndexes()
{
    QStringList present;
    for (const QString &name : cStoreIndexes) {
        // An index that exists gives the constant 1 and a missing one gives no row, hence the null
        // test. TRIM takes off the blank padding of the system table's name column.
        if (!dmPlovaADO
                 ->SelectValue(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = ?"),
                               {name})
                 .isNull())
            present << name;
    }
    return present;
}

class TStoreIndexesTest : public ::testing::Test
{
protected:
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TStoreIndexesTest, the_pristine_database_has_every_index_and_gets_none_twice)
{
    EXPECT_EQ(PresentStoreIndexes(), cStoreIndexes);
    // The return value is the number of indexes made: 0 here, 2 after the two drops in the next
    // test.
    EXPECT_EQ(dmPlovaADO->Indexes().ProvideIndexes(), 0);
}

TEST_F(TStoreIndexesTest, an_older_database_gets_the_missing_indexes_once_and_keeps_its_rows)
{
    const QStringList before = TPlovaDatabase::UserTableContents();
    for (const QString &name : {QStringLiteral("RUNSPROJECT"), QStringLiteral("RUNSHIGHESTID")}) {
        dmPlovaADO->Execute(QStringLiteral("DROP INDEX %1").arg(name));
    }
    // Without this check a drop that did nothing would only show up later as a wrong count.
    ASSERT_EQ(PresentStoreIndexes().size(), cStoreIndexes.size() - 2);

    EXPECT_EQ(dmPlovaADO->Indexes().ProvideIndexes(), 2);
    EXPECT_EQ(PresentStoreIndexes(), cStoreIndexes);
    EXPECT_EQ(dmPlovaADO->Indexes().ProvideIndexes(), 0);
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    // The highest-ID lookups read the same values through the new index.
    EXPECT_EQ(dmPlovaADO->GetLastRunID(),
              dmPlovaADO->SelectValue(QStringLiteral("SELECT FIRST 1 RunID FROM Runs ORDER BY RunID DESC"))
                  .toInt());
}

} // namespace

namespace {

// Firebird keeps an index's selectivity as 1 divided by its number of distinct keys: 20 distinct
// keys give 0.05. Inserting rows leaves the stored figure as it was until the statistics are
// computed again.
double RunsProjectSelectivity()
{
    return dmPlovaADO
        ->SelectValue(
            QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'RUNSPROJECT'"))
        .toDouble();
}

int RunCount()
{
    return dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM Runs")).toInt();
}

TEST_F(TStoreIndexesTest, statistics_are_recomputed_once_when_the_store_outgrew_them)
{
    // The count is a divisor in the next check, so an empty table has to stop the test here.
    ASSERT_GT(RunCount(), 0);
    EXPECT_NEAR(RunsProjectSelectivity(), 1.0 / RunCount(), 1e-6) << "the pristine file's own rows";
    EXPECT_FALSE(dmPlovaADO->Indexes().RefreshStaleIndexStatistics());

    TStoreClone::CopyProjects(dmPlovaADO->Database(), 3);
    // Taken after the copying, so that the last check shows the refresh itself leaves the rows
    // alone.
    const QStringList grown = TPlovaDatabase::UserTableContents();
    EXPECT_TRUE(dmPlovaADO->Indexes().RefreshStaleIndexStatistics());
    EXPECT_NEAR(RunsProjectSelectivity(), 1.0 / RunCount(), 1e-6);
    // The figure fits the rows again, so a second call finds nothing to do.
    EXPECT_FALSE(dmPlovaADO->Indexes().RefreshStaleIndexStatistics());
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), grown);
}

} // namespace
