/*
 * Recomputes for each loaded project the flags that say whether its substance is incomplete,
 * ambiguous or changed and whether it can be exported, then has the project update its run status.
 * All projects are loaded first and the substance check is filled once. The flags are then set
 * project by project, and one commit at the end covers them all.
 */
#include "runstatusrefresh.h"

#include <db/tdataset.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <drav_units/tdravinterface.h>
#include <substances/metabolitewalk.h>
#include <substances/tsubstancecheck.h>
#include <util/failurelog.h>
#include <util/iprogress.h>
#include <util/progress.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

bool IsIncomplete(TDRAVInterface &drav, const QString &guid, const QString &incompleteName)
{
    TDRAVAttributeList attributes;
    drav.GetSubstanceInfoListByGUID(guid, true, attributes);
    return drav.StrToBoolean(attributes.Value(incompleteName));
}

void RefreshFlags(TProject &project, const TSubstanceCheck &check, TDRAVInterface &drav,
                  const QString &incompleteName)
{
    const QString guid = project.GetSubstanceGUID();
    TDRAVAttributeList attributes;
    drav.GetSubstanceInfoListByGUID(guid, true, attributes);
    // Without a SubstanceCode only the export is switched off; the incomplete, ambiguous and
    // changed flags keep their earlier values.
    if (attributes.Value(QStringLiteral("SubstanceCode")).isEmpty()) {
        project.SetCanExport(false);
        return;
    }

    bool incomplete = drav.StrToBoolean(attributes.Value(incompleteName));
    bool ambiguous = false;
    // The metabolites and the list check are consulted only when the substance itself is complete,
    // so an incomplete substance is never marked ambiguous. A single incomplete metabolite makes
    // the whole project incomplete.
    if (!incomplete) {
        std::vector<TSubstanceMetabolite> metabolites;
        GetMetabolities(drav, guid, cSoil, metabolites);
        incomplete = std::any_of(metabolites.begin(), metabolites.end(), [&](const TSubstanceMetabolite &m) {
            return IsIncomplete(drav, m.substanceGUID, incompleteName);
        });
        ambiguous = !check.SubstanceOKinList(guid);
    }
    project.SetIncomplete(incomplete);
    project.SetAmbiguous(ambiguous);
    // The checksum of the first run stands for the project; a project without runs keeps its
    // changed flag.
    if (project.Runs && project.Runs->size() > 0) {
        const auto *first = project.Runs->getItemAs<TRun>(project.Runs->getFirstIndex());
        project.SetChanged(first->SubstanceCheckSum != drav.GetSubstanceChecksumByGUID(guid));
    }
    // A changed substance does not block the export.
    project.SetCanExport(!incomplete && !ambiguous);
}

void RefreshAllProjects()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });

    TdmPlovaADO &module = *dmPlovaADO;
    TDRAVInterface &drav = *TDRAVInterface::GetSingleton();
    if (!module.OpenProjects())
        return;
    TDataSet &rows = module.ProjectTable();
    const std::unique_ptr<IProgress> wait
        = GetWaitForm(QStringLiteral("Updating projects"), rows.RecordCount());
    wait->Start();
    const auto stopWait = qScopeGuard([&] { wait->Stop(); });

    std::vector<std::unique_ptr<TProject>> projects;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A row for which GetProject returns null is skipped, so the progress display may take
        // fewer steps than the record count it was given.
        if (auto project = module.GetProject(rows.FieldByName(QStringLiteral("ProjectID")).toInt()))
            projects.push_back(std::move(project));
    }

    TSubstanceCheck check;
    check.GetDravSubstanceCompleteList();
    check.CheckMetabolites();
    const QString incompleteName = drav.IncompleteAttributeName();

    TDbTransaction transaction(module);
    for (const auto &project : projects) {
        RefreshFlags(*project, check, drav, incompleteName);
        project->UpdateRunStatusQ();
        wait->NextStep();
    }
    transaction.Commit();
}

} // namespace

void UpdateRunStatusForAllProjects()
{
    LoggingFailures(QStringLiteral("Run status refresh"), RefreshAllProjects);
}
