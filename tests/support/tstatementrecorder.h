// Records the text of every statement the data modules prepare while it
// lives (the "plova.sql" category, switched on for that time).
#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

class TStatementRecorder
{
public:
    TStatementRecorder();
    ~TStatementRecorder();
    TStatementRecorder(const TStatementRecorder &) = delete;
    TStatementRecorder &operator=(const TStatementRecorder &) = delete;

    /// Each distinct statement once, in the order first prepared.
    QStringList Statements() const { return FStatements; }

private:
    static void Record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList FStatements;
    QtMessageHandler FPrevious = nullptr;
};
