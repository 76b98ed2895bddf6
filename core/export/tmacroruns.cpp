/*
 * Fills MACRO's run and applications tables for a project inside one transaction. UpdateMACROruns
 * opens the database, removes the project's rows and walks its runs; for each drainage run that
 * stands for its group, UpdateMACROrun makes the crop directory and posts the run row, and
 * UpdateMACROrunApps then replaces its application rows. The two helpers write through the shared
 * dmMacroADO, so they rely on the connection and transaction that UpdateMACROruns has opened.
 */
#include "tmacroruns.h"

#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <export/tdmmacroado.h>
#include <export/tmodeloutputnames.h>
#include <util/eplovaerror.h>
#include <util/iprogress.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <map>
#include <memory>

namespace {

// The group's MACRO computation is written with its highest run, whose
// output every run of the group names; it is needed as soon as any run of
// the group is exported, selected or not itself.
bool IsWrittenForGroup(const TProject &project, const TRun &aRun)
{
    // Compares addresses, not IDs, so aRun must be the project's own object; a copy would not be
    // recognised.
    return &TModelOutputNames::HighestRunOfGroup(project, aRun) == &aRun
           && TModelOutputNames::IsGroupSelectedForExport(project, aRun);
}

// Gives the zero-based position of the first caption that matches regardless of case, or -1 when
// none does; UpdateMACROrun stores the result as app_method unchanged.
int MethodPosition(const QStringList &methods, const QString &caption)
{
    for (int i = 0; i < methods.size(); ++i)
        if (methods[i].compare(caption, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString MacroDirectory(const QString &projectDir)
{
    return projectDir + QStringLiteral("/MACRO");
}

} // namespace

void TMacroRuns::UpdateMACROruns(const TProject &project, const QString &outputDir,
                                 const TProgressFactory &progress)
{
    const QStringList methods = dmPlovaADO->Reference().GetApplicationMethodes(-1);
    TdmMacroADO &macro = *dmMacroADO;
    macro.OpenDataBaseMACRO();
    // A project without a run list counts as zero runs: its old rows are still removed and the
    // transaction is committed.
    const int runCount = project.Runs ? project.Runs->size() : 0;
    const std::unique_ptr<IProgress> wait
        = progress(QCoreApplication::translate("TMacroRuns", "Updating MACRO database"), runCount);
    wait->Start();
    try {
        TDbTransaction transaction(macro);
        // Comes before the loop, since it would otherwise delete the new rows as well; runs that
        // no longer qualify lose their rows this way.
        macro.RemoveProjectRuns(project.GetName());
        // The library is asked once per substance, not once per run.
        std::map<QString, QString> compounds;
        for (int i = 1; i <= runCount; ++i) {
            const TRun &run = *project.Runs->getItemAs<TRun>(i);
            if (!run.IsRunoff() && IsWrittenForGroup(project, run)) {
                auto compound = compounds.find(run.SubstanceGUID);
                if (compound == compounds.end())
                    compound = compounds.emplace(run.SubstanceGUID, run.GetSubstanceCaption()).first;
                UpdateMACROrun(project, outputDir, run, MethodPosition(methods, run.ApplicationMethod),
                               compound->second);
            }
            // Outside the condition, so that skipped runs also advance the display, which was set
            // up for runCount steps.
            wait->NextStep();
        }
        transaction.Commit();
    } catch (...) {
        macro.CloseDataBaseMACRO();
        wait->Stop();
        throw;
    }
    macro.CloseDataBaseMACRO();
    wait->Stop();
}

void TMacroRuns::UpdateMACROrun(const TProject &project, const QString &outputDir, const TRun &aRun,
                                int appMethNr, const QString &compound)
{
    const QString cropDir = aRun.GetCropDirNameMACRO();
    QDir macroDir(MacroDirectory(outputDir));
    // mkdir makes a single level, so the MACRO directory under outputDir must already exist. A
    // crop directory that is already there, for instance from another run with the same crop, is
    // accepted.
    if (!macroDir.exists(cropDir) && !macroDir.mkdir(cropDir))
        throw EPlovaError(QStringLiteral("Cannot create directory %1").arg(macroDir.filePath(cropDir)));

    // The directory where MACRO reads and writes this run's files.
    const QString pathInOut = QDir(MacroDirectory(project.GetPath())).filePath(cropDir);
    const QString textInfo = project.Description.isEmpty() ? project.GetName() : project.Description;
    dmMacroADO->PostRun(aRun.GetMACRO_ID(),
                        {{QStringLiteral("first_day"), aRun.FirstDayInYearApplication},
                         {QStringLiteral("last_day"), aRun.LastDayInYearApplication},
                         {QStringLiteral("num_apps"), aRun.NumberOfApplications},
                         {QStringLiteral("min_int"), aRun.MinimumIntervalBetweenApplications},
                         {QStringLiteral("app_method"), appMethNr},
                         {QStringLiteral("compound"), compound},
                         {QStringLiteral("cropname"), aRun.GetCropNameMACRO()},
                         {QStringLiteral("text_info"), textInfo},
                         {QStringLiteral("location"), aRun.GetLocationCaptionMACROPRZM()},
                         {QStringLiteral("pathinout"), pathInOut},
                         {QStringLiteral("projectname"), project.GetName()},
                         {QStringLiteral("projectID"), project.ID}});
    UpdateMACROrunApps(aRun);
}

void TMacroRuns::UpdateMACROrunApps(const TRun &aRun)
{
    // Rows left under this run ID (by another project's export) would
    // contradict the run's num_apps.
    dmMacroADO->RemoveApplications(aRun.GetMACRO_ID());
    // A run without a scheme ends up with no application rows, the old ones having been deleted
    // above.
    if (!aRun.ApplicationScheme)
        return;
    for (int i = 0; i < aRun.ApplicationScheme->GetCount(); ++i) {
        // The rate is kg/ha, MACRO's dose g/ha.
        const double dose = aRun.ApplicationScheme->GetApplication(i)->Rate * 1000;
        // The scheme's index starts at 0, ApplicationNr at 1: rates of 0.75 and 0.5 give rows 1
        // and 2 with doses 750 and 500.
        dmMacroADO->PostApplication(aRun.GetMACRO_ID(), i + 1, dose);
    }
}
