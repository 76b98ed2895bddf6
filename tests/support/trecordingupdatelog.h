// A log for the schema upgrade that records what the user would have seen.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>

#include <QStringList>

class TRecordingUpdateLog final : public IDBUpdateLog
{
public:
    /// What all logs made by one factory recorded; outlives the logs.
    struct TRecord
    {
        int Created = 0;
        QString Title;
        QStringList Lines;
        int Finished = 0;
    };

    /// A factory whose logs record into `record`.
    static TfrmDBUpdate::TLogFactory Factory(TRecord &record);
    /// The lines a complete upgrade from `version` to the current one logs.
    static QStringList CompleteUpgradeLines(int version);

    explicit TRecordingUpdateLog(TRecord &record);
    void SetApplicationTitle(const QString &title) override;
    void AddText(const QString &line) override;
    void Finish() override;

private:
    TRecord &FRecord;
};
