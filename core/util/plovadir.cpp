/*
 * Resolves two root folders: the program folder, and the data folder, which is the program folder
 * when that is writable and the user's data location otherwise. Both are worked out anew at each
 * call, so SetPlovaDir acts at once but does not change paths built earlier. The roots end in "/",
 * so relative paths are appended directly.
 */
#include "plovadir.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Set during static initialisation, before main runs; DefaultProjectsPath has no trailing slash,
// so it is added here.
QString cProjectsPath = DefaultProjectsPath() + QLatin1Char('/');

namespace {

constexpr QFile::Permissions cAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

QString &Override()
{
    static QString folder;
    return folder;
}

QString WithSlash(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    // cleanPath drops a trailing slash except for the root folder: "/opt/plova/" is cleaned and
    // gets its slash back, while "/" must not become "//".
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

} // namespace

QString GetPlovaDir()
{
    if (!Override().isEmpty())
        return Override();
    return WithSlash(QCoreApplication::applicationDirPath());
}

QString PathToRunningExe()
{
    return QCoreApplication::applicationFilePath();
}

void SetPlovaDir(const QString &folder)
{
    // Made absolute now, so that a later change of the working directory does not move it. Empty
    // text returns to the executable's folder.
    Override() = folder.isEmpty() ? QString() : WithSlash(QDir(folder).absolutePath());
}

bool IsPlovaDirWritable()
{
    const QFileInfo folder(GetPlovaDir());
    return !QFileInfo::exists(GetPlovaDir() + QStringLiteral("settings/installed")) && folder.isWritable()
           && (folder.permissions() & cAnyWrite);
}

QString UserDataDir()
{
    // Named here rather than by the running program's own names, so that
    // the model shells find the same folder as PLOVA.
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/Tolvane/PLOVA"));
}

QString GetPlovaDataDir()
{
    return IsPlovaDirWritable() ? GetPlovaDir() : UserDataDir();
}

QString WritableCounterpart(const QString &path)
{
    const QString program = GetPlovaDir();
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // The cleaned path has no trailing slash, so the prefix test below would miss the program
    // folder itself.
    if (clean + QLatin1Char('/') == program)
        return GetPlovaDataDir();
    // The slash at the end of `program` keeps "/opt/plova2/x" from counting as inside
    // "/opt/plova/".
    if (!clean.startsWith(program))
        return path;
    return GetPlovaDataDir() + clean.mid(program.size());
}

QString ProvideWritableFile(const QString &relativePath)
{
    const QString target = GetPlovaDataDir() + relativePath;
    const QString shipped = GetPlovaDir() + relativePath;
    // With a writable program folder both paths are the same and there is nothing to copy.
    if (target == shipped)
        return target;
    const QString folder = QFileInfo(target).absolutePath();
    if (!ForceDirectories(folder))
        throw EPlovaError(QStringLiteral("The directory %1 could not be created").arg(folder));
    // An existing target is kept, so earlier changes survive. When no shipped file exists either,
    // the path is returned without a file behind it.
    if (!QFileInfo::exists(target) && QFileInfo(shipped).isFile())
        FileCopy(shipped, target);
    return target;
}

QString DefaultProjectsPath()
{
    return QDir::homePath() + QStringLiteral("/Plovaprojects");
}
