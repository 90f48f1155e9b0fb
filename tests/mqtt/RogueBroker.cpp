#include "RogueBroker.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// The connection accepted, with no session kept: in MQTT 3.1.1, and in
// MQTT 5 with no properties.
const QByteArray connectionAccepted = QByteArray::fromHex("20020000");
const QByteArray connectionAcceptedIn5 = QByteArray::fromHex("2003000000");
// MQTT 3.1.1's "unacceptable protocol version".
const QByteArray protocolRefused = QByteArray::fromHex("20020001");
// A PUBLISH at QoS 0 whose remaining length is 268,435,455, the largest four
// bytes can say, on the topic "x".
const QByteArray hugeMessageHead = QByteArray::fromHex("30ffffff7f") + QByteArray::fromHex("0001") + "x";

constexpr qint64 piece = 64 * 1024;
// Written ahead of what the client has taken: the test's own memory stays
// small however long the message.
constexpr qint64 mostQueued = 1024 * 1024;

} // namespace

RogueBroker::RogueBroker(Kind kind) : m_kind(kind)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RogueBroker::accept);
}

bool RogueBroker::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

int RogueBroker::levelOf(qsizetype connection) const
{
    const QByteArray connect = heard(connection);
    const qsizetype name = connect.indexOf("MQTT");
    return name >= 0 && name + 4 < connect.size() ? connect[name + 4] : 0;
}

void RogueBroker::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        const qsizetype connection = m_heard.size();
        m_heard.append(QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] { read(socket, connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, connection] {
            if (connection == 0)
                m_hugeOver = true;
            socket->deleteLater();
        });
    }
}

void RogueBroker::read(QTcpSocket *socket, qsizetype connection)
{
    const bool first = m_heard[connection].isEmpty();
    m_heard[connection] += socket->readAll();
    // Answered once the client has said something: its CONNECT.
    if (!first)
        return;
    const bool inMqtt5 = levelOf(connection) == 5;
    if (m_kind == Kind::olderMqttAlone) {
        socket->write(inMqtt5 ? protocolRefused : connectionAccepted);
        if (inMqtt5)
            socket->disconnectFromHost();
        return;
    }
    socket->write(inMqtt5 ? connectionAcceptedIn5 : connectionAccepted);
    if (connection != 0)
        return;
    socket->write(hugeMessageHead);
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { sendMore(socket); });
    sendMore(socket);
}

void RogueBroker::sendMore(QTcpSocket *socket)
{
    static const QByteArray zeros(piece, '\0');
    while (m_bodySent < hugeBody && socket->bytesToWrite() < mostQueued
           && socket->state() == QAbstractSocket::ConnectedState) {
        const qint64 size = std::min(piece, hugeBody - m_bodySent);
        socket->write(zeros.constData(), size);
        m_bodySent += size;
    }
    if (m_bodySent == hugeBody && socket->bytesToWrite() == 0)
        m_hugeOver = true;
}
