#pragma once
// The windows the program makes when they are first asked for: the audience
// display, the report, Past Games, Players, a player's page, the league
// table and the league's collector. They are owned here, by the program's windows as a whole, and each
// is handed to what opens it.

#include <functional>

#include "OnCall.h"

class Game;
class QWidget;
class TAudienceScreen;
class TCollectResultsScreen;
class TLeagueScreen;
class TPastGamesScreen;
class TPlayerPage;
class TPlayersScreen;
class TReportScreen;

class OnCallWindows
{
public:
    // `lendScoringKeys` gives a window the keys of play, as the main screen
    // has them: the report and Past Games score beside the game in play.
    OnCallWindows(Game &game, std::function<void(QWidget *)> lendScoringKeys);
    ~OnCallWindows();
    OnCallWindows(const OnCallWindows &) = delete;
    OnCallWindows &operator=(const OnCallWindows &) = delete;

    // In the order they are made in, the later asking for the earlier, and
    // closed in the opposite order.
    OnCall<TAudienceScreen> audience;
    OnCall<TReportScreen> report;
    OnCall<TPastGamesScreen> pastGames;
    OnCall<TPlayerPage> playerPage;
    OnCall<TPlayersScreen> players;
    OnCall<TLeagueScreen> league;
    OnCall<TCollectResultsScreen> collectResults;
};
