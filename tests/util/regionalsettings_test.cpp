/*
 * Checks that numbers keep a dot for decimals in both Qt and the C library, whatever locale was in
 * force before. The tests put a comma locale in force, call the function under test and then
 * format or parse numbers again. Both locales are process-wide, so TearDown puts the dot settings
 * back for the tests that follow.
 */
#include <util/regionalsettings.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string PrintfTwoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class RegionalSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { SetRegionalSettings(); }
};

TEST_F(RegionalSettingsTest, default_locale_uses_dot_and_comma_and_they_are_recorded)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    SetRegionalSettings();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral(","));
    // No comma after the 1: the group separator is defined but left out when numbers are written.
    EXPECT_EQ(QLocale().toString(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(QLocale().toDouble(QStringLiteral("2.25")), 2.25);
    EXPECT_EQ(orgDECIMALSEPARATOR, QLatin1Char('.'));
    EXPECT_EQ(orgTHOUSANDSEPARATOR, QLatin1Char(','));
}

TEST_F(RegionalSettingsTest, writer_brackets_leave_dot_decimals_in_force)
{
    SetRegionalSettings();
    setUKSetting();
    EXPECT_EQ(QLocale().toString(0.25), QStringLiteral("0.25"));
    // A French default is set in between, so setOriginalSetting must put the dot locale in force
    // itself.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    setOriginalSetting();
    EXPECT_EQ(QLocale().toString(0.25), QStringLiteral("0.25"));
    EXPECT_EQ(QLocale().decimalPoint(), QString(orgDECIMALSEPARATOR));
    EXPECT_EQ(QLocale().groupSeparator(), QString(orgTHOUSANDSEPARATOR));
}

TEST_F(RegionalSettingsTest, c_library_numbers_use_a_dot_under_a_german_desktop)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ASSERT_EQ(PrintfTwoDecimals(1.5), "1,50");
    SetRegionalSettings();
    EXPECT_EQ(PrintfTwoDecimals(1.5), "1.50");
    EXPECT_EQ(std::strtod("2.25", nullptr), 2.25);
    EXPECT_EQ(QString::number(1.5), QStringLiteral("1.5"));
    // German again, so that setUKSetting has to undo it and does not just find the dot already
    // there.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    setUKSetting();
    EXPECT_EQ(PrintfTwoDecimals(0.5), "0.50");
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    setOriginalSetting();
    EXPECT_EQ(PrintfTwoDecimals(0.5), "0.50");
}

} // namespace
