// What the live feed costs, measured in the whole program run inside a test,
// on loopback:
//   - a press on a ball until the new document has reached 16 WebSocket
//     clients;
//   - GET /state.json from wrk (a load generator of its own), requests a
//     second, while pots are pressed and timed until they are painted;
//   - pots pressed and timed until painted beside a client that pipelines
//     GET /state.json on one connection and never reads an answer,
//     connecting again each time the feed drops it; and, for reference,
//     the same pots with no client.
// Each figure is printed as a "figure:" line for bench/run.sh to collect.

#include <algorithm>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include "BenchSupport.h"
#include "DesktopPots.h"
#include "Main.h"
#include "PipeliningClient.h"
#include "Scoreboard.h"
#include "Server.h"

using bench::median;
using bench::nextPot;
using bench::potsAsAtATable;

constexpr int clientsFromOneAddress = 16;

class BenchFeed : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board.emplace(); // its clock stands still
        m_board->startGame();
        bench::holdTimers();
        QString error;
        QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), 0, error), qPrintable(error));
    }
    void cleanup() { m_board.reset(); }

    void fromPressToSixteenClients();
    void stateRequestsWhilePotting();
    void potsBesideAPipeliningClient();

private:
    std::optional<Scoreboard> m_board;
};

void BenchFeed::fromPressToSixteenClients()
{
    // As many clients as the feed takes from one address: the bench's all
    // come from 127.0.0.1.
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1/ws").arg(MainScreen->feedServer()->port()));
    std::vector<std::unique_ptr<QWebSocket>> clients;
    int received = 0;
    for (int i = 0; i < clientsFromOneAddress; ++i) {
        clients.push_back(std::make_unique<QWebSocket>());
        connect(clients.back().get(), &QWebSocket::textMessageReceived, this, [&received] { ++received; });
        clients.back()->open(url);
    }
    QTRY_COMPARE_WITH_TIMEOUT(received, clientsFromOneAddress, 10000); // each has the document it connected to

    std::vector<double> latencies;
    for (int pot = 0; pot < 28; ++pot) { // fourteen reds and blacks
        received = 0;
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, nextPot(pot));
        while (received < clientsFromOneAddress && clock.elapsed() < 2000)
            QCoreApplication::processEvents();
        latencies.push_back(clock.nsecsElapsed() / 1e6);
        QTest::mouseRelease(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, nextPot(pot));
        QVERIFY2(received == clientsFromOneAddress,
                 qPrintable(QStringLiteral("pot %1: %2 of %3").arg(pot).arg(received).arg(clientsFromOneAddress)));
    }
    std::printf("figure: feed_16_clients_ms=%.3f feed_16_clients_max_ms=%.3f\n", median(latencies),
                *std::max_element(latencies.begin(), latencies.end()));
}

void BenchFeed::stateRequestsWhilePotting()
{
    // wrk runs as a process of its own; this event loop serves it while the
    // pots are pressed.
    QProcess wrk;
    wrk.start(QStringLiteral("wrk"),
              {QStringLiteral("-t1"), QStringLiteral("-c16"), QStringLiteral("-d4s"),
               QStringLiteral("http://127.0.0.1:%1/state.json").arg(MainScreen->feedServer()->port())});
    if (!wrk.waitForStarted(3000))
        QSKIP("wrk is not installed (scripts/setup.sh installs it)");
    const std::vector<double> latencies = potsAsAtATable(0, 30);
    while (wrk.state() != QProcess::NotRunning)
        QCoreApplication::processEvents();
    const QString report = QString::fromUtf8(wrk.readAllStandardOutput());
    const QRegularExpressionMatch rate = QRegularExpression(QStringLiteral("Requests/sec:\\s*([0-9.]+)")).match(report);
    QVERIFY2(rate.hasMatch(), qPrintable(report));
    std::printf("figure: state_requests_per_s=%.0f pot_under_load_ms=%.3f pots_under_load=%zu\n",
                rate.captured(1).toDouble(), median(latencies), latencies.size());
}

void BenchFeed::potsBesideAPipeliningClient()
{
    // Fourteen reds and blacks alone, then fourteen more beside the client.
    const std::vector<double> alone = potsAsAtATable(0, 14);
    const QByteArray request = "GET /state.json HTTP/1.1\r\nHost: 127.0.0.1:"
                             + QByteArray::number(MainScreen->feedServer()->port()) + "\r\n\r\n";
    PipeliningClient client(MainScreen->feedServer()->port(), request.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(client.drops() > 0, 10000); // under way
    const std::vector<double> beside = potsAsAtATable(14, 14);
    std::printf("figure: pot_pipelining_ms=%.3f pot_pipelining_max_ms=%.3f pot_alone_ms=%.3f "
                "pipelining_drops=%d\n",
                median(beside), *std::max_element(beside.begin(), beside.end()), median(alone), client.drops());
}

QTEST_MAIN(BenchFeed)
#include "bench_feed.moc"
