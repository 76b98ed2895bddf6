// The metabolite walk: depth first, every path, one compartment, and
// stopped at a loop that a store edited elsewhere may hold.
#include "librarystore.h"
#include "tlibraryfixture.h"
#include "tschemelibrary.h"

#include <substances/metabolitewalk.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

namespace {

class TMetaboliteWalkTest : public TLibraryFixture
{
protected:
    // Walks from one substance into a fresh list and returns the codes in the order found, so the
    // tests can compare the order as well as the content.
    QStringList Walk(const QString &guid, int compartment = cSoil) const
    {
        std::vector<TSubstanceMetabolite> list;
        GetMetabolities(Drav(), guid, compartment, list);
        QStringList codes;
        for (const TSubstanceMetabolite &metabolite : list)
            codes << metabolite.substanceCode;
        return codes;
    }
};

TEST_F(TMetaboliteWalkTest, lists_each_metabolite_before_its_descendants)
{
    TSchemeLibrary scheme;
    scheme.AddParent(QStringLiteral("Tree"));
    scheme.AddMetabolite(QStringLiteral("Tree"), QStringLiteral("A"));
    scheme.AddMetabolite(QStringLiteral("A"), QStringLiteral("A1"));
    scheme.AddMetabolite(QStringLiteral("A1"), QStringLiteral("A1x"));
    scheme.AddMetabolite(QStringLiteral("A"), QStringLiteral("A2"));
    scheme.AddMetabolite(QStringLiteral("Tree"), QStringLiteral("B"));
    LoadLibrary(&scheme);
    // A1x comes before A2 and B last, as a branch is finished before its neighbour starts. Level
    // by level the list would begin A, B.
    EXPECT_EQ(Walk(scheme.Guid(QStringLiteral("Tree"))), (QStringList{"A", "A1", "A1x", "A2", "B"}));
}

TEST_F(TMetaboliteWalkTest, lists_a_metabolite_reached_along_two_paths_twice)
{
    TSchemeLibrary scheme;
    scheme.AddParent(QStringLiteral("Diamond"));
    scheme.AddMetabolite(QStringLiteral("Diamond"), QStringLiteral("Left"));
    scheme.AddMetabolite(QStringLiteral("Diamond"), QStringLiteral("Right"));
    scheme.AddMetabolite(QStringLiteral("Left"), QStringLiteral("Bottom"));
    scheme.AddMetabolite(QStringLiteral("Right"), QStringLiteral("Bottom"));
    LoadLibrary(&scheme);
    // Bottom appears once below Left and once below Right. A walk that skipped whatever it had
    // listed before would lose the second one.
    EXPECT_EQ(Walk(scheme.Guid(QStringLiteral("Diamond"))),
              (QStringList{"Left", "Bottom", "Right", "Bottom"}));
}

TEST_F(TMetaboliteWalkTest, walks_one_compartment_and_appends_to_the_list)
{
    LoadLibrary();
    std::vector<TSubstanceMetabolite> list;
    GetMetabolities(Drav(), cExampleB, cSoil, list);
    // Uses the same list again: the entry from the soil walk must stay in front of the one from
    // the water walk.
    GetMetabolities(Drav(), cExampleB, cWater, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].substanceCode, QStringLiteral("ExampleB-M1"));
    EXPECT_EQ(list[0].substanceGUID, QStringLiteral("{6A1D0C2E-0002-4C00-9A01-00000000000B}"));
    EXPECT_EQ(list[1].substanceCode, QStringLiteral("ExampleB-W1"));
    // A substance without soil metabolites gives an empty list; the substance itself is not
    // listed.
    EXPECT_TRUE(Walk(cExampleA).isEmpty());
}

TEST_F(TMetaboliteWalkTest, stops_at_a_metabolite_that_is_its_own_descendant)
{
    LoadLibrary();
    // ExampleC -> M1 -> M2, and the store now says M2 -> M1 as well.
    AddSoilLinkInStore(Folder(), cExampleCM2, cExampleCM1);
    // From M2 the walk meets M1 again, which is already on the current path, and goes no further.
    EXPECT_EQ(Walk(cExampleC), (QStringList{"ExampleC-M1", "ExampleC-M2"}));
    // Started at M1, the loop leads back to the start, which must not be listed as its own
    // metabolite.
    EXPECT_EQ(Walk(cExampleCM1), (QStringList{"ExampleC-M2"}));
}

TEST_F(TMetaboliteWalkTest, stops_at_a_link_back_to_the_substance_itself)
{
    LoadLibrary();
    // The loop now closes at the parent, which is where the walk starts and does not stand in the
    // list, so looking for repeats in the list alone would miss it.
    AddSoilLinkInStore(Folder(), cExampleCM2, cExampleC);
    EXPECT_EQ(Walk(cExampleC), (QStringList{"ExampleC-M1", "ExampleC-M2"}));
}

} // namespace
