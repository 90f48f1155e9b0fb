/*
 * Writes a game's events as a JSON record and reads such a record back, refusing anything it would
 * not have written. Before writing, toJson replays the events on a history::History; the result
 * and frames come from record::read of the played steps, and each event is written from its
 * journal::toRow form with its numbers named. Reading runs readJson, then fromJson, then
 * readDocument: the bytes are parsed and checked for field names given twice, then for format,
 * version, fields, setup and each event, and the events are replayed. Every check throws a Refusal
 * through refuse, and fromJson alone catches it and turns it into the error text. Records of older
 * layouts are accepted with the fields those layouts had.
 */
#include "JsonRecord.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "WholeFile.h"
#include "events.h"
#include "numbers.h"
#include "record.h"

namespace report {

namespace {

// readDocument refuses any root whose "format" is not this string.
const QString formatName = QStringLiteral("cuetally-game");

// The colours by name, in the order of scoring::Colour.
const std::array<QString, 6> colourNames = {QStringLiteral("yellow"), QStringLiteral("green"), QStringLiteral("brown"),
                                            QStringLiteral("blue"),   QStringLiteral("pink"),  QStringLiteral("black")};

// The times this program can have taken: from 1970 to the end of 9999.
constexpr qint64 latestTime = 253'402'300'799'999;

QJsonArray pair(qint64 first, qint64 second)
{
    // Builds a two-number JSON array, the form every pair of player values takes in the record.
    return {first, second};
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A value on one line, as compact JSON.
QByteArray compact(const QJsonValue &value)
{
    // QJsonDocument holds only an array or an object, so the value is wrapped in a one-item array
    // and its brackets are cut off: 3 becomes "[3]", then "3". Compact output has no spaces, so
    // the brackets are the first and last bytes.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

const QString refereeRules = QStringLiteral("referee");
const QString simplifiedRules = QStringLiteral("simplified");

QJsonObject setupObject(const scoring::GameSetup &setup)
{
    // These field names are the ones readSetup requires of the newest layout, so a written setup
    // reads back.
    return {{"players", QJsonArray{text(setup.player1name), text(setup.player2name)}},
            {"firstTo", setup.firstto},
            {"scores", pair(setup.p1score, setup.p2score)},
            {"framesWon", pair(setup.p1frameswon, setup.p2frameswon)},
            {"reds", setup.redsontable},
            {"rules", setup.rules == scoring::Rulebook::referee ? refereeRules : simplifiedRules},
            {"starts", pair(setup.p1start, setup.p2start)},
            {"brokeOff", setup.brokeoff}};
}

// An event as the journal names it, with its numbers named.
QJsonObject eventObject(const history::Event &event)
{
    // The row's a, b and c hold the kind's numbers. Only the kinds below get named fields; every
    // other kind keeps just kind and time, as fieldsOfKind expects on reading.
    const journal::Row row = journal::toRow(event);
    QJsonObject object{{"kind", QString::fromStdString(row.kind)}, {"time", qint64(row.time)}};
    if (row.kind == "colour") {
        // row.a is the colour's index in colourNames, the same index that readEvent recovers from
        // the name.
        object.insert("colour", colourNames.at(std::size_t(row.a)));
    } else if (row.kind == "foul") {
        object.insert("points", qint64(row.a));
        object.insert("miss", row.b != 0);
    } else if (row.kind == "award") {
        object.insert("player", qint64(row.a));
    } else if (row.kind == "scores") {
        object.insert("scores", pair(row.a, row.b));
        object.insert("reds", qint64(row.c));
    } else if (row.kind == "closeframe") {
        object.insert("winner", qint64(row.a));
    }
    return object;
}

// What the events come to: the result, and each frame's scores and winner.
struct Outcome
{
    QJsonObject result;
    QJsonArray frames;
};

Outcome outcomeOf(const std::vector<history::Step> &steps, int version)
{
    // The result is rebuilt from the steps the replay took, so writing and reading judge a game
    // the same way.
    const record::Game game = record::read(steps);
    // An undecided game or frame gets null as its winner instead of a number.
    const auto winner = [](bool decided, int player) { return decided ? QJsonValue(player) : QJsonValue(); };
    Outcome outcome;
    outcome.result = {{"framesWon", pair(game.framesWon[0], game.framesWon[1])},
                      {"finished", game.finished},
                      {"winner", winner(game.finished, game.winner)}};
    for (const record::Frame &frame : game.frames) {
        QJsonObject shown{{"frame", frame.number},
                          {"scores", pair(frame.players[0].score, frame.players[1].score)},
                          {"winner", winner(frame.finished, frame.winner)}};
        // Frames of layout 1 hold no brokeOff, awarded or respottedBlack, so a record of that
        // layout is compared without them.
        if (version >= 2) {
            shown.insert("brokeOff", frame.brokeoff);
            shown.insert("awarded", frame.awarded);
            shown.insert("respottedBlack", frame.respotted);
        }
        outcome.frames.append(shown);
    }
    return outcome;
}

const scoring::GameSetup *setupOf(const history::Event &event)
{
    const auto *start = std::get_if<scoring::action::StartGame>(&event.step.action);
    // Returns null unless the event is an action carrying StartGame. Both readDocument and toJson
    // require this of the first event.
    return event.kind == history::Event::Kind::action && start ? &start->setup : nullptr;
}

// Plays the events as they were played: the number of the first that does
// not take (from 1), or 0 when all do.
std::size_t firstNotTaking(const std::vector<history::Event> &events, history::History &played)
{
    // Counting from 1 leaves 0 to mean every event was taken: a refusal at the third event returns
    // 3. played keeps the steps taken up to that point.
    for (std::size_t at = 0; at < events.size(); ++at)
        if (!played.play(events[at]))
            return at + 1;
    return 0;
}

// What is wrong with a document being read, and where; it never leaves
// this file.
struct Refusal
{
    QString why;
};

[[noreturn]] void refuse(const QString &why)
{
    // Unwinds out of any depth of reading; fromJson is the one place that catches it.
    throw Refusal{why};
}

// A piece of the file quoted in a message: short, and on one line.
QString quoted(const QString &text)
{
    // A 50-character key is shown as its first 40 characters and then an ellipsis inside the
    // quotes. Control characters turn into "?" so the message stays on one line.
    constexpr qsizetype longest = 40;
    QString shown = text.left(longest);
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return u'"' + shown + (text.size() > longest ? QStringLiteral("\u2026\"") : QStringLiteral("\""));
}

using Names = QStringList;

// An object holding exactly the named fields.
QJsonObject fieldsOf(const QJsonValue &value, const QString &where, const Names &names)
{
    // An unnamed field is refused before any missing field is looked for, so an object with both
    // faults reports the unknown field.
    if (!value.isObject())
        refuse(where + QStringLiteral(" is not an object"));
    const QJsonObject object = value.toObject();
    for (auto field = object.begin(); field != object.end(); ++field)
        if (!names.contains(field.key()))
            refuse(QStringLiteral("%1 holds a field this program does not write (%2)").arg(where, quoted(field.key())));
    for (const QString &name : names)
        if (!object.contains(name))
            refuse(QStringLiteral("%1 lacks its \"%2\"").arg(where, name));
    return object;
}

qint64 integer(const QJsonValue &value, const QString &what, qint64 lowest, qint64 highest)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || number < double(lowest) || number > double(highest))
        refuse(QStringLiteral("%1 is not a whole number from %2 to %3").arg(what).arg(lowest).arg(highest));
    return qint64(number);
}

std::int16_t number16(const QJsonValue &value, const QString &what)
{
    // Only values from -32768 to 32767 pass, so the cast to std::int16_t keeps each value as it
    // is.
    return std::int16_t(integer(value, what, INT16_MIN, INT16_MAX));
}

std::array<std::int16_t, 2> pairOf(const QJsonValue &value, const QString &what)
{
    // A non-array, or an array of any size other than 2, is refused.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2)
        refuse(what + QStringLiteral(" is not a pair of numbers"));
    return {number16(array[0], what), number16(array[1], what)};
}

// A name as the setup window keeps it: at most 255 characters on one line.
std::string nameOf(const QJsonValue &value, const QString &what)
{
    // toString gives an empty string for a non-string; the isString test below refuses that case.
    const QString name = value.toString();
    // Half a character would be written out as "?": not the name in the file.
    if (!name.isValidUtf16())
        refuse(what + QStringLiteral(" holds half a character (a lone UTF-16 surrogate)"));
    const std::string utf8 = name.toStdString();
    const bool oneLine = std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
    // A name that cut255 would shorten is too long, and it is refused instead of being cut.
    if (!value.isString() || !oneLine || scoring::cut255(utf8) != utf8)
        refuse(what + QStringLiteral(" is not a name of at most 255 characters on one line"));
    return utf8;
}

scoring::GameSetup readSetup(const QJsonValue &value, int version)
{
    const QString where = QStringLiteral("the setup");
    // Each layout adds fields: layout 2 adds rules, and layout 3 adds starts and brokeOff.
    // fieldsOf then refuses both a field beyond the layout's fields and a field the layout
    // requires but the object lacks.
    Names fields{"players", "firstTo", "scores", "framesWon", "reds"};
    if (version >= 2)
        fields << QStringLiteral("rules");
    if (version >= 3)
        fields << QStringLiteral("starts") << QStringLiteral("brokeOff");
    const QJsonObject object = fieldsOf(value, where, fields);
    const QJsonArray players = object["players"].toArray();
    if (!object["players"].isArray() || players.size() != 2)
        refuse(QStringLiteral("the setup's players are not two names"));
    scoring::GameSetup setup;
    setup.player1name = nameOf(players[0], QStringLiteral("the first player's name"));
    setup.player2name = nameOf(players[1], QStringLiteral("the second player's name"));
    setup.firstto = number16(object["firstTo"], QStringLiteral("the setup's frames to win"));
    const auto scores = pairOf(object["scores"], QStringLiteral("the setup's scores"));
    const auto frames = pairOf(object["framesWon"], QStringLiteral("the setup's frames won"));
    setup.p1score = scores[0];
    setup.p2score = scores[1];
    setup.p1frameswon = frames[0];
    setup.p2frameswon = frames[1];
    setup.redsontable = number16(object["reds"], QStringLiteral("the setup's reds"));
    // Games of the first layout were kept under the simplified rules.
    setup.rules = scoring::Rulebook::simplified;
    if (version >= 2) {
        const QJsonValue rules = object["rules"];
        // The QJsonValue is compared with strings; a value of another type equals neither and is
        // refused.
        if (rules == refereeRules)
            setup.rules = scoring::Rulebook::referee;
        else if (rules != simplifiedRules)
            refuse(QStringLiteral("the setup's rules are not \"referee\" or \"simplified\""));
    }
    // Before the third layout nobody had a start, and player 1 broke off.
    if (version >= 3) {
        const auto starts = pairOf(object["starts"], QStringLiteral("the setup's starts"));
        setup.p1start = starts[0];
        setup.p2start = starts[1];
        setup.brokeoff = int(integer(object["brokeOff"], QStringLiteral("the setup's player who broke off"), 1, 2));
    }
    return setup;
}

// The fields each kind of event holds beside its kind and time.
Names fieldsOfKind(const QString &kind, int version)
{
    // An unknown kind gets just kind and time here. A kind that journal::fromRow makes no event of
    // is refused at the end of readEvent.
    if (kind == QLatin1String("colour"))
        return {"kind", "time", "colour"};
    if (kind == QLatin1String("foul") && version >= 2)
        return {"kind", "time", "points", "miss"};
    if (kind == QLatin1String("foul"))
        return {"kind", "time", "points"};
    if (kind == QLatin1String("award"))
        return {"kind", "time", "player"};
    if (kind == QLatin1String("scores"))
        return {"kind", "time", "scores", "reds"};
    if (kind == QLatin1String("closeframe"))
        return {"kind", "time", "winner"};
    return {"kind", "time"};
}

// Kinds of event that the first layout did not have.
bool newerKind(const std::string &kind)
{
    return kind == "playagain" || kind == "award";
}

history::Event readEvent(const QJsonValue &value, std::size_t number, const scoring::GameSetup &setup, int version)
{
    const QString where = QStringLiteral("event %1").arg(number);
    // The kind is read before the object is checked, so that it can choose the fields. A
    // non-object gives an empty kind and is then refused by fieldsOf.
    const QString kind = value.toObject()["kind"].toString();
    const QJsonObject object = fieldsOf(value, where, fieldsOfKind(kind, version));
    journal::Row row;
    row.kind = kind.toStdString();
    // A time below 0 or past latestTime is refused.
    row.time = integer(object["time"], where + QStringLiteral("'s time"), 0, latestTime);
    if (row.kind == "colour") {
        const auto named = std::find(colourNames.begin(), colourNames.end(), object["colour"].toString());
        if (!object["colour"].isString() || named == colourNames.end())
            refuse(where + QStringLiteral("'s colour is not a colour ball"));
        // The name's position in colourNames becomes the colour number, the reverse of what
        // eventObject does.
        row.a = named - colourNames.begin();
    } else if (row.kind == "foul") {
        row.a = number16(object["points"], where + QStringLiteral("'s points"));
        if (version >= 2) {
            if (!object["miss"].isBool())
                refuse(where + QStringLiteral("'s miss is not true or false"));
            row.b = object["miss"].toBool() ? 1 : 0;
        }
    } else if (row.kind == "award") {
        row.a = integer(object["player"], where + QStringLiteral("'s player"), 1, 2);
    } else if (row.kind == "start") {
        // What the journal keeps in the start's row stands in the setup here.
        const std::int64_t time = row.time;
        // Only the time is taken from a start event; every other number in its row comes from the
        // setup read earlier.
        row = journal::startRow(setup);
        row.time = time;
    } else if (row.kind == "scores") {
        const auto scores = pairOf(object["scores"], where + QStringLiteral("'s scores"));
        row.a = scores[0];
        row.b = scores[1];
        row.c = number16(object["reds"], where + QStringLiteral("'s reds"));
    } else if (row.kind == "closeframe") {
        row.a = integer(object["winner"], where + QStringLiteral("'s winner"), 0, 2);
    }
    // Under layout 1, the newer kinds are refused the same way as unknown ones, with the same
    // message.
    const std::optional<history::Event> event =
        version < 2 && newerKind(row.kind) ? std::nullopt : journal::fromRow(row, setup);
    if (!event)
        refuse(QStringLiteral("%1 is of a kind this program does not write (%2)").arg(where, quoted(kind)));
    return *event;
}

// Where the string that begins at the quote ends: its closing quote.
qsizetype endOfString(const QByteArray &json, qsizetype quote)
{
    // A backslash skips the character after it, so an escaped quote does not end the string. The
    // result is the closing quote's index, and the next token starts one past it.
    qsizetype at = quote + 1;
    while (at < json.size() && json[at] != '"')
        at += json[at] == '\\' ? 2 : 1;
    return at;
}

// A field's name as its letters, escapes and all read.
QByteArray nameOfField(const QByteArray &json, qsizetype quote, qsizetype end)
{
    const QByteArray written = QByteArray::fromRawData(json.constData() + quote + 1, end - quote - 1);
    if (!written.contains('\\'))
        return written;
    const QByteArray alone = '[' + json.mid(quote, end - quote + 1) + ']';
    return QJsonDocument::fromJson(alone).array().at(0).toString().toUtf8();
}

// The first field named twice in one object of a document that is JSON: the
// parser keeps one of the two, and the file would not read as it was meant.
std::optional<QString> fieldNamedTwice(const QByteArray &json)
{
    // levels is a stack of open objects and arrays. firstName is where the open object's names
    // start in names, so closing that object drops its names with a resize.
    struct Level
    {
        bool object;
        std::size_t firstName; // in names
    };
    std::vector<Level> levels;
    std::vector<QByteArray> names; // of the objects open, outermost first
    // nameNext is true right after "{" or after a "," inside an object, where the next string is a
    // field's name and not a value.
    bool nameNext = false;
    // The scan relies on the bytes being valid JSON, which readDocument checks first, so every
    // closer or comma has an open level.
    for (qsizetype at = 0; at < json.size(); ++at) {
        switch (json[at]) {
        case '{':
        case '[':
            levels.push_back({json[at] == '{', names.size()});
            nameNext = levels.back().object;
            break;
        case '}':
        case ']':
            names.resize(levels.back().firstName);
            levels.pop_back();
            nameNext = false;
            break;
        case ',':
            nameNext = levels.back().object;
            break;
        case '"': {
            const qsizetype end = endOfString(json, at);
            if (nameNext) {
                QByteArray name = nameOfField(json, at, end);
                // Only the names of the innermost open object are searched: {"a":{"a":1}} passes,
                // while {"a":1,"a":2} returns "a".
                const auto sameObject = names.begin() + std::ptrdiff_t(levels.back().firstName);
                if (std::find(sameObject, names.end(), name) != names.end())
                    return QString::fromUtf8(name);
                names.push_back(std::move(name));
                nameNext = false;
            }
            // The whole string is skipped, so braces, brackets and commas inside it are not
            // counted.
            at = end;
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

bool isGameIdentity(const QString &identity)
{
    // Requires exactly 32 characters from 0-9 and a-f. Uppercase digits are refused, and so is a
    // non-string, which reads as empty.
    return identity.size() == 32 && std::all_of(identity.begin(), identity.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

std::vector<history::Event> readDocument(const QByteArray &bytes)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsing);
    // Parsing must succeed before fieldNamedTwice runs, because that scan assumes well-formed
    // JSON.
    if (parsing.error != QJsonParseError::NoError)
        refuse(QStringLiteral("it is not JSON (%1 at byte %2)").arg(parsing.errorString()).arg(parsing.offset));
    if (const std::optional<QString> twice = fieldNamedTwice(bytes))
        refuse(QStringLiteral("it holds a field twice in one object (%1)").arg(quoted(*twice)));
    const QJsonObject root = document.object();
    // Whose file it is, and its layout, before anything else.
    if (!document.isObject() || root["format"].toString() != formatName)
        refuse(QStringLiteral("it is not a game's record"));
    const double version = root["version"].toDouble();
    // The version must be a whole number from oldestJsonVersion to jsonVersion inclusive; 2.5 is
    // refused even inside that range.
    if (!root["version"].isDouble() || version != std::floor(version) || version < oldestJsonVersion
        || version > jsonVersion)
        refuse(QStringLiteral("it is of another version of the record (%1; this program reads %2 to %3)")
                   .arg(root["version"].isDouble() ? QString::number(version) : QStringLiteral("not a number"))
                   .arg(oldestJsonVersion)
                   .arg(jsonVersion));
    const int layout = int(version);
    // The game's identity across tables is there when it was on record.
    Names fields{"format", "version", "setup", "result", "frames", "events"};
    // gameId and competition are added to the allowed fields only when present, so fieldsOf
    // neither requires them nor refuses them.
    if (root.contains(QStringLiteral("gameId"))) {
        fields << QStringLiteral("gameId");
        if (!isGameIdentity(root["gameId"].toString()))
            refuse(QStringLiteral("its game identity is not 32 hexadecimal digits"));
    }
    // And its competition, when it had one.
    if (root.contains(QStringLiteral("competition"))) {
        fields << QStringLiteral("competition");
        const QString competition = root["competition"].toString();
        // A competition is refused when it is blank after trimming or longer than
        // longestCompetition characters.
        if (!root["competition"].isString() || competition.trimmed().isEmpty()
            || competition.size() > longestCompetition)
            refuse(QStringLiteral("its competition is not a name of 1 to %1 characters").arg(longestCompetition));
    }
    // The returned object is not needed; the call is made for its refusals of extra or missing
    // fields.
    fieldsOf(root, QStringLiteral("the record"), fields);
    const scoring::GameSetup setup = readSetup(root["setup"], layout);

    const QJsonArray listed = root["events"].toArray();
    // An empty list is refused, so events.front() below always exists.
    if (!root["events"].isArray() || listed.isEmpty() || std::size_t(listed.size()) > mostJsonEvents)
        refuse(QStringLiteral("its events are not a list of 1 to %1").arg(mostJsonEvents));
    std::vector<history::Event> events;
    events.reserve(std::size_t(listed.size()));
    for (const QJsonValue &value : listed) {
        events.push_back(readEvent(value, events.size() + 1, setup, layout));
        // Steps are taken one after another: their times never go back.
        if (const std::size_t number = events.size();
            number > 1 && events[number - 1].step.time < events[number - 2].step.time)
            refuse(QStringLiteral("event %1's time is before event %2's").arg(number).arg(number - 1));
    }
    if (!setupOf(events.front()))
        refuse(QStringLiteral("its first event is not the game's start"));

    history::History played;
    // at counts from 1, so events[at - 1] is the refused event.
    if (const std::size_t at = firstNotTaking(events, played))
        refuse(QStringLiteral("event %1 (%2) cannot be taken where the game stands")
                   .arg(at)
                   .arg(QString::fromStdString(journal::toRow(events[at - 1]).kind)));
    // The stored result and frames must equal exactly what replaying the events gives under the
    // file's layout, so a score edited by hand is refused.
    const Outcome outcome = outcomeOf(played.done(), layout);
    if (root["result"] != outcome.result || root["frames"] != outcome.frames)
        refuse(QStringLiteral("its result is not the one its events come to"));
    return events;
}

} // namespace

QByteArray toJson(const std::vector<history::Event> &events, QString &error, const std::string &gameId,
                  const std::string &competition)
{
    history::History played;
    // Applies the same checks as reading: the first event must be a start and every event must be
    // taken. Otherwise the result is an empty array with the error set.
    if (events.empty() || !setupOf(events.front()) || firstNotTaking(events, played) != 0) {
        error = QStringLiteral("the events are not a game's");
        return {};
    }
    // The record is written at jsonVersion, so each frame carries brokeOff, awarded and
    // respottedBlack.
    const Outcome outcome = outcomeOf(played.done(), jsonVersion);
    // One line for each frame and each event, for a reader's eye and diff.
    QByteArray json = "{\n";
    json += "  \"format\": " + compact(formatName) + ",\n";
    json += "  \"version\": " + compact(jsonVersion) + ",\n";
    if (!gameId.empty())
        json += "  \"gameId\": " + compact(text(gameId)) + ",\n";
    if (!competition.empty())
        json += "  \"competition\": " + compact(text(competition)) + ",\n";
    json += "  \"setup\": " + compact(setupObject(*setupOf(events.front()))) + ",\n";
    json += "  \"result\": " + compact(outcome.result) + ",\n";
    // The first item is preceded by a line break alone, and each later item by a comma and a line
    // break. An empty list comes out as "[" followed by "]" on the next line.
    const auto list = [&json](const char *name, const auto &items, const auto &each) {
        json += QByteArray("  \"") + name + "\": [";
        const char *separator = "\n    ";
        for (const auto &item : items) {
            json += separator + compact(each(item));
            separator = ",\n    ";
        }
        json += "\n  ]";
    };
    list("frames", outcome.frames, [](const QJsonValue &frame) { return frame; });
    json += ",\n";
    list("events", events, eventObject);
    json += "\n}\n";
    return json;
}

bool writeJson(const std::vector<history::Event> &events, const QString &file, QString &error,
               const std::string &gameId, const std::string &competition)
{
    const QByteArray json = toJson(events, error, gameId, competition);
    // A successful toJson never returns an empty array, since its output starts with "{", so an
    // empty result means it failed and error is already set.
    if (json.isEmpty())
        return false;
    return writeWholeFile(file, json, error);
}

std::optional<std::vector<history::Event>> fromJson(const QByteArray &document, QString &error)
{
    try {
        // Only a Refusal is caught; any other exception passes on to the caller.
        return readDocument(document);
    } catch (const Refusal &refusal) {
        error = refusal.why;
        return std::nullopt;
    }
}

std::optional<std::vector<history::Event>> readJson(const QString &file, QString &error)
{
    // Only a plain file of a record's size is read at all.
    const QFileInfo info(file);
    // A missing path and a path that is not a plain file each get their own message before any
    // open is tried.
    if (!info.exists()) {
        error = QStringLiteral("there is no such file");
        return std::nullopt;
    }
    if (!info.isFile()) {
        error = QStringLiteral("it is not a plain file");
        return std::nullopt;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return std::nullopt;
    }
    // One byte past the limit is read, so a larger file is detected without reading all of it: a
    // file of exactly largestJsonFile bytes is read, and one byte more is refused.
    const QByteArray bytes = in.read(largestJsonFile + 1);
    if (bytes.size() > largestJsonFile) {
        error = QStringLiteral("it is larger than any game's record (over %1 MiB)").arg(largestJsonFile >> 20);
        return std::nullopt;
    }
    return fromJson(bytes, error);
}

} // namespace report
