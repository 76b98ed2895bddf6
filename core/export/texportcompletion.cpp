#include "texportcompletion.h"

#include <export/tdmmacroado.h>
#include <export/tmacrorowplan.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// Another program folder's exports (a team store) are not this one's to finish.
bool IsStagedIn(const TdmPlovaADO::TExportIntent &intent, const QString &projectsFolder)
{
    return QFileInfo(QDir::cleanPath(intent.StagingPath)).path() == QDir::cleanPath(projectsFolder);
}

} // namespace

void TExportCompletion::Finish(const TdmPlovaADO::TExportIntent &intent)
{
    TDirectorySwap::RollForward(TDirectorySwap::TargetOf(intent.StagingPath));
    if (!intent.MacroRows.isEmpty())
        TMacroRowPlan::FromBytes(intent.MacroRows).Apply(*dmMacroADO);
    dmPlovaADO->FinishExportIntent(intent.ProjectID, intent.Generation);
}

void TExportCompletion::FinishProject(int projectID, const QString &projectsFolder)
{
    for (const TdmPlovaADO::TExportIntent &intent : dmPlovaADO->UnfinishedExportIntents(projectID))
        if (IsStagedIn(intent, projectsFolder))
            FinishUnlessHeld(intent);
}

void TExportCompletion::FinishRecorded(const QString &projectsFolder)
{
    for (const TdmPlovaADO::TExportIntent &intent : dmPlovaADO->UnfinishedExportIntents()) {
        if (!IsStagedIn(intent, projectsFolder))
            continue;
        try {
            FinishUnlessHeld(intent);
        } catch (const std::exception &error) {
            Warning(ExceptionMessage(error));
        }
    }
}

void TExportCompletion::FinishUnlessHeld(const TdmPlovaADO::TExportIntent &intent)
{
    TFolderLock lock;
    if (lock.TryLock(TDirectorySwap::TargetOf(intent.StagingPath)) != TFolderLock::TResult::HeldElsewhere)
        Finish(intent);
}
