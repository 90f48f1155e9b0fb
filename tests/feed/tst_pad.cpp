// The scoring pad's presses on the feed's server: a paired press takes one
// step through the game, the rules' refusals included; and every way of
// pressing without the right to, a wrong or missing code, the code in the
// address, bodies too large or not a press, another type, another site's
// page, a flood, a code renewed or the pad turned off and on, a second pad
// while one holds the writes, takes none. Wrong codes from many addresses
// are paused for the whole feed; a pairing number is exchanged for the code
// once, for two minutes; and the feed's places, filled by idle WebSockets,
// still let the paired pad in.

#include <QtTest>

#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

#include "Game.h"
#include "Listener.h"
#include "SeededSteps.h"
#include "Server.h"
#include "ServerTesting.h"

using namespace seeded;

namespace {

// The whole answer to one request on a connection of its own, which ends
// after it; the server is served meanwhile.
QByteArray ask(quint16 port, const QByteArray &request, const QHostAddress &from = {})
{
    QTcpSocket socket;
    if (!from.isNull())
        socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(request);
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        socket.waitForReadyRead(10);
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

QByteArray statusOf(const QByteArray &answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

QByteArray bodyOf(const QByteArray &answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

} // namespace

class TestPad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aPairedPressTakesOneStep();
    void pressesWithoutTheRightTakeNoStep_data();
    void pressesWithoutTheRightTakeNoStep();
    void aFloodIsRefusedPastAFewPressesASecond();
    void aRenewedCodeEndsThePadsPairedBefore();
    void oneWritesAtATimeUntilItLeavesOrIsHandedOver();
    void thePadIsOffUntilTurnedOnAndItsCodeIsInNoDocument();
    void offAndOnRenewsTheCode();
    void wrongCodesArePausedForTheWholeFeed();
    void aPairingNumberIsExchangedForTheCode_data();
    void aPairingNumberIsExchangedForTheCode();
    void aSilentWebSocketIsClosed();
    void idleSessionsFromOneAddressLeaveThePadItsPlace();
    void onTheNetworkThePadIsOfferedAtTheMachinesAddresses();

private:
    // A press as a pad's page sends it, or with the fields given instead;
    // "{code}" and "{port}" stand for the pad's code and port, "{short}"
    // for the code less its last character.
    static QByteArray press(const QByteArray &body, const QByteArray &fields = "DEFAULT",
                            const QByteArray &target = "/pad/press");
    // The whole answer to the request.
    QByteArray send(QByteArray request, const QHostAddress &from = {}) const;
    // The answer to a pairing number, sent as the pad's page sends it.
    QByteArray pairWith(const QByteArray &number, const QHostAddress &from = {}) const;
    QByteArray code() const { return m_server->padCode().toLatin1(); }
    quint16 port() const { return m_server->port(); }
    std::size_t steps() const { return m_game->history().doneCount(); }

    std::unique_ptr<Game> m_game;
    std::unique_ptr<feed::Server> m_server;
    qint64 m_now = 1'000'000; // the pad's clock, moved on by the tests
};

void TestPad::init()
{
    m_game = std::make_unique<Game>([] { return QDateTime(QDate(2026, 12, 12), QTime(12, 0)).toMSecsSinceEpoch(); });
    m_game->keepIn(nullptr, QStringLiteral("no games are kept in this test"));
    m_game->start(setup("Ann", "Bea", 2));
    m_server = std::make_unique<feed::Server>(m_game->asSource());
    feed::ServerTesting::setClock(*m_server, [this] { return m_now; });
    QString error;
    QVERIFY2(m_server->start(QStringLiteral("127.0.0.1"), 0, error), qPrintable(error));
    m_server->setPadOn(true);
}

void TestPad::cleanup()
{
    m_server.reset();
    m_game.reset();
}

QByteArray TestPad::press(const QByteArray &body, const QByteArray &fields, const QByteArray &target)
{
    const QByteArray given = fields == "DEFAULT" ? "Content-Type: application/json\r\nAuthorization: Bearer {code}\r\n"
                                                   "Origin: http://127.0.0.1:{port}\r\n"
                                                 : fields;
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n" + given
         + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray TestPad::send(QByteArray request, const QHostAddress &from) const
{
    request.replace("{short}", code().chopped(1)).replace("{code}", code());
    return ask(port(), request.replace("{port}", QByteArray::number(port())), from);
}

QByteArray TestPad::pairWith(const QByteArray &number, const QHostAddress &from) const
{
    return send(press(R"({"number":")" + number + R"("})",
                      "Content-Type: application/json\r\nOrigin: http://127.0.0.1:{port}\r\n", "/pad/pair"),
                from);
}

void TestPad::aPairedPressTakesOneStep()
{
    const std::size_t before = steps();
    // The rules' own refusal: the pink is not on before a red.
    QByteArray answer = send(press(R"({"pad":"padnumber1","action":"pot","ball":"pink"})"));
    QCOMPARE(statusOf(answer), "HTTP/1.1 200 OK");
    QCOMPARE(bodyOf(answer), R"({"taken":false})");
    QCOMPARE(steps(), before);

    answer = send(press(R"({"pad":"padnumber1","action":"pot","ball":"red"})"));
    QCOMPARE(statusOf(answer), "HTTP/1.1 200 OK");
    QCOMPARE(bodyOf(answer), R"({"taken":true})");
    QCOMPARE(steps(), before + 1);
    QCOMPARE(m_game->board().players[0].score, 1);

    // A foul as the pad's points dialog sends it, then taken back.
    answer = send(press(R"({"pad":"padnumber1","action":"foul","points":5,"miss":true})"));
    QCOMPARE(bodyOf(answer), R"({"taken":true})");
    QCOMPARE(m_game->board().players[1].score, 5);
    send(press(R"({"pad":"padnumber1","action":"undo"})"));
    QCOMPARE(m_game->board().players[1].score, 0);
    QCOMPARE(steps(), before + 1);

    // Change Scores, then End Frame and its window closed from the pad.
    answer = send(press(R"({"pad":"padnumber1","action":"scores","scores":[20,30],"reds":9})"));
    QCOMPARE(bodyOf(answer), R"({"taken":true})");
    QCOMPARE(m_game->board().players[1].score, 30);
    QCOMPARE(m_game->state().match.redsontable, 9);
    send(press(R"({"pad":"padnumber1","action":"endframe"})"));
    QCOMPARE(m_game->state().phase, scoring::Phase::frameover);
    send(press(R"({"pad":"padnumber1","action":"closeframe","winner":0})"));
    QCOMPARE(m_game->state().phase, scoring::Phase::playing);
    QCOMPARE(m_game->state().frame, 2);
}

void TestPad::pressesWithoutTheRightTakeNoStep_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    const QByteArray pot = R"({"pad":"padnumber1","action":"pot","ball":"red"})";
    const QByteArray json = "Content-Type: application/json\r\n";
    const QByteArray own = "Origin: http://127.0.0.1:{port}\r\n";
    const QByteArray paired = "Authorization: Bearer {code}\r\n";
    // clang-format off
    QTest::newRow("no code") << press(pot, json + own) << QByteArray("403");
    QTest::newRow("a wrong code") << press(pot, json + own + "Authorization: Bearer AAAAAAAAAAAAAAAAAAAAAA\r\n") << QByteArray("403");
    QTest::newRow("the code cut short") << press(pot, json + own + "Authorization: Bearer {short}\r\n") << QByteArray("403");
    QTest::newRow("the code twice") << press(pot, json + own + paired + paired) << QByteArray("403");
    QTest::newRow("another scheme") << press(pot, json + own + "Authorization: Basic {code}\r\n") << QByteArray("403");
    QTest::newRow("the code in the query") << press(pot, json + own, "/pad/press?code={code}") << QByteArray("400");
    QTest::newRow("a query beside the code") << press(pot, json + own + paired, "/pad/press?code={code}") << QByteArray("400");
    QTest::newRow("the code in the body") << press(R"({"pad":"padnumber1","code":"{code}","action":"undo"})", json + own) << QByteArray("403");
    QTest::newRow("another site's page") << press(pot, json + paired + "Origin: http://evil.example\r\n") << QByteArray("403");
    QTest::newRow("an opaque origin") << press(pot, json + paired + "Origin: null\r\n") << QByteArray("403");
    QTest::newRow("text") << press(pot, "Content-Type: text/plain\r\n" + own + paired) << QByteArray("415");
    QTest::newRow("json with a charset") << press(pot, "Content-Type: application/json; charset=utf-8\r\n" + own + paired) << QByteArray("415");
    QTest::newRow("no type") << press(pot, own + paired) << QByteArray("415");
    QTest::newRow("too large") << press(R"({"pad":"padnumber1","action":"undo","x":")" + QByteArray(300, 'x') + "\"}") << QByteArray("413");
    QTest::newRow("no body") << press({}) << QByteArray("411");
    QTest::newRow("chunked") << QByteArray("POST /pad/press HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n" + json + paired + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n") << QByteArray("411");
    QTest::newRow("malformed") << press(R"({"pad":"padnumber1","action":"pot",)") << QByteArray("400");
    QTest::newRow("an array") << press(R"(["pot","red"])") << QByteArray("400");
    QTest::newRow("an unknown action") << press(R"({"pad":"padnumber1","action":"startgame"})") << QByteArray("400");
    QTest::newRow("an unknown ball") << press(R"({"pad":"padnumber1","action":"pot","ball":"white"})") << QByteArray("400");
    QTest::newRow("a foul of no number") << press(R"({"pad":"padnumber1","action":"foul","points":"4"})") << QByteArray("400");
    QTest::newRow("a foul too large") << press(R"({"pad":"padnumber1","action":"foul","points":40000})") << QByteArray("400");
    QTest::newRow("no pad id") << press(R"({"action":"pot","ball":"red"})") << QByteArray("400");
    QTest::newRow("a pad id with a space") << press(R"({"pad":"pad number","action":"pot","ball":"red"})") << QByteArray("400");
    QTest::newRow("a GET") << QByteArray("GET /pad/press HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: close\r\n\r\n") << QByteArray("405");
    // clang-format on
}

void TestPad::pressesWithoutTheRightTakeNoStep()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    feed::ServerTesting::forgetPresses(*m_server);
    const scoring::GameState before = m_game->state();
    const std::size_t stepsBefore = steps();
    const QByteArray answer = send(request);
    QCOMPARE(statusOf(answer).mid(9, 3), status);
    QCOMPARE(steps(), stepsBefore);
    QVERIFY(m_game->state() == before);
    QVERIFY(!m_game->history().canRedo());
}

void TestPad::aFloodIsRefusedPastAFewPressesASecond()
{
    const std::size_t before = steps();
    int taken = 0;
    int tooMany = 0;
    constexpr int presses = 4 * feed::Pad::burstOfPresses;
    for (int i = 0; i < presses; ++i) {
        const QByteArray status = statusOf(send(press(R"({"pad":"padnumber1","action":"endofbreak"})")));
        taken += status == "HTTP/1.1 200 OK";
        tooMany += status == "HTTP/1.1 429 Too Many Requests";
    }
    QCOMPARE(taken + tooMany, presses);
    // However slow the machine, no more than a run of presses and the rate
    // after it.
    QVERIFY2(tooMany >= presses / 2, qPrintable(QString::number(tooMany)));
    QCOMPARE(steps(), before + std::size_t(taken));
}

void TestPad::aRenewedCodeEndsThePadsPairedBefore()
{
    const QByteArray oldPress = press(R"({"pad":"padnumber1","action":"pot","ball":"red"})").replace("{code}", code());
    QCOMPARE(statusOf(send(oldPress)), "HTTP/1.1 200 OK");
    const QByteArray oldCode = code();
    m_server->renewPadCode();
    QVERIFY(code() != oldCode);
    QCOMPARE(code().size(), 22); // 128 bits in base64url
    const std::size_t before = steps();
    // The same press again, replayed byte for byte.
    QCOMPARE(statusOf(send(oldPress)), "HTTP/1.1 403 Forbidden");
    QCOMPARE(steps(), before);
    QCOMPARE(statusOf(send(press(R"({"pad":"padnumber1","action":"undo"})"))), "HTTP/1.1 200 OK");
    QCOMPARE(steps(), before - 1);
}

void TestPad::oneWritesAtATimeUntilItLeavesOrIsHandedOver()
{
    const QByteArray fromFirst = press(R"({"pad":"firstpad1","action":"endofbreak"})");
    const QByteArray fromSecond = press(R"({"pad":"secondpad","action":"endofbreak"})");
    QCOMPARE(statusOf(send(fromFirst)), "HTTP/1.1 200 OK");
    QVERIFY(m_server->padHeld());
    std::size_t before = steps();
    QByteArray answer = send(fromSecond);
    QCOMPARE(statusOf(answer), "HTTP/1.1 409 Conflict");
    QCOMPARE(bodyOf(answer), "in use\n");
    QCOMPARE(steps(), before);

    m_server->handOverPad();
    QCOMPARE(statusOf(send(fromSecond)), "HTTP/1.1 200 OK");
    QCOMPARE(statusOf(send(fromFirst)), "HTTP/1.1 409 Conflict");

    // A page that names the pad but carries no code closes: the pad that
    // holds the writes has not left, whoever knows its id.
    const auto openAndClose = [&](const QByteArray &offered) {
        QWebSocket page;
        QNetworkRequest opening(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws?pad=secondpad").arg(port())));
        opening.setRawHeader("Origin", "http://127.0.0.1:" + QByteArray::number(port()));
        QWebSocketHandshakeOptions options;
        if (!offered.isEmpty())
            options.setSubprotocols({QStringLiteral("cuetally.pad"), QString::fromLatin1(offered)});
        page.open(opening, options);
        QTRY_COMPARE(m_server->webSocketClients(), 1);
        page.close();
        QTRY_COMPARE(m_server->webSocketClients(), 0);
    };
    feed::ServerTesting::forgetPresses(*m_server);
    openAndClose({});
    QVERIFY(m_server->padHeld());
    openAndClose("cuetally.code.AAAAAAAAAAAAAAAAAAAAAA");
    QVERIFY(m_server->padHeld());
    QCOMPARE(statusOf(send(fromFirst)), "HTTP/1.1 409 Conflict");

    // The second pad's own page, opened with the code, closes: it has left.
    openAndClose("cuetally.code." + code());
    QVERIFY(!m_server->padHeld());
    before = steps();
    QCOMPARE(statusOf(send(fromFirst)), "HTTP/1.1 200 OK");
    QCOMPARE(steps(), before + 1);
}

void TestPad::thePadIsOffUntilTurnedOnAndItsCodeIsInNoDocument()
{
    const QByteArray page = "GET /pad HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: close\r\n\r\n";
    QCOMPARE(statusOf(send(page)), "HTTP/1.1 200 OK");
    const QByteArray document = send("GET /state.json HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: close\r\n\r\n");
    QVERIFY(!document.contains(code()));

    m_server->setPadOn(false);
    const std::size_t before = steps();
    QCOMPARE(statusOf(send(page)), "HTTP/1.1 404 Not Found");
    QCOMPARE(statusOf(send(press(R"({"pad":"padnumber1","action":"endofbreak"})"))), "HTTP/1.1 405 Method Not Allowed");
    QCOMPARE(steps(), before);
}

void TestPad::offAndOnRenewsTheCode()
{
    const QByteArray captured = press(R"({"pad":"padnumber1","action":"endofbreak"})").replace("{code}", code());
    QCOMPARE(statusOf(send(captured)), "HTTP/1.1 200 OK");
    const QByteArray oldCode = code();
    m_server->setPadOn(false);
    m_server->setPadOn(true);
    QVERIFY(code() != oldCode);
    const std::size_t before = steps();
    QCOMPARE(statusOf(send(captured)), "HTTP/1.1 403 Forbidden");
    QCOMPARE(steps(), before);
    // A code kept from an earlier run is taken back as it was; no other.
    QVERIFY(m_server->setPadCode(QString::fromLatin1(oldCode)));
    QCOMPARE(code(), oldCode);
    QVERIFY(!m_server->setPadCode(QStringLiteral("not a code")));
    QVERIFY(!m_server->setPadCode(QString::fromLatin1(oldCode.chopped(1))));
    QCOMPARE(code(), oldCode);
}

void TestPad::wrongCodesArePausedForTheWholeFeed()
{
    const QByteArray wrong =
        press(R"({"pad":"guesser","action":"endofbreak"})",
              "Content-Type: application/json\r\nAuthorization: Bearer AAAAAAAAAAAAAAAAAAAAAA\r\n");
    const QByteArray right = press(R"({"pad":"padnumber1","action":"endofbreak"})");
    const QHostAddress paired(QStringLiteral("127.0.0.2"));
    QCOMPARE(statusOf(send(right, paired)), "HTTP/1.1 200 OK");
    m_server->handOverPad();
    // Each guess from an address of its own, as a guesser with many would.
    int guess = 0;
    const auto guessFromAnother = [&] { return statusOf(send(wrong, QHostAddress(0x7f000a00 + quint32(++guess)))); };
    for (int i = 0; i < feed::WrongCodes::freeTries; ++i)
        QCOMPARE(guessFromAnother(), "HTTP/1.1 403 Forbidden");
    QCOMPARE(guessFromAnother(), "HTTP/1.1 403 Forbidden"); // the one that brings the pause
    // Paused: the right code from a new address is not even looked at, nor
    // is a pairing number; the paired pad scores on.
    const QByteArray paused = send(right, QHostAddress(QStringLiteral("127.0.0.3")));
    QCOMPARE(statusOf(paused), "HTTP/1.1 429 Too Many Requests");
    QVERIFY(paused.contains("\r\nRetry-After: 1\r\n"));
    QCOMPARE(guessFromAnother(), "HTTP/1.1 429 Too Many Requests");
    QCOMPARE(statusOf(send(right, paired)), "HTTP/1.1 200 OK");
    m_server->newPairingNumber();
    QCOMPARE(statusOf(pairWith(m_server->pairingNumber().toLatin1(), QHostAddress(QStringLiteral("127.0.0.4")))),
             "HTTP/1.1 429 Too Many Requests");

    // Each wrong code after the pause doubles the next.
    m_now += 1000;
    QCOMPARE(guessFromAnother(), "HTTP/1.1 403 Forbidden");
    m_now += 1000;
    QCOMPARE(guessFromAnother(), "HTTP/1.1 429 Too Many Requests");
    m_now += 1000;
    feed::ServerTesting::forgetPresses(*m_server);
    QCOMPARE(statusOf(send(right, QHostAddress(QStringLiteral("127.0.0.3")))), "HTTP/1.1 200 OK");
}

void TestPad::aPairingNumberIsExchangedForTheCode_data()
{
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<qint64>("waitBeforeTheLast");
    QTest::addColumn<bool>("renewedBeforeTheLast");
    QTest::addColumn<QByteArray>("status");
    // "N" stands for the number in play, "W" for another.
    QTest::newRow("the number") << QByteArrayList{"N"} << qint64(0) << false << QByteArray("200");
    QTest::newRow("a slip, then the number") << QByteArrayList{"W", "N"} << qint64(0) << false << QByteArray("200");
    QTest::newRow("just in time") << QByteArrayList{"N"} << qint64(119'000) << false << QByteArray("200");
    QTest::newRow("after two minutes") << QByteArrayList{"N"} << qint64(120'000) << false << QByteArray("410");
    QTest::newRow("a second time") << QByteArrayList{"N", "N"} << qint64(0) << false << QByteArray("410");
    QTest::newRow("after five wrong") << QByteArrayList{"W", "W", "W", "W", "W", "N"} << qint64(0) << false
                                      << QByteArray("410");
    QTest::newRow("the code renewed since") << QByteArrayList{"N"} << qint64(0) << true << QByteArray("410");
    QTest::newRow("five digits") << QByteArrayList{"12345"} << qint64(0) << false << QByteArray("400");
    QTest::newRow("not digits") << QByteArrayList{"12345x"} << qint64(0) << false << QByteArray("400");
}

void TestPad::aPairingNumberIsExchangedForTheCode()
{
    QFETCH(QByteArrayList, sent);
    QFETCH(qint64, waitBeforeTheLast);
    QFETCH(bool, renewedBeforeTheLast);
    QFETCH(QByteArray, status);
    QCOMPARE(statusOf(pairWith("123456")), "HTTP/1.1 410 Gone"); // none in play yet
    const QByteArray number = m_server->newPairingNumber().toLatin1();
    QCOMPARE(number.size(), 6);
    QCOMPARE(m_server->pairingNumberSecondsLeft(), 120);
    const QByteArray other = QByteArray::number((number.toInt() + 1) % 1'000'000).rightJustified(6, '0');
    QByteArray answer;
    for (qsizetype i = 0; i < sent.size(); ++i) {
        if (i == sent.size() - 1) {
            m_now += waitBeforeTheLast;
            if (renewedBeforeTheLast)
                m_server->renewPadCode();
        }
        const QByteArray given = sent[i] == "N" ? number : sent[i] == "W" ? other : sent[i];
        answer = pairWith(given);
    }
    QCOMPARE(statusOf(answer).mid(9, 3), status);
    if (status == "200") {
        QCOMPARE(bodyOf(answer), R"({"code":")" + code() + R"("})");
        QVERIFY(m_server->pairingNumber().isEmpty()); // one table at a time: spent
    } else {
        QVERIFY(!bodyOf(answer).contains(code()));
    }
}

void TestPad::aSilentWebSocketIsClosed()
{
    feed::ServerTesting::setPingEvery(*m_server, std::chrono::milliseconds(50));
    // A browser's WebSocket answers every ping by itself.
    QWebSocket answering;
    QNetworkRequest opening(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port())));
    answering.open(opening);
    // A client that made its WebSocket and listens to nothing more.
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(silent.waitForConnected(2000));
    silent.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port())
                 + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QTRY_COMPARE(m_server->webSocketClients(), 2);
    QTRY_COMPARE(silent.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(m_server->webSocketClients(), 1);
    QCOMPARE(answering.state(), QAbstractSocket::ConnectedState);
}

void TestPad::idleSessionsFromOneAddressLeaveThePadItsPlace()
{
    // 64 WebSockets from one address, opened and left: as many as the feed
    // has places.
    std::vector<std::unique_ptr<QWebSocket>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<QWebSocket>());
        idle.back()->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port())));
    }
    const auto settled = [&] {
        return std::none_of(idle.begin(), idle.end(),
                            [](const auto &each) { return each->state() == QAbstractSocket::ConnectingState; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    // Another address still has its places, and the paired pad from the
    // same one is let in.
    const QByteArray page = "GET /state.json HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: close\r\n\r\n";
    QCOMPARE(statusOf(send(page, QHostAddress(QStringLiteral("127.0.0.2")))), "HTTP/1.1 200 OK");
    const std::size_t before = steps();
    QCOMPARE(statusOf(send(press(R"({"pad":"padnumber1","action":"pot","ball":"red"})"))), "HTTP/1.1 200 OK");
    QCOMPARE(steps(), before + 1);
    // The sessions beyond its share took none of the places.
    QCOMPARE(m_server->webSocketClients(), feed::Listener::maxPerClient);
    // Not a page that is not the pad's: it takes no place kept for the pad.
    QCOMPARE(statusOf(send(page)), "HTTP/1.1 503 Service Unavailable");
}

void TestPad::onTheNetworkThePadIsOfferedAtTheMachinesAddresses()
{
    feed::ServerTesting::setMachine(
        *m_server, {{{QHostAddress(QStringLiteral("192.168.1.20")), false}}, QStringLiteral("scorer")});
    const QByteArray byName = "GET /state.json HTTP/1.1\r\nHost: scorer.local:{port}\r\nConnection: close\r\n\r\n";
    // On loopback, the machine's name is not the feed's.
    QCOMPARE(m_server->padAddresses(), QStringList{QStringLiteral("http://127.0.0.1:%1/pad").arg(port())});
    QCOMPARE(statusOf(send(byName)), "HTTP/1.1 403 Forbidden");
    QString error;
    QVERIFY2(m_server->start(QStringLiteral("0.0.0.0"), 0, error), qPrintable(error));
    QCOMPARE(m_server->padAddresses(), (QStringList{QStringLiteral("http://192.168.1.20:%1/pad").arg(port()),
                                                    QStringLiteral("http://scorer.local:%1/pad").arg(port())}));
    QCOMPARE(statusOf(send(byName)), "HTTP/1.1 200 OK");
}

QTEST_GUILESS_MAIN(TestPad)
#include "tst_pad.moc"
