// Runs made in memory for tests, as the store would give them: the fields a
// test names and a scheme of its own with one application per rate.
#pragma once

#include <domain/taggregationlist.h>
#include <domain/trun.h>

#include <QList>
#include <QString>

#include <memory>

class TRunApplication;

class TRunBuilder
{
public:
    /// A run of the substance with an empty scheme, on the store's DRAV interface.
    TRunBuilder(int runID, const QString &substanceGUID);

    TRunBuilder &Crop(int cropID, const QString &cropNr);
    TRunBuilder &Location(int locationID);
    TRunBuilder &LateralEntry(int lateralEntryTypeID);
    TRunBuilder &GroupCode(const QString &groupCode);
    /// The group code the store gives a run: the scenario code of its location.
    TRunBuilder &GroupCodeOfLocation();
    TRunBuilder &Method(const QString &applicationMethod);
    TRunBuilder &Window(int firstDay, int lastDay, int minimumInterval);
    TRunBuilder &Selected(bool selectedForExport);
    /// A new scheme with one application per rate, kg/ha.
    TRunBuilder &Rates(const QList<double> &rates);
    /// One more application.
    TRunBuilder &Application(double rate, const QString &cam, double depth);

    /// The run made; the builder is spent.
    std::unique_ptr<TRun> Build();

    /// Gives `run` a new scheme with one application per rate, kg/ha.
    static void SetRates(TRun &run, const QList<double> &rates);

    /// A project's run list with the run `make` makes of each spec.
    template<typename TSpec, typename TMake>
    static std::unique_ptr<TAggregationList> Runs(const QList<TSpec> &specs, TMake make)
    {
        auto runs = std::make_unique<TAggregationList>();
        for (const TSpec &spec : specs)
            runs->add(make(spec).release());
        return runs;
    }

private:
    static void NewScheme(TRun &run);
    static TRunApplication &AddApplication(TRun &run);

    std::unique_ptr<TRun> FRun;
};
