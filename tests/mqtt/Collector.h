#pragma once
// A subscriber at QoS 1 with a session the broker keeps while it is away, as
// a league's collector of results is: once made, every message published on
// its topics is kept for it until it reads it, so a test makes it before the
// program publishes and reads whenever it likes. Over a broker's restart
// too, when the broker keeps its sessions on disk (keepSessions()).

#include <QByteArray>
#include <QList>
#include <QString>

class Broker;

class Collector
{
public:
    struct Message
    {
        QString topic;
        QByteArray body;
    };

    // `topics`: a filter, "cuetally/+/games/#" say.
    Collector(const Broker &broker, const QString &topics);

    // Subscribes, and returns once the broker has said so.
    bool subscribe();
    // The messages kept for it, in order: `count` of them, or fewer when
    // the time is up first.
    QList<Message> read(int count, int seconds);

    // The broker's configuration lines that keep sessions across its
    // restarts, in its own folder; to be given to Broker::configure (the
    // first as its global lines, the second after its own).
    static QString keepSessionsGlobal();
    static QString keepSessions();

private:
    QStringList arguments() const;

    const int m_port;
    const QString m_topics;
    const QString m_id;
};
