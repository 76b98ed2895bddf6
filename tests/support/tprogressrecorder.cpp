/*
 * Every progress object the factory makes writes into its own record, which the recorder owns, so
 * a test can still read it after the operation has dropped the progress object.
 */
#include "tprogressrecorder.h"

namespace {

class TRecordingProgress final : public IProgress
{
public:
    explicit TRecordingProgress(TProgressRecord &record)
        : FRecord(record)
    {}
    void Start() override { FRecord.Started = true; }
    void NextStep() override { ++FRecord.Steps; }
    void Stop() override { FRecord.Stopped = true; }

private:
    TProgressRecord &FRecord;
};

} // namespace

// Without Install() FPrevious is empty and must not be put in place.
TProgressRecorder::~TProgressRecorder()
{
    if (FInstalled)
        InstallProgressFactory(FPrevious);
}

TProgressFactory TProgressRecorder::Factory()
{
    // The lambda keeps `this`, so the recorder must outlive it.
    return [this](const QString &comment, int count) -> std::unique_ptr<IProgress> {
        FRecords.push_back(std::make_unique<TProgressRecord>());
        FRecords.back()->Comment = comment;
        FRecords.back()->Count = count;
        return std::make_unique<TRecordingProgress>(*FRecords.back());
    };
}

void TProgressRecorder::Install()
{
    FPrevious = InstallProgressFactory(Factory());
    FInstalled = true;
}
