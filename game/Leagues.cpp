/*
 * Works out league figures, players and competitions from the games in the game's journal, and
 * writes merges of player names, competition names and points back to it. Names are compared by
 * keyOf(), so spellings that differ only in case or spacing count as one; a map of merges then
 * sends each key on to the player it counts for. summedUp() builds one figures entry per game on
 * record, caches the list against the journal's change counters and stores back any figures it had
 * to remake; games(), players(), player() and table() all read from that list. Competition
 * spellings are cached in the same way, and competitionNamed() turns any typed name into the
 * spelling first put on record.
 */
#include "Leagues.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include <QCoreApplication>
#include <QDateTime>

#include "Game.h"
#include "Kept.h"
#include "matchstate.h"

namespace {

// Reasons from the journal are shown as they are, untranslated.
QString reason(const std::string &why)
{
    return QString::fromStdString(why);
}

// The player a key counts for: merges followed, a loop among them (which
// merge() refuses to make) cut short.
std::string countedFor(const std::string &key, const std::map<std::string, std::string> &merges)
{
    std::string player = key;
    // At most merges.size()+1 lookups are made, since a chain without a loop visits each merge at
    // most once. With a→b and b→c, a gives c. With a→b and b→a, the lookups go a, b, a, b and end
    // at b.
    for (std::size_t step = 0; step <= merges.size(); ++step) {
        const auto merged = merges.find(player);
        if (merged == merges.end())
            break;
        player = merged->second;
    }
    return player;
}

// Whether a key is of a name the setup gives a player until another is
// typed ("Player 1"): it stands for whoever was not named, a different
// person from game to game, and so for no one.
bool namesNoOne(const std::string &key)
{
    // Built once from a default setup, so these are the keys of the names the setup gives before
    // any name is typed.
    static const scoring::GameSetup unnamed;
    static const std::string one = Leagues::keyOf(QString::fromStdString(unnamed.player1name));
    static const std::string two = Leagues::keyOf(QString::fromStdString(unnamed.player2name));
    return key == one || key == two;
}

// The first moment of a local day, in ms since 1970.
std::int64_t startOf(const QDate &day)
{
    // Midnight in local time, so a range of days follows the local calendar.
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

journal::Journal *Leagues::journalOr(QString &error) const
{
    if (!m_game.m_journal)
        error = m_game.notSavedBecause();
    return m_game.m_journal.get();
}

std::string Leagues::keyOf(const QString &name)
{
    // simplified() trims the ends and collapses inner blanks, and toCaseFolded() drops case, so "
    // Ann  Lee" and "ann lee" give the same key.
    return name.simplified().toCaseFolded().toStdString();
}

std::map<std::string, std::string> Leagues::merges(journal::Journal &journal, QString &error) const
{
    std::string why;
    const auto pairs = journal.merges(why);
    // Only a non-empty `why` counts as failure. The map is built from whatever pairs came back,
    // each merged key pointing to the key it was merged into.
    if (!why.empty())
        error = reason(why);
    return {pairs.begin(), pairs.end()};
}

const std::vector<std::string> &Leagues::competitionSpellings(journal::Journal &journal, QString &error) const
{
    // The cached spellings stay valid while both of the journal's change counters match the ones
    // read with them.
    const std::pair<std::int64_t, std::int64_t> now = journal.changes();
    if (m_competitionSpellingsAt == now)
        return m_competitionSpellings;
    std::string why;
    m_competitionSpellings = journal.competitions(why);
    // Cleared first so that a failed read is never taken as current: the next call reads again.
    m_competitionSpellingsAt.reset();
    if (!why.empty())
        error = reason(why);
    else
        m_competitionSpellingsAt = now;
    return m_competitionSpellings;
}

std::vector<league::GameFigures> Leagues::games(QString &error) const
{
    const std::vector<league::GameFigures> *all = summedUp(error);
    return all ? *all : std::vector<league::GameFigures>();
}

const std::vector<league::GameFigures> *Leagues::summedUp(QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return nullptr;
    // Taken before anything is read; both counters must match for the cached list to be used.
    const std::pair<std::int64_t, std::int64_t> before = journal->changes();
    if (m_readAt && *m_readAt == before)
        return &m_read;
    m_readAt.reset();
    std::string why;
    const std::vector<journal::GameStamp> stamps = journal->gameStamps(why);
    const std::map<std::string, std::string> merged = merges(*journal, error);
    std::unordered_map<std::string, std::string> calledBy;
    // Player names are read only when the stamps were, so `why` holds the first failure.
    if (why.empty())
        for (auto &[key, name] : journal->playerNames(why))
            calledBy.emplace(std::move(key), std::move(name));
    // `error` may also hold the merges' reason, or whatever the caller passed in. Either way
    // nothing is cached and null is returned.
    if (!why.empty() || !error.isEmpty()) {
        if (error.isEmpty())
            error = reason(why);
        return nullptr;
    }
    std::vector<league::GameFigures> games;
    games.reserve(stamps.size());
    // Each competition by its spelling of its first game, as the games are
    // in the order they were put on record.
    std::unordered_map<std::string, std::string> competitionShown;
    // Maps a competition's key to the spelling first seen with it. So "Spring League" followed by
    // "spring  league" both show as "Spring League".
    std::unordered_map<std::string, std::string> competitionByKey;
    // Figures remade below, handed to keepFigures at the end.
    std::vector<journal::FiguresToKeep> remade;
    // Each name's player, and its own key before any merge.
    std::unordered_map<std::string, std::pair<std::string, std::string>> keys;
    for (const journal::GameStamp &stamp : stamps) {
        // Figures made before the game's last step are made again from its
        // steps, and kept for the next time.
        std::optional<league::GameFigures> figures;
        // Stored figures are used only when they were made at the game's last step. Otherwise, or
        // when fromStored cannot read them, they are made again from the record.
        if (stamp.figuresSeq == stamp.lastSeq)
            figures = league::fromStored(stamp.figures);
        if (!figures) {
            QString unreadable;
            const std::optional<record::Game> played = m_game.onRecord().read(stamp.id, unreadable);
            if (!played)
                continue; // a game of steps this version does not know: no figures
            figures = league::figuresOf(*played, stamp.id);
            remade.push_back({stamp.id, stamp.lastSeq, league::stored(*figures)});
        }
        // Set on stored figures as well as remade ones.
        figures->game = stamp.id;
        if (!stamp.competition.empty()) {
            auto shown = competitionShown.find(stamp.competition);
            if (shown == competitionShown.end()) {
                const std::string key = keyOf(QString::fromStdString(stamp.competition));
                // emplace keeps an existing entry, so `first` refers to the spelling first seen
                // for this key.
                const std::string &first = competitionByKey.emplace(key, stamp.competition).first->second;
                shown = competitionShown.emplace(stamp.competition, first).first;
            }
            figures->competition = shown->second;
        }
        figures->sides[0].name = stamp.player1;
        figures->sides[1].name = stamp.player2;
        for (league::Side &side : figures->sides) {
            // A club's few players play many games: each name's key is made once.
            auto known = keys.find(side.name);
            if (known == keys.end()) {
                const std::string own = keyOf(QString::fromStdString(side.name));
                // A setup's default name gets an empty player key, so it counts for no player; any
                // other name follows its merges.
                const std::string player = namesNoOne(own) ? std::string() : countedFor(own, merged);
                known = keys.emplace(side.name, std::make_pair(player, own)).first;
            }
            side.key = known->second.first;
            // True when the name's own key was not merged into another. A default name, whose
            // player key is empty, gives false.
            side.ownSpelling = known->second.second == side.key;
            // The name the player is called by, when the journal holds one for the key.
            if (const auto given = calledBy.find(side.key); given != calledBy.end())
                side.calledBy = given->second;
        }
        games.push_back(std::move(*figures));
    }
    // Kept to be quicker next time; figures not kept are made again then.
    std::string notKept;
    // A failure to keep figures is ignored: they are simply made again on a later read.
    journal->keepFigures(remade, notKept);
    m_read = std::move(games);
    // Another program's change while they were read has them read again;
    // the figures just kept here do not.
    m_readAt = std::make_pair(before.first, journal->changes().second);
    // Points into the cached list, which the next recompute replaces.
    return &m_read;
}

std::vector<league::PlayerRecord> Leagues::players(QString &error) const
{
    const std::vector<league::GameFigures> *all = summedUp(error);
    return all ? league::players(*all) : std::vector<league::PlayerRecord>();
}

std::optional<league::PlayerPage> Leagues::player(const std::string &key, QString &error) const
{
    const std::vector<league::GameFigures> *all = summedUp(error);
    if (!all)
        return std::nullopt;
    std::optional<league::PlayerPage> page = league::page(*all, key);
    // The sum was read and only the key is unknown, so this is the error given.
    if (!page)
        error = QCoreApplication::translate("Leagues", "No player of that name is on record.");
    return page;
}

bool Leagues::merge(const QString &spelling, const std::string &intoKey, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    const std::string spellingKey = keyOf(spelling);
    // A blank spelling has an empty key and is refused here.
    if (spellingKey.empty() || intoKey.empty()) {
        error = QCoreApplication::translate("Leagues", "A name to merge is needed.");
        return false;
    }
    if (namesNoOne(spellingKey) || namesNoOne(intoKey)) {
        error = QCoreApplication::translate(
            "Leagues", "The setup's names for players not named stand for no one, and are not merged.");
        return false;
    }
    // Merging a name into its own key undoes any merge it has, through split().
    if (spellingKey == intoKey)
        return split(spelling, error);
    std::map<std::string, std::string> merged = merges(*journal, error);
    if (!error.isEmpty())
        return false;
    // Refuses a loop. With "b" merged into "a", merging "a" into "b" finds that countedFor("b") is
    // "a", the spelling itself, and stops.
    if (countedFor(intoKey, merged) == spellingKey) {
        error =
            QCoreApplication::translate("Leagues", "“%1” cannot be merged into a player merged into it.").arg(spelling);
        return false;
    }
    std::string why;
    if (!journal->merge(spellingKey, intoKey, why)) {
        error = reason(why);
        return false;
    }
    return true;
}

std::optional<std::string> Leagues::merge(const std::vector<std::string> &keys, const QString &name, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return std::nullopt;
    const QString called = names::kept(name);
    const std::string calledKey = keyOf(called);
    if (called.isEmpty() || keys.empty()) {
        error = QCoreApplication::translate("Leagues", "A name for the player is needed");
        return std::nullopt;
    }
    if (namesNoOne(calledKey)) {
        error = QCoreApplication::translate(
            "Leagues", "The setup's names for players not named stand for no one, and are not merged");
        return std::nullopt;
    }
    const std::map<std::string, std::string> merged = merges(*journal, error);
    // Reads through summedUp(), which also fails when `error` already holds the merges' reason, so
    // one check covers both.
    const std::vector<league::PlayerRecord> all = players(error);
    if (!error.isEmpty())
        return std::nullopt;
    // The player the name already counts for: one of those merged, another
    // on record (refused: they were not chosen), or no one yet, the name
    // then being the player's own.
    const std::string into = countedFor(calledKey, merged);
    const auto chosen = [&](const std::string &key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    const auto onRecord =
        std::find_if(all.begin(), all.end(), [&](const league::PlayerRecord &player) { return player.key == into; });
    if (!chosen(into) && onRecord != all.end()) {
        error = QCoreApplication::translate(
                    "Leagues", "“%1” is the name of another player, %2: choose them too to count them all as one")
                    .arg(called, QString::fromStdString(onRecord->name));
        return std::nullopt;
    }
    // Gathers every key to send into `into`: each chosen player's key and the keys of its
    // spellings, leaving out `into` itself. Choosing "Jo" and "Joe" under the name "Joe" sends
    // "jo" and its other spellings to "joe".
    std::vector<std::string> spellings;
    for (const league::PlayerRecord &player : all) {
        if (!chosen(player.key))
            continue;
        for (const std::string &spelling : player.spellings)
            if (const std::string key = keyOf(QString::fromStdString(spelling)); key != into)
                spellings.push_back(key);
        if (player.key != into)
            spellings.push_back(player.key);
    }
    std::string why;
    // The name as kept goes with the merge, alongside the keys and the player they are merged
    // into.
    if (!journal->merge(spellings, into, called.toStdString(), why)) {
        error = reason(why);
        return std::nullopt;
    }
    // Gives the key the merged player now counts for.
    return into;
}

bool Leagues::split(const QString &spelling, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    std::string why;
    // The split is made on the spelling's key, so any spelling of the same key undoes the same
    // merge.
    if (!journal->split(keyOf(spelling), why)) {
        error = reason(why);
        return false;
    }
    return true;
}

std::vector<QString> Leagues::competitions(QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return {};
    std::vector<QString> names;
    std::set<std::string> keys;
    // In the order first used: the first spelling of each is the one kept.
    for (const std::string &name : competitionSpellings(*journal, error)) {
        const QString spelling = QString::fromStdString(name);
        // insert reports whether the key is new, so a later spelling of the same key is dropped.
        if (keys.insert(keyOf(spelling)).second)
            names.push_back(spelling);
    }
    // Sorted by the user's locale for display; the dedupe above used the order on record.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return names;
}

void Leagues::nameCompetitionOfNewGame(const QString &typed)
{
    m_game.setCompetitionOfNewGame(competitionNamed(typed));
}

QString Leagues::competitionNamed(const QString &name) const
{
    const QString trimmed = name.simplified();
    const std::string key = keyOf(trimmed);
    QString ignored;
    journal::Journal *journal = journalOr(ignored);
    // With no journal or a blank name, the name comes back trimmed, and a blank name comes back
    // empty.
    if (!journal || key.empty())
        return trimmed;
    // The first stored spelling with the same key wins, matching the one competitions() keeps.
    for (const std::string &spelling : competitionSpellings(*journal, ignored))
        if (keyOf(QString::fromStdString(spelling)) == key)
            return QString::fromStdString(spelling);
    return trimmed;
}

QString Leagues::competitionOf(std::int64_t game, QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return {};
    std::string why;
    const std::optional<std::string> competition = journal->competitionOf(game, why);
    if (!competition) {
        error = reason(why);
        return {};
    }
    // Given as the spelling on record, not as the game stored it.
    return competitionNamed(QString::fromStdString(*competition));
}

bool Leagues::setCompetition(std::int64_t game, const QString &name, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    std::string why;
    // Stored under the spelling already on record for its key, so games of one competition share
    // one string.
    if (!journal->setCompetition(game, competitionNamed(name).toStdString(), why)) {
        error = reason(why);
        return false;
    }
    return true;
}

league::Points Leagues::pointsOf(const QString &competition) const
{
    QString ignored;
    journal::Journal *journal = journalOr(ignored);
    if (!journal)
        return {};
    // Kept under the spelling it is called by; a file written before names
    // were matched so may hold them under another of its spellings.
    std::optional<journal::CompetitionPoints> own = journal->pointsOf(competitionNamed(competition).toStdString());
    // Falls back to each stored spelling of the same key in turn, stopping at the first that has
    // points.
    if (!own) {
        const std::string key = keyOf(competition);
        for (const std::string &spelling : competitionSpellings(*journal, ignored)) {
            if (keyOf(QString::fromStdString(spelling)) == key)
                own = journal->pointsOf(spelling);
            if (own)
                break;
        }
    }
    // With no points kept, default league::Points are given.
    if (!own)
        return {};
    return {own->win, own->draw, own->loss};
}

bool Leagues::setPoints(const QString &competition, const league::Points &points, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    const QString named = competitionNamed(competition);
    // A blank name simplifies to empty and is refused.
    if (named.isEmpty()) {
        error = QCoreApplication::translate("Leagues", "A competition needs a name.");
        return false;
    }
    std::string why;
    if (!journal->setPoints(named.toStdString(), {points.win, points.draw, points.loss}, why)) {
        error = reason(why);
        return false;
    }
    return true;
}

std::optional<league::Table> Leagues::table(const QString &competition, const QDate &from, const QDate &to,
                                            QString &error) const
{
    // Asked first, so an unknown competition is refused before any figures are summed.
    const std::vector<QString> known = competitions(error);
    if (!error.isEmpty())
        return std::nullopt;
    const QString named = competitionNamed(competition);
    // Compared with the first spellings, which are what competitionNamed gives for any spelling of
    // a known key.
    if (std::find(known.begin(), known.end(), named) == known.end()) {
        error = QCoreApplication::translate("Leagues", "There is no competition “%1” on record.").arg(competition);
        return std::nullopt;
    }
    const std::vector<league::GameFigures> *all = summedUp(error);
    if (!all)
        return std::nullopt;
    const std::string name = named.toStdString();
    // A missing bound stands for no limit. `to` gives the start of the following day as an
    // exclusive end, so from = to = one day keeps the games started from its midnight up to, but
    // not including, the next.
    const std::int64_t earliest = from.isValid() ? startOf(from) : std::numeric_limits<std::int64_t>::min();
    const std::int64_t before = to.isValid() ? startOf(to.addDays(1)) : std::numeric_limits<std::int64_t>::max();
    std::vector<league::GameFigures> chosen;
    std::copy_if(all->begin(), all->end(), std::back_inserter(chosen), [&](const league::GameFigures &game) {
        return game.competition == name && game.started >= earliest && game.started < before;
    });
    // A game still being played has not stopped level, whatever its frames.
    journal::Journal *journal = journalOr(error);
    // A finished game is never marked in play, whatever the journal says.
    for (league::GameFigures &game : chosen)
        game.inPlay = !game.finished && journal && journal->inPlay(game.game);
    // Points are looked up by the same spelling the games were chosen by.
    return league::table(name, pointsOf(named), chosen);
}
