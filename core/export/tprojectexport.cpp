#include "tprojectexport.h"

#include <db/edbconflict.h>
#include <db/retryonce.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/createsingleapplicationproject.h>
#include <domain/tproject.h>
#include <export/tdmmacroado.h>
#include <export/texportcompletion.h>
#include <export/texportprovenance.h>
#include <export/tmacrorowplan.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/files.h>
#include <util/logging.h>
#include <util/messages.h>
#include <util/models.h>
#include <util/plovadir.h>
#include <util/tdirectoryswap.h>
#include <util/twaitcursor.h>

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <exception>

namespace {

const QString cKavrenDir = QStringLiteral("KAVREN");
const QString cPrzmDir = QStringLiteral("PRZM");
const QString cMacroDir = QStringLiteral("MACRO");

QString BooleanText(bool value)
{
    return value ? QCoreApplication::translate("TProjectExport", "True")
                 : QCoreApplication::translate("TProjectExport", "False");
}

QString NotExportedMessage(const TProject &project)
{
    return QCoreApplication::translate(
               "TProjectExport", "Project not exported.\r\nParent or metabolite parameters are not ok:\r\n")
           + QCoreApplication::translate("TProjectExport", "- Incomplete: ")
           + BooleanText(project.Incomplete()) + QStringLiteral("\r\n")
           + QCoreApplication::translate("TProjectExport", "- Changed: ") + BooleanText(project.Changed())
           + QStringLiteral("\r\n")
           + QCoreApplication::translate("TProjectExport", "- Ambiguous metabolite scheme: ")
           + BooleanText(project.Ambiguous());
}

const QString cSingleAppCopyElements = QStringLiteral(
    "The elements of the copied project are:\r\n"
    "- All runs are copied but now the number of applications is limited to 1.\r\n"
    "- The application rate is set equal to the rate of the first application.\r\n"
    "- The application method is set equal to the spray application method in the project.\r\n"
    "- The parameters for the application window are set equal to the default values for the crop.");

// The database part of one export. The writers' own transactions nest in
// the application database's, so that nothing is committed before every
// file is complete; what is not committed is rolled back when the export
// ends. MACRO's rows are recorded, not written: they go into the same commit
// with the export's intent and are written after it (TExportCompletion).
class TExportTransaction
{
public:
    TExportTransaction()
        : FApplication(*dmPlovaADO)
    {}

    ~TExportTransaction() { StopPlanning(); }

    TExportTransaction(const TExportTransaction &) = delete;
    TExportTransaction &operator=(const TExportTransaction &) = delete;

    void PlanMacro()
    {
        dmMacroADO->PlanRows(&FMacroRows);
        FPlanning = true;
    }

    const TMacroRowPlan &MacroRows() const { return FMacroRows; }

    /// Records the intent of the export staged at `stagingPath` and commits.
    TExportIntents::TExportIntent Commit(int projectID, const QString &stagingPath)
    {
        StopPlanning();
        TExportIntents::TExportIntent intent{projectID, 0, stagingPath,
                                             FMacroRows.IsEmpty() ? QByteArray() : FMacroRows.ToBytes()};
        intent.Generation
            = dmPlovaADO->ExportIntents().RecordExportIntent(projectID, stagingPath, intent.MacroRows);
        FApplication.Commit();
        return intent;
    }

private:
    void StopPlanning()
    {
        if (FPlanning)
            dmMacroADO->PlanRows(nullptr);
        FPlanning = false;
    }

    TDbTransaction FApplication;
    TMacroRowPlan FMacroRows;
    bool FPlanning = false;
};

} // namespace

/// The wait cursor while shown; restored at the latest when the command ends.
class TProjectExport::TCursor
{
public:
    TCursor() = default;
    ~TCursor() { Normal(); }
    TCursor(const TCursor &) = delete;
    TCursor &operator=(const TCursor &) = delete;

    void Wait()
    {
        if (FWaiting || !TWaitCursor::Available())
            return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        FWaiting = true;
    }

    void Normal()
    {
        if (!FWaiting)
            return;
        QGuiApplication::restoreOverrideCursor();
        FWaiting = false;
    }

private:
    bool FWaiting = false;
};

TProjectExport::TProjectExport(IOverview &overview, TExportWriters writers)
    : FOverview(overview)
    , FWriters(std::move(writers))
{}

TExportOutcome TProjectExport::Execute(TNotices &notices)
{
    TCursor cursor;
    try {
        return Run(cursor, notices);
    } catch (const std::exception &error) {
        qCDebug(lcExport) << "export failed:" << ExceptionMessage(error);
        LogFailure(QStringLiteral("Export"), error);
        // Not run again by itself (its questions and files): the user tries again.
        const TProject *project = FOverview.CurrentProject();
        const QString cause = dynamic_cast<const EDbConflict *>(&error)
                                  ? DatabaseBusyText(project ? project->GetName() : QString())
                                  : ExceptionMessage(error);
        throw EPlovaError(cause + QStringLiteral("\r\n\r\n")
                          + QStringLiteral("Error in plova \"%1\"").arg(QStringLiteral("Export report")));
    }
}

TExportOutcome TProjectExport::Run(TCursor &cursor, TNotices &notices)
{
    if (FOverview.IsModified()) {
        if (!Confirm(QCoreApplication::translate(
                "TProjectExport", "Projects or Runs are modified, do you want to save first?")))
            return TExportOutcome::Cancelled;
        FOverview.SaveModified();
    }

    TProject *project = FOverview.CurrentProject();
    const int row = FOverview.CurrentRow();

    if (!project) {
        notices.Inform(QCoreApplication::translate("TProjectExport", "no project available"));
        return TExportOutcome::Refused;
    }
    if (!FOverview.CheckSubstanceComplete(project->GetSubstanceGUID()))
        return TExportOutcome::Refused;
    if (!project->CanExport()) {
        notices.Inform(NotExportedMessage(*project));
        return TExportOutcome::Refused;
    }
    const TExportOutcome outcome = WriteProject(*project, cursor, notices);
    if (outcome == TExportOutcome::FilesKept)
        return outcome;

    FOverview.Reload(row);
    cursor.Normal();
    return outcome;
}

TExportOutcome TProjectExport::WriteProject(TProject &project, TCursor &cursor, TNotices &notices)
{
    // Every question first: nothing changes until the export goes ahead.
    const TSingleApplicationChoice singleApp = AskSingleApplicationProject(&project);
    if (!singleApp.Proceed)
        return TExportOutcome::CopyKept;

    const std::optional<TExportOptions> options = FOverview.ChooseOptions(project);
    if (!options)
        return TExportOutcome::Cancelled;
    // The projects directory holds every other project: it is never swapped.
    if (QDir::cleanPath(project.GetPath()) == QDir::cleanPath(cProjectsPath))
        throw EPlovaError(
            QCoreApplication::translate("TProjectExport",
                                        "The project %1 has the projects directory %2 as its directory")
                .arg(project.GetName(), project.GetPath()));
    // The new tree is built beside the old one, which stays until the new
    // one is complete and its rows are committed. What an interrupted export
    // left is put right first, so that the question sees the project's tree.
    TExportCompletion::FinishProject(project.ID, cProjectsPath);
    TDirectorySwap swap(project.GetPath());
    if (ProjectDirExists(project)
        && !Ask(QCoreApplication::translate(
                    "TProjectExport",
                    "Are you sure you want to overwrite existing input files and delete existing "
                    "output files at ")
                + project.GetPath() + QCoreApplication::translate("TProjectExport", " directories?")))
        return TExportOutcome::FilesKept;

    if (singleApp.Make) {
        if (const std::optional<TNotices> made = MakeSingleApplicationProject(project, singleApp)) {
            notices.Append(*made);
            notices.Inform(cSingleAppCopyElements);
        }
    }
    cursor.Wait();
    qCDebug(lcExport) << "exporting project" << project.ID << "to" << project.GetPath();
    notices.Append(CreateProjectDir(project, swap.StagingPath()));
    bool finished = false;
    try {
        finished = WriteOutputs(project, *options, swap, notices);
    } catch (const EDbConflict &) {
        throw;
    } catch (const std::exception &error) {
        // The staged tree is gone when the message is read: it names the
        // files as they lie in the project's directory.
        throw EPlovaError(
            ExceptionMessage(error).replace(swap.StagingPath(), QDir::cleanPath(project.GetPath())));
    }
    if (finished)
        notices.Inform(QCoreApplication::translate("TProjectExport", "Saved all files at subdirectory ")
                       + project.GetPath());
    return TExportOutcome::Exported;
}

bool TProjectExport::WriteOutputs(const TProject &project, const TExportOptions &options,
                                  TDirectorySwap &swap, TNotices &notices)
{
    const QString &outputDir = swap.StagingPath();
    TExportTransaction transaction;
    if (options.MACRO)
        transaction.PlanMacro();
    FWriters.Run(project, options, outputDir);
    TExportProvenance::Write(project, options, outputDir, options.MACRO ? &transaction.MacroRows() : nullptr);
    // The files are on the disk before any row says they were written.
    // Directories that could not be made were reported: with no tree
    // there is nothing to put in place.
    if (swap.IsStaged())
        swap.MakeDurable();
    const TExportIntents::TExportIntent intent = transaction.Commit(project.ID, swap.StagingPath());
    // Decided: what fails from here on is finished at the next start.
    swap.Keep();
    try {
        TExportCompletion::Finish(intent);
    } catch (const std::exception &error) {
        LogFailure(QStringLiteral("Export"), error);
        notices.Warn(QCoreApplication::translate(
                         "TProjectExport",
                         "The export of %1 is recorded, but its files or MACRO's rows could not be put in "
                         "place yet. This is completed at the next start of plova or at the project's next "
                         "export. The failure is written to %2.")
                         .arg(project.GetName(), QDir::toNativeSeparators(FailureLogFile())));
        return false;
    }
    return true;
}

bool TProjectExport::ProjectDirExists(const TProject &project)
{
    return QFileInfo(QDir(project.GetPath()).filePath(cKavrenDir)).isDir();
}

TNotices TProjectExport::CreateProjectDir(const TProject &project, const QString &outputDir)
{
    TNotices notMade;
    const QDir path(project.GetPath());
    const QDir output(outputDir);
    // Each directory as made and as reported: the project's own name.
    const QVector<QPair<QString, QString>> dirs{{cProjectsPath, cProjectsPath},
                                                {outputDir, project.GetPath()},
                                                {output.filePath(cKavrenDir), path.filePath(cKavrenDir)},
                                                {output.filePath(cPrzmDir), path.filePath(cPrzmDir)},
                                                {output.filePath(cMacroDir), path.filePath(cMacroDir)}};
    for (const auto &dir : dirs) {
        if (!ForceDirectories(dir.first))
            notMade.Inform(QCoreApplication::translate(
                               "TProjectExport",
                               "Failed to create directory, possibly it is locked by a user or current user "
                               "has insufficient privileges.\n\rPath: ")
                           + dir.second);
    }
    return notMade;
}

TExportOptions TProjectExport::OfferedOptions(const TProject &project)
{
    TExportOptions options;
    options.PRZM = IsInstalled(iPRZM) && project.HasR_scenarios();
    options.MACRO = IsInstalled(iMACRO) && project.HasD_scenarios();
    return options;
}
