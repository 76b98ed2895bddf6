#include "firebirdlock.h"

#include <util/files.h>
#include <util/plovadir.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

const char cEngineConfiguration[] = "firebird.conf";

} // namespace

void PrepareFirebirdLock()
{
    // The engine reads its configuration once, at the first connection:
    // a root chosen by whoever started us is kept.
    if (qEnvironmentVariableIsEmpty("FIREBIRD")
        && QFileInfo::exists(GetPlovaDir() + QLatin1String(cEngineConfiguration)))
        qputenv("FIREBIRD", QFile::encodeName(QDir::toNativeSeparators(GetPlovaDir())));
    // A folder chosen by whoever started us (a parent PLOVA process, a test
    // run) is kept, so that both sides lock through the same files.
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString folder = UserRuntimeFolder() + QStringLiteral("/plova-firebird-%1").arg(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}
