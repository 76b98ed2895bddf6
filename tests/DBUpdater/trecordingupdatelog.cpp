/*
 * An upgrade log that displays nothing and copies what it is told into a record owned by the test,
 * which stays readable after the updater has let go of the log.
 */
#include "trecordingupdatelog.h"

#include <gtest/gtest.h>

TfrmDBUpdate::TLogFactory TRecordingUpdateLog::Factory(TRecord &record)
{
    // The record is captured by reference, so it has to outlive both the factory and the logs it
    // makes.
    return [&record] {
        return std::make_unique<TRecordingUpdateLog>(record);
    };
}

TRecordingUpdateLog::TRecordingUpdateLog(TRecord &record)
    : FRecord(record)
{
    ++FRecord.Created;
}

void TRecordingUpdateLog::SetApplicationTitle(const QString &title)
{
    FRecord.Title = title;
}

void TRecordingUpdateLog::AddText(const QString &line)
{
    EXPECT_EQ(FRecord.Finished, 0) << "line after the end: " << line.toStdString();
    FRecord.Lines << line;
}

void TRecordingUpdateLog::Finish()
{
    ++FRecord.Finished;
}
