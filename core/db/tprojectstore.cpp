// Projects and runs: loading, saving and removing them.
#include "tprojectstore.h"

#include <db/edbconflict.h>
#include <db/tdatasingleton.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <db/trunrowmapper.h>
#include <db/tschemerowmapper.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// The same three IDs in two forms: text for the IN lists of UpdateExampleProjects, and below a set
// for the lookup in ProjectPath. Change both together, or the rows whose paths are rewritten on a
// local store differ from those whose folder is the caption on a server store.
const QString cExampleProjectIDs = QStringLiteral("(1, 2, 3)");
const QSet<int> cExampleProjects = {1, 2, 3};

// A run with its location, water layer, crop and the methods of its
// scheme's applications: a run without applications is no run to show.
// Outer joins throughout: a run whose location, crop or method is missing is
// still read, with an empty caption, so that no stored run is hidden from the
// lists. They also fix the order: the engine keeps outer joins in their
// order, so it reads the project's runs first and their applications by
// scheme, whatever its statistics say (an inner join let it start from every
// application of the store); cRunsOfProject drops runs without applications.
const QString cRunJoins = QStringLiteral(
    "LEFT JOIN Locations l ON l.LocationID = r.LocationID "
    "LEFT JOIN WaterLayer w ON w.WaterLayerID = l.WaterLayerID "
    "LEFT JOIN OrbikCrops c ON c.CropID = r.CropID "
    "LEFT JOIN AbsoluteApplications a ON a.ApplicationsSchemeID = r.ApplicationSchemeID "
    "LEFT JOIN OrbikPrzmApplicationMethods m ON m.ApplicationMethodID = a.OrbikPrzmApplicationMethodID ");
// %1: ProjectID.
const QString cRunsOfProject
    = QStringLiteral("WHERE r.ProjectID = %1 AND a.ApplicationsSchemeID IS NOT NULL ");

// Schemes of a project's runs that no run of another project uses: they go
// with the project's runs (%1: ProjectID).
const QString cProjectOnlySchemes = QStringLiteral(
    "SELECT s.ApplicationSchemeID FROM ApplicationSchemes s "
    "JOIN Runs r ON r.ApplicationSchemeID = s.ApplicationSchemeID WHERE r.ProjectID = %1 "
    "AND NOT EXISTS (SELECT 1 FROM Runs u WHERE u.ApplicationSchemeID = s.ApplicationSchemeID "
    "AND u.ProjectID <> %1)");

// Width of Projects.Path.
constexpr int cPathLength = 1024;

// A scheme's applications with their CAM type, by scheme and application number.
const QString cSchemeApplicationColumns = QStringLiteral(
    "s.ApplicationSchemeID, s.Caption AS SchemeCaption, s.Locked, a.AbsoluteApplicationID, "
    "a.ApplicationNr, a.Rate, a.OrbikPrzmCAMTypeID, a.OrbikPrzmApplicationMethodID, a.OrbikPrzmDepi, "
    "t.Description AS CAM FROM ");
// Inner joins, unlike cRunJoins: a scheme without applications gives no rows, and an application
// whose CAM type is not in OrbikPrzmCAMTypes is left out. The statement before it must have named
// ApplicationSchemes `s`.
const QString cSchemeApplicationJoins
    = QStringLiteral("JOIN AbsoluteApplications a ON a.ApplicationsSchemeID = s.ApplicationSchemeID "
                     "JOIN OrbikPrzmCAMTypes t ON t.CAMTypeID = a.OrbikPrzmCAMTypeID ");
// The leading space matters: GetApplicationScheme appends this directly after its "?" placeholder.
const QString cSchemeApplicationsOrder = QStringLiteral(" ORDER BY s.ApplicationSchemeID, a.ApplicationNr");

// An aggregate such as MAX yields NULL when no row matches, so a store without example projects
// gets a longest caption of 0.
int IntegerOrZero(const QVariant &value)
{
    return value.isNull() ? 0 : value.toInt();
}

// One insert of the store, joining the caller's transaction: a failure
// names the operation beside the driver's message (a conflict passes as it is,
// for the caller's retry).
void Insert(TdmPlovaADO &module, const QString &operation, const QString &sql, const QVariantList &values)
{
    // Handlers are tried in order, so the one for conflicts has to stand before the general one,
    // which builds a new exception.
    try {
        module.Execute(sql, values);
    } catch (const EDbConflict &) {
        // A bare throw passes on the same exception object, so the caller can still tell a
        // conflict by its type.
        throw;
    } catch (const EPlovaError &error) {
        // The message then reads, for example, "Inserting run 12: " followed by the driver's text.
        // The result is a plain EPlovaError; just the message of the caught one is carried over.
        throw EPlovaError(operation + QStringLiteral(": ") + error.Message());
    }
}

} // namespace

// Keeps a reference, so the module must outlive the store.
TProjectStore::TProjectStore(TdmPlovaADO &module)
    : FModule(module)
{}

// ---- Reading ----

void TProjectStore::OpenProjects()
{
    // DISTINCT includes the substance, so a project with ten runs of one substance gives one row
    // and a project with runs of two substances gives two. The inner join drops projects without
    // runs. The order by ProjectID puts the rows of one project next to each other, which
    // GetProjects relies on.
    qryProjects.SetSql(QStringLiteral(
        "SELECT DISTINCT p.ProjectID, p.Caption, p.Description, r.SubstanceGUID, p.CreationDate, "
        "p.ModificationDate, p.Path FROM Projects p JOIN Runs r ON r.ProjectID = p.ProjectID "
        "WHERE p.Orbik = 'YES' ORDER BY p.ProjectID"));
    // The query is a member shared by the callers and may still be open from an earlier call.
    qryProjects.Close();
    qryProjects.Open(FModule.Database());
}

// Copies the rows of OpenProjects one for one, so a project whose runs have several substances has
// an entry for each of them.
std::vector<TProjectStore::TProjectListRow> TProjectStore::ProjectListRows()
{
    OpenProjects();
    std::vector<TProjectListRow> rows;
    for (qryProjects.First(); !qryProjects.Eof(); qryProjects.Next()) {
        TProjectListRow row;
        row.ID = qryProjects.FieldByName(QStringLiteral("ProjectID")).toInt();
        row.Caption = qryProjects.FieldByName(QStringLiteral("Caption")).toString();
        // The path handed out is the one to use on this kind of store, which can differ from the
        // text in the Path column (see ProjectPath).
        row.Path
            = ProjectPath(row.ID, row.Caption, qryProjects.FieldByName(QStringLiteral("Path")).toString());
        row.CreationDate = qryProjects.FieldByName(QStringLiteral("CreationDate")).toDateTime();
        rows.push_back(row);
    }
    return rows;
}

// Fills qryRuns with one row per run and application method. Because m.Method is in the grouping,
// NrOfApps counts the applications of that method: a run with two applications by one method and
// one by another gives two rows, with counts 2 and 1. Runs without a status row are included,
// unlike in GetRuns.
void TProjectStore::OpenRuns(int aProjectID)
{
    // The parentheses around the joined text make arg() work on the whole statement; without them
    // it would see the last literal alone and the %1 in cRunsOfProject would stay. A column added
    // to the SELECT list must go into GROUP BY as well, unless it is an aggregate.
    qryRuns.SetSql(
        (QStringLiteral(
             "SELECT r.RunID, r.Caption, r.SubstanceGUID, r.CropID, r.LocationID, c.Caption AS Crop, "
             "r.OrbikCropNr, "
             "l.Caption AS Location, w.Caption AS Waterlayer, r.Selected, "
             "COUNT(a.AbsoluteApplicationID) AS NrOfApps, r.ApplicationSchemeID, r.LateralEntryTypeID, "
             "r.OrbikFirstDayYrApp, r.OrbikLastDayYrApp, r.OrbikMinIntervalApps, m.Method AS Method, "
             "o.CropNr AS ScenarioCropNr, o.EmergenceDate, o.HarvestDate "
             "FROM Runs r ")
         + cRunJoins
         + QStringLiteral("LEFT JOIN OrbikScenarios o ON o.LocationID = r.LocationID AND o.CropID = r.CropID "
                          "AND o.CropNr = r.OrbikCropNr ")
         + cRunsOfProject
         + QStringLiteral("GROUP BY r.RunID, r.Caption, r.SubstanceGUID, r.CropID, r.LocationID, c.Caption, "
                          "r.OrbikCropNr, "
                          "l.Caption, w.Caption, r.Selected, r.ApplicationSchemeID, r.LateralEntryTypeID, "
                          "r.OrbikFirstDayYrApp, r.OrbikLastDayYrApp, r.OrbikMinIntervalApps, m.Method, "
                          "o.CropNr, o.EmergenceDate, o.HarvestDate "
                          "ORDER BY r.RunID, m.Method"))
            .arg(aProjectID));
    qryRuns.Close();
    qryRuns.Open(FModule.Database());
}

// Loads every listed project in full, with its runs and their schemes, which costs several queries
// per project. GetProjectsWithoutRuns does it with one query when the runs are not needed.
std::vector<std::unique_ptr<TProject>> TProjectStore::GetProjects()
{
    std::vector<std::unique_ptr<TProject>> projects;
    OpenProjects();
    int previousID = 0;
    for (qryProjects.First(); !qryProjects.Eof(); qryProjects.Next()) {
        // The list has a row per substance of a project's runs: load each project once.
        const int id = qryProjects.FieldByName(QStringLiteral("ProjectID")).toInt();
        // Comparing with the previous ID is enough because OpenProjects sorts by ProjectID: rows
        // with the IDs 4, 4 and 7 load projects 4 and 7.
        if (id == previousID)
            continue;
        previousID = id;
        // GetProject queries again and gives null when it finds no row, for instance when the
        // project has lost its last run since the list was read. Such a project is left out.
        if (std::unique_ptr<TProject> project = GetProject(id))
            projects.push_back(std::move(project));
    }
    return projects;
}

// Gives the same projects as GetProjectList without a range, in ascending order, so a caller can
// cut the IDs into ranges and pass the first and last of each as `fromID` and `toID`.
std::vector<int> TProjectStore::GetProjectListIDs()
{
    // The list's condition alone: a project with any run is listed.
    TDataSet row = FModule.Query(QStringLiteral(
        "SELECT q.ProjectID FROM Projects q WHERE q.Orbik = 'YES' "
        "AND EXISTS (SELECT 1 FROM Runs e WHERE e.ProjectID = q.ProjectID) ORDER BY q.ProjectID"));
    std::vector<int> ids;
    ids.reserve(row.RecordCount());
    for (row.First(); !row.Eof(); row.Next())
        ids.push_back(row.Field(0).toInt());
    return ids;
}

// Both bounds are inclusive. A project that has runs, but none with both a status row and an
// application, is still listed, with HasListedRun false and the substance and status flags left at
// their defaults.
std::vector<TProjectStore::TListedProject> TProjectStore::GetProjectList(int fromID, int toID)
{
    // The projects OpenProjects lists, each once, with the first run GetRuns
    // would list: the lowest RunID with a status row and an application
    // (its crop, location and method may be missing: cRunJoins), found by
    // walking the project's runs in RunID order (as existence tests, so
    // that the walk stops at the first). A project with such a run needs no
    // further test that it has runs. The walk runs once per project in the
    // derived table (in a join condition the engine evaluates it again for
    // each check), whose ID order the joins keep: an outer ORDER BY would
    // sort the whole list once more.
    const QString list = QStringLiteral(
        "SELECT p.ProjectID, p.Caption, p.Description, p.Path, p.CreationDate, f.RunID, f.SubstanceGUID, "
        "fs.Incomplete, fs.Changed, fs.Ambiguous, fs.Export, p.ModificationDate, p.SingleApp, p.ChangeCount, "
        "p.ExportedReferenceData FROM (SELECT q.ProjectID, q.Caption, q.Description, q.Path, q.CreationDate, "
        "q.ModificationDate, q.SingleApp, q.ChangeCount, q.ExportedReferenceData, "
        "(SELECT FIRST 1 r.RunID FROM Runs r WHERE r.ProjectID = q.ProjectID "
        "AND EXISTS (SELECT 1 FROM RunStatus s WHERE s.RunID = r.RunID) "
        "AND EXISTS (SELECT 1 FROM AbsoluteApplications a "
        "WHERE a.ApplicationsSchemeID = r.ApplicationSchemeID) "
        "ORDER BY r.RunID) AS FirstRunID "
        "FROM Projects q WHERE q.Orbik = 'YES' AND q.ProjectID BETWEEN ? AND ? ORDER BY q.ProjectID) p "
        "LEFT JOIN Runs f ON f.RunID = p.FirstRunID "
        "LEFT JOIN RunStatus fs ON fs.RunID = f.RunID "
        "WHERE f.RunID IS NOT NULL OR EXISTS (SELECT 1 FROM Runs e WHERE e.ProjectID = p.ProjectID)");
    // The values fill the two placeholders of BETWEEN in this order; with the bounds swapped the
    // list would be empty.
    TDataSet row = FModule.Query(list, {fromID, toID});
    std::vector<TListedProject> projects;
    projects.reserve(row.RecordCount());
    for (row.First(); !row.Eof(); row.Next()) {
        // The fields below are read by position in the outer SELECT list, where ModificationDate
        // is number 11, behind the status flags. A new column is best added at the end, since one
        // put in between shifts the numbers after it.
        TListedProject project;
        project.ID = row.Field(0).toInt();
        project.Caption = row.Field(1).toString();
        project.Description = row.Field(2).toString();
        project.Path = row.Field(3).toString();
        project.CreationDate = row.Field(4).toDateTime();
        project.ModificationDate = row.Field(11).toDateTime();
        project.SingleApp = TdmPlovaADO::SetDatabaseBoolStr(row.Field(12).toString());
        project.ChangeCount = row.Field(13).toInt();
        // NULL means that no version is recorded. The member then keeps its initial state, so that
        // this is not mistaken for version 0.
        if (!row.Field(14).isNull())
            project.ExportedReferenceData = row.Field(14).toInt();
        // Field 5 is f.RunID from an outer join, NULL when the derived table found no first run.
        // Fields 6 to 10 hang on the same join and have a meaning only when it is set.
        project.HasListedRun = !row.Field(5).isNull();
        if (project.HasListedRun) {
            project.SubstanceGUID = row.Field(6).toString();
            project.Incomplete = TDataSet::IsFlagSet(row.Field(7).toString());
            project.Changed = TDataSet::IsFlagSet(row.Field(8).toString());
            project.Ambiguous = TDataSet::IsFlagSet(row.Field(9).toString());
            project.CanExport = TDataSet::IsFlagSet(row.Field(10).toString());
        }
        projects.push_back(project);
    }
    return projects;
}

// Builds the projects from the list's single query. They carry the status flags of their first
// listed run, but Runs is not filled, so code that needs the runs has to load them with GetRuns or
// GetProject.
std::vector<std::unique_ptr<TProject>> TProjectStore::GetProjectsWithoutRuns(int fromID, int toID)
{
    std::vector<std::unique_ptr<TProject>> projects;
    for (const TListedProject &listed : GetProjectList(fromID, toID)) {
        auto project = std::make_unique<TProject>();
        project->SetStoredName(listed.Caption);
        project->Description = listed.Description;
        project->ID = listed.ID;
        project->CreationDate = listed.CreationDate;
        project->ModificationDate = listed.ModificationDate;
        project->SetPath(listed.Path);
        project->SetSingleApp(listed.SingleApp);
        project->ChangeCount = listed.ChangeCount;
        project->ExportedReferenceData = listed.ExportedReferenceData;
        // These are set without a test: a project with no listed run gets the defaults of
        // TListedProject, whereas GetProject does not touch the flags in that case.
        project->SetIncomplete(listed.Incomplete);
        project->SetChanged(listed.Changed);
        project->SetAmbiguous(listed.Ambiguous);
        project->SetCanExport(listed.CanExport);
        projects.push_back(std::move(project));
    }
    return projects;
}

// Loads one project with its runs. There is no condition on Orbik here, so a project that the
// lists leave out can still be loaded by its ID. With several substances the query gives several
// rows; they differ in SubstanceGUID alone, which is not used, so reading the first one is enough.
std::unique_ptr<TProject> TProjectStore::GetProject(int aProjectID)
{
    const TDataSet row = FModule.Query(
        QStringLiteral("SELECT DISTINCT p.ProjectID, p.Caption, p.Description, p.CreationDate, "
                       "p.ModificationDate, p.Path, p.SingleApp, p.ChangeCount, p.ExportedReferenceData, "
                       "r.SubstanceGUID FROM Projects p "
                       "JOIN Runs r ON r.ProjectID = p.ProjectID WHERE p.ProjectID = %1")
            .arg(aProjectID));
    // The inner join on Runs makes this true for a project that is stored but has no runs, as well
    // as for an unknown ID.
    if (row.Eof())
        return nullptr;
    auto project = std::make_unique<TProject>();
    project->SetStoredName(row.FieldByName(QStringLiteral("Caption")).toString());
    project->Description = row.FieldByName(QStringLiteral("Description")).toString();
    project->ID = row.FieldByName(QStringLiteral("ProjectID")).toInt();
    project->CreationDate = row.FieldByName(QStringLiteral("CreationDate")).toDateTime();
    project->ModificationDate = row.FieldByName(QStringLiteral("ModificationDate")).toDateTime();
    // ID and name must be set before this, since ProjectPath gets both from the project: an
    // example project on a server store takes its folder from the name.
    project->SetPath(
        ProjectPath(project->ID, project->GetName(), row.FieldByName(QStringLiteral("Path")).toString()));
    project->SetSingleApp(
        TdmPlovaADO::SetDatabaseBoolStr(row.FieldByName(QStringLiteral("SingleApp")).toString()));
    project->ChangeCount = row.FieldByName(QStringLiteral("ChangeCount")).toInt();
    const QVariant referenceData = row.FieldByName(QStringLiteral("ExportedReferenceData"));
    // The null test keeps an unrecorded version apart from version 0, as toInt() would turn NULL
    // into 0.
    if (!referenceData.isNull())
        project->ExportedReferenceData = referenceData.toInt();
    project->Runs = GetRuns(project->ID);
    // The project shows the status of its first run, which is the one with the lowest RunID
    // because GetRuns sorts by it; GetProjectList picks the same run in SQL. The list can be empty
    // even though the project has runs, when none of them has both a status row and an
    // application.
    if (project->Runs->size() > 0) {
        const auto *first = project->Runs->getItemAs<TRun>(project->Runs->getFirstIndex());
        project->SetIncomplete(first->Incomplete);
        project->SetChanged(first->Changed);
        project->SetAmbiguous(first->Ambiguous);
        project->SetCanExport(first->CanExport);
    }
    return project;
}

// Reads the runs and the schemes with one query each and joins them in memory. The inner join on
// RunStatus leaves out a run without a status row. Rows are grouped by method as in OpenRuns, so a
// run whose applications use two methods gives two TRun objects with the same RunID.
std::unique_ptr<TAggregationList> TProjectStore::GetRuns(int aProjectID)
{
    TDataSet rows = FModule.Query(
        (QStringLiteral(
             "SELECT r.RunID, r.Caption, r.LocationID, r.CropID, r.OrbikCropNr, w.Caption AS Waterlayer, "
             "m.Method AS Method, COUNT(a.AbsoluteApplicationID) AS NrOfApps, r.OrbikFirstDayYrApp, "
             "r.OrbikLastDayYrApp, r.OrbikMinIntervalApps, r.ApplicationSchemeID, r.LateralEntryTypeID, "
             "r.SubstanceGUID, r.SubstanceCheckSum, r.Selected, r.SelectedForExport, "
             "s.Incomplete, s.Changed, s.Ambiguous, s.Export "
             "FROM Runs r JOIN RunStatus s ON s.RunID = r.RunID ")
         + cRunJoins + cRunsOfProject
         + QStringLiteral(
             "GROUP BY r.RunID, r.Caption, r.LocationID, r.CropID, r.OrbikCropNr, w.Caption, m.Method, "
             "r.OrbikFirstDayYrApp, r.OrbikLastDayYrApp, r.OrbikMinIntervalApps, r.ApplicationSchemeID, "
             "r.LateralEntryTypeID, r.SubstanceGUID, r.SubstanceCheckSum, r.Selected, "
             "r.SelectedForExport, "
             "s.Incomplete, s.Changed, s.Ambiguous, s.Export "
             "ORDER BY r.RunID, m.Method"))
            .arg(aProjectID));
    // Fetched once before the loop, so that the schemes do not cost a query for each run.
    TSchemeRowMapper schemes = GetProjectSchemes(aProjectID);
    auto runs = std::make_unique<TAggregationList>();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto run = std::make_unique<TRun>(FModule.iDrav);
        TRunRowMapper::ReadRun(rows, *run);
        TRunRowMapper::ReadListing(rows, *run);
        // The scheme is found by the ID in the run's row. A run can be listed although its scheme
        // has no rows in the mapper, because the run query does not require a known CAM type and
        // the scheme query does.
        run->ApplicationScheme
            = schemes.Scheme(rows.FieldByName(QStringLiteral("ApplicationSchemeID")).toInt());
        // release() gives up the pointer, so that the run belongs to the list from here on and is
        // not deleted at the end of the loop body.
        runs->add(run.release());
    }
    return runs;
}

// The inner DISTINCT yields each scheme ID once, so a scheme shared by runs is not multiplied: two
// runs sharing a scheme of three applications give three rows, not six.
TSchemeRowMapper TProjectStore::GetProjectSchemes(int aProjectID)
{
    // The project's scheme IDs as a table of their own: the engine then
    // starts from the project's runs whatever its statistics say, where a
    // plain join let it read every application of the store first.
    return TSchemeRowMapper(FModule.Query(
        QStringLiteral("SELECT DISTINCT ") + cSchemeApplicationColumns
            + QStringLiteral("(SELECT DISTINCT ApplicationSchemeID FROM Runs WHERE ProjectID = ?) p "
                             "JOIN ApplicationSchemes s ON s.ApplicationSchemeID = p.ApplicationSchemeID ")
            + cSchemeApplicationJoins + cSchemeApplicationsOrder,
        {aProjectID}));
}

// Uses the same columns, joins and order as GetProjectSchemes, so that TSchemeRowMapper meets the
// same row layout in both. An unknown scheme and a scheme without applications look alike here:
// both give an empty result.
std::unique_ptr<TApplicationScheme> TProjectStore::GetApplicationScheme(int aSchemeID)
{
    TDataSet rows
        = FModule.Query(QStringLiteral("SELECT ") + cSchemeApplicationColumns
                            + QStringLiteral("ApplicationSchemes s ") + cSchemeApplicationJoins
                            + QStringLiteral("WHERE s.ApplicationSchemeID = ?") + cSchemeApplicationsOrder,
                        {aSchemeID});
    return TSchemeRowMapper::Read(rows);
}

// For callers that do not need to know which project holds the name; the ID found is dropped.
bool TProjectStore::IsUniqueProjectName(const QString &ProjectName)
{
    int projectID = 0;
    return IsUniqueProjectName(ProjectName, projectID);
}

// Letter case is ignored: "Rhine" is taken when "RHINE" is stored. `aProjectID` is set only when
// the result is false; for a free name it keeps the caller's value. The CAST gives the placeholder
// a type, which the engine cannot derive from the argument of UPPER.
bool TProjectStore::IsUniqueProjectName(const QString &ProjectName, int &aProjectID)
{
    // The rows of the caption through its index, the lowest ID taken here:
    // an order or MIN in the statement walks the whole key of Projects.
    TDataSet rows = FModule.Query(
        QStringLiteral(
            "SELECT ProjectID FROM Projects WHERE UPPER(Caption) = UPPER(CAST(? AS VARCHAR(255)))"),
        {ProjectName});
    if (rows.Eof())
        return true;
    // Several projects may share a caption and their rows come in no fixed order, so the first ID
    // is just a start: rows with the IDs 9 and 4 give 4.
    aProjectID = rows.Field(0).toInt();
    for (rows.Next(); !rows.Eof(); rows.Next())
        aProjectID = std::min(aProjectID, rows.Field(0).toInt());
    return false;
}

// Reads the caption together with the change count in one statement, so that both belong to the
// same state of the row.
TProjectStore::TProjectVersion TProjectStore::GetProjectVersion(int aProjectID)
{
    const TDataSet row = FModule.Query(
        QStringLiteral("SELECT Caption, ChangeCount FROM Projects WHERE ProjectID = ?"), {aProjectID});
    // An unknown project is no error here: the caller gets a default TProjectVersion.
    if (row.Eof())
        return {};
    return {row.Field(0).toString(), row.Field(1).toInt()};
}

// ---- Writing ----

int TProjectStore::InsertProject(const QString &aCaption, const QString &aDescription, const QString &aPath,
                                 const QString &aComment, const QDateTime &aCreationDate,
                                 const QDateTime &aModificationDate)
{
    // toUcs4() counts characters as the column does, while QString::size() counts UTF-16 units: a
    // path of 1024 characters with one outside the basic plane has size 1025 and still fits. The
    // test is made on the path as given, before a transaction starts, even though a server store
    // may keep a shorter form.
    if (aPath.toUcs4().size() > cPathLength)
        throw EPlovaError(
            QStringLiteral("The project path is longer than %1 characters: %2").arg(cPathLength).arg(aPath));
    // Choosing the ID, reserving it and inserting the row belong to one transaction. An exception
    // on the way leaves the function before Commit().
    TDbTransaction transaction(FModule);
    FModule.NoteSavingProject(aCaption);
    // Highest ID plus one, so the ID of a removed last project is given out again; RemoveProject
    // therefore has to clear what refers to it.
    const int newID = FModule.GetLastProjectID() + 1;
    FModule.Reserve(QStringLiteral("Projects"), QStringLiteral("ProjectID"), newID);
    // Orbik 'YES' qualifies the project for the lists, but it shows up there only once it has a
    // run. SingleApp starts as 'NO' until SetProjectSingleApp changes it.
    Insert(FModule, QStringLiteral("Inserting project %1").arg(newID),
           QStringLiteral("INSERT INTO Projects (ProjectID, Caption, Description, Path, CreationDate, "
                          "ModificationDate, Comment, Orbik, Exported, SingleApp) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, 'YES', 'NO', 'NO')"),
           {newID, aCaption, aDescription, StoredProjectPath(aPath), aCreationDate, aModificationDate,
            aComment});
    // Done before the commit, so that it belongs to the same transaction as the new row.
    FModule.UpdateProjectIDinSysTables(newID);
    transaction.Commit();
    return newID;
}

// Joins the caller's transaction and takes the ID the caller chose. The row alone does not make
// the run visible: GetRuns lists it once InsertRunStatus has added its status and its scheme has
// at least one application row.
void TProjectStore::InsertRun(int aRunID, const QString &aCaption, int ProjectID, int LocationID,
                              int aLateralEntryTypeID, const QString &SubstanceGUID,
                              const QString &SubstanceCheckSum, int aCropID, int ApplicationSchemeID,
                              const QDateTime &RunCreationDate, const QDateTime &RunModificationDate,
                              const QString &Comment, const QString &Description, bool Locked,
                              const QString &aOrbikCropNr, int aOrbikFirstDayYrApp, int aOrbikLastDayYrApp,
                              int OrbikMinIntervalYrApp, bool aSelectedForExport)
{
    FModule.Reserve(QStringLiteral("Runs"), QStringLiteral("RunID"), aRunID);
    // Selected is the literal 'YES' between the placeholders, so the values go straight from the
    // modification date to the comment. There are 20 columns but 19 values; a value added for
    // Selected would shift the eight after it.
    Insert(FModule, QStringLiteral("Inserting run %1").arg(aRunID),
           QStringLiteral("INSERT INTO Runs (RunID, Caption, ProjectID, LocationID, LateralEntryTypeID, "
                          "SubstanceGUID, SubstanceCheckSum, CropID, ApplicationSchemeID, CreationDate, "
                          "ModificationDate, Selected, Comment, Description, Locked, OrbikCropNr, "
                          "OrbikFirstDayYrApp, OrbikLastDayYrApp, OrbikMinIntervalApps, SelectedForExport) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'YES', ?, ?, ?, ?, ?, ?, ?, ?)"),
           {aRunID, aCaption, ProjectID, LocationID, aLateralEntryTypeID, SubstanceGUID, SubstanceCheckSum,
            aCropID, ApplicationSchemeID, RunCreationDate, RunModificationDate, Comment, Description,
            TdmPlovaADO::GetDatabaseBoolStr(Locked), aOrbikCropNr, aOrbikFirstDayYrApp, aOrbikLastDayYrApp,
            OrbikMinIntervalYrApp, TdmPlovaADO::GetDatabaseBoolStr(aSelectedForExport)});
}

// No ID is reserved here, since the key is that of a run inserted before. Without this row
// UpdateRunStatus has nothing to change and GetRuns leaves the run out.
void TProjectStore::InsertRunStatus(int aRunID, bool aIncomplete, bool aChanged, bool aAmbiguous,
                                    bool aExport)
{
    Insert(FModule, QStringLiteral("Inserting the status of run %1").arg(aRunID),
           QStringLiteral("INSERT INTO RunStatus (RunID, Incomplete, Changed, Ambiguous, Export) "
                          "VALUES (?, ?, ?, ?, ?)"),
           {aRunID, TdmPlovaADO::GetDatabaseBoolStr(aIncomplete), TdmPlovaADO::GetDatabaseBoolStr(aChanged),
            TdmPlovaADO::GetDatabaseBoolStr(aAmbiguous), TdmPlovaADO::GetDatabaseBoolStr(aExport)});
}

// Stores the scheme's own row; its applications follow through InsertAbsoluteApplications. Until
// there is one, neither the scheme queries nor the run lists return anything for the scheme.
void TProjectStore::InsertApplicationScheme(int ApplicationSchemeID, const QString &aCaption, bool aLocked)
{
    FModule.Reserve(QStringLiteral("ApplicationSchemes"), QStringLiteral("ApplicationSchemeID"),
                    ApplicationSchemeID);
    Insert(FModule, QStringLiteral("Inserting application scheme %1").arg(ApplicationSchemeID),
           QStringLiteral("INSERT INTO ApplicationSchemes (ApplicationSchemeID, Caption, Locked) "
                          "VALUES (?, ?, ?)"),
           {ApplicationSchemeID, aCaption, TdmPlovaADO::GetDatabaseBoolStr(aLocked)});
}

// The foreign column is spelled ApplicationsSchemeID in this table, but ApplicationSchemeID in
// ApplicationSchemes and Runs. ApplicationNr comes from the application itself, not from its place
// in the caller's loop, and decides the order in which the scheme is read back.
void TProjectStore::InsertAbsoluteApplications(int aID, int ApplicationSchemeID, const TRunApplication &Appl)
{
    FModule.Reserve(QStringLiteral("AbsoluteApplications"), QStringLiteral("AbsoluteApplicationID"), aID);
    Insert(FModule, QStringLiteral("Inserting application %1").arg(aID),
           QStringLiteral("INSERT INTO AbsoluteApplications (AbsoluteApplicationID, ApplicationNr, "
                          "ApplicationsSchemeID, Rate, DriftPerc, OrbikPrzmCAMTypeID, "
                          "OrbikPrzmApplicationMethodID, OrbikPrzmDepi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
           {aID, Appl.NrOfAppl, ApplicationSchemeID, Appl.Rate, Appl.Perc, Appl.CAMTypeID,
            Appl.ApplicationMethodID, Appl.Depi});
}

// Saves the application window and interval of the run and replaces the applications of its
// scheme; other columns of the run are not written. The applications belong to the scheme, so the
// change also reaches other runs that share it.
void TProjectStore::UpdateRun(const TRun &aRun)
{
    TDbTransaction transaction(FModule);
    // Read first for two reasons: an unknown run is reported before anything is written, and the
    // scheme ID is taken from the store rather than from `aRun`.
    const TDataSet stored = FModule.Query(
        QStringLiteral("SELECT ApplicationSchemeID FROM Runs WHERE RunID = %1").arg(aRun.RunID));
    if (stored.Eof())
        throw EPlovaError(QStringLiteral("Run with RunID %1 not found").arg(aRun.RunID));
    FModule.Execute(QStringLiteral("UPDATE Runs SET OrbikFirstDayYrApp = ?, OrbikLastDayYrApp = ?, "
                                   "OrbikMinIntervalApps = ? WHERE RunID = ?"),
                    {aRun.FirstDayInYearApplication, aRun.LastDayInYearApplication,
                     aRun.MinimumIntervalBetweenApplications, aRun.RunID});
    // Without a scheme object the stored applications stay as they are. A scheme object with no
    // applications is different: it deletes the stored ones, and the run then drops out of the
    // lists.
    if (aRun.ApplicationScheme) {
        const int schemeID = stored.Field(0).toInt();
        // Taken before the old rows go, so that no application ID is used twice.
        int applicationID = FModule.GetLastApplicationID();
        FModule.Execute(QStringLiteral("DELETE FROM AbsoluteApplications WHERE ApplicationsSchemeID = ?"),
                        {schemeID});
        // The IDs go on from the highest one read above: if that was 40, two applications become
        // 41 and 42, even when 39 and 40 were just deleted.
        for (int i = 0; i < aRun.ApplicationScheme->GetCount(); ++i)
            InsertAbsoluteApplications(++applicationID, schemeID, *aRun.ApplicationScheme->GetApplication(i));
    }
    transaction.Commit();
}

// Deletes the run with its dependent rows, and its scheme too when no other run uses it. The
// project stays, though it leaves the lists with its last run. An unknown ID deletes nothing and
// raises no error.
void TProjectStore::RemoveRun(int aRunID)
{
    TDbTransaction transaction(FModule);
    const TDataSet scheme
        = FModule.Query(QStringLiteral("SELECT s.ApplicationSchemeID FROM Runs r JOIN ApplicationSchemes s "
                                       "ON s.ApplicationSchemeID = r.ApplicationSchemeID WHERE r.RunID = %1")
                            .arg(aRunID));
    // Empty when the run is unknown or its scheme row is missing; the scheme part is then skipped.
    if (!scheme.Eof()) {
        const int schemeID = scheme.Field(0).toInt();
        const int users
            = FModule
                  .SelectValue(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ApplicationSchemeID = %1")
                                   .arg(schemeID))
                  .toInt();
        // The run itself is still stored and counted, so 1 means that it is the sole user. With a
        // count of 2 another run needs the scheme and it is kept. Deleting the run before the
        // count would shift this limit.
        if (users < 2) {
            FModule.Execute(QStringLiteral("DELETE FROM AbsoluteApplications WHERE ApplicationsSchemeID = %1")
                                .arg(schemeID));
            FModule.Execute(QStringLiteral("DELETE FROM ApplicationSchemes WHERE ApplicationSchemeID = %1")
                                .arg(schemeID));
        }
    }
    // A later run gets the same ID again (highest plus one): nothing of this one may stay.
    FModule.Execute(QStringLiteral("DELETE FROM RunStatus WHERE RunID = %1").arg(aRunID));
    FModule.Execute(QStringLiteral("DELETE FROM CFMETABOLITEUPSTREAMCATCHMENT WHERE RUNID = %1").arg(aRunID));
    FModule.Execute(QStringLiteral("DELETE FROM Runs WHERE RunID = %1").arg(aRunID));
    transaction.Commit();
}

// Schemes shared among runs of this project go with it, while a scheme that a run of another
// project uses stays. The deletes pick their rows by subqueries that are evaluated afresh each
// time, so their order decides what they still find.
void TProjectStore::RemoveProject(int aProjectID)
{
    TDbTransaction transaction(FModule);
    // arg() replaces both occurrences of %1, in the project's own condition and in the one about
    // other projects.
    const QString projectOnlySchemes = cProjectOnlySchemes.arg(aProjectID);
    // Applications go before the schemes, because the subquery selects from ApplicationSchemes:
    // with the scheme rows gone it would be empty and the applications would be left behind.
    FModule.Execute(QStringLiteral("DELETE FROM AbsoluteApplications WHERE ApplicationsSchemeID IN (")
                    + projectOnlySchemes + QLatin1Char(')'));
    FModule.Execute(QStringLiteral("DELETE FROM ApplicationSchemes WHERE ApplicationSchemeID IN (")
                    + projectOnlySchemes + QLatin1Char(')'));
    // A later project gets the same ID again (highest plus one) and would
    // otherwise find these runs as its own.
    const QString projectRuns
        = QStringLiteral("(SELECT RunID FROM Runs WHERE ProjectID = %1)").arg(aProjectID);
    // This and the next delete find their rows through Runs, so they must run while the project's
    // runs are still stored.
    FModule.Execute(QStringLiteral("DELETE FROM RunStatus WHERE RunID IN ") + projectRuns);
    FModule.Execute(QStringLiteral("DELETE FROM CFMETABOLITEUPSTREAMCATCHMENT WHERE RUNID IN ")
                    + projectRuns);
    // Must come after the scheme, status and correction-factor deletes, which all look up this
    // project's runs.
    FModule.Execute(QStringLiteral("DELETE FROM Runs WHERE ProjectID = %1").arg(aProjectID));
    FModule.Execute(QStringLiteral("DELETE FROM ExportIntents WHERE ProjectID = %1").arg(aProjectID));
    FModule.Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = %1").arg(aProjectID));
    transaction.Commit();
}

// Both sides are cleaned before comparing, so "/data/Rhine/" and "/data/x/../Rhine" match
// "/data/Rhine"; letter case counts. The rows are compared here and not in SQL because on a server
// store the real path is worked out by ProjectPath.
bool TProjectStore::IsProjectPath(const QString &dir)
{
    const QString clean = QDir::cleanPath(dir);
    TDataSet paths = FModule.Query(QStringLiteral("SELECT ProjectID, Caption, Path FROM Projects"));
    for (paths.First(); !paths.Eof(); paths.Next()) {
        const QString path
            = ProjectPath(paths.Field(0).toInt(), paths.Field(1).toString(), paths.Field(2).toString());
        // The test on the stored text keeps projects without a path out: on a server store an
        // empty path resolves to the projects folder itself, which would then count as a project's
        // path.
        if (!paths.Field(2).toString().isEmpty() && QDir::cleanPath(path) == clean)
            return true;
    }
    return false;
}

// Sets the path of each example project to `aPath` plus its caption. False means that the longest
// result would not fit the column, and nothing is written then.
bool TProjectStore::UpdateExampleProjects(const QString &aPath)
{
    // Nothing to store here: on a server store ProjectPath derives the folder of an example
    // project from its caption.
    if (FModule.IsServerStore())
        return true;
    QString folder = aPath;
    // The statements append the caption directly to the folder, so the separator has to be part of
    // it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const int longestCaption = IntegerOrZero(FModule.SelectValue(
        QStringLiteral("SELECT MAX(CHAR_LENGTH(Caption)) FROM Projects WHERE ProjectID IN ")
        + cExampleProjectIDs));
    // Tested for the longest caption, so that no single row can exceed the width: a folder of 1000
    // characters, slash included, fits with a caption of 24 (1024) but not with one of 25.
    if (folder.toUcs4().size() + longestCaption > cPathLength)
        return false;
    // Only rows that differ, and no transaction that writes when none does:
    // starts of other users on a shared store with the same folder then
    // write nothing that could meet theirs, and a start that only reads
    // writes nothing at all.
    const QString differing
        = QStringLiteral("WHERE Path IS DISTINCT FROM CAST(? AS VARCHAR(%1)) || Caption AND ProjectID IN ")
              .arg(cPathLength)
          + cExampleProjectIDs;
    // IS DISTINCT FROM also counts a NULL path as differing, where <> would yield unknown and pass
    // over the row. The CAST gives the placeholder a type and width for the concatenation.
    if (FModule.SelectValue(QStringLiteral("SELECT COUNT(*) FROM Projects ") + differing, {folder}).toInt()
        == 0)
        return true;
    TDbTransaction transaction(FModule);
    // The folder is bound twice, once for the new value and once for the placeholder inside
    // `differing`. The condition is repeated so that rows which are already right are not
    // rewritten.
    FModule.Execute(
        QStringLiteral("UPDATE Projects SET Path = CAST(? AS VARCHAR(%1)) || Caption ").arg(cPathLength)
            + differing,
        {folder, folder});
    transaction.Commit();
    return true;
}

// Turns the stored text into the path to use. A local store keeps full paths and they pass
// unchanged; on a server store every project lies below cProjectsPath, whatever the row says.
QString TProjectStore::ProjectPath(int aProjectID, const QString &aCaption, const QString &aStoredPath) const
{
    if (!FModule.IsServerStore())
        return aStoredPath;
    // Three cases on a server store: an example project uses its caption; an absolute path is cut
    // to its last folder, so "/data/Rhine/" becomes "Rhine" (cleaned first, as the trailing slash
    // would give an empty name); a relative path such as "group/Rhine" is kept.
    QString folder = aStoredPath;
    if (cExampleProjects.contains(aProjectID))
        folder = aCaption;
    else if (QDir::isAbsolutePath(folder) || folder.isEmpty())
        folder = QFileInfo(QDir::cleanPath(folder)).fileName();
    return QDir(cProjectsPath).filePath(folder);
}

// The counterpart of ProjectPath for writing. On a server store a folder below cProjectsPath is
// kept relative to it, so "group/Rhine" leads back to the same place when read.
QString TProjectStore::StoredProjectPath(const QString &aPath) const
{
    if (!FModule.IsServerStore())
        return aPath;
    const QString relative = QDir(cProjectsPath).relativeFilePath(aPath);
    // A path outside the projects folder gives a result starting with "..", or an absolute one
    // when it lies on another Windows drive. Just its last folder name is stored then:
    // "../other/Rhine" becomes "Rhine".
    if (relative.isEmpty() || relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return QFileInfo(QDir::cleanPath(aPath)).fileName();
    return relative;
}

// Execute gives the number of rows changed, so false means that there is no such run.
bool TProjectStore::UpdateRunSelectedForExport(int aRunID, bool aSelectedForExport)
{
    return FModule.Execute(QStringLiteral("UPDATE Runs SET SelectedForExport = ? WHERE RunID = ?"),
                           {TdmPlovaADO::GetDatabaseBoolStr(aSelectedForExport), aRunID})
           > 0;
}

// Changes an existing status row and does not add one: for a run without a status nothing happens,
// and the caller is not told. InsertRunStatus has to come first.
void TProjectStore::UpdateRunStatus(int aRunID, bool aIncomplete, bool aChanged, bool aAmbiguous,
                                    bool aExport)
{
    FModule.Execute(
        QStringLiteral("UPDATE RunStatus SET Incomplete = ?, Changed = ?, Ambiguous = ?, Export = ? "
                       "WHERE RunID = ?"),
        {TdmPlovaADO::GetDatabaseBoolStr(aIncomplete), TdmPlovaADO::GetDatabaseBoolStr(aChanged),
         TdmPlovaADO::GetDatabaseBoolStr(aAmbiguous), TdmPlovaADO::GetDatabaseBoolStr(aExport), aRunID});
}

// Works in one direction: the flag goes from the 'NO' of InsertProject to yes. False means that
// the project is not stored; a project already marked still counts as updated.
bool TProjectStore::SetProjectSingleApp(int aProjectID)
{
    return FModule.Execute(QStringLiteral("UPDATE Projects SET SingleApp = ? WHERE ProjectID = ?"),
                           {TdmPlovaADO::GetDatabaseBoolStr(true), aProjectID})
           > 0;
}
