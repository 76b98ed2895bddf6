/*
 * Flattens the metabolite links of one compartment into a list by recursion. All levels share one
 * path, which holds the open ancestors only.
 */
#include "metabolitewalk.h"

#include <drav_units/tdravinterface.h>

#include <QStringList>

namespace {

// `path` holds the GUIDs (upper case) from the walk's start down to `guid`'s parent.
void Walk(TDRAVInterface &drav, const QString &guid, int compartmentId, QStringList &path,
          std::vector<TSubstanceMetabolite> &list)
{
    TDRAVGuidList metabolites;
    drav.GetMetaboliteGUIDList(guid, compartmentId, true, true, metabolites);
    // Added before the loop and removed after it, so siblings see only their own ancestors.
    path.append(guid.toUpper());
    for (const TDRAVGuidEntry &metabolite : metabolites) {
        const QString metaboliteGUID = metabolite.Attributes->Value(QStringLiteral("SubstanceGUID"));
        // With A → B → A the path at B holds A and B, so the second A is skipped.
        if (path.contains(metaboliteGUID.toUpper()))
            continue;
        list.emplace_back(metabolite.Attributes->Value(QStringLiteral("SubstanceCode")), metaboliteGUID);
        Walk(drav, metaboliteGUID, compartmentId, path, list);
    }
    path.removeLast();
}

} // namespace

void GetMetabolities(TDRAVInterface &drav, const QString &substanceGUID, int compartmentId,
                     std::vector<TSubstanceMetabolite> &list)
{
    QStringList path;
    Walk(drav, substanceGUID, compartmentId, path, list);
}
