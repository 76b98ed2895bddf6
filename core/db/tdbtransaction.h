// Scope guard for one transaction of the application database module:
// rolls back unless Commit() was called.
#pragma once

class TdmPlovaADO;

class TDbTransaction
{
public:
    explicit TDbTransaction(TdmPlovaADO &module);
    ~TDbTransaction();
    TDbTransaction(const TDbTransaction &) = delete;
    TDbTransaction &operator=(const TDbTransaction &) = delete;

    void Commit();

private:
    TdmPlovaADO &FModule;
    bool FDone = false;
};
