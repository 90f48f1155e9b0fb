// What viewers on the venue's broker cost, measured in the whole program run
// inside a test: the program publishes to a mosquitto started by
// bench/viewers.sh (over TCP), and N simulated viewers subscribe to the
// table's state through the broker's WebSocket listener (bench/viewers/,
// MQTT.js clients in one node process on loopback). For N = 0, 1, 100 and
// 1,000, steps alternate between a pot and its undo, one at a time, and for
// each:
//   - from the press to the step's document at the last of the N viewers
//     (median and 99th percentile), both ends read on the system's monotonic
//     clock;
//   - from the press to the new score painted;
//   - the broker's CPU per step, for the plan past one machine
//     (docs/scale.md);
//   - the program's CPU (all its threads) per step, at a step every 150 ms
//     whatever N (each published on its own, with viewers or without), the
//     wait for the viewers blocked.
// The program publishes once per change whatever N: the last two must not
// grow with N. Each figure is printed as a "figure:" line.
//
//     bench_viewers BROKER_PORT WEBSOCKET_PORT VIEWERS_SCRIPT STEPS BROKER_PID

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "ColourLabel.h"
#include "Document.h"
#include "Game.h"
#include "Main.h"
#include "Paints.h"
#include "Publisher.h"
#include "Scoreboard.h"

namespace {

using bench::median;

int brokerPort = 0;
int webSocketPort = 0;
QString viewersScript;
int steps = 200;
QString brokerPid;
// A step every so often, as an operator at a table makes them at most.
constexpr int stepEveryMs = 150;

const QString table = QStringLiteral("Bench");

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double cpuMs()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(used.ru_utime) + ms(used.ru_stime);
}

// The CPU the broker has used, from its status in /proc, in ms.
double brokerCpuMs()
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(brokerPid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the program's name, which is in brackets: utime and
    // stime are the 12th and 13th.
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Times the program was made to give way to another process, as it ran.
long preemptions()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return used.ru_nivcsw;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(double(values.size()) * share))];
}

ColourLabel *score()
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(QStringLiteral("MainScreen"), QStringLiteral("p1name")));
}

// The red, or the last step taken back.
void step(int number)
{
    if (number % 2 == 0) {
        const QPoint red = Scoreboard::clientArea()->mapTo(MainScreen, QPoint(310, 256));
        QTest::mouseClick(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, red);
    } else {
        QTest::keyClick(MainScreen, Qt::Key_Z, Qt::ControlModifier);
    }
}

// The MD5 of the document now, as the viewers name each message they have.
QByteArray documentKey()
{
    return QCryptographicHash::hash(feed::document(Scoreboard::game().board(), QStringLiteral("en")),
                                    QCryptographicHash::Md5)
        .toHex();
}

// The viewers' lines: "ready" once each has the retained state, then
// "all KEY NS" once all have the document of that key, at NS.
class Viewers
{
public:
    explicit Viewers(int count) : m_count(count)
    {
        if (count == 0)
            return;
        m_node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_node.start(QStringLiteral("node"), {viewersScript, QStringLiteral("ws://127.0.0.1:%1").arg(webSocketPort),
                                              QStringLiteral("cuetally/%1/state").arg(table), QString::number(count)});
    }
    ~Viewers()
    {
        if (m_node.state() != QProcess::NotRunning) {
            m_node.kill();
            m_node.waitForFinished(5000);
        }
    }
    bool ready(int withinMs) { return m_count == 0 || waitFor("ready", withinMs).has_value(); }
    // When all have had the document of that key; the time it came, or
    // nothing within the time.
    std::optional<std::int64_t> allHave(const QByteArray &key, int withinMs)
    {
        if (m_count == 0)
            return monotonicNs();
        const std::optional<QByteArray> line = waitFor("all " + key, withinMs);
        return line ? std::optional<std::int64_t>(line->split(' ').value(2).toLongLong()) : std::nullopt;
    }

private:
    std::optional<QByteArray> waitFor(const QByteArray &start, int withinMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < withinMs) {
            while (m_node.canReadLine()) {
                const QByteArray line = m_node.readLine().trimmed();
                if (line.startsWith(start))
                    return line;
            }
            // Blocked, not polling: the wait costs the program no CPU.
            m_node.waitForReadyRead(int(std::max<qint64>(1, withinMs - clock.elapsed())));
        }
        return std::nullopt;
    }

    int m_count;
    QProcess m_node;
};

} // namespace

class BenchViewers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board.emplace(); // its clock stands still
        m_board->startGame();
        bench::holdTimers();
        const mqtt::Settings settings{{"127.0.0.1", brokerPort}, table.toStdString()};
        m_publisher = std::make_unique<mqtt::Publisher>(settings, Scoreboard::game().asSource());
    }
    void cleanup()
    {
        m_publisher.reset();
        m_board.reset();
    }

    void stepsToViewers_data();
    void stepsToViewers();

private:
    std::optional<Scoreboard> m_board;
    std::unique_ptr<mqtt::Publisher> m_publisher;
};

void BenchViewers::stepsToViewers_data()
{
    QTest::addColumn<int>("viewers");
    for (int viewers : {0, 1, 100, 1000})
        QTest::newRow(qPrintable(QString::number(viewers))) << viewers;
}

void BenchViewers::stepsToViewers()
{
    QFETCH(int, viewers);
    Viewers watching(viewers);
    QVERIFY2(watching.ready(60000), "the viewers did not all subscribe");

    std::vector<double> toLastViewer;
    std::vector<double> toPaint;
    const double cpuBefore = cpuMs();
    const double brokerBefore = brokerCpuMs();
    const long preemptedBefore = preemptions();
    for (int number = 0; number < steps; ++number) {
        const int paints = Paints::of(score());
        const std::int64_t pressed = monotonicNs();
        step(number);
        while (Paints::of(score()) == paints && monotonicNs() - pressed < 1'000'000'000)
            QCoreApplication::processEvents();
        toPaint.push_back(double(monotonicNs() - pressed) / 1e6);
        const std::optional<std::int64_t> arrived = watching.allHave(documentKey(), 10000);
        QVERIFY2(arrived, qPrintable(QStringLiteral("step %1 did not reach every viewer").arg(number)));
        toLastViewer.push_back(double(*arrived - pressed) / 1e6);
        // The next step when its time comes, whatever N: what the program
        // spends in the time between (the journal's syncs, the link kept
        // alive) is then the same for every N, and every step is published
        // on its own.
        const std::int64_t next = pressed + stepEveryMs * 1'000'000;
        if (monotonicNs() < next)
            QThread::usleep(unsigned((next - monotonicNs()) / 1000));
    }
    const double cpuPerStep = (cpuMs() - cpuBefore) / steps;
    const double brokerPerStep = (brokerCpuMs() - brokerBefore) / steps;
    const double preemptedPerStep = double(preemptions() - preemptedBefore) / steps;
    std::printf("figure: viewers=%d to_last_viewer_ms=%.3f to_last_viewer_p99_ms=%.3f press_to_paint_ms=%.3f "
                "press_to_paint_p99_ms=%.3f program_cpu_per_step_ms=%.3f preempted_per_step=%.2f "
                "broker_cpu_per_step_ms=%.3f document_bytes=%lld steps=%d\n",
                viewers, viewers ? median(toLastViewer) : 0.0, viewers ? percentile(toLastViewer, 0.99) : 0.0,
                median(toPaint), percentile(toPaint, 0.99), cpuPerStep, preemptedPerStep, brokerPerStep,
                static_cast<long long>(feed::document(Scoreboard::game().board(), QStringLiteral("en")).size()), steps);
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_viewers BROKER_PORT WEBSOCKET_PORT VIEWERS_SCRIPT STEPS BROKER_PID\n");
        return 2;
    }
    brokerPort = std::atoi(argv[1]);
    webSocketPort = std::atoi(argv[2]);
    viewersScript = QString::fromLocal8Bit(argv[3]);
    steps = std::max(2, std::atoi(argv[4]));
    brokerPid = QString::fromLocal8Bit(argv[5]);
    QApplication app(argc, argv);
    BenchViewers bench;
    // Qt Test takes only the program's name.
    return QTest::qExec(&bench, 1, argv);
}

#include "bench_viewers.moc"
