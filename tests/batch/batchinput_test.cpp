// Every option of every plova-batch command fed values it cannot take: each
// call ends with exit 1 or 2 and one message, and the store is as it was.
#include "tbatchtooltest.h"

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The bad values, by what they pretend to be. Backslash escapes are bytes
// (the tool is run with escaped arguments): "\\xff\\xfe" is not UTF-8.
const QStringList cUnknown{QStringLiteral("teleport")};
// An argument that is there but empty, as a script passes it when a variable is not set; not the
// same as leaving the argument out.
const QStringList cEmpty{QString()};
// Each of these can be read as a number, so a check that the text is numeric does not stop them:
// nan and inf are valid doubles, 1e300 is far beyond an int, and 99999999999 does not fit into 32
// bits.
const QStringList cNumbers{QStringLiteral("nan"), QStringLiteral("inf"),   QStringLiteral("-inf"),
                           QStringLiteral("-1"),  QStringLiteral("1e300"), QStringLiteral("99999999999")};
// A control character inside a word, and bytes that do not form any text.
const QStringList cUnreadable{QStringLiteral("a\\x01b"), QStringLiteral("\\xff\\xfe")};
const QString cLongName = QString(300, QLatin1Char('n'));

// The sets below are put together from the ones above, and constants in one file are initialised
// from top to bottom, so a set must stand after its parts. This one is for options that must refer
// to something existing or be a number or a fixed word.
const QStringList cReference = cUnknown + cEmpty + cNumbers + cUnreadable;
// For the name of a new project. The unknown word and the numbers are left out because they do not
// have to be wrong as names; too long a name and one with a dot come in instead.
const QStringList cName = cEmpty + cUnreadable + QStringList{cLongName, QStringLiteral("bad.name")};
// A description is free text, so what remains is text that cannot be read.
const QStringList cText = cUnreadable;
const QStringList cPath = cEmpty + cUnreadable;

// One option of one command, with the values it must refuse. The other arguments are meant to be
// valid, so that a refusal can be put down to the value under test.
struct TBadValueCase
{
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char *Name;
    // "@" stands for the bad value.
    QStringList Arguments;
    // All of them run in one test on one store, one after the other.
    QStringList Values;
};

void PrintTo(const TBadValueCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TBatchBadValueTest : public TBatchToolTest, public ::testing::WithParamInterface<TBadValueCase>
{
};

TEST_P(TBatchBadValueTest, ends_with_exit_1_or_2_and_one_message_and_changes_nothing)
{
    // The first start has made the store and the projects directory.
    ASSERT_EQ(Run({QStringLiteral("projects")}).ExitCode, 0);
    // Taken once, before the first bad value. Each later call is compared with it, which works
    // because none of them may change the store.
    const QStringList before = StoreDump();
    for (const QString &value : GetParam().Values) {
        QStringList arguments = GetParam().Arguments;
        // Works on a copy, so the pattern is still there for the next value. {"runs", "@"} becomes
        // {"runs", "nan"}, and for the empty value {"runs", ""}, still two arguments.
        arguments.replaceInStrings(QStringLiteral("@"), value);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // The second argument asks for the escaped form, in which \\xff reaches the tool as a
        // byte; a QString could not carry such bytes as they are.
        const TResult result = Run(arguments, true);
        // Both codes are accepted because the same value can be a usage error for one option and
        // an unknown name for another. A crash or a success gives a different code and fails.
        EXPECT_TRUE(result.ExitCode == 1 || result.ExitCode == 2) << result.ExitCode;
        const QString first = result.Err.section(QLatin1Char('\n'), 0, 0);
        EXPECT_FALSE(first.isEmpty());
        // The first line must not come again further down, as it would if two layers both reported
        // the same error. Further lines, such as a hint about the usage, are allowed. The check
        // before this one makes sure that there is a line to count.
        EXPECT_EQ(result.Err.count(first), 1) << result.Err.toStdString();
        // A script that reads the output must not take part of a result for a whole one.
        EXPECT_TRUE(result.Out.isEmpty()) << result.Out.toStdString();
        // Compared after each value rather than at the end, so that the trace names the call that
        // changed something.
        EXPECT_EQ(StoreDump(), before);
    }
}

// Each row puts one "@" into an otherwise complete call. Some rows add values that look right but
// are not for this option: a count of 0 or 9, an interval of 0 or 366, 31-Feb, 0-Jan, and a rate
// of 999.991 or -0.01. "ground spray" is a real method, which the drift rows use, but run 8 must
// refuse it. The function at the end turns the name of a row into the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Options, TBatchBadValueTest,
    ::testing::Values(
        TBadValueCase{"locations_crop", {"locations", "--crop", "@"}, cReference},
        TBadValueCase{"runs_project", {"runs", "@"}, cReference},
        TBadValueCase{"create_name", {"create", "@", "--substance", "ExampleA", "--crop", "1"}, cName},
        TBadValueCase{"create_substance", {"create", "P", "--substance", "@", "--crop", "1"}, cReference},
        TBadValueCase{"create_crop", {"create", "P", "--substance", "ExampleA", "--crop", "@"}, cReference},
        TBadValueCase{"create_waterbodies",
                      {"create", "P", "--substance", "ExampleA", "--crop", "1", "--waterbodies", "@"},
                      cReference},
        TBadValueCase{"create_locations",
                      {"create", "P", "--substance", "ExampleA", "--crop", "1", "--locations", "@"},
                      cReference},
        TBadValueCase{"create_description",
                      {"create", "P", "--substance", "ExampleA", "--crop", "1", "--description", "@"},
                      cText},
        TBadValueCase{
            "create_path", {"create", "P", "--substance", "ExampleA", "--crop", "1", "--path", "@"}, cPath},
        TBadValueCase{"copy_project", {"copy", "@", "P"}, cReference},
        TBadValueCase{"copy_name", {"copy", "Example_PomeFruit", "@"}, cName},
        TBadValueCase{"copy_description", {"copy", "Example_PomeFruit", "P", "--description", "@"}, cText},
        TBadValueCase{"remove_project", {"remove", "@", "--confirm", "yes"}, cReference},
        TBadValueCase{"remove_run", {"remove", "Example_UserDefined", "@", "--confirm", "yes"}, cReference},
        TBadValueCase{
            "remove_confirm", {"remove", "Example_UserDefined", "14", "--confirm", "@"}, cReference},
        TBadValueCase{"select_project", {"select", "@", "--all", "--export", "no"}, cReference},
        TBadValueCase{"select_run", {"select", "Example_PomeFruit", "@", "--export", "no"}, cReference},
        TBadValueCase{"select_export", {"select", "Example_PomeFruit", "--all", "--export", "@"}, cReference},
        TBadValueCase{"select_report", {"select", "Example_PomeFruit", "--all", "--report", "@"}, cReference},
        TBadValueCase{
            "set_applications_project", {"set-applications", "@", "8", "--rate", "0.5"}, cReference},
        TBadValueCase{"set_applications_run",
                      {"set-applications", "Example_PomeFruit", "@", "--rate", "0.5"},
                      cReference},
        TBadValueCase{"set_applications_method",
                      {"set-applications", "Example_PomeFruit", "8", "--method", "@"},
                      cReference + QStringList{QStringLiteral("ground spray")}},
        TBadValueCase{"set_applications_count",
                      {"set-applications", "Example_PomeFruit", "8", "--count", "@"},
                      cReference + QStringList{QStringLiteral("0"), QStringLiteral("9")}},
        TBadValueCase{"set_applications_first",
                      {"set-applications", "Example_PomeFruit", "8", "--first", "@"},
                      cReference + QStringList{QStringLiteral("31-Feb")}},
        TBadValueCase{"set_applications_last",
                      {"set-applications", "Example_PomeFruit", "8", "--last", "@"},
                      cReference + QStringList{QStringLiteral("0-Jan")}},
        TBadValueCase{"set_applications_interval",
                      {"set-applications", "Example_PomeFruit", "8", "--interval", "@"},
                      cReference + QStringList{QStringLiteral("0"), QStringLiteral("366")}},
        TBadValueCase{"set_applications_rate",
                      {"set-applications", "Example_PomeFruit", "8", "--rate", "@"},
                      cReference + QStringList{QStringLiteral("999.991"), QStringLiteral("-0.01")}},
        TBadValueCase{"set_applications_depth",
                      {"set-applications", "Example_PomeFruit", "8", "--depth", "@"},
                      cReference},
        TBadValueCase{"export_project", {"export", "@"}, cReference},
        TBadValueCase{"export_przm", {"export", "Example_PomeFruit", "--przm", "@"}, cReference},
        TBadValueCase{"export_macro", {"export", "Example_PomeFruit", "--macro", "@"}, cReference},
        TBadValueCase{"export_single_application",
                      {"export", "Example_PomeFruit", "--single-application", "@"},
                      cReference},
        TBadValueCase{"export_overwrite", {"export", "Example_PomeFruit", "--overwrite", "@"}, cReference},
        TBadValueCase{"report_project", {"report", "@"}, cReference},
        TBadValueCase{"report_output", {"report", "Example_PomeFruit", "--output", "@"}, cPath},
        TBadValueCase{"drift_crop",
                      {"drift", "--crop", "@", "--method", "ground spray", "--applications", "1", "--rate",
                       "1", "--water", "orbik_pond"},
                      cReference},
        TBadValueCase{"drift_method",
                      {"drift", "--crop", "1", "--method", "@", "--applications", "1", "--rate", "1",
                       "--water", "orbik_pond"},
                      cReference},
        TBadValueCase{"drift_applications",
                      {"drift", "--crop", "1", "--method", "ground spray", "--applications", "@", "--rate",
                       "1", "--water", "orbik_pond"},
                      cReference + QStringList{QStringLiteral("0")}},
        TBadValueCase{"drift_rate",
                      {"drift", "--crop", "1", "--method", "ground spray", "--applications", "1", "--rate",
                       "@", "--water", "orbik_pond"},
                      cReference},
        TBadValueCase{"drift_water",
                      {"drift", "--crop", "1", "--method", "ground spray", "--applications", "1", "--rate",
                       "1", "--water", "@"},
                      cReference},
        TBadValueCase{"drift_crop_distance",
                      {"drift", "--crop", "1", "--method", "ground spray", "--applications", "1", "--rate",
                       "1", "--water", "orbik_pond", "--crop-distance", "@"},
                      cReference},
        TBadValueCase{"drift_bank_distance",
                      {"drift", "--crop", "1", "--method", "ground spray", "--applications", "1", "--rate",
                       "1", "--water", "orbik_pond", "--bank-distance", "@"},
                      cReference},
        TBadValueCase{"import_substances_file", {"import-substances", "@"}, cReference}),
    [](const ::testing::TestParamInfo<TBadValueCase> &info) { return std::string(info.param.Name); });

// An unknown method was stored as method 0, and the run and its related run
// vanished from every list.
TEST_F(TBatchToolTest, an_unknown_method_is_refused_with_the_programs_message_and_no_run_disappears)
{
    // The list of the whole project, not of run 1 alone, because the related run must still be
    // there as well. Comparing the bytes shows a lost run and a changed one alike.
    const QStringList runs{QStringLiteral("--json"), QStringLiteral("runs"),
                           QStringLiteral("Example_WinterCereal")};
    const QByteArray before = Run(runs).Out;
    const TResult result = Run({QStringLiteral("set-applications"), QStringLiteral("Example_WinterCereal"),
                                QStringLiteral("1"), QStringLiteral("--method"), QStringLiteral("teleport")});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, QStringLiteral("Application method not found: teleport\n"));
    EXPECT_EQ(Run(runs).Out, before);
}

} // namespace

namespace {

// The first listed run of a project as JSON.
QJsonObject FirstRun(const QJsonDocument &runs)
{
    // An empty list gives an empty object, whose numbers read as 0 and whose arrays are empty, so
    // the expectations of the caller fail with a message instead of a crash.
    return runs.array().isEmpty() ? QJsonObject() : runs.array().first().toObject();
}

// The options were checked one by one against the run as it was: a valid
// pattern needed the calls in one order.
TEST_F(TBatchToolTest, set_applications_checks_the_pattern_its_options_make_together)
{
    // Run 1: window 279 to 309, one application.
    const TResult result = Run({QStringLiteral("set-applications"), QStringLiteral("Example_WinterCereal"),
                                QStringLiteral("1"), QStringLiteral("--count"), QStringLiteral("3"),
                                QStringLiteral("--interval"), QStringLiteral("14"), QStringLiteral("--first"),
                                QStringLiteral("1-Apr"), QStringLiteral("--last"), QStringLiteral("30-Jun")});
    // Three applications 14 days apart need more than 30 + 2 * 14 = 58 days, and the new window
    // has 181 - 91 = 90. The old one had 309 - 279 = 30, so the count and the interval are valid
    // only together with the new days.
    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    const QJsonObject run = FirstRun(Json({QStringLiteral("runs"), QStringLiteral("Example_WinterCereal")}));
    // 1-Apr is day 31 + 28 + 31 + 1 = 91, and 30-Jun is day 181, in a year of 365 days.
    EXPECT_EQ(run[QStringLiteral("FirstDay")].toInt(), 91);
    EXPECT_EQ(run[QStringLiteral("LastDay")].toInt(), 181);
    EXPECT_EQ(run[QStringLiteral("Interval")].toInt(), 14);
    // The stored applications themselves are counted, so the count must have reached them and not
    // just a field of the run.
    EXPECT_EQ(run[QStringLiteral("Applications")].toArray().size(), 3);
}

TEST_F(TBatchToolTest, set_applications_refuses_a_pattern_too_wide_for_its_window_once_and_stores_nothing)
{
    // Kept to show afterwards that none of the four options was stored, not even those that are
    // valid alone.
    const QByteArray before
        = Run({QStringLiteral("--json"), QStringLiteral("runs"), QStringLiteral("1")}).Out;
    const TResult result = Run({QStringLiteral("set-applications"), QStringLiteral("Example_WinterCereal"),
                                QStringLiteral("1"), QStringLiteral("--count"), QStringLiteral("3"),
                                QStringLiteral("--interval"), QStringLiteral("14"), QStringLiteral("--first"),
                                QStringLiteral("1-Apr"), QStringLiteral("--last"), QStringLiteral("30-Apr")});
    EXPECT_EQ(result.ExitCode, 1);
    // From 1-Apr to 30-Apr is 120 - 91 = 29 days, where this pattern needs more than 58. The whole
    // error output is compared, so a second message for another option would fail.
    EXPECT_EQ(result.Err,
              QStringLiteral("application window too small: it must be > 30 d + ((no_of_appl -1) * "
                             "min. interval)\n"));
    EXPECT_EQ(Run({QStringLiteral("--json"), QStringLiteral("runs"), QStringLiteral("1")}).Out, before);
}

TEST_F(TBatchToolTest, set_applications_warns_about_the_window_before_emergence_once)
{
    // Run 14, maize: a window before its emergence.
    const TResult result = Run({QStringLiteral("set-applications"), QStringLiteral("Example_UserDefined"),
                                QStringLiteral("14"), QStringLiteral("--first"), QStringLiteral("1-Jan"),
                                QStringLiteral("--last"), QStringLiteral("20-Mar")});
    // A warning does not stop the call: the window is stored and the exit code stays 0. Both days,
    // 1 and 79, come too early for maize, so the message has both of its lines.
    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_EQ(result.Err.count(QStringLiteral("Firstday more than 14 days before Emergence date\n\r"
                                              "Lastday before Emergence date (minus 14 days)\n")),
              1)
        << result.Err.toStdString();
    // Counts the first word by itself as well. A warning given after --first alone would have no
    // line about the last day, and the count of the full text would miss it.
    EXPECT_EQ(result.Err.count(QStringLiteral("Firstday")), 1) << result.Err.toStdString();
}

} // namespace
