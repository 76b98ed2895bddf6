// The library's failure: carries the text that becomes the last-error text.
#pragma once

#include <QString>

#include <stdexcept>

class EDravError : public std::runtime_error
{
public:
    explicit EDravError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    {}

    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};
