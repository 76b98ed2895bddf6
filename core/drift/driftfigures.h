// The drift calculator's figures for one choice of crop, number of
// applications, waterbody, distances and rate: the regression in use, the
// edge distances and their drift, the mean deposition, the mass loading and
// the concentration. Each figure that the calculator shows and reads again
// is rounded as it shows it, so that any caller gets the window's numbers.
#pragma once

#include <drift/driftcalculation.h>

#include <optional>

class TCrop;
class TdmPlovaADO;
class TWaterLayer;

struct TDriftFigures
{
    /// The number of applications the regression is for: 1 for aerial
    /// application, at most 8 ("8 or more").
    int Applications = 1;
    TRegParams RegParams{};
    /// The hinge distance as shown, with 1 decimal.
    double DistanceChange = 0;
    /// The drift percentile of the regressions.
    int Percentile = 0;
    /// From the crop to the top of the bank (or to the water with a
    /// mitigation distance), and from there to the water.
    double CropDistance = 0;
    double BankDistance = 0;
    /// The edges of the water surface, from the crop.
    double NearDistance = 0;
    double FarDistance = 0;
    /// % of the rate at the near and far edge and over the surface.
    double NearDeposition = 0;
    double FarDeposition = 0;
    double MeanDeposition = 0;
    /// Only with a rate: mg/m² and µg/L.
    std::optional<double> MassLoading;
    std::optional<double> Concentration;
};

/// The figures with the calculator's rules. `cropDistance` replaces the
/// crop's distance to the bank and then, as a mitigation distance, is the
/// whole distance to the water unless `bankDistance` is given too.
/// `rate` in g/ha. The errors of the drift calculation pass to the caller.
TDriftFigures CalculateDriftFigures(TdmPlovaADO &dm, const TCrop &crop, int applications,
                                    const TWaterLayer &water, std::optional<double> cropDistance,
                                    std::optional<double> bankDistance, std::optional<double> rate);
