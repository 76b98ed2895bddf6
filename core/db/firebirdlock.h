// Points the embedded Firebird engine at a per-user lock folder and at the
// program folder's engine configuration.
#pragma once

// Sets FIREBIRD_LOCK for this process to a folder only the user can use, and,
// when the program folder holds a firebird.conf, makes the program folder the
// engine's root (FIREBIRD), so that the engine reads that file: its shared
// mode lets several processes open the database file at once. Must run before
// the first Firebird connection of the process. Every program that opens the
// application database calls it, so that they share one lock folder and one
// mode; processes with other lock folders or modes would corrupt the file or
// refuse each other. Variables already set are left as they are.
void PrepareFirebirdLock();
