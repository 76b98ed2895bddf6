// plova-batch calls timed as a user's script makes them (a process per
// call), each beside a raw child of the bench that opens the same store and
// prints the same rows with one query.
#pragma once

#include "figures.h"

#include <QJsonArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

/// The raw baseline's rows of `what` on `db`, by one query: "projects" (ID,
/// caption, description, path, the first run's substance GUID and status
/// flags) or "crops" (the crops' columns). Throws std::runtime_error.
QJsonArray RawRows(const QSqlDatabase &db, const QString &what);

/// The raw child's side: opens `folder`'s database and prints RawRows of
/// `what` as JSON. Returns the exit code.
int RunRawChild(const QString &what, const QString &folder);

/// `plova-batch --json ARGUMENTS` on a folder holding a copy of `store`
/// (after one untimed call, the user's first start), against the raw child
/// printing `raw`.
TTimedPair MeasureBatchCall(const QString &store, const QStringList &arguments, const QString &raw);

/// Opening the project overview on `store` to its shown window, against
/// RawRows of the projects on the same connection.
TTimedPair MeasureOverviewOpen(const QString &store);
