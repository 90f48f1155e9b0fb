/*
 * Answers the windows' questions about games on record by going through the game's journal, which
 * it reaches as a friend of Game. It turns each refusal, given by the journal as an English
 * string, into the text shown. Every public method first asks journalOr(), so with no journal each
 * one gives an empty or absent result along with the reason the games are not saved. Reading a
 * game replays its events into a separate History and leaves the game in play untouched. Only
 * takeUp() hands events to Game::playAgain, which replaces the game in play.
 */
#include "GamesOnRecord.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "Game.h"

namespace {

// The games file's own reasons, said in the language in use; what SQLite or
// the system adds to one stays as they say it.
const char *const fileReasons[] = {
    QT_TRANSLATE_NOOP("GamesOnRecord", "the game is in play"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "the game is not on record"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "a step of the game does not take where it stands"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "the game does not start with its setup"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "the steps of the game in play are not all on disk yet"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "the game is already in play here"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "the game is being kept by another program"),
    QT_TRANSLATE_NOOP("GamesOnRecord", "a game begins with its start"),
};

// The reasons that name a figure: the English, and the figure's place.
struct FigureReason
{
    // Matches the whole English reason, with the figure captured as its first group.
    QRegularExpression english;
    // The text to translate, with %1 where the captured figure goes.
    const char *text;
};

// A reason is first matched exactly against the plain reasons, then against the patterns that
// carry a figure. A reason that matches neither, such as one from SQLite, comes back unchanged.
// For example "it is on record already, as game 12" matches the first pattern and is translated
// with 12 in place of %1.
QString reason(const std::string &why)
{
    const QString english = QString::fromStdString(why);
    for (const char *own : fileReasons)
        if (why == own)
            return QCoreApplication::translate("GamesOnRecord", own);
    // Static, so the regular expressions are built only once, on the first reason that is not a
    // plain one.
    static const FigureReason withFigures[] = {
        {QRegularExpression(QStringLiteral(R"(^it is on record already, as game (\d+)$)")),
         //: %1 is the number of the game on record
         QT_TRANSLATE_NOOP("GamesOnRecord", "it is on record already, as game %1")},
        {QRegularExpression(QStringLiteral(R"(^the game holds a step this program does not know \((.*)\)$)")),
         //: %1 is the step's kind as the file names it
         QT_TRANSLATE_NOOP("GamesOnRecord", "the game holds a step this program does not know (%1)")},
    };
    for (const FigureReason &each : withFigures)
        if (const QRegularExpressionMatch match = each.english.match(english); match.hasMatch())
            return QCoreApplication::translate("GamesOnRecord", each.text).arg(match.captured(1));
    return english;
}

} // namespace

bool GamesOnRecord::kept() const
{
    return m_game.m_journal != nullptr;
}

QString GamesOnRecord::notKeptBecause() const
{
    return m_game.notSavedBecause();
}

journal::Journal *GamesOnRecord::journalOr(QString &error) const
{
    // The error is written only when there is no journal; otherwise it is left as the caller
    // passed it.
    if (!m_game.m_journal)
        error = notKeptBecause();
    return m_game.m_journal.get();
}

std::vector<journal::Journal::Listed> GamesOnRecord::all(QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return {};
    std::string why;
    std::vector<journal::Journal::Listed> games = journal->allGames(why);
    // The list is returned whatever `why` holds, so a caller gets both what was read and the
    // reason.
    if (!why.empty())
        error = reason(why);
    return games;
}

std::vector<journal::GameSummary> GamesOnRecord::unfinished() const
{
    if (!kept())
        return {};
    // A failure to read is dropped here: the caller just sees fewer games, or none.
    std::string ignored;
    return m_game.m_journal->unfinishedGames(ignored);
}

std::int64_t GamesOnRecord::gameInPlay() const
{
    return kept() ? m_game.m_journal->currentGame() : 0;
}

std::optional<history::History> GamesOnRecord::playedAgain(std::int64_t game, QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return std::nullopt;
    std::vector<history::Event> events;
    std::string why;
    if (!journal->readGame(game, events, why)) {
        error = reason(why);
        return std::nullopt;
    }
    // A fresh History, so replaying the record never touches the history of the game in play.
    history::History played;
    for (const history::Event &event : events)
        played.play(event);
    return played;
}

std::optional<record::Game> GamesOnRecord::read(std::int64_t game, QString &error) const
{
    const std::optional<history::History> played = playedAgain(game, error);
    if (!played)
        return std::nullopt;
    return record::read(played->done());
}

std::optional<journal::Origin> GamesOnRecord::originOf(std::int64_t game) const
{
    QString ignored;
    const journal::Journal *journal = journalOr(ignored);
    return journal ? journal->originOf(game) : std::nullopt;
}

std::optional<scoring::Board> GamesOnRecord::lastBoard(std::int64_t game, QString &error) const
{
    const std::optional<history::History> played = playedAgain(game, error);
    if (!played)
        return std::nullopt;
    // The board as the replayed state shows it, which is the game as it was left.
    return scoring::board(played->state());
}

std::optional<scoring::Board> GamesOnRecord::lastUnfinishedBoard() const
{
    const std::vector<journal::GameSummary> games = unfinished();
    if (games.empty())
        return std::nullopt;
    QString ignored; // a game that cannot be read is the setup window's to say
    // Only the first game unfinished() lists is tried. If it cannot be read, nothing is offered,
    // not even the next game.
    return lastBoard(games.front().id, ignored);
}

bool GamesOnRecord::takeUp(std::int64_t game, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    std::vector<history::Event> events;
    std::string why;
    // The game in play is replaced only when the journal takes the game up; on refusal it stays as
    // it was.
    if (!journal->takeUp(game, events, why)) {
        error = reason(why);
        return false;
    }
    m_game.playAgain(events);
    return true;
}

bool GamesOnRecord::remove(std::int64_t game, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    std::string why;
    if (!journal->deleteGame(game, why)) {
        error = reason(why);
        return false;
    }
    return true;
}

std::optional<std::int64_t> GamesOnRecord::add(const std::vector<history::Event> &events, QString &error,
                                               std::int64_t *sameAs)
{
    // Cleared before the journal check, so a caller reads 0 when there is no journal; the
    // journal's addGame may then set it for a game already on record.
    if (sameAs)
        *sameAs = 0;
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return std::nullopt;
    std::string why;
    const std::optional<std::int64_t> added = journal->addGame(events, why, sameAs);
    if (!added)
        error = reason(why);
    return added;
}
