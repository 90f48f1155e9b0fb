#pragma once
// The game on a venue's MQTT broker: the document after every change,
// retained on cuetally/NAME/state, and whether the program is there on
// cuetally/NAME/online ("true", or "false" as it leaves or, as the broker's
// last will, once it is lost). The broker is reached and kept by a Link on a
// network thread; the game's thread only hands it the latest document, and
// hears from it of the broker's refusals.
//
// Each game is filed too, as its record (the one --export writes) on
// cuetally/NAME/games/ID, as it ends, as an undo takes back its end, and as
// it is left unfinished for another: the games file keeps it waiting until
// the broker acknowledges it, so a record lost to a broker away, or to the
// program's end, is sent again on the next connection or at the next start.
//
// A table started again with an unfinished game on record has no game until
// the operator takes one up: it publishes that game's last board, marked as
// waiting to be taken up, so that the venue keeps the table's score in
// view, until a game is taken up or a new one set up.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include <QObject>

#include "BrokerSettings.h"
#include "Source.h"

namespace mqtt {

class Link;

class Publisher : public QObject
{
    Q_OBJECT
public:
    // The broker's refusal as said on standard error, in the publisher's
    // thread: once, and empty once the broker takes the program again.
    using Refusals = std::function<void(const QString &refusal)>;

    // Starts reaching for the broker at once, without waiting for it.
    // `waiting`: the last board of the unfinished game the program was
    // left with, if any.
    Publisher(const Settings &settings, const outlets::Source &game, Refusals refusals = {},
              std::optional<scoring::Board> waiting = {}, QObject *parent = nullptr);
    // Says "false" on the online topic, when connected, and leaves cleanly;
    // never waits for the broker more than a moment.
    ~Publisher() override;

    Publisher(const Publisher &) = delete;
    Publisher &operator=(const Publisher &) = delete;

private:
    // After every change of the game.
    void gameChanged();
    void heard(const QString &refusal);
    // Hands the link the games waiting to be filed that it has not had yet,
    // in the version waiting.
    void fileWaitingGames();
    void filed(std::uint64_t key);
    // The document to publish now: the game's, or the one waiting to be
    // taken up while the game has none.
    std::string document();

    const outlets::Source m_game;
    const Refusals m_refusals;
    std::optional<scoring::Board> m_waiting; // none once a game is in play
    const std::string m_table;
    std::map<std::int64_t, std::int64_t> m_versionsHanded;        // by game
    std::map<std::uint64_t, outlets::Filing> m_filingsOnTheirWay; // by key
    std::uint64_t m_nextKey = 0;
    // Shared with the network thread, which may outlive the publisher.
    std::shared_ptr<Link> m_link;
    std::thread m_network;
};

} // namespace mqtt
