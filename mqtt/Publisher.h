#pragma once
// The game on a venue's MQTT broker: the document after every change,
// retained on cuetally/NAME/state, and whether the program is there on
// cuetally/NAME/online ("true", or "false" as it leaves or, as the broker's
// last will, once it is lost).
//
// The network is libmosquitto's own thread; the game's thread only hands it
// the latest document and never waits for the broker. Only the latest state
// matters, so at most one state message is on its way at a time: changes that
// come while it is, or while the broker is away, are folded into the next. A
// broker that is down or goes away is tried again with growing pauses, and the
// state as it then stands is published as soon as it is back.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QByteArray>
#include <QObject>

#include "Options.h"
#include "Source.h"

struct mosquitto;

namespace mqtt {

class Publisher : public QObject {
    Q_OBJECT
public:
    // Starts reaching for the broker at once, without waiting for it.
    Publisher(const Settings &settings, const outlets::Source &game, QObject *parent = nullptr);
    // Says "false" on the online topic, when connected, and leaves cleanly.
    ~Publisher() override;

    Publisher(const Publisher &) = delete;
    Publisher &operator=(const Publisher &) = delete;

private slots:
    // Connected by name, as the game and the publisher may come from
    // different modules.
    void gameChanged();

private:
    // The first connection, on a thread of its own: looking up the broker's
    // name may take long. libmosquitto's thread does not try again after a
    // first attempt that fails at once (a name that cannot be looked up), so
    // this does, with pauses that grow as the library's do. Once one is
    // under way, the library's thread keeps the connection up.
    void reachBroker();
    std::chrono::seconds pauseAfter(unsigned failures) const;
    // With m_mutex held.
    void publishStateIfDue();
    void publishOnline(bool online);

    static void connected(mosquitto *client, void *self, int result);
    static void disconnected(mosquitto *client, void *self, int reason);
    static void acknowledged(mosquitto *client, void *self, int messageId);

    const Settings m_settings;
    const std::string m_stateTopic;
    const std::string m_onlineTopic;
    const outlets::Source m_game;
    mosquitto *m_client = nullptr;
    std::thread m_reaching;

    // Shared by the game's thread, the network thread and the first
    // connection's.
    std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    bool m_connected = false;
    QByteArray m_latest;
    // The broker may not hold m_latest: it changed since it was sent, or the
    // connection is new and the broker may have lost it.
    bool m_brokerBehind = true;
    std::optional<int> m_stateOnItsWay; // the message's id, until the broker acknowledges it
};

} // namespace mqtt
