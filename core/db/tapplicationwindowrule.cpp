// The application window rule of runs and default patterns.
#include "tapplicationwindowrule.h"

#include <util/eplovaerror.h>

#include <QCoreApplication>

// The texts keep the translation context they have in the German catalogue.
QString TApplicationWindowRule::YearWrapWarning()
{
    return QCoreApplication::translate(
        "TdmPlovaADO",
        "Last day should always be later than First day, so Last day is assigned to next year.");
}

void TApplicationWindowRule::CheckApplicationWindow2(int MinInterval, int NrOfApps, int FirstDay, int LastDay)
{
    const int offset = FirstDay >= LastDay ? 365 : 0;
    if (NrOfApps < 1)
        throw EPlovaError(QCoreApplication::translate("TdmPlovaADO", "Number of Applications should be > 0"));
    if (NrOfApps > 8)
        throw EPlovaError(QCoreApplication::translate("TdmPlovaADO", "Number of Applications should be < 9"));
    if (MinInterval < 1)
        throw EPlovaError(QCoreApplication::translate("TdmPlovaADO", "Minimum Interval should be > 0"));
    // In 64 bits: 7 times a large interval, or far-apart days, overflow an int.
    const qint64 windowLength = qint64(LastDay) + offset - FirstDay;
    const qint64 requiredLength = 30 + qint64(NrOfApps - 1) * MinInterval;
    // "> 30 d" in the message, but a window of exactly the required length is accepted.
    if (requiredLength > windowLength)
        throw EPlovaError(QCoreApplication::translate(
            "TdmPlovaADO", "application window too small: it must be > 30 d + ((no_of_appl -1) * "
                           "min. interval)"));
}
