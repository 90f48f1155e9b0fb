/*
 * Asks for a game record file, reads its events, and adds them to the games on record, telling the
 * operator how each step turned out.
 */
#include "OpenRecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "Application.h"
#include "Game.h"
#include "GameTexts.h"
#include "JsonRecord.h"

namespace {

// The context of the words said as a game's record is opened.
struct OpenRecord
{
    Q_DECLARE_TR_FUNCTIONS(OpenRecord)
};

} // namespace

void openRecord(QWidget *over, Game &game)
{
    const std::optional<QString> file = application::askFileToOpen(
        over, OpenRecord::tr("Open Record"), OpenRecord::tr("Game records (*.json);;All files (*)"));
    // Cancelled: nothing is said or done.
    if (!file)
        return;
    const QString shown = QFileInfo(*file).fileName();
    QString error;
    const std::optional<std::vector<history::Event>> events = report::readJson(*file, error);
    if (!events) {
        application::reportFailure(over, OpenRecord::tr("%1 is not a game's record: %2").arg(shown, error));
        return;
    }
    GamesOnRecord &games = game.onRecord();
    // When games are not being saved, the game is refused before any add is tried.
    if (!games.kept()) {
        application::reportFailure(over, OpenRecord::tr("The game in %1 cannot be put on record: games are not "
                                                        "being saved (%2)")
                                             .arg(shown, games.notKeptBecause()));
        return;
    }
    // The players' names come from the first event, whose action std::get requires to be
    // StartGame.
    const scoring::GameSetup &setup = std::get<scoring::action::StartGame>(events->front().step.action).setup;
    const QString players = gametexts::players(setup.player1name, setup.player2name);
    QString why;
    std::int64_t sameAs = 0;
    const std::optional<std::int64_t> added = games.add(*events, why, &sameAs);
    // A game already on record is reported with its number on record, ahead of any other failure
    // the add gives.
    if (sameAs != 0) {
        application::reportFailure(
            over,
            //: %1 the file, %2 the players, %3 the game's number on record
            OpenRecord::tr("The game in %1, %2, is on record already as game %3").arg(shown, players).arg(sameAs));
        return;
    }
    if (!added) {
        application::reportFailure(over, OpenRecord::tr("The game in %1 cannot be put on record: %2").arg(shown, why));
        return;
    }
    // Success is an information notice naming the players and the game's new number.
    application::notify(over, OpenRecord::tr("%1 is on record as game %2").arg(players).arg(*added),
                        application::Notice::information);
}
