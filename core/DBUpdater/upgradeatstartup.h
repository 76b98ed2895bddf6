// The schema check of the application database at start-up, and the
// upgrade of a team store by its administrator.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>
#include <util/tnotices.h>

#include <QString>

class TDatabaseStore;

/// Connects the schema updater to the embedded file of `store` ("SYSDBA",
/// the administrator password setting, updates forced), upgrading the
/// database when it is older than the application, and releases the updater
/// again. Throws the "Could not connect to database." error when the
/// database cannot be opened; the outcome of the upgrade itself is not an
/// error, what the updater has to tell is added to `notices`.
///
/// A server store is shared by a team and is never upgraded from here: a
/// version other than the application's fails with the updater's text, and
/// so does a user who may not read the store.
void CheckAndUpgradeDatabase(const TDatabaseStore &store, const QString &applicationTitle,
                             const TfrmDBUpdate::TLogFactory &makeLog, TNotices &notices);

/// Brings the team store of `store` (a server database, its administrator's
/// user and password) to the application's schema version with the steps
/// the embedded file gets, each shown in the log; a server database is not
/// copied first. Answers the version the store had. Throws EPlovaError for
/// an embedded store, a database without a store, a store newer than the
/// application (the updater's text) and a step that fails (its error
/// added to `notices` first).
int UpgradeTeamStore(const TDatabaseStore &store, const QString &applicationTitle,
                     const TfrmDBUpdate::TLogFactory &makeLog, TNotices &notices);
