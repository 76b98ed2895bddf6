/*
 * Runs database work again after a conflict until it succeeds or a deadline passes. Both entry
 * points share the same pause rule and end in EDbBusy when time is up; an exception other than
 * EDbConflict goes straight to the caller. They differ in who owns the transaction: one opens,
 * commits and rolls back itself, the other leaves that to the statement.
 */
#include "retryonce.h"

#include <db/edbbusy.h>
#include <db/edbconflict.h>
#include <db/tdmplovaado.h>
#include <util/logging.h>

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

const QString cDatabaseBusy = QStringLiteral("The database is busy: another user is saving. Try again.");

QString DatabaseBusyText(const QString &project)
{
    if (project.isEmpty())
        return cDatabaseBusy;
    return QStringLiteral("The database is busy: another user is saving project \"%1\". Try again.")
        .arg(project);
}

namespace {

// Pauses grow from 20 ms to 1 s; the jitter keeps users that met at one row
// from meeting there again.
constexpr int cFirstPauseMs = 20;
constexpr int cLongestPauseMs = 1000;

// Pauses before run `attempt` + 1; false when the deadline has passed.
bool PauseBeforeNextRun(int attempt, const QDeadlineTimer &deadline)
{
    // Checked only after a failed run, so even a timeout of 0 gives the work one run.
    if (deadline.hasExpired())
        return false;
    // The pauses run 20, 40, 80, 160, 320, 640 and then 1000 ms. The shift stops at 6 (1280, cut
    // to 1000), so a high attempt number cannot overflow it.
    const int pause = std::min(cLongestPauseMs, cFirstPauseMs << std::min(attempt - 1, 6));
    // Spreads the pause from half to just under one and a half times its length: 20 ms becomes 10
    // to 29 ms.
    const int jittered = pause / 2 + int(QRandomGenerator::global()->bounded(pause));
    QThread::msleep(ulong(std::min<qint64>(jittered, deadline.remainingTime())));
    return true;
}

} // namespace

void RetryOnce(TdmPlovaADO &module, const std::function<void()> &work)
{
    if (module.InTransaction()) {
        work();
        return;
    }
    const QDeadlineTimer deadline(module.BusyTimeoutMs());
    for (int attempt = 1;; ++attempt) {
        // Outside the try block: when the transaction cannot be started, there is nothing to roll
        // back.
        module.BeginTransaction();
        try {
            work();
            module.CommitTransaction();
            return;
        } catch (const EDbConflict &conflict) {
            qCDebug(lcDatabase) << "conflict in attempt" << attempt << conflict.Message();
            // Read before the rollback forgets it.
            const QString project = module.SavingProject();
            module.RollbackTransaction();
            if (!PauseBeforeNextRun(attempt, deadline))
                throw EDbBusy(DatabaseBusyText(project));
        } catch (...) {
            module.RollbackTransaction();
            throw;
        }
    }
}

// Does no rollback of its own: the statement must have ended its transaction before it throws, as
// RecomputeIndexStatistics does.
void RetryingConflicts(const std::function<void()> &statement, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (int attempt = 1;; ++attempt) {
        try {
            statement();
            return;
        } catch (const EDbConflict &conflict) {
            qCDebug(lcDatabase) << "conflict in attempt" << attempt << conflict.Message();
            if (!PauseBeforeNextRun(attempt, deadline))
                throw EDbBusy(cDatabaseBusy);
        }
    }
}
