#pragma once
// The records of games the tables file, read off a broker as the league's
// collector: libmosquitto's client with a session the broker keeps while it
// is away (a fixed client identifier, no clean start, QoS 1), so that every
// record filed meanwhile comes once it is back. Each message is handed over
// on the thread that runs the client, and the broker hears that it arrived
// only once the hand-over has returned: a collector killed while it files
// a record is sent that record again.
//
// The connection goes through a Relay, as the table's own does: TLS is the
// relay's, and what the broker sends is bounded (a record is a few MiB at
// most; the broker is told the largest it may send, and drops a larger one).
// A broker down, lost or refusing is tried again with growing pauses; a
// refusal is said once on standard error.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BrokerSettings.h"
#include "Outlets.h"
#include "Tls.h"
#include "Turns.h"

struct mosquitto;
struct mosquitto_message;

namespace mqtt {

class FiledRecords : public outlets::RecordReader
{
public:
    using Take = outlets::Outlets::TakeRecord;

    // `settings`: the broker and the login (the table is not used);
    // `filters`: the topics to subscribe to; `clientId`: the session's name
    // on the broker, the same at every start; `refusals`, when given, hears
    // each refusal as it is said, and why the broker cannot be reached or
    // was lost, and an empty text once the broker takes the reader.
    FiledRecords(const Settings &settings, std::vector<std::string> filters, const std::string &clientId, Take take,
                 outlets::Outlets::Refusals refusals = {});
    ~FiledRecords() override;
    FiledRecords(const FiledRecords &) = delete;
    FiledRecords &operator=(const FiledRecords &) = delete;

    // False when the client could not be made.
    bool ready() const { return m_client != nullptr && m_waker.ready(); }
    // Reads until asked to leave; false when TLS cannot start at all.
    bool run() override;
    // From any thread, or a signal's handler.
    void leave() override;

private:
    bool attempt();
    void report(const std::string &problem);
    // What a window hears: the last problem, or empty while on the broker.
    void heard(const std::string &problem);

    static void connectedCallback(mosquitto *client, void *self, int result);
    static void messageCallback(mosquitto *client, void *self, const mosquitto_message *message);

    const Settings m_settings;
    const std::vector<std::string> m_filters;
    const Take m_take;
    const outlets::Outlets::Refusals m_refusals;
    std::unique_ptr<TlsTrust> m_trust;
    mosquitto *m_client = nullptr;
    Waker m_waker;
    std::atomic<bool> m_leaving = false;
    // A record could not be kept: the connection is dropped before the
    // library's acknowledgement of it goes out, and the reader ends.
    bool m_abandoned = false;
    bool m_connected = false;
    std::string m_reported;
    std::string m_heard = "not yet reached";
};

} // namespace mqtt
