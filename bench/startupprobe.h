// Start-up to the idle main window, measured on a child process of the bench
// that runs the program's own start-up on a store.
#pragma once

#include <QString>

struct TStartupFigure
{
    double Milliseconds = 0;
    qint64 PeakRssKb = 0;
};

/// The child's side: starts the program as its entry does on the program
/// folder `folder`, and once the event loop is idle prints its peak
/// resident memory on standard output and quits. Returns the exit code.
int RunStartupChild(const QString &folder);

/// Starts a child on a fresh folder holding a copy of `store`; the time from
/// starting the process to the child's report of the idle main window.
TStartupFigure MeasureStartup(const QString &store);
