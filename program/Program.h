#pragma once
// The program: the one game, every window that shows it, the live feed and
// the publisher to a venue's broker. It makes them, hands each window the
// game and the windows it opens, connects what one window asks of another,
// and destroys them all at the end of the run.
//
// The windows are made in their order: the main screen shown disabled where
// it stood in the last run, the setup window in front of it, the four
// dialogs hidden, and the audience display at once if it was left open in
// the last run. The report and Past Games are made when they are first
// asked for.

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "Game.h"
#include "LiveFeed.h"

class AudienceDisplay;
class ChangeScoresDialog;
class EndOfFrameDialog;
class EndOfGameDialog;
class FoulDialog;
class MainScreen;
class PastGamesWindow;
class ReportWindow;
class SetupWindow;
namespace mqtt {
struct Settings;
}

class Program
{
public:
    // Opens the journal the games are kept in: nothing, with the reason,
    // when it cannot be used.
    using OpenJournal = std::function<std::unique_ptr<journal::Journal>(std::string &error)>;

    // Every game is kept in the journal. It opens on a thread of its own
    // while the game and the windows are made, and is handed to the game
    // once they are; one that cannot be opened leaves the program scoring
    // without saving.
    explicit Program(const OpenJournal &openJournal);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    Game &game() { return m_game; }
    LiveFeed &liveFeed() { return *m_feed; }

    // Publishes the game to the venue's broker, reached in the background;
    // false, with the reason, when the outlets cannot be loaded.
    bool publishTo(const mqtt::Settings &venue, QString &error);

    // The setup window opens, or with `resumeTheLatest` the latest
    // unfinished game on record is taken up without it; true when it is. A
    // game that is not being saved says why, once.
    bool openTheGame(bool resumeTheLatest = false);

    MainScreen &mainScreen() const { return *m_mainScreen; }
    SetupWindow &setupWindow() const { return *m_setup; }
    EndOfFrameDialog &endOfFrameDialog() const { return *m_endOfFrame; }
    ChangeScoresDialog &changeScoresDialog() const { return *m_changeScores; }
    FoulDialog &foulDialog() const { return *m_foul; }
    EndOfGameDialog &endOfGameDialog() const { return *m_endOfGame; }
    // The windows made when first asked for; none until then.
    AudienceDisplay *audienceDisplay() const;
    ReportWindow *reportWindow() const { return m_report.get(); }
    PastGamesWindow *pastGamesWindow() const { return m_pastGames.get(); }

private:
    void makeWindows();
    ReportWindow &report();
    PastGamesWindow &pastGames();

    // Declared before the game, so it goes after it: leaving the broker may
    // wait for a connection under way, and the games must not wait with it.
    std::unique_ptr<QObject> m_publisher;
    Game m_game;
    std::unique_ptr<LiveFeed> m_feed;
    std::unique_ptr<MainScreen> m_mainScreen;
    std::unique_ptr<SetupWindow> m_setup;
    std::unique_ptr<EndOfFrameDialog> m_endOfFrame;
    std::unique_ptr<ChangeScoresDialog> m_changeScores;
    std::unique_ptr<FoulDialog> m_foul;
    std::unique_ptr<EndOfGameDialog> m_endOfGame;
    std::unique_ptr<ReportWindow> m_report;
    std::unique_ptr<PastGamesWindow> m_pastGames;
};
