#include "logging.h"

// Only debug and info messages are written to these categories, and both
// are below the threshold unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcStartup, "plova.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDatabase, "plova.database", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSql, "plova.sql", QtWarningMsg)
Q_LOGGING_CATEGORY(lcExport, "plova.export", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSubstances, "plova.substances", QtWarningMsg)
Q_LOGGING_CATEGORY(lcShells, "plova.shells", QtWarningMsg)
