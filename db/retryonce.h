// The transaction of one user action, run once more when it met another
// user's transaction.
#pragma once

#include <QString>

#include <functional>

class TdmPlovaADO;

/// What the user sees when the second run of an action meets a conflict too.
extern const QString cDatabaseBusy;

/// Runs `work` in one transaction of `module` and commits it. A conflict
/// with another transaction (EDbConflict) rolls everything back and runs
/// `work` once more in a new transaction, which first takes the SysTables
/// rows where the first run met the other saver (waiting for savers queued
/// there); a second conflict throws EDbBusy (cDatabaseBusy). Inside a running transaction `work` just joins
/// it: the outermost action retries. `work` must leave nothing outside the
/// database that a second run would miss (what must follow the commit goes
/// to TdmPlovaADO::AfterCommit, which a rollback drops).
void RetryOnce(TdmPlovaADO &module, const std::function<void()> &work);
