#include "retryonce.h"

#include <db/edbbusy.h>
#include <db/edbconflict.h>
#include <db/tdmplovaado.h>
#include <util/logging.h>

const QString cDatabaseBusy = QStringLiteral("The database is busy: another user is saving. Try again.");

namespace {

// Savers queued at one SysTables row get through one per commit; beyond
// this many commits of others the store is called busy.
constexpr int cMostWaits = 100;

// Begins the transaction of the second run holding the SysTables rows the
// first run met another saver at. A transaction that waited there for
// another's commit cannot see that commit's rows and must begin again; only
// the rows are taken again, the command's work runs once.
void BeginHolding(TdmPlovaADO &module, const TdmPlovaADO::TAllocations &rows)
{
    for (int wait = 1;; ++wait) {
        module.BeginTransaction();
        try {
            module.TakeAllocations(rows);
            return;
        } catch (const EDbConflict &) {
            module.RollbackTransaction();
            if (wait == cMostWaits)
                throw EDbBusy(cDatabaseBusy);
        }
    }
}

} // namespace

void RetryOnce(TdmPlovaADO &module, const std::function<void()> &work)
{
    if (module.InTransaction()) {
        work();
        return;
    }
    TdmPlovaADO::TAllocations met;
    for (int attempt = 1;; ++attempt) {
        if (attempt == 1)
            module.BeginTransaction();
        else
            BeginHolding(module, met);
        try {
            work();
            module.CommitTransaction();
            return;
        } catch (const EDbConflict &conflict) {
            qCDebug(lcDatabase) << "conflict in attempt" << attempt << conflict.Message();
            // Read before the rollback forgets them.
            met = module.Allocations();
            module.RollbackTransaction();
            if (attempt == 2)
                throw EDbBusy(cDatabaseBusy);
        } catch (...) {
            module.RollbackTransaction();
            throw;
        }
    }
}
