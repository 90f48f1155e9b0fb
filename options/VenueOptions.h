#pragma once
// The broker and the table a program publishes to, as the command line gives
// them (--mqtt HOST[:PORT] --table NAME), read and checked before anything
// starts.

#include <optional>
#include <string>
#include <string_view>

#include "BrokerSettings.h"

namespace mqtt {

inline constexpr int longestTableName = 64; // characters

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT; an IPv6 address with a port needs
// the brackets. Nothing when it cannot be read, with the reason in `error`.
std::optional<Broker> readBroker(std::string_view text, std::string &error);

// Why a table name cannot be a level of a topic; empty when it can.
std::string tableNameProblem(std::string_view name);

} // namespace mqtt
