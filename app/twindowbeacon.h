// Lets programs of the suite find each other's main window by its title.
//
// A window "exists" while a local server named after its title (and the
// user, since the sockets share one temp folder) answers. Asking it to come
// forward is a message to that server, which the owning program obeys.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class TWindowBeacon : public QObject
{
    Q_OBJECT

public:
    explicit TWindowBeacon(const QString &title, QObject *parent = nullptr);
    ~TWindowBeacon() override;

    /// True when a window with that title answers.
    static bool Exists(const QString &title);
    /// Asks the window with that title to restore itself (when minimised)
    /// or come to the foreground. True when it answered.
    static bool RestoreOrBringForward(const QString &title);

    /// Starts answering for the title; a server left behind by a crashed
    /// program is removed first. False when the name cannot be taken.
    bool Listen();

signals:
    void RaiseRequested();

private:
    void OnNewConnection();

    QString FTitle;
    QLocalServer *FServer;
};
