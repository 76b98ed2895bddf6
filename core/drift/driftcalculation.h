// Spray drift onto the water surface next to a field: the drift curve, its
// mean over the water surface, and the mass loading and concentration of one
// application.
//
// Units: distances in m from the crop edge, deposition in % of the
// application rate, rates in g/ha, mass loading in mg/m², concentration in
// µg/L. No function here applies the stream factor.
#pragma once

#include <domain/tcrop.h>

#include <QPointF>
#include <QString>
#include <QVector>

#include <array>

class TDriftLookups;
class TdmPlovaADO;
class TWaterLayer;

/// The drift regression A, B, C, D: deposition(x) = A·x^B below the hinge
/// distance and C·x^D from it on.
using TRegParams = std::array<double, 4>;

/// The drift class of aerial application; its one-application regression
/// serves every number of applications.
inline constexpr int cAerialDriftClass = 7;

inline constexpr char DriftVersion[] = "v. 1 (= 12 April 2001)";

/// The drift curve at `x`. Throws EPlovaError when the result is not a finite
/// number (a distance of 0 with a negative exponent, a negative distance).
double GetPointDrift(const TRegParams &Params, double DistChange, double x);

/// `nrOfPoints` (at least 2) evenly spaced points of the curve from `xFrom`
/// to `xTo`, plus the hinge when it lies strictly between them and is not
/// one of them, in distance order. Throws as GetPointDrift.
QVector<QPointF> GetDriftCurve(const TRegParams &Params, double DistChange, double xFrom, double xTo,
                               int nrOfPoints);

/// The mean of the drift curve over the water surface from
/// DistCropBank + DistBankWater to that plus SegmentWidth, with the hinge at
/// DistChange. A part of the curve whose exponent is -1 (within 0.001)
/// integrates to its logarithm. Throws EPlovaError when the data make the
/// mean undefined: a width of 0, or a result that is not a finite number.
double GetMeanDeposition(const TRegParams &Params, int SegmentWidth, double DistCropBank,
                         double DistBankWater, double DistChange);

double GetMassLoading(double AppRate, double MeanDept);

/// MassLoading over the depth; the width and length do not enter the result.
/// Throws EPlovaError for a depth of 0.
double GetConcentration(int SegmentWidth, int TotalLength, double MassLoading, double SegmentDepth);

/// False for the methods that put no spray onto the crop (granular
/// application, soil incorporation).
bool MethodGivesDrift(TdmPlovaADO &dm, const QString &AppMeth);
/// The crop as the drift of `AppMeth` sees it: for aerial application the
/// aerial drift class with the crop edge 5 m from the bank, else `crop`.
TCrop DriftCrop(TdmPlovaADO &dm, const QString &AppMeth, const TCrop &crop);
/// The drift of one application of `AppMeth` on the crop next to the
/// waterbody. The outputs are set to 0 first; false, with the outputs left
/// at 0, when the crop or the waterbody is missing or the method gives no
/// drift. Database failures and the errors of GetMeanDeposition and
/// GetConcentration pass to the caller.
bool CalculateDriftLoading(TdmPlovaADO &dm, const QString &AppMeth, int NrOfApplication, const TCrop *aCrop,
                           double AppRate, const TWaterLayer *aWaterLayer, double &Deposition,
                           double &MassLoading, double &Concentration);
/// The same with the methods and regressions from `lookups`.
bool CalculateDriftLoading(TDriftLookups &lookups, const QString &AppMeth, int NrOfApplication,
                           const TCrop *aCrop, double AppRate, const TWaterLayer *aWaterLayer,
                           double &Deposition, double &MassLoading, double &Concentration);
