#pragma once
// One connection to the live feed while it speaks HTTP/1.1: its requests
// read as they come, answered in order, one in each turn of the event loop,
// so that a client asking for many at once never holds the screens up; and
// the limits that keep any one client from holding anything:
//
//   - a request's head larger than maxRequestBytes is answered 413;
//   - more than maxWaitingRequests requests sent ahead of their answers, or
//     more than maxUnreadBytes of answers left unread when the next is
//     written, and the connection is dropped;
//   - idle for the idle time (no request answered, none under way), or
//     a closing connection whose client reads nothing more, and it is
//     closed.
//
// The connection ends after the request that says "Connection: close", an
// HTTP/1.0 request, one that carries a body and one that cannot be read; or
// it is handed to the WebSocket the request opens. A body of up to
// maxBodyBytes with its length given is read with its request (a scoring
// pad's press); no other is.

#include <chrono>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QTimer>

#include "Request.h"

class QTcpSocket;

namespace feed {

// What the feed answers to one request.
struct Answer
{
    QByteArray status = {}; // "200 OK"
    QList<QPair<QByteArray, QByteArray>> fields = {};
    QByteArray body = {};
    bool last = false;      // the connection ends after it
    bool webSocket = false; // no answer: the connection goes to a WebSocket
};

class Connection : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 maxRequestBytes = 8 * 1024;
    static constexpr qint64 maxBodyBytes = 256;
    static constexpr int maxWaitingRequests = 32;
    static constexpr qint64 maxUnreadBytes = 256 * 1024;

    using Answering = std::function<Answer(const Request &request, const QTcpSocket &socket)>;

    // Serves the socket, whose child it becomes: each request is given to
    // the function for its answer.
    Connection(QTcpSocket *socket, Answering answering, std::chrono::milliseconds idleTime);

signals:
    // The client asked for a WebSocket and was let: the socket is the
    // WebSocket's from now on, its request still unread on it.
    void webSocketOpened(QTcpSocket *socket);

private:
    void readRequests();
    void answerNext();
    void write(const Answer &answer, bool last);
    void askForATurn();
    void closeIdle();

    QTcpSocket *const m_socket;
    const Answering m_answering;
    QQueue<Request> m_waiting;
    qsizetype m_searched = 0; // bytes of the head under way searched for its end
    bool m_reading = true;    // false once the last request to be answered is in
    bool m_turnAsked = false;
    QTimer m_idle;
};

} // namespace feed
