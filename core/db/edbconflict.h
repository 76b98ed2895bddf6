// A statement or commit that met another user's transaction: a lock or
// update conflict or a deadlock. Nothing of the transaction may be kept; the
// command runs its work once more (RetryOnce).
#pragma once

#include <util/eplovaerror.h>

class QSqlError;

class EDbConflict : public EPlovaError
{
public:
    using EPlovaError::EPlovaError;
};

/// Whether the driver reports a conflict with another transaction.
bool IsConflict(const QSqlError &error);
/// Throws EDbConflict for a conflict, else EPlovaError, with the driver's
/// message, naming the store's `operation` and the SQL text of `statement`
/// (placeholders, never bound values) for the failure log.
[[noreturn]] void ThrowDatabaseError(const QSqlError &error, const QString &operation,
                                     const QString &statement = QString());
