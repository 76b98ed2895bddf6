// plova-batch calls timed as a user's script makes them (a process per
// call), each beside a raw child of the bench that opens the same store and
// prints the same rows with one query.
#pragma once

#include "figures.h"

#include <QString>
#include <QStringList>

/// The raw child's side: opens `folder`'s database and prints the rows of
/// `what` ("projects": ID, caption, description, path, the first run's
/// substance GUID and status flags; "crops": the crops' columns) as JSON.
/// Returns the exit code.
int RunRawChild(const QString &what, const QString &folder);

/// `plova-batch --json ARGUMENTS` on a folder holding a copy of `store`
/// (after one untimed call, the user's first start), against the raw child
/// printing `raw`.
TTimedPair MeasureBatchCall(const QString &store, const QStringList &arguments, const QString &raw);
