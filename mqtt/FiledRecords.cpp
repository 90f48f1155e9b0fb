#include "FiledRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "Refusal.h"
#include "Relay.h"

namespace mqtt {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int keepAlive = 30;
constexpr int atLeastOnce = 1;
// Past any broker's limit for a table's record in the README, and bounded.
constexpr std::uint32_t largestIncoming = 8 * 1024 * 1024;
constexpr auto longestPoll = 1000ms;
constexpr unsigned longestPause = 30; // s

} // namespace

FiledRecords::FiledRecords(const Settings &settings, std::vector<std::string> filters, const std::string &clientId,
                           Take take)
    : m_settings(settings),
      m_filters(std::move(filters)),
      m_take(std::move(take))
{
    mosquitto_lib_init();
    if (m_settings.broker.tls) {
        std::string error;
        m_trust = TlsTrust::make(m_settings.broker.caFile, error);
        if (!m_trust)
            report("TLS cannot start: " + error);
    }
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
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
    if (m_wake >= 0)
        ::close(m_wake);
}

bool FiledRecords::run()
{
    if (m_settings.broker.tls && !m_trust)
        return false;
    for (unsigned failures = 0; !m_leaving;) {
        failures = attempt() ? 1 : failures + 1;
        const unsigned growing = std::min(failures * failures, longestPause);
        if (!pause(std::chrono::seconds(growing)))
            break;
    }
    return true;
}

void FiledRecords::leave()
{
    m_leaving = true;
    wake();
}

void FiledRecords::wake()
{
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &once, sizeof once);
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
    const int opened = mosquitto_connect_bind_v5(m_client, broker.host.c_str(), broker.port, keepAlive, nullptr,
                                                 properties);
    mosquitto_property_free_all(&properties);
    if (opened != MOSQ_ERR_SUCCESS)
        return false;
    // Opened waiting, the connection is relayed without.
    const int socket = mosquitto_socket(m_client);
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    std::unique_ptr<Relay> relay = Relay::takeOver(mosquitto_socket(m_client), largestIncoming, std::move(tls));
    bool tookIt = false;
    std::optional<Clock::time_point> over;
    while (relay) {
        pollfd watched[3] = {{m_wake, POLLIN, 0}, {}, {}};
        relay->watch(watched[1], watched[2]);
        const auto wait = over ? std::clamp(std::chrono::ceil<std::chrono::milliseconds>(*over - Clock::now()), 0ms,
                                            longestPoll)
                               : longestPoll;
        ::poll(watched, 3, int(wait.count()));
        drainWake();
        const bool going = relay->move(watched[1], watched[2]);
        // Records are filed within this turn, and acknowledged on the next.
        mosquitto_loop(m_client, 0, 1);
        tookIt = tookIt || m_connected;
        if (!going && !relay->tlsFailure().empty())
            report(relay->tlsFailure());
        if (!going || (over && Clock::now() >= *over))
            break;
        if (!over && (m_leaving || relay->libraryHasLeft())) {
            if (m_leaving && m_connected)
                mosquitto_disconnect(m_client);
            over = Clock::now() + 1s;
        }
    }
    relay.reset();
    for (int turn = 0; turn < 3 && mosquitto_socket(m_client) >= 0; ++turn)
        mosquitto_loop(m_client, 0, 1);
    m_connected = false;
    return tookIt;
}

bool FiledRecords::pause(std::chrono::seconds length)
{
    const Clock::time_point until = Clock::now() + length;
    while (!m_leaving) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms)
            return true;
        pollfd watched{m_wake, POLLIN, 0};
        ::poll(&watched, 1, int(std::min(left, longestPoll).count()));
        drainWake();
    }
    return false;
}

void FiledRecords::drainWake()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
}

void FiledRecords::report(const std::string &problem)
{
    if (problem == m_reported)
        return;
    m_reported = problem;
    std::fprintf(stderr, "cuetally: the league's broker at %s: %s; trying again from time to time\n",
                 placeOf(m_settings.broker).c_str(), problem.c_str());
    std::fflush(stderr);
}

void FiledRecords::connectedCallback(mosquitto *client, void *self, int result)
{
    auto *records = static_cast<FiledRecords *>(self);
    if (result != 0) {
        records->report(refusal(result));
        return;
    }
    records->m_connected = true;
    records->m_reported.clear();
    for (const std::string &filter : records->m_filters)
        mosquitto_subscribe(client, nullptr, filter.c_str(), atLeastOnce);
    // Written on the library's next turn, at once.
    records->wake();
}

void FiledRecords::messageCallback(mosquitto *, void *self, const mosquitto_message *message)
{
    auto *records = static_cast<FiledRecords *>(self);
    if (!message->topic || message->payloadlen < 0)
        return;
    records->m_take(message->topic,
                    std::string(static_cast<const char *>(message->payload), std::size_t(message->payloadlen)));
    // The acknowledgement, which the library holds until now, goes at once.
    records->wake();
}

} // namespace mqtt
