#pragma once
// The broker and the table a program publishes to, as the command line gives
// them (--mqtt HOST[:PORT] --table NAME), read and checked before anything
// starts, and the topics they make.

#include <optional>
#include <string>
#include <string_view>

namespace mqtt {

inline constexpr int defaultPort = 1883;
inline constexpr int longestTableName = 64; // characters

struct Broker {
    std::string host;
    int port = defaultPort;
};

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT; an IPv6 address with a port needs
// the brackets. Nothing when it cannot be read, with the reason in `error`.
std::optional<Broker> readBroker(std::string_view text, std::string &error);

// Why a table name cannot be a level of a topic; empty when it can.
std::string tableNameProblem(std::string_view name);

// "cuetally/NAME/state": the document, retained.
std::string stateTopic(std::string_view table);
// "cuetally/NAME/online": "true" while the program is connected, "false" once
// it has left or been lost; retained.
std::string onlineTopic(std::string_view table);

// Where and as what the program publishes, with --mqtt and --table.
struct Settings {
    Broker broker;
    std::string table; // checked by tableNameProblem()
    // The pauses between attempts to reach the broker grow from the first
    // to the longest, in whole seconds.
    unsigned firstPause = 1;
    unsigned longestPause = 30;
};

} // namespace mqtt
