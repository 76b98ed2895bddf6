// Reference data queries of the application database module: crops,
// locations and water bodies, scenarios with their dates, default
// application patterns, application methods and CAM types.
#include "tdmplovaado.h"

#include <db/tdbtransaction.h>
#include <db/tdefaultpatterns.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationmethod.h>
#include <domain/tcamdefaults.h>
#include <domain/tcrop.h>
#include <domain/tcropobject.h>
#include <domain/tdefaultitem.h>
#include <domain/tlocation.h>
#include <domain/tlocationobject.h>
#include <domain/torbikscenario.h>
#include <domain/twaterlayer.h>
#include <domain/waterbodytypes.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>

namespace {

// Looks up crops, locations, water bodies, scenarios and application methods in the database, and
// stores or removes default application patterns. The GetSingleton functions append new objects to
// a list the caller passes, and most other lookups run one query and return their own result. The
// Open functions instead leave a member dataset open, and its current row is what
// GetCurrentCropID, GetCurrentCropCaption and GetCurrentLocationID report. Filling the grid of
// locations therefore depends on the row chosen in qryCrops, and the text version of that table
// reads the dataset which the grid version opened.
const QString cFirstCrop = QStringLiteral("1st");

// The crops the program offers; every crop list shows these, in this order.
const QString cOfferedCrops
    = QStringLiteral("SELECT CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast "
                     "FROM OrbikCrops WHERE CropNr < 26 AND CropID > 0 ORDER BY CropNr");
// The offered crops and the extra ones only the drift calculator lists.
const QString cAllCrops
    = QStringLiteral("SELECT CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast "
                     "FROM OrbikCrops WHERE CropID > 0 ORDER BY CropNr");

// Ends in a blank because both GetWaterLayer overloads append their JOIN or WHERE directly. They
// also rely on the alias w.
const QString cWaterLayerColumns
    = QStringLiteral("SELECT w.WaterLayerID, w.Caption, w.Width, w.TotalLength, w.DistanceBankWater, "
                     "w.HydrologyTypeID FROM WaterLayer w ");

// The first column of every row, as text.
QStringList FirstColumn(TdmPlovaADO &module, const QString &sql, const QVariantList &values = {})
{
    // Reads from the row the query starts on, so no First() is needed. A null becomes an empty
    // text and keeps its place, so the list has as many entries as the query has rows.
    QStringList texts;
    TDataSet dataSet = module.Query(sql, values);
    for (; !dataSet.Eof(); dataSet.Next())
        texts << dataSet.Field(0).toString();
    return texts;
}

// SelectValue gives a null both for no row and for a null column, and both become `none` here. A
// stored 0 is not null and stays 0.
int IntegerOr(const QVariant &value, int none)
{
    return value.isNull() ? none : value.toInt();
}

// Closes `dataSet`, gives it the statement and opens it (OpenDataSet).
TDataSet &Reopen(TdmPlovaADO &module, TDataSet &dataSet, const QString &sql, const QVariantList &values = {})
{
    // The statement and its values must be set before OpenDataSet runs them. The reference
    // returned is the dataset passed in, so a later call with the same member replaces the rows an
    // earlier caller may still be showing.
    dataSet.SetSql(sql);
    dataSet.SetParameters(values);
    module.OpenDataSet(dataSet);
    return dataSet;
}

// The current row of a GetWaterLayer query as a water layer, or null past the end.
std::unique_ptr<TWaterLayer> WaterLayerOf(const TDataSet &dataSet)
{
    if (dataSet.Eof())
        return nullptr;
    // Hydrology type 2 gets a depth of 0.3; any other type, and a null, which reads as 0, gets
    // 1.0. The depth is derived here and not read from the table.
    const double depth = dataSet.FieldByName(QStringLiteral("HydrologyTypeID")).toInt() == 2 ? 0.3 : 1.0;
    return std::make_unique<TWaterLayer>(dataSet.FieldByName(QStringLiteral("WaterLayerID")).toInt(),
                                         dataSet.FieldByName(QStringLiteral("Caption")).toString(),
                                         dataSet.FieldByName(QStringLiteral("Width")).toInt(), 0,
                                         dataSet.FieldByName(QStringLiteral("TotalLength")).toInt(), depth,
                                         dataSet.FieldByName(QStringLiteral("DistanceBankWater")).toDouble());
}

// The day has no leading zero, so the fifth of a month starts with "5-". A null date has day 0 and
// month 0 in Qt, so its text starts with "0-".
QString DayMonthText(const QDate &date)
{
    return QString::number(date.day()) + QLatin1Char('-') + MonthNrToStr(date.month());
}

// Columns start at characters 5, 16, 37 and 58, and a line is 78 characters long when each text
// fits. leftJustified pads but does not cut, so a longer text pushes the columns after it to the
// right.
QString TableLine(const QString &scenario, const QString &station, const QString &emergence,
                  const QString &harvest)
{
    return QStringLiteral("     ") + scenario.leftJustified(10) + QLatin1Char(' ') + station.leftJustified(20)
           + QLatin1Char(' ') + emergence.leftJustified(20) + QLatin1Char(' ') + harvest.leftJustified(20);
}

// The location holds its crop IDs as text (CropsAtLocation), so the selected ID is turned into
// text as well. Whole entries are compared: 7 matches "7" but not "17". Crops() must have been
// set, as GetAllLocations does.
bool GrowsOneOf(const TLocation &location, const TAssociationList &crops)
{
    for (int i = crops.getFirstIndex(); i <= crops.getLastIndex(); ++i) {
        if (location.Crops()->contains(QString::number(crops.getItemAs<TCrop>(i)->CropID())))
            return true;
    }
    return false;
}

// One match between any caption and any code is enough. When either list is empty the answer is
// false, so a location without water body types is never accepted.
bool HasOneOfWaterbodyTypes(const TLocation &location, const QStringList &codes)
{
    for (const QString &caption : *location.WaterbodyTypes()) {
        for (const QString &code : codes) {
            if (HasWaterbodyType(caption, code))
                return true;
        }
    }
    return false;
}

} // namespace

// ---- Filling the reference cache ----

void TdmPlovaADO::GetSingletonCrops(TAggregationList &list)
{
    // Adds to whatever the list already holds. Each object belongs to the unique_ptr until it is
    // complete, so an exception while a field is read frees it; release() then hands it to the
    // list.
    for (TDataSet crops = Query(cOfferedCrops); !crops.Eof(); crops.Next()) {
        auto crop = std::make_unique<TCropObject>();
        crop->SetID(crops.FieldByName(QStringLiteral("CropID")).toInt());
        crop->SetDir_name(crops.FieldByName(QStringLiteral("Dir_Name")).toString());
        crop->SetCaption(crops.FieldByName(QStringLiteral("Caption")).toString());
        list.add(crop.release());
    }
}

void TdmPlovaADO::GetSingletonLocations(TAggregationList &list)
{
    // Takes only the locations marked Locked='YES', as GetLocations does, whereas GetAllLocations
    // reads the whole table.
    for (TDataSet locations = Query(QStringLiteral("SELECT * FROM Locations WHERE "
                                                   "Locked='YES' ORDER BY LocationID"));
         !locations.Eof(); locations.Next()) {
        auto location = std::make_unique<TLocationObject>();
        location->SetID(locations.FieldByName(QStringLiteral("LocationID")).toInt());
        location->SetCaption(locations.FieldByName(QStringLiteral("Caption")).toString());
        list.add(location.release());
    }
}

void TdmPlovaADO::GetSingletonOrbikScenarios(TAggregationList &list)
{
    // Sorted so that the rows of one location and crop stand together. CropNr only orders them and
    // is not passed on: a crop with two CropNr rows at a location yields two objects with the same
    // location and crop.
    for (TDataSet scenarios = Query(QStringLiteral("SELECT LocationGroupCode, LocationID, "
                                                   "CropID FROM OrbikScenarios ORDER BY "
                                                   "LocationID, CropID, CropNr"));
         !scenarios.Eof(); scenarios.Next()) {
        auto scenario = std::make_unique<TOrbikScenario>();
        scenario->SetLocationGroupCode(scenarios.FieldByName(QStringLiteral("LocationGroupCode")).toString());
        scenario->SetLocationID(scenarios.FieldByName(QStringLiteral("LocationID")).toInt());
        scenario->SetCropID(scenarios.FieldByName(QStringLiteral("CropID")).toInt());
        list.add(scenario.release());
    }
}

void TdmPlovaADO::GetSingletonApplicationMethods(TAggregationList &list)
{
    // Same order as GetApplicationMethodes without an exclusion, so a position in one list names
    // the same method in the other.
    for (TDataSet methods = Query(QStringLiteral("SELECT ApplicationMethodID, Method FROM "
                                                 "OrbikPrzmApplicationMethods ORDER BY "
                                                 "ApplicationMethodID"));
         !methods.Eof(); methods.Next()) {
        auto method = std::make_unique<TApplicationMethod>();
        method->SetApplicationMethodID(methods.FieldByName(QStringLiteral("ApplicationMethodID")).toInt());
        method->SetMethod(methods.FieldByName(QStringLiteral("Method")).toString());
        list.add(method.release());
    }
}

void TdmPlovaADO::GetSingletonCAMDefaults(TAggregationList &list)
{
    // CAMDefaultID sets the order of preference here, and GetAllowedCAMTypes sorts by it too, so
    // both present the CAM types of a method in the same sequence.
    for (TDataSet defaults = Query(QStringLiteral("SELECT ApplicationMethodID, CAMTypeID, "
                                                  "Depi FROM OrbikPrzmApplicationCAMDefaults "
                                                  "ORDER BY CAMDefaultID"));
         !defaults.Eof(); defaults.Next()) {
        auto camDefaults = std::make_unique<TCAMDefaults>();
        camDefaults->SetAppMethodID(defaults.FieldByName(QStringLiteral("ApplicationMethodID")).toInt());
        camDefaults->SetCAMTypeID(defaults.FieldByName(QStringLiteral("CAMTypeID")).toInt());
        camDefaults->SetDepi(defaults.FieldByName(QStringLiteral("Depi")).toDouble());
        list.add(camDefaults.release());
    }
}

// Appends plain pairs of ID and description, so unlike the lists above there is no object to hand
// over.
void TdmPlovaADO::GetSingletonCAMTypes(std::vector<std::pair<int, QString>> &camTypes)
{
    for (TDataSet rows = Query(QStringLiteral("SELECT CAMTypeID, Description FROM OrbikPrzmCAMTypes "
                                              "ORDER BY CAMTypeID"));
         !rows.Eof(); rows.Next())
        camTypes.emplace_back(rows.Field(0).toInt(), rows.Field(1).toString());
}

// ---- Crops ----

std::unique_ptr<TAggregationList> TdmPlovaADO::GetAllCrops(bool inclAll)
{
    // With inclAll the crops numbered 26 and up are added: CropNr 25 is in both lists, 26 only in
    // the longer one. A null CropNr fails the comparison and so also appears only there. Neither
    // list has crops with an ID of 0 or less.
    auto list = std::make_unique<TAggregationList>();
    for (TDataSet crops = Query(inclAll ? cAllCrops : cOfferedCrops); !crops.Eof(); crops.Next()) {
        list->add(new TCrop(crops.FieldByName(QStringLiteral("CropID")).toInt(),
                            crops.FieldByName(QStringLiteral("Caption")).toString(),
                            crops.FieldByName(QStringLiteral("GanzelmeierID")).toInt(),
                            crops.FieldByName(QStringLiteral("DistanceCropBank")).toDouble()));
    }
    return list;
}

// Returned by value, so the caller moves through its own rows and leaves the current crop of
// qryCrops unchanged.
TDataSet TdmPlovaADO::GetCropTable(bool inclAll)
{
    return OpenQuery(Database(), inclAll ? cAllCrops : cOfferedCrops);
}

// The flag has no effect: the captions are those of the offered crops in either case. The list is
// emptied first, so its positions match the rows of cOfferedCrops.
void TdmPlovaADO::GetCrops(bool /*inclAll*/, QStringList &list)
{
    list.clear();
    for (TDataSet crops = Query(cOfferedCrops); !crops.Eof(); crops.Next())
        list << crops.FieldByName(QStringLiteral("Caption")).toString();
}

// Searches the table without the limits of the crop lists, so an ID that a project stored is found
// even when its crop is not offered. Returns null for an unknown ID, which callers must check.
std::unique_ptr<TCrop> TdmPlovaADO::GetCrop(int cropID)
{
    const TDataSet crop = Query(QStringLiteral("SELECT CropID, Caption, GanzelmeierID, "
                                               "DistanceCropBank FROM OrbikCrops WHERE "
                                               "CropID = ?"),
                                {cropID});
    if (crop.Eof())
        return nullptr;
    return std::make_unique<TCrop>(crop.FieldByName(QStringLiteral("CropID")).toInt(),
                                   crop.FieldByName(QStringLiteral("Caption")).toString(),
                                   crop.FieldByName(QStringLiteral("GanzelmeierID")).toInt(),
                                   crop.FieldByName(QStringLiteral("DistanceCropBank")).toDouble());
}

// An unknown crop and a crop without a directory name both give an empty text.
QString TdmPlovaADO::GetCropDirName(int cropID)
{
    return SelectValue(QStringLiteral("SELECT Dir_Name FROM OrbikCrops WHERE CropID = ?"), {cropID})
        .toString();
}

// Eof() is tested first because there is no field to read without a row; an unknown crop counts as
// one without air blast.
bool TdmPlovaADO::IsCropWithAirBlast(int cropID)
{
    const TDataSet crop = Query(QStringLiteral("SELECT AirBlast FROM OrbikCrops WHERE CropID = ?"), {cropID});
    return !crop.Eof() && crop.FieldAsFlag(QStringLiteral("AirBlast"));
}

// Returns -1 for an unknown caption, unlike GetCurrentCropID, which reports 0 when it has no crop.
int TdmPlovaADO::GetCropID(const QString &caption)
{
    return IntegerOr(
        SelectValue(QStringLiteral("SELECT CropID FROM OrbikCrops WHERE Caption = ?"), {caption}), -1);
}

// ---- Locations and water bodies ----

void TdmPlovaADO::GetLocations(bool /*inclAll*/, QStringList &list)
{
    // Replaces the caller's list. Locations not marked as locked are missing here but present in
    // GetAllLocations, so a position in this list must not be used as an index into that one.
    list = FirstColumn(
        *this, QStringLiteral("SELECT Caption FROM Locations WHERE Locked='YES' ORDER BY LocationID"));
}

// Runs two further queries per location, so 10 locations take 21 statements. Both lists are set on
// each location, even when empty, because GrowsOneOf and HasOneOfWaterbodyTypes dereference them
// without a check.
std::unique_ptr<TAggregationList> TdmPlovaADO::GetAllLocations()
{
    auto list = std::make_unique<TAggregationList>();
    for (TDataSet locations = Query(QStringLiteral("SELECT LocationID, Caption FROM "
                                                   "Locations ORDER BY LocationID"));
         !locations.Eof(); locations.Next()) {
        const int locationID = locations.FieldByName(QStringLiteral("LocationID")).toInt();
        auto location = std::make_unique<TLocation>(
            locationID, locations.FieldByName(QStringLiteral("Caption")).toString());
        location->SetWaterbodyTypes(std::make_unique<QStringList>(GetWaterbodyTypes(locationID)));
        auto crops = std::make_unique<QStringList>();
        CropsAtLocation(locationID, *crops);
        location->SetCrops(std::move(crops));
        list->add(location.release());
    }
    return list;
}

// Keeps a location only when it grows at least one selected crop and also has at least one
// selected water body type. If either selection is empty, nothing is left. The caller owns the
// returned list.
std::unique_ptr<TAggregationList> TdmPlovaADO::GetAllowedLocations(const TAssociationList &SelectedCrops,
                                                                   const QStringList &SelWaterbodyTypes)
{
    std::unique_ptr<TAggregationList> locations = GetAllLocations();
    // Walks from the end because deleteAt moves the later entries down: going forward, removing
    // entry 2 would put entry 3 in its place and the loop would skip it.
    for (int i = locations->getLastIndex(); i >= locations->getFirstIndex(); --i) {
        const TLocation &location = *locations->getItemAs<TLocation>(i);
        // `location` refers to an entry of the list and must not be used after deleteAt.
        if (!GrowsOneOf(location, SelectedCrops) || !HasOneOfWaterbodyTypes(location, SelWaterbodyTypes))
            locations->deleteAt(i);
    }
    return locations;
}

// Gives the crop IDs as text. Restricting CropNr to the first crop keeps a crop with a further
// scenario at the same location from being listed again. The location is an int, so arg() can only
// put a number into the statement.
void TdmPlovaADO::CropsAtLocation(int locationID, QStringList &list)
{
    list = FirstColumn(*this,
                       QStringLiteral("SELECT CropID FROM OrbikScenarios WHERE LocationID = %1 "
                                      "AND CropNr = ? ORDER BY CropID")
                           .arg(locationID),
                       {cFirstCrop});
}

// Uses the same join as GetWaterLayer(int), but returns captions only. A location without a
// matching water layer gives an empty list, which makes GetAllowedLocations drop it.
QStringList TdmPlovaADO::GetWaterbodyTypes(int locationID)
{
    return FirstColumn(*this, QStringLiteral("SELECT w.Caption FROM WaterLayer w JOIN Locations l "
                                             "ON l.WaterLayerID = w.WaterLayerID "
                                             "WHERE l.LocationID = %1 ORDER BY w.WaterLayerID")
                                  .arg(locationID));
}

// STARTING WITH takes the underscore literally, whereas in LIKE it would stand for any one
// character and "orbik_" would match more captions.
QStringList TdmPlovaADO::GetAllOrbikWaterbodyTypes()
{
    return FirstColumn(*this,
                       QStringLiteral("SELECT Caption FROM WaterLayer WHERE Caption STARTING WITH ? "
                                      "ORDER BY WaterLayerID"),
                       {QStringLiteral("orbik_")});
}

// Searches all locations, locked or not, and returns -1 when the caption is unknown.
int TdmPlovaADO::GetLocationID(const QString &caption)
{
    return IntegerOr(
        SelectValue(QStringLiteral("SELECT LocationID FROM Locations WHERE Caption = ?"), {caption}), -1);
}

// Only the first row is used, and the ORDER BY makes that the lowest WaterLayerID should the join
// give several. Null when the location is unknown or has no water layer.
std::unique_ptr<TWaterLayer> TdmPlovaADO::GetWaterLayer(int locationID)
{
    return WaterLayerOf(Query(cWaterLayerColumns
                                  + QStringLiteral("JOIN Locations l ON l.WaterLayerID = "
                                                   "w.WaterLayerID WHERE l.LocationID = ? "
                                                   "ORDER BY w.WaterLayerID"),
                              {locationID}));
}

// Captions shared by several water layers resolve to the lowest ID; an unknown caption gives null.
std::unique_ptr<TWaterLayer> TdmPlovaADO::GetWaterLayer(const QString &caption)
{
    return WaterLayerOf(
        Query(cWaterLayerColumns + QStringLiteral("WHERE w.Caption = ? ORDER BY w.WaterLayerID"), {caption}));
}

// Compares the fourth character of the water layer's caption with `code`, ignoring case: code "d"
// finds a caption such as "abcDef", while a code of two characters finds nothing. The CAST gives
// the bound value a type, which the database cannot derive from UPPER(?) alone. The inner joins
// leave out a location that lacks its water layer, weather station or hydrology type.
TDataSet &TdmPlovaADO::OpenLocationsAtWaterlayer(const QString &code)
{
    return Reopen(
        *this, qryLocationsAtWaterlayer,
        QStringLiteral("SELECT l.Locked, l.Caption AS LocationCaption, "
                       "m.Caption AS MeteoStationsCaption, w.Caption, "
                       "h.Caption AS HydrologyTypeCaption "
                       "FROM Locations l "
                       "JOIN WaterLayer w ON w.WaterLayerID = l.WaterLayerID "
                       "JOIN MeteoStations m ON m.MeteoStationID = l.MeteoStationID "
                       "JOIN HydrologyType h ON h.HydrologyTypeID = w.HydrologyTypeID "
                       "WHERE l.Locked='YES' "
                       "AND UPPER(SUBSTRING(w.Caption FROM 4 FOR 1)) = UPPER(CAST(? AS VARCHAR(10))) "
                       "ORDER BY l.LocationID"),
        {code});
}

// OrbikScenarios has rows per crop, so without DISTINCT a location would be repeated for its
// crops. A location still appears more than once when its scenarios differ in group code or entry
// type. GetCurrentLocationID reads LocationID and LocationCaption by these names.
TDataSet &TdmPlovaADO::OpenORBIKLocations()
{
    return Reopen(*this, qryORBIKLocations,
                  QStringLiteral("SELECT DISTINCT s.LocationGroupCode AS GroupCode, l.LocationID, "
                                 "l.Caption AS LocationCaption, t.Caption AS TypeCaption, "
                                 "m.Caption AS MeteoCaption "
                                 "FROM OrbikScenarios s "
                                 "JOIN Locations l ON l.LocationID = s.LocationID "
                                 "JOIN LateralEntryType t ON t.TypeID = s.LateralEntryTypeID "
                                 "JOIN MeteoStations m ON m.MeteoStationID = l.MeteoStationID "
                                 "WHERE l.Locked='YES' ORDER BY l.LocationID, s.LocationGroupCode"));
}

// From here on GetCurrentLocationID returns 0 until OpenORBIKLocations is called again.
void TdmPlovaADO::CloseORBIKLocations()
{
    qryORBIKLocations.Close();
}

// Besides returning the ID it copies the row's caption to currentLocationCaption. With the dataset
// closed it returns 0 and leaves that caption at its former value, so the ID should be checked
// before the caption is used.
int TdmPlovaADO::GetCurrentLocationID()
{
    if (!qryORBIKLocations.IsOpen())
        return 0;
    currentLocationCaption = qryORBIKLocations.FieldByName(QStringLiteral("LocationCaption")).toString();
    return qryORBIKLocations.FieldByName(QStringLiteral("LocationID")).toInt();
}

// Moving through the returned dataset changes the current crop of the module, and with it what
// GetLocationsWithCrops puts into the grid.
TDataSet &TdmPlovaADO::OpenCrops()
{
    return Reopen(*this, qryCrops, cOfferedCrops);
}

void TdmPlovaADO::CloseCrops()
{
    qryCrops.Close();
}

// 0 cannot be mistaken for a crop, since the statement behind qryCrops selects only IDs above 0.
int TdmPlovaADO::GetCurrentCropID() const
{
    return qryCrops.IsOpen() ? qryCrops.FieldByName(QStringLiteral("CropID")).toInt() : 0;
}

QString TdmPlovaADO::GetCurrentCropCaption() const
{
    return qryCrops.IsOpen() ? qryCrops.FieldByName(QStringLiteral("Caption")).toString()
                             : QStringLiteral("<unknown>");
}

TDataSet &TdmPlovaADO::GetCropsAtLocation(int locationID)
{
    // Two columns named CropNr are in play: that of OrbikScenarios holds texts such as "1st" and
    // filters the rows, that of OrbikCrops is the number that sorts them. The join is needed for
    // IrrigationUsed, which belongs to the scenario. Crops numbered 26 and up are not filtered out
    // here.
    qryCropsAtLocation.SetSql(QStringLiteral("SELECT c.*, s.IrrigationUsed FROM OrbikCrops c "
                                             "JOIN OrbikScenarios s ON s.CropID = c.CropID "
                                             "WHERE s.LocationID = %1 AND s.CropNr = ? ORDER BY c.CropNr")
                                  .arg(locationID));
    qryCropsAtLocation.SetParameters({cFirstCrop});
    // Opened through the module's prepared statements rather than through Reopen. The dataset is
    // shared, so the next call replaces the rows behind the returned reference.
    qryCropsAtLocation.Open(FStatements, Database());
    return qryCropsAtLocation;
}

// ---- Scenarios, dates and defaults ----

TDataSet &TdmPlovaADO::GetCropLocation(int cropID, int locationID)
{
    // Returns every scenario of the crop at the location, sorted by CropNr, where CropsAtLocation
    // looks at the first crop only. The caller has to pick its row by CropNr.
    qryCropLocation.SetSql(QStringLiteral("SELECT * FROM OrbikScenarios WHERE CropID = ? "
                                          "AND LocationID = ? ORDER BY CropNr"));
    qryCropLocation.SetParameters({cropID, locationID});
    qryCropLocation.Open(FStatements, Database());
    return qryCropLocation;
}

// All three keys are needed, because a crop can have several scenarios at one location. When none
// matches, both dates still receive values (NoScenarioDates), so the return value is the only sign
// that they are not from the table. A scenario found with null dates returns true and null dates.
bool TdmPlovaADO::GetCropDates(int cropID, int locationID, const QString &cropNr, QDate &emergence,
                               QDate &harvest)
{
    const TDataSet scenario = Query(QStringLiteral("SELECT EmergenceDate, HarvestDate FROM OrbikScenarios "
                                                   "WHERE CropID = ? AND LocationID = ? AND CropNr = ?"),
                                    {cropID, locationID, cropNr});
    if (scenario.Eof()) {
        NoScenarioDates(emergence, harvest);
        return false;
    }
    emergence = scenario.FieldByName(QStringLiteral("EmergenceDate")).toDate();
    harvest = scenario.FieldByName(QStringLiteral("HarvestDate")).toDate();
    return true;
}

// Spans the whole of 1900, so that code which goes on without a scenario has valid dates with
// emergence before harvest.
void TdmPlovaADO::NoScenarioDates(QDate &emergence, QDate &harvest)
{
    emergence = QDate(1900, 1, 1);
    harvest = QDate(1900, 12, 31);
}

// The counterpart of CropsAtLocation. It does not look at Locked, so it can name locations that
// GetLocations leaves out.
void TdmPlovaADO::GetLocationsWithCrop(int cropID, QStringList &list)
{
    list = FirstColumn(*this,
                       QStringLiteral("SELECT l.Caption FROM OrbikScenarios s "
                                      "JOIN Locations l ON l.LocationID = s.LocationID "
                                      "WHERE s.CropID = %1 AND s.CropNr = ? ORDER BY l.LocationID")
                           .arg(cropID),
                       {cFirstCrop});
}

// Needs OpenCrops to have been called and a row to be current: with qryCrops closed the crop ID is
// 0, which none of the offered crops has.
void TdmPlovaADO::GetLocationsWithCrops(TTextGrid &grid)
{
    qryLocationsWithCrops.SetSql(QStringLiteral("SELECT l.Caption AS LocationCaption, "
                                                "m.Caption AS MeteoCaption, s.EmergenceDate, s.HarvestDate "
                                                "FROM OrbikScenarios s "
                                                "JOIN Locations l ON l.LocationID = s.LocationID "
                                                "JOIN MeteoStations m ON m.MeteoStationID = l.MeteoStationID "
                                                "WHERE s.CropID = %1 AND s.CropNr = ? ORDER BY l.LocationID")
                                     .arg(GetCurrentCropID()));
    qryLocationsWithCrops.SetParameters({cFirstCrop});
    qryLocationsWithCrops.Open(FStatements, Database());

    // One row more than there are records, because row 0 is left to the caller for headings: 4
    // locations give 5 rows, of which 1 to 4 are filled below.
    grid.resize(qryLocationsWithCrops.RecordCount() + 1);
    for (int row = 1; !qryLocationsWithCrops.Eof(); qryLocationsWithCrops.Next(), ++row) {
        grid[row]
            = {qryLocationsWithCrops.FieldByName(QStringLiteral("LocationCaption")).toString(),
               qryLocationsWithCrops.FieldByName(QStringLiteral("MeteoCaption")).toString(),
               DayMonthText(qryLocationsWithCrops.FieldByName(QStringLiteral("EmergenceDate")).toDate()),
               DayMonthText(qryLocationsWithCrops.FieldByName(QStringLiteral("HarvestDate")).toDate())};
    }
    // Back to the first record, so that whoever uses the dataset next does not find it at its end.
    qryLocationsWithCrops.First();
}

// Runs no query of its own: it prints the rows that the grid overload opened last, so that one
// must be called first. It shows the crop current at that time, even if qryCrops has moved since.
// The lines are added to those already in the list.
void TdmPlovaADO::GetLocationsWithCrops(QStringList &lines)
{
    lines << TableLine(QStringLiteral("Scenario"), QStringLiteral("Weather Station"),
                       QStringLiteral("Emergence Date"), QStringLiteral("Harvest Date"));
    for (qryLocationsWithCrops.First(); !qryLocationsWithCrops.Eof(); qryLocationsWithCrops.Next()) {
        lines << TableLine(
            qryLocationsWithCrops.FieldByName(QStringLiteral("LocationCaption")).toString(),
            qryLocationsWithCrops.FieldByName(QStringLiteral("MeteoCaption")).toString(),
            DayMonthText(qryLocationsWithCrops.FieldByName(QStringLiteral("EmergenceDate")).toDate()),
            DayMonthText(qryLocationsWithCrops.FieldByName(QStringLiteral("HarvestDate")).toDate()));
    }
    qryLocationsWithCrops.First();
}

// Reads the patterns of this one crop and lets TDefaultPatterns choose among stored values and
// scenarios. Each call runs three queries, so code that needs many combinations should fetch
// GetDefaultApplicationPatterns once without a crop and call Get on the result.
void TdmPlovaADO::GetDefaultApplicationValues(const QString &substanceGUID, int cropID, int locationID,
                                              const QString &cropNr, QString &method, int &number, int &first,
                                              int &last, int &interval)
{
    const TDefaultPatterns::TPattern pattern
        = GetDefaultApplicationPatterns(substanceGUID, cropID).Get(cropID, locationID, cropNr);
    method = pattern.Method;
    number = pattern.Number;
    first = pattern.First;
    last = pattern.Last;
    interval = pattern.Interval;
}

TDefaultPatterns TdmPlovaADO::GetDefaultApplicationPatterns(const QString &substanceGUID,
                                                            std::optional<int> cropID)
{
    // Fixed texts only: the crop is a bound value. Each table is read as t.
    const QString ofCrop = cropID ? QStringLiteral(" AND t.CropID = ?") : QString();
    // Holds one value exactly when ofCrop has its one placeholder. For crop 12 a statement ends in
    // "WHERE 1 = 1 AND t.CropID = ?" with 12 bound; without a crop it ends in "WHERE 1 = 1" and
    // reads all crops. The constant condition is there so that the " AND" can always follow.
    const QVariantList crop = cropID ? QVariantList{*cropID} : QVariantList();
    TDefaultPatterns patterns;
    for (TDataSet crops
         = Query(QStringLiteral("SELECT t.CropID, t.AirBlast FROM OrbikCrops t WHERE 1 = 1") + ofCrop, crop);
         !crops.Eof(); crops.Next()) {
        if (crops.FieldAsFlag(QStringLiteral("AirBlast")))
            patterns.AddAirBlastCrop(crops.Field(0).toInt());
    }
    // The substance comes first in the values because its placeholder stands before the crop's.
    // The fields are read by position, so the column order of the SELECT must change together with
    // the AddStored call. The inner join drops a stored default whose application method no longer
    // exists.
    for (TDataSet stored = Query(
             QStringLiteral("SELECT t.CropID, t.LocationID, t.CropNr, m.Method, t.DefNumberOfApps, "
                            "t.DefFirstDayYrApp, t.DefLastDayYrApp, t.DefMinIntervalApps "
                            "FROM OrbikSubstancexCropxLocation t "
                            "JOIN OrbikPrzmApplicationMethods m ON m.ApplicationMethodID = t.DefAppMethodID "
                            "WHERE t.SubstanceGUID = ?")
                 + ofCrop,
             QVariantList{substanceGUID} + crop);
         !stored.Eof(); stored.Next())
        patterns.AddStored(stored.Field(0).toInt(), stored.Field(1).toInt(), stored.Field(2).toString(),
                           {stored.Field(3).toString(), stored.Field(4).toInt(), stored.Field(5).toInt(),
                            stored.Field(6).toInt(), stored.Field(7).toInt()});
    // The ORDER BY is added last because ofCrop still belongs to the WHERE clause. It hands the
    // scenarios of one crop and location to AddScenario one after the other, sorted by CropNr.
    for (TDataSet scenarios
         = Query(QStringLiteral("SELECT t.CropID, t.LocationID, t.CropNr, t.LocationGroupCode, "
                                "t.LateralEntryTypeID, t.EmergenceDate FROM OrbikScenarios t WHERE 1 = 1")
                     + ofCrop + QStringLiteral(" ORDER BY t.CropID, t.LocationID, t.CropNr"),
                 crop);
         !scenarios.Eof(); scenarios.Next())
        patterns.AddScenario(scenarios.Field(0).toInt(), scenarios.Field(1).toInt(),
                             {scenarios.Field(2).toString(), scenarios.Field(3).toString(),
                              scenarios.Field(4).toInt(), scenarios.Field(5).toDate()});
    return patterns;
}

// Lists the rows InsertDefault writes, with captions in place of bare IDs. The aliases
// lLocationID, fCropNr and fCropID are the names under which a reader finds those fields. Sorting
// goes by the crop's number first and then by the default's own CropNr text.
TDataSet &TdmPlovaADO::OpenDefaults(const QString &substanceGUID)
{
    return Reopen(
        *this, qryDefaults,
        QStringLiteral("SELECT d.SubstanceGUID, l.Caption AS LocationCaption, "
                       "l.LocationID AS lLocationID, d.CropNr AS fCropNr, d.DefAppMethodID, "
                       "d.DefNumberOfApps, d.DefFirstDayYrApp, d.DefLastDayYrApp, "
                       "d.DefMinIntervalApps, c.Caption AS CropCaption, c.CropID AS fCropID, "
                       "m.Method AS AppMethod "
                       "FROM OrbikSubstancexCropxLocation d "
                       "JOIN Locations l ON l.LocationID = d.LocationID "
                       "JOIN OrbikCrops c ON c.CropID = d.CropID "
                       "JOIN OrbikPrzmApplicationMethods m ON m.ApplicationMethodID = d.DefAppMethodID "
                       "WHERE d.SubstanceGUID = ? ORDER BY c.CropNr, d.CropNr, l.LocationID"),
        {substanceGUID});
}

void TdmPlovaADO::CloseDefaults()
{
    qryDefaults.Close();
}

// Inside a running transaction this joins it, and the row lasts only if the outermost commit
// succeeds. If Execute throws, Commit is not reached.
void TdmPlovaADO::InsertDefault(const TDefaultItem &item)
{
    TDbTransaction transaction(*this);
    // The minimum interval stands before the first and last day here, unlike in the statements
    // that read this table, and the values below follow this order. DefRate is always stored as 1.
    Execute(QStringLiteral("INSERT INTO OrbikSubstancexCropxLocation (SubstanceGUID, CropID, LocationID, "
                           "CropNr, DefAppMethodID, DefNumberOfApps, DefMinIntervalApps, "
                           "DefFirstDayYrApp, DefLastDayYrApp, DefRate) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            {item.SubstanceGUID(), item.CropID(), item.LocationID(), item.NrInSeason(), item.MethodID(),
             item.NrOfAppls(), item.MinimumIntervalBetweenApplications(), item.FirstDayInYearApplication(),
             item.LastDayInYearApplication()});
    transaction.Commit();
}

// Removes the defaults of the substance for all crops and locations; having none is not an error.
// To replace them, call this and then InsertDefault within one outer transaction, so that a
// failure brings the old rows back.
void TdmPlovaADO::RemoveDefaults(const QString &substanceGUID)
{
    TDbTransaction transaction(*this);
    Execute(QStringLiteral("DELETE FROM OrbikSubstancexCropxLocation WHERE SubstanceGUID = ?"),
            {substanceGUID});
    transaction.Commit();
}

// ---- Methods and CAM types ----

QStringList TdmPlovaADO::GetApplicationMethodes(int ExclMeth)
{
    QStringList methods = FirstColumn(
        *this, QStringLiteral("SELECT Method FROM OrbikPrzmApplicationMethods ORDER BY ApplicationMethodID"));
    // ExclMeth is a position counted from 0, not an ApplicationMethodID. With 2 the third method
    // goes and those behind it move up by one, so positions in the shortened list no longer match
    // the full one. A negative or too large value removes nothing.
    if (ExclMeth >= 0 && ExclMeth < methods.size())
        methods.removeAt(ExclMeth);
    return methods;
}

// For callers that expect 0 for an unknown method; GetMethodID reports -1 in that case.
int TdmPlovaADO::GetApplicationMethodID(const QString &method)
{
    const int id = GetMethodID(method);
    return id < 0 ? 0 : id;
}

int TdmPlovaADO::GetMethodID(const QString &method)
{
    return IntegerOr(SelectValue(QStringLiteral("SELECT ApplicationMethodID FROM OrbikPrzmApplicationMethods "
                                                "WHERE Method = ?"),
                                 {method}),
                     -1);
}

// A description can belong to several defaults of the method, so the rows are grouped and each
// group is placed by its lowest CAMDefaultID. With defaults 4 and 9 for one description and 6 for
// another, the first is listed once, ahead of the second. ORDER BY 2 means the MIN column, which
// FirstColumn does not return.
QStringList TdmPlovaADO::GetAllowedCAMTypes(const QString &method)
{
    return FirstColumn(*this,
                       QStringLiteral("SELECT t.Description, MIN(d.CAMDefaultID) "
                                      "FROM OrbikPrzmApplicationCAMDefaults d "
                                      "JOIN OrbikPrzmCAMTypes t ON t.CAMTypeID = d.CAMTypeID "
                                      "JOIN OrbikPrzmApplicationMethods m "
                                      "ON m.ApplicationMethodID = d.ApplicationMethodID "
                                      "WHERE m.Method = ? GROUP BY t.Description ORDER BY 2"),
                       {method});
}

// Returns 0 for an unknown description, where the crop, location and method lookups return -1.
int TdmPlovaADO::GetCAMnr(const QString &description)
{
    return IntegerOr(
        SelectValue(QStringLiteral("SELECT CAMTypeID FROM OrbikPrzmCAMTypes WHERE Description = ?"),
                    {description}),
        0);
}

int TdmPlovaADO::GetCAMTypeID(const QString &description)
{
    return GetCAMnr(description);
}
