// The metabolite walk: every metabolite of a substance in one compartment,
// at all depths.
#pragma once

#include <substances/tsubstancemetabolite.h>

#include <QString>

#include <vector>

class TDRAVInterface;

/// Appends to `list` the metabolites of `substanceGUID` formed in the
/// compartment, depth first: each metabolite followed by its descendants. A
/// metabolite reached along two paths is listed twice. A link back to a
/// metabolite (or the substance) on the current path is not followed: a
/// store edited elsewhere may hold such a loop.
void GetMetabolities(TDRAVInterface &drav, const QString &substanceGUID, int compartmentId,
                     std::vector<TSubstanceMetabolite> &list);
