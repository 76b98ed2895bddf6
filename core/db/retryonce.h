// The transaction of one user action, run again when it met another user's
// transaction, for a bounded time.
#pragma once

#include <QString>

#include <functional>

class TdmPlovaADO;

/// What the user sees when the store stayed busy and the project is not known.
extern const QString cDatabaseBusy;
/// What the user sees when the store stayed busy while saving `project`
/// (cDatabaseBusy for an empty name).
QString DatabaseBusyText(const QString &project);

/// Runs `work` in one transaction of `module` and commits it. A conflict
/// with another transaction (EDbConflict) rolls everything back and runs
/// `work` again in a new transaction, after a growing, jittered pause, until
/// the module's BusyTimeoutMs has passed; then throws EDbBusy naming the
/// project the transaction was saving (DatabaseBusyText). Inside a running
/// transaction `work` just joins it: the outermost action retries. `work`
/// must leave nothing outside the database that a second run would miss
/// (what must follow the commit goes to TdmPlovaADO::AfterCommit, which a
/// rollback drops).
void RetryOnce(TdmPlovaADO &module, const std::function<void()> &work);

/// Runs `statement`, a short transaction of its own, again after each
/// EDbConflict with the same pauses for at most `timeoutMs`; then throws
/// EDbBusy (cDatabaseBusy).
void RetryingConflicts(const std::function<void()> &statement, int timeoutMs);
