#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QTcpSocket>

// One connection to a remote-control server that runs on the test's own thread: every wait spins
// the event loop, so the server keeps working while the test waits for it.
class CRemoteTestClient
{
public:
    // True once connected; false when the connection was refused or timed out.
    bool connectTo(const QHostAddress& address, quint16 port);
    QAbstractSocket::SocketError error() const { return m_socket.error(); }

    void send(const QByteArray& message);
    // Waits for one reply; an empty object when none came.
    QJsonObject reply();
    // Waits until the server has closed the connection; true when it did, having sent nothing.
    bool closedWithoutReply();

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};
