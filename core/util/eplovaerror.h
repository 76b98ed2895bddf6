// The program's error: a failure that carries the text shown to the user.
#pragma once

#include <QString>

#include <stdexcept>

class EPlovaError : public std::runtime_error
{
public:
    explicit EPlovaError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    {
    }

    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

/// The text of any failure: the message of an EPlovaError, else what().
inline QString ExceptionMessage(const std::exception &error)
{
    if (const auto *plova = dynamic_cast<const EPlovaError *>(&error))
        return plova->Message();
    return QString::fromUtf8(error.what());
}
