/*
 * Serves the live feed over HTTP from the program's event loop. A Listener accepts TCP
 * connections, and each one is wrapped in a Connection that reads requests and calls
 * answerInItsPlace. That method runs the checks in answer in a fixed order: head problems, one
 * Host naming the feed, a readable body length, pad paths, method, WebSocket, then pages. It then
 * holds the answer to the places kept for the pad. A WebSocket upgrade goes to the
 * QWebSocketServer, whose newConnection leads to takeWebSockets. A pad opening proved by its code
 * waits in m_padOpenings under its peer address and port until that socket is taken up. The
 * document is built lazily, dropped on every game change and pushed only when it differs from the
 * last one sent, while a timer pings clients and drops the silent ones.
 */
#include "Server.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include "Document.h"
#include "Listener.h"
#include "Names.h"

// The pages are built into the program; a library's resources are brought in
// by name.
static void bringInPages()
{
    // Q_INIT_RESOURCE has to be called outside any namespace, which is why it sits in a file-scope
    // function rather than in the constructor.
    Q_INIT_RESOURCE(pages);
}

namespace feed {

namespace {

// Every refusal is plain UTF-8 text with the given status line; its body is `why`, empty unless
// one is given.
Answer refusal(const char *status, const char *why = "")
{
    return {status, {{"Content-Type", "text/plain; charset=utf-8"}}, why, true};
}

} // namespace

Server::Server(const outlets::Source &game, QObject *parent)
    : QObject(parent),
      m_game(game),
      m_webSockets(QCoreApplication::applicationName(), QWebSocketServer::NonSecureMode),
      m_pad(game.take)
{
    bringInPages();
    // A pad's page offers its code beside this; the server never names the
    // code back.
    m_webSockets.setSupportedSubprotocols({QStringLiteral("cuetally.pad")});
    connect(&m_webSockets, &QWebSocketServer::newConnection, this, &Server::takeWebSockets);
    outlets::onChangeOrLanguage(m_game, this, [this] { changed(); });
    m_pinging.setInterval(pingEvery);
    connect(&m_pinging, &QTimer::timeout, this, &Server::ping);
    // The ping timer runs from construction on, before any start, and simply finds no clients
    // until some connect.
    m_pinging.start();
}

Server::~Server()
{
    stop();
}

bool Server::start(const QString &addressText, quint16 port, QString &error)
{
    // Stopping first means a second start drops every client and the old listener. On a bad
    // address or a failed listen, m_tcp is left null and `error` says why.
    stop();
    const QHostAddress address(addressText);
    if (address.isNull()) {
        error = QStringLiteral("'%1' is not an address to listen on").arg(addressText);
        return false;
    }
    m_tcp = new Listener(this);
    if (!m_tcp->listen(address, port)) {
        error = m_tcp->errorString();
        delete m_tcp;
        m_tcp = nullptr;
        return false;
    }
    m_address = address;
    // Left empty while listening only on loopback.
    m_localName = openBeyondThisMachine() ? localName(m_machine()).toLatin1() : QByteArray();
    connect(m_tcp, &QTcpServer::pendingConnectionAvailable, this, &Server::takeConnections);
    return true;
}

void Server::stop()
{
    // Each socket is aborted before it is deleted, so it closes at once. The QPointer skips any
    // client already destroyed.
    for (const QPointer<QWebSocket> &client : std::as_const(m_clients))
        if (client)
            client->abort();
    qDeleteAll(m_clients);
    m_clients.clear();
    // Ping counts and pad openings belong to the dropped connections and must not outlive them.
    m_unanswered.clear();
    m_padOpenings.clear();
    delete m_tcp;
    m_tcp = nullptr;
}

bool Server::listening() const
{
    return m_tcp && m_tcp->isListening();
}

quint16 Server::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

QStringList Server::padAddresses() const
{
    return listening() ? locations(m_address, port(), m_machine(), QStringLiteral("/pad")) : QStringList();
}

int Server::openConnections() const
{
    return m_tcp ? m_tcp->open() : 0;
}

void Server::takeConnections()
{
    // Drains every pending connection each time the signal fires. Each Connection gets m_idleTime
    // as it stands now, so a changed idle time only reaches later connections.
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        auto *connection = new Connection(
            socket, [this](const Request &request, const QTcpSocket &on) { return answerInItsPlace(request, on); },
            m_idleTime);
        // When a Connection reads an upgrade, it hands the socket to the WebSocket server, whose
        // newConnection brings the socket to takeWebSockets.
        connect(connection, &Connection::webSocketOpened, &m_webSockets, &QWebSocketServer::handleConnection);
    }
}

Answer Server::answerInItsPlace(const Request &request, const QTcpSocket &socket)
{
    bool forThePad = false;
    Answer answer = this->answer(request, socket, forThePad);
    // Sockets in ordinary places keep their answer untouched. In a place kept for the pad, only a
    // request carrying the pad's code keeps its answer and proves the place; any other request
    // gets 503.
    if (!m_tcp || !m_tcp->inAPlaceKeptForThePad(socket))
        return answer;
    if (forThePad)
        m_tcp->provedThePads(socket);
    else
        answer = refusal("503 Service Unavailable");
    return answer;
}

Answer Server::answer(const Request &request, const QTcpSocket &socket, bool &forThePad)
{
    if (!request.problem.isEmpty())
        return refusal(request.problem.constData());
    // Exactly one Host is required: with two that differ, one could pass the name check while the
    // other named something else.
    const QList<QByteArray> hosts = request.values("host");
    if (hosts.size() != 1)
        return refusal("400 Bad Request");
    // Both the address listened on and the local address this connection arrived on count as the
    // feed's.
    const Place place{{m_address, socket.localAddress()}, port(), m_localName};
    if (!namesTheFeed(hosts.first(), place))
        return refusal("403 Forbidden",
                       "The live feed answers only at its own address or at localhost, with its port.\n");
    // Checked before any path, so even a pad request whose length reads more than one way is
    // refused.
    const std::optional<qint64> bodyLength = request.bodyLength();
    if (!bodyLength)
        return refusal("400 Bad Request");
    const QByteArray path = request.path();
    // Pad paths come before the method check, so they are not limited to GET. With the pad off,
    // they fall through to the 405 or 404 below.
    if ((path == "/pad/press" || path == "/pad/pair") && m_pad.on()) {
        const QList<QByteArray> origins = request.values("origin");
        // A request with no Origin at all counts as from the feed's own page.
        const bool fromOwnPage = origins.isEmpty() || (origins.size() == 1 && isTheFeedsOwn(origins.first(), place));
        return path == "/pad/press" ? m_pad.press(request, socket.peerAddress(), fromOwnPage, forThePad)
                                    : m_pad.pair(request, socket.peerAddress(), fromOwnPage, forThePad);
    }
    if (request.method != "GET") {
        // A request that is not a GET and declares a body past the request limit gets 413 rather
        // than 405.
        if (*bodyLength > Connection::maxRequestBytes)
            return refusal("413 Content Too Large");
        return {"405 Method Not Allowed", {{"Allow", "GET"}}, {}, true};
    }
    if (request.hasBody())
        return refusal("400 Bad Request");

    if (request.opensWebSocket()) {
        if (path != "/ws")
            return refusal("404 Not Found");
        const QList<QByteArray> origins = request.values("origin");
        // No Origin is allowed here, but two Origins are refused even if both name the feed.
        if (origins.size() > 1 || (origins.size() == 1 && !isTheFeedsOwn(origins.first(), place)))
            return refusal("403 Forbidden", "The live feed's WebSocket is only for its own pages.\n");
        return openWebSocket(request, socket, forThePad);
    }
    if (path == "/state.json") {
        // Anyone's page may read the score, which is all there is to read.
        return {"200 OK",
                {{"Content-Type", "application/json"},
                 {"Cache-Control", "no-store"},
                 {"X-Content-Type-Options", "nosniff"},
                 {"Access-Control-Allow-Origin", "*"}},
                document()};
    }
    // A plain GET of /ws, without the upgrade, is told which protocol to use.
    if (path == "/ws")
        return {"426 Upgrade Required", {{"Upgrade", "websocket"}}};
    const struct
    {
        const char *path;
        const char *resource;
    } pages[] = {{"/", ":/feed/index.html"},
                 {"/overlay", ":/feed/overlay.html"},
                 {"/board", ":/feed/board.html"},
                 {"/venue", ":/feed/venue.html"},
                 {"/pad", ":/feed/pad.html"}};
    // While the pad is off, its page looks no different from an unknown path.
    if (path == "/pad" && !m_pad.on())
        return {"404 Not Found"};
    for (const auto &page : pages) {
        QFile file(QString::fromLatin1(page.resource));
        // A page whose resource cannot be opened is skipped, so its path ends in the 404 below.
        if (path != page.path || !file.open(QIODevice::ReadOnly))
            continue;
        // Self-contained: the pages load nothing, and talk only to this server,
        // or to the venue's broker over a WebSocket when their address names one
        // (?broker=ws://...).
        return {"200 OK",
                {{"Content-Type", "text/html; charset=utf-8"},
                 {"Cache-Control", "no-store"},
                 {"X-Content-Type-Options", "nosniff"},
                 {"Content-Security-Policy", "default-src 'none'; script-src 'unsafe-inline'; "
                                             "style-src 'unsafe-inline'; connect-src 'self' ws: wss:"}},
                file.readAll()};
    }
    return {"404 Not Found"};
}

Answer Server::openWebSocket(const Request &request, const QTcpSocket &socket, bool &forThePad)
{
    // A scoring pad's page names itself (/ws?pad=ID) and offers its code.
    const QString padId = QUrlQuery(QString::fromLatin1(request.target.mid(request.path().size() + 1)))
                              .queryItemValue(QStringLiteral("pad"));
    const QByteArray codeOffered = "cuetally.code.";
    QByteArray code;
    // If several offered subprotocols carry the prefix, the last one wins.
    for (const QByteArray &protocol : request.items("sec-websocket-protocol"))
        if (protocol.startsWith(codeOffered))
            code = protocol.mid(codeOffered.size());
    // Without an id, a code or a proven code, the socket still opens, but only reads; forThePad
    // stays false.
    if (padId.isEmpty() || code.isEmpty())
        return {.webSocket = true};
    const std::optional<int> generation = m_pad.provedBy(code, socket.peerAddress());
    if (!generation)
        return {.webSocket = true};
    forThePad = true;
    // Taken up by the WebSocket once it is made, which stands on the same
    // connection; forgotten with the connection if it never is.
    const Peer peer{socket.peerAddress(), socket.peerPort()};
    // Keyed by peer address and port, since the WebSocket stands on the same TCP connection and
    // reports the same pair.
    m_padOpenings.insert(peer, {padId.toLatin1(), *generation});
    connect(&socket, &QObject::destroyed, this, [this, peer] { m_padOpenings.remove(peer); });
    return {.webSocket = true};
}

void Server::takeWebSockets()
{
    while (m_webSockets.hasPendingConnections()) {
        QWebSocket *client = m_webSockets.nextPendingConnection();
        // Clients only listen.
        client->setMaxAllowedIncomingMessageSize(Connection::maxRequestBytes);
        client->setMaxAllowedIncomingFrameSize(Connection::maxRequestBytes);
        client->setParent(this);
        m_clients.append(client);
        // Any sign of life (a pong, text or binary message) sets the ping count back to 0.
        m_unanswered.insert(client, 0);
        const auto heard = [this, client] { m_unanswered.insert(client, 0); };
        connect(client, &QWebSocket::pong, this, heard);
        connect(client, &QWebSocket::textMessageReceived, this, heard);
        connect(client, &QWebSocket::binaryMessageReceived, this, heard);
        // A scoring pad's page that proved the code has left once its
        // WebSocket closes.
        const std::optional<PadOpening> pad =
            m_padOpenings.contains({client->peerAddress(), client->peerPort()})
                ? std::optional<PadOpening>(m_padOpenings.take({client->peerAddress(), client->peerPort()}))
                : std::nullopt;
        connect(client, &QWebSocket::disconnected, this, [this, client, pad] {
            if (pad)
                m_pad.left(pad->padId, pad->generation);
            m_clients.removeAll(client);
            m_unanswered.remove(client);
            // Deleted later because this runs inside the client's own disconnected signal.
            client->deleteLater();
        });
        // A new client gets the current document at once, without waiting for a change.
        send(client, document());
    }
}

void Server::ping()
{
    // A browser answers every ping by itself, whatever its page is doing: a
    // client that answers none is gone, or holds its place for nothing.
    for (const QPointer<QWebSocket> &client : QList(m_clients)) {
        if (!client)
            continue;
        // operator[] adds a count of 0 for a client not yet in the hash.
        int &unanswered = m_unanswered[client];
        // With silentPings 2, the count goes 0 → ping, 1 → ping, then at 2 the client is aborted:
        // a client silent through two pings is dropped at the third tick.
        if (unanswered >= silentPings) {
            client->abort();
            continue;
        }
        ++unanswered;
        client->ping();
    }
}

void Server::changed()
{
    // Always marked stale. With no clients, it is rebuilt only when a request next asks for it.
    m_document.clear();
    if (m_clients.isEmpty())
        return;
    // A change that leaves the document the same sends nothing.
    if (document() == m_lastSent)
        return;
    m_lastSent = m_document;
    for (const QPointer<QWebSocket> &client : QList(m_clients))
        if (client)
            send(client, m_lastSent);
}

const QByteArray &Server::document()
{
    // An empty cache means stale; it is built again from the board and the game's language.
    if (m_document.isEmpty())
        m_document = feed::document(m_game.board(), outlets::languageOf(m_game));
    return m_document;
}

void Server::send(QWebSocket *client, const QByteArray &document)
{
    // A client that leaves what it is sent unread is dropped: the screens
    // never wait for it, and its backlog never grows without end.
    if (client->bytesToWrite() > Connection::maxUnreadBytes) {
        client->abort();
        return;
    }
    client->sendTextMessage(QString::fromUtf8(document));
}

} // namespace feed
