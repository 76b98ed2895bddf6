/*
 * Begins a transaction when constructed and rolls it back when destroyed, unless Commit() was
 * called.
 */
#include "tdbtransaction.h"

#include <db/itransactional.h>

TDbTransaction::TDbTransaction(ITransactional &connection)
    : FConnection(connection)
{
    FConnection.BeginTransaction();
}

TDbTransaction::~TDbTransaction()
{
    if (!FDone)
        FConnection.RollbackTransaction();
}

void TDbTransaction::Commit()
{
    // Set first: if the commit throws, the destructor must not roll back a level that has already
    // ended.
    FDone = true;
    FConnection.CommitTransaction();
}
