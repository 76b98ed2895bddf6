// Turns SIGTERM and SIGINT into an orderly close of the main window.
//
// The embedded database engine installs handlers for these signals that do
// not end the process, so without this a logout or `kill` would leave the
// program running with the database open.
#pragma once

#include <QObject>

class QSocketNotifier;

class TTerminationHandler : public QObject
{
    Q_OBJECT

public:
    /// Takes over both signals. Install it after the first database
    /// connection, since the engine installs its own handlers at that point.
    explicit TTerminationHandler(QObject *parent = nullptr);
    ~TTerminationHandler() override;

signals:
    void TerminationRequested();

private:
    QSocketNotifier *FNotifier = nullptr;
};
