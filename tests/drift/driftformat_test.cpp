// How the drift calculator shows and reads numbers.
#include <drift/driftformat.h>

#include <util/eplovaerror.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// One row of the table below: a number, the limits to format it with and the exact text that must
// come out.
struct TFormatCase
{
    double value;
    // The upper limit on significant digits; digits below is the number of decimals shown. The two
    // act together, so 123.456 with 4 and 2 gives 123.5 and then 123.50.
    int precision;
    int digits;
    bool thousands;
    const char *expected;
};

// GoogleTest finds this overload by argument lookup and names a failing row by its values instead
// of its raw bytes.
void PrintTo(const TFormatCase &c, std::ostream *os)
{
    *os << c.value << " (" << c.precision << ", " << c.digits << (c.thousands ? ", thousands" : "") << ")";
}

class DriftFormatTest : public ::testing::TestWithParam<TFormatCase>
{
};

TEST_P(DriftFormatTest, rounds_once_and_pads_to_the_decimals)
{
    const TFormatCase &c = GetParam();
    // The flag picks the function, since the two differ in grouping: 1234.56 with 4 significant
    // digits becomes 1235, then 1,235.00 from FormatNumber and 1235.00 from FormatFixed.
    const QString text = c.thousands ? FormatNumber(c.value, c.precision, c.digits)
                                     : FormatFixed(c.value, c.precision, c.digits);
    EXPECT_EQ(text, QLatin1String(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, DriftFormatTest,
    ::testing::Values(
        // Regression terms: 4 decimals, at most 8 significant digits.
        TFormatCase{-0.752, 8, 4, false, "-0.7520"},
        TFormatCase{3867.9, 8, 4, false, "3867.9000"},
        TFormatCase{2.7593, 8, 4, false, "2.7593"},
        TFormatCase{0.00012345, 8, 4, false, "0.0001"},
        TFormatCase{0.00005, 8, 4, false, "0.0001"},
        TFormatCase{0, 8, 4, false, "0.0000"},
        // The significant digits run out before the decimals do.
        TFormatCase{12345.678901, 8, 4, false, "12345.6790"},
        TFormatCase{1234567.891, 8, 4, false, "1234567.9000"},
        TFormatCase{99999999.7, 8, 4, false, "1.0000000E+08"},
        TFormatCase{123456789.0, 8, 4, false, "1.2345679E+08"},
        // Hinge distance: 1 decimal, at most 6 significant digits.
        TFormatCase{double(float(11.4)), 6, 1, false, "11.4"},
        TFormatCase{1000, 6, 1, false, "1000.0"},
        TFormatCase{double(float(15.3)), 6, 1, false, "15.3"},
        // Crop distance: 2 decimals, at most 4 significant digits.
        TFormatCase{0.5, 4, 2, false, "0.50"},
        TFormatCase{1234.56, 4, 2, false, "1235.00"},
        // Edge distances in single precision: 2 decimals, at most 6 significant digits.
        TFormatCase{double(0.8f + 0.5f), 6, 2, false, "1.30"},
        TFormatCase{double(1.0f + 1.3f), 6, 2, false, "2.30"},
        // Depth and bank distance: thousands separators.
        TFormatCase{0.3, 4, 2, true, "0.30"},
        TFormatCase{1234.56, 4, 2, true, "1,235.00"},
        TFormatCase{-1234.56, 4, 2, true, "-1,235.00"},
        TFormatCase{123.456, 4, 2, true, "123.50"},
        TFormatCase{1234567, 8, 0, true, "1,234,567"}));
// clang-format on

TEST(DriftFormatLocaleTest, uses_points_whatever_the_users_locale)
{
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFixed(3867.9, 8, 4), QStringLiteral("3867.9000"));
    EXPECT_EQ(FormatNumber(1234.56, 4, 2), QStringLiteral("1,235.00"));
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral("2.5")), 2.5);
    // German writes the decimal sign as a comma, so this would be read as 2.5 if parsing followed
    // the default locale.
    EXPECT_FALSE(TryParseFloat(QStringLiteral("2,5")));
    // The default locale holds for the whole process and would carry over into later tests. A
    // failed EXPECT does not return, so this line is still reached.
    QLocale::setDefault(previous);
}

TEST(DriftParseTest, reads_plain_numbers_and_refuses_anything_else_with_a_clear_message)
{
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral("1000")), 1000);
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral(" 0.50 ")), 0.5);
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral("-2.5e1")), -25);
    // Covers empty text, a grouped number, a second point and a trailing unit, and also inf and
    // nan, which Qt's own conversion to double accepts.
    for (const char *text : {"", "abc", "1,000", "1.5.2", "inf", "nan", "12 kg"})
        EXPECT_FALSE(TryParseFloat(QLatin1String(text))) << text;
    try {
        ParseFloat(QStringLiteral("abc"));
        // Reached only when ParseFloat returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("'abc' is not a valid floating point value"));
    }
}

} // namespace
