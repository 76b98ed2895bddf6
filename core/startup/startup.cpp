#include "startup.h"

#include <DBUpdater/upgradeatstartup.h>
#include <db/edbbusy.h>
#include <db/edbconflict.h>
#include <db/retryonce.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/dravactivation.h>
#include <export/texportcompletion.h>
#include <substances/runstatusrefresh.h>
#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/process.h>
#include <util/registry.h>
#include <util/tdirectoryremoval.h>
#include <util/tdirectoryswap.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

const QString cApplicationTitle = QStringLiteral("ORBIK_PLOVA");

namespace {

// Start-up's own writes (the example projects' paths, the run status) can
// meet another user's start on a shared store: when the store stays busy
// after the retry they are left to a later start rather than refuse this one.
void Tidying(const std::function<void()> &work, TNotices &notices)
{
    try {
        work();
    } catch (const EDbBusy &busy) {
        notices.Warn(busy.Message());
    }
}

// Index upkeep that another process starting at the same moment may be
// doing too: a conflict means the other one does it.
void UnlessAnotherDoesIt(const std::function<void()> &work)
{
    try {
        work();
    } catch (const EDbConflict &) {
    }
}

QString WithSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

bool ProvideDatabaseFile(const QString &databaseFile)
{
    const QString folder = QFileInfo(databaseFile).absolutePath();
    if (!ForceDirectories(folder, TFileAccess::OwnerOnly))
        throw EPlovaError(
            QCoreApplication::translate("startup", "The directory %1 could not be created").arg(folder));
    if (QFileInfo::exists(databaseFile))
        return false;
    // Several processes may start on a new folder at once: each copies
    // beside the file, and only the first copy becomes the file; a copy put
    // over it would cut off those that opened the first.
    const QString copy = databaseFile + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid());
    FileCopy(GetPlovaDir() + QStringLiteral("data/_PLOVA.FDB"), copy, TFileAccess::OwnerOnly);
    if (!QFile::rename(copy, databaseFile)) {
        QFile::remove(copy);
        if (QFileInfo::exists(databaseFile))
            return false;
    }
    if (!QFileInfo::exists(databaseFile))
        throw EPlovaError(
            QStringLiteral("Internal error: the database file %1 is still missing").arg(databaseFile));
    return true;
}

QString ProvideProjectsDirectory()
{
    if (!HKCUVarExists(cRegDataPath, false)) {
        InfoMes(QCoreApplication::translate("startup",
                                            "PLOVA is started for the first time, please select a PLOVA "
                                            "projects directory in the next dialog."));
        // Nothing is made before the user has chosen: the chooser opens on
        // the proposed folder only when it exists (a second installation),
        // else on the home folder, where the user can make one.
        const QString start
            = QFileInfo(DefaultProjectsPath()).isDir() ? DefaultProjectsPath() : QDir::homePath();
        const QString chosen = ChooseDirectory(
            QCoreApplication::translate("startup", "Select a PLOVA projects directory"), start);
        if (chosen.trimmed().isEmpty())
            throw EPlovaError(QCoreApplication::translate(
                "startup", "No directory to export the PLOVA projects was chosen"));
        WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, WithSlash(chosen));
    }

    const QString path = ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath);
    if (path.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("Internal error: the projects directory setting is empty"));
    if (!ForceDirectories(path, TFileAccess::OwnerOnly))
        throw EPlovaError(QCoreApplication::translate("startup", "No directory created ") + path);
    return WithSlash(path);
}

TDatabaseStore WithPassword(const TDatabaseStore &store)
{
    TDatabaseStore given = store;
    if (!store.IsServer() || !store.Password().isEmpty() || store.UserName().isEmpty())
        return given;
    given.SetPassword(AskPassword(
        QStringLiteral("The password of %1 on the team store %2:").arg(store.UserName(), store.Database())));
    // Where the reconnection after the KAVREN shell and the shell itself
    // find it, as every Firebird program does; never on a command line.
    if (!given.Password().isEmpty())
        qputenv("ISC_PASSWORD", given.Password().toUtf8());
    return given;
}

void RunMainWindowCreation(const TfrmDBUpdate::TLogFactory &makeLog, TNotices &notices,
                           const TDatabaseStore &chosen, TStartupWork work)
{
    try {
        const TDatabaseStore store = WithPassword(chosen);
        const bool copied = !store.IsServer() && ProvideDatabaseFile(store.Database());
        // A new file gets the whole first start, whoever starts.
        const bool full = work == TStartupWork::Full || copied;
        CheckAndUpgradeDatabase(store, cApplicationTitle, makeLog, notices);
        YieldNow();
        dmPlovaADO->Connect(store);
        UnlessAnotherDoesIt([] { dmPlovaADO->Indexes().ProvideIndexes(); });
        // A team store's statistics are its administrator's.
        if (full && !store.IsServer())
            UnlessAnotherDoesIt([] { dmPlovaADO->Indexes().RefreshStaleIndexStatistics(); });
        cProjectsPath = ProvideProjectsDirectory();
        // An export or save killed part-way leaves its staged or old project
        // tree: finished when its commit recorded it, else undone.
        notices.Append(TExportCompletion::FinishRecorded(cProjectsPath));
        const auto stored = [](const QString &target) {
            return dmPlovaADO->Projects().IsProjectPath(target);
        };
        TDirectorySwap::RecoverFolder(cProjectsPath, stored);
        // And a removal killed part-way its directory under a removal name.
        TDirectoryRemoval::RecoverFolder(cProjectsPath, stored);
        // Too long a directory must not stop every later start: the user
        // can only choose a shorter one in a running program.
        Tidying(
            [&notices] {
                bool updated = true;
                RetryOnce(*dmPlovaADO, [&updated] {
                    updated = dmPlovaADO->Projects().UpdateExampleProjects(cProjectsPath);
                });
                if (!updated)
                    notices.Warn(
                        QCoreApplication::translate(
                            "startup",
                            "The projects directory is too long for the paths of the example projects, "
                            "which keep their previous paths: %1")
                            .arg(cProjectsPath));
            },
            notices);
        dmPlovaADO->iDrav = ActivateDrav(GetPlovaDir(), notices);
        TDataSingleton::CreateSingleton();
        if (full)
            Tidying(UpdateRunStatusOfChangedSubstances, notices);
    } catch (const EDbBusy &) {
        // The store is busy, not broken: its message alone.
        throw;
    } catch (const std::exception &error) {
        throw EPlovaError(ExceptionMessage(error) + QStringLiteral("\n\nError starting PLOVA"));
    }
}
