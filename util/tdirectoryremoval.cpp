/*
 * Removes a directory so that it can still be undone. The constructor renames it to a suffixed
 * sibling, Finish deletes that sibling, and the destructor renames it back if Finish was not
 * called. RecoverFolder settles suffixed leftovers in a folder, asking `wanted` which to restore.
 */
#include "tdirectoryremoval.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString cRemovalSuffix = QStringLiteral(".plova-removed");

bool Exists(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a dangling link is found only by isSymLink().
    return info.exists() || info.isSymLink();
}

// A linked tree is left where the link points; only the link goes.
void RemoveTree(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else
        RemoveDirectory(path);
}

// The rename is on the disk before the rows that rely on it are deleted.
bool RenameSynced(const QString &from, const QString &to)
{
    return QDir().rename(from, to) && SyncToDisk(QFileInfo(to).path());
}

} // namespace

TDirectoryRemoval::TDirectoryRemoval(const QString &dir)
    : FDir(QDir::cleanPath(dir))
{
    // With nothing to rename, FRenamed stays false and both Finish and the destructor do nothing.
    if (!Exists(FDir))
        return;
    if (!QDir().rename(FDir, RemovalName(FDir)))
        throw EPlovaError(QStringLiteral("Cannot remove the directory %1").arg(FDir));
    FRenamed = true;
    SyncToDisk(QFileInfo(FDir).path());
}

TDirectoryRemoval::~TDirectoryRemoval()
{
    // A directory created meanwhile under the old name is not replaced.
    if (FRenamed && !FFinished && !Exists(FDir))
        RenameSynced(RemovalName(FDir), FDir);
}

void TDirectoryRemoval::Finish()
{
    // Set before deleting, so the destructor cannot bring back a half-deleted tree.
    FFinished = true;
    if (FRenamed)
        RemoveTree(RemovalName(FDir));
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
        // A bare suffix would chop to `folder` itself as the target.
        if (name.size() == cRemovalSuffix.size())
            continue;
        const QString removal = dir.filePath(name);
        const QString target = QDir::cleanPath(removal.chopped(cRemovalSuffix.size()));
        if (!Exists(target) && wanted(target) && RenameSynced(removal, target))
            continue;
        RemoveTree(removal);
    }
}
