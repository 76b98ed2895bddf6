// The application database module: the one connection to data/PLOVA.FDB,
// its transactions and ID bookkeeping, and the concerns that own the
// statements of their tables (KAVREN input, run status, ...).
#pragma once

#include <db/itransactional.h>
#include <db/tcommitwork.h>
#include <db/tdataset.h>
#include <db/texportintents.h>
#include <db/tkavrentables.h>
#include <db/trunstatustable.h>
#include <db/tstatementwatch.h>
#include <db/tstoredsubstances.h>
#include <db/tstoreindexes.h>
#include <db/ttablechecksum.h>
#include <db/ttransactionnesting.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class TAggregationList;
class TApplicationScheme;
class TAssociationList;
class TCrop;
class TDefaultItem;
class TDefaultPatterns;
class TDRAVInterface;
class TProject;
class TRun;
class TRunApplication;
class TSchemeRowMapper;
class TWaterLayer;

class TDatabaseStore;

class TdmPlovaADO : public ITransactional
{
public:
    /// Creates the module with its connection closed.
    TdmPlovaADO();
    /// Closes every dataset and the connection.
    ~TdmPlovaADO() override;
    TdmPlovaADO(const TdmPlovaADO &) = delete;
    TdmPlovaADO &operator=(const TdmPlovaADO &) = delete;

    /// Opens the connection on the store's database. Throws EPlovaError
    /// with the driver's message when it cannot.
    void Connect(const TDatabaseStore &store);
    /// The embedded database file, as the administrator.
    void Connect(const QString &databaseFile);
    bool Connected() const;
    void CloseDataBasePLOVA();
    QSqlDatabase Database() const;
    /// The connection is to a server store, not the embedded file.
    bool IsServerStore() const { return FServerStore; }

    /// Writes of one user action go through one transaction. Nested calls
    /// join the outermost one; a rollback anywhere rolls back all of it.
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool InTransaction() const { return FNesting.Active(); }
    /// The caption of the project the running transaction saves (the last
    /// one it claimed or inserted); empty when none.
    const QString &SavingProject() const { return FSavingProject; }
    /// Makes `dir` (with missing parents) under its staging name just before
    /// the outermost commit and puts it in place right after it; when it
    /// cannot be made, that commit rolls back and throws EPlovaError. A
    /// commit that fails takes the staged directory with it, and a kill
    /// leaves at most the staging directory, which start-up removes.
    /// Without a running transaction it is made at once.
    void CreateDirectoryAtCommit(const QString &dir);
    /// Runs `action` after the outermost commit has succeeded; dropped when
    /// the transaction rolls back. Without a running transaction it runs at once.
    void AfterCommit(std::function<void()> action);

    // ---- The concerns: each owns its statements and runs them here ----
    TExportIntents &ExportIntents() { return FExportIntents; }
    TKavrenTables &Kavren() { return FKavren; }
    TRunStatusTable &RunStatus() { return FRunStatus; }
    TStoredSubstances &Substances() { return FSubstances; }
    TStoreIndexes &Indexes() { return FIndexes; }

    static QString GetDatabaseBoolStr(bool flag);
    /// True exactly when the upper-cased text is "YES".
    static bool SetDatabaseBoolStr(const QString &text);

    /// Closes and reopens the dataset. Throws EPlovaError with the driver's
    /// message, the dataset closed.
    void OpenDataSet(TDataSet &dataSet);

    /// Runs one statement with its bound values; throws EPlovaError with
    /// the driver's message on failure. Returns the rows affected.
    int Execute(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row, or a null value when there is no row.
    QVariant SelectValue(const QString &sql, const QVariantList &values = {});
    /// Every row of one statement with its bound values (throws as Execute).
    TDataSet Query(const QString &sql, const QVariantList &values = {});
    /// Statements prepared once per transaction; empty outside one.
    const TPreparedStatements &Statements() const { return FStatements; }
    TPreparedStatements &Statements() { return FStatements; }

    // ---- Projects and runs (tdmplovaado_store.cpp) ----
    //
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
    /// OrbikLastDayYrApp, OrbikMinIntervalApps, Method). Throws as
    /// OpenProjects.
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
    /// 1 when SYSDBINFO has no row.
    int GetDBVersion();
    /// The caption and change counter of a stored project (empty and 0 when not stored).
    struct TProjectVersion
    {
        QString Caption;
        int ChangeCount = 0;
    };
    TProjectVersion GetProjectVersion(int aProjectID);
    /// Claims the project for the running transaction's save: counts its
    /// change counter up when it still is `aChangeCount` (what the caller
    /// loaded), else throws EPlovaError "The project "aCaption" was changed
    /// by another user since you opened it. Reload it and make your change
    /// again." Once per project and transaction; `aChangeCount` follows the
    /// stored counter once the transaction commits, so it must outlive it.
    void ClaimProjectChange(int aProjectID, const QString &aCaption, int &aChangeCount);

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

    /// The statement of the highest `column` in `table` (null when empty):
    /// the rows from the ID its SysTables row records on, through the primary
    /// key, and all rows only when none is left there. Both are this
    /// module's constants.
    static QString HighestIDQuery(const QString &table, const QString &column);
    /// The highest ID in use; 0 for an empty table. Inside a transaction the
    /// first call for a table reserves a range of IDs above every one in use
    /// or reserved, in a short transaction of its own that moves the table's
    /// SysTables.HighestID on (no saving transaction holds that row); the
    /// answer is then the highest of the range's IDs the transaction used,
    /// or the ID below the range. Rows inserted above the range widen it
    /// while no other user reserved meanwhile, else throw EDbConflict (the
    /// next run of the work reserves enough at once). The commit gives back
    /// what it left unused when nobody reserved after it, so that HighestID
    /// is the highest ID in use when users do not overlap, and never below it.
    int GetLastProjectID();
    int GetLastRunID();
    int GetLastApplicationSchemesID();
    int GetLastApplicationID();
    /// Records the ID as in use: in a transaction it stays reserved (widening
    /// the range as an insert does), without one it is written to SysTables.
    void UpdateProjectIDinSysTables(int aProjectID);
    void UpdateRunIDinSysTables(int aRunID);
    /// Records the highest scheme and application IDs in use; in a
    /// transaction only for the tables it reserved IDs of.
    void UpdateApplicationsinSysTables();
    /// The highest CFID in use; 0 for an empty table.
    int GetLastCFUpstreamCatchmentID();
    /// Records `aCFID` as a correction-factor ID in use (as UpdateProjectIDinSysTables).
    void UpdateCFUpstreamCatchmentInSysTables(int aCFID);
    /// Before an insert of `id`: widens the transaction's range of `table`
    /// to hold it; throws EDbConflict when another user reserved above the
    /// range meanwhile.
    void Reserve(const QString &table, const QString &column, int id);
    /// How long the work of one action is run again after conflicts with
    /// other users before it is reported busy (RetryOnce); 30 s unless set.
    int BusyTimeoutMs() const { return FBusyTimeoutMs; }
    void SetBusyTimeoutMs(int milliseconds) { FBusyTimeoutMs = milliseconds; }
    /// How long one statement may wait for another user's lock before it
    /// ends with EDbConflict (TStatementWatch); 10 s unless set.
    void SetLockTimeoutMs(int milliseconds);

    // ---- Reference data (tdmplovaado_reference.cpp) ----
    //
    // Lists handed out are new and belong to the caller (TCrop, TLocation
    // elements in a TAggregationList). Datasets handed out by pointer belong to
    // the module and stay open until their Close operation or the next call
    // that reopens them; the caller reads them and never frees them.
    // Failures of the database pass to the caller as EPlovaError.

    /// Rows 1 onward: location caption, station caption, emergence and
    /// harvest date as "12-Sep"; row 0 holds the caller's headers.
    using TTextGrid = QVector<QStringList>;

    // Filling the reference cache: each adds one element per row to `list`.
    /// TCropObject per offered crop, in CropNr order.
    void GetSingletonCrops(TAggregationList &list);
    /// TLocationObject per location with Locked = "YES", by LocationID.
    void GetSingletonLocations(TAggregationList &list);
    /// TOrbikScenario per row of OrbikScenarios.
    void GetSingletonOrbikScenarios(TAggregationList &list);
    /// TApplicationMethod per method, by ApplicationMethodID.
    void GetSingletonApplicationMethods(TAggregationList &list);
    /// TCAMDefaults per row, in table order (CAMDefaultID).
    void GetSingletonCAMDefaults(TAggregationList &list);
    /// ID and description of every CAM type, by ID.
    void GetSingletonCAMTypes(std::vector<std::pair<int, QString>> &camTypes);

    /// A TCrop per offered crop (CropNr below 26, CropID above 0), in CropNr
    /// order; with `inclAll` also the drift calculator's extra crops (CropNr
    /// 26 and above, such as aerial application).
    std::unique_ptr<TAggregationList> GetAllCrops(bool inclAll);
    /// The rows of those crops: CropID, Caption, Dir_Name, GanzelmeierID,
    /// DistanceCropBank, CropNr, AirBlast, in CropNr order.
    TDataSet GetCropTable(bool inclAll);
    /// Replaces `list` with the captions of the offered crops (`inclAll` as above).
    void GetCrops(bool inclAll, QStringList &list);
    /// Null when there is no such crop.
    std::unique_ptr<TCrop> GetCrop(int cropID);
    /// Empty for an unknown crop.
    QString GetCropDirName(int cropID);
    /// False for an unknown crop.
    bool IsCropWithAirBlast(int cropID);
    /// -1 when no crop has exactly that caption.
    int GetCropID(const QString &caption);

    /// Replaces `list` with the captions of the locations with Locked = "YES";
    /// `inclAll` changes nothing.
    void GetLocations(bool inclAll, QStringList &list);
    /// A TLocation per row of Locations (locked or not), by LocationID, with
    /// its water-layer captions and its first crops attached.
    std::unique_ptr<TAggregationList> GetAllLocations();
    /// GetAllLocations without the locations that grow none of the selected
    /// crops (TCrop elements) as first crop or have no water layer of one of
    /// the selected waterbody codes.
    std::unique_ptr<TAggregationList> GetAllowedLocations(const TAssociationList &SelectedCrops,
                                                          const QStringList &SelWaterbodyTypes);
    /// Replaces `list` with the IDs, as text, of the crops grown at the
    /// location as first crop.
    void CropsAtLocation(int locationID, QStringList &list);
    /// Captions of the location's water layers.
    QStringList GetWaterbodyTypes(int locationID);
    /// Captions of the drift calculator's water layers ("orbik_..."), by ID.
    QStringList GetAllOrbikWaterbodyTypes();
    /// -1 when no location has exactly that caption.
    int GetLocationID(const QString &caption);
    /// The location's water layer (the first when there are several); depth
    /// 0.3 for hydrology type 2, else 1.0; segment length 0. Null when none.
    std::unique_ptr<TWaterLayer> GetWaterLayer(int locationID);
    /// The same for the water layer with exactly that caption.
    std::unique_ptr<TWaterLayer> GetWaterLayer(const QString &caption);
    /// Locked locations whose water-layer caption has `code` as fourth
    /// character (any case): Locked, LocationCaption, MeteoStationsCaption,
    /// Caption (water layer), HydrologyTypeCaption.
    TDataSet &OpenLocationsAtWaterlayer(const QString &code);

    /// The information window's location list: GroupCode, LocationID,
    /// LocationCaption, TypeCaption, MeteoCaption, one row per locked
    /// location and group code.
    TDataSet &OpenORBIKLocations();
    void CloseORBIKLocations();
    /// LocationID of the current row of that list, its caption going to
    /// currentLocationCaption; 0 when the list is closed.
    int GetCurrentLocationID();
    /// The information window's crop list: the offered crops with CropID
    /// and Caption.
    TDataSet &OpenCrops();
    void CloseCrops();
    /// Of the current row of the crop list: 0 and "<unknown>" when closed.
    int GetCurrentCropID() const;
    QString GetCurrentCropCaption() const;
    /// Reopens the crops grown at the location as first crop: every crop
    /// column plus IrrigationUsed, in CropNr order.
    TDataSet &GetCropsAtLocation(int locationID);

    /// Reopens the OrbikScenarios rows of the crop at the location, first
    /// crop before second crop.
    TDataSet &GetCropLocation(int cropID, int locationID);
    /// False, with 1 January and 31 December 1900, when there is no such scenario.
    bool GetCropDates(int cropID, int locationID, const QString &cropNr, QDate &emergence, QDate &harvest);
    /// Replaces `list` with the captions of the locations where the crop is
    /// grown as first crop.
    void GetLocationsWithCrop(int cropID, QStringList &list);
    /// Queries the first-crop scenarios of the crop list's current crop and
    /// fills `grid` from row 1; the grid gets one row more than the query.
    void GetLocationsWithCrops(TTextGrid &grid);
    /// Appends a header line and a line per row of the query of the last
    /// grid call ("     %-10s %-20s %-20s %-20s"), then goes back to its first row.
    void GetLocationsWithCrops(QStringList &lines);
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

    /// All method names by ApplicationMethodID, without the one at position
    /// `ExclMeth` (0-based) when that is a position of the list.
    QStringList GetApplicationMethodes(int ExclMeth);
    /// ID of the method with exactly that name (letter case counts); 0 when none.
    int GetApplicationMethodID(const QString &method);
    /// The same; -1 when none.
    int GetMethodID(const QString &method);
    /// Descriptions of the CAM types allowed for the method, its default first.
    QStringList GetAllowedCAMTypes(const QString &method);
    /// ID of the CAM type with exactly that description; 0 when none.
    int GetCAMnr(const QString &description);
    int GetCAMTypeID(const QString &description);

    // ---- Application window rule (tdmplovaado_window.cpp) ----

    /// Accepts a window of at least 30 days plus (NrOfApps - 1) x MinInterval,
    /// a last day not after the first one lying in the next year (with a
    /// warning when `doShow`); otherwise throws EPlovaError with the reason.
    static void CheckApplicationWindow2(int MinInterval, int NrOfApps, int FirstDay, int LastDay,
                                        bool doShow);
    /// The warning about a last day not after the first one.
    static QString YearWrapWarning();

    // ---- Substance library (tdmplovaado_drav.cpp) ----

    /// The substance library object; not owned. Empty while the KAVREN shell runs.
    TDRAVInterface *iDrav = nullptr;
    /// Caption of the location last read by GetCurrentLocationID.
    QString currentLocationCaption;

private:
    /// IDs (Base, Top] of one table, reserved for the running transaction.
    struct TReservation
    {
        QString Column;
        int Base = 0;
        int Top = 0;
        /// SysTables.HighestID before the range was reserved.
        QVariant Was;
        /// The highest ID recorded as in use (Update…inSysTables): kept at
        /// the commit, not counted by GetLast…ID, as before.
        int Taken = 0;
    };
    /// GetLast…ID of one table; see there.
    int HighestID(const QString &table, const QString &column);
    /// The highest ID of the range the transaction used, or the one below it.
    int HighestUsed(const QString &table, const TReservation &range);
    /// The transaction's reservation of `table`, made when it has none.
    TReservation &Reservation(const QString &table, const QString &column);
    /// Moves SysTables.HighestID of `table` from `from` to `to` in a
    /// transaction of its own; false when it no longer is `from`.
    bool MoveHighestID(const QString &table, int from, const QVariant &to);
    /// Update…inSysTables of one table; see there.
    void RecordID(const QString &table, const QString &column, int id);
    /// Gives back the unused tail of every range when nobody reserved after
    /// it (see GetLastProjectID); all of it when the transaction rolls back.
    void ReturnUnusedIDs(bool committing);
    /// Runs one statement under the lock timeout.
    void Watched(const std::function<void()> &statement);
    /// Forgets what belongs to the transaction that ends.
    void ForgetTransaction();

    TExportIntents FExportIntents{*this};
    TKavrenTables FKavren{*this};
    TRunStatusTable FRunStatus{*this};
    TStoredSubstances FSubstances{*this};
    TStoreIndexes FIndexes{*this};

    QString FConnectionName;
    bool FServerStore = false;
    TTransactionNesting FNesting;
    TCommitWork FCommitWork;
    TPreparedStatements FStatements;
    /// The transaction's ID ranges, by table.
    std::map<QString, TReservation> FReserved;
    /// IDs per table that the last run of a work needed: the next run
    /// reserves that many at once. Kept over a rollback, cleared by a commit.
    std::map<QString, int> FWanted;
    int FBusyTimeoutMs = 30000;
    int FLockTimeoutMs = 10000;
    /// The lock timeout of the open connection.
    std::unique_ptr<TStatementWatch> FWatch;
    /// Projects claimed by the transaction (ClaimProjectChange).
    std::set<int> FClaimedProjects;
    QString FSavingProject;

    // ---- Projects and runs: the lists left open for the caller ----
    TDataSet qryProjects;
    TDataSet qryRuns;

    // ---- Reference data: datasets left open for the caller ----
    TDataSet qryLocationsAtWaterlayer;
    TDataSet qryORBIKLocations;
    TDataSet qryCrops;
    TDataSet qryCropsAtLocation;
    TDataSet qryCropLocation;
    TDataSet qryLocationsWithCrops;
    TDataSet qryDefaults;
};

/// The process's application database module (replaced around each run
/// of the KAVREN shell).
extern std::unique_ptr<TdmPlovaADO> dmPlovaADO;
