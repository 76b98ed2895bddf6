// The projects and runs: the project list, a project with its runs, their
// schemes and applications, read and written. Objects handed out are new and
// belong to the caller.
#pragma once

#include <db/tdataset.h>

#include <QDateTime>
#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class TAggregationList;
class TApplicationScheme;
class TProject;
class TRun;
class TRunApplication;
class TSchemeRowMapper;
class TdmPlovaADO;

class TProjectStore
{
public:
    explicit TProjectStore(TdmPlovaADO &module);
    TProjectStore(const TProjectStore &) = delete;
    TProjectStore &operator=(const TProjectStore &) = delete;

    // Objects handed out are new and belong to the caller. Failures pass to
    // the caller as EPlovaError (the inserts' naming the row beside the
    // driver's message; EDbConflict for a conflict with another user's
    // transaction) and show nothing. Every write joins the caller's
    // transaction; the writes that take several statements are one
    // transaction themselves.

    /// Reopens the project list: one row per ORBIK project with runs and per
    /// substance of its runs (ProjectID, Caption, Description, SubstanceGUID,
    /// CreationDate, ModificationDate, Path), by ProjectID. Throws
    /// EPlovaError with the driver's message, the list closed.
    void OpenProjects();
    /// Reopens the run list of the project (RunID, Caption, SubstanceGUID, CropID, LocationID, Crop,
    /// OrbikCropNr, Location, Waterlayer, Selected, NrOfApps,
    /// ApplicationSchemeID, LateralEntryTypeID, OrbikFirstDayYrApp,
    /// OrbikLastDayYrApp, OrbikMinIntervalApps, Method, and the run's
    /// scenario: ScenarioCropNr, null without one, EmergenceDate,
    /// HarvestDate). Throws as OpenProjects.
    void OpenRuns(int aProjectID);
    TDataSet &ProjectTable() { return qryProjects; }
    /// One row of the project list, its path where this user's files lie (ProjectPath).
    struct TProjectListRow
    {
        int ID = 0;
        QString Caption;
        QString Path;
        QDateTime CreationDate;
    };
    /// Reopens the project list and hands out its rows, in its order.
    std::vector<TProjectListRow> ProjectListRows();
    TDataSet &RunTable() { return qryRuns; }

    /// The project with its runs; null when it has no runs.
    std::unique_ptr<TProject> GetProject(int aProjectID);
    /// Reopens the project list and loads each of its projects once
    /// (GetProject), in list order. Throws as OpenProjects.
    std::vector<std::unique_ptr<TProject>> GetProjects();
    /// A project as GetProjects lists it, without its runs: what its first
    /// listed run (GetRuns) gives it, when it has one.
    struct TListedProject
    {
        int ID = 0;
        QString Caption;
        QString Description;
        QString Path;
        QDateTime CreationDate;
        QDateTime ModificationDate;
        bool SingleApp = false;
        int ChangeCount = 0;
        bool HasListedRun = false;
        QString SubstanceGUID;
        bool Incomplete = false;
        bool Changed = false;
        bool Ambiguous = false;
        bool CanExport = false;
        /// The reference-data version of the last export; none before the first.
        std::optional<int> ExportedReferenceData;
    };
    /// The projects of GetProjects in its order, in one statement; only
    /// those with an ID from `fromID` to `toID` when given.
    std::vector<TListedProject> GetProjectList(int fromID = 0, int toID = std::numeric_limits<int>::max());
    /// The IDs of the projects GetProjectList lists, in its order, without
    /// reading anything else of them.
    std::vector<int> GetProjectListIDs();
    /// The projects of GetProjectList, each as GetProject gives it but with
    /// its runs not loaded yet (TProject::LoadRuns).
    std::vector<std::unique_ptr<TProject>> GetProjectsWithoutRuns(int fromID = 0,
                                                                  int toID = std::numeric_limits<int>::max());
    /// TRun elements by RunID: a run once per method of its applications,
    /// not at all without status row or applications.
    std::unique_ptr<TAggregationList> GetRuns(int aProjectID);
    /// Null when the scheme has no application.
    std::unique_ptr<TApplicationScheme> GetApplicationScheme(int aSchemeID);
    /// The schemes of the project's runs, in one read.
    TSchemeRowMapper GetProjectSchemes(int aProjectID);
    /// No project has this caption, letter case aside.
    bool IsUniqueProjectName(const QString &ProjectName);
    /// The same; when false, `aProjectID` is the lowest ID with that caption.
    bool IsUniqueProjectName(const QString &ProjectName, int &aProjectID);
    /// The caption and change counter of a stored project (empty and 0 when not stored).
    struct TProjectVersion
    {
        QString Caption;
        int ChangeCount = 0;
    };
    TProjectVersion GetProjectVersion(int aProjectID);

    /// Inserts the project under the next ProjectID and records that ID in
    /// SysTables; returns the ID. Throws EPlovaError naming the path when it
    /// is too long for the column.
    int InsertProject(const QString &aCaption, const QString &aDescription, const QString &aPath,
                      const QString &aComment, const QDateTime &aCreationDate,
                      const QDateTime &aModificationDate);
    /// Inserts one run row, Selected "YES".
    void InsertRun(int aRunID, const QString &aCaption, int ProjectID, int LocationID,
                   int aLateralEntryTypeID, const QString &SubstanceGUID, const QString &SubstanceCheckSum,
                   int aCropID, int ApplicationSchemeID, const QDateTime &RunCreationDate,
                   const QDateTime &RunModificationDate, const QString &Comment, const QString &Description,
                   bool Locked, const QString &aOrbikCropNr, int aOrbikFirstDayYrApp, int aOrbikLastDayYrApp,
                   int OrbikMinIntervalYrApp, bool aSelectedForExport);
    /// Inserts the run's status row with its flags, "NO" unless given.
    void InsertRunStatus(int aRunID, bool aIncomplete = false, bool aChanged = false, bool aAmbiguous = false,
                         bool aExport = false);
    void InsertApplicationScheme(int ApplicationSchemeID, const QString &aCaption, bool aLocked);
    /// Inserts `Appl` as application `aID` of the scheme.
    void InsertAbsoluteApplications(int aID, int ApplicationSchemeID, const TRunApplication &Appl);
    /// Rewrites the run's window and replaces its scheme's applications (for
    /// every run sharing the scheme) by the run's, numbered above the highest
    /// application ID in use; SysTables is the caller's. Throws EPlovaError
    /// "Run with RunID n not found" when the run is not stored; nothing is
    /// then changed.
    void UpdateRun(const TRun &aRun);
    /// Deletes the run with its status row, and its scheme with the scheme's
    /// applications when no other run uses the scheme.
    void RemoveRun(int aRunID);
    /// Deletes the project with its runs and their status rows, and the
    /// schemes (with applications) that no run of another project uses.
    void RemoveProject(int aProjectID);
    /// Sets the path of every example project to the projects directory
    /// with a trailing separator followed by the project's caption. False,
    /// with nothing changed, when a path would not fit the column. A team
    /// store's rows are shared: they stay as they are (the example projects
    /// resolve per user, ProjectPath), and the answer is true.
    bool UpdateExampleProjects(const QString &aPath);
    /// Whether a project's path (ProjectPath) is `dir`, both cleaned.
    bool IsProjectPath(const QString &dir);
    /// Where this user's files of a stored project lie. The embedded store
    /// keeps full paths. A team store keeps each project's folder relative
    /// to the projects directory, resolved under this user's own
    /// cProjectsPath; an example project, or a full path stored before, by
    /// its folder name alone.
    QString ProjectPath(int aProjectID, const QString &aCaption, const QString &aStoredPath) const;
    /// What InsertProject stores for the project folder `aPath`: on a team
    /// store the folder relative to the projects directory (its name alone
    /// when it lies elsewhere), so that no user's own path is shared.
    QString StoredProjectPath(const QString &aPath) const;
    /// Writes the run's SelectedForExport; false when the run is not stored.
    bool UpdateRunSelectedForExport(int aRunID, bool aSelectedForExport);
    /// Writes the four flags of the run's status row.
    void UpdateRunStatus(int aRunID, bool aIncomplete, bool aChanged, bool aAmbiguous, bool aExport);

    /// Sets SingleApp "YES"; false when the project is not stored.
    bool SetProjectSingleApp(int aProjectID);

private:
    // The lists left open for the caller.
    TDataSet qryProjects;
    TDataSet qryRuns;
    TdmPlovaADO &FModule;
};
