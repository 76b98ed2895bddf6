// Creating and saving the largest project the reference data allow: every
// offered crop at every location, each run with its scheme, status row and
// applications, in one transaction.
#include <db/firebirdlock.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <util/plovadir.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The substance the benchmarked project is made for; the database copied below has to contain it.
const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");

// A fresh copy of the pristine database, connected, with the reference cache.
class TFreshDatabase
{
public:
    TFreshDatabase()
    {
        // The copy takes over the permissions of its source, so a read-only pristine file would
        // give a database that cannot be written; the owner rights are therefore set afterwards.
        const QString file = FDir.filePath(QStringLiteral("PLOVA.FDB"));
        QFile::copy(QStringLiteral(PLOVA_PRISTINE_DB), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(file);
        // The cache is created once the connection is open, and the destructor drops it before the
        // connection goes.
        TDataSingleton::CreateSingleton();
        cProjectsPath = FDir.filePath(QStringLiteral("projects/"));
    }

    ~TFreshDatabase()
    {
        TDataSingleton::DestroySingleton();
        dmPlovaADO.reset();
    }

private:
    // Removes the folder with its contents when destroyed. Members are destroyed after the
    // destructor body, so the database object is gone before its file is.
    QTemporaryDir FDir;
};

std::unique_ptr<TProject> LargestProject()
{
    auto project
        = std::make_unique<TProject>(QStringLiteral("Largest"), QStringLiteral("every crop x location"));
    project->SelectedSubstanceGUID = cExampleA;
    const std::unique_ptr<TAggregationList> crops = dmPlovaADO->GetAllCrops(false);
    QStringList captions;
    dmPlovaADO->GetCrops(false, captions);
    // Handing over the caption of each offered crop is what selects them all.
    project->UpdateSelectedCrops(*crops, captions);
    const std::unique_ptr<TAggregationList> locations = dmPlovaADO->GetAllLocations();
    QList<const TLocation *> all;
    for (int i = locations->getFirstIndex(); i <= locations->getLastIndex(); ++i)
        all << locations->getItemAs<TLocation>(i);
    // The pointers in the list belong to `locations`, which must therefore live until this call
    // has returned.
    project->UpdateSelectedLocations(locations.get(), all);
    return project;
}

void BM_CreateAndSaveLargestProject(benchmark::State &state)
{
    std::int64_t runs = 0;
    for (auto _ : state) {
        // Copying the database and building the project stay outside the measured time; only
        // SaveProject is timed.
        state.PauseTiming();
        auto database = std::make_unique<TFreshDatabase>();
        std::unique_ptr<TProject> project = LargestProject();
        state.ResumeTiming();

        if (!project->SaveProject(true))
            state.SkipWithError("the project was not saved");

        state.PauseTiming();
        // A project without a run list counts as 0 runs. The sum over the iterations feeds the
        // rate, while the "runs" counter is overwritten each time and ends as the size of the last
        // project.
        runs += project->Runs ? project->Runs->size() : 0;
        state.counters["runs"] = project->Runs ? project->Runs->size() : 0;
        project.reset();
        database.reset();
        state.ResumeTiming();
    }
    // The library divides the total by the measured time: 5 iterations of 1000 runs in 10 s would
    // give 500 runs per second.
    state.counters["runs_per_second"] = benchmark::Counter(double(runs), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CreateAndSaveLargestProject)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    PrepareFirebirdLock();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
