/*
 * Calculates the spray drift onto one water layer for a crop and an application method, and prints
 * the figures as a single record. The options are read and checked for range first, then the crop,
 * method and water layer are looked up, and only then does CalculateDriftFigures run. Mistakes in
 * the options end in a usage error, while an unknown method or water layer, or a method without
 * drift, ends in EPlovaError. The command takes no project or run.
 */
#include "tbatchdriftcommand.h"

#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <batch/tbatchoutput.h>
#include <db/tdmplovaado.h>
#include <domain/tcrop.h>
#include <domain/twaterlayer.h>
#include <drift/driftcalculation.h>
#include <drift/driftfigures.h>
#include <util/eplovaerror.h>

namespace {

const QString cUsage = QStringLiteral("drift --crop CROP --method METHOD --applications N --rate G_HA "
                                      "--water LAYER [--crop-distance M] [--bank-distance M]");

// The runs editor's highest rate, 999.99 kg/ha, in g/ha.
constexpr double cMaxRateGHa = 999990;
// Beyond a kilometre the drift curves give nothing worth a figure.
constexpr double cMaxDistance = 1000;

} // namespace

void TBatchDriftCommand::Drift(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("drift"), cUsage);
    parsed.AddOption(QStringLiteral("crop"), QStringLiteral("CROP"));
    parsed.AddOption(QStringLiteral("method"), QStringLiteral("METHOD"));
    parsed.AddOption(QStringLiteral("applications"), QStringLiteral("N"));
    parsed.AddOption(QStringLiteral("rate"), QStringLiteral("G_HA"));
    parsed.AddOption(QStringLiteral("water"), QStringLiteral("LAYER"));
    parsed.AddOption(QStringLiteral("crop-distance"), QStringLiteral("M"));
    parsed.AddOption(QStringLiteral("bank-distance"), QStringLiteral("M"));
    // The command has options only, so a stray word is a usage error.
    parsed.Parse(arguments, 0, 0);
    const QString cropName = parsed.Required(QStringLiteral("crop"));
    const QString method = parsed.Required(QStringLiteral("method"));
    const QString waterName = parsed.Required(QStringLiteral("water"));
    // These two calls are made only for their exception, as the values are read as numbers below.
    // Without them Integer and Number could return nothing, and the * on their results would be
    // undefined.
    parsed.Required(QStringLiteral("applications"));
    parsed.Required(QStringLiteral("rate"));
    const int applications = *parsed.Integer(QStringLiteral("applications"));
    // Integer has no form with bounds, so 0 and negative numbers are refused here.
    if (applications < 1)
        parsed.Fail(QStringLiteral("--applications must be 1 or more"));
    // The rate is in g/ha: 1.5 kg/ha is entered as 1500. A rate of 0 is accepted.
    const double rate = *parsed.Number(QStringLiteral("rate"), 0, cMaxRateGHa);
    // Both distances stay empty when their option is not given and are passed on that way. That is
    // not the same as 0, which is a distance of its own.
    const std::optional<double> cropDistance
        = parsed.Number(QStringLiteral("crop-distance"), 0, cMaxDistance);
    const std::optional<double> bankDistance
        = parsed.Number(QStringLiteral("bank-distance"), 0, cMaxDistance);

    const std::unique_ptr<TCrop> crop = FindCrop(cropName, true);
    // Tested before MethodGivesDrift, so that an unknown name gets its own message and not the one
    // about a method without drift.
    if (!dmPlovaADO->Reference().GetApplicationMethodes(-1).contains(method))
        throw EPlovaError(QStringLiteral("Application method not found: ") + method);
    if (!MethodGivesDrift(*dmPlovaADO, method))
        throw EPlovaError(QStringLiteral("The application method %1 gives no spray drift.").arg(method));
    // A null result means that the name is unknown. The layer is dereferenced from here on, so the
    // test must stay ahead of the calculation.
    const std::unique_ptr<TWaterLayer> water = dmPlovaADO->Reference().GetWaterLayer(waterName);
    if (!water)
        throw EPlovaError(QStringLiteral("Water layer not found: ") + waterName);

    // The figure the export writes for a run of the method on the crop.
    const TCrop driftCrop = DriftCrop(*dmPlovaADO, method, *crop);
    // Takes driftCrop, which depends on the method as well, and not the crop as the user named it.
    const TDriftFigures figures = CalculateDriftFigures(*dmPlovaADO, driftCrop, applications, *water,
                                                        cropDistance, bankDistance, rate);
    // QJsonObject sorts its keys, so this list carries the order of the figures. The record below
    // refers to it by position: keys[7] is Width. A name put in the middle shifts the index of
    // those after it.
    const QStringList keys{
        QStringLiteral("Applications"),   QStringLiteral("Percentile"),     QStringLiteral("RegressionA"),
        QStringLiteral("RegressionB"),    QStringLiteral("RegressionC"),    QStringLiteral("RegressionD"),
        QStringLiteral("DistanceChange"), QStringLiteral("Width"),          QStringLiteral("Depth"),
        QStringLiteral("Length"),         QStringLiteral("CropDistance"),   QStringLiteral("BankDistance"),
        QStringLiteral("NearDistance"),   QStringLiteral("FarDistance"),    QStringLiteral("NearDeposition"),
        QStringLiteral("FarDeposition"),  QStringLiteral("MeanDeposition"), QStringLiteral("MassLoading"),
        QStringLiteral("Concentration")};
    // The layer's size comes from water, the rest from figures. The distances are taken from
    // figures too, so they have a value even when the options were not given. MassLoading and
    // Concentration are dereferenced untested: they must be set whenever a rate is passed, as it
    // is here.
    const QJsonObject record{{keys[0], figures.Applications},    {keys[1], figures.Percentile},
                             {keys[2], figures.RegParams[0]},    {keys[3], figures.RegParams[1]},
                             {keys[4], figures.RegParams[2]},    {keys[5], figures.RegParams[3]},
                             {keys[6], figures.DistanceChange},  {keys[7], water->Width()},
                             {keys[8], water->Depth()},          {keys[9], water->TotalLength()},
                             {keys[10], figures.CropDistance},   {keys[11], figures.BankDistance},
                             {keys[12], figures.NearDistance},   {keys[13], figures.FarDistance},
                             {keys[14], figures.NearDeposition}, {keys[15], figures.FarDeposition},
                             {keys[16], figures.MeanDeposition}, {keys[17], *figures.MassLoading},
                             {keys[18], *figures.Concentration}};
    output.Record(keys, record);
}
