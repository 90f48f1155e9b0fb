// What a tap on the scoring pad costs, measured in the whole program run
// inside a test, on loopback: the pad on, its page's WebSocket open on /ws,
// and presses sent as the page sends them (a POST of a small JSON body with
// the pairing code; the feed ends the connection after each, so each press
// connects anew, as the browser does then). Each is timed from the send until
//   - the desktop has painted the new score, and
//   - the new document has reached the pad's WebSocket, which the pad's
//     page shows;
// and, beside it in the same run, the same pots clicked on the desktop,
// timed until painted. The presses are paced well within the pad's rate.
// Each figure is printed as a "figure:" line for bench/run.sh to collect.
//
// BENCH_PAD_PRESSES sets the number of presses of each kind (30 by default).

#include <algorithm>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include "BenchSupport.h"
#include "DesktopPots.h"
#include "Main.h"
#include "Paints.h"
#include "Scoreboard.h"
#include "Server.h"

namespace {

using bench::median;

// Within the pad's own rate once its run of presses is spent: a marker's
// steady pace.
constexpr int apartMs = 250;
const QByteArray padId = QByteArrayLiteral("benchpad1");

int pressesOfEachKind()
{
    const int asked = qEnvironmentVariableIntValue("BENCH_PAD_PRESSES");
    return asked > 0 ? asked : 30;
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// One press of the pad on a connection of its own: the request as the pad's
// page sends it, and what has come of it so far.
class PadPress
{
public:
    PadPress(quint16 port, const QByteArray &code, const QByteArray &body) : m_port(port)
    {
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        m_request = "POST /pad/press HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host
                  + "\r\nContent-Type: application/json\r\nAuthorization: Bearer " + code
                  + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    // Connects and sends; the socket writes the request once connected.
    void send()
    {
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        m_socket.write(m_request);
    }
    // The answer, once the feed has closed the connection after it.
    std::optional<QByteArray> answer()
    {
        m_answer += m_socket.readAll();
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            return std::nullopt;
        return m_answer;
    }

private:
    quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_request;
    QByteArray m_answer;
};

} // namespace

class BenchPad : public QObject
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
        MainScreen->feedServer()->setPadOn(true);
    }
    void cleanup() { m_board.reset(); }

    void fromTapToPaintAndToThePad();
    void theSameClickedOnTheDesktop();

private:
    std::optional<Scoreboard> m_board;
};

void BenchPad::fromTapToPaintAndToThePad()
{
    const quint16 port = MainScreen->feedServer()->port();
    const QByteArray code = MainScreen->feedServer()->padCode().toLatin1();
    const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(port);

    // The pad's page, as it follows the board.
    QWebSocket page;
    int documents = 0;
    connect(&page, &QWebSocket::textMessageReceived, this, [&documents] { ++documents; });
    QNetworkRequest opening(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws?pad=%2").arg(port).arg(padId)));
    opening.setRawHeader("Origin", origin);
    page.open(opening);
    QTRY_COMPARE_WITH_TIMEOUT(documents, 1, 5000); // the document it connected to

    const int presses = pressesOfEachKind();
    std::vector<double> toPaint;
    std::vector<double> toPage;
    for (int pot = 0; pot < presses; ++pot) {
        bench::turnFor(apartMs);
        const QByteArray ball = pot % 2 ? "black" : "red";
        PadPress press(port, code, R"({"pad":")" + padId + R"(","action":"pot","ball":")" + ball + "\"}");
        const int paints = Paints::of(bench::firstScore());
        const int documentsBefore = documents;
        std::optional<double> painted;
        std::optional<double> shown;
        std::optional<QByteArray> answer;
        QElapsedTimer clock;
        clock.start();
        press.send();
        while ((!painted || !shown || !answer) && clock.elapsed() < 2000) {
            QCoreApplication::processEvents();
            const double now = clock.nsecsElapsed() / 1e6;
            if (!painted && Paints::of(bench::firstScore()) != paints)
                painted = now;
            if (!shown && documents != documentsBefore)
                shown = now;
            answer = press.answer();
        }
        QVERIFY2(answer && answer->startsWith("HTTP/1.1 200 OK") && answer->endsWith(R"({"taken":true})"),
                 qPrintable(QStringLiteral("press %1: %2").arg(pot).arg(QString::fromLatin1(answer.value_or("")))));
        QVERIFY2(painted && shown, qPrintable(QStringLiteral("press %1 was not shown").arg(pot)));
        toPaint.push_back(*painted);
        toPage.push_back(*shown);
    }

    std::printf("figure: pad_to_paint_ms=%.3f pad_to_paint_max_ms=%.3f pad_to_page_ms=%.3f "
                "pad_to_page_max_ms=%.3f pad_presses=%zu\n",
                median(toPaint), worst(toPaint), median(toPage), worst(toPage), toPaint.size());
}

void BenchPad::theSameClickedOnTheDesktop()
{
    const std::vector<double> clicks = bench::potsAsAtATable(0, pressesOfEachKind(), apartMs);
    std::printf("figure: pad_click_to_paint_ms=%.3f pad_click_to_paint_max_ms=%.3f\n", median(clicks), worst(clicks));
}

QTEST_MAIN(BenchPad)
#include "bench_pad.moc"
