/*
 * Takes a directory away in two phases, around work that the caller does in between. The
 * constructor locks the path and renames the tree aside; Finish then deletes it, while a
 * destructor reached without Finish renames it back. RecoverFolder settles renamed trees that
 * neither of them dealt with.
 */
#include "tdirectoryremoval.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString cRemovalSuffix = QStringLiteral(".plova-removed");

// The rename is on the disk before the rows that rely on it are deleted.
bool RenameSynced(const QString &from, const QString &to)
{
    return QDir().rename(from, to) && SyncToDisk(QFileInfo(to).path());
}

} // namespace

TDirectoryRemoval::TDirectoryRemoval(const QString &dir)
    : FDir(QDir::cleanPath(dir))
{
    // With nothing to rename, FRenamed stays false, so Finish and the destructor leave the disk
    // alone.
    if (!PathExists(FDir))
        return;
    FLock.Take(FDir);
    if (!QDir().rename(FDir, RemovalName(FDir)))
        throw EPlovaError(QStringLiteral("Cannot remove the directory %1").arg(FDir));
    FRenamed = true;
    SyncToDisk(QFileInfo(FDir).path());
}

TDirectoryRemoval::~TDirectoryRemoval()
{
    // A directory that has meanwhile appeared under the name is not replaced; the renamed tree
    // then waits for RecoverFolder.
    if (FRenamed && !FFinished && !PathExists(FDir))
        RenameSynced(RemovalName(FDir), FDir);
}

void TDirectoryRemoval::Finish()
{
    // Set before the removal, so that the destructor cannot put a partly deleted tree back.
    FFinished = true;
    if (FRenamed)
        RemoveTreeOrLink(RemovalName(FDir));
}

QString TDirectoryRemoval::RemovalName(const QString &dir)
{
    return QDir::cleanPath(dir) + cRemovalSuffix;
}

void TDirectoryRemoval::RecoverFolder(const QString &folder, const TDirectorySwap::TWanted &wanted)
{
    const QDir dir(folder);
    const QStringList leftovers = dir.entryList({QStringLiteral("*") + cRemovalSuffix},
                                                QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &name : leftovers) {
        // A name that is nothing but the suffix would make the folder itself the target.
        if (name.size() == cRemovalSuffix.size())
            continue;
        const QString removal = dir.filePath(name);
        const QString target = QDir::cleanPath(removal.chopped(cRemovalSuffix.size()));
        TFolderLock lock;
        if (lock.TryLock(target) == TFolderLock::TResult::HeldElsewhere)
            continue;
        if (!PathExists(target) && wanted(target) && RenameSynced(removal, target))
            continue;
        RemoveTreeOrLink(removal);
    }
}
