#include "Turns.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <mosquitto.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace mqtt {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// From the decision to leave, or the library's leaving, to the end of the
// connection: time for the last words and the disconnection to go out.
constexpr auto leavingTime = 1s;
// The library keeps the connection alive on its turns, and counts in seconds.
constexpr auto longestPoll = 1000ms;

// How long to wait for the sockets: until the connection must be over, and
// at most until the library's next turn is due.
std::chrono::milliseconds pollTime(const std::optional<Clock::time_point> &over)
{
    if (!over)
        return longestPoll;
    return std::clamp(std::chrono::ceil<std::chrono::milliseconds>(*over - Clock::now()), 0ms, longestPoll);
}

} // namespace

void initialiseLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mosquitto_lib_init();
        std::atexit([] { mosquitto_lib_cleanup(); });
    });
}

Waker::Waker() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Waker::~Waker()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Waker::wake()
{
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_fd, &once, sizeof once);
}

void Waker::drain()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_fd, &count, sizeof count);
}

bool Waker::pause(std::chrono::seconds length, const std::function<bool()> &leaving)
{
    const Clock::time_point until = Clock::now() + length;
    while (!leaving()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms)
            return true;
        pollfd watched{m_fd, POLLIN, 0};
        ::poll(&watched, 1, int(std::min(left, longestPoll).count()));
        drain();
    }
    return false;
}

bool relayUntilOver(mosquitto *client, std::unique_ptr<Relay> relay, Waker &waker, const Turn &turn)
{
    bool tookIt = false;
    // Once leaving, or once the library has left, what it wrote has this
    // long to go out.
    std::optional<Clock::time_point> over;
    while (relay) {
        pollfd watched[3] = {{waker.fd(), POLLIN, 0}, {}, {}};
        relay->watch(watched[1], watched[2]);
        ::poll(watched, 3, int(pollTime(over).count()));
        waker.drain();
        const bool going = relay->move(watched[1], watched[2]);
        // The library's turn: it takes what came, writes what it has and
        // keeps the connection alive.
        mosquitto_loop(client, 0, 1);
        tookIt = tookIt || turn.connected();
        if (turn.abandoned())
            break;
        if (!going && !relay->tlsFailure().empty())
            turn.report(relay->tlsFailure());
        if (!going || (over && Clock::now() >= *over))
            break;
        if (!over && (turn.leaving() || relay->libraryHasLeft())) {
            // Leaving a connection the broker has not taken: nothing to say.
            if (turn.leaving() && !turn.sayGoodbye())
                break;
            over = Clock::now() + leavingTime;
        }
    }
    relay.reset();
    // The library reads the end of its connection.
    for (int turns = 0; turns < 3 && mosquitto_socket(client) >= 0; ++turns)
        mosquitto_loop(client, 0, 1);
    return tookIt;
}

} // namespace mqtt
