#include "Filer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "JsonRecord.h"
#include "journal.h"

namespace results {

namespace {

// The levels of a topic, split at each '/'.
std::vector<std::string_view> levelsOf(std::string_view topic)
{
    std::vector<std::string_view> levels;
    for (std::size_t start = 0;;) {
        const std::size_t slash = topic.find('/', start);
        levels.push_back(topic.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return levels;
        start = slash + 1;
    }
}

bool isGameId(std::string_view text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string from(const Place &place)
{
    return place.venue.empty() ? "table " + place.table : place.venue + ", table " + place.table;
}

} // namespace

std::optional<Place> placeOf(std::string_view topic)
{
    std::vector<std::string_view> levels = levelsOf(topic);
    Place place;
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
    const auto refused = [&named](const std::string &why) {
        return Outcome{Outcome::Kind::refused, "refused the record on " + named + ": " + why};
    };
    const std::optional<Place> place = placeOf(topic);
    if (!place)
        return refused("not a topic a table files a game on");
    if (record.size() > report::largestJsonFile)
        return refused("it is larger than any game's record");
    QString error;
    const std::optional<std::vector<history::Event>> events = report::fromJson(record, error);
    if (!events)
        return refused("it is not a game's record: " + error.toStdString());
    // A table files its own games alone: the record is the game its topic names.
    const QJsonObject root = QJsonDocument::fromJson(record).object();
    const QString gameId = root.value(QStringLiteral("gameId")).toString();
    if (gameId.toStdString() != place->gameId)
        return refused("it is not the game its topic names (its gameId is '" + gameId.toStdString() + "')");
    const std::string competition = root.value(QStringLiteral("competition")).toString().trimmed().toStdString();
    std::string why;
    const journal::CollectedGame collected =
        m_journal.collect(*events, {place->gameId, place->venue, place->table, competition}, why);
    const std::string number = "game " + std::to_string(collected.game);
    const Outcome::Kind filed = Outcome::Kind::filed;
    switch (collected.how) {
    case journal::Collected::added:
        return {filed, "filed " + number + " from " + from(*place)};
    case journal::Collected::replaced:
        return {filed, "filed " + number + " from " + from(*place) + ", in the place of its earlier version"};
    case journal::Collected::kept:
        return {filed, "kept " + number + " from " + from(*place) + ": on record already, as new or newer"};
    case journal::Collected::refused:
        break;
    case journal::Collected::notWritten:
        return {Outcome::Kind::notWritten, "the record on " + named + " cannot be filed: " + why};
    }
    return refused(why);
}

} // namespace results
