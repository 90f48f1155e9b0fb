#include "Server.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include "Document.h"
#include "Names.h"

// The pages are built into the program; a library's resources are brought in
// by name.
static void bringInPages()
{
    Q_INIT_RESOURCE(pages);
}

namespace feed {

namespace {

// Counts its socket among the open connections for as long as the socket
// lasts, whatever else is done with it: a WebSocket cuts every connection
// to its socket's signals when it goes, so the socket's own "destroyed"
// would not do.
class Counted : public QObject
{
public:
    Counted(QTcpSocket *socket, std::shared_ptr<int> open) : QObject(socket), m_open(std::move(open)) { ++*m_open; }
    ~Counted() override { --*m_open; }

private:
    const std::shared_ptr<int> m_open;
};

Answer refusal(const char *status, const char *why = "")
{
    return {status, {{"Content-Type", "text/plain; charset=utf-8"}}, why, true};
}

} // namespace

// Answers 503 past the limit of open connections, before anything is read;
// a socket goes once it is closed, whoever closed it.
class Listener : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

    int open() const { return *m_open; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (*m_open >= Server::maxConnections) {
            socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        // The count outlives this server, which may go before its sockets.
        new Counted(socket, m_open);
        addPendingConnection(socket);
    }

private:
    std::shared_ptr<int> m_open = std::make_shared<int>(0);
};

Server::Server(const outlets::Source &game, QObject *parent)
    : QObject(parent),
      m_game(game),
      m_webSockets(QCoreApplication::applicationName(), QWebSocketServer::NonSecureMode),
      m_pad(game.take)
{
    bringInPages();
    connect(&m_webSockets, &QWebSocketServer::newConnection, this, &Server::takeWebSockets);
    m_game.onChange(this, [this] { changed(); });
}

Server::~Server()
{
    stop();
}

bool Server::start(const QString &addressText, quint16 port, QString &error)
{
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
    connect(m_tcp, &QTcpServer::pendingConnectionAvailable, this, &Server::takeConnections);
    return true;
}

void Server::stop()
{
    for (const QPointer<QWebSocket> &client : std::as_const(m_clients))
        if (client)
            client->abort();
    qDeleteAll(m_clients);
    m_clients.clear();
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

QString Server::padAddress() const
{
    // Listening on every address, it is reached at this machine's own.
    QHostAddress reached = m_address;
    if (reached == QHostAddress::AnyIPv4 || reached == QHostAddress::AnyIPv6 || reached == QHostAddress::Any) {
        const QList<QHostAddress> own = QNetworkInterface::allAddresses();
        const auto found = std::find_if(own.begin(), own.end(), [](const QHostAddress &each) {
            return !each.isLoopback() && each.protocol() == QAbstractSocket::IPv4Protocol;
        });
        reached = found != own.end() ? *found : QHostAddress(QHostAddress::LocalHost);
    }
    QUrl location;
    location.setScheme(QStringLiteral("http"));
    location.setHost(reached.toString());
    location.setPort(port());
    location.setPath(QStringLiteral("/pad"));
    return location.toString();
}

int Server::openConnections() const
{
    return m_tcp ? m_tcp->open() : 0;
}

void Server::takeConnections()
{
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        auto *connection = new Connection(
            socket, [this](const Request &request, const QTcpSocket &on) { return answer(request, on); }, m_idleTime);
        connect(connection, &Connection::webSocketOpened, &m_webSockets, &QWebSocketServer::handleConnection);
    }
}

Answer Server::answer(const Request &request, const QTcpSocket &socket)
{
    if (!request.problem.isEmpty())
        return refusal(request.problem.constData());
    const QList<QByteArray> hosts = request.values("host");
    if (hosts.size() != 1)
        return refusal("400 Bad Request");
    const Place place{{m_address, socket.localAddress()}, port()};
    if (!namesTheFeed(hosts.first(), place))
        return refusal("403 Forbidden",
                       "The live feed answers only at its own address or at localhost, with its port.\n");
    const std::optional<qint64> bodyLength = request.bodyLength();
    if (!bodyLength)
        return refusal("400 Bad Request");
    const QByteArray path = request.path();
    if (path == "/pad/press" && m_pad.on()) {
        const QList<QByteArray> origins = request.values("origin");
        const bool fromOwnPage = origins.isEmpty() || (origins.size() == 1 && isTheFeedsOwn(origins.first(), place));
        return m_pad.press(request, socket.peerAddress(), fromOwnPage);
    }
    if (request.method != "GET") {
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
        if (origins.size() > 1 || (origins.size() == 1 && !isTheFeedsOwn(origins.first(), place)))
            return refusal("403 Forbidden", "The live feed's WebSocket is only for its own pages.\n");
        return {.webSocket = true};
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
    if (path == "/pad" && !m_pad.on())
        return {"404 Not Found"};
    for (const auto &page : pages) {
        QFile file(QString::fromLatin1(page.resource));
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

void Server::takeWebSockets()
{
    while (m_webSockets.hasPendingConnections()) {
        QWebSocket *client = m_webSockets.nextPendingConnection();
        // Clients only listen.
        client->setMaxAllowedIncomingMessageSize(Connection::maxRequestBytes);
        client->setMaxAllowedIncomingFrameSize(Connection::maxRequestBytes);
        client->setParent(this);
        m_clients.append(client);
        // A scoring pad's page names itself (/ws?pad=ID): it has left
        // once its WebSocket closes.
        const QByteArray padId = QUrlQuery(client->requestUrl()).queryItemValue(QStringLiteral("pad")).toLatin1();
        connect(client, &QWebSocket::disconnected, this, [this, client, padId] {
            if (!padId.isEmpty())
                m_pad.left(padId);
            m_clients.removeAll(client);
            client->deleteLater();
        });
        send(client, document());
    }
}

void Server::changed()
{
    m_document.clear();
    if (m_clients.isEmpty())
        return;
    if (document() == m_lastSent)
        return;
    m_lastSent = m_document;
    for (const QPointer<QWebSocket> &client : QList(m_clients))
        if (client)
            send(client, m_lastSent);
}

const QByteArray &Server::document()
{
    if (m_document.isEmpty())
        m_document = feed::document(m_game.board());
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
