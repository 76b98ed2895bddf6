// Reads and writes string values under one key of the machine-wide and the
// per-user settings hive (the registry's HKEY_LOCAL_MACHINE and
// HKEY_CURRENT_USER); the machine-wide hive is only read.
#pragma once

#include <QString>

#include <memory>

class QSettings;

class TDRAVRegistry
{
public:
    /// Creates the instance on the key below "SOFTWARE\", e.g. "Tolvane\DRAV".
    static void CreateSingleton(const QString &keyName);
    /// Destroys the instance, if there is one.
    static void DestroySingleton();
    static TDRAVRegistry *GetSingleton();
    static bool Created();

    /// Only CreateSingleton may construct; any other use fails.
    explicit TDRAVRegistry(const QString &keyName);
    TDRAVRegistry(const TDRAVRegistry &) = delete;
    TDRAVRegistry &operator=(const TDRAVRegistry &) = delete;

    /// True when the machine-wide key holds the value; with `mustExist` a
    /// missing value fails with "Key\Variable: HKEY_LOCAL_MACHINE\... not found".
    bool HKLMVarExists(const QString &name, bool mustExist) const;
    QString HKLMGetStr(const QString &name) const;
    bool HKCUVarExists(const QString &name, bool mustExist) const;
    QString HKCUGetStr(const QString &name) const;
    /// Writes at once.
    void HKCUSetStr(const QString &name, const QString &value);
    void HKCUDelVar(const QString &name);

private:
    // Only DestroySingleton destroys the instance.
    ~TDRAVRegistry() = default;

    /// The settings store of one hive, without fallback to other stores.
    std::unique_ptr<QSettings> Open(bool machineWide) const;
    bool VarExists(bool machineWide, const QString &name, bool mustExist) const;
    QString GetStr(bool machineWide, const QString &name) const;

    QString FSoftwareKeyName;

    static TDRAVRegistry *FSingleton;
    static bool FAllowCreate;
};
