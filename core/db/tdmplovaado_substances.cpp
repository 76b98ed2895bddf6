// Substances: which substances the stored runs use.
#include "tdmplovaado.h"

#include <drav_units/tdravinterface.h>
#include <substances/tsubstance.h>

#include <algorithm>

std::vector<TSubstance> TdmPlovaADO::GetUsedSubstances()
{
    TDataSet guids(QStringLiteral("SELECT DISTINCT SubstanceGUID FROM Runs"));
    guids.Open(FStatements, Database());
    std::vector<TSubstance> used;
    for (guids.First(); !guids.Eof(); guids.Next()) {
        const QString guid = guids.Field(0).toString();
        TDRAVAttributeList attributes;
        iDrav->GetSubstanceInfoListByGUID(guid, true, attributes);
        if (attributes.IsEmpty())
            continue;
        const QString code = attributes.Value(QStringLiteral("SubstanceCode"));
        const auto position = std::lower_bound(
            used.begin(), used.end(), code, [](const TSubstance &substance, const QString &key) {
                return substance.substanceCode.compare(key, Qt::CaseInsensitive) < 0;
            });
        if (position != used.end() && position->substanceCode.compare(code, Qt::CaseInsensitive) == 0)
            continue;
        used.insert(position, TSubstance(code, guid));
    }
    return used;
}
