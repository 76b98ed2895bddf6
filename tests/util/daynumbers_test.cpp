/*
 * Pins down the conversions between dates, day numbers and day texts, in which day 1 is 1 January
 * 1999. Tables of cases cover the borders, and two loops run through the days of 1999 and the
 * twelve months. The plain and the Harvest functions agree on the 1999 days tried and part outside
 * that year, where the texts are refused by one and run on in the other. Refusals arrive as
 * EPlovaError, and where the message matters it is compared as well. One test changes the default
 * locale of the whole process and puts it back.
 */
#include <util/daynumbers.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct TDateCase
{
    QDate Date;
    int DayNr;
};

class DateToDayNrTest : public ::testing::TestWithParam<TDateCase>
{
};

TEST_P(DateToDayNrTest, counts_from_first_january_1999)
{
    EXPECT_EQ(DateToDayNr(GetParam().Date), GetParam().DayNr);
}

// 1999 has 365 days, so 1 January 2000 is 366 and 29 February 2000 is 365 + 31 + 29 = 425. The day
// before the start gives 0: the count runs on backwards and is not cut off at 1.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateToDayNrTest,
    ::testing::Values(TDateCase{QDate(1999, 1, 1), 1}, TDateCase{QDate(1999, 9, 12), 255},
                      TDateCase{QDate(1999, 12, 31), 365}, TDateCase{QDate(2000, 1, 1), 366},
                      TDateCase{QDate(2000, 2, 29), 425}, TDateCase{QDate(1998, 12, 31), 0}));

class DateToDayNrHarvestTest : public ::testing::TestWithParam<TDateCase>
{
};

TEST_P(DateToDayNrHarvestTest, keeps_1999_and_2000_and_gives_1_otherwise)
{
    EXPECT_EQ(DateToDayNrHarvest(GetParam().Date), GetParam().DayNr);
}

// The last date kept is 31 December 2000, at 365 + 366 = 731. The next day already gives 1, and so
// does a date before 1999.
INSTANTIATE_TEST_SUITE_P(Dates, DateToDayNrHarvestTest,
                         ::testing::Values(TDateCase{QDate(1999, 3, 1), 60},
                                           TDateCase{QDate(2000, 12, 31), 731},
                                           TDateCase{QDate(2001, 1, 1), 1}, TDateCase{QDate(2001, 7, 15), 1},
                                           TDateCase{QDate(2001, 12, 31), 1},
                                           TDateCase{QDate(1998, 12, 31), 1}));

struct TDayTextCase
{
    int DayNr;
    const char *Text;
};

class DayNrToDayStrTest : public ::testing::TestWithParam<TDayTextCase>
{
};

// Within 1999 both functions must write the same text. Day 59 is 31 + 28, and day 60 is 1 March
// because 1999 is no leap year.
TEST_P(DayNrToDayStrTest, writes_day_without_zero_and_english_month)
{
    EXPECT_EQ(DayNrToDayStr(GetParam().DayNr), QLatin1String(GetParam().Text));
    EXPECT_EQ(DayNrToDayStrHarvest(GetParam().DayNr), QLatin1String(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(DaysOf1999, DayNrToDayStrTest,
                         ::testing::Values(TDayTextCase{1, "1-Jan"}, TDayTextCase{59, "28-Feb"},
                                           TDayTextCase{60, "1-Mar"}, TDayTextCase{255, "12-Sep"},
                                           TDayTextCase{365, "31-Dec"}));

class DayNrToDayStrRangeTest : public ::testing::TestWithParam<int>
{
};

TEST_P(DayNrToDayStrRangeTest, refuses_numbers_outside_1999)
{
    try {
        DayNrToDayStr(GetParam());
        // Reached only when nothing was thrown. An exception of another type is not caught here,
        // and gtest reports it as a failure.
        FAIL() << "no failure for " << GetParam();
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Invalid daynumber. Should be between 1 and 365"));
    }
}

// 366 and 425 are refused here although DayNrToDayStrHarvest accepts them.
INSTANTIATE_TEST_SUITE_P(OutOfRange, DayNrToDayStrRangeTest, ::testing::Values(0, -1, 366, 425));

class DayNrToDayStrHarvestTest : public ::testing::TestWithParam<TDayTextCase>
{
};

TEST_P(DayNrToDayStrHarvestTest, runs_on_into_2000_and_later)
{
    EXPECT_EQ(DayNrToDayStrHarvest(GetParam().DayNr), QLatin1String(GetParam().Text));
}

// The text carries no year, so 366 and 732 both give "1-Jan", just as day 1 does. The number
// cannot be recovered from such a text.
INSTANTIATE_TEST_SUITE_P(LaterYears, DayNrToDayStrHarvestTest,
                         ::testing::Values(TDayTextCase{366, "1-Jan"}, TDayTextCase{425, "29-Feb"},
                                           TDayTextCase{731, "31-Dec"}, TDayTextCase{732, "1-Jan"}));

TEST(DayNrToDayStrHarvest, refuses_numbers_below_1)
{
    EXPECT_THROW(DayNrToDayStrHarvest(0), EPlovaError);
}

class DayStrToDayNrTest : public ::testing::TestWithParam<TDayTextCase>
{
};

TEST_P(DayStrToDayNrTest, reads_day_and_month_in_any_case)
{
    EXPECT_EQ(DayStrToDayNr(QLatin1String(GetParam().Text)), GetParam().DayNr);
}

// A leading zero is accepted on reading, though DayNrToDayStr does not write one.
INSTANTIATE_TEST_SUITE_P(Texts, DayStrToDayNrTest,
                         ::testing::Values(TDayTextCase{1, "01-Jan"}, TDayTextCase{1, "1-JAN"},
                                           TDayTextCase{1, "1-jan"}, TDayTextCase{255, "12-sep"},
                                           TDayTextCase{59, "28-fEB"}, TDayTextCase{365, "31-DEC"}));

class DayStrToDayNrFailureTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DayStrToDayNrFailureTest, fails_with_the_reader_message_and_the_format_hint)
{
    try {
        DayStrToDayNr(QLatin1String(GetParam()));
        FAIL() << "no failure for " << GetParam();
    } catch (const EPlovaError &error) {
        const QStringList lines = error.Message().split(QLatin1Char('\n'));
        // Fatal, so that lines[1] is not read when the message has a single line. The first line
        // depends on the input and is only required not to be empty.
        ASSERT_EQ(lines.size(), 2) << error.what();
        EXPECT_FALSE(lines[0].isEmpty());
        EXPECT_EQ(lines[1], QStringLiteral("Invalid date. Use format dd-mmm (e.g. 12-sep)"));
    }
}

// Each text breaks the format in its own way: a month name one letter too long, a day that 1999
// does not have, another separator, a day of 0 or 32, a missing or three-digit day, a trailing
// separator or an unknown month.
INSTANTIATE_TEST_SUITE_P(BadTexts, DayStrToDayNrFailureTest,
                         ::testing::Values("1-Janu", "29-feb", "12-sept", "12/sep", "32-jan", "0-jan", "",
                                           "-jan", "ab-jan", "123-jan", "1-jan-", "12-xyz"));

TEST(DayStrToDayNr, message_names_the_date_it_could_not_read)
{
    try {
        DayStrToDayNr(QStringLiteral("29-feb"));
        FAIL();
    } catch (const EPlovaError &error) {
        // The message shows the date as it was put together, with the month as a number and 1999
        // as the year. The line break in the expected text pins the whole first line.
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("'29-2-1999' is not a valid date\n")))
            << error.what();
    }
}

TEST(DayStrToDayNr, reads_every_text_that_DayNrToDayStr_writes)
{
    // ASSERT stops at the first day that does not survive the round trip, which avoids hundreds of
    // similar failures.
    for (int dayNr = 1; dayNr <= 365; ++dayNr)
        ASSERT_EQ(DayStrToDayNr(DayNrToDayStr(dayNr)), dayNr);
}

TEST(MonthNames, convert_both_ways_and_reject_others)
{
    const QStringList months
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthNrToStr(month), months[month - 1]);
        // StrToMonthNr returns text and not a number, without a leading zero: "MAR" gives "3".
        EXPECT_EQ(StrToMonthNr(months[month - 1].toUpper()), QString::number(month));
        EXPECT_EQ(StrToMonthNr(months[month - 1].toLower()), QString::number(month));
    }
    // Unlike the day functions, these answer unknown input with an empty string and throw nothing.
    // A null QString equals an empty one, so either passes.
    EXPECT_EQ(MonthNrToStr(0), QString());
    EXPECT_EQ(MonthNrToStr(13), QString());
    EXPECT_EQ(StrToMonthNr(QStringLiteral("Sept")), QString());
    EXPECT_EQ(StrToMonthNr(QString()), QString());
}

struct TFormatCase
{
    QDate Date;
    const char *Text;
};

class FormatDateTest : public ::testing::TestWithParam<TFormatCase>
{
};

TEST_P(FormatDateTest, writes_two_digit_day_english_month_and_four_digit_year)
{
    EXPECT_EQ(FormatDate(GetParam().Date), QLatin1String(GetParam().Text));
}

// A QDate has no time of day, so the text ends in 00:00. The day is padded here, 5 giving "05",
// unlike in the day texts.
INSTANTIATE_TEST_SUITE_P(Dates, FormatDateTest,
                         ::testing::Values(TFormatCase{QDate(1975, 1, 5), "05-Jan-1975-00:00"},
                                           TFormatCase{QDate(2014, 3, 5), "05-Mar-2014-00:00"},
                                           TFormatCase{QDate(2001, 12, 31), "31-Dec-2001-00:00"}));

TEST(DayTexts, stay_english_under_a_german_default_locale)
{
    // A default-constructed QLocale copies the default in force, so it has to be made before
    // setDefault replaces it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The conversions run under the German locale and are compared after the old one is back.
    // March suits the test because its German short form is not "Mar".
    const QString dayText = DayNrToDayStr(60);
    const QString formatted = FormatDate(QDate(1975, 3, 5));
    const int dayNr = DayStrToDayNr(QStringLiteral("1-mar"));
    QLocale::setDefault(previous);
    EXPECT_EQ(dayText, QStringLiteral("1-Mar"));
    EXPECT_EQ(formatted, QStringLiteral("05-Mar-1975-00:00"));
    EXPECT_EQ(dayNr, 60);
}

} // namespace
