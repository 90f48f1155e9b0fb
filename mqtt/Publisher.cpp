#include "Publisher.h"

#include <algorithm>
#include <cstdlib>

#include <mosquitto.h>

#include "Document.h"

namespace mqtt {

namespace {

// Seconds the broker waits without a word from the program before it takes
// it for lost and publishes its last will.
constexpr int keepAlive = 30;
// Every message is acknowledged, so a connection that drops before the
// acknowledgement sends it again.
constexpr int atLeastOnce = 1;
constexpr bool retained = true;

const QByteArray online = QByteArrayLiteral("true");
const QByteArray offline = QByteArrayLiteral("false");

void initialiseLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mosquitto_lib_init();
        std::atexit([] { mosquitto_lib_cleanup(); });
    });
}

} // namespace

Publisher::Publisher(const Settings &settings, const outlets::Source &game, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_stateTopic(stateTopic(settings.table)),
      m_onlineTopic(onlineTopic(settings.table)),
      m_game(game),
      m_latest(feed::document(game.state()))
{
    initialiseLibraryOnce();
    // A session of its own each time, under a name the library makes up: two
    // programs on one table must not throw each other off.
    m_client = mosquitto_new(nullptr, true, this);
    if (!m_client)
        return; // out of memory: the game goes on without the broker
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_will_set(m_client, m_onlineTopic.c_str(), int(offline.size()), offline.constData(), atLeastOnce,
                       retained);
    mosquitto_reconnect_delay_set(m_client, m_settings.firstPause, m_settings.longestPause, true);
    mosquitto_connect_callback_set(m_client, &Publisher::connected);
    mosquitto_disconnect_callback_set(m_client, &Publisher::disconnected);
    mosquitto_publish_callback_set(m_client, &Publisher::acknowledged);
    connect(game.game, SIGNAL(changed()), this, SLOT(gameChanged()));

    // The network thread waits until a first connection is under way, and
    // from then on reconnects by itself. It must be running before that
    // connection starts: if the first attempt fails at once, a thread started
    // after it would wait for ever.
    mosquitto_loop_start(m_client);
    m_reaching = std::thread(&Publisher::reachBroker, this);
}

Publisher::~Publisher()
{
    if (!m_client)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_stopping.notify_all();
    m_reaching.join();
    {
        // A clean disconnection does not fire the last will.
        std::lock_guard lock(m_mutex);
        if (m_connected)
            publishOnline(false);
    }
    // Sent after the messages before it; the network thread then ends.
    mosquitto_disconnect(m_client);
    mosquitto_loop_stop(m_client, false);
    mosquitto_destroy(m_client);
}

void Publisher::gameChanged()
{
    const QByteArray document = feed::document(m_game.state());
    std::lock_guard lock(m_mutex);
    m_latest = document;
    m_brokerBehind = true;
    publishStateIfDue();
}

void Publisher::reachBroker()
{
    const std::string &host = m_settings.broker.host;
    for (unsigned failures = 1;; ++failures) {
        if (mosquitto_connect_async(m_client, host.c_str(), m_settings.broker.port, keepAlive) == MOSQ_ERR_SUCCESS)
            return;
        std::unique_lock lock(m_mutex);
        if (m_stopping.wait_for(lock, pauseAfter(failures), [this] { return m_stopped; }))
            return;
    }
}

std::chrono::seconds Publisher::pauseAfter(unsigned failures) const
{
    // As libmosquitto grows its own pauses between reconnections.
    const unsigned long growing = static_cast<unsigned long>(m_settings.firstPause) * failures * failures;
    return std::chrono::seconds(std::min<unsigned long>(growing, m_settings.longestPause));
}

void Publisher::publishStateIfDue()
{
    // A state sent before it is acknowledged would not be the last: one sent
    // on a connection that dropped goes out again as the next one starts,
    // after anything sent as it starts.
    if (!m_connected || m_stateOnItsWay || !m_brokerBehind)
        return;
    int id = 0;
    const int result = mosquitto_publish(m_client, &id, m_stateTopic.c_str(), int(m_latest.size()),
                                         m_latest.constData(), atLeastOnce, retained);
    // Without a connection the library keeps the message for the next one.
    if (result == MOSQ_ERR_SUCCESS || result == MOSQ_ERR_NO_CONN) {
        m_stateOnItsWay = id;
        m_brokerBehind = false;
    }
}

void Publisher::publishOnline(bool isOnline)
{
    const QByteArray &word = isOnline ? online : offline;
    mosquitto_publish(m_client, nullptr, m_onlineTopic.c_str(), int(word.size()), word.constData(), atLeastOnce,
                      retained);
}

void Publisher::connected(mosquitto *, void *self, int result)
{
    if (result != 0)
        return; // refused: the library tries again
    auto *publisher = static_cast<Publisher *>(self);
    std::lock_guard lock(publisher->m_mutex);
    publisher->m_connected = true;
    // Leaving: a "true" now could come after the "false", or after the
    // decision to send none, and outlast the program.
    if (publisher->m_stopped)
        return;
    // A broker that was restarted may have lost what it held.
    publisher->m_brokerBehind = true;
    publisher->publishOnline(true);
    publisher->publishStateIfDue();
}

void Publisher::disconnected(mosquitto *, void *self, int)
{
    auto *publisher = static_cast<Publisher *>(self);
    std::lock_guard lock(publisher->m_mutex);
    publisher->m_connected = false;
}

void Publisher::acknowledged(mosquitto *, void *self, int messageId)
{
    auto *publisher = static_cast<Publisher *>(self);
    std::lock_guard lock(publisher->m_mutex);
    if (publisher->m_stateOnItsWay != messageId)
        return;
    publisher->m_stateOnItsWay.reset();
    publisher->publishStateIfDue();
}

} // namespace mqtt
