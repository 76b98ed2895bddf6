#include "texportwriters.h"

#include <export/tkavrenruns.h>
#include <export/tmacroruns.h>
#include <export/tprojectreport.h>
#include <export/tprzmfiles.h>
#include <util/progress.h>

TExportWriters TExportWriters::Standard()
{
    return {
        [](const TProject &project) { TPrzmFiles::CreatePRZMFiles(project, GetWaitForm); },
        [](const TProject &project) { TMacroRuns::UpdateMACROruns(project, GetWaitForm); },
        [](const TProject &project) { TKavrenRuns::UpdateKAVRENRuns(project, GetWaitForm); },
        [](const TProject &project) { TProjectReport::CreateReport(project, GetWaitForm); },
    };
}
