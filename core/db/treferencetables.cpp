// Reference data queries of the application database module: crops,
// locations and water bodies, scenarios with their dates, application
// methods and CAM types.
#include "treferencetables.h"

#include <db/tdmplovaado.h>

#include <domain/taggregationlist.h>
#include <domain/tapplicationmethod.h>
#include <domain/tcamdefaults.h>
#include <domain/tcrop.h>
#include <domain/tcropobject.h>
#include <domain/tlocation.h>
#include <domain/tlocationobject.h>
#include <domain/torbikscenario.h>
#include <domain/twaterlayer.h>
#include <domain/waterbodytypes.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>

namespace {

// Value of the text column OrbikScenarios.CropNr by which the crop and location lists pick their
// scenarios, so that a crop with further scenarios at the same location under another CropNr is
// not listed again. It has nothing to do with OrbikCrops.CropNr, which is a number.
const QString cFirstCrop = QStringLiteral("1st");

// The crops the program offers; every crop list shows these, in this order.
const QString cOfferedCrops
    = QStringLiteral("SELECT CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast "
                     "FROM OrbikCrops WHERE CropNr < 26 AND CropID > 0 ORDER BY CropNr");
// The offered crops and the extra ones only the drift calculator lists.
const QString cAllCrops
    = QStringLiteral("SELECT CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast "
                     "FROM OrbikCrops WHERE CropID > 0 ORDER BY CropNr");

// Common start of both GetWaterLayer queries. It ends in a space and names the table w, so that a
// JOIN or WHERE can be appended directly. WaterLayerOf reads these columns by name, so a column
// dropped here breaks it.
const QString cWaterLayerColumns
    = QStringLiteral("SELECT w.WaterLayerID, w.Caption, w.Width, w.TotalLength, w.DistanceBankWater, "
                     "w.HydrologyTypeID FROM WaterLayer w ");

// The first column of every row, as text.
QStringList FirstColumn(TdmPlovaADO &module, const QString &sql, const QVariantList &values = {})
{
    // One text per row, in the order of the query. A null becomes an empty string and keeps its
    // place, so positions in the list still match the rows.
    QStringList texts;
    TDataSet dataSet = module.Query(sql, values);
    for (; !dataSet.Eof(); dataSet.Next())
        texts << dataSet.Field(0).toString();
    return texts;
}

// Null has to be tested before the conversion, since toInt would make it 0, and not every caller
// wants that: GetCropID answers -1 for none, GetCAMnr answers 0.
int IntegerOr(const QVariant &value, int none)
{
    return value.isNull() ? none : value.toInt();
}

// The current row of a GetWaterLayer query as a water layer, or null past the end.
std::unique_ptr<TWaterLayer> WaterLayerOf(const TDataSet &dataSet)
{
    if (dataSet.Eof())
        return nullptr;
    // The depth is not read from the database but follows from the hydrology type: type 2 gets
    // 0.3, any other gets 1.0. A null type converts to 0 and so also gets 1.0.
    const double depth = dataSet.FieldByName(QStringLiteral("HydrologyTypeID")).toInt() == 2 ? 0.3 : 1.0;
    return std::make_unique<TWaterLayer>(dataSet.FieldByName(QStringLiteral("WaterLayerID")).toInt(),
                                         dataSet.FieldByName(QStringLiteral("Caption")).toString(),
                                         dataSet.FieldByName(QStringLiteral("Width")).toInt(), 0,
                                         dataSet.FieldByName(QStringLiteral("TotalLength")).toInt(), depth,
                                         dataSet.FieldByName(QStringLiteral("DistanceBankWater")).toDouble());
}

// Compares crop IDs as text, because the location's crop list holds them as CropsAtLocation read
// them. Whole entries are compared: crop 7 matches "7" but not "17". The location's list must have
// been set, as GetAllLocations does.
bool GrowsOneOf(const TLocation &location, const TAssociationList &crops)
{
    for (int i = crops.getFirstIndex(); i <= crops.getLastIndex(); ++i) {
        if (location.Crops()->contains(QString::number(crops.getItemAs<TCrop>(i)->CropID())))
            return true;
    }
    return false;
}

// One matching pair of caption and code is enough. An empty list on either side gives false, so a
// location without water body or a call without codes never matches.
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

TReferenceTables::TReferenceTables(TdmPlovaADO &module)
    : FModule(module)
{}

// ---- Filling the reference cache ----

void TReferenceTables::GetSingletonCrops(TAggregationList &list)
{
    // Takes the offered crops only, so the extra ones of the drift calculator are not in the
    // cache. The crops are added to what the list already holds; nothing here empties it first.
    for (TDataSet crops = FModule.Query(cOfferedCrops); !crops.Eof(); crops.Next()) {
        auto crop = std::make_unique<TCropObject>();
        crop->SetID(crops.FieldByName(QStringLiteral("CropID")).toInt());
        crop->SetDir_name(crops.FieldByName(QStringLiteral("Dir_Name")).toString());
        crop->SetCaption(crops.FieldByName(QStringLiteral("Caption")).toString());
        // Until this point the unique_ptr owns the crop, so a field read that throws leaks
        // nothing. After release the list has the only pointer to it. The other GetSingleton
        // methods that create objects work the same way.
        list.add(crop.release());
    }
}

void TReferenceTables::GetSingletonLocations(TAggregationList &list)
{
    // Restricted to locked locations, in the order GetLocations lists their captions.
    // GetAllLocations reads the table without this condition.
    for (TDataSet locations = FModule.Query(QStringLiteral("SELECT * FROM Locations WHERE "
                                                           "Locked='YES' ORDER BY LocationID"));
         !locations.Eof(); locations.Next()) {
        auto location = std::make_unique<TLocationObject>();
        location->SetID(locations.FieldByName(QStringLiteral("LocationID")).toInt());
        location->SetCaption(locations.FieldByName(QStringLiteral("Caption")).toString());
        list.add(location.release());
    }
}

void TReferenceTables::GetSingletonOrbikScenarios(TAggregationList &list)
{
    // There is no filter on CropNr here, unlike in the crop and location lists. A crop with two
    // scenarios at one location gives two entries, sorted by CropNr, although CropNr itself is not
    // copied into the object.
    for (TDataSet scenarios = FModule.Query(QStringLiteral("SELECT LocationGroupCode, LocationID, "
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

void TReferenceTables::GetSingletonApplicationMethods(TAggregationList &list)
{
    // Sorted like GetApplicationMethodes, so that an entry here and a caption there have the same
    // position as long as that call excludes nothing.
    for (TDataSet methods = FModule.Query(QStringLiteral("SELECT ApplicationMethodID, Method FROM "
                                                         "OrbikPrzmApplicationMethods ORDER BY "
                                                         "ApplicationMethodID"));
         !methods.Eof(); methods.Next()) {
        auto method = std::make_unique<TApplicationMethod>();
        method->SetApplicationMethodID(methods.FieldByName(QStringLiteral("ApplicationMethodID")).toInt());
        method->SetMethod(methods.FieldByName(QStringLiteral("Method")).toString());
        list.add(method.release());
    }
}

void TReferenceTables::GetSingletonCAMDefaults(TAggregationList &list)
{
    // CAMDefaultID is not copied and serves only as the order. GetAllowedCAMTypes sorts by the
    // same column, so a change of the order here would make the two disagree about which CAM type
    // of a method comes first.
    for (TDataSet defaults = FModule.Query(QStringLiteral("SELECT ApplicationMethodID, CAMTypeID, "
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

void TReferenceTables::GetSingletonCAMTypes(std::vector<std::pair<int, QString>> &camTypes)
{
    // The pairs are read by column position, ID first and description second, so the SELECT list
    // must keep this order. They are appended to what the vector holds.
    for (TDataSet rows = FModule.Query(QStringLiteral("SELECT CAMTypeID, Description FROM OrbikPrzmCAMTypes "
                                                      "ORDER BY CAMTypeID"));
         !rows.Eof(); rows.Next())
        camTypes.emplace_back(rows.Field(0).toInt(), rows.Field(1).toString());
}

// ---- Crops ----

std::unique_ptr<TAggregationList> TReferenceTables::GetAllCrops(bool inclAll)
{
    auto list = std::make_unique<TAggregationList>();
    // A crop with CropNr 25 comes in both cases, one with CropNr 26 only with inclAll. A CropID of
    // 0 or below is left out either way.
    for (TDataSet crops = FModule.Query(inclAll ? cAllCrops : cOfferedCrops); !crops.Eof(); crops.Next()) {
        list->add(new TCrop(crops.FieldByName(QStringLiteral("CropID")).toInt(),
                            crops.FieldByName(QStringLiteral("Caption")).toString(),
                            crops.FieldByName(QStringLiteral("GanzelmeierID")).toInt(),
                            crops.FieldByName(QStringLiteral("DistanceCropBank")).toDouble()));
    }
    return list;
}

std::vector<TReferenceTables::TCropTableRow> TReferenceTables::GetCropTable(bool inclAll)
{
    std::vector<TCropTableRow> rows;
    // Gives the same crops in the same order as GetAllCrops for the same inclAll, but as plain
    // values and with the CropNr, which GetAllCrops does not pass to TCrop.
    for (TDataSet crops = OpenQuery(FModule.Database(), inclAll ? cAllCrops : cOfferedCrops); !crops.Eof();
         crops.Next()) {
        rows.push_back({crops.FieldByName(QStringLiteral("CropID")).toInt(),
                        crops.FieldByName(QStringLiteral("CropNr")).toInt(),
                        crops.FieldByName(QStringLiteral("Caption")).toString(),
                        crops.FieldByName(QStringLiteral("GanzelmeierID")).toInt()});
    }
    return rows;
}

void TReferenceTables::GetCrops(bool /*inclAll*/, QStringList &list)
{
    // Emptied before the query runs, so if the query throws, the caller is left with an empty list
    // and not with the previous captions.
    list.clear();
    for (TDataSet crops = FModule.Query(cOfferedCrops); !crops.Eof(); crops.Next())
        list << crops.FieldByName(QStringLiteral("Caption")).toString();
}

std::unique_ptr<TCrop> TReferenceTables::GetCrop(int cropID)
{
    // Searches by ID alone, without the conditions on CropNr and CropID that the crop lists have,
    // so a crop that no list shows can still be loaded.
    const TDataSet crop = FModule.Query(QStringLiteral("SELECT CropID, Caption, GanzelmeierID, "
                                                       "DistanceCropBank FROM OrbikCrops WHERE "
                                                       "CropID = ?"),
                                        {cropID});
    // An unknown ID is no error here: the caller gets null and has to test for it.
    if (crop.Eof())
        return nullptr;
    return std::make_unique<TCrop>(crop.FieldByName(QStringLiteral("CropID")).toInt(),
                                   crop.FieldByName(QStringLiteral("Caption")).toString(),
                                   crop.FieldByName(QStringLiteral("GanzelmeierID")).toInt(),
                                   crop.FieldByName(QStringLiteral("DistanceCropBank")).toDouble());
}

QString TReferenceTables::GetCropDirName(int cropID)
{
    return FModule.SelectValue(QStringLiteral("SELECT Dir_Name FROM OrbikCrops WHERE CropID = ?"), {cropID})
        .toString();
}

bool TReferenceTables::IsCropWithAirBlast(int cropID)
{
    const TDataSet crop
        = FModule.Query(QStringLiteral("SELECT AirBlast FROM OrbikCrops WHERE CropID = ?"), {cropID});
    // Eof is tested first because an unknown crop has no row to read the flag from. Such a crop
    // counts as one without air blast.
    return !crop.Eof() && crop.FieldAsFlag(QStringLiteral("AirBlast"));
}

int TReferenceTables::GetCropID(const QString &caption)
{
    // Searches all of OrbikCrops, so the captions of the extra crops from GetAllCrops(true) are
    // found as well. The answer for none is -1.
    return IntegerOr(
        FModule.SelectValue(QStringLiteral("SELECT CropID FROM OrbikCrops WHERE Caption = ?"), {caption}),
        -1);
}

// ---- Locations and water bodies ----

void TReferenceTables::GetLocations(bool /*inclAll*/, QStringList &list)
{
    // The list is replaced, not extended. It holds locked locations only, while GetAllLocations
    // also returns the others.
    list = FirstColumn(
        FModule, QStringLiteral("SELECT Caption FROM Locations WHERE Locked='YES' ORDER BY LocationID"));
}

std::unique_ptr<TAggregationList> TReferenceTables::GetAllLocations()
{
    // Reads every location, locked or not, and runs two further queries for each one: 10 locations
    // take 1 + 2 * 10 = 21 queries. Callers that need the result repeatedly do better to keep it.
    auto list = std::make_unique<TAggregationList>();
    for (TDataSet locations = FModule.Query(QStringLiteral("SELECT LocationID, Caption FROM "
                                                           "Locations ORDER BY LocationID"));
         !locations.Eof(); locations.Next()) {
        const int locationID = locations.FieldByName(QStringLiteral("LocationID")).toInt();
        auto location = std::make_unique<TLocation>(
            locationID, locations.FieldByName(QStringLiteral("Caption")).toString());
        // Both the water body types and the crops must be set on every location, even when empty,
        // because GetAllowedLocations dereferences the two lists without testing them.
        location->SetWaterbodyTypes(std::make_unique<QStringList>(GetWaterbodyTypes(locationID)));
        auto crops = std::make_unique<QStringList>();
        CropsAtLocation(locationID, *crops);
        location->SetCrops(std::move(crops));
        list->add(location.release());
    }
    return list;
}

std::unique_ptr<TAggregationList> TReferenceTables::GetAllowedLocations(const TAssociationList &SelectedCrops,
                                                                        const QStringList &SelWaterbodyTypes)
{
    std::unique_ptr<TAggregationList> locations = GetAllLocations();
    // Runs backwards because deleting an entry moves those behind it, which have been checked by
    // then. If entry 2 goes, the former entry 3 becomes 2 and the loop continues with 1; running
    // forwards would skip it.
    for (int i = locations->getLastIndex(); i >= locations->getFirstIndex(); --i) {
        // Only valid until deleteAt below removes the entry, so nothing may use the reference
        // after that call.
        const TLocation &location = *locations->getItemAs<TLocation>(i);
        if (!GrowsOneOf(location, SelectedCrops) || !HasOneOfWaterbodyTypes(location, SelWaterbodyTypes))
            locations->deleteAt(i);
    }
    return locations;
}

void TReferenceTables::CropsAtLocation(int locationID, QStringList &list)
{
    // Replaces the list with crop IDs as text, the form GrowsOneOf compares. The location ID is an
    // int and is written into the statement itself, while the CropNr value is bound to the
    // question mark.
    list = FirstColumn(FModule,
                       QStringLiteral("SELECT CropID FROM OrbikScenarios WHERE LocationID = %1 "
                                      "AND CropNr = ? ORDER BY CropID")
                           .arg(locationID),
                       {cFirstCrop});
}

QStringList TReferenceTables::GetWaterbodyTypes(int locationID)
{
    // An inner join, so a location whose WaterLayerID is null or unknown gives an empty list.
    // GetAllowedLocations then drops that location whatever codes are asked for.
    return FirstColumn(FModule, QStringLiteral("SELECT w.Caption FROM WaterLayer w JOIN Locations l "
                                               "ON l.WaterLayerID = w.WaterLayerID "
                                               "WHERE l.LocationID = %1 ORDER BY w.WaterLayerID")
                                    .arg(locationID));
}

QStringList TReferenceTables::GetAllOrbikWaterbodyTypes()
{
    // STARTING WITH takes the underscore literally. In a LIKE pattern it would match any
    // character, so captions that merely begin with "orbik" and some other character would come
    // too.
    return FirstColumn(FModule,
                       QStringLiteral("SELECT Caption FROM WaterLayer WHERE Caption STARTING WITH ? "
                                      "ORDER BY WaterLayerID"),
                       {QStringLiteral("orbik_")});
}

int TReferenceTables::GetLocationID(const QString &caption)
{
    // Looks among all locations, not just the locked ones, so a caption from GetAllLocations is
    // found as well. The answer for none is -1.
    return IntegerOr(
        FModule.SelectValue(QStringLiteral("SELECT LocationID FROM Locations WHERE Caption = ?"), {caption}),
        -1);
}

std::unique_ptr<TWaterLayer> TReferenceTables::GetWaterLayer(int locationID)
{
    // Null when the location does not exist or refers to no water layer, since the join then
    // returns no row for WaterLayerOf to convert.
    return WaterLayerOf(FModule.Query(cWaterLayerColumns
                                          + QStringLiteral("JOIN Locations l ON l.WaterLayerID = "
                                                           "w.WaterLayerID WHERE l.LocationID = ? "
                                                           "ORDER BY w.WaterLayerID"),
                                      {locationID}));
}

std::unique_ptr<TWaterLayer> TReferenceTables::GetWaterLayer(const QString &caption)
{
    // The order decides when several water layers share the caption: of the IDs 4 and 9 the layer
    // with 4 is returned, since WaterLayerOf converts just the first row.
    return WaterLayerOf(FModule.Query(
        cWaterLayerColumns + QStringLiteral("WHERE w.Caption = ? ORDER BY w.WaterLayerID"), {caption}));
}

std::vector<TReferenceTables::TWaterbodyScenario>
TReferenceTables::GetLocationsAtWaterlayer(const QString &code)
{
    // Only the fourth character of the water layer's caption is compared with the code, both in
    // upper case: code "d" finds a caption "abcD1", while a code of two letters finds nothing. The
    // CAST gives the parameter a type, which UPPER cannot derive from a bare question mark. The
    // joins leave out a location without meteo station or hydrology type.
    std::vector<TWaterbodyScenario> scenarios;
    for (TDataSet rows = FModule.Query(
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
         !rows.Eof(); rows.Next()) {
        // The three texts are matched by position, so they must stay in the order
        // TWaterbodyScenario expects; a swapped pair would still compile.
        scenarios.push_back({rows.FieldByName(QStringLiteral("LocationCaption")).toString(),
                             rows.FieldByName(QStringLiteral("HydrologyTypeCaption")).toString(),
                             rows.FieldByName(QStringLiteral("MeteoStationsCaption")).toString()});
    }
    return scenarios;
}

std::vector<TReferenceTables::TScenarioLocation> TReferenceTables::GetORBIKLocations()
{
    // OrbikScenarios has a row per crop, which DISTINCT folds together: a location with five crops
    // under one group code and one lateral entry type is a single entry. A second group code or
    // type at that location adds another entry, so a LocationID may occur more than once.
    std::vector<TScenarioLocation> locations;
    for (TDataSet rows
         = FModule.Query(QStringLiteral("SELECT DISTINCT s.LocationGroupCode AS GroupCode, l.LocationID, "
                                        "l.Caption AS LocationCaption, t.Caption AS TypeCaption, "
                                        "m.Caption AS MeteoCaption "
                                        "FROM OrbikScenarios s "
                                        "JOIN Locations l ON l.LocationID = s.LocationID "
                                        "JOIN LateralEntryType t ON t.TypeID = s.LateralEntryTypeID "
                                        "JOIN MeteoStations m ON m.MeteoStationID = l.MeteoStationID "
                                        "WHERE l.Locked='YES' ORDER BY l.LocationID, s.LocationGroupCode"));
         !rows.Eof(); rows.Next()) {
        locations.push_back({rows.FieldByName(QStringLiteral("GroupCode")).toString(),
                             rows.FieldByName(QStringLiteral("LocationID")).toInt(),
                             rows.FieldByName(QStringLiteral("LocationCaption")).toString(),
                             rows.FieldByName(QStringLiteral("TypeCaption")).toString(),
                             rows.FieldByName(QStringLiteral("MeteoCaption")).toString()});
    }
    return locations;
}

std::vector<TReferenceTables::TCropAtLocation> TReferenceTables::GetCropsAtLocation(int locationID)
{
    // Two different CropNr columns are at work: the text in OrbikScenarios selects the scenarios,
    // the number in OrbikCrops sorts the result like the crop lists. CropsAtLocation picks
    // scenarios the same way but returns IDs, sorted by ID.
    std::vector<TCropAtLocation> crops;
    TDataSet rows(QStringLiteral("SELECT c.Caption, s.IrrigationUsed FROM OrbikCrops c "
                                 "JOIN OrbikScenarios s ON s.CropID = c.CropID "
                                 "WHERE s.LocationID = %1 AND s.CropNr = ? ORDER BY c.CropNr")
                      .arg(locationID));
    // Has to come before Open, which runs the statement and needs the value for its question mark.
    rows.SetParameters({cFirstCrop});
    for (rows.Open(FModule.Statements(), FModule.Database()); !rows.Eof(); rows.Next())
        crops.push_back({rows.Field(0).toString(), rows.Field(1).toString()});
    return crops;
}

// ---- Scenarios and dates ----

void TReferenceTables::NoScenarioDates(QDate &emergence, QDate &harvest)
{
    // Two valid dates that span a whole year, so that callers can calculate with them as with real
    // ones. 1900 was no leap year, so they are days 1 and 365.
    emergence = QDate(1900, 1, 1);
    harvest = QDate(1900, 12, 31);
}

void TReferenceTables::GetLocationsWithCrop(int cropID, QStringList &list)
{
    // Replaces the list. Unlocked locations are included, because the statement has no condition
    // on Locked, and a location that has the crop only under another CropNr is left out.
    list = FirstColumn(FModule,
                       QStringLiteral("SELECT l.Caption FROM OrbikScenarios s "
                                      "JOIN Locations l ON l.LocationID = s.LocationID "
                                      "WHERE s.CropID = %1 AND s.CropNr = ? ORDER BY l.LocationID")
                           .arg(cropID),
                       {cFirstCrop});
}

std::vector<TReferenceTables::TCropScenario> TReferenceTables::GetCropScenarios(int cropID)
{
    // Selects and sorts like GetLocationsWithCrop, but also joins the meteo station. A location
    // without a station is therefore missing here and present there, so the two results should not
    // be matched by position.
    std::vector<TCropScenario> scenarios;
    TDataSet rows(QStringLiteral("SELECT l.Caption AS LocationCaption, "
                                 "m.Caption AS MeteoCaption, s.EmergenceDate, s.HarvestDate "
                                 "FROM OrbikScenarios s "
                                 "JOIN Locations l ON l.LocationID = s.LocationID "
                                 "JOIN MeteoStations m ON m.MeteoStationID = l.MeteoStationID "
                                 "WHERE s.CropID = %1 AND s.CropNr = ? ORDER BY l.LocationID")
                      .arg(cropID));
    rows.SetParameters({cFirstCrop});
    for (rows.Open(FModule.Statements(), FModule.Database()); !rows.Eof(); rows.Next()) {
        // A null date in the scenario becomes an invalid QDate, so callers should test isValid
        // before they calculate with it.
        scenarios.push_back({rows.FieldByName(QStringLiteral("LocationCaption")).toString(),
                             rows.FieldByName(QStringLiteral("MeteoCaption")).toString(),
                             rows.FieldByName(QStringLiteral("EmergenceDate")).toDate(),
                             rows.FieldByName(QStringLiteral("HarvestDate")).toDate()});
    }
    return scenarios;
}

// ---- Methods and CAM types ----

QStringList TReferenceTables::GetApplicationMethodes(int ExclMeth)
{
    QStringList methods = FirstColumn(
        FModule,
        QStringLiteral("SELECT Method FROM OrbikPrzmApplicationMethods ORDER BY ApplicationMethodID"));
    // ExclMeth is a position in the sorted list and not an ApplicationMethodID. With three
    // methods, 0 removes the first and 2 the last, while -1 or 3 removes nothing.
    if (ExclMeth >= 0 && ExclMeth < methods.size())
        methods.removeAt(ExclMeth);
    return methods;
}

int TReferenceTables::GetApplicationMethodID(const QString &method)
{
    // Turns the -1 of GetMethodID into 0 for an unknown method. A caller that has to tell an
    // unknown method from a stored ID 0 should use GetMethodID.
    const int id = GetMethodID(method);
    return id < 0 ? 0 : id;
}

int TReferenceTables::GetMethodID(const QString &method)
{
    // -1 means that no ID was found. GetApplicationMethodID relies on a negative value for this,
    // so the fallback must stay below zero.
    return IntegerOr(
        FModule.SelectValue(QStringLiteral("SELECT ApplicationMethodID FROM OrbikPrzmApplicationMethods "
                                           "WHERE Method = ?"),
                            {method}),
        -1);
}

QStringList TReferenceTables::GetAllowedCAMTypes(const QString &method)
{
    // Grouping lists each description once, and the lowest CAMDefaultID sets its place: a type
    // with defaults 3 and 8 comes before one with default 5. The second column exists just for
    // ORDER BY 2; FirstColumn ignores it.
    return FirstColumn(FModule,
                       QStringLiteral("SELECT t.Description, MIN(d.CAMDefaultID) "
                                      "FROM OrbikPrzmApplicationCAMDefaults d "
                                      "JOIN OrbikPrzmCAMTypes t ON t.CAMTypeID = d.CAMTypeID "
                                      "JOIN OrbikPrzmApplicationMethods m "
                                      "ON m.ApplicationMethodID = d.ApplicationMethodID "
                                      "WHERE m.Method = ? GROUP BY t.Description ORDER BY 2"),
                       {method});
}

int TReferenceTables::GetCAMnr(const QString &description)
{
    // Takes a description as GetAllowedCAMTypes lists it. None is answered with 0 here, unlike the
    // -1 of GetCropID, GetLocationID and GetMethodID, so a test for a negative result would not
    // notice it.
    return IntegerOr(
        FModule.SelectValue(QStringLiteral("SELECT CAMTypeID FROM OrbikPrzmCAMTypes WHERE Description = ?"),
                            {description}),
        0);
}
