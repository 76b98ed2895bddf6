#include "databaseinuse.h"

#include <db/edbbusy.h>

const QString cDatabaseInUse
    = QStringLiteral("The database is in use by another program that does not share it. Close that program, "
                     "or wait until it has finished, and try again.");

void ThrowIfDatabaseInUse(const QString &engineMessage)
{
    // A process whose engine does not run in the shared mode holds the file.
    if (!engineMessage.contains(QLatin1String("Database already opened with engine instance")))
        return;
    throw EDbBusy(cDatabaseInUse);
}
