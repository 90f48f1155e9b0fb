#pragma once
// cuetally --collect BROKER: the league's collector, without a window. It
// reads the records the venues' tables file on the league's broker, with a
// session the broker keeps under a fixed name, and files each into the games
// file of the data folder, saying on standard output what it filed and on
// standard error what it refused, until it is ended (Ctrl+C, SIGTERM).

#include <string>

#include "BrokerSettings.h"

namespace results {

// The session's name on the broker, the same at every start.
inline constexpr const char *collectorId = "cuetally-collector";

// The program's exit status: 0 once ended, 1 when the games file or the
// broker's reader cannot be had.
int collect(const std::string &folder, const mqtt::Settings &league, int argc, char *argv[]);

} // namespace results
