#pragma once
// The program's link to the venue's broker: libmosquitto's client, driven
// by a network thread of the program's own (run()), its connection taken
// over by a Relay so that nothing the broker sends can make it hold more
// than a few KiB. The game's thread only hands it the latest document and
// never waits for the broker.
//
// Only the latest state matters, so at most one state message is on its way
// at a time: changes that come while it is, or while the broker is away, are
// folded into the next. A broker that is down, or lost, is tried again with
// growing pauses, and the state as it then stands is published as soon as it
// is back. Leaving takes at most about a second whatever the broker does:
// "false" on the online topic and a clean disconnection when it can, the
// broker's last will for the program otherwise.
//
// Records of games are filed besides: each sent once handed over, at least
// once and never retained, and sent again by the library on the next
// connection until the broker acknowledges it; whoever handed it over then
// hears so. A record the broker would not take (larger than its
// max_packet_size, or refused by its access lists, as MQTT 5 tells) is said
// once on standard error and held back until the next connection, the live
// state going on meanwhile.
//
// A broker that refuses the program (its user or password, or a certificate
// that cannot be verified) is tried again all the same, and said so once on
// standard error and to whoever listens, until a connection is taken; then
// the listener is told that the refusal is over.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BrokerSettings.h"
#include "Tls.h"
#include "Turns.h"

struct mosquitto;
struct mqtt5__property;

namespace mqtt {

class Link
{
public:
    // What the program says of the broker ("the venue's broker at HOST:PORT:
    // it refused ..."); empty once the broker takes the program again.
    // Called on the network thread, or on the one that makes the link.
    using Listener = std::function<void(const std::string &said)>;

    // `state`: the document to publish first.
    Link(const Settings &settings, std::string state, Listener listener = {});
    ~Link();

    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    // False when the client could not be made (out of memory, or of
    // descriptors): the game goes on without the broker.
    bool ready() const { return m_client != nullptr && m_waker.ready(); }

    // The network thread's work: reaching the broker and keeping it until
    // asked to leave, then leaving.
    void run();

    // Told on the network thread of each record the broker has, by the key
    // it was handed over with; set before run().
    using Filed = std::function<void(std::uint64_t key)>;
    void onFiled(Filed filed) { m_filed = std::move(filed); }

    // From any thread.
    void setState(std::string document);
    // A game's record to file on the topic.
    void file(std::uint64_t key, std::string topic, std::string record);
    void leave();
    // The listener, and whoever hears of records filed, are never called
    // again once this returns.
    void stopListening();
    // Whether run() has ended within the time given.
    bool waitForEnd(std::chrono::milliseconds within);

private:
    // One connection to the broker, from the attempt to its end; whether the
    // broker took it.
    bool attempt();
    // "false" on the online topic and a clean disconnection, which does not
    // fire the last will; false when there is no connection to leave.
    bool sayGoodbye();
    std::chrono::seconds pauseAfter(unsigned failures) const;
    bool leaving();
    bool connected();
    // Says why the broker refuses the program, unless it was the last thing
    // said; and whether the program tries again.
    void report(const std::string &problem, bool triedAgain = true);
    // Wakes the network thread, for a message to send or to leave.
    void wake();

    // With m_mutex held.
    void publishStateIfDue();
    void publishOnline(bool online);
    void publishRecordsIfDue();

    static void connectedCallback(mosquitto *client, void *self, int result, int flags,
                                  const mqtt5__property *properties);
    static void disconnectedCallback(mosquitto *client, void *self, int reason);
    static void acknowledgedCallback(mosquitto *client, void *self, int messageId, int reason,
                                     const mqtt5__property *properties);

    const Settings m_settings;
    const std::string m_stateTopic;
    const std::string m_onlineTopic;
    std::unique_ptr<TlsTrust> m_trust; // with mqtts://
    mosquitto *m_client = nullptr;
    Waker m_waker;

    // Shared by the game's thread and the network thread.
    std::mutex m_mutex;
    std::condition_variable m_endedChanged;
    bool m_leaving = false;
    bool m_ended = false;
    bool m_connected = false;
    std::string m_latest;
    // The broker may not hold m_latest: it changed since it was sent, or the
    // connection is new and the broker may have lost it.
    bool m_brokerBehind = true;
    std::optional<int> m_stateOnItsWay; // the message's id, until the broker acknowledges it
    std::string m_reported;             // the refusal said last, until a connection is taken
    Listener m_listener;
    struct Record
    {
        std::uint64_t key = 0;
        std::string topic;
        std::string body;
    };
    // With m_mutex held: a record the broker does not take now.
    void holdBack(const Record &record, const std::string &why);
    static void sayOnStandardError(const std::string &said);

    std::vector<Record> m_recordsToSend;       // until the library takes them
    std::map<int, Record> m_recordsOnTheirWay; // by message id, until acknowledged
    std::vector<Record> m_recordsHeldBack;     // until the next connection
    std::set<std::uint64_t> m_saidHeldBack;    // keys of records said to be held back
    std::uint32_t m_largestOutgoing = 0;       // the broker's limit, 0 when it gives none
    bool m_olderMqtt = false;                  // the broker speaks MQTT 3.1.1 alone
    Filed m_filed;
};

} // namespace mqtt
