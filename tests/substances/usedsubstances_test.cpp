// The substances that the stored runs use.
#include "tlibraryfixture.h"
#include "tschemelibrary.h"

#include <db/tdmplovaado.h>
#include <substances/tsubstancecheck.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

namespace {

class TUsedSubstancesTest : public TLibraryFixture
{
protected:
    // Takes the vector that UsedSubstances returns, and keeps its order and repeats for the
    // comparison.
    static QStringList Codes(const std::vector<TSubstance> &substances)
    {
        QStringList codes;
        for (const TSubstance &substance : substances)
            codes << substance.substanceCode;
        return codes;
    }

    // Changes a single run; both tests call it after LoadLibrary and before they ask for the used
    // substances.
    static void UseSubstance(int runID, const QString &guid)
    {
        dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceGUID = ? WHERE RunID = ?"),
                            {guid, runID});
    }
};

// ExampleE is incomplete and is listed all the same, unlike in GetPlovaSubstanceCompleteList.
TEST_F(TUsedSubstancesTest, lists_each_known_substance_of_the_runs_once_by_code)
{
    LoadLibrary();
    UseSubstance(1, cExampleE);
    const std::vector<TSubstance> used = TSubstanceCheck().UsedSubstances();
    EXPECT_EQ(Codes(used), (QStringList{"ExampleA", "ExampleB", "ExampleC", "ExampleE"}));
    EXPECT_EQ(used[1].substanceGUID, cExampleB);
}

TEST_F(TUsedSubstancesTest, sorts_by_code_without_regard_to_case_and_keeps_the_first_of_one_code)
{
    // GUIDs are given in this order, so their order is not the codes' order.
    TSchemeLibrary scheme;
    // "mike" and "Mike" become two records whose codes differ in letter case alone.
    for (const char *code : {"Zulu", "mike", "alpha", "Mike"})
        scheme.AddParent(QString::fromLatin1(code));
    LoadLibrary(&scheme);
    // The example runs' substances are unknown to this library.
    UseSubstance(1, scheme.Guid(QStringLiteral("Zulu")));
    UseSubstance(2, scheme.Guid(QStringLiteral("Mike")));
    UseSubstance(3, scheme.Guid(QStringLiteral("alpha")));
    UseSubstance(4, scheme.Guid(QStringLiteral("mike")));

    // Which of the two records is met first depends on the order in which the database returns the
    // GUIDs, so the test reads that order instead of assuming one.
    TDataSet order(QStringLiteral("SELECT DISTINCT SubstanceGUID FROM Runs"));
    order.Open(dmPlovaADO->Database());
    QStringList guids;
    for (order.First(); !order.Eof(); order.Next())
        guids << order.Field(0).toString();
    // Runs 2 and 4 use the two records, so both GUIDs are found. With "Mike" at 1 and "mike" at 3,
    // 3 < 1 is false and "Mike" is expected.
    const QString firstMike = guids.indexOf(scheme.Guid(QStringLiteral("mike")))
                                      < guids.indexOf(scheme.Guid(QStringLiteral("Mike")))
                                  ? QStringLiteral("mike")
                                  : QStringLiteral("Mike");

    const std::vector<TSubstance> used = TSubstanceCheck().UsedSubstances();
    // A case-sensitive sort would put "Zulu" before "alpha".
    EXPECT_EQ(Codes(used), (QStringList{"alpha", firstMike, "Zulu"}));
    EXPECT_EQ(used[1].substanceGUID, scheme.Guid(firstMike));
}

} // namespace
