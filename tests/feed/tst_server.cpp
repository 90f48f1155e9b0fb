// The live feed's server on loopback, inside the whole program: what it
// answers, the WebSocket that follows every change, and bad input of every
// kind (malformed, oversized and ambiguous requests, other methods and
// paths, path tricks, requests and WebSockets from other sites' pages,
// clients that never read or pipeline without reading, connections left
// idle, more sessions than places, a hundred connections at once), with the
// screens never held up meanwhile.

#include <QAbstractButton>
#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>

#include "ApplicationTesting.h"
#include "ColourLabel.h"
#include "Document.h"
#include "Game.h"
#include "Kept.h"
#include "Languages.h"
#include "Listener.h"
#include "Main.h"
#include "Paints.h"
#include "PipeliningClient.h"
#include "Play.h"
#include "QrCode.h"
#include "Server.h"
#include "ServerTesting.h"

using namespace play;

namespace {

// A point on the black, on its spot.
const QPoint onTheBlack{310, 298};

quint16 port()
{
    return MainScreen->feedServer()->port();
}

// A request as written, "{port}" standing for the feed's port.
QByteArray withPort(QByteArray request)
{
    return request.replace("{port}", QByteArray::number(port()));
}

// The whole of the answer that begins the socket's input, waited for.
QByteArray answerOn(QTcpSocket &socket)
{
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    // Until the answer is whole: its head, and the body its length gives.
    while (waited.elapsed() < 3000) {
        QCoreApplication::processEvents();
        socket.waitForReadyRead(20);
        answer += socket.readAll();
        const qsizetype headEnd = answer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            continue;
        const qsizetype lengthAt = answer.toLower().indexOf("content-length:");
        const qsizetype length =
            lengthAt >= 0 && lengthAt < headEnd
                ? answer.mid(lengthAt + 15, answer.indexOf('\r', lengthAt) - lengthAt - 15).trimmed().toLongLong()
                : 0;
        if (answer.size() >= headEnd + 4 + length)
            break;
    }
    return answer;
}

// One request on a connection of its own, and the whole answer.
QByteArray ask(const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port());
    if (!socket.waitForConnected(2000))
        return "(no connection)";
    socket.write(withPort(request));
    return answerOn(socket);
}

QByteArray statusOf(const QByteArray &answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

QByteArray bodyOf(const QByteArray &answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

// A request's head, addressed to the feed, with the headers given.
QByteArray asked(const QByteArray &method, const QByteArray &target, const QByteArray &moreHeaders = {})
{
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n" + moreHeaders + "\r\n";
}

QByteArray get(const QByteArray &target, const QByteArray &moreHeaders = {})
{
    return asked("GET", target, moreHeaders);
}

// The opening of a WebSocket at the path, with the headers given.
QByteArray upgrade(const QByteArray &path, const QByteArray &moreHeaders = {})
{
    return get(path, "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                     "Sec-WebSocket-Version: 13\r\n"
                         + moreHeaders);
}

} // namespace

class TestServer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board.emplace();
        QString error;
        QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), 0, error), qPrintable(error));
    }
    void cleanup() { m_board.reset(); }

    void answers_data();
    void answers();
    void theDocumentIsTheGames();
    void aWebSocketFollowsEveryChange();
    void theDocumentSpeaksTheProgramsLanguage();
    void aWebSocketElsewhereIsRefused();
    void aClientThatNeverReadsIsDropped();
    void aClientPipeliningWithoutReadingIsDropped();
    void aClientLeavingItsAnswersUnreadIsDropped();
    void anIdleConnectionIsClosed();
    void closedSessionsGiveTheirPlacesBack_data();
    void closedSessionsGiveTheirPlacesBack();
    void closedAfterTheAnswer_data();
    void closedAfterTheAnswer();
    void aHundredConnectionsAtOnce();
    void theNoteSaysWhereItListens();
    void theScoringPadWindowPairsAndRenews();
    void thePairingOutlivesARestart();
    void theScoringPadWindowWorksWhateverWindowIsUp();
    void aPadOnLoopbackOffersTheNetwork();

private:
    std::optional<Scoreboard> m_board;
};

void TestServer::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    const QByteArray ok("HTTP/1.1 200 OK"), switching("HTTP/1.1 101 Switching Protocols"),
        badRequest("HTTP/1.1 400 Bad Request"), forbidden("HTTP/1.1 403 Forbidden"), notFound("HTTP/1.1 404 Not Found"),
        notAllowed("HTTP/1.1 405 Method Not Allowed"), tooLarge("HTTP/1.1 413 Content Too Large");
    QTest::newRow("the document") << get("/state.json") << ok;
    QTest::newRow("the document, with a query") << get("/state.json?x=1") << ok;
    QTest::newRow("the overlay") << get("/overlay?side=top") << ok;
    QTest::newRow("the board") << get("/board") << ok;
    QTest::newRow("the venue's board") << get("/venue?broker=ws://127.0.0.1:9001") << ok;
    QTest::newRow("the index") << get("/") << ok;
    QTest::newRow("POST") << asked("POST", "/state.json", "Content-Length: 2\r\n") + "{}" << notAllowed;
    QTest::newRow("PUT") << asked("PUT", "/board", "Content-Length: 0\r\n") << notAllowed;
    QTest::newRow("DELETE") << asked("DELETE", "/") << notAllowed;
    QTest::newRow("an unknown path") << get("/games") << notFound;
    QTest::newRow("up a folder") << get("/../state.json") << notFound;
    QTest::newRow("up a folder, encoded") << get("/%2e%2e/%2e%2e/etc/passwd") << notFound;
    QTest::newRow("a resource by name") << get("/:/feed/board.html") << notFound;
    QTest::newRow("a file by name") << get("/games.db") << notFound;
    QTest::newRow("a double slash") << get("//state.json") << notFound;
    QTest::newRow("a request of 9 KiB") << get("/", "X-Filler: " + QByteArray(9 * 1024, 'a') + "\r\n") << tooLarge;
    QTest::newRow("a body of 9 KiB") << asked("POST", "/", "Content-Length: 9216\r\n") + QByteArray(9 * 1024, 'b')
                                     << tooLarge;
    // A length that could be read two ways, as a smuggler would have it.
    QTest::newRow("two lengths that differ")
        << get("/state.json", "Content-Length: 0\r\nContent-Length: 5\r\n") + "hello" << badRequest;
    QTest::newRow("two lengths in one header")
        << get("/state.json", "Content-Length: 0, 5\r\n") + "hello" << badRequest;
    QTest::newRow("two lengths on a POST")
        << asked("POST", "/", "Content-Length: 2\r\nContent-Length: 5\r\n") + "hello" << badRequest;
    QTest::newRow("a length beside a transfer coding")
        << asked("POST", "/", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n") + "0\r\n\r\n"
        << badRequest;
    QTest::newRow("a length of nothing") << get("/state.json", "Content-Length: \r\n") << badRequest;
    QTest::newRow("a GET with a body") << get("/state.json", "Content-Length: 5\r\n") + "hello" << badRequest;
    // Heads that one reader could take one way and another another way.
    QTest::newRow("a line ended by LF alone")
        << QByteArray("GET /state.json HTTP/1.1\nHost: 127.0.0.1:{port}\r\n\r\n") << badRequest;
    QTest::newRow("a field folded onto the one before") << get("/state.json", "X-Note: a\r\n b\r\n") << badRequest;
    QTest::newRow("a space before a field's colon") << get("/state.json", "X-Note : a\r\n") << badRequest;
    QTest::newRow("a control character in a field") << get("/state.json", "X-Note: a\x01b\r\n") << badRequest;
    QTest::newRow("a target with its host") << get("http://127.0.0.1:{port}/state.json") << badRequest;
    QTest::newRow("HTTP/2.0") << QByteArray(get("/state.json").replace("HTTP/1.1", "HTTP/2.0"))
                              << QByteArray("HTTP/1.1 505 HTTP Version Not Supported");

    // Only the names the feed is reached by: another name that a web page
    // points at this machine (DNS rebinding) gets nothing.
    const auto at = [](const QByteArray &host, const QByteArray &request) {
        return QByteArray(request).replace("Host: 127.0.0.1:{port}", "Host: " + host);
    };
    QTest::newRow("at localhost") << at("localhost:{port}", get("/state.json")) << ok;
    QTest::newRow("at LOCALHOST") << at("LOCALHOST:{port}", get("/state.json")) << ok;
    QTest::newRow("at another name") << at("scores.example:{port}", get("/state.json")) << forbidden;
    QTest::newRow("at another address") << at("127.0.0.2:{port}", get("/state.json")) << forbidden;
    QTest::newRow("at another port") << at("127.0.0.1:1", get("/state.json")) << forbidden;
    QTest::newRow("at no port") << at("127.0.0.1", get("/state.json")) << forbidden;
    QTest::newRow("at a name ending in localhost") << at("evil-localhost:{port}", get("/state.json")) << forbidden;
    QTest::newRow("at no host") << QByteArray("GET /state.json HTTP/1.1\r\n\r\n") << badRequest;
    QTest::newRow("at two hosts") << get("/state.json", "Host: scores.example\r\n") << badRequest;
    QTest::newRow("a WebSocket at another name") << at("scores.example:{port}", upgrade("/ws")) << forbidden;

    // A WebSocket only for the feed's own pages, or for a program that is
    // no page at all; any page may read the document.
    QTest::newRow("a WebSocket of no page") << upgrade("/ws") << switching;
    QTest::newRow("a WebSocket of the feed's page")
        << upgrade("/ws", "Origin: http://127.0.0.1:{port}\r\n") << switching;
    QTest::newRow("a WebSocket of the feed's page at localhost")
        << upgrade("/ws", "Origin: http://localhost:{port}\r\n") << switching;
    QTest::newRow("a WebSocket of another site's page")
        << upgrade("/ws", "Origin: http://scores.example\r\n") << forbidden;
    QTest::newRow("a WebSocket of a page at another port")
        << upgrade("/ws", "Origin: http://127.0.0.1:1\r\n") << forbidden;
    QTest::newRow("a WebSocket of a secure page")
        << upgrade("/ws", "Origin: https://127.0.0.1:{port}\r\n") << forbidden;
    QTest::newRow("a WebSocket of a page of no origin") << upgrade("/ws", "Origin: null\r\n") << forbidden;
    QTest::newRow("another site's page reading the document")
        << get("/state.json", "Origin: http://scores.example\r\n") << ok;
}

void TestServer::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QCOMPARE(statusOf(ask(request)), status);
}

void TestServer::theDocumentIsTheGames()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    actions({"red", "blackball"});
    const QByteArray answer = ask(get("/state.json"));
    QVERIFY(answer.contains("Content-Type: application/json"));
    QCOMPARE(bodyOf(answer), feed::document(Scoreboard::game().board(), QStringLiteral("en")));
    const QJsonObject shown = QJsonDocument::fromJson(bodyOf(answer)).object();
    QCOMPARE(shown.value("state").toString(), QStringLiteral("playing"));
    QCOMPARE(shown.value("currentBreak").toInt(), 8);
    // Any page may read it: an overlay in a streaming program, say.
    QVERIFY(answer.contains("Access-Control-Allow-Origin: *"));
    // The pages ask for nothing beyond this server.
    QVERIFY(ask(get("/board")).contains("Content-Security-Policy: default-src 'none'"));
}

void TestServer::aWebSocketFollowsEveryChange()
{
    m_board->startGame();
    QWebSocket client;
    QStringList received;
    connect(&client, &QWebSocket::textMessageReceived, [&](const QString &message) { received << message; });
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port())));
    QTRY_COMPARE(received.size(), 1);
    actions({"red", "pinkball", "endofbreakbutton"});
    QTRY_COMPARE(received.size(), 4);
    QCOMPARE(received.last().toUtf8(), feed::document(Scoreboard::game().board(), QStringLiteral("en")));
    // An undo is a change too; a refused pot is none.
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    actions({"yellowball"});
    QTRY_COMPARE(received.size(), 5);
    QCOMPARE(QJsonDocument::fromJson(received.last().toUtf8()).object().value("currentBreak").toInt(), 7);
    QCOMPARE(MainScreen->feedServer()->webSocketClients(), 1);
}

void TestServer::theDocumentSpeaksTheProgramsLanguage()
{
    m_board->startGame();
    const auto backToEnglish = qScopeGuard([] { languages::use(languages::english()); });
    QWebSocket client;
    QStringList received;
    connect(&client, &QWebSocket::textMessageReceived, [&](const QString &message) { received << message; });
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port())));
    QTRY_COMPARE(received.size(), 1);
    const auto languageOf = [](const QByteArray &document) {
        return QJsonDocument::fromJson(document).object().value("language").toString();
    };
    QCOMPARE(languageOf(received.last().toUtf8()), QStringLiteral("en"));
    // The pages turn to the operator's language as it is chosen, with no
    // step of the game taken.
    QVERIFY(languages::use(QStringLiteral("zh_CN")));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(languageOf(received.last().toUtf8()), QStringLiteral("zh_CN"));
    QCOMPARE(languageOf(bodyOf(ask(get("/state.json")))), QStringLiteral("zh_CN"));
    QVERIFY(languages::use(languages::english()));
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(languageOf(received.last().toUtf8()), QStringLiteral("en"));
}

void TestServer::aWebSocketElsewhereIsRefused()
{
    QWebSocket client;
    bool gotAnything = false;
    connect(&client, &QWebSocket::textMessageReceived, [&] { gotAnything = true; });
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/state.json").arg(port())));
    QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!gotAnything);
    QCOMPARE(MainScreen->feedServer()->webSocketClients(), 0);
}

void TestServer::aClientThatNeverReadsIsDropped()
{
    // Long names make a long document, so that the backlog grows quickly.
    const QString longName(255, QLatin1Char('n'));
    m_board->startGame({{"p1nameeditbox", longName}, {"p2nameeditbox", longName}});

    // A WebSocket that opens and then reads nothing more: its buffer is
    // kept tiny, and nobody reads it.
    QTcpSocket lazy;
    lazy.setReadBufferSize(256);
    lazy.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(lazy.waitForConnected(2000));
    lazy.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    lazy.write(withPort(upgrade("/ws")));
    QTRY_COMPARE(MainScreen->feedServer()->webSocketClients(), 1);

    // Change after change: the lazy client goes once its backlog is too
    // long, and what the server keeps for it never grows past that. (The
    // time a change takes meanwhile is the benchmark's to measure.)
    Game &game = Scoreboard::game();
    int changes = 0;
    for (; changes < 40000 && MainScreen->feedServer()->webSocketClients() > 0; ++changes) {
        game.take(changes % 2 ? scoring::Action(scoring::action::EndOfBreak{})
                              : scoring::Action(scoring::action::FreeBall{}));
        if (changes % 50 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY2(MainScreen->feedServer()->webSocketClients() == 0,
             qPrintable(QStringLiteral("still there after %1 changes").arg(changes)));
    // The screen shows the game as it stands.
    QCOMPARE(Scoreboard::mainText("p1name").section(QLatin1Char(' '), 0, 0), QString::number(match().p1score));
}

void TestServer::aClientPipeliningWithoutReadingIsDropped()
{
    m_board->startGame();
    auto *score = qobject_cast<ColourLabel *>(Scoreboard::control(mainScreen, QStringLiteral("p1name")));
    // Another program asks for the document over and over on one connection,
    // reads none of it, and connects again each time it is dropped.
    PipeliningClient client(port(), withPort(get("/state.json")).toStdString());
    // Reds and blacks meanwhile, each waited for until it is painted: the
    // screen never waits for the client. (A generous bound: the benchmark
    // measures the time.)
    QElapsedTimer clock;
    qint64 slowest = 0;
    for (int pot = 0; pot < 28 && (pot < 8 || client.drops() < 3); ++pot) {
        const int paints = Paints::of(score);
        clock.start();
        Scoreboard::pressAt(pot % 2 ? onTheBlack : onARed);
        QTRY_VERIFY_WITH_TIMEOUT(Paints::of(score) > paints, 2000);
        slowest = std::max(slowest, clock.elapsed());
    }
    QCOMPARE(Scoreboard::mainText("p1name").section(QLatin1Char(' '), 0, 0), QString::number(match().p1score));
    QVERIFY2(slowest < 250, qPrintable(QStringLiteral("a pot took %1 ms to be painted").arg(slowest)));
    QTRY_VERIFY_WITH_TIMEOUT(client.drops() >= 3, 10000);
}

void TestServer::aClientLeavingItsAnswersUnreadIsDropped()
{
    // One request at a time, each answered before the next is sent, and no
    // answer ever read: they wait in the feed until it drops the client.
    // (The client's window is made small before it connects, so that the
    // answers wait in the feed rather than in the system's buffers.)
    QTcpSocket lazy;
    QVERIFY(lazy.setSocketDescriptor(connectedWithASmallWindow(port())));
    lazy.setReadBufferSize(256);
    // Each request on its way at once, not held back to go with the next.
    lazy.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    int requests = 0;
    for (; requests < 20000 && lazy.state() == QAbstractSocket::ConnectedState; ++requests) {
        lazy.write(withPort(get("/state.json")));
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    QVERIFY2(lazy.state() == QAbstractSocket::UnconnectedState,
             qPrintable(QStringLiteral("still there after %1 requests").arg(requests)));
    QTRY_COMPARE(MainScreen->feedServer()->openConnections(), 0);
}

void TestServer::anIdleConnectionIsClosed()
{
    auto *server = dynamic_cast<feed::Server *>(MainScreen->feedServer());
    QVERIFY(server);
    feed::ServerTesting::setIdleTime(*server, std::chrono::milliseconds(500));
    QTcpSocket silent, answered, halfway, busy;
    for (QTcpSocket *client : {&silent, &answered, &halfway, &busy}) {
        client->connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(client->waitForConnected(2000));
    }
    answered.write(withPort(get("/state.json")));
    QCOMPARE(statusOf(answerOn(answered)), QByteArray("HTTP/1.1 200 OK"));
    halfway.write("GET /state.json HTTP/1.1\r\n"); // and the rest never comes
    // One in use all along: a request after another for more than twice
    // the idle time.
    QElapsedTimer inUse;
    inUse.start();
    while (inUse.elapsed() < 1200) {
        busy.write(withPort(get("/state.json")));
        QCOMPARE(statusOf(answerOn(busy)), QByteArray("HTTP/1.1 200 OK"));
    }
    QCOMPARE(busy.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(silent.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(answered.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(halfway.state(), QAbstractSocket::UnconnectedState);
    // Left idle in turn, it goes too.
    QTRY_COMPARE(busy.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(server->openConnections(), 0);
}

void TestServer::closedSessionsGiveTheirPlacesBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("abort");
    QTest::newRow("closed by the page") << QStringLiteral("/ws") << false;
    QTest::newRow("dropped by the page") << QStringLiteral("/ws") << true;
    QTest::newRow("refused by the feed") << QStringLiteral("/state.json") << false;
}

void TestServer::closedSessionsGiveTheirPlacesBack()
{
    QFETCH(QString, path);
    QFETCH(bool, abort);
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1%2").arg(port()).arg(path));
    const auto all = [](const auto &pages, QAbstractSocket::SocketState state) {
        return std::all_of(pages.begin(), pages.end(), [state](const auto &page) { return page->state() == state; });
    };
    // More sessions than there are places, as pages loaded and reloaded,
    // eight at a time.
    for (int round = 0; round < 9; ++round) {
        std::vector<std::unique_ptr<QWebSocket>> pages;
        for (int i = 0; i < 8; ++i) {
            pages.push_back(std::make_unique<QWebSocket>());
            pages.back()->open(url);
        }
        if (path == QLatin1String("/ws")) {
            QTRY_VERIFY2(all(pages, QAbstractSocket::ConnectedState), qPrintable(QString::number(round)));
            for (const auto &page : pages)
                abort ? page->abort() : page->close();
        }
        QTRY_VERIFY2(all(pages, QAbstractSocket::UnconnectedState), qPrintable(QString::number(round)));
    }
    QTRY_COMPARE(MainScreen->feedServer()->openConnections(), 0);
    QCOMPARE(statusOf(ask(get("/state.json"))), QByteArray("HTTP/1.1 200 OK"));
}

void TestServer::closedAfterTheAnswer_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("Connection: close") << get("/state.json", "Connection: close\r\n");
    QTest::newRow("in capitals, among others") << get("/state.json", "Connection: keep-alive, CLOSE\r\n");
    QTest::newRow("HTTP/1.0") << QByteArray("GET /state.json HTTP/1.0\r\nHost: 127.0.0.1:{port}\r\n\r\n");
    QTest::newRow("refused") << get("/state.json", "Content-Length: 1\r\nContent-Length: 2\r\n");
}

void TestServer::closedAfterTheAnswer()
{
    QFETCH(QByteArray, first);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(client.waitForConnected(2000));
    // A second request follows at once: it is never answered.
    client.write(withPort(first + get("/state.json")));
    QByteArray answers = answerOn(client);
    QVERIFY(answers.contains("\r\nConnection: close\r\n"));
    QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
    answers += client.readAll();
    QCOMPARE(answers.count("HTTP/1.1 "), 1);
}

void TestServer::aHundredConnectionsAtOnce()
{
    m_board->startGame();
    // From ten addresses, each within its own share of the places.
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 100; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->bind(QHostAddress(0x7f000001 + quint32(i % 10)));
        clients.back()->connectToHost(QHostAddress::LocalHost, port());
    }
    // The server accepts them in this same event loop: wait by turning it.
    // Past 64, a new connection is told the server is busy and closed, or
    // waits in one of the places kept for the pad, which the next newcomer
    // takes while no pad has.
    const auto stillOpen = [&] {
        return std::count_if(clients.begin(), clients.end(), [](const auto &client) {
            return client->state() == QAbstractSocket::ConnectedState && !client->peek(64).startsWith("HTTP/1.1 503");
        });
    };
    const int kept = feed::Listener::keptForThePad;
    QTRY_COMPARE_WITH_TIMEOUT(stillOpen(), 64 + kept, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(MainScreen->feedServer()->openConnections(), 64 + kept, 5000);
    // The screens go on meanwhile.
    actions({"red"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Player 1"));
    // Once they go, new connections are served again.
    clients.clear();
    QTRY_COMPARE(MainScreen->feedServer()->openConnections(), 0);
    QCOMPARE(statusOf(ask(get("/state.json"))), QByteArray("HTTP/1.1 200 OK"));
}

void TestServer::theNoteSaysWhereItListens()
{
    auto *note = MainScreen->findChild<QLabel *>(QStringLiteral("feednote"));
    QCOMPARE(note->text(), QStringLiteral("Live feed at 127.0.0.1:%1").arg(port()));
    QVERIFY(!MainScreen->feedServer()->openBeyondThisMachine());
    // Switched off from the View menu, the note goes and nothing listens.
    const quint16 was = port();
    MainScreen->findChild<QAction *>(QStringLiteral("actionLiveFeed"))->trigger();
    QCOMPARE(note->text(), QString());
    // (A connection to the port now might meet itself: the port is free
    // for the kernel to hand out as a connection's own.)
    QVERIFY(!MainScreen->feedServer()->listening());
    // Switched on again, on the same port, without asking.
    application::setQuestionHook([](const QString &) -> std::optional<int> { return 1; });
    MainScreen->findChild<QAction *>(QStringLiteral("actionLiveFeed"))->trigger();
    application::setQuestionHook({});
    QCOMPARE(port(), was);
    QCOMPARE(statusOf(ask(get("/state.json"))), QByteArray("HTTP/1.1 200 OK"));
}

void TestServer::theScoringPadWindowPairsAndRenews()
{
    MainScreen->findChild<QAction *>(QStringLiteral("actionScoringPad"))->trigger();
    QWidget *window = nullptr;
    QTRY_VERIFY((window = Scoreboard::findWindow(QStringLiteral("ScoringPadScreen"))) && window->isVisible());
    const auto text = [window](const char *name) { return window->findChild<QLabel *>(name)->text(); };
    // On the box or the button's text, wherever the layout stretches it to.
    const auto click = [window](const char *name) {
        auto *button = window->findChild<QAbstractButton *>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    };
    // Off until turned on: no page, no code.
    QCOMPARE(statusOf(ask(get("/pad"))), QByteArray("HTTP/1.1 404 Not Found"));
    QCOMPARE(text("padCode"), QString());
    click("padOn");
    const outlets::Feed *feed = MainScreen->feedServer();
    QVERIFY(feed->padOn());
    QVERIFY(kept::padOn());
    QCOMPARE(statusOf(ask(get("/pad"))), QByteArray("HTTP/1.1 200 OK"));

    // The QR code and the text show the pad's address with the code.
    const auto *qr = window->findChild<QrCode *>(QStringLiteral("padQrCode"));
    const QString code = feed->padCode();
    QCOMPARE(qr->text(), QStringLiteral("http://127.0.0.1:%1/pad#code=%2").arg(port()).arg(code));
    QVERIFY(qr->modules() >= 21);
    QCOMPARE(text("padCode"), QStringLiteral("Code: ") + code);
    click("renewCode");
    QVERIFY(feed->padCode() != code);
    QCOMPARE(text("padCode"), QStringLiteral("Code: ") + feed->padCode());
    QVERIFY(qr->text().endsWith(feed->padCode()));

    // Beyond this machine, the menu bar says so.
    QString error;
    QVERIFY2(MainScreen->startFeed(QStringLiteral("0.0.0.0"), 0, error), qPrintable(error));
    QVERIFY(MainScreen->findChild<QLabel *>(QStringLiteral("feednote"))
                ->text()
                .endsWith(QStringLiteral("Scoring pad open to the network")));
    click("padOn");
    QVERIFY(!kept::padOn());
    QVERIFY(MainScreen->findChild<QLabel *>(QStringLiteral("feednote"))
                ->text()
                .startsWith(QStringLiteral("Live feed open to the network at 0.0.0.0:")));
    QVERIFY(!MainScreen->findChild<QLabel *>(QStringLiteral("feednote"))->text().contains(QStringLiteral("pad")));
}

namespace {

void clickOn(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The Scoring Pad window, opened from the View menu and the pad turned on
// there if it is not.
QWidget *scoringPadWindow()
{
    MainScreen->findChild<QAction *>(QStringLiteral("actionScoringPad"))->trigger();
    QWidget *window = Scoreboard::findWindow(QStringLiteral("ScoringPadScreen"));
    if (window && !MainScreen->feedServer()->padOn())
        clickOn(window, "padOn");
    return window;
}

} // namespace

void TestServer::thePairingOutlivesARestart()
{
    // The settings of one run are the next run's.
    QTemporaryDir settings;
    m_board.reset();
    Scoreboard::Start start;
    start.configFolder = settings.path();
    m_board.emplace(start);
    QString error;
    QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), 0, error), qPrintable(error));
    QVERIFY(scoringPadWindow());
    const QString code = MainScreen->feedServer()->padCode();
    QFile kept(kept::file());
    // Mode 0600: the user's read and write, nothing for the group or others.
    QCOMPARE(kept.permissions() & 0x0fff, QFileDevice::ReadUser | QFileDevice::WriteUser);

    const auto restart = [&] {
        m_board.reset();
        Scoreboard::Start start;
        start.configFolder = settings.path();
        m_board.emplace(start);
        QString error;
        return MainScreen->startFeed(QStringLiteral("127.0.0.1"), 0, error);
    };
    QVERIFY(restart());
    QVERIFY(MainScreen->feedServer()->padOn());
    QCOMPARE(MainScreen->feedServer()->padCode(), code);
    // Renewed, the new code is the one kept; off, none is.
    clickOn(scoringPadWindow(), "renewCode");
    const QString renewed = MainScreen->feedServer()->padCode();
    QVERIFY(renewed != code);
    QVERIFY(restart());
    QCOMPARE(MainScreen->feedServer()->padCode(), renewed);
    clickOn(scoringPadWindow(), "padOn");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(!kept.readAll().contains(renewed.toLatin1()));
}

void TestServer::theScoringPadWindowWorksWhateverWindowIsUp()
{
    // The setup window up, as at the start of a game: the main screen and
    // its menus wait greyed behind it, the pad goes on. The Scoring Pad
    // window is opened from the setup window's menu.
    auto *setup = Scoreboard::window(QStringLiteral("SetupForm"));
    setup->show();
    QTRY_VERIFY(!MainScreen->isEnabled());
    auto *menu = setup->findChild<QMenu *>(QStringLiteral("recordsmenu"));
    const QList<QAction *> offered = menu->actions();
    const auto scoringPad = std::find_if(offered.begin(), offered.end(), [](const QAction *each) {
        return each->objectName() == QLatin1String("actionScoringPad");
    });
    QVERIFY(scoringPad != offered.end());
    (*scoringPad)->trigger();
    QWidget *window = nullptr;
    QTRY_VERIFY((window = Scoreboard::findWindow(QStringLiteral("ScoringPadScreen"))) && window->isVisible());
    QVERIFY(window->isEnabled());
    clickOn(window, "padOn");
    const outlets::Feed *feed = MainScreen->feedServer();
    QVERIFY(feed->padOn());
    const QByteArray press = "POST /pad/press HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nContent-Type: application/json\r\n"
                             "Authorization: Bearer "
                           + feed->padCode().toLatin1()
                           + "\r\nContent-Length: 36\r\n\r\n{\"pad\":\"padnumber1\",\"action\":\"undo\"}";
    QCOMPARE(statusOf(ask(press)), QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(feed->padHeld());
    QTRY_VERIFY(window->findChild<QAbstractButton *>(QStringLiteral("handOver"))->isEnabled());
    clickOn(window, "handOver");
    QVERIFY(!feed->padHeld());
    const QString code = feed->padCode();
    clickOn(window, "renewCode");
    QVERIFY(feed->padCode() != code);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("padCode"))->text(),
             QStringLiteral("Code: ") + feed->padCode());
    QCOMPARE(statusOf(ask(press)), QByteArray("HTTP/1.1 403 Forbidden"));
    setup->hide();
}

void TestServer::aPadOnLoopbackOffersTheNetwork()
{
    // A port free on loopback may be another address's own (a connection
    // over IPv6, or out of the machine), and then the network cannot have
    // it. The kernel hands out a port free on every address to a listener
    // on all of them.
    quint16 everywhere = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::AnyIPv4, 0));
        everywhere = probe.serverPort();
    }
    QString error;
    QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), everywhere, error), qPrintable(error));
    QWidget *window = scoringPadWindow();
    QVERIFY(window);
    const auto shown = [window](const char *name) { return window->findChild<QWidget *>(name)->isVisible(); };
    // On loopback no phone reaches the pad: the window says so, and offers
    // to listen on the network.
    QVERIFY(shown("padThisMachineOnly"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("padThisMachineOnly"))
                ->text()
                .contains(QStringLiteral("127.0.0.1")));
    QVERIFY(shown("openToTheNetwork"));
    const quint16 was = port();
    clickOn(window, "openToTheNetwork");
    const outlets::Feed *feed = MainScreen->feedServer();
    QVERIFY(feed->openBeyondThisMachine());
    QCOMPARE(port(), was);
    QVERIFY(!shown("padThisMachineOnly"));
    QVERIFY(!shown("openToTheNetwork"));
    // The QR code carries the first address a phone can open, never
    // loopback while the machine has another.
    const QStringList addresses = feed->padAddresses();
    QCOMPARE(window->findChild<QrCode *>(QStringLiteral("padQrCode"))->text(),
             addresses.first() + QStringLiteral("#code=") + feed->padCode());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("padAddress"))->text().contains(addresses.first()));
    QCOMPARE(statusOf(ask(get("/state.json"))), QByteArray("HTTP/1.1 200 OK"));
}

QTEST_MAIN(TestServer)
#include "tst_server.moc"
