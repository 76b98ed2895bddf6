/*
 * Lays out a temporary program folder and points process-wide state at it: the program folder, the
 * settings paths and XDG_DATA_HOME. Since that state is global, two of these objects should not be
 * alive in one process at the same time. The databases are copied before Adopt() makes the folder
 * current, and the destructor clears the program folder and restores the environment variable.
 */
#include "ttestprogramfolder.h"

#include <db/firebirdlock.h>
#include <util/plovadir.h>
#include <util/registry.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace {

// Creates missing parent folders. QFile::copy does not overwrite, so an existing target throws as
// well.
void CopyOrThrow(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy " + source.toStdString());
    // The copy takes over the source's permissions; a read-only pristine file would otherwise give
    // a database that cannot be written.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

TTestProgramFolder::TTestProgramFolder()
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot create a temp folder");
    PrepareFirebirdLock();
    CopyOrThrow(QStringLiteral(PLOVA_PRISTINE_DB), File(QStringLiteral("data/_PLOVA.FDB")));
    CopyOrThrow(QStringLiteral(PLOVA_PRISTINE_DB), Database());
    CopyOrThrow(QStringLiteral(MACRO_PRISTINE_DB), File(QStringLiteral("MACRO/pest_orbik.mdb")));
    Adopt(Path());
    // The user's data location (read-only program folders, the failure log).
    if (!FDataHome.isValid())
        throw std::runtime_error("cannot create a temp folder");
    // FSavedDataHome's initialiser has read the old value before this body runs, so the destructor
    // can restore it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDataHome.path()));
}

void TTestProgramFolder::Adopt(const QString &folder)
{
    // The names below are appended directly: without the slash, "/tmp/x" would give
    // "/tmp/xsettings".
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    SetPlovaDir(path);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // QSettings objects that already exist keep their old path, so this must run before the code
    // under test creates its own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path + QStringLiteral("user-settings"));
    SetMachineSettingsFolder(path + QStringLiteral("settings"));
}

TTestProgramFolder::~TTestProgramFolder()
{
    SetPlovaDir(QString());
    // Null means the variable was not set, so it is removed rather than left empty.
    if (FSavedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", FSavedDataHome);
}

QString TTestProgramFolder::UserData(const QString &relative) const
{
    return FDataHome.path() + QStringLiteral("/Tolvane/PLOVA/") + relative;
}

QString TTestProgramFolder::Path() const
{
    return FDir.path() + QLatin1Char('/');
}

QString TTestProgramFolder::File(const QString &relative) const
{
    return Path() + relative;
}

QString TTestProgramFolder::Database() const
{
    return File(QStringLiteral("data/PLOVA.FDB"));
}

// Works once per folder: a second call throws because the copies already exist.
void TTestProgramFolder::InstallSubstanceLibrary() const
{
    const QString library
        = File(QStringLiteral("DRAV/") + QFileInfo(QStringLiteral(DRAV_LIBRARY)).fileName());
    CopyOrThrow(QStringLiteral(DRAV_LIBRARY), library);
    CopyOrThrow(QStringLiteral(PLOVA_BUILD_DIR "/Substances.csv"), File(QStringLiteral("Substances.csv")));
    CopyOrThrow(QStringLiteral(PLOVA_BUILD_DIR "/Metabolites.csv"), File(QStringLiteral("Metabolites.csv")));
    // Written to disk at the latest when `machine` goes out of scope.
    QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Tolvane"),
                      QStringLiteral("DRAV"));
    machine.setValue(QStringLiteral("drav_dll"), library);
}
