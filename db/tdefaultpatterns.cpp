/*
 * Answers which application pattern holds for a location and crop number, from two maps filled
 * beforehand. The Add methods load stored patterns and emergence dates, keeping the first entry of
 * a key. Get prefers a stored pattern and composes a default only when there is none, so filling
 * must be finished before Get is asked.
 */
#include "tdefaultpatterns.h"

#include <util/daynumbers.h>

TDefaultPatterns::TDefaultPatterns(bool airBlast)
    : FAirBlast(airBlast)
{}

void TDefaultPatterns::AddStored(int locationID, const QString &cropNr, const TPattern &pattern)
{
    FStored.emplace(TKey(locationID, cropNr), pattern);
}

void TDefaultPatterns::AddEmergence(int locationID, const QString &cropNr, const QDate &emergence)
{
    FEmergence.emplace(TKey(locationID, cropNr), emergence);
}

TDefaultPatterns::TPattern TDefaultPatterns::Get(int locationID, const QString &cropNr) const
{
    const TKey key(locationID, cropNr);
    if (const auto stored = FStored.find(key); stored != FStored.end())
        return stored->second;

    TPattern pattern;
    pattern.Method = FAirBlast ? QStringLiteral("air blast") : QStringLiteral("ground spray");
    pattern.Number = 1;
    pattern.Interval = 1;
    if (const auto emergence = FEmergence.find(key); emergence != FEmergence.end()) {
        const int emergenceDay = DateToDayNr(emergence->second);
        // The window opens 14 days before emergence but not before day 1, and closes 30 days after
        // it opens: emergence on day 100 gives 86 to 116, on day 5 gives 1 to 31, on day 349 gives
        // 335 to 365. From day 350 on the end stays at 365.
        pattern.First = emergenceDay >= 15 ? emergenceDay - 14 : 1;
        pattern.Last = emergenceDay >= 350 ? 365 : pattern.First + 30;
    } else {
        pattern.First = 1;
        pattern.Last = 365;
    }
    return pattern;
}
