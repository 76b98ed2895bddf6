/*
 * Checks the installed state that SetModel stores and IsInstalled reads back, which outlives a
 * single test, so the first one ends by resetting its models.
 */
#include <util/models.h>

#include <gtest/gtest.h>

namespace {

TEST(Models, records_each_model_on_its_own)
{
    EXPECT_TRUE(SetModel(iMACRO, true));
    EXPECT_FALSE(SetModel(iKAVREN, false));
    EXPECT_TRUE(SetModel(iPRZM, true));
    EXPECT_TRUE(IsInstalled(iMACRO));
    EXPECT_FALSE(IsInstalled(iKAVREN));
    EXPECT_TRUE(IsInstalled(iPRZM));

    EXPECT_FALSE(SetModel(iPRZM, false));
    EXPECT_FALSE(IsInstalled(iPRZM));
    EXPECT_TRUE(IsInstalled(iMACRO));

    EXPECT_TRUE(SetModel(iKAVREN, true));
    EXPECT_TRUE(IsInstalled(iKAVREN));
    SetModel(iMACRO, false);
    SetModel(iKAVREN, false);
}

TEST(Models, a_value_that_is_no_model_is_never_installed)
{
    // For a value outside the models SetModel returns false even when asked to store true.
    const auto other = static_cast<ModelType>(3);
    EXPECT_FALSE(SetModel(other, true));
    EXPECT_FALSE(IsInstalled(other));
}

} // namespace
