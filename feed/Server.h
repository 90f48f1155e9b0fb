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
//   GET /pad          the scoring pad, when it is on
//   POST /pad/press   a press of the pad's, paired by its code (Pad.h)
//
// Nothing else a request carries can change the match, and nothing can reach
// a file or run anything. Any other method is answered 405, any other path 404; a request
// addressed to another name than the feed's (see Names.h) 403, and so is a
// WebSocket opened by another site's page; past 64 open connections a new
// one is answered 503. Each connection is read and limited as Connection.h
// says; a WebSocket client that does not read what it is sent is dropped
// before it can hold anything up.

#include <chrono>
#include <memory>

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebSocketServer>

#include "Connection.h"
#include "Feed.h"
#include "Pad.h"
#include "Source.h"

class QTcpSocket;
class QWebSocket;

namespace feed {

class Listener;

class Server : public QObject, public outlets::Feed
{
    Q_OBJECT
public:
    static constexpr int maxConnections = 64;
    static constexpr std::chrono::milliseconds idleTime = std::chrono::seconds(30);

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

    void setPadOn(bool on) override { m_pad.setOn(on); }
    bool padOn() const override { return m_pad.on(); }
    QString padCode() const override { return m_pad.code(); }
    QString padAddress() const override;
    void renewPadCode() override { m_pad.renew(); }
    bool padHeld() const override { return m_pad.held(); }
    void handOverPad() override { m_pad.handOver(); }

private:
    // Tests wait less than idleTime for an idle connection to be closed
    // (tests/feed/ServerTesting.h).
    friend class ServerTesting;

    // After every change of the game.
    void changed();
    void takeConnections();
    Answer answer(const Request &request, const QTcpSocket &socket);
    void takeWebSockets();
    void send(QWebSocket *client, const QByteArray &document);
    const QByteArray &document();

    const outlets::Source m_game;
    Listener *m_tcp = nullptr;
    QHostAddress m_address;
    std::chrono::milliseconds m_idleTime = idleTime; // for the connections made from now on
    // Reads the opening of each WebSocket and takes the connection over.
    QWebSocketServer m_webSockets;
    QList<QPointer<QWebSocket>> m_clients;
    QByteArray m_document; // the document as it stands, empty once stale
    QByteArray m_lastSent;
    Pad m_pad;
};

} // namespace feed
