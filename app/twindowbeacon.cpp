/*
 * Derives a local socket name from a window title and uses it both to find a running window and to
 * answer for one. The static calls are clients that connect, wait and drop the socket; an instance
 * is the server, which turns a received message into RaiseRequested.
 */
#include "twindowbeacon.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

constexpr int cTimeoutMs = 1000;
const QByteArray cRaise = QByteArrayLiteral("raise\n");

QString SocketName(const QString &title)
{
    // The user id keeps users apart: title "KAVREN_GUI" for user 1000 gives "KAVREN_GUI-1000".
    return QStringLiteral("%1-%2").arg(title).arg(getuid());
}

} // namespace

TWindowBeacon::TWindowBeacon(const QString &title, QObject *parent)
    : QObject(parent)
    , FTitle(title)
    , FServer(new QLocalServer(this))
{
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TWindowBeacon::OnNewConnection);
}

TWindowBeacon::~TWindowBeacon() = default;

bool TWindowBeacon::Exists(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(SocketName(title));
    return socket.waitForConnected(cTimeoutMs);
}

bool TWindowBeacon::RestoreOrBringForward(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(SocketName(title));
    if (!socket.waitForConnected(cTimeoutMs))
        return false;
    socket.write(cRaise);
    return socket.waitForBytesWritten(cTimeoutMs);
}

bool TWindowBeacon::Listen()
{
    const QString name = SocketName(FTitle);
    // Must come before removeServer, which would otherwise take the name from a server that still
    // answers.
    if (Exists(FTitle))
        return false;
    QLocalServer::removeServer(name);
    return FServer->listen(name);
}

void TWindowBeacon::OnNewConnection()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Trimmed, so the word counts even without its line end.
            if (socket->readAll().contains(cRaise.trimmed()))
                emit RaiseRequested();
        });
    }
}
