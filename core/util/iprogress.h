// The progress of a long operation that runs on the caller's thread. The
// windows install a progress window; without one nothing is shown.
#pragma once

class IProgress
{
public:
    virtual ~IProgress() = default;

    /// Shows the progress at 0.
    virtual void Start() = 0;
    /// One unit of work is done.
    virtual void NextStep() = 0;
    /// Releases what Start showed.
    virtual void Stop() = 0;
};
