#include "Request.h"

#include <algorithm>

namespace feed {

namespace {

const QByteArray badRequest = QByteArrayLiteral("400 Bad Request");

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters of a method or a field's name (RFC 9110's "token").
bool isTokenCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c)
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

// Visible characters, spaces and tabs, and bytes beyond ASCII: no control
// character, so no line break either.
bool isFieldValue(QByteArrayView text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

// A target as a browser sends it to a server: a path from the root, with any
// query, in visible ASCII.
bool isOriginForm(QByteArrayView target)
{
    return target.startsWith('/')
        && std::all_of(target.begin(), target.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

Request refused(const QByteArray &problem)
{
    Request request;
    request.problem = problem;
    return request;
}

// Reads the request line, "GET /state.json HTTP/1.1", into the request;
// what is wrong with it, if anything.
QByteArray readRequestLine(QByteArrayView line, Request &request)
{
    QList<QByteArrayView> parts;
    for (qsizetype from = 0;;) {
        const qsizetype space = line.indexOf(' ', from);
        parts.append(line.sliced(from, (space < 0 ? line.size() : space) - from));
        if (space < 0)
            break;
        from = space + 1;
    }
    if (parts.size() != 3 || !isToken(parts[0]) || !isOriginForm(parts[1]))
        return badRequest;
    request.method = parts[0].toByteArray();
    request.target = parts[1].toByteArray();
    const QByteArrayView version = parts[2];
    request.oldHttp = version == "HTTP/1.0";
    if (version == "HTTP/1.1" || request.oldHttp)
        return {};
    const bool anotherVersion = version.size() == 8 && version.startsWith("HTTP/") && isDigit(version[5])
                             && version[6] == '.' && isDigit(version[7]);
    return anotherVersion ? QByteArrayLiteral("505 HTTP Version Not Supported") : badRequest;
}

} // namespace

QList<QByteArray> Request::values(QByteArrayView name) const
{
    QList<QByteArray> found;
    for (const auto &[fieldName, value] : fields)
        if (fieldName == name)
            found.append(value);
    return found;
}

QList<QByteArray> Request::items(QByteArrayView name) const
{
    QList<QByteArray> found;
    for (const QByteArray &value : values(name))
        for (const QByteArray &item : value.split(','))
            if (const QByteArray trimmed = item.trimmed(); !trimmed.isEmpty())
                found.append(trimmed);
    return found;
}

std::optional<qint64> Request::bodyLength() const
{
    if (values("content-length").isEmpty())
        return 0;
    const QList<QByteArray> lengths = items("content-length");
    const bool allTheSame = std::all_of(lengths.begin(), lengths.end(),
                                        [&](const QByteArray &length) { return length == lengths.first(); });
    const QByteArray length = lengths.value(0);
    const bool digits = !length.isEmpty() && length.size() <= 15 && std::all_of(length.begin(), length.end(), isDigit);
    if (!allTheSame || !digits || !values("transfer-encoding").isEmpty())
        return std::nullopt;
    return length.toLongLong();
}

bool Request::hasBody() const
{
    return bodyLength() != 0 || !values("transfer-encoding").isEmpty();
}

bool Request::endsConnection() const
{
    const QList<QByteArray> options = items("connection");
    return oldHttp || std::any_of(options.begin(), options.end(), [](const QByteArray &option) {
               return option.compare("close", Qt::CaseInsensitive) == 0;
           });
}

bool Request::opensWebSocket() const
{
    const QList<QByteArray> protocols = items("upgrade");
    return std::any_of(protocols.begin(), protocols.end(), [](const QByteArray &protocol) {
        return protocol.compare("websocket", Qt::CaseInsensitive) == 0;
    });
}

Request readHead(QByteArrayView head)
{
    // Each line ends with CR LF, and the head with an empty line; a lone CR
    // or LF anywhere is refused, as a way to hide a line from one reader
    // and not another.
    if (!head.endsWith("\r\n\r\n"))
        return refused(badRequest);
    const QByteArrayView lines = head.chopped(4);
    if (lines.count('\r') != lines.count('\n') || lines.count("\r\n") != lines.count('\n'))
        return refused(badRequest);
    Request request;
    qsizetype lineEnd = lines.indexOf("\r\n");
    if (const QByteArray problem = readRequestLine(lines.first(lineEnd < 0 ? lines.size() : lineEnd), request);
        !problem.isEmpty())
        return refused(problem);
    while (lineEnd >= 0) {
        const qsizetype from = lineEnd + 2;
        lineEnd = lines.indexOf("\r\n", from);
        const QByteArrayView line = lines.sliced(from, (lineEnd < 0 ? lines.size() : lineEnd) - from);
        // "Name: value", the name right before the colon; no line folded
        // onto the one before.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon)) || !isFieldValue(line.sliced(colon + 1)))
            return refused(badRequest);
        request.fields.append(
            {line.first(colon).toByteArray().toLower(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    return request;
}

} // namespace feed
