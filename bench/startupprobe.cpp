/*
 * Measures how long a new process takes to show the main window and reach its event loop, and how
 * much memory it needs at its peak. MeasureStartup starts the bench's own executable with
 * --startup-child and waits for one line on its standard output; RunStartupChild, at the other
 * end, builds the data objects, shows the window and prints that line. The two agree on the report
 * prefix and the closing newline, so they must change together.
 */
#include "startupprobe.h"

#include "tbenchfolder.h"

#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <ui/tfrmhelp.h>
#include <ui/tfrmwait.h>
#include <util/regionalsettings.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

const QString cReportPrefix = QStringLiteral("idle rss_kb=");

// Takes the number from the kernel's VmHWM line: "VmHWM: 81234 kB" gives 81234. Returns -1 when
// the file or the line is not there.
qint64 PeakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

int RunStartupChild(const QString &folder)
{
    TfrmWait::InstallAsProgress();
    SetRegionalSettings();
    QApplication::setApplicationName(QStringLiteral("ORBIK_PLOVA"));
    TBenchFolder::Enter(folder);

    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    // Stays 1 when the window could not be created. No report is printed then, and the parent
    // throws.
    int result = 1;
    {
        TfrmHelp frmHelp;
        if (frmHelp.HelpWasCreatedOK()) {
            frmHelp.show();
            // Queued before exec but fired only from within the loop, so the report proves that
            // the loop is running.
            QTimer::singleShot(0, &frmHelp, [] {
                std::printf("%s%lld\n", qPrintable(cReportPrefix), PeakRssKb());
                // Standard output is a pipe here and therefore buffered. Without the flush the
                // line would arrive only at exit, and the shutdown would be timed too.
                std::fflush(stdout);
                QCoreApplication::quit();
            });
            result = QApplication::exec();
        }
    }
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
    return result;
}

TStartupFigure MeasureStartup(const QString &store)
{
    const TBenchFolder folder(store);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child"), folder.Path()});
    QByteArray line;
    // The line may arrive in pieces. The wait also ends when the child exits or stays silent for
    // five minutes, and the prefix check below then fails.
    while (!line.contains('\n') && child.waitForReadyRead(300000))
        line += child.readAllStandardOutput();
    TStartupFigure figure;
    // Read before waiting for the child to end, so that its teardown is not counted.
    figure.Milliseconds = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(60000);
    const QString report = QString::fromUtf8(line).trimmed();
    if (!report.startsWith(cReportPrefix))
        throw std::runtime_error("the start-up child did not reach the idle main window");
    figure.PeakRssKb = report.mid(cReportPrefix.size()).toLongLong();
    return figure;
}
