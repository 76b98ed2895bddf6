#include "files.h"

#include <util/eplovaerror.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions cOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions cOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void CheckPath(const QString &path, const char *role)
{
    if (path.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("Internal error: empty %1 file path").arg(QLatin1String(role)));
}

EPlovaError CopyError(const QString &source, const QString &target, const QString &reason)
{
    return EPlovaError(QStringLiteral("Cannot copy file %1 to %2: %3").arg(source, target, reason));
}

} // namespace

void FileCopy(const QString &source, const QString &target, TFileAccess access)
{
    CheckPath(source, "source");
    CheckPath(target, "target");
    if (!QFileInfo(source).isFile())
        throw EPlovaError(QStringLiteral("Cannot find file %1").arg(source));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw CopyError(source, target, in.errorString());
    // Written beside the target and renamed over it only when complete.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw CopyError(source, target, out.errorString());
    // Set on the file being written, so that the target never exists with more.
    if (access == TFileAccess::OwnerOnly && !out.setPermissions(cOwnerFile))
        throw CopyError(source, target, out.errorString());
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            throw CopyError(source, target, in.errorString());
        if (out.write(chunk) != chunk.size())
            throw CopyError(source, target, out.errorString());
    }
    if (!out.commit())
        throw CopyError(source, target, out.errorString());
}

bool RemoveDirectory(const QString &dir)
{
    QDir folder(dir);
    if (dir.trimmed().isEmpty() || !folder.exists())
        return false;
    // Depth first; links are removed, never followed. Whatever cannot be
    // deleted is left and the rest still goes.
    folder.removeRecursively();
    return true;
}

bool PathExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void RemoveTreeOrLink(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else
        RemoveDirectory(path);
}

bool ForceDirectories(const QString &dir, TFileAccess access)
{
    if (dir.trimmed().isEmpty())
        return false;
    if (access == TFileAccess::Default)
        return QDir().mkpath(dir);
    QStringList missing;
    for (QString folder = QDir(dir).absolutePath(); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        missing.prepend(folder);
    for (const QString &folder : missing) {
        // mkdir leaves the umask's bits off; setPermissions makes the mode exact.
        if (QDir().mkdir(folder, cOwnerFolder)) {
            if (!QFile::setPermissions(folder, cOwnerFolder))
                return false;
        } else if (!QFileInfo(folder).isDir()) {
            // Not made by another process starting at the same moment either.
            return false;
        }
    }
    return QFileInfo(dir).isDir();
}

bool SyncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool SyncTreeToDisk(const QString &dir)
{
    // The iterator lists a folder before what it holds: synced in reverse.
    QStringList paths{dir};
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            paths << it.filePath();
    }
    for (auto path = paths.crbegin(); path != paths.crend(); ++path)
        if (!SyncToDisk(*path))
            return false;
    return true;
}

QString UserRuntimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::tempPath() : folder;
}
