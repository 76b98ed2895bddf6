// The road of one project: made as the user-defined wizard makes it, its
// pattern changed in the runs editor, exported through the export command
// with the real writers, and the three model inputs checked against each
// other and against the project; then a second export, and the MACRO and
// KAVREN shell stand-ins reading what was written.
#include <commands/projectcommands.h>
#include <commands/reportfile.h>
#include <commands/shellinput.h>
#include <commands/trunseditor.h>
#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <export/tdmmacroado.h>
#include <export/tinifile.h>
#include <export/tprojectexport.h>
#include <models/tapplicationgridmodel.h>
#include <models/trungridmodel.h>
#include <shells/tfrmkavrenshell.h>
#include <shells/tfrmmacroshell.h>
#include <substances/runstatusrefresh.h>
#include <util/models.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tpublisheddrift.h>
#include <support/tscriptedmessages.h>
#include <support/tstoredprojectoverview.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
const QString cProjectName = QStringLiteral("road_ExampleB");
const QString cMacroConnection = QStringLiteral("road-macro");

constexpr int cCereals = 1;   // "Cereals, winter"
constexpr int cRape = 11;     // "Oil seed rape, winter"
constexpr int cHops = 7;      // grown only at R1
constexpr int cD1Ditch = 1;   // group D1
constexpr int cD1Stream = 2;  // group D1
constexpr int cR1Pond = 11;   // group R1
constexpr int cR1Stream = 12; // group R1
constexpr int cR3Stream = 14; // group R3

// Both crops grow at these five scenarios: two drainage groups on ditch and
// stream, runoff on pond and stream.
const QList<int> cScenarios{cD1Ditch, cD1Stream, cR1Pond, cR1Stream, cR3Stream};

// Runs of winter cereals left out of the export: the highest run of group
// D1 and of group R1, whose outputs the other run of the group still reads.
const QList<int> cNotExported{cD1Stream, cR1Stream};

// A pattern edit of the runs editor on the run of a crop at a scenario.
struct TPatternEdit
{
    int CropID;
    int LocationID;
    QString LastDayNr;
    QString NrOfAppls;
    QString MinInterval;
    QStringList Rates;
};

const QList<TPatternEdit> cEdits{
    {cCereals,
     cD1Ditch,
     QStringLiteral("340"),
     QStringLiteral("2"),
     QStringLiteral("14"),
     {QStringLiteral("1.5"), QStringLiteral("0.75")}},
    {cRape,
     cR1Pond,
     QStringLiteral("340"),
     QStringLiteral("2"),
     QStringLiteral("10"),
     {QStringLiteral("0.4"), QStringLiteral("0.2")}},
};

QList<double> Rates(const TRun &run)
{
    QList<double> rates;
    if (run.ApplicationScheme)
        for (int i = 0; i < run.ApplicationScheme->GetCount(); ++i)
            rates << run.ApplicationScheme->GetApplication(i)->Rate;
    return rates;
}

QList<double> Numbers(const QStringList &texts)
{
    QList<double> numbers;
    for (const QString &text : texts)
        numbers << text.toDouble();
    return numbers;
}

QList<const TRun *> RunsOf(const TProject &project)
{
    QList<const TRun *> runs;
    for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i)
        runs << project.Runs->getItemAs<TRun>(i);
    return runs;
}

const TRun *FindRun(const TProject &project, int runID)
{
    for (const TRun *run : RunsOf(project))
        if (run->RunID == runID)
            return run;
    return nullptr;
}

// The ID of the run of a crop at a scenario; 0 when none.
int RunAt(const TProject &project, int cropID, int locationID)
{
    for (const TRun *run : RunsOf(project))
        if (run->CropID == cropID && run->LocationID == locationID)
            return run->RunID;
    return 0;
}

bool SameGroup(const TRun &a, const TRun &b)
{
    return a.CropID == b.CropID && a.CropNr == b.CropNr && a.LocationGroupCode == b.LocationGroupCode;
}

// One row of MACRO's run table.
struct TMacroRun
{
    QString Location;
    QString PathInOut;
    int NumApps = 0;
};

// The rows of a shell's grid, each by its upper-case column names.
QList<QMap<QString, QString>> GridRows(const QTableWidget &grid)
{
    QList<QMap<QString, QString>> rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QMap<QString, QString> values;
        for (int column = 0; column < grid.columnCount(); ++column)
            values[grid.horizontalHeaderItem(column)->text().toUpper()] = grid.item(row, column)->text();
        rows << values;
    }
    return rows;
}

class TRoadTest : public ::testing::Test
{
protected:
    TRoadTest()
        : FInstalled{IsInstalled(iMACRO), IsInstalled(iPRZM)}
    {
        FDatabase.LoadSubstanceLibrary();
        dmMacroADO = std::make_unique<TdmMacroADO>();
        SetModel(iMACRO, true);
        SetModel(iPRZM, true);
    }

    ~TRoadTest() override
    {
        SetModel(iMACRO, FInstalled[0]);
        SetModel(iPRZM, FInstalled[1]);
        dmMacroADO.reset();
        QSqlDatabase::removeDatabase(cMacroConnection);
    }

    // As the user-defined wizard fills and saves a new project of the crops
    // at the given scenarios, or at every scenario of the crops when none are given.
    void CreateProject(const QStringList &cropCaptions, const QList<int> &scenarioIDs, int expectedRuns)
    {
        TProject project(cProjectName, QStringLiteral("Road test"));
        project.SelectedSubstanceGUID = cExampleB;
        project.UpdateSelectedCrops(*dmPlovaADO->Reference().GetAllCrops(false), cropCaptions);
        project.SelectedWaterBodyTypes
            = QStringList{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("S")};
        if (scenarioIDs.isEmpty()) {
            SelectAllowedLocations(project);
        } else {
            const std::unique_ptr<TAggregationList> allowed = dmPlovaADO->Reference().GetAllowedLocations(
                project.SelectedCrops, project.SelectedWaterBodyTypes);
            SelectLocationsByID(project, allowed.get(), scenarioIDs);
            ASSERT_EQ(project.SelectedLocations.size(), scenarioIDs.size());
        }
        ASSERT_NO_THROW(CheckNewProjectComplete(project));
        // The wizard shows what the command answers.
        ASSERT_NO_THROW(::CreateProject(project).Show());
        FProjectID = project.ID;
        // As the main window does once the wizard is accepted.
        UpdateRunStatusForAllProjects();
        EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
                  QStringList{QStringLiteral("Created runs: %1").arg(expectedRuns)});
    }

    // The runs editor on the project's row of the overview.
    void LoadEditor()
    {
        FEditor.LoadRuns(FProjectID);
        ASSERT_EQ(FEditor.RunCount(), 10);
    }

    int EditorIndex(int cropID, int locationID) const
    {
        for (int i = 0; i < FEditor.RunCount(); ++i)
            if (FEditor.Run(i).CropID == cropID && FEditor.Run(i).LocationID == locationID)
                return i;
        return -1;
    }

    // One run grid edit as the window makes it: checked, then given to the group.
    void EditRunGrid(int index, int column, const QString &text)
    {
        TRunGridModel grid(FEditor);
        ASSERT_TRUE(grid.setData(grid.index(index, column), text)) << column << " " << text.toStdString();
    }

    void ApplyEdit(const TPatternEdit &edit)
    {
        const int index = EditorIndex(edit.CropID, edit.LocationID);
        ASSERT_GE(index, 0);
        EditRunGrid(index, rcLastDayNr, edit.LastDayNr);
        EditRunGrid(index, rcNrOfAppls, edit.NrOfAppls);
        EditRunGrid(index, rcMinInterval, edit.MinInterval);
        TApplicationGridModel applications(FEditor);
        applications.SetRun(index);
        ASSERT_EQ(applications.rowCount(), edit.Rates.size());
        for (int i = 0; i < applications.rowCount(); ++i)
            ASSERT_TRUE(applications.setData(applications.index(i, acRate), edit.Rates[i]));
    }

    // Edits, saves and records every run's applications as the editor left them.
    void EditAndSave(const QList<TPatternEdit> &edits)
    {
        LoadEditor();
        for (const TPatternEdit &edit : edits)
            ApplyEdit(edit);
        ASSERT_NO_THROW(FEditor.Save());
        FEdited.clear();
        for (int i = 0; i < FEditor.RunCount(); ++i) {
            const TRun &run = FEditor.Run(i);
            ASSERT_EQ(Rates(run).size(), run.NumberOfApplications) << run.RunID;
            FEdited[run.RunID] = Rates(run);
        }
    }

    // The overview's selection, stored as its save does.
    void SelectForExport(TProject &project) const
    {
        TListedRuns listed;
        for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i) {
            const TRun &run = *project.Runs->getItemAs<TRun>(i);
            listed.insert(run.RunID, !(run.CropID == cCereals && cNotExported.contains(run.LocationID)));
        }
        SaveListedRuns(project, listed);
    }

    // The export command as the overview's button runs it. A project with
    // sprayed runs of several applications is first offered a
    // single-application copy, which the user declines.
    void Export(TStoredProjectOverview &overview, bool offersSingleApplicationCopy = true)
    {
        if (offersSingleApplicationCopy)
            FMessages->PlanAnswer(false);
        if (TProjectExport::ProjectDirExists(*overview.Project))
            FMessages->PlanAnswer(true); // overwrite
        FMessages->Clear();
        TNotices notices;
        notices.ShowAfter([&] { TProjectExport(overview, TExportWriters::Standard()).Execute(notices); });
        ASSERT_TRUE(overview.Project);
        const QStringList questions = FMessages->Texts(QStringLiteral("Ask"));
        EXPECT_EQ(!questions.isEmpty()
                      && questions.first().contains(QStringLiteral("single application assessment")),
                  offersSingleApplicationCopy);
        EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), QStringList());
        EXPECT_TRUE(
            FMessages->Texts(QStringLiteral("Information"))
                .contains(QStringLiteral("Saved all files at subdirectory ") + overview.Project->GetPath()));
    }

    // The whole road up to the first export.
    std::unique_ptr<TStoredProjectOverview> FirstExport()
    {
        CreateProject({QStringLiteral("Cereals, winter"), QStringLiteral("Oil seed rape, winter")},
                      cScenarios, 10);
        EditAndSave(cEdits);
        auto overview = std::make_unique<TStoredProjectOverview>(FProjectID, cExampleB);
        EXPECT_TRUE(overview->Project && overview->Project->CanExport());
        if (!overview->Project)
            return overview;
        SelectForExport(*overview->Project);
        Export(*overview);
        return overview;
    }

    QSqlDatabase MacroDatabase() const
    {
        QSqlDatabase db = QSqlDatabase::contains(cMacroConnection)
                              ? QSqlDatabase::database(cMacroConnection)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cMacroConnection);
        db.setDatabaseName(FDatabase.Folder.File(QStringLiteral("MACRO/pest_orbik.mdb")));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        return db;
    }

    std::map<int, TMacroRun> MacroRuns() const
    {
        std::map<int, TMacroRun> runs;
        QSqlQuery query(MacroDatabase());
        query.prepare(QStringLiteral(
            "SELECT runid, location, pathinout, num_apps FROM run WHERE projectname = ? ORDER BY runid"));
        query.addBindValue(cProjectName);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            runs[query.value(0).toInt()]
                = {query.value(1).toString(), query.value(2).toString(), query.value(3).toInt()};
        return runs;
    }

    QList<double> MacroDoses(int runID) const
    {
        QList<double> doses;
        QSqlQuery query(MacroDatabase());
        query.prepare(QStringLiteral("SELECT Dose FROM applications WHERE RunID = ? ORDER BY ApplicationNr"));
        query.addBindValue(runID);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            doses << query.value(0).toDouble();
        return doses;
    }

    static QMap<int, QString> LatEntryFiles(int projectID)
    {
        QMap<int, QString> files;
        TDataSet rows = OpenQuery(dmPlovaADO->Database(),
                                  QStringLiteral("SELECT RunID, LatEntryFile FROM Runs WHERE ProjectID = ?"),
                                  {projectID});
        for (rows.First(); !rows.Eof(); rows.Next())
            files[rows.Field(0).toInt()] = rows.Field(1).toString();
        return files;
    }

    // One field of KAVREN's applications of a run, in application order.
    static QList<double> KavrenApplications(int runID, int field)
    {
        QList<double> values;
        TDataSet rows = OpenQuery(
            dmPlovaADO->Database(),
            QStringLiteral("SELECT a.Rate, a.DriftPerc FROM AbsoluteApplications a JOIN Runs r ON "
                           "r.ApplicationSchemeID = a.ApplicationsSchemeID "
                           "WHERE r.RunID = ? ORDER BY a.ApplicationNr"),
            {runID});
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.Field(field).toDouble();
        return values;
    }

    static QList<double> KavrenRates(int runID) { return KavrenApplications(runID, 0); }
    static QList<double> KavrenDrift(int runID) { return KavrenApplications(runID, 1); }

    // The report's run lines in report order, each as its run ID and the
    // mean deposition and mass loading texts of the run's first application.
    static QList<QStringList> ReportRunLines(const TProject &project)
    {
        // As the overview's "View Report" finds it.
        QFile file(ExistingReportName(project));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QRegularExpression runLine(QStringLiteral("^\\s*\\* (\\d+)\\s.*\\s(\\S+)\\s+(\\S+)$"));
        QList<QStringList> lines;
        for (const QString &line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"))) {
            const QRegularExpressionMatch match = runLine.match(line);
            if (match.hasMatch())
                lines << QStringList{match.captured(1), match.captured(2), match.captured(3)};
        }
        return lines;
    }

    // The run IDs of the report's run lines, in report order.
    static QList<int> ReportedRuns(const TProject &project)
    {
        QList<int> ids;
        for (const QStringList &line : ReportRunLines(project))
            ids << line[0].toInt();
        return ids;
    }

    // The output a run's group needs: some run of the group is exported.
    static bool GroupExported(const TProject &project, const TRun &run)
    {
        for (const TRun *other : RunsOf(project))
            if (SameGroup(*other, run) && other->SelectedForExport)
                return true;
        return false;
    }

    // The run `producerID` that a model input names for `run` is a run of
    // the project in the same group, and the highest of that group.
    static void ExpectProducerOfGroup(const TProject &project, const TRun &run, int producerID)
    {
        const TRun *producer = FindRun(project, producerID);
        ASSERT_NE(producer, nullptr) << "run " << run.RunID << " reads the output of unknown run "
                                     << producerID;
        EXPECT_TRUE(SameGroup(*producer, run)) << run.RunID << " reads " << producerID;
        for (const TRun *other : RunsOf(project)) {
            if (SameGroup(*other, run)) {
                EXPECT_LE(other->RunID, producerID) << "group of run " << run.RunID;
            }
        }
    }

    // Every KAVREN row of an exported group names an output that the PRZM
    // file of its crop directory or a MACRO row of the project produces.
    void ExpectLateralEntriesProduced(const TProject &project) const
    {
        const QMap<int, QString> latEntryFiles = LatEntryFiles(project.ID);
        const std::map<int, TMacroRun> macroRuns = MacroRuns();
        const QRegularExpression macroName(QStringLiteral("^macro(\\d{5})_p\\.m2t$"));
        const QRegularExpression przmName(QStringLiteral("^(\\d{5})-C1\\.p2t$"));
        ASSERT_EQ(latEntryFiles.size(), RunsOf(project).size());
        for (const TRun *run : RunsOf(project)) {
            SCOPED_TRACE(QStringLiteral("run %1 %2 crop %3")
                             .arg(run->RunID)
                             .arg(run->GetLocationCaption())
                             .arg(run->CropID)
                             .toStdString());
            ASSERT_TRUE(GroupExported(project, *run));
            const QString latEntryFile = latEntryFiles.value(run->RunID);
            const QString scenario = run->GetLocationCaptionMACROPRZM();
            if (run->IsRunoff()) {
                const QRegularExpressionMatch match = przmName.match(latEntryFile);
                ASSERT_TRUE(match.hasMatch()) << latEntryFile.toStdString();
                const QString przmFile = QDir(project.GetPath())
                                             .filePath(QStringLiteral("PRZM/") + run->GetCropDirName()
                                                       + QStringLiteral("/przm.pzm"));
                ASSERT_TRUE(QFileInfo::exists(przmFile)) << przmFile.toStdString();
                const TIniFile przm(przmFile);
                EXPECT_EQ(przm.ReadString(QStringLiteral("GeneralSettings"), scenario, QString()),
                          match.captured(1));
                ExpectProducerOfGroup(project, *run, match.captured(1).toInt());
            } else {
                const QRegularExpressionMatch match = macroName.match(latEntryFile);
                ASSERT_TRUE(match.hasMatch()) << latEntryFile.toStdString();
                const int macroID = match.captured(1).toInt();
                const auto macroRun = macroRuns.find(macroID);
                ASSERT_NE(macroRun, macroRuns.end()) << "no MACRO run row " << macroID;
                EXPECT_EQ(macroRun->second.Location, scenario);
                EXPECT_EQ(
                    macroRun->second.PathInOut,
                    QDir(project.GetPath()).filePath(QStringLiteral("MACRO/") + run->GetCropDirNameMACRO()));
                EXPECT_TRUE(QFileInfo(macroRun->second.PathInOut).isDir());
                ExpectProducerOfGroup(project, *run, macroID);
            }
        }
    }

    // KAVREN's applications of every run, and MACRO's of every MACRO run,
    // are the editor's (MACRO doses in g/ha).
    void ExpectApplicationsAsEdited(const TProject &project) const
    {
        for (const TRun *run : RunsOf(project)) {
            EXPECT_EQ(KavrenRates(run->RunID), FEdited.value(run->RunID)) << "run " << run->RunID;
            EXPECT_EQ(run->NumberOfApplications, FEdited.value(run->RunID).size()) << "run " << run->RunID;
        }
        for (const auto &[runID, macroRun] : MacroRuns()) {
            QList<double> doses;
            for (double rate : FEdited.value(runID))
                doses << rate * 1000;
            EXPECT_EQ(MacroDoses(runID), doses) << "MACRO run " << runID;
            EXPECT_EQ(macroRun.NumApps, doses.size()) << "MACRO run " << runID;
        }
    }

    // One MACRO row per drainage group with an exported run, under the
    // group's highest run.
    static QList<int> ExpectedMacroRuns(const TProject &project)
    {
        QList<int> ids;
        for (const TRun *run : RunsOf(project)) {
            bool highest = true;
            for (const TRun *other : RunsOf(project))
                highest = highest && !(SameGroup(*other, *run) && other->RunID > run->RunID);
            if (!run->IsRunoff() && highest && GroupExported(project, *run))
                ids << run->RunID;
        }
        return ids;
    }

    static QList<int> MapKeys(const std::map<int, TMacroRun> &runs)
    {
        QList<int> ids;
        for (const auto &entry : runs)
            ids << entry.first;
        return ids;
    }

    static QList<int> SelectedRuns(const TProject &project)
    {
        QList<int> ids;
        for (const TRun *run : RunsOf(project))
            if (run->SelectedForExport)
                ids << run->RunID;
        return ids;
    }

    void ExpectModelInputsAgree(const TProject &project) const
    {
        ExpectLateralEntriesProduced(project);
        ExpectApplicationsAsEdited(project);
        EXPECT_EQ(MapKeys(MacroRuns()), ExpectedMacroRuns(project));
        EXPECT_EQ(ReportedRuns(project), SelectedRuns(project));
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TRunsEditor FEditor;
    int FProjectID = 0;
    // RunID -> rates of its applications after the editor's save.
    QMap<int, QList<double>> FEdited;

private:
    bool FInstalled[2];
};

TEST_F(TRoadTest, the_three_model_inputs_agree_with_each_other_and_with_the_edited_project)
{
    const std::unique_ptr<TStoredProjectOverview> overview = FirstExport();
    ASSERT_TRUE(overview->Project);
    const TProject &project = *overview->Project;

    ASSERT_TRUE(overview->Offered);
    EXPECT_TRUE(overview->Offered->PRZM);
    EXPECT_TRUE(overview->Offered->MACRO);
    // The edits reached the runs of their groups.
    for (const TPatternEdit &edit : cEdits) {
        const TRun *edited = FindRun(project, RunAt(project, edit.CropID, edit.LocationID));
        ASSERT_NE(edited, nullptr);
        for (const TRun *run : RunsOf(project)) {
            if (SameGroup(*run, *edited)) {
                EXPECT_EQ(KavrenRates(run->RunID), Numbers(edit.Rates)) << "run " << run->RunID;
            }
        }
    }
    EXPECT_EQ(SelectedRuns(project).size(), 8);
    ExpectModelInputsAgree(project);
}

// Cereals' D1 group goes from two applications to three, with new rates.
const TPatternEdit cThreeApplications{cCereals,
                                      cD1Ditch,
                                      QStringLiteral("340"),
                                      QStringLiteral("3"),
                                      QStringLiteral("14"),
                                      {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0.5")}};

TEST_F(TRoadTest, exporting_again_after_an_edit_replaces_the_rows_of_every_model)
{
    const std::unique_ptr<TStoredProjectOverview> overview = FirstExport();
    ASSERT_TRUE(overview->Project);
    const QString correctionFactors = QStringLiteral(
        "SELECT count(*) FROM CFMETABOLITEUPSTREAMCATCHMENT c JOIN Runs r ON r.RunID = c.RunID "
        "WHERE r.ProjectID = ?");
    // One water metabolite of ExampleB on each of the six stream runs.
    EXPECT_EQ(dmPlovaADO->SelectValue(correctionFactors, {FProjectID}).toInt(), 6);

    EditAndSave({cThreeApplications});
    overview->Reload(0);
    ASSERT_TRUE(overview->Project);
    EXPECT_EQ(SelectedRuns(*overview->Project).size(), 8);
    Export(*overview);
    EXPECT_TRUE(
        FMessages->Texts(QStringLiteral("Ask"))
            .contains(
                QStringLiteral(
                    "Are you sure you want to overwrite existing input files and delete existing output "
                    "files at ")
                + overview->Project->GetPath() + QStringLiteral(" directories?")));

    const TProject &project = *overview->Project;
    EXPECT_EQ(KavrenRates(RunAt(project, cCereals, cD1Stream)), (QList<double>{2, 1, 0.5}));
    EXPECT_EQ(dmPlovaADO->SelectValue(correctionFactors, {FProjectID}).toInt(), 6);
    ExpectModelInputsAgree(project);
}

TEST_F(TRoadTest, fewer_applications_on_a_second_export_leave_no_macro_applications_behind)
{
    const std::unique_ptr<TStoredProjectOverview> overview = FirstExport();
    ASSERT_TRUE(overview->Project);
    EditAndSave({{cCereals,
                  cD1Ditch,
                  QStringLiteral("340"),
                  QStringLiteral("1"),
                  QStringLiteral("14"),
                  {QStringLiteral("1.5")}}});
    overview->Reload(0);
    ASSERT_TRUE(overview->Project);
    Export(*overview);
    ExpectApplicationsAsEdited(*overview->Project);
}

TEST_F(TRoadTest, a_runoff_run_whose_applications_differ_from_its_crops_przm_input_is_named_at_export)
{
    // PRZM computes all scenarios of a crop with one set of applications: the
    // pond's two. The editor could not give them to the R3 run (its window is
    // too short), so the export names that run.
    const std::unique_ptr<TStoredProjectOverview> overview = FirstExport();
    ASSERT_TRUE(overview->Project);
    const TRun *r3 = FindRun(*overview->Project, RunAt(*overview->Project, cRape, cR3Stream));
    ASSERT_NE(r3, nullptr);
    EXPECT_EQ(r3->NumberOfApplications, 1);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              QStringList{QStringLiteral("Different number of applications for RunID: ") + r3->GetPRZM_ID()});
}

TEST_F(TRoadTest, the_macro_and_kavren_stand_ins_read_what_the_export_wrote)
{
    const std::unique_ptr<TStoredProjectOverview> overview = FirstExport();
    ASSERT_TRUE(overview->Project);
    const TProject &project = *overview->Project;

    // As the main window starts the MACRO shell: the substances first.
    ASSERT_NO_THROW(WriteMacroSubstances());
    const TfrmMacroShell macro(FDatabase.Folder.File(QStringLiteral("MACRO/pest_orbik.mdb")));
    QList<int> macroRuns;
    for (const QMap<QString, QString> &row : GridRows(*macro.Table(QStringLiteral("run")))) {
        if (row.value(QStringLiteral("PROJECTNAME")) == cProjectName)
            macroRuns << row.value(QStringLiteral("RUNID")).toInt();
    }
    EXPECT_EQ(macroRuns, ExpectedMacroRuns(project));
    QStringList compounds;
    for (const QMap<QString, QString> &row : GridRows(*macro.Table(QStringLiteral("compound"))))
        compounds << row.value(QStringLiteral("NAME"));
    EXPECT_TRUE(compounds.contains(QStringLiteral("ExampleB"))) << compounds.join(',').toStdString();

    // As the main window hands the database over to the KAVREN shell.
    const QMap<int, QString> latEntryFiles = LatEntryFiles(project.ID);
    int applications = 0;
    for (const QList<double> &rates : FEdited)
        applications += rates.size();
    dmPlovaADO->iDrav = nullptr;
    dmPlovaADO->CloseDataBasePLOVA();
    QFile lock(FDatabase.Folder.File(QStringLiteral("plova.lck")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    const TfrmKavrenShell kavren(
        FDatabase.Folder.Path(),
        QStringLiteral("ORBIK_PLOVA_road-test-%1").arg(QCoreApplication::applicationPid()));

    QMap<int, QString> shown;
    for (const QMap<QString, QString> &row : GridRows(*kavren.Runs())) {
        if (row.value(QStringLiteral("PROJECT")) == cProjectName)
            shown[row.value(QStringLiteral("RUNID")).toInt()] = row.value(QStringLiteral("LATENTRYFILE"));
    }
    EXPECT_EQ(shown, latEntryFiles);
    int shownApplications = 0;
    for (const QMap<QString, QString> &row : GridRows(*kavren.Applications()))
        shownApplications += latEntryFiles.contains(row.value(QStringLiteral("RUNID")).toInt()) ? 1 : 0;
    EXPECT_EQ(shownApplications, applications);
    int shownFactors = 0;
    for (const QMap<QString, QString> &row : GridRows(*kavren.CorrectionFactors()))
        shownFactors += latEntryFiles.contains(row.value(QStringLiteral("RUNID")).toInt()) ? 1 : 0;
    // ExampleB's water metabolite on the six stream runs.
    EXPECT_EQ(shownFactors, 6);
    EXPECT_TRUE(kavren.Status().endsWith(QStringLiteral("correction factors")))
        << kavren.Status().toStdString();
}

// No published regression has B = -1, but a user's store may: with the hops
// row for one application of the previous release (B = -1) the strip mean is A·ln(X2/X1)/(X2 - X1), and
// across the hinge H the power part C·(X2^(D+1) - H^(D+1))/(D+1) is added before dividing. Worked out with
// python3 (checked against Simpson's rule): hops stand 3 m from the bank;
// R1_Stream X1 = 4, X2 = 5: 58.2 ln(5/4) = 12.986954686487008, times the
// stream factor 1.2 = 15.58434562378441; R1_Pond X1 = 6, X2 = 36, H = 15.3
// (single precision): 2.6376953609814016. KAVREN keeps four significant
// digits, the report three decimals; the default rate is 1 kg/ha, so the
// mass loading in mg/m² equals the deposition.
struct THopsDrift
{
    int LocationID;
    double Kavren;
    QStringList Report;
};

const QList<THopsDrift> cHopsDrift{{cR1Pond, 2.638, {QStringLiteral("2.638"), QStringLiteral("2.638")}},
                                   {cR1Stream, 15.58, {QStringLiteral("15.584"), QStringLiteral("15.584")}}};

TEST_F(TRoadTest, a_hops_project_exports_with_every_writer_and_the_logarithmic_drift)
{
    dmPlovaADO->Execute(QLatin1String(cMinusOneHopsRow));
    CreateProject({QStringLiteral("Hops")}, {}, cHopsDrift.size());
    TStoredProjectOverview overview(FProjectID, cExampleB);
    ASSERT_TRUE(overview.Project && overview.Project->CanExport());
    // One application per run by default: no single-application copy to offer.
    Export(overview, false);
    ASSERT_TRUE(overview.Project);
    const TProject &project = *overview.Project;
    ASSERT_EQ(RunsOf(project).size(), cHopsDrift.size());

    QMap<int, QStringList> reported;
    for (const QStringList &line : ReportRunLines(project))
        reported[line[0].toInt()] = line.mid(1);
    for (const THopsDrift &expected : cHopsDrift) {
        const int runID = RunAt(project, cHops, expected.LocationID);
        ASSERT_NE(runID, 0) << "no hops run at location " << expected.LocationID;
        EXPECT_EQ(KavrenRates(runID), QList<double>{1.0}) << runID;
        EXPECT_EQ(KavrenDrift(runID), QList<double>{expected.Kavren}) << runID;
        EXPECT_EQ(reported.value(runID), expected.Report) << runID;
    }
    // PRZM's transfer file of the crop names both runoff scenarios.
    const TIniFile przm(QDir(project.GetPath()).filePath(QStringLiteral("PRZM/hops/przm.pzm")));
    for (const TRun *run : RunsOf(project))
        EXPECT_FALSE(
            przm.ReadString(QStringLiteral("GeneralSettings"), run->GetLocationCaptionMACROPRZM(), QString())
                .isEmpty())
            << run->RunID;
    // No drainage scenario: no MACRO row.
    EXPECT_TRUE(MacroRuns().empty());
}

} // namespace
