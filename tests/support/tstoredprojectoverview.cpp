/*
 * Stands in for the project overview by loading one fixed project row from the store. Construction
 * already runs Reload, whose row argument is ignored, so a project is looked up before anything
 * asks for it.
 */
#include "tstoredprojectoverview.h"

#include <db/tdmplovaado.h>
#include <domain/tproject.h>

TStoredProjectOverview::TStoredProjectOverview(int projectID, const QString &substanceGUID)
    : FProjectID(projectID)
    , FSubstanceGUID(substanceGUID)
{
    Reload(0);
}

bool TStoredProjectOverview::CheckSubstanceComplete(const QString &substanceGUID) const
{
    return substanceGUID == FSubstanceGUID;
}

std::optional<TExportOptions> TStoredProjectOverview::ChooseOptions(const TProject &project)
{
    Offered = TProjectExport::OfferedOptions(project);
    return TExportOptions{true, true, true, true};
}

void TStoredProjectOverview::Reload(int)
{
    Project = dmPlovaADO->Projects().GetProject(FProjectID);
}
