/*
 * Files records from the league's broker into the journal. placeOf reads venue, table and game id
 * from the topic. file checks the record's size, its JSON and that its gameId matches the topic,
 * then hands its events to the journal and turns the answer into an Outcome with a line to print.
 * For a game on record, file replays the events to report players, frames and whether the game
 * ended. keep calls file, then syncs, and turns a filed outcome into not written when the journal
 * reports damage.
 */
#include "Filer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "JsonRecord.h"
#include "history.h"
#include "journal.h"

namespace results {

namespace {

// The levels of a topic, split at each '/'.
std::vector<std::string_view> levelsOf(std::string_view topic)
{
    // Empty levels are kept: "a//b" gives "a", "", "b", and a trailing slash gives a last empty
    // level.
    std::vector<std::string_view> levels;
    for (std::size_t start = 0;;) {
        const std::size_t slash = topic.find('/', start);
        // When no slash is left, slash is npos and the length overflows, so substr takes the rest
        // of the topic.
        levels.push_back(topic.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return levels;
        start = slash + 1;
    }
}

bool isGameId(std::string_view text)
{
    // Exactly 32 lowercase hexadecimal digits; an id in capitals is refused.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string from(const Place &place)
{
    // "table 3" for the league's own broker, "Hall, table 3" for a bridged one.
    return place.venue.empty() ? "table " + place.table : place.venue + ", table " + place.table;
}

} // namespace

std::optional<Place> placeOf(std::string_view topic)
{
    std::vector<std::string_view> levels = levelsOf(topic);
    Place place;
    // A bridged topic loses its first two levels and then has the own topic's shape:
    // "venues/Hall/cuetally/3/games/ID" gives venue "Hall" and leaves "cuetally/3/games/ID". With
    // an empty venue nothing is stripped, and the six levels fail below.
    if (levels.size() == 6 && levels[0] == "venues" && !levels[1].empty()) {
        place.venue = levels[1];
        levels.erase(levels.begin(), levels.begin() + 2);
    }
    if (levels.size() != 4 || levels[0] != "cuetally" || levels[1].empty() || levels[2] != "games"
        || !isGameId(levels[3]))
        return std::nullopt;
    place.table = levels[1];
    place.gameId = levels[3];
    return place;
}

Filer::Outcome Filer::file(std::string_view topic, const QByteArray &record)
{
    const std::string named(topic);
    Outcome outcome;
    outcome.place = placeOf(topic);
    // Kind stays refused, its default; each return hands back a copy with why and said filled in.
    const auto refused = [&named, &outcome](const std::string &why) {
        outcome.why = why;
        outcome.said = "refused the record on " + named + ": " + why;
        return outcome;
    };
    if (!outcome.place)
        return refused("not a topic a table files a game on");
    const Place &place = *outcome.place;
    // Checked before any parsing, so an oversized body is never parsed.
    if (record.size() > report::largestJsonFile)
        return refused("it is larger than any game's record");
    QString error;
    const std::optional<std::vector<history::Event>> events = report::fromJson(record, error);
    if (!events)
        return refused("it is not a game's record: " + error.toStdString());
    // A table files its own games alone: the record is the game its topic names.
    const QJsonObject root = QJsonDocument::fromJson(record).object();
    const QString gameId = root.value(QStringLiteral("gameId")).toString();
    if (gameId.toStdString() != place.gameId)
        return refused("it is not the game its topic names (its gameId is '" + gameId.toStdString() + "')");
    const std::string competition = root.value(QStringLiteral("competition")).toString().trimmed().toStdString();
    std::string why;
    const journal::CollectedGame collected =
        m_journal.collect(*events, {place.gameId, place.venue, place.table, competition}, why);
    if (collected.how == journal::Collected::refused)
        return refused(why);
    // Kept apart from refused so that the caller can withhold the broker's acknowledgement.
    if (collected.how == journal::Collected::notWritten) {
        outcome.kind = Outcome::Kind::notWritten;
        outcome.why = why;
        outcome.said = "the record on " + named + " cannot be filed: " + why;
        return outcome;
    }
    outcome.kind = Outcome::Kind::filed;
    outcome.how = collected.how;
    outcome.game = collected.game;
    const std::string number = "game " + std::to_string(collected.game);
    switch (collected.how) {
    case journal::Collected::replaced:
        outcome.said = "filed " + number + " from " + from(place) + ", in the place of its earlier version";
        break;
    case journal::Collected::kept:
        outcome.said = "kept " + number + " from " + from(place) + ": on record already, as new or newer";
        break;
    // Any other way the journal collected it reads as a plain filing.
    default:
        outcome.said = "filed " + number + " from " + from(place);
        break;
    }
    // The game as the record that came leaves it.
    history::History played;
    // The events are replayed from a fresh History, so players, frames and finished are as this
    // record leaves the game, even when a newer version was kept.
    for (const history::Event &event : *events)
        played.play(event);
    const scoring::MatchState &match = played.state().match;
    outcome.players = {match.player1name, match.player2name};
    outcome.frames = {match.p1frameswon, match.p2frameswon};
    outcome.finished = played.state().phase == scoring::Phase::gameover;
    return outcome;
}

Filer::Outcome Filer::keep(std::string_view topic, const QByteArray &record)
{
    Outcome outcome = file(topic, record);
    if (!outcome.filed())
        return outcome;
    // Only a filed outcome is synced and checked; refused and not-written ones come back as file
    // left them.
    m_journal.syncNow();
    // Written into a file no longer the games file, it is not kept.
    if (const std::optional<std::string> damage = m_journal.damage()) {
        outcome.kind = Outcome::Kind::notWritten;
        outcome.why = *damage;
        outcome.said = "the record on " + std::string(topic) + " cannot be filed: " + *damage;
    }
    return outcome;
}

} // namespace results
