#include "tcommitwork.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QDir>
#include <QFileInfo>

namespace {

// The folders that making `dir` creates, outermost first.
QStringList MissingFolders(const QString &dir)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(QDir(dir).absolutePath()); !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return missing;
}

// The entries of the made folders, from the deepest up to the one in the
// folder that existed, reach the disk.
bool SyncMadeFolders(const QStringList &made)
{
    for (auto folder = made.crbegin(); folder != made.crend(); ++folder)
        if (!SyncToDisk(QFileInfo(*folder).path()))
            return false;
    return true;
}

EPlovaError CannotCreate(const QString &dir)
{
    return EPlovaError(QStringLiteral("Cannot create the directory %1").arg(dir));
}

} // namespace

void TCommitWork::StageDirectories()
{
    try {
        for (const QString &dir : std::as_const(FDirectories))
            Stage(dir);
    } catch (...) {
        Clear();
        throw;
    }
    FDirectories.clear();
}

void TCommitWork::Stage(const QString &dir)
{
    // Also puts right what an earlier, interrupted swap of `dir` left; an
    // existing directory needs nothing, so another process may hold it.
    if (QFileInfo(dir).isDir()) {
        TDirectorySwap::Recover(dir);
        return;
    }
    auto swap = std::make_unique<TDirectorySwap>(dir);
    if (PathExists(dir)) {
        if (QFileInfo(dir).isDir())
            return;
        throw CannotCreate(dir);
    }
    const QString parent = QFileInfo(QDir::cleanPath(QDir(dir).absolutePath())).path();
    const QStringList missing = MissingFolders(parent);
    const bool made = ForceDirectories(parent);
    FMadeFolders << missing;
    if (!made || !swap->MakeStaging() || !SyncMadeFolders(missing))
        throw CannotCreate(dir);
    FStaged.push_back({dir, std::move(swap)});
    FStaged.back().Swap->MakeDurable();
}

void TCommitWork::Finish()
{
    std::vector<TStaged> staged = std::move(FStaged);
    const std::vector<std::function<void()>> actions = std::move(FAfterCommit);
    FStaged.clear();
    FAfterCommit.clear();
    FDirectories.clear();
    FMadeFolders.clear();
    QString failed;
    for (TStaged &entry : staged) {
        // A directory that appeared meanwhile is kept; the staged one goes.
        if (PathExists(entry.Dir))
            continue;
        try {
            entry.Swap->Commit();
        } catch (const EPlovaError &) {
            failed = entry.Dir;
        }
    }
    for (const auto &action : actions)
        action();
    if (!failed.isEmpty())
        throw CannotCreate(failed);
}

void TCommitWork::Clear()
{
    FStaged.clear(); // each swap removes its staging directory and lock file
    // Only while empty: another process may be making its own folders in
    // one of them at the same time.
    for (auto folder = FMadeFolders.crbegin(); folder != FMadeFolders.crend(); ++folder)
        QDir().rmdir(*folder);
    FMadeFolders.clear();
    FDirectories.clear();
    FAfterCommit.clear();
}
