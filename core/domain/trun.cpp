/*
 * Builds the application scheme of one run, stores the run with its status and applications,
 * copies it, and derives the names and dates that belong to it. CreateDefaultApps or CopyRun gives
 * a run its scheme; until then ApplicationScheme may be null, and the methods that read it test
 * for that. A scheme's row is stored at once, while run, status and application rows wait for
 * SaveRun, InsertRunStatus and SaveRunApps. Location and crop captions are looked up by ID in
 * TDataSingleton, and substance data comes from iDrav, which may be null.
 */
#include <domain/trun.h>

#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <domain/trunapplication.h>
#include <drav_units/tdravinterface.h>

namespace {

const QString cCopyPrefix = QStringLiteral("copy_");

// Season of a runoff scenario's simulation period by the first application day.
int RunoffSeason(int firstDay)
{
    // In a common year days 60 to 151 are 1 March to 31 May, and 152 to 273 last until 30
    // September. Other days, 1 to 59 included, give season 3.
    if (firstDay >= 60 && firstDay <= 151)
        return 1;
    if (firstDay >= 152 && firstDay <= 273)
        return 2;
    return 3;
}

// First simulated year of each drainage location (IDs 1 to 10): 1 January of
// that year to 30 April of the next.
int DrainageStartYear(int locationID)
{
    static const int years[] = {1982, 1982, 1986, 1986, 1992, 1985, 1985, 1978, 1978, 1986};
    // The index is not checked here; GetSimulationPeriod admits only IDs 1 to 10. ID 3 reads entry
    // 2, which is 1986.
    return years[locationID - 1];
}

// First simulated year of each runoff location (IDs 11 to 15) per season; a
// season's year runs from 1 March, 1 June or 1 October for twelve months.
int RunoffStartYear(int locationID, int season)
{
    static const int years[][3] = {
        {1984, 1978, 1978}, {1984, 1978, 1978}, {1977, 1989, 1977}, {1980, 1975, 1980}, {1984, 1985, 1979}};
    // ID 13 in season 2 reads row 2, column 1, which is 1989. The caller keeps the ID within 11 to
    // 15 and the season within 1 to 3.
    return years[locationID - 11][season - 1];
}

} // namespace

TRun::TRun(TDRAVInterface *aDrav)
    : iDrav(aDrav)
{}

double TRun::GetAppRate(int Appnr) const
{
    // Appnr counts from 1, GetApplication from 0.
    const TRunApplication *application
        = ApplicationScheme ? ApplicationScheme->GetApplication(Appnr - 1) : nullptr;
    return application ? application->Rate : 0.0;
}

void TRun::CreateDefaultApps(int NrOfApps)
{
    // Asks the store for the highest number on each call, whereas CreateRuns counts in memory and
    // passes the number in.
    CreateDefaultApps(NrOfApps, dmPlovaADO->GetLastApplicationSchemesID() + 1);
}

void TRun::CreateDefaultApps(int NrOfApps, int schemeID)
{
    dmPlovaADO->Projects().InsertApplicationScheme(schemeID, Name, Locked);
    auto scheme = std::make_unique<TApplicationScheme>(schemeID, Name, Locked);
    for (int nr = 1; nr <= NrOfApps; ++nr)
        scheme->AddApplication(std::make_unique<TRunApplication>(nr, ApplicationMethod));
    // Replaced last, so an exception from the store leaves the old scheme in place.
    ApplicationScheme = std::move(scheme);
}

void TRun::SaveRun(int ProjID) const
{
    // A run without a scheme is stored with scheme ID 0.
    dmPlovaADO->Projects().InsertRun(
        RunID, Name, ProjID, LocationID, LateralEntryTypeID, SubstanceGUID, SubstanceCheckSum, CropID,
        ApplicationScheme ? ApplicationScheme->ApplicationSchemeID() : 0, RunCreationDate,
        RunModificationDate, QString(), cDefaultDescription, Locked, CropNr, FirstDayInYearApplication,
        LastDayInYearApplication, MinimumIntervalBetweenApplications, SelectedForExport);
}

void TRun::InsertRunStatus(bool aIncomplete, bool aChanged, bool aAmbiguous, bool aExport) const
{
    dmPlovaADO->Projects().InsertRunStatus(RunID, aIncomplete, aChanged, aAmbiguous, aExport);
}

void TRun::SaveRunApps(int &lastApplicationID) const
{
    if (!ApplicationScheme)
        return;
    // The counter is raised before use and returned through the reference: from 100, three
    // applications get 101 to 103 and the next run starts at 104.
    for (int i = 0; i < ApplicationScheme->GetCount(); ++i)
        dmPlovaADO->Projects().InsertAbsoluteApplications(++lastApplicationID,
                                                          ApplicationScheme->ApplicationSchemeID(),
                                                          *ApplicationScheme->GetApplication(i));
}

QString TRun::GetLocationCaption() const
{
    return TDataSingleton::GetSingleton().GetLocationCaption(LocationID);
}

QString TRun::GetCropCaption() const
{
    return TDataSingleton::GetSingleton().GetCropCaption(CropID);
}

QString TRun::GetLocationCaptionMACROPRZM() const
{
    return GetLocationCaption().left(2);
}

QString TRun::GetCropNameMACRO() const
{
    const QString caption = GetCropCaption();
    const QString upper = caption.toUpper();
    // Cuts the caption at the season word, ignoring case, and drops the comma left behind: "Maize,
    // early" is cut to "Maize, ", trimmed to "Maize," and returned as "Maize".
    int position = upper.indexOf(QLatin1String("EARLY"));
    if (position < 0)
        position = upper.indexOf(QLatin1String("LATE"));
    if (position < 0)
        return caption;
    QString name = caption.left(position).trimmed();
    if (name.endsWith(QLatin1Char(',')))
        name.chop(1);
    return name;
}

QString TRun::GetCropDirName() const
{
    const QString dirName = GetCropDirNameMACRO();
    // CropNr keeps the seasons of one vegetable crop in separate directories.
    return IsVegetableWithSeasons() ? dirName + QLatin1Char('_') + CropNr : dirName;
}

QString TRun::GetCropDirNameMACRO() const
{
    return TDataSingleton::GetSingleton().GetCropDirName(CropID);
}

QString TRun::CropCodePRZM() const
{
    const QString caption = GetCropCaption();
    return IsVegetableWithSeasons() ? caption + QLatin1Char(' ') + CropNr : caption;
}

QString TRun::GetPRZM_ID() const
{
    // Padded with zeros to five digits, so 42 gives "00042"; longer numbers are not cut.
    return QStringLiteral("%1").arg(RunID, 5, 10, QLatin1Char('0'));
}

std::unique_ptr<TRun> TRun::CopyRun(int newID, bool aChangeName) const
{
    auto copy = std::make_unique<TRun>(iDrav);
    copy->RunID = newID;
    dmPlovaADO->UpdateRunIDinSysTables(newID);

    copy->SubstanceGUID = SubstanceGUID;
    copy->SubstanceCheckSum = SubstanceCheckSum;
    copy->LocationID = LocationID;
    copy->LateralEntryTypeID = LateralEntryTypeID;
    copy->CropID = CropID;
    copy->FirstDayInYearApplication = FirstDayInYearApplication;
    copy->LastDayInYearApplication = LastDayInYearApplication;
    copy->MinimumIntervalBetweenApplications = MinimumIntervalBetweenApplications;
    copy->LocationGroupCode = LocationGroupCode;
    copy->Incomplete = Incomplete;
    copy->Changed = Changed;
    copy->Ambiguous = Ambiguous;
    copy->CanExport = CanExport;
    copy->CropNr = CropNr;
    copy->Selected = Selected;
    copy->WaterbodyTypeCode = WaterbodyTypeCode;
    copy->SelectedForExport = SelectedForExport;
    copy->Name = aChangeName ? cCopyPrefix + Name : Name;
    // The clock is read once, so both dates of the copy are equal.
    copy->RunCreationDate = QDateTime::currentDateTime();
    copy->RunModificationDate = copy->RunCreationDate;
    copy->Locked = true;

    // Storing the row right away raises the highest number, so the next copied run gets a scheme
    // of its own.
    const int schemeID = dmPlovaADO->GetLastApplicationSchemesID() + 1;
    dmPlovaADO->Projects().InsertApplicationScheme(schemeID, Name, Locked);
    // The scheme caption gets the prefix whatever aChangeName says; without a source scheme it is
    // the prefix alone.
    const QString sourceCaption = ApplicationScheme ? ApplicationScheme->Caption() : QString();
    auto scheme = std::make_unique<TApplicationScheme>(schemeID, cCopyPrefix + sourceCaption, Locked);
    if (ApplicationScheme) {
        // These IDs live on the copied objects only: SaveRunApps numbers the stored rows with its
        // own counter.
        int applicationID = dmPlovaADO->GetLastApplicationID();
        for (int i = 0; i < ApplicationScheme->GetCount(); ++i) {
            const TRunApplication &source = *ApplicationScheme->GetApplication(i);
            std::unique_ptr<TRunApplication> application = source.CopyApplication(source.NrOfAppl);
            application->SetApplicationID(++applicationID);
            scheme->AddApplication(std::move(application));
        }
    }
    copy->ApplicationScheme = std::move(scheme);
    return copy;
}

bool TRun::GetSimulationPeriod(QDate &StartDate, QDate &EndDate) const
{
    if (LocationID >= 1 && LocationID <= 10) {
        const int year = DrainageStartYear(LocationID);
        StartDate = QDate(year, 1, 1);
        EndDate = QDate(year + 1, 4, 30);
    } else if (LocationID >= 11 && LocationID <= 15) {
        static const int startMonths[] = {3, 6, 10};
        const int season = RunoffSeason(FirstDayInYearApplication);
        // Location 13 with first application day 200 falls in season 2 and starts on 1 June 1989.
        StartDate = QDate(RunoffStartYear(LocationID, season), startMonths[season - 1], 1);
        // The day before the same date a year later: a start on 1 March 1984 ends on 28 February
        // 1985.
        EndDate = StartDate.addYears(1).addDays(-1);
    }
    return true;
}

QString TRun::GetSubstanceCaption() const
{
    return iDrav ? iDrav->GetSubstanceCodeByGUID(SubstanceGUID) : QString();
}

TDRAVGuidList TRun::GetListOfWaterMetabolites() const
{
    TDRAVGuidList metabolites;
    if (iDrav)
        iDrav->GetMetaboliteGUIDList(SubstanceGUID, cWater, true, true, metabolites);
    return metabolites;
}

void TRun::ResetApplicationToDefault(const QString &cAppMeth, double cRate)
{
    if (!ApplicationScheme)
        return;
    QString defaultMethod; // the single application keeps the method it is given
    // The run's own fields are passed as outputs, so the default window and interval replace the
    // present ones.
    dmPlovaADO->Defaults().GetDefaultApplicationValues(
        SubstanceGUID, CropID, LocationID, CropNr, defaultMethod, NumberOfApplications,
        FirstDayInYearApplication, LastDayInYearApplication, MinimumIntervalBetweenApplications);
    ApplicationMethod = cAppMeth;
    // Removing from the end keeps the first application. An empty scheme stays empty, hence the
    // null test that follows.
    while (ApplicationScheme->GetCount() > 1)
        ApplicationScheme->RemoveLastApplication();
    if (TRunApplication *application = ApplicationScheme->GetApplication(0)) {
        const TDataSingleton &cache = TDataSingleton::GetSingleton();
        // Looked up from ApplicationMethod, which therefore has to be set beforehand.
        application->ApplicationMethodID = cache.GetApplicationMethodID(ApplicationMethod);
        double defaultDepth = 0.0; // the application keeps its depth
        cache.GetDefaultCAMValue(ApplicationMethod, application->CAMTypeID, defaultDepth);
        application->Rate = cRate;
    }
    // Comes last so that the store is handed the run with its changes complete.
    dmPlovaADO->Projects().UpdateRun(*this);
}

bool TRun::IsVegetableWithSeasons() const
{
    const QString caption = GetCropCaption();
    // An exact, case-sensitive match: with any other spelling in the cache, directory and crop
    // code would lose their CropNr.
    return caption == QLatin1String("Vegetables, root") || caption == QLatin1String("Vegetables, leafy");
}
