/*
 * Runs TDravStore against a store file in a temporary folder that each test gets anew. The tests
 * save records built by Record and links between them, then read them back by GUID, kind or code,
 * either through the same store or through a second one opened on the same file. No test depends
 * on what another one stored.
 */
#include <drav/edraverror.h>
#include <drav/tdravstore.h>

#include "dravexamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a record with two attributes: the code under cAttrCode and a fixed MOLMASS, which later
// checks use to see whether attributes survive or disappear.
TDravSubstance Record(const QString &guid, TDravKind kind, const QString &code)
{
    TDravSubstance substance;
    substance.GUID = guid;
    substance.Kind = kind;
    substance.Values.insert(cAttrCode, code);
    substance.Values.insert(QStringLiteral("MOLMASS"), QStringLiteral("284.3"));
    return substance;
}

class TDravStoreTest : public ::testing::Test
{
protected:
    QString File() const { return FDir.filePath(QStringLiteral("drav.sqlite")); }

    QTemporaryDir FDir;
};

TEST_F(TDravStoreTest, creates_a_missing_store_and_keeps_records_across_reopening)
{
    ASSERT_FALSE(QFile::exists(File()));
    {
        // The block ends the first store's life before the file is opened again, so the reads
        // below must be served from the file.
        TDravStore store(File());
        store.SaveSubstance(Record(cExampleB, TDravKind::Parent, QStringLiteral("ExampleB")));
        store.SaveSubstance(Record(cExampleBSoil, TDravKind::Metabolite, QStringLiteral("ExampleB-M1")));
        store.SaveLink({cExampleB, cExampleBSoil, cCompartmentSoil, QStringLiteral("0.35")});
    }
    const TDravStore reopened(File());
    // Looked up in lower case, yet the record must carry the GUID in the spelling it was saved
    // with.
    const std::optional<TDravSubstance> parent = reopened.Substance(cExampleB.toLower());
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->GUID.toStdString(), cExampleB.toStdString());
    EXPECT_TRUE(parent->IsParent());
    EXPECT_EQ(parent->Values.value(QStringLiteral("MOLMASS")).toStdString(), "284.3");
    EXPECT_EQ(reopened.Guids(TDravKind::Metabolite), QStringList{cExampleBSoil});
    ASSERT_EQ(reopened.Links(cExampleB, cCompartmentSoil).size(), 1u);
    EXPECT_EQ(reopened.Links(cExampleB, cCompartmentSoil).front().Fraction.toStdString(), "0.35");
    EXPECT_TRUE(reopened.Links(cExampleB, cCompartmentWater).empty());
}

TEST_F(TDravStoreTest, refuses_a_file_that_is_not_a_store)
{
    WriteText(FDir.path(), QStringLiteral("drav.sqlite"), QStringLiteral("SubstanceGUID,SubstanceCode\n"));
    EXPECT_THROW(TDravStore store(File()), EDravError);
    // The file is left as it was.
    EXPECT_EQ(ReadText(File()).toStdString(), "SubstanceGUID,SubstanceCode\n");
}

TEST_F(TDravStoreTest, orders_by_code_and_replaces_all_attributes_on_save)
{
    TDravStore store(File());
    store.SaveSubstance(Record(cExampleC, TDravKind::Parent, QStringLiteral("zeta")));
    store.SaveSubstance(Record(cExampleA, TDravKind::Parent, QStringLiteral("Alpha")));
    store.SaveSubstance(Record(cExampleB, TDravKind::Parent, QStringLiteral("beta")));
    // Saved as zeta, Alpha, beta, so the expected Alpha, beta, zeta cannot be the order of saving.
    EXPECT_EQ(store.Guids(TDravKind::Parent), (QStringList{cExampleA, cExampleB, cExampleC}));

    TDravSubstance changed = Record(cExampleA, TDravKind::Parent, QStringLiteral("Alpha"));
    changed.Values.remove(QStringLiteral("MOLMASS"));
    // Saving under a known GUID replaces the whole record: MOLMASS, absent from the new values,
    // must not linger from the first save.
    store.SaveSubstance(changed);
    EXPECT_FALSE(store.Substance(cExampleA)->Values.contains(QStringLiteral("MOLMASS")));
    EXPECT_EQ(store.GuidsByCode(QStringLiteral("ALPHA")), QStringList{cExampleA});
}

TEST_F(TDravStoreTest, deleting_a_record_removes_the_links_it_takes_part_in)
{
    TDravStore store(File());
    store.SaveSubstance(Record(cExampleC, TDravKind::Parent, QStringLiteral("ExampleC")));
    store.SaveSubstance(Record(cExampleCM1, TDravKind::Metabolite, QStringLiteral("ExampleC-M1")));
    store.SaveSubstance(Record(cExampleCM2, TDravKind::Metabolite, QStringLiteral("ExampleC-M2")));
    store.SaveLink({cExampleC, cExampleCM1, cCompartmentSoil, QStringLiteral("0.6")});
    store.SaveLink({cExampleCM1, cExampleCM2, cCompartmentSoil, QStringLiteral("0.45")});

    // The deleted record is the target of the first link and the source of the second, so both
    // directions are covered; ExampleC-M2 itself must stay.
    store.DeleteSubstance(cExampleCM1);

    EXPECT_FALSE(store.Substance(cExampleCM1));
    EXPECT_TRUE(store.LinksFrom(cExampleC).empty());
    EXPECT_TRUE(store.LinksTo(cExampleCM2).empty());
    EXPECT_TRUE(store.Substance(cExampleCM2));
}

TEST_F(TDravStoreTest, a_failing_transaction_stores_nothing)
{
    TDravStore store(File());
    // The exception must pass through InTransaction to the caller, with the save undone.
    EXPECT_THROW(store.InTransaction([&] {
        store.SaveSubstance(Record(cExampleA, TDravKind::Parent, QStringLiteral("ExampleA")));
        throw EDravError(QStringLiteral("stop"));
    }),
                 EDravError);
    EXPECT_FALSE(store.Substance(cExampleA));
    // The same store must still accept a save after the rollback.
    store.SaveSubstance(Record(cExampleA, TDravKind::Parent, QStringLiteral("ExampleA")));
    EXPECT_TRUE(store.Substance(cExampleA));
}

} // namespace
