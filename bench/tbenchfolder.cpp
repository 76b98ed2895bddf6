/*
 * Lays out a temporary program folder and points a process at it. The constructor only writes
 * files, while Enter redirects the paths of the calling process, so one process can build the
 * folder and another can work in it. Both rely on the same relative names: a settings path changed
 * in one must change in the other. The folder disappears with its TBenchFolder object, which must
 * outlive whatever uses it.
 */
#include "tbenchfolder.h"

#include <db/firebirdlock.h>
#include <util/plovadir.h>
#include <util/registry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

#include <unistd.h>

void CopySynced(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses an existing target, hence the removal.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy " + source.toStdString());
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QFile copy(target);
    // fsync writes out the file's pending data whichever handle wrote it, so a handle opened for
    // reading is enough.
    if (!copy.open(QIODevice::ReadOnly) || ::fsync(copy.handle()) != 0)
        throw std::runtime_error("cannot sync " + target.toStdString());
}

namespace {

QString UserSettingsFolder(const QString &folder)
{
    return folder + QStringLiteral("user-settings");
}

} // namespace

TBenchFolder::TBenchFolder(const QString &store)
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot create a temp folder");
    const QString pristine = QStringLiteral(PLOVA_PROGRAM_DIR "/data/_PLOVA.FDB");
    CopySynced(pristine, Path() + QStringLiteral("data/_PLOVA.FDB"));
    CopySynced(store.isEmpty() ? pristine : store, Database());
    CopySynced(QStringLiteral(MACRO_PRISTINE_DB), Path() + QStringLiteral("MACRO/pest_orbik.mdb"));
    const QString library
        = Path() + QStringLiteral("DRAV/") + QFileInfo(QStringLiteral(DRAV_LIBRARY)).fileName();
    CopySynced(QStringLiteral(DRAV_LIBRARY), library);
    for (const QString &csv : {QStringLiteral("Substances.csv"), QStringLiteral("Metabolites.csv")})
        CopySynced(QStringLiteral(PLOVA_PROGRAM_DIR "/") + csv, Path() + csv);
    QDir().mkpath(ProjectsPath());

    QSettings machine(Path() + QStringLiteral("settings/Tolvane/DRAV.ini"), QSettings::IniFormat);
    machine.setValue(QStringLiteral("drav_dll"), library);
    // Both settings objects write their files at the latest when they are destroyed at the end of
    // the constructor, so the files are there before anyone enters the folder.
    QSettings user(UserSettingsFolder(Path()) + QStringLiteral("/Tolvane/PLOVA.ini"), QSettings::IniFormat);
    user.setValue(cRegDataPathWritten, ProjectsPath());
}

QString TBenchFolder::Path() const
{
    return FDir.path() + QLatin1Char('/');
}

QString TBenchFolder::Database() const
{
    return Path() + QStringLiteral("data/PLOVA.FDB");
}

QString TBenchFolder::ProjectsPath() const
{
    return Path() + QStringLiteral("projects/");
}

void TBenchFolder::Enter(const QString &folder)
{
    PrepareFirebirdLock();
    SetPlovaDir(folder);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Affects only QSettings objects created afterwards, so Enter has to run before the first
    // setting is read.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, UserSettingsFolder(folder));
    SetMachineSettingsFolder(folder + QStringLiteral("settings"));
}
