#pragma once
// The broker and the table a program publishes to, as the command line gives
// them (--mqtt [mqtt://|mqtts://]HOST[:PORT] --table NAME, and the user, its
// password's file and a venue's own CA), read and checked before anything
// starts.

#include <optional>
#include <string>
#include <string_view>

#include "BrokerSettings.h"

namespace mqtt {

inline constexpr int longestTableName = 64; // characters

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT; an IPv6 address with a port needs
// the brackets. Any of them may follow mqtt:// (the same) or mqtts:// (TLS,
// on port 8883 unless given). Nothing when it cannot be read, with the
// reason in `error`, which never repeats a user or password written into
// the address.
std::optional<Broker> readBroker(std::string_view text, std::string &error);

// Why a user name cannot be given to the broker; empty when it can.
std::string userNameProblem(std::string_view name);

// The password kept in a file: its first line, without the line break.
// Nothing when the file cannot be read or holds none, with the reason in
// `error`, which names the file but never shows what it holds.
std::optional<std::string> readPasswordFile(const std::string &path, std::string &error);

// Why a file of certificates cannot be read; empty when it can.
std::string unreadableFileProblem(const std::string &path);

// Why a table name cannot be a level of a topic; empty when it can.
std::string tableNameProblem(std::string_view name);

} // namespace mqtt
