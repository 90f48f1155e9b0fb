#pragma once
// A real mosquitto broker for a test, on a free port of the loopback
// interface, keeping nothing on disk: started, stopped and started again on
// the same port. And mosquitto_sub, to read what the broker holds as any
// subscriber would.

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A subscriber process, ended when it goes.
struct EndProcess
{
    void operator()(QProcess *process) const;
};
using Subscriber = std::unique_ptr<QProcess, EndProcess>;

class Broker
{
public:
    Broker();
    ~Broker();
    Broker(const Broker &) = delete;
    Broker &operator=(const Broker &) = delete;

    // Starts the broker and returns once it listens. The first start looks
    // for a free port, trying again if another program takes it first; later
    // ones use the same port.
    bool start();
    void stop();
    // Stops it dead in its tracks: it keeps its connections but answers
    // nothing, as a broker that hangs.
    bool freeze();
    // Ends it at once, as a crash does, without a word to its clients.
    void crash();

    // Configuration of a test's own, written at each start: `global` before
    // the broker's own listener (options such as per_listener_settings must
    // come first), `more` after its lines. In both, "%PORT1%", "%PORT2%" ...
    // stand for `furtherPorts` more free ports, chosen with the broker's own
    // (furtherPort(1) ...), and "%DIR%" for the folder of filePath().
    void configure(const QString &global, const QString &more, int furtherPorts = 0);
    int furtherPort(int n) const { return m_furtherPorts.value(n - 1); }
    // A file in the broker's own temporary folder, for a test's passwords,
    // access lists and certificates.
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // What the broker has logged since it was first started.
    QByteArray log();

    int port() const { return m_port; }
    // HOST:PORT, as --mqtt takes it.
    QString address() const;

    // The message retained on a topic, as a new subscriber gets it; nothing
    // when none comes within the given seconds.
    std::optional<QByteArray> retained(const QString &topic, int seconds = 5) const;
    // The message retained on a topic, read again and again until it is the
    // one wanted or the time is up: then the last one read.
    std::optional<QByteArray> retainedOnce(const QString &topic, const std::function<bool(const QByteArray &)> &wanted,
                                           int milliseconds) const;

    // A subscriber that stays to take up to `count` messages of a topic as
    // they are published, one a line, and leaves after `seconds`.
    Subscriber listen(const QString &topic, int count, int seconds) const;

private:
    bool run();
    QStringList subscriberArguments(const QString &topic) const;

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    QString m_global;
    QString m_more;
    int m_furtherCount = 0;
    QList<int> m_furtherPorts;
    QByteArray m_log;
};
