// Tells a folder that a live process works on apart from one that a killed
// process left: the worker holds an advisory lock on a file beside the
// folder for as long as it works on it, and the system drops the lock when
// the process ends, however it ends. Recovery touches only folders whose
// lock it can take.
#pragma once

#include <QString>
#include <QStringList>

class TFolderLock
{
public:
    enum class TResult { Locked, HeldElsewhere, NoLockFile };

    TFolderLock() = default;
    /// Releases the lock.
    ~TFolderLock();
    TFolderLock(const TFolderLock &) = delete;
    TFolderLock &operator=(const TFolderLock &) = delete;

    /// Takes the lock of `folder` without waiting. NoLockFile when the lock
    /// file cannot be made (its parent folder is missing or read-only).
    TResult TryLock(const QString &folder);
    /// TryLock for the worker: throws EPlovaError when another process
    /// holds the lock. Without a lock file it goes on unlocked: nothing can
    /// be made beside the folder then either.
    void Take(const QString &folder);
    bool IsHeld() const { return FHandle >= 0; }
    /// Removes the lock file, then lets the lock go.
    void Release();

    /// The lock file of `folder`: beside it, never inside its tree.
    static QString LockPath(const QString &folder);
    /// The folders in `parent` that have a lock file: held, or left by a
    /// killed process.
    static QStringList LockedIn(const QString &parent);

private:
    int FHandle = -1;
    QString FPath;
};
