/*
 * Binds the export's steps to the program's writers and runs the chosen ones one after another.
 * Nothing is caught here, so an error in one writer keeps the later ones from running.
 */
#include "texportwriters.h"

#include <export/tkavrenruns.h>
#include <export/tmacroruns.h>
#include <export/tprojectexport.h>
#include <export/tprojectreport.h>
#include <export/tprzmfiles.h>
#include <util/progress.h>

TExportWriters TExportWriters::Standard()
{
    // The lambdas fill the members by position and all have the same type, so two in the wrong
    // order would still compile. Keep them in the order of the declaration.
    return {
        [](const TProject &project, const QString &outputDir) {
            // Shown as the PRZM files are done, before the other writers run.
            TPrzmFiles::CreatePRZMFiles(project, outputDir, GetWaitForm).Show();
        },
        [](const TProject &project, const QString &outputDir) {
            TMacroRuns::UpdateMACROruns(project, outputDir, GetWaitForm);
        },
        [](const TProject &project, const QString &) { TKavrenRuns::UpdateKAVRENRuns(project, GetWaitForm); },
        [](const TProject &project, const QString &outputDir) {
            TProjectReport::CreateReport(project, outputDir, GetWaitForm);
        },
    };
}

void TExportWriters::Run(const TProject &project, const TExportOptions &options,
                         const QString &outputDir) const
{
    if (options.PRZM)
        CreatePRZMFiles(project, outputDir);
    if (options.MACRO)
        UpdateMACROruns(project, outputDir);
    // The standard writer ignores the directory, as KAVREN's input goes to the database only.
    if (options.KAVREN)
        UpdateKAVRENRuns(project, outputDir);
    if (options.Report)
        CreateReport(project, outputDir);
}
