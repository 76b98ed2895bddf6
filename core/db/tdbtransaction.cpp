#include "tdbtransaction.h"

#include <db/tdmplovaado.h>

TDbTransaction::TDbTransaction(TdmPlovaADO &module)
    : FModule(module)
{
    FModule.BeginTransaction();
}

TDbTransaction::~TDbTransaction()
{
    if (!FDone)
        FModule.RollbackTransaction();
}

void TDbTransaction::Commit()
{
    FDone = true;
    FModule.CommitTransaction();
}
