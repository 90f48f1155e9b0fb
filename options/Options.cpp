/*
 * Parses the command line into Options in two stages. First, a loop recognises each argument and
 * checks single values at once. Then the broker and login arguments, gathered in VenueArguments,
 * are checked together by readVenue and readLogin, which build the MQTT settings for publishing
 * or, with --collect, for collecting. optionsGoTogether then refuses combinations the usage does
 * not allow. Each refusal prints its reason and the usage to standard error and makes readOptions
 * return false.
 */
#include "Options.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <arpa/inet.h>

#include <QDate>
#include <QStandardPaths>

#include "Languages.h"
#include "VenueOptions.h"

namespace {

// Printed to standard error after each refusal's message, and to standard output by --help.
const char *const usage =
    "usage: cuetally [--data-dir DIR] [--resume] [--language CODE] [--feed PORT [--feed-address ADDRESS] [--pad]]\n"
    "                [--mqtt HOST[:PORT] --table NAME [--mqtt-user NAME [--mqtt-password-file FILE]]\n"
    "                 [--mqtt-ca FILE]]\n"
    "       cuetally [--data-dir DIR] --list-games\n"
    "       cuetally [--data-dir DIR] --export GAME [--pdf FILE] [--csv DIR] [--json FILE] [--language CODE]\n"
    "       cuetally [--data-dir DIR] --players\n"
    "       cuetally [--data-dir DIR] --league NAME [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--pdf FILE] [--csv FILE]\n"
    "                [--language CODE]\n"
    "       cuetally [--data-dir DIR] --collect HOST[:PORT] [--mqtt-user NAME [--mqtt-password-file FILE]]\n"
    "                [--mqtt-ca FILE]\n"
    "  --data-dir DIR          keep the games in DIR (default: $XDG_DATA_HOME/cuetally)\n"
    "  --resume                take up the latest unfinished game at once\n"
    "  --language CODE         speak the language of CODE for this run: en, de, pl, th or zh_CN\n"
    "                          (default: the one chosen in View > Language, else English);\n"
    "                          with --export or --league, the language of the PDF (default: English)\n"
    "  --feed PORT             serve the live feed on PORT (0: any free port)\n"
    "  --feed-address ADDRESS  serve it on ADDRESS instead of 127.0.0.1\n"
    "  --pad                   serve the scoring pad with it (see View > Scoring Pad)\n"
    "  --mqtt HOST[:PORT]      publish the game to the MQTT broker at HOST (port 1883 by default);\n"
    "                          mqtts://HOST[:PORT] in TLS (port 8883 by default)\n"
    "  --table NAME            as table NAME, on cuetally/NAME/state; goes with --mqtt\n"
    "  --mqtt-user NAME        log in to the broker as NAME\n"
    "  --mqtt-password-file FILE  with the password on the first line of FILE\n"
    "  --mqtt-ca FILE          trust the broker's certificate by the CAs in FILE alone (with mqtts://)\n"
    "  --list-games            list the games on record, one a line, and end\n"
    "  --export GAME           export the game of that number (see --list-games), and end:\n"
    "    --pdf FILE            its record as a PDF\n"
    "    --csv DIR             its frames and breaks as DIR/frames.csv and DIR/breaks.csv\n"
    "    --json FILE           the whole game as JSON, to be opened again with Game > Open Record...\n"
    "  --players               list every player's figures, one a line, and end\n"
    "  --league NAME           export the table of the competition NAME, and end:\n"
    "    --from, --to DATE     of the games started from, and to, that day (both counted)\n"
    "    --pdf FILE            the standings, the results and the breaks of 50+ as a PDF\n"
    "    --csv FILE            the standings as CSV\n"
    "  --collect HOST[:PORT]   file the games the venues' tables file on the league's MQTT broker at HOST\n"
    "                          (mqtts:// in TLS, as --mqtt), until ended (Ctrl+C)\n"
    "  a FILE of - is standard output, for one file (never --export's --csv DIR)\n";

// A numeric IPv4 or IPv6 address, the latter with or without its scope
// ("fe80::1%eth0"): what the feed can listen on.
bool isNumericAddress(const std::string &text)
{
    in_addr four{};
    in6_addr six{};
    // Only the part before the first '%' is parsed as IPv6: "fe80::1%eth0" gives "fe80::1", and a
    // text without '%' is unchanged.
    const std::string withoutScope = text.substr(0, text.find('%'));
    // The sizes differ by exactly one only when '%' is the last character, as in "fe80::1%": a
    // scope marker with nothing after it.
    if (withoutScope.size() != text.size() && withoutScope.size() + 1 == text.size())
        return false; // a '%' with no scope after it
    // IPv4 is tried only when there was no '%', since a scope goes with IPv6 alone; inet_pton
    // returns 1 only for a complete numeric address, so host names are refused.
    return (withoutScope.size() == text.size() && inet_pton(AF_INET, text.c_str(), &four) == 1)
        || inet_pton(AF_INET6, withoutScope.c_str(), &six) == 1;
}

// Always returns false, so a check can end with `return ok || refuse(...)` or `return
// refuse(...)`; the message goes before the whole usage.
bool refuse(const std::string &message)
{
    std::fprintf(stderr, "cuetally: %s\n%s", message.c_str(), usage);
    return false;
}

// An option with a value, as "--name VALUE" or "--name=VALUE", at argv[i].
bool takeValue(int argc, char *argv[], int &i, std::string_view name, std::string &value)
{
    const std::string_view given = argv[i];
    // The spaced form needs a following argument; when the option comes last this fails, and
    // readOptions reports the option as missing its value.
    if (given == name && i + 1 < argc) {
        value = argv[++i];
        return true;
    }
    // Requiring '=' right after the name keeps a shorter option from matching a longer one:
    // "--feed" does not take "--feed-address=::1", because '-' follows. "--pdf=" yields an empty
    // value.
    if (given.size() > name.size() && given.starts_with(name) && given[name.size()] == '=') {
        value = given.substr(name.size() + 1);
        return true;
    }
    return false;
}

bool allDigits(const std::string &text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A port number as typed: digits only, 0 to 65535.
std::optional<quint16> portNumber(const std::string &text)
{
    // At most five digits keeps stol from overflowing; leading zeros are allowed, so "00080" is
    // port 80, while "65536" is refused by the range check.
    if (!allDigits(text) || text.size() > 5)
        return std::nullopt;
    const long value = std::stol(text);
    return value <= 65535 ? std::optional<quint16>(static_cast<quint16>(value)) : std::nullopt;
}

// A game's number as the list of games gives it: digits only, from 1.
std::optional<std::int64_t> gameNumber(const std::string &text)
{
    // Eighteen digits always fit in a long long, so stoll cannot throw; "0" and "000" parse to
    // zero and are refused.
    if (!allDigits(text) || text.size() > 18)
        return std::nullopt;
    const long long value = std::stoll(text);
    return value >= 1 ? std::optional<std::int64_t>(value) : std::nullopt;
}

// A day as YYYY-MM-DD, a real one.
std::optional<std::string> isoDay(const std::string &text)
{
    const QDate day = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    // The length check insists on exactly ten characters, YYYY-MM-DD; the text is kept as typed,
    // so fixed-width days compare in date order as strings.
    if (text.size() != 10 || !day.isValid())
        return std::nullopt;
    return text;
}

// The venue's options as given, to be checked together.
struct VenueArguments
{
    // Each field holds the last value given for its option, or nothing when the option was absent;
    // the combination checks look at which fields are present.
    std::optional<std::string> broker;
    std::optional<std::string> collect; // the league's broker
    std::optional<std::string> table;
    std::optional<std::string> user;
    std::optional<std::string> passwordFile;
    std::optional<std::string> caFile;
};

// The user, and the password read from its file now: a file that cannot be
// read is refused before anything starts, not found out at the broker.
bool readLogin(const VenueArguments &given, mqtt::Settings &venue)
{
    if (given.passwordFile && !given.user)
        return refuse("--mqtt-password-file needs --mqtt-user NAME as well");
    if (!given.user)
        return true;
    const std::string problem = mqtt::userNameProblem(*given.user);
    if (!problem.empty())
        return refuse("--mqtt-user: " + problem);
    venue.user = *given.user;
    if (!given.passwordFile)
        return true;
    std::string error;
    // readPasswordFile returns no value on failure and fills `error`, which becomes the refusal;
    // the caller drops `settings` when this returns false.
    venue.password = mqtt::readPasswordFile(*given.passwordFile, error);
    return venue.password || refuse("--mqtt-password-file: " + error);
}

// The broker and the table name are checked here, before anything starts:
// the name becomes a level of every topic.
bool readVenue(const VenueArguments &given, std::optional<mqtt::Settings> &venue, bool &collect)
{
    // In collect mode the broker is taken from --collect, and --mqtt or --table alongside it is
    // refused before anything else is read.
    collect = given.collect.has_value();
    if (collect && (given.broker || given.table))
        return refuse("--collect goes with --data-dir, --mqtt-user, --mqtt-password-file and --mqtt-ca alone");
    const std::optional<std::string> &broker = collect ? given.collect : given.broker;
    const char *const brokerOption = collect ? "--collect" : "--mqtt";
    // With neither broker nor table there is no MQTT at all, so login and CA options given alone
    // are refused and `venue` stays untouched.
    if (!broker && !given.table) {
        if (given.user || given.passwordFile || given.caFile)
            return refuse("--mqtt-user, --mqtt-password-file and --mqtt-ca go with --mqtt and --table");
        return true;
    }
    if (!given.table && !collect)
        return refuse("--mqtt needs --table NAME as well");
    if (!broker)
        return refuse("--table needs --mqtt HOST[:PORT] as well");
    std::string error;
    std::optional<mqtt::Broker> address = mqtt::readBroker(*broker, error);
    if (!address)
        return refuse(std::string(brokerOption) + ": " + error);
    // Collecting has no table to check, so an empty problem lets it pass.
    const std::string problem = collect ? std::string() : mqtt::tableNameProblem(*given.table);
    if (!problem.empty())
        return refuse("--table: " + problem);
    if (given.caFile) {
        if (!address->tls)
            return refuse("--mqtt-ca goes with a broker in TLS (" + std::string(brokerOption)
                          + " mqtts://HOST[:PORT])");
        const std::string unreadable = mqtt::unreadableFileProblem(*given.caFile);
        if (!unreadable.empty())
            return refuse("--mqtt-ca: " + unreadable);
        address->caFile = *given.caFile;
    }
    // Built with the table (empty when collecting) and the default pauses of 1 and 30 seconds;
    // `venue` is assigned only after the login is read too, so on refusal it is left untouched.
    mqtt::Settings settings{*address, given.table.value_or(std::string())};
    if (!readLogin(given, settings))
        return false;
    venue = settings;
    return true;
}

// A league's table goes to a PDF, a CSV file or both; its days are in order.
bool leagueGoesTogether(const Options &options, bool windows)
{
    // `windows` is true for --resume, --feed or a publishing venue, none of which a league export
    // takes; --export and --json are refused too.
    const report::ExportFiles &files = options.exportFiles;
    if (windows || options.exportGame || !files.json.empty())
        return refuse("--league goes with --data-dir, --language, --from, --to, --pdf and --csv alone");
    // In league mode the --csv value names one file for the standings, kept in the csvFolder
    // field.
    if (files.pdf.empty() && files.csvFolder.empty())
        return refuse("--league needs --pdf FILE or --csv FILE");
    const report::Span &days = options.leagueDays;
    // Both days are ten-character YYYY-MM-DD strings, so string order is date order; an equal
    // --from and --to is allowed and covers one day.
    if (!days.from.empty() && !days.to.empty() && days.to < days.from)
        return refuse("--to " + days.to + " is before --from " + days.from);
    return true;
}

// Standard output ("-") takes one file: not two of them, nor --export's
// --csv, which names a folder for two.
bool standardOutputTakesOne(const report::ExportFiles &files, bool exportGame)
{
    // --export writes two CSV files into this folder, so "-" cannot stand for it; under --league
    // the same field names one file, and "-" passes here.
    if (exportGame && files.csvFolder == "-")
        return refuse("--csv of --export names a folder, for frames.csv and breaks.csv: standard output (-) "
                      "takes one file");
    // Each of the three files named "-" counts once: --pdf - with --json - counts two and is
    // refused.
    const int toOutput = int(files.pdf == "-") + int(files.csvFolder == "-") + int(files.json == "-");
    return toOutput <= 1 || refuse("only one file can go to standard output (-)");
}

// The options that list or export go only with the data folder, and with
// each other as the usage shows.
bool optionsGoTogether(const Options &options)
{
    const report::ExportFiles &files = options.exportFiles;
    const bool anyFile = !files.pdf.empty() || !files.csvFolder.empty() || !files.json.empty();
    // --resume, --feed or a publishing venue; a --collect broker is no longer in `venue` by now,
    // since readOptions has moved it to `collect`.
    const bool windows = options.resume || options.feedPort || options.venue;
    if (options.pad && !options.feedPort)
        return refuse("--pad goes with --feed PORT");
    // Collecting excludes every other mode and option except the data folder and the login; the
    // login options were already checked by readVenue.
    if (options.collect
        && (windows || options.pad || options.exportGame || anyFile || options.listGames || options.listPlayers
            || options.league))
        return refuse("--collect goes with --data-dir, --mqtt-user, --mqtt-password-file and --mqtt-ca alone");
    const bool days = !options.leagueDays.from.empty() || !options.leagueDays.to.empty();
    const bool players = options.listPlayers;
    if (options.listGames && (windows || options.exportGame || anyFile || players || options.league))
        return refuse("--list-games goes with --data-dir and --language alone");
    if (players && (windows || options.exportGame || anyFile || options.league || days))
        return refuse("--players goes with --data-dir and --language alone");
    if (days && !options.league)
        return refuse("--from and --to go with --league NAME");
    // Checked ahead of the league and export checks, so a doubled "-" is reported before their
    // combination errors.
    if (!standardOutputTakesOne(files, options.exportGame.has_value()))
        return false;
    if (options.league)
        return leagueGoesTogether(options, windows);
    if (options.exportGame && windows)
        return refuse("--export goes with --data-dir, --language, --pdf, --csv and --json alone");
    if (options.exportGame && !anyFile)
        return refuse("--export needs at least one of --pdf FILE, --csv DIR and --json FILE");
    if (!options.exportGame && anyFile)
        return refuse("--pdf, --csv and --json go with --export GAME (--pdf and --csv with --league NAME too)");
    return true;
}

} // namespace

bool readOptions(int argc, char *argv[], Options &options)
{
    // Used only to tell an option that takes a value but came last from an unknown one;
    // --mqtt-password is absent because it has its own branch.
    const std::string_view withValues[] = {
        "--data-dir", "--feed",     "--feed-address", "--mqtt", "--table", "--mqtt-user", "--mqtt-password-file",
        "--mqtt-ca",  "--export",   "--pdf",          "--csv",  "--json",  "--league",    "--from",
        "--to",       "--language", "--collect"};
    VenueArguments venue;
    // Arguments are taken in order, and a later repeat of an option overwrites the earlier value;
    // the first invalid argument ends parsing.
    for (int i = 1; i < argc; ++i) {
        std::string value;
        const std::string_view given = argv[i];
        // A file to export to, named with its option.
        const auto exportFile = [&](std::string &file) {
            // Catches empty names, as from "--pdf=" or an empty argument; the message names the
            // option without any "=VALUE" part.
            file = value;
            return !file.empty() || refuse(std::string(given.substr(0, given.find('='))) + " needs a name");
        };
        if (given == "--resume") {
            options.resume = true;
        } else if (given == "--pad") {
            options.pad = true;
        } else if (given == "--list-games") {
            options.listGames = true;
        } else if (given == "--players") {
            options.listPlayers = true;
        } else if (takeValue(argc, argv, i, "--data-dir", value)) {
            options.dataDir = value;
        } else if (takeValue(argc, argv, i, "--feed", value)) {
            // Zero is accepted, meaning any free port, as the usage says.
            options.feedPort = portNumber(value);
            if (!options.feedPort)
                return refuse("--feed: '" + value + "' is not a port (0 to 65535)");
        } else if (takeValue(argc, argv, i, "--feed-address", value)) {
            if (!isNumericAddress(value))
                return refuse("--feed-address: '" + value + "' is not an address to listen on");
            options.feedAddress = value;
        } else if (takeValue(argc, argv, i, "--language", value)) {
            if (!languages::find(QString::fromStdString(value)))
                return refuse("--language: '" + value
                              + "' is not a language the program speaks (en, de, pl, th, zh_CN)");
            options.language = value;
        } else if (takeValue(argc, argv, i, "--mqtt", value)) {
            // The broker, table and login values are only gathered here; their checks wait for
            // readVenue, after every argument has been seen, because they depend on each other.
            venue.broker = value;
        } else if (takeValue(argc, argv, i, "--collect", value)) {
            venue.collect = value;
        } else if (takeValue(argc, argv, i, "--table", value)) {
            venue.table = value;
        } else if (takeValue(argc, argv, i, "--mqtt-user", value)) {
            venue.user = value;
        } else if (takeValue(argc, argv, i, "--mqtt-password-file", value)) {
            venue.passwordFile = value;
        } else if (takeValue(argc, argv, i, "--mqtt-ca", value)) {
            venue.caFile = value;
        } else if (takeValue(argc, argv, i, "--export", value)) {
            options.exportGame = gameNumber(value);
            if (!options.exportGame)
                return refuse("'" + value + "' is not a game's number (see --list-games)");
        } else if (takeValue(argc, argv, i, "--league", value)) {
            // An empty name can come only from "--league=" or from an empty argument.
            if (value.empty())
                return refuse("--league needs a competition's name");
            options.league = value;
        } else if (takeValue(argc, argv, i, "--from", value) || takeValue(argc, argv, i, "--to", value)) {
            // Both options share one branch; `||` tries --to only when --from did not match, so
            // `given` tells which of the two it was.
            const bool from = given.starts_with("--from");
            if (!isoDay(value))
                return refuse(std::string(from ? "--from" : "--to") + ": '" + value + "' is not a day (YYYY-MM-DD)");
            (from ? options.leagueDays.from : options.leagueDays.to) = value;
        } else if (takeValue(argc, argv, i, "--pdf", value)) {
            if (!exportFile(options.exportFiles.pdf))
                return false;
        } else if (takeValue(argc, argv, i, "--csv", value)) {
            if (!exportFile(options.exportFiles.csvFolder))
                return false;
        } else if (takeValue(argc, argv, i, "--json", value)) {
            if (!exportFile(options.exportFiles.json))
                return false;
        } else if (given == "--help") {
            // Exits with status 0 at once, so no argument after --help is ever read.
            std::fputs(usage, stdout);
            std::exit(0);
        } else if (given == "--mqtt-password" || given.starts_with("--mqtt-password=")) {
            // Not repeated: what follows it is a password, which a command
            // line shows to every user of the machine.
            return refuse("a password is never taken on the command line: put it in a file, readable by you "
                          "alone, and give --mqtt-password-file FILE");
        } else if (i + 1 == argc
                   && std::find(std::begin(withValues), std::end(withValues), given) != std::end(withValues)) {
            // A value option given last has no value to take, so its takeValue call failed above;
            // it is reported as missing its value rather than as unknown.
            return refuse("option '" + std::string(given) + "' needs a value");
        } else {
            return refuse("unknown option '" + std::string(given) + "'");
        }
    }
    bool collect = false;
    // Checked after the loop, since the broker, table and login options may come in any order.
    if (!readVenue(venue, options.venue, collect))
        return false;
    // The same Settings serve collecting; moving them out leaves `venue` empty, so
    // optionsGoTogether does not see a publishing venue.
    if (collect)
        options.collect = std::exchange(options.venue, std::nullopt);
    return optionsGoTogether(options);
}

std::string dataFolder(const Options &options)
{
    if (!options.dataDir.empty())
        return options.dataDir;
    // The platform's generic data folder with the program's own subfolder appended; on Linux this
    // follows XDG_DATA_HOME.
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/cuetally"))
        .toStdString();
}

std::string feedLocation(const std::string &address, quint16 port)
{
    if (address.find(':') == std::string::npos)
        return "http://" + address + ":" + std::to_string(port) + "/";
    // A scope's '%' is written "%25" in a location ("fe80::1%25eth0").
    std::string inBrackets;
    for (const char c : address)
        inBrackets += c == '%' ? std::string("%25") : std::string(1, c);
    return "http://[" + inBrackets + "]:" + std::to_string(port) + "/";
}
