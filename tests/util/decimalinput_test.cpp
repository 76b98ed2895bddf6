/*
 * Checks that ReadDecimal takes a point and one further separator, and returns no value where a
 * text could be meant as grouped thousands.
 */
#include <util/decimalinput.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct TDecimalCase
{
    const char *Text;
    char AlsoDecimal;
    std::optional<double> Value;
};

void PrintTo(const TDecimalCase &c, std::ostream *out)
{
    *out << '"' << c.Text << "\" with '" << c.AlsoDecimal << "'";
}

class TReadDecimalTest : public ::testing::TestWithParam<TDecimalCase>
{
};

TEST_P(TReadDecimalTest, reads_a_point_or_the_users_separator_but_no_thousands)
{
    const TDecimalCase &c = GetParam();
    EXPECT_EQ(ReadDecimal(QString::fromLatin1(c.Text), QLatin1Char(c.AlsoDecimal)), c.Value);
}

// With '.' as the separator "1,000" is refused, not read as 1 or 1000. Blanks around a number are
// ignored, but one inside it or a trailing letter makes it unreadable.
INSTANTIATE_TEST_SUITE_P(
    Texts, TReadDecimalTest,
    ::testing::Values(TDecimalCase{"0.5", '.', 0.5}, TDecimalCase{"0,5", '.', std::nullopt},
                      TDecimalCase{"1,000", '.', std::nullopt}, TDecimalCase{"0.5", ',', 0.5},
                      TDecimalCase{" 2,25 ", ',', 2.25}, TDecimalCase{"-1,5e-3", ',', -1.5e-3},
                      TDecimalCase{"1.000,5", ',', std::nullopt}, TDecimalCase{"1,000,5", ',', std::nullopt},
                      TDecimalCase{"1 000", ',', std::nullopt}, TDecimalCase{"", ',', std::nullopt},
                      TDecimalCase{"0,5x", ',', std::nullopt}));

TEST(DecimalFormsHintTest, names_the_forms_that_are_read)
{
    EXPECT_EQ(DecimalFormsHint(QLatin1Char('.')), QStringLiteral("Write numbers as 0.5"));
    EXPECT_EQ(DecimalFormsHint(QLatin1Char(',')), QStringLiteral("Write numbers as 0.5 or 0,5"));
    // "nan" counts as readable. It is tested apart from the table because NaN does not equal
    // itself.
    EXPECT_TRUE(std::isnan(*ReadDecimal(QStringLiteral("nan"), QLatin1Char(','))));
}

} // namespace
