// Conversions of substance values to model units.
#include <domain/unitconversions.h>

#include <gtest/gtest.h>

namespace {

// Checks the conversions to model units against fixed expected numbers. Each case pairs an input
// with its result: the parameterised test runs CandegM2S on a half-life and tolerates a few units
// in the last place, while the snap test asks for exact equality.
struct TConversionCase
{
    double value;
    double expected;
};

void PrintTo(const TConversionCase &c, std::ostream *os)
{
    *os << c.value << " -> " << c.expected;
}

class CandegM2STest : public ::testing::TestWithParam<TConversionCase>
{
};

TEST_P(CandegM2STest, turns_a_half_life_into_a_rate_constant)
{
    EXPECT_DOUBLE_EQ(CandegM2S(GetParam().value), GetParam().expected);
}

// The rate is 0.6931 (ln 2 to four decimals) divided by the half-life: 0.001 gives 693.1.
// Half-lives below 0.0001, zero and negative ones included, give 0; 0.0001 itself is still divided
// and gives 6931.
INSTANTIATE_TEST_SUITE_P(HalfLives, CandegM2STest,
                         ::testing::Values(TConversionCase{0, 0}, TConversionCase{-3, 0},
                                           TConversionCase{0.00009, 0}, TConversionCase{0.0001, 6931},
                                           TConversionCase{0.001, 693.1}, TConversionCase{1, 0.6931},
                                           TConversionCase{6.931, 0.1},
                                           // Just outside the snap to 1000.
                                           TConversionCase{0.6931 / 1000.0002, 1000.0002},
                                           TConversionCase{0.6931 / 999.9998, 999.9998}));

TEST(CandegM2SSnapTest, rates_within_0_0001_of_1000_become_exactly_1000)
{
    // The plain quotient is not exactly 1000 here: the snap makes it so.
    ASSERT_NE(0.6931 / 0.0006931, 1000.0);
    EXPECT_EQ(CandegM2S(0.0006931), 1000.0);
    EXPECT_EQ(CandegM2S(0.6931 / 1000.00009), 1000.0);
    EXPECT_EQ(CandegM2S(0.6931 / 999.99991), 1000.0);
}

TEST(UnitConversionsTest, kom_to_koc_and_per_day_to_per_second)
{
    // The factor is 1.724, so 10 becomes 17.24.
    EXPECT_DOUBLE_EQ(Kom2Koc(10), 17.24);
    EXPECT_DOUBLE_EQ(Kom2Koc(0), 0);
    // Divides by the 86400 seconds of a day, so 43200 gives 0.5.
    EXPECT_DOUBLE_EQ(DiffusionS2M(86400), 1);
    EXPECT_DOUBLE_EQ(DiffusionS2M(43200), 0.5);
}

} // namespace
