#include "driftcalculation.h"

#include <drift/tdriftlookups.h>

#include <db/tdmplovaado.h>
#include <domain/tcrop.h>
#include <domain/twaterlayer.h>
#include <util/eplovaerror.h>

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The hinge counts as lying at the far edge up to this distance (m) short of it.
constexpr double cHingeTolerance = 0.001;
// An exponent counts as -1 up to this distance from it.
constexpr double cExponentTolerance = 0.001;

// Positions of the application methods in their table order.
constexpr int cAerialMethodPosition = 0;
constexpr int cGranularMethodPosition = 2;
constexpr int cSoilIncorporationMethodPosition = 4;

// Methods at these positions of the method list put no spray in the air.
bool GivesDriftAt(int position)
{
    return position != cGranularMethodPosition && position != cSoilIncorporationMethodPosition;
}

// Aerial application: the crop edge is taken 5 m from the bank.
constexpr double cAerialDistCropBank = 5.0;

// The crop as the drift of the method at `position` sees it.
TCrop DriftCropAt(int position, const TCrop &crop)
{
    if (position != cAerialMethodPosition)
        return crop;
    return TCrop(crop.CropID(), crop.Caption(), cAerialDriftClass, cAerialDistCropBank);
}

QString Metres(double distance)
{
    return QLocale::c().toString(distance, 'g', 6);
}

// ∫ from x1 to x2 of k·x^e dx. Where e + 1 is 0 (within the tolerance, as
// the regressions are stored to a few decimals) the power antiderivative
// has no value and its limit k·ln(x2/x1) is the integral.
// std::pow is the real power, with 0^y = 0 for y > 0.
double PowerIntegral(double k, double e, double x1, double x2)
{
    // An empty strip holds nothing, also where the curve has no value at its end.
    if (x1 == x2)
        return 0;
    if (std::abs(e + 1) < cExponentTolerance)
        return k * std::log(x2 / x1);
    return k * (std::pow(x2, e + 1) - std::pow(x1, e + 1)) / (e + 1);
}

} // namespace

double GetPointDrift(const TRegParams &Params, double DistChange, double x)
{
    const double drift
        = x < DistChange ? Params[0] * std::pow(x, Params[1]) : Params[2] * std::pow(x, Params[3]);
    if (!std::isfinite(drift))
        throw EPlovaError(
            QCoreApplication::translate("driftcalculation",
                                        "The drift deposition at %1 m from the crop is not a finite number; "
                                        "check the distance and the drift regression.")
                .arg(Metres(x)));
    return drift;
}

QVector<QPointF> GetDriftCurve(const TRegParams &Params, double DistChange, double xFrom, double xTo,
                               int nrOfPoints)
{
    nrOfPoints = std::max(nrOfPoints, 2);
    QVector<double> distances;
    for (int i = 0; i < nrOfPoints; ++i)
        distances << xFrom + (xTo - xFrom) * i / (nrOfPoints - 1);
    if (DistChange > std::min(xFrom, xTo) && DistChange < std::max(xFrom, xTo))
        distances << DistChange;
    std::sort(distances.begin(), distances.end());
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());

    QVector<QPointF> curve;
    for (double x : distances)
        curve << QPointF(x, GetPointDrift(Params, DistChange, x));
    return curve;
}

double GetMeanDeposition(const TRegParams &Params, int SegmentWidth, double DistCropBank,
                         double DistBankWater, double DistChange)
{
    const double x1 = DistCropBank + DistBankWater;
    const double x2 = x1 + SegmentWidth;
    const double h = DistChange;
    if (x2 - x1 == 0)
        throw EPlovaError(
            QStringLiteral("The mean drift deposition cannot be computed: the water surface has "
                           "a width of 0 m."));

    double mean;
    if (h + cHingeTolerance > x2)
        mean = PowerIntegral(Params[0], Params[1], x1, x2) / (x2 - x1);
    else if (x1 > h)
        mean = PowerIntegral(Params[2], Params[3], x1, x2) / (x2 - x1);
    else
        mean = (PowerIntegral(Params[0], Params[1], x1, h) + PowerIntegral(Params[2], Params[3], h, x2))
               / (x2 - x1);

    if (!std::isfinite(mean))
        throw EPlovaError(
            QStringLiteral("The mean drift deposition between %1 m and %2 m from the crop is not a "
                           "finite number; check the distances and the drift regression.")
                .arg(Metres(x1), Metres(x2)));
    return mean;
}

double GetMassLoading(double AppRate, double MeanDept)
{
    return AppRate * MeanDept / 1000;
}

double GetConcentration(int /*SegmentWidth*/, int /*TotalLength*/, double MassLoading, double SegmentDepth)
{
    if (SegmentDepth == 0)
        throw EPlovaError(QCoreApplication::translate(
            "driftcalculation", "The concentration cannot be computed: the water depth is 0 m."));
    return MassLoading / SegmentDepth;
}

bool MethodGivesDrift(TdmPlovaADO &dm, const QString &AppMeth)
{
    return GivesDriftAt(dm.Reference().GetApplicationMethodes(-1).indexOf(AppMeth));
}

TCrop DriftCrop(TdmPlovaADO &dm, const QString &AppMeth, const TCrop &crop)
{
    return DriftCropAt(dm.Reference().GetApplicationMethodes(-1).indexOf(AppMeth), crop);
}

bool CalculateDriftLoading(TdmPlovaADO &dm, const QString &AppMeth, int NrOfApplication, const TCrop *aCrop,
                           double AppRate, const TWaterLayer *aWaterLayer, double &Deposition,
                           double &MassLoading, double &Concentration)
{
    TDriftLookups lookups(dm);
    return CalculateDriftLoading(lookups, AppMeth, NrOfApplication, aCrop, AppRate, aWaterLayer, Deposition,
                                 MassLoading, Concentration);
}

bool CalculateDriftLoading(TDriftLookups &lookups, const QString &AppMeth, int NrOfApplication,
                           const TCrop *aCrop, double AppRate, const TWaterLayer *aWaterLayer,
                           double &Deposition, double &MassLoading, double &Concentration)
{
    Deposition = 0;
    MassLoading = 0;
    Concentration = 0;
    if (!aCrop || !aWaterLayer)
        return false;

    const int position = lookups.ApplicationMethods().indexOf(AppMeth);
    if (!GivesDriftAt(position))
        return false;

    const TCrop crop = DriftCropAt(position, *aCrop);
    float distanceChange = 0;
    const TRegParams params
        = lookups.RegressionParams(crop.GanzelmeierCode(), NrOfApplication, distanceChange);
    const double distCropBank = crop.DistanceToBank();

    const double deposition = GetMeanDeposition(params, aWaterLayer->Width(), distCropBank,
                                                aWaterLayer->DistanceBankWater(), double(distanceChange));
    const double massLoading = GetMassLoading(AppRate, deposition);
    Concentration = GetConcentration(aWaterLayer->Width(), aWaterLayer->TotalLength(), massLoading,
                                     aWaterLayer->Depth());
    Deposition = deposition;
    MassLoading = massLoading;
    return true;
}
