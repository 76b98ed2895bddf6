/*
 * Collects candidate substances from the library or from the stored runs, then drops those whose
 * soil metabolites do not fit. The two Get methods append to FSubstanceList without clearing it,
 * so calling both, or one twice, accumulates entries. CheckMetabolites comes after them and
 * rebuilds the list from its own contents. SubstanceOKinList and SubstanceList report whatever
 * state the list has then.
 */
#include "tsubstancecheck.h"

#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString cSubstanceCode = QStringLiteral("SubstanceCode");
const QString cSubstanceGUID = QStringLiteral("SubstanceGUID");

// The lists of this check are always fetched with their attribute lists.
QString Attribute(const TDRAVGuidEntry &entry, const QString &name)
{
    return entry.Attributes->Value(name);
}

} // namespace

TSubstanceCheck::TSubstanceCheck()
    : iDrav(TDRAVInterface::GetSingleton())
{}

void TSubstanceCheck::GetDravSubstanceCompleteList()
{
    TDRAVGuidList substances;
    iDrav->GetSubstancesGUIDList(true, true, substances);
    const QString incomplete = iDrav->IncompleteAttributeName();
    for (const TDRAVGuidEntry &substance : substances) {
        if (!iDrav->StrToBoolean(Attribute(substance, incomplete)))
            FSubstanceList.emplace_back(Attribute(substance, cSubstanceCode),
                                        Attribute(substance, cSubstanceGUID));
    }
}

std::vector<TSubstance> TSubstanceCheck::UsedSubstances() const
{
    std::vector<TSubstance> used;
    for (const QString &guid : dmPlovaADO->Substances().UsedSubstanceGUIDs()) {
        TDRAVAttributeList attributes;
        iDrav->GetSubstanceInfoListByGUID(guid, true, attributes);
        if (attributes.IsEmpty())
            continue;
        const QString code = attributes.Value(cSubstanceCode);
        // The vector stays sorted by code, so a binary search finds both a duplicate and the
        // insertion point. With "ABC" and "XYZ" present, "mno" lands before "XYZ", while "abc"
        // finds "ABC" and is skipped. The comparison here, the equality test below and the sort
        // order must all ignore letter case alike.
        const auto position = std::lower_bound(
            used.begin(), used.end(), code, [](const TSubstance &substance, const QString &key) {
                return substance.substanceCode.compare(key, Qt::CaseInsensitive) < 0;
            });
        // The end test comes first because position cannot be dereferenced when the code sorts
        // after all others.
        if (position != used.end() && position->substanceCode.compare(code, Qt::CaseInsensitive) == 0)
            continue;
        used.insert(position, TSubstance(code, guid));
    }
    return used;
}

void TSubstanceCheck::GetPlovaSubstanceCompleteList()
{
    const QString incomplete = iDrav->IncompleteAttributeName();
    for (const TSubstance &substance : UsedSubstances()) {
        TDRAVAttributeList attributes;
        // Fetched a second time, since UsedSubstances hands back only code and GUID and not the
        // attribute for incompleteness.
        iDrav->GetSubstanceInfoListByGUID(substance.substanceGUID, true, attributes);
        if (!attributes.IsEmpty() && !iDrav->StrToBoolean(attributes.Value(incomplete)))
            FSubstanceList.push_back(substance);
    }
}

// Works in two passes because sharing shows only at the second parent. If A and B both form M, A
// passes the first pass and registers M; B then finds M present, black-lists it and fails. The
// second pass finds M among A's metabolites and drops A as well.
void TSubstanceCheck::CheckMetabolites()
{
    // First pass: the shape of each scheme. A metabolite met a second time
    // is black-listed by its code, and its second parent fails at once.
    std::vector<TSubstance> shaped;
    QSet<QString> present;
    QStringList blackList;
    for (const TSubstance &substance : FSubstanceList) {
        const TDRAVGuidList metabolites = SoilMetabolites(substance.substanceGUID);
        if (metabolites.size() > 2)
            continue;
        // The two flags act differently: a scheme that is too deep lets the loop go on, so that
        // its other metabolite is still registered, while a shared metabolite ends the loop.
        bool ok = true;
        bool metBefore = false;
        for (const TDRAVGuidEntry &metabolite : metabolites) {
            // Upper case makes the set lookup ignore letter case, as the other GUID comparison in
            // this class does.
            const QString key = Attribute(metabolite, cSubstanceGUID).toUpper();
            if (present.contains(key)) {
                blackList << Attribute(metabolite, cSubstanceCode);
                metBefore = true;
                break;
            }
            present.insert(key);
            const std::size_t own = SoilMetabolites(Attribute(metabolite, cSubstanceGUID)).size();
            // A record holds a parent and two metabolites. Two direct metabolites fill it, so
            // neither may have its own; a single one leaves room for one more, as in a chain P to
            // M1 to M2.
            if (metabolites.size() == 2 ? own > 0 : own > 1)
                ok = false;
        }
        if (ok && !metBefore)
            shaped.push_back(substance);
    }

    // Second pass: the first parent of a shared metabolite fails too.
    FSubstanceList.clear();
    for (const TSubstance &substance : shaped) {
        const TDRAVGuidList metabolites = SoilMetabolites(substance.substanceGUID);
        // The minimum keeps the iterator within the list for a substance with no or one
        // metabolite. Without metabolites the range is empty, any_of gives false and the substance
        // stays.
        const auto firstTwo = metabolites.begin() + std::min<std::ptrdiff_t>(2, metabolites.size());
        const bool blackListed = std::any_of(metabolites.begin(), firstTwo, [&](const TDRAVGuidEntry &m) {
            return blackList.contains(Attribute(m, cSubstanceCode), Qt::CaseInsensitive);
        });
        if (!blackListed)
            FSubstanceList.push_back(substance);
    }
}

bool TSubstanceCheck::SubstanceOKinList(const QString &aGUID) const
{
    return std::any_of(FSubstanceList.begin(), FSubstanceList.end(), [&](const TSubstance &substance) {
        return substance.substanceGUID.compare(aGUID, Qt::CaseInsensitive) == 0;
    });
}

TDRAVGuidList TSubstanceCheck::SoilMetabolites(const QString &guid) const
{
    // Nothing is cached: each call queries the library again, so CheckMetabolites asks once per
    // substance and once more per metabolite examined, then again in its second pass.
    TDRAVGuidList metabolites;
    iDrav->GetMetaboliteGUIDList(guid, cSoil, true, true, metabolites);
    return metabolites;
}
