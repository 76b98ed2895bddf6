// A command line the batch tool cannot act on: unknown command or option,
// a missing argument, or a question whose answering flag was not given.
#pragma once

#include <QString>

#include <stdexcept>

class EBatchUsage : public std::runtime_error
{
public:
    explicit EBatchUsage(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    {}

    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};
