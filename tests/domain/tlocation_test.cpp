// Copies of locations stand in a project's selection long after the
// reader's objects are gone.
#include <domain/tlocation.h>

#include <gtest/gtest.h>

namespace {

TEST(TLocationTest, new_location_has_no_lists)
{
    const TLocation location(3, QStringLiteral("D4_pond"));
    // Null stands for a list that was not set, which differs from a list that is set but empty.
    EXPECT_EQ(location.WaterbodyTypes(), nullptr);
    EXPECT_EQ(location.Crops(), nullptr);
    EXPECT_EQ(location.asString(), QStringLiteral("D4_pond"));
}

TEST(TLocationTest, copy_keeps_its_lists_when_the_original_is_destroyed)
{
    auto original = std::make_unique<TLocation>(3, QStringLiteral("D4_pond"));
    original->SetWaterbodyTypes(std::make_unique<QStringList>(QStringList{QStringLiteral("D4_pond")}));
    original->SetCrops(std::make_unique<QStringList>(QStringList{QStringLiteral("2"), QStringLiteral("17")}));

    const std::unique_ptr<TLocation> copy = original->Copy();
    // Different addresses show that the copy has lists of its own and does not share those of the
    // original.
    EXPECT_NE(copy->WaterbodyTypes(), original->WaterbodyTypes());
    EXPECT_NE(copy->Crops(), original->Crops());
    // The original goes before the contents are compared, so the values below have to come from
    // the copy's own memory.
    original.reset();

    EXPECT_EQ(copy->LocationID(), 3);
    EXPECT_EQ(copy->Caption(), QStringLiteral("D4_pond"));
    ASSERT_NE(copy->WaterbodyTypes(), nullptr);
    ASSERT_NE(copy->Crops(), nullptr);
    EXPECT_EQ(*copy->WaterbodyTypes(), QStringList{QStringLiteral("D4_pond")});
    EXPECT_EQ(*copy->Crops(), (QStringList{QStringLiteral("2"), QStringLiteral("17")}));
}

TEST(TLocationTest, copy_of_a_location_without_lists_has_none)
{
    TLocation original(5, QStringLiteral("R1_stream"));
    // Crops is set but empty while the waterbody types stay unset. The copy has to keep that
    // difference: null for one and an empty list for the other.
    original.SetCrops(std::make_unique<QStringList>());

    const std::unique_ptr<TLocation> copy = original.Copy();
    EXPECT_EQ(copy->WaterbodyTypes(), nullptr);
    ASSERT_NE(copy->Crops(), nullptr);
    EXPECT_TRUE(copy->Crops()->isEmpty());
}

} // namespace
