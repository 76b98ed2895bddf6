// The registry values of the product, kept in settings stores.
//
// A key is written as in the registry, "SOFTWARE\Tolvane\PLOVA": the part
// after "SOFTWARE\" names organisation and application of a QSettings store.
// The per-user hive is the user's settings in the default format (so tests
// can redirect it); the machine-wide hive is an INI file that the
// installation writes and the program only reads.
#pragma once

#include <QString>

#include <memory>

class QSettings;

enum class TRootKey { CurrentUser, LocalMachine };

inline const QString cRegSoftWareKey = QStringLiteral("SOFTWARE\\Tolvane\\PLOVA");
inline const QString cRegDataPath = QStringLiteral("Datapath");
/// How the first-start dialog and the wizards spell the value.
inline const QString cRegDataPathWritten = QStringLiteral("DataPath");
/// The store: empty for the embedded file, else a Firebird connection
/// string of a server database ("host/port:alias").
inline const QString cRegDatabase = QStringLiteral("Database");
/// The Firebird user of a server store.
inline const QString cRegDatabaseUser = QStringLiteral("DatabaseUser");
/// The administrator password of the embedded file, or the user's own
/// password on a server store.
inline const QString cRegDatabasePassword = QStringLiteral("DatabaseAdminPassword");

/// The settings store behind a registry key.
std::unique_ptr<QSettings> OpenRegistryKey(TRootKey root, const QString &key);

/// Makes the machine-wide store live in `folder` (the program folder's
/// "settings" folder in an installation).
void SetMachineSettingsFolder(const QString &folder);

/// Value names are case-insensitive, as in the registry.
QString ReadRegistryKeyValue(TRootKey root, const QString &key, const QString &name);
bool RegistryValueExists(TRootKey root, const QString &key, const QString &name);
/// Writes at once; replaces a value whose name differs only in case.
/// The machine-wide hive is never written.
void WriteRegistryKeyValue(TRootKey root, const QString &key, const QString &name, const QString &value);
void DeleteRegistryKeyValue(TRootKey root, const QString &key, const QString &name);

/// True when the product's per-user key holds `name`; with `mustExist` a
/// missing value fails with "Key\Variable: HKEY_CURRENT_USER\...\... not found".
bool HKCUVarExists(const QString &name, bool mustExist);

/// Password of the database administrator account; default "bluecanoe".
/// Never log or show it.
QString DatabaseAdminPassword();
/// The password setting as stored, empty when there is none. Makes the
/// settings file readable by its owner only while it holds the password.
QString StoredDatabasePassword();
