#include "Link.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include "Refusal.h"
#include "Relay.h"
#include "Topics.h"
#include "Turns.h"

namespace mqtt {

namespace {

using namespace std::chrono_literals;

// Seconds the broker waits without a word from the program before it takes
// it for lost and publishes its last will.
constexpr int keepAlive = 30;
// Every message is acknowledged, so a connection that drops before the
// acknowledgement sends it again.
constexpr int atLeastOnce = 1;
constexpr bool retained = true;
// The program subscribes to nothing: the broker's answers are a few bytes.
constexpr std::uint32_t largestIncoming = 4 * 1024;

const std::string online = "true";
const std::string offline = "false";

} // namespace

Link::Link(const Settings &settings, std::string state, Listener listener)
    : m_settings(settings),
      m_stateTopic(stateTopic(settings.table)),
      m_onlineTopic(onlineTopic(settings.table)),
      m_latest(std::move(state)),
      m_listener(std::move(listener))
{
    initialiseLibraryOnce();
    if (m_settings.broker.tls) {
        // Without it every attempt fails: said once, here.
        std::string error;
        m_trust = TlsTrust::make(m_settings.broker.caFile, error);
        if (!m_trust)
            report("TLS cannot start: " + error, false);
    }
    // A session of its own each time, under a name the library makes up: two
    // programs on one table must not throw each other off.
    m_client = mosquitto_new(nullptr, true, this);
    if (!m_client)
        return;
    // The network thread is the program's: the library only queues what
    // other threads publish.
    mosquitto_threaded_set(m_client, true);
    // MQTT 5 says how large a message the broker takes, and whether it took
    // each one; a broker of MQTT 3.1.1 alone is spoken to in its own.
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (!m_settings.user.empty())
        mosquitto_username_pw_set(m_client, m_settings.user.c_str(),
                                  m_settings.password ? m_settings.password->c_str() : nullptr);
    mosquitto_will_set(m_client, m_onlineTopic.c_str(), int(offline.size()), offline.data(), atLeastOnce, retained);
    mosquitto_connect_v5_callback_set(m_client, &Link::connectedCallback);
    mosquitto_disconnect_callback_set(m_client, &Link::disconnectedCallback);
    mosquitto_publish_v5_callback_set(m_client, &Link::acknowledgedCallback);
}

Link::~Link()
{
    if (m_client)
        mosquitto_destroy(m_client);
}

void Link::run()
{
    // The first attempt at once; after a connection the broker took, the
    // first pause again.
    for (unsigned failures = 0; !leaving();) {
        failures = attempt() ? 1 : failures + 1;
        if (!m_waker.pause(pauseAfter(failures), [this] { return leaving(); }))
            break;
    }
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_endedChanged.notify_all();
}

bool Link::attempt()
{
    // Looking the broker's name up may take long; the connection itself is
    // made without waiting.
    const Broker &broker = m_settings.broker;
    // In TLS the relay encrypts; the library speaks plain MQTT to it.
    std::unique_ptr<TlsSession> tls;
    if (broker.tls) {
        if (m_trust)
            tls = TlsSession::start(*m_trust, broker.host);
        if (!tls)
            return false;
    }
    if (mosquitto_connect_async(m_client, broker.host.c_str(), broker.port, keepAlive) != MOSQ_ERR_SUCCESS)
        return false;
    std::unique_ptr<Relay> relay = Relay::takeOver(mosquitto_socket(m_client), largestIncoming, std::move(tls));
    const bool tookIt =
        relayUntilOver(m_client, std::move(relay), m_waker,
                       {[this] { return connected(); }, [this] { return leaving(); }, [] { return false; },
                        [this] { return sayGoodbye(); }, [this](const std::string &problem) { report(problem); }});
    std::lock_guard lock(m_mutex);
    m_connected = false;
    return tookIt;
}

bool Link::sayGoodbye()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_connected)
            return false;
        publishOnline(false);
    }
    // Sent after the messages before it; the library then closes its side.
    mosquitto_disconnect(m_client);
    return true;
}

std::chrono::seconds Link::pauseAfter(unsigned failures) const
{
    // 1, 4, 9 times the first pause and so on, never longer than the longest.
    const unsigned long growing = static_cast<unsigned long>(m_settings.firstPause) * failures * failures;
    return std::chrono::seconds(std::min<unsigned long>(growing, m_settings.longestPause));
}

bool Link::leaving()
{
    std::lock_guard lock(m_mutex);
    return m_leaving;
}

bool Link::connected()
{
    std::lock_guard lock(m_mutex);
    return m_connected;
}

void Link::report(const std::string &problem, bool triedAgain)
{
    std::lock_guard lock(m_mutex);
    if (problem == m_reported)
        return;
    m_reported = problem;
    const std::string said = "the venue's broker at " + placeOf(m_settings.broker) + ": " + problem
                           + (triedAgain ? "; trying again from time to time" : "");
    sayOnStandardError(said);
    if (m_listener)
        m_listener(said);
}

void Link::sayOnStandardError(const std::string &said)
{
    std::fprintf(stderr, "cuetally: %s\n", said.c_str());
    std::fflush(stderr);
}

void Link::holdBack(const Record &record, const std::string &why)
{
    // Said once a record; it waits in the games file meanwhile.
    if (std::none_of(m_recordsHeldBack.begin(), m_recordsHeldBack.end(),
                     [&record](const Record &held) { return held.key == record.key; })) {
        if (m_saidHeldBack.insert(record.key).second)
            sayOnStandardError("the venue's broker at " + placeOf(m_settings.broker) + " " + why
                               + ": it waits in the games file, and is sent again at the next connection");
        m_recordsHeldBack.push_back(record);
    }
}

void Link::stopListening()
{
    std::lock_guard lock(m_mutex);
    m_listener = nullptr;
    m_filed = nullptr;
}

void Link::wake()
{
    m_waker.wake();
}

void Link::setState(std::string document)
{
    std::lock_guard lock(m_mutex);
    m_latest = std::move(document);
    m_brokerBehind = true;
    publishStateIfDue();
}

void Link::file(std::uint64_t key, std::string topic, std::string record)
{
    std::lock_guard lock(m_mutex);
    // A topic names one game: a newer version of it takes the place of one
    // that has not gone yet.
    const auto sameGame = [&topic](const Record &waiting) { return waiting.topic == topic; };
    std::erase_if(m_recordsToSend, sameGame);
    std::erase_if(m_recordsHeldBack, sameGame);
    m_recordsToSend.push_back({key, std::move(topic), std::move(record)});
    publishRecordsIfDue();
}

void Link::leave()
{
    {
        std::lock_guard lock(m_mutex);
        m_leaving = true;
    }
    wake();
}

bool Link::waitForEnd(std::chrono::milliseconds within)
{
    std::unique_lock lock(m_mutex);
    return m_endedChanged.wait_for(lock, within, [this] { return m_ended; });
}

void Link::publishStateIfDue()
{
    // A state sent before it is acknowledged would not be the last: one sent
    // on a connection that dropped goes out again as the next one starts,
    // after anything sent as it starts.
    if (!m_connected || m_leaving || m_stateOnItsWay || !m_brokerBehind)
        return;
    int id = 0;
    const int result = mosquitto_publish(m_client, &id, m_stateTopic.c_str(), int(m_latest.size()), m_latest.data(),
                                         atLeastOnce, retained);
    // Without a connection the library keeps the message for the next one.
    if (result == MOSQ_ERR_SUCCESS || result == MOSQ_ERR_NO_CONN) {
        m_stateOnItsWay = id;
        m_brokerBehind = false;
    }
    wake();
}

void Link::publishRecordsIfDue()
{
    // Taken by the library, a record is its to send again on a connection
    // that dropped before the acknowledgement.
    if (!m_connected || m_leaving || m_recordsToSend.empty())
        return;
    for (Record &record : m_recordsToSend) {
        int id = 0;
        const int result = mosquitto_publish(m_client, &id, record.topic.c_str(), int(record.body.size()),
                                             record.body.data(), atLeastOnce, !retained);
        if (result == MOSQ_ERR_SUCCESS || result == MOSQ_ERR_NO_CONN)
            m_recordsOnTheirWay.emplace(id, std::move(record));
        else if (result == MOSQ_ERR_OVERSIZE_PACKET)
            // Sent, it would have the broker drop the connection, the live
            // state with it.
            holdBack(record, "takes no message over " + std::to_string(m_largestOutgoing)
                                 + " bytes (its max_packet_size), and the record on " + record.topic + " has "
                                 + std::to_string(record.body.size()));
    }
    m_recordsToSend.clear();
    wake();
}

void Link::publishOnline(bool isOnline)
{
    const std::string &word = isOnline ? online : offline;
    mosquitto_publish(m_client, nullptr, m_onlineTopic.c_str(), int(word.size()), word.data(), atLeastOnce, retained);
    wake();
}

void Link::connectedCallback(mosquitto *client, void *self, int result, int, const mosquitto_property *properties)
{
    auto *link = static_cast<Link *>(self);
    if (result != 0) {
        if (speaksOnlyOlderMqtt(result) && !link->m_olderMqtt) {
            link->m_olderMqtt = true;
            mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
            return; // tried again in its protocol after a pause, with nothing to say
        }
        link->report(refusal(result));
        return; // tried again after a pause
    }
    std::uint32_t largest = 0;
    mosquitto_property_read_int32(properties, MQTT_PROP_MAXIMUM_PACKET_SIZE, &largest, false);
    std::lock_guard lock(link->m_mutex);
    link->m_connected = true;
    link->m_largestOutgoing = largest;
    // The broker may take now what it did not before: its limits, or its
    // access lists, changed.
    for (Record &held : link->m_recordsHeldBack)
        link->m_recordsToSend.push_back(std::move(held));
    link->m_recordsHeldBack.clear();
    // The refusal is over: the listener is told so.
    if (!std::exchange(link->m_reported, std::string()).empty() && link->m_listener)
        link->m_listener({});
    // Leaving: a "true" now could come after the "false", or after the
    // decision to send none, and outlast the program.
    if (link->m_leaving)
        return;
    // A broker that was restarted may have lost what it held.
    link->m_brokerBehind = true;
    link->publishOnline(true);
    link->publishStateIfDue();
    link->publishRecordsIfDue();
}

void Link::disconnectedCallback(mosquitto *, void *self, int)
{
    auto *link = static_cast<Link *>(self);
    std::lock_guard lock(link->m_mutex);
    link->m_connected = false;
}

void Link::acknowledgedCallback(mosquitto *, void *self, int messageId, int reason, const mosquitto_property *)
{
    auto *link = static_cast<Link *>(self);
    std::lock_guard lock(link->m_mutex);
    if (const auto record = link->m_recordsOnTheirWay.find(messageId); record != link->m_recordsOnTheirWay.end()) {
        // MQTT 5 says when the broker did not take a message it acknowledges
        // (its access lists, or its quota): the record is not filed.
        if (reason >= MQTT_RC_UNSPECIFIED && reason != MQTT_RC_NO_MATCHING_SUBSCRIBERS)
            link->holdBack(record->second, "refused the record on " + record->second.topic + " ("
                                               + mosquitto_reason_string(reason) + ")");
        else if (link->m_filed)
            link->m_filed(record->second.key);
        link->m_recordsOnTheirWay.erase(record);
        return;
    }
    if (link->m_stateOnItsWay != messageId)
        return;
    link->m_stateOnItsWay.reset();
    link->publishStateIfDue();
}

} // namespace mqtt
