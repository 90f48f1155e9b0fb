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

#include "Feed.h"
#include "Source.h"

class QWebSocket;

namespace feed {

class LimitedTcpServer;

class Server : public QAbstractHttpServer, public outlets::Feed {
    Q_OBJECT
public:
    static constexpr int maxConnections = 64;
    static constexpr qint64 maxRequestBytes = 8 * 1024;
    // What a WebSocket client may leave unread before it is dropped.
    static constexpr qint64 maxUnreadBytes = 256 * 1024;

    explicit Server(const outlets::Source &game, QObject *parent = nullptr);
    ~Server() override;

    bool start(const QString &address, quint16 port, QString &error) override;
    void stop() override;
    bool listening() const override;

    QString address() const override { return m_address.toString(); }
    quint16 port() const override;
    bool openBeyondThisMachine() const override { return listening() && !m_address.isLoopback(); }

    int openConnections() const override;
    int webSocketClients() const override { return int(m_clients.size()); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private slots:
    // Connected by name: the game may come from the program, the feed from
    // a module loaded into it.
    void sendToAll();

private:
    void takeWebSockets();
    void send(QWebSocket *client, const QByteArray &document);

    const outlets::Source m_game;
    LimitedTcpServer *m_tcp = nullptr;
    QHostAddress m_address;
    QList<QPointer<QWebSocket>> m_clients;
    QByteArray m_lastSent;
};

} // namespace feed
