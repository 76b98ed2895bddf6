/*
 * Loads reference lists and lookup maps from dmPlovaADO in the constructor and answers later
 * lookups from memory. CreateSingleton has to run before GetSingleton, with dmPlovaADO set and
 * connected by then. The caption, group code and method lookups scan a list and take the first
 * match. The crop, directory name and CAM number lookups use maps and put a miss to dmPlovaADO as
 * a query, so the module must outlive their use. The one instance sits in the static pointer
 * behind Instance().
 */
#include "tdatasingleton.h"

#include <db/tdmplovaado.h>
#include <domain/tapplicationmethod.h>
#include <domain/tcamdefaults.h>
#include <domain/tcropobject.h>
#include <domain/tlocationobject.h>
#include <domain/torbikscenario.h>

#include <util/eplovaerror.h>
#include <vector>

namespace {

const QString cClassName = QStringLiteral("TDataSingleton");

// The first element of `list` (of class T) that `matches`, or null.
template<class T, class Predicate> const T *FindFirst(const TAggregationList &list, Predicate matches)
{
    // The bounds come from the list itself, so nothing here depends on its base index.
    for (int i = list.getFirstIndex(); i <= list.getLastIndex(); ++i) {
        const T *element = list.getItemAs<T>(i);
        if (matches(*element))
            return element;
    }
    return nullptr;
}

} // namespace

TDataSingleton::TDataSingleton()
{
    dmPlovaADO->Reference().GetSingletonCrops(FCropList);
    dmPlovaADO->Reference().GetSingletonLocations(FLocationList);
    dmPlovaADO->Reference().GetSingletonOrbikScenarios(FOrbikScenarioList);
    dmPlovaADO->Reference().GetSingletonApplicationMethods(FApplicationMethods);
    dmPlovaADO->Reference().GetSingletonCAMDefaults(FApplicationCAMDefaults);

    const std::unique_ptr<TAggregationList> crops = dmPlovaADO->Reference().GetAllCrops(true);
    for (int i = crops->getFirstIndex(); i <= crops->getLastIndex(); ++i) {
        const TCrop &crop = *crops->getItemAs<TCrop>(i);
        // The map takes a copy, because `crops` and its elements are freed when the constructor
        // ends. A repeated CropID keeps the first crop.
        FCrops.emplace(crop.CropID(), crop);
    }
    for (int i = FCropList.getFirstIndex(); i <= FCropList.getLastIndex(); ++i) {
        const TCropObject &crop = *FCropList.getItemAs<TCropObject>(i);
        FCropDirNames.emplace(crop.ID(), crop.Dir_name());
    }
    std::vector<std::pair<int, QString>> camTypes;
    dmPlovaADO->Reference().GetSingletonCAMTypes(camTypes);
    // Each pair is turned round to find the ID by description. emplace ignores a description that
    // is already there, so the query order decides: (3, "x") before (7, "x") leaves 3.
    for (const auto &camType : camTypes)
        FCAMTypes.emplace(camType.second, camType.first);
}

TDataSingleton &TDataSingleton::CreateSingleton()
{
    if (Instance())
        throw EPlovaError(
            QStringLiteral("Error: Object already created, use %1.GetSingleton.").arg(cClassName));
    // The pointer is set only once the constructor has returned, so after a failed query it is
    // still null and CreateSingleton can be called again.
    Instance().reset(new TDataSingleton());
    return *Instance();
}

TDataSingleton &TDataSingleton::GetSingleton()
{
    if (!Instance())
        throw EPlovaError(
            QStringLiteral("Error: Object not created, use %1.CreateSingleton.").arg(cClassName));
    return *Instance();
}

void TDataSingleton::DestroySingleton()
{
    // References obtained from GetSingleton or the list getters dangle after this. CreateSingleton
    // may then build a fresh cache.
    Instance().reset();
}

QString TDataSingleton::GetCropCaption(int cropID) const
{
    const auto *crop
        = FindFirst<TCropObject>(FCropList, [cropID](const TCropObject &c) { return c.ID() == cropID; });
    return crop != nullptr ? crop->Caption() : QString();
}

QString TDataSingleton::GetLocationCaption(int locationID) const
{
    const auto *location = FindFirst<TLocationObject>(
        FLocationList, [locationID](const TLocationObject &l) { return l.ID() == locationID; });
    return location != nullptr ? location->Caption() : QString();
}

QString TDataSingleton::GetLocationGroupCode(int cropID, int locationID) const
{
    const auto *scenario = FindFirst<TOrbikScenario>(FOrbikScenarioList, [=](const TOrbikScenario &s) {
        return s.CropID() == cropID && s.LocationID() == locationID;
    });
    return scenario != nullptr ? scenario->LocationGroupCode() : QString();
}

int TDataSingleton::GetApplicationMethodID(const QString &method) const
{
    const auto *found = FindFirst<TApplicationMethod>(
        FApplicationMethods, [&method](const TApplicationMethod &m) { return m.Method() == method; });
    return found != nullptr ? found->ApplicationMethodID() : 0;
}

bool TDataSingleton::GetDefaultCAMValue(const QString &method, int &CAMTypeID, double &depi) const
{
    // An unknown method gives 0 and the search goes on with that, so the result is false as long
    // as no defaults row carries method ID 0.
    const int methodID = GetApplicationMethodID(method);
    const auto *defaults = FindFirst<TCAMDefaults>(
        FApplicationCAMDefaults, [methodID](const TCAMDefaults &d) { return d.AppMethodID() == methodID; });
    if (defaults == nullptr)
        return false;
    CAMTypeID = defaults->CAMTypeID();
    depi = defaults->Depi();
    return true;
}

std::unique_ptr<TCrop> TDataSingleton::GetCrop(int cropID) const
{
    // The caller owns a copy and may change it without touching the cache. A crop fetched from the
    // store is not added to the map, so asking again queries again.
    const auto found = FCrops.find(cropID);
    return found != FCrops.end() ? std::make_unique<TCrop>(found->second)
                                 : dmPlovaADO->Reference().GetCrop(cropID);
}

QString TDataSingleton::GetCropDirName(int cropID) const
{
    // The map holds the offered crops only; the name of another crop costs a query per call.
    const auto found = FCropDirNames.find(cropID);
    return found != FCropDirNames.end() ? found->second : dmPlovaADO->Reference().GetCropDirName(cropID);
}

int TDataSingleton::GetCAMnr(const QString &description) const
{
    // Another spelling SQL takes as equal (trailing blanks) is asked of the store.
    const auto found = FCAMTypes.find(description);
    return found != FCAMTypes.end() ? found->second : dmPlovaADO->Reference().GetCAMnr(description);
}

// The destructor is private, so the standard deleter could not call it. This member can, and
// Instance() gives it to the pointer as its deleter.
void TDataSingleton::Free(TDataSingleton *instance)
{
    delete instance;
}

std::unique_ptr<TDataSingleton, void (*)(TDataSingleton *)> &TDataSingleton::Instance()
{
    // Made at the first call, so it is ready whatever the order in which other statics are
    // initialised.
    static std::unique_ptr<TDataSingleton, void (*)(TDataSingleton *)> instance(nullptr, &Free);
    return instance;
}
