/*
 * Runs PLOVA_BATCH as a child process on a temporary program folder and gathers its exit code,
 * output, JSON and the state it leaves in the store. Arguments and Environment feed Run, and Json
 * builds on Run. StoreDump and StartInProcess both fill the global dmPlovaADO in the test process.
 * StoreDump empties it again, so it must not be called between StartInProcess and StopInProcess.
 */
#include "tbatchtooltest.h"

#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <startup/startup.h>
#include <util/models.h>

#include <support/tplovadatabase.h>
#include <support/trecordingupdatelog.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// The keys are relative to `folder`, so the maps of two different folders can be compared
// directly. A file that cannot be opened fails the test but still gets an entry, without bytes.
QMap<QString, QByteArray> FilesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

TBatchToolTest::TBatchToolTest()
{
    // As an installation leaves it: the first start makes the user's
    // database from the pristine copy.
    QFile::remove(FFolder.Database());
    FFolder.InstallSubstanceLibrary();
    // Opening for writing is enough to create the empty shells, but it does not create folders,
    // hence the mkpath first.
    for (const char *shell : {"MACRO/MACRO_Orbik", "PRZM/pfsw"}) {
        QFile file(FFolder.File(QLatin1String(shell)));
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

// Runs for each test, also one that never called StartInProcess; resetting an empty module pointer
// does nothing.
TBatchToolTest::~TBatchToolTest()
{
    StopInProcess();
}

QProcessEnvironment TBatchToolTest::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), FFolder.File(QStringLiteral("home")));
    // A value inherited from the system environment would otherwise take precedence over the
    // .config folder below HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FFolder.File(QStringLiteral("home/.config")));
    return environment;
}

QStringList TBatchToolTest::Arguments(const QStringList &arguments) const
{
    return QStringList{QStringLiteral("--program-folder"), FFolder.Path(), QStringLiteral("--projects-dir"),
                       Projects()}
           + arguments;
}

TResult TBatchToolTest::Run(const QStringList &arguments, bool escaped) const
{
    QProcess process;
    process.setProcessEnvironment(Environment());
    const QStringList command = QStringList{QStringLiteral(PLOVA_BATCH)} + Arguments(arguments);
    // bash turns each argument's escapes into bytes before it starts the tool.
    const QString unescape
        = QStringLiteral("a=(); for x in \"$@\"; do a+=(\"$(printf '%b' \"$x\")\"); done; exec \"${a[@]}\"");
    // The word after the script becomes $0, so "$@" starts with the tool's path. `\xff` arrives as
    // the single byte 0xFF, and exec makes the tool's exit code that of the process.
    if (escaped)
        process.start(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"), unescape, QStringLiteral("bash")} + command);
    else
        process.start(command.first(), command.mid(1));
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    TResult result;
    // A crashed process has no exit code of its own, so it reports -1.
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = process.readAllStandardOutput();
    result.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QJsonDocument TBatchToolTest::Json(const QStringList &arguments) const
{
    const TResult result = Run(QStringList{QStringLiteral("--json")} + arguments);
    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.Out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.Out.toStdString();
    return document;
}

QStringList TBatchToolTest::StoreDump() const
{
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmPlovaADO->Connect(FFolder.Database());
    QStringList dump = TPlovaDatabase::UserTableContents();
    // Lets go of the database before the next child opens it.
    dmPlovaADO.reset();
    QDirIterator it(Projects(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        dump << it.next();
    // QDirIterator promises no order; unsorted, equal stores could give different dumps.
    dump.sort();
    return dump;
}

void TBatchToolTest::StartInProcess()
{
    FMessages->PlanChoice(Projects());
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    // The pristine database needs no upgrade: the log records nothing.
    TRecordingUpdateLog::TRecord log;
    TNotices notices;
    notices.ShowAfter([&] { RunMainWindowCreation(TRecordingUpdateLog::Factory(log), notices); });
    DetectInstalledModels();
}

void TBatchToolTest::StopInProcess()
{
    // Takes down in the reverse order of the start: the data singleton goes while the modules
    // still exist, the DRAV interface last.
    TDataSingleton::DestroySingleton();
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
}
