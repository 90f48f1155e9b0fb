/*
 * Gives each on-call window the recipe that makes it; nothing is made until a window is first
 * asked for.
 */
#include "OnCallWindows.h"

#include "Audience.h"
#include "CollectResults.h"
#include "League.h"
#include "PastGames.h"
#include "PlayerPage.h"
#include "Players.h"
#include "Report.h"

OnCallWindows::OnCallWindows(Game &game, std::function<void(QWidget *)> lendScoringKeys)
    : audience([&game] { return std::make_unique<TAudienceScreen>(game); }),
      report([&game, lendScoringKeys] {
          auto made = std::make_unique<TReportScreen>(game);
          lendScoringKeys(made.get());
          return made;
      }),
      pastGames([this, &game, lendScoringKeys] {
          auto made = std::make_unique<TPastGamesScreen>(game, report);
          lendScoringKeys(made.get());
          return made;
      }),
      playerPage([this, &game] { return std::make_unique<TPlayerPage>(game, report); }),
      players([this, &game] { return std::make_unique<TPlayersScreen>(game, playerPage); }),
      league([&game] { return std::make_unique<TLeagueScreen>(game); }),
      collectResults([&game] { return std::make_unique<TCollectResultsScreen>(game); })
{
}

// Defaulted here, where the window types are complete, so that the unique_ptrs can delete them.
OnCallWindows::~OnCallWindows() = default;
