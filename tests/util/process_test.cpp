/*
 * Runs small shell scripts through ExecuteAndWait and judges the call by what each script leaves
 * in a result file, because the returned bool tells only whether the program started. The fixture
 * writes the script and reads the lines back, so a test is a script body, one call and a
 * comparison. A parameterised suite reuses the fixture for the causes that must give false. The
 * last tests check YieldNow with a queued timer, and KeepOutOfCoreDumps in a forked child that
 * reports through its exit code.
 */
#include <util/process.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ExecuteAndWaitTest : public ::testing::Test
{
protected:
    // A failed assertion here makes gtest skip the test body, so the tests can rely on both
    // folders. Their names hold a blank, so a path split at blanks on its way to the program would
    // fail.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        ASSERT_TRUE(QDir().mkpath(Path("my scripts")));
        ASSERT_TRUE(QDir().mkpath(WorkFolder()));
    }

    QString Path(const QString &name) const { return FDir.filePath(name); }
    QString WorkFolder() const { return Path("work folder"); }
    QString Output() const { return Path("result.txt"); }

    // A script in a folder with a space in its name; `body` may use $out.
    QString WriteScript(const QString &body) const
    {
        // The script has one fixed path, so a second call in the same test overwrites the first
        // script.
        const QString script = Path("my scripts/record.sh");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The single quotes keep the blanks of the output path together in the shell; they hold as
        // long as the path itself has no single quote.
        file.write(("#!/bin/sh\nout='" + Output() + "'\n" + body + "\n").toUtf8());
        // The file must be closed before it is run: closing flushes the buffered text, and Linux
        // refuses to execute a file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    // A missing file gives an empty list, the same as an empty one. Skipping empty parts drops the
    // piece after the final newline, so "count=0\n" gives one line.
    QStringList OutputLines() const
    {
        QFile file(Output());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir FDir;
};

TEST_F(ExecuteAndWaitTest, runs_the_program_in_its_folder_with_the_split_parameters)
{
    // The first redirection truncates the file and the later ones append. The brackets make the
    // bounds of each argument visible, so an empty one would show as [].
    const QString script = WriteScript(
        QStringLiteral("pwd -P > \"$out\"\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done"));
    // The two blanks before "third" must count as one separator, and the quotes must group their
    // words and then disappear.
    ASSERT_TRUE(ExecuteAndWait(script, QStringLiteral("first \"second with space\"  third"), WorkFolder()));
    const QStringList lines = OutputLines();
    // One line for the folder and three for the arguments; the test has to stop here on another
    // count, as the indexing below would run out of range.
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    // pwd -P prints the path with links resolved, so the expected path is made canonical too.
    EXPECT_EQ(lines[0], QFileInfo(WorkFolder()).canonicalFilePath());
    EXPECT_EQ(lines[1], QStringLiteral("[first]"));
    EXPECT_EQ(lines[2], QStringLiteral("[second with space]"));
    EXPECT_EQ(lines[3], QStringLiteral("[third]"));
}

TEST_F(ExecuteAndWaitTest, passes_no_arguments_for_empty_parameters)
{
    const QString script = WriteScript(QStringLiteral("echo \"count=$#\" > \"$out\""));
    ASSERT_TRUE(ExecuteAndWait(script, QString(), WorkFolder()));
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("count=0")});
}

TEST_F(ExecuteAndWaitTest, parameters_reach_no_shell)
{
    const QString script = WriteScript(QStringLiteral("printf '%s\\n' \"$1\" > \"$out\""));
    // The inner quotes make this one argument. A shell would run the touch in the work folder and
    // end the command at the semicolon, so both the text and the absence of the file are checked.
    ASSERT_TRUE(ExecuteAndWait(script, QStringLiteral("\"$(touch injected);x\""), WorkFolder()));
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("$(touch injected);x")});
    EXPECT_FALSE(QFileInfo::exists(QDir(WorkFolder()).filePath("injected")));
}

TEST_F(ExecuteAndWaitTest, keeps_processing_events_while_it_waits)
{
    // The program ends only once this process has handled the queued call.
    const QString flag = Path("flag");
    // The loop gives up after 200 rounds of 0.05 s, about ten seconds, so a wait that handles no
    // events ends in "unseen" instead of hanging.
    const QString script = WriteScript(
        QStringLiteral("i=0\nwhile [ ! -e '%1' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                       "if [ -e '%1' ]; then echo seen > \"$out\"; else echo unseen > \"$out\"; fi")
            .arg(flag));
    // A zero timer fires only when events are processed, which here first happens inside
    // ExecuteAndWait. Opening the file for writing is enough to create it.
    QTimer::singleShot(0, [&] {
        QFile file(flag);
        file.open(QIODevice::WriteOnly);
    });
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(ExecuteAndWait(script, QString(), WorkFolder()));
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("seen")});
    EXPECT_GE(LastYieldTime(), before);
}

TEST_F(ExecuteAndWaitTest, runs_the_program_at_the_lowest_priority)
{
    // Without a command, nice prints the niceness it runs at; 19 is the weakest priority on Linux.
    const QString script = WriteScript(QStringLiteral("nice > \"$out\""));
    ASSERT_TRUE(ExecuteAndWait(script, QString(), WorkFolder()));
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("19")});
}

TEST_F(ExecuteAndWaitTest, the_program_inherits_no_open_files)
{
    const QString marker = Path("open-in-parent");
    // Opened without O_CLOEXEC, so a plain fork and exec would hand this descriptor to the
    // program.
    const int fd = ::open(QFile::encodeName(marker).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // $$ is the script's own shell, so the links read are that shell's descriptors. The closing
    // "done" proves that the loop ran to its end.
    const QString script = WriteScript(
        QStringLiteral("for f in /proc/$$/fd/*; do readlink \"$f\"; done > \"$out\"; echo done >> \"$out\""));
    // The result is kept until the descriptor is closed, because a failing ASSERT_TRUE would leave
    // the test at once.
    const bool started = ExecuteAndWait(script, QString(), WorkFolder());
    ::close(fd);
    ASSERT_TRUE(started);
    const QStringList lines = OutputLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("done"));
    EXPECT_FALSE(lines.contains(marker)) << lines.join(QLatin1Char('|')).toStdString();
}

TEST_F(ExecuteAndWaitTest, a_program_that_fails_still_counts_as_started)
{
    const QString script = WriteScript(QStringLiteral("echo ran > \"$out\"\nexit 3"));
    // The exit code 3 does not turn the result to false.
    EXPECT_TRUE(ExecuteAndWait(script, QString(), WorkFolder()));
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("ran")});
}

class ExecuteAndWaitNoStartTest : public ExecuteAndWaitTest,
                                  public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ExecuteAndWaitNoStartTest, returns_false_when_the_program_cannot_start)
{
    // A working script is written for each cause and then one thing is spoilt, so the false result
    // has a single reason. A cause that matched no branch would run the script and fail the test.
    const QString script = WriteScript(QStringLiteral("echo ran > \"$out\""));
    const QString which = QLatin1String(GetParam());
    QString program = script;
    QString folder = WorkFolder();
    if (which == QLatin1String("missing program"))
        program = Path("my scripts/missing.sh");
    else if (which == QLatin1String("missing folder"))
        folder = Path("no such folder");
    else if (which == QLatin1String("not executable"))
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner);
    else if (which == QLatin1String("a folder"))
        program = Path("my scripts");
    EXPECT_FALSE(ExecuteAndWait(program, QString(), folder));
    EXPECT_FALSE(QFileInfo::exists(Output()));
}

INSTANTIATE_TEST_SUITE_P(Causes, ExecuteAndWaitNoStartTest,
                         ::testing::Values("missing program", "missing folder", "not executable", "a folder"),
                         [](const auto &info) {
                             // gtest allows no blanks in test names, so "missing program" becomes
                             // missing_program.
                             return QString::fromLatin1(info.param).replace(' ', '_').toStdString();
                         });

TEST(YieldNow, runs_pending_events_and_records_the_time)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    const QDateTime before = QDateTime::currentDateTime();
    YieldNow();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(LastYieldTime().isValid());
    EXPECT_GE(LastYieldTime(), before);
    EXPECT_LE(LastYieldTime(), QDateTime::currentDateTime());
}

// In a child of its own: the flags last until the process ends. The child's
// exit code says what it found.
TEST(KeepOutOfCoreDumpsTest, turns_off_the_dumpable_flag_and_core_files)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool kept = KeepOutOfCoreDumps();
        // Starts from non-zero limits, so a getrlimit that fails counts as core files allowed, not
        // as a pass.
        rlimit core{1, 1};
        getrlimit(RLIMIT_CORE, &core);
        const int dumpable = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
        // The first check that fails decides the code. _exit leaves without running the exit
        // handlers and buffer flushes that the child copied from the test process.
        _exit(!kept ? 1 : dumpable != 0 ? 2 : core.rlim_cur != 0 || core.rlim_max != 0 ? 3 : 0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit; a child ended by a signal fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: still dumpable, 3: core files allowed";
}

} // namespace
