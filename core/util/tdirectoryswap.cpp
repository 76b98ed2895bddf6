/*
 * Swaps directory trees by way of three sibling paths: the target, its staging name and its old
 * name. A swap runs from the constructor through MakeStaging, the caller's filling of the tree and
 * MakeDurable to Commit, which leaves the renames to PutInPlace. FCommitted tells the destructor
 * whether the staging tree may be deleted. Recovery has no record to read: it infers how far a
 * swap came from which of the three paths exist, so the order of renames and removals matters.
 */
#include "tdirectoryswap.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString cStagingSuffix = QStringLiteral(".plova-staging");
const QString cOldSuffix = QStringLiteral(".plova-old");

EPlovaError NotOnDisk(const QString &path)
{
    return EPlovaError(QStringLiteral("Cannot write %1 to the disk").arg(path));
}

void SyncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).path();
    if (!SyncToDisk(folder))
        throw NotOnDisk(folder);
}

void Rename(const QString &from, const QString &to)
{
    if (!QDir().rename(from, to))
        throw EPlovaError(QStringLiteral("Cannot rename %1 to %2").arg(from, to));
}

// The staged tree in place of the target, the old one under its old name.
void PutInPlace(const QString &target, const QString &staging, const QString &old)
{
    // A first save has no target; then there is no old tree to set aside or to bring back.
    const bool hadTarget = PathExists(target);
    if (hadTarget)
        Rename(target, old);
    // Each rename reaches the disk before anything that relies on it.
    try {
        if (hadTarget)
            SyncFolderOf(old);
        Rename(staging, target);
    } catch (...) {
        // Uses QDir's rename and not the throwing Rename above, whose exception would replace the
        // one being passed on.
        if (hadTarget)
            QDir().rename(old, target);
        throw;
    }
}

// Hidden and system entries count as content, and a link to a folder does not qualify, so only a
// real, bare directory passes.
bool IsEmptyFolder(const QString &path)
{
    return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()
           && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

TDirectorySwap::TDirectorySwap(const QString &target)
    : FTarget(QDir::cleanPath(target))
    , FStaging(StagingName(target))
{
    // The lock file lies beside the target and cannot be made without the parent folder;
    // MakeStaging takes the lock later in that case.
    if (QFileInfo(QFileInfo(FTarget).path()).isDir())
        FLock.Take(FTarget);
    // Recover would open the lock file a second time and find this object's own lock in its way,
    // so the held variant is called. The empty predicate means that even an empty staging
    // directory is removed, not put in place.
    RecoverHeld(FTarget, {});
}

TDirectorySwap::~TDirectorySwap()
{
    if (!FCommitted)
        RemoveTreeOrLink(FStaging);
}

bool TDirectorySwap::IsStaged() const
{
    return QFileInfo(FStaging).isDir();
}

bool TDirectorySwap::MakeStaging()
{
    if (!FLock.IsHeld())
        FLock.Take(FTarget);
    return QDir().mkdir(FStaging);
}

void TDirectorySwap::MakeDurable()
{
    // The contents are synced before the entry that names them, so a durable entry does not point
    // to an incomplete tree.
    if (!SyncTreeToDisk(FStaging))
        throw NotOnDisk(FStaging);
    SyncFolderOf(FStaging);
}

void TDirectorySwap::Commit()
{
    const QString old = OldName(FTarget);
    PutInPlace(FTarget, FStaging, old);
    // Set once the renames are through: the staging name is free by then and the destructor has
    // nothing to remove.
    FCommitted = true;
    SyncFolderOf(FTarget);
    // Only after the sync above; removed earlier, the old tree could be lost in a power failure
    // along with the new entry.
    RemoveTreeOrLink(old);
}

void TDirectorySwap::Keep()
{
    FCommitted = true;
}

void TDirectorySwap::RollForward(const QString &target)
{
    const QString clean = QDir::cleanPath(target);
    // After a kill between the two renames the target is missing, and PutInPlace does just the
    // second one.
    if (QFileInfo(StagingName(clean)).isDir()) {
        PutInPlace(clean, StagingName(clean), OldName(clean));
        SyncFolderOf(clean);
    }
    RemoveTreeOrLink(OldName(clean));
}

QString TDirectorySwap::TargetOf(const QString &path)
{
    for (const QString &suffix : {cStagingSuffix, cOldSuffix}) {
        // For example, "/data/A.plova-staging" loses its 14-character suffix and gives "/data/A".
        if (path.endsWith(suffix) && path.size() > suffix.size())
            return QDir::cleanPath(path.chopped(suffix.size()));
    }
    return {};
}

QString TDirectorySwap::StagingName(const QString &target)
{
    return QDir::cleanPath(target) + cStagingSuffix;
}

QString TDirectorySwap::OldName(const QString &target)
{
    return QDir::cleanPath(target) + cOldSuffix;
}

void TDirectorySwap::Recover(const QString &target, const TWanted &wanted)
{
    TFolderLock lock;
    if (lock.TryLock(target) != TFolderLock::TResult::HeldElsewhere)
        RecoverHeld(target, wanted);
}

void TDirectorySwap::RecoverHeld(const QString &target, const TWanted &wanted)
{
    const QString old = OldName(target);
    const QString staging = StagingName(target);
    // A directory staged for committed rows (made empty, before the commit).
    if (wanted && !PathExists(target) && !PathExists(old) && IsEmptyFolder(staging)
        && wanted(QDir::cleanPath(target))) {
        RollForward(target);
        return;
    }
    // Killed between the two renames: the old tree goes back.
    if (!PathExists(target) && QFileInfo(old).isDir() && QDir().rename(old, QDir::cleanPath(target)))
        SyncToDisk(QFileInfo(old).path());
    RemoveTreeOrLink(old);
    RemoveTreeOrLink(StagingName(target));
}

void TDirectorySwap::RecoverFolder(const QString &folder, const TWanted &wanted)
{
    const QDir dir(folder);
    const QStringList leftovers
        = dir.entryList({QStringLiteral("*") + cStagingSuffix, QStringLiteral("*") + cOldSuffix},
                        QDir::Dirs | QDir::NoDotAndDotDot);
    // A kill can leave a lock file with no directory beside it; Recover takes that lock, and
    // releasing it removes the file.
    QStringList targets = TFolderLock::LockedIn(folder);
    for (const QString &name : leftovers)
        targets << TargetOf(dir.filePath(name));
    // A target with a staging directory, an old directory and a lock file is listed three times
    // but needs one recovery.
    targets.removeDuplicates();
    for (const QString &target : std::as_const(targets)) {
        if (!target.isEmpty())
            Recover(target, wanted);
    }
}
