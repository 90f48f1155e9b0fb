/*
 * Sends one pad press as a hand-built HTTP request on a fresh socket, serves events until the feed
 * closes the connection, and splits the reply into its status and JSON body.
 */
#include "PadPresses.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpSocket>

PadPresses::Answer PadPresses::press(QJsonObject press)
{
    press.insert(QLatin1String("pad"), QLatin1String("testpad0001"));
    const QByteArray body = QJsonDocument(press).toJson(QJsonDocument::Compact);
    const QByteArray host = "127.0.0.1:" + QByteArray::number(m_port);
    const QByteArray request = "POST /pad/press HTTP/1.1\r\nHost: " + host
                             + "\r\nContent-Type: application/json\r\nAuthorization: Bearer " + m_code
                             + "\r\nOrigin: http://" + host + "\r\nContent-Length: " + QByteArray::number(body.size())
                             + "\r\n\r\n" + body;
    QTcpSocket socket;
    m_from = m_from % 200 + 1;
    socket.bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(m_from)));
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    socket.write(request);
    // The feed ends the connection after its answer.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && waited.elapsed() < 10000) {
        // The feed answers only while events are processed here; the wait gives up after 10
        // seconds.
        QCoreApplication::processEvents();
        socket.waitForReadyRead(5);
        answer += socket.readAll();
    }
    answer += socket.readAll();
    const qsizetype bodyAt = answer.indexOf("\r\n\r\n");
    // mid(9) drops "HTTP/1.1 " to leave "200 OK"; a body that is not JSON gives an empty object.
    return {answer.left(answer.indexOf("\r\n")).mid(9), QJsonDocument::fromJson(answer.mid(bodyAt + 4)).object()};
}
