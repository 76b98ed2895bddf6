// Points the embedded Firebird engine at a per-user lock folder.
#pragma once

// Sets FIREBIRD_LOCK for this process to a folder only the user can use.
// Must run before the first Firebird connection of the process. Every program
// that opens the application database calls it, so that they share one lock
// folder and a second opener is refused instead of corrupting the file.
// An already set FIREBIRD_LOCK is left as it is.
void PrepareFirebirdLock();
