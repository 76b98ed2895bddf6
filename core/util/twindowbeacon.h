// Lets programs of the suite find each other's main window by its title.
//
// A window "exists" while a local server named after its title and the user
// answers; its socket lives in the user's runtime folder, where nobody else
// can put one. Asking it to come forward is a message to that server, which
// the owning program obeys.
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

    /// The socket of the server that answers for the title.
    static QString SocketPath(const QString &title);
    /// True when a window with that title answers.
    static bool Exists(const QString &title);
    /// Asks the window with that title to restore itself (when minimised)
    /// or come to the foreground. True when it answered.
    static bool RestoreOrBringForward(const QString &title);

    /// Starts answering for the title; a server left behind by a crashed
    /// program is removed first. False when the name cannot be taken.
    bool Listen();

    enum class TClaim { Listening, AnotherRuns };
    /// Listen, tried a second time after a short pause when the first try
    /// fails: another start may be taking the name at that very moment. When
    /// a program answers for the title instead, it is asked to come forward
    /// (AnotherRuns); when nobody does and both tries fail, throws
    /// EPlovaError saying the program cannot start.
    TClaim Claim();

signals:
    void RaiseRequested();

private:
    void OnNewConnection();

    QString FTitle;
    QLocalServer *FServer;
};
