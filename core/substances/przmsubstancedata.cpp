/*
 * Fills a PRZM record from library attributes. UpdatePRZMSubstance reads the parent, stops when it
 * is incomplete, clears the transfer fractions, takes the scheme from GetCombinationOfMetabolites,
 * fills the metabolites through UpdateMet, sets the fractions the scheme uses and fills the parent
 * last. FillChemical serves parent and metabolites alike. Formation fractions belong to a link, so
 * they are read from the entries of a metabolite list, not from a substance's own attributes.
 */
#include "przmsubstancedata.h"

#include <domain/unitconversions.h>
#include <drav_units/tdravinterface.h>
#include <substances/attributevalues.h>
#include <substances/metabolitewalk.h>
#include <substances/tprzm_substance.h>

#include <vector>

namespace {

const QString cSubstanceCode = QStringLiteral("SubstanceCode");
const QString cFraction = QStringLiteral("FRAPRTDAU");

TDRAVGuidList SoilMetabolites(TDRAVInterface &drav, const QString &guid, bool onlyRequired)
{
    TDRAVGuidList metabolites;
    drav.GetMetaboliteGUIDList(guid, cSoil, true, onlyRequired, metabolites);
    return metabolites;
}

// Element `c` (0 for the parent) of every per-chemical array.
void FillChemical(TDRAVInterface &drav, const TDRAVAttributeList &a, TPRZM_Substance &s, int c)
{
    const bool biphasic = drav.StrToBoolean(a.Value(QStringLiteral("OPTTRABIP")));
    s.kdtyp[c] = 1;
    s.apptyp[c] = 0;
    s.apprel[c] = 0;
    s.napp[c] = 0;
    s.drate1a[c] = AttributeFloat(a, QStringLiteral("DT50REF"));
    s.drate1c[c] = 0;
    // The lag and the second rate are read only for a biphasic substance; otherwise both are 0 and
    // their attributes may be empty without raising an error.
    s.dknum[c] = biphasic ? AttributeInt(a, QStringLiteral("NUMDAYLAGTRABIP")) : 0;
    s.drate2a[c] = biphasic ? AttributeFloat(a, QStringLiteral("DT50TRABIP")) : 0;
    // Stored as a percentage, kept as a fraction: 50 becomes 0.5.
    s.fextrc[c] = AttributeFloat(a, QStringLiteral("FACWASCRP")) / 100;
    s.q10fac[c] = AttributeFloat(a, QStringLiteral("Q10FACTRASOL"));
    s.qbase[c] = AttributeFloat(a, QStringLiteral("TEMREFTRA"));
    s.mseff[c] = AttributeFloat(a, QStringLiteral("EXPLIQTRA"));
    s.mslab[c] = AttributeFloat(a, QStringLiteral("CNTLIQTRAMEA"));
    // One moisture option for all chemicals: the parent, filled last, sets it.
    s.iset1 = s.iset2 = s.iset3 = AttributeInt(a, QStringLiteral("OPTCNTLIQTRAMEA"));
    s.mwght[c] = AttributeFloat(a, QStringLiteral("MOLMASS"));
    s.kdsp[c] = Kom2Koc(AttributeFloat(a, QStringLiteral("KOMEQL")));
    s.solub[c] = AttributeFloat(a, QStringLiteral("SLBWATREF"));
    s.enpy[c] = AttributeFloat(a, QStringLiteral("MOLENTVAP")) * 4.18;
    s.dair[c] = AttributeFloat(a, QStringLiteral("COFDIFAIRREF")) * 10000;
    s.vp[c] = AttributeFloat(a, QStringLiteral("PREVAPREF")) * 1000;
    s.uptkf[c] = AttributeFloat(a, QStringLiteral("FACUPT"));
    s.frndcf[c] = AttributeFloat(a, QStringLiteral("EXPFRE"));
    s.pldkrt[c] = AttributeFloat(a, QStringLiteral("DT50DSPCRP"));
}

// Formation fractions depth first along the soil links, at most `count`;
// stopping at the count also ends a loop in the links.
void ChainFractions(TDRAVInterface &drav, const QString &guid, std::size_t count,
                    std::vector<double> &fractions)
{
    for (const TDRAVGuidEntry &metabolite : SoilMetabolites(drav, guid, false)) {
        // Tested before each addition, so once a deeper call has filled the list, every caller's
        // loop ends at its next entry. With P → A (0.4) and A → B (0.3), a count of 2 gives {0.4,
        // 0.3}.
        if (fractions.size() == count)
            return;
        fractions.push_back(AttributeFloat(*metabolite.Attributes, cFraction));
        ChainFractions(drav, metabolite.Attributes->Value(QStringLiteral("SubstanceGUID")), count, fractions);
    }
}

} // namespace

int GetCombinationOfMetabolites(TDRAVInterface &drav, const QString &substanceGUID)
{
    std::vector<TSubstanceMetabolite> walk;
    GetMetabolities(drav, substanceGUID, cSoil, walk);
    if (walk.empty())
        return 1;
    if (walk.size() == 1)
        return 2;
    // A chain when the last direct metabolite forms metabolites of its own.
    const TDRAVGuidList direct = SoilMetabolites(drav, substanceGUID, true);
    // The list cannot be empty here: the walk starts from the same library request and found at
    // least two entries.
    const QString last = direct.back().Attributes->Value(QStringLiteral("SubstanceGUID"));
    // P → A and P → B: the last direct metabolite B forms nothing, which gives 3. P → A → B: the
    // only direct metabolite A forms B, which gives 4.
    return SoilMetabolites(drav, last, true).empty() ? 3 : 4;
}

void UpdateMet(TDRAVInterface &drav, const QString &metaboliteGUID, TPRZM_Substance &substance, int element)
{
    TDRAVAttributeList attributes;
    drav.GetSubstanceInfoListByGUID(metaboliteGUID, true, attributes);
    // Elements count from 1 with the parent as 1, the arrays from 0: element 2 fills index 1.
    FillChemical(drav, attributes, substance, element - 1);
}

void UpdatePRZMSubstance(TDRAVInterface &drav, const QString &substanceGUID, TPRZM_Substance &s)
{
    TDRAVAttributeList parent;
    drav.GetSubstanceInfoListByGUID(substanceGUID, true, parent);
    // Must come before the first assignment to the record, as an incomplete substance leaves it
    // unchanged.
    if (drav.StrToBoolean(parent.Value(drav.IncompleteAttributeName())))
        return;

    s.subcode = parent.Value(cSubstanceCode).left(TPRZM_Substance::cNameLength);
    s.pstname[0] = s.subcode;
    // Cleared first because a scheme sets at most two of these; values from an earlier fill would
    // otherwise remain.
    for (double *transfer :
         {&s.prtrn12, &s.prtrn13, &s.prtrn23, &s.dtr121a, &s.dtr121b, &s.dtr121c, &s.dtr122a, &s.dtr131a,
          &s.dtr131b, &s.dtr131c, &s.dtr132a, &s.dtr231a, &s.dtr231b, &s.dtr231c, &s.dtr232a})
        *transfer = 0;

    s.icombo3 = GetCombinationOfMetabolites(drav, substanceGUID);
    s.pstname[1].clear();
    s.pstname[2].clear();
    if (s.icombo3 > 1) {
        std::vector<TSubstanceMetabolite> walk;
        GetMetabolities(drav, substanceGUID, cSoil, walk);
        // Scheme 2 names one metabolite, schemes 3 and 4 the first two of the walk.
        const std::size_t named = s.icombo3 == 2 ? 1 : 2;
        for (std::size_t i = 0; i < named && i < walk.size(); ++i) {
            // Name and numbers must land in the same slot: for i = 0 the name goes to index 1, and
            // element 2 becomes index 1 in UpdateMet.
            s.pstname[i + 1] = walk[i].substanceCode.left(TPRZM_Substance::cNameLength);
            UpdateMet(drav, walk[i].substanceGUID, s, static_cast<int>(i) + 2);
        }
    }
    if (s.icombo3 == 2) {
        const TDRAVGuidList direct = SoilMetabolites(drav, substanceGUID, true);
        // With any other number of direct links the fraction keeps the 0 set above.
        if (direct.size() == 1)
            s.dtr121a = AttributeFloat(*direct[0].Attributes, cFraction);
    } else if (s.icombo3 == 3) {
        // Scheme 3 implies two direct metabolites: with only one, a walk of two or more means that
        // one forms others, which is scheme 4.
        const TDRAVGuidList direct = SoilMetabolites(drav, substanceGUID, true);
        s.dtr121a = AttributeFloat(*direct.at(0).Attributes, cFraction);
        s.dtr131a = AttributeFloat(*direct.at(1).Attributes, cFraction);
    } else if (s.icombo3 == 4) {
        std::vector<double> fractions;
        ChainFractions(drav, substanceGUID, 2, fractions);
        // The first fraction is the parent's link, the second the next link in depth-first order;
        // at() throws when fewer than two were found.
        s.dtr121a = fractions.at(0);
        s.dtr231a = fractions.at(1);
    }

    FillChemical(drav, parent, s, 0);
    // Follows the parent's flag alone, while the rates of each metabolite follow that metabolite's
    // own flag.
    s.icheck1 = drav.StrToBoolean(parent.Value(QStringLiteral("OPTTRABIP"))) ? 1 : 0;
    s.icheck2 = s.icheck3 = s.icheck5 = 1;
    s.iqfac = s.iqfac_ = 1;
}
