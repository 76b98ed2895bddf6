// The process-wide cache of the reference data that runs and applications
// look up by identifier or name. Filled once from dmPlovaADO; reference data
// does not change while the program runs, so it is never refreshed.
//
// Construction and destruction are private: only CreateSingleton makes the
// instance and only DestroySingleton (or the end of the program) frees it.
#pragma once

#include <domain/taggregationlist.h>
#include <domain/tcrop.h>
#include <domain/trootobject.h>

#include <QString>

#include <map>
#include <memory>

class TDataSingleton : public TRootObject
{
public:
    TDataSingleton(const TDataSingleton &) = delete;
    TDataSingleton &operator=(const TDataSingleton &) = delete;

    /// Builds the cache through the GetSingleton... queries of dmPlovaADO.
    /// Throws EPlovaError when it already exists; a failing query passes on
    /// and leaves no instance.
    static TDataSingleton &CreateSingleton();
    /// Throws EPlovaError when it has not been created.
    static TDataSingleton &GetSingleton();
    /// Frees the instance and its lists; nothing when there is none.
    static void DestroySingleton();

    /// TCropObject elements: the offered crops, in CropNr order.
    const TAggregationList &CropList() const { return FCropList; }
    /// TLocationObject elements: the locked locations.
    const TAggregationList &LocationList() const { return FLocationList; }
    /// TOrbikScenario elements: every crop-at-location scenario.
    const TAggregationList &OrbikScenarioList() const { return FOrbikScenarioList; }
    /// TApplicationMethod elements.
    const TAggregationList &ApplicationMethods() const { return FApplicationMethods; }
    /// TCAMDefaults elements, the default of a method first.
    const TAggregationList &ApplicationCAMDefaults() const { return FApplicationCAMDefaults; }

    /// Empty when the crop is not cached.
    QString GetCropCaption(int cropID) const;
    /// Empty when the location is not cached.
    QString GetLocationCaption(int locationID) const;
    /// Of the first scenario of the crop at the location; empty when none.
    QString GetLocationGroupCode(int cropID, int locationID) const;
    /// ID of the method with exactly that name (letter case counts); 0 when none.
    int GetApplicationMethodID(const QString &method) const;
    /// The default CAM type and depth of incorporation of the method; false,
    /// with the outputs untouched, when it has none.
    bool GetDefaultCAMValue(const QString &method, int &CAMTypeID, double &depi) const;

    // As the store's lookups of the same names give them; what the cache
    // does not hold (a row added later) is asked of the store.
    std::unique_ptr<TCrop> GetCrop(int cropID) const;
    QString GetCropDirName(int cropID) const;
    int GetCAMnr(const QString &description) const;

private:
    TDataSingleton();
    ~TDataSingleton() override = default;

    static void Free(TDataSingleton *instance);
    /// Destroyed at the end of the program when still there.
    static std::unique_ptr<TDataSingleton, void (*)(TDataSingleton *)> &Instance();

    TAggregationList FCropList;
    TAggregationList FLocationList;
    TAggregationList FOrbikScenarioList;
    TAggregationList FApplicationMethods;
    TAggregationList FApplicationCAMDefaults;
    /// Every crop (drift calculator's too), by CropID.
    std::map<int, TCrop> FCrops;
    /// Dir_Name of the offered crops, by CropID.
    std::map<int, QString> FCropDirNames;
    /// CAM type ID by description, the lowest of a description.
    std::map<QString, int> FCAMTypes;
};
