#include "Server.h"

#include <memory>

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include "Document.h"

// The pages are built into the program; a library's resources are brought in
// by name.
static void bringInPages()
{
    Q_INIT_RESOURCE(pages);
}

namespace feed {

namespace {

QByteArray plainAnswer(const char *status)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Refuses a request larger than the limit: the bytes of each request, up to
// the end of its head, and of whatever follows, are counted as they arrive,
// before the server reads them.
void limitRequests(QTcpSocket *socket)
{
    struct Count {
        qint64 request = 0; // the bytes of the request under way
        QByteArray tail;    // the last bytes, for a head's end split across reads
    };
    auto count = std::make_shared<Count>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, count] {
        const QByteArray seen = count->tail + socket->peek(socket->bytesAvailable());
        qsizetype counted = count->tail.size(); // the tail was counted before
        bool tooLarge = false;
        for (qsizetype end; (end = seen.indexOf("\r\n\r\n", counted)) >= 0;) {
            count->request += end + 4 - counted;
            tooLarge = tooLarge || count->request > Server::maxRequestBytes;
            count->request = 0;
            counted = end + 4;
        }
        count->request += seen.size() - counted;
        count->tail = seen.right(3);
        if (!tooLarge && count->request <= Server::maxRequestBytes)
            return;
        // Read away so that the server never parses it, answered, closed.
        socket->readAll();
        socket->write(plainAnswer("413 Content Too Large"));
        socket->disconnectFromHost();
    });
}

} // namespace

// Counts the open connections and answers 503 past the limit, before the
// HTTP server sees the connection at all.
class LimitedTcpServer : public QTcpServer {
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
        if (*m_open >= Server::maxConnections) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(plainAnswer("503 Service Unavailable"));
            socket->disconnectFromHost();
            return;
        }
        ++*m_open;
        // The count outlives this server, which may go before its sockets.
        connect(socket, &QObject::destroyed, [open = m_open] { --*open; });
        limitRequests(socket);
        addPendingConnection(socket);
    }

private:
    std::shared_ptr<int> m_open = std::make_shared<int>(0);
};

Server::Server(const outlets::Source &game, QObject *parent) : QAbstractHttpServer(parent), m_game(game)
{
    bringInPages();
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &Server::takeWebSockets);
    connect(m_game.game, SIGNAL(changed()), this, SLOT(sendToAll()));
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
    m_tcp = new LimitedTcpServer(this);
    if (!m_tcp->listen(address, port)) {
        error = m_tcp->errorString();
        delete m_tcp;
        m_tcp = nullptr;
        return false;
    }
    m_address = address;
    bind(m_tcp);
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

int Server::openConnections() const
{
    return m_tcp ? m_tcp->open() : 0;
}

bool Server::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write({{"Allow", "GET"}, {"Content-Length", "0"}},
                        QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    // A WebSocket's opening is answered by the upgrade that follows, and
    // an answer written here would reach the client before the handshake's
    // own; only /ws keeps one open.
    if (request.value(QByteArrayLiteral("upgrade")).compare("websocket", Qt::CaseInsensitive) == 0)
        return true;
    const QString path = request.url().path();
    if (path == QLatin1String("/state.json")) {
        // Anyone's page may read the score, which is all there is to read.
        responder.write(feed::document(m_game.state()),
                        {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"}, {"Access-Control-Allow-Origin", "*"}});
        return true;
    }
    if (path == QLatin1String("/ws")) {
        responder.write({{"Upgrade", "websocket"}, {"Content-Length", "0"}},
                        QHttpServerResponder::StatusCode::UpgradeRequired);
        return true;
    }
    const struct {
        const char *path;
        const char *resource;
    } pages[] = {{"/", ":/feed/index.html"}, {"/overlay", ":/feed/overlay.html"}, {"/board", ":/feed/board.html"}};
    for (const auto &page : pages) {
        if (path != QLatin1String(page.path))
            continue;
        QFile file(QString::fromLatin1(page.resource));
        if (!file.open(QIODevice::ReadOnly))
            break;
        // Self-contained: the pages load nothing, and talk only to this server.
        responder.write(file.readAll(),
                        {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Content-Security-Policy", "default-src 'none'; script-src 'unsafe-inline'; "
                                                     "style-src 'unsafe-inline'; connect-src 'self'"}});
        return true;
    }
    responder.write({{"Content-Length", "0"}}, QHttpServerResponder::StatusCode::NotFound);
    return true;
}

void Server::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write({{"Content-Length", "0"}}, QHttpServerResponder::StatusCode::NotFound);
}

void Server::takeWebSockets()
{
    while (hasPendingWebSocketConnections()) {
        QWebSocket *client = nextPendingWebSocketConnection().release();
        if (client->requestUrl().path() != QLatin1String("/ws")) {
            client->close(QWebSocketProtocol::CloseCodePolicyViolated);
            client->deleteLater();
            continue;
        }
        // Clients only listen.
        client->setMaxAllowedIncomingMessageSize(maxRequestBytes);
        client->setMaxAllowedIncomingFrameSize(maxRequestBytes);
        client->setParent(this);
        m_clients.append(client);
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeAll(client);
            client->deleteLater();
        });
        send(client, feed::document(m_game.state()));
    }
}

void Server::sendToAll()
{
    if (m_clients.isEmpty())
        return;
    const QByteArray document = feed::document(m_game.state());
    if (document == m_lastSent)
        return;
    m_lastSent = document;
    for (const QPointer<QWebSocket> &client : QList(m_clients))
        if (client)
            send(client, document);
}

void Server::send(QWebSocket *client, const QByteArray &document)
{
    // A client that leaves what it is sent unread is dropped: the screens
    // never wait for it, and its backlog never grows without end.
    if (client->bytesToWrite() > maxUnreadBytes) {
        client->abort();
        return;
    }
    client->sendTextMessage(QString::fromUtf8(document));
}

} // namespace feed
