// The scoring pad's presses on the feed's server: a paired press takes one
// step through the game, the rules' refusals included; and every way of
// pressing without the right to, a wrong or missing code, the code in the
// address, bodies too large or not a press, another type, another site's
// page, a flood, a code renewed, a second pad while one holds the writes,
// takes none.

#include <QtTest>

#include <QTcpSocket>
#include <QWebSocket>

#include "Game.h"
#include "SeededSteps.h"
#include "Server.h"
#include "ServerTesting.h"

using namespace seeded;

namespace {

// The whole answer to one request on a connection of its own, which ends
// after it; the server is served meanwhile.
QByteArray ask(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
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

private:
    // A press as a pad's page sends it, or with the fields given instead;
    // "{code}" and "{port}" stand for the pad's code and port, "{short}"
    // for the code less its last character.
    static QByteArray press(const QByteArray &body, const QByteArray &fields = "DEFAULT",
                            const QByteArray &target = "/pad/press");
    // The whole answer to the request.
    QByteArray send(QByteArray request) const;
    QByteArray code() const { return m_server->padCode().toLatin1(); }
    quint16 port() const { return m_server->port(); }
    std::size_t steps() const { return m_game->history().doneCount(); }

    std::unique_ptr<Game> m_game;
    std::unique_ptr<feed::Server> m_server;
};

void TestPad::init()
{
    m_game = std::make_unique<Game>([] { return QDateTime(QDate(2026, 12, 12), QTime(12, 0)).toMSecsSinceEpoch(); });
    m_game->keepIn(nullptr, QStringLiteral("no games are kept in this test"));
    m_game->start(setup("Ann", "Bea", 2));
    m_server = std::make_unique<feed::Server>(m_game->asSource());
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

QByteArray TestPad::send(QByteArray request) const
{
    request.replace("{short}", code().chopped(1)).replace("{code}", code());
    return ask(port(), request.replace("{port}", QByteArray::number(port())));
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

    // The second pad's page closes: it has left.
    feed::ServerTesting::forgetPresses(*m_server);
    QWebSocket page;
    QNetworkRequest opening(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws?pad=secondpad").arg(port())));
    opening.setRawHeader("Origin", "http://127.0.0.1:" + QByteArray::number(port()));
    page.open(opening);
    QTRY_COMPARE(m_server->webSocketClients(), 1);
    page.close();
    QTRY_COMPARE(m_server->webSocketClients(), 0);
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

QTEST_GUILESS_MAIN(TestPad)
#include "tst_pad.moc"
