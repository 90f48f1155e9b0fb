#include "VenueOptions.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

namespace mqtt {

namespace {

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// The characters of UTF-8 text; nothing when it is not valid UTF-8. A byte
// order mark at the start is a character like any other: kept, to be
// refused.
std::optional<QList<uint>> charactersOf(std::string_view text)
{
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = fromUtf8(QByteArrayView(text.data(), qsizetype(text.size())));
    if (fromUtf8.hasError())
        return std::nullopt;
    return decoded.toUcs4();
}

bool anyControl(const QList<uint> &characters)
{
    return std::any_of(characters.cbegin(), characters.cend(), [](uint c) { return isControl(c); });
}

// Code points that are not characters, which MQTT does not allow in a topic.
bool isNonCharacter(char32_t c)
{
    return (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe;
}

// Characters that are not seen but change how the text around them is
// seen or ordered: the bidirectional controls (which can make one name look
// like another in a list of topics), the zero-width spaces and joiners, the
// byte order mark.
bool isInvisibleFormat(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format;
}

std::optional<int> readPort(std::string_view text)
{
    int port = 0;
    const char *end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, port);
    if (text.empty() || failure != std::errc() || stop != end || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// MQTT's strings, the user and the password among them, are at most this
// many bytes.
constexpr std::size_t longestMqttString = 65535;

// A file, the whole of it or its first `most` bytes; nothing when it cannot
// be read, with the system's reason in `error`.
std::optional<std::string> readStart(const std::string &path, std::size_t most, std::string &error)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        error = quoted(path) + " cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    std::string read;
    char bytes[4096];
    while (read.size() < most) {
        const ssize_t got = ::read(file, bytes, std::min(sizeof bytes, most - read.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = quoted(path) + " cannot be read: " + std::strerror(errno);
            ::close(file);
            return std::nullopt;
        }
        if (got == 0)
            break;
        read.append(bytes, std::size_t(got));
    }
    ::close(file);
    return read;
}

// mqtt://, mqtts:// or none at the start of an address: whether it asks for
// TLS, and the address without it. Nothing for any other scheme.
std::optional<bool> takeScheme(std::string_view &text, std::string &error)
{
    const std::size_t end = text.find("://");
    if (end == std::string_view::npos)
        return false;
    const std::string_view scheme = text.substr(0, end);
    if (scheme != "mqtt" && scheme != "mqtts") {
        error = "the broker address begins with " + quoted(std::string(scheme) + "://")
              + "; give mqtt://, mqtts:// or no scheme";
        return std::nullopt;
    }
    text.remove_prefix(end + 3);
    return scheme == "mqtts";
}

} // namespace

std::optional<Broker> readBroker(std::string_view address, std::string &error)
{
    // Checked before anything else, so that no message repeats what may
    // be a password.
    if (address.find('@') != std::string_view::npos) {
        error = "the broker address has a user in it: give the user with --mqtt-user and the password in a file "
                "with --mqtt-password-file";
        return std::nullopt;
    }
    std::string_view text = address;
    const std::optional<bool> tls = takeScheme(text, error);
    if (!tls)
        return std::nullopt;
    if (text.find('/') != std::string_view::npos) {
        error = "the broker address " + quoted(address) + " has a path in it; give HOST[:PORT] alone";
        return std::nullopt;
    }
    std::string_view host = text;
    std::optional<std::string_view> port;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            error = "the IPv6 address in " + quoted(address) + " has no closing ']'";
            return std::nullopt;
        }
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            error = "the broker address " + quoted(address) + " has something other than ':PORT' after its ']'";
            return std::nullopt;
        }
        if (!rest.empty())
            port = rest.substr(1);
    } else if (std::count(text.begin(), text.end(), ':') == 1) {
        // With more colons, and no brackets, it is an IPv6 address alone.
        const std::size_t colon = text.find(':');
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (host.empty()) {
        error = "the broker address " + quoted(address) + " names no host";
        return std::nullopt;
    }
    if (std::any_of(host.begin(), host.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        error = "the broker host has blanks or control characters in it";
        return std::nullopt;
    }
    Broker broker{std::string(host), *tls ? defaultTlsPort : defaultPort, *tls};
    if (port) {
        const std::optional<int> number = readPort(*port);
        if (!number) {
            error = "the broker's port must be a number from 1 to 65535, not " + quoted(*port);
            return std::nullopt;
        }
        broker.port = *number;
    }
    return broker;
}

std::string userNameProblem(std::string_view name)
{
    if (name.empty())
        return "the user name is empty";
    if (name.size() > longestMqttString)
        return "the user name is longer than MQTT allows (65535 bytes)";
    const std::optional<QList<uint>> characters = charactersOf(name);
    if (!characters)
        return "the user name is not valid UTF-8";
    if (anyControl(*characters))
        return "the user name has control characters in it";
    return {};
}

std::optional<std::string> readPasswordFile(const std::string &path, std::string &error)
{
    // A line break and one byte more show whether the line is too long.
    std::optional<std::string> read = readStart(path, longestMqttString + 3, error);
    if (!read)
        return std::nullopt;
    std::string line = read->substr(0, read->find('\n'));
    if (line.ends_with('\r'))
        line.pop_back();
    if (line.empty()) {
        error = quoted(path) + " holds no password: its first line is empty";
        return std::nullopt;
    }
    if (line.size() > longestMqttString) {
        error = "the password in " + quoted(path) + " is longer than MQTT allows (65535 bytes)";
        return std::nullopt;
    }
    // libmosquitto takes the password as a string that ends at its first NUL.
    if (line.find('\0') != std::string::npos) {
        error = quoted(path) + " holds a NUL byte in its first line";
        return std::nullopt;
    }
    return line;
}

std::string unreadableFileProblem(const std::string &path)
{
    std::string error;
    const std::optional<std::string> start = readStart(path, 1, error);
    if (!start)
        return error;
    return start->empty() ? quoted(path) + " is empty" : std::string();
}

std::string tableNameProblem(std::string_view name)
{
    if (name.empty())
        return "the table name is empty";
    const std::optional<QList<uint>> decoded = charactersOf(name);
    if (!decoded)
        return "the table name is not valid UTF-8";
    const QList<uint> &characters = *decoded;
    if (anyControl(characters))
        return "the table name has control characters in it";
    if (std::any_of(characters.cbegin(), characters.cend(), [](uint c) { return isInvisibleFormat(c); }))
        return "the table name has invisible formatting characters in it (bidirectional controls or zero-width "
               "characters)";
    // Topics beginning with '$' are the broker's own ($SYS); a bridge that
    // takes "cuetally/" off the topics it passes on would make this one of
    // them.
    if (name.starts_with('$'))
        return "the table name " + quoted(name) + " begins with '$', which brokers keep for their own topics";
    // Each is a wildcard or a level separator in a topic.
    if (name.find_first_of("+#/") != std::string_view::npos)
        return "the table name " + quoted(name) + " has '+', '#' or '/' in it";
    if (characters.size() > longestTableName)
        return "the table name is longer than " + std::to_string(longestTableName) + " characters";
    if (std::any_of(characters.cbegin(), characters.cend(), [](uint c) { return isNonCharacter(c); }))
        return "the table name " + quoted(name) + " cannot be used in an MQTT topic";
    return {};
}

} // namespace mqtt
