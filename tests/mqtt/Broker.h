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
};
