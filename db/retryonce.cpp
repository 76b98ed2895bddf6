#include "retryonce.h"

#include <db/edbconflict.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <util/logging.h>

const QString cDatabaseBusy = QStringLiteral("The database is busy: another user is saving. Try again.");

void RetryOnce(TdmPlovaADO &module, const std::function<void()> &work)
{
    if (module.InTransaction()) {
        work();
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            TDbTransaction transaction(module);
            work();
            transaction.Commit();
            return;
        } catch (const EDbConflict &conflict) {
            qCDebug(lcDatabase) << "conflict in attempt" << attempt << conflict.Message();
            if (attempt == 2)
                throw EPlovaError(cDatabaseBusy);
        }
    }
}
