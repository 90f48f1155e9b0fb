#pragma once
// Where and as what the program publishes the game on a venue's MQTT broker,
// as the options hand it to the publisher: plain values, read and checked
// with the other options (VenueOptions.h).

#include <optional>
#include <string>

namespace mqtt {

inline constexpr int defaultPort = 1883;
inline constexpr int defaultTlsPort = 8883;

struct Broker
{
    std::string host;
    int port = defaultPort;
    // mqtts://: the connection in TLS, the broker's certificate verified for
    // `host` against the system's certificate store, or against `caFile`
    // alone when one is given (--mqtt-ca).
    bool tls = false;
    std::string caFile{};
};

// Where and as what the program publishes, with --mqtt and --table.
struct Settings
{
    Broker broker;
    std::string table; // checked by tableNameProblem()
    // The pauses between attempts to reach the broker grow from the first
    // to the longest, in whole seconds.
    unsigned firstPause = 1;
    unsigned longestPause = 30;
    // --mqtt-user, and the password read from --mqtt-password-file: never
    // shown anywhere.
    std::string user{};
    std::optional<std::string> password{};
};

} // namespace mqtt
