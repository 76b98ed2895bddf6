/*
 * Keeps the stored patterns and scenario rows of one substance in memory and composes a default
 * where no pattern is stored. The Add... methods fill it first; Get and Scenarios then answer
 * without a query.
 */
#include "tdefaultpatterns.h"

#include <util/daynumbers.h>

#include <algorithm>

void TDefaultPatterns::AddAirBlastCrop(int cropID)
{
    FAirBlastCrops.insert(cropID);
}

void TDefaultPatterns::AddStored(int cropID, int locationID, const QString &cropNr, const TPattern &pattern)
{
    // emplace leaves an existing entry alone, so a second row with the same key is ignored.
    FStored.emplace(TKey(cropID, locationID, cropNr), pattern);
}

void TDefaultPatterns::AddScenario(int cropID, int locationID, const TScenario &scenario)
{
    FScenarios[TPlace(cropID, locationID)].push_back(scenario);
}

TDefaultPatterns::TPattern TDefaultPatterns::Get(int cropID, int locationID, const QString &cropNr) const
{
    if (const auto stored = FStored.find(TKey(cropID, locationID, cropNr)); stored != FStored.end())
        return stored->second;

    TPattern pattern;
    pattern.Method
        = FAirBlastCrops.count(cropID) ? QStringLiteral("air blast") : QStringLiteral("ground spray");
    pattern.Number = 1;
    pattern.Interval = 1;
    const TScenario *scenario = Find(cropID, locationID, cropNr);
    if (scenario) {
        const int emergenceDay = DateToDayNr(scenario->Emergence);
        // The window opens 14 days before emergence, but not before day 1: emergence on day 100
        // gives 86 to 116, on day 10 it gives 1 to 31.
        pattern.First = emergenceDay >= 15 ? emergenceDay - 14 : 1;
        // From day 350 on the end is held at 365: day 350 opens at 336, and adding 30 would give
        // 366.
        pattern.Last = emergenceDay >= 350 ? 365 : pattern.First + 30;
    } else {
        pattern.First = 1;
        pattern.Last = 365;
    }
    return pattern;
}

const TDefaultPatterns::TScenario *TDefaultPatterns::Find(int cropID, int locationID,
                                                          const QString &cropNr) const
{
    const auto place = FScenarios.find(TPlace(cropID, locationID));
    if (place == FScenarios.end())
        return nullptr;
    const auto found = std::find_if(place->second.begin(), place->second.end(),
                                    [&](const TScenario &s) { return s.CropNr == cropNr; });
    // Points into the stored vector, so a later AddScenario for the same place can invalidate it.
    return found != place->second.end() ? &*found : nullptr;
}

std::vector<TDefaultPatterns::TScenario> TDefaultPatterns::Scenarios(int cropID, int locationID) const
{
    const auto found = FScenarios.find(TPlace(cropID, locationID));
    return found != FScenarios.end() ? found->second : std::vector<TScenario>();
}
