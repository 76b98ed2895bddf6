// Records the progress displays that long operations make, in order.
#pragma once

#include <util/iprogress.h>
#include <util/progress.h>

#include <QString>

#include <memory>
#include <vector>

struct TProgressRecord
{
    QString Comment;
    int Count = -1;
    int Steps = 0;
    bool Started = false;
    bool Stopped = false;
};

class TProgressRecorder
{
public:
    TProgressRecorder() = default;
    /// Puts the previous process-wide factory back when Install() was called.
    ~TProgressRecorder();
    TProgressRecorder(const TProgressRecorder &) = delete;
    TProgressRecorder &operator=(const TProgressRecorder &) = delete;

    /// A factory recording into this recorder, for operations that are given one.
    TProgressFactory Factory();
    /// Makes Factory() the process-wide one for the recorder's lifetime.
    void Install();

    const std::vector<std::unique_ptr<TProgressRecord>> &Records() const { return FRecords; }

private:
    std::vector<std::unique_ptr<TProgressRecord>> FRecords;
    TProgressFactory FPrevious;
    bool FInstalled = false;
};
