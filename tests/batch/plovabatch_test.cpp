// plova-batch driven as a user would: a child process on a temp program
// folder, with its own home for the user's settings.
#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <db/ttablechecksum.h>
#include <domain/tproject.h>
#include <drift/driftformat.h>
#include <export/texportprovenance.h>
#include <export/texportwriters.h>
#include <export/tprojectexport.h>
#include <export/tprojectverification.h>
#include <substances/substancestates.h>

#include "tbatchtooltest.h"

#include <support/comparableprovenance.h>
#include <support/tpublisheddrift.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>

namespace {

// One field of every row of a JSON table, as text.
QStringList Column(const QJsonArray &rows, const QString &key)
{
    // One entry per row, in the array's order: a missing or null field becomes an empty string
    // instead of being skipped, so two columns of the same array stay aligned.
    QStringList values;
    for (const QJsonValue &row : rows)
        values << row[key].toVariant().toString();
    return values;
}

// The report's creation time is the minute it was written: the rest must agree.
QByteArray WithoutCreationTime(QByteArray text)
{
    // Cuts from the marker up to, but not including, the end of its line. The line break stays, so
    // a report with a line too many or too few still differs. A text without the marker comes back
    // unchanged.
    const int start = text.indexOf("* Creation");
    if (start >= 0)
        text.remove(start, text.indexOf('\n', start) - start);
    return text;
}

// The overview of the program's export, on one stored project, with the
// outputs the options dialog offers.
class TOneProjectOverview final : public TProjectExport::IOverview
{
public:
    // Loads the project through the global dmPlovaADO, which must exist by then: the tests call
    // StartInProcess() before they build this overview.
    explicit TOneProjectOverview(int projectID)
        : FProject(dmPlovaADO->Projects().GetProject(projectID))
    {}
    // With no pending edits to report, SaveModified() has nothing to store and the export works on
    // the project as it stands in the database.
    bool IsModified() const override { return false; }
    void SaveModified() override {}
    // Lends the project: the overview keeps ownership through FProject and has to outlive the
    // export that runs on it.
    TProject *CurrentProject() const override { return FProject.get(); }
    int CurrentRow() const override { return 0; }
    // Only an exportable substance passes. An incomplete one also fails the test, since the
    // projects exported here are expected to have complete substances; another unexportable state
    // just returns false.
    bool CheckSubstanceComplete(const QString &guid) const override
    {
        const TSubstanceUse use = SubstanceUse(guid);
        EXPECT_NE(use, TSubstanceUse::Incomplete) << "incomplete substance";
        return use == TSubstanceUse::Exportable;
    }
    std::optional<TExportOptions> ChooseOptions(const TProject &project) override
    {
        return TProjectExport::OfferedOptions(project);
    }
    void Reload(int) override {}

private:
    std::unique_ptr<TProject> FProject;
};

// The program's export of the project, in this process, writes the files
// that the tool wrote: the same names and bytes, the report's creation
// minute aside.
void ExpectProgramExportWrites(int projectID, const QString &projectDir,
                               const QMap<QString, QByteArray> &batchFiles)
{
    TOneProjectOverview overview(projectID);
    TNotices notices;
    notices.ShowAfter([&] { TProjectExport(overview, TExportWriters::Standard()).Execute(notices); });
    const QMap<QString, QByteArray> programFiles = FilesBelow(projectDir);
    // The name lists must match before the loop: looking up an absent name in the const map would
    // yield empty bytes and hide the real difference. The assertion leaves only this helper, not
    // the calling test.
    ASSERT_EQ(programFiles.keys(), batchFiles.keys());
    // Three ways to compare: the report without its creation line, the provenance record in the
    // form ComparableProvenance gives it, and the remaining files byte for byte.
    for (const QString &name : programFiles.keys()) {
        if (name.endsWith(QStringLiteral("_report.txt")))
            EXPECT_EQ(WithoutCreationTime(programFiles[name]), WithoutCreationTime(batchFiles[name]));
        else if (name.endsWith(TExportProvenance::cFileName))
            EXPECT_EQ(ComparableProvenance(programFiles[name]), ComparableProvenance(batchFiles[name]));
        else
            EXPECT_EQ(programFiles[name], batchFiles[name]) << name.toStdString();
    }
}

// The steps build on each other: the first export creates the files, the report commands read
// them, the repeated exports find them in the way, and the export in this process finally replaces
// them. batchFiles, taken after the first export, is the yardstick throughout.
TEST_F(TBatchToolTest, export_and_report_give_the_files_of_the_programs_export)
{
    const QJsonArray projects = Json({QStringLiteral("projects")}).array();
    int projectID = 0;
    // Finds the number behind the name, because later steps address the project both ways. Without
    // a match projectID stays 0 and the assertion below ends the test.
    for (const QJsonValue &project : projects)
        if (project[QStringLiteral("Name")].toString() == cProject)
            projectID = project[QStringLiteral("ProjectID")].toInt();
    ASSERT_GT(projectID, 0);

    const TResult exported = Run({QStringLiteral("export"), cProject});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
    // The program's closing message and nothing else: no busy cursor without a screen.
    EXPECT_EQ(exported.Err,
              QStringLiteral("Saved all files at subdirectory ") + ProjectDir() + QLatin1Char('\n'));
    // Taken once, right after the first export; the refused exports further down must leave
    // exactly these names and bytes.
    const QMap<QString, QByteArray> batchFiles = FilesBelow(ProjectDir());
    const QString reportName = cProject + QStringLiteral("_report.txt");
    ASSERT_TRUE(batchFiles.contains(reportName));
    EXPECT_TRUE(batchFiles.contains(QStringLiteral("provenance.json")));
    // The project now names the reference data of its export; the others were never exported.
    int version = 0;
    // The expected number is the highest version over all reference tables: versions 1, 3 and 2
    // would give 3.
    for (const QJsonValue &table : Json({QStringLiteral("refdata")}).array())
        version = std::max(version, table[QStringLiteral("Version")].toInt());
    // The exported project must carry that number and the others a JSON null, so a version written
    // to a wrong project fails here too.
    for (const QJsonValue &project : Json({QStringLiteral("projects")}).array())
        EXPECT_EQ(project[QStringLiteral("ReferenceData")],
                  project[QStringLiteral("ProjectID")].toInt() == projectID ? QJsonValue(version)
                                                                            : QJsonValue())
            << project[QStringLiteral("Name")].toString().toStdString();
    EXPECT_TRUE(std::any_of(batchFiles.keyBegin(), batchFiles.keyEnd(),
                            [](const QString &name) { return name.startsWith(QStringLiteral("PRZM/")); }));

    // The report command prints the file, or copies it.
    const TResult report = Run({QStringLiteral("report"), QString::number(projectID)});
    // The project goes by number in this call and by name in the next ones; both must lead to the
    // same report.
    EXPECT_EQ(report.ExitCode, 0);
    EXPECT_EQ(report.Out, batchFiles[reportName]);
    const QJsonObject reportJson = Json({QStringLiteral("report"), cProject}).object();
    EXPECT_EQ(reportJson[QStringLiteral("Path")].toString(), ProjectDir() + QLatin1Char('/') + reportName);
    // The JSON holds the report as Unicode text, the file holds Latin-1 bytes, so the text is
    // converted back before the two are compared.
    EXPECT_EQ(reportJson[QStringLiteral("Report")].toString().toLatin1(), batchFiles[reportName]);
    // The copy goes outside the project's directory; inside it, the comparisons with batchFiles
    // below would find a file too many.
    const QString copy = FFolder.File(QStringLiteral("copy.txt"));
    EXPECT_EQ(Run({QStringLiteral("report"), cProject, QStringLiteral("--output"), copy}).ExitCode, 0);
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), batchFiles[reportName]);

    // Exporting again asks before it overwrites: without the flag nothing is written.
    const TResult unanswered = Run({QStringLiteral("export"), cProject});
    // Two exit codes keep the cases apart: 2 when the command line leaves the question open, 1
    // when it answers no, as in the next call.
    EXPECT_EQ(unanswered.ExitCode, 2);
    EXPECT_TRUE(unanswered.Err.contains(QStringLiteral("--overwrite"))) << unanswered.Err.toStdString();
    EXPECT_EQ(FilesBelow(ProjectDir()), batchFiles);
    // An export that writes nothing is no success for a script.
    const TResult declined
        = Run({QStringLiteral("export"), cProject, QStringLiteral("--overwrite"), QStringLiteral("no")});
    EXPECT_EQ(declined.ExitCode, 1);
    EXPECT_EQ(declined.Err,
              QStringLiteral("Project not exported: the files of its earlier export are kept.\n"));
    EXPECT_EQ(FilesBelow(ProjectDir()), batchFiles);

    // The program's own export of the same project writes the same bytes.
    StartInProcess();
    // In this process there is no --overwrite flag to answer the question, so the answer is
    // planned before the export starts.
    FMessages->PlanAnswer(true); // overwrite
    ExpectProgramExportWrites(projectID, ProjectDir(), batchFiles);
}

// Each command runs in a process of its own and passes its result on through the store alone. The
// closing export in this process therefore also shows that the creation, the edits and the
// selection were really stored.
TEST_F(TBatchToolTest,
       a_project_made_edited_selected_exported_and_reported_by_the_tool_has_the_programs_files)
{
    const QString name = QStringLiteral("Batch_Road");
    const QString projectDir = Projects() + QLatin1Char('/') + name;
    // The substance goes by its code here and the crop by its number. A failed creation leaves no
    // ProjectID in the answer, which toInt() turns into 0.
    const int projectID = Json({QStringLiteral("create"), name, QStringLiteral("--substance"),
                                QStringLiteral("ExampleA"), QStringLiteral("--crop"), QStringLiteral("1")})
                              .object()[QStringLiteral("ProjectID")]
                              .toInt();
    ASSERT_GT(projectID, 0);
    const QStringList runs = Column(Json({QStringLiteral("runs"), name}).array(), QStringLiteral("RunID"));
    // With fewer than two runs, the edited and the unselected one would be the same, and the
    // checks on the report below would contradict each other.
    ASSERT_GE(runs.size(), 2);
    const QString edited = runs.first();
    const QString unselected = runs.last();

    // Two applications need the wider window first, as in the editor.
    for (const QStringList &edit :
         {QStringList{QStringLiteral("--last"), QStringLiteral("30-Nov")},
          QStringList{QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--interval"),
                      QStringLiteral("10"), QStringLiteral("--rate"), QStringLiteral("0.5")}}) {
        // The second edit starts from the window that the first one stored, so the order of the
        // list matters and a failure of the first ends the test.
        const TResult result = Run(QStringList{QStringLiteral("set-applications"), name, edited} + edit);
        ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    }
    ASSERT_EQ(
        Run({QStringLiteral("select"), name, unselected, QStringLiteral("--export"), QStringLiteral("no")})
            .ExitCode,
        0);
    // Settles on the command line the question that the export in this process puts to FMessages
    // further down. Both have to be answered no, or the two exports would not write the same
    // files.
    const TResult exported
        = Run({QStringLiteral("export"), name, QStringLiteral("--single-application"), QStringLiteral("no")});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
    // Read before the second export, which writes to the same directory.
    const QMap<QString, QByteArray> batchFiles = FilesBelow(projectDir);

    const TResult report = Run({QStringLiteral("report"), name});
    ASSERT_EQ(report.ExitCode, 0) << report.Err.toStdString();
    EXPECT_EQ(report.Out, batchFiles.value(name + QStringLiteral("_report.txt")));
    const QString reported = QString::fromLatin1(report.Out);
    // The edited run's two applications at the new rate; the unselected run left out.
    EXPECT_TRUE(
        reported.contains(QRegularExpression(QStringLiteral("\\* %1 .*/30-Nov/10 +1  0\\.5000").arg(edited))))
        << reported.toStdString();
    // The row of the second application repeats no run ID: an asterisk, at least two blanks, the
    // number 2 and the rate. The rate given as 0.5 appears with four decimals as 0.5000.
    EXPECT_TRUE(reported.contains(QRegularExpression(QStringLiteral("\\*  +2  0\\.5000"))));
    // The blank after the ID keeps run 12 from being found in the row of run 123.
    EXPECT_FALSE(reported.contains(QRegularExpression(QStringLiteral("\\* %1 ").arg(unselected))));

    StartInProcess();
    // This project raises one question more than the one in the test above, so two answers are
    // planned, in the order in which the export asks.
    FMessages->PlanAnswer(false); // no single-application copy
    FMessages->PlanAnswer(true);  // overwrite
    ExpectProgramExportWrites(projectID, projectDir, batchFiles);
}

// What the stores hold, a checksum per table: the application database's
// tables and MACRO's, read by connections of the test's own.
QStringList StoreContents(const TTestProgramFolder &folder)
{
    QStringList contents;
    {
        // The data module lives in its own block and is gone before the function returns, so the
        // test does not hold it while the tool works on the same database.
        TdmPlovaADO dm;
        dm.Connect(folder.Database());
        // Each entry is the table's name, a blank and the checksum of all its rows, so two lists
        // that differ show in the failure message which table changed.
        for (const char *table :
             {"Projects", "Runs", "RunStatus", "ApplicationSchemes", "AbsoluteApplications",
              "CFMETABOLITEUPSTREAMCATCHMENT", "SysTables", "ReferenceData", "OrbikRegression"})
            contents << QLatin1String(table) + QLatin1Char(' ')
                            + TTableChecksum::Of(dm.Database(),
                                                 QStringLiteral("SELECT * FROM ") + QLatin1String(table))
                                  .CheckSum;
    }
    // The connection gets a name of its own, which leaves Qt's default connection and others in
    // this process untouched.
    const QString name = QStringLiteral("verify-macro-check");
    {
        // The file is opened with the SQLite driver in spite of its .mdb ending.
        QSqlDatabase macro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        macro.setDatabaseName(folder.File(QStringLiteral("MACRO/pest_orbik.mdb")));
        // An EXPECT, because the fatal ASSERT macros return without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(macro.open());
        for (const char *table : {"run", "applications"})
            contents << QLatin1String(table) + QLatin1Char(' ')
                            + TTableChecksum::Of(macro,
                                                 QStringLiteral("SELECT * FROM ") + QLatin1String(table))
                                  .CheckSum;
        macro.close();
    }
    // Has to come after the block: while a QSqlDatabase object for the connection still exists, Qt
    // warns that the connection is in use and its queries stop working.
    QSqlDatabase::removeDatabase(name);
    return contents;
}

// The kinds and subjects of verify's differences, as "kind: subject".
QStringList Differences(const QJsonObject &verified)
{
    // Keeps the order of the report, so tests that compare the whole list check the order as well.
    // A missing Differences field also gives an empty list, which is why the test of agreement
    // checks the Agrees flag first.
    QStringList differences;
    for (const QJsonValue &difference : verified[QStringLiteral("Differences")].toArray())
        differences << difference[QStringLiteral("Kind")].toString() + QStringLiteral(": ")
                           + difference[QStringLiteral("Subject")].toString();
    return differences;
}

// Verify may compute what an export would write, but must not leave a trace of it. Checksums of
// both databases and the bytes of the project's directory, taken before and after two runs of
// verify, have to be equal.
TEST_F(TBatchToolTest, verify_agrees_right_after_an_export_and_changes_nothing)
{
    ASSERT_EQ(Run({QStringLiteral("export"), cProject}).ExitCode, 0);
    // What the models write into the project's directory later is not the export's.
    QFile output(ProjectDir() + QStringLiteral("/MACRO/macro00001_p.m2t"));
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    output.write("model output");
    output.close();
    // Both snapshots are taken after the foreign file is written, so that file belongs to the
    // state verify must leave alone.
    const QStringList stores = StoreContents(FFolder);
    const QMap<QString, QByteArray> files = FilesBelow(ProjectDir());
    // Makes sure that the list covers MACRO's own table. The filter is case-sensitive and includes
    // the blank, so "run " finds that entry and not Runs or RunStatus.
    ASSERT_FALSE(stores.filter(QStringLiteral("run ")).isEmpty());

    const TResult verified = Run({QStringLiteral("verify"), cProject});
    EXPECT_EQ(verified.ExitCode, 0) << verified.Err.toStdString() << verified.Out.toStdString();
    // The whole output is compared, so an additional line next to the verdict would fail.
    EXPECT_EQ(verified.Out, QByteArray("agrees\n"));
    const QJsonObject json = Json({QStringLiteral("verify"), cProject}).object();
    EXPECT_TRUE(json[QStringLiteral("Agrees")].toBool());
    EXPECT_EQ(Differences(json), QStringList());

    EXPECT_EQ(StoreContents(FFolder), stores);
    EXPECT_EQ(FilesBelow(ProjectDir()), files);
}

// One byte is changed and the length kept, so a comparison of file sizes would not notice it. The
// second half removes another file while the first change is still in place, and expects both in
// one list.
TEST_F(TBatchToolTest, verify_names_a_written_file_with_one_byte_changed)
{
    ASSERT_EQ(Run({QStringLiteral("export"), cProject}).ExitCode, 0);
    const QString report = cProject + QStringLiteral("_report.txt");
    QFile file(ProjectDir() + QLatin1Char('/') + report);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Replaces the middle byte, index 500 in a file of 1001 bytes. An 'a' becomes 'x' and an 'x'
    // becomes 'y', so the byte differs whatever it was.
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'x' ? 'y' : 'x';
    // Reading left the position at the end of the file; without going back the bytes would be
    // appended and the length would change.
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Closing writes out the buffer, so the child process finds the changed byte on disk.
    file.close();

    // The differences come as JSON on standard output while the message goes to standard error, so
    // the output can be parsed even though the command fails.
    const TResult verified = Run({QStringLiteral("--json"), QStringLiteral("verify"), cProject});
    EXPECT_EQ(verified.ExitCode, 1);
    EXPECT_TRUE(verified.Err.contains(QStringLiteral("does not agree with its export")))
        << verified.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(verified.Out).object();
    EXPECT_FALSE(json[QStringLiteral("Agrees")].toBool());
    EXPECT_EQ(Differences(json),
              QStringList{TProjectVerification::cFileChanged + QStringLiteral(": ") + report});
    const TResult table = Run({QStringLiteral("verify"), cProject});
    EXPECT_EQ(table.ExitCode, 1);
    // Without --json a difference is a line of text that starts with the kind, a tab and the
    // subject.
    EXPECT_TRUE(
        table.Out.startsWith((TProjectVerification::cFileChanged + QLatin1Char('\t') + report).toUtf8()))
        << table.Out.toStdString();

    // A written file removed is named too.
    const QMap<QString, QByteArray> files = FilesBelow(ProjectDir());
    // The iterator points into the map files, not at the disk, so the name stays usable after the
    // file itself is removed.
    const auto przm = std::find_if(files.keyBegin(), files.keyEnd(), [](const QString &name) {
        return name.startsWith(QStringLiteral("PRZM/"));
    });
    // The project must have at least one PRZM file; without this check the next line would
    // dereference the end iterator.
    ASSERT_NE(przm, files.keyEnd());
    ASSERT_TRUE(QFile::remove(ProjectDir() + QLatin1Char('/') + *przm));
    const QStringList differences = Differences(
        QJsonDocument::fromJson(Run({QStringLiteral("--json"), QStringLiteral("verify"), cProject}).Out)
            .object());
    // A removed file is reported under the same kind as an altered one. The order counts: the
    // report, still altered from the first half, comes before the PRZM file.
    EXPECT_EQ(differences, (QStringList{TProjectVerification::cFileChanged + QStringLiteral(": ") + report,
                                        TProjectVerification::cFileChanged + QStringLiteral(": ") + *przm}));
}

// Here the written files stay intact and the data behind them moves. Verify has to name the table
// and also the outputs that a new export would now write differently.
TEST_F(TBatchToolTest, verify_names_changed_reference_data_and_the_outputs_it_changes)
{
    ASSERT_EQ(Run({QStringLiteral("export"), cProject}).ExitCode, 0);
    {
        TdmPlovaADO dm;
        dm.Connect(FFolder.Database());
        // Changes the parameter in every row of the table, so the rows that this project's runs
        // use are certainly among them.
        dm.Execute(QStringLiteral("UPDATE OrbikRegression SET ParamA = ParamA * 1.1"));
    }
    const TResult verified = Run({QStringLiteral("--json"), QStringLiteral("verify"), cProject});
    EXPECT_EQ(verified.ExitCode, 1);
    const QStringList differences = Differences(QJsonDocument::fromJson(verified.Out).object());
    EXPECT_TRUE(differences.contains(TProjectVerification::cReferenceDataChanged
                                     + QStringLiteral(": OrbikRegression")))
        << differences.join('\n').toStdString();
    // A single entry of this kind: the change to one table must not put the others under
    // suspicion.
    EXPECT_EQ(differences.filter(TProjectVerification::cReferenceDataChanged).size(), 1);
    // The drift percentages go into the report and into KAVREN's applications.
    EXPECT_TRUE(differences.contains(TProjectVerification::cOutputDiffers + QStringLiteral(": ") + cProject
                                     + QStringLiteral("_report.txt")));
    EXPECT_TRUE(differences.contains(TProjectVerification::cOutputDiffers
                                     + QStringLiteral(": KAVREN/AbsoluteApplications")));
    // The files on disk still have the bytes the export wrote. A changed file and an output that
    // would now come out differently are separate kinds, and only the second applies here.
    EXPECT_TRUE(differences.filter(TProjectVerification::cFileChanged).isEmpty());
}

TEST_F(TBatchToolTest, verify_names_a_substance_whose_library_data_changed)
{
    ASSERT_EQ(Run({QStringLiteral("export"), cProject}).ExitCode, 0);
    QFile record(ProjectDir() + QStringLiteral("/provenance.json"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // Takes the substance's code from the record of the export, so the test follows whatever
    // substance the example project uses.
    const QJsonArray substances
        = QJsonDocument::fromJson(record.readAll())[QStringLiteral("Substances")].toArray();
    // The code is read from the first entry only, so there must be exactly one.
    ASSERT_EQ(substances.size(), 1);
    const QString code = substances[0][QStringLiteral("Code")].toString();
    // The library takes the example substances from the program folder's file at every start.
    QFile csv(FFolder.File(QStringLiteral("Substances.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Splitting and joining at the same line feed leaves the other bytes of the file, a possible
    // carriage return included, as they were.
    QList<QByteArray> lines = csv.readAll().split('\n');
    csv.close();
    bool changed = false;
    // The code is searched with its commas, so it matches a whole field and not a part of a longer
    // code or a name.
    for (QByteArray &line : lines)
        if (line.contains("," + code.toLatin1() + ",")) {
            // Turns 20 into 21. The neighbouring 0.0948 is part of the pattern so that other
            // fields with the value 20 keep it.
            line.replace(",20,0.0948,", ",21,0.0948,");
            changed = true;
        }
    ASSERT_TRUE(changed);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
    csv.write(lines.join('\n'));
    csv.close();

    const TResult verified = Run({QStringLiteral("--json"), QStringLiteral("verify"), cProject});
    EXPECT_EQ(verified.ExitCode, 1) << verified.Err.toStdString();
    // Only this entry is required: a changed substance may well bring differences in the outputs
    // with it.
    EXPECT_TRUE(Differences(QJsonDocument::fromJson(verified.Out).object())
                    .contains(TProjectVerification::cSubstanceChanged + QStringLiteral(": ") + code))
        << verified.Out.toStdString();
}

TEST_F(TBatchToolTest, verify_of_a_project_without_a_record_it_can_read_says_so)
{
    // None, one of another layout, one that is no JSON.
    for (const QByteArray &record :
         {QByteArray(), QByteArray("{\"Format\": 99}"), QByteArray("{ not json")}) {
        // The empty entry stands for a missing record and writes no file. It has to come first,
        // since the later rounds leave their file behind.
        if (!record.isEmpty()) {
            // The project is not exported in this test, so its directory may not exist yet; mkpath
            // also succeeds when it does.
            QDir().mkpath(ProjectDir());
            // The file object ends with this block, which closes it and puts the record on disk
            // before verify starts.
            QFile file(ProjectDir() + QStringLiteral("/provenance.json"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(record);
        }
        const TResult verified = Run({QStringLiteral("--json"), QStringLiteral("verify"), cProject});
        EXPECT_EQ(verified.ExitCode, 1) << record.toStdString();
        // All three cases give the same single difference, whose subject is the full path of the
        // record and not the project's name.
        EXPECT_EQ(Differences(QJsonDocument::fromJson(verified.Out).object()),
                  QStringList{TProjectVerification::cNoRecord + QStringLiteral(": ") + ProjectDir()
                              + QStringLiteral("/provenance.json")})
            << record.toStdString();
    }
}

// A list command with its arguments, and the names of the fields that each of its rows must have,
// no more and no fewer.
struct TListCase
{
    QStringList Arguments;
    QStringList Keys;
};

// GoogleTest finds this function by its argument and names the case by its command line; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const TListCase &c, std::ostream *out)
{
    *out << c.Arguments.join(' ').toStdString();
}

// The base class brings the program folder and the way to run the tool, the parameter interface
// brings GetParam(). The other parameterized fixtures below are built the same way.
class TBatchListTest : public TBatchToolTest, public ::testing::WithParamInterface<TListCase>
{
};

TEST_P(TBatchListTest, json_is_an_array_of_objects_with_the_fixed_keys)
{
    const QJsonDocument document = Json(GetParam().Arguments);
    ASSERT_TRUE(document.isArray());
    // An empty array would pass the loop below without a single comparison.
    ASSERT_FALSE(document.array().isEmpty());
    QStringList expected = GetParam().Keys;
    // QJsonObject::keys() returns the names sorted, so the expected ones are sorted too and the
    // cases can list them in any order: GUID, Code, Name, State becomes Code, GUID, Name, State.
    expected.sort();
    for (const QJsonValue &row : document.array())
        EXPECT_EQ(row.toObject().keys(), expected);
}

// The runs command takes its project by number here, and locations takes the crop by its caption,
// while other tests give the crop's number.
INSTANTIATE_TEST_SUITE_P(
    Commands, TBatchListTest,
    ::testing::Values(
        TListCase{{"substances"}, {"GUID", "Code", "Name", "State"}},
        TListCase{{"crops"}, {"CropID", "CropNr", "Caption", "DriftClass"}},
        TListCase{{"locations", "--crop", "Cereals, winter"},
                  {"LocationID", "Caption", "Scenario", "WaterbodyType"}},
        TListCase{{"projects"},
                  {"ProjectID", "Name", "Substance", "Description", "Path", "OK", "Changed", "Ambiguous",
                   "Export", "ReferenceData"}},
        TListCase{{"runs", "1"},
                  {"RunID", "Crop", "CropNr", "Location", "WaterLayer", "Method", "FirstDay", "LastDay",
                   "Interval", "Applications", "SelectedForExport", "SelectedForReport"}},
        TListCase{{"refdata"}, {"Table", "Status", "Version", "Rows", "CheckSum", "AsRecorded", "Meaning"}}));

// Lists the tables twice, before and after one of them is changed behind the tool's back. The
// first pass keeps the checksum that the second one compares against.
TEST_F(TBatchToolTest, refdata_names_every_reference_table_its_status_and_a_row_changed_since_recorded)
{
    const QJsonArray tables = Json({QStringLiteral("refdata")}).array();
    // Compares the order as well as the names with the program's own list.
    EXPECT_EQ(Column(tables, QStringLiteral("Table")), TReferenceData::Tables());
    QString regressionSum;
    for (const QJsonValue &table : tables) {
        const std::string name = table[QStringLiteral("Table")].toString().toStdString();
        EXPECT_TRUE(table[QStringLiteral("AsRecorded")].toBool()) << name;
        EXPECT_EQ(table[QStringLiteral("CheckSum")].toString().size(), 64) << name;
        const bool provisional = table[QStringLiteral("Status")].toString() == TReferenceData::cProvisional;
        // A provisional table has to explain itself with a text, and a table of another status
        // must not have one.
        EXPECT_EQ(table[QStringLiteral("Meaning")].isString(), provisional) << name;
        if (table[QStringLiteral("Table")].toString() == QStringLiteral("OrbikRegression"))
            regressionSum = table[QStringLiteral("CheckSum")].toString();
    }
    EXPECT_EQ(Column(tables, QStringLiteral("Status")).count(TReferenceData::cPublished), 5);

    {
        TdmPlovaADO dm;
        dm.Connect(FFolder.Database());
        // Changes only the rows of one GanzelmeierID, so the checksum has to notice a change in a
        // part of the table.
        dm.Execute(QStringLiteral("UPDATE OrbikRegression SET ParamA = ParamA * 2 WHERE GanzelmeierID = 5"));
    }
    for (const QJsonValue &table : Json({QStringLiteral("refdata")}).array()) {
        const bool regression
            = table[QStringLiteral("Table")].toString() == QStringLiteral("OrbikRegression");
        // Expects false for the changed table and true for the rest: the deviation must stay with
        // the table it belongs to.
        EXPECT_EQ(table[QStringLiteral("AsRecorded")].toBool(), !regression);
        if (regression) {
            EXPECT_NE(table[QStringLiteral("CheckSum")].toString(), regressionSum);
        }
    }
}

TEST_F(TBatchToolTest, lists_say_what_the_wizards_and_the_overview_show)
{
    const QJsonArray substances = Json({QStringLiteral("substances")}).array();
    QMap<QString, QString> states;
    // The code alone is no key, because example codes can occur twice (creating a project with
    // ExampleF is refused as not unique). The last three characters of the GUID, closing brace
    // included, are added: ExampleA with a GUID ending in 0A} becomes ExampleA0A}.
    for (const QJsonValue &substance : substances)
        states.insert(substance[QStringLiteral("Code")].toString()
                          + substance[QStringLiteral("GUID")].toString().right(3),
                      substance[QStringLiteral("State")].toString());
    // A key that is not in the map gives an empty string, so a substance missing from the list
    // fails like one in the wrong state.
    EXPECT_EQ(states.value(QStringLiteral("ExampleA0A}")), QStringLiteral("complete"));
    EXPECT_EQ(states.value(QStringLiteral("ExampleE0E}")), QStringLiteral("incomplete"));
    EXPECT_EQ(states.value(QStringLiteral("ExampleF0F}")), QStringLiteral("ambiguous"));

    // Winter cereals grow at D1 to D6 and R1, R3 and R4; only their scenarios are offered.
    for (const QJsonValue &location :
         Json({QStringLiteral("locations"), QStringLiteral("--crop"), QStringLiteral("1")}).array()) {
        // The caption carries both other fields by position: the first two characters are the
        // scenario, the fourth is the waterbody type. A caption that starts with D3, one separator
        // and P must come with D3 and P.
        const QString caption = location[QStringLiteral("Caption")].toString();
        EXPECT_EQ(location[QStringLiteral("Scenario")].toString(), caption.left(2));
        EXPECT_EQ(location[QStringLiteral("WaterbodyType")].toString(), caption.mid(3, 1));
        EXPECT_NE(caption.left(2), QStringLiteral("R2")) << caption.toStdString();
    }

    const QJsonArray runs = Json({QStringLiteral("runs"), QStringLiteral("Example_WinterCereal")}).array();
    ASSERT_FALSE(runs.isEmpty());
    const QJsonObject first = runs.first().toObject();
    // The fields have to be real JSON booleans and numbers, not text that merely looks like them,
    // so scripts can use them without converting.
    EXPECT_TRUE(first[QStringLiteral("SelectedForExport")].isBool());
    EXPECT_TRUE(first[QStringLiteral("FirstDay")].isDouble());
    const QJsonArray applications = first[QStringLiteral("Applications")].toArray();
    ASSERT_EQ(applications.size(), 1);
    EXPECT_EQ(applications.first()[QStringLiteral("Number")].toInt(), 1);
    EXPECT_DOUBLE_EQ(applications.first()[QStringLiteral("Rate")].toDouble(), 1.0);
}

// Run ID to its selection, as the runs command lists it.
QMap<int, bool> Selection(const QJsonArray &runs)
{
    // The two flags are kept equal, which is checked for each run, so a single bool per run is
    // enough. QMap sorts by run ID: firstKey() is the lowest ID and lastKey() the highest.
    QMap<int, bool> selection;
    for (const QJsonValue &run : runs) {
        EXPECT_EQ(run[QStringLiteral("SelectedForReport")], run[QStringLiteral("SelectedForExport")]);
        selection.insert(run[QStringLiteral("RunID")].toInt(),
                         run[QStringLiteral("SelectedForExport")].toBool());
    }
    return selection;
}

// The map selection is the expected state: it is changed alongside each command and then compared
// as a whole, so a run that was not named but changed all the same fails too.
TEST_F(TBatchToolTest, select_stores_the_runs_that_go_into_export_and_report)
{
    const QStringList runs{QStringLiteral("runs"), cProject};
    QMap<int, bool> selection = Selection(Json(runs).array());
    // With a single run, first and last would be the same and naming several runs would not be
    // tested.
    ASSERT_GE(selection.size(), 2);
    // All runs have to start out selected, otherwise switching two of them off could go unnoticed.
    ASSERT_TRUE(std::all_of(selection.cbegin(), selection.cend(), [](bool selected) { return selected; }));
    const int first = selection.firstKey();
    const int last = selection.lastKey();

    EXPECT_EQ(Run({QStringLiteral("select"), cProject, QString::number(first), QString::number(last),
                   QStringLiteral("--export"), QStringLiteral("no")})
                  .ExitCode,
              0);
    selection[first] = false;
    selection[last] = false;
    EXPECT_EQ(Selection(Json(runs).array()), selection);

    // Gives only --report, after only --export above. Selection() checks that both flags follow in
    // either case.
    EXPECT_EQ(Run({QStringLiteral("select"), cProject, QStringLiteral("--all"), QStringLiteral("--report"),
                   QStringLiteral("yes")})
                  .ExitCode,
              0);
    for (bool &selected : selection)
        selected = true;
    EXPECT_EQ(Selection(Json(runs).array()), selection);

    // A run of another project changes nothing, not even the runs named before it.
    const TResult refused = Run({QStringLiteral("select"), cProject, QString::number(first),
                                 QStringLiteral("1"), QStringLiteral("--export"), QStringLiteral("no")});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains(QStringLiteral("Run 1 is not a run of project Example_PomeFruit")))
        << refused.Err.toStdString();
    // The runs are all selected at this point and the valid run was named before the foreign one,
    // so a command that stored as it went would show up as a false for that run.
    EXPECT_EQ(Selection(Json(runs).array()), selection);
}

TEST_F(TBatchToolTest, drift_gives_the_calculators_figures)
{
    // As the calculator shows them for early fruit next to a pond, three
    // applications of 250 g/ha and a 10 m mitigation distance.
    const QJsonObject figures
        = Json({QStringLiteral("drift"), QStringLiteral("--crop"),
                QStringLiteral("Pome/stone fruit, early applns"), QStringLiteral("--method"),
                QStringLiteral("air blast"), QStringLiteral("--applications"), QStringLiteral("3"),
                QStringLiteral("--rate"), QStringLiteral("250"), QStringLiteral("--water"),
                QStringLiteral("orbik_pond"), QStringLiteral("--crop-distance"), QStringLiteral("10")})
              .object();
    // The figures are compared as text with the calculator's decimals, two for the distances and
    // four for the rest. The order of the two loops must match the expected list below.
    QStringList shown;
    for (const char *key : {"NearDistance", "FarDistance"})
        shown << FormatFixed(figures[QLatin1String(key)].toDouble(), 6, 2);
    for (const char *key :
         {"NearDeposition", "FarDeposition", "MeanDeposition", "MassLoading", "Concentration"})
        shown << FormatFixed(figures[QLatin1String(key)].toDouble(), 8, 4);
    // The published row of early fruit for three applications, from 10 to 40 m in 1 m of water.
    const TPublishedRegression &row = PublishedRegression(2, 3);
    // The strip starts at the mitigation distance of 10 m and ends 30 m further on, at the far
    // bank of the pond.
    const double mean = PublishedStripMean(row, 10, 40);
    // The mean deposition is a percentage of the rate. 250 g/ha is 25 mg per square metre, so a
    // mean of 2 % gives 250 * 2 / 1000 = 0.5 mg per square metre. Spread over 1 m of water that is
    // 0.5 mg per cubic metre, so loading and concentration show the same number.
    EXPECT_EQ(shown,
              (QStringList{"10.00", "40.00", FormatFixed(PublishedPointDrift(row, 10), 8, 4),
                           FormatFixed(PublishedPointDrift(row, 40), 8, 4), FormatFixed(mean, 8, 4),
                           FormatFixed(250 * mean / 1000, 8, 4), FormatFixed(250 * mean / 1000, 8, 4)}));
    EXPECT_EQ(figures[QStringLiteral("Percentile")].toInt(), 77);
    // The hinge at 13.6 m lies between 10 and 40 m, so the mean above has to combine the curves on
    // both sides of it.
    EXPECT_DOUBLE_EQ(figures[QStringLiteral("DistanceChange")].toDouble(), 13.6);
}

// A crop of each drift class, and hand application over 50 cm, which takes
// the late-vine rows.
struct TDriftClassCase
{
    // Crop and method are written as the command line takes them, by caption and name.
    const char *Crop;
    const char *Method;
    // The class whose published rows the tool must pick for this crop and method.
    int DriftClass;
};

// Names the case by its crop in GoogleTest's output.
void PrintTo(const TDriftClassCase &c, std::ostream *os)
{
    *os << c.Crop;
}

class TBatchDriftClassTest : public TBatchToolTest, public ::testing::WithParamInterface<TDriftClassCase>
{
};

TEST_P(TBatchDriftClassTest, reports_the_published_row_and_its_strip_mean_for_1_to_8_applications)
{
    const TDriftClassCase &c = GetParam();
    // The published table has a row of its own for each number of applications from 1 to 8, so
    // each class is checked in full.
    for (int applications = 1; applications <= 8; ++applications) {
        // Adds the number of applications to a failure message, which would otherwise not tell the
        // rounds of the loop apart.
        SCOPED_TRACE(applications);
        // A pond, 30 m wide: the water reaches beyond every hinge.
        const QJsonObject figures
            = Json({QStringLiteral("drift"), QStringLiteral("--crop"), QLatin1String(c.Crop),
                    QStringLiteral("--method"), QLatin1String(c.Method), QStringLiteral("--applications"),
                    QString::number(applications), QStringLiteral("--rate"), QStringLiteral("100"),
                    QStringLiteral("--water"), QStringLiteral("orbik_pond")})
                  .object();
        const TPublishedRegression &row = PublishedRegression(c.DriftClass, applications);
        EXPECT_EQ(figures[QStringLiteral("Applications")].toInt(), row.Applications);
        // The parameters are compared exactly, without a tolerance: they have to pass from the
        // table through the JSON without rounding. Only the mean below, which is calculated twice,
        // is allowed a tiny deviation.
        EXPECT_EQ(figures[QStringLiteral("RegressionA")].toDouble(), row.A);
        EXPECT_EQ(figures[QStringLiteral("RegressionB")].toDouble(), row.B);
        EXPECT_EQ(figures[QStringLiteral("RegressionC")].toDouble(), row.C);
        EXPECT_EQ(figures[QStringLiteral("RegressionD")].toDouble(), row.D);
        EXPECT_EQ(figures[QStringLiteral("DistanceChange")].toDouble(), row.H);
        // No --crop-distance is given, so the near edge is the one the tool chose for the crop. It
        // is read from the answer and the pond's 30 m are added: 3 m would give a strip from 3 to
        // 33 m.
        const double nearEdge = figures[QStringLiteral("NearDistance")].toDouble();
        EXPECT_NEAR(figures[QStringLiteral("MeanDeposition")].toDouble(),
                    PublishedStripMean(row, nearEdge, nearEdge + 30), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Published, TBatchDriftClassTest,
                         ::testing::Values(TDriftClassCase{"Cereals, winter", "ground spray", 1},
                                           TDriftClassCase{"Pome/stone fruit, early applns", "air blast", 2},
                                           TDriftClassCase{"Pome/stone fruit, late applns", "air blast", 3},
                                           TDriftClassCase{"Vines, early applns", "air blast", 4},
                                           TDriftClassCase{"Vines, late applns", "air blast", 5},
                                           TDriftClassCase{"Hops", "air blast", 6},
                                           TDriftClassCase{"Application, aerial", "ground spray", 7},
                                           TDriftClassCase{"Application, hand (crop > 50 cm)", "ground spray",
                                                           5}));

// The database file's pages that hold rows, indexes and their allocation,
// by number: all but the header page and the transaction inventory, which
// change with every transaction, reading or writing.
QMap<int, QByteArray> StoredPages(const QString &path)
{
    QFile file(path);
    // Not an ASSERT, since the function returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    // The page size is a 16-bit number at offset 16, low byte first: the bytes 0x00 and 0x20 give
    // 8192. The casts to quint8 keep a byte of 0x80 or more from turning negative, as in a page
    // size of 32768.
    const qsizetype pageSize = quint8(bytes.at(16)) | quint8(bytes.at(17)) << 8;
    // The first byte of a page tells its type; these are the two types to leave out.
    constexpr char cHeaderPage = 1;
    constexpr char cTransactionInventory = 3;
    QMap<int, QByteArray> pages;
    // The test for a positive size comes first because a size of 0 would never end the loop. An
    // incomplete page at the end of the file is not taken in.
    for (int number = 0; pageSize > 0 && (number + 1) * pageSize <= bytes.size(); ++number) {
        const QByteArray page = bytes.mid(number * pageSize, pageSize);
        if (page.at(0) != cHeaderPage && page.at(0) != cTransactionInventory)
            pages.insert(number, page);
    }
    return pages;
}

// Prepares a state in which a refresh would have something to write, runs the reading commands one
// by one, and compares the stored pages after each. The refresh at the end shows that the
// comparison would have noticed a write.
TEST_F(TBatchToolTest, commands_that_only_read_write_nothing_to_the_store)
{
    // Brings the flags up to date first, so that the change to the library below is what makes
    // them outdated.
    ASSERT_EQ(Run({QStringLiteral("refresh")}).ExitCode, 0);
    {
        // Flags a refresh would rewrite: example substance A changed in the
        // library (each start imports the program folder's file again).
        QFile substances(FFolder.File(QStringLiteral("Substances.csv")));
        ASSERT_TRUE(substances.open(QIODevice::ReadOnly));
        QByteArray text = substances.readAll();
        substances.close();
        // Makes sure that the replacement finds something; with an unchanged library the flags
        // would stay right and the test would prove nothing.
        ASSERT_TRUE(text.contains(",284.3,"));
        text.replace(",284.3,", ",284.4,");
        ASSERT_TRUE(substances.open(QIODevice::WriteOnly | QIODevice::Truncate));
        substances.write(text);
    }
    // Taken after the library's file is changed and before the first command, so an update of the
    // flags by any of these commands counts as a write.
    const QMap<int, QByteArray> before = StoredPages(FFolder.Database());
    ASSERT_FALSE(before.isEmpty());
    const QList<QStringList> reads{
        {QStringLiteral("crops")},
        {QStringLiteral("projects")},
        {QStringLiteral("runs"), QStringLiteral("1")},
        {QStringLiteral("substances")},
        {QStringLiteral("locations")},
        {QStringLiteral("drift"), QStringLiteral("--crop"), QStringLiteral("Pome/stone fruit, early applns"),
         QStringLiteral("--method"), QStringLiteral("air blast"), QStringLiteral("--applications"),
         QStringLiteral("1"), QStringLiteral("--rate"), QStringLiteral("250"), QStringLiteral("--water"),
         QStringLiteral("orbik_pond")},
        {QStringLiteral("refdata")},
    };
    for (const QStringList &read : reads) {
        const TResult result = Run(read);
        EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
        // Compared inside EXPECT_TRUE and not with EXPECT_EQ, which would print the binary pages
        // on a failure; the command's name says enough.
        EXPECT_TRUE(StoredPages(FFolder.Database()) == before) << read.join(' ').toStdString();
    }
    // What the comparison sees: the refresh writes the flags.
    ASSERT_EQ(Run({QStringLiteral("refresh")}).ExitCode, 0);
    // The counter-check: had StoredPages() left out the pages with the flags, the loop above would
    // pass whatever the commands wrote.
    EXPECT_FALSE(StoredPages(FFolder.Database()) == before);
}

// The GUID of the complete example substance.
QString CompleteSubstance(const QJsonArray &substances)
{
    // Returns the first match, and an empty string when no substance is complete; the caller has
    // to check for that.
    for (const QJsonValue &substance : substances)
        if (substance[QStringLiteral("State")].toString() == QStringLiteral("complete"))
            return substance[QStringLiteral("GUID")].toString();
    return {};
}

struct TAdoptCase
{
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and wants each name once.
    const char *Name;
    QStringList Arguments;
};

class TBatchAdoptTest : public TBatchToolTest, public ::testing::WithParamInterface<TAdoptCase>
{
};

// A folder left where a new project's directory goes (a removed project's,
// the user's own) is not taken over: the report in it would pass for the new one's.
TEST_P(TBatchAdoptTest, a_new_project_never_takes_a_folder_it_did_not_make)
{
    // Both commands are given the project name Left, whose directory would be exactly this one.
    const QString left = Projects() + QStringLiteral("/Left");
    ASSERT_TRUE(QDir().mkpath(left));
    QFile report(left + QStringLiteral("/Left_report.txt"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("another project's report");
    report.close();
    // The names from before the command are compared afterwards, so a project that was stored and
    // then failed at its folder would be found.
    const QStringList before = Column(Json({QStringLiteral("projects")}).array(), QStringLiteral("Name"));

    const TResult result = Run(GetParam().Arguments);

    EXPECT_EQ(result.ExitCode, 1) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(QStringLiteral("already exists and belongs to no project")))
        << result.Err.toStdString();
    EXPECT_EQ(Column(Json({QStringLiteral("projects")}).array(), QStringLiteral("Name")), before);
    // Checks the other half of the refusal on disk: the foreign report is still there and no file
    // has joined it.
    EXPECT_EQ(QDir(left).entryList(QDir::Files), QStringList{QStringLiteral("Left_report.txt")});
}

// Creating and copying both make a project's directory, so both have to meet the same refusal.
INSTANTIATE_TEST_SUITE_P(
    Commands, TBatchAdoptTest,
    ::testing::Values(TAdoptCase{"create", {"create", "Left", "--substance", "ExampleA", "--crop", "1"}},
                      TAdoptCase{"copy", {"copy", "Example_PomeFruit", "Left"}}),
    [](const ::testing::TestParamInfo<TAdoptCase> &info) { return std::string(info.param.Name); });

struct TImportPairCase
{
    const char *Name;
    // Goes into the field FRAPRTDAU of the metabolite, the only value in which the cases differ.
    const char *Fraction;
    int ExitCode;
    // A part of standard error, in UTF-8. An empty text is contained in each string, so the valid
    // case makes no demand on the messages.
    const char *Error;
};

class TBatchImportPairTest : public TBatchToolTest, public ::testing::WithParamInterface<TImportPairCase>
{
};

// A new parent in Substances.csv and its metabolite in Metabolites.csv:
// both files are stored or neither.
TEST_P(TBatchImportPairTest, import_substances_stores_both_files_or_neither)
{
    const QString parent = QStringLiteral("{6A1D0C2E-0009-4C00-9A00-00000000009A}");
    const QString metabolite = QStringLiteral("{6A1D0C2E-0009-4C00-9A01-00000000009A}");
    // The 27 values belong to the 27 columns after NAME below, in the same order; a column added
    // or moved there needs the same change here. Parent and metabolite share them.
    const QString values
        = QStringLiteral("284.3,58,0.9,28,20,0.0948,0.49,2,2.58,0.7,100,1,False,0,28,2.1E-05,"
                         "20,22.7,0.43,4.3E-05,120,20,0.5,50,10,15,20");
    // Ends with a line break, so the data row can be appended directly. The metabolite's file puts
    // three more columns in front of the same header.
    const QString columns = QStringLiteral(
        "SubstanceGUID,SubstanceCode,NAME,MOLMASS,KOMEQL,EXPFRE,DT50REF,TEMREFTRA,EXPTEMTRA,EXPLIQTRACAL,"
        "PFTRA,Q10FACTRASOL,EXPLIQTRA,CNTLIQTRAMEA,OPTCNTLIQTRAMEA,OPTTRABIP,NUMDAYLAGTRABIP,DT50TRABIP,"
        "PREVAPREF,TEMREFVAP,MOLENTVAP,COFDIFAIRREF,COFDIFWATREF,SLBWATREF,TEMREFSLB,FACUPT,FACWASCRP,"
        "DT50DSPCRP,DT50WatRef,TemRefTraWat\n");
    const QString substances = FFolder.File(QStringLiteral("import/Substances.csv"));
    const QString metabolites = FFolder.File(QStringLiteral("import/Metabolites.csv"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(substances).path()));
    // Closes the file when it returns, so the tool finds the whole text. A failed assertion in
    // here leaves only the lambda and not the test.
    const auto write = [](const QString &path, const QString &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    write(substances, columns + parent + QStringLiteral(",PairParent,Pair parent,") + values + '\n');
    // The row names the parent from the first file, so it depends on the other half of the pair.
    // The fraction is filled into the short middle piece only: 0.5 gives ",1,0.5,".
    write(metabolites, QStringLiteral("PARENTGUID,COMPARTMENTID,FRAPRTDAU,") + columns + parent
                           + QStringLiteral(",1,%1,").arg(QLatin1String(GetParam().Fraction)) + metabolite
                           + QStringLiteral(",PairMetabolite,Pair metabolite,") + values + '\n');

    const TResult result = Run({QStringLiteral("import-substances"), substances, metabolites});

    EXPECT_EQ(result.ExitCode, GetParam().ExitCode) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(QString::fromUtf8(GetParam().Error))) << result.Err.toStdString();
    const QStringList guids = Column(Json({QStringLiteral("substances")}).array(), QStringLiteral("GUID"));
    // The parent's row is valid in both cases. When the metabolite's fraction is refused, the
    // parent must be missing as well, which shows that the first file was not stored on its own.
    EXPECT_EQ(guids.contains(parent), GetParam().ExitCode == 0) << guids.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TBatchImportPairTest,
    ::testing::Values(TImportPairCase{"valid", "0.5", 0, ""},
                      TImportPairCase{"fraction_out_of_range", "2.0", 1,
                                      "FRAPRTDAU): 2.0 is outside the range ≥ 0 and ≤ 1"}),
    [](const ::testing::TestParamInfo<TImportPairCase> &info) { return std::string(info.param.Name); });

TEST_F(TBatchToolTest, create_stores_the_wizards_project_with_its_runs)
{
    // Uses the GUID, which is unambiguous, where other tests give the substance's code.
    const QString substance = CompleteSubstance(Json({QStringLiteral("substances")}).array());
    ASSERT_FALSE(substance.isEmpty());
    // What the locations command offers for the crop is the measure for the runs that create makes
    // without a choice of its own.
    const QJsonArray allowed
        = Json({QStringLiteral("locations"), QStringLiteral("--crop"), QStringLiteral("1")}).array();
    QStringList allowedCaptions = Column(allowed, QStringLiteral("Caption"));
    ASSERT_FALSE(allowedCaptions.isEmpty());

    // Every allowed scenario of the crop, for all three waterbody types.
    const QJsonObject orbik
        = Json({QStringLiteral("create"), QStringLiteral("Batch_Orbik"), QStringLiteral("--substance"),
                substance, QStringLiteral("--crop"), QStringLiteral("1"), QStringLiteral("--description"),
                QStringLiteral("made_by_batch")})
              .object();
    const int orbikID = orbik[QStringLiteral("ProjectID")].toInt();
    ASSERT_GT(orbikID, 0);
    const QJsonArray orbikRuns = Json({QStringLiteral("runs"), QString::number(orbikID)}).array();
    // The number that create reports has to match the runs that are really stored.
    EXPECT_EQ(orbik[QStringLiteral("Runs")].toInt(), orbikRuns.size());
    QStringList runLocations = Column(orbikRuns, QStringLiteral("Location"));
    // Several runs may share a location, and the two lists come in different orders, so duplicates
    // are removed and both are sorted before they are compared.
    runLocations.removeDuplicates();
    runLocations.sort();
    allowedCaptions.sort();
    EXPECT_EQ(runLocations, allowedCaptions);

    // The user's own choice: one pond scenario, ponds only.
    QString pond;
    // Keeps the last pond caption of the list; which one it is does not matter.
    for (const QJsonValue &location : allowed)
        if (location[QStringLiteral("WaterbodyType")].toString() == QStringLiteral("P"))
            pond = location[QStringLiteral("Caption")].toString();
    ASSERT_FALSE(pond.isEmpty());
    const QJsonObject own
        = Json({QStringLiteral("create"), QStringLiteral("Batch_Own"), QStringLiteral("--substance"),
                substance, QStringLiteral("--crop"), QStringLiteral("1"), QStringLiteral("--waterbodies"),
                QStringLiteral("P"), QStringLiteral("--locations"), pond})
              .object();
    const QJsonArray ownRuns = Json({QStringLiteral("runs"), QStringLiteral("Batch_Own")}).array();
    ASSERT_GT(ownRuns.size(), 0);
    EXPECT_EQ(own[QStringLiteral("Runs")].toInt(), ownRuns.size());
    // Expects the chosen caption once for each run, so a single run at another location would
    // fail.
    EXPECT_EQ(Column(ownRuns, QStringLiteral("Location")), QStringList(ownRuns.size(), pond));

    const QJsonArray projects = Json({QStringLiteral("projects")}).array();
    const QStringList names = Column(projects, QStringLiteral("Name"));
    EXPECT_TRUE(names.contains(QStringLiteral("Batch_Orbik")));
    EXPECT_TRUE(names.contains(QStringLiteral("Batch_Own")));
    EXPECT_TRUE(Column(projects, QStringLiteral("Description")).contains(QStringLiteral("made_by_batch")));
}

// Works on copies, because the example projects themselves may not be deleted. In the end the list
// of projects has to be the one from the start, with all fields.
TEST_F(TBatchToolTest, copy_and_remove_follow_the_overviews_rules)
{
    const QJsonArray original = Json({QStringLiteral("projects")}).array();
    const QStringList runsOfCopy{QStringLiteral("runs"), QStringLiteral("Pome_Copy")};
    ASSERT_EQ(Run({QStringLiteral("copy"), cProject, QStringLiteral("Pome_Copy")}).ExitCode, 0);
    const QJsonArray projects = Json({QStringLiteral("projects")}).array();
    const QStringList names = Column(projects, QStringLiteral("Name"));
    EXPECT_TRUE(names.contains(cProject));
    EXPECT_TRUE(names.contains(QStringLiteral("Pome_Copy")));
    const QJsonArray copiedRuns = Json(runsOfCopy).array();
    ASSERT_EQ(copiedRuns.size(), Json({QStringLiteral("runs"), cProject}).array().size());
    ASSERT_GE(copiedRuns.size(), 2);

    // A question without its flag: nothing removed.
    const TResult unanswered = Run({QStringLiteral("remove"), QStringLiteral("Pome_Copy")});
    // An open question ends with 2, like other command lines that the tool cannot act on, and the
    // runs must still be the same in each field.
    EXPECT_EQ(unanswered.ExitCode, 2);
    EXPECT_TRUE(unanswered.Err.contains(QStringLiteral("--confirm"))) << unanswered.Err.toStdString();
    EXPECT_EQ(Json(runsOfCopy).array(), copiedRuns);

    // One run goes; the last ones take the project with them.
    const QStringList ids = Column(copiedRuns, QStringLiteral("RunID"));
    EXPECT_EQ(Run({QStringLiteral("remove"), QStringLiteral("Pome_Copy"), ids.first(),
                   QStringLiteral("--confirm"), QStringLiteral("yes")})
                  .ExitCode,
              0);
    // The other runs keep their IDs and their order.
    EXPECT_EQ(Column(Json(runsOfCopy).array(), QStringLiteral("RunID")), ids.mid(1));
    // Names all remaining runs in one command, which leaves the project empty and so removes it.
    EXPECT_EQ(Run(QStringList{QStringLiteral("remove"), QStringLiteral("Pome_Copy")} + ids.mid(1)
                  + QStringList{QStringLiteral("--confirm"), QStringLiteral("yes")})
                  .ExitCode,
              0);
    EXPECT_FALSE(Column(Json({QStringLiteral("projects")}).array(), QStringLiteral("Name"))
                     .contains(QStringLiteral("Pome_Copy")));

    // A whole project, once confirmed.
    ASSERT_EQ(Run({QStringLiteral("copy"), cProject, QStringLiteral("Pome_Copy2")}).ExitCode, 0);
    // Declining a removal is a success with exit code 0, unlike a declined export, which ends with
    // 1. The project must still be in the list afterwards.
    EXPECT_EQ(Run({QStringLiteral("remove"), QStringLiteral("Pome_Copy2"), QStringLiteral("--confirm"),
                   QStringLiteral("no")})
                  .ExitCode,
              0);
    EXPECT_TRUE(Column(Json({QStringLiteral("projects")}).array(), QStringLiteral("Name"))
                    .contains(QStringLiteral("Pome_Copy2")));
    EXPECT_EQ(Run({QStringLiteral("remove"), QStringLiteral("Pome_Copy2"), QStringLiteral("--confirm"),
                   QStringLiteral("yes")})
                  .ExitCode,
              0);
    EXPECT_EQ(Json({QStringLiteral("projects")}).array(), original);
}

TEST_F(TBatchToolTest, set_applications_changes_a_run_under_the_editors_rules)
{
    const QStringList runs{QStringLiteral("runs"), cProject};
    const QJsonArray before = Json(runs).array();
    ASSERT_FALSE(before.isEmpty());
    const QString run = QString::number(before.first()[QStringLiteral("RunID")].toInt());
    // The rate must not be 0.5 already, or the change at the end would prove nothing.
    ASSERT_NE(before.first()[QStringLiteral("Applications")][0][QStringLiteral("Rate")].toDouble(), 0.5);

    // Refused values: the editor's message, nothing stored.
    const TResult rate = Run({QStringLiteral("set-applications"), cProject, run, QStringLiteral("--rate"),
                              QStringLiteral("1000")});
    // 1000 lies just above the upper limit of 999.99 that the message names.
    EXPECT_EQ(rate.ExitCode, 1);
    EXPECT_TRUE(rate.Err.contains(QStringLiteral("1000.00 is not in valid range [0 .. 999.99]")))
        << rate.Err.toStdString();
    // The rate in this command is valid and only the count is not. The comparison below shows that
    // the valid part is not stored by itself.
    const TResult count = Run({QStringLiteral("set-applications"), cProject, run, QStringLiteral("--count"),
                               QStringLiteral("x"), QStringLiteral("--rate"), QStringLiteral("0.5")});
    EXPECT_EQ(count.ExitCode, 1);
    EXPECT_FALSE(count.Err.isEmpty());
    EXPECT_EQ(Json(runs).array(), before);

    ASSERT_EQ(Run({QStringLiteral("set-applications"), cProject, run, QStringLiteral("--rate"),
                   QStringLiteral("0.5")})
                  .ExitCode,
              0);
    const QJsonArray after = Json(runs).array();
    const QJsonArray applications = after.first()[QStringLiteral("Applications")].toArray();
    ASSERT_FALSE(applications.isEmpty());
    // The new rate holds for each application of the run, not only for the first.
    for (const QJsonValue &application : applications)
        EXPECT_DOUBLE_EQ(application[QStringLiteral("Rate")].toDouble(), 0.5);
}

// Serves both suites below: command lines that cannot be acted on, with exit code 2, and refusals,
// with exit code 1.
struct TExitCase
{
    QStringList Arguments;
    int ExitCode;
    QString Message; // a part of standard error
};

void PrintTo(const TExitCase &c, std::ostream *out)
{
    *out << c.Arguments.join(' ').toStdString();
}

class TBatchUsageTest : public TBatchToolTest, public ::testing::WithParamInterface<TExitCase>
{
};

TEST_P(TBatchUsageTest, a_command_line_it_cannot_act_on_ends_with_exit_2)
{
    const TResult result = Run(GetParam().Arguments);
    EXPECT_EQ(result.ExitCode, GetParam().ExitCode) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(GetParam().Message)) << result.Err.toStdString();
    // Complaints belong on standard error alone; a script that reads standard output must not take
    // one for data.
    EXPECT_TRUE(result.Out.isEmpty()) << result.Out.toStdString();
}

class TBatchRefusalTest : public TBatchToolTest, public ::testing::WithParamInterface<TExitCase>
{
};

// These commands are well formed and fail on what they ask for. The list of projects is compared
// as raw output before and after, so any difference in a listed field counts.
TEST_P(TBatchRefusalTest, a_refusal_ends_with_exit_1_and_changes_nothing)
{
    const QByteArray projectsBefore = Run({QStringLiteral("--json"), QStringLiteral("projects")}).Out;
    const TResult result = Run(GetParam().Arguments);
    EXPECT_EQ(result.ExitCode, GetParam().ExitCode) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(GetParam().Message)) << result.Err.toStdString();
    EXPECT_TRUE(result.Out.isEmpty()) << result.Out.toStdString();
    EXPECT_EQ(Run({QStringLiteral("--json"), QStringLiteral("projects")}).Out, projectsBefore);
    // Matters for the export that asks for PRZM input it cannot have: the refusal has to come
    // before other outputs, such as KAVREN's, are written.
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Example_WinterCereal/KAVREN")));
}

// The form of the command line decides here, so several cases use names that do not exist, such as
// substance x: the complaint about the form must come before any lookup.
INSTANTIATE_TEST_SUITE_P(
    Usage, TBatchUsageTest,
    ::testing::Values(
        TExitCase{{}, 2, "No command given."}, TExitCase{{"bogus"}, 2, "Unknown command 'bogus'."},
        TExitCase{{"--no-such-option", "crops"}, 2, "Unknown option 'no-such-option'."},
        TExitCase{{"runs"}, 2, "runs: missing argument"},
        TExitCase{{"crops", "extra"}, 2, "crops: unexpected argument 'extra'"},
        TExitCase{{"export", "Example_PomeFruit", "--overwrite", "maybe"},
                  2,
                  "--overwrite takes yes or no, not 'maybe'"},
        TExitCase{{"drift", "--crop", "1"}, 2, "--method is required"},
        TExitCase{{"select", "1", "--export", "no"}, 2, "name the runs or give --all"},
        TExitCase{{"select", "1", "--all"}, 2, "--export or --report is required"},
        TExitCase{{"select", "1", "--all", "--export", "yes", "--report", "no"},
                  2,
                  "runs go into the export and the report together"},
        TExitCase{{"create", "P1", "--substance", "x"}, 2, "--crop is required"},
        TExitCase{{"init-store", "extra"}, 2, "init-store takes no arguments."},
        TExitCase{{"grant-user"}, 2, "grant-user takes one user name."},
        TExitCase{{"upgrade-store", "now"}, 2, "upgrade-store takes no arguments."},
        TExitCase{{"create", "P1", "--substance", "x", "--crop", "1", "--waterbodies", "D,X"},
                  2,
                  "--waterbodies takes D, P and S, not 'X'"},
        TExitCase{{"copy", "Example_PomeFruit"}, 2, "copy: missing argument"},
        TExitCase{{"export"}, 2, "export: name the projects or give --all"},
        TExitCase{{"report", "Example_PomeFruit", "--all"}, 2, "report: name the projects or give --all"},
        TExitCase{{"drift", "--crop", "1", "--method", "ground spray", "--applications", "two", "--rate", "1",
                   "--water", "orbik_pond"},
                  2,
                  "--applications takes a whole number, not 'two'"}));

// Each command line has the right form and is turned down for its content. The name
// example_pomefruit clashes with Example_PomeFruit, so names are compared regardless of case.
// ExampleF is refused because its code alone does not identify one substance.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TBatchRefusalTest,
    ::testing::Values(
        TExitCase{{"runs", "99"}, 1, "Project not found: 99"},
        TExitCase{{"report", "Example_PomeFruit"}, 1, "Report not available."},
        TExitCase{{"export", "Example_WinterCereal", "--przm", "yes"},
                  1,
                  "PRZM input cannot be created for this project."},
        TExitCase{{"import-substances", "missing.csv"}, 1, "missing.csv"},
        TExitCase{{"init-store"}, 1, "init-store sets up a database on a Firebird server"},
        TExitCase{{"grant-user", "alice"}, 1, "grant-user works on a team store on a Firebird server"},
        TExitCase{{"upgrade-store"}, 1, "upgrade-store upgrades a team store on a Firebird server"},
        TExitCase{{"locations", "--crop", "Rice"}, 1, "Crop not found: Rice"},
        TExitCase{{"create", "P1", "--substance", "ExampleA", "--crop", "Rice"}, 1, "Crop not found: Rice"},
        TExitCase{
            {"create", "P1", "--substance", "Nothing", "--crop", "1"}, 1, "Substance not found: Nothing"},
        TExitCase{{"create", "P1", "--substance", "ExampleF", "--crop", "1"},
                  1,
                  "Substance code ExampleF is not unique: give its GUID"},
        TExitCase{{"create", "example_pomefruit", "--substance", "ExampleA", "--crop", "1"},
                  1,
                  "Project name already exists"},
        TExitCase{{"create", "P.1", "--substance", "ExampleA", "--crop", "1"}, 1, "invalid characters"},
        // The wizards' fields strip such characters as they are typed.
        TExitCase{{"create", "Pr\u00fcfung", "--substance", "ExampleA", "--crop", "1"},
                  1,
                  "Project name and description take no characters of code 128 or more"},
        TExitCase{{"copy", "Example_PomeFruit", "Copy", "--description", "caf\u00e9"},
                  1,
                  "Project name and description take no characters of code 128 or more"},
        TExitCase{{"copy", "Example_PomeFruit", "Example_WinterCereal"},
                  1,
                  "Failed to make a copy of the project."},
        TExitCase{
            {"remove", "Example_PomeFruit", "--confirm", "yes"}, 1, "Not allowed to delete example project"},
        TExitCase{{"remove", "Example_WinterCereal", "1", "--confirm", "yes"},
                  1,
                  "Not allowed to delete a run from an example project"},
        TExitCase{{"drift", "--crop", "1", "--method", "granular appl.", "--applications", "1", "--rate", "1",
                   "--water", "orbik_pond"},
                  1,
                  "The application method granular appl. gives no spray drift."},
        TExitCase{{"drift", "--crop", "1", "--method", "sprinkling", "--applications", "1", "--rate", "1",
                   "--water", "orbik_pond"},
                  1,
                  "Application method not found: sprinkling"}));

} // namespace
