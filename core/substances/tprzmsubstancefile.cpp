/*
 * Replaces a record file and its count file as a pair. The constructor fixes both paths and
 * insists that the files exist; WriteSubstances joins the records in list order, stages both
 * contents and then commits them in turn. Staging is kept apart from committing so that errors in
 * opening, writing or flushing appear while both old files are still in place.
 */
#include "tprzmsubstancefile.h"

#include <domain/taggregationlist.h>
#include <substances/tprzm_substance.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>

#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

void RequireFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        throw EPlovaError(QStringLiteral("File not found: ") + fileName);
}

EPlovaError WriteError(const QSaveFile &file)
{
    return EPlovaError(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

// Written out beside the file; it replaces the file only at Commit.
std::unique_ptr<QSaveFile> StageFile(const QString &fileName, const QByteArray &content)
{
    auto file = std::make_unique<QSaveFile>(fileName);
    // A short write counts as a failure. The flush pushes out buffered bytes here, so that a full
    // disk is noticed before the other file has been replaced.
    if (!file->open(QIODevice::WriteOnly) || file->write(content) != content.size() || !file->flush())
        throw WriteError(*file);
    // A QSaveFile destroyed without a commit discards its temporary file, so an exception between
    // staging and commit leaves the target as it was.
    return file;
}

void Commit(QSaveFile &file)
{
    if (!file.commit())
        throw WriteError(file);
}

QByteArray CountLine(int n)
{
    return QByteArray::number(n) + "\r\n";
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
    // The cast is unchecked: each item of the list must be a TPRZM_Substance. AsRecord may throw,
    // and at this point nothing has been staged.
    for (int i = subs.getFirstIndex(); i <= subs.getLastIndex(); ++i)
        records += static_cast<const TPRZM_Substance *>(subs.getItem(i))->AsRecord();
    // Both are written out before either replaces its file, so that a
    // failure leaves the records and their count as they were.
    const std::unique_ptr<QSaveFile> recordFile = StageFile(PRZM_FILENAME, records);
    const std::unique_ptr<QSaveFile> countFile = StageFile(PRZM_FILENAME_NUM, CountLine(subs.size()));
    Commit(*recordFile);
    Commit(*countFile);
    return true;
}
