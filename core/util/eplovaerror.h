// The program's error: a failure that carries the text shown to the user.
// A failure of the store also names its operation and the statement that
// failed, for the failure log only: the user sees the message.
#pragma once

#include <QString>

#include <stdexcept>

class EPlovaError : public std::runtime_error
{
public:
    explicit EPlovaError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    {}

    /// `statement` is SQL text with its placeholders, never its bound values.
    EPlovaError(const QString &message, const QString &operation, const QString &statement)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
        , FOperation(operation)
        , FStatement(statement)
    {}

    const QString &Message() const { return FMessage; }
    /// What the store was doing ("execute", "commit", ...); empty outside the store.
    const QString &Operation() const { return FOperation; }
    /// The failing statement's SQL text; empty when no statement failed.
    const QString &Statement() const { return FStatement; }

private:
    QString FMessage;
    QString FOperation;
    QString FStatement;
};

/// The text of any failure: the message of an EPlovaError, else what().
inline QString ExceptionMessage(const std::exception &error)
{
    if (const auto *plova = dynamic_cast<const EPlovaError *>(&error))
        return plova->Message();
    return QString::fromUtf8(error.what());
}
