/*
 * Adapts the four export functions to the common writer signature, handing each GetWaitForm for
 * its progress display.
 */
#include "texportwriters.h"

#include <export/tkavrenruns.h>
#include <export/tmacroruns.h>
#include <export/tprojectreport.h>
#include <export/tprzmfiles.h>
#include <util/progress.h>

TExportWriters TExportWriters::Standard()
{
    // The lambdas fill the members by position and share one signature, so swapping two would
    // still compile but run the wrong writer.
    return {
        [](const TProject &project, const QString &outputDir) {
            TPrzmFiles::CreatePRZMFiles(project, outputDir, GetWaitForm);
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
