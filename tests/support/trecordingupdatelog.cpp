/*
 * Lets a test read what a schema upgrade logged: the factory's logs all write into one TRecord
 * that the test owns, counting their creation and finish there, so the record can be read after
 * the logs are gone.
 */
#include "trecordingupdatelog.h"

#include <gtest/gtest.h>

TfrmDBUpdate::TLogFactory TRecordingUpdateLog::Factory(TRecord &record)
{
    return [&record] {
        return std::make_unique<TRecordingUpdateLog>(record);
    };
}

QStringList TRecordingUpdateLog::CompleteUpgradeLines(int version)
{
    const QStringList steps{QStringLiteral("Clear project paths"),
                            QStringLiteral("Update project 3"),
                            QStringLiteral("Change counter of projects"),
                            QStringLiteral("published drift regressions"),
                            QStringLiteral("Export intents"),
                            QStringLiteral("Reference-data versions"),
                            QStringLiteral("Substance library states")};
    EXPECT_EQ(steps.size() + 1, TfrmDBUpdate::cCurrentDBVersion);
    QStringList lines;
    // The step to version N sits at index N - 2, as the first one leads to version 2. From version
    // 6 the loop covers 7 and 8, taking steps[5] and steps[6]: four lines before the closing one.
    for (int target = version + 1; target <= TfrmDBUpdate::cCurrentDBVersion; ++target)
        lines << QStringLiteral("Starting database upgrade to version %1 (%2)...")
                     .arg(target)
                     .arg(steps[target - 2])
              << QStringLiteral("Finished database upgrade to version %1").arg(target);
    return lines << QStringLiteral("The database upgrade is complete");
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
    // The count lives in the shared record, so one finished log bars lines from the others too.
    EXPECT_EQ(FRecord.Finished, 0) << "line after the end: " << line.toStdString();
    FRecord.Lines << line;
}

void TRecordingUpdateLog::Finish()
{
    ++FRecord.Finished;
}
