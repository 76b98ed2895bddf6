// Which substances the model inputs can carry: the complete substances of
// the library (or of the stored runs), less those whose soil metabolite
// scheme does not fit.
#pragma once

#include <domain/trootobject.h>
#include <drav_units/tdravguidlist.h>
#include <substances/tsubstance.h>

#include <QString>

#include <vector>

class TDRAVInterface;

class TSubstanceCheck : public TRootObject
{
public:
    /// Takes the library singleton; throws when there is none.
    TSubstanceCheck();

    /// Appends every substance of the library whose incomplete-attribute
    /// reads false, in library order.
    void GetDravSubstanceCompleteList();
    /// One substance per distinct SubstanceGUID of the runs that the library
    /// knows, sorted by code; of substances with one code (letter case
    /// aside) only the first met is kept.
    std::vector<TSubstance> UsedSubstances() const;
    /// Appends the complete substances that stored runs use, sorted by code;
    /// substances the library no longer knows are left out.
    void GetPlovaSubstanceCompleteList();
    /// Keeps the substances with at most two soil metabolites, where two
    /// have none of their own, one has at most one, and no metabolite is
    /// also a direct metabolite of another substance of the list.
    void CheckMetabolites();
    /// A substance with this GUID is in the list, letter case aside.
    bool SubstanceOKinList(const QString &aGUID) const;

    const std::vector<TSubstance> &SubstanceList() const { return FSubstanceList; }

private:
    /// The soil metabolites of `guid`, with their required attributes.
    TDRAVGuidList SoilMetabolites(const QString &guid) const;

    std::vector<TSubstance> FSubstanceList;
    TDRAVInterface *iDrav;
};
