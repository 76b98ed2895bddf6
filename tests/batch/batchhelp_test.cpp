// What plova-batch tells people reading it: help for each command, units,
// and tables in the runs editor's terms.
#include "tbatchtooltest.h"

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The command names of the tool's command list.
QStringList ListedCommands(const QByteArray &help)
{
    QStringList names;
    // A command stands after exactly two spaces at the start of a line: "  set-applications ..."
    // gives "set-applications", while deeper indented text and the usage line do not match. The
    // multiline option makes ^ match at each line, not just at the start of the text.
    const QRegularExpression entry(QStringLiteral("^  ([a-z-]+)"), QRegularExpression::MultilineOption);
    for (auto match = entry.globalMatch(QString::fromLocal8Bit(help)); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

TEST_F(TBatchToolTest, every_listed_command_has_help_with_its_synopsis_purpose_and_an_example)
{
    const TResult list = Run({QStringLiteral("help")});
    ASSERT_EQ(list.ExitCode, 0) << list.Err.toStdString();
    const QStringList commands = ListedCommands(list.Out);
    // Guards the loop: if the layout of the list changed and the pattern found nothing, the test
    // would otherwise pass without checking a single command.
    ASSERT_GE(commands.size(), 15);
    for (const QString &command : commands) {
        SCOPED_TRACE(command.toStdString());
        const TResult help = Run({QStringLiteral("help"), command});
        EXPECT_EQ(help.ExitCode, 0);
        const QString text = QString::fromLocal8Bit(help.Out);
        EXPECT_TRUE(text.startsWith(QStringLiteral("usage: plova-batch ") + command)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\nExample: plova-batch "))) << text.toStdString();
        // The same from the command itself, without a store.
        EXPECT_EQ(Run({command, QStringLiteral("--help")}).Out, help.Out);
    }
}

// A command and the unit its help must give for --rate.
struct TUnitCase
{
    const char *Command;
    const char *Unit;
};

class TBatchUnitTest : public TBatchToolTest, public ::testing::WithParamInterface<TUnitCase>
{
};

// One option name, two units: the help says which.
TEST_P(TBatchUnitTest, the_rate_is_named_with_its_unit)
{
    const TResult help = Run({QStringLiteral("help"), QLatin1String(GetParam().Command)});
    // The words before the unit are part of the search, so "in g/ha" is not found in "in kg/ha"
    // and a mix-up of the two fails.
    EXPECT_TRUE(help.Out.contains(QByteArray("Units: --rate in ") + GetParam().Unit))
        << help.Out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rates, TBatchUnitTest,
                         ::testing::Values(TUnitCase{"set-applications", "kg/ha"},
                                           TUnitCase{"drift", "g/ha"}));

TEST_F(TBatchToolTest, help_for_an_unknown_command_is_a_usage_error)
{
    const TResult help = Run({QStringLiteral("help"), QStringLiteral("teleport")});
    // Exit 2 is for a call that is wrong in itself, unlike exit 1 for a request that cannot be
    // met.
    EXPECT_EQ(help.ExitCode, 2);
    EXPECT_TRUE(help.Err.startsWith(QStringLiteral("Unknown command 'teleport'."))) << help.Err.toStdString();
}

TEST_F(TBatchToolTest, the_runs_table_shows_days_as_the_editor_does_and_no_empty_values)
{
    const TResult table = Run({QStringLiteral("runs"), QStringLiteral("Example_WinterCereal")});
    ASSERT_EQ(table.ExitCode, 0) << table.Err.toStdString();
    // Run 1: window 279 to 309.
    const QList<QByteArray> lines = table.Out.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("1\t")) << lines[1].toStdString();
    // In a year of 365 days, 30 September is day 273, so day 279 is 6-Oct; 31 October is day 304,
    // so day 309 is 5-Nov. The JSON below keeps the plain numbers.
    EXPECT_TRUE(lines[1].contains("\t6-Oct\t5-Nov\t")) << lines[1].toStdString();
    // A name followed by = and the end of the column would be a value that the run does not have.
    EXPECT_FALSE(table.Out.contains("=\t")) << table.Out.toStdString();
    EXPECT_FALSE(table.Out.contains("Day=")) << table.Out.toStdString();

    const QJsonObject first
        = Json({QStringLiteral("runs"), QStringLiteral("Example_WinterCereal")}).array().first().toObject();
    EXPECT_EQ(first[QStringLiteral("FirstDay")].toInt(), 279);
    EXPECT_EQ(first[QStringLiteral("LastDay")].toInt(), 309);
}

struct TCompletionCase
{
    QStringList Words; // the last one is being completed
    QStringList Expected;
};

// GoogleTest finds this by its name and shows the typed words in a failure instead of the bytes of
// the struct.
void PrintTo(const TCompletionCase &c, std::ostream *out)
{
    *out << c.Words.join(' ').toStdString();
}

class TBatchCompletionTest : public TBatchToolTest, public ::testing::WithParamInterface<TCompletionCase>
{
};

// The package's bash completion, asked as bash asks it.
TEST_P(TBatchCompletionTest, completes_commands_options_and_project_names)
{
    // Makes the store first, so that completing a project name has projects to offer.
    ASSERT_EQ(Run({QStringLiteral("projects")}).ExitCode, 0);
    // The words before the tested ones point the completion at the test's folder, where it has to
    // look for project names.
    const QStringList words
        = QStringList{QStringLiteral(PLOVA_BATCH), QStringLiteral("--program-folder"), FFolder.Path()}
          + GetParam().Words;
    QStringList quoted;
    for (const QString &word : words)
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    // Sets the variables bash would set and prints the replies one per line. COMP_CWORD counts
    // from 0: for "se" there are four words, and the index of the last is 3.
    const QString script = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _plova_batch; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(QStringLiteral(PLOVA_SOURCE_DIR "/dist/plova-batch.bash-completion"),
                                    quoted.join(QLatin1Char(' ')))
                               .arg(words.size() - 1);
    QProcess bash;
    bash.setProcessEnvironment(Environment());
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(bash.waitForFinished(60000));
    // Without a reply printf still prints one empty line, which is skipped here. The replies are
    // compared in order.
    EXPECT_EQ(
        QString::fromLocal8Bit(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        GetParam().Expected)
        << bash.readAllStandardError().toStdString();
}

// The cases are a command, an option, the value of an option and a project name. The empty last
// word means that the cursor stands after a space, so both values are offered.
INSTANTIATE_TEST_SUITE_P(Words, TBatchCompletionTest,
                         ::testing::Values(TCompletionCase{{"se"}, {"set-applications", "select"}},
                                           TCompletionCase{{"export", "--ov"}, {"--overwrite"}},
                                           TCompletionCase{{"export", "--overwrite", ""}, {"yes", "no"}},
                                           TCompletionCase{{"runs", "Example_P"}, {"Example_PomeFruit"}}));

} // namespace
