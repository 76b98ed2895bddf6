// The application window rule: the order of its checks, the year wrap and
// the "at least" length. The rule shows nothing: its callers warn.
#include <db/tapplicationwindowrule.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The rule's messages, compared as whole texts, so a changed wording in the rule fails these
// cases.
const QString cTooSmall
    = QStringLiteral("application window too small: it must be > 30 d + ((no_of_appl -1) * min. interval)");
const QString cTooFew = QStringLiteral("Number of Applications should be > 0");
const QString cTooMany = QStringLiteral("Number of Applications should be < 9");
const QString cNoInterval = QStringLiteral("Minimum Interval should be > 0");
// The ends of the int range, for cases where a sum, product or difference taken in int would
// overflow.
constexpr int cMaxInt = std::numeric_limits<int>::max();
constexpr int cMinInt = std::numeric_limits<int>::min();

// One call of the rule and its expected outcome. Days are day numbers in a year; a LastDay at or
// before FirstDay means that the window ends in the next year.
struct TWindowCase
{
    // Becomes part of the gtest test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *Name;
    int MinInterval;
    int NrOfApps;
    int FirstDay;
    int LastDay;
    QString Failure; // empty: accepted
};

// Found by gtest through argument-dependent lookup; it makes a failure show the case name instead
// of the raw bytes of the struct.
void PrintTo(const TWindowCase &c, std::ostream *out)
{
    *out << c.Name;
}

class CheckApplicationWindow2Test : public ::testing::TestWithParam<TWindowCase>
{
};

TEST_P(CheckApplicationWindow2Test, judges_the_window_as_the_rule_says)
{
    const TWindowCase &c = GetParam();
    TScriptedMessages::TGuard messages;
    // Stays empty when the rule returns normally, which is how an accepted window matches an empty
    // Failure.
    QString failure;
    try {
        TApplicationWindowRule::CheckApplicationWindow2(c.MinInterval, c.NrOfApps, c.FirstDay, c.LastDay);
    } catch (const EPlovaError &error) {
        failure = error.Message();
    }
    EXPECT_EQ(failure, c.Failure);
    // The guard must outlive the call, so that a message shown by the rule would be caught here.
    EXPECT_TRUE(messages->Texts().isEmpty()) << messages->Texts().join('|').toStdString();
}

// The window must last at least 30 + (NrOfApps - 1) * MinInterval days. Eight applications 20 days
// apart need 30 + 7 * 20 = 170, which days 1 to 171 just give. A window that wraps gains 365 days:
// 340 to 5 is 5 - 340 + 365 = 30. Equal days count as 365, enough for 30 + 7 * 30 = 240 but not
// for 30 + 7 * 48 = 366. A single application needs 30 days whatever its interval, even the
// largest int.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckApplicationWindow2Test,
    ::testing::Values(TWindowCase{"one_application_exactly_30_days", 1, 1, 100, 130, {}},
                      TWindowCase{"one_application_29_days", 1, 1, 100, 129, cTooSmall},
                      TWindowCase{"three_applications_14_apart_58_days", 14, 3, 100, 158, {}},
                      TWindowCase{"three_applications_14_apart_57_days", 14, 3, 100, 157, cTooSmall},
                      TWindowCase{"eight_applications_at_the_limit", 20, 8, 1, 171, {}},
                      TWindowCase{"eight_applications_one_day_short", 20, 8, 1, 170, cTooSmall},
                      TWindowCase{"wrap_into_next_year_85_days", 1, 1, 300, 20, {}},
                      TWindowCase{"wrap_exactly_30_days", 1, 1, 340, 5, {}},
                      TWindowCase{"wrap_29_days", 1, 1, 340, 4, cTooSmall},
                      TWindowCase{"equal_days_are_a_whole_year", 30, 8, 150, 150, {}},
                      TWindowCase{"equal_days_whole_year_too_small", 48, 8, 150, 150, cTooSmall},
                      TWindowCase{"nine_applications_whatever_the_window", 1, 9, 1, 365, cTooMany},
                      TWindowCase{"nine_applications_before_a_small_window", 50, 9, 100, 101, cTooMany},
                      TWindowCase{"zero_applications", 1, 0, 100, 200, cTooFew},
                      TWindowCase{"zero_applications_in_a_wrapped_window", 1, 0, 200, 100, cTooFew},
                      TWindowCase{"no_interval_for_two_applications", 0, 2, 100, 200, cNoInterval},
                      TWindowCase{"no_interval_for_one_application", 0, 1, 100, 200, cNoInterval},
                      TWindowCase{"interval_checked_before_the_window", 0, 2, 100, 101, cNoInterval},
                      // 30 + 7 * 400,000,000 and 30 + INT_MAX do not fit in an int.
                      TWindowCase{"eight_applications_with_a_huge_interval", 400000000, 8, 1, 365, cTooSmall},
                      TWindowCase{"two_applications_with_the_largest_interval", cMaxInt, 2, 150, 150,
                                  cTooSmall},
                      // Far-apart day numbers: the window length itself does not fit in an int.
                      TWindowCase{"window_longer_than_an_int", 1, 1, cMinInt, cMaxInt, {}},
                      TWindowCase{"one_application_with_the_largest_interval", cMaxInt, 1, 100, 130, {}}),
    [](const ::testing::TestParamInfo<TWindowCase> &info) { return std::string(info.param.Name); });

} // namespace
