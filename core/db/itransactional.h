// A connection whose writes of one user action go through one transaction
// (the application database, MACRO's database). Transactions nest by
// TTransactionNesting's rule.
#pragma once

class ITransactional
{
public:
    virtual ~ITransactional() = default;

    virtual void BeginTransaction() = 0;
    /// Throws EPlovaError when the commit fails; the transaction is then rolled back.
    virtual void CommitTransaction() = 0;
    /// Never throws: it runs while a failure unwinds.
    virtual void RollbackTransaction() = 0;
};
