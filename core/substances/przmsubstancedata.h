// The PRZM substance record of a library substance: its parent data, its
// soil metabolites and the metabolite scheme that links them.
#pragma once

#include <QString>

class TDRAVInterface;
class TPRZM_Substance;

/// The soil metabolite scheme of the substance: 1 parent only, 2 parent →
/// metabolite 1, 3 parent → metabolites 1 and 2, 4 parent → metabolite 1 →
/// metabolite 2.
int GetCombinationOfMetabolites(TDRAVInterface &drav, const QString &substanceGUID);
/// Fills the record from the substance and its soil metabolites; leaves it
/// unchanged when the substance is incomplete. A bad attribute value raises
/// EPlovaError.
void UpdatePRZMSubstance(TDRAVInterface &drav, const QString &substanceGUID, TPRZM_Substance &substance);
/// Fills chemical `element` (2 or 3) of the record from the metabolite's own attributes.
void UpdateMet(TDRAVInterface &drav, const QString &metaboliteGUID, TPRZM_Substance &substance, int element);
