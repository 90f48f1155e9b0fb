/*
 * Leaves a won game in a games folder without filing it. The game is written through the journal
 * one action at a time, and its identity is returned only when exactly one filing is waiting.
 */
#include "WonGame.h"

#include <memory>

#include "history.h"
#include "journal.h"

std::string aGameWonAndNotFiled(const QString &folder, const std::string &competition)
{
    std::string why;
    const std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder.toStdString(), why);
    if (!journal)
        return {};
    scoring::GameSetup setup;
    setup.player1name = "Ann";
    setup.player2name = "Bea";
    setup.firstto = 1;
    // One fixed time for every event.
    const std::int64_t at = 1'765'000'000'000;
    history::History game;
    journal->beginGame(competition);
    for (const scoring::Action &action :
         {scoring::Action(scoring::action::StartGame{setup}), scoring::Action(scoring::action::AwardFrame{1}),
          scoring::Action(scoring::action::CloseFrame{})}) {
        const history::Event event{history::Event::Kind::action, {action, at}};
        if (!game.play(event) || !journal->write(event, game.state(), why))
            return {};
    }
    // Exactly one waiting filing is expected; a folder that already held an unfiled game gives an
    // empty identity.
    return journal->filings(why).size() == 1 ? journal->identityOf(journal->currentGame()) : std::string();
}
