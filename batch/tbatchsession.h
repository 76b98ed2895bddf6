// What the batch tool sets up before a command and takes down after it:
// the program folder and its settings, the database file and its schema,
// the connection, the projects directory, the substance library, the
// reference cache and the run-status refresh, as the program's start does.
#pragma once

#include <startup/startup.h>

#include <QString>

class TDatabaseStore;

class TBatchSession
{
public:
    /// `programFolder` empty: the folder of the executable; the database is
    /// `store`'s; `work` what the start does in the store besides opening it.
    /// Start-up failures are raised with the program's start-up texts.
    TBatchSession(const QString &programFolder, const TDatabaseStore &store,
                  TStartupWork work = TStartupWork::Full);
    ~TBatchSession();
    TBatchSession(const TBatchSession &) = delete;
    TBatchSession &operator=(const TBatchSession &) = delete;

    /// The program folder only, for the commands that need no database.
    static void UseProgramFolder(const QString &programFolder);

private:
    static void TearDown();
};
