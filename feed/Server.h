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
//   POST /pad/pair    the code for the pairing number in play (Pad.h)
//
// Nothing else a request carries can change the match, and nothing can reach
// a file or run anything. Any other method is answered 405, any other path 404; a request
// addressed to another name than the feed's (see Names.h) 403, and so is a
// WebSocket opened by another site's page. The connections are shared out
// as Listener.h says: 64 at most, 16 from one client, and places beyond
// those kept for the paired pad. Each connection is read and limited as
// Connection.h says; a WebSocket client that does not read what it is sent
// is dropped before it can hold anything up, and so is one that answers
// none of silentPings pings in a row, sent every pingEvery: a page that has
// gone without closing, or a client that holds a place and listens to
// nothing.
//
// A scoring pad's page opens its WebSocket as /ws?pad=ID, offering the
// subprotocols "cuetally.pad" and "cuetally.code.CODE" (a browser's page
// can set no other field on a WebSocket, and the code stays out of the
// address): with the code, the pad has left once the socket closes;
// without it, or with another, the socket only reads, and its closing ends
// nothing.

#include <chrono>
#include <memory>

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocketServer>

#include "Connection.h"
#include "Feed.h"
#include "Pad.h"
#include "Reached.h"
#include "Source.h"

class QTcpSocket;
class QWebSocket;

namespace feed {

class Listener;

class Server : public QObject, public outlets::Feed
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds idleTime = std::chrono::seconds(30);
    static constexpr std::chrono::milliseconds pingEvery = std::chrono::seconds(15);
    static constexpr int silentPings = 2;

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
    bool setPadCode(const QString &code) override { return m_pad.setCode(code); }
    QStringList padAddresses() const override;
    void renewPadCode() override { m_pad.renew(); }
    bool padHeld() const override { return m_pad.held(); }
    void handOverPad() override { m_pad.handOver(); }
    QString newPairingNumber() override { return m_pad.newPairingNumber(); }
    QString pairingNumber() const override { return m_pad.pairingNumber(); }
    int pairingNumberSecondsLeft() const override { return int((m_pad.pairingNumberLeft() + 999) / 1000); }

private:
    // Tests wait less than idleTime for an idle connection to be closed,
    // ping more often, set the clock and the machine's addresses
    // (tests/feed/ServerTesting.h).
    friend class ServerTesting;

    // A pad's page whose WebSocket opening carried the code.
    struct PadOpening
    {
        QByteArray padId;
        int generation = 0;
    };
    using Peer = QPair<QHostAddress, quint16>;

    // After every change of the game.
    void changed();
    void takeConnections();
    // The answer, held to what the connection's place allows.
    Answer answerInItsPlace(const Request &request, const QTcpSocket &socket);
    // `forThePad`: the request carried the pad's code.
    Answer answer(const Request &request, const QTcpSocket &socket, bool &forThePad);
    Answer openWebSocket(const Request &request, const QTcpSocket &socket, bool &forThePad);
    void takeWebSockets();
    void ping();
    void send(QWebSocket *client, const QByteArray &document);
    const QByteArray &document();

    const outlets::Source m_game;
    Listener *m_tcp = nullptr;
    QHostAddress m_address;
    std::chrono::milliseconds m_idleTime = idleTime; // for the connections made from now on
    // Reads the opening of each WebSocket and takes the connection over.
    QWebSocketServer m_webSockets;
    QList<QPointer<QWebSocket>> m_clients;
    QHash<const QWebSocket *, int> m_unanswered; // pings sent since the client was last heard
    QTimer m_pinging;
    QHash<Peer, PadOpening> m_padOpenings; // answered, not yet taken over by their WebSocket
    QByteArray m_document;                 // the document as it stands, empty once stale
    QByteArray m_lastSent;
    std::function<Machine()> m_machine = thisMachine;
    QByteArray m_localName; // this machine's name on the network it listens on
    Pad m_pad;
};

} // namespace feed
