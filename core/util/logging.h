// Diagnostic categories, off by default. Switch one on with, for example,
// QT_LOGGING_RULES="plova.export.debug=true" (or "plova.*.debug=true").
#pragma once

#include <QLoggingCategory>

/// Start-up: the folders in use, and when the main window is up.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
/// The application database: connections, upgrade.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
/// Every statement the data modules prepare, as its text.
Q_DECLARE_LOGGING_CATEGORY(lcSql)
/// The export command and its writers.
Q_DECLARE_LOGGING_CATEGORY(lcExport)
/// The substance library: loading, store folder, imports.
Q_DECLARE_LOGGING_CATEGORY(lcSubstances)
/// The model shells: what is started where, and how it ended.
Q_DECLARE_LOGGING_CATEGORY(lcShells)
