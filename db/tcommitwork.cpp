#include "tcommitwork.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QDir>
#include <QFileInfo>

namespace {

// The outermost folder that making `dir` creates; empty when it exists.
QString FirstMissingFolder(const QString &dir)
{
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

} // namespace

void TCommitWork::MakeDirectories()
{
    for (const QString &dir : std::as_const(FDirectories)) {
        const QString missing = FirstMissingFolder(dir);
        if (!ForceDirectories(dir)) {
            Undo();
            throw EPlovaError(QStringLiteral("Cannot create the directory %1").arg(dir));
        }
        if (!missing.isEmpty())
            FMade << missing;
    }
}

void TCommitWork::Undo()
{
    for (const QString &folder : std::as_const(FMade))
        RemoveDirectory(folder);
    Clear();
}

void TCommitWork::Finish()
{
    const std::vector<std::function<void()>> actions = std::move(FAfterCommit);
    Clear();
    for (const auto &action : actions)
        action();
}

void TCommitWork::Clear()
{
    FDirectories.clear();
    FAfterCommit.clear();
    FMade.clear();
}
