// A named set of runs for one parent substance: the selection it was made
// from (crops, locations, waterbody types), the generation of its runs, and
// saving and copying it. The project owns its runs and its selections.
#pragma once

#include <domain/taggregationlist.h>
#include <domain/tassociationlist.h>
#include <util/tnotices.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TCrop;
class TDRAVInterface;
class TLocation;
class TRun;

class TProject
{
public:
    /// Takes the data module's substance library (may be null); `Path` is
    /// the projects directory, waterbody types "D", "P", "S", both dates
    /// now. Throws EPlovaError for a name SetName or a description
    /// SetDescription refuses.
    explicit TProject(const QString &newName = QString(), const QString &newDescription = QString());
    /// Frees the selections and the runs.
    ~TProject();
    TProject(const TProject &) = delete;
    TProject &operator=(const TProject &) = delete;

    /// Throws EPlovaError, leaving the name as it was, for a name with a
    /// blank, a control character or one of / \ ( ) > < * : | , . + = ? "
    void SetName(const QString &aName);
    const QString &GetName() const { return FName; }
    /// The name as the store holds it, unchecked: a project saved before
    /// the rule took its present form stays loadable (and can be copied).
    void SetStoredName(const QString &aName);
    /// Throws EPlovaError with the name rule's message, leaving the
    /// description as it was, for a description with a control character.
    void SetDescription(const QString &aDescription);
    /// The projects directory until the project is saved, then its own directory.
    void SetPath(const QString &aPath) { FPath = aPath; }
    const QString &GetPath() const { return FPath; }

    bool IsSelectedLocation(const TLocation &aLoc) const;
    bool IsSelectedCrop(const TCrop &aCrop) const;
    bool ValidSubstance() const { return !SelectedSubstanceGUID.isEmpty(); }
    bool ValidLocationSelection() const { return SelectedLocations.size() > 0; }
    bool ValidCropSelection() const { return SelectedCrops.size() > 0; }
    bool Complete() const;

    /// Replaces the location selection by copies of the locations of
    /// `LocationList` (TLocation elements) with the IDs of `SelectedLocList`,
    /// in its order; IDs without match are skipped. Without `LocationList`
    /// the selection ends empty.
    void UpdateSelectedLocations(const TAssociationList *LocationList,
                                 const QList<const TLocation *> &SelectedLocList);
    /// Replaces the crop selection by a copy of the crop of `CropList` (TCrop
    /// elements) captioned `SelectedCrop`; empty when none is.
    void UpdateSelectedCrop(const TAssociationList &CropList, const QString &SelectedCrop);
    /// Replaces the crop selection by copies of the crops of `CropList` with
    /// the captions of `SelectedCropList`, in its order; others are skipped.
    void UpdateSelectedCrops(const TAssociationList &CropList, const QStringList &SelectedCropList);

    /// The default pattern of the project's substance for the crop at the
    /// location. Returns true.
    bool GetDefaultApplicationValues(int aCropID, int aLocationID, const QString &CropNr, QString &AppMeth,
                                     int &AppNumber, int &AppFirst, int &AppLast, int &AppMinInt) const;

    /// Replaces the runs by one run per selected crop × selected location ×
    /// scenario row of that pair, numbered on from the database's highest
    /// run ID, each with its default scheme stored. When the store refuses
    /// a scheme it throws EPlovaError and the database keeps none of them.
    void CreateRuns();
    /// Stores the runs (created first when `doCreate`), their status rows and
    /// applications in one transaction; answers "Created runs: n", for the
    /// caller to show once its outermost transaction has committed. Throws
    /// EPlovaError when something was refused; nothing is then kept.
    TNotices SaveRuns(bool doCreate);
    /// Inserts the project and saves its runs (answering SaveRuns' notice);
    /// its directory under Path is made at the commit of the outermost
    /// transaction, all or nothing. Throws EPlovaError when the store refused
    /// something or the directory cannot be made; nothing is then stored and
    /// the project is as it was.
    TNotices SaveProject(bool doCreateRuns);
    /// The directory SaveProject gives the project: its name in the folder Path.
    QString NewProjectDirectory() const;
    /// A new project gets a directory of its own: throws EPlovaError when a
    /// folder is where NewProjectDirectory is to be.
    void CheckNewProjectDirectory() const;
    /// Writes the project's four flags into the status row of each run.
    void UpdateRunStatusQ();

    /// Of the first run; "Substance GUID not found" / "Substance caption not
    /// found" without runs.
    QString GetSubstanceGUID() const;
    QString GetSubstanceName() const;
    /// Reads the stored runs of a project listed without them; nothing
    /// when they are there.
    void LoadRuns();
    /// The substance name of a project whose first listed run is `first`
    /// (null: it has none).
    static QString SubstanceNameOf(const TRun *first);
    /// The first run with this ID; null when none.
    TRun *GetRun(int RunID) const;
    /// Some run selected for export is a drainage (D) / runoff (R) run.
    bool HasD_scenarios() const;
    bool HasR_scenarios() const;
    /// Claims the project (ClaimChange) and stores each run's
    /// SelectedForExport. Throws EPlovaError "Run with RunID n not found" at
    /// a run without row.
    void UpdateRunSelection();
    /// Claims the stored project for the running transaction's save
    /// (TdmPlovaADO::ClaimProjectChange): throws when another user saved it
    /// since it was loaded.
    void ClaimChange();
    /// A new, unsaved project with copies of the runs under new run IDs;
    /// runs that share an ID share one in the copy. The caller saves it with SaveProject(false).
    std::unique_ptr<TProject> CopyProject(const QString &newName, const QString &newDesc,
                                          bool aChangeNameRun) const;
    /// Marks the stored project as a single-application project. Throws
    /// EPlovaError when its row is missing.
    void SetAsSingleApplicationProject();
    /// ResetApplicationToDefault(cAppMeth, cRate) on every run, all or
    /// nothing (throws EPlovaError when the store refused one).
    void ResetRunApplications(const QString &cAppMeth, double cRate);
    /// Removes Path with everything in it; never the projects directory itself.
    void RemoveProjectDirectory() const;
    /// Path is a directory of the project's own, not the projects directory
    /// (which holds every other project too).
    bool HasOwnDirectory() const;

    bool Incomplete() const { return FIncomplete; }
    void SetIncomplete(bool value) { FIncomplete = value; }
    bool Changed() const { return FChanged; }
    void SetChanged(bool value) { FChanged = value; }
    bool Ambiguous() const { return FAmbiguous; }
    void SetAmbiguous(bool value) { FAmbiguous = value; }
    bool CanExport() const { return FCanExport; }
    void SetCanExport(bool value) { FCanExport = value; }
    bool SingleApp() const { return FSingleApp; }
    void SetSingleApp(bool value) { FSingleApp = value; }

    /// The substance library; not owned, may be null.
    TDRAVInterface *iDrav;
    int ID = 0;
    /// The stored change counter as loaded (see ClaimChange).
    int ChangeCount = 0;
    /// Free text; SetDescription checks it.
    QString Description;
    QString SelectedSubstanceGUID;
    /// TLocation copies, owned.
    TAggregationList SelectedLocations;
    /// TCrop copies; the list does not own them, the project frees them.
    TAssociationList SelectedCrops;
    /// Waterbody type codes.
    QStringList SelectedWaterBodyTypes;
    QDateTime CreationDate;
    QDateTime ModificationDate;
    /// The reference-data version of the last export; none before the first.
    std::optional<int> ExportedReferenceData;
    /// TRun elements, owned; null before runs are created or read.
    /// Null for a project listed without its runs (LoadRuns).
    std::unique_ptr<TAggregationList> Runs;

private:
    void ClearSelectedCrops();
    int RunCount() const;
    TRun *RunAt(int i) const;

    QString FName;
    QString FPath;
    bool FIncomplete = false;
    bool FChanged = false;
    bool FAmbiguous = false;
    bool FCanExport = false;
    bool FSingleApp = false;
};
