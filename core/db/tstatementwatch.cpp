/*
 * Runs a thread that cancels a statement of the connection once it outlasts the timeout. A guard
 * numbers its statement and puts the number in FRunning; its end sets 0, and both wake the thread
 * through FChanged. FMutex covers these numbers and FStopping. One number is watched at a time, so
 * guards must not overlap.
 */
#include "tstatementwatch.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <ibase.h>

#include <chrono>

TStatementWatch::TStatementWatch(const QSqlDatabase &db, int timeoutMs)
    : FTimeoutMs(timeoutMs)
{
    const QVariant handle = db.driver()->handle();
    // The variant's raw data is read as a Firebird handle, so its type is checked first.
    if (handle.metaType() == QMetaType::fromType<isc_db_handle>())
        FHandle = *static_cast<const isc_db_handle *>(handle.constData());
    FThread = std::thread([this] { Watch(); });
}

TStatementWatch::~TStatementWatch()
{
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    FThread.join();
}

void TStatementWatch::Watch()
{
    std::unique_lock<std::mutex> lock(FMutex);
    while (!FStopping) {
        FChanged.wait(lock, [this] { return FStopping || FRunning != 0; });
        const std::uint64_t watched = FRunning;
        // False only when the time ran out: if statement 5 ends and 6 starts meanwhile, the loop
        // begins again and 6 gets the full time.
        if (FStopping || FChanged.wait_for(lock, std::chrono::milliseconds(FTimeoutMs), [&] {
                return FStopping || FRunning != watched;
            }))
            continue;
        // Still the same statement: cancel it. Its own thread returns with
        // the engine's "operation was cancelled".
        FCancelled = watched;
        isc_db_handle handle = FHandle;
        ISC_STATUS_ARRAY status;
        // Called with FMutex held, so the guard cannot end, nor the next one start, before the
        // cancel is out.
        fb_cancel_operation(status, &handle, fb_cancel_raise);
        FChanged.wait(lock, [&] { return FStopping || FRunning != watched; });
    }
}

TStatementWatch::TGuard::TGuard(TStatementWatch *watch)
    : FWatch(watch)
{
    if (!FWatch)
        return;
    {
        const std::lock_guard<std::mutex> lock(FWatch->FMutex);
        FNumber = ++FWatch->FLastNumber;
        FWatch->FRunning = FNumber;
    }
    FWatch->FChanged.notify_all();
}

TStatementWatch::TGuard::~TGuard()
{
    if (!FWatch)
        return;
    {
        const std::lock_guard<std::mutex> lock(FWatch->FMutex);
        FWatch->FRunning = 0;
    }
    FWatch->FChanged.notify_all();
}

bool TStatementWatch::TGuard::Cancelled() const
{
    if (!FWatch)
        return false;
    const std::lock_guard<std::mutex> lock(FWatch->FMutex);
    return FWatch->FCancelled == FNumber;
}
