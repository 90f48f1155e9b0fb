#pragma once
// Every figure a view of the game shows, as the random play's model says it
// should be: the main screen, the audience display, the live feed's document
// and the broker's payload are each held to it. Filled in by the model; the
// views' texts are worked out from it in Views.cpp.

#include <optional>

#include <QDateTime>
#include <QString>

struct ExpectedBoard
{
    enum class Phase { playing, frameOver, gameOver };

    struct Player
    {
        QString name;
        int score = 0;
        int framesWon = 0;
        int brk = 0; // the player's own break, 0 away from the table
        int frameRecord = 0;
        int gameRecord = 0;
        int frameFouls = 0;
        int frameFoulPoints = 0;
        int gameFouls = 0;
        int gameFoulPoints = 0;
        int missesInARow = 0;
    };

    // The frame over, or the last one finished.
    struct LastFrame
    {
        int frame = 0;
        int winner = 0; // 1 or 2; 0 while a level frame waits for its black
        int scores[2] = {0, 0};
        bool awarded = false;
        bool respottedBlack = false;

        bool operator==(const LastFrame &) const = default;
    };

    Player players[2];
    Phase phase = Phase::playing;
    int atTheTable = 1; // 1 or 2
    int firstTo = 0;
    int bestOf = 0;
    QString ballOn; // of the player at the table
    int reds = 0;
    bool colours[6] = {true, true, true, true, true, true}; // yellow to black, on the table
    // Which balls a press would pot now: the red, and each colour.
    bool redOn = false;
    bool coloursOn[6] = {false, false, false, false, false, false};
    int remaining = 0;     // points left for the player at the table
    int possibleBreak = 0; // of the player at the table
    QString lead;          // of the player at the table: "Scores Equal", "... leading by 4"
    int snookersRequired = 0;
    int frame = 0;
    QDateTime frameStarted;
    int brokeOff = 0; // 1 or 2
    bool freeBallOpen = false;
    bool playAgainOpen = false;
    QString missWarning;  // empty: none
    QString result;       // empty: none
    int resultWinner = 0; // 0: the result names nobody
    std::optional<LastFrame> lastFrame;

    const Player &atTable() const { return players[atTheTable - 1]; }
};
