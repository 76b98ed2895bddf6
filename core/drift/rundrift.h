// The drift of a run's applications: the run's crop, method, rates and
// waterbody put into the drift calculation. The runs themselves know no drift.
#pragma once

class TDriftLookups;
class TRun;

/// Drift of application `AppNr` (1-based) of `run` onto the run's waterbody,
/// with the run's method and number of applications and the water layer,
/// methods and regressions from `lookups`, which the writers keep for all
/// runs of one action: deposition in % of the rate, mass loading in mg/m2,
/// concentration in ug/L. A missing application has rate 0. False when the
/// crop or water body is unknown.
bool CalculateRunDrift(TDriftLookups &lookups, const TRun &run, int AppNr, double &Deposition,
                       double &MassLoading, double &Concentration);
