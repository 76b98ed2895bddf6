// Running an outside program (a model shell) and waiting for it, and what
// this process lets the system keep of itself.
#pragma once

#include <QDateTime>
#include <QString>

/// Starts `program` (a path, spaces allowed) with `parameters` in the working
/// folder `folder`, at the lowest priority, and waits for it to end,
/// processing this program's events every second. False at once when the
/// program cannot be started; true when it ran.
bool ExecuteAndWait(const QString &program, const QString &parameters, const QString &folder);

/// Processes pending events and records the time.
void YieldNow();
/// When YieldNow last ran; invalid before its first run.
QDateTime LastYieldTime();

/// The process holds database passwords (the settings', a team store's):
/// no core dump is written of it and no other process of the user may read
/// its memory (the dumpable flag off, core size 0). False when the system
/// refused either.
bool KeepOutOfCoreDumps();
