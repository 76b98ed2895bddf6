/*
 * Fills one in-memory TRun through chained setters and hands it over in Build(). The constructor
 * gives the run an empty scheme; Application() appends to it, while Rates() starts a new scheme
 * and so drops applications added earlier. Build() leaves FRun null, so no setter may be called
 * after it.
 */
#include "trunbuilder.h"

#include <db/tdmplovaado.h>
#include <domain/tapplicationscheme.h>
#include <domain/trunapplication.h>

TRunBuilder::TRunBuilder(int runID, const QString &substanceGUID)
    : FRun(std::make_unique<TRun>(dmPlovaADO->iDrav))
{
    // RunID must be set before NewScheme(), which passes it to the scheme.
    FRun->RunID = runID;
    FRun->SubstanceGUID = substanceGUID;
    NewScheme(*FRun);
}

TRunBuilder &TRunBuilder::Crop(int cropID, const QString &cropNr)
{
    FRun->CropID = cropID;
    FRun->CropNr = cropNr;
    return *this;
}

TRunBuilder &TRunBuilder::Location(int locationID)
{
    FRun->LocationID = locationID;
    return *this;
}

TRunBuilder &TRunBuilder::LateralEntry(int lateralEntryTypeID)
{
    FRun->LateralEntryTypeID = lateralEntryTypeID;
    return *this;
}

TRunBuilder &TRunBuilder::GroupCode(const QString &groupCode)
{
    FRun->LocationGroupCode = groupCode;
    return *this;
}

// The caption is read from the run at the time of the call, so set the location first.
TRunBuilder &TRunBuilder::GroupCodeOfLocation()
{
    return GroupCode(FRun->GetLocationCaptionMACROPRZM());
}

TRunBuilder &TRunBuilder::Method(const QString &applicationMethod)
{
    FRun->ApplicationMethod = applicationMethod;
    return *this;
}

TRunBuilder &TRunBuilder::Window(int firstDay, int lastDay, int minimumInterval)
{
    FRun->FirstDayInYearApplication = firstDay;
    FRun->LastDayInYearApplication = lastDay;
    FRun->MinimumIntervalBetweenApplications = minimumInterval;
    return *this;
}

TRunBuilder &TRunBuilder::Selected(bool selectedForExport)
{
    FRun->SelectedForExport = selectedForExport;
    return *this;
}

TRunBuilder &TRunBuilder::Rates(const QList<double> &rates)
{
    SetRates(*FRun, rates);
    return *this;
}

TRunBuilder &TRunBuilder::Application(double rate, const QString &cam, double depth)
{
    TRunApplication &application = AddApplication(*FRun);
    application.Rate = rate;
    application.CAM = cam;
    application.Depi = depth;
    return *this;
}

std::unique_ptr<TRun> TRunBuilder::Build()
{
    return std::move(FRun);
}

// Also works on a run that has already been built. Rates {0.5, 1.0} leave two applications and
// NumberOfApplications 2; an empty list leaves an empty scheme and 0.
void TRunBuilder::SetRates(TRun &run, const QList<double> &rates)
{
    NewScheme(run);
    for (const double rate : rates)
        AddApplication(run).Rate = rate;
}

void TRunBuilder::NewScheme(TRun &run)
{
    run.ApplicationScheme = std::make_unique<TApplicationScheme>(run.RunID, QStringLiteral("scheme"), true);
    run.NumberOfApplications = 0;
}

// Keeps NumberOfApplications equal to the scheme's count. With two applications present, the new
// one is made with number 3 and fetched back at index 2.
TRunApplication &TRunBuilder::AddApplication(TRun &run)
{
    TApplicationScheme &scheme = *run.ApplicationScheme;
    scheme.AddApplication(std::make_unique<TRunApplication>(scheme.GetCount() + 1));
    run.NumberOfApplications = scheme.GetCount();
    return *scheme.GetApplication(scheme.GetCount() - 1);
}
