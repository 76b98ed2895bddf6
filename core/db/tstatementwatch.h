// The lock timeout of one connection. The Firebird driver starts every
// transaction to wait for locks without end; a watch cancels a statement
// that has not finished within the timeout (fb_cancel_operation), so that a
// write meeting another user's unfinished save ends instead of hanging.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class QSqlDatabase;

class TStatementWatch
{
public:
    /// Watches the open connection `db`.
    TStatementWatch(const QSqlDatabase &db, int timeoutMs);
    ~TStatementWatch();
    TStatementWatch(const TStatementWatch &) = delete;
    TStatementWatch &operator=(const TStatementWatch &) = delete;

    /// One statement under watch, from its creation to its end.
    class TGuard
    {
    public:
        explicit TGuard(TStatementWatch *watch);
        ~TGuard();
        TGuard(const TGuard &) = delete;
        TGuard &operator=(const TGuard &) = delete;
        /// Whether the watch cancelled the statement.
        bool Cancelled() const;

    private:
        TStatementWatch *FWatch;
        std::uint64_t FNumber = 0;
    };

    int TimeoutMs() const { return FTimeoutMs; }

private:
    void Watch();

    unsigned FHandle = 0;
    const int FTimeoutMs;
    std::mutex FMutex;
    std::condition_variable FChanged;
    /// The statement under watch (0: none) and the last one cancelled.
    std::uint64_t FRunning = 0;
    std::uint64_t FCancelled = 0;
    std::uint64_t FLastNumber = 0;
    bool FStopping = false;
    std::thread FThread;
};
