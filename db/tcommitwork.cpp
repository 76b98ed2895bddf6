#include "tcommitwork.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QDir>
#include <QFileInfo>

namespace {

// The outermost folder that making `dir` creates; empty when it exists.
QString FirstMissingFolder(const QString &dir)
{
    // With only /a present, the walk up from /a/b/c ends at /a and returns /a/b. The root is its
    // own parent, which ends the loop there.
    QString missing;
    for (QString folder = QDir::cleanPath(QDir(dir).absolutePath()); !QFileInfo::exists(folder);) {
        missing = folder;
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return missing;
}

// The entries of the folders made for `parent`, from the deepest up to the
// one in the folder that existed, reach the disk.
bool SyncMadeParents(const QString &parent, const QString &missing)
{
    if (missing.isEmpty())
        return true;
    const QString existing = QFileInfo(missing).path();
    for (QString folder = parent; folder != existing; folder = QFileInfo(folder).path())
        if (!SyncToDisk(QFileInfo(folder).path()))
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
    for (const QString &dir : std::as_const(FDirectories)) {
        // Also puts right what an earlier, interrupted swap of `dir` left.
        auto swap = std::make_unique<TDirectorySwap>(dir);
        if (PathExists(dir)) {
            if (QFileInfo(dir).isDir())
                continue;
            Clear();
            throw CannotCreate(dir);
        }
        const QString parent = QFileInfo(QDir::cleanPath(QDir(dir).absolutePath())).path();
        const QString missing = FirstMissingFolder(parent);
        const bool made = ForceDirectories(parent) && QDir().mkdir(swap->StagingPath());
        if (!missing.isEmpty())
            FMadeParents << missing;
        if (!made || !SyncMadeParents(parent, missing)) {
            Clear();
            throw CannotCreate(dir);
        }
        FStaged.push_back({dir, std::move(swap)});
        try {
            FStaged.back().Swap->MakeDurable();
        } catch (...) {
            Clear();
            throw;
        }
    }
    FDirectories.clear();
}

void TCommitWork::Finish()
{
    std::vector<TStaged> staged = std::move(FStaged);
    const std::vector<std::function<void()>> actions = std::move(FAfterCommit);
    FStaged.clear();
    FAfterCommit.clear();
    FDirectories.clear();
    FMadeParents.clear();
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
    FStaged.clear(); // each swap removes its staging directory
    for (const QString &folder : std::as_const(FMadeParents))
        RemoveDirectory(folder);
    FMadeParents.clear();
    FDirectories.clear();
    FAfterCommit.clear();
}
