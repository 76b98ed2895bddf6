// The default application patterns of one substance, with the scenario rows
// they are composed from, read at once (TdmPlovaADO::GetDefaultApplicationPatterns)
// so that creating the runs of a project asks the store three times, not
// once per crop or run.
#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class TDefaultPatterns
{
public:
    /// An application pattern: what a default gives a run, and what the
    /// runs and defaults editors edit.
    struct TPattern
    {
        QString Method;
        int Number = 0;
        int First = 0;
        int Last = 0;
        int Interval = 0;

        bool operator==(const TPattern &other) const
        {
            return Method == other.Method && Number == other.Number && First == other.First
                   && Last == other.Last && Interval == other.Interval;
        }
    };

    /// What a run takes from its row of the scenario table.
    struct TScenario
    {
        QString CropNr;
        QString LocationGroupCode;
        int LateralEntryTypeID = 0;
        QDate Emergence;
    };

    void AddAirBlastCrop(int cropID);
    /// The substance's stored pattern on the crop at the location and season.
    void AddStored(int cropID, int locationID, const QString &cropNr, const TPattern &pattern);
    /// Added first crop before second crop.
    void AddScenario(int cropID, int locationID, const TScenario &scenario);

    /// The stored pattern, or the composed default: "air blast" or "ground
    /// spray" by the crop's flag, one application, interval 1, a window from
    /// the emergence day (the whole year without a scenario).
    TPattern Get(int cropID, int locationID, const QString &cropNr) const;
    /// The crop's scenarios at the location, first crop before second crop.
    std::vector<TScenario> Scenarios(int cropID, int locationID) const;

private:
    using TPlace = std::pair<int, int>;
    using TKey = std::tuple<int, int, QString>;

    /// The crop's scenario at the location in that season, or null.
    const TScenario *Find(int cropID, int locationID, const QString &cropNr) const;

    std::set<int> FAirBlastCrops;
    /// The first of each key, as a query without order would give it.
    std::map<TKey, TPattern> FStored;
    std::map<TPlace, std::vector<TScenario>> FScenarios;
};
