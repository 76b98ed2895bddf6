// The store's indexes in database files made before they were part of the
// schema, created at start-up when missing, and their statistics kept fresh.
#pragma once

class TdmPlovaADO;

class TStoreIndexes
{
public:
    explicit TStoreIndexes(TdmPlovaADO &module);
    TStoreIndexes(const TStoreIndexes &) = delete;
    TStoreIndexes &operator=(const TStoreIndexes &) = delete;

    /// Creates the store's indexes that the database file lacks (files made
    /// before they were part of the schema); returns how many it created.
    int ProvideIndexes();
    /// Recomputes the indexes' statistics when the store has outgrown them
    /// (IndexStatisticsStale); returns whether it did.
    bool RefreshStaleIndexStatistics();

private:
    TdmPlovaADO &FModule;
};
