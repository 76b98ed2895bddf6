/*
 * Keeps one process-wide factory from which GetWaitForm makes a display for each call. The default
 * makes displays that do nothing, so long operations need no check for a window.
 */
#include "progress.h"

namespace {

class TSilentProgress final : public IProgress
{
public:
    void Start() override {}
    void NextStep() override {}
    void Stop() override {}
};

std::unique_ptr<IProgress> SilentProgress(const QString &, int)
{
    return std::make_unique<TSilentProgress>();
}

TProgressFactory &Factory()
{
    static TProgressFactory factory = SilentProgress;
    return factory;
}

} // namespace

TProgressFactory InstallProgressFactory(TProgressFactory factory)
{
    // Calling an empty std::function throws, so the silent factory takes its place before the
    // swap.
    if (!factory)
        factory = SilentProgress;
    Factory().swap(factory);
    return factory;
}

std::unique_ptr<IProgress> GetWaitForm(const QString &comment, int count)
{
    return Factory()(comment, count);
}
