// The schema check of the application database at start-up.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>

#include <QString>

/// Connects the schema updater to `dbFile` (embedded, "SYSDBA", the
/// administrator password setting, updates forced), upgrading the database
/// when it is older than the application, and releases the updater again.
/// Throws the "Could not connect to database." error when the database cannot
/// be opened; the outcome of the upgrade itself is not an error.
void CheckAndUpgradeDatabase(const QString &dbFile, const QString &applicationTitle,
                             const TfrmDBUpdate::TLogFactory &makeLog);
