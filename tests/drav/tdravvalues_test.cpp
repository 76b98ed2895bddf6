/*
 * Checks how TDravValues turns typed text into a canonical form and back into shown text.
 * Normalize takes an attribute from TDravAttributes, the text and a decimal separator, and gives
 * either one canonical spelling or an EDravError whose message tells why; Display goes the other
 * way and ToBoolean reads boolean texts. The table of TNormalizeCase rows covers both outcomes
 * through one test body.
 */
#include <drav/edraverror.h>
#include <drav/tdravattributes.h>
#include <drav/tdravvalues.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TNormalizeCase
{
    const char *Label;
    QString Attribute;
    QString Text;
    char DecimalSeparator;
    /// The canonical value, or a part of the error text when it starts with "!".
    QString Expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TNormalizeCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDravValuesNormalize : public ::testing::TestWithParam<TNormalizeCase>
{
};

TEST_P(TDravValuesNormalize, gives_the_canonical_value_or_the_reason)
{
    const TNormalizeCase &c = GetParam();
    const TDravAttribute &attribute = TDravAttributes::Get(c.Attribute);
    // Without the leading ! the row expects a value, and the comparison ends the test there.
    if (!c.Expected.startsWith(QLatin1Char('!'))) {
        EXPECT_EQ(TDravValues::Normalize(attribute, c.Text, QLatin1Char(c.DecimalSeparator)).toStdString(),
                  c.Expected.toStdString());
        return;
    }
    // Only EDravError counts as a refusal; another exception type is not caught here and fails the
    // test.
    try {
        const QString value = TDravValues::Normalize(attribute, c.Text, QLatin1Char(c.DecimalSeparator));
        ADD_FAILURE() << "accepted as " << value.toStdString();
    } catch (const EDravError &error) {
        // mid(1) drops the ! marker, so "!not a number" looks for "not a number" anywhere in the
        // message.
        EXPECT_TRUE(error.Message().contains(c.Expected.mid(1))) << error.Message().toStdString();
    }
}

// The texts with U+0000 need an explicit length, since fromLatin1 would otherwise stop at the zero
// byte. In "28\0004.3" the octal escape takes three digits, so the six characters are 2, 8,
// U+0000, 4, a point and 3. The code of 51 characters is one more than the limit in its message.
INSTANTIATE_TEST_SUITE_P(
    Values, TDravValuesNormalize,
    ::testing::Values(
        TNormalizeCase{"number_shortest_form", "MOLMASS", "284.30", '.', "284.3"},
        TNormalizeCase{"number_with_comma", "MOLMASS", " 284,3 ", ',', "284.3"},
        TNormalizeCase{"point_refused_when_comma_is_the_separator", "MOLMASS", "284.3", ',', "!not a number"},
        TNormalizeCase{"group_separator_refused", "KOMEQL", "1,000", '.', "!not a number"},
        TNormalizeCase{"exponent", "PREVAPREF", "2.1E-05", '.', "2.1e-05"},
        TNormalizeCase{"below_range", "MOLMASS", "5", '.', "!outside the range"},
        TNormalizeCase{"above_range", "FACUPT", "1.5", '.', "!outside the range"},
        TNormalizeCase{"zero_half_life_refused", "DT50REF", "0", '.', "!outside the range > 0"},
        TNormalizeCase{"small_half_life", "DT50REF", "0.001", '.', "0.001"},
        TNormalizeCase{"infinity_refused", "MOLMASS", "inf", '.', "!not a number"},
        TNormalizeCase{"integer", "PFTRA", " 3 ", '.', "3"},
        TNormalizeCase{"fraction_for_an_integer", "PFTRA", "2.5", '.', "!not a whole number"},
        TNormalizeCase{"boolean_any_case", "OPTTRABIP", "tRUE", '.', "True"},
        TNormalizeCase{"boolean_other_text", "OPTTRABIP", "yes", '.', "!is not True or False"},
        TNormalizeCase{"guid_upper_case_braces", "SubstanceGUID", "6a1d0c2e-0001-4c00-9a00-00000000000a", '.',
                       "{6A1D0C2E-0001-4C00-9A00-00000000000A}"},
        TNormalizeCase{"not_a_guid", "SubstanceGUID", "ExampleA", '.', "!is not a GUID"},
        TNormalizeCase{"code_too_long", "SubstanceCode", QString(51, QLatin1Char('x')), '.',
                       "!1 to 50 characters"},
        TNormalizeCase{"empty_value", "NAME", "  ", '.', "!empty"},
        TNormalizeCase{"nul_in_a_text", "NAME", QString::fromLatin1("a\0b", 3), '.',
                       "!U+0000 is not allowed"},
        TNormalizeCase{"nul_in_a_number", "MOLMASS", QString::fromLatin1("28\0004.3", 6), '.',
                       "!U+0000 is not allowed"}),
    [](const auto &info) { return std::string(info.param.Label); });

TEST(TDravValues, writes_numbers_with_the_given_separator_only)
{
    // The canonical form has a point; the shown text of a number gets the comma.
    EXPECT_EQ(TDravValues::Display(TDravAttributes::Get(QStringLiteral("FRAPRTDAU")), QStringLiteral("0.35"),
                                   QLatin1Char(','))
                  .toStdString(),
              "0,35");
    // The value of NAME is a text, so the point in Mix 1.5 is not a decimal separator and stays.
    EXPECT_EQ(TDravValues::Display(TDravAttributes::Get(QStringLiteral("NAME")), QStringLiteral("Mix 1.5"),
                                   QLatin1Char(','))
                  .toStdString(),
              "Mix 1.5");
}

TEST(TDravValues, reads_its_boolean_texts_in_any_case_and_empty_as_false)
{
    EXPECT_TRUE(TDravValues::ToBoolean(QStringLiteral("TRUE")));
    EXPECT_FALSE(TDravValues::ToBoolean(QStringLiteral("false")));
    EXPECT_FALSE(TDravValues::ToBoolean(QString()));
    // The text 1 is refused rather than read as true, unlike the empty text above, which counts as
    // false.
    EXPECT_THROW(TDravValues::ToBoolean(QStringLiteral("1")), EDravError);
}

} // namespace
