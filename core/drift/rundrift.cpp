/*
 * Gathers a run's water layer, crop and rate and leaves the calculation, including the case of a
 * null crop or water layer, to CalculateDriftLoading.
 */
#include "rundrift.h"

#include <db/tdatasingleton.h>
#include <domain/tcrop.h>
#include <domain/trun.h>
#include <drift/driftcalculation.h>
#include <drift/tdriftlookups.h>

bool CalculateRunDrift(TDriftLookups &lookups, const TRun &run, int AppNr, double &Deposition,
                       double &MassLoading, double &Concentration)
{
    const TWaterLayer *waterLayer = lookups.WaterLayer(run.LocationID);
    // The crop is owned here until the calculation returns; the water layer belongs to `lookups`.
    const std::unique_ptr<TCrop> crop = TDataSingleton::GetSingleton().GetCrop(run.CropID);
    // Runs keep kg/ha; the drift calculation works in g/ha.
    const double rate = run.GetAppRate(AppNr) * 1000;
    return CalculateDriftLoading(lookups, run.ApplicationMethod, run.NumberOfApplications, crop.get(), rate,
                                 waterLayer, Deposition, MassLoading, Concentration);
}
