// The process-wide holder of the schema updater's database connection.
#pragma once

#include <DBUpdater/tdacdatabase.h>

#include <functional>

class TDACDatabaseConnection
{
public:
    /// Refused: throws "Error: Do not use ...Create, use ...CreateSingleton.".
    /// The destructor is private, so the holder cannot be destroyed directly.
    TDACDatabaseConnection();
    TDACDatabaseConnection(const TDACDatabaseConnection &) = delete;
    TDACDatabaseConnection &operator=(const TDACDatabaseConnection &) = delete;

    /// Throws when the holder already exists.
    static TDACDatabaseConnection &CreateSingleton();
    /// Throws when the holder does not exist.
    static TDACDatabaseConnection &GetSingleton();
    /// Releases the holder and its database (closing the connection); does
    /// nothing when there is none.
    static void DestroySingleton();

    TDACDatabase &GetDACDatabase() { return FDACDatabase; }

    /// TDACDatabase::Connect; any failure becomes an EPlovaError saying that
    /// the database (named) could not be connected and that its settings are
    /// in PLOVA.conf, with the original message and error class ("EPlovaError", or "std::exception" for other
    /// failures).
    void Connect(TDACServerDBTypes aDBType, const QString &aPath, const QString &aUserName,
                 const QString &aPassword, bool aForceUpdates);
    /// The same for the store's database, user, password and role.
    void Connect(const TDatabaseStore &aStore, bool aForceUpdates);

private:
    void Connecting(const QString &database, const std::function<void()> &connect);

    struct TSingletonKey
    {
    };
    explicit TDACDatabaseConnection(TSingletonKey);
    ~TDACDatabaseConnection() = default;

    static TDACDatabaseConnection *&Instance();

    TDACDatabase FDACDatabase;
};
