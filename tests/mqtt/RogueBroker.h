#pragma once
// A broker that turns on its client, on a free port of the loopback
// interface: it answers the first connection, then sends one PUBLISH that
// announces the largest length MQTT allows (256 MiB) and streams its body
// for as long as the client reads it. Later connections it answers, and
// keeps what they send.
//
// Or, made as one of MQTT 3.1.1 alone, a broker of an older day: it refuses
// a connection in MQTT 5 with 3.1.1's "unacceptable protocol version", and
// answers one in 3.1.1, keeping what it is sent.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class RogueBroker : public QObject
{
    Q_OBJECT
public:
    // The most the huge message's body can hold.
    static constexpr qint64 hugeBody = 268'435'455 - 3;

    enum class Kind { rogue, olderMqttAlone };
    explicit RogueBroker(Kind kind = Kind::rogue);
    bool listen();
    quint16 port() const { return m_server.serverPort(); }

    // The connections the client has opened so far, in order, and what it
    // sent on each.
    qsizetype connections() const { return m_heard.size(); }
    QByteArray heard(qsizetype connection) const { return m_heard.value(connection); }
    // The protocol level a connection asked for: 4 for MQTT 3.1.1, 5 for MQTT 5.
    int levelOf(qsizetype connection) const;
    // The bytes of the huge message's body sent, and whether the client has
    // closed the connection it came on, or taken the whole of it.
    qint64 bodySent() const { return m_bodySent; }
    bool hugeMessageOver() const { return m_hugeOver; }

private:
    void accept();
    void read(QTcpSocket *socket, qsizetype connection);
    void sendMore(QTcpSocket *socket);

    const Kind m_kind;
    QTcpServer m_server;
    QList<QByteArray> m_heard;
    qint64 m_bodySent = 0;
    bool m_hugeOver = false;
};
