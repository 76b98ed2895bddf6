#include "tfolderlock.h"

#include <util/eplovaerror.h>

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Project names cannot hold a ".", so no project has this name.
const QString cLockSuffix = QStringLiteral(".plova-lock");

// The last holder may have removed the file between our open and our lock:
// a lock on a removed file guards nothing.
bool IsNamedFile(int handle, const QByteArray &path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(handle, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

} // namespace

TFolderLock::~TFolderLock()
{
    Release();
}

TFolderLock::TResult TFolderLock::TryLock(const QString &folder)
{
    Release();
    const QString path = LockPath(folder);
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        // Not inherited: a child process must not keep the lock past us.
        // Read-only: another user's process can lock the file just as well.
        const int handle = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (handle < 0)
            return TResult::NoLockFile;
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(handle);
            return held ? TResult::HeldElsewhere : TResult::NoLockFile;
        }
        if (IsNamedFile(handle, name)) {
            FHandle = handle;
            FPath = path;
            return TResult::Locked;
        }
        ::close(handle);
    }
}

void TFolderLock::Take(const QString &folder)
{
    if (TryLock(folder) == TResult::HeldElsewhere)
        throw EPlovaError(
            QStringLiteral("The directory %1 is in use by another process").arg(QDir::cleanPath(folder)));
}

void TFolderLock::Release()
{
    if (FHandle < 0)
        return;
    // Removed while still held, so that nobody locks a file that goes.
    QFile::remove(FPath);
    ::close(FHandle);
    FHandle = -1;
    FPath.clear();
}

QString TFolderLock::LockPath(const QString &folder)
{
    return QDir::cleanPath(folder) + cLockSuffix;
}

QStringList TFolderLock::LockedIn(const QString &parent)
{
    const QDir dir(parent);
    QStringList folders;
    for (const QString &name :
         dir.entryList({QStringLiteral("*") + cLockSuffix}, QDir::Files | QDir::Hidden)) {
        if (name.size() > cLockSuffix.size())
            folders << QDir::cleanPath(dir.filePath(name.chopped(cLockSuffix.size())));
    }
    return folders;
}
