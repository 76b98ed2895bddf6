#include "tproposedfolder.h"

#include <util/files.h>

#include <QDir>
#include <QFileInfo>

TProposedFolder::TProposedFolder(const QString &path)
    : FPath(QDir::cleanPath(path))
{
    FCreated = !QFileInfo::exists(FPath) && ForceDirectories(FPath, TFileAccess::OwnerOnly);
}

TProposedFolder::~TProposedFolder()
{
    // Only the folder itself: parents it needed stay, as an empty home for projects.
    if (FCreated)
        QDir().rmdir(FPath);
}

void TProposedFolder::KeepIfChosen(const QString &chosen)
{
    if (!chosen.trimmed().isEmpty() && QDir::cleanPath(chosen) == FPath)
        FCreated = false;
}
