// The failure log of long actions (export, upgrade, status refresh): one
// entry per failure in the user's data location, for a later look at what
// went wrong after the message box is gone.
#pragma once

#include <QString>

#include <exception>
#include <functional>

/// UserDataDir() + "log/plova.log".
QString FailureLogFile();
/// Appends a time-stamped entry for `action` with `message`. The database
/// administrator password never reaches the file. A log that cannot be
/// written is skipped: it must not hide the failure itself.
void LogFailure(const QString &action, const QString &message);
/// The same for `error`; a failure of the store also names its operation
/// and the failing statement's SQL text.
void LogFailure(const QString &action, const std::exception &error);
/// Runs `work`; a failure is logged under `action` and passed on unchanged.
void LoggingFailures(const QString &action, const std::function<void()> &work);
