// The drift tables of the application database: regressions per drift crop
// class and number of applications, percentiles, mitigation distances.
// Database failures pass to the caller as EPlovaError.
#pragma once

#include <drift/driftcalculation.h>

#include <QStringList>

class TdmPlovaADO;

/// The regression of the class for the number of applications; the aerial
/// class 7 always gives its one-application row. With no row, all four
/// parameters and the hinge distance `DistanceChangeReg` are 0.
TRegParams GetRegressionParams(TdmPlovaADO &dm, int GanzelmeierCode, int nrOfApps, float &DistanceChangeReg);

/// The drift percentile that the regressions represent for the number of
/// applications; 0 when the table has no row for it.
int GetDrift(TdmPlovaADO &dm, int nrOfAppl);

/// The mitigation distances (m, as text) offered by the drift calculator, in table order.
QStringList GetMitigationDistances(TdmPlovaADO &dm);
