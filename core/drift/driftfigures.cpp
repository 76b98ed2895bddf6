/*
 * Turns one set of calculator choices into a TDriftFigures. The order matters because later
 * figures read earlier ones: regression first, then distances, edges, depositions and, given a
 * rate, loading and concentration. AsShown rounds on the way, so the rounding enters the results.
 * Nothing is caught here: a failing query or an undefined curve ends the calculation.
 */
#include "driftfigures.h"

#include <drift/driftformat.h>
#include <drift/driftqueries.h>

#include <domain/tcrop.h>
#include <domain/twaterlayer.h>

#include <algorithm>

namespace {

constexpr int cMostApplications = 8;

// A value as the calculator shows it and reads it back.
double AsShown(double value, int precision, int digits)
{
    // The precision limits the digits before the decimals do: with 4 and 2, 123.456 becomes 123.5
    // and 1.23456 becomes 1.23.
    return ParseFloat(FormatFixed(value, precision, digits));
}

} // namespace

TDriftFigures CalculateDriftFigures(TdmPlovaADO &dm, const TCrop &crop, int applications,
                                    const TWaterLayer &water, std::optional<double> cropDistance,
                                    std::optional<double> bankDistance, std::optional<double> rate)
{
    TDriftFigures figures;
    // A count of 0 becomes 1 and 12 becomes 8; the percentile is looked up with the same limited
    // count.
    figures.Applications
        = crop.GanzelmeierCode() == cAerialDriftClass ? 1 : std::clamp(applications, 1, cMostApplications);
    float distanceChange = 0;
    figures.RegParams = GetRegressionParams(dm, crop.GanzelmeierCode(), figures.Applications, distanceChange);
    // The rounding also removes float noise: 11.4 widens from float to 11.3999996 and comes back
    // as 11.4.
    figures.DistanceChange = AsShown(double(distanceChange), 6, 1);
    figures.Percentile = GetDrift(dm, figures.Applications);

    // A mitigation distance is the whole distance from the crop to the water.
    const bool mitigation = cropDistance.has_value() && !bankDistance.has_value();
    figures.CropDistance = cropDistance ? *cropDistance : AsShown(crop.DistanceToBank(), 4, 2);
    const double bankShown = bankDistance ? *bankDistance : AsShown(water.DistanceBankWater(), 4, 2);
    // The mean deposition takes this stored bank distance unrounded, while the edges below use the
    // rounded one.
    figures.BankDistance = mitigation ? 0 : bankDistance.value_or(water.DistanceBankWater());

    // The edges in single precision, as the calculator shows them.
    const float nearEdge = float(figures.CropDistance) + float(mitigation ? 0 : bankShown);
    const float farEdge = float(water.Width()) + nearEdge;
    figures.NearDistance = AsShown(nearEdge, 6, 2);
    figures.FarDistance = AsShown(farEdge, 6, 2);

    figures.NearDeposition = GetPointDrift(figures.RegParams, figures.DistanceChange, figures.NearDistance);
    figures.FarDeposition = GetPointDrift(figures.RegParams, figures.DistanceChange, figures.FarDistance);
    figures.MeanDeposition = GetMeanDeposition(figures.RegParams, water.Width(), figures.CropDistance,
                                               figures.BankDistance, figures.DistanceChange);
    if (rate) {
        figures.MassLoading = GetMassLoading(*rate, figures.MeanDeposition);
        figures.Concentration
            = GetConcentration(water.Width(), water.TotalLength(), *figures.MassLoading, water.Depth());
    }
    return figures;
}
