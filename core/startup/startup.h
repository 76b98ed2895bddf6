// The steps of the main window's creation that prepare the program's data:
// the database file, its schema, the main connection and the projects
// directory. Without widgets, so that the batch tool starts the same way.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>
#include <db/tdatabasestore.h>
#include <util/tnotices.h>

#include <QString>

/// The program's title in the schema updater's texts and log.
extern const QString cApplicationTitle;

/// Creates the database folder and, when the database file is missing,
/// copies the pristine data/_PLOVA.FDB onto it, for the user only. An
/// existing file is kept as it is. Returns whether it copied.
bool ProvideDatabaseFile(const QString &databaseFile);

/// Makes sure the DataPath setting names a projects directory (asking the
/// user on first start) and that the directory exists (what is created, for
/// the user only); returns it with a trailing "/".
QString ProvideProjectsDirectory();

/// `store` with the password the user gives when a server store has none
/// in the settings or the environment; the given one is then also the
/// process's ISC_PASSWORD. Unchanged for the embedded file.
TDatabaseStore WithPassword(const TDatabaseStore &store);

/// What a start leaves to do in the store besides opening it.
enum class TStartupWork {
    /// The program and the commands that write: the example projects'
    /// paths, the index statistics of a grown embedded store, the
    /// run-status refresh.
    Full,
    /// The commands that only read: the example projects' paths only when
    /// they differ; no statistics, no refresh (the flags are those of the
    /// last refresh, which follows every change of the library made through
    /// the program) unless the database file was new.
    ReadOnly,
};

/// Runs every creation step in order on `store`, the schema upgrade logging
/// through `makeLog`. A server store is neither copied nor upgraded, only
/// checked. A failure is rethrown with the "Error starting plova" lines
/// appended. What the user is to be told (a busy store, paths kept,
/// exports finished) is added to `notices`, also before a failure.
void RunMainWindowCreation(const TfrmDBUpdate::TLogFactory &makeLog, TNotices &notices,
                           const TDatabaseStore &store = TDatabaseStore::Chosen(),
                           TStartupWork work = TStartupWork::Full);
