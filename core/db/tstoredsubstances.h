// What the store keeps of substances: the refresh's record of what the
// substance library said of each substance when its projects' status flags
// were computed, and which substances the runs use.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class TdmPlovaADO;

class TStoredSubstances
{
public:
    explicit TStoredSubstances(TdmPlovaADO &module);
    TStoredSubstances(const TStoredSubstances &) = delete;
    TStoredSubstances &operator=(const TStoredSubstances &) = delete;

    /// What the substance library said of a substance when the status
    /// flags of its projects were computed.
    struct TSubstanceState
    {
        bool Known = false;
        bool Incomplete = false;
        bool Ambiguous = false;
        QString Checksum;

        bool operator==(const TSubstanceState &other) const;
        bool operator!=(const TSubstanceState &other) const { return !(*this == other); }
    };
    /// A record per stored substance; empty where not computed yet.
    using TSubstanceRecords = std::map<QString, std::optional<TSubstanceState>>;
    /// The substances' records, read with one statement.
    TSubstanceRecords SubstanceStates();
    /// Records each of `states` where the stored record is still what `read`
    /// (from SubstanceStates) says, and adds those `read` lacks: another
    /// user's refresh since keeps its record. The caller's transaction, if any.
    void RecordSubstanceStates(const std::map<QString, TSubstanceState> &states,
                               const TSubstanceRecords &read);
    /// Every distinct SubstanceGUID of the runs.
    QStringList UsedSubstanceGUIDs();

private:
    TdmPlovaADO &FModule;
};
