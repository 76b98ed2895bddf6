/*
 * Reads the whole file at construction and closes it; Value then answers from the lines kept in
 * memory.
 */
#include "tmodelversions.h"

#include <QFile>

TModelVersions::TModelVersions(const QString &fileName)
{
    QFile file(fileName);
    FExists = file.open(QIODevice::ReadOnly);
    if (!FExists)
        return;
    while (!file.atEnd())
        FLines << QString::fromLatin1(file.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QString TModelVersions::Value(int line) const
{
    if (!FExists)
        return QStringLiteral("to install by user");
    // A file cut short shows no value instead of failing.
    if (line < 1 || line > FLines.size())
        return QString();
    return StripVersion(FLines.at(line - 1));
}

QString TModelVersions::StripVersion(const QString &line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    // "shell = 2.0" gives "2.0"; a second "=" would stay in the value.
    return equals < 0 ? line : line.mid(equals + 1).trimmed();
}
