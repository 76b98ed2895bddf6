// The steps of the main window's creation that prepare the program's data:
// the database file, its schema, the main connection and the projects
// directory. Without widgets, so that the batch tool starts the same way.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>

#include <QString>

/// data/PLOVA.FDB in the writable data folder (GetPlovaDataDir).
QString DatabaseFilePath();

/// Creates the database folder and, when the database file is missing,
/// copies the pristine data/_PLOVA.FDB onto it, for the user only. An
/// existing file is kept as it is.
void ProvideDatabaseFile(const QString &databaseFile);

/// Makes sure the DataPath setting names a projects directory (asking the
/// user on first start) and that the directory exists (what is created, for
/// the user only); returns it with a trailing "/".
QString ProvideProjectsDirectory();

/// Runs every creation step in order, the schema upgrade logging through
/// `makeLog`. A failure is rethrown with the "Error starting plova" lines
/// appended.
void RunMainWindowCreation(const TfrmDBUpdate::TLogFactory &makeLog);
