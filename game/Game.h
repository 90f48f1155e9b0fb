#pragma once
// The game in play, as the windows see it: its state, the actions the
// operator takes on it, undo and redo, and the journal that keeps every step
// on disk before the windows show it. Every change is announced by changed(),
// in the same turn of the event loop.

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "Desk.h"
#include "GamesOnRecord.h"
#include "Languages.h"
#include "Leagues.h"
#include "Source.h"
#include "board.h"
#include "history.h"
#include "journal.h"

class Game : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds since 1970

    // A game whose journal is still being opened, to be handed over by
    // keepIn() before the operator can take a step: the windows are made
    // meanwhile.
    explicit Game(Clock clock, QObject *parent = nullptr);
    ~Game() override;

    const scoring::GameState &state() const { return m_history.state(); }
    // What every view shows of the game, worked out once per change, before
    // changed() says so.
    const scoring::Board &board() const { return m_board; }
    // The game as the live feed and the venue's broker see it.
    outlets::Source asSource()
    {
        return {.onChange =
                    [this](const QObject *context, std::function<void()> react) {
                        return connect(this, &Game::changed, context, std::move(react));
                    },
                .board = [this]() -> const scoring::Board & { return board(); },
                .take = [this](const outlets::Step &step) { return takeStep(step); },
                .language = [] { return languages::inUse(); },
                .onLanguageChange = &languages::onChange,
                .filings = [this] { return filings(); },
                .record = [this](std::int64_t game) { return recordOf(game); },
                .filed = [this](const outlets::Filing &filing) { filed(filing); }};
    }
    const scoring::MatchState &match() const { return m_history.state().match; }
    const history::History &history() const { return m_history; }
    // Grows by one at every change of the game: a window that read the game
    // as it opened can tell whether it has moved on since.
    std::uint64_t changes() const { return m_changes; }

    // What the operator is in the middle of: every step below passes it.
    Desk &desk() { return m_desk; }
    const Desk &desk() const { return m_desk; }

    // Takes an action from a hand: the window that holds the desk, or none
    // for a press, a key or a menu; false when it changes nothing, for the
    // rules refuse it or the desk is busy with another step.
    bool take(const scoring::Action &action, const QObject *hand = nullptr);
    bool undo(const QObject *hand = nullptr);
    bool redo(const QObject *hand = nullptr);
    // An action, undo or redo, as the scoring pad asks for it.
    outlets::Taken takeStep(const outlets::Step &step);
    // "Undo Pink potted"; empty when there is nothing to take back.
    QString undoText() const;
    QString redoText() const;

    // A new game from the setup, its names kept without blanks at the ends or
    // doubled inside; the game in play stays on record.
    void start(const scoring::GameSetup &setup);
    // The competition the next game started belongs to (empty: none),
    // written with its first step; set before start().
    void setCompetitionOfNewGame(const QString &competition) { m_competitionOfNewGame = competition; }
    QString competitionOfNewGame() const { return m_competitionOfNewGame; }

    // The games on record, this one among them once its first step is
    // written: listed, read, taken up as the game in play, put on record and
    // deleted.
    GamesOnRecord &onRecord() { return m_onRecord; }
    const GamesOnRecord &onRecord() const { return m_onRecord; }
    // The players and competitions of the games on record.
    Leagues &leagues() { return m_leagues; }
    const Leagues &leagues() const { return m_leagues; }

    // The journal once opened; with none, the game is not saved, for the
    // reason given.
    void keepIn(std::unique_ptr<journal::Journal> journal, const QString &notSavedBecause);
    // Whether the journal has been handed over, and so whether saved() says
    // how the games are kept.
    bool journalSettled() const { return m_journalSettled; }

    // Whether the games are kept on disk, and why not.
    bool saved() const { return m_journal != nullptr; }
    QString notSavedBecause() const { return m_notSavedBecause; }
    // Steps the disk has refused so far and has not taken since.
    std::size_t unwritten() const { return m_journal ? m_journal->unwritten() : 0; }
    // The games file, named where it cannot be written; empty while games
    // are not saved.
    QString gamesFile() const;

    // Writes the steps the disk refused, if it takes them now, and gives
    // how many steps of play stay unsaved: those it still refuses, and with
    // a games file found damaged, those written since it was last synced.
    std::size_t saveWhatIsLeft();
    // Why steps are not saved: the disk's reason, or what is wrong with the
    // games file.
    QString whyNotSaved() const { return m_whyNotSaved; }

    // The games waiting to be filed on the venue's broker, their records,
    // and the word that the broker has one (journal::Journal::filings).
    std::vector<outlets::Filing> filings() const;
    std::string recordOf(std::int64_t game) const;
    void filed(const outlets::Filing &filing);

signals:
    void changed();
    // The journal, or the reason there is none, has been handed over.
    void journalKept();
    // The disk refused a step, after taking the ones before: said once until
    // it takes them again. The steps are kept and written with the next.
    void notWritten(const QString &reason);
    // Everything refused before has been written.
    void writtenAgain();
    // The games file is no longer the one opened, or what was written to it
    // cannot be read back: nothing more is written to it in this run, and
    // the steps since it was last synced are not saved. Said once.
    void damaged(const QString &reason);

private:
    // Takes up a game on record for its journal: its events played again,
    // oldest first, as the game in play.
    friend class GamesOnRecord;
    friend class Leagues;
    void playAgain(const std::vector<history::Event> &events);

    qint64 now();
    // The board worked out afresh, and changed() said.
    void announce();
    // Plays the event, if the desk takes a step from the hand and the rules
    // take it, and keeps it.
    bool play(const history::Event &event, const QObject *hand);
    bool record(const history::Event &event);
    // Says what came of a write: refused (once until written again),
    // written again, or the games file damaged.
    void tell(bool written, const std::string &why);
    // Says once that the games file is damaged, when it is.
    void reportDamage();

    std::unique_ptr<journal::Journal> m_journal;
    QString m_notSavedBecause;
    bool m_journalSettled = false;
    Clock m_clock;
    qint64 m_lastTime = 0; // of the last step of the game in play
    history::History m_history;
    scoring::Board m_board = scoring::board(m_history.state());
    std::uint64_t m_changes = 0;
    Desk m_desk;
    bool m_failing = false;
    bool m_damageReported = false;
    QString m_whyNotSaved;
    QString m_competitionOfNewGame;
    GamesOnRecord m_onRecord{*this};
    Leagues m_leagues{*this};
};
