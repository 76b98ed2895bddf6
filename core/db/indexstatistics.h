// The engine chooses its plans by the selectivity it keeps per index, which
// it computes when an index is made and never again: a store that grew from
// the pristine file's few rows to many thousands of projects keeps figures
// that describe the empty file.
#pragma once

#include <QSqlDatabase>

/// Recomputes the selectivity of every index of the database's own tables,
/// in one transaction. Throws EPlovaError with the driver's message.
void RecomputeIndexStatistics(QSqlDatabase &db);

/// Whether the store holds more than twice the runs its statistics were
/// computed on (or they were computed on none while it holds runs). Reads
/// the catalogue and the highest run ID only.
bool IndexStatisticsStale(const QSqlDatabase &db);
