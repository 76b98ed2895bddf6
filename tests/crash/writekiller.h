// The write killer: a library preloaded into a crash-test child process. It
// counts every call that changes a file under one folder (data written,
// files created, truncated, renamed, removed, directories made or removed,
// data forced to disk) and kills the process with SIGKILL at the Nth one,
// before that call takes effect.
//
// Environment of the child:
//   PLOVA_CRASH_ROOT  the folder whose files count (canonical path);
//   PLOVA_CRASH_LOG   optional file that gets one line per counted call,
//                     "<n> <call> <path>", and "kill <n> <call> <path>";
//                     a rename ends in " from <source path>".
// Counting starts when the child arms the killer, so that its start-up is
// not counted.
#pragma once

extern "C" {
/// Starts counting from 0; kills the process at call `killAt` (none when 0).
typedef void (*TPlovaCrashArm)(long killAt);
/// The calls counted since the killer was armed.
typedef long (*TPlovaCrashWrites)();
}

inline constexpr const char *cPlovaCrashArm = "PlovaCrashArm";
inline constexpr const char *cPlovaCrashWrites = "PlovaCrashWrites";
