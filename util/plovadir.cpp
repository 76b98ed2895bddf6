/*
 * Works out the program and projects folders; a folder set by SetPlovaDir wins over the
 * executable's.
 */
#include "plovadir.h"

#include <QCoreApplication>
#include <QDir>

// Set before main runs; homePath needs no application object.
QString cProjectsPath = DefaultProjectsPath() + QLatin1Char('/');

namespace {

QString &Override()
{
    static QString folder;
    return folder;
}

QString WithSlash(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    // The root "/" already ends in a slash and gets no second one.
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
    // An empty folder removes the override.
    Override() = folder.isEmpty() ? QString() : WithSlash(QDir(folder).absolutePath());
}

QString DefaultProjectsPath()
{
    return QDir::homePath() + QStringLiteral("/Plovaprojects");
}
