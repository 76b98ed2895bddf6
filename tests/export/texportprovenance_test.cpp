// The provenance record of a real export of an example project with
// drainage, runoff and stream runs: what it says against the files, the
// store and the library as the test reads them itself.
#include <export/texportprovenance.h>

#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <domain/tproject.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <export/tprojectreport.h>
#include <substances/runstatusrefresh.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>
#include <util/programversion.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/tstoredprojectoverview.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Exports an example project and compares the provenance.json written with it against independent
// readings of the files, the project database, the substance library and MACRO's database. The
// fixture prepares the global data modules, Export runs the writers and remembers the project
// directory in FDir, and Record and FilesOnDisk then look below that directory. Export therefore
// has to come before either of them. The last test makes a writer throw and expects neither a
// record nor a stored reference data version.
constexpr int cProjectID = 2;

class TExportProvenanceTest : public ::testing::Test
{
protected:
    // Brings the store to a state that can be exported: substances first, then the MACRO module,
    // the example projects and the run statuses. The answer is planned here so that it is already
    // waiting when an export asks its question.
    TExportProvenanceTest()
    {
        FDatabase.LoadSubstanceLibrary();
        dmMacroADO = std::make_unique<TdmMacroADO>();
        EXPECT_TRUE(dmPlovaADO->Projects().UpdateExampleProjects(cProjectsPath));
        UpdateRunStatusForAllProjects();
        FMessages->PlanAnswer(true);
    }
    // The body of a destructor runs before the members are destroyed, so the global MACRO module
    // is gone before FDatabase is.
    ~TExportProvenanceTest() override { dmMacroADO.reset(); }

    // Exports the project with the program's writers, `writers` changed as given.
    void Export(const std::function<void(TExportWriters &)> &change = {})
    {
        TStoredProjectOverview overview(cProjectID,
                                        dmPlovaADO->Projects().GetProject(cProjectID)->GetSubstanceGUID());
        // Set before the export starts, so that a test whose export throws still knows which
        // directory to look in.
        FDir = overview.Project->GetPath();
        // A local set of writers: what `change` replaces holds for this one export.
        TExportWriters writers = TExportWriters::Standard();
        if (change)
            change(writers);
        TNotices notices;
        // Exceptions from Execute must get out of here, as the failed-export test expects to catch
        // them around Export.
        notices.ShowAfter([&] { TProjectExport(overview, writers).Execute(notices); });
    }

    // Reads the file anew on each call. The check is an EXPECT because a function that returns a
    // value cannot use ASSERT; without a readable file the result is an empty object and the
    // comparisons of the caller fail.
    QJsonObject Record() const
    {
        QFile file(QDir(FDir).filePath(QStringLiteral("provenance.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FDir.toStdString();
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Null as long as no export of the project has succeeded; afterwards the version of the
    // reference data that was exported.
    QVariant ExportedReferenceData() const
    {
        return dmPlovaADO->SelectValue(
            QStringLiteral("SELECT ExportedReferenceData FROM Projects WHERE ProjectID = ?"), {cProjectID});
    }

    // Path -> "size sha-256" of every file below the project directory but the record.
    QMap<QString, QString> FilesOnDisk() const
    {
        QMap<QString, QString> files;
        // Hidden files and subdirectories are included, so a file the record forgot is found
        // wherever it was written.
        QDirIterator it(FDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const QString name = QDir(FDir).relativeFilePath(file.fileName());
            // The record cannot contain its own checksum, so it is the one file left out.
            if (name != QStringLiteral("provenance.json"))
                files[name] = QStringLiteral("%1 %2")
                                  .arg(bytes.size())
                                  .arg(QString::fromLatin1(
                                      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        }
        return files;
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    QString FDir;
};

TEST_F(TExportProvenanceTest, names_every_file_written_with_its_size_and_sha256)
{
    Export();
    QMap<QString, QString> recorded;
    // Builds the same "size checksum" text as FilesOnDisk, so that the two maps can be compared
    // directly.
    for (const QJsonValue &file : Record()[QStringLiteral("Files")].toArray())
        recorded[file[QStringLiteral("Path")].toString()]
            = QStringLiteral("%1 %2")
                  .arg(file[QStringLiteral("Size")].toInteger())
                  .arg(file[QStringLiteral("SHA256")].toString());
    const QMap<QString, QString> onDisk = FilesOnDisk();
    // Equality of the maps works both ways: a file on disk that is not recorded fails, and so does
    // a recorded file that is not on disk.
    EXPECT_EQ(recorded, onDisk);
    // Two empty maps would be equal too. These checks make sure that the export wrote its report
    // and something in the PRZM subdirectory.
    EXPECT_TRUE(onDisk.contains(QStringLiteral("Example_PomeFruit_report.txt")));
    EXPECT_TRUE(std::any_of(onDisk.keyBegin(), onDisk.keyEnd(),
                            [](const QString &name) { return name.startsWith(QStringLiteral("PRZM/")); }));
}

TEST_F(TExportProvenanceTest, says_which_program_schema_reference_data_store_substance_and_options)
{
    Export();
    const QJsonObject record = Record();
    const QSqlDatabase db = dmPlovaADO->Database();
    EXPECT_EQ(record[QStringLiteral("Program")][QStringLiteral("Version")].toString(),
              cProgramVersion.trimmed());
    EXPECT_EQ(record[QStringLiteral("Schema")].toInt(), dmPlovaADO->GetDBVersion());
    EXPECT_EQ(record[QStringLiteral("ReferenceData")][QStringLiteral("Version")].toInt(),
              TReferenceData::Version(db));
    // Collects the names while the checksums are compared; with an empty array the loop would pass
    // without checking anything, which the two `contains` checks after it rule out.
    QStringList tables;
    for (const QJsonValue &table :
         record[QStringLiteral("ReferenceData")][QStringLiteral("Tables")].toArray()) {
        const QString name = table[QStringLiteral("Table")].toString();
        tables << name;
        EXPECT_EQ(table[QStringLiteral("CheckSum")].toString(), TReferenceData::Current(db, name).CheckSum)
            << name.toStdString();
    }
    EXPECT_TRUE(tables.contains(QStringLiteral("OrbikRegression")));
    EXPECT_TRUE(tables.contains(QStringLiteral("CorrectionFactor")));
    EXPECT_EQ(ExportedReferenceData().toInt(), TReferenceData::Version(db));

    EXPECT_EQ(record[QStringLiteral("Store")][QStringLiteral("Kind")].toString(), QStringLiteral("embedded"));
    EXPECT_EQ(record[QStringLiteral("Store")][QStringLiteral("Database")].toString(),
              FDatabase.Folder.Database());
    // Where the store is, not how to log in.
    EXPECT_EQ(record[QStringLiteral("Store")].toObject().keys(),
              (QStringList{QStringLiteral("Database"), QStringLiteral("Kind")}));

    const QJsonArray substances = record[QStringLiteral("Substances")].toArray();
    // Has to stop the test here, because element 0 is read next.
    ASSERT_EQ(substances.size(), 1);
    const QString guid = substances[0][QStringLiteral("GUID")].toString();
    EXPECT_EQ(guid, dmPlovaADO->Projects().GetProject(cProjectID)->GetSubstanceGUID());
    EXPECT_EQ(substances[0][QStringLiteral("CheckSum")].toString(),
              TDRAVInterface::GetSingleton()->GetSubstanceChecksumByGUID(guid));
    // The comparison before would also hold for two empty strings.
    EXPECT_FALSE(substances[0][QStringLiteral("CheckSum")].toString().isEmpty());
    // Compares whole objects: an option that is missing, added or false fails.
    EXPECT_EQ(record[QStringLiteral("Options")].toObject(), (QJsonObject{{QStringLiteral("Report"), true},
                                                                         {QStringLiteral("PRZM"), true},
                                                                         {QStringLiteral("MACRO"), true},
                                                                         {QStringLiteral("KAVREN"), true}}));
    EXPECT_EQ(record[QStringLiteral("Project")][QStringLiteral("ID")].toInt(), cProjectID);
    const QDateTime time = QDateTime::fromString(record[QStringLiteral("Time")].toString(), Qt::ISODate);
    // The record's time is taken during the export, so it is allowed to lie up to two minutes from
    // now in either direction.
    EXPECT_LE(std::abs(time.secsTo(QDateTime::currentDateTimeUtc())), 120);
    // The creation time read back from the report itself, cut to minutes, has to agree with the
    // record.
    EXPECT_EQ(
        record[QStringLiteral("ReportCreation")].toString(),
        TProjectReport::ReadCreation(QDir(FDir).filePath(QStringLiteral("Example_PomeFruit_report.txt")))
            .toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
}

TEST_F(TExportProvenanceTest, sums_up_the_rows_written_for_macro_and_kavren_a_table_each)
{
    Export();
    QMap<QString, QJsonObject> rows;
    // Keyed "Model/Table". QMap keeps its keys sorted, which gives the fixed order of the list
    // expected below.
    for (const QJsonValue &row : Record()[QStringLiteral("ModelRows")].toArray())
        rows[row[QStringLiteral("Model")].toString() + QLatin1Char('/')
             + row[QStringLiteral("Table")].toString()]
            = row.toObject();
    EXPECT_EQ(rows.keys(), (QStringList{"KAVREN/AbsoluteApplications", "KAVREN/CFMETABOLITEUPSTREAMCATCHMENT",
                                        "KAVREN/Runs", "MACRO/applications", "MACRO/run"}));
    EXPECT_EQ(
        rows[QStringLiteral("KAVREN/Runs")][QStringLiteral("Rows")].toInt(),
        dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = ?"), {cProjectID})
            .toInt());
    // The applications may be compared with the database, but an export that wrote no MACRO run at
    // all has to fail here.
    EXPECT_GT(rows[QStringLiteral("MACRO/run")][QStringLiteral("Rows")].toInt(), 0);
    // The checksums are those of the rows as MACRO's database holds them once the export is complete.
    dmMacroADO->OpenDataBaseMACRO();
    const QVariantList project{QStringLiteral("Example_PomeFruit")};
    // Computed from the database instead of taken from the exporter. It can match only if the
    // query selects the data behind the recorded checksum.
    const TTableChecksum run = TTableChecksum::Of(
        dmMacroADO->Database(),
        QStringLiteral(
            "SELECT runid, first_day, last_day, num_apps, min_int, app_method, compound, cropname, "
            "text_info, location, pathinout, projectname, projectID FROM run WHERE projectname = ?"),
        project);
    // These rows are selected through the runs of the project, since it is the run table that
    // carries the project's name.
    const TTableChecksum applications = TTableChecksum::Of(
        dmMacroADO->Database(),
        QStringLiteral("SELECT RunID, ApplicationNr, Dose FROM applications WHERE RunID IN "
                       "(SELECT runid FROM run WHERE projectname = ?)"),
        project);
    // Closed once both checksums are held in local variables; the comparisons need no connection.
    dmMacroADO->CloseDataBaseMACRO();
    EXPECT_EQ(rows[QStringLiteral("MACRO/run")][QStringLiteral("CheckSum")].toString(), run.CheckSum);
    EXPECT_EQ(rows[QStringLiteral("MACRO/applications")][QStringLiteral("CheckSum")].toString(),
              applications.CheckSum);
    EXPECT_EQ(rows[QStringLiteral("MACRO/applications")][QStringLiteral("Rows")].toInt(), applications.Rows);
    // Relies on the Runs table being the first entry of the list; `second` is the checksum part of
    // that pair.
    EXPECT_EQ(rows[QStringLiteral("KAVREN/Runs")][QStringLiteral("CheckSum")].toString(),
              dmPlovaADO->Kavren().KavrenRowChecksums(cProjectID).at(0).second.CheckSum);
}

TEST_F(TExportProvenanceTest, a_failed_export_leaves_no_record_and_no_reference_data_version)
{
    // Without this the null at the end would prove nothing, as the column could not be told from
    // one that was cleared.
    ASSERT_TRUE(ExportedReferenceData().isNull());
    // Replaces the report writer alone, so the export fails in the middle of its work with the
    // other standard writers in place.
    EXPECT_THROW(Export([](TExportWriters &writers) {
                     writers.CreateReport = [](const TProject &, const QString &) {
                         throw EPlovaError(QStringLiteral("disk full"));
                     };
                 }),
                 EPlovaError);
    EXPECT_FALSE(QFileInfo::exists(QDir(FDir).filePath(QStringLiteral("provenance.json"))));
    EXPECT_TRUE(ExportedReferenceData().isNull());
}

} // namespace
