// The default application patterns of one substance on one crop at every
// location and season, read at once (TdmPlovaADO::GetDefaultApplicationPatterns)
// so that creating the runs of a crop asks the store once, not once per run.
#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <utility>

class TDefaultPatterns
{
public:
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

    explicit TDefaultPatterns(bool airBlast);

    /// The substance's stored pattern at the location and season.
    void AddStored(int locationID, const QString &cropNr, const TPattern &pattern);
    /// The crop's emergence at the location and season.
    void AddEmergence(int locationID, const QString &cropNr, const QDate &emergence);

    /// The stored pattern, or the composed default: "air blast" or "ground
    /// spray" by the crop's flag, one application, interval 1, a window from
    /// the emergence day (the whole year without a scenario).
    TPattern Get(int locationID, const QString &cropNr) const;

private:
    using TKey = std::pair<int, QString>;

    bool FAirBlast;
    /// The first of each key, as a query without order would give it.
    std::map<TKey, TPattern> FStored;
    std::map<TKey, QDate> FEmergence;
};
