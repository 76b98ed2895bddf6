#include "firebirdlock.h"

#include <util/files.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

void PrepareFirebirdLock()
{
    // A folder chosen by whoever started us (a parent PLOVA process, a test
    // run) is kept, so that both sides lock through the same files.
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString folder = UserRuntimeFolder() + QStringLiteral("/plova-firebird-%1").arg(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}
