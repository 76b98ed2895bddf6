// The scenario reference data: crops, locations and water bodies, scenarios
// with their dates, application methods and CAM types, and the rows that
// fill the reference cache (TDataSingleton).
#pragma once

#include <db/tdataset.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class TAggregationList;
class TAssociationList;
class TCrop;
class TWaterLayer;
class TdmPlovaADO;

class TReferenceTables
{
public:
    explicit TReferenceTables(TdmPlovaADO &module);
    TReferenceTables(const TReferenceTables &) = delete;
    TReferenceTables &operator=(const TReferenceTables &) = delete;

    // Lists handed out are new and belong to the caller (TCrop, TLocation
    // elements in a TAggregationList). Failures of the database pass to the caller as EPlovaError.

    // Filling the reference cache: each adds one element per row to `list`.
    /// TCropObject per offered crop, in CropNr order.
    void GetSingletonCrops(TAggregationList &list);
    /// TLocationObject per location with Locked = "YES", by LocationID.
    void GetSingletonLocations(TAggregationList &list);
    /// TOrbikScenario per row of OrbikScenarios.
    void GetSingletonOrbikScenarios(TAggregationList &list);
    /// TApplicationMethod per method, by ApplicationMethodID.
    void GetSingletonApplicationMethods(TAggregationList &list);
    /// TCAMDefaults per row, in table order (CAMDefaultID).
    void GetSingletonCAMDefaults(TAggregationList &list);
    /// ID and description of every CAM type, by ID.
    void GetSingletonCAMTypes(std::vector<std::pair<int, QString>> &camTypes);

    /// A TCrop per offered crop (CropNr below 26, CropID above 0), in CropNr
    /// order; with `inclAll` also the drift calculator's extra crops (CropNr
    /// 26 and above, such as aerial application).
    std::unique_ptr<TAggregationList> GetAllCrops(bool inclAll);
    /// One crop as the crop table lists it.
    struct TCropTableRow
    {
        int CropID = 0;
        int CropNr = 0;
        QString Caption;
        int GanzelmeierID = 0;
    };
    /// The rows of those crops, in CropNr order.
    std::vector<TCropTableRow> GetCropTable(bool inclAll);
    /// Replaces `list` with the captions of the offered crops (`inclAll` as above).
    void GetCrops(bool inclAll, QStringList &list);
    /// Null when there is no such crop.
    std::unique_ptr<TCrop> GetCrop(int cropID);
    /// Empty for an unknown crop.
    QString GetCropDirName(int cropID);
    /// False for an unknown crop.
    bool IsCropWithAirBlast(int cropID);
    /// -1 when no crop has exactly that caption.
    int GetCropID(const QString &caption);

    /// Replaces `list` with the captions of the locations with Locked = "YES";
    /// `inclAll` changes nothing.
    void GetLocations(bool inclAll, QStringList &list);
    /// A TLocation per row of Locations (locked or not), by LocationID, with
    /// its water-layer captions and its first crops attached.
    std::unique_ptr<TAggregationList> GetAllLocations();
    /// GetAllLocations without the locations that grow none of the selected
    /// crops (TCrop elements) as first crop or have no water layer of one of
    /// the selected waterbody codes.
    std::unique_ptr<TAggregationList> GetAllowedLocations(const TAssociationList &SelectedCrops,
                                                          const QStringList &SelWaterbodyTypes);
    /// Replaces `list` with the IDs, as text, of the crops grown at the
    /// location as first crop.
    void CropsAtLocation(int locationID, QStringList &list);
    /// Captions of the location's water layers.
    QStringList GetWaterbodyTypes(int locationID);
    /// Captions of the drift calculator's water layers ("orbik_..."), by ID.
    QStringList GetAllOrbikWaterbodyTypes();
    /// -1 when no location has exactly that caption.
    int GetLocationID(const QString &caption);
    /// The location's water layer (the first when there are several); depth
    /// 0.3 for hydrology type 2, else 1.0; segment length 0. Null when none.
    std::unique_ptr<TWaterLayer> GetWaterLayer(int locationID);
    /// The same for the water layer with exactly that caption.
    std::unique_ptr<TWaterLayer> GetWaterLayer(const QString &caption);
    /// A locked location with a water layer of one waterbody type.
    struct TWaterbodyScenario
    {
        QString LocationCaption;
        QString HydrologyTypeCaption;
        QString MeteoStationsCaption;
    };
    /// Locked locations whose water-layer caption has `code` as fourth
    /// character (any case), by LocationID.
    std::vector<TWaterbodyScenario> GetLocationsAtWaterlayer(const QString &code);
    /// One row per locked location and group code of its scenarios.
    struct TScenarioLocation
    {
        QString GroupCode;
        int LocationID = 0;
        QString LocationCaption;
        QString TypeCaption;
        QString MeteoCaption;
    };
    /// The locations with their scenarios' group codes, by LocationID and group code.
    std::vector<TScenarioLocation> GetORBIKLocations();
    /// A crop grown at a location as first crop.
    struct TCropAtLocation
    {
        QString Caption;
        QString IrrigationUsed;
    };
    /// The crops grown at the location as first crop, in CropNr order.
    std::vector<TCropAtLocation> GetCropsAtLocation(int locationID);

    /// The dates of a crop without a scenario: 1 January and 31 December 1900.
    static void NoScenarioDates(QDate &emergence, QDate &harvest);
    /// Replaces `list` with the captions of the locations where the crop is
    /// grown as first crop.
    void GetLocationsWithCrop(int cropID, QStringList &list);
    /// A first-crop scenario of a crop: where, its weather station, its dates.
    struct TCropScenario
    {
        QString LocationCaption;
        QString MeteoCaption;
        QDate EmergenceDate;
        QDate HarvestDate;
    };
    /// The first-crop scenarios of the crop, by LocationID.
    std::vector<TCropScenario> GetCropScenarios(int cropID);
    /// All method names by ApplicationMethodID, without the one at position
    /// `ExclMeth` (0-based) when that is a position of the list.
    QStringList GetApplicationMethodes(int ExclMeth);
    /// ID of the method with exactly that name (letter case counts); 0 when none.
    int GetApplicationMethodID(const QString &method);
    /// The same; -1 when none.
    int GetMethodID(const QString &method);
    /// Descriptions of the CAM types allowed for the method, its default first.
    QStringList GetAllowedCAMTypes(const QString &method);
    /// ID of the CAM type with exactly that description; 0 when none.
    int GetCAMnr(const QString &description);

private:
    TdmPlovaADO &FModule;
};
