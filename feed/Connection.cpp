#include "Connection.h"

#include <algorithm>

#include <QTcpSocket>

namespace feed {

namespace {

const QByteArray headEnd = QByteArrayLiteral("\r\n\r\n");

} // namespace

Connection::Connection(QTcpSocket *socket, Answering answering, std::chrono::milliseconds idleTime)
    : QObject(socket), m_socket(socket), m_answering(std::move(answering))
{
    connect(socket, &QTcpSocket::readyRead, this, &Connection::readRequests);
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleTime);
    connect(&m_idle, &QTimer::timeout, this, &Connection::closeIdle);
    m_idle.start();
}

void Connection::readRequests()
{
    // Each head as soon as it is whole, taken off the socket: what waits on
    // it is never more than one head, searched once.
    while (m_reading) {
        const QByteArray seen = m_socket->peek(std::min(m_socket->bytesAvailable(), maxRequestBytes));
        const qsizetype end = seen.indexOf(headEnd, std::max<qsizetype>(0, m_searched - (headEnd.size() - 1)));
        if (end < 0 && seen.size() < maxRequestBytes) {
            m_searched = seen.size();
            break;
        }
        m_searched = 0;
        Request request;
        if (end < 0) {
            request.problem = QByteArrayLiteral("413 Content Too Large");
        } else {
            const qint64 headSize = end + headEnd.size();
            request = readHead(QByteArrayView(seen).first(headSize));
            const std::optional<qint64> bodyLength = request.bodyLength();
            const bool smallBody = request.problem.isEmpty() && !request.opensWebSocket() && bodyLength
                                && *bodyLength > 0 && *bodyLength <= maxBodyBytes;
            if (smallBody) {
                // Read whole or not at all: the head is read again with it.
                if (m_socket->bytesAvailable() < headSize + *bodyLength)
                    break;
                m_socket->skip(headSize);
                request.body = m_socket->read(*bodyLength);
            } else if (!request.opensWebSocket() || !request.problem.isEmpty()) {
                // A WebSocket reads its opening request itself.
                m_socket->skip(headSize);
            }
        }
        // The answers to these are the connection's last: whatever follows
        // them is not read.
        m_reading =
            request.problem.isEmpty() && !request.hasBody() && !request.endsConnection() && !request.opensWebSocket();
        m_waiting.enqueue(request);
        if (m_waiting.size() > maxWaitingRequests) {
            m_socket->abort();
            return;
        }
    }
    // Once the last request is in, what comes after it is thrown away as it
    // comes, unless a WebSocket is to read it.
    const bool forAWebSocket = !m_waiting.isEmpty() && m_waiting.last().opensWebSocket();
    if (!m_reading && !forAWebSocket)
        m_socket->skip(m_socket->bytesAvailable());
    // The first at once, any others in turns of their own.
    if (!m_waiting.isEmpty() && !m_turnAsked)
        answerNext();
}

void Connection::askForATurn()
{
    if (m_turnAsked)
        return;
    m_turnAsked = true;
    QMetaObject::invokeMethod(this, &Connection::answerNext, Qt::QueuedConnection);
}

void Connection::answerNext()
{
    m_turnAsked = false;
    if (m_waiting.isEmpty() || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    const Request request = m_waiting.dequeue();
    const Answer answer = m_answering(request, *m_socket);
    if (answer.webSocket) {
        m_idle.stop();
        m_waiting.clear();
        disconnect(m_socket, nullptr, this, nullptr);
        emit webSocketOpened(m_socket);
        return;
    }
    const bool last = answer.last || (!m_reading && m_waiting.isEmpty());
    // What was left unread before this answer: a page larger than the
    // limit is still served to a client that reads it.
    const qint64 unread = m_socket->bytesToWrite();
    write(answer, last);
    m_idle.start();
    if (last) {
        m_waiting.clear();
        m_reading = false;
        m_socket->disconnectFromHost();
    } else if (unread > maxUnreadBytes) {
        // A client that leaves its answers unread is dropped: the screens
        // never wait for it, and its backlog never grows without end.
        m_socket->abort();
    } else if (!m_waiting.isEmpty()) {
        askForATurn();
    }
}

void Connection::write(const Answer &answer, bool last)
{
    QByteArray text = "HTTP/1.1 " + answer.status + "\r\n";
    for (const auto &[name, value] : answer.fields)
        text += name + ": " + value + "\r\n";
    text += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (last)
        text += "Connection: close\r\n";
    text += "\r\n" + answer.body;
    m_socket->write(text);
}

void Connection::closeIdle()
{
    // Closed at once when it is still closing: its client reads nothing.
    if (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() == 0)
        m_socket->disconnectFromHost();
    else
        m_socket->abort();
}

} // namespace feed
