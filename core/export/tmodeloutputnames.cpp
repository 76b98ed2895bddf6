/*
 * Scans the project's run list for the runs that share a group with a given run and builds both
 * model file names from the highest run ID found, so that every run of a group yields the same
 * names.
 */
#include "tmodeloutputnames.h"

#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>

namespace {

bool SameGroup(const TRun &a, const TRun &b)
{
    return a.CropID == b.CropID && a.LocationGroupCode == b.LocationGroupCode && a.CropNr == b.CropNr;
}

} // namespace

const TRun &TModelOutputNames::HighestRunOfGroup(const TProject &project, const TRun &aRun)
{
    // Starting from `aRun` makes the result valid even without a run list or when `aRun` is not in
    // it. The reference returned points to `aRun` or to a run in the project's list, so it must
    // not outlive either.
    const TRun *highest = &aRun;
    if (project.Runs) {
        for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i) {
            const TRun *run = project.Runs->getItemAs<TRun>(i);
            if (SameGroup(*run, aRun) && run->RunID > highest->RunID)
                highest = run;
        }
    }
    return *highest;
}

bool TModelOutputNames::IsGroupSelectedForExport(const TProject &project, const TRun &aRun)
{
    if (aRun.SelectedForExport)
        return true; // also for a run not (yet) in the project's list
    if (project.Runs) {
        for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i) {
            const TRun *run = project.Runs->getItemAs<TRun>(i);
            if (SameGroup(*run, aRun) && run->SelectedForExport)
                return true;
        }
    }
    return false;
}

QString TModelOutputNames::GroupRunText(const TProject &project, const TRun &aRun)
{
    // For example, ID 42 gives 00042, 12345 stays whole and 123456 gives 1234.
    const QString text = QString::number(HighestRunOfGroup(project, aRun).RunID);
    // Longer IDs keep only four characters; existing output names follow that rule.
    return text.size() > 5 ? text.left(4) : text.rightJustified(5, QLatin1Char('0'));
}

QString TModelOutputNames::GetPRZM_P2T(const TProject &project, const TRun &aRun)
{
    return GroupRunText(project, aRun) + QStringLiteral("-C1.p2t");
}

QString TModelOutputNames::GetMACRO_M2T(const TProject &project, const TRun &aRun)
{
    return QStringLiteral("macro") + GroupRunText(project, aRun) + QStringLiteral("_p.m2t");
}
