#include "twindowbeacon.h"

#include <util/eplovaerror.h>
#include <util/files.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {

constexpr int cTimeoutMs = 1000;
constexpr int cListenAttempts = 2;
constexpr unsigned long cRetryPauseMs = 300;
const QByteArray cRaise = QByteArrayLiteral("raise\n");

} // namespace

QString TWindowBeacon::SocketPath(const QString &title)
{
    return UserRuntimeFolder() + QStringLiteral("/%1-%2").arg(title).arg(getuid());
}

TWindowBeacon::TWindowBeacon(const QString &title, QObject *parent)
    : QObject(parent)
    , FTitle(title)
    , FServer(new QLocalServer(this))
{
    connect(FServer, &QLocalServer::newConnection, this, &TWindowBeacon::OnNewConnection);
}

TWindowBeacon::~TWindowBeacon() = default;

bool TWindowBeacon::Exists(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath(title));
    return socket.waitForConnected(cTimeoutMs);
}

bool TWindowBeacon::RestoreOrBringForward(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath(title));
    if (!socket.waitForConnected(cTimeoutMs))
        return false;
    socket.write(cRaise);
    return socket.waitForBytesWritten(cTimeoutMs);
}

bool TWindowBeacon::Listen()
{
    // A plain listen takes the name only when it is free; Qt's access options
    // would replace the socket of a program that took it a moment earlier.
    const QString path = SocketPath(FTitle);
    if (!FServer->listen(path)) {
        // The name is taken: by a running program, or by one that crashed.
        if (FServer->serverError() != QAbstractSocket::AddressInUseError || Exists(FTitle))
            return false;
        QLocalServer::removeServer(path);
        if (!FServer->listen(path))
            return false;
    }
    // For the user only, also where the runtime folder is the shared temp folder.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

TWindowBeacon::TClaim TWindowBeacon::Claim()
{
    for (int attempt = 0; attempt < cListenAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(cRetryPauseMs);
        if (Listen())
            return TClaim::Listening;
        if (RestoreOrBringForward(FTitle))
            return TClaim::AnotherRuns;
    }
    throw EPlovaError(QStringLiteral("PLOVA cannot start: its window could not be announced as \"%1\" (%2). "
                                     "If another PLOVA is starting, wait for it; otherwise try again.")
                          .arg(FTitle, FServer->errorString()));
}

void TWindowBeacon::OnNewConnection()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(cRaise.trimmed()))
                emit RaiseRequested();
        });
    }
}
