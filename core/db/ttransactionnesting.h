// The nesting rule of the store's transactions, the same for both
// databases: an inner transaction joins the outermost one and is committed
// with it; the rollback of an inner one dooms the whole, which is rolled
// back when the outermost one ends, and whose commit then fails.
#pragma once

class TTransactionNesting
{
public:
    bool Active() const { return FDepth > 0; }
    /// Enters one level; true when it starts the outermost transaction.
    bool Begin();
    /// Leaves one level for a commit; true when the outermost transaction
    /// ends now. Throws EPlovaError when none is open.
    bool Commit();
    /// Throws EPlovaError when an inner transaction rolled back: the
    /// outermost one must be rolled back, not committed.
    void RefuseRolledBack() const;
    /// Leaves one level for a rollback; true when the outermost transaction
    /// ends now and its connection rolls back.
    bool Rollback();
    /// Forgets every level (the connection closed under them).
    void Clear();

private:
    int FDepth = 0;
    bool FRolledBack = false;
};
