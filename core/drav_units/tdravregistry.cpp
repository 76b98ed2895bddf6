/*
 * Keeps one process-wide object that looks up, reads, writes and deletes named string values below
 * a fixed SOFTWARE key. CreateSingleton must run before GetSingleton, which throws without an
 * instance. Nothing is cached between calls: lookups and changes open a fresh settings store, and
 * names are matched through StoredName without regard to letter case. Writes and deletions go to
 * the per-user store alone.
 */
#include "tdravregistry.h"

#include <util/eplovaerror.h>
#include <util/registry.h>

#include <QSettings>

namespace {

const QString cClassName = QStringLiteral("TDRAVRegistry");

// Rejects blank names up front, since StoredName uses empty text to mean "absent".
void CheckName(const QString &name)
{
    if (name.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("Internal error: empty registry value name"));
}

// The stored spelling of `name` (value names ignore letter case), or empty
// text when absent.
QString StoredName(const QSettings &settings, const QString &name)
{
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    }
    return QString();
}

// Searches again after each removal because several spellings can coexist: with "Path" and "PATH"
// stored, the loop takes two passes.
void RemoveAllSpellings(QSettings &settings, const QString &name)
{
    for (QString stored = StoredName(settings, name); !stored.isEmpty(); stored = StoredName(settings, name))
        settings.remove(stored);
}

} // namespace

TDRAVRegistry *TDRAVRegistry::FSingleton = nullptr;
// True only while CreateSingleton runs the constructor, which tests it to refuse direct
// construction.
bool TDRAVRegistry::FAllowCreate = false;

void TDRAVRegistry::CreateSingleton(const QString &keyName)
{
    if (FSingleton)
        throw EPlovaError(
            QStringLiteral("Error: Object already created, use %1.GetSingleton.").arg(cClassName));
    FAllowCreate = true;
    try {
        FSingleton = new TDRAVRegistry(keyName);
    } catch (...) {
        // The constructor throws on a blank key name; without this reset the flag would stay true
        // and direct construction would pass.
        FAllowCreate = false;
        throw;
    }
    FAllowCreate = false;
}

void TDRAVRegistry::DestroySingleton()
{
    delete FSingleton;
    // Clearing the pointer lets CreateSingleton run again and makes a repeated destroy harmless.
    FSingleton = nullptr;
}

TDRAVRegistry *TDRAVRegistry::GetSingleton()
{
    if (!FSingleton)
        throw EPlovaError(
            QStringLiteral("Error: Object not created, use %1.CreateSingleton.").arg(cClassName));
    return FSingleton;
}

bool TDRAVRegistry::Created()
{
    return FSingleton != nullptr;
}

TDRAVRegistry::TDRAVRegistry(const QString &keyName)
    : FSoftwareKeyName(keyName)
{
    if (!FAllowCreate)
        throw EPlovaError(
            QStringLiteral("Error: Do not use %1.Create, use %1.CreateSingleton.").arg(cClassName));
    if (keyName.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("Internal error: empty registry key name"));
}

std::unique_ptr<QSettings> TDRAVRegistry::Open(bool machineWide) const
{
    std::unique_ptr<QSettings> settings
        = OpenRegistryKey(machineWide ? TRootKey::LocalMachine : TRootKey::CurrentUser,
                          QStringLiteral("SOFTWARE\\") + FSoftwareKeyName);
    // A per-user store would otherwise also show the machine-wide values.
    settings->setFallbacksEnabled(false);
    return settings;
}

bool TDRAVRegistry::VarExists(bool machineWide, const QString &name, bool mustExist) const
{
    CheckName(name);
    const bool exists = !StoredName(*Open(machineWide), name).isEmpty();
    // For the key "Tolvane\DRAV" and a per-user name "Path" the text reads "Key\Variable:
    // HKEY_CURRENT_USER\SOFTWARE\Tolvane\DRAV\Path not found".
    if (!exists && mustExist)
        throw EPlovaError(
            QStringLiteral("Key\\Variable: %1\\%2%3\\%4 not found")
                .arg(machineWide ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER"),
                     QStringLiteral("SOFTWARE\\"), FSoftwareKeyName, name));
    return exists;
}

// Throws for an absent value, whereas a value stored as empty text is returned as such.
QString TDRAVRegistry::GetStr(bool machineWide, const QString &name) const
{
    VarExists(machineWide, name, true);
    const std::unique_ptr<QSettings> settings = Open(machineWide);
    return settings->value(StoredName(*settings, name)).toString();
}

bool TDRAVRegistry::HKLMVarExists(const QString &name, bool mustExist) const
{
    return VarExists(true, name, mustExist);
}

QString TDRAVRegistry::HKLMGetStr(const QString &name) const
{
    return GetStr(true, name);
}

bool TDRAVRegistry::HKCUVarExists(const QString &name, bool mustExist) const
{
    return VarExists(false, name, mustExist);
}

QString TDRAVRegistry::HKCUGetStr(const QString &name) const
{
    return GetStr(false, name);
}

void TDRAVRegistry::HKCUSetStr(const QString &name, const QString &value)
{
    CheckName(name);
    const std::unique_ptr<QSettings> settings = Open(false);
    // Old spellings go first; otherwise a leftover "PATH" beside a new "Path" could be the one
    // StoredName finds.
    RemoveAllSpellings(*settings, name);
    settings->setValue(name, value);
    settings->sync();
}

// Deleting an absent name is no error, as the removal loop then makes no pass.
void TDRAVRegistry::HKCUDelVar(const QString &name)
{
    CheckName(name);
    const std::unique_ptr<QSettings> settings = Open(false);
    RemoveAllSpellings(*settings, name);
    settings->sync();
}
