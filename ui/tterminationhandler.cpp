/*
 * Carries a signal from its handler to the event loop through a pipe: OnSignal writes a byte, the
 * notifier wakes, and TerminationRequested is emitted as ordinary code.
 */
#include "tterminationhandler.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end for the signal handler; only async-signal-safe calls there.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(gSignalPipe[1], &byte, 1);
}

} // namespace

TTerminationHandler::TTerminationHandler(QObject *parent)
    : QObject(parent)
{
    // The pipe is made once and kept for later instances; without it no handler is installed.
    if (gSignalPipe[0] < 0 && pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FNotifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Signals that pile up give one emit; the non-blocking read ends the loop once the pipe is
        // empty.
        while (read(gSignalPipe[0], buffer, sizeof buffer) > 0) {
        }
        emit TerminationRequested();
    });

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TTerminationHandler::~TTerminationHandler()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}
