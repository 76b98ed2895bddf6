/*
 * Completes recorded exports: the staged directory is rolled forward, saved MACRO rows are
 * applied, and the intent is marked finished. FinishProject lets an error reach its caller;
 * FinishRecorded warns and goes on with the next intent.
 */
#include "texportcompletion.h"

#include <export/tdmmacroado.h>
#include <export/tmacrorowplan.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/tdirectoryswap.h>

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// Another program folder's exports (a team store) are not this one's to finish.
bool IsStagedIn(const TdmPlovaADO::TExportIntent &intent, const QString &projectsFolder)
{
    // Cleaning drops a trailing slash, which would otherwise make path() return the staging folder
    // itself.
    return QFileInfo(QDir::cleanPath(intent.StagingPath)).path() == QDir::cleanPath(projectsFolder);
}

} // namespace

void TExportCompletion::Finish(const TdmPlovaADO::TExportIntent &intent)
{
    TDirectorySwap::RollForward(TDirectorySwap::TargetOf(intent.StagingPath));
    if (!intent.MacroRows.isEmpty())
        TMacroRowPlan::FromBytes(intent.MacroRows).Apply(*dmMacroADO);
    // Must stay last: if an earlier step throws, the intent remains unfinished and a later pass
    // repeats the steps.
    dmPlovaADO->FinishExportIntent(intent.ProjectID, intent.Generation);
}

void TExportCompletion::FinishProject(int projectID, const QString &projectsFolder)
{
    for (const TdmPlovaADO::TExportIntent &intent : dmPlovaADO->UnfinishedExportIntents(projectID))
        if (IsStagedIn(intent, projectsFolder))
            Finish(intent);
}

void TExportCompletion::FinishRecorded(const QString &projectsFolder)
{
    for (const TdmPlovaADO::TExportIntent &intent : dmPlovaADO->UnfinishedExportIntents()) {
        if (!IsStagedIn(intent, projectsFolder))
            continue;
        try {
            Finish(intent);
        } catch (const std::exception &error) {
            Warning(ExceptionMessage(error));
        }
    }
}
