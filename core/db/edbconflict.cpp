#include "edbconflict.h"

#include <QSqlError>

namespace {

// The driver gives the SQLCODE of the engine's status: -913 is a deadlock or
// an update conflict (a waiting transaction whose row another one changed),
// -901 with these engine codes a lock conflict of a transaction that does not wait.
const QString cDeadlock = QStringLiteral("-913");
// A metadata update (the index statistics) that met another process's gives
// the code of the failed update with the conflict in its text.
const QString cConcurrentUpdate = QStringLiteral("update conflicts with concurrent update");

} // namespace

bool IsConflict(const QSqlError &error)
{
    return error.nativeErrorCode() == cDeadlock || error.text().contains(cConcurrentUpdate);
}

void ThrowDatabaseError(const QSqlError &error, const QString &operation, const QString &statement)
{
    if (IsConflict(error))
        throw EDbConflict(error.text(), operation, statement);
    throw EPlovaError(error.text(), operation, statement);
}
