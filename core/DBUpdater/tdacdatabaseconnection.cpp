/*
 * Keeps one TDACDatabase for the whole process and rewords its connection errors for the user.
 * CreateSingleton must come first, GetSingleton then hands out the same object, and
 * DestroySingleton ends it. Both Connect overloads run the database's own Connect inside
 * Connecting, which decides which errors are reworded.
 */
#include "tdacdatabaseconnection.h"

#include <db/edbbusy.h>
#include <db/tdatabasestore.h>
#include <util/eplovaerror.h>

namespace {

const QString cClassName = QStringLiteral("TDACDatabaseConnection");

// Names what the user can check: the database and where its settings are.
QString CouldNotConnect(const QString &database, const QString &message, const QString &errorClass)
{
    // All three values go in with one arg call, so a percent sign followed by a digit in a path or
    // driver message is not taken for a placeholder.
    return QStringLiteral("Could not connect to the database %1.\r"
                          "Please verify the database settings (Database, DatabaseUser) in PLOVA.conf.\r\r"
                          "(ErrorMessage = %2, ErrorClass = %3)")
        .arg(database, message, errorClass);
}

} // namespace

TDACDatabaseConnection::TDACDatabaseConnection()
{
    throw EPlovaError(QStringLiteral("Error: Do not use %1.Create, use %1.CreateSingleton.").arg(cClassName));
}

// The key type is private, so only the class itself can reach this constructor; CreateSingleton
// does.
TDACDatabaseConnection::TDACDatabaseConnection(TSingletonKey)
{}

TDACDatabaseConnection &TDACDatabaseConnection::CreateSingleton()
{
    if (Instance())
        throw EPlovaError(
            QStringLiteral("Error: Object already created, use %1.GetSingleton.").arg(cClassName));
    Instance() = new TDACDatabaseConnection(TSingletonKey());
    return *Instance();
}

TDACDatabaseConnection &TDACDatabaseConnection::GetSingleton()
{
    if (!Instance())
        throw EPlovaError(
            QStringLiteral("Error: Object not created, use %1.CreateSingleton.").arg(cClassName));
    return *Instance();
}

void TDACDatabaseConnection::DestroySingleton()
{
    delete Instance();
    // Without the reset, GetSingleton would hand out the deleted object and CreateSingleton would
    // refuse to make a new one.
    Instance() = nullptr;
}

void TDACDatabaseConnection::Connect(TDACServerDBTypes aDBType, const QString &aPath,
                                     const QString &aUserName, const QString &aPassword, bool aForceUpdates)
{
    Connecting(aPath, [&] { FDACDatabase.Connect(aDBType, aPath, aUserName, aPassword, aForceUpdates); });
}

void TDACDatabaseConnection::Connect(const TDatabaseStore &aStore, bool aForceUpdates)
{
    Connecting(aStore.Database(), [&] { FDACDatabase.Connect(aStore, aForceUpdates); });
}

void TDACDatabaseConnection::Connecting(const QString &database, const std::function<void()> &connect)
{
    // Handlers are tried in order, so the busy case stands first, where no broader handler can
    // take it. A return without an exception does not prove an open connection: the updater may
    // have refused the database.
    try {
        connect();
    } catch (const EDbBusy &) {
        // Nothing to verify in the settings: the user waits or closes the other program.
        throw;
    } catch (const EPlovaError &error) {
        throw EPlovaError(CouldNotConnect(database, error.Message(), QStringLiteral("EPlovaError")));
    } catch (const std::exception &error) {
        // what() yields plain bytes, read here in the system's local encoding.
        throw EPlovaError(CouldNotConnect(database, QString::fromLocal8Bit(error.what()),
                                          QStringLiteral("std::exception")));
    }
}

// Returns a reference to the pointer itself, so that creating and destroying can assign through
// it.
TDACDatabaseConnection *&TDACDatabaseConnection::Instance()
{
    static TDACDatabaseConnection *instance = nullptr;
    return instance;
}
