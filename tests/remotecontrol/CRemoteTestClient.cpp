/*
 * Drives a QTcpSocket from a test by waiting with QTest::qWaitFor, which spins the event loop so
 * that a server on the same thread can answer. Bytes read are kept in m_received across calls. A
 * reply split over several reads, or two replies arriving in one read, are therefore taken one at
 * a time.
 */
#include "CRemoteTestClient.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

constexpr int kWaitMs = 5000;

} // namespace

bool CRemoteTestClient::connectTo(const QHostAddress& address, quint16 port)
{
    m_socket.connectToHost(address, port);
    (void)QTest::qWaitFor(
        [this] {
            return m_socket.state() == QAbstractSocket::ConnectedState ||
                   m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        kWaitMs);
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void CRemoteTestClient::send(const QByteArray& message)
{
    m_socket.write(message);
    m_socket.flush();
}

QJsonObject CRemoteTestClient::reply()
{
    QJsonObject object;
    (void)QTest::qWaitFor(
        [this, &object] {
            m_received += m_socket.readAll();
            // A reply is indented JSON: its object closes at the start of a line.
            const int end = m_received.indexOf("\n}\n");
            if (end < 0)
                return false;
            // Taking end + 3 bytes keeps the closing "\n}\n" in the parsed text and drops it with
            // the object, so any later reply stays buffered; a timeout or unparsable text leaves
            // the object empty.
            object = QJsonDocument::fromJson(m_received.left(end + 3)).object();
            m_received.remove(0, end + 3);
            return true;
        },
        kWaitMs);
    return object;
}

bool CRemoteTestClient::closedWithoutReply()
{
    const bool closed = QTest::qWaitFor(
        [this] {
            m_received += m_socket.readAll();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        kWaitMs);
    // One last read after the wait catches bytes that arrived together with the close.
    m_received += m_socket.readAll();
    return closed && m_received.isEmpty();
}
