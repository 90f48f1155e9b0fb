#include "FiledRecords.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <mosquitto.h>
#include <mqtt_protocol.h>

#include "Refusal.h"
#include "Relay.h"
#include "Turns.h"

namespace mqtt {

namespace {

constexpr int keepAlive = 30;
constexpr int atLeastOnce = 1;
// Past any broker's limit for a table's record in the README, and bounded.
constexpr std::uint32_t largestIncoming = 8 * 1024 * 1024;
constexpr unsigned longestPause = 30; // s

} // namespace

FiledRecords::FiledRecords(const Settings &settings, std::vector<std::string> filters, const std::string &clientId,
                           Take take, outlets::Outlets::Refusals refusals)
    : m_settings(settings), m_filters(std::move(filters)), m_take(std::move(take)), m_refusals(std::move(refusals))
{
    initialiseLibraryOnce();
    if (m_settings.broker.tls) {
        std::string error;
        m_trust = TlsTrust::make(m_settings.broker.caFile, error);
        if (!m_trust)
            report("TLS cannot start: " + error);
    }
    // The session the broker keeps is the collector's by this name.
    m_client = mosquitto_new(clientId.c_str(), false, this);
    if (!m_client)
        return;
    mosquitto_threaded_set(m_client, true);
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (!m_settings.user.empty())
        mosquitto_username_pw_set(m_client, m_settings.user.c_str(),
                                  m_settings.password ? m_settings.password->c_str() : nullptr);
    mosquitto_connect_callback_set(m_client, &FiledRecords::connectedCallback);
    mosquitto_message_callback_set(m_client, &FiledRecords::messageCallback);
}

FiledRecords::~FiledRecords()
{
    if (m_client)
        mosquitto_destroy(m_client);
}

bool FiledRecords::run()
{
    if (m_settings.broker.tls && !m_trust)
        return false;
    for (unsigned failures = 0; !m_leaving;) {
        failures = attempt() ? 1 : failures + 1;
        if (m_abandoned)
            return false;
        const unsigned growing = std::min(failures * failures, longestPause);
        if (!m_waker.pause(std::chrono::seconds(growing), [this] { return bool(m_leaving); }))
            break;
    }
    return true;
}

void FiledRecords::leave()
{
    m_leaving = true;
    m_waker.wake();
}

bool FiledRecords::attempt()
{
    const Broker &broker = m_settings.broker;
    std::unique_ptr<TlsSession> tls;
    if (broker.tls && !(tls = TlsSession::start(*m_trust, broker.host)))
        return false;
    // The session lasts while the collector is away, however long; the
    // broker sends nothing larger than the collector takes.
    mosquitto_property *properties = nullptr;
    mosquitto_property_add_int32(&properties, MQTT_PROP_SESSION_EXPIRY_INTERVAL,
                                 std::numeric_limits<std::uint32_t>::max());
    mosquitto_property_add_int32(&properties, MQTT_PROP_MAXIMUM_PACKET_SIZE, largestIncoming);
    // The name is looked up and the connection opened here; the library
    // writes its CONNECT on its next turn, through the relay.
    const int opened =
        mosquitto_connect_bind_v5(m_client, broker.host.c_str(), broker.port, keepAlive, nullptr, properties);
    mosquitto_property_free_all(&properties);
    if (opened != MOSQ_ERR_SUCCESS) {
        // Down or out of reach: said to a window, and never on standard error,
        // where a collector waiting for its broker would repeat it.
        heard(opened == MOSQ_ERR_ERRNO ? std::string("it cannot be reached (") + std::strerror(errno) + ")"
                                       : std::string("it cannot be reached (") + mosquitto_strerror(opened) + ")");
        return false;
    }
    // Opened waiting, the connection is relayed without.
    const int socket = mosquitto_socket(m_client);
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    std::unique_ptr<Relay> relay = Relay::takeOver(socket, largestIncoming, std::move(tls));
    // Records are filed within the library's turns, and acknowledged on the next.
    const bool tookIt = relayUntilOver(m_client, std::move(relay), m_waker,
                                       {[this] { return m_connected; }, [this] { return bool(m_leaving); },
                                        [this] { return m_abandoned; },
                                        [this] {
                                            if (!m_connected)
                                                return false;
                                            mosquitto_disconnect(m_client);
                                            return true;
                                        },
                                        [this](const std::string &problem) { report(problem); }});
    if (m_connected && !m_leaving && !m_abandoned)
        heard("the connection was lost");
    m_connected = false;
    return tookIt;
}

void FiledRecords::heard(const std::string &problem)
{
    if (m_refusals && problem != m_heard)
        m_refusals(QString::fromStdString(problem));
    m_heard = problem;
}

void FiledRecords::report(const std::string &problem)
{
    if (problem == m_reported)
        return;
    m_reported = problem;
    std::fprintf(stderr, "cuetally: the league's broker at %s: %s; trying again from time to time\n",
                 placeOf(m_settings.broker).c_str(), problem.c_str());
    std::fflush(stderr);
    heard(problem);
}

void FiledRecords::connectedCallback(mosquitto *client, void *self, int result)
{
    auto *records = static_cast<FiledRecords *>(self);
    if (result != 0) {
        records->report(refusal(result));
        return;
    }
    records->m_connected = true;
    records->heard({});
    records->m_reported.clear();
    for (const std::string &filter : records->m_filters)
        mosquitto_subscribe(client, nullptr, filter.c_str(), atLeastOnce);
    // Written on the library's next turn, at once.
    records->m_waker.wake();
}

void FiledRecords::messageCallback(mosquitto *, void *self, const mosquitto_message *message)
{
    auto *records = static_cast<FiledRecords *>(self);
    if (!message->topic || message->payloadlen < 0)
        return;
    if (records->m_abandoned)
        return;
    records->m_abandoned = !records->m_take(
        message->topic, std::string(static_cast<const char *>(message->payload), std::size_t(message->payloadlen)));
    // The acknowledgement, which the library holds until now, goes at once.
    records->m_waker.wake();
}

} // namespace mqtt
