// The schema check of the application database at start-up.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>

#include <QString>

class TDatabaseStore;

/// Connects the schema updater to the embedded file of `store` ("SYSDBA",
/// the administrator password setting, updates forced), upgrading the
/// database when it is older than the application, and releases the updater
/// again. Throws the "Could not connect to database." error when the
/// database cannot be opened; the outcome of the upgrade itself is not an
/// error.
///
/// A server store is shared by a team and is never upgraded from here: a
/// version other than the application's fails with the updater's text, and
/// so does a user who may not read the store.
void CheckAndUpgradeDatabase(const TDatabaseStore &store, const QString &applicationTitle,
                             const TfrmDBUpdate::TLogFactory &makeLog);
