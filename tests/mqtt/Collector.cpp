#include "Collector.h"

#include <pwd.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QProcess>

#include "Broker.h"

namespace {

// Each collector a session of its own, in one test and across tests run at
// once on one machine.
QString newId()
{
    static QAtomicInt made;
    return QStringLiteral("collector-%1-%2").arg(QCoreApplication::applicationPid()).arg(made.fetchAndAddRelaxed(1));
}

} // namespace

Collector::Collector(const Broker &broker, const QString &topics)
    : m_port(broker.port()), m_topics(topics), m_id(newId())
{
}

QStringList Collector::arguments() const
{
    return {"-h", "127.0.0.1", "-p", QString::number(m_port), "-t", m_topics, "-q", "1", "-c", "-i", m_id};
}

bool Collector::subscribe()
{
    QProcess subscriber;
    subscriber.start(QStringLiteral("mosquitto_sub"), arguments() << QStringLiteral("-E"));
    return subscriber.waitForFinished(10000) && subscriber.exitStatus() == QProcess::NormalExit
        && subscriber.exitCode() == 0;
}

QList<Collector::Message> Collector::read(int count, int seconds)
{
    // Each message on a line of its own whatever it holds: its body in
    // hexadecimal, then its topic, which may hold spaces.
    QProcess subscriber;
    subscriber.start(QStringLiteral("mosquitto_sub"), arguments() << "-C" << QString::number(count) << "-W"
                                                                  << QString::number(seconds) << "-F"
                                                                  << "%x %t");
    subscriber.waitForFinished((seconds + 10) * 1000);
    QList<Message> messages;
    for (const QByteArray &line : subscriber.readAllStandardOutput().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            messages.append({QString::fromUtf8(line.mid(space + 1)), QByteArray::fromHex(line.left(space))});
    }
    return messages;
}

QString Collector::keepSessionsGlobal()
{
    // Run by root, the broker would otherwise become another user, who
    // cannot write in the test's folder; for anyone else it changes nothing.
    const passwd *user = ::getpwuid(::geteuid());
    return user ? QStringLiteral("user %1\n").arg(QString::fromLocal8Bit(user->pw_name)) : QString();
}

QString Collector::keepSessions()
{
    return QStringLiteral("persistence true\npersistence_location %DIR%/\n");
}
