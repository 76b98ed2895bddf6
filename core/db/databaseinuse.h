// The engine's refusal of a database file that another process holds in a
// mode that does not share it, told in the user's terms.
#pragma once

#include <QString>

/// What the user is told then.
extern const QString cDatabaseInUse;

/// Throws EDbBusy with a message that says the database is in use when
/// `engineMessage` is that refusal; returns otherwise.
void ThrowIfDatabaseInUse(const QString &engineMessage);
