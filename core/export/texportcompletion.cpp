/*
 * Carries out what remains of a committed export from its recorded intent alone: the staging path,
 * MACRO's rows as bytes, the project ID and the generation. The two sweeps pick the unfinished
 * intents of one projects folder and pass each through the folder lock to Finish, which takes no
 * lock itself. In FinishProject an error ends the sweep; FinishRecorded turns it into a warning
 * and goes on with the next intent.
 */
#include "texportcompletion.h"

#include <export/tdmmacroado.h>
#include <export/tmacrorowplan.h>
#include <util/eplovaerror.h>
#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// Another program folder's exports (a team store) are not this one's to finish.
bool IsStagedIn(const TExportIntents::TExportIntent &intent, const QString &projectsFolder)
{
    // The comparison is of cleaned text. Without cleanPath a trailing slash would make path()
    // answer the staged directory itself instead of its parent.
    return QFileInfo(QDir::cleanPath(intent.StagingPath)).path() == QDir::cleanPath(projectsFolder);
}

} // namespace

void TExportCompletion::Finish(const TExportIntents::TExportIntent &intent)
{
    TDirectorySwap::RollForward(TDirectorySwap::TargetOf(intent.StagingPath));
    if (!intent.MacroRows.isEmpty())
        TMacroRowPlan::FromBytes(intent.MacroRows).Apply(*dmMacroADO);
    // Marked last, so that a step that throws leaves the intent unfinished and a later sweep finds
    // it again.
    dmPlovaADO->ExportIntents().FinishExportIntent(intent.ProjectID, intent.Generation);
}

void TExportCompletion::FinishProject(int projectID, const QString &projectsFolder)
{
    for (const TExportIntents::TExportIntent &intent :
         dmPlovaADO->ExportIntents().UnfinishedExportIntents(projectID))
        if (IsStagedIn(intent, projectsFolder))
            FinishUnlessHeld(intent);
}

TNotices TExportCompletion::FinishRecorded(const QString &projectsFolder)
{
    TNotices notices;
    for (const TExportIntents::TExportIntent &intent :
         dmPlovaADO->ExportIntents().UnfinishedExportIntents()) {
        if (!IsStagedIn(intent, projectsFolder))
            continue;
        try {
            FinishUnlessHeld(intent);
        } catch (const std::exception &error) {
            notices.Warn(ExceptionMessage(error));
        }
    }
    return notices;
}

void TExportCompletion::FinishUnlessHeld(const TExportIntents::TExportIntent &intent)
{
    TFolderLock lock;
    if (lock.TryLock(TDirectorySwap::TargetOf(intent.StagingPath)) != TFolderLock::TResult::HeldElsewhere)
        Finish(intent);
}
