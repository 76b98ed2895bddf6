/*
 * Maps registry-style keys and value names onto QSettings stores. Reads and writes each open the
 * store through OpenRegistryKey and look up the spelling in use through StoredName, so names match
 * whatever their case. Writes and deletions leave the machine-wide hive alone; in the user's hive
 * they sync first and then restrict the file if it holds a password.
 */
#include "registry.h"

#include <util/eplovaerror.h>

#include <QFile>
#include <QSettings>

namespace {

const QString cSoftwarePrefix = QStringLiteral("SOFTWARE\\");
const QString cAdminPasswordDefault = QStringLiteral("bluecanoe");

// The stored spelling of `name`, or empty text when absent.
QString StoredName(const QSettings &settings, const QString &name)
{
    // childKeys lists the values directly in the store, not those in groups below it. Callers pass
    // the spelling found here back to QSettings, whose own lookup may depend on case.
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    }
    return {};
}

// A settings file that holds a password is the owner's only. Rewriting the
// file (QSettings replaces it) gives it the default mode again.
void ProtectPassword(const QSettings &settings)
{
    if (!StoredName(settings, cRegDatabasePassword).isEmpty())
        QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

void CheckName(const QString &name)
{
    if (name.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("Internal error: empty registry value name"));
}

} // namespace

std::unique_ptr<QSettings> OpenRegistryKey(TRootKey root, const QString &key)
{
    QString path = key;
    if (path.startsWith(cSoftwarePrefix, Qt::CaseInsensitive))
        path = path.mid(cSoftwarePrefix.size());
    // "SOFTWARE\Tolvane\PLOVA" has lost its prefix here and splits into organisation "Tolvane" and
    // application "PLOVA". Further backslashes become "/", so "A\B\C" gives "A" and "B/C". Without
    // a backslash the application stays empty and the store is the organisation's own.
    const int split = path.indexOf(QLatin1Char('\\'));
    const QString organisation = split < 0 ? path : path.left(split);
    const QString application
        = split < 0 ? QString() : path.mid(split + 1).replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto settings = root == TRootKey::LocalMachine
                        ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope,
                                                      organisation, application)
                        : std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                                      organisation, application);
    // A registry key holds only its own values: the per-user hive must not
    // show machine-wide ones, nor a key those of the organisation's store.
    settings->setFallbacksEnabled(false);
    return settings;
}

void SetMachineSettingsFolder(const QString &folder)
{
    // QSettings applies a path only to objects created after this call. It names the INI format
    // and system scope, the same pair that OpenRegistryKey uses for LocalMachine.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder);
}

QString ReadRegistryKeyValue(TRootKey root, const QString &key, const QString &name)
{
    const auto settings = OpenRegistryKey(root, key);
    const QString stored = StoredName(*settings, name);
    // A missing value and one stored as empty text both give empty text; RegistryValueExists tells
    // them apart.
    return stored.isEmpty() ? QString() : settings->value(stored).toString();
}

bool RegistryValueExists(TRootKey root, const QString &key, const QString &name)
{
    const auto settings = OpenRegistryKey(root, key);
    return !StoredName(*settings, name).isEmpty();
}

void WriteRegistryKeyValue(TRootKey root, const QString &key, const QString &name, const QString &value)
{
    if (root == TRootKey::LocalMachine)
        return;
    const auto settings = OpenRegistryKey(root, key);
    // The store can hold several spellings, such as "Datapath" and "DataPath". Each pass removes
    // one until none is left, and the value is then written under the caller's spelling.
    for (QString stored = StoredName(*settings, name); !stored.isEmpty();
         stored = StoredName(*settings, name))
        settings->remove(stored);
    settings->setValue(name, value);
    // The file must be written before its mode is set, because writing it afterwards would bring
    // the default mode back.
    settings->sync();
    ProtectPassword(*settings);
}

void DeleteRegistryKeyValue(TRootKey root, const QString &key, const QString &name)
{
    if (root == TRootKey::LocalMachine)
        return;
    const auto settings = OpenRegistryKey(root, key);
    for (QString stored = StoredName(*settings, name); !stored.isEmpty();
         stored = StoredName(*settings, name))
        settings->remove(stored);
    settings->sync();
    // Deleting another value rewrites the file too, so a password that remains in it needs the
    // restriction again.
    ProtectPassword(*settings);
}

bool HKCUVarExists(const QString &name, bool mustExist)
{
    CheckName(name);
    const bool exists = RegistryValueExists(TRootKey::CurrentUser, cRegSoftWareKey, name);
    // A missing value is an error only with `mustExist`; otherwise the caller gets false.
    if (!exists && mustExist)
        throw EPlovaError(
            QStringLiteral("Key\\Variable: HKEY_CURRENT_USER\\%1\\%2 not found").arg(cRegSoftWareKey, name));
    return exists;
}

QString DatabaseAdminPassword()
{
    const auto settings = OpenRegistryKey(TRootKey::CurrentUser, cRegSoftWareKey);
    const QString stored = StoredName(*settings, cRegDatabasePassword);
    // The default applies only when the value is absent; one stored as empty text is returned
    // empty.
    return stored.isEmpty() ? cAdminPasswordDefault : settings->value(stored).toString();
}

QString StoredDatabasePassword()
{
    const auto settings = OpenRegistryKey(TRootKey::CurrentUser, cRegSoftWareKey);
    const QString stored = StoredName(*settings, cRegDatabasePassword);
    if (stored.isEmpty())
        return {};
    // The mode is set on reading as well, which covers a file that was not last written through
    // the functions above.
    ProtectPassword(*settings);
    return settings->value(stored).toString();
}
