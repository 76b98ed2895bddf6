/*
 * Cuts the lines of the project list into entries by column position, skipping blank lines.
 */
#include "tprzmprojectlist.h"

#include <QFile>

namespace {

constexpr int cCaptionWidth = 20;
constexpr int cPathWidth = 80;
constexpr int cDateWidth = 17;

} // namespace

bool TPRZMProjectList::Load(const QString &fileName)
{
    FEntries.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        // Only the line end goes; trimming leading blanks would shift the columns.
        const QString line
            = QString::fromLatin1(file.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (!line.trimmed().isEmpty())
            FEntries.append(ParseLine(line));
    }
    return true;
}

TPRZMProjectList::TEntry TPRZMProjectList::ParseLine(const QString &line)
{
    // Columns count from 0: caption 0-19, path 20-99, date 100-116. A short line gives empty
    // fields.
    return {line.left(cCaptionWidth).trimmed(), line.mid(cCaptionWidth, cPathWidth).trimmed(),
            line.mid(cCaptionWidth + cPathWidth, cDateWidth).trimmed()};
}
