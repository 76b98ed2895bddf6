// The default application patterns that the user stores per substance,
// crop, location and season, and the defaults composed where none is stored.
#pragma once

#include <db/tdataset.h>

#include <QString>

#include <optional>

class TDefaultItem;
class TDefaultPatterns;
class TdmPlovaADO;

class TDefaultsTable
{
public:
    explicit TDefaultsTable(TdmPlovaADO &module);
    TDefaultsTable(const TDefaultsTable &) = delete;
    TDefaultsTable &operator=(const TDefaultsTable &) = delete;

    /// The substance's stored pattern for the crop at the location, or the
    /// composed default: "air blast" or "ground spray" by the crop's flag,
    /// one application, interval 1, a window from the emergence day.
    void GetDefaultApplicationValues(const QString &substanceGUID, int cropID, int locationID,
                                     const QString &cropNr, QString &method, int &number, int &first,
                                     int &last, int &interval);
    /// The same for every location and season of the crop, or of every crop,
    /// with the scenario rows, in three queries.
    TDefaultPatterns GetDefaultApplicationPatterns(const QString &substanceGUID,
                                                   std::optional<int> cropID = std::nullopt);
    /// The stored patterns of the substance, for the defaults editor.
    TDataSet &OpenDefaults(const QString &substanceGUID);
    void CloseDefaults();
    /// Stores one pattern with DefRate 1. Throws EPlovaError with the
    /// driver's message, nothing stored.
    void InsertDefault(const TDefaultItem &item);
    /// Deletes every stored pattern of the substance.
    void RemoveDefaults(const QString &substanceGUID);

private:
    /// The stored patterns left open for the defaults editor.
    TDataSet qryDefaults;
    TdmPlovaADO &FModule;
};
