/*
 * Measures the status refresh, the save of the largest project and its export, each against a
 * baseline that does the matching database and file work directly. For save and export the program
 * runs first; the rows and files it left are read into memory and then replayed on a second folder
 * with the same starting state. The database is reached through the shared dmPlovaADO, so one
 * session has to end before the next begins. Reading back, copying stores and loading the project
 * stay outside TimeMs and so out of the figures.
 */
#include "figures.h"

#include "rowreplay.h"
#include "storebuilder.h"
#include "tbenchfolder.h"
#include "tbenchsession.h"

#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <export/texportwriters.h>
#include <export/tprojectexport.h>
#include <substances/runstatusrefresh.h>
#include <util/files.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace {

double TimeMs(const std::function<void()> &work)
{
    // What earlier work left for the disk is written first, not inside the figure.
    ::sync();
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The handle is taken by value, which copies no connection: callers can pass a const handle and
// still work on the same one. The commit is reached only when work returns; an exception from it
// goes straight to the caller.
void InTransaction(QSqlDatabase db, const std::function<void()> &work)
{
    if (!db.transaction())
        throw std::runtime_error("cannot start a transaction");
    work();
    if (!db.commit())
        throw std::runtime_error("cannot commit");
}

// The largest project, saved as the wizard saves it.
std::unique_ptr<TProject> SavedLargest()
{
    std::unique_ptr<TProject> project = BenchProject(QStringLiteral("Largest"), OfferedCrops());
    project->SaveProject(true);
    return project;
}

// The overview as the export command sees it: one stored project, all four
// outputs chosen, questions answered by the console (No: no
// single-application copy). The project stays loaded, as the figure is the
// export's, not the overview's reload.
class TBenchOverview final : public TProjectExport::IOverview
{
public:
    explicit TBenchOverview(int projectID)
        : FProject(dmPlovaADO->Projects().GetProject(projectID))
    {}

    bool IsModified() const override { return false; }
    void SaveModified() override {}
    TProject *CurrentProject() const override { return FProject.get(); }
    int CurrentRow() const override { return 0; }
    bool CheckSubstanceComplete(const QString &) const override { return true; }
    std::optional<TExportOptions> ChooseOptions(const TProject &) override
    {
        return TExportOptions{true, true, true, true};
    }
    void Reload(int) override {}

    const TProject &Project() const { return *FProject; }

private:
    std::unique_ptr<TProject> FProject;
};

// The rows a save writes for the project.
struct TSavedRows
{
    // Kept in the order in which they are inserted again. A row comes after the rows whose IDs it
    // holds: Projects and ApplicationSchemes before Runs, and Runs before RunStatus.
    QVector<TRows> Tables;
    // Held apart because the baseline updates these rows by table name, while it inserts the
    // others.
    TRows SysTables;
};

TRows ReadTable(const QSqlDatabase &db, const QString &table, const QString &where)
{
    // The table is always called t, so the condition has to name its columns through t.
    return ReadRows(db, table, QStringLiteral("SELECT t.* FROM %1 t WHERE %2").arg(table, where));
}

// The rows of `table` that belong to the project's runs (`join`: t's join to r).
TRows ReadProjectRows(const QSqlDatabase &db, const QString &table, const QString &join, int projectID)
{
    // The query starts from the runs and gives a row once for each run it joins to; a scheme used
    // by two runs would come back twice.
    return ReadRows(
        db, table,
        QStringLiteral("SELECT t.* FROM Runs r JOIN %1 t ON %2 WHERE r.ProjectID = %3 ORDER BY r.RunID")
            .arg(table, join)
            .arg(projectID));
}

TSavedRows ReadSavedRows(const QSqlDatabase &db, int projectID)
{
    TSavedRows saved;
    saved.Tables
        << ReadTable(db, QStringLiteral("Projects"), QStringLiteral("t.ProjectID = %1").arg(projectID))
        << ReadProjectRows(db, QStringLiteral("ApplicationSchemes"),
                           QStringLiteral("t.ApplicationSchemeID = r.ApplicationSchemeID"), projectID)
        << ReadProjectRows(db, QStringLiteral("AbsoluteApplications"),
                           QStringLiteral("t.ApplicationsSchemeID = r.ApplicationSchemeID"), projectID)
        << ReadTable(db, QStringLiteral("Runs"), QStringLiteral("t.ProjectID = %1").arg(projectID))
        << ReadProjectRows(db, QStringLiteral("RunStatus"), QStringLiteral("t.RunID = r.RunID"), projectID);
    // ReadTable always writes a WHERE, so a condition that is always true takes the whole table.
    saved.SysTables = ReadTable(db, QStringLiteral("SysTables"), QStringLiteral("1 = 1"));
    return saved;
}

QSqlDatabase OpenMacro(const QString &folder)
{
    // A named connection, so that it can stand beside the program's own. The caller removes it by
    // this name once its handles are gone. The file is opened as SQLite, whatever its extension
    // says.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-macro"));
    db.setDatabaseName(folder + QStringLiteral("MACRO/pest_orbik.mdb"));
    // Its commits as durable as the program's.
    if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = EXTRA")))
        throw std::runtime_error("cannot open MACRO's database");
    return db;
}

} // namespace

TTimedPair MeasureRefresh(const QString &store, bool changedSubstance)
{
    TTimedPair pair;
    const TBenchFolder folder(store);
    const TBenchSession session(folder.Path());
    // Overwrites the checksum of every run before the clock starts, so that none keeps the one it
    // was saved with.
    if (changedSubstance)
        Exec(dmPlovaADO->Database(), QStringLiteral("UPDATE Runs SET SubstanceCheckSum = 'stale'"));
    pair.ProgramMs = TimeMs([] { UpdateRunStatusForAllProjects(); });

    const QSqlDatabase db = dmPlovaADO->Database();
    // Runs on the same store after the program's refresh, so the flags it reads are those the
    // refresh left, and its updates write the same values back.
    pair.BaselineMs = TimeMs([&] {
        InTransaction(db, [&] {
            QSqlQuery runs(db);
            runs.setForwardOnly(true);
            runs.exec(QStringLiteral(
                "SELECT r.RunID, r.ProjectID, r.SubstanceGUID, r.SubstanceCheckSum, r.ApplicationSchemeID, "
                "s.Incomplete, s.Changed, s.Ambiguous, s.Export FROM Projects p "
                "JOIN Runs r ON r.ProjectID = p.ProjectID JOIN RunStatus s ON s.RunID = r.RunID "
                "WHERE p.Orbik = 'YES' ORDER BY r.ProjectID, r.RunID"));
            QSqlQuery applications(db);
            applications.setForwardOnly(true);
            applications.exec(
                QStringLiteral("SELECT DISTINCT ApplicationsSchemeID FROM AbsoluteApplications"));
            // The schemes that have at least one application. If runs use schemes 4 and 9 and only
            // 4 has applications, only the runs of scheme 4 are updated below.
            QSet<int> schemes;
            while (applications.next())
                schemes.insert(applications.value(0).toInt());
            QSqlQuery update(db);
            update.prepare(QStringLiteral("UPDATE RunStatus SET Incomplete = ?, Changed = ?, Ambiguous = ?, "
                                          "Export = ? WHERE RunID = ?"));
            // Honest to the program: with nothing changed it only reads, and
            // so does the baseline; with every substance changed both write
            // every listed run's row.
            while (runs.next()) {
                if (!changedSubstance || !schemes.contains(runs.value(4).toInt()))
                    continue;
                // Relies on the column order of the SELECT: columns 5 to 8 are the four flags in
                // the order of the UPDATE's first four placeholders, and column 0 is the RunID for
                // the last one.
                for (int i = 0; i < 4; ++i)
                    update.bindValue(i, runs.value(5 + i));
                update.bindValue(4, runs.value(0));
                if (!update.exec())
                    throw std::runtime_error("the baseline's status update failed");
            }
        });
    });
    return pair;
}

TTimedPair MeasureSaveLargest(const QString &store)
{
    TTimedPair pair;
    // Declared outside the block because the rows must outlive the first folder and session, which
    // both end before the second pair is set up.
    TSavedRows saved;
    {
        const TBenchFolder folder(store);
        const TBenchSession session(folder.Path());
        std::unique_ptr<TProject> project = BenchProject(QStringLiteral("Largest"), OfferedCrops());
        pair.ProgramMs = TimeMs([&] { project->SaveProject(true); });
        saved = ReadSavedRows(dmPlovaADO->Database(), project->ID);
    }
    int rows = 0;
    for (const TRows &table : saved.Tables)
        rows += table.Values.size();
    std::fprintf(stderr, "save baseline: %d rows and the SysTables bookkeeping\n", rows);
    // A new folder from the same store, without the project just saved, so its rows can go in with
    // the IDs the program gave them.
    const TBenchFolder folder(store);
    const TBenchSession session(folder.Path());
    const QSqlDatabase db = dmPlovaADO->Database();
    const QString projectDir = folder.ProjectsPath() + QStringLiteral("Largest");
    pair.BaselineMs = TimeMs([&] {
        InTransaction(db, [&] {
            for (const TRows &rows : saved.Tables)
                InsertRows(db, rows);
            // The bookkeeping rows are matched by TABLENAME and set to the values they had after
            // the program's save.
            UpdateRows(db, saved.SysTables, QStringLiteral("TABLENAME"));
        });
        // The project's directory, on the disk as the save makes it.
        if (!QDir().mkpath(projectDir) || !SyncToDisk(projectDir) || !SyncToDisk(folder.ProjectsPath()))
            throw std::runtime_error("cannot make " + projectDir.toStdString());
    });
    return pair;
}

TTimedPair MeasureExportLargest(const QString &store)
{
    TTimedPair pair;
    // The state before the export, kept to give the baseline the same start.
    const TBenchFolder programFolder(store);
    QString preExport;
    QString preExportMacro;
    int projectID = 0;
    TFiles files;
    TRows macroRuns;
    TRows macroApplications;
    TRows runs;
    TRows applications;
    TRows factors;
    TRows projects;
    {
        const TBenchSession session(programFolder.Path());
        // Only the ID is kept; the project object is gone at the end of the statement, and the
        // overview below loads it again from the database.
        projectID = SavedLargest()->ID;
        // As at the next start: the status rows say the substance may be exported.
        UpdateRunStatusOfChangedSubstances();
        // The connection is closed before the database file is copied and opened again afterwards,
        // so the copy is not taken from a file in use. Both copies must be made before the export,
        // as they are the baseline's starting point.
        dmPlovaADO->CloseDataBasePLOVA();
        preExport = programFolder.Path() + QStringLiteral("pre-export.fdb");
        preExportMacro = programFolder.Path() + QStringLiteral("pre-export.mdb");
        CopySynced(programFolder.Database(), preExport);
        CopySynced(programFolder.Path() + QStringLiteral("MACRO/pest_orbik.mdb"), preExportMacro);
        dmPlovaADO->Connect(programFolder.Database());

        TBenchOverview overview(projectID);
        const TProject *project = &overview.Project();
        pair.ProgramMs = TimeMs([&] {
            TNotices notices;
            notices.ShowAfter([&] { TProjectExport(overview, TExportWriters::Standard()).Execute(notices); });
        });

        // Read after the export and while the session is still open: the files in the project's
        // folder, then the rows in both databases that the baseline will write.
        files = ReadFiles(project->GetPath());
        const QSqlDatabase db = dmPlovaADO->Database();
        runs = ReadTable(db, QStringLiteral("Runs"), QStringLiteral("t.ProjectID = %1").arg(projectID));
        applications
            = ReadProjectRows(db, QStringLiteral("AbsoluteApplications"),
                              QStringLiteral("t.ApplicationsSchemeID = r.ApplicationSchemeID"), projectID);
        factors = ReadProjectRows(db, QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"),
                                  QStringLiteral("t.RUNID = r.RunID"), projectID);
        projects
            = ReadTable(db, QStringLiteral("Projects"), QStringLiteral("t.ProjectID = %1").arg(projectID));
        const QSqlDatabase macro = OpenMacro(programFolder.Path());
        macroRuns
            = ReadTable(macro, QStringLiteral("run"), QStringLiteral("t.projectID = %1").arg(projectID));
        macroApplications
            = ReadRows(macro, QStringLiteral("applications"),
                       QStringLiteral("SELECT t.* FROM run r JOIN applications t ON t.RunID = r.runid "
                                      "WHERE r.projectID = %1")
                           .arg(projectID));
    }
    // Qt wants no handle left on a connection that is removed, so this stands after the block that
    // held one. It also frees the name for the second OpenMacro.
    QSqlDatabase::removeDatabase(QStringLiteral("bench-macro"));

    std::fprintf(stderr,
                 "export baseline: %d files, %d + %d MACRO rows, %d run, %d application, %d factor rows\n",
                 int(files.size()), int(macroRuns.Values.size()), int(macroApplications.Values.size()),
                 int(runs.Values.size()), int(applications.Values.size()), int(factors.Values.size()));
    // Starts from the copy made before the export, not from store, so the largest project is
    // already in it. Both copies lie in programFolder, which is still in scope here.
    const TBenchFolder baselineFolder(preExport);
    CopySynced(preExportMacro, baselineFolder.Path() + QStringLiteral("MACRO/pest_orbik.mdb"));
    {
        const TBenchSession session(baselineFolder.Path());
        const QSqlDatabase db = dmPlovaADO->Database();
        const QSqlDatabase macro = OpenMacro(baselineFolder.Path());
        const QString projectFolder = baselineFolder.ProjectsPath() + QStringLiteral("Largest");
        // One figure covers the files and both databases, each database in its own transaction.
        pair.BaselineMs = TimeMs([&] {
            WriteFiles(projectFolder, files);
            InTransaction(macro, [&] {
                // Applications go before their runs and come back after them, so no application
                // row stands without its run in between.
                DeleteRowsByFirstColumn(macro, macroApplications, QStringLiteral("RunID"));
                DeleteRowsByFirstColumn(macro, macroRuns, QStringLiteral("runid"));
                InsertRows(macro, macroRuns);
                InsertRows(macro, macroApplications);
            });
            InTransaction(db, [&] {
                // The project's and the runs' rows are already in the store and are updated by
                // their key; the applications and factors are deleted and inserted anew.
                UpdateRows(db, runs, QStringLiteral("RUNID"));
                DeleteRowsByFirstColumn(db, applications, QStringLiteral("APPLICATIONSSCHEMEID"));
                InsertRows(db, applications);
                DeleteRowsByFirstColumn(db, factors, QStringLiteral("RUNID"));
                InsertRows(db, factors);
                UpdateRows(db, projects, QStringLiteral("PROJECTID"));
            });
        });
    }
    // The handle ended with the block above; without this the name would still be taken at the
    // next run of the figure.
    QSqlDatabase::removeDatabase(QStringLiteral("bench-macro"));
    return pair;
}
