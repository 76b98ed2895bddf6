/*
 * Builds database files holding a given number of projects and caches them, so that a later call
 * with the same count returns at once. Most counts are saved project by project in two sessions,
 * while large round ones are multiplied from the 1,000-project store, which is itself provided
 * first. The work is done in a temporary TBenchFolder, and Keep puts the finished database into
 * the cache. The cached name holds the count but nothing about how the store was built, so after a
 * change to the building steps the old files must be deleted by hand.
 */
#include "storebuilder.h"

#include "tbenchfolder.h"
#include "tbenchsession.h"

#include <db/firebirdlock.h>
#include <db/indexstatistics.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <substances/runstatusrefresh.h>

#include <support/tstoreclone.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>
#include <stdexcept>

const QString cBenchSubstance = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");

// Reads through dmPlovaADO, as BenchProject does, so a TBenchSession must be open.
QStringList OfferedCrops()
{
    QStringList captions;
    dmPlovaADO->Reference().GetCrops(false, captions);
    return captions;
}

std::unique_ptr<TProject> BenchProject(const QString &caption, const QStringList &crops)
{
    auto project = std::make_unique<TProject>(caption, QStringLiteral("bench project"));
    project->SelectedSubstanceGUID = cBenchSubstance;
    const std::unique_ptr<TAggregationList> offered = dmPlovaADO->Reference().GetAllCrops(false);
    project->UpdateSelectedCrops(*offered, crops);
    const std::unique_ptr<TAggregationList> locations = dmPlovaADO->Reference().GetAllLocations();
    // The pointers belong to the locations list, which has to live until the project has taken its
    // selection.
    QList<const TLocation *> all;
    for (int i = locations->getFirstIndex(); i <= locations->getLastIndex(); ++i)
        all << locations->getItemAs<TLocation>(i);
    project->UpdateSelectedLocations(locations.get(), all);
    return project;
}

namespace {

constexpr int cWrittenSize = 1000;

void Keep(const QString &database, const QString &cached)
{
    QDir().mkpath(QFileInfo(cached).absolutePath());
    // The copy gets its final name only when complete, so an interrupted one is never mistaken for
    // a cached store. A leftover partial file is removed first because QFile::copy does not
    // overwrite.
    const QString partial = cached + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(database, partial) || !QFile::rename(partial, cached))
        throw std::runtime_error("cannot keep the store " + cached.toStdString());
}

QString CloneStore(int count, const QString &cached)
{
    const QString written = ProvideStore(cWrittenSize);
    std::fprintf(stderr, "copying the %d-project store to %d projects (once, kept as %s)\n", cWrittenSize,
                 count, qPrintable(cached));
    QElapsedTimer timer;
    timer.start();
    // Works on a copy, so the 1,000-project store stays as it is for later calls.
    const TBenchFolder folder(written);
    PrepareFirebirdLock();
    {
        // The block ends the life of this handle before removeDatabase, which Qt requires: a
        // connection must not be removed while a handle to it exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("clone"));
        db.setDatabaseName(folder.Database());
        db.setUserName(QStringLiteral("SYSDBA"));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        // The projects already there count as the first batch: for 20,000 projects, 20,000 / 1,000
        // - 1 = 19 more are added.
        TStoreClone::CopyProjects(db, count / cWrittenSize - 1);
        RecomputeIndexStatistics(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("clone"));
    Keep(folder.Database(), cached);
    std::fprintf(stderr, "  done in %.0f s\n", timer.elapsed() / 1000.0);
    return cached;
}

} // namespace

QString ProvideStore(int count)
{
    const QString cached = QStringLiteral(PLOVA_BENCH_STORES "/plova_%1.fdb").arg(count);
    if (QFileInfo::exists(cached))
        return cached;
    // 9,000 is too small and 12,500 is no multiple, so both are written project by project. The
    // 1,000 that CloneStore asks for fails this test too, which ends the recursion after one step.
    if (count >= 10 * cWrittenSize && count % cWrittenSize == 0)
        return CloneStore(count, cached);

    std::fprintf(stderr, "writing a store of %d projects (once, kept as %s)\n", count, qPrintable(cached));
    QElapsedTimer timer;
    timer.start();
    const TBenchFolder folder;
    // Crops are dealt out in turn: with 25 crops, project 25 gets index 0 and project 26 index 1.
    // The crop list must not be empty.
    const auto save = [](int i, const QStringList &crops) {
        BenchProject(QStringLiteral("Bench%1").arg(i), {crops.at(i % crops.size())})->SaveProject(true);
    };
    {
        // Each block closes its session at the end, so this connection is gone before the second
        // session opens the file, and the second is gone before Keep copies it.
        const TBenchSession session(folder.Path());
        const QStringList crops = OfferedCrops();
        // Stops one short of the count, because the last project is saved in the second session.
        for (int i = 1; i < count; ++i) {
            save(i, crops);
            if (i % 500 == 0)
                std::fprintf(stderr, "  %d projects, %.0f s\n", i, timer.elapsed() / 1000.0);
        }
        UpdateRunStatusForAllProjects();
    }
    {
        // The program started again (its start-up refresh reads every status
        // row, and the engine collects the versions the refresh above left)
        // and a last project made through the wizard, after which the main
        // window refreshes: the status pages are left as daily use leaves them.
        const TBenchSession session(folder.Path());
        UpdateRunStatusForAllProjects();
        save(count, OfferedCrops());
        UpdateRunStatusForAllProjects();
    }
    Keep(folder.Database(), cached);
    std::fprintf(stderr, "  done in %.0f s\n", timer.elapsed() / 1000.0);
    return cached;
}

QString ProvideNotedStore(int count)
{
    const QString cached = QStringLiteral(PLOVA_BENCH_STORES "/plova_%1_noted.fdb").arg(count);
    if (QFileInfo::exists(cached))
        return cached;
    // The mark goes into a copy, so the plain store of the same count remains without it.
    const TBenchFolder folder(ProvideStore(count));
    {
        const TBenchSession session(folder.Path());
        // The highest ProjectID is taken to be the project saved last.
        dmPlovaADO->RunStatus().MarkRunStatusPending(
            dmPlovaADO->SelectValue(QStringLiteral("SELECT MAX(ProjectID) FROM Projects")).toInt());
    }
    Keep(folder.Database(), cached);
    return cached;
}
