#pragma once
// The program's options, read and checked before anything starts: the
// folder of games, the game to take up, the live feed, the venue's broker,
// and the listing and exports that end the program without a window.

#include <cstdint>
#include <optional>
#include <string>

#include <QtGlobal>

#include "BrokerSettings.h"
#include "CommandLine.h"

struct Options
{
    std::string dataDir;
    bool resume = false;
    std::optional<std::string> language; // for this run, ahead of the one kept
    std::optional<quint16> feedPort;
    std::string feedAddress = "127.0.0.1";
    bool pad = false; // the scoring pad served with the feed
    std::optional<mqtt::Settings> venue;
    // The league's broker to collect the venues' games from (its table name
    // unused).
    std::optional<mqtt::Settings> collect;
    bool listGames = false;
    std::optional<std::int64_t> exportGame;
    report::ExportFiles exportFiles;
    bool listPlayers = false;
    std::optional<std::string> league; // the competition whose table is exported
    report::Span leagueDays;           // the days of its games
};

// Reads the options; false when one is refused, which it says on standard
// error with the usage. "--help" prints the usage and ends the program.
bool readOptions(int argc, char *argv[], Options &options);

// Where the games are kept: --data-dir, or $XDG_DATA_HOME/cuetally.
std::string dataFolder(const Options &options);

// The live feed's location on an address and a port, as a browser takes it:
// "http://127.0.0.1:8080/", and an IPv6 address in brackets, so that its
// colons are not taken for the port's ("http://[::1]:8080/").
std::string feedLocation(const std::string &address, quint16 port);
