// One model run of a project: a substance on a crop (first or second crop of
// the season) at a scenario location, with its application window and its
// application scheme, which it owns.
#pragma once

#include <domain/tapplicationscheme.h>
#include <domain/trootobject.h>
#include <drav_units/tdravguidlist.h>

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

class TDRAVInterface;

/// Description stored with every saved run.
inline const QString cDefaultDescription = QStringLiteral("ORBIK Step 3 run");
/// Lateral entry type of a runoff run; any other type is drainage.
inline constexpr int ltRUNOFF = 2;

class TRun : public TRootObject
{
public:
    /// An empty run without scheme. `aDrav` (not owned) may be null: the run
    /// then has no substance caption and no water metabolites.
    explicit TRun(TDRAVInterface *aDrav);

    /// Rate of the `Appnr`-th application (1-based); 0 when there is none.
    double GetAppRate(int Appnr) const;
    /// Gives the run a new scheme (next scheme ID, caption Name, Locked),
    /// stores the scheme row at once and fills it with `NrOfApps` default
    /// applications of ApplicationMethod. When the store refuses the scheme
    /// it throws EPlovaError and the run is unchanged.
    void CreateDefaultApps(int NrOfApps);
    /// The same under the scheme ID `schemeID`, which the caller keeps above the highest in use.
    void CreateDefaultApps(int NrOfApps, int schemeID);

    /// Inserts the run row for project `ProjID`.
    void SaveRun(int ProjID) const;
    /// Inserts the run's status row with the given flags.
    void InsertRunStatus(bool aIncomplete, bool aChanged, bool aAmbiguous, bool aExport) const;
    /// Inserts the scheme's applications under the IDs following
    /// `lastApplicationID` (the highest in use), which is left at the last one used.
    void SaveRunApps(int &lastApplicationID) const;

    QString GetLocationCaption() const;
    QString GetCropCaption() const;
    /// The scenario code: the location caption's first two characters.
    QString GetLocationCaptionMACROPRZM() const;
    /// The crop caption without a trailing ", early ..." or ", late ..." part.
    QString GetCropNameMACRO() const;
    /// The crop's directory name; for the root and leafy vegetables followed
    /// by "_" and CropNr.
    QString GetCropDirName() const;
    /// The crop's directory name, never with a suffix.
    QString GetCropDirNameMACRO() const;
    /// The crop caption; for the root and leafy vegetables followed by a
    /// blank and CropNr.
    QString CropCodePRZM() const;
    bool IsRunoff() const { return LateralEntryTypeID == ltRUNOFF; }
    /// RunID with at least five digits, zero-padded.
    QString GetPRZM_ID() const;
    int GetMACRO_ID() const { return RunID; }

    /// A new, unsaved run with ID `newID` (recorded as the highest run ID)
    /// and a copy of this run's scheme under a new scheme ID, whose row is
    /// stored at once.
    std::unique_ptr<TRun> CopyRun(int newID, bool aChangeName) const;
    /// The simulation period of the run's location (for locations 11 to 15
    /// also of the season of the first application day); other locations
    /// leave both dates unchanged. Returns true.
    bool GetSimulationPeriod(QDate &StartDate, QDate &EndDate) const;
    /// The library's code of SubstanceGUID; empty without library.
    QString GetSubstanceCaption() const;
    /// The substance's metabolites in water, each with its required
    /// attributes; empty without library.
    TDRAVGuidList GetListOfWaterMetabolites() const;
    /// Back to the default window of the run's substance, crop and location
    /// with one application of method `cAppMeth`, its default CAM type and
    /// rate `cRate`, written to the store. Nothing without a scheme.
    void ResetApplicationToDefault(const QString &cAppMeth, double cRate);

    /// Crop emergence and harvest day, set by the runs editor.
    int EmergenceDate() const { return FEmergenceDate; }
    void SetEmergenceDate(int value) { FEmergenceDate = value; }
    int HarvestDate() const { return FHarvestDate; }
    void SetHarvestDate(int value) { FHarvestDate = value; }

    int RunID = 0;
    bool Selected = false;
    bool SelectedForExport = false;
    QString SubstanceGUID;
    /// The library's checksum of the substance when the run was created.
    QString SubstanceCheckSum;
    bool Incomplete = false;
    bool Changed = false;
    bool Ambiguous = false;
    bool CanExport = false;
    /// The substance library; not owned, may be null.
    TDRAVInterface *iDrav;
    int LocationID = 0;
    /// Runs of one crop, season and group code get the same pattern in the editor.
    QString LocationGroupCode;
    int CropID = 0;
    /// "1st" or "2nd".
    QString CropNr;
    /// Caption of the location's water layer, as read from the store.
    QString WaterbodyTypeCode;
    QString Name;
    QDateTime RunCreationDate;
    QDateTime RunModificationDate;
    /// E.g. "ground spray".
    QString ApplicationMethod;
    int LateralEntryTypeID = 0;
    int NumberOfApplications = 0;
    /// Application window, day numbers.
    int FirstDayInYearApplication = 0;
    int LastDayInYearApplication = 0;
    /// Days.
    int MinimumIntervalBetweenApplications = 0;
    /// Owned; null until CreateDefaultApps, CopyRun or the store gives one.
    std::unique_ptr<TApplicationScheme> ApplicationScheme;
    bool Locked = false;

private:
    /// True for the crops whose model names carry the crop number.
    bool IsVegetableWithSeasons() const;

    int FEmergenceDate = 0;
    int FHarvestDate = 0;
};
