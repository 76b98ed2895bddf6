#include "process.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QDateTime &LastYield()
{
    static QDateTime time;
    return time;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
void PrepareChild()
{
    // Idle priority. When refused the program just runs at normal priority.
    setpriority(PRIO_PROCESS, 0, 19);
    // Qt opens its own descriptors close-on-exec; this makes the ones other
    // libraries left open (database files, sockets) close as well.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
}

} // namespace

bool ExecuteAndWait(const QString &program, const QString &parameters, const QString &folder)
{
    // The command line of the model shells is the quoted program path, a
    // space and the parameters. Here the path is the program itself, never
    // passed through a shell, and the parameters are split as a command line
    // splits them: at blanks, double quotes grouping.
    QProcess process;
    process.setProgram(program);
    process.setArguments(QProcess::splitCommand(parameters));
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier(PrepareChild);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(1000);
        YieldNow();
    }
    return true;
}

void YieldNow()
{
    QCoreApplication::processEvents();
    LastYield() = QDateTime::currentDateTime();
}

QDateTime LastYieldTime()
{
    return LastYield();
}

bool KeepOutOfCoreDumps()
{
    const rlimit none{0, 0};
    const bool noCore = setrlimit(RLIMIT_CORE, &none) == 0;
    return prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && noCore;
}
