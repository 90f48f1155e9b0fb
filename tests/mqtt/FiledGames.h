#pragma once
// Records of games as the venues' tables file them, published on a real
// broker with mosquitto_pub: what a league's collector reads.

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "GameIds.h"

class Broker;

namespace filed {

using seeded::newGameId;

// A table's record of a game Ann won 1–0 over Bea, under the identity.
QByteArray wonRecord(const std::string &gameId);

// Publishes a message at QoS 1 on the broker; false when mosquitto_pub fails.
bool publish(const Broker &broker, const QString &topic, const QByteArray &message);

// Publishes a record of a game won for each of `count` new games on its
// table's topic, the topics' prefix given ("cuetally/3/games/"): the games'
// identities; none when one could not be published.
std::vector<std::string> fileGames(const Broker &broker, const QString &prefix, int count);

} // namespace filed
