// An installed program folder is read-only: the program then works in the
// user's data location. The same export from such a folder and from a
// writable one must write the same bytes, and nothing into the folder.
#include <commands/shellinput.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <export/texportprovenance.h>
#include <export/tprojectexport.h>
#include <startup/startup.h>
#include <substances/runstatusrefresh.h>
#include <util/models.h>
#include <util/plovadir.h>

#include <support/comparableprovenance.h>
#include <support/filemode.h>
#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <utility>

namespace {

constexpr int cPomeFruitExample = 2; // runoff and drainage runs: every writer has work
const QString cMacroConnection = QStringLiteral("installed-folder-macro");

// Every file under `folder` with its content, by its path relative to it.
std::map<QString, QByteArray> FilesUnder(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        file.open(QIODevice::ReadOnly);
        files[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
    }
    return files;
}

// Every row of MACRO's tables, as text.
QStringList MacroRows(const QString &databaseFile)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cMacroConnection);
        db.setDatabaseName(databaseFile);
        if (!db.open())
            return {QStringLiteral("cannot open ") + databaseFile};
        for (const QString &table : {QStringLiteral("run"), QStringLiteral("applications"),
                                     QStringLiteral("compound"), QStringLiteral("metab")}) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY 1"));
            while (query.next()) {
                QStringList fields{table};
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(cMacroConnection);
    return rows;
}

// The overview with the example project as its current row; every output asked for.
class TExampleOverview final : public TProjectExport::IOverview
{
public:
    TExampleOverview() { Reload(0); }
    bool IsModified() const override { return false; }
    void SaveModified() override {}
    TProject *CurrentProject() const override { return FProject.get(); }
    int CurrentRow() const override { return 0; }
    bool CheckSubstanceComplete(const QString &) const override { return true; }
    std::optional<TExportOptions> ChooseOptions(const TProject &) override
    {
        return TExportOptions{true, true, true, true};
    }
    void Reload(int) override { FProject = dmPlovaADO->Projects().GetProject(cPomeFruitExample); }

private:
    std::unique_ptr<TProject> FProject;
};

// A program folder as an installation lays it out: the substance library,
// PRZM's shell files before their first write, no working database.
void Install(const TTestProgramFolder &folder)
{
    folder.InstallSubstanceLibrary();
    QDir().mkpath(folder.File(QStringLiteral("PRZM/wpic")));
    for (const auto &[name, content] : {std::pair{QStringLiteral("chmdat.dat"), QByteArray()},
                                        std::pair{QStringLiteral("chmnum.dat"), QByteArray("0\r\n")}}) {
        QFile file(folder.File(QStringLiteral("PRZM/wpic/") + name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    QFile::remove(folder.Database());
}

struct TOutputs
{
    std::map<QString, QByteArray> ProjectFiles;
    std::map<QString, QByteArray> PrzmShellFiles;
    QStringList MacroRows;
};

class InstalledFolderTest : public ::testing::Test
{
protected:
    InstalledFolderTest()
        : FInstalled{IsInstalled(iMACRO), IsInstalled(iPRZM)}
        , FProjectsPath(cProjectsPath)
    {
        SetModel(iMACRO, true);
        SetModel(iPRZM, true);
    }
    ~InstalledFolderTest() override
    {
        SetModel(iMACRO, FInstalled[0]);
        SetModel(iPRZM, FInstalled[1]);
        cProjectsPath = FProjectsPath;
    }

    // Starts as the program does on a fresh program folder (no working
    // database yet), exports the example project with every writer and
    // rewrites both models' substance data, as before starting their shells.
    TOutputs ExportFromProgramFolder()
    {
        const auto release = qScopeGuard([] {
            TDataSingleton::DestroySingleton();
            dmMacroADO.reset();
            dmPlovaADO.reset();
            TDRAVInterface::DestroySingleton();
        });
        // Both exports start from the same empty projects directory.
        QDir(FProjects.path()).removeRecursively();
        QDir().mkpath(FProjects.path());
        cProjectsPath = FProjects.path() + QLatin1Char('/');
        const QString database = DatabaseFilePath();
        ProvideDatabaseFile(database);
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(database);
        dmMacroADO = std::make_unique<TdmMacroADO>();
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        TNotices activation;
        dmPlovaADO->iDrav = ActivateDrav(GetPlovaDir(), activation);
        EXPECT_TRUE(activation.IsEmpty());
        TDataSingleton::CreateSingleton();
        EXPECT_TRUE(dmPlovaADO->Projects().UpdateExampleProjects(cProjectsPath));
        UpdateRunStatusForAllProjects();

        TExampleOverview overview;
        FMessages->Clear();
        TNotices notices;
        notices.ShowAfter([&] { TProjectExport(overview, TExportWriters::Standard()).Execute(notices); });
        EXPECT_EQ(FMessages->Texts(), QStringList{QStringLiteral("Saved all files at subdirectory ")
                                                  + cProjectsPath + QStringLiteral("Example_PomeFruit")});
        // As the main window starts the shells; a project list it cannot write is an error box.
        EXPECT_NO_THROW(WriteMacroSubstances());
        EXPECT_NO_THROW(WritePrzmSubstances());
        EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), QStringList());

        TOutputs outputs{FilesUnder(FProjects.path()), FilesUnder(GetPlovaDataDir() + QStringLiteral("PRZM")),
                         QStringList()};
        // The record's time and store differ from one export to the other.
        for (auto &[name, bytes] : outputs.ProjectFiles)
            if (name.endsWith(TExportProvenance::cFileName))
                bytes = QJsonDocument(ComparableProvenance(bytes)).toJson();
        dmMacroADO.reset();
        outputs.MacroRows = MacroRows(GetPlovaDataDir() + QStringLiteral("MACRO/pest_orbik.mdb"));
        return outputs;
    }

    bool FInstalled[2];
    QString FProjectsPath;
    QTemporaryDir FProjects;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(InstalledFolderTest, an_export_from_a_read_only_folder_writes_the_same_bytes_and_nothing_into_it)
{
    TOutputs writable;
    {
        TTestProgramFolder folder;
        Install(folder);
        writable = ExportFromProgramFolder();
        EXPECT_TRUE(QFileInfo::exists(folder.Database()));
        EXPECT_FALSE(QFileInfo::exists(folder.UserData())) << "a writable folder keeps its data";
    }

    TTestProgramFolder folder;
    Install(folder);
    const TReadOnlyTree installed(folder.Path());
    const std::map<QString, QByteArray> shipped = FilesUnder(folder.Path());
    const TOutputs readOnly = ExportFromProgramFolder();

    EXPECT_EQ(FilesUnder(folder.Path()), shipped) << "the program folder was written";
    for (const QString &written : {QStringLiteral("data/PLOVA.FDB"), QStringLiteral("MACRO/pest_orbik.mdb"),
                                   QStringLiteral("PRZM/przm.prj"), QStringLiteral("PRZM/wpic/chmdat.dat"),
                                   QStringLiteral("DRAV/drav.sqlite")})
        EXPECT_TRUE(QFileInfo::exists(folder.UserData(written))) << written.toStdString();

    ASSERT_FALSE(writable.ProjectFiles.empty());
    EXPECT_EQ(readOnly.ProjectFiles, writable.ProjectFiles);
    EXPECT_EQ(readOnly.PrzmShellFiles, writable.PrzmShellFiles);
    ASSERT_FALSE(writable.MacroRows.isEmpty());
    EXPECT_EQ(readOnly.MacroRows, writable.MacroRows);
}

} // namespace
