/*
 * Writes the substance records for PRZM and, in a second file, their number. Both files must exist
 * when the object is built, and saving replaces the record file before the count file, so a
 * failure in between leaves the old count beside the new records.
 */
#include "tprzmsubstancefile.h"

#include <domain/taggregationlist.h>
#include <substances/tprzm_substance.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>

#include <QFileInfo>
#include <QSaveFile>

namespace {

void RequireFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        throw EPlovaError(QStringLiteral("File not found: ") + fileName);
}

// Written beside the file and renamed over it only once complete.
void ReplaceFile(const QString &fileName, const QByteArray &content)
{
    QSaveFile file(fileName);
    // A short write counts as a failure. Without a successful commit QSaveFile discards its
    // temporary file and the old content stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw EPlovaError(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
}

} // namespace

TPRZMSubstanceFile::TPRZMSubstanceFile()
    : PRZM_FILENAME(ProvideWritableFile(QStringLiteral("PRZM/wpic/chmdat.dat")))
    , PRZM_FILENAME_NUM(ProvideWritableFile(QStringLiteral("PRZM/wpic/chmnum.dat")))
{
    RequireFile(PRZM_FILENAME);
    RequireFile(PRZM_FILENAME_NUM);
}

bool TPRZMSubstanceFile::WriteSubstances(const TAggregationList &subs) const
{
    QByteArray records;
    for (int i = subs.getFirstIndex(); i <= subs.getLastIndex(); ++i)
        records += static_cast<const TPRZM_Substance *>(subs.getItem(i))->AsRecord();
    ReplaceFile(PRZM_FILENAME, records);
    SetNumSubstances(subs.size());
    return true;
}

void TPRZMSubstanceFile::SetNumSubstances(int n) const
{
    // Twelve substances give the text 12 followed by a carriage return and line feed.
    ReplaceFile(PRZM_FILENAME_NUM, QByteArray::number(n) + "\r\n");
}
