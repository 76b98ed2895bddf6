// The application window rule of runs and default patterns: how long the
// window of the applications must be, and which counts and intervals hold.
#pragma once

#include <QString>

class TApplicationWindowRule
{
public:
    /// Accepts a window of at least 30 days plus (NrOfApps - 1) x MinInterval,
    /// a last day not after the first one lying in the next year; otherwise
    /// throws EPlovaError with the reason. Shows nothing: a caller warns of
    /// the next year with YearWrapWarning.
    static void CheckApplicationWindow2(int MinInterval, int NrOfApps, int FirstDay, int LastDay);
    /// The warning about a last day not after the first one.
    static QString YearWrapWarning();
};
