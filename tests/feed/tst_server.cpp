// The live feed's server on loopback, inside the whole program: what it
// answers, the WebSocket that follows every change, and bad input of every
// kind (malformed and oversized requests, other methods and paths, path
// tricks, a client that never reads, a hundred connections at once), with
// the screens never held up meanwhile.

#include <QAction>
#include <QJsonDocument>
#include <QLabel>
#include <QJsonObject>
#include <QTcpSocket>
#include <QWebSocket>

#include "Application.h"
#include "Document.h"
#include "Game.h"
#include "Main.h"
#include "Play.h"
#include "Server.h"

using namespace play;

namespace {

quint16 port()
{
    return MainScreen->feedServer()->port();
}

// One request on a connection of its own, and the whole answer.
QByteArray ask(const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port());
    if (!socket.waitForConnected(2000))
        return "(no connection)";
    socket.write(request);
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
            lengthAt >= 0 && lengthAt < headEnd ? answer.mid(lengthAt + 15, answer.indexOf('\r', lengthAt) - lengthAt - 15).trimmed().toLongLong() : 0;
        if (answer.size() >= headEnd + 4 + length)
            break;
    }
    return answer;
}

QByteArray statusOf(const QByteArray &answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

QByteArray bodyOf(const QByteArray &answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

QByteArray get(const QByteArray &target)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

} // namespace

class TestServer : public QObject {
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
    void aWebSocketElsewhereIsRefused();
    void aClientThatNeverReadsIsDropped();
    void aHundredConnectionsAtOnce();
    void theNoteSaysWhereItListens();

private:
    std::optional<Scoreboard> m_board;
};

void TestServer::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("the document") << get("/state.json") << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("the document, with a query") << get("/state.json?x=1") << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("the overlay") << get("/overlay?side=top") << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("the board") << get("/board") << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("the index") << get("/") << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("POST") << QByteArray("POST /state.json HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}")
                          << QByteArray("HTTP/1.1 405 Method Not Allowed");
    QTest::newRow("PUT") << QByteArray("PUT /board HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n")
                         << QByteArray("HTTP/1.1 405 Method Not Allowed");
    QTest::newRow("DELETE") << QByteArray("DELETE / HTTP/1.1\r\nHost: x\r\n\r\n")
                            << QByteArray("HTTP/1.1 405 Method Not Allowed");
    QTest::newRow("an unknown path") << get("/games") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("up a folder") << get("/../state.json") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("up a folder, encoded") << get("/%2e%2e/%2e%2e/etc/passwd") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a resource by name") << get("/:/feed/board.html") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a file by name") << get("/games.db") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a double slash") << get("//state.json") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a request of 9 KiB") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\nX-Filler: " + QByteArray(9 * 1024, 'a')
                                                      + "\r\n\r\n")
                                        << QByteArray("HTTP/1.1 413 Content Too Large");
    QTest::newRow("a body of 9 KiB") << QByteArray("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 9216\r\n\r\n"
                                                   + QByteArray(9 * 1024, 'b'))
                                     << QByteArray("HTTP/1.1 413 Content Too Large");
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
    QCOMPARE(bodyOf(answer), feed::document(Scoreboard::game().state()));
    const QJsonObject shown = QJsonDocument::fromJson(bodyOf(answer)).object();
    QCOMPARE(shown.value("state").toString(), QStringLiteral("playing"));
    QCOMPARE(shown.value("currentBreak").toInt(), 8);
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
    QCOMPARE(received.last().toUtf8(), feed::document(Scoreboard::game().state()));
    // An undo is a change too; a refused pot is none.
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    actions({"yellowball"});
    QTRY_COMPARE(received.size(), 5);
    QCOMPARE(QJsonDocument::fromJson(received.last().toUtf8()).object().value("currentBreak").toInt(), 7);
    QCOMPARE(MainScreen->feedServer()->webSocketClients(), 1);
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
    lazy.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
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

void TestServer::aHundredConnectionsAtOnce()
{
    m_board->startGame();
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 100; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port());
    }
    // The server accepts them in this same event loop: wait by turning it.
    const auto connected = [&] {
        return std::all_of(clients.begin(), clients.end(), [](const auto &client) {
            return client->state() == QAbstractSocket::ConnectedState || client->bytesAvailable() > 0;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(connected(), 5000);
    // Past 64, a new connection is told the server is busy, and closed.
    const auto busy = [&] {
        return std::count_if(clients.begin(), clients.end(),
                             [](const auto &client) { return client->peek(64).startsWith("HTTP/1.1 503"); });
    };
    QTRY_COMPARE_WITH_TIMEOUT(busy(), 36, 5000);
    QCOMPARE(MainScreen->feedServer()->openConnections(), 64);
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

QTEST_MAIN(TestServer)
#include "tst_server.moc"
