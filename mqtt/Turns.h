#pragma once
// What the program's clients of a broker share on their network threads:
// a waker that other threads (or a signal's handler) use to cut a wait
// short, pauses that end early once the client is leaving, and the turns of
// one connection through a Relay, from its opening to its end.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Relay.h"

struct mosquitto;

namespace mqtt {

// libmosquitto set up once for the program, and cleaned up at its end.
void initialiseLibraryOnce();

// An eventfd the network thread polls.
class Waker
{
public:
    Waker();
    ~Waker();
    Waker(const Waker &) = delete;
    Waker &operator=(const Waker &) = delete;

    bool ready() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // From any thread, or a signal's handler.
    void wake();
    void drain();
    // Waits for the given time; false if `leaving` says so meanwhile.
    bool pause(std::chrono::seconds length, const std::function<bool()> &leaving);

private:
    int m_fd = -1;
};

// How a client takes part in its connection's turns.
struct Turn
{
    // Whether the broker has taken the connection (its CONNACK said yes).
    std::function<bool()> connected;
    std::function<bool()> leaving;
    // Whether to drop the connection at once, before anything more the
    // library wrote goes out.
    std::function<bool()> abandoned;
    // What the client says as it leaves a connection the broker took, then
    // the library's disconnection; false when there was nothing to leave.
    std::function<bool()> sayGoodbye;
    // Why the connection failed, as the relay found it (TLS).
    std::function<void(const std::string &problem)> report;
};

// The connection the library has just opened, through the relay, until it
// is over: the broker gone, or the library gone, or the client leaving and
// what it wrote on its way (for at most a second). Whether the broker took
// it. The library then reads the end of its connection.
bool relayUntilOver(mosquitto *client, std::unique_ptr<Relay> relay, Waker &waker, const Turn &turn);

} // namespace mqtt
