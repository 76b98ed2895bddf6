/*
 * Derives output file names from the highest run ID in a run's group, so the runs of a group get
 * the same name.
 */
#include "tmodeloutputnames.h"

#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>

#include <algorithm>

namespace {

bool SameGroup(const TRun &a, const TRun &b)
{
    return a.CropID == b.CropID && a.LocationGroupCode == b.LocationGroupCode && a.CropNr == b.CropNr;
}

} // namespace

QString TModelOutputNames::GroupRunText(const TProject &project, const TRun &aRun)
{
    // Starting from the run's own ID covers a project without a run list.
    int highest = aRun.RunID;
    if (project.Runs) {
        for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i) {
            const TRun *run = project.Runs->getItemAs<TRun>(i);
            if (SameGroup(*run, aRun))
                highest = std::max(highest, run->RunID);
        }
    }
    // 42 becomes "00042", 12345 stays as it is, and 123456 becomes "1234".
    const QString text = QString::number(highest);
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
