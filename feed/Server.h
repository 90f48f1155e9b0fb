#pragma once
// The live feed: a read-only HTTP server in the program's event loop that
// hands out the match as a document and pages that show it, and a WebSocket
// that sends the document again after every change.
//
//   GET /state.json   the document
//   /ws               a WebSocket: the document on connecting and on change
//   GET /overlay      a score bar for a stream's browser source (?side=top)
//   GET /board        the audience display's content for any screen
//   GET /             a page linking the others
//
// Nothing a request carries can change the match, reach a file or run
// anything. Any other method is answered 405, any other path 404; a request
// larger than 8 KiB is refused; past 64 open connections a new one is
// answered 503; a client that does not read what it is sent is dropped
// before it can hold anything up.

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QList>
#include <QPointer>

class Game;
class QWebSocket;

namespace feed {

class LimitedTcpServer;

class Server : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr int maxConnections = 64;
    static constexpr qint64 maxRequestBytes = 8 * 1024;
    // What a WebSocket client may leave unread before it is dropped.
    static constexpr qint64 maxUnreadBytes = 256 * 1024;

    explicit Server(Game &game, QObject *parent = nullptr);
    ~Server() override;

    // Starts listening; false, with the reason, when the address or port
    // cannot be had.
    bool start(const QHostAddress &address, quint16 port, QString &error);
    void stop();
    bool listening() const;

    QHostAddress address() const { return m_address; }
    quint16 port() const;
    // Whether other machines can reach it.
    bool openBeyondThisMachine() const { return listening() && !m_address.isLoopback(); }

    int openConnections() const;
    int webSocketClients() const { return int(m_clients.size()); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void takeWebSockets();
    void sendToAll();
    void send(QWebSocket *client, const QByteArray &document);

    Game &m_game;
    LimitedTcpServer *m_tcp = nullptr;
    QHostAddress m_address;
    QList<QPointer<QWebSocket>> m_clients;
    QByteArray m_lastSent;
};

} // namespace feed
