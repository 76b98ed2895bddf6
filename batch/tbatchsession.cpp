/*
 * Brings up the environment a batch command runs in and takes it down again. The constructor sets
 * the folders, regional settings and progress factory, creates the global data modules, and then
 * runs the start-up work on the given store. TearDown undoes this for both the destructor and a
 * failed start. Log lines and progress go to standard error, which leaves standard output to the
 * command's result.
 */
#include "tbatchsession.h"

#include <DBUpdater/idbupdatelog.h>
#include <db/firebirdlock.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <util/iprogress.h>
#include <util/models.h>
#include <util/plovadir.h>
#include <util/progress.h>
#include <util/regionalsettings.h>
#include <util/registry.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <unistd.h>

namespace {

// The schema upgrade's log as lines on standard error.
class TStandardErrorLog : public IDBUpdateLog
{
public:
    void SetApplicationTitle(const QString &) override {}
    void AddText(const QString &line) override
    {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    void Finish() override {}
};

// Progress of long work as a counter on standard error, only when that is
// a terminal: a log file gets the result alone.
class TTerminalProgress : public IProgress
{
public:
    TTerminalProgress(const QString &comment, int count)
        : FComment(comment.toLocal8Bit())
        , FCount(count)
    {}
    void Start() override { Show(); }
    void NextStep() override
    {
        ++FDone;
        Show();
    }
    void Stop() override { std::fprintf(stderr, "\n"); }

private:
    // The carriage return makes each count overwrite the last, as in "Runs 3/10"; the line ends
    // only in Stop.
    void Show() const { std::fprintf(stderr, "\r%s %d/%d", FComment.constData(), FDone, FCount); }

    const QByteArray FComment;
    const int FCount;
    int FDone = 0;
};

class TSilentProgress : public IProgress
{
public:
    void Start() override {}
    void NextStep() override {}
    void Stop() override {}
};

} // namespace

TBatchSession::TBatchSession(const QString &programFolder, const TDatabaseStore &store, TStartupWork work)
{
    // Comes first because the machine settings folder is set from it, before the steps below run.
    UseProgramFolder(programFolder);
    SetRegionalSettings();
    PrepareFirebirdLock();
    InstallProgressFactory([](const QString &comment, int count) -> std::unique_ptr<IProgress> {
        // Checked each time a progress object is made, so callers always get a usable one, silent
        // when output is redirected.
        if (isatty(STDERR_FILENO))
            return std::make_unique<TTerminalProgress>(comment, count);
        return std::make_unique<TSilentProgress>();
    });
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    try {
        TNotices notices;
        notices.ShowAfter([&] {
            RunMainWindowCreation([] { return std::make_unique<TStandardErrorLog>(); }, notices, store, work);
        });
        DetectInstalledModels();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the globals created above must be
        // released here before the error travels on.
        TearDown();
        throw;
    }
}

TBatchSession::~TBatchSession()
{
    TearDown();
}

// Releases in reverse order of creation: the MACRO module goes before dmPlovaADO, and the DRAV
// singleton after both. It is static and works on globals alone, so two sessions cannot overlap.
void TBatchSession::TearDown()
{
    TDataSingleton::DestroySingleton();
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
    InstallProgressFactory(nullptr);
}

void TBatchSession::UseProgramFolder(const QString &programFolder)
{
    // An empty name leaves the program folder as it is; a relative one is made absolute, so a
    // later change of working directory does not move it.
    if (!programFolder.isEmpty())
        SetPlovaDir(QDir(programFolder).absolutePath());
    SetMachineSettingsFolder(GetPlovaDir() + QStringLiteral("settings"));
}
