/*
 * Brings the database rows that KAVREN reads up to date for all runs of a project, in one
 * transaction. For each run it writes the run's columns, then replaces the upstream correction
 * factors, then the applications with their drift deposition. Two TNumbering objects carry the
 * next free IDs from run to run, so the runs must be handled one after another. A failure throws
 * out of the loop before Commit is reached.
 */
#include "tkavrenruns.h"

#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <domain/waterbodytypes.h>
#include <drav_units/tdravinterface.h>
#include <drift/rundrift.h>
#include <drift/tdriftlookups.h>
#include <export/tmodeloutputnames.h>
#include <substances/attributevalues.h>
#include <util/eplovaerror.h>
#include <util/iprogress.h>

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Arrhenius correction of the transformation rates: molar activation
// energy (J/mol) and gas constant (J/(mol K)).
constexpr double cActivationEnergy = 65400.0;
constexpr double cGasConstant = 8.3144;
constexpr double cZeroCelsius = 273.15;
// Equal half-lives would divide by zero; the metabolite's is taken this
// much longer (days).
constexpr double cEqualHalfLifeShift = 0.001;

const QString cHalfLifeInWater = QStringLiteral("DT50WatRef");
const QString cReferenceTemperatureInWater = QStringLiteral("TemRefTraWat");

// The fourth character of a water layer or location caption names the
// waterbody type; here it is compared exactly.
bool IsWaterbodyType(const QString &caption, QLatin1String stem)
{
    // A caption of fewer than four characters gives a shorter or empty piece, never an error.
    return caption.mid(3, 1) == stem;
}

double RoundedToSignificantDigits(double value, int digits)
{
    // Rounds by way of decimal text, in the C locale so that the decimal point does not depend on
    // the user's settings: 0.0123456 with 4 digits becomes 0.01235.
    return QLocale::c().toDouble(QLocale::c().toString(value, 'g', digits));
}

double RoundedToDecimals(double value, int decimals)
{
    return QLocale::c().toDouble(QLocale::c().toString(value, 'f', decimals));
}

// Rate constant (1/day) at `temperature` of a half-life measured at `reference` (both K).
double RateConstant(double temperature, double reference, double halfLife)
{
    // At the reference temperature the exponent is 0 and the rate is ln 2 / half-life: 10 days
    // give 0.0693 per day. A higher temperature gives a faster rate. Both temperatures must be in
    // kelvin, as they stand in the denominator.
    return std::exp(cActivationEnergy * (temperature - reference) / (cGasConstant * reference * temperature))
           * std::log(2.0) / halfLife;
}

bool EqualHalfLives(double a, double b)
{
    // The tolerance is relative for half-lives above one day and a fixed 1e-12 below: for 30 days
    // it is 3e-11.
    const double smaller = std::min(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(1e-12 * smaller, 1e-12);
}

double RatioInfiltration(const QString &scenario)
{
    if (scenario == QLatin1String("R2") || scenario == QLatin1String("R3"))
        return 0.03;
    if (scenario == QLatin1String("R1") || scenario == QLatin1String("R4"))
        return 0.1;
    return 0;
}

TKavrenTables::TKavrenRunColumns KavrenColumns(const TProject &project, const TRun &run)
{
    // The waterbody type code decides the columns that differ between ponds, streams and the rest;
    // the other values are the same for every run or hang on runoff or scenario.
    const bool pond = IsWaterbodyType(run.WaterbodyTypeCode, POND_STEM);
    const bool stream = IsWaterbodyType(run.WaterbodyTypeCode, STREAM_STEM);
    TKavrenTables::TKavrenRunColumns columns;
    columns.OptTimStp = 1;
    columns.TimestepSediment = 1800.0;
    columns.TimStpWat = 1800.0;
    columns.TimestepHydrology = 600.0;
    columns.OptSimHydrology = 2;
    // This option and LatEntryFile below both follow IsRunoff and belong together: 3 goes with the
    // PRZM file, 2 with the MACRO file.
    columns.OptLatEntryModel = run.IsRunoff() ? 3 : 2;
    columns.OptDelTimPrn = 1;
    columns.OptLoadingHourDay = 1;
    columns.InitialConcWL = 0.0;
    columns.nrOfHydrologyCurves = 1;
    columns.LatEntryFile = run.IsRunoff() ? TModelOutputNames::GetPRZM_P2T(project, run)
                                          : TModelOutputNames::GetMACRO_M2T(project, run);
    // A location without a known period keeps both dates null, so that no
    // period of an earlier export or of another location is left behind.
    run.GetSimulationPeriod(columns.StartDate, columns.EndDate);
    columns.ThicknessSedimentOutput = 0.05;
    columns.StartDistanceEntries = 0;
    columns.EndDistanceEntries = pond ? 30 : 100;
    // For other waterbodies the two upstream columns keep the value the column set starts with.
    if (stream) {
        columns.RatioUpstreamBound = 0.2;
        columns.optInputUpstreamBound = TdmPlovaADO::GetDatabaseBoolStr(true);
    }
    // The scenario is the first two characters of the code, so a code beginning with R3 gives
    // 0.03; one not named in RatioInfiltration gives 0.
    columns.RatioInfiltration = RatioInfiltration(run.WaterbodyTypeCode.left(2));
    columns.ThicknessSedEroAdded = 0.01;
    columns.FraMetForDraRnfUps = 1.0;
    return columns;
}

// Half-life in water (days) and its reference temperature (K).
struct TWaterTransformation
{
    double DT50;
    double Tref;
};

TWaterTransformation WaterTransformation(const TDRAVAttributeList &attributes)
{
    // The library's reference temperature is in degrees Celsius; 20 becomes 293.15 K.
    return {AttributeFloat(attributes, cHalfLifeInWater),
            AttributeFloat(attributes, cReferenceTemperatureInWater) + cZeroCelsius};
}

} // namespace

void TKavrenRuns::UpdateKAVRENRuns(const TProject &project, const TProgressFactory &progress)
{
    // A project without runs still passes through the transaction and is marked as exported.
    const int runCount = project.Runs ? project.Runs->size() : 0;
    const std::unique_ptr<IProgress> wait
        = progress(QCoreApplication::translate("TKavrenRuns", "Preparing database for KAVREN"), runCount);
    wait->Start();
    TDbTransaction transaction(*dmPlovaADO);
    // The project's row first, as every save of a project takes it first
    // (its change count): two users' writes of one project then queue
    // instead of deadlocking.
    if (!dmPlovaADO->Kavren().SetProjectExported(project.ID))
        throw EPlovaError(
            QStringLiteral("Project with ProjectID %1 not found in table Projects").arg(project.ID));
    // New rows are numbered above the highest IDs in use, read here once
    // with the rows the project's runs and schemes already have.
    TNumbering factors(dmPlovaADO->GetLastCFUpstreamCatchmentID(),
                       dmPlovaADO->Kavren().GetRunCFUpstreamCatchmentHighestIDs(project.ID));
    // Applications belong to a scheme and correction factors to a run, so the owner IDs given to
    // the two numberings are of different kinds and must not be mixed.
    TNumbering applications(dmPlovaADO->GetLastApplicationID(),
                            dmPlovaADO->Kavren().GetSchemeApplicationHighestIDs(project.ID));
    // SysTables keeps the highest correction-factor ID as it stood after the
    // last stream run; written once.
    std::optional<int> recordedCFID;
    TDriftLookups lookups(*dmPlovaADO);
    // Filled by UpdateCFUpstreamCatchment, so that runs with the same substance have its water
    // metabolites looked up once.
    std::map<QString, TDRAVGuidList> waterMetabolites;
    for (int i = 0; i < runCount; ++i) {
        const TRun &run = *project.Runs->getItemAs<TRun>(project.Runs->getFirstIndex() + i);
        if (!dmPlovaADO->Kavren().UpdateKAVRENRunColumns(run.RunID, KavrenColumns(project, run)))
            throw EPlovaError(
                QStringLiteral("Run with RunID %1 of project \"%2\" is no longer in the store: "
                               "another user may have removed it. Reload the project and export "
                               "it again.")
                    .arg(run.RunID)
                    .arg(project.GetName()));
        // The number is noted here and not read after the loop, because a later run that is no
        // stream may still lower factors.Last() when its old rows are removed.
        if (UpdateCFUpstreamCatchment(run, factors, waterMetabolites))
            recordedCFID = factors.Last();
        UpdateKAVRENApplications(run, applications, lookups);
        wait->NextStep();
    }
    // Without a stream run the entry in SysTables is left as it is.
    if (recordedCFID)
        dmPlovaADO->UpdateCFUpstreamCatchmentInSysTables(*recordedCFID);
    transaction.Commit();
    wait->Stop();
}

TKavrenRuns::TNumbering::TNumbering(int last, std::map<int, int> highestOfOwner)
    : FLast(last)
    , FHighestOfOwner(std::move(highestOfOwner))
{}

// Deletes an owner's rows and gives their numbers free again when they were the highest. With
// FLast 40 and an owner whose highest ID is 40, highestLeft may answer 35, and the next row gets
// 36. Had the owner's highest been 30, FLast would stay 40 and no query would be made.
void TKavrenRuns::TNumbering::RemoveRows(int owner, const std::function<void()> &remove,
                                         const std::function<int()> &highestLeft)
{
    // An owner without rows costs neither a delete nor a query.
    const auto found = FHighestOfOwner.find(owner);
    if (found == FHighestOfOwner.end())
        return;
    // No ID in use is above FLast: the owner held FLast exactly when its highest is FLast.
    const bool heldLast = found->second == FLast;
    FHighestOfOwner.erase(found);
    // Must come before highestLeft, which has to find the rows already gone.
    remove();
    if (heldLast)
        FLast = highestLeft();
}

int TKavrenRuns::TNumbering::Next(int owner)
{
    // IDs only rise here, so the new one is the owner's highest. Noting it lets RemoveRows find
    // rows written during this same export, as when a second run has the same scheme.
    FHighestOfOwner[owner] = ++FLast;
    return FLast;
}

void TKavrenRuns::UpdateKAVRENApplications(const TRun &aRun, TNumbering &applications, TDriftLookups &lookups)
{
    if (!aRun.ApplicationScheme)
        return;
    const TApplicationScheme &scheme = *aRun.ApplicationScheme;
    const int schemeID = scheme.ApplicationSchemeID();
    const double factor = IsWaterbodyType(aRun.WaterbodyTypeCode, STREAM_STEM) ? cStreamUpstreamFactor : 1.0;
    // The old rows go first, so that a scheme with fewer applications than before keeps none of
    // the surplus.
    applications.RemoveRows(
        schemeID, [schemeID] { dmPlovaADO->Kavren().DeleteSchemeApplications(schemeID); },
        [] { return dmPlovaADO->GetLastApplicationID(); });
    // Application numbers count from 1 while GetApplication counts from 0: AppNr 1 is stored with
    // GetApplication(0).
    for (int AppNr = 1; AppNr <= scheme.GetCount(); ++AppNr) {
        double deposition = 0;
        double massLoading = 0;
        double concentration = 0;
        // Of the three results only the deposition is stored, multiplied by the stream factor
        // first and rounded afterwards.
        CalculateRunDrift(lookups, aRun, AppNr, deposition, massLoading, concentration);
        dmPlovaADO->Kavren().InsertKAVRENApplication(applications.Next(schemeID), AppNr, schemeID,
                                                     *scheme.GetApplication(AppNr - 1),
                                                     RoundedToSignificantDigits(factor * deposition, 4));
    }
}

bool TKavrenRuns::UpdateCFUpstreamCatchment(const TRun &aRun, TNumbering &factors,
                                            std::map<QString, TDRAVGuidList> &waterMetabolites)
{
    const int runID = aRun.RunID;
    // Removed before the waterbody is tested, so that a run whose location is no longer a stream
    // loses its old factors.
    factors.RemoveRows(
        runID, [runID] { dmPlovaADO->Kavren().DeleteCFUpstreamCatchment(runID); },
        [] { return dmPlovaADO->GetLastCFUpstreamCatchmentID(); });
    if (!IsWaterbodyType(aRun.GetLocationCaption(), STREAM_STEM))
        return false;
    auto found = waterMetabolites.find(aRun.SubstanceGUID);
    // References to the elements of a std::map stay valid when others are inserted, so the list
    // can be used without a copy.
    if (found == waterMetabolites.end())
        found = waterMetabolites.emplace(aRun.SubstanceGUID, aRun.GetListOfWaterMetabolites()).first;
    const TDRAVGuidList &metabolites = found->second;
    // Without water metabolites the parent's water data are not needed (and
    // a run may then be without library).
    if (!metabolites.empty()) {
        TDRAVAttributeList parentAttributes;
        aRun.iDrav->GetSubstanceInfoListByGUID(aRun.SubstanceGUID, true, parentAttributes);
        const TWaterTransformation parent = WaterTransformation(parentAttributes);
        for (const TDRAVGuidEntry &metabolite : metabolites) {
            const TWaterTransformation water
                = WaterTransformation(metabolite.Attributes.value_or(TDRAVAttributeList()));
            const double CF
                = lfCalculateCF(aRun.LocationID, water.Tref, water.DT50, parent.Tref, parent.DT50);
            dmPlovaADO->Kavren().InsertCFUpstreamCatchment(factors.Next(runID), runID, metabolite.GUID,
                                                           RoundedToDecimals(CF, 3));
        }
    }
    // True says that the run is a stream, even when no factor was written, so SysTables is updated
    // for it as well.
    return true;
}

double TKavrenRuns::lfCalculateCF(int aLocationID, double MetabTref, double MetabDT50, double ParentTref,
                                  double ParentDT50)
{
    double T = 0;
    int Tc = 0;
    // A location without correction data gives the factor 0; the caller still inserts a row with
    // it.
    if (!dmPlovaADO->Kavren().GetCorrectionFactors(aLocationID, T, Tc))
        return 0;
    const double kp = RateConstant(T, ParentTref, ParentDT50);
    // With equal rates both tmax and CF would be 0/0. Two half-lives of 10 days are therefore
    // calculated as 10.001 for the metabolite and 10 for the parent.
    const double D = EqualHalfLives(MetabDT50, ParentDT50) ? MetabDT50 + cEqualHalfLifeShift : MetabDT50;
    const double km = RateConstant(T, MetabTref, D);
    // The time at which the metabolite formed from the parent reaches its peak: with kp 0.1 and km
    // 0.2 per day it is ln 2 / 0.1 = 6.93 days.
    const double tmax = std::log(km / kp) / (km - kp);
    // The time is cut at the peak: a Tc of 5 stays 5, a Tc of 10 becomes 6.93. If tmax is not a
    // number the comparison fails and t takes it over, so the check below sees it.
    const double t = Tc <= tmax ? Tc : tmax;
    // With the same rates and t = 6.93 this is (0.25 - 0.5) * 0.1 / (0.1 - 0.2) = 0.25.
    const double CF = (std::exp(-km * t) - std::exp(-kp * t)) * kp / (kp - km);
    // A half-life of zero gives an infinite rate and ends here, so the export stops instead of
    // storing a value that is no number.
    if (!std::isfinite(CF))
        throw EPlovaError(QStringLiteral("The correction factor of location %1 cannot be calculated from the "
                                         "half-lives in water %2 d (metabolite) and %3 d (parent)")
                              .arg(aLocationID)
                              .arg(QLocale::c().toString(MetabDT50))
                              .arg(QLocale::c().toString(ParentDT50)));
    return CF;
}
