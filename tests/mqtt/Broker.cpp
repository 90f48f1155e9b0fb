/*
 * Runs a real mosquitto process for a test and talks to it with mosquitto_sub. start() chooses the
 * broker's port, and any further ports, on its first call only, then hands each try to run().
 * run() rewrites the configuration in the temporary folder and waits until the broker's merged
 * output says it is running. configure() must come before the first start, because the further
 * ports are chosen only then. retained(), retainedOnce() and listen() each run mosquitto_sub
 * against the port that start() kept.
 */
#include "Broker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// Tries a start makes; on the first start each try takes fresh ports.
constexpr int attempts = 5;
const QString loopback = QStringLiteral("127.0.0.1");

// A port nothing listens on just now; another program may still take it
// before the broker does.
int freePort()
{
    // The probe closes when it goes, so the port it found is free again for the broker to take; 0
    // when even the probe cannot listen.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Debian keeps the broker in /usr/sbin, which a user's PATH may leave out.
QString brokerProgram()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
    // When neither search finds it, the program name is empty and run() fails at waitForStarted.
    return !onPath.isEmpty()
             ? onPath
             : QStandardPaths::findExecutable(QStringLiteral("mosquitto"),
                                              {QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/sbin")});
}

} // namespace

Broker::Broker()
{
    // The broker logs to stderr, and merging lets run() and log() read that from one channel.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

Broker::~Broker()
{
    // stop() does nothing when the broker is not running, so a destructor after stop() or crash()
    // is harmless.
    stop();
}

QString Broker::address() const
{
    return loopback + QLatin1Char(':') + QString::number(m_port);
}

bool Broker::start()
{
    // Decided once, before the loop: once a port is set, every later try reuses it, so if another
    // program holds it all five tries fail.
    const bool firstStart = m_port == 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (firstStart) {
            m_port = freePort();
            // Cleared so a retry replaces the last try's ports instead of adding to them.
            m_furtherPorts.clear();
            for (int further = 0; further < m_furtherCount; ++further)
                m_furtherPorts.append(freePort());
        }
        // A port of 0 means the probe failed, so the broker is not run on it.
        if (m_port != 0 && run())
            return true;
    }
    return false;
}

bool Broker::run()
{
    // The same file at each start, truncated, so a restart reads the current m_global and m_more.
    const QString configuration = m_folder.filePath(QStringLiteral("mosquitto.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // With further ports {40001, 40002}, "%PORT2%" becomes "40002"; the closing % keeps "%PORT1%"
    // from matching inside "%PORT10%".
    const auto filledIn = [this](QString lines) {
        for (int n = 1; n <= m_furtherPorts.size(); ++n)
            lines.replace(QStringLiteral("%PORT%1%").arg(n), QString::number(furtherPort(n)));
        return lines.replace(QStringLiteral("%DIR%"), m_folder.path()).toUtf8();
    };
    // Global lines come first, ahead of the broker's own listener.
    file.write(filledIn(m_global));
    // Each message passed on at once, not held back until the one before
    // is acknowledged: a test that reads every step waits for none.
    file.write(QStringLiteral("listener %1 %2\n"
                              "allow_anonymous true\n"
                              "persistence false\n"
                              "set_tcp_nodelay true\n"
                              "log_dest stderr\n")
                   .arg(m_port)
                   .arg(loopback)
                   .toUtf8());
    // Written last, so a test's own listeners and bridges follow the broker's own lines.
    file.write(filledIn(m_more));
    file.close();

    m_process.start(brokerProgram(), {QStringLiteral("-c"), configuration});
    if (!m_process.waitForStarted(5000))
        return false;
    // It says it is running once it listens, and ends at once when it cannot.
    QByteArray said;
    // Ten seconds in all; the loop also ends as soon as the process exits.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // Short waits, so an exit is noticed within about 100 ms.
        m_process.waitForReadyRead(100);
        said += m_process.readAll();
        // Searched in everything read so far, so a word split across two reads still matches; only
        // a successful start's output goes into m_log.
        if (said.contains(" running")) {
            m_log += said;
            return true;
        }
    }
    // Ends a broker that never said it was running, so the next try can start the process again.
    stop();
    qWarning("mosquitto did not start on port %d: %s", m_port, said.constData());
    return false;
}

void Broker::configure(const QString &global, const QString &more, int furtherPorts)
{
    // Only stored: the lines take effect at the next start, and the number of further ports only
    // on the first one.
    m_global = global;
    m_more = more;
    m_furtherCount = furtherPorts;
}

QByteArray Broker::log()
{
    // What the broker has written so far, without waiting for more.
    while (m_process.state() == QProcess::Running && m_process.waitForReadyRead(0))
        ;
    // Also picks up output left behind after the process has ended.
    m_log += m_process.readAll();
    return m_log;
}

void Broker::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A polite end first; crash() follows if the broker is still there after five seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        crash();
}

bool Broker::freeze()
{
    // 0 when no process runs, so freeze() then fails at once.
    const qint64 id = m_process.processId();
    // SIGSTOP cannot be caught; kill() returning 0 only means it was sent, so the stop itself is
    // polled for below.
    if (id <= 0 || ::kill(pid_t(id), SIGSTOP) != 0)
        return false;
    // The third field of its status is "T" once it has stopped.
    const QString status = QStringLiteral("/proc/%1/stat").arg(id);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QFile file(status);
        // value(2) is empty when the line has fewer fields, which counts as not yet stopped.
        if (file.open(QIODevice::ReadOnly) && file.readAll().split(' ').value(2) == "T")
            return true;
        QThread::msleep(10);
    }
    return false;
}

void Broker::crash()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QStringList Broker::subscriberArguments(const QString &topic) const
{
    return {QStringLiteral("-h"), loopback, QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-t"), topic};
}

std::optional<QByteArray> Broker::retained(const QString &topic, int seconds) const
{
    QProcess subscriber;
    subscriber.start(QStringLiteral("mosquitto_sub"), subscriberArguments(topic)
                                                          << QStringLiteral("--retained-only") << QStringLiteral("-N")
                                                          << QStringLiteral("-C") << QStringLiteral("1")
                                                          << QStringLiteral("-W") << QString::number(seconds));
    // Ten seconds beyond -W's own limit for the tool to start and end; a timeout, a crash or a
    // nonzero exit gives nothing.
    if (!subscriber.waitForFinished((seconds + 10) * 1000) || subscriber.exitStatus() != QProcess::NormalExit
        || subscriber.exitCode() != 0)
        return std::nullopt;
    return subscriber.readAllStandardOutput();
}

std::optional<QByteArray> Broker::retainedOnce(const QString &topic,
                                               const std::function<bool(const QByteArray &)> &wanted,
                                               int milliseconds) const
{
    // Polled by the clock, not by counting tries: a read that finds nothing
    // takes its full second.
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        // One-second reads, so a topic with nothing retained costs about a second a try; the
        // deadline is checked only after each read, and the last read is returned even if it is
        // not the one wanted.
        std::optional<QByteArray> read = retained(topic, 1);
        if ((read && wanted(*read)) || deadline.hasExpired())
            return read;
        // Keeps the test's event loop running between reads.
        QTest::qWait(50);
    }
}

void EndProcess::operator()(QProcess *process) const
{
    // The deleter for Subscriber: the subscriber is killed, reaped and freed wherever its owner
    // goes.
    process->kill();
    process->waitForFinished(5000);
    delete process;
}

Subscriber Broker::listen(const QString &topic, int count, int seconds) const
{
    // The unique_ptr owns it from here, so an early return still ends the process.
    Subscriber subscriber(new QProcess);
    subscriber->start(QStringLiteral("mosquitto_sub"), subscriberArguments(topic)
                                                           << QStringLiteral("-C") << QString::number(count)
                                                           << QStringLiteral("-W") << QString::number(seconds));
    // Returns once the process runs, which can be before the broker has its subscription.
    subscriber->waitForStarted(5000);
    return subscriber;
}
