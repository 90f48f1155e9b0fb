/*
 * Publishes game records on a test broker. wonRecord() turns seeded steps of a one-frame game into
 * JSON. publish() pipes each message to mosquitto_pub on its stdin, and fileGames() publishes one
 * record for each new identity.
 */
#include "FiledGames.h"

#include <QProcess>

#include "Broker.h"
#include "JsonRecord.h"
#include "SeededSteps.h"

namespace filed {

QByteArray wonRecord(const std::string &gameId)
{
    using namespace seeded;
    // A fixed start, so records differ only in their identity.
    Steps steps(setup("Ann", "Bea", 1), QDateTime(QDate(2026, 12, 11), QTime(19, 30)));
    steps.then(1, {red, black, endFrame, closeFrame});
    QString error;
    return report::toJson(steps.events(), error, gameId);
}

bool publish(const Broker &broker, const QString &topic, const QByteArray &message)
{
    QProcess publisher;
    publisher.start(QStringLiteral("mosquitto_pub"),
                    {"-h", "127.0.0.1", "-p", QString::number(broker.port()), "-q", "1", "-t", topic, "-s"});
    // -s makes mosquitto_pub read the message from its stdin, and closing the write channel ends
    // it.
    publisher.write(message);
    publisher.closeWriteChannel();
    return publisher.waitForFinished(10000) && publisher.exitStatus() == QProcess::NormalExit
        && publisher.exitCode() == 0;
}

std::vector<std::string> fileGames(const Broker &broker, const QString &prefix, int count)
{
    std::vector<std::string> ids;
    for (int game = 0; game < count; ++game) {
        ids.push_back(newGameId());
        // Stops at the first failure and returns no identities, even though earlier records stay
        // on the broker.
        if (!publish(broker, prefix + QString::fromStdString(ids.back()), wonRecord(ids.back())))
            return {};
    }
    return ids;
}

} // namespace filed
