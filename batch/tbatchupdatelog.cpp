/*
 * Prints each log line at once and ignores the title and the finish call.
 */
#include "tbatchupdatelog.h"

#include <cstdio>

void TBatchUpdateLog::SetApplicationTitle(const QString & /*title*/)
{}

void TBatchUpdateLog::AddText(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void TBatchUpdateLog::Finish()
{}
