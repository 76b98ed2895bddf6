// Scope guard for one transaction of either database (the application
// database module or MACRO's): rolls back unless Commit() was called.
// Guards nest by the connection's one rule (TTransactionNesting).
#pragma once

class ITransactional;

class TDbTransaction
{
public:
    explicit TDbTransaction(ITransactional &connection);
    ~TDbTransaction();
    TDbTransaction(const TDbTransaction &) = delete;
    TDbTransaction &operator=(const TDbTransaction &) = delete;

    void Commit();

private:
    ITransactional &FConnection;
    bool FDone = false;
};
