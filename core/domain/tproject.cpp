/*
 * Turns a selection of crops, locations and a substance into numbered runs and stores them, and
 * also copies and updates stored projects. The selections are filled first; CreateRuns crosses
 * them with the scenario rows of the default patterns, SaveRuns writes runs, status rows and
 * applications, and SaveProject puts the project row and its directory around that. Methods that
 * write several rows open a TDbTransaction and commit it as their last database step. Run IDs are
 * counted on in memory from the highest stored one. Database access goes through the global
 * dmPlovaADO, which the constructor alone tests for null.
 */
#include <domain/tproject.h>

#include <db/tdbtransaction.h>
#include <db/tdefaultpatterns.h>
#include <db/tdmplovaado.h>
#include <domain/tcrop.h>
#include <domain/tlocation.h>
#include <domain/trun.h>
#include <domain/waterbodytypes.h>
#include <drav_units/tdravinterface.h>
#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/iprogress.h>
#include <util/plovadir.h>
#include <util/progress.h>
#include <util/textfunctions.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

// QT_TRANSLATE_NOOP just marks the text for extraction; the lookup happens at the throw. Its
// context must stay equal to the one passed to translate, or the translation is not found.
const char *const cInvalidCharacters
    = QT_TRANSLATE_NOOP("TProject", "invalid characters: <space> = / \\ ( ) * : ? \" < > | , . ");

QString WithSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

std::unique_ptr<TCrop> CopyOf(const TCrop &crop)
{
    return std::make_unique<TCrop>(crop.CropID(), crop.Caption(), crop.GanzelmeierCode(),
                                   crop.DistanceToBank());
}

} // namespace

// CreationDate is declared before ModificationDate and so is already set when the second copies
// it: a new project carries two equal dates.
TProject::TProject(const QString &newName, const QString &newDescription)
    : iDrav(dmPlovaADO ? dmPlovaADO->iDrav : nullptr)
    , SelectedWaterBodyTypes{DITCH_STEM, POND_STEM, STREAM_STEM}
    , CreationDate(QDateTime::currentDateTime())
    , ModificationDate(CreationDate)
    , FPath(cProjectsPath)
{
    // A refused name throws out of the constructor. The destructor does not run then, which leaks
    // no crops because SelectedCrops is still empty.
    SetName(newName);
    SetDescription(newDescription);
}

TProject::~TProject()
{
    // SelectedCrops does not delete its elements, so they are freed here; locations and runs go
    // with their owning members.
    ClearSelectedCrops();
}

void TProject::SetName(const QString &aName)
{
    if (HasIllegalChar(aName))
        throw EPlovaError(QCoreApplication::translate("TProject", cInvalidCharacters));
    FName = aName;
}

void TProject::SetDescription(const QString &aDescription)
{
    // A line break or tab would split the lines and records of the model files.
    if (HasControlChar(aDescription))
        throw EPlovaError(QCoreApplication::translate("TProject", cInvalidCharacters));
    Description = aDescription;
}

void TProject::SetStoredName(const QString &aName)
{
    FName = aName;
}

bool TProject::IsSelectedLocation(const TLocation &aLoc) const
{
    // Compared by ID because the selection holds copies, so the address of the caller's object
    // would not match.
    for (int i = SelectedLocations.getFirstIndex(); i <= SelectedLocations.getLastIndex(); ++i) {
        if (SelectedLocations.getItemAs<TLocation>(i)->LocationID() == aLoc.LocationID())
            return true;
    }
    return false;
}

bool TProject::IsSelectedCrop(const TCrop &aCrop) const
{
    for (int i = SelectedCrops.getFirstIndex(); i <= SelectedCrops.getLastIndex(); ++i) {
        if (SelectedCrops.getItemAs<TCrop>(i)->CropID() == aCrop.CropID())
            return true;
    }
    return false;
}

bool TProject::Complete() const
{
    // The waterbody types do not count towards completeness.
    return !FName.isEmpty() && ValidSubstance() && ValidLocationSelection() && ValidCropSelection();
}

void TProject::UpdateSelectedLocations(const TAssociationList *LocationList,
                                       const QList<const TLocation *> &SelectedLocList)
{
    // The pointers in SelectedLocList must not come from SelectedLocations, whose elements are
    // deleted here before the list is read.
    SelectedLocations.deleteRange(SelectedLocations.getFirstIndex(), SelectedLocations.getLastIndex());
    if (!LocationList)
        return;
    for (const TLocation *selected : SelectedLocList) {
        for (int i = LocationList->getFirstIndex(); i <= LocationList->getLastIndex(); ++i) {
            const auto *location = LocationList->getItemAs<TLocation>(i);
            if (location->LocationID() == selected->LocationID()) {
                // release() hands the copy to the list, which owns it from then on. Stopping at
                // the first match adds one copy per requested location even if LocationList
                // repeats an ID.
                SelectedLocations.add(location->Copy().release());
                break;
            }
        }
    }
}

void TProject::UpdateSelectedCrop(const TAssociationList &CropList, const QString &SelectedCrop)
{
    UpdateSelectedCrops(CropList, QStringList{SelectedCrop});
}

void TProject::UpdateSelectedCrops(const TAssociationList &CropList, const QStringList &SelectedCropList)
{
    // Cleared before the search, so CropList must not be SelectedCrops itself.
    ClearSelectedCrops();
    for (const QString &caption : SelectedCropList) {
        for (int i = CropList.getFirstIndex(); i <= CropList.getLastIndex(); ++i) {
            const auto *crop = CropList.getItemAs<TCrop>(i);
            // Matched by exact caption, whereas IsSelectedCrop compares IDs. Requesting "B", "X",
            // "A" from a list of A and B selects B, then A.
            if (crop->Caption() == caption) {
                SelectedCrops.add(CopyOf(*crop).release());
                break;
            }
        }
    }
}

bool TProject::GetDefaultApplicationValues(int aCropID, int aLocationID, const QString &CropNr,
                                           QString &AppMeth, int &AppNumber, int &AppFirst, int &AppLast,
                                           int &AppMinInt) const
{
    dmPlovaADO->Defaults().GetDefaultApplicationValues(SelectedSubstanceGUID, aCropID, aLocationID, CropNr,
                                                       AppMeth, AppNumber, AppFirst, AppLast, AppMinInt);
    return true;
}

void TProject::CreateRuns()
{
    // Opened before the counters are read, so that the numbers taken and the scheme rows stored
    // under them belong to one transaction.
    TDbTransaction transaction(*dmPlovaADO);
    auto runs = std::make_unique<TAggregationList>();
    std::unique_ptr<IProgress> wait
        = GetWaitForm(QCoreApplication::translate("TProject", "Creating Runs"), SelectedCrops.size());
    wait->Start();
    // Counted in memory because the runs are stored only later, by SaveRun. With 40 as the highest
    // stored ID, two crops, two locations and one row per pair give 41 to 44.
    int runCounter = dmPlovaADO->GetLastRunID();
    // Each run's scheme row is stored at once: the next one follows it.
    int schemeCounter = dmPlovaADO->GetLastApplicationSchemesID();
    // Every run of one creation stores the same checksum: ask the library once.
    std::optional<QString> checksum;
    // The scenarios and patterns of every crop, location and season in one read.
    const TDefaultPatterns patterns
        = dmPlovaADO->Defaults().GetDefaultApplicationPatterns(SelectedSubstanceGUID);
    for (int c = SelectedCrops.getFirstIndex(); c <= SelectedCrops.getLastIndex(); ++c) {
        const auto &crop = *SelectedCrops.getItemAs<TCrop>(c);
        for (int l = SelectedLocations.getFirstIndex(); l <= SelectedLocations.getLastIndex(); ++l) {
            const auto &location = *SelectedLocations.getItemAs<TLocation>(l);
            const std::vector<TDefaultPatterns::TScenario> rows
                = patterns.Scenarios(crop.CropID(), location.LocationID());
            // One run per scenario row, so a pair without rows yields none.
            for (std::size_t r = 0; r < rows.size(); ++r) {
                auto run = std::make_unique<TRun>(iDrav);
                run->RunID = ++runCounter;
                const TDefaultPatterns::TPattern pattern
                    = patterns.Get(crop.CropID(), location.LocationID(),
                                   r == 0 ? QStringLiteral("1st") : QStringLiteral("2nd"));
                run->ApplicationMethod = pattern.Method;
                run->NumberOfApplications = pattern.Number;
                run->FirstDayInYearApplication = pattern.First;
                run->LastDayInYearApplication = pattern.Last;
                run->MinimumIntervalBetweenApplications = pattern.Interval;
                run->Name = crop.Caption() + QLatin1Char('_') + location.Caption();
                run->SubstanceGUID = SelectedSubstanceGUID;
                // The optional tells "not asked yet" from an empty answer, so an empty checksum
                // does not cause a new query for every run.
                if (!checksum)
                    checksum = iDrav ? iDrav->GetSubstanceChecksumByGUID(SelectedSubstanceGUID) : QString();
                run->SubstanceCheckSum = *checksum;
                run->LocationID = location.LocationID();
                run->CropID = crop.CropID();
                run->LateralEntryTypeID = rows[r].LateralEntryTypeID;
                run->LocationGroupCode = rows[r].LocationGroupCode;
                run->CropNr = rows[r].CropNr;
                run->RunCreationDate = CreationDate;
                run->RunModificationDate = ModificationDate;
                run->Selected = true;
                run->SelectedForExport = true;
                run->CanExport = true;
                run->Locked = true;
                // Must follow the assignments above, since it reads the run's Name, Locked and
                // ApplicationMethod. It stores the scheme row; the applications stay in memory
                // until SaveRunApps.
                run->CreateDefaultApps(run->NumberOfApplications, ++schemeCounter);
                runs->add(run.release());
            }
        }
        // One step per crop, matching the count given to GetWaitForm.
        wait->NextStep();
    }
    dmPlovaADO->UpdateRunIDinSysTables(runCounter);
    wait->Stop();
    transaction.Commit();
    // Swapped in after the commit, so an exception on the way leaves the previous runs in place.
    Runs = std::move(runs);
}

TNotices TProject::SaveRuns(bool doCreate)
{
    TDbTransaction transaction(*dmPlovaADO);
    if (doCreate)
        CreateRuns();
    // Read after CreateRuns, which replaces Runs.
    const int count = RunCount();

    // A run read back once per application method appears in the list once
    // per method under one ID (and so does its copy): it is one run row.
    const auto isRepeated = [this](int i) {
        // Looks at the predecessor alone, so entries sharing an ID must be adjacent. For the IDs
        // 7, 7, 8 positions 0 and 2 are stored and position 1 is passed over.
        return i > 0 && RunAt(i)->RunID == RunAt(i - 1)->RunID;
    };

    std::unique_ptr<IProgress> wait
        = GetWaitForm(QCoreApplication::translate("TProject", "Saving Runs"), count);
    wait->Start();
    // Each status row is inserted with the project's flags at once.
    for (int i = 0; i < count; ++i) {
        if (!isRepeated(i)) {
            RunAt(i)->SaveRun(ID);
            RunAt(i)->InsertRunStatus(FIncomplete, FChanged, FAmbiguous, FCanExport);
        }
        // Repeated entries take a step too, since count includes them.
        wait->NextStep();
    }
    wait->Stop();
    dmPlovaADO->RunStatus().MarkRunStatusPending(ID);

    wait = GetWaitForm(QCoreApplication::translate("TProject", "Saving Applications"), count);
    wait->Start();
    // SaveRunApps raises this counter by reference, so the numbering continues from one run to the
    // next.
    int applicationCounter = dmPlovaADO->GetLastApplicationID();
    for (int i = 0; i < count; ++i) {
        if (!isRepeated(i))
            RunAt(i)->SaveRunApps(applicationCounter);
        wait->NextStep();
    }
    wait->Stop();

    dmPlovaADO->UpdateApplicationsinSysTables();
    transaction.Commit();
    TNotices notices;
    notices.Inform(QCoreApplication::translate("TProject", "Created runs: %1").arg(count));
    return notices;
}

TNotices TProject::SaveProject(bool doCreateRuns)
{
    const QString previousPath = FPath;
    const int previousID = ID;
    // FPath is the parent folder before this line and the project's own directory after it.
    // Without the undo below, a second attempt would append the name again and turn "p/A" into
    // "p/A/A".
    FPath = NewProjectDirectory();
    // A failed save leaves the project as it was, so that it can be saved again.
    const auto undo = [&] {
        FPath = previousPath;
        ID = previousID;
    };
    try {
        TDbTransaction transaction(*dmPlovaADO);
        // The runs are stored under this ID, so the project row has to come first.
        ID = dmPlovaADO->Projects().InsertProject(FName, Description, FPath, QString(), CreationDate,
                                                  ModificationDate);
        // A new project starts its change count afresh.
        ChangeCount = 0;
        TNotices notices = SaveRuns(doCreateRuns);
        // Made at the commit: rows and directory are stored together or not at all.
        dmPlovaADO->CreateDirectoryAtCommit(FPath);
        transaction.Commit();
        return notices;
    } catch (...) {
        // The transaction object is already destroyed when this handler runs; the bare throw
        // passes the same exception on.
        undo();
        throw;
    }
}

QString TProject::NewProjectDirectory() const
{
    // Relies on FPath still being the parent folder, so it has to be asked before SaveProject
    // changes that. Both "p" and "p/" with the name "A" give "p/A".
    return WithSeparator(FPath) + FName;
}

void TProject::CheckNewProjectDirectory() const
{
    // Whatever folder lies there (a removed project's files, the user's own)
    // is no part of the new project; a file there cannot become its directory.
    const QString dir = QDir::cleanPath(NewProjectDirectory());
    // isDir() is false for a missing path and for a plain file, so neither is refused here.
    if (QFileInfo(dir).isDir())
        throw EPlovaError(QStringLiteral("The directory %1 already exists and belongs to no project: remove "
                                         "or rename it, or choose another project name")
                              .arg(dir));
}

void TProject::UpdateRunStatusQ()
{
    TDbTransaction transaction(*dmPlovaADO);
    // Entries sharing a run ID write the same four flags to the same row, so the repetition does
    // no harm.
    for (int i = 0; i < RunCount(); ++i)
        dmPlovaADO->Projects().UpdateRunStatus(RunAt(i)->RunID, FIncomplete, FChanged, FAmbiguous,
                                               FCanExport);
    dmPlovaADO->RunStatus().MarkRunStatusPending(ID);
    transaction.Commit();
}

QString TProject::GetSubstanceGUID() const
{
    return RunCount() > 0 ? RunAt(0)->SubstanceGUID : QStringLiteral("Substance GUID not found");
}

QString TProject::GetSubstanceName() const
{
    return SubstanceNameOf(RunCount() > 0 ? RunAt(0) : nullptr);
}

void TProject::LoadRuns()
{
    // A present but empty list counts as loaded; a null one triggers the read.
    if (!Runs)
        Runs = dmPlovaADO->Projects().GetRuns(ID);
}

QString TProject::SubstanceNameOf(const TRun *first)
{
    return first ? first->GetSubstanceCaption() : QStringLiteral("Substance caption not found");
}

TRun *TProject::GetRun(int RunID) const
{
    for (int i = 0; i < RunCount(); ++i) {
        if (RunAt(i)->RunID == RunID)
            return RunAt(i);
    }
    return nullptr;
}

bool TProject::HasD_scenarios() const
{
    // Runs not selected for export are passed over, so this and HasR_scenarios can both be false
    // for a project with runs.
    for (int i = 0; i < RunCount(); ++i) {
        if (RunAt(i)->SelectedForExport && !RunAt(i)->IsRunoff())
            return true;
    }
    return false;
}

bool TProject::HasR_scenarios() const
{
    for (int i = 0; i < RunCount(); ++i) {
        if (RunAt(i)->SelectedForExport && RunAt(i)->IsRunoff())
            return true;
    }
    return false;
}

void TProject::ClaimChange()
{
    dmPlovaADO->ClaimProjectChange(ID, FName, ChangeCount);
}

void TProject::UpdateRunSelection()
{
    TDbTransaction transaction(*dmPlovaADO);
    // Claimed before the first update, so a conflict throws before a run row is touched.
    ClaimChange();
    for (int i = 0; i < RunCount(); ++i) {
        const TRun &run = *RunAt(i);
        if (!dmPlovaADO->Projects().UpdateRunSelectedForExport(run.RunID, run.SelectedForExport))
            throw EPlovaError(QStringLiteral("Run with RunID %1 not found").arg(run.RunID));
    }
    transaction.Commit();
}

std::unique_ptr<TProject> TProject::CopyProject(const QString &newName, const QString &newDesc,
                                                bool aChangeNameRun) const
{
    auto copy = std::make_unique<TProject>(newName, newDesc);
    // CopyRun inserts a scheme row at once, so copying needs a transaction although the new
    // project is not saved yet.
    TDbTransaction transaction(*dmPlovaADO);
    // SaveProject later replaces this ID by the one InsertProject returns.
    copy->ID = dmPlovaADO->GetLastProjectID() + 1;
    copy->SelectedSubstanceGUID = GetSubstanceGUID();
    copy->FIncomplete = FIncomplete;
    copy->FChanged = FChanged;
    copy->FAmbiguous = FAmbiguous;
    copy->FCanExport = FCanExport;

    copy->Runs = std::make_unique<TAggregationList>();
    int runCounter = dmPlovaADO->GetLastRunID();
    for (int i = 0; i < RunCount(); ++i) {
        // The store lists a run once per application method: such rows share one ID.
        if (i == 0 || RunAt(i)->RunID != RunAt(i - 1)->RunID)
            ++runCounter;
        // With 40 as the highest stored ID, runs numbered 7, 7, 8 are copied as 41, 41, 42; equal
        // IDs stay adjacent, as SaveRuns needs them.
        copy->Runs->add(RunAt(i)->CopyRun(runCounter, aChangeNameRun).release());
    }
    dmPlovaADO->UpdateRunIDinSysTables(runCounter);
    dmPlovaADO->UpdateProjectIDinSysTables(copy->ID);
    transaction.Commit();
    return copy;
}

void TProject::SetAsSingleApplicationProject()
{
    // Changes the stored row alone; SingleApp() keeps its value until SetSingleApp is called.
    if (!dmPlovaADO->Projects().SetProjectSingleApp(ID))
        throw EPlovaError(QStringLiteral("Project with ProjectID %1 not found in table Projects while trying "
                                         "to set as a single application project")
                              .arg(ID));
}

void TProject::ResetRunApplications(const QString &cAppMeth, double cRate)
{
    TDbTransaction transaction(*dmPlovaADO);
    // A run without an application scheme passes through unchanged.
    for (int i = 0; i < RunCount(); ++i)
        RunAt(i)->ResetApplicationToDefault(cAppMeth, cRate);
    transaction.Commit();
}

void TProject::RemoveProjectDirectory() const
{
    if (HasOwnDirectory())
        RemoveDirectory(FPath);
}

// Both paths are cleaned before comparing, so a trailing or doubled slash makes no difference.
bool TProject::HasOwnDirectory() const
{
    // A project without a directory of its own has the projects directory as its path.
    return QDir::cleanPath(FPath) != QDir::cleanPath(cProjectsPath);
}

void TProject::ClearSelectedCrops()
{
    while (SelectedCrops.size() > 0) {
        const int last = SelectedCrops.getLastIndex();
        // Freed before deleteAt drops the entry; the other order would need the pointer saved
        // first.
        delete SelectedCrops.getItem(last);
        SelectedCrops.deleteAt(last);
    }
}

int TProject::RunCount() const
{
    // Runs not loaded count as 0, so loops over them need no null test.
    return Runs ? Runs->size() : 0;
}

TRun *TProject::RunAt(int i) const
{
    // i counts from 0 and the list from 1, so RunAt(0) is item 1. Runs must not be null and i must
    // be below RunCount().
    return Runs->getItemAs<TRun>(i + 1);
}
