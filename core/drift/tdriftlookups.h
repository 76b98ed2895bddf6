// The reference rows that the drift of many applications needs: the
// application methods, the drift regressions and the runs' water layers.
// Each is read from the store at its first use and kept for the life of the
// object, which spans one action (one export writer, one report): the next
// action reads again and sees rows changed in between.
#pragma once

#include <drift/driftcalculation.h>

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class TdmPlovaADO;
class TWaterLayer;

class TDriftLookups
{
public:
    explicit TDriftLookups(TdmPlovaADO &dm);
    ~TDriftLookups();
    TDriftLookups(const TDriftLookups &) = delete;
    TDriftLookups &operator=(const TDriftLookups &) = delete;

    /// Every application method, in table order.
    const QStringList &ApplicationMethods();
    /// As GetRegressionParams of the drift queries.
    TRegParams RegressionParams(int GanzelmeierCode, int nrOfApps, float &DistanceChangeReg);
    /// The water layer of the location; null when it has none.
    const TWaterLayer *WaterLayer(int locationID);

private:
    struct TRegression
    {
        TRegParams Params;
        float DistanceChange;
    };

    TdmPlovaADO &FDm;
    std::optional<QStringList> FMethods;
    /// By drift class and number of applications as asked.
    std::map<std::pair<int, int>, TRegression> FRegressions;
    std::map<int, std::unique_ptr<TWaterLayer>> FWaterLayers;
};
