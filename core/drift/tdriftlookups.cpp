/*
 * Fills each cache on a miss and answers from it afterwards, so a result stays as first read, even
 * an empty one. A read that throws stores nothing, and the next call tries again.
 */
#include "tdriftlookups.h"

#include <drift/driftqueries.h>

#include <db/tdmplovaado.h>
#include <domain/twaterlayer.h>

TDriftLookups::TDriftLookups(TdmPlovaADO &dm)
    : FDm(dm)
{}

// Defined here, where TWaterLayer is complete, because the map's unique_ptr has to delete it.
TDriftLookups::~TDriftLookups() = default;

const QStringList &TDriftLookups::ApplicationMethods()
{
    if (!FMethods)
        FMethods = FDm.Reference().GetApplicationMethodes(-1);
    return *FMethods;
}

TRegParams TDriftLookups::RegressionParams(int GanzelmeierCode, int nrOfApps, float &DistanceChangeReg)
{
    // The count is kept as asked, so class 7 with 2 and with 3 applications fills two entries.
    const std::pair<int, int> key(GanzelmeierCode, nrOfApps);
    auto found = FRegressions.find(key);
    if (found == FRegressions.end()) {
        TRegression regression{};
        regression.Params = GetRegressionParams(FDm, GanzelmeierCode, nrOfApps, regression.DistanceChange);
        found = FRegressions.emplace(key, regression).first;
    }
    DistanceChangeReg = found->second.DistanceChange;
    return found->second.Params;
}

const TWaterLayer *TDriftLookups::WaterLayer(int locationID)
{
    auto found = FWaterLayers.find(locationID);
    if (found == FWaterLayers.end())
        found = FWaterLayers.emplace(locationID, FDm.Reference().GetWaterLayer(locationID)).first;
    // Map nodes do not move, so the pointer stays valid while this object lives.
    return found->second.get();
}
