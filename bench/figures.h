// The timed figures that run inside the bench process: the program's
// operation and its raw baseline on the same rows, side by side.
#pragma once

#include <QString>

struct TTimedPair
{
    double ProgramMs = 0;
    double BaselineMs = 0;
};

/// The run-status refresh of every project of `store`, against one query for
/// runs with status, one for applications and one prepared UPDATE per run.
/// With `changedSubstance` every run's stored checksum is made stale first,
/// so that the refresh writes every status row too.
TTimedPair MeasureRefresh(const QString &store, bool changedSubstance);
/// Saving the largest project on `store` (empty: the pristine database),
/// against inserting the same rows with prepared statements.
TTimedPair MeasureSaveLargest(const QString &store);
/// Exporting the largest project (PRZM files, MACRO rows, KAVREN, report)
/// saved on `store` (empty: the pristine database), against writing the
/// same files and rows.
TTimedPair MeasureExportLargest(const QString &store = QString());
