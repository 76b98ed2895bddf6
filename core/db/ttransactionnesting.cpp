/*
 * Counts open levels in FDepth and keeps in FRolledBack whether one was rolled back; the caller
 * acts on the connection only when Begin, Commit or Rollback returns true.
 */
#include "ttransactionnesting.h"

#include <util/eplovaerror.h>

bool TTransactionNesting::Begin()
{
    // A doomed transaction leaves its flag set when it ends, so the next outermost one has to
    // clear it.
    if (FDepth == 0)
        FRolledBack = false;
    return ++FDepth == 1;
}

bool TTransactionNesting::Commit()
{
    if (FDepth == 0)
        throw EPlovaError(QStringLiteral("Internal error: commit without a transaction"));
    return --FDepth == 0;
}

void TTransactionNesting::RefuseRolledBack() const
{
    if (FRolledBack)
        throw EPlovaError(QStringLiteral("Internal error: the transaction was rolled back"));
}

bool TTransactionNesting::Rollback()
{
    if (FDepth == 0)
        return false;
    FRolledBack = true;
    return --FDepth == 0;
}

void TTransactionNesting::Clear()
{
    FDepth = 0;
    FRolledBack = false;
}
