// The child of the crash test: one user action of the program on a program
// folder that the parent laid out, started as the program starts, with the
// write killer armed for the action alone.
//
//   plova_crash_child setup   <folder>   first start; a three-crop project
//                                        saved, edited and exported
//   plova_crash_child save    <folder> <killAt>   a second project saved
//   plova_crash_child edit    <folder> <killAt> [save-only]
//                                        a rate changed in the runs
//                                        editor, saved, then exported again
//   plova_crash_child remove  <folder> <killAt>   the exported project
//                                        removed in the overview
//   plova_crash_child inspect <folder>   start-up, then the rows of both
//                                        databases on standard output
//
// An action that ends prints "writes <n>": the write calls counted (killAt
// 0 counts without killing). Exit code 0 when the action went as the user
// would expect it to, 1 otherwise (the reason on standard error).
#include "writekiller.h"

#include <commands/projectcommands.h>
#include <commands/trunseditor.h>
#include <db/tdataset.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <export/texportwriters.h>
#include <export/tprojectexport.h>
#include <models/tapplicationgridmodel.h>
#include <models/trungridmodel.h>
#include <startup/startup.h>
#include <substances/runstatusrefresh.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/regionalsettings.h>

#include <support/tplovadatabase.h>
#include <support/trecordingupdatelog.h>
#include <support/tscriptedmessages.h>
#include <support/tstoredprojectoverview.h>
#include <support/ttestprogramfolder.h>

#include <ibase.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <dlfcn.h>

#include <cstdio>
#include <memory>

namespace {

const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
const QString cProjectName = QStringLiteral("crash_ExampleB");
const QString cSecondProjectName = QStringLiteral("crash_second");
const QStringList cCrops{QStringLiteral("Cereals, winter"), QStringLiteral("Cereals, spring"),
                         QStringLiteral("Oil seed rape, winter")};
// A drainage ditch and a runoff stream: all three model inputs, and
// correction factors for ExampleB's water metabolite on the stream runs.
const QList<int> cLocations{1, 12};
constexpr int cCereals = 1;
constexpr int cD1Ditch = 1;

// Failure of the action as the user would see it.
class EActionFailed : public std::runtime_error
{
public:
    explicit EActionFailed(const QString &reason)
        : std::runtime_error(reason.toStdString())
    {}
};

void Require(bool condition, const QString &reason)
{
    if (!condition)
        throw EActionFailed(reason);
}

// The process-wide objects as the program's entry creates them, and the
// main window's creation steps.
void StartAsTheProgram()
{
    SetRegionalSettings();
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    // The pristine database needs no upgrade: the log records nothing.
    TRecordingUpdateLog::TRecord log;
    TNotices notices;
    notices.ShowAfter([&] { RunMainWindowCreation(TRecordingUpdateLog::Factory(log), notices); });
}

void Stop()
{
    TDataSingleton::DestroySingleton();
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
}

void Arm(long killAt)
{
    const auto arm = reinterpret_cast<TPlovaCrashArm>(dlsym(RTLD_DEFAULT, cPlovaCrashArm));
    Require(arm != nullptr, QStringLiteral("the write killer is not preloaded"));
    arm(killAt);
}

void PrintWrites()
{
    const auto writes = reinterpret_cast<TPlovaCrashWrites>(dlsym(RTLD_DEFAULT, cPlovaCrashWrites));
    std::printf("writes %ld\n", writes ? writes() : -1L);
}

int ProjectID(const QString &name)
{
    return dmPlovaADO->SelectValue(QStringLiteral("SELECT ProjectID FROM Projects WHERE Caption = ?"), {name})
        .toInt();
}

// As the user-defined wizard fills and saves a project.
void SaveNewProject(const QString &name)
{
    TProject project(name, QStringLiteral("Crash test"));
    project.SelectedSubstanceGUID = cExampleB;
    const std::unique_ptr<TAggregationList> crops = dmPlovaADO->Reference().GetAllCrops(false);
    project.UpdateSelectedCrops(*crops, cCrops);
    const std::unique_ptr<TAggregationList> allowed
        = dmPlovaADO->Reference().GetAllowedLocations(project.SelectedCrops, project.SelectedWaterBodyTypes);
    QList<const TLocation *> locations;
    for (int i = allowed->getFirstIndex(); i <= allowed->getLastIndex(); ++i) {
        const auto *location = allowed->getItemAs<TLocation>(i);
        if (cLocations.contains(location->LocationID()))
            locations << location;
    }
    Require(locations.size() == cLocations.size(), QStringLiteral("scenario locations not offered"));
    project.UpdateSelectedLocations(allowed.get(), locations);
    project.SaveProject(true);
}

// As the runs editor changes the pattern of winter cereals on D1 (the
// change reaches every run of the group) and saves.
void EditAndSave(int projectID, const QStringList &rates)
{
    TRunsEditor editor;
    editor.LoadRuns(projectID);
    int index = -1;
    for (int i = 0; i < editor.RunCount(); ++i)
        if (editor.Run(i).CropID == cCereals && editor.Run(i).LocationID == cD1Ditch)
            index = i;
    Require(index >= 0, QStringLiteral("no run of winter cereals at D1_Ditch"));
    const QList<std::pair<int, QString>> edits{{rcLastDayNr, QStringLiteral("340")},
                                               {rcNrOfAppls, QString::number(rates.size())},
                                               {rcMinInterval, QStringLiteral("14")}};
    TRunGridModel grid(editor);
    for (const auto &[column, text] : edits)
        Require(grid.setData(grid.index(index, column), text), QStringLiteral("edit refused: ") + text);
    TApplicationGridModel applications(editor);
    applications.SetRun(index);
    Require(applications.rowCount() == rates.size(), QStringLiteral("application rows"));
    for (int i = 0; i < applications.rowCount(); ++i)
        Require(applications.setData(applications.index(i, acRate), rates[i]),
                QStringLiteral("applications refused"));
    // A failure ends the child with its message.
    editor.Save();
}

// The export command on the project; the single-application copy declined.
void Export(TScriptedMessages &messages, int projectID)
{
    TStoredProjectOverview overview(projectID, cExampleB);
    Require(overview.CurrentProject() && overview.CurrentProject()->CanExport(),
            QStringLiteral("the project cannot be exported"));
    const bool exportedBefore = TProjectExport::ProjectDirExists(*overview.CurrentProject());
    messages.Clear();
    messages.PlanAnswer(false);
    if (exportedBefore)
        messages.PlanAnswer(true);
    TNotices notices;
    notices.ShowAfter([&] { TProjectExport(overview, TExportWriters::Standard()).Execute(notices); });
    const QStringList questions = messages.Texts(QStringLiteral("Ask"));
    Require(questions.size() == (exportedBefore ? 2 : 1)
                && questions.first().contains(QStringLiteral("single application assessment")),
            QStringLiteral("unexpected questions: ") + questions.join(QStringLiteral(" / ")));
    Require(messages.Texts(QStringLiteral("Error")).isEmpty(),
            QStringLiteral("errors: ") + messages.Texts(QStringLiteral("Error")).join(QStringLiteral(" / ")));
    const QStringList information = messages.Texts(QStringLiteral("Information"));
    Require(!information.isEmpty() && information.last().startsWith(QStringLiteral("Saved all files")),
            QStringLiteral("the export did not end with its message"));
}

void Setup(TScriptedMessages &messages, const QString &folder)
{
    messages.PlanChoice(folder + QStringLiteral("projects"));
    StartAsTheProgram();
    SaveNewProject(cProjectName);
    UpdateRunStatusForAllProjects();
    const int projectID = ProjectID(cProjectName);
    EditAndSave(projectID, {QStringLiteral("1.5"), QStringLiteral("0.75")});
    Export(messages, projectID);
}

void Edit(TScriptedMessages &messages, long killAt, bool saveOnly)
{
    StartAsTheProgram();
    const int projectID = ProjectID(cProjectName);
    Arm(killAt);
    EditAndSave(projectID, {QStringLiteral("2.5"), QStringLiteral("1.25")});
    if (!saveOnly)
        Export(messages, projectID);
    PrintWrites();
}

void Save(long killAt)
{
    StartAsTheProgram();
    Arm(killAt);
    SaveNewProject(cSecondProjectName);
    PrintWrites();
}

// As the overview's save removes the project the user took out of its list.
void Remove(long killAt)
{
    StartAsTheProgram();
    const int projectID = ProjectID(cProjectName);
    const std::vector<std::unique_ptr<TProject>> projects = dmPlovaADO->Projects().GetProjects();
    QSet<int> kept;
    for (const std::unique_ptr<TProject> &project : projects)
        if (project->ID != projectID)
            kept.insert(project->ID);
    Require(kept.size() + 1 == int(projects.size()), QStringLiteral("the project is not listed"));
    Arm(killAt);
    SaveProjects(projects, kept, nullptr, nullptr);
    PrintWrites();
}

// Rows of MACRO's tables as text, and SQLite's own check of the file.
void PrintMacroDatabase()
{
    const QString connection = QStringLiteral("crash-inspect");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(GetPlovaDir() + QStringLiteral("MACRO/pest_orbik.mdb"));
        Require(db.open(), QStringLiteral("MACRO database: ") + db.lastError().text());
        QSqlQuery query(db);
        Require(query.exec(QStringLiteral("PRAGMA integrity_check")), query.lastError().text());
        while (query.next())
            std::printf("integrity\t%s\n", qPrintable(query.value(0).toString()));
        for (const QString &table : {QStringLiteral("run"), QStringLiteral("applications"),
                                     QStringLiteral("compound"), QStringLiteral("metab")}) {
            Require(query.exec(QStringLiteral("SELECT * FROM %1").arg(table)), query.lastError().text());
            while (query.next()) {
                QStringList fields{table};
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                std::printf("mdb\t%s\n", qPrintable(fields.join(QLatin1Char('|'))));
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

void Inspect()
{
    StartAsTheProgram();
    for (const QString &row : TPlovaDatabase::UserTableContents())
        std::printf("fdb\t%s\n", qPrintable(row));
    TDataSet projects = OpenQuery(dmPlovaADO->Database(),
                                  QStringLiteral("SELECT p.Path, (SELECT count(*) FROM Runs r WHERE "
                                                 "r.ProjectID = p.ProjectID) FROM Projects p"));
    for (projects.First(); !projects.Eof(); projects.Next())
        std::printf("project\t%s\t%d\n", qPrintable(projects.Field(0).toString()), projects.Field(1).toInt());
    PrintMacroDatabase();
}

int Run(const QStringList &arguments)
{
    Require(arguments.size() >= 3, QStringLiteral("usage: setup|save|edit|remove|inspect <folder> [killAt]"));
    const QString mode = arguments[1];
    const QString folder = arguments[2].endsWith(QLatin1Char('/')) ? arguments[2] : arguments[2] + '/';
    const long killAt = arguments.size() > 3 ? arguments[3].toLong() : 0;
    TTestProgramFolder::Adopt(folder);
    TScriptedMessages::TGuard messages;
    if (mode == QStringLiteral("setup"))
        Setup(*messages, folder);
    else if (mode == QStringLiteral("save"))
        Save(killAt);
    else if (mode == QStringLiteral("edit"))
        Edit(*messages, killAt, arguments.value(4) == QStringLiteral("save-only"));
    else if (mode == QStringLiteral("remove"))
        Remove(killAt);
    else if (mode == QStringLiteral("inspect"))
        Inspect();
    else
        throw EActionFailed(QStringLiteral("unknown mode ") + mode);
    Stop();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int result = 1;
    try {
        result = Run(QCoreApplication::arguments());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", qPrintable(ExceptionMessage(error)));
    }
    std::fflush(stdout);
    fb_shutdown(0, fb_shutrsn_app_stopped);
    return result;
}
