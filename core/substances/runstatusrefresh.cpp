#include "runstatusrefresh.h"

#include <db/retryonce.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <substances/metabolitewalk.h>
#include <substances/tsubstancecheck.h>
#include <util/failurelog.h>
#include <util/iprogress.h>
#include <util/progress.h>
#include <util/twaitcursor.h>

#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using TRunStatusRow = TRunStatusTable::TRunStatusRow;

// The four flags as bits, in the order Incomplete, Changed, Ambiguous, Export.
using TFlagBits = quint8;
constexpr TFlagBits cAllFlags = 0xF;

using TSubstanceState = TStoredSubstances::TSubstanceState;

// A project as kept between reading and writing: its listed runs are those
// from the previous project's RunsEnd up to its own, the first of them
// naming the substance.
struct TStoredProject
{
    int ProjectID = 0;
    int ListRows = 0;
    quint32 RunsEnd = 0;
    int Substance = 0;
    int Checksum = 0;
};

// Everything the refresh needs of the store, five bytes per run (its ID,
// and which of its stored flags read exactly "YES" and which exactly "NO");
// the texts that repeat from run to run are kept once.
class TStoredStatus
{
public:
    void Add(const TRunStatusTable::TProjectRunStatus &project)
    {
        TStoredProject stored;
        stored.ProjectID = project.ProjectID;
        stored.ListRows = project.ListRows;
        for (const TRunStatusRow &run : project.Runs) {
            const std::array<const QString *, 4> texts{&run.Incomplete, &run.Changed, &run.Ambiguous,
                                                       &run.Export};
            TFlagBits yes = 0;
            TFlagBits no = 0;
            for (int i = 0; i < 4; ++i) {
                yes |= *texts[i] == QLatin1String("YES") ? 1 << i : 0;
                no |= *texts[i] == QLatin1String("NO") ? 1 << i : 0;
            }
            FRunIDs.push_back(run.RunID);
            FRunFlags.push_back(TFlagBits(yes | no << 4));
        }
        stored.RunsEnd = quint32(FRunIDs.size());
        if (!project.Runs.empty()) {
            stored.Substance = Intern(project.Runs.front().SubstanceGUID);
            stored.Checksum = Intern(project.Runs.front().SubstanceCheckSum);
        }
        FProjects.push_back(stored);
    }

    int ListRows() const
    {
        int rows = 0;
        for (const TStoredProject &project : FProjects)
            rows += project.ListRows;
        return rows;
    }

    const std::vector<TStoredProject> &Projects() const { return FProjects; }
    int RunID(quint32 run) const { return FRunIDs[run]; }
    /// Whether the run's stored flags are exactly the texts of `flags`.
    bool StoredAs(quint32 run, TFlagBits flags) const
    {
        return FRunFlags[run] == TFlagBits(flags | (cAllFlags & ~flags) << 4);
    }
    /// Whether the run has no status row (no flag reads "YES" or "NO").
    bool Missing(quint32 run) const { return FRunFlags[run] == 0; }
    const QString &Text(int index) const { return FTexts[index]; }

private:
    int Intern(const QString &text)
    {
        const auto found = FTextIndex.constFind(text);
        if (found != FTextIndex.constEnd())
            return *found;
        FTexts << text;
        FTextIndex.insert(text, FTexts.size() - 1);
        return FTexts.size() - 1;
    }

    std::vector<TStoredProject> FProjects;
    std::vector<int> FRunIDs;
    std::vector<TFlagBits> FRunFlags;
    QStringList FTexts;
    QHash<QString, int> FTextIndex;
};

bool IsIncomplete(TDRAVInterface &drav, const QString &guid, const QString &incompleteName)
{
    TDRAVAttributeList attributes;
    drav.GetSubstanceInfoListByGUID(guid, true, attributes);
    return drav.StrToBoolean(attributes.Value(incompleteName));
}

// What the library says of each substance. It does not change during a
// refresh, so it is asked once per substance, not once per project.
class TLibraryStates
{
public:
    TLibraryStates()
        : FDrav(*TDRAVInterface::GetSingleton())
        , FIncompleteName(FDrav.IncompleteAttributeName())
    {
        FCheck.GetDravSubstanceCompleteList();
        FCheck.CheckMetabolites();
    }

    const TSubstanceState &State(const QString &guid)
    {
        auto state = FAsked.find(guid);
        if (state == FAsked.end())
            state = FAsked.emplace(guid, Ask(guid)).first;
        return state->second;
    }

    /// Every state asked so far, by substance.
    const std::map<QString, TSubstanceState> &Asked() const { return FAsked; }

private:
    TSubstanceState Ask(const QString &guid)
    {
        TSubstanceState state;
        TDRAVAttributeList attributes;
        FDrav.GetSubstanceInfoListByGUID(guid, true, attributes);
        state.Known = !attributes.Value(QStringLiteral("SubstanceCode")).isEmpty();
        if (!state.Known)
            return state;
        state.Incomplete = FDrav.StrToBoolean(attributes.Value(FIncompleteName));
        if (!state.Incomplete) {
            std::vector<TSubstanceMetabolite> metabolites;
            GetMetabolities(FDrav, guid, cSoil, metabolites);
            state.Incomplete
                = std::any_of(metabolites.begin(), metabolites.end(), [&](const TSubstanceMetabolite &m) {
                      return IsIncomplete(FDrav, m.substanceGUID, FIncompleteName);
                  });
            state.Ambiguous = !FCheck.SubstanceOKinList(guid);
        }
        state.Checksum = FDrav.GetSubstanceChecksumByGUID(guid);
        return state;
    }

    TDRAVInterface &FDrav;
    TSubstanceCheck FCheck;
    const QString FIncompleteName;
    std::map<QString, TSubstanceState> FAsked;
};

// The flags of a project whose substance the library knows. A changed
// substance does not block the export.
TFlagBits ProjectFlags(const QString &storedChecksum, const TSubstanceState &state)
{
    const TFlagBits exportBit = 1 << 3;
    const bool changed = storedChecksum != state.Checksum;
    const bool canExport = !state.Incomplete && !state.Ambiguous;
    return TFlagBits((state.Incomplete ? 1 : 0) | (changed ? 2 : 0) | (state.Ambiguous ? 4 : 0)
                     | (canExport ? exportBit : 0));
}

TRunStatusRow StatusRow(int runID, TFlagBits flags)
{
    const auto text = [flags](int bit) {
        return TdmPlovaADO::GetDatabaseBoolStr(flags & (1 << bit));
    };
    TRunStatusRow row;
    row.RunID = runID;
    row.Incomplete = text(0);
    row.Changed = text(1);
    row.Ambiguous = text(2);
    row.Export = text(3);
    return row;
}

// Which projects a refresh recomputes: all of them, or those whose
// substance's record is not the library's state now.
enum class TRefreshScope { AllProjects, ChangedSubstances };

// Up to this many projects are read one by one; more are read in one pass
// over every run, which costs less per project.
constexpr int cProjectsReadApart = 2000;

// The projects with a run of a substance whose record is not standing, and
// the noted ones: every project a pass over all would recompute, as a save
// that brings a substance without a record notes its project. None when
// they are too many to read apart.
std::optional<std::set<int>> ProjectsToRecompute(const TStoredSubstances::TSubstanceRecords &records,
                                                 const QSet<QString> &standing, const QSet<int> &pending)
{
    std::set<int> projects(pending.begin(), pending.end());
    for (const auto &record : records) {
        if (standing.contains(record.first))
            continue;
        const std::set<int> found
            = dmPlovaADO->RunStatus().ProjectsOfSubstance(record.first, cProjectsReadApart);
        projects.insert(found.begin(), found.end());
        if (int(projects.size()) > cProjectsReadApart)
            return std::nullopt;
    }
    return projects;
}

void RefreshProjects(TRefreshScope scope)
{
    const TWaitCursor cursor;

    TdmPlovaADO &module = *dmPlovaADO;
    TLibraryStates library;
    const TStoredSubstances::TSubstanceRecords records = module.Substances().SubstanceStates();
    const std::map<QString, int> pending = module.RunStatus().PendingRunStatus();
    QSet<int> pendingProjects;
    for (const auto &note : pending)
        pendingProjects.insert(note.second);
    // The substances whose projects' flags were computed from what the
    // library says now: a full pass would not change them, unless a save
    // wrote a project's flags since.
    QSet<QString> standing;
    if (scope == TRefreshScope::ChangedSubstances) {
        for (const auto &[guid, record] : records)
            if (record && *record == library.State(guid))
                standing.insert(guid);
        if (standing.size() == qsizetype(records.size()) && pending.empty())
            return;
    }

    TStoredStatus stored;
    const auto add = [&](const TRunStatusTable::TProjectRunStatus &project) {
        stored.Add(project);
    };
    const std::optional<std::set<int>> some = scope == TRefreshScope::ChangedSubstances
                                                  ? ProjectsToRecompute(records, standing, pendingProjects)
                                                  : std::nullopt;
    if (some)
        module.RunStatus().ForEachProjectRunStatus(*some, add);
    else
        module.RunStatus().ForEachProjectRunStatus(add);

    const std::unique_ptr<IProgress> wait = GetWaitForm(
        QCoreApplication::translate("runstatusrefresh", "Updating projects"), stored.ListRows());
    wait->Start();
    const auto stopWait = qScopeGuard([&] { wait->Stop(); });

    // Only the runs whose flags change are written, after the whole pass: a
    // failure on the way leaves the store as it was.
    std::vector<TRunStatusRow> changed;
    quint32 runsBegin = 0;
    for (const TStoredProject &project : stored.Projects()) {
        const QString &guid = stored.Text(project.Substance);
        if (project.RunsEnd > runsBegin
            && (!standing.contains(guid) || pendingProjects.contains(project.ProjectID))) {
            const TSubstanceState &state = library.State(guid);
            // The store may be shared: a substance missing from this user's
            // library says nothing of the project, which keeps its flags.
            // Runs without a status row get one in any case, not exportable
            // when nothing is known of their substance.
            const TFlagBits flags = state.Known ? ProjectFlags(stored.Text(project.Checksum), state) : 0;
            for (quint32 run = runsBegin; run < project.RunsEnd; ++run) {
                if (state.Known ? !stored.StoredAs(run, flags) : stored.Missing(run))
                    changed.push_back(StatusRow(stored.RunID(run), flags));
            }
        }
        runsBegin = project.RunsEnd;
        for (int i = 0; i < project.ListRows; ++i)
            wait->NextStep();
    }

    // What every substance's projects were computed from now, where the
    // record says otherwise.
    std::map<QString, TSubstanceState> newRecords;
    for (const auto &[guid, state] : library.Asked()) {
        const auto record = records.find(guid);
        if (record == records.end() || record->second != state)
            newRecords.emplace(guid, state);
    }
    if (changed.empty() && newRecords.empty() && pending.empty())
        return;
    TDbTransaction transaction(module);
    module.RunStatus().UpdateRunStatuses(changed);
    module.Substances().RecordSubstanceStates(newRecords, records);
    module.RunStatus().ClearPendingRunStatus(pending);
    transaction.Commit();
}

} // namespace

void UpdateRunStatusForAllProjects()
{
    // Other users' refreshes may write the same status rows at once: the
    // second pass reads what they committed.
    LoggingFailures(QStringLiteral("Run status refresh"),
                    [] { RetryOnce(*dmPlovaADO, [] { RefreshProjects(TRefreshScope::AllProjects); }); });
}

void UpdateRunStatusOfChangedSubstances()
{
    LoggingFailures(QStringLiteral("Run status refresh"), [] {
        RetryOnce(*dmPlovaADO, [] { RefreshProjects(TRefreshScope::ChangedSubstances); });
    });
}
